#pragma once
// The messages of a LAN game as typed values. Texts are Windows-1251 bytes;
// seats here are LAN seats (1 the host, 2 the first guest, 3 the second).

#include "core/Deal.h"

#include <array>
#include <string>
#include <variant>

namespace halvane {

inline constexpr int LanGameCode = 57;
inline constexpr int LanDefaultPort = 25666;
inline constexpr int LanNameLength = 6;

// "vyx57" "25" "connect1" and the guest's 6-character name: 21 characters.
struct LanJoinRequest {
    int gameCode = LanGameCode;
    std::string name; // always 6 characters once encoded or decoded
};

// "connect2+", the guest's LAN seat, then the names of LAN seats 1, 2 and 3: 28 characters.
struct LanSeatGrant {
    int lanSeat = 2;
    std::array<std::string, 3> lanNames; // index LAN seat - 1
};

// "connect3+" and the same three names: 27 characters, to the first guest.
struct LanThirdPlayerNotice {
    std::array<std::string, 3> lanNames;
};

// "b", the 30 card codes of the network deck, their 30 rank weights and the three switches.
struct LanDeal {
    Deck cards{};                 // network deck positions 1..30
    std::array<int, DeckSize> weights{}; // 1..8 each; 0 for a character that is no digit
    bool orderedKing = false;
    bool longGame = false;
    bool playEralash = false;
    bool exactLength = true;      // false when the text was not 94 characters
};

// "hh", slot digit ("0" for slot 10), "#", sender.
struct LanCardPlayed {
    int slot = 1;   // 1..10
    int sender = 1; // the digit as sent, 0..9
};

// "hz", contract digit, "0", sender.
struct LanContractOrdered {
    int contract = 1; // the digit as sent, 0..9; only 1..8 fit a game
    int sender = 1;
};

// "hb00" and the sender.
struct LanStartPressed {
    int sender = 1;
};

// "hs00" and the sender.
struct LanTrickAcknowledged {
    int sender = 1;
};

// "s", the LAN seat of the writer ("1" from the host), then the text.
struct LanChat {
    int seat = 1;
    std::string text;
};

// "abort": the host ends the game for the remaining guest.
struct LanAbort {
};

using LanMessage = std::variant<LanJoinRequest, LanSeatGrant, LanThirdPlayerNotice, LanDeal, LanCardPlayed,
                                LanContractOrdered, LanStartPressed, LanTrickAcknowledged, LanChat, LanAbort>;

// Whether the message is one of the five-character moves ("h...").
bool IsLanMove(const LanMessage &message);

} // namespace halvane
