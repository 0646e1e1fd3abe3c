/*
 * Parses station-list bytes into StationLine records and looks stations up by country code or by
 * key. The parser drops malformed lines instead of failing.
 */
#include "StationList.h"

#include "records/codec/TextFile.h"

namespace halvane {

namespace {

// Splits at every '#', keeping empty fields and the piece after the last '#'. "RUS#ABCDEFG#Name##"
// gives five fields: RUS, ABCDEFG, Name, "", "".
std::vector<std::string> Fields(const std::string &line)
{
    std::vector<std::string> fields;
    std::string field;
    for (char c : line) {
        if (c == '#') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

} // namespace

std::vector<StationLine> ParseStationList(const std::string &bytes)
{
    std::vector<StationLine> list;
    for (const std::string &line : SplitLines(bytes)) {
        // The line needs '#' at index 3 and 11 with no other '#' between, so the code is exactly 3
        // characters and the key exactly 7.
        if (line.empty() || line[0] == '#' || line.size() < 12 || line[3] != '#' || line[11] != '#'
            || line.find('#', 4) != 11)
            continue;
        const std::vector<std::string> f = Fields(line);
        StationLine station;
        station.code = line.substr(0, 3);
        station.key = line.substr(4, 7);
        // Fields beyond what the line has come back empty.
        auto field = [&f](size_t i) { return i < f.size() ? f[i] : std::string(); };
        station.name = field(2);
        station.country = field(3);
        station.url = field(4);
        station.logo = field(5);
        list.push_back(std::move(station));
    }
    return list;
}

std::vector<StationLine> StationsOf(const std::vector<StationLine> &list, const std::string &code)
{
    std::vector<StationLine> stations;
    for (const StationLine &s : list)
        if (s.code == code)
            stations.push_back(s);
    return stations;
}

const StationLine *FindStation(const std::vector<StationLine> &list, const std::string &key)
{
    const StationLine *found = nullptr;
    // The loop runs to the end, so a later duplicate key wins over an earlier one.
    for (const StationLine &s : list)
        if (s.key == key)
            found = &s;
    return found;
}

bool IsStreamAddress(const std::string &url)
{
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

} // namespace halvane
