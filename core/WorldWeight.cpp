#include "WorldWeight.h"

#include "CardSet.h"
#include "ComputerPlayer.h"
#include "Contract.h"
#include "Scoring.h"

namespace halvane {

namespace {
constexpr double UnlikelyCard = 0.4; // each card the play makes unlikely

// The cards between `low` and `high` (both excluded), of one suit.
CardSet Between(int low, int high)
{
    if (high <= low + 1)
        return 0;
    return (Bit(high) - 1) & ~((Bit(low) << 1) - 1);
}
} // namespace

double WorldWeight(const MovePosition &position, const std::array<std::array<Card, 10>, 3> &hands)
{
    const int plays = position.playCount;
    // Each opponent's hand as it was before a play: its world hand and every card it played from then on.
    std::array<CardSet, 3> held{};
    for (int s = 0; s < 3; ++s)
        held[size_t(s)] = SetOf(hands[size_t(s)]);
    double weight = 1.0;
    const bool negative = !IsPositiveContract(position.contract);
    for (int i = plays - 1; i >= 0; --i) {
        const PlayedCard &play = position.plays[size_t(i)];
        const int seatIndex = play.seat - 1;
        const int card = CardIndex(play.card);
        if (seatIndex < 0 || seatIndex > 2 || card == NoCardIndex)
            continue;
        held[size_t(seatIndex)] |= Bit(card);
        const int place = i % 3;
        const int first = i - place;
        if (play.seat == position.seat || place == 0 || first + 2 >= plays)
            continue; // own play, a lead, or a trick not yet complete
        const int led = CardIndex(position.plays[size_t(first)].card);
        if (led == NoCardIndex || SuitOfIndex(card) != SuitOfIndex(led))
            continue; // a discard: the known-absent lists already say it
        int winning = led;
        for (int p = first + 1; p < i; ++p) {
            const int earlier = CardIndex(position.plays[size_t(p)].card);
            if (earlier != NoCardIndex && SuitOfIndex(earlier) == SuitOfIndex(led) && earlier > winning)
                winning = earlier;
        }
        const TrickCards trick{position.plays[size_t(first)].card, position.plays[size_t(first + 1)].card,
                               position.plays[size_t(first + 2)].card};
        const int cardsLeftAfter = 10 - (first / 3 + 1);
        if (ScoreTrick(cardsLeftAfter, position.contract, trick, position.ordered, 0) == 0)
            continue; // a trick worth nothing says nothing about the hand
        const CardSet suit = SuitSet(SuitOfIndex(card));
        const CardSet before = held[size_t(seatIndex)] & suit & ~Bit(card);
        CardSet unlikely = 0;
        if (negative && card < winning)
            unlikely = before & Between(card, winning);
        else if (negative && place == 2)
            unlikely = before & (Bit(winning) - 1);
        else if (!negative && place == 2 && card < winning)
            unlikely = before & ~((Bit(winning) << 1) - 1);
        for (CardSet rest = unlikely; rest; rest &= rest - 1)
            weight *= UnlikelyCard;
    }
    return weight;
}

} // namespace halvane
