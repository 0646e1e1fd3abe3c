#pragma once
// The hint of a game against the computer: a menu item and the key H show,
// in a balloon over the own hand, the card the strong level would play and
// why. At network and tournament tables there is no hint.

#include "core/HintAdvice.h"
#include "core/StrongPlayer.h"

#include <QObject>
#include <QString>

class QAction;

namespace halvane {

class GameFlow;
class TForm1;

class HintAdvisor : public QObject
{
    Q_OBJECT
public:
    HintAdvisor(TForm1 &form, const GameFlow &flow, QObject *parent = nullptr);

    QAction *action() const { return m_action; }
    // Whether the table allows a hint now: a game against the computer, the player's turn.
    bool Available() const;
    // Shows the hint (or, when none is available, says when it is).
    void ShowHint();
    // The balloon's text for a hint, in the current language.
    static QString HintText(const Hint &hint);

private:
    TForm1 &m_form;
    const GameFlow &m_flow;
    StrongPlayer m_player;
    QAction *m_action = nullptr;
};

} // namespace halvane
