/*
 * Deals the cards unseen by the deciding seat into one world. A card that one opponent is known to
 * lack goes to the other, and a card neither lacks joins a shared pool. Seat A takes its forced
 * cards plus a random draw from the pool up to its count of cards left. Seat B takes its own
 * forced cards and whatever the pool has left.
 */
#include "WorldSample.h"

#include "ComputerPlayer.h"
#include "Deal.h"

namespace halvane {

namespace {
bool Listed(const CardList &list, Card card) { return Contains(30, list, card); }
} // namespace

void DealWorld(const MovePosition &position, std::mt19937_64 &rng, std::array<std::array<Card, 10>, 3> &hands)
{
    const int own = position.seat, a = NextSeat(own), b = NextSeat(a);
    const CardList &absentA = position.knownAbsent[a - 1], &absentB = position.knownAbsent[b - 1];
    std::array<Card, 30> forcedA{}, forcedB{}, pool{};
    int nForcedA = 0, nForcedB = 0, nPool = 0;
    for (Card card : DeckIndexTable()) {
        if (Contains(HandSlotsUsed, position.hand.cards, card))
            continue;
        // A card known absent from both opponents enters no list and is dealt to nobody.
        const bool inA = Listed(absentA, card), inB = Listed(absentB, card);
        if (inB && !inA)
            forcedA[nForcedA++] = card;
        else if (inA && !inB)
            forcedB[nForcedB++] = card;
        else if (!inA && !inB)
            pool[nPool++] = card;
    }
    hands = {};
    Hand handA, handB;
    int filled = 0;
    for (int i = 0; i < nForcedA && filled < HandSlotsUsed; ++i)
        handA.cards[filled++] = forcedA[i];
    // For example, A has 7 cards left with 2 forced, so it draws 5; the draw is capped at the pool
    // size, and a negative value skips it.
    int wanted = position.cardsLeft[a - 1] - filled;
    if (wanted > nPool)
        wanted = nPool;
    // Partial Fisher-Yates: the first `wanted` pool cards become A's.
    for (int i = 0; i < wanted; ++i) {
        // Drawing from i..nPool-1 at each step makes the first `wanted` entries a uniform random
        // subset of the pool.
        std::uniform_int_distribution<int> draw(i, nPool - 1);
        std::swap(pool[i], pool[draw(rng)]);
        if (filled < HandSlotsUsed)
            handA.cards[filled++] = pool[i];
    }
    int filledB = 0;
    for (int i = 0; i < nForcedB && filledB < HandSlotsUsed; ++i)
        handB.cards[filledB++] = forcedB[i];
    // B takes the pool from where A's draw stopped, so no pool card reaches both hands.
    for (int i = wanted > 0 ? wanted : 0; i < nPool && filledB < HandSlotsUsed; ++i)
        handB.cards[filledB++] = pool[i];
    SortHand(handA);
    SortHand(handB);
    hands[own - 1] = position.hand.cards;
    hands[a - 1] = handA.cards;
    hands[b - 1] = handB.cards;
}

} // namespace halvane
