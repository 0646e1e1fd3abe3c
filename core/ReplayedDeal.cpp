/*
 * Builds the single replayed deal up front and hands it out; Take marks it taken, so Ready turns
 * false.
 */
#include "ReplayedDeal.h"

namespace halvane {

ReplayedDeal::ReplayedDeal(const DealRecord &record, const GameOptions &options)
{
    m_deal.hands = record.hands;
    m_deal.options = options;
    m_deal.options->orderedKing = record.ordered;
    m_deal.leader = record.leader;
    if (!record.ordered)
        m_deal.contract = record.contract;
}

SourcedDeal ReplayedDeal::Take()
{
    m_taken = true;
    return m_deal;
}

} // namespace halvane
