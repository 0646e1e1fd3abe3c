#pragma once
// What the main menu shows of one club member line.

#include <QString>

#include <optional>

namespace halvane {

struct MemberLine {
    bool empty = true;
    QString name;     // 20 characters as stored
    int games = 0;    // games played in all
    // Games played in the running cycle of 20: a club line's follow from its
    // games in all; an account keeps its own count (KonL), which differs once a
    // rated game was left before its end.
    std::optional<int> cycleGames;
    int cycleScore = 0;
    double rating = 0.0;
};

// The caption tail after the name: games in the current cycle and the cycle
// score (display mode 1), or all games and the rating (display mode 2).
QString MemberCaptionTail(const MemberLine &line, int menuDisplayMode);

} // namespace halvane
