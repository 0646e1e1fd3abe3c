#include "HttpServer.h"

#include <QTcpSocket>

namespace halvane::service {

namespace {
constexpr int IdleMs = 30000;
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
        new HttpConnection(socket, m_limits, m_handler, m_log, IdleMs, this);
    }
}

} // namespace halvane::service
