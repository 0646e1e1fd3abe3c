/*
 * Runs the service binary as a child process, learns its endpoints from the lines it logs, and
 * talks to it over hand-built HTTP/1.1, using a fresh loopback socket for each request. start must
 * succeed before post, get or raw are used, because they rely on m_port and m_paths, which start
 * fills from the log. output rereads the log file on each call, so it also shows lines printed
 * after start. stop and kill end the process and read the log one last time. TextBody,
 * FieldListBody and TestDatabaseUrl are free helpers that build request bodies and choose the
 * database.
 */
#include "ServiceProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrl>

#include <csignal>

namespace halvane::service::test {

bool ServiceProcess::start(const QString &configPath, const QString &databaseUrl, QString *error)
{
    m_output.clear();
    m_paths.clear();
    m_urls.clear();
    // The log goes to a file: a pipe nobody reads while a test waits on a
    // socket would fill up and stall the service.
    m_log.reset(new QTemporaryFile(QDir::temp().filePath(QStringLiteral("halvane-service-log-XXXXXX"))));
    if (!m_log->open()) {
        *error = QStringLiteral("no log file");
        return false;
    }
    m_process.setStandardOutputFile(m_log->fileName());
    m_process.setStandardErrorFile(m_log->fileName(), QIODevice::Append);
    // Port 0 lets the system choose the port. The real port is read back from the endpoint lines
    // the service logs.
    m_process.start(QStringLiteral(HALVANE_SERVICE_BINARY),
                    {QStringLiteral("--config"), configPath, QStringLiteral("--db"), databaseUrl,
                     QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")});
    if (!m_process.waitForStarted(10000)) {
        *error = m_process.errorString();
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    static const QRegularExpression line(QStringLiteral("^endpoint (\\w+) (\\S+)$"), QRegularExpression::MultilineOption);
    // Polls every 100 ms for up to 20 seconds. waitForFinished serves as the sleep, and it returns
    // early if the process exits.
    while (clock.elapsed() < 20000) {
        m_process.waitForFinished(100);
        m_output = output();
        if (m_output.contains("endpoint DirectoryUrl")) {
            auto it = line.globalMatch(QString::fromUtf8(m_output));
            while (it.hasNext()) {
                const auto match = it.next();
                const QUrl url(match.captured(2));
                m_urls.insert(match.captured(1), match.captured(2));
                m_paths.insert(match.captured(1), url.path().toUtf8());
                m_port = quint16(url.port());
            }
            // On a first start with no matching line, m_port is still 0, so start fails.
            return m_port != 0;
        }
        // A process that has exited ends the wait at once instead of running out the 20 seconds.
        if (m_process.state() == QProcess::NotRunning)
            break;
    }
    *error = QStringLiteral("the service did not start: ") + QString::fromUtf8(m_output);
    kill();
    return false;
}

QByteArray ServiceProcess::output()
{
    // Without a log file the empty name fails to open, and the output captured last is returned
    // unchanged.
    QFile file(m_log ? m_log->fileName() : QString());
    if (file.open(QIODevice::ReadOnly))
        m_output = file.readAll();
    return m_output;
}

int ServiceProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return m_process.exitCode();
    ::kill(pid_t(m_process.processId()), SIGTERM);
    if (!m_process.waitForFinished(15000)) {
        kill();
        return -1;
    }
    output();
    // A crash also yields -1, so a result of 0 means a normal exit with code 0.
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

void ServiceProcess::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill(); // SIGKILL
    // Waiting here lets the final read of the log see everything the process wrote.
    m_process.waitForFinished(10000);
    output();
}

WireReply ServiceProcess::post(const QString &endpoint, const QByteArray &body) const
{
    // Unlike get, this request sends no "Connection: close". That works because raw stops reading
    // once the Content-Length bytes have arrived.
    QByteArray request = "POST " + path(endpoint) + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port)
        + "\r\nUser-Agent: VyxSpecAccess\r\nContent-Type: application/x-www-form-urlencoded\r\n"
          "Accept: text/html, */*\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    return raw(request);
}

WireReply ServiceProcess::get(const QByteArray &target) const
{
    return raw("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port)
               + "\r\nConnection: close\r\n\r\n");
}

WireReply ServiceProcess::raw(const QByteArray &bytes) const
{
    // A status of 0 covers a failed connect, a timeout, and a reply that does not start with
    // "HTTP/1.1 ".
    WireReply reply;
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), m_port);
    if (!socket.waitForConnected(5000))
        return reply;
    socket.write(bytes);
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    // Reads until the head is complete and the body reaches Content-Length, until the peer closes,
    // or until 15 seconds pass. For example, if the head ends at index 100 and gives
    // Content-Length: 20, reading stops once 124 bytes are in.
    while (clock.elapsed() < 15000) {
        const int headEnd = received.indexOf("\r\n\r\n");
        if (headEnd >= 0) {
            static const QRegularExpression length(QStringLiteral("Content-Length: (\\d+)"));
            const auto match = length.match(QString::fromLatin1(received.left(headEnd)));
            if (match.hasMatch() && received.size() >= headEnd + 4 + match.captured(1).toInt())
                break;
        }
        // One second of silence on a connection that is still open keeps the loop waiting; only a
        // closed socket ends it early.
        if (!socket.waitForReadyRead(1000) && socket.state() != QAbstractSocket::ConnectedState)
            break;
        received += socket.readAll();
    }
    received += socket.readAll();
    const int headEnd = received.indexOf("\r\n\r\n");
    if (!received.startsWith("HTTP/1.1 ") || headEnd < 0)
        return reply;
    // In "HTTP/1.1 200 OK", the characters from index 9 to 11 are "200".
    reply.status = received.mid(9, 3).toInt();
    // head excludes the blank line, which is why DroppingProxy adds "\r\n\r\n" back when it
    // forwards a reply.
    reply.head = received.left(headEnd);
    reply.body = received.mid(headEnd + 4);
    return reply;
}

// Joins the pairs with single '&' and encodes nothing: {("a","1"),("b","2")} gives "a=1&b=2".
QByteArray TextBody(const QList<QPair<QByteArray, QByteArray>> &fields)
{
    QByteArray body;
    for (const auto &[name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += name + '=' + value;
    }
    return body;
}

// Percent-encodes each name and value and joins the pairs with "&&": {("a","x y"),("b","2")} gives
// "a=x%20y&&b=2".
QByteArray FieldListBody(const QList<QPair<QByteArray, QByteArray>> &fields)
{
    QByteArray body;
    for (const auto &[name, value] : fields) {
        if (!body.isEmpty())
            body += "&&";
        body += name.toPercentEncoding() + '=' + value.toPercentEncoding();
    }
    return body;
}

QString TestDatabaseUrl(const QString &dir, const QString &postgresDatabase, QString *skipReason)
{
    const QString postgres = qEnvironmentVariable("HALVANE_TEST_POSTGRES");
    if (postgres.isEmpty())
        return QStringLiteral("sqlite:") + dir + QStringLiteral("/service.sqlite");
    QFile file(postgres);
    if (!file.open(QIODevice::ReadOnly)) {
        *skipReason = QStringLiteral("PostgreSQL could not start: the fixture left no URL in ") + postgres;
        return {};
    }
    const QString url = QString::fromUtf8(file.readAll()).trimmed();
    if (!url.startsWith(QLatin1String("postgresql://"))) {
        *skipReason = QStringLiteral("PostgreSQL could not start: ") + url;
        return {};
    }
    return url + QLatin1Char('/') + postgresDatabase;
}

} // namespace halvane::service::test
