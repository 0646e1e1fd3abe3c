#pragma once
// The service's HTTP/1.1 server: one thread accepts connections and hands
// them round in turn to worker threads, each answering its connections with
// its own handler (and so its own database connection).

#include "HttpListener.h"
#include "HttpWorker.h"

#include <QObject>

#include <memory>
#include <vector>

class QThread;

namespace halvane::service {

class RequestLog;

class HttpServer : public QObject {
    Q_OBJECT
public:
    // `workers` threads, each making its handler with `factory` in that thread.
    HttpServer(const HttpLimits &limits, int workers, HttpWorker::HandlerFactory factory, RequestLog &log,
               QObject *parent = nullptr);
    ~HttpServer() override;

    // Starts the workers (false when one cannot make its handler), then listens.
    bool listen(const QHostAddress &address, quint16 port);
    QString errorString() const { return m_error; }
    quint16 port() const { return m_listener.serverPort(); }
    QHostAddress address() const { return m_listener.serverAddress(); }
    // Stops listening and stops the workers: each finishes the request it is
    // answering, sends what it can and closes its connections.
    void close();

private:
    bool startWorkers();
    void dispatch(qintptr descriptor);

    HttpListener m_listener;
    HttpLimits m_limits;
    int m_workerCount;
    HttpWorker::HandlerFactory m_factory;
    RequestLog &m_log;
    std::vector<std::unique_ptr<QThread>> m_threads;
    std::vector<std::unique_ptr<HttpWorker>> m_workers;
    std::size_t m_next = 0;
    QString m_error;
};

} // namespace halvane::service
