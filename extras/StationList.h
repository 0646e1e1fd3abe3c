#pragma once
// The radio's station list ("VyxRadio.rad" on disk, "VyxRadio.ser" from the
// service): Windows-1251 text lines; "#" starts a comment line; a station
// line is "CCC#KKKKKKK#name#country#url#logo#", the three-character country
// code, the seven-character key, then the fields. Read from bytes only, so
// any file, damaged or not, can be fed to it.

#include <string>
#include <vector>

namespace halvane {

struct StationLine {
    std::string code;    // characters 1..3
    std::string key;     // characters 5..11
    std::string name;    // field 3
    std::string country; // field 4
    std::string url;     // field 5
    std::string logo;    // field 6
};

// Every line that is not a comment and has its country code and key in
// place; the fields a line lacks are empty.
std::vector<StationLine> ParseStationList(const std::string &bytes);
// The stations of one country code, in file order.
std::vector<StationLine> StationsOf(const std::vector<StationLine> &list, const std::string &code);
// The last station with the key, or nullptr.
const StationLine *FindStation(const std::vector<StationLine> &list, const std::string &key);
// Whether a stream address is one the radio may open: http or https.
bool IsStreamAddress(const std::string &url);

} // namespace halvane
