/*
 * Runs one table's life cycle: it accepts sockets, wraps each in a TourSeatConnection, and routes
 * every frame by the connection's seat (0 until joined) and the table's phase. Join fills m_seats,
 * and the third join starts a TourReferee and the Playing phase, where moves are checked and
 * forwarded. The one single-shot m_watch guards move time while Playing and the result wait while
 * Finishing. Every end of a game (abort, time-out or recorded result) goes through Reset, which
 * frees each held seat at the web calls, drops its connection and returns to Seating, while a
 * periodic sweep reconciles seats with the records.
 */
#include "TourTable.h"

#include "TourRecords.h"
#include "TourResultWriter.h"
#include "TourSeatConnection.h"
#include "net/codec/TourFrameCodec.h"

#include <QTcpSocket>

#include <optional>

namespace halvane::service {

TourTable::TourTable(int number, TourRecords &records, const TourTableTimes &times, TourReferee::SeedSource seeds,
                     QObject *parent)
    : QObject(parent), m_number(number), m_records(records), m_times(times), m_seeds(std::move(seeds))
{
    // Every seat's throttle starts with the same burst and spacing, and Join resets it for each
    // new client.
    m_chat.fill(TourChatThrottle(m_times.chatBurst, m_times.chatSpacingMs));
    // Each start() restarts the countdown, so the watch fires only after a whole wait with no
    // progress.
    m_watch.setSingleShot(true);
    connect(&m_watch, &QTimer::timeout, this, &TourTable::OnWatch);
    connect(&m_server, &QTcpServer::newConnection, this, &TourTable::OnNewConnection);
    // Gives the millisecond stamps for chat throttling and for the sweep's unjoined-since times.
    m_clock.start();
    connect(&m_sweep, &QTimer::timeout, this, &TourTable::SweepSeats);
    m_sweep.start(m_times.sweepMs);
}

TourTable::~TourTable()
{
    // The connections are children and are deleted only after this body, so they are cut off first
    // and their signals cannot reach a table that is being destroyed.
    for (TourSeatConnection *connection : findChildren<TourSeatConnection *>())
        connection->disconnect(this);
}

bool TourTable::listen(const QHostAddress &address, quint16 port)
{
    return m_server.listen(address, port);
}

void TourTable::close()
{
    m_server.close();
}

int TourTable::Joined() const
{
    int joined = 0;
    for (const TourSeatConnection *connection : m_seats)
        joined += connection ? 1 : 0;
    return joined;
}

void TourTable::OnNewConnection()
{
    // One newConnection can stand for several sockets, so the queue is drained.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        auto *connection = new TourSeatConnection(socket, this);
        connect(connection, &TourSeatConnection::frameReceived, this,
                [this, connection](const std::string &frame) { OnFrame(connection, frame); });
        connect(connection, &TourSeatConnection::closed, this, [this, connection] { OnClosed(connection); });
        // A connection that does not say which seat it is leaves again.
        QTimer::singleShot(m_times.joinWaitMs, connection, [this, connection] {
            if (connection->seat == 0)
                Drop(connection);
        });
    }
}

void TourTable::OnFrame(TourSeatConnection *connection, const std::string &frame)
{
    if (connection->seat == 0)
        Join(connection, frame);
    else
        OnSeatFrame(connection, frame);
}

void TourTable::Join(TourSeatConnection *connection, const std::string &frame)
{
    const auto message = DecodeTourFrame(frame);
    // Any decoded message other than a TourJoin yields nullptr and drops the connection.
    const auto *join = message ? std::get_if<TourJoin>(&*message) : nullptr;
    // A join names its seat twice; the seat must be free here and taken at the web calls.
    if (!join || join->seat != TourFrameSeat(frame) || m_phase != Phase::Seating || m_seats[size_t(join->seat - 1)]) {
        Drop(connection);
        return;
    }
    // The stored nick is the one the records hold for this seat, never one taken from the frame.
    const auto nick = m_records.SeatNick(m_number, join->seat);
    if (!nick) {
        Drop(connection);
        return;
    }
    connection->seat = join->seat;
    connection->nick = *nick;
    m_chat[size_t(join->seat - 1)].Reset();
    m_seats[size_t(join->seat - 1)] = connection;
    // For example, if seats 2 and 3 are already held and seat 1 joins, Joined() gives 3 and the
    // game begins.
    if (Joined() == 3)
        BeginGame();
}

void TourTable::BeginGame()
{
    for (int seat = 1; seat <= 3; ++seat)
        m_nicks[size_t(seat - 1)] = m_seats[size_t(seat - 1)]->nick;
    m_referee = std::make_unique<TourReferee>(m_number, m_seeds);
    m_phase = Phase::Playing;
    SendAll(EncodeTourFrame(m_referee->Begin()));
    WatchMoves();
}

void TourTable::OnSeatFrame(TourSeatConnection *connection, const std::string &frame)
{
    const int seat = connection->seat;
    if (m_phase == Phase::Recording)
        return; // the game is over; "e" follows once it is recorded
    const auto message = DecodeTourFrame(frame);
    // True in Playing and Finishing, because Recording has already returned.
    const bool playing = m_phase != Phase::Seating;
    if (!message || TourFrameSeat(frame) != seat) {
        // A client that breaks the frames during a game ends it; before, it is ignored.
        if (m_phase == Phase::Playing)
            Abort(seat, QStringLiteral("a frame that fits no message from seat %1").arg(seat));
        return;
    }
    if (std::holds_alternative<TourChat>(*message)) {
        // A flood is dropped here rather than handed to the two others.
        if (m_chat[size_t(seat - 1)].Allow(m_clock.elapsed()))
            Forward(seat, frame);
    } else if (std::holds_alternative<TourLeave>(*message)) {
        // In Playing or Finishing a leave aborts, so a finished game that is awaiting its result
        // goes unrecorded.
        if (playing) {
            Abort(seat, QStringLiteral("seat %1 left").arg(seat));
        } else {
            FreeSeatAtWeb(seat, connection->nick);
            Drop(connection);
        }
    } else if (IsTourMove(*message)) {
        if (m_phase == Phase::Playing)
            OnMove(connection, frame, *message);
        else if (m_phase == Phase::Finishing)
            Abort(seat, QStringLiteral("a move after the end from seat %1").arg(seat));
    } else if (const auto *next = std::get_if<TourNextDeal>(&*message)) {
        if (m_phase != Phase::Playing)
            return;
        // "bnext" out of its moment (a second click) deals nothing.
        if (const auto deal = m_referee->NextDeal(*next)) {
            SendAll(EncodeTourFrame(*deal));
            WatchMoves();
        }
    } else if (const auto *result = std::get_if<TourResult>(&*message)) {
        // Only seat 1's result counts, and only while Finishing; a result from any other seat is
        // ignored.
        if (m_phase == Phase::Finishing && seat == 1)
            FinishGame(&result->scores);
    } else if (std::holds_alternative<TourTimeOut>(*message)) {
        if (!playing)
            return;
        Forward(seat, frame);
        // The phase is set before the emit, so listeners of gameEnded already see Seating.
        m_phase = Phase::Seating;
        emit gameEnded(m_number, false, QStringLiteral("seat %1 ran out of time").arg(seat));
        Reset();
    }
}

void TourTable::OnMove(TourSeatConnection *connection, const std::string &frame, const TourMessage &move)
{
    const int seat = connection->seat;
    const TourVerdict verdict = m_referee->Play(move);
    if (verdict != TourVerdict::Apply) {
        Abort(seat, QStringLiteral("a move that does not fit from seat %1 (%2)").arg(seat).arg(int(verdict)));
        return;
    }
    Forward(seat, frame);
    // If the game is over, the next line restarts the same timer with resultWaitMs instead.
    WatchMoves();
    if (m_referee->Over()) {
        m_phase = Phase::Finishing;
        m_watch.start(m_times.resultWaitMs);
    }
}

void TourTable::Forward(int fromSeat, const std::string &frame)
{
    // fromSeat 0 matches no seat, so SendAll reaches every joined seat.
    for (int seat = 1; seat <= 3; ++seat)
        if (seat != fromSeat && m_seats[size_t(seat - 1)])
            m_seats[size_t(seat - 1)]->send(frame);
}

void TourTable::SendAll(const std::string &frame)
{
    Forward(0, frame);
}

void TourTable::FinishGame(const std::array<int, 3> *reported)
{
    // The table's own scores are the game as it was played here; a result
    // that says otherwise is not taken.
    const std::array<int, 3> scores = m_referee->Scores();
    QString why = reported ? QStringLiteral("played to its end") : QStringLiteral("played to its end, no result sent");
    // A differing report changes only `why`; the table's own scores are what get recorded.
    if (reported && *reported != scores)
        why = QStringLiteral("played to its end, seat 1 reported other scores");
    // Without a writer the record is written here and GameRecorded runs at once.
    if (!m_writer) {
        GameRecorded(m_records.RecordGame(m_nicks, scores), why);
        return;
    }
    // The write may be slow; the other tables' frames go on meanwhile.
    m_phase = Phase::Recording;
    m_watch.stop();
    m_writer->RecordGame(m_nicks, scores, this, [this, why](bool recorded) { GameRecorded(recorded, why); });
}

void TourTable::GameRecorded(bool recorded, QString why)
{
    if (!recorded)
        why += QStringLiteral(", NOT recorded (database)");
    // "e" goes to the seats still held, before Reset drops them.
    SendAll(EncodeTourFrame(TourGameOver{}));
    m_phase = Phase::Seating;
    emit gameEnded(m_number, recorded, why);
    Reset();
}

void TourTable::FreeSeatAtWeb(int seat, const std::string &nick)
{
    if (m_writer)
        m_writer->FreeSeat(m_number, seat, nick);
    else
        m_records.FreeSeat(m_number, seat, nick);
}

void TourTable::Abort(int seat, const QString &why)
{
    SendAll(EncodeTourFrame(TourAbort{seat}));
    m_phase = Phase::Seating;
    emit gameEnded(m_number, false, why);
    Reset();
}

void TourTable::Reset()
{
    m_watch.stop();
    m_phase = Phase::Seating;
    m_referee.reset();
    // Every held seat is freed at the web calls, so the players must take seats again for a next
    // game.
    for (int seat = 1; seat <= 3; ++seat) {
        if (TourSeatConnection *connection = m_seats[size_t(seat - 1)]) {
            m_seats[size_t(seat - 1)] = nullptr;
            FreeSeatAtWeb(seat, connection->nick);
            Drop(connection);
        }
    }
    m_nicks = {};
}

void TourTable::Drop(TourSeatConnection *connection)
{
    // Cut off first, so the closed signal that close() may raise does not re-enter OnClosed;
    // deleteLater is used because Drop often runs inside the connection's own signal.
    connection->disconnect(this);
    for (TourSeatConnection *&held : m_seats)
        if (held == connection)
            held = nullptr;
    connection->close();
    connection->deleteLater();
}

void TourTable::OnClosed(TourSeatConnection *connection)
{
    const int seat = connection->seat;
    // A connection that never joined, or is no longer held, simply goes.
    if (seat == 0 || m_seats[size_t(seat - 1)] != connection) {
        Drop(connection);
        return;
    }
    // The seat is freed at the web calls in every phase, before the phase decides what else
    // happens.
    FreeSeatAtWeb(seat, connection->nick);
    switch (m_phase) {
    case Phase::Seating:
        Drop(connection);
        break;
    case Phase::Playing:
        // Dropped before Abort, so the abort frame is not sent to it and Reset does not free its
        // seat a second time.
        Drop(connection);
        Abort(seat, QStringLiteral("seat %1 lost its connection").arg(seat));
        break;
    case Phase::Finishing:
        // The game is over: the others still get its end; seat 1 leaving ends the wait for its result.
        Drop(connection);
        // Seat 1's result can no longer come, so the table records its own scores now.
        if (seat == 1)
            FinishGame(nullptr);
        break;
    case Phase::Recording:
        // The others still get the game's end once it is recorded.
        Drop(connection);
        break;
    }
}

void TourTable::WatchMoves()
{
    m_watch.start(m_times.moveWaitMs);
}

void TourTable::OnWatch()
{
    if (m_phase == Phase::Finishing) {
        FinishGame(nullptr);
    } else if (m_phase == Phase::Playing) {
        const int awaited = m_referee->AwaitedSeat();
        // If no seat is awaited, seat 1 is named in the abort frame while `why` reads seat 0.
        Abort(awaited ? awaited : 1, QStringLiteral("no move from seat %1 in time").arg(awaited));
    }
}

} // namespace halvane::service

namespace halvane::service {

void TourTable::SweepSeats()
{
    for (int seat = 1; seat <= 3; ++seat) {
        const size_t k = size_t(seat - 1);
        const std::optional<std::string> nick = m_records.SeatNick(m_number, seat);
        if (TourSeatConnection *connection = m_seats[k]) {
            // Before the game a seat given up at the web calls is given up here too.
            if (m_phase == Phase::Seating && (!nick || *nick != connection->nick))
                Drop(connection);
            m_unjoinedNick[k].clear();
            continue;
        }
        if (!nick) {
            m_unjoinedNick[k].clear();
            continue;
        }
        const qint64 now = m_clock.elapsed();
        // A new or changed nick starts its own clock; seen at 15000 ms and still there at 75000
        // ms, 60000 ≥ seatWaitMs frees it.
        if (*nick != m_unjoinedNick[k]) {
            m_unjoinedNick[k] = *nick;
            m_unjoinedSince[k] = now;
        } else if (now - m_unjoinedSince[k] >= m_times.seatWaitMs) {
            // Taken at the web calls and never joined here: the lobby that took it is gone.
            FreeSeatAtWeb(seat, *nick);
            // Cleared so that if the records still show the seat as taken, the wait starts over
            // instead of freeing it on every sweep.
            m_unjoinedNick[k].clear();
        }
    }
}

} // namespace halvane::service
