/*
 * Answers the account endpoint's calls, each picked by which fields the request carries, with one
 * reply string per call. answer() hands the request to one handler. Handlers check their fields
 * with the rules validators, and some first check the password with authenticated(). They then run
 * statements through the shared Database, whose query() hands back one cached prepared statement
 * per SQL text. Because that statement is reused, each handler binds every placeholder before
 * run() and calls finish() after reading. Replies are the fixed CallReply texts or tokens built by
 * ReplyWriter.
 */
#include "AccountCalls.h"

#include "CallReply.h"
#include "Database.h"
#include "PasswordHasher.h"
#include "ServiceText.h"
#include "codec/FieldRules.h"
#include "codec/ReplyWriter.h"

#include <QSqlQuery>
#include <QVariant>

#include <array>

namespace halvane::service {

namespace {

// A missing field comes back as an empty string, so callers need no null check and the validators
// judge it like any other empty value.
std::string Field(const FormFields &f, const char *name)
{
    const std::string *value = f.find(name);
    return value ? *value : std::string();
}

// The same prefix is also stored in game_stats.game, so rows of different games under one nick
// stay apart by the (nick, game) key.
std::string Prefixed(const char *name)
{
    return std::string(AccountCalls::GamePrefix) + name;
}

// The profile texts in the order of the save call's fields (and of the read
// reply), with their length limits.
struct ProfileField {
    const char *name;
    std::size_t maxLength;
};
// Order matters: saveProfile joins these texts with '~' in this order. Fourteen fields make
// thirteen separators, and the thirteen '~' that registerAccount stores are these fields left
// empty.
constexpr std::array<ProfileField, 14> ProfileFields{{
    {"namei", 20}, {"name2", 20}, {"about", 50}, {"telephone", 20}, {"emailo", 50},
    {"website", 50}, {"skype", 50}, {"ok", 50}, {"vk", 50}, {"telegram", 50},
    {"facebook", 60}, {"twitter", 50}, {"instagramm", 50}, {"youtube", 50},
}};

} // namespace

AccountCalls::AccountCalls(Database &db, const PasswordHasher &hasher)
    : m_db(db)
    , m_hasher(hasher)
{
}

// The order of the checks decides overlaps: a label field wins first, and only then do the
// statistics calls split on whether "nick" is present. With nick, the prefixed kon writes
// statistics even when the prefixed best is also sent. Without nick, the prefixed rating asks for
// a place before the prefixed kon asks for the top ten.
std::string AccountCalls::answer(const FormFields &f)
{
    if (f.has("label1"))
        return clubMembers();
    if (f.has("label0"))
        return login(f);
    if (f.has("labelinforead"))
        return readProfile(f);
    if (f.has("labelinfosave"))
        return saveProfile(f);
    if (f.has("labelvyxread"))
        return readBalance(f);
    if (f.has("labelvyxsave"))
        return changeBalance(f);
    if (f.has("labelvyxsend"))
        return transfer(f);
    if (f.has("dater"))
        return registerAccount(f);
    const bool hasNick = f.has("nick");
    if (hasNick && f.has(Prefixed("kon")))
        return writeStatistics(f);
    if (hasNick && f.has(Prefixed("best")))
        return readStatistics(f);
    if (!hasNick && f.has(Prefixed("rating")))
        return ratingPlace(f);
    if (!hasNick && f.has(Prefixed("kon")))
        return topTen();
    return ReplyFailed;
}

// Both texts are checked for form before the lookup, so a malformed nick or password costs no
// query. An unknown nick or a failed query leaves stored empty, and the result is then whatever
// verify returns for an empty hash.
bool AccountCalls::authenticated(const FormFields &f)
{
    const std::string nick = Field(f, "nick");
    const std::string pw = Field(f, "pw");
    if (!rules::IsAccountNick(nick) || !rules::IsPassword(pw))
        return false;
    QSqlQuery &q = m_db.query("SELECT pw_hash FROM accounts WHERE nick = ?");
    q.bindValue(0, DbText(nick));
    std::string stored;
    if (m_db.run(q) && q.next())
        stored = q.value(0).toString().toStdString();
    q.finish();
    return m_hasher.verify(pw, stored);
}

std::string AccountCalls::registerAccount(const FormFields &f)
{
    const std::string nick = Field(f, "nick"), pw = Field(f, "pw"), city = Field(f, "city");
    const std::string country1 = Field(f, "country1"), country2 = Field(f, "country2");
    const std::string sex = Field(f, "sex"), email = Field(f, "email"), dater = Field(f, "dater");
    const std::string r01 = Field(f, "R01"), r02 = Field(f, "R02"), r03 = Field(f, "R03");
    // R04 must parse as an integer in range, but it is never stored; the balance column gets the
    // literal 0.
    const auto r04 = rules::ParseInteger(Field(f, "R04"), -1000000000, 1000000000);
    const auto r05 = rules::ParseInteger(Field(f, "R05"), -1000000000, 1000000000);
    const auto r06 = rules::ParseInteger(Field(f, "R06"), -1000000000, 1000000000);
    if (!rules::IsAccountNick(nick) || !rules::IsPassword(pw) || !rules::IsAccountCity(city)
        || !rules::IsToken(country1, 1, 20) || !rules::IsCountryCode(country2) || !rules::IsSex(sex)
        || !rules::IsEmail(email) || !rules::IsToken(dater, 1, 20) || !rules::IsToken(r01, 1, 20)
        || !rules::IsToken(r02, 1, 20) || !rules::IsToken(r03, 1, 20) || !r04 || !r05 || !r06)
        return ReplyFailed;
    const std::string hashed = m_hasher.hash(pw);
    // An empty hash is treated as a failure, so no account row is written with an empty pw_hash.
    if (hashed.empty())
        return ReplyFailed;
    // The balance starts at 0 whatever the request says: registering makes no currency.
    QSqlQuery &q = m_db.query(
        "INSERT INTO accounts (nick, pw_hash, city, country1, country2, sex, email, dater, r01, r02, r03,"
        " balance, r05, r06, profile) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, '~~~~~~~~~~~~~')"
        " ON CONFLICT (nick) DO NOTHING");
    // Thirteen values for thirteen placeholders: the eleven texts before the literal balance 0,
    // then r05 and r06, bound by position in the loop below.
    const QVariantList values{DbText(nick), QString::fromStdString(hashed), DbText(city), DbText(country1),
                              DbText(country2), DbText(sex), DbText(email), DbText(dater), DbText(r01),
                              DbText(r02), DbText(r03), QVariant::fromValue<qlonglong>(*r05),
                              QVariant::fromValue<qlonglong>(*r06)};
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!m_db.run(q))
        return ReplyFailed;
    // ON CONFLICT DO NOTHING turns an existing nick into zero rows affected, answered with
    // ReplyRefused; a new row answers ReplyOk.
    return q.numRowsAffected() == 1 ? ReplyOk : ReplyRefused;
}

std::string AccountCalls::login(const FormFields &f)
{
    if (!authenticated(f))
        return ReplyFailed;
    QSqlQuery &q = m_db.query("SELECT city, country1, country2, sex, email, dater, r01, r02, r03, balance, r05, r06"
                              " FROM accounts WHERE nick = ?");
    q.bindValue(0, DbText(Field(f, "nick")));
    if (!m_db.run(q) || !q.next()) {
        q.finish();
        return ReplyFailed;
    }
    std::vector<std::string> tokens;
    // The reply keeps the SELECT's order: nine text columns, city through r03, then balance, r05
    // and r06 as integers, so the two loops split at index 9.
    for (int i = 0; i < 9; ++i)
        tokens.push_back(WireText(q.value(i)));
    for (int i = 9; i < 12; ++i)
        tokens.push_back(ReplyWriter::Integer(q.value(i).toLongLong()));
    q.finish();
    return ReplyWriter::Section(tokens);
}

std::string AccountCalls::readStatistics(const FormFields &f)
{
    if (!authenticated(f))
        return ReplyFailed;
    QSqlQuery &q = m_db.query("SELECT kon, best, rating, ses, konl, score, r1, r2 FROM game_stats"
                              " WHERE nick = ? AND game = ?");
    q.bindValue(0, DbText(Field(f, "nick")));
    q.bindValue(1, QString::fromLatin1(GamePrefix));
    if (!m_db.run(q))
        return ReplyFailed;
    // An account with no row for this game still gets eight tokens: seven zeros and "#" in place
    // of r2.
    std::vector<std::string> tokens{"0", "0", "0", "0", "0", "0", "0", "#"};
    if (q.next()) {
        // rating at index 2 is the only real number and r2 at index 7 the only text.
        tokens = {ReplyWriter::Integer(q.value(0).toLongLong()), ReplyWriter::Integer(q.value(1).toLongLong()),
                  ReplyWriter::Real(q.value(2).toDouble()), ReplyWriter::Integer(q.value(3).toLongLong()),
                  ReplyWriter::Integer(q.value(4).toLongLong()), ReplyWriter::Integer(q.value(5).toLongLong()),
                  ReplyWriter::Integer(q.value(6).toLongLong()), WireText(q.value(7))};
    }
    q.finish();
    return ReplyWriter::Section(tokens);
}

std::string AccountCalls::writeStatistics(const FormFields &f)
{
    constexpr std::int64_t Big = 1000000000;
    const auto kon = rules::ParseInteger(Field(f, Prefixed("kon").c_str()), 0, Big);
    const auto best = rules::ParseInteger(Field(f, Prefixed("best").c_str()), -Big, Big);
    const auto rating = rules::ParseReal(Field(f, Prefixed("rating").c_str()));
    const auto ses = rules::ParseInteger(Field(f, Prefixed("ses").c_str()), 0, Big);
    const auto konl = rules::ParseInteger(Field(f, Prefixed("konl").c_str()), 0, Big);
    const auto score = rules::ParseInteger(Field(f, Prefixed("score").c_str()), -Big, Big);
    const auto r1 = rules::ParseInteger(Field(f, Prefixed("R1").c_str()), -Big, Big);
    const std::string r2 = Field(f, Prefixed("R2").c_str());
    // All eight fields are parsed and range-checked before authenticated(), so a malformed request
    // is refused without a lookup or hash check. The rating must lie within one billion either
    // way, like the integers.
    if (!kon || !best || !rating || *rating < -1e9 || *rating > 1e9 || !ses || !konl || !score || !r1
        || !rules::IsToken(r2, 1, 20))
        return ReplyFailed;
    if (!authenticated(f))
        return ReplyFailed;
    QSqlQuery &q = m_db.query(
        "INSERT INTO game_stats (nick, game, kon, best, rating, ses, konl, score, r1, r2)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (nick, game) DO UPDATE SET kon = excluded.kon,"
        " best = excluded.best, rating = excluded.rating, ses = excluded.ses, konl = excluded.konl,"
        " score = excluded.score, r1 = excluded.r1, r2 = excluded.r2");
    // The upsert inserts the first row for (nick, game) and afterwards replaces all eight stored
    // values with the request's, without adding to them.
    const QVariantList values{DbText(Field(f, "nick")), QString::fromLatin1(GamePrefix),
                              QVariant::fromValue<qlonglong>(*kon), QVariant::fromValue<qlonglong>(*best), *rating,
                              QVariant::fromValue<qlonglong>(*ses), QVariant::fromValue<qlonglong>(*konl),
                              QVariant::fromValue<qlonglong>(*score), QVariant::fromValue<qlonglong>(*r1), DbText(r2)};
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    return m_db.run(q) ? ReplyOk : ReplyFailed;
}

std::string AccountCalls::ratingPlace(const FormFields &f)
{
    const auto rating = rules::ParseReal(Field(f, Prefixed("rating").c_str()));
    if (!rating)
        return ReplyFailed;
    // Place = 1 + the accounts with a game played and a higher rating.
    QSqlQuery &q = m_db.query("SELECT COUNT(*) FROM game_stats WHERE game = ? AND kon > 0 AND rating > ?");
    q.bindValue(0, QString::fromLatin1(GamePrefix));
    q.bindValue(1, *rating);
    if (!m_db.run(q) || !q.next())
        return ReplyFailed;
    // Ties share a place. With stored ratings 5.0, 4.0 and 4.0 and a request for 4.0, one row is
    // higher, so the reply is 2. Rows with kon 0 are not counted.
    const qlonglong above = q.value(0).toLongLong();
    q.finish();
    return ReplyWriter::Number(above + 1);
}

std::string AccountCalls::clubMembers()
{
    // Every row of accounts counts, whether or not it has played.
    QSqlQuery &q = m_db.query("SELECT COUNT(*) FROM accounts");
    if (!m_db.run(q) || !q.next())
        return ReplyFailed;
    const qlonglong count = q.value(0).toLongLong();
    q.finish();
    return ReplyWriter::Number(count);
}

std::string AccountCalls::topTen()
{
    QSqlQuery &q = m_db.query(
        "SELECT a.nick, a.city, a.country1, a.country2, a.sex, g.rating FROM game_stats g"
        " JOIN accounts a ON a.nick = g.nick WHERE g.game = ? AND g.kon > 0"
        " ORDER BY g.rating DESC, g.nick LIMIT 10");
    q.bindValue(0, QString::fromLatin1(GamePrefix));
    if (!m_db.run(q))
        return ReplyFailed;
    std::string reply;
    // Unlike ratingPlace, places here run 1, 2, 3 by row even on equal ratings, which are ordered
    // by nick. With no played rows, the reply is the empty string.
    int place = 0;
    while (q.next()) {
        reply += ReplyWriter::Record({ReplyWriter::Integer(++place), WireText(q.value(0)), WireText(q.value(1)),
                                      WireText(q.value(2)), WireText(q.value(3)), WireText(q.value(4)),
                                      ReplyWriter::Real(q.value(5).toDouble())});
    }
    q.finish();
    return reply;
}

std::string AccountCalls::readProfile(const FormFields &f)
{
    // Reading needs only a valid nick, no password; the stored '~'-joined text comes back between
    // two "$".
    const std::string nick = Field(f, "nick");
    if (!rules::IsAccountNick(nick))
        return ReplyFailed;
    QSqlQuery &q = m_db.query("SELECT profile FROM accounts WHERE nick = ?");
    q.bindValue(0, DbText(nick));
    if (!m_db.run(q) || !q.next()) {
        q.finish();
        return ReplyFailed;
    }
    const std::string profile = WireText(q.value(0));
    q.finish();
    return "$" + profile + "$";
}

std::string AccountCalls::saveProfile(const FormFields &f)
{
    const std::string nick = Field(f, "nick");
    if (!authenticated(f))
        return ReplyFailed;
    std::string profile;
    // Each of the fourteen fields must be present and pass IsProfileText under its own limit. One
    // missing or too long field refuses the whole save before anything is written.
    for (std::size_t i = 0; i < ProfileFields.size(); ++i) {
        const std::string *text = f.find(ProfileFields[i].name);
        if (!text || !rules::IsProfileText(*text, ProfileFields[i].maxLength))
            return ReplyFailed;
        if (i > 0)
            profile.push_back('~');
        profile += *text;
    }
    QSqlQuery &q = m_db.query("UPDATE accounts SET profile = ? WHERE nick = ?");
    q.bindValue(0, DbText(profile));
    q.bindValue(1, DbText(nick));
    return m_db.run(q) && q.numRowsAffected() == 1 ? ReplyOk : ReplyFailed;
}

std::string AccountCalls::readBalance(const FormFields &f)
{
    // As in readProfile, only the nick's form is checked before the balance is read.
    const std::string nick = Field(f, "nick");
    if (!rules::IsAccountNick(nick))
        return ReplyFailed;
    QSqlQuery &q = m_db.query("SELECT balance FROM accounts WHERE nick = ?");
    q.bindValue(0, DbText(nick));
    if (!m_db.run(q) || !q.next()) {
        q.finish();
        return ReplyFailed;
    }
    const qlonglong balance = q.value(0).toLongLong();
    q.finish();
    return ReplyWriter::Section({ReplyWriter::Integer(balance)});
}

std::string AccountCalls::changeBalance(const FormFields &f)
{
    const std::string nick = Field(f, "nick");
    const auto amount = rules::ParseInteger(Field(f, "R04"), -1000000, 1000000);
    if (!amount || !authenticated(f))
        return ReplyFailed;
    // One statement, so one transaction: the balance never goes below zero,
    // and two changes at once both count.
    QSqlQuery &q = m_db.query("UPDATE accounts SET balance = balance + ? WHERE nick = ? AND balance + ? >= 0");
    // The amount is bound twice, once per placeholder. With a balance of 30, an amount of -50
    // gives -20 and matches no row, so the reply is ReplyFailed and 30 stays. An amount of -30
    // leaves 0.
    q.bindValue(0, QVariant::fromValue<qlonglong>(*amount));
    q.bindValue(1, DbText(nick));
    q.bindValue(2, QVariant::fromValue<qlonglong>(*amount));
    return m_db.run(q) && q.numRowsAffected() == 1 ? ReplyOk : ReplyFailed;
}

std::string AccountCalls::transfer(const FormFields &f)
{
    const std::string from = Field(f, "nick");
    const std::string to = Field(f, "to");
    // The amount is at least 1, so currency only moves from nick to "to"; sending to oneself is
    // refused.
    const auto amount = rules::ParseInteger(Field(f, "R04"), 1, 1000000);
    if (!rules::IsAccountNick(to) || to == from || !amount || !authenticated(f))
        return ReplyFailed;
    // Debit and credit in one transaction: a credit without its debit would
    // make currency, a debit without its credit would lose it.
    if (!m_db.begin())
        return ReplyFailed;
    // The debit matches only when the sender holds at least the amount, so a short balance matches
    // no row and rolls back with nothing changed.
    QSqlQuery &debit = m_db.query("UPDATE accounts SET balance = balance - ? WHERE nick = ? AND balance >= ?");
    debit.bindValue(0, QVariant::fromValue<qlonglong>(*amount));
    debit.bindValue(1, DbText(from));
    debit.bindValue(2, QVariant::fromValue<qlonglong>(*amount));
    const bool debited = m_db.run(debit) && debit.numRowsAffected() == 1;
    if (!debited) {
        m_db.rollback();
        return ReplyFailed;
    }
    QSqlQuery &credit = m_db.query("UPDATE accounts SET balance = balance + ? WHERE nick = ?");
    credit.bindValue(0, QVariant::fromValue<qlonglong>(*amount));
    credit.bindValue(1, DbText(to));
    // A credit to a nick with no row affects zero rows; the rollback then undoes the debit as
    // well, so the sender keeps the amount.
    const bool credited = m_db.run(credit) && credit.numRowsAffected() == 1;
    if (!credited || !m_db.commit()) {
        m_db.rollback();
        return ReplyFailed;
    }
    return ReplyOk;
}

} // namespace halvane::service
