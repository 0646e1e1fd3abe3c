/*
 * Keeps a credit in milliseconds that elapsed time refills up to burst × spacing, and each allowed
 * line spends one spacing.
 */
#include "TourChatThrottle.h"

#include <algorithm>

namespace halvane::service {

// A burst or spacing below one counts as one, so the capacity is always positive.
TourChatThrottle::TourChatThrottle(int burst, std::int64_t spacingMs)
    : m_capacityMs(std::max(1, burst) * std::max<std::int64_t>(1, spacingMs)),
      m_spacingMs(std::max<std::int64_t>(1, spacingMs)), m_creditMs(m_capacityMs)
{
}

bool TourChatThrottle::Allow(std::int64_t nowMs)
{
    // With the defaults the capacity is 10000 ms: five lines at once drain it, then one line
    // passes every 2000 ms. A clock that steps backwards adds no credit.
    if (m_lastMs >= 0 && nowMs > m_lastMs)
        m_creditMs = std::min(m_capacityMs, m_creditMs + (nowMs - m_lastMs));
    m_lastMs = std::max(m_lastMs, nowMs);
    if (m_creditMs < m_spacingMs)
        return false;
    m_creditMs -= m_spacingMs;
    return true;
}

void TourChatThrottle::Reset()
{
    m_creditMs = m_capacityMs;
    m_lastMs = -1;
}

} // namespace halvane::service
