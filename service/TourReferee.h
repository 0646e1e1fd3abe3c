#pragma once
// The game server's own copy of one table's game. It deals, and it plays
// every move it is sent through the game's own flow, exactly as each
// client's table does, so it knows at every moment whose move it is, what
// that seat holds, which contracts are still open and when the game is over;
// a move that does not fit is refused before anyone else sees it. It sits
// at its table as if it were a client in online seat 2 with every seat a
// remote one, so the start, "Ok" and the end come from online seat 1 as they
// do at a client's table.

#include "core/SilentGameView.h"
#include "core/GameEndSteps.h"
#include "core/GameFlow.h"
#include "core/ReceivedDeals.h"
#include "core/RemoteSeat.h"
#include "net/codec/TourMessage.h"
#include "net/codec/TourMoveCheck.h"

#include <array>
#include <cstdint>
#include <functional>

namespace halvane::service {

class TourReferee
{
public:
    // The seed of each deal (tests give a fixed one).
    using SeedSource = std::function<std::uint64_t()>;

    TourReferee(int table, SeedSource seeds);

    // The first deal of the game, laid out here and to be sent to every seat.
    TourDeal Begin();
    // A move from `onlineSeat`: Apply when it fits and was played here.
    TourVerdict Play(const TourMessage &move);
    // "bnext" at its moment gives the next deal (played here at once); otherwise nothing.
    std::optional<TourDeal> NextDeal(const TourNextDeal &move);

    bool Over() const;
    // The game scores by online seat (final once Over()).
    std::array<int, 3> Scores() const;
    // The online seat whose move the table waits for; 0 when none.
    int AwaitedSeat() const;
    int DealNumber() const { return m_flow.State().DealNumber(); }
    // The table as the referee holds it: table seat p is online seat OnlineSeatAtTable(2, p).
    const GameFlowState &State() const { return m_flow.State(); }
    static constexpr int OwnSeat = 2;

private:
    TourDeal Deal();
    void Settle();

    int m_table;
    SeedSource m_seeds;
    SilentGameView m_view;
    GameEndSteps m_steps;
    GameFlow m_flow{m_view, m_steps};
    ReceivedDeals m_deals;
    std::array<RemoteSeat, 3> m_seats;
};

} // namespace halvane::service
