#pragma once
// The service's HTTP/1.1 server: one event loop on one thread, keep-alive
// connections, each request answered by the handler it is given.

#include "HttpConnection.h"

#include <QObject>
#include <QTcpServer>
#include <QTimer>

namespace halvane::service {

class RequestLog;

class HttpServer : public QObject {
    Q_OBJECT
public:
    HttpServer(const HttpLimits &limits, HttpConnection::Handler handler, RequestLog &log, QObject *parent = nullptr);

    bool listen(const QHostAddress &address, quint16 port);
    QString errorString() const { return m_server.errorString(); }
    quint16 port() const { return m_server.serverPort(); }
    QHostAddress address() const { return m_server.serverAddress(); }
    void close();

private:
    void accept();

    void sweepIdle();

    QTcpServer m_server;
    QTimer m_sweep;
    HttpLimits m_limits;
    HttpConnection::Handler m_handler;
    RequestLog &m_log;
};

} // namespace halvane::service
