/*
 * Each Take draws a new seed and deals from it, leaving the options empty.
 */
#include "ShuffledDeals.h"

#include "Deal.h"

namespace halvane {

ShuffledDeals::ShuffledDeals() : m_seed(ClockSeed) {}

SourcedDeal ShuffledDeals::Take()
{
    return SourcedDeal{ShuffleAndDeal(m_seed()).hands, std::nullopt};
}

} // namespace halvane
