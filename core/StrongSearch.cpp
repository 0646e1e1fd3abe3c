#include "StrongSearch.h"

#include "Contract.h"
#include "Scoring.h"

#include <algorithm>
#include <cmath>

namespace halvane {

namespace {
constexpr int StopCheckNodes = 256;

constexpr CardSet Hearts = SuitSet(HeartsIndex0);
constexpr int BothSidesUpTo = 8;

int FloorDiv(int a, int b) { return a / b - (a % b != 0 && a < 0); } // b > 0
int CeilDiv(int a, int b) { return a / b + (a % b != 0 && a > 0); }  // b > 0

// The cards a contract that ends early counts; 0 for the contracts played to the end.
CardSet CountedSet(int contract)
{
    switch (contract >= Contracts::TakeBoys ? contract - 7 : contract) {
    case Contracts::NoBoys: return KingsSet;
    case Contracts::NoGirls: return QueensSet;
    case Contracts::NoHearts: return Hearts;
    case Contracts::NoKing: return Bit(KingOfHeartsIndex);
    default: return 0;
    }
}
} // namespace

int StrongSearch::CardWorth(int contract, int card)
{
    const bool king = Bit(card) & KingsSet, queen = Bit(card) & QueensSet, heart = Bit(card) & Hearts;
    const bool kingOfHearts = card == KingOfHeartsIndex;
    switch (contract >= Contracts::TakeBoys && contract != Contracts::TakeAll ? contract - 7 : contract) {
    case Contracts::NoBoys: return 10 * king;
    case Contracts::NoGirls: return 10 * queen;
    case Contracts::NoHearts: return 5 * heart;
    case Contracts::NoKing: return 40 * kingOfHearts;
    case Contracts::Eralash:
    case Contracts::TakeAll: return 10 * king + 10 * queen + 5 * heart + 40 * kingOfHearts;
    default: return 0;
    }
}

CardSet StrongSearch::WorthyCards(int contract)
{
    CardSet worthy = 0;
    for (int card = 0; card < 32; ++card)
        if (CardWorth(contract, card) != 0)
            worthy |= Bit(card);
    return worthy;
}

StrongSearch::StrongSearch(int contract, bool ordered, int seat, SolvedPositions &table)
    : m_contract(contract), m_ordered(ordered), m_seat(seat), m_heartContract(IsHeartContract(contract)),
      m_table(table)
{
    m_counted = CountedSet(contract);
    for (int card = 0; card < 32; ++card)
        m_worth[size_t(card)] = CardWorth(contract, card);
    m_worthy = WorthyCards(contract);
    m_positive = IsPositiveContract(contract);
}

int StrongSearch::Winner(const std::array<int, 3> &trick)
{
    const int led = SuitOfIndex(trick[0]);
    int best = 0;
    for (int p = 1; p < 3; ++p)
        if (SuitOfIndex(trick[size_t(p)]) == led && trick[size_t(p)] > trick[size_t(best)])
            best = p;
    return best;
}

int StrongSearch::TrickPoints(const std::array<int, 3> &trick, int cardsLeft) const
{
    const TrickCards cards{CardAtIndex(trick[0]), CardAtIndex(trick[1]), CardAtIndex(trick[2])};
    return ScoreTrick(cardsLeft, m_contract, cards, m_ordered, 0);
}

CardSet StrongSearch::LegalMoves(const WorldPosition &position) const
{
    const CardSet hand = position.hands[size_t(position.Mover())];
    if (position.played == 0)
        return m_heartContract && (hand & ~Hearts) ? hand & ~Hearts : hand;
    const CardSet follow = hand & SuitSet(SuitOfIndex(position.trick[0]));
    if (follow)
        return follow;
    if (hand & Bit(KingOfHeartsIndex))
        return Bit(KingOfHeartsIndex);
    return hand;
}

CardSet StrongSearch::Sensible(const WorldPosition &position, CardSet legal) const
{
    // One or two cards per suit and situation, those a careful player chooses:
    // following, the highest card that stays under the winner (avoiding) or
    // the lowest that beats it (taking; the highest may keep the lead too);
    // discarding, the highest card of each suit (avoiding) or the lowest
    // (taking); leading, the lowest of each suit (avoiding) or the highest.
    // Where the contract counts some cards, the counted card a player would
    // rather pass on (avoiding) or the uncounted one it would rather give away
    // (taking) is tried as well: a queen under the ace, a king under a higher lead.
    const bool positive = m_positive;
    auto lowest = [](CardSet cards) { return cards ? Bit(std::countr_zero(cards)) : CardSet(0); };
    auto highest = [](CardSet cards) { return cards ? Bit(31 - std::countl_zero(cards)) : CardSet(0); };
    CardSet kept = 0;
    for (int suit = 0; suit < 4; ++suit) {
        const CardSet cards = legal & SuitSet(suit);
        if (!cards)
            continue;
        const CardSet worthy = cards & m_worthy, plain = cards & ~m_worthy;
        if (position.played > 0 && suit == SuitOfIndex(position.trick[0])) {
            int winning = position.trick[0];
            for (int p = 1; p < position.played; ++p)
                if (SuitOfIndex(position.trick[size_t(p)]) == suit && position.trick[size_t(p)] > winning)
                    winning = position.trick[size_t(p)];
            const CardSet under = cards & (Bit(winning) - 1);
            const CardSet over = cards & ~((Bit(winning) << 1) - 1);
            // With cards on both sides of the winner the other side is
            // tried too (overtaking a harmless trick to shed a high card,
            // ducking one that is not worth taking), from 8 cards held on:
            // earlier it would cost more time than it is worth.
            const bool bothSides = CountOf(position.hands[size_t(position.Mover())]) <= BothSidesUpTo;
            if (positive)
                kept |= over ? lowest(over) | highest(over) | (bothSides ? lowest(under) : 0)
                             : lowest(cards) | lowest(under & plain);
            else
                kept |= under ? highest(under) | highest(under & worthy) | (bothSides ? highest(over & plain) : 0)
                              : lowest(cards) | highest(cards) | highest(over & plain);
        } else if (position.played > 0) {
            kept |= positive ? lowest(cards) | lowest(plain) : highest(cards) | highest(worthy);
        } else {
            kept |= positive ? highest(cards) : lowest(cards);
        }
    }
    return kept;
}

CardSet StrongSearch::Others(const WorldPosition &position) const
{
    const int mover = position.Mover();
    CardSet others = position.hands[size_t((mover + 1) % 3)] | position.hands[size_t((mover + 2) % 3)];
    for (int p = 0; p < position.played; ++p)
        others |= Bit(position.trick[size_t(p)]);
    return others;
}

bool StrongSearch::Alike(CardSet others, int lower, int higher) const
{
    if (SuitOfIndex(lower) != SuitOfIndex(higher) || m_worth[size_t(lower)] != m_worth[size_t(higher)])
        return false;
    // The King of hearts must be discarded when its holder cannot follow suit,
    // so it never stands for another card or another card for it.
    if (lower == KingOfHeartsIndex || higher == KingOfHeartsIndex)
        return false;
    const CardSet between = (Bit(higher) - 1) & ~((Bit(lower) << 1) - 1);
    return !(between & others);
}

bool StrongSearch::PlayAlike(const WorldPosition &position, int lower, int higher) const
{
    if (lower > higher || !Alike(Others(position), lower, higher))
        return false;
    // Own cards between must be valued alike too: the careful player's choice
    // among them goes by their order, so the hands left then match card for card.
    for (int card = lower + 1; card < higher; ++card)
        if (m_worth[size_t(card)] != m_worth[size_t(lower)] || card == KingOfHeartsIndex)
            return false;
    return true;
}

int StrongSearch::AlikeAmong(const WorldPosition &position, int card, CardSet searched) const
{
    for (; searched; searched &= searched - 1) {
        const int other = std::countr_zero(searched);
        if (PlayAlike(position, std::min(card, other), std::max(card, other)))
            return other;
    }
    return NoCardIndex;
}

CardSet StrongSearch::Moves(const WorldPosition &position) const
{
    const int mover = position.Mover();
    CardSet moves = Sensible(position, LegalMoves(position));
    // Cards still in play elsewhere: a card of theirs between two of ours
    // makes the two play differently.
    const CardSet others = Others(position);
    const CardSet hand = position.hands[size_t(mover)];
    CardSet kept = 0;
    int previous = -1;
    for (CardSet rest = moves; rest; rest &= rest - 1) {
        const int card = std::countr_zero(rest);
        if (previous >= 0 && Alike(others, previous, card)) {
            const CardSet between = (Bit(card) - 1) & ~((Bit(previous) << 1) - 1);
            // Only our own cards between: the lower one stands for this one.
            if ((between & hand) == (between & moves)) {
                previous = card;
                continue;
            }
        }
        kept |= Bit(card);
        previous = card;
    }
    return kept;
}

int StrongSearch::Remaining(const WorldPosition &position) const
{
    CardSet cards = position.hands[0] | position.hands[1] | position.hands[2];
    for (int p = 0; p < position.played; ++p)
        cards |= Bit(position.trick[size_t(p)]);
    const int count = CountOf(cards);
    const int tricks = count / 3, lastTwo = 20 * std::min(2, tricks);
    int total = 0;
    for (CardSet rest = cards & m_worthy; rest; rest &= rest - 1)
        total += m_worth[size_t(std::countr_zero(rest))];
    switch (m_contract) {
    case Contracts::NoTricks: return total + 4 * tricks;
    case Contracts::TakeTricks: return total + (m_ordered ? 12 : 4) * tricks;
    case Contracts::NoLastTwo:
    case Contracts::TakeLastTwo: return total + lastTwo;
    case Contracts::Eralash:
    case Contracts::TakeAll: return total + 4 * tricks + lastTwo;
    default: return total;
    }
}

int StrongSearch::LastTrick(const WorldPosition &position) const
{
    std::array<int, 3> trick{};
    for (int p = 0; p < 3; ++p)
        trick[size_t(p)] = std::countr_zero(position.hands[size_t((position.leader + p) % 3)]);
    const int winner = (position.leader + Winner(trick)) % 3;
    return winner == m_seat ? TrickPoints(trick, 0) : 0;
}

void StrongSearch::PrefetchNextTricks(const WorldPosition &position, const std::array<int, 10> &cards, int count) const
{
    // Each last card of the trick leads to its own next trick; their table
    // entries are fetched while the first of them is searched.
    std::array<int, 3> trick = position.trick;
    for (int i = 0; i < count; ++i) {
        const int card = cards[size_t(i)];
        trick[2] = card;
        std::array<CardSet, 3> hands = position.hands;
        hands[size_t(position.Mover())] &= ~Bit(card);
        m_table.Prefetch(hands, (position.leader + Winner(trick)) % 3);
    }
}

WorldPosition StrongSearch::Played(const WorldPosition &position, int card, int &taken) const
{
    WorldPosition child = position;
    child.hands[size_t(position.Mover())] &= ~Bit(card);
    child.trick[size_t(position.played)] = card;
    if (++child.played < 3)
        return child;
    const int winner = (position.leader + Winner(child.trick)) % 3;
    if (winner == m_seat)
        taken += TrickPoints(child.trick, CountOf(child.hands[size_t(winner)]));
    WorldPosition next;
    next.hands = child.hands;
    next.leader = winner;
    return next;
}

int StrongSearch::AfterPlay(const WorldPosition &position, int card, int alpha, int beta, int left)
{
    int points = 0;
    WorldPosition next = Played(position, card, points);
    if (next.played > 0) { // the trick goes on: what is left to score stays
        next.left = left;
        return Solve(next, alpha, beta);
    }
    return points + Solve(next, alpha - points, beta - points);
}

int StrongSearch::Solve(const WorldPosition &position, int alpha, int beta)
{
    ++m_nodes;
    if (m_stop && !m_stopped && ++m_sinceStopCheck >= StopCheckNodes) {
        m_sinceStopCheck = 0;
        m_stopped = m_stop->Requested();
    }
    if (m_stopped)
        return 0;
    const int mover = position.Mover();
    const bool trickStart = position.played == 0;
    // What is left to score bounds the answer on one side at 0; it changes
    // only from trick to trick.
    const int left = position.left >= 0 ? position.left : Remaining(position);
    const int low = m_positive ? 0 : -left, high = m_positive ? left : 0;
    if (low >= beta)
        return low;
    if (high <= alpha)
        return high;
    alpha = std::max(alpha, low);
    beta = std::min(beta, high);
    const int alphaIn = alpha, betaIn = beta;
    FutureGains known;
    if (trickStart) {
        const CardSet all = position.hands[0] | position.hands[1] | position.hands[2];
        if (!all || (m_counted && !(all & m_counted)))
            return 0; // nothing left that scores
        if (CountOf(position.hands[size_t(mover)]) == 1)
            return LastTrick(position); // played out directly, never looked up
        if (const FutureGains *found = m_table.Find(position.hands, position.leader)) {
            known = *found;
            if (known.lower >= beta || known.lower == known.upper)
                return known.lower;
            if (known.upper <= alpha)
                return known.upper;
            alpha = std::max(alpha, int(known.lower));
            beta = std::min(beta, int(known.upper));
        }
    }
    const bool maximising = mover == m_seat;
    const bool opponentLeads = trickStart && !maximising;
    if (opponentLeads && m_leads == OpponentLeads::Averaged)
        return AveragedLead(position, alpha, beta, low, high, left, known);
    int best = maximising ? -Infinite : Infinite;
    int bestCard = -1;
    // The lead that settled this position before is tried first: it most
    // often settles it again, and cuts the other leads short.
    std::array<int, 10> order{};
    int count = 0;
    CardSet moves = Moves(position);
    if (opponentLeads)
        moves = SampledLead(position, moves);
    if (known.bestLead >= 0 && (moves & Bit(known.bestLead))) {
        order[size_t(count++)] = known.bestLead;
        moves &= ~Bit(known.bestLead);
    }
    // Then from the lowest card up, except the deciding seat's own cards in
    // an avoiding contract: from the highest down, which settles its
    // positions with fewer searches (measured with bench_strong).
    if (maximising && !m_positive)
        for (; moves; moves &= ~Bit(31 - std::countl_zero(moves)))
            order[size_t(count++)] = 31 - std::countl_zero(moves);
    else
        for (; moves; moves &= moves - 1)
            order[size_t(count++)] = std::countr_zero(moves);
    if (position.played == 2 && CountOf(position.hands[size_t(mover)]) > 2)
        PrefetchNextTricks(position, order, count);
    for (int i = 0; i < count; ++i) {
        const int card = order[size_t(i)];
        const int value = AfterPlay(position, card, alpha, beta, left);
        if (maximising ? value > best : value < best) {
            best = value;
            bestCard = card;
        }
        if (maximising)
            alpha = std::max(alpha, value);
        else
            beta = std::min(beta, value);
        if (alpha >= beta)
            break;
    }
    if (trickStart && !m_stopped) {
        if (best <= alphaIn)
            known.upper = std::int16_t(std::min(int(known.upper), best));
        else if (best >= betaIn)
            known.lower = std::int16_t(std::max(int(known.lower), best));
        else
            known.lower = known.upper = std::int16_t(best);
        known.bestLead = std::int8_t(bestCard);
        m_table.Store(position.hands, position.leader, known);
    }
    return best;
}

StrongSearch::BestPlay StrongSearch::Best(const WorldPosition &position, int first)
{
    const CardSet legal = LegalMoves(position);
    if (!legal)
        return {NoCardIndex, 0}; // the deal is over
    // What is left to score bounds the answer: a card that reaches it cannot be bettered.
    const int left = Remaining(position);
    const int high = m_positive ? left : 0;
    // The hinted card, then the careful player's cards, then the rest; each
    // group in the order the search tries the deciding seat's cards.
    std::array<int, 10> order{};
    int count = 0;
    auto add = [&](CardSet cards) {
        if (!m_positive)
            for (; cards; cards &= ~Bit(31 - std::countl_zero(cards)))
                order[size_t(count++)] = 31 - std::countl_zero(cards);
        else
            for (; cards; cards &= cards - 1)
                order[size_t(count++)] = std::countr_zero(cards);
    };
    CardSet rest = legal;
    if (first != NoCardIndex && (legal & Bit(first))) {
        order[size_t(count++)] = first;
        rest &= ~Bit(first);
    }
    const CardSet sensible = Sensible(position, rest);
    add(sensible);
    add(rest & ~sensible);

    BestPlay best{NoCardIndex, -Infinite};
    CardSet searched = 0;
    for (int i = 0; i < count && !m_stopped; ++i) {
        const int card = order[size_t(i)];
        if (AlikeAmong(position, card, searched) != NoCardIndex)
            continue; // the same value as a card already tried
        searched |= Bit(card);
        const int value = AfterPlay(position, card, best.value, Infinite, left);
        if (value > best.value)
            best = {card, value};
        if (best.value >= high)
            break;
    }
    return best;
}

void StrongSearch::NextTurns(const WorldPosition &position, int card, std::vector<NextTurn> &turns)
{
    NextTurn turn;
    turn.position = position;
    turn.position.left = -1;
    PlayOn(turn, card);
    OpponentsOn(turn, turns);
}

void StrongSearch::OpponentsOn(NextTurn turn, std::vector<NextTurn> &turns)
{
    while (!m_stopped) {
        const WorldPosition &now = turn.position;
        const CardSet all = now.hands[0] | now.hands[1] | now.hands[2];
        if (now.played == 0 && (!all || (m_counted && !(all & m_counted)))) {
            turn.over = true;
            break;
        }
        if (now.Mover() == m_seat)
            break;
        const CardSet moves = Moves(now);
        if (now.played == 0 && m_leads == OpponentLeads::Averaged) {
            const int count = std::popcount(moves);
            for (CardSet rest = moves; rest; rest &= rest - 1) {
                NextTurn line = turn;
                line.share /= count;
                PlayOn(line, std::countr_zero(rest));
                OpponentsOn(line, turns);
            }
            return;
        }
        if (now.played == 0) {
            PlayOn(turn, std::countr_zero(SampledLead(now, moves)));
            continue;
        }
        // The follower's card the worst for the deciding seat, the lowest of
        // equals; each card after the first only has to show it is worse.
        int worst = Infinite, worstCard = std::countr_zero(moves);
        for (CardSet rest = moves; rest; rest &= rest - 1) {
            const int value = AfterPlay(now, std::countr_zero(rest), -Infinite, worst, -1);
            if (value < worst) {
                worst = value;
                worstCard = std::countr_zero(rest);
            }
        }
        PlayOn(turn, worstCard);
    }
    turns.push_back(turn);
}

void StrongSearch::PlayOn(NextTurn &turn, int card)
{
    if (turn.position.Mover() != m_seat && turn.seenCount < int(turn.seen.size()))
        turn.seen[size_t(turn.seenCount++)] = card;
    turn.position = Played(turn.position, card, turn.gained);
}

int StrongSearch::SampledLeadOf(const WorldPosition &position) const
{
    const CardSet lead = SampledLead(position, Moves(position));
    return lead ? std::countr_zero(lead) : NoCardIndex;
}

CardSet StrongSearch::LeaderSuits(const WorldPosition &position, CardSet moves) const
{
    const CardSet hand = position.hands[size_t(position.leader)];
    CardSet preferred = 0;
    int best = 0;
    for (CardSet rest = moves; rest; rest &= rest - 1) {
        const int card = std::countr_zero(rest);
        const CardSet suit = SuitSet(SuitOfIndex(card));
        // Avoiding: fewer cards of the suit held is better. Taking: a higher
        // highest card of the suit is better.
        const CardSet own = hand & suit;
        const int score = m_positive ? -((31 - std::countl_zero(own)) % 8) : std::popcount(own);
        if (!preferred || score < best) {
            best = score;
            preferred = 0;
        }
        if (score == best)
            preferred |= Bit(card);
    }
    return preferred;
}

CardSet StrongSearch::SampledLead(const WorldPosition &position, CardSet moves) const
{
    // The leader cannot see where the deciding seat is weak: it leads one of
    // its sensible cards, from the suits a careful player leads from (its
    // shortest when avoiding, the one with its highest card when taking:
    // measured habits, bench/README.md), chosen among those by a mix of the
    // position's bits. The mix reads who holds each card left by its order in
    // the suit, not the card itself, so positions that play alike (a card
    // played instead of its twin) mostly lead alike too; the table stays true
    // since a position always leads the same.
    if (!moves)
        return moves;
    moves = LeaderSuits(position, moves);
    std::uint64_t h = std::uint64_t(position.leader) + 1;
    const CardSet all = position.hands[0] | position.hands[1] | position.hands[2];
    for (int suit = 0; suit < 4; ++suit) {
        h = h * 0x100000001B3ULL + 0x9E3779B97F4A7C15ULL; // a new suit
        for (CardSet cards = all & SuitSet(suit); cards; cards &= cards - 1) {
            const CardSet card = cards & -cards;
            const int owner = (position.hands[0] & card) ? 0 : (position.hands[1] & card) ? 1 : 2;
            h = (h << 2 | std::uint64_t(owner)) ^ (h >> 50);
        }
    }
    h ^= h >> 30; h *= 0xBF58476D1CE4E5B9ULL; h ^= h >> 27; h *= 0x94D049BB133111EBULL; h ^= h >> 31;
    int pick = int(h % std::uint64_t(std::popcount(moves)));
    for (; pick > 0; --pick)
        moves &= moves - 1;
    return moves & -moves;
}

int StrongSearch::AveragedLead(const WorldPosition &position, int alpha, int beta, int low, int high, int left,
                             FutureGains known)
{
    // The leader does not know where the deciding seat is weak, so each of
    // its sensible leads counts alike. Each lead's window is what it must
    // score for the mean to leave (alpha, beta); once the mean surely lies
    // outside, the rest is not searched (the bounds of what is left to score
    // stand in for the leads not searched).
    std::array<int, 10> leads{};
    int count = 0;
    for (CardSet moves = Moves(position); moves; moves &= moves - 1)
        leads[size_t(count++)] = std::countr_zero(moves);
    if (count == 0)
        return 0;
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        const int rest = count - i - 1;
        const int childAlpha = count * alpha - sum - rest * high;
        const int childBeta = count * beta - sum - rest * low;
        const int value = AfterPlay(position, leads[size_t(i)], std::max(childAlpha, low - 1),
                                    std::min(childBeta, high + 1), left);
        if (m_stopped)
            return 0;
        // Fail-soft: a lead's bound makes the mean's bound (rounded outwards).
        if (value <= childAlpha) {
            const int bound = CeilDiv(sum + value + rest * high, count);
            known.upper = std::int16_t(std::min(int(known.upper), bound));
            m_table.Store(position.hands, position.leader, known);
            return bound;
        }
        if (value >= childBeta) {
            const int bound = FloorDiv(sum + value + rest * low, count);
            known.lower = std::int16_t(std::max(int(known.lower), bound));
            m_table.Store(position.hands, position.leader, known);
            return bound;
        }
        sum += value;
    }
    const int mean = int(std::lround(double(sum) / count));
    known.lower = known.upper = std::int16_t(mean);
    known.bestLead = -1;
    m_table.Store(position.hands, position.leader, known);
    return mean;
}

} // namespace halvane
