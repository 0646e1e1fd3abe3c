#pragma once
// The program's game session: the kind of game the player is in and the
// figures that go with it. The entry point owns it for the whole run and
// hands it to the window, the game controller and the menu records; tests
// build their own. The settings keep what is saved between runs (the
// network flag among them); the session keeps what lasts only for this run.

#include "core/PacingPolicy.h"
#include "records/codec/GameCounters.h"

#include <memory>

namespace halvane {

class LanGuest;
class LanHost;

class GameSession
{
public:
    // The kind of table of the game that starts next (or is on the table).
    TableKind Kind = TableKind::Computer;
    // This machine's LAN seat or online seat in a network game.
    int OwnNetworkSeat = 1;
    // A LAN host: a second guest holds LAN seat 3 (otherwise the computer plays it).
    bool SecondGuest = false;
    // 1 offline, 2 signed in to an account, 3 playing an account game.
    int AccountMode = 1;
    // 1..5 a club member, 6 a new player, 7 account, 8 tournament.
    int PlayerSlot = 0;
    // A game at a tournament table is on.
    bool TournamentGame = false;
    // Games in a LAN session: one game each, shown read-only in the welcome dialog.
    int SessionGames = 1;
    // The club counters of the game on the table.
    GameCounters Counters;

    // The LAN connection the welcome dialog made for the game that starts next
    // (this machine hosts or is a guest); the game takes it over.
    std::shared_ptr<LanHost> Host;
    std::shared_ptr<LanGuest> Guest;

    // LAN play is chosen in the options and saved with the settings, which own it.
    bool NetGame() const;
};

} // namespace halvane
