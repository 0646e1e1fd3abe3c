/*
 * Gives each recorded deal once, in order; after the end, an empty deal.
 */
#include "RecordedDeals.h"

namespace halvane {

SourcedDeal RecordedDeals::Take()
{
    if (!Ready())
        return {};
    return SourcedDeal{m_deals[m_next++], std::nullopt};
}

} // namespace halvane
