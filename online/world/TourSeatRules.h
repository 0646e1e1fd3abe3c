#pragma once
// The rules of the tournament lobby that need no window: the rules of each
// table, what each seat button says and whether it may be pressed, the
// same-address rule and the size of the welcome text.

#include "online/codec/TVyxClient.h"
#include "online/codec/TVyxTable_3.h"

#include <string>
#include <vector>

namespace halvane {

// The rule switches a table plays with.
struct TableRules {
    bool OrderedKing = false;
    bool LongGame = false;
    bool PlayEralash = true;

    bool operator==(const TableRules &) const = default;
};

enum class SeatCaption { LogOff, Occupant, TakeThePlace, Free, ServerOff };

struct SeatButtonState {
    SeatCaption caption = SeatCaption::ServerOff;
    bool enabled = false;
    std::string nick; // the occupant (SeatCaption::Occupant)
    int score = 0;

    bool operator==(const SeatButtonState &) const = default;
};

// Where the local player sits: table 0 when nowhere.
struct LobbySeatChoice {
    int table = 0;
    int seat = 0;

    bool Holds() const { return table != 0; }
    bool operator==(const LobbySeatChoice &) const = default;
};

class TourSeatRules
{
public:
    static constexpr int Tables = 10;

    // Tables 1-3: fixed order with the Eralash deals; 4-5: fixed order
    // without them; 6-10: ordered. No table plays the long game.
    static TableRules RulesOf(int table);
    static bool SeatTaken(const TVyxTableSeat &seat) { return seat.Nick != "X"; }
    // The button of `seat` 1..3 of table `table` 1..10 while the server is on.
    static SeatButtonState SeatButton(const TVyxTable_3 &t, int table, int seat, LobbySeatChoice own);
    // The held seat is forgotten when seat 1 of its table is free at the service.
    static LobbySeatChoice AfterRead(const TVyxTable_3 &heldTable, LobbySeatChoice own);
    // A seat may not be taken next to a player behind the same public
    // address, unless the table is played on this machine's own server
    // ("127.0.0.1") or the player is the operator.
    static bool SameAddressRefused(const std::string &ownIp, const std::vector<TVyxClient> &seated,
                                   const std::string &hostAddress, bool operatorAccount);
    // The welcome text's font height: 28, 24 above 39 characters, 20 above 54.
    static int WelcomeFontHeight(std::size_t length);
};

} // namespace halvane
