/*
 * Turns a bit index of a card set back into its card, the inverse of CardIndex.
 */
#include "CardSet.h"

namespace halvane {

Card CardAtIndex(int index)
{
    static constexpr std::array<unsigned char, 4> Suits{SuitChar::Hearts, SuitChar::Diamonds, SuitChar::Clubs,
                                                        SuitChar::Spades};
    // Any index outside 0..31 yields NoCard rather than reading past the suit table.
    if (index < 0 || index >= 32)
        return NoCard;
    return Card(RankCharOf(RankOfIndex(index)), Suits[size_t(SuitOfIndex(index))]);
}

} // namespace halvane
