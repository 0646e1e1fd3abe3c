#pragma once
// The strong level's memory of positions searched to the end of the deal,
// shared by all the worlds of one decision (one deciding seat). A position is
// the start of a trick: the cards left in each hand and the seat that leads.
// What the rest of the deal brings does not depend on how the cards got
// there, so two worlds that reach the same cards share the answer. Fixed size, open
// addressing with a generation stamp: emptying it costs nothing.

#include "CardSet.h"

#include <array>
#include <cstdint>
#include <vector>

namespace halvane {

// What is known of the points the rest of the deal brings the deciding seat:
// at least `lower`, at most `upper` (equal once the position is solved).
struct FutureGains {
    std::int16_t lower = -32000;
    std::int16_t upper = 32000;
    std::int8_t bestLead = -1; // the lead that gave the answer, tried first next time
};

class SolvedPositions
{
public:
    explicit SolvedPositions(int sizeBits = 18);

    void Clear();
    const FutureGains *Find(const std::array<CardSet, 3> &hands, int leader) const;
    // Asks the processor to fetch the entry's memory, ahead of a Find or Store.
    void Prefetch(const std::array<CardSet, 3> &hands, int leader) const;
    // Keeps the entry; when its probe run is full the oldest try is replaced.
    void Store(const std::array<CardSet, 3> &hands, int leader, const FutureGains &gains);
    int Count() const { return m_count; }

private:
    // 24 bytes, so more entries share a cache line's worth of memory.
    struct Entry {
        std::uint64_t low = 0;   // hands of seats 1 and 2
        std::uint32_t high = 0;  // hand of seat 3
        std::uint8_t leader = 0; // 1..3
        std::uint16_t generation = 0;
        FutureGains gains;
    };
    static_assert(sizeof(Entry) == 24);
    static constexpr int Probes = 8;
    std::size_t Home(std::uint64_t low, std::uint32_t high, std::uint8_t leader) const;

    std::vector<Entry> m_entries;
    std::size_t m_mask = 0;
    std::uint16_t m_generation = 1;
    int m_count = 0;
};

} // namespace halvane
