#pragma once
// Online seats, table seats, the deal of a game-server table and each
// table's rules. On a client in online seat m, table seat p holds online
// seat ((m + p - 1) mod 3) + 1; table seat 3 is always the client's own.

#include "TourMessage.h"
#include "core/Contract.h"
#include "core/Hand.h"

namespace halvane {

int OnlineSeatAtTable(int ownOnlineSeat, int tableSeat);
int TableSeatOfOnline(int ownOnlineSeat, int onlineSeat);

// The rule switches of table 1..10: tables 1 to 3 play the fixed order with
// the Eralash deals, 4 and 5 without them, 6 to 10 ordered; none is long.
GameOptions TourTableOptions(int table);

// A deal fits when it holds every card of the deck once, each with its own rank weight.
bool CheckTourDeal(const TourDeal &deal);
// The hands by table seat of a client in `ownOnlineSeat`.
Hands HandsFromTourDeal(const TourDeal &deal, int ownOnlineSeat);
// The server's deal from the hands of online seats 1, 2, 3.
TourDeal TourDealFromHands(const Hands &byOnlineSeat);

} // namespace halvane
