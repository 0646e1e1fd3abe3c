#pragma once
// The hint of a game against the computer: a menu item and the key H show,
// in a balloon over the own hand, the card the strong level would play and
// why. At network and tournament tables there is no hint.

#include <QObject>
#include <QString>

#include <memory>

class QAction;

namespace halvane {

class GameFlow;
class StrongPlayer;
class TForm1;
struct Hint;

class HintAdvisor : public QObject
{
    Q_OBJECT
public:
    HintAdvisor(TForm1 &form, const GameFlow &flow, QObject *parent = nullptr);
    ~HintAdvisor() override;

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
    std::unique_ptr<StrongPlayer> m_player; // held apart: moc cannot read the core's headers
    QAction *m_action = nullptr;
};

} // namespace halvane
