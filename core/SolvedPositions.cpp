/*
 * A fixed-size hash table maps a position (three hands and a leader) to its known gains. It uses
 * linear probing over at most Probes slots, with a generation stamp marking which entries are
 * live. Clear only bumps the stamp, and Store overwrites the home slot when the whole run is
 * taken.
 */
#include "SolvedPositions.h"

namespace halvane {

namespace {
// Packs seat 1's hand into the low half and seat 2's into the high half; seat 3's hand is kept
// apart in `high`.
std::uint64_t Low(const std::array<CardSet, 3> &hands) { return hands[0] | std::uint64_t(hands[1]) << 32; }
// Leader 0..2 becomes tag 1..3, so a live entry never carries tag 0.
std::uint8_t LeaderTag(int leader) { return std::uint8_t(leader + 1); }
} // namespace

SolvedPositions::SolvedPositions(int sizeBits)
    : m_entries(std::size_t(1) << sizeBits), m_mask((std::size_t(1) << sizeBits) - 1)
{
}

void SolvedPositions::Clear()
{
    ++m_generation;
    m_count = 0;
    // Entries start with generation 0, so the stamp restarts at 1 and 0 is never current.
    if (m_generation == 0) { // wrapped: stamps of old entries could match again
        for (Entry &entry : m_entries)
            entry.generation = 0;
        m_generation = 1;
    }
}

std::size_t SolvedPositions::Home(std::uint64_t low, std::uint32_t high, std::uint8_t leader) const
{
    std::uint64_t x = low * 0x9E3779B97F4A7C15ull ^
                      ((high | std::uint64_t(leader) << 32) + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    x ^= x >> 29;
    // The table size is a power of two: with sizeBits 18 the mask is 262143.
    return std::size_t(x) & m_mask;
}

void SolvedPositions::Prefetch(const std::array<CardSet, 3> &hands, int leader) const
{
    __builtin_prefetch(&m_entries[Home(Low(hands), hands[2], LeaderTag(leader))]);
}

const FutureGains *SolvedPositions::Find(const std::array<CardSet, 3> &hands, int leader) const
{
    const std::uint64_t low = Low(hands);
    const std::uint32_t high = hands[2];
    const std::uint8_t tag = LeaderTag(leader);
    std::size_t at = Home(low, high, tag);
    for (int i = 0; i < Probes; ++i, at = (at + 1) & m_mask) {
        const Entry &entry = m_entries[at];
        // A stale slot ends the search, because Store fills the first stale slot of a run.
        if (entry.generation != m_generation)
            return nullptr;
        if (entry.low == low && entry.high == high && entry.leader == tag)
            return &entry.gains;
    }
    return nullptr;
}

void SolvedPositions::Store(const std::array<CardSet, 3> &hands, int leader, const FutureGains &gains)
{
    const std::uint64_t low = Low(hands);
    const std::uint32_t high = hands[2];
    const std::uint8_t tag = LeaderTag(leader);
    const std::size_t home = Home(low, high, tag);
    std::size_t at = home;
    for (int i = 0; i < Probes; ++i, at = (at + 1) & m_mask) {
        Entry &entry = m_entries[at];
        if (entry.generation != m_generation) {
            entry = {low, high, tag, m_generation, gains};
            ++m_count;
            return;
        }
        if (entry.low == low && entry.high == high && entry.leader == tag) {
            entry.gains = gains;
            return;
        }
    }
    // The whole run holds other live positions, so the home slot is overwritten; m_count is not
    // raised, since a live entry was replaced.
    m_entries[home] = {low, high, tag, m_generation, gains};
}

} // namespace halvane
