/*
 * Relays the person's clicks and order choices to the game flow; a clicked slot is handed over by
 * one TakeCard and then cleared.
 */
#include "LocalSeat.h"

#include "GameFlowState.h"

namespace halvane {

Card LocalSeat::TakeCard(const GameFlowState &state, int seat)
{
    const int slot = m_offered;
    m_offered = 0;
    return slot == 0 ? NoCard : state.hand(seat).card(slot);
}

int LocalSeat::TakeOrder(const GameFlowState &, int, const OrderChoices &open)
{
    return m_askOrder ? m_askOrder(open) : 0;
}

void LocalSeat::Notify(const TableEvent &event)
{
    if (event.kind == TableEventKind::DealLaidOut)
        m_offered = 0;
}

} // namespace halvane
