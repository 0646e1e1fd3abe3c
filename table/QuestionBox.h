#pragma once
// A yes-or-no question in the window's language: the program's name as the
// title and the dictionary's "Yes" and "No" on the buttons.

#include <QMessageBox>

namespace halvane {

class QuestionBox : public QMessageBox
{
    Q_OBJECT
public:
    QuestionBox(const QString &question, QWidget *parent = nullptr);

    // Shows the question and waits for the answer; true for "Yes".
    static bool Ask(const QString &question, QWidget *parent);
};

} // namespace halvane
