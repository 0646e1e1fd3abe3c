/*
 * Converts the radio state to and from the seven lines of its file: name, address, country,
 * picture name, on/off, volume and country index. Reading lays each valid line over the fields
 * already held and ignores the others. Writing falls back to the defaults when any text field is
 * empty, and strips line breaks so every field stays on its own line.
 */
#include "TRadio.h"

#include "records/codec/TextFile.h"

#include <algorithm>
#include <charconv>

namespace halvane {

namespace {

// A whole decimal number, or nothing for any other text.
bool ReadNumber(const std::string &text, int &value)
{
    int parsed = 0;
    const char *end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, parsed);
    // from_chars must consume the whole text, so " 5", "5x" and out-of-range values fail. The
    // empty check rejects "".
    if (error != std::errc() || at != end || text.empty())
        return false;
    value = parsed;
    return true;
}

// A field of one line: no line breaks, no NUL.
std::string Clean(const std::string &text)
{
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n' && c != '\0')
            out += c;
    return out;
}

} // namespace

void SetRadioDefaults(TRadio &radio)
{
    // Kept across the reset, since TRadio{} would clear it.
    const bool canUse = radio.CanUse;
    radio = TRadio{};
    radio.CanUse = canUse;
    // "Авторадио Moscow" in Windows-1251; its address is our service's test
    // stream until a real station's address is confirmed.
    radio.Name = "\xC0\xE2\xF2\xEE\xF0\xE0\xE4\xE8\xEE Moscow";
    radio.URL = "http://service.halvane.net/radio/test.mp3";
    radio.Country = "Russian Federation";
    radio.Resurs = "RRADIO_LOGO_AVTORADIO";
}

void ReadRadioState(const std::string &bytes, TRadio &radio)
{
    const std::vector<std::string> lines = SplitLines(bytes);
    auto line = [&lines](size_t i) -> const std::string * { return i < lines.size() ? &lines[i] : nullptr; };
    if (auto l = line(0); l && !l->empty())
        radio.Name = Clean(*l);
    if (auto l = line(1); l && !l->empty())
        radio.URL = Clean(*l);
    if (auto l = line(2); l && !l->empty())
        radio.Country = Clean(*l);
    if (auto l = line(3); l && !l->empty())
        radio.Resurs = Clean(*l);
    if (auto l = line(4))
        radio.Enabled = *l == "1";
    int number = 0;
    if (auto l = line(5); l && ReadNumber(*l, number))
        radio.Volume = std::clamp((number + 5) / 10 * 10, 0, 100);
    if (auto l = line(6); l && ReadNumber(*l, number))
        radio.KakStations = number >= 0 && number <= 27 ? number : 0;
}

std::string WriteRadioState(const TRadio &radio)
{
    TRadio state = radio;
    // One empty text field resets the whole state, including Enabled, Volume and KakStations.
    if (state.Name.empty() || state.URL.empty() || state.Country.empty() || state.Resurs.empty())
        SetRadioDefaults(state);
    return JoinLines({Clean(state.Name), Clean(state.URL), Clean(state.Country), Clean(state.Resurs),
                      state.Enabled ? "1" : "0", std::to_string(state.Volume), std::to_string(state.KakStations)});
}

} // namespace halvane
