#pragma once
// The radio dialog's 28 countries, in list order: the station list's country
// code, the name shown, and the flag picture in our radio pack
// ("RFLAG_" + code, 14 x 12).

#include <array>

namespace halvane {

struct RadioCountry {
    const char *code;
    const char *shown;
};

inline constexpr int RadioCountryCount = 28;
inline constexpr std::array<RadioCountry, RadioCountryCount> RadioCountries{{
    {"RUS", "Russian Federation"}, {"UA0", "Ukraine"}, {"BEL", "Belarus"}, {"MOL", "Moldova"},
    {"EST", "Estonia"}, {"LAT", "Latvia"}, {"LIT", "Lithuania"}, {"ARM", "Armenia"},
    {"GEO", "Georgia"}, {"AZE", "Azerbaijan"}, {"KZ0", "Kazakhstan"}, {"UZ0", "Uzbekistan"},
    {"USA", "USA"}, {"CAN", "Canada"}, {"UK0", "United Kingdom"}, {"AUS", "Australia"},
    {"DE0", "Deutschland"}, {"FRA", "France"}, {"ITA", "Italy"}, {"NED", "Netherlands"},
    {"SWE", "Sweden"}, {"CZ0", "Czech Republic"}, {"ESP", "Spain"}, {"BRA", "Brazil"},
    {"IND", "India"}, {"CHI", "China"}, {"JAP", "Japan"}, {"SK0", "South Korea"},
}};

} // namespace halvane
