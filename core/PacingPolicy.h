#pragma once
// Who moves the table on between the cards: the start of a deal, the
// collection of a complete trick, the next deal and the close of a finished
// game. Against the computer the buttons do it; at a LAN host the host's
// buttons (the start of a deal is pressed where its leader sits); a LAN guest
// follows the host's messages; at a tournament table online seat 1 presses and
// the server deals. The flow asks the policy and never the kind of game.

namespace halvane {

// The kind of table, fixed when the game starts.
enum class TableKind { Computer, Account, LanHost, LanGuest, Tournament };

// The steps that wait for someone between the cards.
enum class PaceStep { Start, CollectTrick, NextDeal, CloseGame };

enum class Pacer {
    Button,     // this table's button (Button7, or Button8 for CloseGame)
    Peers,      // a message from a peer, taken from a remote seat (SeatInput::TakeStep)
    DealSource, // NextDeal only: the next deal arrives from the deal source
};

class PacingPolicy
{
public:
    PacingPolicy() = default;
    // `ownNetworkSeat` is the LAN or online seat of this machine (1 the host or online seat 1).
    PacingPolicy(TableKind kind, int ownNetworkSeat) : m_kind(kind), m_ownSeat(ownNetworkSeat) {}

    // Who decides the step now; `leaderIsRemote` tells whether the deal's
    // leader sits at another machine (only the start of a LAN deal asks it).
    Pacer Who(PaceStep step, bool leaderIsRemote) const;
    TableKind Kind() const { return m_kind; }

private:
    TableKind m_kind = TableKind::Computer;
    int m_ownSeat = 1;
};

} // namespace halvane
