/*
 * Turns the strong player's evaluation into table hints. AdviseCard picks the best slot for the
 * seat to move and labels it, and AdviseOrder turns the order outlook into a contract with rounded
 * point expectations. ReasonFor tries the reasons in a fixed order and returns the first that
 * applies.
 */
#include "HintAdvice.h"

#include "Scoring.h"

#include <cmath>

namespace halvane {

namespace {

HintReason ReasonFor(const StrongOutlook &outlook, const DealState &deal, const Hand &hand, int slot)
{
    int legal = 0;
    for (int s = 1; s <= HandSlotsUsed; ++s)
        legal += outlook.legal[size_t(s)];
    // A single legal slot means the rules forced the card.
    if (legal == 1)
        return HintReason::OnlyCard;
    const Card card = hand.card(slot);
    if (deal.trick.position == 1) {
        bool lowest = true, highest = true;
        for (Card other : hand.held())
            if (other.suit == card.suit && other != card) {
                lowest = lowest && RankValue(other) > RankValue(card);
                highest = highest && RankValue(other) < RankValue(card);
            }
        // This is checked before low or high, so a lead that surely wins is labelled TakesTheTrick
        // even when it is the lowest of its suit.
        if (outlook.takesTrick[size_t(slot)] > 0.999)
            return HintReason::TakesTheTrick;
        return lowest ? HintReason::LeadsLow : highest ? HintReason::LeadsHigh : HintReason::BestOverDeals;
    }
    if (card.suit != deal.trick.ledSuit())
        return HintReason::GetsRidOf;
    // Any card of its suit already on the trick above it means this follow cannot win.
    for (int p = 1; p < deal.trick.position; ++p) {
        const Card played = deal.trick.card(p);
        if (played.suit == card.suit && RankValue(played) > RankValue(card))
            return HintReason::TakesNoTrick;
    }
    return outlook.takesTrick[size_t(slot)] > 0.999 ? HintReason::TakesTheTrick : HintReason::BestOverDeals;
}

} // namespace

Hint AdviseCard(StrongPlayer &player, const DealState &deal, int seat, const ThinkingProgress &progress)
{
    Hint hint;
    if (deal.turn != seat)
        return hint;
    const Hand &hand = deal.hands[size_t(seat - 1)];
    const MovePosition position = MovePosition::Of(deal, seat);
    StrongOutlook outlook;
    // With one card or none no search runs; none leaves slot 0 and an empty hint.
    if (hand.cardsLeft <= 1) {
        outlook.legal[1] = hand.cardsLeft == 1;
        hint.slot = hand.cardsLeft == 1 ? 1 : 0;
    } else {
        outlook = player.Outlook(position, progress);
        hint.slot = BestSlot(outlook);
    }
    if (hint.slot == 0)
        return hint;
    hint.card = hand.card(hint.slot);
    hint.reason = ReasonFor(outlook, deal, hand, hint.slot);
    return hint;
}

OrderHint AdviseOrder(StrongPlayer &player, const DealState &deal, int seat, const OrderedSet &ordered,
                      const ThinkingProgress &progress)
{
    OrderHint hint;
    const OrderOutlook outlook = player.Orders(deal, seat, ordered, progress);
    if (outlook.button == 0)
        return hint;
    hint.button = outlook.button;
    hint.contract = StrongPlayer::ContractOfButton(outlook.button);
    const double own = outlook.own[size_t(outlook.button)];
    hint.ownPoints = int(std::lround(own));
    // The rest of the contract total is split evenly between the two other seats: a total of 40
    // with own 10 gives each 15.
    hint.othersPoints = int(std::lround((ContractTotal(hint.contract, true) - own) / 2.0));
    return hint;
}

} // namespace halvane
