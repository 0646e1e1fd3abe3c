#pragma once
// The strong computer level. Like the standard player it deals the unseen
// cards at random, consistently with what the play has revealed, but it
// searches at least a hundred worlds at every hand size (WorldsFor), chosen
// from four times as many by how well each fits the opponents' play
// (WorldWeight), and searches every world to the end of the deal
// (StrongSearch); the worlds of one decision (and the later decisions of
// the deal) share one table of solved positions. With
// up to nine cards held (seven excepted, for time), a card's worth counts on
// one next card for all the worlds that look alike by then, as the seat will
// have to play it (NextChoices), not on the best next card of each world. It
// orders the contract with the best expected result: every open contract is
// valued in the same worlds by one search of the best first card in each, and
// a contract that falls clearly behind the best is valued no further.
//
// Deterministic for a seed and a sequence of calls; cancellable through a
// SearchStop like the standard search, answering with the worlds done so far.

#include "ComputerPlayer.h"
#include "SolvedPositions.h"
#include "StrongSearch.h"

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace halvane {

// What the strong level expects of every card of a position.
struct StrongOutlook {
    std::array<bool, HandSlotsUsed + 1> legal{};        // by slot 1..10
    std::array<double, HandSlotsUsed + 1> expected{};   // the own points the rest of the deal brings, weighted mean
    std::array<double, HandSlotsUsed + 1> takesTrick{}; // share of the worlds in which the card wins the trick
    int worlds = 0;
    std::uint64_t nodes = 0;           // positions searched
};

// What the strong level expects of each contract it may order: the seat's
// own points against the other two (3 × own − the deal's total), by button.
// A contract that falls clearly behind the best is valued in fewer worlds.
struct OrderOutlook {
    std::array<bool, 9> considered{};  // by button 1..8
    std::array<double, 9> relative{};
    std::array<double, 9> own{};       // the seat's own expected points
    std::array<int, 9> worlds{};       // the worlds the contract was valued in
    int button = 0;                    // the choice: the best of those valued in every world, the lowest button
                                       // of equals; the lowest open button when no world was valued
    std::uint64_t nodes = 0;
};

class StrongPlayer
{
public:
    // The worlds of an order decision, and the fewest of a card decision.
    static constexpr int Worlds = 100;
    // The worlds searched for a card decision by cards held: more where a
    // world is cheap to search, so the draw's luck decides less (at least
    // Worlds everywhere; bench/README.md has the times).
    static constexpr int WorldsFor(int cardsHeld)
    {
        constexpr int Counts[] = {100, 100, 400, 400, 400, 400, 400, 200, 250, 120, 200};
        return cardsHeld < 0 ? Worlds : Counts[cardsHeld > 10 ? 10 : cardsHeld];
    }
    // Worlds drawn for each one searched: the search takes the likely ones.
    static constexpr int Candidates = 4;
    // Up to this many cards held the opponents' leads are averaged exactly;
    // above, one sampled lead per position keeps the search as fast as before.
    static constexpr int AveragedLeadsUpTo = 7;
    // No new world is started once a decision has taken this long, so a
    // decision stays within about a second on a slow or busy machine.
    static constexpr int TimeLimitMs = 900;
    // Up to this many cards held, the seat's next card is chosen once for
    // all the worlds it cannot tell apart then (NextChoices), not world by
    // world; where the opponents' leads are averaged, only up to
    // FusedAveragedUpTo: at 7 cards every lead's line to the next card would
    // take the decision past its time (bench/README.md).
    static constexpr int FusedUpTo = 9;
    static constexpr int FusedAveragedUpTo = 6;

    explicit StrongPlayer(std::uint64_t seed = 0) : m_rng(seed) {}
    void Reseed(std::uint64_t seed) { m_rng.seed(seed); }
    void SetStop(const SearchStop *stop) { m_stop = stop; }
    void SetTimeLimit(int ms) { m_limitMs = ms; }
    static constexpr bool Fused(int cardsHeld)
    {
        return cardsHeld <= FusedUpTo && (cardsHeld > AveragedLeadsUpTo || cardsHeld <= FusedAveragedUpTo);
    }

    // The slot to play; value is the expected own points of the rest of the deal.
    MoveChoice EvaluateMove(const MovePosition &position, const ThinkingProgress &progress = {});
    // The same decision with what it expects of every legal card.
    StrongOutlook Outlook(const MovePosition &position, const ThinkingProgress &progress = {});
    // Ordered play: the dialog button 1..8 the seat presses as deal leader,
    // the contract with the best expected result relative to the others.
    // Valuing ends as soon as one contract is left in the race.
    int ChooseOrder(const DealState &deal, int seat, const OrderedSet &ordered,
                    const ThinkingProgress &progress = {});
    // The same choice with what it expects of every open contract; the
    // chosen one is valued in all the worlds, for its figures.
    OrderOutlook Orders(const DealState &deal, int seat, const OrderedSet &ordered,
                        const ThinkingProgress &progress = {});
    // The contract (1..6, or 8 for "take tricks") ChooseOrder's button plays.
    static int ContractOfButton(int button) { return button >= 7 ? Contracts::TakeTricks : button; }

private:
    struct TableOwner {
        int contract = 0;
        bool ordered = false;
        int seat = 0;
        OpponentLeads leads = OpponentLeads::Sampled;
        bool operator==(const TableOwner &) const = default;
    };
    SolvedPositions &Table(int contract, bool ordered, int seat, OpponentLeads leads);
    using WorldHands = std::array<std::array<Card, 10>, 3>;
    std::vector<WorldHands> DrawWorlds(const MovePosition &position);
    OrderOutlook ValueOrders(const DealState &deal, int seat, const OrderedSet &ordered,
                             const ThinkingProgress &progress, bool wholeFigures);

    std::mt19937_64 m_rng;
    const SearchStop *m_stop = nullptr;
    int m_limitMs = TimeLimitMs;
    std::unique_ptr<SolvedPositions> m_table; // made at the first decision
    TableOwner m_tableOwner;
};

// The best slot of an outlook: the greatest expectation, the lowest slot of equals;
// 0 when no card is legal.
int BestSlot(const StrongOutlook &outlook);

} // namespace halvane
