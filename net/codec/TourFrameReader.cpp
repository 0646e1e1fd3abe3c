/*
 * Splits a byte stream into whole frames: bytes are appended to a pending buffer, every complete
 * frame is moved to a queue, and takeFrame hands them out oldest first.
 */
#include "TourFrameReader.h"

#include "TourMessage.h"

namespace halvane {

std::size_t TourFrameReader::lengthOf(char first) const
{
    // Only the server sends 91-character deals; a client's "b" is "bnext".
    return m_from == From::Server && first == 'b' ? TourDealLength : TourFrameLength;
}

void TourFrameReader::feed(std::string_view bytes)
{
    m_pending += bytes;
    size_t at = 0;
    while (at < m_pending.size()) {
        const size_t length = lengthOf(m_pending[at]);
        if (m_pending.size() - at < length)
            break;
        m_ready.push_back(m_pending.substr(at, length));
        at += length;
    }
    // The unread tail, at most one incomplete frame, stays for the next feed.
    m_pending.erase(0, at);
}

std::string TourFrameReader::takeFrame()
{
    // An empty queue here is undefined behaviour; hasFrame must be true.
    std::string frame = std::move(m_ready.front());
    m_ready.pop_front();
    return frame;
}

} // namespace halvane
