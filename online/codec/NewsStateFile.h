#pragma once
// "VyxNewsVyx.ini", shared with the maker's other games: one line, the news
// number the player has seen last. A line that is not a number reads as 0.

#include <string>
#include <string_view>

namespace halvane {

inline constexpr const char *NewsStateFileName = "VyxNewsVyx.ini";

int ReadNewsStateFile(std::string_view bytes);
std::string WriteNewsStateFile(int newsSeen);

} // namespace halvane
