#include "HttpServer.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

namespace halvane::service {

namespace {
// A connection with no complete request for this long is closed; a refused
// one is closed at the next sweep, once its reply had time to leave.
constexpr int IdleMs = 30000;
constexpr int SweepMs = 2000;
}

HttpServer::HttpServer(const HttpLimits &limits, HttpConnection::Handler handler, RequestLog &log, QObject *parent)
    : QObject(parent)
    , m_limits(limits)
    , m_handler(std::move(handler))
    , m_log(log)
{
    // A thousand clients may knock at once.
    m_server.setListenBacklogSize(4096);
    m_server.setMaxPendingConnections(4096);
    connect(&m_server, &QTcpServer::newConnection, this, &HttpServer::accept);
    // One timer for all connections: a thousand timers restarted per request
    // cost more than the requests.
    connect(&m_sweep, &QTimer::timeout, this, &HttpServer::sweepIdle);
    m_sweep.start(SweepMs);
}

void HttpServer::sweepIdle()
{
    const qint64 now = QDeadlineTimer::current().deadline();
    const auto connections = findChildren<HttpConnection *>(Qt::FindDirectChildrenOnly);
    for (HttpConnection *connection : connections)
        connection->closeIfIdleSince(now - IdleMs);
}

bool HttpServer::listen(const QHostAddress &address, quint16 port)
{
    return m_server.listen(address, port);
}

void HttpServer::close()
{
    m_server.close();
}

void HttpServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        new HttpConnection(socket, m_limits, m_handler, m_log, this);
    }
}

} // namespace halvane::service
