/*
 * Opens one named Qt SQL connection to SQLite or PostgreSQL from a URL, brings its schema to the
 * current version, and hands callers cached prepared statements to bind and run. open() must
 * succeed before query(), run() or begin(). close(), also run by the destructor, rolls back an
 * open transaction and drops the cache and the connection. On SQLite with a WriterGate set, writes
 * take turns at the gate: begin() holds it until commit() or rollback(), and run() holds it around
 * one write outside a transaction. m_lastError keeps the text of the latest failure.
 */
#include "Database.h"

#include "WriterGate.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>

namespace halvane::service {

namespace {

// Version 1: accounts, game statistics, world tables, statistics, tournament.
// The same text serves both databases but for the key of the world lines.
QStringList SchemaV1(Database::Kind kind)
{
    // Only the line key differs: SQLite's AUTOINCREMENT against PostgreSQL's BIGSERIAL, filled
    // into world_lines through %1.
    const QString lineId = kind == Database::Kind::Sqlite ? QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT")
                                                          : QStringLiteral("id BIGSERIAL PRIMARY KEY");
    // The CHECK on balance makes any statement that would store a negative balance fail inside the
    // database as well.
    return {
        QStringLiteral("CREATE TABLE accounts (nick TEXT PRIMARY KEY, pw_hash TEXT NOT NULL, city TEXT NOT NULL,"
                       " country1 TEXT NOT NULL, country2 TEXT NOT NULL, sex TEXT NOT NULL, email TEXT NOT NULL,"
                       " dater TEXT NOT NULL, r01 TEXT NOT NULL, r02 TEXT NOT NULL, r03 TEXT NOT NULL,"
                       " balance BIGINT NOT NULL DEFAULT 0 CHECK (balance >= 0),"
                       " r05 BIGINT NOT NULL DEFAULT 0, r06 BIGINT NOT NULL DEFAULT 0,"
                       " profile TEXT NOT NULL DEFAULT '')"),
        QStringLiteral("CREATE TABLE game_stats (nick TEXT NOT NULL, game TEXT NOT NULL, kon BIGINT NOT NULL,"
                       " best BIGINT NOT NULL, rating DOUBLE PRECISION NOT NULL, ses BIGINT NOT NULL,"
                       " konl BIGINT NOT NULL, score BIGINT NOT NULL, r1 BIGINT NOT NULL, r2 TEXT NOT NULL,"
                       " PRIMARY KEY (nick, game))"),
        QStringLiteral("CREATE INDEX game_stats_rating ON game_stats (game, rating)"),
        QStringLiteral("CREATE TABLE world_lines (%1, gid INTEGER NOT NULL, score BIGINT NOT NULL,"
                       " nick TEXT NOT NULL, country TEXT NOT NULL, city TEXT NOT NULL, r07 TEXT NOT NULL,"
                       " r08 TEXT NOT NULL, r09 TEXT NOT NULL, r10 TEXT NOT NULL)").arg(lineId),
        QStringLiteral("CREATE INDEX world_lines_rank ON world_lines (gid, score DESC, id)"),
        QStringLiteral("CREATE INDEX world_lines_owner ON world_lines (gid, nick, city)"),
        QStringLiteral("CREATE TABLE world_counts (gid INTEGER PRIMARY KEY, line_count BIGINT NOT NULL)"),
        QStringLiteral("CREATE TABLE statistics (gid INTEGER PRIMARY KEY, stat1 BIGINT NOT NULL DEFAULT 0,"
                       " stat2 BIGINT NOT NULL DEFAULT 0, stat3 BIGINT NOT NULL DEFAULT 0,"
                       " stat4 TEXT NOT NULL DEFAULT '',"
                       " x1 BIGINT NOT NULL DEFAULT 0, x2 BIGINT NOT NULL DEFAULT 0, x3 BIGINT NOT NULL DEFAULT 0,"
                       " x4 BIGINT NOT NULL DEFAULT 0, x5 BIGINT NOT NULL DEFAULT 0, x6 BIGINT NOT NULL DEFAULT 0,"
                       " x7 BIGINT NOT NULL DEFAULT 0, x8 BIGINT NOT NULL DEFAULT 0, x9 BIGINT NOT NULL DEFAULT 0,"
                       " x10 BIGINT NOT NULL DEFAULT 0, x11 BIGINT NOT NULL DEFAULT 0, x12 BIGINT NOT NULL DEFAULT 0,"
                       " staty BIGINT NOT NULL DEFAULT 0, statz TEXT NOT NULL DEFAULT '')"),
        QStringLiteral("CREATE TABLE tour_seats (gid INTEGER NOT NULL, num INTEGER NOT NULL, seat INTEGER NOT NULL,"
                       " nick TEXT NOT NULL, score BIGINT NOT NULL, kon BIGINT NOT NULL, rating BIGINT NOT NULL,"
                       " country TEXT NOT NULL, city TEXT NOT NULL, sex TEXT NOT NULL, ip TEXT NOT NULL,"
                       " PRIMARY KEY (gid, num, seat))"),
        QStringLiteral("CREATE TABLE tour_players (gid INTEGER NOT NULL, nick TEXT NOT NULL, score BIGINT NOT NULL,"
                       " kon BIGINT NOT NULL, rating BIGINT NOT NULL, country TEXT NOT NULL, city TEXT NOT NULL,"
                       " sex TEXT NOT NULL, PRIMARY KEY (gid, nick))"),
    };
}

} // namespace

Database::Database(QString connectionName)
    : m_name(std::move(connectionName))
{
}

Database::~Database()
{
    close();
}

void Database::close()
{
    // The open transaction is rolled back first, while the connection still exists.
    if (m_inTransaction)
        rollback();
    // The cached statements are deleted before removeDatabase, so none still uses the connection
    // when it is removed. m_writes only holds pointers into that cache, so it is cleared with it.
    qDeleteAll(m_queries);
    m_queries.clear();
    m_writes.clear();
    // When no connection was added, as after a failed open or a second close, close() leaves the
    // connection list alone.
    if (QSqlDatabase::contains(m_name)) {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
}

bool Database::open(const QString &url, QString *error)
{
    // Reopening starts from nothing: the previous connection and statement cache go first. error
    // must point to a string; each false return writes the reason there.
    close();
    QSqlDatabase db;
    if (url.startsWith(QLatin1String("sqlite:"))) {
        m_kind = Kind::Sqlite;
        // mid(7) drops the seven characters of "sqlite:", so "sqlite:data/game.db" opens
        // data/game.db, and mkpath creates its folder if it is missing.
        const QString path = url.mid(7);
        if (path.isEmpty()) {
            *error = QStringLiteral("the SQLite URL names no file");
            return false;
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        // Another connection's lock is waited on for up to 10000 ms before a statement reports
        // busy.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    } else if (url.startsWith(QLatin1String("postgresql://")) || url.startsWith(QLatin1String("postgres://"))) {
        m_kind = Kind::Postgres;
        const QUrl parsed(url);
        if (!parsed.isValid() || parsed.host().isEmpty()) {
            *error = QStringLiteral("the PostgreSQL URL is not valid");
            return false;
        }
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
            *error = QStringLiteral("the Qt PostgreSQL driver (libqt6sql6-psql) is not installed");
            return false;
        }
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
        db.setHostName(parsed.host());
        // A URL without a port uses 5432. The database name is the path without its leading "/",
        // so ".../games" names games.
        db.setPort(parsed.port(5432));
        db.setUserName(parsed.userName());
        db.setPassword(parsed.password());
        db.setDatabaseName(parsed.path().mid(1));
    } else {
        *error = QStringLiteral("the database URL must start with sqlite: or postgresql://");
        return false;
    }
    if (!db.open()) {
        *error = db.lastError().text();
        return false;
    }
    if (m_kind == Kind::Sqlite) {
        // WAL: readers never wait for the writer; NORMAL: a commit is on disk
        // in the log before it is acknowledged, safe from a killed process.
        // The log is started over after a finished checkpoint and cut back
        // to 32 MiB then.
        if (!exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !exec(QStringLiteral("PRAGMA synchronous=NORMAL"))
            || !exec(QStringLiteral("PRAGMA journal_size_limit=33554432"))) {
            *error = m_lastError;
            return false;
        }
    }
    return migrate(error);
}

bool Database::exec(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    if (!q.exec(sql)) {
        m_lastError = q.lastError().text();
        return false;
    }
    return true;
}

bool Database::migrate(QString *error)
{
    // One migrator at a time, also across processes sharing the database.
    if (m_kind == Kind::Postgres && !exec(QStringLiteral("SELECT pg_advisory_lock(5757)"))) {
        *error = m_lastError;
        return false;
    }
    // Every return after the lock goes through unlock(), so the lock is released on failure too;
    // on SQLite it does nothing.
    const auto unlock = [&] {
        if (m_kind == Kind::Postgres)
            exec(QStringLiteral("SELECT pg_advisory_unlock(5757)"));
    };
    if (!begin() || !exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"))) {
        *error = m_lastError;
        rollback();
        unlock();
        return false;
    }
    // An empty schema_version gives a NULL maximum, read as 0, so a new database gets the whole
    // version 1 schema.
    int version = 0;
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        if (q.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")) && q.next())
            version = q.value(0).toInt();
    }
    if (version > SchemaVersion) {
        *error = QStringLiteral("the database has schema version %1, newer than this service (%2)")
                     .arg(version).arg(SchemaVersion);
        rollback();
        unlock();
        return false;
    }
    bool ok = true;
    if (version < 1) {
        for (const QString &sql : SchemaV1(m_kind))
            ok = ok && exec(sql);
        ok = ok && exec(QStringLiteral("INSERT INTO schema_version (version) VALUES (1)"));
    }
    if (!ok || !commit()) {
        *error = m_lastError;
        rollback();
        unlock();
        return false;
    }
    unlock();
    return true;
}

QSqlQuery &Database::query(const char *sql)
{
    // For each sql given, one statement is prepared once and reused on later calls, so two uses of
    // the same text share one QSqlQuery and its bindings.
    auto it = m_queries.find(sql);
    if (it != m_queries.end())
        return **it;
    auto *q = new QSqlQuery(QSqlDatabase::database(m_name, false));
    if (!q->prepare(QString::fromLatin1(sql)))
        m_lastError = q->lastError().text();
    m_queries.insert(sql, q);
    // Any text not starting with SELECT, in any case, counts as a write: INSERT and UPDATE, but
    // also BEGIN IMMEDIATE and COMMIT.
    if (qstrnicmp(sql, "SELECT", 6) != 0)
        m_writes.insert(q);
    return *q;
}

bool Database::run(QSqlQuery &query)
{
    // A write outside a transaction is one statement: it takes its turn at
    // the gate like a transaction does.
    const bool gated = m_gate && m_kind == Kind::Sqlite && !m_inTransaction && m_writes.count(&query) > 0;
    if (gated)
        m_gate->enter();
    const bool ok = query.exec();
    if (gated)
        m_gate->leave();
    if (ok)
        return true;
    m_lastError = query.lastError().text();
    return false;
}

bool Database::execPrepared(const char *sql)
{
    QSqlQuery &q = query(sql);
    if (q.exec())
        return true;
    m_lastError = q.lastError().text();
    return false;
}

bool Database::begin()
{
    // Transactions do not nest: a second begin() fails and leaves the first one open.
    if (m_inTransaction) {
        m_lastError = QStringLiteral("a transaction is already open");
        return false;
    }
    if (m_kind == Kind::Postgres) {
        m_inTransaction = exec(QStringLiteral("BEGIN"));
        return m_inTransaction;
    }
    if (m_gate) { // SQLite only: PostgreSQL locks rows, not the whole database
        // The gate is entered before BEGIN IMMEDIATE, so this process's writers queue at the gate;
        // m_inGate tells leaveGate() to release it.
        m_gate->enter();
        m_inGate = true;
    }
    // BEGIN IMMEDIATE takes the write lock at the start rather than at the first write; if it
    // fails, the gate is released at once.
    if (!execPrepared("BEGIN IMMEDIATE")) {
        leaveGate();
        return false;
    }
    m_inTransaction = true;
    return true;
}

bool Database::commit()
{
    const bool ok = m_kind == Kind::Sqlite ? execPrepared("COMMIT") : exec(QStringLiteral("COMMIT"));
    // A failed commit leaves the transaction open for the caller's rollback.
    if (ok) {
        m_inTransaction = false;
        leaveGate();
    }
    return ok;
}

void Database::rollback()
{
    // The flag and the gate are cleared even when ROLLBACK fails, so the next begin() is not
    // refused.
    exec(QStringLiteral("ROLLBACK"));
    m_inTransaction = false;
    leaveGate();
}

int Database::checkpoint(bool betweenWrites)
{
    // Returns 0 on PostgreSQL, -1 on failure, otherwise the frames in the log. With betweenWrites,
    // the gate is held, so the checkpoint never overlaps a gated write of this process.
    if (m_kind != Kind::Sqlite)
        return 0;
    const bool gated = betweenWrites && m_gate;
    if (gated)
        m_gate->enter();
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    // One row: busy, frames in the log, frames copied.
    const bool ok = q.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)")) && q.next();
    const int frames = ok ? q.value(1).toInt() : -1;
    if (!ok)
        m_lastError = q.lastError().text();
    q.finish();
    if (gated)
        m_gate->leave();
    return frames;
}

// Turning it off (0) leaves the log to grow until checkpoint() is called; PostgreSQL reports
// success without running anything.
bool Database::setAutoCheckpoint(bool on)
{
    // 1000 pages is SQLite's own default.
    return m_kind != Kind::Sqlite
        || exec(on ? QStringLiteral("PRAGMA wal_autocheckpoint=1000") : QStringLiteral("PRAGMA wal_autocheckpoint=0"));
}

bool Database::endRequest()
{
    // Reports whether a transaction was still open at the end of a request and rolls it back, so
    // neither it nor the gate carries into the next request.
    if (!m_inTransaction)
        return false;
    rollback();
    return true;
}

void Database::leaveGate()
{
    // When the gate was never entered (PostgreSQL, no gate set, or already left), this returns
    // without touching m_gate.
    if (!m_inGate)
        return;
    m_inGate = false;
    m_gate->leave();
}

} // namespace halvane::service
