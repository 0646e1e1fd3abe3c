#pragma once
// The chat's messages are the lines of world table 100: the message number
// travels as the score, the sender's passport as nick, city and country, the
// sex as R07, the send time, date and game as R09 and the text as R10. Texts
// travel with "_" for every character outside the passport's set (Latin and
// Russian letters, digits, ! ( ) , - . @ _), spaces included, and "_" is
// shown as a space. Standard library only; texts are Windows-1251 bytes.

#include "online/codec/TVyxRecord.h"
#include "online/codec/WorldTableCalls.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace halvane {

inline constexpr int ChatTable = 100;
inline constexpr std::size_t ChatMessageMax = 80;
inline constexpr int ChatRows = 10;

// Every byte outside the passport's set becomes "_".
std::string FoldChatText(std::string_view text);
// "_" shown as a space.
std::string ChatTextShown(std::string_view text);
// The time/date/game text: time, "_", date, "_", the game's name (folded).
std::string ChatStamp(std::string_view time, std::string_view date, std::string_view game);

struct ChatSender {
    std::string nick;    // the passport's
    std::string city;
    std::string country; // the passport's country code
    std::string sex;     // "M" or "W"
};

// The submission of `message` (folded here) as number `number`.
WorldTableEntry ChatEntry(const ChatSender &sender, int number, std::string_view stamp, std::string_view message);

// The newest message number of a table read (its first line), 0 for none.
int NewestChatNumber(const TableResult &read);

// The message each of the ten rows shows: index into the records, or -1 for
// an empty row. Newest first, or newest last (row 11 - i for message i).
// Lines with nick "#" are unused and leave their row empty.
std::array<int, ChatRows> ChatRowsOf(const std::array<TVyxRecord, 10> &records, bool newestAtBottom);

// The 15 seconds after a sent message in which no other may be sent,
// counted on the caller's clock (milliseconds).
class ChatSendLock
{
public:
    static constexpr std::int64_t LockMs = 15000;

    void Sent(std::int64_t nowMs) { m_sentAt = nowMs; m_locked = true; }
    // Still locked at `nowMs`; the lock ends for good once 15 seconds have passed.
    bool Locked(std::int64_t nowMs);
    // Milliseconds until the lock ends (0 when open).
    std::int64_t RemainingMs(std::int64_t nowMs) const;

private:
    std::int64_t m_sentAt = 0;
    bool m_locked = false;
};

} // namespace halvane
