#pragma once
// The countries a passport can name: six continent lists, each starting with
// "Unknown" at index 0. A country code is the continent digit, "-" and the
// index as three digits ("5-023"). Standard library only.

#include <string>
#include <string_view>

namespace halvane {

struct CountryNames {
    std::string english;   // shown in the country lists
    std::string russian;   // Windows-1251 bytes
    std::string shortName; // the country text sent to the service, no spaces
};

inline constexpr int ContinentCount = 6; // 1 Europe .. 6 Africa

// How many countries a continent (1..6) lists; 0 outside.
int ContinentSize(int continent);
// The names of a country; an index outside the continent's list gives "Unknown".
CountryNames CountryEntry(int continent, int index);
// The two-letter ISO code of the country's flag ("" when it has none: the
// unknown country and the few that need a flag of our own drawing).
std::string_view CountryFlagIso(int continent, int index);

// "5-023" from continent 5 and index 23.
std::string CountryCode(int continent, int index);
struct CountryPlace {
    int continent = 1;
    int index = 0;
};
// The continent and index of a code; a malformed code gives Europe, Unknown.
CountryPlace ParseCountryCode(std::string_view code);

} // namespace halvane
