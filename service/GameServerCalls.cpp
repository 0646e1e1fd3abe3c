#include "GameServerCalls.h"

#include "CallReply.h"
#include "Database.h"
#include "ServiceConfig.h"
#include "ServiceText.h"
#include "codec/FieldRules.h"
#include "codec/ReplyWriter.h"

#include <QSqlQuery>
#include <QVariant>


namespace halvane::service {

namespace {

constexpr std::int64_t Big = 1000000000;

std::string Field(const FormFields &f, const std::string &name)
{
    const std::string *value = f.find(name);
    return value ? *value : std::string();
}

QVariant Long(std::int64_t value)
{
    return QVariant::fromValue<qlonglong>(value);
}

// The name of the first field that starts with prefix, or empty.
std::string FieldStartingWith(const FormFields &f, std::string_view prefix)
{
    for (const auto &[name, value] : f.all())
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0)
            return name;
    return {};
}

const char *KindColumn(char kind)
{
    switch (kind) {
    case 's': return "score";
    case 'r': return "rating";
    case 'k': return "kon";
    default: return nullptr;
    }
}

// The seat's tokens: nick, score, kon, rating, country, city, sex, ip.
std::vector<std::string> SeatTokens(const QSqlQuery &q, int first)
{
    return {WireText(q.value(first)), ReplyWriter::Integer(q.value(first + 1).toLongLong()),
            ReplyWriter::Integer(q.value(first + 2).toLongLong()), ReplyWriter::Integer(q.value(first + 3).toLongLong()),
            WireText(q.value(first + 4)), WireText(q.value(first + 5)), WireText(q.value(first + 6)),
            WireText(q.value(first + 7))};
}

const std::vector<std::string> EmptySeat{"X", "0", "0", "0", "X", "X", "X", "X"};

std::string Trimmed(std::string s)
{
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' '))
        s.pop_back();
    while (!s.empty() && (s.front() == '\r' || s.front() == '\n' || s.front() == ' '))
        s.erase(s.begin());
    return s;
}

} // namespace

GameServerCalls::GameServerCalls(Database &db, const ServiceConfig &config)
    : m_db(db)
    , m_config(config)
{
}

std::string GameServerCalls::answer(const FormFields &f)
{
    const auto gid = rules::ParseInteger(Field(f, "gid"), 1, 99999);
    if (f.has("readtable310"))
        return gid ? tableList(*gid) : ReplyFailed;
    if (f.has("serverinforead"))
        return serverInfo();
    if (const std::string name = FieldStartingWith(f, "client3on"); !name.empty())
        return name.size() == 10 && name[9] >= '1' && name[9] <= '3' ? seat(name[9] - '0', f) : ReplyFailed;
    if (const std::string name = FieldStartingWith(f, "readclient"); !name.empty())
        return name.size() == 11 && name[10] >= '1' && name[10] <= '3' ? seatRead(name[10] - '0', f) : ReplyFailed;
    if (const std::string name = FieldStartingWith(f, "readrating"); !name.empty()) {
        const auto named = rules::ParseInteger(name.substr(10), 1, 99999);
        return named ? results(*named, f) : ReplyFailed;
    }
    if (const std::string name = FieldStartingWith(f, "top10"); !name.empty()) {
        const auto named = rules::ParseInteger(name.substr(6), 1, 99999);
        return named && KindColumn(name[5]) ? topTen(name[5], *named) : ReplyFailed;
    }
    if (const std::string name = FieldStartingWith(f, "place"); !name.empty()) {
        const auto named = rules::ParseInteger(name.substr(6), 1, 99999);
        return named && KindColumn(name[5]) ? place(name[5], *named, f) : ReplyFailed;
    }
    if (const std::string name = FieldStartingWith(f, "report"); !name.empty()) {
        const auto named = rules::ParseInteger(name.substr(6), 1, 99999);
        return named ? report(*named, f) : ReplyFailed;
    }
    return ReplyFailed;
}

bool GameServerCalls::ensureSeats(std::int64_t gid)
{
    if (m_seatedGids.contains(gid))
        return true;
    if (!m_db.begin())
        return false;
    QSqlQuery &q = m_db.query("INSERT INTO tour_seats (gid, num, seat, nick, score, kon, rating, country, city, sex, ip)"
                              " VALUES (?, ?, ?, 'X', 0, 0, 0, 'X', 'X', 'X', 'X') ON CONFLICT DO NOTHING");
    for (int num = 1; num <= Tables; ++num) {
        for (int s = 1; s <= 3; ++s) {
            q.bindValue(0, Long(gid));
            q.bindValue(1, num);
            q.bindValue(2, s);
            if (!m_db.run(q)) {
                m_db.rollback();
                return false;
            }
        }
    }
    if (!m_db.commit()) {
        m_db.rollback();
        return false;
    }
    m_seatedGids.insert(gid);
    return true;
}

std::string GameServerCalls::tableList(std::int64_t gid)
{
    if (!ensureSeats(gid))
        return ReplyFailed;
    QSqlQuery &q = m_db.query("SELECT num, seat, nick, score, kon, rating, country, city, sex, ip FROM tour_seats"
                              " WHERE gid = ? ORDER BY num DESC, seat");
    q.bindValue(0, Long(gid));
    if (!m_db.run(q))
        return ReplyFailed;
    std::vector<std::vector<std::string>> seats(Tables * 3, EmptySeat);
    while (q.next()) {
        const int num = q.value(0).toInt(), s = q.value(1).toInt();
        if (num >= 1 && num <= Tables && s >= 1 && s <= 3)
            seats[(num - 1) * 3 + s - 1] = SeatTokens(q, 2);
    }
    q.finish();
    const std::string address = m_config.gameServerAddress.isEmpty() ? std::string("0.0.0.0")
                                                                     : m_config.gameServerAddress.toStdString();
    // Table 10 first: the game fills its tables from the last down.
    std::string reply;
    for (int num = Tables; num >= 1; --num) {
        bool free = false;
        for (int s = 0; s < 3; ++s)
            free = free || seats[(num - 1) * 3 + s][0] == "X";
        std::vector<std::string> tokens{ReplyWriter::Integer(num), address,
                                        ReplyWriter::Integer(m_config.gameServerBasePort + num), free ? "Y" : "N",
                                        "0", "X"};
        for (int s = 0; s < 3; ++s) {
            const auto &seatTokens = seats[(num - 1) * 3 + s];
            tokens.insert(tokens.end(), seatTokens.begin(), seatTokens.end());
        }
        reply += ReplyWriter::Record(tokens);
    }
    return reply;
}

std::string GameServerCalls::serverInfo()
{
    std::string welcome = Utf8ToCp1251(m_config.welcome.toStdString());
    for (char &c : welcome)
        if (c == ' ' || c == '$' || c == '*' || c == '~')
            c = '_';
    const char *state = m_config.gameServerAddress.isEmpty() ? "N" : "Y";
    return ReplyWriter::Section({state, welcome});
}

std::string GameServerCalls::seat(int s, const FormFields &f)
{
    const std::string digit = std::to_string(s);
    const auto gid = rules::ParseInteger(Field(f, "gid"), 1, 99999);
    const auto num = rules::ParseInteger(Field(f, "num"), 1, Tables);
    const auto can = rules::ParseInteger(Field(f, "can"), 0, 2);
    const std::string nick = Field(f, "nick" + digit);
    const auto score = rules::ParseInteger(Field(f, "score" + digit), -Big, Big);
    const auto kon = rules::ParseInteger(Field(f, "kon" + digit), 0, Big);
    const auto rating = rules::ParseInteger(Field(f, "rating" + digit), -Big, Big);
    const std::string country = Field(f, "country" + digit), city = Field(f, "city" + digit);
    const std::string sex = Field(f, "sex" + digit);
    const std::string ip = Trimmed(Field(f, "ip" + digit));
    if (!gid || !num || !can || !score || !kon || !rating || !rules::IsToken(country, 1, 20)
        || !rules::IsToken(city, 1, 15) || !rules::IsToken(sex, 1, 1) || !rules::IsToken(ip, 1, 45))
        return ReplyFailed;
    if (!ensureSeats(*gid))
        return ReplyFailed;

    if (*can != 1) {
        // Log off (2) and clear (0) both leave the seat empty.
        QSqlQuery &q = m_db.query("UPDATE tour_seats SET nick = 'X', score = 0, kon = 0, rating = 0, country = 'X',"
                                  " city = 'X', sex = 'X', ip = 'X' WHERE gid = ? AND num = ? AND seat = ?");
        q.bindValue(0, Long(*gid));
        q.bindValue(1, Long(*num));
        q.bindValue(2, s);
        return m_db.run(q) ? ReplyOk : ReplyFailed;
    }

    // Taking a seat: an account's nick, one seat per player, a free seat only.
    if (!rules::IsAccountNick(nick))
        return ReplyFailed;
    if (!m_db.begin())
        return ReplyFailed;
    QSqlQuery &account = m_db.query("SELECT COUNT(*) FROM accounts WHERE nick = ?");
    account.bindValue(0, DbText(nick));
    const bool known = m_db.run(account) && account.next() && account.value(0).toLongLong() == 1;
    account.finish();
    if (!known) {
        m_db.rollback();
        return ReplyFailed;
    }
    QSqlQuery &take = m_db.query(
        "UPDATE tour_seats SET nick = ?, score = ?, kon = ?, rating = ?, country = ?, city = ?, sex = ?, ip = ?"
        " WHERE gid = ? AND num = ? AND seat = ? AND nick = 'X'"
        " AND NOT EXISTS (SELECT 1 FROM tour_seats t WHERE t.gid = ? AND t.nick = ?)");
    const QVariantList values{DbText(nick), Long(*score), Long(*kon), Long(*rating), DbText(country), DbText(city),
                              DbText(sex), DbText(ip), Long(*gid), Long(*num), s, Long(*gid), DbText(nick)};
    for (int i = 0; i < values.size(); ++i)
        take.bindValue(i, values[i]);
    if (!m_db.run(take)) {
        m_db.rollback();
        return ReplyFailed;
    }
    const bool taken = take.numRowsAffected() == 1;
    // The player's country, city and sex for the tournament's lists.
    QSqlQuery &player = m_db.query(
        "INSERT INTO tour_players (gid, nick, score, kon, rating, country, city, sex) VALUES (?, ?, 0, 0, 0, ?, ?, ?)"
        " ON CONFLICT (gid, nick) DO UPDATE SET country = excluded.country, city = excluded.city, sex = excluded.sex");
    player.bindValue(0, Long(*gid));
    player.bindValue(1, DbText(nick));
    player.bindValue(2, DbText(country));
    player.bindValue(3, DbText(city));
    player.bindValue(4, DbText(sex));
    if ((taken && !m_db.run(player)) || !m_db.commit()) {
        m_db.rollback();
        return ReplyFailed;
    }
    return taken ? ReplyOk : ReplyRefused;
}

std::string GameServerCalls::seatRead(int s, const FormFields &f)
{
    const auto gid = rules::ParseInteger(Field(f, "gid"), 1, 99999);
    const auto num = rules::ParseInteger(Field(f, "num"), 1, Tables);
    if (!gid || !num || !ensureSeats(*gid))
        return ReplyFailed;
    QSqlQuery &q = m_db.query("SELECT nick, score, kon, rating, country, city, sex, ip FROM tour_seats"
                              " WHERE gid = ? AND num = ? AND seat = ?");
    q.bindValue(0, Long(*gid));
    q.bindValue(1, Long(*num));
    q.bindValue(2, s);
    if (!m_db.run(q))
        return ReplyFailed;
    const std::vector<std::string> tokens = q.next() ? SeatTokens(q, 0) : EmptySeat;
    q.finish();
    return ReplyWriter::Section(tokens);
}

std::string GameServerCalls::results(std::int64_t gid, const FormFields &f)
{
    const std::string nick = Field(f, "nick");
    if (!rules::IsAccountNick(nick))
        return ReplyFailed;
    QSqlQuery &q = m_db.query("SELECT score, kon, rating FROM tour_players WHERE gid = ? AND nick = ?");
    q.bindValue(0, Long(gid));
    q.bindValue(1, DbText(nick));
    if (!m_db.run(q))
        return ReplyFailed;
    std::vector<std::string> tokens{"0", "0", "0"};
    if (q.next())
        tokens = {ReplyWriter::Integer(q.value(0).toLongLong()), ReplyWriter::Integer(q.value(1).toLongLong()),
                  ReplyWriter::Integer(q.value(2).toLongLong())};
    q.finish();
    return ReplyWriter::Section(tokens);
}

std::string GameServerCalls::topTen(char kind, std::int64_t gid)
{
    // Three prepared queries, one per kind: the column is never taken from the request.
    static const char *const sql[] = {
        "SELECT nick, city, country, sex, score FROM tour_players WHERE gid = ? AND kon > 0 ORDER BY score DESC, nick LIMIT 10",
        "SELECT nick, city, country, sex, rating FROM tour_players WHERE gid = ? AND kon > 0 ORDER BY rating DESC, nick LIMIT 10",
        "SELECT nick, city, country, sex, kon FROM tour_players WHERE gid = ? AND kon > 0 ORDER BY kon DESC, nick LIMIT 10",
    };
    QSqlQuery &q = m_db.query(sql[kind == 's' ? 0 : kind == 'r' ? 1 : 2]);
    q.bindValue(0, Long(gid));
    if (!m_db.run(q))
        return ReplyFailed;
    std::string reply;
    int at = 0;
    while (q.next())
        reply += ReplyWriter::Record({ReplyWriter::Integer(++at), WireText(q.value(0)), WireText(q.value(1)),
                                      WireText(q.value(2)), WireText(q.value(3)),
                                      ReplyWriter::Integer(q.value(4).toLongLong())});
    q.finish();
    return reply;
}

std::string GameServerCalls::place(char kind, std::int64_t gid, const FormFields &f)
{
    const char *field = kind == 's' ? "score1" : kind == 'r' ? "rating1" : "kon1";
    const auto value = rules::ParseInteger(Field(f, field), -Big, Big);
    if (!value)
        return ReplyFailed;
    static const char *const sql[] = {
        "SELECT COUNT(*) FROM tour_players WHERE gid = ? AND kon > 0 AND score > ?",
        "SELECT COUNT(*) FROM tour_players WHERE gid = ? AND kon > 0 AND rating > ?",
        "SELECT COUNT(*) FROM tour_players WHERE gid = ? AND kon > 0 AND kon > ?",
    };
    QSqlQuery &q = m_db.query(sql[kind == 's' ? 0 : kind == 'r' ? 1 : 2]);
    q.bindValue(0, Long(gid));
    q.bindValue(1, Long(*value));
    if (!m_db.run(q) || !q.next())
        return ReplyFailed;
    const qlonglong above = q.value(0).toLongLong();
    q.finish();
    return ReplyWriter::Number(above + 1);
}

std::string GameServerCalls::report(std::int64_t gid, const FormFields &f)
{
    // The game server's report of one finished game for one player, signed
    // with the key the operator gave both.
    const std::string key = Field(f, "key");
    const std::string nick = Field(f, "nick");
    const auto score = rules::ParseInteger(Field(f, "score"), -100000, 100000);
    if (m_config.gameServerKey.isEmpty() || key != m_config.gameServerKey.toStdString()
        || !rules::IsAccountNick(nick) || !score)
        return ReplyFailed;
    // One statement: two reports at once both count. The rating is the
    // accounts' one, the average score plus a twentieth of the games, rounded.
    QSqlQuery &update = m_db.query(
        "UPDATE tour_players SET score = score + ?, kon = kon + 1,"
        " rating = CAST(ROUND((score + ?) * 1.0 / (kon + 1) + (kon + 1) / 20.0) AS BIGINT)"
        " WHERE gid = ? AND nick = ?");
    update.bindValue(0, Long(*score));
    update.bindValue(1, Long(*score));
    update.bindValue(2, Long(gid));
    update.bindValue(3, DbText(nick));
    if (!m_db.run(update) || update.numRowsAffected() != 1)
        return ReplyFailed;
    return ReplyOk;
}

} // namespace halvane::service
