#pragma once
// The pictures of our radio pack: the power switch on and off, the eleven
// steps of the volume indicator, the frame around the station logo, and the
// logos of the stations in our station list.

#include "DecorArt.h"

namespace halvane::art {
void AddRadioPack(const PackSink &sink);
} // namespace halvane::art
