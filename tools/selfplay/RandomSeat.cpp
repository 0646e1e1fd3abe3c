/*
 * Plays a seat by uniform chance. Pick draws one allowed index with the seat's own generator,
 * choosing among the legal hand slots for a card and among the order choices 1..8 for a contract.
 */
#include "RandomSeat.h"

#include "core/GameFlowState.h"

namespace halvane::selfplay {

Card RandomSeat::TakeCard(const GameFlowState &state, int seat)
{
    return state.hand(seat).card(Pick(state.Deal.LegalSlots(seat)));
}

int RandomSeat::TakeOrder(const GameFlowState &, int, const OrderChoices &open)
{
    // Indexes 0, 9 and 10 stay false, so only choices 1..8 can be drawn.
    std::array<bool, 11> allowed{};
    for (int b = 1; b <= 8; ++b)
        allowed[size_t(b)] = open[size_t(b)];
    return Pick(allowed);
}

int RandomSeat::Pick(const std::array<bool, 11> &allowed)
{
    std::array<int, 10> choices{};
    int n = 0;
    for (int i = 1; i <= 10; ++i)
        if (allowed[size_t(i)])
            choices[size_t(n++)] = i;
    if (n == 0)
        return 0;
    return choices[size_t(std::uniform_int_distribution<int>(0, n - 1)(m_rng))];
}

} // namespace halvane::selfplay
