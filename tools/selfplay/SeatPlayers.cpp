/*
 * Builds the players of the three seats and reseeds them for each deal. A seat's base seed is
 * MixSeed of the run's seed with 101 for an ai seat or 202 for a random one, and with the seat
 * index 0..2. StartDeal mixes that base again with the game and the deal, so a seat's draws in a
 * deal depend only on those numbers.
 */
#include "SeatPlayers.h"

#include "RandomSeat.h"

#include <chrono>
#include <ctime>

namespace halvane::selfplay {

std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t a, std::uint64_t b)
{
    // The multiplications spread a and b over the word before the shift, multiply and shift steps
    // mix it; with a and b both 0 the seed alone is mixed.
    std::uint64_t x = seed ^ (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full);
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    return x;
}

SeatPlayers::SeatPlayers(const std::array<PlayerKind, 3> &kinds, std::uint64_t seed, int samplingLimitMs,
                         const std::array<ComputerLevel, 3> &levels)
    : m_kinds(kinds)
{
    for (int s = 0; s < 3; ++s) {
        const bool isRandom = m_kinds[size_t(s)] == PlayerKind::Random;
        m_seatSeeds[size_t(s)] = MixSeed(seed, isRandom ? 202 : 101, std::uint64_t(s));
        if (isRandom) {
            auto random = std::make_unique<RandomSeat>(m_seatSeeds[size_t(s)]);
            m_randoms[size_t(s)] = random.get();
            m_seats[size_t(s)] = std::move(random);
            continue;
        }
        auto computer = std::make_unique<ComputerSeat>(m_seatSeeds[size_t(s)]);
        computer->SetSamplingLimit(samplingLimitMs);
        computer->SetLevel(levels[size_t(s)]);
        // The clock is this seat's slot in m_clocks, and the runner writes to the same slot that
        // LastDecision reads.
        DecisionClock &clock = m_clocks[size_t(s)];
        // The decision runs at once; the runner only times it.
        computer->SetRunner([&clock](int cardsHeld, const std::function<void()> &decide) {
            const auto start = std::chrono::steady_clock::now();
            const std::clock_t cpuStart = std::clock();
            decide();
            clock.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            // std::clock counts the processor time of the whole process; dividing by
            // CLOCKS_PER_SEC and multiplying by 1000 gives ms.
            clock.cpuMs = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
            clock.cardsHeld = cardsHeld;
        });
        m_computers[size_t(s)] = computer.get();
        m_seats[size_t(s)] = std::move(computer);
    }
}

void SeatPlayers::StartDeal(int game, int deal)
{
    for (int s = 0; s < 3; ++s) {
        const std::uint64_t own = MixSeed(m_seatSeeds[size_t(s)], std::uint64_t(game), std::uint64_t(deal));
        // Each seat has exactly one of the two pointers set, according to its kind.
        if (m_computers[size_t(s)])
            m_computers[size_t(s)]->Reseed(own);
        else if (m_randoms[size_t(s)])
            m_randoms[size_t(s)]->Reseed(own);
    }
}

} // namespace halvane::selfplay
