#pragma once
// A request to end the computer's search early, from another thread: a flag
// (the window closes, the table is left, the wait is cancelled) or a deadline
// (a move clock). The search then answers with its best move so far.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>

namespace halvane {

class SearchStop
{
public:
    using Clock = std::chrono::steady_clock;

    void Request() { m_requested.store(true, std::memory_order_relaxed); }
    void SetDeadline(Clock::time_point deadline)
    {
        m_deadlineNs.store(deadline.time_since_epoch().count(), std::memory_order_relaxed);
    }
    // Ready for the next decision: no request, no deadline.
    void Reset()
    {
        m_requested.store(false, std::memory_order_relaxed);
        m_deadlineNs.store(NoDeadline, std::memory_order_relaxed);
    }
    bool Requested() const
    {
        if (m_requested.load(std::memory_order_relaxed))
            return true;
        const auto deadline = m_deadlineNs.load(std::memory_order_relaxed);
        return deadline != NoDeadline && Clock::now().time_since_epoch().count() >= deadline;
    }

private:
    static constexpr Clock::rep NoDeadline = std::numeric_limits<Clock::rep>::max();
    std::atomic<bool> m_requested{false};
    std::atomic<Clock::rep> m_deadlineNs{NoDeadline};
};

} // namespace halvane
