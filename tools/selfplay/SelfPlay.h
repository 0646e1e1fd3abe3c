#pragma once
// Whole games with no window, played through the game's own flow (GameFlow)
// with its computer seats for "ai" and random seats, and logged from the
// table's events. The run is a plain function so other tools can reuse it.

#include "SeatPlayers.h"
#include "core/ComputerPlayer.h"
#include "core/GameFlow.h"
#include "core/GameState.h"

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace halvane::selfplay {

struct SelfPlayOptions {
    int games = 1;
    int firstGame = 1;           // the number of the first game: with the seed it picks the deals
    std::uint64_t seed = 1;
    int kon = 1;                 // Kon of the first game; later games count on
    GameOptions game{};
    std::array<PlayerKind, 3> players{PlayerKind::Ai, PlayerKind::Ai, PlayerKind::Random};
    std::array<ComputerLevel, 3> levels{}; // how each "ai" seat plays
    int samplingLimitMs = ComputerPlayer::SamplingLimitMs;
    std::string dealRecords; // a folder: every finished deal is written there as a deal record
};

// One decision of an "ai" seat: its wall time and the cards it held.
struct DecisionTime {
    double ms = 0;    // wall time, as logged
    double cpuMs = 0; // processor time, which other programs on the machine do not inflate
    int cardsHeld = 0;
};

struct GameRecord {
    int kon = 0;
    GameScore scores{};
    int finalScore = 0;
};

struct SelfPlayResult {
    std::vector<GameRecord> games;
    std::vector<DecisionTime> decisions; // card decisions of "ai" seats
    std::vector<double> orderMs;         // contract choices of "ai" seats
};

// Parses "ai,ai,random"; false for anything else.
bool ParsePlayers(const std::string &text, std::array<PlayerKind, 3> &players);
const char *PlayerKindName(PlayerKind kind);
// Parses "standard,standard,strong": one computer level per seat.
bool ParseLevels(const std::string &text, std::array<ComputerLevel, 3> &levels);

// A mean with the half-width of its 95 % confidence interval (normal approximation).
struct MeanInterval {
    double mean = 0;
    double halfWidth = 0;
};
MeanInterval MeanWithInterval(const std::vector<double> &values);
// The seats' scores of `run` less those of `baseline`, game by game (the
// same seed deals the same cards): what the change of players is worth per seat.
std::array<MeanInterval, 3> PairedDifference(const SelfPlayResult &run, const SelfPlayResult &baseline);
std::string DifferenceSummary(const SelfPlayResult &run, const SelfPlayResult &baseline);
// Within the games of one run: seat `a`'s score less seat `b`'s, game by game (seats 1..3).
MeanInterval SeatGap(const SelfPlayResult &result, int a, int b);
std::string SeatGapSummary(const SelfPlayResult &result);
// Appends the games and decision times of `more` to `result`.
void AppendResult(SelfPlayResult &result, const SelfPlayResult &more);

// Receives every finished game (for tools that record games elsewhere).
using GameObserver = std::function<void(const GameState &game, const GameRecord &record)>;

// Plays the games, writing the JSON Lines log to `log` when given.
SelfPlayResult RunSelfPlay(const SelfPlayOptions &options, std::ostream *log,
                           const GameObserver &observer = {});

// The JSON Lines log of a table: one line per deal, order, card, trick and
// settled deal, from the flow's events (the "ai" seats' decision times go to `result`).
GameFlow::Observer TableLog(const GameFlow &flow, const SeatPlayers &table, std::ostream *log, SelfPlayResult &result);
// One line of the log; nothing without a stream.
void WriteLogLine(std::ostream *log, const std::string &json);

// The name of the record of a deal in the records folder ("g0001-d01.deal").
std::string DealRecordName(int game, int deal);
// Reads a deal record and writes its play, trick by trick, to `out`; false
// (with the problem written) when the record cannot be read.
bool ReplayDealRecord(const std::string &path, std::ostream &out);

// The summary printed after a run: games, mean score per seat, decision times.
std::string Summary(const SelfPlayResult &result);

} // namespace halvane::selfplay
