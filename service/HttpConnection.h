#pragma once
// One client connection: collects bytes, answers each complete request in
// order (keep-alive and pipelining), refuses malformed or oversized ones and
// closes, and drops a connection that sends nothing complete for a while.

#include "codec/HttpRequestParser.h"
#include "codec/HttpResponse.h"

#include <QHostAddress>
#include <QObject>

#include <functional>
#include <string>

class QTcpSocket;

namespace halvane::service {

class RequestLog;

class HttpConnection : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<HttpResponse(const HttpRequest &, const QHostAddress &)>;

    HttpConnection(QTcpSocket *socket, const HttpLimits &limits, const Handler &handler, RequestLog &log,
                   QObject *parent);

    // Closes the connection when nothing complete arrived since `before`
    // (a slow or silent client), or when a refused one has had its time to go.
    void closeIfIdleSince(qint64 before);

private:
    void readRequests();
    void send(const HttpResponse &response, bool keepAlive, bool headOnly);
    void finish();

    QTcpSocket *m_socket;
    const HttpLimits &m_limits;
    const Handler &m_handler;
    RequestLog &m_log;
    QHostAddress m_peer;
    QString m_peerText;
    std::string m_buffer;
    qint64 m_lastActive; // steady clock, ms: the last complete request, or the start
    bool m_closing = false;
    bool m_discarding = false; // refused: the reply is sent, what follows is dropped
};

} // namespace halvane::service
