/*
 * Builds benchmark positions by random legal play from a seeded deal, and reads the calling
 * thread's processor clock.
 */
#include "BenchPositions.h"

#include "core/Deal.h"

#include <random>
#include <vector>

#include <time.h>

namespace halvane::bench {

DealState PositionWith(int held, int contract, bool ordered, std::uint64_t seed)
{
    std::mt19937_64 rng(seed);
    // The seed picks the leader as 1 + seed % 3; seed 1001 leads from seat 3.
    DealState deal = DealState::Begin(ShuffleAndDeal(seed).hands, 1 + int(seed % 3), contract, ordered);
    while (!deal.Over()) {
        // Tricks are collected before the hand size is checked, so the returned deal has no
        // complete trick pending.
        if (deal.TrickComplete()) {
            deal.CollectTrick();
            continue;
        }
        if (deal.hands[deal.turn - 1].cardsLeft == held)
            return deal;
        const auto legal = deal.LegalSlots(deal.turn);
        std::vector<int> slots;
        for (int s = 1; s <= HandSlotsUsed; ++s)
            if (legal[s])
                slots.push_back(s);
        deal.PlayCard(deal.turn, slots[std::uniform_int_distribution<size_t>(0, slots.size() - 1)(rng)]);
    }
    return deal;
}

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

} // namespace halvane::bench
