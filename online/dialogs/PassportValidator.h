#pragma once
// Refuses typed or pasted text with a character the passport does not allow.

#include <QValidator>

namespace halvane {

class PassportValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

// The passport text of an edit as Windows-1251 bytes, and back.
std::string PassportBytes(const QString &text);
QString PassportDisplay(const std::string &bytes);

} // namespace halvane
