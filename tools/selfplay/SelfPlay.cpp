/*
 * Runs self-play games with no screen and reports on them. RunSelfPlay builds one GameFlow on the
 * SeatPlayers' seats, seeds every deal from the run's seed, the game and the deal, and plays each
 * game by pressing every button as soon as it is due. A GameLog observer writes one JSON line per
 * table event and gathers the ai seats' decision times into the SelfPlayResult. The other
 * functions parse the player and level lists, compute means with a 95% normal interval, paired
 * differences against a baseline run and gaps between seats, write and replay deal records, and
 * format the text summary.
 */
#include "SelfPlay.h"

#include "SeatPlayers.h"

#include "core/SilentGameView.h"

#include "core/Cp1251.h"
#include "core/Deal.h"
#include "core/DealRecord.h"
#include "core/GameFlow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace halvane::selfplay {

namespace {

const char *Bool(bool b) { return b ? "true" : "false"; }

// Card codes are Windows-1251 text; converting them keeps the JSON in UTF-8.
std::string CardJson(Card card) { return "\"" + Cp1251ToUtf8(card.code()) + "\""; }

std::string PointsJson(const SeatPoints &points)
{
    return "[" + std::to_string(points[0]) + "," + std::to_string(points[1]) + "," + std::to_string(points[2]) + "]";
}

// Writes one log line; does nothing without a stream.
void WriteLine(std::ostream *log, const std::string &json)
{
    if (log)
        *log << json << '\n';
}

std::string HandsJson(const Hands &hands)
{
    std::string json = "[";
    for (int s = 0; s < 3; ++s) {
        json += s ? ",[" : "[";
        // Slots are 1-based and only the first cardsLeft are used, so a seat with no cards gives
        // [].
        for (int slot = 1; slot <= hands[s].cardsLeft; ++slot)
            json += (slot > 1 ? "," : "") + CardJson(hands[s].card(slot));
        json += "]";
    }
    return json + "]";
}

// Writes the log lines of one game from the table's events, and takes the
// decision times of the "ai" seats.
class GameLog
{
public:
    GameLog(const GameFlow &flow, const SeatPlayers &table, std::ostream *log, SelfPlayResult &result)
        : m_flow(flow), m_table(table), m_log(log), m_result(result)
    {
    }

    void operator()(const TableEvent &e)
    {
        // The trick number and the winner are read from the flow's deal state at the moment the
        // event arrives, not from the event itself.
        const DealState &deal = m_flow.State().Deal;
        const std::string d = std::to_string(e.dealNumber);
        switch (e.kind) {
        case TableEventKind::DealLaidOut:
            WriteLine(m_log, "{\"type\":\"deal\",\"deal\":" + d + ",\"leader\":" + std::to_string(e.seat) +
                                 ",\"contract\":" + std::to_string(e.contract) + ",\"hands\":" + HandsJson(e.hands) + "}");
            break;
        case TableEventKind::ContractOrdered:
            // The order's time is the seat's latest decision; random seats add nothing.
            if (m_table.IsAi(e.seat))
                m_result.orderMs.push_back(m_table.LastDecision(e.seat).ms);
            WriteLine(m_log, "{\"type\":\"order\",\"deal\":" + d + ",\"seat\":" + std::to_string(e.seat) +
                                 ",\"choice\":" + std::to_string(e.order) + ",\"contract\":" + std::to_string(e.contract) +
                                 "}");
            break;
        case TableEventKind::CardPlayed: {
            const bool ai = m_table.IsAi(e.seat);
            const DecisionClock &clock = m_table.LastDecision(e.seat);
            // Only ai seats record times, and a random seat logs ms 0.000.
            if (ai)
                m_result.decisions.push_back({clock.ms, clock.cpuMs, clock.cardsHeld});
            char msText[32];
            std::snprintf(msText, sizeof msText, "%.3f", ai ? clock.ms : 0.0);
            WriteLine(m_log, "{\"type\":\"play\",\"deal\":" + d + ",\"trick\":" + std::to_string(deal.trickNumber) +
                                 ",\"seat\":" + std::to_string(e.seat) + ",\"card\":" + CardJson(e.card) +
                                 ",\"ai\":" + Bool(ai) + ",\"ms\":" + msText + "}");
            break;
        }
        case TableEventKind::TrickCollected:
            WriteLine(m_log, "{\"type\":\"trick\",\"deal\":" + d + ",\"trick\":" + std::to_string(deal.trickNumber) +
                                 ",\"winner\":" + std::to_string(deal.lastWinner) + ",\"points\":" +
                                 PointsJson(e.points) + "}");
            break;
        case TableEventKind::DealSettled:
        // A deal that ends the game arrives as GameOver and is logged as the same dealend line.
        case TableEventKind::GameOver:
            WriteLine(m_log, "{\"type\":\"dealend\",\"deal\":" + d + ",\"early\":" + Bool(deal.early) +
                                 ",\"points\":" + PointsJson(e.points) + ",\"scores\":" + PointsJson(e.scores) + "}");
            break;
        default:
            break;
        }
    }

private:
    const GameFlow &m_flow;
    const SeatPlayers &m_table;
    std::ostream *m_log;
    SelfPlayResult &m_result;
};

} // namespace

GameFlow::Observer TableLog(const GameFlow &flow, const SeatPlayers &table, std::ostream *log, SelfPlayResult &result)
{
    // Other runners, such as the LAN one, log through the same GameLog; it holds references, so
    // flow, table and result must outlive the observer, and so must log when it is not null.
    return GameLog(flow, table, log, result);
}

void WriteLogLine(std::ostream *log, const std::string &json)
{
    WriteLine(log, json);
}

namespace {

// Plays one game through the flow, pressing every button as soon as it is due.
void PlayGame(GameFlow &flow, const GameSetup &setup, const PlayerRecord &player)
{
    flow.StartGame(setup, player);
    const GameFlowState &s = flow.State();
    // There is no wait: each pass either presses a button or ticks the flow once, until the game
    // finishes or stops running.
    while (s.GameRunning && !s.GameFinished) {
        if (s.StartButtonState == 1 || s.Turn == TurnState::TrickComplete || s.Turn == TurnState::DealSettled)
            flow.Button7Click();
        else
            flow.Heartbeat();
    }
}

double Percentile(std::vector<double> values, double share)
{
    // values arrives by value, so the sort leaves the caller's vector unchanged; an empty list
    // gives 0.
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Nearest rank by rounding: with 5 values, share 0.99 gives 0.99*4+0.5 = 4.46, which is index
    // 4, the largest; share 0.5 gives 2.5, which is index 2, the middle.
    const size_t index = std::min(values.size() - 1, size_t(share * double(values.size() - 1) + 0.5));
    return values[index];
}

} // namespace

bool ParsePlayers(const std::string &text, std::array<PlayerKind, 3> &players)
{
    std::array<PlayerKind, 3> parsed{};
    std::stringstream in(text);
    std::string word;
    int n = 0;
    // Exactly three comma-separated words, each ai or random, are accepted: ai,random,ai passes
    // and ai,ai fails. On failure players stays unchanged.
    while (std::getline(in, word, ',')) {
        if (n == 3)
            return false;
        if (word == "ai")
            parsed[n++] = PlayerKind::Ai;
        else if (word == "random")
            parsed[n++] = PlayerKind::Random;
        else
            return false;
    }
    if (n != 3)
        return false;
    players = parsed;
    return true;
}

const char *PlayerKindName(PlayerKind kind) { return kind == PlayerKind::Ai ? "ai" : "random"; }

bool ParseLevels(const std::string &text, std::array<ComputerLevel, 3> &levels)
{
    std::array<ComputerLevel, 3> parsed{};
    std::stringstream in(text);
    std::string word;
    int n = 0;
    while (std::getline(in, word, ',')) {
        const auto level = LevelFromName(word);
        // The same rule as in ParsePlayers, using the names LevelFromName accepts; n is checked
        // before it is used as an index.
        if (n == 3 || !level)
            return false;
        parsed[size_t(n++)] = *level;
    }
    if (n != 3)
        return false;
    levels = parsed;
    return true;
}

MeanInterval MeanWithInterval(const std::vector<double> &values)
{
    MeanInterval result;
    const double n = double(values.size());
    if (values.empty())
        return result;
    for (double v : values)
        result.mean += v;
    result.mean /= n;
    // A single value gives its own mean with halfWidth 0.
    if (values.size() < 2)
        return result;
    double squares = 0;
    for (double v : values)
        squares += (v - result.mean) * (v - result.mean);
    // The interval is 1.96 standard errors, using the sample variance with n - 1; e.g. for 1, 2, 3
    // the mean is 2, the squares sum to 2, sqrt(2/2/3) ≈ 0.577 and the halfWidth ≈ 1.13.
    result.halfWidth = 1.96 * std::sqrt(squares / (n - 1) / n);
    return result;
}

std::array<MeanInterval, 3> PairedDifference(const SelfPlayResult &run, const SelfPlayResult &baseline)
{
    std::array<MeanInterval, 3> result{};
    // Games are paired by index, so the difference means something only when both runs played the
    // same deals in the same order; the longer run's extra games are ignored.
    const size_t games = std::min(run.games.size(), baseline.games.size());
    for (int s = 0; s < 3; ++s) {
        std::vector<double> differences;
        for (size_t g = 0; g < games; ++g)
            differences.push_back(double(run.games[g].scores[size_t(s)] - baseline.games[g].scores[size_t(s)]));
        result[size_t(s)] = MeanWithInterval(differences);
    }
    return result;
}

std::string DifferenceSummary(const SelfPlayResult &run, const SelfPlayResult &baseline)
{
    const auto differences = PairedDifference(run, baseline);
    std::string text = "difference per seat against the baseline (same deals), mean and 95% interval:";
    for (const MeanInterval &d : differences) {
        char part[64];
        std::snprintf(part, sizeof part, " %+.2f ± %.2f", d.mean, d.halfWidth);
        text += part;
    }
    return text + '\n';
}

MeanInterval SeatGap(const SelfPlayResult &result, int a, int b)
{
    std::vector<double> gaps;
    for (const GameRecord &game : result.games)
        gaps.push_back(double(game.scores[size_t(a - 1)] - game.scores[size_t(b - 1)]));
    return MeanWithInterval(gaps);
}

std::string SeatGapSummary(const SelfPlayResult &result)
{
    std::string text = "seat less seat in the same games, mean and 95% interval:";
    // The pairs 1-2, 1-3 and 2-3 cover each pair of seats once.
    for (const auto &[a, b] : {std::pair{1, 2}, std::pair{1, 3}, std::pair{2, 3}}) {
        const MeanInterval gap = SeatGap(result, a, b);
        char part[80];
        std::snprintf(part, sizeof part, " %d-%d %+.2f ± %.2f", a, b, gap.mean, gap.halfWidth);
        text += part;
    }
    return text + '\n';
}

void AppendResult(SelfPlayResult &result, const SelfPlayResult &more)
{
    result.games.insert(result.games.end(), more.games.begin(), more.games.end());
    result.decisions.insert(result.decisions.end(), more.decisions.begin(), more.decisions.end());
    result.orderMs.insert(result.orderMs.end(), more.orderMs.begin(), more.orderMs.end());
}

SelfPlayResult RunSelfPlay(const SelfPlayOptions &options, std::ostream *out, const GameObserver &observer)
{
    SelfPlayResult result;
    std::ostream *log = out;
    SeatPlayers table(options.players, options.seed, options.samplingLimitMs, options.levels);
    SilentGameView view;
    GameEndSteps noRecords;
    GameFlow flow(view, noRecords);
    for (int seat = 1; seat <= 3; ++seat)
        flow.SetSeat(seat, &table.Seat(seat));
    int g = 0;
    // Every deal's seed from the run's seed, the game and the deal's number;
    // the players start the deal from theirs (SeatPlayers::StartDeal).
    flow.SetSeedSource([&] {
        // DealNumber() + 1 is taken as the deal about to be dealt.
        const int deal = flow.State().DealNumber() + 1;
        table.StartDeal(g, deal);
        return MixSeed(options.seed, std::uint64_t(g), std::uint64_t(deal));
    });
    flow.AddObserver(GameLog(flow, table, log, result));
    if (!options.dealRecords.empty())
        flow.AddObserver([&](const TableEvent &e) {
            if (e.kind != TableEventKind::DealSettled && e.kind != TableEventKind::GameOver)
                return;
            // One file per deal, e.g. game 3 deal 7 gives g0003-d07.deal in the dealRecords
            // folder; an existing file is overwritten.
            std::ofstream file(options.dealRecords + "/" + DealRecordName(g, e.dealNumber),
                               std::ios::binary | std::ios::trunc);
            file << DealRecordText(DealRecord::Of(flow.State().Deal));
        });
    const GameSetup setup = GameSetup::For(TableKind::Computer, options.game);
    for (g = options.firstGame; g < options.firstGame + options.games; ++g) {
        // kon follows g rather than the loop count, so a part that starts at firstGame 3 uses the
        // kon the whole run would: options.kon 1 gives kon 3.
        const int kon = options.kon + g - 1;
        if (log) {
            std::string players;
            std::string levels;
            for (int s = 0; s < 3; ++s) {
                players += std::string(s ? "," : "") + "\"" + PlayerKindName(options.players[s]) + "\"";
                levels += std::string(s ? "," : "") + "\"" + std::string(LevelName(options.levels[s])) + "\"";
            }
            WriteLine(log, "{\"type\":\"game\",\"game\":" + std::to_string(g) + ",\"ordered\":" +
                     Bool(options.game.orderedKing) + ",\"long\":" + Bool(options.game.longGame) +
                     ",\"eralash\":" + Bool(options.game.playEralash) + ",\"kon\":" + std::to_string(kon) +
                     ",\"players\":[" + players + "],\"levels\":[" + levels + "]}");
        }
        // Each game starts from a PlayerRecord built anew from kon, with an empty name.
        PlayGame(flow, setup, PlayerRecord{"", kon - 1, 0, 6});
        const GameState &game = flow.State().Game;
        WriteLine(log, "{\"type\":\"gameend\",\"game\":" + std::to_string(g) + ",\"scores\":" +
                 PointsJson(game.gameScore) + "}");
        GameRecord record{game.kon, game.gameScore, game.finalScore};
        result.games.push_back(record);
        if (observer)
            observer(game, record);
    }
    return result;
}

std::string DealRecordName(int game, int deal)
{
    char name[32];
    // %04d and %02d pad the numbers, so the names sort in play order up to game 9999 and deal 99.
    std::snprintf(name, sizeof name, "g%04d-d%02d.deal", game, deal);
    return name;
}

bool ReplayDealRecord(const std::string &path, std::ostream &out)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        out << "cannot read " << path << '\n';
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const DealRecordRead read = ReadDealRecord(text);
    if (!read.record) {
        out << path << ": " << DealRecordFaultText(read.fault) << '\n';
        return false;
    }
    const DealRecord &record = *read.record;
    out << "contract " << record.contract << (record.ordered ? " (ordered)" : "") << ", seat " << record.leader
        << " leads\n";
    // Walks the plays three at a time, one trick per step; k goes up to Cards() + 2 so a last
    // partial trick is shown too, e.g. 10 cards give tricks of 3, 3, 3 and 1.
    for (int k = 3; k <= record.Cards() + 2; k += 3) {
        const int upTo = std::min(k, record.Cards());
        // The state after upTo plays supplies both the trick's cards and the points printed after
        // it.
        const DealState after = record.After(upTo);
        out << "trick " << (k / 3) << ":";
        for (int i = k - 3; i < upTo; ++i)
            out << " " << after.plays[size_t(i)].seat << ":" << Cp1251ToUtf8(after.plays[size_t(i)].card.code());
        out << "  points " << PointsJson(after.points) << '\n';
    }
    out << "points " << PointsJson(record.points) << '\n';
    return true;
}

std::string Summary(const SelfPlayResult &result)
{
    std::ostringstream out;
    out << "games: " << result.games.size() << '\n';
    // Scores are summed per seat; with no games every mean prints as 0.00.
    std::array<double, 3> mean{};
    for (const GameRecord &game : result.games)
        for (int s = 0; s < 3; ++s)
            mean[s] += game.scores[s];
    out << "mean final score per seat:";
    for (int s = 0; s < 3; ++s) {
        char text[32];
        std::snprintf(text, sizeof text, " %.2f", result.games.empty() ? 0.0 : mean[s] / double(result.games.size()));
        out << text;
    }
    out << '\n';
    out << "95% interval of the mean per seat:";
    for (int s = 0; s < 3; ++s) {
        std::vector<double> scores;
        for (const GameRecord &game : result.games)
            scores.push_back(game.scores[size_t(s)]);
        // The same means again, now with the halfWidth from MeanWithInterval.
        const MeanInterval m = MeanWithInterval(scores);
        char text[64];
        std::snprintf(text, sizeof text, " %.2f ± %.2f", m.mean, m.halfWidth);
        out << text;
    }
    out << '\n';
    auto times = [&](const char *label, const std::vector<double> &ms) {
        char text[160];
        std::snprintf(text, sizeof text, "%s: %zu, p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", label, ms.size(),
                      Percentile(ms, 0.5), Percentile(ms, 0.99),
                      ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()));
        out << text;
    };
    std::vector<double> all, searched, searchedCpu;
    for (const DecisionTime &d : result.decisions) {
        all.push_back(d.ms);
        // A decision with one card held had only one card to play, so it counts in all but not in
        // the searched lists.
        if (d.cardsHeld > 1) {
            searched.push_back(d.ms);
            searchedCpu.push_back(d.cpuMs);
        }
    }
    times("decisions", all);
    times("searched decisions (2+ cards)", searched);
    times("searched decisions, processor time", searchedCpu);
    // Contract orders are listed only when some ai seat ordered.
    if (!result.orderMs.empty())
        times("contract orders", result.orderMs);
    return out.str();
}

} // namespace halvane::selfplay
