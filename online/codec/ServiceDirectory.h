#pragma once
// The service directory: a text of entries "key=value#" that the service
// publishes to move endpoints, pause chat or the world tables, and carry the
// news notice and two links. A key is found by its first occurrence anywhere
// in the text; its value starts one character after it and runs to the next
// "#" (or the end).


#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace halvane {

struct NewsEntry {
    std::string flag;                 // "Y": show the texts at start-up
    std::array<std::string, 3> texts; // the three lines
    int number = 0;
};

struct ServiceDirectory {
    bool chatPaused = false;       // "CTGamesPause"
    bool worldTablePaused = false; // "WTGamesPause"
    std::optional<std::string> worldTableEndpoint; // "WTGamesPatt"
    std::optional<std::string> statisticsEndpoint; // "StatPath"
    std::optional<std::string> accountEndpoint;    // "AccPath"
    std::optional<NewsEntry> news;                 // "NewsHalvane5"
    std::optional<std::string> downloadLink;       // "DownLoad_Link_Halvane"
    std::optional<std::string> storeLink;          // "Google_Play_Link_Halvane"

    static ServiceDirectory Parse(std::string_view text);
    // The value of `key`, or nothing when the key does not occur.
    static std::optional<std::string> Value(std::string_view text, std::string_view key);
};

} // namespace halvane
