#pragma once
// The move clock of a game-server table (the main window's `TimerTimer`):
// one seat's clock runs at a time, from 26 seconds at every new turn, one
// tick a second. It is a model with no drawing: the window draws each tick
// with `DrawTurnTimer(tableSeat, seconds)` (`ticked`), plays `SoundFor` on
// the own clock's ticks (`ownTicked`) and clears the drawn timers on
// `cleared`. When the own clock (table seat 3) reaches 0, `ownTimeOut`
// follows and the clock stops; another seat's clock runs silently and never
// times out here (that seat's own client reports it).

#include <QObject>
#include <QTimer>

namespace halvane {

class TourMoveClock : public QObject
{
    Q_OBJECT
public:
    static constexpr int TurnSeconds = 26;
    static constexpr int TickMs = 1000;

    explicit TourMoveClock(QObject *parent = nullptr);

    // Tests and bots run the clock faster or longer.
    void SetTickMs(int ms) { TimerTimer.setInterval(ms); }
    void SetTurnSeconds(int seconds) { m_turnSeconds = seconds; }
    int TurnLength() const { return m_turnSeconds; }

    // `ClockSeat` := tableSeat, `ClockSeconds` := the turn's length; the clock runs.
    void Restart(int tableSeat);
    // All clocks cleared and the timer stopped.
    void Clear();

    int ClockSeat() const { return m_seat; }
    int ClockSeconds() const { return m_seconds; }
    bool Running() const { return TimerTimer.isActive(); }

    // "STimerA" while more than 7 seconds are left, "STimerB" from 7 down.
    static const char *SoundFor(int secondsLeft);

signals:
    void ticked(int tableSeat, int seconds);
    void ownTicked(int secondsLeft);
    void cleared();
    void ownTimeOut();

private:
    // One second of the clock.
    void TimerTimerTimer();

    QTimer TimerTimer;
    int m_turnSeconds = TurnSeconds;
    int m_seat = 0;
    int m_seconds = 0;
};

} // namespace halvane
