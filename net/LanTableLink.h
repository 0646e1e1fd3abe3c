#pragma once
// Joins a LAN session (this machine's LanHost or LanGuest) to the game flow
// of its table. What the table does is sent as LAN messages: the host's
// deals, the moves made here (the local player's, and on the host its
// computer's for an empty seat, in the host's name), the start of a deal by
// its leader and the host's "Ok". What arrives is checked against the table
// as it stands when its turn comes (LanMoveCheck) and put into the sender's
// remote seat, so the flow applies it through the same step a local move
// takes. A move that does not fit, a peer that drops or the host's "abort"
// while the game runs ends it here with `interrupted`, and this machine
// leaves the session, which ends it on the other machines too.

// Qt first: moc cannot parse <compare> (core's headers) unless Qt has read it already.
#include <QByteArray>
#include <QObject>
#include <QTimer>

#include "core/GameFlow.h"
#include "core/ReceivedDeals.h"
#include "core/RemoteSeat.h"
#include "net/codec/LanMessage.h"
#include "net/codec/LanMoveCheck.h"

#include <deque>
#include <string>

namespace halvane {

class LanGuest;
class LanHost;

class LanTableLink : public QObject
{
    Q_OBJECT
public:
    // The remote seats are the flow's table seats 1 and 2 (on a host with one
    // guest seat 2 is the computer's and `seat2` stays unused).
    LanTableLink(GameFlow &flow, RemoteSeat &seat1, RemoteSeat &seat2, LanHost &host, QObject *parent = nullptr);
    LanTableLink(GameFlow &flow, RemoteSeat &seat1, RemoteSeat &seat2, ReceivedDeals &deals, LanGuest &guest,
                 QObject *parent = nullptr);
    ~LanTableLink() override;

    int OwnLanSeat() const { return m_ownLanSeat; }
    // The game was broken off (a peer gone, "abort", a move that does not fit).
    bool Interrupted() const { return m_interrupted; }
    // Received messages not yet applied.
    int Pending() const { return int(m_inbox.size()); }

    // This machine leaves the game ("Exit to menu", the end of the game):
    // the session closes, nothing more is sent or applied.
    void Leave();

    // The view of the table a received move is checked against.
    LanTableView TableView() const;

signals:
    // The game ends here before its end; the window tells the player.
    void interrupted();

private:
    struct Received {
        int from = 1;        // the LAN seat of the connection it came over
        QByteArray text;
        bool deal = false;
    };

    LanTableLink(GameFlow &flow, RemoteSeat &seat1, RemoteSeat &seat2, QObject *parent);
    void Forward(const TableEvent &event);
    void ForwardFromHost(const TableEvent &event);
    void ForwardFromGuest(const TableEvent &event);
    void Send(const LanMessage &message);

    void Receive(int from, const QByteArray &text, bool deal);
    void Drain();
    // Whether the table stands where a received move can be judged.
    bool AtRest() const;
    bool ApplyDeal(const QByteArray &text);
    bool ApplyMove(int from, const QByteArray &text);
    RemoteSeat *RemoteAt(int tableSeat) const;
    void PeerGone();
    void Interrupt();

    GameFlow &m_flow;
    RemoteSeat &m_seat1;
    RemoteSeat &m_seat2;
    ReceivedDeals *m_deals = nullptr;
    LanHost *m_host = nullptr;
    LanGuest *m_guest = nullptr;
    int m_ownLanSeat = 1;
    std::deque<Received> m_inbox;
    QTimer m_retry;
    bool m_peerGone = false;
    bool m_interrupted = false;
    bool m_left = false;
};

} // namespace halvane
