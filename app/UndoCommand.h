#pragma once
// Taking cards back in a game against the computer: a menu item and the keys
// Ctrl+Z and Backspace return the player's last card of the deal (and the
// computer's cards after it) to the hands. The game's history entry is then
// marked. At network and tournament tables nothing is taken back.

#include <QObject>

class QAction;

namespace halvane {

class GameFlow;
class TForm1;

class UndoCommand : public QObject
{
    Q_OBJECT
public:
    UndoCommand(TForm1 &form, GameFlow &flow, QObject *parent = nullptr);
    QAction *action() const { return m_action; }

private:
    GameFlow &m_flow;
    QAction *m_action = nullptr;
};

} // namespace halvane
