#include "PeerTableLink.h"

namespace halvane {

namespace {
// How soon a received message is looked at again while the table is not ready for it.
constexpr int RetryMs = 5;
// A deal holds at most some forty moves; a peer or a server that runs far
// ahead of the table is flooding it.
constexpr size_t MaxWaiting = 512;
} // namespace

PeerTableLink::PeerTableLink(GameFlow &flow, RemoteSeat &seat1, RemoteSeat &seat2, ReceivedDeals *deals,
                             RemoteSeat::Forward forward, QObject *parent)
    : QObject(parent), m_flow(flow), m_seat1(seat1), m_seat2(seat2), m_deals(deals)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(RetryMs);
    connect(&m_retry, &QTimer::timeout, this, &PeerTableLink::Drain);
    m_seat1.SetForward(std::move(forward));
    m_seat2.SetForward({});
}

PeerTableLink::~PeerTableLink()
{
    if (!m_left) {
        m_seat1.SetForward({});
        m_seat2.SetForward({});
    }
}

void PeerTableLink::Receive(const Received &received)
{
    if (m_left || m_interrupted)
        return;
    if (m_inbox.size() >= MaxWaiting) {
        Interrupt();
        return;
    }
    m_inbox.push_back(received);
    Drain();
}

bool PeerTableLink::AtRest() const
{
    const GameFlowState &s = m_flow.State();
    if (m_flow.Busy() || m_seat1.Waiting() > 0 || m_seat2.Waiting() > 0)
        return false;
    if (m_deals && m_deals->Waiting() > 0)
        return false;
    // A deal awaited, or a finished deal the heartbeat has still to settle.
    return !s.DealPending && s.Turn != TurnState::DealOver;
}

void PeerTableLink::Drain()
{
    if (m_left || m_interrupted)
        return;
    while (!m_inbox.empty()) {
        if (!ReadyFor(m_inbox.front())) {
            m_retry.start();
            return;
        }
        const Received taken = m_inbox.front();
        m_inbox.pop_front();
        if (!Apply(taken)) {
            Interrupt();
            return;
        }
        if (m_left || m_interrupted)
            return;
    }
    Drained();
}

bool PeerTableLink::HandOver(RemoteSeat *seat, const PeerMove &move)
{
    if (!seat)
        return false;
    seat->Receive(move);
    m_flow.PeerReady();
    return m_flow.Busy() || seat->Waiting() == 0;
}

bool PeerTableLink::LeaveTable()
{
    if (m_left)
        return false;
    m_left = true;
    m_retry.stop();
    // The seats may serve the next game's link while this one is on its way out.
    m_seat1.SetForward({});
    m_seat2.SetForward({});
    m_inbox.clear();
    m_seat1.Clear();
    m_seat2.Clear();
    if (m_deals)
        m_deals->Clear();
    return true;
}

void PeerTableLink::Interrupt()
{
    if (m_interrupted)
        return;
    m_interrupted = true;
    Leave();
    emit interrupted();
}

} // namespace halvane
