#pragma once
// The trick collected last in the deal on the table, followed from the flow's
// table events: which seat played which card, in order, and who took it. It is
// what every player saw on the table a moment ago, so showing it again gives
// nothing away.

#include "TableEvent.h"
#include "Trick.h"

#include <array>

namespace halvane {

class LastTrick
{
public:
    struct Play {
        int seat = 0;      // table seat 1..3
        Card card = NoCard;
    };

    // Feed every table event of the game, in order.
    void Observe(const TableEvent &event);
    // Forgets everything (a new game or the table left).
    void Clear();

    // Whether a trick has been collected in the current deal.
    bool Known() const { return m_winner != 0; }
    // The plays of the last collected trick, in the order they were made.
    const std::array<Play, 3> &Plays() const { return m_last; }
    // The card a seat put on the last trick (NoCard when not known).
    Card CardOf(int seat) const;
    // The seat that took it, 0 when no trick is known.
    int Winner() const { return m_winner; }

private:
    std::array<Play, 3> m_current{};
    int m_played = 0;
    std::array<Play, 3> m_last{};
    int m_winner = 0;
};

} // namespace halvane
