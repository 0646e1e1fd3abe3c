/*
 * Answers a card or order request for a computer seat: each call rearms the stop with the move
 * deadline, runs the chosen level's decision through the runner on a copy of the position, reports
 * -1 to the progress callback, then checks the answer against the legal slots or open buttons,
 * falling back to the lowest allowed one.
 */
#include "ComputerSeat.h"

#include "GameFlowState.h"

namespace halvane {

void ComputerSeat::Done() const
{
    if (m_progress)
        m_progress(-1);
}

void ComputerSeat::Run(int cardsHeld, const std::function<void()> &decide)
{
    // Without a runner the decision runs synchronously on the calling thread.
    if (m_runner)
        m_runner(cardsHeld, decide);
    else
        decide();
}

void ComputerSeat::PrepareStop()
{
    // The reset clears a stop left from an earlier decision; the maximum time point means no
    // deadline is set.
    m_stop.Reset();
    if (m_deadline != SearchStop::Clock::time_point::max())
        m_stop.SetDeadline(m_deadline);
}

Card ComputerSeat::TakeCard(const GameFlowState &state, int seat)
{
    PrepareStop();
    const auto legal = state.Deal.LegalSlots(seat);
    // The decision works on its own copy of the position.
    const MovePosition position = MovePosition::Of(state.Deal, seat);
    MoveChoice choice;
    Run(position.hand.cardsLeft, [&] {
        choice = m_level == ComputerLevel::Strong ? m_strong.EvaluateMove(position, m_progress)
                                                  : m_player.EvaluateMove(position, m_progress);
    });
    Done();
    const Hand &hand = state.Deal.hands[size_t(seat - 1)];
    if (choice.slot >= 1 && choice.slot <= HandSlotsUsed && legal[choice.slot])
        return hand.card(choice.slot);
    // The search always answers with a legal slot; should it ever not, the
    // lowest legal card keeps the game going.
    for (int slot = 1; slot <= HandSlotsUsed; ++slot)
        if (legal[slot])
            return hand.card(slot);
    return NoCard;
}

int ComputerSeat::TakeOrder(const GameFlowState &state, int seat, const OrderChoices &open)
{
    PrepareStop();
    // The deal and the ordered set are copied because the runner may run the decision on another
    // thread.
    const DealState deal = state.Deal;
    const OrderedSet ordered = state.Game.orderedSets[seat - 1];
    int choice = 0;
    Run(deal.hands[size_t(seat - 1)].cardsLeft, [&] {
        choice = m_level == ComputerLevel::Strong ? m_strong.ChooseOrder(deal, seat, ordered, m_progress)
                                                  : m_player.ChooseOrder(deal, seat, ordered, m_progress);
    });
    Done();
    // An answer outside 1..8 or for a closed button is replaced by the first open button, or 0
    // when none is open.
    if (choice >= 1 && choice <= 8 && open[choice])
        return choice;
    for (int k = 1; k <= 8; ++k)
        if (open[k])
            return k;
    return 0;
}

} // namespace halvane
