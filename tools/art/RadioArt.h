#pragma once
// The pictures of our radio pack: the power switch on and off, the eleven
// steps of the volume indicator, the frame around the station logo, and the
// logos of the stations in our station list.

#include "DecorArt.h"

namespace halvane::art {
class AssetWriter;
void AddRadioPack(const PackSink &sink);
// The main menu's radio of the executable: the shelf "GPolkaNw", the set
// "GRadioA" and its lamps "GRadioB" (cannot be used), "GRadioR" (off), "GRadioG" (on).
void WriteMenuRadio(AssetWriter &out);
} // namespace halvane::art
