#pragma once
// The radio's state for the whole program, kept between runs in
// "VyxRadio.ini". Texts are Windows-1251 bytes, as in the file.

#include <string>

namespace halvane {

struct TRadio {
    bool CanUse = false;
    std::string Name;
    std::string URL;
    std::string Country;
    std::string Resurs;
    bool Enabled = false;
    int Volume = 30;     // 0..100 in steps of 10
    int KakStations = 0; // the chosen country, 0..27
};

// The state of a first run: our own service's test stream, off, volume 30,
// the first country. `CanUse` is kept.
void SetRadioDefaults(TRadio &radio);

// The seven lines of "VyxRadio.ini" read over `radio` (which holds the
// defaults). Missing lines keep their field; a volume outside 0..100 or off
// the steps of 10 is brought to the nearest step inside; a country outside
// 0..27 gives 0.
void ReadRadioState(const std::string &bytes, TRadio &radio);
// The file's bytes; a state with an empty text field is written as the defaults.
std::string WriteRadioState(const TRadio &radio);

} // namespace halvane
