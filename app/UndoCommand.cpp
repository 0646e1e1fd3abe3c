/*
 * Builds the take-back action on the main window and in its popup menu when there is one; each
 * trigger asks the game flow to undo the player's last card.
 */
#include "UndoCommand.h"

#include "TForm1.h"
#include "core/GameFlow.h"
#include "table/Dictionary.h"
#include "table/phrases/HintPhrases.h"

#include <QAction>
#include <QMenu>

namespace halvane {

UndoCommand::UndoCommand(TForm1 &form, GameFlow &flow, QObject *parent) : QObject(parent), m_flow(flow)
{
    m_action = new QAction(Phrase(ph::TakeBack), &form);
    m_action->setObjectName(QStringLiteral("MUndo"));
    m_action->setShortcuts({QKeySequence::Undo, QKeySequence(Qt::Key_Backspace)});
    m_action->setShortcutContext(Qt::WindowShortcut);
    // An action only answers its shortcuts once a widget holds it, so the keys work without the
    // menu open.
    form.addAction(m_action);
    if (form.PopupMenu1)
        form.PopupMenu1->addAction(m_action);
    connect(m_action, &QAction::triggered, this, [this] { m_flow.UndoLastOwnCard(); });
}

} // namespace halvane
