/*
 * Reads and writes the one-line news state file. Only the first line counts, and an empty or
 * non-numeric file reads as 0.
 */
#include "NewsStateFile.h"

#include "settings/NumberText.h"
#include "settings/TextFile.h"

namespace halvane {

int ReadNewsStateFile(std::string_view bytes)
{
    const std::vector<std::string> lines = SplitLines(bytes);
    return lines.empty() ? 0 : ParseInt(lines.front()).value_or(0);
}

std::string WriteNewsStateFile(int newsSeen)
{
    return JoinLines({std::to_string(newsSeen)});
}

} // namespace halvane
