/*
 * Prepares chat messages for world table 100 and lays out what was read. Texts are folded byte by
 * byte to the passport's character set, entries carry the number, stamp and at most 80 bytes of
 * message, read records are mapped to ten display rows, and ChatSendLock keeps 15 seconds between
 * sends on the caller's clock.
 */
#include "ChatMessages.h"

#include <algorithm>

namespace halvane {

namespace {
// The passport's characters: Latin and Russian letters (with Ё and ё),
// digits and ! ( ) , - . @ _ in Windows-1251.
bool Travels(unsigned char c)
{
    // Bytes from 0xC0 up cover the whole upper range, so every such byte passes unchanged.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c >= 0xC0 || c == 0xA8
        || c == 0xB8)
        return true;
    switch (c) {
    case '!': case '(': case ')': case ',': case '-': case '.': case '@': case '_':
        return true;
    default:
        return false;
    }
}
} // namespace

std::string FoldChatText(std::string_view text)
{
    std::string out(text);
    // Folding replaces bytes one for one, so the result always has the input's length.
    for (char &c : out)
        if (!Travels(static_cast<unsigned char>(c)))
            c = '_';
    return out;
}

std::string ChatTextShown(std::string_view text)
{
    std::string out(text);
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

std::string ChatStamp(std::string_view time, std::string_view date, std::string_view game)
{
    // Only the game name is folded; time and date go in as given, e.g. game "Big game" gives
    // "time_date_Big_game".
    return std::string(time) + "_" + std::string(date) + "_" + FoldChatText(game);
}

WorldTableEntry ChatEntry(const ChatSender &sender, int number, std::string_view stamp, std::string_view message)
{
    WorldTableEntry entry;
    entry.gid = ChatTable;
    entry.nick = sender.nick;
    entry.city = sender.city;
    entry.country = sender.country;
    entry.score = number;
    entry.r7 = sender.sex;
    entry.r9 = std::string(stamp);
    // The message is cut to 80 bytes before folding; a shorter message is kept whole.
    entry.r10 = FoldChatText(message.substr(0, ChatMessageMax));
    return entry;
}

int NewestChatNumber(const TableResult &read)
{
    // The newest message is the first record, so its Score is the highest number; a failed read
    // counts as 0.
    return read.ok ? read.records[0].Score : 0;
}

std::array<int, ChatRows> ChatRowsOf(const std::array<TVyxRecord, 10> &records, bool newestAtBottom)
{
    std::array<int, ChatRows> rows;
    rows.fill(-1);
    for (int i = 0; i < ChatRows; ++i) {
        if (records[std::size_t(i)].Nick == "#")
            continue;
        // With newest at the bottom, record i goes to row 9 - i, e.g. record 0 fills the last row.
        rows[std::size_t(newestAtBottom ? ChatRows - 1 - i : i)] = i;
    }
    return rows;
}

bool ChatSendLock::Locked(std::int64_t nowMs)
{
    // A clock set back starts the 15 seconds again from its new time.
    if (m_locked && nowMs < m_sentAt)
        m_sentAt = nowMs;
    // Once open, the lock stays open until the next Sent.
    if (m_locked && RemainingMs(nowMs) == 0)
        m_locked = false;
    return m_locked;
}

std::int64_t ChatSendLock::RemainingMs(std::int64_t nowMs) const
{
    if (!m_locked)
        return 0;
    const std::int64_t passed = std::max<std::int64_t>(0, nowMs - m_sentAt);
    // E.g. sent at 1000 ms and asked at 6000 ms: 15000 - 5000 = 10000 ms remain.
    return std::max<std::int64_t>(0, LockMs - passed);
}

} // namespace halvane
