/*
 * Carries one deal through its rules. Begin lays it out. PlayCard checks a move with Legality,
 * logs it and, at the third card, resolves and scores the trick. CollectTrick then clears the
 * table and decides whether the deal goes on. turn steps from seat to seat, then to TrickComplete,
 * then to the new leader or DealOver, so PlayCard and CollectTrick must alternate in that order.
 * Reveal fills a hidden card of a hand this table cannot see before that card is played.
 */
#include "DealState.h"

#include "Deal.h"

#include <algorithm>

namespace halvane {

DealState DealState::Begin(const Hands &hands, int dealLeader, int contract, bool ordered)
{
    DealState deal;
    deal.hands = hands;
    for (Hand &hand : deal.hands)
        SortHand(hand);
    deal.contract = contract;
    deal.ordered = ordered;
    // The first leader also leads and plays the first trick.
    deal.dealLeader = deal.leader = deal.turn = dealLeader;
    deal.trick.leader = dealLeader;
    return deal;
}

int DealState::Legality(int seat, int slot) const
{
    // A seat out of turn gets the same answer as an empty slot.
    if (seat < 1 || seat > 3 || turn != seat)
        return Legality::NoCardInSlot;
    const Hand &hand = hands[seat - 1];
    // A hand with hidden cards gets no following check here; any card already revealed in it may
    // be played.
    if (HoldsHidden(hand)) {
        const Card card = hand.card(slot);
        return card.isEmpty() || card == HiddenCard ? Legality::NoCardInSlot : Legality::Legal;
    }
    return IsLegal(hand, slot, trick, contract);
}

int DealState::Reveal(int seat, Card card)
{
    if (seat < 1 || seat > 3 || !HoldsHidden(hands[seat - 1]))
        return 0;
    const Deck &deck = DeckIndexTable();
    if (std::find(deck.begin(), deck.end(), card) == deck.end())
        return 0;
    // Not in a hand this table sees (the own one, a revealed card) nor played before.
    for (const Hand &h : hands)
        if (std::find(h.cards.begin(), h.cards.end(), card) != h.cards.end())
            return 0;
    for (int k = 0; k < playCount; ++k)
        if (plays[size_t(k)].card == card)
            return 0;
    Hand &hand = hands[seat - 1];
    // Fills the first hidden slot; the value returned is that slot counted from 1.
    const auto hidden = std::find(hand.cards.begin(), hand.cards.end(), HiddenCard);
    *hidden = card;
    return int(hidden - hand.cards.begin()) + 1;
}

std::array<bool, HandSlotsUsed + 1> DealState::LegalSlots(int seat) const
{
    std::array<bool, HandSlotsUsed + 1> legal{};
    for (int slot = 1; slot <= HandSlotsUsed; ++slot)
        legal[slot] = Legality(seat, slot) == Legality::Legal;
    return legal;
}

int DealState::PlayCard(int seat, int slot)
{
    const int verdict = Legality(seat, slot);
    if (verdict != Legality::Legal)
        return verdict;
    Hand &hand = hands[seat - 1];
    const int position = trick.position;
    trick.cards[position - 1] = hand.card(slot);
    // The log holds 30 entries; plays beyond that are not logged.
    if (playCount < int(plays.size()))
        plays[size_t(playCount++)] = {seat, hand.card(slot)};
    hand.removeSlot(slot);
    // The hand is sorted again after each card, so slot numbers shift and callers must look a
    // card's slot up afresh.
    SortHand(hand);
    UpdateKnowledge(position, trick.cards, trick.leader, knownAbsent);
    ++trick.position;
    if (!trick.complete()) {
        turn = NextSeat(seat);
        return verdict;
    }
    // TrickWinner gives a position 1..3 in the trick, which is turned into a seat counting from
    // the trick's leader.
    const int winner = SeatAtPosition(trick.leader, TrickWinner(trick.cards));
    points[winner - 1] =
        ScoreTrick(hands[winner - 1].cardsLeft, contract, trick.cards, ordered, points[winner - 1]);
    leader = lastWinner = winner;
    ++tricksTaken[winner - 1];
    for (Card c : trick.cards)
        AddToList(c, taken[winner - 1]);
    // Nothing more can be played until CollectTrick runs.
    turn = DealTurn::TrickComplete;
    return verdict;
}

int DealState::CollectTrick()
{
    // With no complete trick, the current turn comes back and nothing changes.
    if (turn != DealTurn::TrickComplete)
        return turn;
    trick = Trick{};
    trick.leader = leader;
    ++trickNumber;
    const bool empty = hands[0].cardsLeft == 0 && hands[1].cardsLeft == 0 && hands[2].cardsLeft == 0;
    if (empty || DealDecided(contract, ordered, points)) {
        // early is set only when DealDecided ended the deal while cards were still held.
        early = !empty;
        turn = DealTurn::DealOver;
    } else {
        turn = leader;
    }
    return turn;
}

} // namespace halvane
