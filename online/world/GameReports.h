#pragma once
// The reports the game makes to the service's statistics: the installation
// report at start-up, the report at the end of every game, and the prizes of
// a rated cycle's place. Standard library only.

#include <array>
#include <string_view>

namespace halvane {

enum class FinishedGameKind { Local, Lan, Tournament };

struct FinishedGame {
    FinishedGameKind kind = FinishedGameKind::Local;
    int gamesPlayed = 0;      // the player's game count after this game
    int finalScore = 0;       // the local player's final game score
    bool lanHost = false;
    int gamesPerSession = 0;  // games played in this LAN session (host)
    int onlineSeat = 0;       // the tournament seat, 1..3
};

// R1..R12 of the end-of-game report.
std::array<int, 12> GameReportFields(const FinishedGame &game);

struct StartReportNumbers {
    int stat1 = 1; // a start
    int stat2 = 0; // a first start
};
StartReportNumbers InstallReportNumbers(bool installReportDone);

// Vyxs credited for a place in the rated cycle table: 25 for the first, 10 for
// places 2 to 10, nothing otherwise.
int CyclePrize(int place);

} // namespace halvane
