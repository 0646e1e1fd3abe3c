#include "GameReports.h"


namespace halvane {

std::array<int, 12> GameReportFields(const FinishedGame &game)
{
    std::array<int, 12> r{};
    const bool local = game.kind == FinishedGameKind::Local;
    r[0] = local ? 1 : 0;
    r[1] = local && game.gamesPlayed > 0 && game.gamesPlayed % 20 == 0 ? 1 : 0;
    // The score fields describe the local player's result of a local game; a
    // LAN host's report carries the session length only.
    if (local) {
        r[2] = game.finalScore > 0 ? game.finalScore : 0;
        r[3] = game.finalScore < 0 ? -game.finalScore : 0;
    }
    r[4] = game.kind == FinishedGameKind::Lan && game.lanHost ? game.gamesPerSession : 0;
    r[5] = game.kind == FinishedGameKind::Tournament && game.onlineSeat == 1 ? 1 : 0;
    return r;
}

StartReportNumbers InstallReportNumbers(bool installReportDone)
{
    return {1, installReportDone ? 0 : 1};
}

int CyclePrize(int place)
{
    if (place == 1)
        return 25;
    if (place >= 2 && place <= 10)
        return 10;
    return 0;
}

} // namespace halvane
