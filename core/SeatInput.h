#pragma once
// One input interface for every seat: the local mouse, the computer player, a
// LAN peer or an online table all answer the same questions and are told the
// same events, so the game flow never asks what kind of seat it is talking to.
// Moves cross this interface as cards, not hand slots, so a seat whose peer
// knows only its own hand can still say what it played.

#include "Card.h"
#include "PacingPolicy.h"
#include "TableEvent.h"

#include <array>

namespace halvane {

struct GameFlowState;

// Which of the order dialog's buttons 1..8 are still open to the seat (index 0 unused).
using OrderChoices = std::array<bool, 9>;

class SeatInput
{
public:
    virtual ~SeatInput() = default;

    // Asked while it is this seat's turn to play a card, on every heartbeat and
    // whenever the seat reports that its input has arrived. Returns the card
    // to play now (one of the seat's hand), or NoCard while the choice is not
    // there yet. A card that is not legal now is refused (and forgotten).
    virtual Card TakeCard(const GameFlowState &state, int seat) = 0;

    // Asked while this seat must order the contract of the deal (ordered play).
    // Returns the chosen button 1..8 (one that `open` allows), or 0 while pending.
    virtual int TakeOrder(const GameFlowState &state, int seat, const OrderChoices &open) = 0;

    // A seat whose peer paces the table (PacingPolicy says Pacer::Peers)
    // answers true once when the peer's message for `step` has arrived.
    virtual bool TakeStep(PaceStep /*step*/, const GameFlowState & /*state*/) { return false; }

    // Input from another machine: it may arrive while the table is inside a
    // wait and is then kept (in order) and applied when the wait ends.
    virtual bool Remote() const { return false; }
    // Whether the seat is told every hand of a deal laid out here (a host's
    // peer, which passes the deal on) rather than only its own.
    virtual bool SeesWholeDeal() const { return false; }

    // Every step of the game, in order, as it happens on this table.
    virtual void Notify(const TableEvent & /*event*/) {}
};

} // namespace halvane
