#pragma once
// The one codec of the game-server table frames: typed messages to their
// exact bytes and back. Decoding is a pure function over bytes that accepts
// anything; what fits no message gives nothing.

#include "TourMessage.h"

#include <optional>
#include <string>
#include <string_view>

namespace halvane {

// The frame of a message: 20 characters (91 for a deal). A chat line longer
// than 15 characters is cut; a "#" in it ends it (the receiver reads up to it).
std::string EncodeTourFrame(const TourMessage &message);

// One whole frame (20 characters, or 91 for a deal from the server).
std::optional<TourMessage> DecodeTourFrame(std::string_view frame);

// The seat digit at character 20 of a frame; -1 when it is no digit.
int TourFrameSeat(std::string_view frame);

} // namespace halvane
