#pragma once
// The host of a LAN game (ServerSocket1): listens for guests, seats at most two
// of them by the join handshake, and relays the table's traffic. Guest
// connection 0 is LAN seat 2, connection 1 LAN seat 3.

#include "net/codec/LanSeats.h"

#include <QHostAddress>
#include <QObject>
#include <QByteArray>

#include <array>
#include <string>
#include <vector>

class QTcpServer;

namespace halvane {

class LanPeerSession;

class LanHost : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxGuests = 2;
    // Connections that have not yet asked to join. A newcomer beyond them
    // pushes the oldest out, so idle connections cannot keep a guest away.
    static constexpr int MaxPendingConnections = 4;

    // `hostName`: the host player's name (Windows-1251).
    explicit LanHost(const std::string &hostName, QObject *parent = nullptr);
    ~LanHost() override;

    // Start hosting: activates ServerSocket1 on the port (0 picks a free one).
    bool listen(quint16 port, const QHostAddress &address = QHostAddress::Any);
    quint16 port() const;
    QString errorString() const;
    // Leave: deactivates ServerSocket1 and closes every connection.
    void stop();

    // The first deal closes the join phase: later connections are turned away.
    void closeJoining();
    bool joining() const { return m_joining; }
    // While a game runs, a guest dropping sends "abort" to the other guest.
    void setGameRunning(bool running) { m_gameRunning = running; }

    // Seated guests minus one: -1 none, 0 one, 1 two.
    int GuestCount() const { return m_guestCount; }
    const SeatNames &seatNames() const { return m_seatNames; }

    // Sends a text to the table from LAN seat `origin` (1 for the host's own and
    // its computer's moves): to every seated guest but the origin.
    void SendToTable(int origin, const std::string &text);
    void sendChat(const std::string &text);
    void sendAbort();

signals:
    void guestSeated(int lanSeat);
    // A move of a seated guest, already relayed to the other guest.
    void moveReceived(int lanSeat, const QByteArray &move);
    // A chat line of a seated guest, already relayed: the text after "s" and the seat.
    void chatReceived(int lanSeat, const QByteArray &text);
    // A seated guest's connection ended (closed, dropped or cut for breaking the protocol).
    void guestLeft(int lanSeat);

private:
    void onNewConnection();
    void onPendingMessage(LanPeerSession *session, const QByteArray &text);
    void onGuestMessage(int index, const QByteArray &text);
    void onGuestMoves(int index, const QByteArray &text);
    void seatGuest(LanPeerSession *session, const std::string &name);
    void dropPending(LanPeerSession *session);
    void onGuestClosed(int index);
    std::string hostName() const { return m_seatNames.at(3); }

    QTcpServer *m_server;
    std::vector<LanPeerSession *> m_pending;
    std::array<LanPeerSession *, MaxGuests> m_guests{};
    std::array<std::string, MaxGuests> m_guestNames;
    SeatNames m_seatNames;
    int m_guestCount = -1;
    bool m_joining = true;
    bool m_gameRunning = false;
};

} // namespace halvane
