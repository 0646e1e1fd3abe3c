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

#include "PeerTableLink.h"
#include "net/codec/LanMessage.h"
#include "net/codec/LanMoveCheck.h"

#include <string>

namespace halvane {

class LanGuest;
class LanHost;

class LanTableLink : public PeerTableLink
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

    // This machine leaves the game ("Exit to menu", the end of the game):
    // the session closes, nothing more is sent or applied.
    void Leave() override;

    // The view of the table a received move is checked against.
    LanTableView TableView() const;

private:
    LanTableLink(GameFlow &flow, RemoteSeat &seat1, RemoteSeat &seat2, ReceivedDeals *deals, QObject *parent);
    void Forward(const TableEvent &event);
    void ForwardFromHost(const TableEvent &event);
    void ForwardFromGuest(const TableEvent &event);
    void Send(const LanMessage &message);

    // A deal waits in the deal source until the table takes it; a move is
    // judged only once the table stands still (the LAN seat of the
    // connection it came over is its `from`).
    bool ReadyFor(const Received &next) const override { return next.kind == Received::Kind::Deal || AtRest(); }
    bool Apply(const Received &received) override;
    void Drained() override;
    bool ApplyDeal(const QByteArray &text);
    bool ApplyMove(int from, const QByteArray &text);
    RemoteSeat *RemoteAt(int tableSeat) const;
    void PeerGone();

    LanHost *m_host = nullptr;
    LanGuest *m_guest = nullptr;
    int m_ownLanSeat = 1;
    bool m_peerGone = false;
};

} // namespace halvane
