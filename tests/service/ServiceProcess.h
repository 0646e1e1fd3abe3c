#pragma once
// A halvane-service process for the tests: started on a free loopback port
// with its own configuration and database, driven with real HTTP requests.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QTemporaryFile>

#include <memory>

namespace halvane::service::test {

struct WireReply {
    int status = 0;     // 0: no reply at all
    QByteArray head;
    QByteArray body;
};

class ServiceProcess {
public:
    // Starts HALVANE_SERVICE_BINARY with --config and --db, listening on
    // 127.0.0.1 with a port the system chooses; waits for its endpoint lines.
    bool start(const QString &configPath, const QString &databaseUrl, QString *error);
    // SIGTERM, and the exit code (-1 when it had to be killed).
    int stop();
    // SIGKILL, no clean-up.
    void kill();
    bool running() const { return m_process.state() != QProcess::NotRunning; }

    quint16 port() const { return m_port; }
    // The path part of an endpoint the service printed ("AccountEndpoint", ...).
    QByteArray path(const QString &endpoint) const { return m_paths.value(endpoint); }
    QString url(const QString &endpoint) const { return m_urls.value(endpoint); }
    QByteArray output();

    // A POST as the game frames it: User-Agent, Content-Type, the body as given.
    WireReply post(const QString &endpoint, const QByteArray &body) const;
    WireReply get(const QByteArray &path) const;
    // Any bytes, sent as they are; the reply as it comes.
    WireReply raw(const QByteArray &bytes) const;

private:
    QProcess m_process;
    std::unique_ptr<QTemporaryFile> m_log;
    QByteArray m_output;
    quint16 m_port = 0;
    QMap<QString, QByteArray> m_paths;
    QMap<QString, QString> m_urls;
};

// "a=1&b=2" exactly as given (the game's text body: raw Windows-1251 bytes).
QByteArray TextBody(const QList<QPair<QByteArray, QByteArray>> &fields);
// Percent-encoded pairs with an empty pair between them (the field-list body).
QByteArray FieldListBody(const QList<QPair<QByteArray, QByteArray>> &fields);

// The database the suite runs against: an SQLite file in dir, or the
// PostgreSQL server the test fixture started (HALVANE_TEST_POSTGRES names the
// file holding its URL; each test names its own database there). Empty with
// skipReason set when PostgreSQL is wanted but could not start.
QString TestDatabaseUrl(const QString &dir, const QString &postgresDatabase, QString *skipReason);

} // namespace halvane::service::test
