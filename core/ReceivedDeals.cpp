/*
 * Hands out received deals oldest first; an empty queue gives an empty deal.
 */
#include "ReceivedDeals.h"

namespace halvane {

SourcedDeal ReceivedDeals::Take()
{
    if (m_deals.empty())
        return {};
    SourcedDeal deal = m_deals.front();
    m_deals.pop_front();
    return deal;
}

} // namespace halvane
