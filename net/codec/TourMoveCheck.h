#pragma once
// Whether a move received at a game-server table fits the game as it stands:
// the right seat, a card that seat holds and may play, a contract still
// open, the start, "Ok" and the next deal only from online seat 1 and only at
// their moment. The server checks every move before it forwards it; a client
// checks what the server forwards. Pure functions over the flow's state.

#include "TourMessage.h"
#include "core/GameFlowState.h"

namespace halvane {

enum class TourVerdict {
    Apply,
    NotAMove,      // chat, a result, a time-out: nothing for the table
    WrongSeat,     // the seat digit is not the seat that moves now (or names the receiver)
    NotNow,        // not the moment for this move
    NoCardInSlot,
    IllegalCard,
    ClosedContract, // a contract outside 1..8 or one the seat has already ordered
};

// `ownOnlineSeat` is the online seat at table seat 3 of the receiver's table
// (the server keeps a table of its own as if it sat there); `state` is that
// table at rest. A client also refuses frames carrying its own seat.
TourVerdict CheckTourMove(const GameFlowState &state, int ownOnlineSeat, const TourMessage &move);

// "bnext" fits a settled deal that is not the game's last, from online seat 1.
bool NextDealFits(const GameFlowState &state, const TourNextDeal &move);

} // namespace halvane

namespace halvane {

// The table seat whose move clock runs: the seat to play or to order; while
// a deal waits for its start, a trick for its "Ok" or a deal for the next,
// the table seat of online seat 1, who alone moves the table on; 0 when no
// clock runs (no deal yet, the game over).
int TourClockSeat(const GameFlowState &state, int ownOnlineSeat);

} // namespace halvane
