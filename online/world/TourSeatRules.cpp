/*
 * Decides tournament table rules and lobby seat buttons from read table data. RulesOf gives the
 * game rules of a table number, SeatButton the caption and enabling of one seat, AfterRead whether
 * the player's held seat survives a read, SameAddressRefused whether a seat is refused for a
 * shared address, and WelcomeFontHeight a text height by length.
 */
#include "TourSeatRules.h"

namespace halvane {

TableRules TourSeatRules::RulesOf(int table)
{
    TableRules rules;
    // Tables above 5 use the ordered king and tables below 4 play eralash, so tables 4 and 5 have
    // neither.
    rules.OrderedKing = table > 5;
    rules.LongGame = false;
    rules.PlayEralash = table < 4;
    return rules;
}

SeatButtonState TourSeatRules::SeatButton(const TVyxTable_3 &t, int table, int seat, LobbySeatChoice own)
{
    const TVyxTableSeat &here = t.Seat[std::size_t(seat - 1)];
    SeatButtonState state;
    const bool mine = own.table == table && own.seat == seat;
    // Only the player's own seat 1 or 2 offers log-off; an own seat 3 is shown like any occupied
    // seat.
    if (mine && seat < 3) {
        state.caption = SeatCaption::LogOff;
        state.enabled = true;
        return state;
    }
    if (SeatTaken(here)) {
        state.caption = SeatCaption::Occupant;
        state.nick = here.Nick;
        state.score = here.Score;
        return state;
    }
    // A table fills from seat 1: a seat opens once the one before it is taken.
    const bool previousTaken = seat == 1 || SeatTaken(t.Seat[std::size_t(seat - 2)]);
    state.caption = previousTaken ? SeatCaption::TakeThePlace : SeatCaption::Free;
    // A player who already holds a seat cannot take a second one.
    state.enabled = previousTaken && !own.Holds();
    return state;
}

LobbySeatChoice TourSeatRules::AfterRead(const TVyxTable_3 &heldTable, LobbySeatChoice own)
{
    // A held seat is dropped when the read shows seat 1 of that table empty.
    if (own.Holds() && !SeatTaken(heldTable.Seat[0]))
        return {};
    return own;
}

bool TourSeatRules::SameAddressRefused(const std::string &ownIp, const std::vector<TVyxClient> &seated,
                                       const std::string &hostAddress, bool operatorAccount)
{
    if (operatorAccount || hostAddress == "127.0.0.1")
        return false;
    for (const TVyxClient &c : seated)
        if (c.Nick != "X" && c.IP == ownIp)
            return true;
    return false;
}

int TourSeatRules::WelcomeFontHeight(std::size_t length)
{
    // Longer welcomes get smaller text, e.g. 45 characters gives 24 and 60 gives 20.
    return length > 54 ? 20 : length > 39 ? 24 : 28;
}

} // namespace halvane
