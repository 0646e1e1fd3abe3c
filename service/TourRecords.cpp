/*
 * Runs the game server's tournament queries for one game code through the shared Database. Seat
 * reads and seat frees touch the single tour_seats row picked by table and seat. Recording a game
 * touches three tour_players rows inside one transaction, so all three are updated or none.
 */
#include "TourRecords.h"

#include "Database.h"
#include "ServiceText.h"

#include <QSqlQuery>
#include <QVariant>

namespace halvane::service {

namespace {

QVariant Long(std::int64_t value)
{
    return QVariant::fromValue<qlonglong>(value);
}

} // namespace

// A failed query, a missing row and a free seat all come back as nullopt, so callers cannot tell
// them apart.
std::optional<std::string> TourRecords::SeatNick(int table, int seat)
{
    QSqlQuery &q = m_db.query("SELECT nick FROM tour_seats WHERE gid = ? AND num = ? AND seat = ?");
    q.bindValue(0, Long(m_gid));
    q.bindValue(1, table);
    q.bindValue(2, seat);
    if (!m_db.run(q) || !q.next())
        return std::nullopt;
    const std::string nick = WireText(q.value(0));
    q.finish();
    // "X" is the placeholder that FreeSeat writes, so a freed seat reads as free just as an empty
    // nick does.
    if (nick.empty() || nick == "X")
        return std::nullopt;
    return nick;
}

bool TourRecords::FreeSeat(int table, int seat, const std::string &nick)
{
    // With a nick, the seat is cleared only while that nick still holds it; without one, it is
    // cleared whoever holds it. Either way the result says only whether the statement ran, not
    // whether a row matched.
    if (!nick.empty()) {
        QSqlQuery &q = m_db.query("UPDATE tour_seats SET nick = 'X', score = 0, kon = 0, rating = 0, country = 'X',"
                                  " city = 'X', sex = 'X', ip = 'X' WHERE gid = ? AND num = ? AND seat = ? AND nick = ?");
        q.bindValue(0, Long(m_gid));
        q.bindValue(1, table);
        q.bindValue(2, seat);
        q.bindValue(3, DbText(nick));
        return m_db.run(q);
    }
    QSqlQuery &q = m_db.query("UPDATE tour_seats SET nick = 'X', score = 0, kon = 0, rating = 0, country = 'X',"
                              " city = 'X', sex = 'X', ip = 'X' WHERE gid = ? AND num = ? AND seat = ?");
    q.bindValue(0, Long(m_gid));
    q.bindValue(1, table);
    q.bindValue(2, seat);
    return m_db.run(q);
}

bool TourRecords::RecordGame(const std::array<std::string, 3> &nicks, const std::array<int, 3> &scores)
{
    if (!m_db.begin())
        return false;
    // A player the seat call has not listed yet starts from nothing.
    QSqlQuery &player = m_db.query("INSERT INTO tour_players (gid, nick, score, kon, rating, country, city, sex)"
                                   " VALUES (?, ?, 0, 0, 0, 'X', 'X', 'M') ON CONFLICT (gid, nick) DO NOTHING");
    // The rating: the average game score plus a twentieth of the games, rounded
    // (the rule of the service's other ratings).
    QSqlQuery &update = m_db.query(
        "UPDATE tour_players SET score = score + ?, kon = kon + 1,"
        " rating = CAST(ROUND((score + ?) * 1.0 / (kon + 1) + (kon + 1) / 20.0) AS BIGINT)"
        " WHERE gid = ? AND nick = ?");
    // Both statements are prepared once and bound again for each player; the insert has to run
    // first so that the update finds a row.
    for (size_t k = 0; k < 3; ++k) {
        player.bindValue(0, Long(m_gid));
        player.bindValue(1, DbText(nicks[k]));
        if (!m_db.run(player)) {
            m_db.rollback();
            return false;
        }
        // Both SET expressions read the row's old score and kon, so the game score is bound twice,
        // once to add and once inside the rating. For example, a player with score 100 after 4
        // games who scores 20 gets 120 / 5 + 5 / 20 = 24.25, which is stored as 24.
        update.bindValue(0, Long(scores[k]));
        update.bindValue(1, Long(scores[k]));
        update.bindValue(2, Long(m_gid));
        update.bindValue(3, DbText(nicks[k]));
        // The insert made sure the row exists, so anything other than exactly one changed row
        // aborts the whole game's record.
        if (!m_db.run(update) || update.numRowsAffected() != 1) {
            m_db.rollback();
            return false;
        }
    }
    // A failed commit is rolled back so the connection is not left inside a transaction.
    if (!m_db.commit()) {
        m_db.rollback();
        return false;
    }
    return true;
}

} // namespace halvane::service
