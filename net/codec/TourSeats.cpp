/*
 * Maps online seats to table seats by rotation, chooses each numbered table's game options, and
 * converts between the server's deal and the hands by table seat.
 */
#include "TourSeats.h"

#include "core/Card.h"
#include "core/Deal.h"

#include <algorithm>

namespace halvane {

int OnlineSeatAtTable(int ownOnlineSeat, int tableSeat)
{
    // Example: from online seat 2, table seat 1 holds (2 + 1 - 1) mod 3 + 1 = 3. Table seat 3
    // always gives back the own seat.
    return (ownOnlineSeat + tableSeat - 1) % 3 + 1;
}

int TableSeatOfOnline(int ownOnlineSeat, int onlineSeat)
{
    for (int p = 1; p <= 3; ++p)
        if (OnlineSeatAtTable(ownOnlineSeat, p) == onlineSeat)
            return p;
    // 0 marks an online seat outside 1..3.
    return 0;
}

GameOptions TourTableOptions(int table)
{
    GameOptions options;
    // Tables above 5 play the ordered king. Every table except 4 and 5 plays eralash.
    options.orderedKing = table > 5;
    options.longGame = false;
    options.playEralash = table < 4 || table > 5;
    return options;
}

bool CheckTourDeal(const TourDeal &deal)
{
    return IsWholeDeck(deal.cards, deal.weights);
}

Hands HandsFromTourDeal(const TourDeal &deal, int ownOnlineSeat)
{
    Hands hands{};
    for (int online = 1; online <= 3; ++online)
        hands[size_t(TableSeatOfOnline(ownOnlineSeat, online) - 1)] = HandFromDeck(deal.cards, online - 1);
    return hands;
}

TourDeal TourDealFromHands(const Hands &byOnlineSeat)
{
    TourDeal deal;
    HandsToDeck(byOnlineSeat, deal.cards, deal.weights);
    return deal;
}

} // namespace halvane
