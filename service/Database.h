#pragma once
// One database connection of the service (each worker thread has its own):
// SQLite (the embedded default) or PostgreSQL, chosen by URL, with the schema
// migrated on open. Every value from a request reaches the database only as a
// bound parameter of a prepared query.

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <unordered_set>

namespace halvane::service {

class WriterGate;

class Database {
public:
    enum class Kind { Sqlite, Postgres };
    static constexpr int SchemaVersion = 1;

    explicit Database(QString connectionName = QStringLiteral("halvane-service"));
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // "sqlite:PATH" or "postgresql://user:password@host:port/name". Creates
    // the SQLite file when missing, then brings the schema up to date.
    bool open(const QString &url, QString *error);
    void close();
    Kind kind() const { return m_kind; }
    // SQLite: the gate shared by the connections of this process, so their
    // writes take turns without SQLite's busy polling. Set before open().
    void setWriterGate(WriterGate *gate) { m_gate = gate; }

    // A prepared query for this SQL text, prepared once per connection.
    QSqlQuery &query(const char *sql);

    // A write transaction (SQLite takes its write lock at once, so two
    // processes on one file never deadlock upgrading a read lock).
    bool begin();
    bool commit();
    void rollback();

    // SQLite: copies what the log holds into the database file without
    // stopping readers or writers; the frames left in the log, or -1 on
    // failure (0 for PostgreSQL). Only a copy made between two writes of
    // this process (betweenWrites: it waits its turn with the writers) lets
    // the next write start the log over. The service runs both from a timer
    // with a connection of its own, and its workers leave checkpoints out of
    // their commits (setAutoCheckpoint(false)), so no request waits for one.
    int checkpoint(bool betweenWrites);
    bool setAutoCheckpoint(bool on);

    QString lastError() const { return m_lastError; }
    // Runs a prepared query; logs and keeps the error on failure.
    bool run(QSqlQuery &query);
    // After each request: a transaction a call left open is rolled back, so
    // it can neither hold the write lock nor leak into the next request.
    // True when one was.
    bool endRequest();

private:
    bool migrate(QString *error);
    bool exec(const QString &sql);
    bool execPrepared(const char *sql);
    void leaveGate();

    QString m_name;
    Kind m_kind = Kind::Sqlite;
    QHash<const char *, QSqlQuery *> m_queries;
    std::unordered_set<const QSqlQuery *> m_writes; // the prepared queries that change data
    QString m_lastError;
    WriterGate *m_gate = nullptr;
    bool m_inGate = false;
    bool m_inTransaction = false;
};

} // namespace halvane::service
