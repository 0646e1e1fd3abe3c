/*
 * Maps between LAN seats and table seats and reorders the player names between the two orders.
 * Names taken from the LAN are cut or padded to six characters with LanName.
 */
#include "LanSeats.h"

#include "LanMessageCodec.h"
#include "core/Deal.h"

namespace halvane {

int LanSeatAtTable(int ownLanSeat, int tableSeat)
{
    return NetworkSeatAt(ownLanSeat, tableSeat);
}

int TableSeatOfLan(int ownLanSeat, int lanSeat)
{
    return TableSeatOf(ownLanSeat, lanSeat);
}

SeatNames SeatNamesFromLan(int ownLanSeat, const std::array<std::string, 3> &lanNames)
{
    SeatNames names;
    for (int table = 1; table <= 3; ++table)
        names.byTableSeat[size_t(table - 1)] = LanName(lanNames[size_t(LanSeatAtTable(ownLanSeat, table) - 1)]);
    return names;
}

std::array<std::string, 3> LanNamesFromSeats(int ownLanSeat, const SeatNames &names)
{
    std::array<std::string, 3> lan;
    for (int table = 1; table <= 3; ++table)
        lan[size_t(LanSeatAtTable(ownLanSeat, table) - 1)] = names.at(table);
    return lan;
}

SeatNames HostSeatNames(std::string_view hostName, int guestCount, std::string_view firstGuest,
                        std::string_view secondGuest)
{
    const std::string pc(LanComputerName);
    // The host sits in LAN seat 1. The first guest's name is used once guestCount reaches 0, the
    // second's once it reaches 1; until then the seat shows the computer's name.
    return SeatNamesFromLan(1, {LanName(hostName), guestCount >= 0 ? LanName(firstGuest) : pc,
                                guestCount >= 1 ? LanName(secondGuest) : pc});
}

} // namespace halvane
