#include "TourMoveClock.h"

namespace halvane {

TourMoveClock::TourMoveClock(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(TickMs);
    connect(&m_timer, &QTimer::timeout, this, &TourMoveClock::Tick);
}

void TourMoveClock::Restart(int tableSeat)
{
    m_seat = tableSeat;
    m_seconds = m_turnSeconds;
    emit cleared();
    emit ticked(m_seat, m_seconds);
    m_timer.start();
}

void TourMoveClock::Clear()
{
    m_timer.stop();
    m_seat = 0;
    m_seconds = 0;
    emit cleared();
}

const char *TourMoveClock::SoundFor(int secondsLeft)
{
    return secondsLeft > 7 ? "STimerA" : "STimerB";
}

void TourMoveClock::Tick()
{
    if (m_seconds > 0)
        --m_seconds;
    emit ticked(m_seat, m_seconds);
    if (m_seat != 3)
        return;
    if (m_seconds >= 1) {
        emit ownTicked(m_seconds);
        return;
    }
    m_timer.stop();
    emit ownTimeOut();
}

} // namespace halvane
