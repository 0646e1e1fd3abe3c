/*
 * Holds the deck table and the conversions between a deck and three ten-card hands, the seeded
 * shuffle that deals them, and the mod-3 arithmetic that maps deal numbers and network seats to
 * table seats. ShuffleAndDeal indexes the table from 1, and the seat helpers fold negative inputs
 * back into 1..3.
 */
#include "Deal.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace halvane {

const Deck &DeckIndexTable()
{
    using namespace RankChar;
    using namespace SuitChar;
    // Ordered by rank from seven to ace, each rank by suit hearts, diamonds, clubs, spades; only
    // the red sevens are listed.
    static const Deck table{
        Card(Seven, Hearts), Card(Seven, Diamonds),
        Card(Eight, Hearts), Card(Eight, Diamonds), Card(Eight, Clubs), Card(Eight, Spades),
        Card(Nine, Hearts),  Card(Nine, Diamonds),  Card(Nine, Clubs),  Card(Nine, Spades),
        Card(Ten, Hearts),   Card(Ten, Diamonds),   Card(Ten, Clubs),   Card(Ten, Spades),
        Card(Jack, Hearts),  Card(Jack, Diamonds),  Card(Jack, Clubs),  Card(Jack, Spades),
        Card(Queen, Hearts), Card(Queen, Diamonds), Card(Queen, Clubs), Card(Queen, Spades),
        Card(King, Hearts),  Card(King, Diamonds),  Card(King, Clubs),  Card(King, Spades),
        Card(Ace, Hearts),   Card(Ace, Diamonds),   Card(Ace, Clubs),   Card(Ace, Spades),
    };
    return table;
}

// Every card must occur in the table, at most once, with its weight equal to its rank value.
bool IsWholeDeck(const Deck &cards, const std::array<int, DeckSize> &weights)
{
    const Deck &deck = DeckIndexTable();
    std::array<bool, DeckSize> seen{};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto found = std::find(deck.begin(), deck.end(), cards[i]);
        if (found == deck.end())
            return false;
        bool &was = seen[std::size_t(found - deck.begin())];
        if (was || weights[i] != RankValue(cards[i]))
            return false;
        was = true;
    }
    return true;
}

// Hand i fills deck positions i*HandSlotsUsed onward, slot 1 first; HandFromDeck reads the same
// blocks back.
void HandsToDeck(const Hands &hands, Deck &cards, std::array<int, DeckSize> &weights)
{
    for (std::size_t block = 0; block < hands.size(); ++block) {
        for (int slot = 1; slot <= HandSlotsUsed; ++slot) {
            const Card card = hands[block].card(slot);
            cards[block * HandSlotsUsed + std::size_t(slot - 1)] = card;
            weights[block * HandSlotsUsed + std::size_t(slot - 1)] = RankValue(card);
        }
    }
}

Hand HandFromDeck(const Deck &cards, int block)
{
    Hand hand;
    for (int slot = 1; slot <= HandSlotsUsed; ++slot)
        hand.setCard(slot, cards[std::size_t(block * HandSlotsUsed + slot - 1)]);
    hand.cardsLeft = HandSlotsUsed;
    return hand;
}

std::uint64_t ClockSeed()
{
    // Both clocks are XORed so the seed differs between runs even when one clock repeats.
    return std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

DealResult ShuffleAndDeal(std::uint64_t seed)
{
    // Redraws until an unused table index comes up, so a given seed always yields the same deck;
    // placed has one extra entry so indices 1..DeckSize can be used directly.
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int> draw(1, DeckSize);
    std::array<bool, DeckSize + 1> placed{};
    DealResult result;
    for (int pos = 0; pos < DeckSize; ++pos) {
        int index;
        do {
            index = draw(rng);
        } while (placed[index]);
        placed[index] = true;
        result.deck[pos] = DeckIndexTable()[index - 1];
    }
    // Seat s takes the next ten deck cards starting at s*HandSlotsUsed; each hand is then sorted.
    for (int seat = 0; seat < PlayerCount; ++seat) {
        Hand &hand = result.hands[seat];
        for (int slot = 0; slot < HandSlotsUsed; ++slot)
            hand.cards[slot] = result.deck[seat * HandSlotsUsed + slot];
        hand.cardsLeft = HandSlotsUsed;
        SortHand(hand);
    }
    return result;
}

int DealLeader(int kon, int dealNumber)
{
    // Adding 3 before the second modulo keeps negative sums in range: kon 1, deal 2 gives 0, which
    // maps to seat 3.
    const int r = ((kon + dealNumber) % 3 + 3) % 3;
    return r == 0 ? 3 : r;
}

int NetworkDealLeader(int dealNumber)
{
    // Deal 0 is led by network seat 1, deal 1 by seat 2, and so on.
    return ((dealNumber % 3) + 3) % 3 + 1;
}

int NetworkSeatAt(int ownNetworkSeat, int tableSeat)
{
    // The own network seat is table seat 3: own 2 puts network seat 3 at table seat 1 and itself
    // at table seat 3; TableSeatOf inverts this.
    return ((ownNetworkSeat + tableSeat - 1) % 3 + 3) % 3 + 1;
}

int TableSeatOf(int ownNetworkSeat, int networkSeat)
{
    return ((networkSeat - ownNetworkSeat - 1) % 3 + 3) % 3 + 1;
}

int DealLeader(GameKind kind, int kon, int dealNumber, int ownNetworkSeat)
{
    if (kind == GameKind::Computer)
        return DealLeader(kon, dealNumber);
    // Network games rotate the leader by deal number alone, then convert it to this machine's
    // table seat.
    return TableSeatOf(ownNetworkSeat, NetworkDealLeader(dealNumber));
}

} // namespace halvane
