/*
 * Runs the record steps at the end of a club game, each against the local or the network club
 * store chosen for that game. AddDeal keeps the counters' scores current during play,
 * RatingAfterGame works out the rating, WriteHistory adds one history entry, and StoreCounters
 * saves the counters and keeps the figures of a finished cycle. ShowEndOfGameScreen then hands
 * those figures on. Every step works on whatever m_counters points to: its own copy, or the
 * window's counters after ShareCounters. Failures and the cycle screen reach the window only when
 * their callbacks are set.
 */
#include "ClubEndSteps.h"

#include "NumberText.h"
#include "PlayerLine.h"

namespace halvane {

ClubEndSteps::ClubEndSteps(const ClubStore &local, const ClubStore &network, std::filesystem::path historyFolder,
                           GameRecorder::Clock clock)
    : m_local(local), m_network(network), m_historyFolder(std::move(historyFolder)), m_clock(std::move(clock))
{
}

// Only the fields the game flow reads are copied. The name loses its trailing blanks, and
// GamesPlayed gets the games played before this one.
PlayerRecord ClubEndSteps::PlayerRecordOf(const GameCounters &c)
{
    PlayerRecord p;
    p.Name = TrimmedName(c.Name);
    p.GamesPlayed = c.GamesBefore;
    p.StartScore = c.StartScore;
    p.PlayerSlot = c.PlayerSlot;
    return p;
}

// A recorder is built anew for each step. It holds the chosen store by reference and gets its own
// copy of the clock.
GameRecorder ClubEndSteps::RecorderFor(const GameResult &result) const
{
    // The history files are named after the local club file in both kinds of game.
    return GameRecorder(UsesNetworkClub(result) ? m_network : m_local, HistoryWriter(m_historyFolder, "Halvane"),
                        m_clock);
}

void ClubEndSteps::Report(Failure failure) const
{
    if (m_reportFailure)
        m_reportFailure(failure);
}

void ClubEndSteps::AddDeal(const GameResult &result)
{
    // Only the counters change here; nothing is written to any file until the later steps.
    m_counters->AddDeal(result.FinalScore);
}

double ClubEndSteps::RatingAfterGame(const GameResult &result)
{
    // Setting the final score again changes nothing after the last deal's
    // AddDeal; callers that only hand in the finished game rely on it.
    m_counters->AddDeal(result.FinalScore);
    // Account games never use the club formula: their rating comes from the callback, or is 0 when
    // no callback is set.
    if (result.AccountGame)
        return m_accountRating ? m_accountRating() : 0.0;
    return RecorderFor(result).RatingAfterGame(*m_counters);
}

void ClubEndSteps::WriteHistory(const GameResult &result, double rating)
{
    if (result.Tournament)
        return; // the tournament writes its own from the server's figures
    const GameRecorder recorder = RecorderFor(result);
    bool written = false;
    if (result.AccountGame) {
        written = recorder.WriteAccountHistory(TrimmedName(m_counters->Name), m_counters->FinalScore, rating);
    } else {
        // Only a LAN game writes the seat names and the network mark. A game that an override
        // counts in the network club file for another reason still writes the player's own name.
        const bool network = result.Kind == GameKind::Lan;
        written = recorder.WriteHistory(*m_counters, rating, network, NetworkHistoryName(result.Names), result.Undone);
    }
    if (!written)
        Report(Failure::HistoryNotSaved);
}

// The rating argument is not used, because the recorder works the rating out again from the
// counters.
void ClubEndSteps::StoreCounters(const GameResult &result, double)
{
    const GameRecorder::Stored stored = RecorderFor(result).StoreCounters(*m_counters);
    // An unreadable club file also comes back as Failed and is reported here. A NotAllowed save is
    // not reported, but it leaves StoredLine at 0 just as a failure does.
    if (stored.save == ClubStore::SaveResult::Failed)
        Report(Failure::ClubNotSaved);
    m_storedLine = stored.save == ClubStore::SaveResult::Written ? stored.outcome.Line : 0;
    // The place and the cycle score change only when a cycle ends. A later game of the run that
    // ends no cycle keeps showing the last cycle's figures.
    if (stored.outcome.CycleEnded) {
        m_topTenPlace = stored.outcome.TopTenPlace;
        m_lastCycleScore = stored.outcome.LastCycleScore;
    }
}

void ClubEndSteps::ShowEndOfGameScreen(const GameResult &, double)
{
    if (m_showCycleEnd)
        m_showCycleEnd(m_topTenPlace, m_lastCycleScore);
}

// The seats go in reverse order. For example, "Ann  ", "Bob" and "Cy " give "Cy/Bob/Ann".
std::string NetworkHistoryName(const std::array<std::string, 3> &seatNames)
{
    return TrimmedName(seatNames[2]) + "/" + TrimmedName(seatNames[1]) + "/" + TrimmedName(seatNames[0]);
}

} // namespace halvane
