#pragma once
// What a received move or deal may do to the table. Every check is a pure
// function over the table as it stands, so the game applies only moves that
// fit; one that does not fit ends the game on every machine instead of
// leaving the tables apart.

#include "LanMessage.h"
#include "core/DealState.h"
#include "core/OrderedSet.h"

namespace halvane {

// The table a move arrives at, as the game flow sees it.
struct LanTableView {
    int ownLanSeat = 1;
    // Host: seated guests minus one (-1, 0, 1). Guest: 0 while LAN seat 3 is
    // played by the host's computer, 1 once a second guest sits there.
    int guestCount = 0;
    int turn = 0;                // 1..3 that table seat plays; 4 trick complete; 5 and up between deals
    bool awaitingStart = false;  // the deal is laid out and its start not yet pressed
    bool orderPending = false;   // ordered play: the deal leader has still to order
    int dealLeader = 1;          // the table seat that orders
    bool longGame = false;
    DealState deal{};
    OrderedSets ordered{};       // by table seat - 1
};

enum class LanVerdict {
    Apply,          // the move fits: apply it (and, on the host, forward it)
    Ignore,         // harmless and meaningless now (a pacing message the host gives): drop it
    WrongSender,    // the seat digit is not the connection's, or names this machine
    NotYourTurn,    // not the sender's turn, or not the moment for this move
    NoCardInSlot,
    IllegalCard,
    BadContract,    // a contract code outside 1..8
    AlreadyOrdered, // a contract the seat has already ordered
};

// The digit a move for the table seat carries: the person's LAN seat, or the
// host's 1 for an empty seat the host's computer plays.
int LanSenderOf(const LanTableView &view, int tableSeat);

// Checks a move that arrived over the connection of LAN seat `arrivedFrom`
// (on a guest always the host, 1). Only Apply lets the move reach the table.
LanVerdict CheckLanMove(const LanTableView &view, const LanMessage &move, int arrivedFrom);

// A deal fits when it is 94 characters, holds every card of the deck once and
// gives each card its own rank weight.
bool CheckLanDeal(const LanDeal &deal);

// The hands of a deal by table seat of a machine in `ownLanSeat`: network deck
// positions 1-10 are LAN seat 2's, 11-20 LAN seat 3's, 21-30 the host's.
Hands HandsFromLanDeal(const LanDeal &deal, int ownLanSeat);
// The host's deal message from its table's hands (table seat 1, 2, 3 = positions 1-10, 11-20, 21-30).
LanDeal LanDealFromHands(const Hands &hostHands, const GameOptions &options);

// Records a received contract order in the seat's set (the seven of a long game
// fills "take tricks" twice: 8 first, then 7) and returns the contract to play,
// or 0 when the order does not fit (nothing is recorded then).
int ApplyLanOrder(OrderedSet &set, int contract, bool longGame);

} // namespace halvane
