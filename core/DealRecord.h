#pragma once
// A finished deal as a small text record: the three hands as dealt, the
// contract, the seat that led first, every card in the order played and the
// deal points. The format is described in docs/DEAL-RECORDS.md; the text is
// Windows-1251 like every file of the game. Reading replays the cards through
// the rules, so a record that does not hold together is refused with a
// message that says where.

#include "DealState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvane {

struct DealRecord {
    Hands hands{};          // as dealt, by seat
    int contract = 0;
    bool ordered = false;   // OrderedKing
    int leader = 1;         // led the first trick
    std::vector<Card> plays; // every card in order; the seats follow from the rules
    DealPoints points{};

    // The record of a deal played so far (a finished deal normally).
    static DealRecord Of(const DealState &deal);
    // The deal laid out as dealt, before any card.
    DealState Start() const;
    // The deal after the first `count` cards (clamped), with each complete
    // trick collected once the next card follows it or the record ends.
    DealState After(int count) const;
    int Cards() const { return int(plays.size()); }
};

std::string DealRecordText(const DealRecord &record);

struct DealRecordRead {
    std::optional<DealRecord> record;
    std::string problem; // empty when the record was read; else what is wrong, and where
};
DealRecordRead ReadDealRecord(std::string_view text);

} // namespace halvane
