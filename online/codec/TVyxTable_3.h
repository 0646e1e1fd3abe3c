#pragma once
// One table of the game server with its three seats. Seat[0..2] hold the
// seat fields Nick1.., Nick2.., Nick3...

#include <array>
#include <string>

namespace halvane {

struct TVyxTableSeat {
    std::string Nick = "X";
    int Score = 0;
    int Kon = 0;
    int Rating = 0;
    std::string Country = "X";
    std::string City = "X";
    char Sex = 'M';
    std::string IP = "X";

    bool operator==(const TVyxTableSeat &) const = default;
};

struct TVyxTable_3 {
    std::string IP = "0.0.0.0";
    int Port = 0;
    std::string Free = "X";
    int R1 = 0;
    std::string R2 = "X";
    std::array<TVyxTableSeat, 3> Seat{};

    bool operator==(const TVyxTable_3 &) const = default;
};

} // namespace halvane
