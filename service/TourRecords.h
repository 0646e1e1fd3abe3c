#pragma once
// The game server's side of the tournament records the web calls read: who
// holds a seat (the seat call wrote it), freeing seats when their table
// connection ends or the table's game is over, and a finished game's scores
// added to the players' score, games and rating. Shares the service's
// database (the one connection of this thread).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace halvane::service {

class Database;

// The game's code at the web calls (their "gid").
inline constexpr std::int64_t TourGameCode = 57;

class TourRecords {
public:
    TourRecords(Database &db, std::int64_t gid) : m_db(db), m_gid(gid) {}

    // The nick (Windows-1251) holding seat 1..3 of table 1..10; nothing when
    // the seat is free or the database does not answer.
    std::optional<std::string> SeatNick(int table, int seat);
    // The seat is free again at the web calls; with a `nick`, only while that
    // player still holds it.
    bool FreeSeat(int table, int seat, const std::string &nick = {});
    // One finished game: every player's score grows by its game score, its
    // games by one, and its rating follows (see docs/SERVICE.md). All three or none.
    bool RecordGame(const std::array<std::string, 3> &nicks, const std::array<int, 3> &scores);

private:
    Database &m_db;
    std::int64_t m_gid;
};

} // namespace halvane::service
