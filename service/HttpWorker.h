#pragma once
// One worker thread of the HTTP server: its own event loop, its own request
// handler (and so its own database connection), and the connections handed
// to it. Readiness comes from one epoll set watched by the thread's event
// loop, so a turn costs the connections that are ready, not all of them.

#include "HttpConnection.h"
#include "RequestLog.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <unordered_map>

class QSocketNotifier;
class QTimer;

namespace halvane::service {

class HttpWorker : public QObject {
    Q_OBJECT
public:
    // Called once in the worker's thread: the handler that thread answers
    // with, or an empty one with `error` set.
    using HandlerFactory = std::function<HttpConnection::Handler(QString *error)>;

    HttpWorker(const HttpLimits &limits, HandlerFactory factory, const RequestLog &log);
    ~HttpWorker() override;

    // In the worker's thread: makes the handler, starts watching.
    bool start(QString *error);
    // In the worker's thread: takes over an accepted socket.
    void adopt(qintptr descriptor);
    // In the worker's thread: sends what it can, closes every connection and
    // lets the handler go (closing its database connection).
    void stop();

    std::size_t connectionCount() const { return m_connections.size(); }

private:
    struct Watched {
        std::unique_ptr<HttpConnection> connection;
        std::uint32_t events = 0;
    };

    void processReady();
    // After an event: forgets a finished connection, or watches for what it wants next.
    void settle(Watched &watched);
    void sweepIdle();

    HttpLimits m_limits;
    HandlerFactory m_factory;
    HttpConnection::Handler m_handler;
    RequestLog m_log;
    int m_epoll = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_sweep = nullptr;
    std::unordered_map<int, Watched> m_connections;
};

} // namespace halvane::service
