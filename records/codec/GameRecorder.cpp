/*
 * Carries out the record steps of one finished game against a given club store and history writer.
 * The rating comes from the counters, each history write adds one entry stamped with the clock's
 * time and date, and StoreCounters loads the club file, applies the counters and saves it.
 */
#include "GameRecorder.h"

#include <ctime>

namespace halvane {

GameRecorder::GameRecorder(const ClubStore &club, HistoryWriter history, Clock clock)
    : m_club(club), m_history(std::move(history)), m_clock(std::move(clock))
{
}

double GameRecorder::RatingAfterGame(const GameCounters &c) const
{
    return halvane::RatingAfterGame(c.GamesBefore, c.StartRating, c.FinalScore, c.Kon);
}

bool GameRecorder::WriteHistory(const GameCounters &c, double rating, bool networkGame,
                                const std::string &networkNames, bool undone) const
{
    HisStr entry;
    entry.HName = networkGame ? networkNames : c.Name;
    // Each entry counts as exactly one game.
    entry.HKon = 1;
    entry.HRes = c.FinalScore;
    entry.HRei = rating;
    entry.Ac = networkGame ? 3 : 0;
    entry.Undone = undone;
    // An empty clock falls back on the local time, so every entry still gets a stamp.
    const Stamp stamp = m_clock ? m_clock() : LocalClock();
    return m_history.Write({entry}, stamp.time, stamp.date);
}

bool GameRecorder::WriteAccountHistory(const std::string &nick, int finalScore, double rating) const
{
    HisStr entry;
    entry.HName = nick;
    entry.HKon = 1;
    entry.HRes = finalScore;
    entry.HRei = rating;
    entry.Ac = 1;
    const Stamp stamp = m_clock ? m_clock() : LocalClock();
    return m_history.Write({entry}, stamp.time, stamp.date);
}

GameRecorder::Stored GameRecorder::StoreCounters(const GameCounters &c) const
{
    Stored stored;
    auto club = m_club.Load();
    // A club file that cannot be read, or whose lines have the wrong lengths, is left unchanged.
    // The rating is still returned, the line stays 0, and the save result keeps its Failed
    // default.
    if (!club || !club->HasValidShape()) {
        stored.outcome.Rating = RatingAfterGame(c);
        return stored;
    }
    stored.outcome = halvane::StoreCounters(*club, c);
    stored.save = m_club.Save(*club);
    return stored;
}

GameRecorder::Stamp GameRecorder::LocalClock()
{
    const std::time_t now = std::time(nullptr);
    return StampAt(*std::localtime(&now)); // one thread: the shared buffer is safe
}

GameRecorder::Stamp GameRecorder::StampAt(const std::tm &local)
{
    char time[16], date[16];
    std::strftime(time, sizeof time, "%H:%M", &local);
    std::strftime(date, sizeof date, "%d.%m.%Y", &local);
    return {time, date};
}

} // namespace halvane
