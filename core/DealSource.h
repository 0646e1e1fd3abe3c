#pragma once
// Where the deals of a table come from: this machine's shuffle (games against
// the computer, the LAN host), a deal received from the host or the game
// server (LAN guest, tournament table), or a recorded game (replay). The flow
// takes one deal per deal number and waits while none is there yet.

#include "Contract.h"
#include "Hand.h"

#include <optional>

namespace halvane {

// One deal as a source hands it over: the hands by table seat (sorted by the
// flow) and, when the deal carries them, the rule switches of the game.
struct SourcedDeal {
    Hands hands{};
    std::optional<GameOptions> options{};
    // A deal played again from its record keeps the seat that led (or
    // ordered) it and, in fixed order, its contract.
    std::optional<int> leader{};
    std::optional<int> contract{};
};

class DealSource
{
public:
    virtual ~DealSource() = default;
    // Whether the next deal is there.
    virtual bool Ready() const = 0;
    // The next deal; called only while Ready().
    virtual SourcedDeal Take() = 0;
    // True when the deals are made at this table (and so are sent to its peers).
    virtual bool DealsHere() const = 0;
};

} // namespace halvane
