#pragma once
// A tournament player as the game server's web interface keeps them.

#include <string>

namespace halvane {

struct TVyxClient {
    std::string Nick = "X"; // "X" marks an empty seat
    int Score = 0;
    int Kon = 0;
    int Rating = 0;
    std::string Country = "X";
    std::string City = "X";
    char Sex = 'X';
    std::string IP = "X";

    // The record that frees a seat.
    static TVyxClient Empty() { return {}; }
    bool operator==(const TVyxClient &) const = default;
};

} // namespace halvane
