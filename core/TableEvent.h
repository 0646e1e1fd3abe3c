#pragma once
// One step of the game on a table, as the flow tells it to every seat and
// observer: a deal laid out, a contract ordered, a card played, the start
// pressed, a trick collected, a deal settled, the game over. A seat on
// another machine forwards the events its peer has not seen; the self-play
// log and the tests watch the game through them.

#include "Contract.h"
#include "Hand.h"
#include "Scoring.h"

namespace halvane {

enum class TableEventKind {
    DealLaidOut,    // seat: the deal leader; hands, options, contract (0 while to be ordered)
    ContractOrdered,// seat: the ordering seat; order: its button 1..8; contract: what is played
    CardPlayed,     // seat: who played; card, slot (in the hand before it was played)
    StartPressed,   // seat: the table seat whose machine pressed it (3 here)
    TrickCollected, // seat: as StartPressed; points: the deal points after the trick
    NextDealAsked,  // seat: as StartPressed; the next deal is asked of the deal source
    DealSettled,    // points: the deal's points; scores: the game scores after it
    GameOver,       // as DealSettled, for the last deal
};

struct TableEvent {
    TableEventKind kind = TableEventKind::DealLaidOut;
    int seat = 0;          // a table seat 1..3 of the table that reports it
    bool local = true;     // made at this table (its person or its computer), not received from a peer
    Card card{};           // CardPlayed
    int slot = 0;          // CardPlayed
    int order = 0;         // ContractOrdered
    int contract = 0;      // the deal's contract after the step
    int dealNumber = 0;
    Hands hands{};         // DealLaidOut: the hands the receiver may see (the others empty)
    GameOptions options{}; // DealLaidOut: the rule switches of the game
    DealPoints points{};
    GameScore scores{};
};

} // namespace halvane
