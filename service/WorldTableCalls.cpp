#include "WorldTableCalls.h"

#include "CallReply.h"
#include "Database.h"
#include "ServiceText.h"
#include "codec/FieldRules.h"
#include "codec/ReplyWriter.h"

#include <QSqlQuery>
#include <QVariant>

namespace halvane::service {

namespace {

constexpr std::int64_t MaxGid = 99999;

std::string Field(const FormFields &f, const char *name)
{
    const std::string *value = f.find(name);
    return value ? *value : std::string();
}

} // namespace

WorldTableCalls::WorldTableCalls(Database &db)
    : m_db(db)
{
}

std::string WorldTableCalls::answer(const FormFields &f)
{
    if (f.has("rgid")) {
        const auto gid = rules::ParseInteger(Field(f, "rgid"), 1, MaxGid);
        return gid ? count(*gid) : ReplyFailed;
    }
    const auto gid = rules::ParseInteger(Field(f, "gid"), 1, MaxGid);
    if (!gid)
        return ReplyFailed;
    if (f.has("score"))
        return submit(*gid, f);
    if (f.has("nick") || f.has("city"))
        return readOwnLines(*gid, f);
    return readTable(*gid);
}

std::string WorldTableCalls::count(std::int64_t gid)
{
    bool ok = false;
    const std::int64_t lines = lineCount(gid, &ok);
    return ok ? ReplyWriter::Number(lines) : ReplyFailed;
}

std::int64_t WorldTableCalls::lineCount(std::int64_t gid, bool *ok)
{
    QSqlQuery &q = m_db.query("SELECT line_count FROM world_counts WHERE gid = ?");
    q.bindValue(0, QVariant::fromValue<qlonglong>(gid));
    *ok = m_db.run(q);
    const qlonglong lines = *ok && q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return lines;
}

std::string WorldTableCalls::readTable(std::int64_t gid)
{
    // The count is read before the lines, so a kept reply is never older
    // than the count it is kept with (see WorldTableCache).
    bool ok = false;
    const std::int64_t lines = lineCount(gid, &ok);
    if (!ok)
        return ReplyFailed;
    if (const std::string *kept = m_cache.find(gid, lines))
        return *kept;
    QSqlQuery &q = m_db.query("SELECT id, score, nick, country, city, r07, r08, r09, r10 FROM world_lines"
                              " WHERE gid = ? ORDER BY score DESC, id LIMIT 10");
    q.bindValue(0, QVariant::fromValue<qlonglong>(gid));
    if (!m_db.run(q))
        return ReplyFailed;
    std::string reply;
    int place = 0;
    while (q.next()) {
        reply += ReplyWriter::Record({ReplyWriter::Integer(++place), ReplyWriter::Integer(q.value(0).toLongLong()),
                                      ReplyWriter::Integer(q.value(1).toLongLong()), WireText(q.value(2)),
                                      WireText(q.value(3)), WireText(q.value(4)), WireText(q.value(5)),
                                      WireText(q.value(6)), WireText(q.value(7)), WireText(q.value(8))});
    }
    q.finish();
    m_cache.keep(gid, lines, reply);
    return reply;
}

std::string WorldTableCalls::readOwnLines(std::int64_t gid, const FormFields &f)
{
    const std::string nick = Field(f, "nick");
    const std::string city = Field(f, "city");
    if (!rules::IsPassportText(nick, 12) || !rules::IsPassportText(city, 15))
        return ReplyFailed;
    QSqlQuery &q = m_db.query("SELECT id, score, nick, country, city, r07, r08, r09, r10 FROM world_lines"
                              " WHERE gid = ? AND nick = ? AND city = ? ORDER BY score DESC, id LIMIT 10");
    q.bindValue(0, QVariant::fromValue<qlonglong>(gid));
    q.bindValue(1, DbText(nick));
    q.bindValue(2, DbText(city));
    if (!m_db.run(q))
        return ReplyFailed;
    struct Line {
        std::int64_t id, score;
        std::vector<std::string> texts;
    };
    std::vector<Line> lines;
    while (q.next()) {
        Line line{q.value(0).toLongLong(), q.value(1).toLongLong(), {}};
        for (int i = 2; i < 9; ++i)
            line.texts.push_back(WireText(q.value(i)));
        lines.push_back(std::move(line));
    }
    q.finish();
    std::string reply;
    for (const Line &line : lines) {
        bool ok = false;
        const std::int64_t at = place(gid, line.score, line.id, &ok);
        if (!ok)
            return ReplyFailed;
        std::vector<std::string> tokens{ReplyWriter::Integer(at), ReplyWriter::Integer(line.id),
                                        ReplyWriter::Integer(line.score)};
        tokens.insert(tokens.end(), line.texts.begin(), line.texts.end());
        reply += ReplyWriter::Record(tokens);
    }
    return reply;
}

std::int64_t WorldTableCalls::place(std::int64_t gid, std::int64_t score, std::int64_t id, bool *ok)
{
    // Two ranges of the ranking index; one condition with OR would walk
    // every line of the table.
    QSqlQuery &q = m_db.query("SELECT (SELECT COUNT(*) FROM world_lines WHERE gid = ? AND score > ?)"
                              " + (SELECT COUNT(*) FROM world_lines WHERE gid = ? AND score = ? AND id < ?)");
    q.bindValue(0, QVariant::fromValue<qlonglong>(gid));
    q.bindValue(1, QVariant::fromValue<qlonglong>(score));
    q.bindValue(2, QVariant::fromValue<qlonglong>(gid));
    q.bindValue(3, QVariant::fromValue<qlonglong>(score));
    q.bindValue(4, QVariant::fromValue<qlonglong>(id));
    *ok = m_db.run(q) && q.next();
    const std::int64_t above = *ok ? q.value(0).toLongLong() : 0;
    q.finish();
    return above + 1;
}

std::string WorldTableCalls::submit(std::int64_t gid, const FormFields &f)
{
    const std::string nick = Field(f, "nick"), city = Field(f, "city"), country = Field(f, "country");
    const std::string r07 = Field(f, "R7"), r08 = Field(f, "R8"), r09 = Field(f, "R9");
    std::string r10 = Field(f, "R10");
    // The submission's body ends with "*" after the last value.
    if (!r10.empty() && r10.back() == '*')
        r10.pop_back();
    const auto score = rules::ParseInteger(Field(f, "score"), -1000000000, 1000000000);
    if (!score || !rules::IsPassportText(nick, 12) || !rules::IsPassportText(city, 15)
        || !rules::IsToken(country, 1, 20) || !rules::IsToken(r07, 1, 4) || !rules::IsToken(r08, 1, 10)
        || !rules::IsToken(r09, 1, 60) || !rules::IsToken(r10, 1, 80))
        return ReplyFailed;

    // The line, the table's count and the place are one transaction: a crash
    // leaves either all of the submission or none of it.
    if (!m_db.begin())
        return ReplyFailed;
    // The table's count first: it locks the table's row until the commit, so
    // submissions to one table take turns and each new line's id is drawn
    // after every line committed before it (equal scores rank by id).
    QSqlQuery &counted = m_db.query("INSERT INTO world_counts (gid, line_count) VALUES (?, 1)"
                                    " ON CONFLICT (gid) DO UPDATE SET line_count = world_counts.line_count + 1"
                                    " RETURNING line_count");
    counted.bindValue(0, QVariant::fromValue<qlonglong>(gid));
    if (!m_db.run(counted) || !counted.next()) {
        counted.finish();
        m_db.rollback();
        return ReplyFailed;
    }
    const std::int64_t lineCount = counted.value(0).toLongLong();
    counted.finish();
    QSqlQuery &insert = m_db.query("INSERT INTO world_lines (gid, score, nick, country, city, r07, r08, r09, r10)"
                                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id");
    const QVariantList values{QVariant::fromValue<qlonglong>(gid), QVariant::fromValue<qlonglong>(*score),
                              DbText(nick), DbText(country), DbText(city), DbText(r07), DbText(r08), DbText(r09),
                              DbText(r10)};
    for (int i = 0; i < values.size(); ++i)
        insert.bindValue(i, values[i]);
    if (!m_db.run(insert) || !insert.next()) {
        insert.finish();
        m_db.rollback();
        return ReplyFailed;
    }
    const std::int64_t id = insert.value(0).toLongLong();
    insert.finish();
    bool ok = false;
    const std::int64_t at = placeOfNewLine(gid, *score, id, lineCount, &ok);
    if (!ok || !m_db.commit()) {
        m_db.rollback();
        return ReplyFailed;
    }
    // Only a committed line joins the ranking.
    if (m_ranks.size(gid) == lineCount - 1)
        m_ranks.add(gid, *score, id);
    return ReplyWriter::Number(at);
}

std::int64_t WorldTableCalls::placeOfNewLine(std::int64_t gid, std::int64_t score, std::int64_t id,
                                             std::int64_t lineCount, bool *ok)
{
    const std::int64_t before = lineCount - 1; // the lines committed before this one
    // SQLite only: there a table's new lines always have higher ids than its
    // old ones, so the lines since the last look are one range of the key.
    if (m_db.kind() == Database::Kind::Sqlite && before < std::int64_t(m_ranks.maxLines())) {
        if (m_ranks.size(gid) != before && !loadRanks(gid, m_ranks.maxId(gid), id))
            m_ranks.forget(gid);
        if (m_ranks.size(gid) != before) {
            // Not a plain continuation (a restored database?): read the table again.
            m_ranks.forget(gid);
            if (!loadRanks(gid, 0, id))
                m_ranks.forget(gid);
        }
        if (m_ranks.size(gid) == before) {
            *ok = true;
            return m_ranks.above(gid, score, id) + 1;
        }
        m_ranks.forget(gid);
    }
    return place(gid, score, id, ok);
}

bool WorldTableCalls::loadRanks(std::int64_t gid, std::int64_t afterId, std::int64_t exceptId)
{
    // "+gid": walk the key range, not the table's whole ranking index.
    QSqlQuery &q = m_db.query("SELECT id, score FROM world_lines WHERE id > ? AND +gid = ?");
    q.bindValue(0, QVariant::fromValue<qlonglong>(afterId));
    q.bindValue(1, QVariant::fromValue<qlonglong>(gid));
    if (!m_db.run(q))
        return false;
    while (q.next()) {
        const std::int64_t id = q.value(0).toLongLong();
        if (id != exceptId)
            m_ranks.add(gid, q.value(1).toLongLong(), id);
    }
    q.finish();
    return true;
}

} // namespace halvane::service
