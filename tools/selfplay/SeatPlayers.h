#pragma once
// The players of the three seats in self-play, as seats of the game flow: an
// "ai" seat is the game's own computer seat, a "random" seat plays uniformly
// random legal cards and contract orders. Every decision of an "ai" seat is
// timed (wall and processor time).

#include "core/ComputerLevel.h"
#include "core/ComputerSeat.h"
#include "core/SeatInput.h"

#include <array>
#include <cstdint>
#include <memory>

namespace halvane::selfplay {

class RandomSeat;

enum class PlayerKind { Ai, Random };

// A well-spread seed from a base seed and two numbers (seat, game, deal).
std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t a, std::uint64_t b = 0);

// The time of the latest decision of an "ai" seat.
struct DecisionClock {
    double ms = 0;
    double cpuMs = 0;
    int cardsHeld = 0;
};

class SeatPlayers
{
public:
    // `levels` says how each "ai" seat plays.
    SeatPlayers(const std::array<PlayerKind, 3> &kinds, std::uint64_t seed, int samplingLimitMs,
                const std::array<ComputerLevel, 3> &levels = {});

    // Each player draws the deal's play from a seed of its own for the
    // seat, game and deal, not from wherever the earlier deals left its
    // generator: a deal then plays alike in every run it is dealt in, however
    // the earlier deals went, so two runs that differ in one seat's level
    // differ in the deals that seat's play changes, and a run split into
    // parts plays as the whole.
    void StartDeal(int game, int deal);

    bool IsAi(int seat) const { return m_kinds[size_t(seat - 1)] == PlayerKind::Ai; }
    SeatInput &Seat(int seat) { return *m_seats[size_t(seat - 1)]; }
    // The latest decision of the seat (an "ai" seat).
    const DecisionClock &LastDecision(int seat) const { return m_clocks[size_t(seat - 1)]; }

private:
    std::array<PlayerKind, 3> m_kinds;
    std::array<std::unique_ptr<SeatInput>, 3> m_seats;
    std::array<std::uint64_t, 3> m_seatSeeds{}; // each seat's own, from the run's seed
    std::array<ComputerSeat *, 3> m_computers{}; // the "ai" seats, null elsewhere
    std::array<RandomSeat *, 3> m_randoms{};     // the "random" seats
    std::array<DecisionClock, 3> m_clocks{};
};

} // namespace halvane::selfplay
