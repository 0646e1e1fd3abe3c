/*
 * Translates levels to and from their names; an unknown name gives nullopt, and any level but
 * Strong prints as standard.
 */
#include "ComputerLevel.h"

namespace halvane {

std::string_view LevelName(ComputerLevel level)
{
    return level == ComputerLevel::Strong ? "strong" : "standard";
}

std::optional<ComputerLevel> LevelFromName(std::string_view name)
{
    if (name == "standard")
        return ComputerLevel::Standard;
    if (name == "strong")
        return ComputerLevel::Strong;
    return std::nullopt;
}

} // namespace halvane
