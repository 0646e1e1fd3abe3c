/*
 * Connects a server table session to the table's game flow. Flow events come in through Forward:
 * they record final scores, re-arm a deferred clock update and send only the local player's own
 * moves. Session frames are queued through the base's Receive. ReadyFor and Apply then take each
 * one once the table is still, check it and hand it to the remote seat that made it. Any abort,
 * time-out or lost connection calls Leave, which clears the clock and closes the session.
 */
#include "TourTableLink.h"

#include "TourTableSession.h"
#include "net/codec/TourFrameCodec.h"
#include "net/codec/TourMoveCheck.h"
#include "net/codec/TourSeats.h"

namespace halvane {

TourTableLink::TourTableLink(GameFlow &flow, RemoteSeat &seat1, RemoteSeat &seat2, ReceivedDeals &deals,
                             TourTableSession &session, QObject *parent)
    : PeerTableLink(flow, seat1, seat2, &deals, [this](const TableEvent &event) { Forward(event); }, parent),
      m_session(session)
{
    m_ownSeat = session.OnlineSeat();
    m_table = session.TableNumber();
    // The clock is set once the step that moved the table has ended.
    m_clockCheck.setSingleShot(true);
    // With a zero interval the check runs on the next event-loop pass. Several events in one step
    // re-arm the same shot and end in a single UpdateClock.
    m_clockCheck.setInterval(0);
    connect(&m_clockCheck, &QTimer::timeout, this, &TourTableLink::UpdateClock);
    connect(&m_clock, &TourMoveClock::ownTimeOut, this, &TourTableLink::OnOwnTimeOut);

    connect(&session, &TourTableSession::dealReceived, this,
            [this](const QByteArray &frame) { Receive({Received::Kind::Deal, 1, frame}); });
    connect(&session, &TourTableSession::moveReceived, this,
            [this](const QByteArray &frame) { Receive({Received::Kind::Move, 1, frame}); });
    connect(&session, &TourTableSession::gameOver, this, [this] { Receive({Received::Kind::End, 1, {}}); });
    connect(&session, &TourTableSession::chatReceived, this, [this](int seat, const QByteArray &line) {
        // The session reports online seats; the window's signals always carry table seats as seen
        // from this client.
        emit chatReceived(TableSeatOfOnline(m_ownSeat, seat), line);
    });
    connect(&session, &TourTableSession::aborted, this, [this](int seat) {
        BrokenOff();
        emit aborted(TableSeatOfOnline(m_ownSeat, seat));
    });
    connect(&session, &TourTableSession::timedOut, this, [this](int seat) {
        BrokenOff();
        emit timedOut(TableSeatOfOnline(m_ownSeat, seat));
    });
    connect(&session, &TourTableSession::connectionLost, this, [this] {
        // After this client has left or the table was broken off, the socket closing is expected
        // and is not reported again.
        if (m_left || m_interrupted)
            return;
        BrokenOff();
        emit connectionLost();
    });
}

TourTableLink::~TourTableLink() = default;

void TourTableLink::FinishGame()
{
    if (m_left)
        return;
    // Only online seat 1 reports the result. It does so only once a GameOver event has supplied
    // the scores and only if the table is not already at stage 10. markOver keeps the following
    // close from counting as a lost connection.
    if (m_ownSeat == 1 && m_scoresKnown && m_session.Stage() != 10) {
        Send(TourResult{m_finalScores, m_ownSeat});
        m_session.markOver();
    }
    Leave();
}

void TourTableLink::SendChat(const std::string &line)
{
    if (!m_left && !line.empty())
        Send(TourChat{line, m_ownSeat});
}

void TourTableLink::Leave()
{
    // Nothing is stopped unless the base's LeaveTable returns true.
    if (!LeaveTable())
        return;
    m_clockCheck.stop();
    m_clock.Clear();
    // Disconnecting before close() keeps the session's connectionLost and closed signals from
    // reaching this link while it tears down.
    m_session.disconnect(this);
    m_session.close();
}

// --- sending -----------------------------------------------------------------

void TourTableLink::Forward(const TableEvent &event)
{
    if (m_left)
        return;
    // Every event re-arms the deferred clock update, so the clock follows whatever state the
    // current step ends in.
    m_clockCheck.start();
    if (event.kind == TableEventKind::GameOver) {
        for (int seat = 1; seat <= 3; ++seat)
            m_finalScores[size_t(OnlineSeatAtTable(m_ownSeat, seat) - 1)] = event.scores[size_t(seat - 1)];
        m_scoresKnown = true;
    }
    // A client sends only what its own player did; online seat 1 alone paces the table.
    if (!event.local || event.seat != 3)
        return;
    // Start, trick acknowledgement and next-deal requests pace the whole table, so only online
    // seat 1 sends them; other seats' clients drop these events.
    const bool pacer = m_ownSeat == 1;
    switch (event.kind) {
    case TableEventKind::ContractOrdered:
        Send(TourContractOrdered{event.order, m_ownSeat});
        break;
    case TableEventKind::CardPlayed:
        Send(TourCardPlayed{event.slot, m_ownSeat});
        break;
    case TableEventKind::StartPressed:
        if (pacer)
            Send(TourStartPressed{m_ownSeat});
        break;
    case TableEventKind::TrickCollected:
        if (pacer)
            Send(TourTrickAcknowledged{m_ownSeat});
        break;
    case TableEventKind::NextDealAsked:
        if (pacer)
            Send(TourNextDeal{m_ownSeat});
        break;
    default:
        break;
    }
}

void TourTableLink::Send(const TourMessage &message)
{
    m_session.send(message);
}

// --- receiving ---------------------------------------------------------------

bool TourTableLink::ReadyFor(const Received &next) const
{
    // A deal waits for a fully settled table; every other frame only needs the base's AtRest.
    return next.kind == Received::Kind::Deal ? SettledForDeal() : AtRest();
}

bool TourTableLink::Apply(const Received &received)
{
    switch (received.kind) {
    case Received::Kind::Deal: return ApplyDeal(received.bytes);
    case Received::Kind::Move: return ApplyMove(received.bytes);
    case Received::Kind::End: ApplyEnd(); return true;
    }
    return true;
}

bool TourTableLink::SettledForDeal() const
{
    const GameFlowState &s = m_flow.State();
    // Both remote seats must have used up their queued moves and the flow must be idle. A turn of
    // DealOver also holds the next deal back.
    return !m_flow.Busy() && m_seat1.Waiting() == 0 && m_seat2.Waiting() == 0 && s.Turn != TurnState::DealOver;
}

bool TourTableLink::ApplyDeal(const QByteArray &frame)
{
    const auto message = DecodeTourFrame(View(frame));
    const auto *deal = message ? std::get_if<TourDeal>(&*message) : nullptr;
    // The server deals only when the table waits for a deal: the first one,
    // or the next once the deal before is settled.
    const GameFlowState &s = m_flow.State();
    const bool awaited = !s.GameRunning || s.DealPending || s.Turn == TurnState::DealSettled;
    // A frame that is no valid deal, arrives while an earlier deal is still waiting, or comes when
    // the table expects none is refused with false.
    if (!deal || !CheckTourDeal(*deal) || m_deals->Waiting() > 0 || !awaited)
        return false;
    m_deals->Receive(SourcedDeal{HandsFromTourDeal(*deal, m_ownSeat), TourTableOptions(m_table)});
    if (++m_dealsReceived == 1)
        emit firstDeal();
    // A firstDeal handler may have left the table; after that the flow and the clock are left
    // alone.
    if (m_left)
        return true;
    m_flow.PeerReady();
    m_clockCheck.start();
    return true;
}

bool TourTableLink::ApplyMove(const QByteArray &frame)
{
    const auto message = DecodeTourFrame(View(frame));
    // Undecodable frames are consumed with true, so they are dropped rather than refused.
    if (!message)
        return true;
    const GameFlowState &s = m_flow.State();
    const TourVerdict verdict = CheckTourMove(s, m_ownSeat, *message);
    if (verdict == TourVerdict::NotAMove)
        return true;
    if (verdict != TourVerdict::Apply)
        return false;
    if (const auto *card = std::get_if<TourCardPlayed>(&*message))
        return HandOver(RemoteAt(s.Turn), PeerMove::Played(s.hand(s.Turn).card(card->slot)));
    if (const auto *order = std::get_if<TourContractOrdered>(&*message))
        return HandOver(RemoteAt(s.Deal.dealLeader), PeerMove::Ordered(order->contract));
    // Start and trick acknowledgements always come from online seat 1, so they go to whichever
    // table seat that player holds here.
    if (std::holds_alternative<TourStartPressed>(*message))
        return HandOver(RemoteAt(TableSeatOfOnline(m_ownSeat, 1)), PeerMove::Paced(PaceStep::Start));
    if (std::holds_alternative<TourTrickAcknowledged>(*message))
        return HandOver(RemoteAt(TableSeatOfOnline(m_ownSeat, 1)), PeerMove::Paced(PaceStep::CollectTrick));
    // Any other message the check lets through has no remote step and is refused.
    return false;
}

void TourTableLink::ApplyEnd()
{
    // The server's end closes the game of every seat but online seat 1, who closes it itself.
    if (RemoteSeat *seat = RemoteAt(TableSeatOfOnline(m_ownSeat, 1))) {
        seat->Receive(PeerMove::Paced(PaceStep::CloseGame));
        m_flow.PeerReady();
    }
    m_clock.Clear();
    emit gameOver();
}

// Only table seats 1 and 2 are remote; seat 3 is the local player and gives null.
RemoteSeat *TourTableLink::RemoteAt(int tableSeat) const
{
    if (tableSeat == 1)
        return &m_seat1;
    if (tableSeat == 2)
        return &m_seat2;
    return nullptr;
}

void TourTableLink::UpdateClock()
{
    if (m_left)
        return;
    // A result of 0 means no clock should run. Any other seat restarts from the full turn length,
    // even if it is the same seat as before.
    const int seat = TourClockSeat(m_flow.State(), m_ownSeat);
    if (seat == 0)
        m_clock.Clear();
    else
        m_clock.Restart(seat);
}

void TourTableLink::OnOwnTimeOut()
{
    if (m_left)
        return;
    // The time-out frame must go out before Leave closes the session, because a closed session
    // sends nothing.
    Send(TourTimeOut{m_ownSeat});
    m_session.markOver();
    // Setting m_interrupted before Leave makes the session's connectionLost handler ignore the
    // close that follows.
    m_interrupted = true;
    Leave();
    emit ownTimeOut();
}

void TourTableLink::BrokenOff()
{
    // The flag is set first for the same reason as in OnOwnTimeOut: the close that Leave causes
    // must not also be reported as a lost connection.
    m_interrupted = true;
    Leave();
}

} // namespace halvane
