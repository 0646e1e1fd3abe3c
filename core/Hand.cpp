/*
 * Keeps a seat's cards in 1-based slots and provides the look-ups the game runs over card lists.
 * Slot access ignores out-of-range numbers. removeSlot leaves holes that SortHand packs again in
 * suit-then-rank order. cardsLeft is kept beside the slots rather than counted from them.
 */
#include "Hand.h"

#include <algorithm>

namespace halvane {

Card Hand::card(int slot) const
{
    // Slot 0 or 11 reads as NoCard rather than indexing outside the array.
    if (slot < 1 || slot > HandSlotsUsed)
        return NoCard;
    return cards[slot - 1];
}

void Hand::setCard(int slot, Card c)
{
    if (slot >= 1 && slot <= HandSlotsUsed)
        cards[slot - 1] = c;
}

Hand HiddenHand(int count)
{
    Hand hand;
    // A request for 12 cards gives 10, and a negative count gives an empty hand.
    count = std::clamp(count, 0, HandSlotsUsed);
    for (int slot = 1; slot <= count; ++slot)
        hand.setCard(slot, HiddenCard);
    hand.cardsLeft = count;
    return hand;
}

bool HoldsHidden(const Hand &hand)
{
    return std::find(hand.cards.begin(), hand.cards.end(), HiddenCard) != hand.cards.end();
}

void Hand::removeSlot(int slot)
{
    // An empty or out-of-range slot returns here, so removing it twice lowers cardsLeft only once.
    if (card(slot).isEmpty())
        return;
    setCard(slot, NoCard);
    --cardsLeft;
}

int DisplayKey(Card card)
{
    if (card.isEmpty())
        return 1000;
    int suitOrder = 4;
    switch (card.suit) {
    case SuitChar::Clubs: suitOrder = 0; break;
    case SuitChar::Diamonds: suitOrder = 1; break;
    case SuitChar::Spades: suitOrder = 2; break;
    case SuitChar::Hearts: suitOrder = 3; break;
    default: break;
    }
    // A diamond with rank value 3 gives 103; a suit outside the four gets order 4, so its key is
    // 400 plus its rank.
    return suitOrder * 100 + RankValue(card);
}

void SortHand(Hand &hand)
{
    std::array<Card, HandSlotsUsed> packed{};
    int n = 0;
    for (Card c : hand.cards)
        if (!c.isEmpty())
            packed[n++] = c;
    std::stable_sort(packed.begin(), packed.begin() + n,
                     [](Card a, Card b) { return DisplayKey(a) < DisplayKey(b); });
    hand.cards = packed;
    hand.cardsLeft = n;
}

bool Contains(int count, std::span<const Card> list, Card card)
{
    return IndexOf(count, card, list) != 0;
}

int IndexOf(int count, Card card, std::span<const Card> list)
{
    const int n = std::min<int>(count, int(list.size()));
    for (int i = n; i >= 1; --i)
        if (list[i - 1] == card)
            return i;
    return 0;
}

bool HasSuit(int count, std::span<const Card> list, unsigned char suit)
{
    const int n = std::min<int>(count, int(list.size()));
    for (int i = 0; i < n; ++i)
        if (!list[i].isEmpty() && list[i].suit == suit)
            return true;
    return false;
}

void AddToList(Card card, std::array<Card, 30> &list)
{
    if (Contains(30, list, card))
        return;
    for (Card &slot : list)
        if (slot.isEmpty()) {
            slot = card;
            return;
        }
}

} // namespace halvane
