/*
 * Queues one world's lines by slot (Add, AddAlike), then either folds them into sums keyed by slot
 * and cards seen (Commit) or discards them (Drop). Totals takes, for each key, the next card with
 * the best summed points, so lines the seat cannot tell apart share one choice.
 */
#include "NextChoices.h"

#include <algorithm>
#include <bit>

namespace halvane {

void NextChoices::Add(StrongSearch &search, const WorldPosition &root, int slot, int card)
{
    // m_turns is reused as scratch on every call, so it must start empty.
    m_turns.clear();
    search.NextTurns(root, card, m_turns);
    for (const StrongSearch::NextTurn &turn : m_turns) {
        // A finished line leaves no next card to choose, so its weighted gain is settled at once.
        if (turn.over)
            m_pendingSettled.emplace_back(slot, turn.share * turn.gained);
        else
            AddTurn(search, turn, slot);
    }
}

void NextChoices::AddTurn(StrongSearch &search, const StrongSearch::NextTurn &turn, int slot)
{
    // The slot and the cards seen on the way (six bits each) tell lines apart.
    std::uint64_t key = std::uint64_t(slot) << 32;
    // Each seen card is stored plus one, so card index 0 differs from no card: slot 3 seeing cards
    // 4 then 10 gives 3<<32 | 5 | 11<<6.
    for (int i = 0; i < turn.seenCount; ++i)
        key |= std::uint64_t(turn.seen[size_t(i)] + 1) << (6 * i);
    // A next card that plays like one already searched here has its value.
    std::array<int, 32> valueOf{};
    CardSet searched = 0;
    for (CardSet rest = search.LegalMoves(turn.position); rest; rest &= rest - 1) {
        const int next = std::countr_zero(rest);
        const int alike = search.AlikeAmong(turn.position, next, searched);
        valueOf[size_t(next)] = alike != NoCardIndex ? valueOf[size_t(alike)] : search.AfterPlay(turn.position, next);
        searched |= Bit(next);
        m_pending.push_back({key, next, turn.share * (turn.gained + valueOf[size_t(next)])});
    }
}

void NextChoices::AddAlike(int slot, int alike)
{
    const std::uint64_t slotBits = std::uint64_t(slot) << 32;
    // Only this world's queued lines are here; count is fixed first so that fresh copies are not
    // visited again, and each copy keeps its seen cards under the new slot.
    for (size_t i = 0, count = m_pending.size(); i < count; ++i)
        if (int(m_pending[i].key >> 32) == alike) {
            Pending copy = m_pending[i];
            copy.key = slotBits | (copy.key & 0xFFFFFFFFu);
            m_pending.push_back(copy);
        }
    for (size_t i = 0, count = m_pendingSettled.size(); i < count; ++i)
        if (m_pendingSettled[i].first == alike)
            m_pendingSettled.emplace_back(slot, m_pendingSettled[i].second);
}

void NextChoices::Commit()
{
    for (const Pending &line : m_pending) {
        Sums &sums = m_sums[line.key];
        sums.points[size_t(line.card)] += line.points;
        sums.cards |= Bit(line.card);
    }
    for (const auto &[slot, points] : m_pendingSettled)
        m_settled[size_t(slot)] += points;
    Drop();
}

void NextChoices::Drop()
{
    m_pending.clear();
    m_pendingSettled.clear();
}

std::array<double, HandSlotsUsed + 1> NextChoices::Totals() const
{
    std::array<double, HandSlotsUsed + 1> totals = m_settled;
    for (const auto &[key, sums] : m_sums) {
        // Every key has at least one next card, because Commit makes it from a line with a card;
        // with 10 for one card and 14 for another, 14 is added.
        double best = sums.points[size_t(std::countr_zero(sums.cards))];
        for (CardSet rest = sums.cards; rest; rest &= rest - 1)
            best = std::max(best, sums.points[size_t(std::countr_zero(rest))]);
        totals[size_t(key >> 32)] += best;
    }
    return totals;
}

} // namespace halvane
