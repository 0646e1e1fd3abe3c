#pragma once
// The chat lines one seat of a table may have forwarded: a burst of a few
// lines, then one line every so often (a token bucket counted in
// milliseconds). A person types a line of at most 15 characters and sends it
// with a click, so normal chat never comes near the limit; a client that
// floods the table has the lines beyond it dropped instead of handed to the
// two other players.

#include <cstdint>

namespace halvane::service {

class TourChatThrottle
{
public:
    static constexpr int DefaultBurst = 5;
    static constexpr std::int64_t DefaultSpacingMs = 2000;

    explicit TourChatThrottle(int burst = DefaultBurst, std::int64_t spacingMs = DefaultSpacingMs);

    // One line at `nowMs` (a steady clock): true when it may be forwarded.
    bool Allow(std::int64_t nowMs);
    // A new player in the seat starts with the whole burst.
    void Reset();

private:
    std::int64_t m_capacityMs;
    std::int64_t m_spacingMs;
    std::int64_t m_creditMs;
    std::int64_t m_lastMs = -1;
};

} // namespace halvane::service
