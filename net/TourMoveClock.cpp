/*
 * Counts down a turn for one table seat at a time with a single repeating QTimer. Restart resets
 * the count to the turn length, announces the clear and the starting value, and starts the timer.
 * Each timeout takes one second off and reports it. Only table seat 3 also gets ownTicked and, at
 * 0, the stop and ownTimeOut.
 */
#include "TourMoveClock.h"

namespace halvane {

TourMoveClock::TourMoveClock(QObject *parent) : QObject(parent)
{
    TimerTimer.setInterval(TickMs);
    connect(&TimerTimer, &QTimer::timeout, this, &TourMoveClock::TimerTimerTimer);
}

void TourMoveClock::Restart(int tableSeat)
{
    m_seat = tableSeat;
    m_seconds = m_turnSeconds;
    emit cleared();
    emit ticked(m_seat, m_seconds);
    TimerTimer.start();
}

void TourMoveClock::Clear()
{
    TimerTimer.stop();
    m_seat = 0;
    m_seconds = 0;
    emit cleared();
}

const char *TourMoveClock::SoundFor(int secondsLeft)
{
    return secondsLeft > 7 ? "STimerA" : "STimerB";
}

void TourMoveClock::TimerTimerTimer()
{
    // The count floors at 0, so another seat's clock keeps reporting 0 each tick until Restart or
    // Clear.
    if (m_seconds > 0)
        --m_seconds;
    emit ticked(m_seat, m_seconds);
    if (m_seat != 3)
        return;
    if (m_seconds >= 1) {
        emit ownTicked(m_seconds);
        return;
    }
    TimerTimer.stop();
    emit ownTimeOut();
}

} // namespace halvane
