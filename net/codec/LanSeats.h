#pragma once
// LAN seats and table seats, and the player names by table seat.
// On a machine in LAN seat m, table seat p holds LAN seat ((m + p - 1) mod 3) + 1;
// table seat 3 is always this machine's player.

#include <array>
#include <string>
#include <string_view>

namespace halvane {

inline constexpr std::string_view LanComputerName = "PC    ";

int LanSeatAtTable(int ownLanSeat, int tableSeat);
int TableSeatOfLan(int ownLanSeat, int lanSeat);

// Names indexed by table seat - 1; each exactly 6 characters (Windows-1251).
struct SeatNames {
    std::array<std::string, 3> byTableSeat{std::string(LanComputerName), std::string(LanComputerName),
                                           std::string(LanComputerName)};

    const std::string &at(int tableSeat) const { return byTableSeat[size_t(tableSeat - 1)]; }
    bool operator==(const SeatNames &) const = default;
};

// The table of a machine in `ownLanSeat` from the names of LAN seats 1, 2, 3.
SeatNames SeatNamesFromLan(int ownLanSeat, const std::array<std::string, 3> &lanNames);
// The names of LAN seats 1, 2, 3 from a table of a machine in `ownLanSeat`.
std::array<std::string, 3> LanNamesFromSeats(int ownLanSeat, const SeatNames &names);

// The host's table once `guestCount` + 1 guests are seated (-1 none, 0 one, 1 two):
// seats nobody took are "PC    ".
SeatNames HostSeatNames(std::string_view hostName, int guestCount, std::string_view firstGuest,
                        std::string_view secondGuest);

} // namespace halvane
