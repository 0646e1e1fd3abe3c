/*
 * Builds a game's fixed setup from the kind of table, and reorders the current trick's cards from
 * play position to seat.
 */
#include "GameFlowState.h"

namespace halvane {

GameSetup GameSetup::For(TableKind table, const GameOptions &options, int ownNetworkSeat)
{
    GameSetup setup;
    setup.Options = options;
    setup.Table = table;
    setup.OwnNetworkSeat = ownNetworkSeat;
    // Computer tables keep the defaults; both LAN sides share GameKind::Lan, and tournaments are
    // online games.
    switch (table) {
    case TableKind::Computer:
        break;
    case TableKind::Account:
        setup.AccountGame = true;
        break;
    case TableKind::LanHost:
    case TableKind::LanGuest:
        setup.Kind = GameKind::Lan;
        break;
    case TableKind::Tournament:
        setup.Kind = GameKind::Online;
        setup.Tournament = true;
        break;
    }
    return setup;
}

std::array<Card, 3> GameFlowState::TrickBySeat() const
{
    std::array<Card, 3> bySeat{};
    // Position p counts from the trick's leader; SeatAtPosition turns it into a seat 1..3, stored
    // at index seat - 1.
    for (int p = 1; p <= 3; ++p)
        bySeat[SeatAtPosition(Deal.trick.leader, p) - 1] = Deal.trick.card(p);
    return bySeat;
}

} // namespace halvane
