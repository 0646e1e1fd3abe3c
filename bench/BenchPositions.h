#pragma once
// What the computer player's benchmarks share: seeded positions at a chosen
// hand size, and the processor time of the calling thread.

#include "core/DealState.h"

#include <cstdint>

namespace halvane::bench {

// Plays seeded random legal cards from ShuffleAndDeal(seed) until the seat to
// move holds `held` cards (a deal that ends earlier is returned over).
DealState PositionWith(int held, int contract, bool ordered, std::uint64_t seed);

// The processor time of the calling thread, in milliseconds: the machine's
// other programs do not inflate it as they do wall time.
double ThreadCpuMs();

} // namespace halvane::bench
