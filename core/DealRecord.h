#pragma once
// A finished deal as a small text record: the three hands as dealt, the
// contract, the seat that led first, every card in the order played and the
// deal points. The format is described in docs/DEAL-RECORDS.md; the text is
// Windows-1251 like every file of the game. Reading replays the cards through
// the rules, so a record that does not hold together is refused with the
// reason and the line where it was found.

#include "DealState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvane {

// The first line of every deal record: the format and its version.
inline constexpr std::string_view DealRecordHeader = "HALVANE DEAL 1";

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

// Why a deal record was refused.
enum class DealRecordProblem {
    None,              // the record was read
    TooLong,           // far larger than any deal record
    NotADealRecord,    // the first line is not the format's header
    AfterPoints,       // a line follows the points
    BadContract,       // not a contract 1..14 with FIXED or ORDERED
    BadLeader,         // not seat 1, 2 or 3
    BadHand,           // not a seat 1..3 given once with ten cards
    BadCard,           // a card not in the deck, or dealt twice
    TrickTooEarly,     // a trick before the contract, the leader and the hands
    BadTrickSize,      // not one to three cards
    ShortTrickNotLast, // a short trick followed by another
    CardNotPlayable,   // a card the rules do not allow there (`card` says which)
    BadPoints,         // the points are not three whole numbers
    UnknownLine,       // a line of no known kind (`word` is its first word)
    Incomplete,        // the contract, the leader, a hand or the points missing
    PointsMismatch     // the points written are not those the cards give
};

struct DealRecordFault {
    DealRecordProblem problem = DealRecordProblem::None;
    int line = 0;     // the line of the text (from 1, blank lines counted); 0 for the record as a whole
    int card = 0;     // CardNotPlayable: the card 1..3 of its trick
    std::string word; // UnknownLine: its first word, at most 20 bytes, Windows-1251

    friend bool operator==(const DealRecordFault &, const DealRecordFault &) = default;
};

struct DealRecordRead {
    std::optional<DealRecord> record;
    DealRecordFault fault; // problem None when the record was read
};
DealRecordRead ReadDealRecord(std::string_view text);

// The fault in English, as the command-line tools print it ("Line 7: the
// card 3 of this trick cannot be played there."), UTF-8.
std::string DealRecordFaultText(const DealRecordFault &fault);

} // namespace halvane
