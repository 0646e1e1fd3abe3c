#pragma once
// The deals of a recorded game, played again in their order (a replay, or a
// test that needs chosen hands). After the last one the source is empty.

#include "DealSource.h"

#include <cstddef>
#include <vector>

namespace halvane {

class RecordedDeals : public DealSource
{
public:
    explicit RecordedDeals(std::vector<Hands> deals = {}) : m_deals(std::move(deals)) {}

    bool Ready() const override { return m_next < m_deals.size(); }
    SourcedDeal Take() override;
    bool DealsHere() const override { return true; }

private:
    std::vector<Hands> m_deals;
    std::size_t m_next = 0;
};

} // namespace halvane
