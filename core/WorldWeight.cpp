#include "WorldWeight.h"

#include "CardSet.h"
#include "ComputerPlayer.h"
#include "Contract.h"
#include "StrongSearch.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace halvane {

namespace {

// How often a player picks each card of the cards it may choose from, in
// one situation: the lowest, the highest or one in between (the share of
// all the middle cards together). Measured over 400 games of the standard
// level (bench/README.md, "Playing habits"); a player only holding one card
// of the suit has no choice and tells nothing.
struct Habit {
    double low, high, middle;
};

// Following with cards both under and over the winning card: how often the
// player ducks, then which of the cards under or over it plays.
struct MixedHabit {
    double under;
    Habit ducking, overtaking;
};

struct Habits {
    Habit lead, discard, allUnder;
    std::array<Habit, 2> allOver; // by place 2, 3
    std::array<MixedHabit, 2> mixed;
};

// Avoiding contracts: lead low, duck with the highest card that stays under,
// discard the highest.
constexpr Habits AvoidingHabits{
    {0.70, 0.20, 0.10},
    {0.18, 0.76, 0.06},
    {0.04, 0.95, 0.01},
    {{{0.78, 0.16, 0.06}, {0.81, 0.15, 0.04}}},
    {{{0.64, {0.78, 0.18, 0.04}, {0.64, 0.29, 0.07}}, {0.64, {0.78, 0.18, 0.04}, {0.64, 0.29, 0.07}}}},
};

// Taking contracts: discard and follow under the winner with the lowest card,
// take a trick with the lowest card that does.
constexpr Habits TakingHabits{
    {0.58, 0.30, 0.12},
    {0.98, 0.02, 0.004},
    {0.99, 0.01, 0.002},
    {{{0.68, 0.24, 0.08}, {0.95, 0.03, 0.02}}},
    {{{0.41, {0.98, 0.02, 0.004}, {0.65, 0.29, 0.06}}, {0.43, {0.98, 0.02, 0.004}, {0.98, 0.01, 0.01}}}},
};

// Discarding while holding both cards the contract counts and others: how
// often the player parts with a counted one (bench/README.md, "Playing
// habits"). Avoiding, most shed a king or queen at once; taking, most keep
// them. Indexed by contract; 0 where the contract counts no card the player
// chooses to discard (the King of hearts is discarded because it must be).
constexpr std::array<double, ContractCount + 1> CountedDiscard{
    0, 0, 0.795, 0.715, 0.511, 0, 0, 0, 0, 0.048, 0.081, 0.277, 0, 0, 0};

// No habit is certain: a player who plays otherwise still makes the world
// possible.
constexpr double Floor = 0.03;

// The habits are those of one kind of player; a person at the table follows
// them only in part, so a world's fit counts at its square root (measured
// with halvane-selfplay: the full fit and none both did worse).
constexpr double Evidence = 0.5;

// The chance of `card` among `choices` (the cards of one suit the player
// could have played in this situation) by the habit.
double Chance(const Habit &habit, CardSet choices, int card)
{
    const int count = std::popcount(choices);
    if (count <= 1)
        return 1.0;
    double chance;
    if (card == std::countr_zero(choices))
        chance = habit.low;
    else if (card == 31 - std::countl_zero(choices))
        chance = habit.high;
    else
        chance = habit.middle / (count - 2);
    return std::max(chance, Floor);
}

// The chance of discarding `card` from `hand`: first whether a counted card
// or another goes, where the hand holds both, then which of its suit.
// `counted` is the contract's CountedDiscard, `worthyCards` the cards it counts.
double DiscardChance(const Habit &habit, double counted, CardSet worthyCards, CardSet hand, int card)
{
    const CardSet suit = hand & SuitSet(SuitOfIndex(card));
    const CardSet worthy = hand & worthyCards;
    if (counted == 0 || !worthy || worthy == hand)
        return Chance(habit, suit, card);
    const bool isCounted = worthy & Bit(card);
    const CardSet kind = suit & (isCounted ? worthy : ~worthy);
    return std::max(isCounted ? counted : 1.0 - counted, Floor) * Chance(habit, kind, card);
}

} // namespace

double WorldWeight(const MovePosition &position, const std::array<std::array<Card, 10>, 3> &hands)
{
    const Habits &habits = IsPositiveContract(position.contract) ? TakingHabits : AvoidingHabits;
    const double counted = position.contract >= 0 && position.contract <= ContractCount
                               ? CountedDiscard[size_t(position.contract)] : 0.0;
    const CardSet worthyCards = counted != 0 ? StrongSearch::WorthyCards(position.contract) : 0;
    const int plays = position.playCount;
    // Each opponent's hand as it was before a play: its world hand and every card it played from then on.
    std::array<CardSet, 3> held{};
    for (int s = 0; s < 3; ++s)
        held[size_t(s)] = SetOf(hands[size_t(s)]);
    double weight = 1.0;
    for (int i = plays - 1; i >= 0; --i) {
        const PlayedCard &play = position.plays[size_t(i)];
        const int seatIndex = play.seat - 1;
        const int card = CardIndex(play.card);
        if (seatIndex < 0 || seatIndex > 2 || card == NoCardIndex)
            continue;
        held[size_t(seatIndex)] |= Bit(card);
        if (play.seat == position.seat)
            continue;
        const CardSet hand = held[size_t(seatIndex)];
        const CardSet suit = hand & SuitSet(SuitOfIndex(card));
        const int place = i % 3;
        if (place == 0) {
            weight *= Chance(habits.lead, suit, card);
            continue;
        }
        const int first = i - place;
        const int led = CardIndex(position.plays[size_t(first)].card);
        if (led == NoCardIndex)
            continue;
        if (SuitOfIndex(card) != SuitOfIndex(led)) {
            if (card != KingOfHeartsIndex) // discarded because it must be
                weight *= DiscardChance(habits.discard, counted, worthyCards, hand, card);
            continue;
        }
        int winning = led;
        for (int p = first + 1; p < i; ++p) {
            const int earlier = CardIndex(position.plays[size_t(p)].card);
            if (earlier != NoCardIndex && SuitOfIndex(earlier) == SuitOfIndex(led) && earlier > winning)
                winning = earlier;
        }
        const CardSet under = suit & (Bit(winning) - 1), over = suit & ~under;
        if (under && over) {
            const MixedHabit &mixed = habits.mixed[size_t(place - 1)];
            weight *= card < winning ? std::max(mixed.under, Floor) * Chance(mixed.ducking, under, card)
                                     : std::max(1.0 - mixed.under, Floor) * Chance(mixed.overtaking, over, card);
        } else if (under) {
            weight *= Chance(habits.allUnder, suit, card);
        } else {
            weight *= Chance(habits.allOver[size_t(place - 1)], suit, card);
        }
    }
    return std::pow(weight, Evidence);
}

} // namespace halvane
