#pragma once
// Reassembles the frames of a game-server table from a TCP stream that may
// split or merge them anywhere: every frame is 20 characters, except that a
// frame beginning with "b" from the server is a deal of 91 (a client's "b"
// frame is its 20-character "bnext").

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace halvane {

class TourFrameReader
{
public:
    enum class From { Server, Client };
    explicit TourFrameReader(From from) : m_from(from) {}

    void feed(std::string_view bytes);
    bool hasFrame() const { return !m_ready.empty(); }
    // The oldest whole frame; call only while hasFrame().
    std::string takeFrame();
    // Bytes of a frame not yet complete.
    std::size_t pendingBytes() const { return m_pending.size(); }

private:
    std::size_t lengthOf(char first) const;

    From m_from;
    std::string m_pending;
    std::deque<std::string> m_ready;
};

} // namespace halvane
