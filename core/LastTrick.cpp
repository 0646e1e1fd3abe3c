#include "LastTrick.h"

namespace halvane {

void LastTrick::Clear()
{
    *this = LastTrick();
}

void LastTrick::Observe(const TableEvent &event)
{
    switch (event.kind) {
    case TableEventKind::DealLaidOut:
        // The previous deal's tricks are not this deal's.
        Clear();
        break;
    case TableEventKind::CardPlayed:
        // A fourth card without a collection means the events were not the
        // flow's own order; start the trick again rather than index past it.
        if (m_played >= 3)
            m_played = 0;
        m_current[size_t(m_played++)] = Play{event.seat, event.card};
        break;
    case TableEventKind::TrickCollected: {
        if (m_played != 3)
            break; // nothing complete to remember
        TrickCards cards{};
        for (size_t i = 0; i < 3; ++i)
            cards[i] = m_current[i].card;
        const int position = TrickWinner(cards);
        if (position < 1 || position > 3)
            break;
        m_last = m_current;
        m_winner = m_current[size_t(position - 1)].seat;
        m_current = {};
        m_played = 0;
        break;
    }
    default:
        break;
    }
}

Card LastTrick::CardOf(int seat) const
{
    if (!Known())
        return NoCard;
    for (const Play &play : m_last)
        if (play.seat == seat)
            return play.card;
    return NoCard;
}

} // namespace halvane
