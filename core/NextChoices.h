#pragma once
// What each of the deciding seat's cards brings when its next card is chosen
// once for all the worlds that look alike to it by then, instead of world by
// world. Searched world by world, a card looks as good as if the seat would
// know every hand at its next turn; it will not: it sees its own cards and
// those played. So each world's lines after a card (StrongSearch::NextTurns)
// are summed by what the seat has seen on the way, card by next card, and a
// card is worth, for every such sum, its best next card.
//
// A world counts once it is done (Commit); a world cut short by a stop is
// left out whole (Drop), like the plain sums of the search's caller.

#include "CardSet.h"
#include "Hand.h"
#include "StrongSearch.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace halvane {

class NextChoices
{
public:
    // The lines of one world after the seat plays `card` from `slot` (1..10).
    void Add(StrongSearch &search, const WorldPosition &root, int slot, int card);
    // The lines of `slot` in this world are those of `alike`, whose card plays alike.
    void AddAlike(int slot, int alike);
    void Commit();
    void Drop();
    // The sum over the worlds committed, by slot: each line's points with the
    // best next card of the lines that look alike.
    std::array<double, HandSlotsUsed + 1> Totals() const;

private:
    void AddTurn(StrongSearch &search, const StrongSearch::NextTurn &turn, int slot);

    struct Sums {
        std::array<double, 32> points{}; // by next card
        CardSet cards = 0;               // the next cards the seat may play
    };
    struct Pending {
        std::uint64_t key;
        int card;
        double points;
    };
    std::unordered_map<std::uint64_t, Sums> m_sums; // by slot and the cards seen
    std::array<double, HandSlotsUsed + 1> m_settled{}; // lines where nothing is left to choose
    std::vector<Pending> m_pending;
    std::vector<std::pair<int, double>> m_pendingSettled;
    std::vector<StrongSearch::NextTurn> m_turns;
};

} // namespace halvane
