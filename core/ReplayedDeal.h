#pragma once
// A recorded deal dealt again: the same hands, the same first leader (the
// ordering seat in ordered play) and, in fixed order, the same contract.
// It gives that one deal; the table's own shuffle deals the rest of the game.

#include "DealRecord.h"
#include "DealSource.h"

namespace halvane {

class ReplayedDeal : public DealSource
{
public:
    // `options`: the game's rule switches; the record decides ordered play.
    ReplayedDeal(const DealRecord &record, const GameOptions &options);

    bool Ready() const override { return !m_taken; }
    SourcedDeal Take() override;
    bool DealsHere() const override { return true; }

private:
    SourcedDeal m_deal;
    bool m_taken = false;
};

} // namespace halvane
