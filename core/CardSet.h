#pragma once
// Cards as bits of one 32-bit word, for the strong level's search: bit
// (suit - 1) * 8 + rank - 1, with the suits numbered as SuitIndex (hearts 1)
// and ranks as RankValue (seven 1). Two bits stay unused (the black sevens).

#include "Card.h"

#include <array>
#include <bit>
#include <cstdint>

namespace halvane {

using CardSet = std::uint32_t;

inline constexpr int NoCardIndex = -1;

// The bit index of a card, NoCardIndex for the empty card.
inline int CardIndex(Card card)
{
    const int suit = SuitIndex(card.suit), rank = RankValue(card);
    if (suit == 0 || rank < 1 || rank > 8)
        return NoCardIndex;
    return (suit - 1) * 8 + rank - 1;
}

Card CardAtIndex(int index);

inline constexpr CardSet SuitSet(int suitIndex0) { return CardSet(0xFFu) << (suitIndex0 * 8); }
inline constexpr int SuitOfIndex(int index) { return index >> 3; }  // 0 hearts .. 3 spades
inline constexpr int RankOfIndex(int index) { return (index & 7) + 1; }
inline constexpr CardSet Bit(int index) { return CardSet(1u) << index; }

inline constexpr int HeartsIndex0 = 0;
inline constexpr int KingOfHeartsIndex = 6; // hearts, rank 7
inline constexpr CardSet KingsSet = Bit(6) | Bit(14) | Bit(22) | Bit(30);
inline constexpr CardSet QueensSet = Bit(5) | Bit(13) | Bit(21) | Bit(29);

template <typename Cards> CardSet SetOf(const Cards &cards)
{
    CardSet set = 0;
    for (Card card : cards)
        if (const int index = CardIndex(card); index != NoCardIndex)
            set |= Bit(index);
    return set;
}

// Bit arithmetic rather than std::popcount: built for plain x86-64, the
// latter is a library call, and the search counts cards at every trick.
inline constexpr int CountOf(CardSet set)
{
    set = set - ((set >> 1) & 0x55555555u);
    set = (set & 0x33333333u) + ((set >> 2) & 0x33333333u);
    return int((((set + (set >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

} // namespace halvane
