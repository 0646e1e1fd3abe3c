#pragma once
// The one codec of the LAN message texts: typed messages to Windows-1251 bytes
// and back. Decoding is a pure function over bytes that accepts any input.

#include "LanMessage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvane {

// The first `LanNameLength` bytes of a name, padded with spaces.
std::string LanName(std::string_view name);

std::string EncodeLanMessage(const LanMessage &message);

// One message text. Texts that fit no message give nothing (they are ignored);
// a text that begins like a deal always decodes as a deal, so a short or long
// one can be refused by the deal check rather than passing unnoticed.
// A game code other than `gameCode` in a join request gives nothing.
std::optional<LanMessage> DecodeLanMessage(std::string_view text, int gameCode = LanGameCode);

// Several moves may come as one text: the whole five-character pieces from the
// start while each begins with "h"; a shorter tail is left unread.
std::vector<std::string_view> SplitLanMoves(std::string_view text);

} // namespace halvane
