#pragma once
// How the computer plays: the standard player of the game, or the strong
// level that searches every sampled world to the end of the deal.

#include <optional>
#include <string_view>

namespace halvane {

enum class ComputerLevel { Standard, Strong };

// "standard" or "strong" (as the settings file and halvane-selfplay write them).
std::string_view LevelName(ComputerLevel level);
std::optional<ComputerLevel> LevelFromName(std::string_view name);

} // namespace halvane
