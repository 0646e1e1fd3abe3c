/*
 * Keeps a Worker on a private thread that owns the Database and TourRecords. Every write is queued
 * to that worker as a lambda, so writes run one at a time in the order they were given. start
 * opens the connection with a blocking call and must succeed first; until then RecordGame answers
 * false and FreeSeat does nothing. The destructor closes the connection on the worker thread
 * before stopping the thread.
 */
#include "TourResultWriter.h"

#include "Database.h"
#include "TourRecords.h"

#include <QPointer>

#include <atomic>
#include <mutex>

namespace halvane::service {

// The connection and the records on the writer's thread.
class TourResultWriter::Worker : public QObject
{
public:
    std::unique_ptr<Database> db;
    std::unique_ptr<TourRecords> records;
    std::mutex hookMutex;
    std::function<void()> beforeWrite;

    // The hook is copied under the mutex and called outside it, so SetBeforeWrite on another
    // thread waits only for the copy, never for a slow hook.
    void BeforeWrite()
    {
        std::function<void()> hook;
        {
            const std::lock_guard<std::mutex> lock(hookMutex);
            hook = beforeWrite;
        }
        if (hook)
            hook();
    }
};

TourResultWriter::TourResultWriter(QString databaseUrl, std::int64_t gid, WriterGate *gate, QObject *parent)
    : QObject(parent), m_url(std::move(databaseUrl)), m_gid(gid), m_gate(gate)
{
    m_thread.setObjectName(QStringLiteral("tour-results"));
}

TourResultWriter::~TourResultWriter()
{
    // A writer that was never started, or whose start failed, has no thread to stop.
    if (!m_worker)
        return;
    // The connection closes on the thread that opened it, after the writes queued before.
    Worker *worker = m_worker;
    // The blocking call waits on this thread; because the queue keeps its order, every write
    // queued earlier runs before the connection closes.
    QMetaObject::invokeMethod(
        worker, [worker] {
            worker->records.reset();
            worker->db.reset();
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    // The worker is deleted only after its thread has stopped, so no queued call can still reach
    // it.
    delete worker;
}

bool TourResultWriter::start(QString *error)
{
    // A second start after a successful one does nothing.
    if (m_worker)
        return true;
    auto *worker = new Worker;
    worker->moveToThread(&m_thread);
    m_thread.start();
    bool opened = false;
    QString why;
    // The connection name comes from this object's address, so two writers in one process get
    // distinct Qt connection names.
    const QString connection = QStringLiteral("tour-results-%1").arg(quintptr(this));
    // The lambda writes to `opened` and `why` by reference; those locals stay valid because this
    // thread waits until the lambda has finished.
    QMetaObject::invokeMethod(
        worker,
        [worker, connection, url = m_url, gid = m_gid, gate = m_gate, &opened, &why] {
            worker->db = std::make_unique<Database>(connection);
            worker->db->setWriterGate(gate);
            opened = worker->db->open(url, &why);
            if (opened)
                worker->records = std::make_unique<TourRecords>(*worker->db, gid);
            else
                worker->db.reset();
        },
        Qt::BlockingQueuedConnection);
    // On failure the thread is stopped and the worker deleted while m_worker stays null, so a
    // later start can try again.
    if (!opened) {
        m_thread.quit();
        m_thread.wait();
        delete worker;
        if (error)
            *error = why;
        return false;
    }
    m_worker = worker;
    return true;
}

void TourResultWriter::RecordGame(const std::array<std::string, 3> &nicks, const std::array<int, 3> &scores,
                                  QObject *context, Recorded done)
{
    // The guard is taken here and read only on this object's thread, where `context` can be
    // destroyed.
    QPointer<QObject> guard(context);
    Worker *worker = m_worker;
    // Without a worker, `done` is called at once with false, synchronously on the caller's thread.
    if (!worker) {
        if (done)
            done(false);
        return;
    }
    // The answer goes through this object's thread, where `context` is looked at.
    QMetaObject::invokeMethod(worker, [this, worker, nicks, scores, guard, done = std::move(done)] {
        worker->BeforeWrite();
        const bool recorded = worker->records && worker->records->RecordGame(nicks, scores);
        // The result is queued back to this object's thread, and `done` runs there only if
        // `context` still exists.
        QMetaObject::invokeMethod(this, [guard, done, recorded] {
            if (guard && done)
                done(recorded);
        }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void TourResultWriter::FreeSeat(int table, int seat, const std::string &nick)
{
    Worker *worker = m_worker;
    if (!worker)
        return;
    // The seat is freed in the background and its outcome is not reported to anyone.
    QMetaObject::invokeMethod(worker, [worker, table, seat, nick] {
        worker->BeforeWrite();
        if (worker->records)
            worker->records->FreeSeat(table, seat, nick);
    }, Qt::QueuedConnection);
}

void TourResultWriter::SetBeforeWrite(std::function<void()> hook)
{
    // A hook given before start is dropped.
    if (!m_worker)
        return;
    const std::lock_guard<std::mutex> lock(m_worker->hookMutex);
    m_worker->beforeWrite = std::move(hook);
}

} // namespace halvane::service
