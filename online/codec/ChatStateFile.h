#pragma once
// "VyxChatVyx.ini", shared with the maker's other games: line 1 the newest
// message number the player has looked at, line 2 "1" when the newest
// message is shown last, line 3 "1" when the chat opens by itself during a
// game. A line that is not a number reads as 0.

#include <string>
#include <string_view>

namespace halvane {

struct ChatFileState {
    int ChatSeen = 1;
    bool ChatNewestAtBottom = false;
    bool ChatPopUp = false;

    bool operator==(const ChatFileState &) const = default;
};

inline constexpr const char *ChatStateFileName = "VyxChatVyx.ini";

ChatFileState ReadChatStateFile(std::string_view bytes);
std::string WriteChatStateFile(const ChatFileState &state);

} // namespace halvane
