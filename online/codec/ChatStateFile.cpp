/*
 * Reads and writes the three-line chat state file. Reading splits the bytes into lines and takes
 * each value by its position; writing joins the three values in the same order, so a written file
 * reads back as the same state.
 */
#include "ChatStateFile.h"

#include "settings/NumberText.h"
#include "settings/TextFile.h"

namespace halvane {

namespace {
int NumberOrZero(const std::vector<std::string> &lines, std::size_t i)
{
    // A line past the end reads as 0, just as a line that does not parse. An empty file therefore
    // reads ChatSeen as 0, not as the struct's default 1.
    return i < lines.size() ? ParseInt(lines[i]).value_or(0) : 0;
}
} // namespace

ChatFileState ReadChatStateFile(std::string_view bytes)
{
    const std::vector<std::string> lines = SplitLines(bytes);
    ChatFileState state;
    state.ChatSeen = NumberOrZero(lines, 0);
    // Only exactly 1 sets a flag; 2 or -1 read as false.
    state.ChatNewestAtBottom = NumberOrZero(lines, 1) == 1;
    state.ChatPopUp = NumberOrZero(lines, 2) == 1;
    return state;
}

std::string WriteChatStateFile(const ChatFileState &state)
{
    return JoinLines({std::to_string(state.ChatSeen), state.ChatNewestAtBottom ? "1" : "0",
                      state.ChatPopUp ? "1" : "0"});
}

} // namespace halvane
