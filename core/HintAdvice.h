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

} // namespace halvane
