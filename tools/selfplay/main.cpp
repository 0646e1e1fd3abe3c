// halvane-selfplay: whole games with no window, for testing and tuning the
// computer player. See SelfPlay.h for the game loop.
#include "ClubPlay.h"
#include "LanSelfPlay.h"
#include "SelfPlay.h"
#include "core/Cp1251.h"

#include <QCoreApplication>

#include <sys/resource.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

using namespace halvane;
using namespace halvane::selfplay;

namespace {

// Prints the accepted command lines to standard error. main calls it for an option it does not
// know, an option with no value after it, or a value that fails its check, and then exits with 2.
void Usage()
{
    std::cerr << "usage: halvane-selfplay [--games N] [--first-game G] [--seed S] [--kon K] [--ordered] [--long] [--eralash]\n"
                 "                        [--players P1,P2,P3] [--log FILE]   (players: ai, random)\n"
                 "                        [--level L1,L2,L3]   (levels of the ai seats: standard, strong)\n"
                 "                        [--baseline-players P1,P2,P3] [--baseline-level L1,L2,L3]\n"
                 "                        [--deal-records DIR]   (every finished deal as a deal record)\n"
                 "       halvane-selfplay --replay RECORD   (prints a deal record's play; 1 when it is damaged)\n"
                 "                        [--report-every N]   (with a baseline: N games, then the same N\n"
                 "                        again with the baseline, the difference so far printed after each)\n"
                 "  a baseline plays the same deals again with other players and prints what the\n"
                 "  change is worth per seat, with a 95% confidence interval.\n"
                 "  --first-game G starts at game G (default 1): the games G.. deal and play as in a\n"
                 "  run from 1 (every player starts each deal from a seed of its seat, game and deal),\n"
                 "  so a long run can be split over processors, each part started at the game\n"
                 "  a --report-every part would start at.\n"
                 "                        [--club FILE [--slot 1..6] [--name NAME] [--history DIR]]\n"
                 "  --club plays seat 3 as a member of the club file and records every game\n"
                 "  (rating, counters, top ten, history); --slot 6 is a new player named --name.\n"
                 "       halvane-selfplay --host PORT [--guests 1|2] [--bind ADDRESS] [--name NAME] [game options]\n"
                 "       halvane-selfplay --join ADDRESS:PORT [--name NAME] [--log FILE]\n"
                 "  plays one LAN game as the computer player: --host waits for the guests (with one,\n"
                 "  the host's computer takes the empty seat); --join takes the seat the host grants.\n";
}

// Accepts only a whole base-10 number that fills the text. "12" gives true, "12x" stops at 'x' and
// "" leaves `end` at `text`, so both give false. Ranges are left to the callers.
bool ParseNumber(const char *text, long long &value)
{
    char *end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text;
}

// The run and its baseline on the same deals, `every` games of one then the
// same games of the other, with the difference so far printed after each
// part: a long comparison cut short still says what it measured.
void PairedRun(const SelfPlayOptions &options, const SelfPlayOptions &baseline, int every, std::ostream *log)
{
    // `run` and `base` grow part by part in step, so their i-th games come from the same deal.
    // DifferenceSummary pairs them game by game.
    SelfPlayResult run, base;
    const int end = options.firstGame + options.games; // one past the last game
    for (int first = options.firstGame; first < end; first += every) {
        SelfPlayOptions part = options;
        part.firstGame = first;
        // With firstGame 5, games 10 and every 4, `end` is 15 and the parts are games 5–8, 9–12
        // and 13–14; the last part holds only the 2 games left.
        part.games = std::min(every, end - first);
        AppendResult(run, RunSelfPlay(part, log));
        // The copy keeps firstGame, seed, kon and game options, so the baseline deals the same
        // cards, and only the players and levels change. It writes no log, so the log file holds
        // only the run's games.
        SelfPlayOptions again = part;
        again.players = baseline.players;
        again.levels = baseline.levels;
        AppendResult(base, RunSelfPlay(again, nullptr));
        // An interim line appears only when the run is cut into more than one part. With one part,
        // part.games equals options.games and only the final summary is printed.
        if (part.games < options.games)
            std::cout << "after " << run.games.size() << " games: " << DifferenceSummary(run, base)
                      << "  run: " << SeatGapSummary(run) << "  baseline: " << SeatGapSummary(base) << std::flush;
    }
    std::cout << Summary(run) << SeatGapSummary(run) << "baseline:\n"
              << Summary(base) << SeatGapSummary(base) << DifferenceSummary(run, base);
}

} // namespace

int main(int argc, char **argv)
{
    SelfPlayOptions options;
    // The baseline defaults to three "ai" seats. A baseline run happens only when
    // --baseline-players or --baseline-level parses.
    SelfPlayOptions baseline; // its players and levels; the rest follows `options`
    baseline.players = {PlayerKind::Ai, PlayerKind::Ai, PlayerKind::Ai};
    bool baselineRun = false;
    int reportEvery = 0;
    ClubPlayOptions club;
    bool clubPlay = false;
    std::string logPath;
    LanPlayOptions lan;
    bool lanPlay = false;
    // Each option with a value takes it by `argv[++i]` inside its own condition. A value that
    // fails its check makes the whole chain fall through to Usage instead of being skipped.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Guards every `argv[++i]` so a trailing option name never reads past argv; such an option
        // ends in Usage.
        const bool hasValue = i + 1 < argc;
        long long number = 0;
        if (arg == "--ordered")
            options.game.orderedKing = true;
        else if (arg == "--long")
            options.game.longGame = true;
        else if (arg == "--eralash")
            options.game.playEralash = true;
        else if (arg == "--games" && hasValue && ParseNumber(argv[++i], number) && number >= 0)
            options.games = int(number);
        else if (arg == "--first-game" && hasValue && ParseNumber(argv[++i], number) && number >= 1 &&
                 number <= 1'000'000'000)
            options.firstGame = int(number);
        else if (arg == "--seed" && hasValue && ParseNumber(argv[++i], number))
            options.seed = std::uint64_t(number);
        else if (arg == "--kon" && hasValue && ParseNumber(argv[++i], number) && number >= 1)
            options.kon = int(number);
        else if (arg == "--players" && hasValue && ParsePlayers(argv[++i], options.players))
            ;
        else if (arg == "--level" && hasValue && ParseLevels(argv[++i], options.levels))
            ;
        else if (arg == "--baseline-players" && hasValue && ParsePlayers(argv[++i], baseline.players))
            baselineRun = true;
        else if (arg == "--baseline-level" && hasValue && ParseLevels(argv[++i], baseline.levels))
            baselineRun = true;
        else if (arg == "--report-every" && hasValue && ParseNumber(argv[++i], number) && number >= 1)
            reportEvery = int(number);
        else if (arg == "--deal-records" && hasValue)
            options.dealRecords = argv[++i];
        else if (arg == "--replay" && hasValue)
            return ReplayDealRecord(argv[++i], std::cout) ? 0 : 1;
        else if (arg == "--log" && hasValue)
            logPath = argv[++i];
        else if (arg == "--club" && hasValue) {
            club.club = argv[++i];
            clubPlay = true;
        } else if (arg == "--slot" && hasValue && ParseNumber(argv[++i], number))
            club.slot = int(number);
        else if (arg == "--name" && hasValue) {
            // Converted to CP1251 and cut to 20 bytes. The name is shared by club play and LAN
            // play, whichever is used.
            club.name = Utf8ToCp1251(argv[++i]).substr(0, 20);
            lan.name = club.name;
        }
        else if (arg == "--history" && hasValue)
            club.history = argv[++i];
        else if (arg == "--host" && hasValue && ParseNumber(argv[++i], number) && number >= 0 && number <= 65535) {
            lan.host = true;
            lan.port = int(number);
            lanPlay = true;
        } else if (arg == "--join" && hasValue && ParseJoinAddress(argv[++i], lan))
            lanPlay = true;
        else if (arg == "--guests" && hasValue && ParseNumber(argv[++i], number) && (number == 1 || number == 2))
            lan.guests = int(number);
        else if (arg == "--bind" && hasValue)
            lan.bind = argv[++i];
        else {
            Usage();
            return 2;
        }
    }
    // Checked before the log file is opened, so a club problem exits without truncating an
    // existing log.
    if (clubPlay) {
        const std::string problem = CheckClubPlay(club);
        if (!problem.empty()) {
            std::cerr << "halvane-selfplay: " << problem << '\n';
            return 1;
        }
    }
    std::ofstream logFile;
    if (!logPath.empty()) {
        // Truncated and opened at once, so an unwritable path fails before any game is played.
        logFile.open(logPath, std::ios::binary | std::ios::trunc);
        if (!logFile) {
            std::cerr << "halvane-selfplay: cannot write " << logPath << '\n';
            return 1;
        }
    }
    std::ostream *log = logPath.empty() ? nullptr : &logFile;
    if (lanPlay) {
        // LAN play covers exactly one game: a --games value other than 1, or --club, is refused
        // with 2.
        if (clubPlay || options.games != 1) {
            std::cerr << "halvane-selfplay: a LAN game is one game, without --club\n";
            return 2;
        }
        // The Qt application object is created only on the LAN path. The other paths run without
        // one.
        QCoreApplication app(argc, argv);
        const int code = RunLanSelfPlay(options, lan, log, std::cout);
        // Gives 1 when the LAN game reports a nonzero code, or when a log was asked for and its
        // stream went bad.
        return code == 0 && (logFile.good() || logPath.empty()) ? 0 : 1;
    }
    // In club play any baseline options are parsed but ignored.
    if (baselineRun && !clubPlay) {
        // Without --report-every the run and its baseline are each one part of all the games, so
        // no interim lines are printed.
        PairedRun(options, baseline, reportEvery > 0 ? reportEvery : options.games, log);
    } else {
        const SelfPlayResult result = clubPlay ? RunClubPlay(options, club, log, std::cout) : RunSelfPlay(options, log);
        std::cout << Summary(result) << SeatGapSummary(result);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is in kilobytes on Linux, so dividing by 1024 prints megabytes.
    std::cout << "peak RSS: " << usage.ru_maxrss / 1024 << " MB\n";
    // A write to the log that failed anywhere in the run turns an otherwise finished run into exit
    // code 1.
    return logFile.good() || logPath.empty() ? 0 : 1;
}
