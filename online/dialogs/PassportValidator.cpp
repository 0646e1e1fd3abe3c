/*
 * Converts passport text between the edit's QString and Windows-1251 bytes, and rejects input
 * holding a byte that IsPassportCharacter refuses.
 */
#include "PassportValidator.h"

#include "core/Cp1251.h"
#include "table/countries/PassportText.h"

namespace halvane {

std::string PassportBytes(const QString &text)
{
    // A character with no Windows-1251 byte becomes '\x01', which validate then tests like any
    // other byte.
    return Utf8ToCp1251(text.toStdString(), '\x01');
}

QString PassportDisplay(const std::string &bytes)
{
    return QString::fromStdString(Cp1251ToUtf8(bytes));
}

QValidator::State PassportValidator::validate(QString &input, int &) const
{
    // Every byte is checked and there is no Intermediate state, so a single refused character
    // rejects the whole typed or pasted change.
    for (char c : PassportBytes(input))
        if (!IsPassportCharacter(static_cast<unsigned char>(c)))
            return Invalid;
    return Acceptable;
}

} // namespace halvane
