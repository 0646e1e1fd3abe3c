#pragma once
// The messages of a game-server table as typed values. Every frame is 20
// single-byte characters (Windows-1251): the text, "#" up to 19 characters,
// then the sender's online seat as the 20th. The server's deal alone is
// longer: "b", 30 card codes and 30 rank weights, 91 characters. Seats here
// are online seats 1..3; the server's own frames carry "0".

#include "core/Deal.h"

#include <array>
#include <cstddef>
#include <string>
#include <variant>

namespace halvane {

inline constexpr std::size_t TourFrameLength = 20;
inline constexpr std::size_t TourDealLength = 91;
inline constexpr std::size_t TourChatMax = 15;
inline constexpr int TourTables = 10;
inline constexpr int TourServerSeat = 0;

// --- from a client (the server forwards the moves, chat and time-out unchanged)

// "connect" and the seat.
struct TourJoin {
    int seat = 1;
};

// "s" and the line (at most 15 characters; cut at the first "#" when read).
struct TourChat {
    std::string text;
    int seat = 1;
};

// "hh", the hand slot digit ("0" for slot 10), "#".
struct TourCardPlayed {
    int slot = 1;
    int seat = 1;
};

// "hz", the contract digit, "0".
struct TourContractOrdered {
    int contract = 1; // the digit as sent; only 1..8 fit a game
    int seat = 1;
};

// "hb00".
struct TourStartPressed {
    int seat = 1;
};

// "hs00".
struct TourTrickAcknowledged {
    int seat = 1;
};

// "bnext": online seat 1 asks for the next deal.
struct TourNextDeal {
    int seat = 1;
};

// "o" and the game scores of online seats 1, 2, 3, each right-aligned to 5 characters.
struct TourResult {
    std::array<int, 3> scores{};
    int seat = 1;
};

// "TOut": the sender's own move clock ran out.
struct TourTimeOut {
    int seat = 1;
};

// "disA": the player leaves the table before a game.
struct TourLeave {
    int seat = 1;
};

// --- from the server

// "b", the 30 card codes (deck positions 1..30: online seat 1's cards first,
// then seat 2's, then seat 3's) and their 30 rank weights.
struct TourDeal {
    Deck cards{};
    std::array<int, DeckSize> weights{}; // 1..8 each; 0 for a character that is no digit
};

// "e": the table's game is over.
struct TourGameOver {
};

// "abort" and the online seat of the player who left (or broke the rules) as character 6.
struct TourAbort {
    int seat = 1;
};

using TourMessage = std::variant<TourJoin, TourChat, TourCardPlayed, TourContractOrdered, TourStartPressed,
                                 TourTrickAcknowledged, TourNextDeal, TourResult, TourTimeOut, TourLeave, TourDeal,
                                 TourGameOver, TourAbort>;

// The four moves of the game itself ("h...").
bool IsTourMove(const TourMessage &message);

} // namespace halvane
