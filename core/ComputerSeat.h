#pragma once
// A seat played by this machine's computer player: it answers within the
// heartbeat tick that asks it, reporting its progress while it thinks. The
// decision itself goes through a runner, so the window can search on another
// thread and keep painting; the default runs it at once.

#include "ComputerLevel.h"
#include "ComputerPlayer.h"
#include "SeatInput.h"
#include "StrongPlayer.h"

#include <cstdint>
#include <functional>

namespace halvane {

class ComputerSeat : public SeatInput
{
public:
    // A real game seeds from the clock; tests pass a fixed seed to replay.
    explicit ComputerSeat(std::uint64_t seed = ClockSeed()) : m_player(seed), m_strong(seed)
    {
        m_player.SetStop(&m_stop);
        m_strong.SetStop(&m_stop);
    }
    ComputerSeat(const ComputerSeat &) = delete;
    ComputerSeat &operator=(const ComputerSeat &) = delete;

    // Percent 0..100 while the decision runs, -1 when it is over.
    using Progress = std::function<void(int percent)>;
    void SetProgress(Progress progress) { m_progress = std::move(progress); }
    // Runs `decide` once and returns when it is done. `cardsHeld` is the
    // size of the hand the decision is about (the wait cursor shows from 4).
    // The progress is reported from inside `decide`, on the thread it runs on.
    using Runner = std::function<void(int cardsHeld, const std::function<void()> &decide)>;
    void SetRunner(Runner runner) { m_runner = std::move(runner); }
    // Both levels draw from this seed from now on (a tool replaying deals
    // one by one seeds each deal afresh).
    void Reseed(std::uint64_t seed)
    {
        m_player.Reseed(seed);
        m_strong.Reseed(seed);
    }
    // The standard player (the default) or the strong level.
    void SetLevel(ComputerLevel level) { m_level = level; }
    ComputerLevel Level() const { return m_level; }
    // Tests and tools may change the time limit of a decision (both levels).
    void SetSamplingLimit(int ms)
    {
        m_player.SetSamplingLimit(ms);
        m_strong.SetTimeLimit(ms);
    }
    // From any thread: the decision under way ends with its best move so far.
    void StopThinking() { m_stop.Request(); }
    // The decisions from now on end by this time at the latest (a move clock).
    void SetDeadline(SearchStop::Clock::time_point deadline) { m_deadline = deadline; }

    Card TakeCard(const GameFlowState &state, int seat) override;
    int TakeOrder(const GameFlowState &state, int seat, const OrderChoices &open) override;

private:
    void Done() const;
    void Run(int cardsHeld, const std::function<void()> &decide);
    void PrepareStop();

    SearchStop m_stop;
    SearchStop::Clock::time_point m_deadline = SearchStop::Clock::time_point::max();
    ComputerLevel m_level = ComputerLevel::Standard;
    ComputerPlayer m_player;
    StrongPlayer m_strong;
    Progress m_progress;
    Runner m_runner;
};

} // namespace halvane
