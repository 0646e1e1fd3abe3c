#pragma once
// One table of the game server, reached at the base port + its number. Up
// to three clients join it, each as the online seat it took through the
// seat call; once all three sit, it deals and the game runs: every move is
// checked against its own copy of the game (TourReferee) and forwarded
// unchanged to the two other seats, never back to its sender; chat (no
// faster than TourChatThrottle lets a seat) and a time-out are forwarded
// too; "bnext" from online seat 1 deals the next deal. When the game is
// over, online seat 1's result (or the table's own scores, when seat 1 does
// not send it) goes into the tournament records and every seat gets "e". A
// lost connection, a "disA" during the game or a move that does not fit
// ends the game for all with "abort" and that seat.
// Whenever a game ends the table's seats are freed at the web calls too,
// and so is a seat taken there whose player never connects.

// Qt first: moc cannot parse <compare> (core's headers) unless Qt has read it already.
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTimer>

#include "TourChatThrottle.h"
#include "TourReferee.h"

#include <array>
#include <memory>
#include <string>

namespace halvane::service {

class TourRecords;
class TourResultWriter;
class TourSeatConnection;

struct TourTableTimes {
    int joinWaitMs = 10000;   // a connection that has not joined by then is closed
    int moveWaitMs = 120000;  // a game with no frame for this long is broken off (the clock is 26 s)
    int resultWaitMs = 30000; // a finished game whose result does not come is recorded without it
    int seatWaitMs = 60000;   // a seat taken at the web calls with no connection for this long is freed
    int sweepMs = 15000;      // how often the seats are compared with the connections
    // Chat forwarded per seat: this many lines at once, then one per spacing.
    int chatBurst = TourChatThrottle::DefaultBurst;
    int chatSpacingMs = int(TourChatThrottle::DefaultSpacingMs);
};

class TourTable : public QObject
{
    Q_OBJECT
public:
    // Finishing: the last deal is played, the result awaited; Recording: the
    // result is on its way to the records (TourResultWriter), then "e".
    enum class Phase { Seating, Playing, Finishing, Recording };

    TourTable(int number, TourRecords &records, const TourTableTimes &times, TourReferee::SeedSource seeds,
              QObject *parent = nullptr);
    ~TourTable() override;

    bool listen(const QHostAddress &address, quint16 port);
    void close();
    QString errorString() const { return m_server.errorString(); }

    // The result and the seats freed after a game go through `writer` (on a
    // thread of its own) once set; until then they are written here.
    void SetResultWriter(TourResultWriter *writer) { m_writer = writer; }

    int Number() const { return m_number; }
    Phase CurrentPhase() const { return m_phase; }
    // Online seats whose client has joined.
    int Joined() const;

signals:
    // A game ended: recorded (played to its end) or broken off; `why` says how.
    void gameEnded(int table, bool recorded, const QString &why);

private:
    void OnNewConnection();
    void OnFrame(TourSeatConnection *connection, const std::string &frame);
    void OnClosed(TourSeatConnection *connection);
    void Join(TourSeatConnection *connection, const std::string &frame);
    void OnSeatFrame(TourSeatConnection *connection, const std::string &frame);
    void OnMove(TourSeatConnection *connection, const std::string &frame, const TourMessage &move);
    void BeginGame();
    void Forward(int fromSeat, const std::string &frame);
    void SendAll(const std::string &frame);
    void FinishGame(const std::array<int, 3> *reported);
    void GameRecorded(bool recorded, QString why);
    void FreeSeatAtWeb(int seat, const std::string &nick);
    void Abort(int seat, const QString &why);
    void Reset();
    void Drop(TourSeatConnection *connection);
    void WatchMoves();
    void OnWatch();
    void SweepSeats();

    int m_number;
    TourRecords &m_records;
    TourResultWriter *m_writer = nullptr;
    TourTableTimes m_times;
    TourReferee::SeedSource m_seeds;
    QTcpServer m_server;
    std::array<TourSeatConnection *, 3> m_seats{}; // by online seat
    std::array<std::string, 3> m_nicks;            // the players of the game, by online seat
    std::array<TourChatThrottle, 3> m_chat;        // by online seat
    std::unique_ptr<TourReferee> m_referee;
    Phase m_phase = Phase::Seating;
    QTimer m_watch;
    QTimer m_sweep;
    // A seat taken at the web calls that has no connection: by whom, and since when (ms of m_clock).
    std::array<std::string, 3> m_unjoinedNick;
    std::array<qint64, 3> m_unjoinedSince{};
    QElapsedTimer m_clock;
};

} // namespace halvane::service
