#include "HttpConnection.h"

#include "RequestLog.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTcpSocket>

namespace halvane::service {

namespace {
constexpr qint64 MaxUnsentBytes = 1 << 20;

qint64 Now()
{
    return QDeadlineTimer::current().deadline();
}
} // namespace

HttpConnection::HttpConnection(QTcpSocket *socket, const HttpLimits &limits, const Handler &handler, RequestLog &log,
                               QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_limits(limits)
    , m_handler(handler)
    , m_log(log)
    , m_peer(socket->peerAddress())
    , m_lastActive(Now())
{
    m_socket->setParent(this);
    // Unread bytes stay in the system's buffers, which slows the sender down.
    m_socket->setReadBufferSize(64 * 1024);
    bool mapped = false;
    const quint32 v4 = m_peer.toIPv4Address(&mapped);
    m_peerText = mapped ? QHostAddress(v4).toString() : m_peer.toString();
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::readRequests);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
        if (m_socket->bytesToWrite() <= MaxUnsentBytes)
            readRequests();
    });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] { finish(); });
    readRequests();
}

void HttpConnection::closeIfIdleSince(qint64 before)
{
    if (m_closing)
        return;
    if (m_discarding) {
        // The refusal has had a second to leave.
        if (Now() - m_lastActive >= 1000) {
            m_discarding = false;
            finish();
        }
        return;
    }
    if (m_lastActive >= before)
        return;
    m_closing = true;
    m_socket->abort();
    deleteLater();
}

void HttpConnection::readRequests()
{
    if (m_closing)
        return;
    if (m_discarding) {
        m_socket->readAll();
        return;
    }
    if (m_socket->bytesToWrite() > MaxUnsentBytes)
        return;
    const QByteArray incoming = m_socket->readAll();
    m_buffer.append(incoming.constData(), std::size_t(incoming.size()));
    while (!m_closing) {
        // A client that sends without reading its replies waits until they leave.
        if (m_socket->bytesToWrite() > MaxUnsentBytes)
            return;
        HttpParseResult parsed = ParseHttpRequest(m_buffer, m_limits);
        if (parsed.outcome == HttpParseResult::Outcome::Incomplete)
            return;
        if (parsed.outcome == HttpParseResult::Outcome::Rejected) {
            HttpResponse refusal = HttpResponse::Error(parsed.status);
            refusal.close = true;
            send(refusal, false, false);
            m_log.line(m_peerText, "-", parsed.reason, parsed.status, refusal.body.size(), 0);
            // Closing now with unread bytes would reset the connection and
            // could lose the reply: drop the rest for a moment, then close.
            m_discarding = true;
            m_lastActive = Now();
            m_buffer.clear();
            m_socket->readAll();
            return;
        }
        m_buffer.erase(0, parsed.consumed);
        m_lastActive = Now();
        const HttpRequest &request = parsed.request;
        QElapsedTimer clock;
        clock.start();
        const HttpResponse response = m_handler(request, m_peer);
        send(response, request.keepAlive, request.method == "HEAD");
        m_log.line(m_peerText, request.method, request.target, response.status, response.body.size(),
                   clock.nsecsElapsed() / 1000);
        if (!request.keepAlive || response.close)
            finish();
    }
}

void HttpConnection::send(const HttpResponse &response, bool keepAlive, bool headOnly)
{
    const std::string bytes = response.serialize(keepAlive, headOnly);
    m_socket->write(bytes.data(), qint64(bytes.size()));
}

void HttpConnection::finish()
{
    if (m_closing)
        return;
    m_closing = true;
    // Sends what is written, then closes; "disconnected" deletes us.
    m_socket->disconnectFromHost();
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        deleteLater();
}

} // namespace halvane::service
