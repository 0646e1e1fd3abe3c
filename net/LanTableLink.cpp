/*
 * Bridges a LanHost or a LanGuest to the table's game flow through PeerTableLink. Events of the
 * table arrive through seat 1's forward into Forward, which encodes what this machine did as LAN
 * messages and sends it; deals and moves from the session go into the inbox through Receive and
 * come back through Apply once ReadyFor allows. Exactly one of m_host and m_guest is set, and that
 * choice selects the sending and receiving paths. A lost peer is noted in m_peerGone and broken
 * off only once everything received before it has been played.
 */
#include "LanTableLink.h"

#include "LanGuest.h"
#include "LanHost.h"
#include "net/codec/LanMessageCodec.h"
#include "net/codec/LanSeats.h"

#include <string_view>

namespace halvane {

LanTableLink::LanTableLink(GameFlow &flow, RemoteSeat &seat1, RemoteSeat &seat2, ReceivedDeals *deals,
                           QObject *parent)
    : PeerTableLink(flow, seat1, seat2, deals, [this](const TableEvent &event) { Forward(event); }, parent)
{
}

LanTableLink::LanTableLink(GameFlow &flow, RemoteSeat &seat1, RemoteSeat &seat2, LanHost &host, QObject *parent)
    : LanTableLink(flow, seat1, seat2, nullptr, parent)
{
    m_host = &host;
    // The host is always LAN seat 1.
    m_ownLanSeat = 1;
    // The host's peer passes the whole deal on.
    m_seat1.SetSeesWholeDeal(true);
    connect(&host, &LanHost::moveReceived, this,
            [this](int lanSeat, const QByteArray &move) { Receive({Received::Kind::Move, lanSeat, move}); });
    connect(&host, &LanHost::guestLeft, this, [this](int) { PeerGone(); });
}

LanTableLink::LanTableLink(GameFlow &flow, RemoteSeat &seat1, RemoteSeat &seat2, ReceivedDeals &deals,
                           LanGuest &guest, QObject *parent)
    : LanTableLink(flow, seat1, seat2, &deals, parent)
{
    m_guest = &guest;
    // Read once here, so the guest should already hold its granted seat.
    m_ownLanSeat = guest.LanSeat();
    connect(&guest, &LanGuest::dealReceived, this,
            [this](const QByteArray &deal) { Receive({Received::Kind::Deal, 1, deal}); });
    connect(&guest, &LanGuest::moveReceived, this,
            [this](const QByteArray &move) { Receive({Received::Kind::Move, 1, move}); });
    connect(&guest, &LanGuest::aborted, this, &LanTableLink::PeerGone);
    connect(&guest, &LanGuest::hostLeft, this, &LanTableLink::PeerGone);
}

LanTableLink::~LanTableLink() = default;

void LanTableLink::Leave()
{
    // LeaveTable answers false on a second call, so the session is shut down only once.
    if (!LeaveTable())
        return;
    if (m_host) {
        // Detaching first keeps guestLeft from the closing sessions away from PeerGone.
        m_host->disconnect(this);
        m_host->setGameRunning(false);
        m_host->stop();
    }
    if (m_guest) {
        m_guest->disconnect(this);
        m_guest->leave();
    }
}

LanTableView LanTableLink::TableView() const
{
    const GameFlowState &s = m_flow.State();
    LanTableView view;
    view.ownLanSeat = m_ownLanSeat;
    // On a guest m_host is null, so the guest's count is used.
    view.guestCount = m_host ? m_host->GuestCount() : m_guest->GuestCount();
    view.turn = s.Turn;
    view.awaitingStart = s.StartButtonState == 1;
    view.orderPending = s.OrderPending;
    view.dealLeader = s.Deal.dealLeader;
    view.longGame = s.Setup.Options.longGame;
    view.deal = s.Deal;
    view.ordered = s.Game.orderedSets;
    return view;
}

// --- sending -----------------------------------------------------------------

void LanTableLink::Forward(const TableEvent &event)
{
    if (m_left)
        return;
    if (m_host)
        ForwardFromHost(event);
    else
        ForwardFromGuest(event);
}

void LanTableLink::ForwardFromHost(const TableEvent &event)
{
    // Moves of the guests were relayed by the session as they came.
    if (!event.local)
        return;
    // The table seat of the event is turned into the LAN seat that sends it.
    const int sender = LanSenderOf(TableView(), event.seat);
    switch (event.kind) {
    case TableEventKind::DealLaidOut:
        Send(LanDealFromHands(event.hands, event.options));
        // The first deal ends the join phase and marks the game as running, so a dropping guest
        // now triggers "abort".
        m_host->closeJoining();
        m_host->setGameRunning(true);
        break;
    case TableEventKind::ContractOrdered:
        Send(LanContractOrdered{event.order, sender});
        break;
    case TableEventKind::CardPlayed:
        Send(LanCardPlayed{event.slot, sender});
        break;
    case TableEventKind::StartPressed:
        // The host's start and its trick acknowledgement always go out as seat 1.
        Send(LanStartPressed{1});
        break;
    case TableEventKind::TrickCollected:
        Send(LanTrickAcknowledged{1});
        break;
    case TableEventKind::GameOver:
        m_host->setGameRunning(false);
        break;
    default:
        break;
    }
}

void LanTableLink::ForwardFromGuest(const TableEvent &event)
{
    // A guest sends only what its own player did.
    if (!event.local || event.seat != 3)
        return;
    switch (event.kind) {
    case TableEventKind::ContractOrdered:
        Send(LanContractOrdered{event.order, m_ownLanSeat});
        break;
    case TableEventKind::CardPlayed:
        Send(LanCardPlayed{event.slot, m_ownLanSeat});
        break;
    case TableEventKind::StartPressed:
        // The deal this guest leads.
        Send(LanStartPressed{m_ownLanSeat});
        break;
    default:
        break;
    }
}

void LanTableLink::Send(const LanMessage &message)
{
    const std::string text = EncodeLanMessage(message);
    if (m_host)
        m_host->SendToTable(1, text);
    else
        m_guest->sendMove(text);
}

// --- receiving ---------------------------------------------------------------

bool LanTableLink::Apply(const Received &received)
{
    return received.kind == Received::Kind::Deal ? ApplyDeal(received.bytes) : ApplyMove(received.from, received.bytes);
}

void LanTableLink::Drained()
{
    // A peer lost while messages were still queued is handled again once the inbox has drained.
    if (m_peerGone)
        PeerGone();
}

bool LanTableLink::ApplyDeal(const QByteArray &text)
{
    const auto message = DecodeLanMessage(View(text));
    const auto *deal = message ? std::get_if<LanDeal>(&*message) : nullptr;
    // The host deals again only after every move of the deal before: a deal
    // arriving while another still waits to be laid out does not fit.
    if (!deal || !CheckLanDeal(*deal) || m_deals->Waiting() > 0)
        return false;
    // Only three options come from the deal; the rest stay as set up on this table.
    GameOptions options = m_flow.State().Setup.Options;
    options.orderedKing = deal->orderedKing;
    options.longGame = deal->longGame;
    options.playEralash = deal->playEralash;
    // The hands are placed relative to this machine's LAN seat.
    m_deals->Receive(SourcedDeal{HandsFromLanDeal(*deal, m_ownLanSeat), options});
    m_flow.PeerReady();
    return true;
}

bool LanTableLink::ApplyMove(int from, const QByteArray &text)
{
    const auto message = DecodeLanMessage(View(text));
    // Returning true lets draining go on; only false breaks the game off.
    if (!message || !IsLanMove(*message))
        return true; // not a move: nothing for the table
    const LanTableView view = TableView();
    const LanVerdict verdict = CheckLanMove(view, *message, from);
    if (verdict == LanVerdict::Ignore)
        return true;
    // Any verdict other than Apply or Ignore makes Drain interrupt the game.
    if (verdict != LanVerdict::Apply)
        return false;
    if (const auto *card = std::get_if<LanCardPlayed>(&*message))
        return HandOver(RemoteAt(view.turn), PeerMove::Played(m_flow.State().hand(view.turn).card(card->slot)));
    if (const auto *order = std::get_if<LanContractOrdered>(&*message))
        return HandOver(RemoteAt(view.dealLeader), PeerMove::Ordered(order->contract));
    if (std::holds_alternative<LanStartPressed>(*message))
        return HandOver(RemoteAt(view.dealLeader), PeerMove::Paced(PaceStep::Start));
    // The acknowledgement goes to the remote seat where LAN seat 1, the host, sits on this table.
    if (std::holds_alternative<LanTrickAcknowledged>(*message))
        return HandOver(RemoteAt(TableSeatOfLan(m_ownLanSeat, 1)), PeerMove::Paced(PaceStep::CollectTrick));
    return false;
}

RemoteSeat *LanTableLink::RemoteAt(int tableSeat) const
{
    // On a host with one guest, table seat 2 is the computer's.
    if (tableSeat == 1)
        return &m_seat1;
    // On a host with one guest, table seat 2 gives null, so HandOver fails and the game is broken
    // off.
    if (tableSeat == 2 && (m_guest || m_host->GuestCount() >= 1))
        return &m_seat2;
    return nullptr;
}

void LanTableLink::PeerGone()
{
    // Set even when returning early, so Drained calls this again after the inbox empties.
    m_peerGone = true;
    if (m_left || m_interrupted)
        return;
    const GameFlowState &s = m_flow.State();
    // Nothing is broken off when no game runs or it has reached its end.
    if (!s.GameRunning || s.GameFinished)
        return;
    // What came before the connection ended is played first; a game that
    // then still lacks its end was broken off.
    const bool settling = m_flow.Busy() || m_seat1.Waiting() > 0 || m_seat2.Waiting() > 0
                          || (m_deals && m_deals->Waiting() > 0) || s.Turn == TurnState::DealOver;
    // The retry timer reruns Drain, whose Drained calls this again, until nothing waits and
    // Interrupt follows.
    if (Pending() > 0 || settling) {
        if (!m_retry.isActive())
            m_retry.start();
        return;
    }
    Interrupt();
}

} // namespace halvane
