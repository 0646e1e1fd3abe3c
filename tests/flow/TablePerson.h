#pragma once
// The person at seat 3 of a test table, as the tests of network tables play
// it: orders the highest contract still open, presses every enabled button,
// plays the first legal card in its turn, and otherwise lets the table's
// heartbeat tick.

#include "RecordingGameView.h"
#include "core/GameFlow.h"
#include "core/LocalSeat.h"

namespace halvane::test {

inline int HighestOpenContract(const OrderChoices &open)
{
    for (int k = 8; k >= 1; --k)
        if (open[size_t(k)])
            return k;
    return 0;
}

// One step of the person at `flow`'s seat 3, whose view is `view`.
inline void PersonActs(GameFlow &flow, LocalSeat &person, const RecordingGameView &view)
{
    const GameFlowState &s = flow.State();
    if (!s.GameRunning)
        return;
    if (view.start.visible && view.start.enabled)
        flow.Button7Click();
    else if (view.exitVisible && view.exitEnabled)
        flow.Button8Click();
    else if (s.Turn == 3 && s.StartButtonState == 2 && !s.OrderPending) {
        for (int slot = 1; slot <= HandSlotsUsed; ++slot)
            if (flow.Legality(3, slot) == Legality::Legal) {
                person.Offer(slot);
                break;
            }
        flow.SeatReady(3);
    } else {
        flow.Heartbeat();
    }
}

} // namespace halvane::test
