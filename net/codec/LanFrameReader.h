#pragma once
// Framing between our own peers: every message text travels as a two-byte
// big-endian length and then the text itself, unchanged. A stream that is cut
// into pieces or glued together anywhere gives back the same texts in order.
// A length of 0 or above LanMaxMessage marks a peer that does not speak this
// framing (or a hostile one): the reader fails and stays failed.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace halvane {

// The longest text a peer of ours sends is the 94-character deal; a chat line
// is at most 2 + 15 characters. The limit leaves room and still refuses floods.
inline constexpr std::size_t LanMaxMessage = 1024;

// The frame of one text; texts longer than LanMaxMessage or empty give "".
std::string FrameLanMessage(std::string_view text);

class LanFrameReader
{
public:
    // Takes the next bytes of the stream; returns false once the stream is broken.
    bool feed(std::string_view bytes);
    bool hasMessage() const { return !m_ready.empty(); }
    // The oldest complete text; call only while hasMessage().
    std::string takeMessage();
    bool failed() const { return m_failed; }

private:
    std::string m_pending;
    std::deque<std::string> m_ready;
    bool m_failed = false;
};

} // namespace halvane
