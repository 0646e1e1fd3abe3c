#pragma once
// Deals that arrive from elsewhere: the LAN host's deal message on a guest,
// the game server's deal at a tournament table. The session puts each deal
// in (already placed into this table's seats) and then tells the flow
// (GameFlow::PeerReady); the flow takes them in order of arrival.

#include "DealSource.h"

#include <deque>

namespace halvane {

class ReceivedDeals : public DealSource
{
public:
    void Receive(const SourcedDeal &deal) { m_deals.push_back(deal); }
    void Clear() { m_deals.clear(); }
    int Waiting() const { return int(m_deals.size()); }

    bool Ready() const override { return !m_deals.empty(); }
    SourcedDeal Take() override;
    bool DealsHere() const override { return false; }

private:
    std::deque<SourcedDeal> m_deals;
};

} // namespace halvane
