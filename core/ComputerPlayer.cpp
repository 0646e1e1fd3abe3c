/*
 * Chooses a card by sampling: each sample deals the unseen cards into a world consistent with the
 * position, MoveSearch solves it from the own seat's view, and the per-slot values are summed over
 * the finished samples; the slot with the highest total wins. Sampling ends early on a stop
 * request, a stopped search or the time limit, and a decision with no finished sample falls back
 * to the lowest legal slot. ChooseOrder reuses EvaluateMove on the leader's untouched ten-card
 * hand to value each contract still open. SampleCount sets how many worlds a decision draws, and
 * DivideRoundHalfEven rounds the progress percent and the scaled take-tricks value.
 */
#include "ComputerPlayer.h"

#include "Contract.h"
#include "Deal.h"
#include "WorldSample.h"

#include <chrono>

namespace halvane {

namespace {

// The lowest slot the rules allow, for a decision with no finished sample.
int FirstLegalSlot(const MovePosition &position)
{
    // IsLegal needs a Trick, so one is built from the position's trick cards and place; if no slot
    // is legal, slot 1 is returned.
    Trick trick;
    trick.cards = position.trick;
    trick.position = position.place;
    for (int slot = 1; slot <= HandSlotsUsed; ++slot)
        if (IsLegal(position.hand, slot, trick, position.contract) == Legality::Legal)
            return slot;
    return 1;
}

} // namespace

int SampleCount(int cardsHeld)
{
    // Indexed by cards held: 2 cards draw 300 samples, 5 draw 50, and 10 or more draw 10; 0 and 1
    // never reach sampling in EvaluateMove.
    static constexpr int Counts[] = {0, 1, 300, 200, 100, 50, 25, 25, 20, 15, 10};
    if (cardsHeld < 0)
        return 0;
    return Counts[cardsHeld > 10 ? 10 : cardsHeld];
}

long long DivideRoundHalfEven(long long numerator, long long denominator)
{
    // A positive denominator lets the floor correction below work for either sign; a zero
    // denominator is undefined division.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    long long quotient = numerator / denominator, remainder = numerator % denominator;
    // C++ division truncates toward zero, so a negative remainder is moved to floor division,
    // leaving the remainder in 0..denominator-1: -7/2 gives -3 r -1, corrected to -4 r 1.
    if (remainder < 0) { // floor division
        --quotient;
        remainder += denominator;
    }
    const long long twice = 2 * remainder;
    // Twice the remainder compared with the denominator tells below, above or exactly half: 7/2 is
    // 3 r 1, a half with odd 3, so 4; 5/2 stays 2; -7/2 stays the even -4.
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

MovePosition MovePosition::Of(const DealState &deal, int seat)
{
    MovePosition position;
    position.seat = seat;
    position.hand = deal.hands[seat - 1];
    position.place = deal.PlaceOf(seat);
    position.ordered = deal.ordered;
    position.contract = deal.contract;
    position.trickNumber = deal.trickNumber;
    position.trick = deal.trick.cards;
    position.points = deal.points;
    position.knownAbsent = deal.knownAbsent;
    for (int s = 0; s < 3; ++s)
        position.cardsLeft[s] = deal.hands[s].cardsLeft;
    position.plays = deal.plays;
    position.playCount = deal.playCount;
    return position;
}

// Starts from the deal's real hand, then clears everything played so the position looks like the
// first lead under the ordered rules.
MovePosition MovePosition::ForOrder(const DealState &deal, int seat)
{
    MovePosition position = Of(deal, seat);
    position.place = 1;
    position.trickNumber = 1;
    position.trick = {};
    position.points = {};
    position.knownAbsent = {};
    position.playCount = 0;
    position.ordered = true;
    return position;
}

void ComputerPlayer::DealSample(const MovePosition &position, std::array<std::array<Card, 10>, 3> &hands)
{
    DealWorld(position, m_rng, hands);
}

MoveChoice ComputerPlayer::EvaluateMove(const MovePosition &position, const ThinkingProgress &progress)
{
    using Clock = std::chrono::steady_clock;
    // The time limit counts from here, across all samples of this decision.
    const Clock::time_point start = Clock::now();
    MoveChoice choice;
    const int held = position.hand.cardsLeft;
    // With one card or none there is nothing to choose; slot 1 is answered without sampling.
    if (held <= 1) {
        choice.slot = 1;
        return choice;
    }
    // The search sees the own seat as mover 0, then the next seat, then the other, so points and
    // hands are reordered to match.
    const int own = position.seat, a = NextSeat(own), b = NextSeat(a);
    const int samples = SampleCount(held);

    SearchPosition root;
    root.place = position.place;
    root.mover = 0;
    root.points = {position.points[own - 1], position.points[a - 1], position.points[b - 1]};
    root.trick = position.trick;
    for (int p = 0; p < 3; ++p)
        root.trickRanks[p] = position.trick[p].isEmpty() ? 0 : std::uint8_t(RankValue(position.trick[p]));
    const SearchSetup setup{position.contract, position.ordered, position.trickNumber};

    std::array<long long, 10> totals{};
    std::array<bool, 10> usable{};
    std::array<std::array<Card, 10>, 3> hands;
    for (int i = 1; i <= samples; ++i) {
        if (m_stop && m_stop->Requested())
            break;
        // The percent before sample i: with 300 samples, i = 150 reports 50, and i = 1 rounds 0.33
        // down to 0.
        if (progress)
            progress(int(DivideRoundHalfEven(100LL * i, samples)));
        DealSample(position, hands);
        root.hands = {SearchHand::From(hands[own - 1]), SearchHand::From(hands[a - 1]),
                      SearchHand::From(hands[b - 1])};
        // Counts, over all three sampled hands, the cards the contract scores, as the search's
        // starting tally.
        root.countedLeft = 0;
        for (const SearchHand &hand : root.hands)
            for (Card card : hand.cards)
                root.countedLeft += !card.isEmpty() && MoveSearch::IsCounted(position.contract, card);
        // Each sample is a different world, so the tables are emptied before every search.
        for (PositionTable &table : m_tables)
            table.Clear();
        MoveSearch search(setup, m_tables);
        search.SetStop(m_stop);
        std::array<int, 10> values;
        search.SearchRoot(root, values);
        choice.nodes += search.Nodes();
        // A stopped search has incomplete values, and a sample that ended past the time limit is
        // also dropped: both break before the sample is counted.
        if (search.Stopped())
            break;
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        if (elapsed.count() > m_limitMs)
            break;
        ++choice.samples;
        // A slot becomes usable once any counted sample searched it; UntriedSlot marks the slots a
        // search did not try.
        for (int slot = 0; slot < 10; ++slot) {
            totals[slot] += values[slot];
            if (values[slot] != UntriedSlot)
                usable[slot] = true;
        }
    }
    // Nothing finished, for example a stop before the first sample completed: the lowest legal
    // card is played.
    if (choice.samples == 0) {
        choice.slot = FirstLegalSlot(position);
        return choice;
    }
    // Starts below any reachable total; the strict comparison keeps the lower slot on a tie.
    long long best = -2000000000LL;
    for (int slot = 0; slot < 10; ++slot)
        if (usable[slot] && totals[slot] > best) {
            best = totals[slot];
            choice.slot = slot + 1;
        }
    choice.value = best;
    // No slot was ever searched, so the legal fallback is used.
    if (choice.slot == 0)
        choice.slot = FirstLegalSlot(position);
    return choice;
}

int ComputerPlayer::ChooseOrder(const DealState &deal, int seat, const OrderedSet &ordered,
                                const ThinkingProgress &progress)
{
    // One ordering position is reused; only its contract changes between evaluations.
    MovePosition position = MovePosition::ForOrder(deal, seat);

    long long best = 0;
    int chosen = 0;
    // The first contract considered is always taken, then only a strictly higher value replaces
    // it, so ties keep the earlier button.
    auto consider = [&](int choiceButton, long long value) {
        if (chosen == 0 || value > best) {
            best = value;
            chosen = choiceButton;
        }
    };
    for (int contract = Contracts::NoTricks; contract <= Contracts::NoLastTwo; ++contract) {
        if (ordered.contains(contract))
            continue;
        if (contract == Contracts::NoLastTwo) {
            // No-last-two is never searched and always valued at -10.
            consider(contract, -10);
            continue;
        }
        position.contract = contract;
        consider(contract, EvaluateMove(position, progress).value);
    }
    if (!(ordered.contains(7) && ordered.contains(8))) {
        position.contract = Contracts::TakeTricks;
        // The take-tricks search total is scaled down by four, rounded half to even: 10 gives 2,
        // 14 gives 4.
        const long long value = DivideRoundHalfEven(EvaluateMove(position, progress).value, 4);
        // Either "Take tricks" button plays contract 8; press the one still enabled.
        consider(OrderButtonEnabled(ordered, 8) ? 8 : 7, value);
    }
    // Stays 0 only when every contract has already been ordered.
    return chosen;
}

} // namespace halvane
