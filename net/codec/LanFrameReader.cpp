/*
 * Splits a byte stream into messages prefixed by a two-byte big-endian length, buffering partial
 * input and queueing complete texts in arrival order.
 */
#include "LanFrameReader.h"

namespace halvane {

std::string FrameLanMessage(std::string_view text)
{
    if (text.empty() || text.size() > LanMaxMessage)
        return {};
    std::string frame;
    frame.reserve(text.size() + 2);
    // High byte first: a 300-byte text gets the prefix 0x01 0x2C.
    frame += char((text.size() >> 8) & 0xFF);
    frame += char(text.size() & 0xFF);
    frame += text;
    return frame;
}

bool LanFrameReader::feed(std::string_view bytes)
{
    if (m_failed)
        return false;
    m_pending += bytes;
    size_t at = 0;
    while (m_pending.size() - at >= 2) {
        // For example, bytes 0x00 0x05 announce a five-byte text.
        const size_t length = (size_t((unsigned char)m_pending[at]) << 8) | (unsigned char)m_pending[at + 1];
        if (length == 0 || length > LanMaxMessage) {
            m_failed = true;
            m_pending.clear();
            return false;
        }
        if (m_pending.size() - at - 2 < length)
            break;
        m_ready.push_back(m_pending.substr(at + 2, length));
        at += 2 + length;
    }
    // Consumed frames are dropped once after the loop; an incomplete tail stays for the next feed.
    m_pending.erase(0, at);
    return true;
}

std::string LanFrameReader::takeMessage()
{
    std::string text = std::move(m_ready.front());
    m_ready.pop_front();
    return text;
}

} // namespace halvane
