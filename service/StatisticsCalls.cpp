/*
 * Answers the statistics call for one game code. The "gid" field is checked first; then the first
 * of the marker fields stat1, stat3 or R1 that is present picks a write, and a form holding only
 * the gid is a read. Each write validates its fields, opens a transaction, makes sure the game's
 * row exists, adds to its counters and commits, rolling everything back if any step fails. Every
 * failed check or database step answers ReplyFailed, but a read of a game with no row answers
 * zeros.
 */
#include "StatisticsCalls.h"

#include "CallReply.h"
#include "Database.h"
#include "ServiceText.h"
#include "codec/FieldRules.h"
#include "codec/ReplyWriter.h"

#include <QSqlQuery>
#include <QVariant>

#include <array>

namespace halvane::service {

namespace {

// An absent field and an empty one come back the same way, so the checks that follow treat them
// alike.
std::string Field(const FormFields &f, const std::string &name)
{
    const std::string *value = f.find(name);
    return value ? *value : std::string();
}

// Binding as qlonglong keeps 64-bit counters and game codes at their full width in the query.
QVariant Long(std::int64_t value)
{
    return QVariant::fromValue<qlonglong>(value);
}

} // namespace

StatisticsCalls::StatisticsCalls(Database &db)
    : m_db(db)
{
}

std::string StatisticsCalls::answer(const FormFields &f)
{
    // The game code must lie in 1..99999; a missing or out-of-range gid fails before any other
    // field is looked at.
    const auto gid = rules::ParseInteger(Field(f, "gid"), 1, 99999);
    if (!gid)
        return ReplyFailed;
    // The order of these tests decides a form that carries several markers: with stat1 and R1 both
    // present, only the start report runs and the R fields are never read.
    if (f.has("stat1"))
        return startReport(*gid, f);
    if (f.has("stat3"))
        return setStatistic(*gid, f);
    if (f.has("R1"))
        return gameReport(*gid, f);
    // A read has nothing but the gid; any extra field without a marker makes the call fail rather
    // than read.
    if (f.all().size() == 1)
        return read(*gid);
    return ReplyFailed;
}

std::string StatisticsCalls::read(std::int64_t gid)
{
    // The token order follows this column list: index 3 (stat4) and index 17 (statz) are text, and
    // the other sixteen are integers.
    QSqlQuery &q = m_db.query("SELECT stat1, stat2, stat3, stat4, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12,"
                              " staty, statz FROM statistics WHERE gid = ?");
    q.bindValue(0, Long(gid));
    if (!m_db.run(q))
        return ReplyFailed;
    std::vector<std::string> tokens;
    // Text columns go back to Windows-1251 for the wire, and the rest are written as integers.
    if (q.next()) {
        for (int i = 0; i < 18; ++i)
            tokens.push_back(i == 3 || i == 17 ? WireText(q.value(i)) : ReplyWriter::Integer(q.value(i).toLongLong()));
    } else {
        // A game with no row yet reads as eighteen zeros with the two text slots emptied, so the
        // reply has the same shape either way.
        tokens.assign(18, "0");
        tokens[3].clear();
        tokens[17].clear();
    }
    // Releasing the result here lets the shared connection run its next statement.
    q.finish();
    return ReplyWriter::Section(tokens);
}

bool StatisticsCalls::ensureRow(std::int64_t gid)
{
    // Inserting only the gid leaves every other column at its table default, and an existing row
    // is left untouched, so the UPDATE that follows has a row to add to.
    QSqlQuery &q = m_db.query("INSERT INTO statistics (gid) VALUES (?) ON CONFLICT (gid) DO NOTHING");
    q.bindValue(0, Long(gid));
    return m_db.run(q);
}

std::string StatisticsCalls::startReport(std::int64_t gid, const FormFields &f)
{
    // A start counts once and a first start once, whatever number is sent.
    const auto stat1 = rules::ParseInteger(Field(f, "stat1"), 0, 1);
    const auto stat2 = rules::ParseInteger(Field(f, "stat2"), 0, 1);
    // The transaction opens only after both values pass, so a bad form never leaves one open.
    if (!stat1 || !stat2 || !m_db.begin())
        return ReplyFailed;
    QSqlQuery &q = m_db.query("UPDATE statistics SET stat1 = stat1 + ?, stat2 = stat2 + ? WHERE gid = ?");
    q.bindValue(0, Long(*stat1));
    q.bindValue(1, Long(*stat2));
    q.bindValue(2, Long(gid));
    // Row creation, update and commit make one unit: if any fails, the rollback also removes a row
    // that ensureRow just inserted.
    if (!ensureRow(gid) || !m_db.run(q) || !m_db.commit()) {
        m_db.rollback();
        return ReplyFailed;
    }
    return ReplyOk;
}

std::string StatisticsCalls::setStatistic(std::int64_t gid, const FormFields &f)
{
    // The like counter grows by at most one per call, and stat4 is overwritten with the sender's
    // nick rather than added to.
    const auto likes = rules::ParseInteger(Field(f, "stat3"), 0, 1);
    const std::string nick = Field(f, "stat4");
    if (!likes || !rules::IsPassportText(nick, 12) || !m_db.begin())
        return ReplyFailed;
    QSqlQuery &q = m_db.query("UPDATE statistics SET stat3 = stat3 + ?, stat4 = ? WHERE gid = ?");
    q.bindValue(0, Long(*likes));
    q.bindValue(1, DbText(nick));
    q.bindValue(2, Long(gid));
    if (!ensureRow(gid) || !m_db.run(q) || !m_db.commit()) {
        m_db.rollback();
        return ReplyFailed;
    }
    return ReplyOk;
}

std::string StatisticsCalls::gameReport(std::int64_t gid, const FormFields &f)
{
    // There are thirteen slots so that r[1]..r[12] match R1..R12 by number; r[0] stays zero.
    std::array<std::int64_t, 13> r{};
    for (int i = 1; i <= 12; ++i) {
        // All twelve fields are required, each in 0..100000; one missing or out of range fails the
        // whole report before any transaction.
        const auto value = rules::ParseInteger(Field(f, "R" + std::to_string(i)), 0, 100000);
        if (!value)
            return ReplyFailed;
        r[i] = *value;
    }
    // x1 games with the computer, x2 cycles with it, x3 won and x4 lost of
    // those games, x5 network games, x6 tournament games; x7 and x8 the points
    // won and lost; x9..x12 add the reserve fields.
    const std::array<std::int64_t, 12> add{r[1], r[2], r[3] > 0 ? 1 : 0, r[4] > 0 ? 1 : 0, r[5], r[6],
                                           r[3], r[4], r[9], r[10], r[11], r[12]};
    // Worked example: R3 = 40 and R4 = 0 add one to x3, nothing to x4, 40 to x7 and 0 to x8.
    if (!m_db.begin())
        return ReplyFailed;
    QSqlQuery &q = m_db.query("UPDATE statistics SET x1 = x1 + ?, x2 = x2 + ?, x3 = x3 + ?, x4 = x4 + ?,"
                              " x5 = x5 + ?, x6 = x6 + ?, x7 = x7 + ?, x8 = x8 + ?, x9 = x9 + ?, x10 = x10 + ?,"
                              " x11 = x11 + ?, x12 = x12 + ? WHERE gid = ?");
    // Placeholders 0..11 take x1..x12 in the order of the SET list, and placeholder 12 takes the
    // gid.
    for (int i = 0; i < 12; ++i)
        q.bindValue(i, Long(add[i]));
    q.bindValue(12, Long(gid));
    if (!ensureRow(gid) || !m_db.run(q) || !m_db.commit()) {
        m_db.rollback();
        return ReplyFailed;
    }
    return ReplyOk;
}

} // namespace halvane::service
