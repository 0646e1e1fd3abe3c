#pragma once
// One connection to a table of the game server (the main window's `CS`). It
// owns its socket, joins table n at the server's base port + n as its online
// seat ("connect" + seat once the connection is up), frames what it sends,
// reassembles what arrives by the frames' fixed length (a deal by its own),
// and reports each frame and the end of the connection as a signal, in order.
//
// `Stage()` is the table's `TableStage`: 0 idle, 1 connecting, 2 joined, 10
// the table's game is over or broken off ("e", "abort", a time-out). After 10
// the connection's end is no loss and a late "abort" changes nothing.

#include "net/codec/TourFrameReader.h"
#include "net/codec/TourMessage.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <string>
#include <vector>

class QTcpSocket;

namespace halvane {

class TourTableSession : public QObject
{
    Q_OBJECT
public:
    explicit TourTableSession(QObject *parent = nullptr);
    ~TourTableSession() override;

    // Connects to table `table` (1..10) at `basePort` + `table` as online seat `seat` (1..3).
    void join(const QString &host, quint16 basePort, int table, int seat);
    // Sends one message (with this seat's digit as the message says); frames
    // sent while the connection is still opening go out, in order, after the
    // join. Nothing once the connection is closed.
    void send(const TourMessage &message);
    // "disA" and the end of the connection (the lobby leaves the table).
    void leave();
    // Ends the connection with no word; `closed` follows once.
    void close();
    // The table's game ended here (own time-out, result sent): stage 10.
    void markOver() { m_stage = 10; }

    int Stage() const { return m_stage; }
    int OnlineSeat() const { return m_seat; }
    int TableNumber() const { return m_table; }
    bool isConnected() const;

signals:
    // The join is sent (stage 2).
    void joined();
    // A deal ("b...", 91 characters).
    void dealReceived(const QByteArray &frame);
    // A move frame of another seat ("h...", 20 characters).
    void moveReceived(const QByteArray &frame);
    // A chat line of another seat (cut at its first "#").
    void chatReceived(int onlineSeat, const QByteArray &line);
    // "e": the table's game is over.
    void gameOver();
    // "abort" + seat: that player left (or was put out for a move that does not fit).
    void aborted(int onlineSeat);
    // A forwarded "TOut": that player's clock ran out.
    void timedOut(int onlineSeat);
    // The connection ended before the table's game did.
    void connectionLost();
    // The connection failed (refused, unreachable, reset): the lobby's `JoinPending`.
    void socketError(const QString &reason);
    // The connection is over, for whatever reason; sent once per join.
    void closed();

private:
    void onConnected();
    void onReadyRead();
    void onError();
    void finish();
    void handle(const std::string &frame);

    QTcpSocket *m_socket = nullptr;
    TourFrameReader m_reader{TourFrameReader::From::Server};
    std::vector<std::string> m_queue;
    int m_stage = 0;
    int m_seat = 1;
    int m_table = 1;
    bool m_open = false;
};

} // namespace halvane
