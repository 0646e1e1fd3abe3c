#pragma once
// The hint for the player's own hand: the card the strong level would play,
// and why, in a word the table can show.

#include "DealState.h"
#include "StrongPlayer.h"

namespace halvane {

enum class HintReason {
    OnlyCard,      // the only card the rules allow
    TakesNoTrick,  // follows under the card that wins the trick
    TakesTheTrick, // surely wins the trick
    GetsRidOf,     // a discard
    LeadsLow,      // leads the lowest card of its suit
    LeadsHigh,     // leads the highest card of its suit
    BestOverDeals  // none of these: simply the best over the worlds tried
};

struct Hint {
    int slot = 0;  // 0 when there is nothing to advise
    Card card{};
    HintReason reason = HintReason::BestOverDeals;
};

// The advice for `seat` (whose turn it is) in the deal, from `player`.
Hint AdviseCard(StrongPlayer &player, const DealState &deal, int seat, const ThinkingProgress &progress = {});

// The contract the strong level would order, and what it expects of it.
struct OrderHint {
    int button = 0;      // 1..8 of the order dialog; 0 when nothing is open
    int contract = 0;    // 1..6, or 8 for "take tricks"
    int ownPoints = 0;   // the seat's expected points in the deal, rounded
    int othersPoints = 0; // what each other seat can expect, rounded
};

// The advice for `seat`, which is to order with `ordered` already played.
OrderHint AdviseOrder(StrongPlayer &player, const DealState &deal, int seat, const OrderedSet &ordered,
                      const ThinkingProgress &progress = {});

} // namespace halvane
