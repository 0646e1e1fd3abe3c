#pragma once
// The game server's writes after a game, on a thread of their own with a
// database connection of their own: a finished game's result, and the seats
// it frees at the web calls. The tables and their frames run on the
// service's main thread; a slow database (a long transaction of the web
// calls, a busy PostgreSQL) then holds up only these writes, never the
// forwarding of any table's moves and chat. Writes run one at a time in the
// order they were given; each game's answer comes back on the writer
// object's own thread (the tables').

// Qt first: moc cannot parse <compare> (core's headers) unless Qt has read it already.
#include <QObject>
#include <QString>
#include <QThread>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace halvane::service {

class WriterGate;

class TourResultWriter : public QObject
{
    Q_OBJECT
public:
    // `databaseUrl` as Database::open takes it; SQLite writers share `gate`.
    TourResultWriter(QString databaseUrl, std::int64_t gid, WriterGate *gate = nullptr, QObject *parent = nullptr);
    // Finishes the writes already given, then stops the thread.
    ~TourResultWriter() override;

    // Starts the thread and opens its connection; false with the reason when it cannot.
    bool start(QString *error);

    using Recorded = std::function<void(bool recorded)>;
    // TourRecords::RecordGame on the writer's thread; `done` afterwards on
    // this object's thread (not at all when `context` is gone by then).
    void RecordGame(const std::array<std::string, 3> &nicks, const std::array<int, 3> &scores, QObject *context,
                    Recorded done);
    // TourRecords::FreeSeat of `nick`'s seat (a seat someone else took
    // meanwhile stays theirs).
    void FreeSeat(int table, int seat, const std::string &nick);

    // Tests: runs on the writer's thread before every write (a slow database).
    void SetBeforeWrite(std::function<void()> hook);

private:
    class Worker;
    QThread m_thread;
    Worker *m_worker = nullptr; // lives on m_thread
    QString m_url;
    std::int64_t m_gid;
    WriterGate *m_gate;
};

} // namespace halvane::service
