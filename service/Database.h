#pragma once
// The service's one database connection: SQLite (the embedded default) or
// PostgreSQL, chosen by URL, with the schema migrated on open. Every value
// from a request reaches the database only as a bound parameter of a
// prepared query.

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace halvane::service {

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

    // A prepared query for this SQL text, prepared once per connection.
    QSqlQuery &query(const char *sql);

    // A write transaction (SQLite takes its write lock at once, so two
    // processes on one file never deadlock upgrading a read lock).
    bool begin();
    bool commit();
    void rollback();

    QString lastError() const { return m_lastError; }
    // Runs a prepared query; logs and keeps the error on failure.
    bool run(QSqlQuery &query);

private:
    bool migrate(QString *error);
    bool exec(const QString &sql);

    QString m_name;
    Kind m_kind = Kind::Sqlite;
    QHash<const char *, QSqlQuery *> m_queries;
    QString m_lastError;
};

} // namespace halvane::service
