#pragma once
// What the program knows of the chat and the news for the whole run.

namespace halvane {

struct ChatNewsState {
    int ChatNewest = 0;              // newest message number seen on the service
    int ChatSeen = 1;                // newest message number when the player last looked
    bool ChatNew = false;            // a message newer than ChatSeen exists
    bool ChatNewestAtBottom = false; // "Last message at the bottom"
    bool ChatPopUp = false;          // "Open this window when a new message"
    int NewsNewest = 0;              // newest news number published
    bool NewsNew = false;            // news newer than the last one seen

    bool operator==(const ChatNewsState &) const = default;
};

} // namespace halvane
