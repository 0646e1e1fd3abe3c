/*
 * Builds a modal Yes/No message box with the dictionary's phrases and Yes as the default button;
 * Ask runs it and reports whether Yes was chosen.
 */
#include "QuestionBox.h"

#include "Dictionary.h"
#include "phrases/CommonPhrases.h"
#include "phrases/MainWindowPhrases.h"

#include <QPushButton>

namespace halvane {

QuestionBox::QuestionBox(const QString &question, QWidget *parent)
    : QMessageBox(QMessageBox::Question, Phrase(ph::ProductName), DisplayLines(question),
                  QMessageBox::Yes | QMessageBox::No, parent)
{
    button(QMessageBox::Yes)->setText(Phrase(ph::Yes));
    button(QMessageBox::No)->setText(Phrase(ph::No));
    setDefaultButton(QMessageBox::Yes);
}

bool QuestionBox::Ask(const QString &question, QWidget *parent)
{
    QuestionBox box(question, parent);
    // Any result other than Yes gives false.
    return box.exec() == QMessageBox::Yes;
}

} // namespace halvane
