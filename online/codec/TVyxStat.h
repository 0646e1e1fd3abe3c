#pragma once
// The world statistics of the game.

#include <array>
#include <string>

namespace halvane {

struct TVyxStat {
    int GID = 0;
    int Stat1 = 0;  // starts
    int Stat2 = 0;  // first starts
    int Stat3 = 0;  // likes
    std::string Stat4; // the nick of the last like
    std::array<int, 12> StatX{}; // StatX[1..12] at indexes 0..11
    int StatY = 0;
    std::string StatZ;

    bool operator==(const TVyxStat &) const = default;
};

} // namespace halvane
