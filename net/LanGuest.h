#pragma once
// A guest of a LAN game (ClientSocket1): joins the host, takes the seat it is
// granted and hands the host's deals, moves and chat to the table.

#include "net/codec/LanSeats.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <string>

namespace halvane {

class LanPeerSession;
struct LanSeatGrant;

class LanGuest : public QObject
{
    Q_OBJECT
public:
    explicit LanGuest(const std::string &name, QObject *parent = nullptr);
    ~LanGuest() override;

    // Join: connects and, once connected, sends the join request. JoinPending is
    // set from here until a seat is granted.
    void join(const QString &address, quint16 port);
    // Leave: closes the connection (no signal follows).
    void leave();

    bool JoinPending() const { return m_joinPending; }
    bool seated() const { return m_lanStage == 2; }
    bool connected() const;
    int LanSeat() const { return m_lanSeat; }
    // 0 while LAN seat 3 is the host's computer, 1 once a second guest sits there.
    int GuestCount() const { return m_guestCount; }
    const SeatNames &seatNames() const { return m_seatNames; }

    // A move text of this table ("h..."), sent to the host.
    void sendMove(const std::string &move);
    // A chat line of this player: "s", this seat, the text.
    void sendChat(const std::string &text);

signals:
    void seatGranted(int lanSeat);
    void seatNamesChanged();
    void dealReceived(const QByteArray &deal);
    void moveReceived(const QByteArray &move);
    void chatReceived(int lanSeat, const QByteArray &text);
    // The host ended the game ("abort").
    void aborted();
    // The connection could not be made or broke before the seat was granted.
    void joinFailed();
    // The connection to the host ended after the seat was granted.
    void hostLeft();

private:
    void onMessage(const QByteArray &text);
    void onClosed();
    void takeSeat(const LanSeatGrant &grant);

    std::string m_name;
    LanPeerSession *m_session = nullptr;
    SeatNames m_seatNames;
    int m_lanSeat = 2;
    int m_lanStage = 0;
    int m_guestCount = 0;
    bool m_joinPending = false;
};

} // namespace halvane
