/*
 * Starts the worker threads on the first listen, then has the listener pass each accepted
 * descriptor, queued into a worker's own thread, to the next worker in turn. close stops the
 * listener, then stops and joins each worker, and empties both lists, so the destructor's second
 * close does nothing.
 */
#include "HttpServer.h"

#include "RequestLog.h"

#include <QThread>

#include <algorithm>

#include <unistd.h>

namespace halvane::service {

HttpServer::HttpServer(const HttpLimits &limits, int workers, HttpWorker::HandlerFactory factory, RequestLog &log,
                       QObject *parent)
    : QObject(parent)
    , m_listener([this](qintptr descriptor) { dispatch(descriptor); })
    , m_limits(limits)
    , m_workerCount(std::max(1, workers))
    , m_factory(std::move(factory))
    , m_log(log)
{
}

HttpServer::~HttpServer()
{
    close();
}

bool HttpServer::listen(const QHostAddress &address, quint16 port)
{
    // Workers are made only once; after a failed start, close has emptied the list, so a later
    // listen tries again.
    if (m_workers.empty() && !startWorkers())
        return false;
    if (!m_listener.listen(address, port)) {
        m_error = m_listener.errorString();
        return false;
    }
    return true;
}

bool HttpServer::startWorkers()
{
    for (int i = 0; i < m_workerCount; ++i) {
        auto thread = std::make_unique<QThread>();
        thread->setObjectName(QStringLiteral("http-worker-%1").arg(i));
        auto worker = std::make_unique<HttpWorker>(m_limits, m_factory, m_log);
        worker->moveToThread(thread.get());
        thread->start();
        bool started = false;
        QString error;
        HttpWorker *w = worker.get();
        // Blocking, so the factory runs in the worker's thread and `started` and `error` are read
        // only after it returns.
        QMetaObject::invokeMethod(w, [w, &started, &error] { started = w->start(&error); },
                                  Qt::BlockingQueuedConnection);
        // Stored before the check, so close also stops and joins this thread.
        m_threads.push_back(std::move(thread));
        m_workers.push_back(std::move(worker));
        if (!started) {
            m_error = error;
            close();
            return false;
        }
    }
    return true;
}

void HttpServer::dispatch(qintptr descriptor)
{
    if (m_workers.empty()) {
        ::close(int(descriptor));
        return;
    }
    // Round robin: with 3 workers, connections go to 0, 1, 2, 0, 1 and so on.
    HttpWorker *worker = m_workers[m_next++ % m_workers.size()].get();
    QMetaObject::invokeMethod(worker, [worker, descriptor] { worker->adopt(descriptor); }, Qt::QueuedConnection);
}

void HttpServer::close()
{
    m_listener.close();
    for (std::size_t i = 0; i < m_workers.size(); ++i) {
        HttpWorker *w = m_workers[i].get();
        // Queued behind what the worker is doing: the request under way is finished first.
        QMetaObject::invokeMethod(w, [w] { w->stop(); }, Qt::BlockingQueuedConnection);
        // Quit only after stop has returned: a blocking call queued to a thread whose loop has
        // ended would never run.
        m_threads[i]->quit();
        m_threads[i]->wait();
    }
    m_workers.clear();
    m_threads.clear();
}

} // namespace halvane::service
