#pragma once
// A "random" seat of self-play: uniformly random legal cards and contract
// orders from its own generator.

#include "core/SeatInput.h"

#include <array>
#include <cstdint>
#include <random>

namespace halvane::selfplay {

class RandomSeat : public SeatInput
{
public:
    explicit RandomSeat(std::uint64_t seed) : m_rng(seed) {}
    void Reseed(std::uint64_t seed) { m_rng.seed(seed); }

    Card TakeCard(const GameFlowState &state, int seat) override;
    int TakeOrder(const GameFlowState &state, int seat, const OrderChoices &open) override;

private:
    // One of the allowed indexes 1..10, uniformly; 0 when none is allowed.
    int Pick(const std::array<bool, 11> &allowed);

    std::mt19937_64 m_rng;
};

} // namespace halvane::selfplay
