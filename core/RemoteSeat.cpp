#include "RemoteSeat.h"

namespace halvane {

// Each question takes the oldest move only when it is the kind asked for, so
// the moves apply in the order they came.

Card RemoteSeat::TakeCard(const GameFlowState &, int)
{
    if (m_inbox.empty() || m_inbox.front().kind != PeerMove::Kind::Card)
        return NoCard;
    const Card card = m_inbox.front().card;
    m_inbox.pop_front();
    return card;
}

int RemoteSeat::TakeOrder(const GameFlowState &, int, const OrderChoices &)
{
    if (m_inbox.empty() || m_inbox.front().kind != PeerMove::Kind::Order)
        return 0;
    const int order = m_inbox.front().order;
    m_inbox.pop_front();
    return order;
}

bool RemoteSeat::TakeStep(PaceStep step, const GameFlowState &)
{
    if (m_inbox.empty() || m_inbox.front().kind != PeerMove::Kind::Step || m_inbox.front().step != step)
        return false;
    m_inbox.pop_front();
    return true;
}

void RemoteSeat::Notify(const TableEvent &event)
{
    if (m_forward)
        m_forward(event);
}

} // namespace halvane
