#pragma once
// Deals shuffled on this machine, one seed per deal (the clock unless replaced).

#include "DealSource.h"

#include <cstdint>
#include <functional>

namespace halvane {

class ShuffledDeals : public DealSource
{
public:
    ShuffledDeals();
    void SetSeedSource(std::function<std::uint64_t()> source) { m_seed = std::move(source); }

    bool Ready() const override { return true; }
    SourcedDeal Take() override;
    bool DealsHere() const override { return true; }

private:
    std::function<std::uint64_t()> m_seed;
};

} // namespace halvane
