#pragma once
// The strong level's solver for one world: every hand known, the play searched
// to the end of the deal. The deciding seat plays for the most points the rest
// of the deal can bring it and counts on the two others to play against it
// (the deal's total is fixed, so that is also its relative score), which makes
// the search an alpha-beta search. Only an opponent's lead is not counted as
// played against it: an opponent sees its own cards only and cannot aim a
// lead at the deciding seat's weak suit the way a world with every hand open
// would let it (OpponentLeads). The deciding seat's card now is tried in
// every legal way; after it every player plays one card per suit and
// situation, as a careful player would (Sensible), and cards that no other
// card still in play separates, and that the contract values alike, are one
// move. Trick starts are remembered in a SolvedPositions table: what the rest
// of the deal brings depends only on the cards left and the leader, so the
// table serves every world of a decision, and later decisions of the same
// seat and contract too.

#include "CardSet.h"
#include "SearchStop.h"
#include "SolvedPositions.h"

#include <array>
#include <cstdint>
#include <vector>

namespace halvane {

// A point of the play: the hands by seat (index seat - 1), the cards in the
// trick by position and the seat (0..2) that led it.
struct WorldPosition {
    std::array<CardSet, 3> hands{};
    std::array<int, 3> trick{NoCardIndex, NoCardIndex, NoCardIndex};
    int played = 0;  // cards in the trick
    int leader = 0;  // 0..2
    int left = -1;   // what the rest of the deal can score; -1 until worked out for this trick
    int Mover() const { return (leader + played) % 3; }
};

// How the search counts on an opponent's lead.
enum class OpponentLeads {
    Sampled,  // one of its sensible leads, chosen by the position's bits (cheap)
    Averaged, // the mean over its sensible leads (exact, dearer: for small hands)
};

class StrongSearch
{
public:
    // `seat` 0..2 is the deciding seat, the same for every world sharing `table`.
    StrongSearch(int contract, bool ordered, int seat, SolvedPositions &table);
    void SetStop(const SearchStop *stop) { m_stop = stop; }
    void SetOpponentLeads(OpponentLeads leads) { m_leads = leads; }

    // The cards the mover may play (the rules of play).
    CardSet LegalMoves(const WorldPosition &position) const;
    // The cards the search tries for the mover past the decision's own card:
    // a careful player's few per suit (Sensible), one of cards that play alike.
    CardSet Moves(const WorldPosition &position) const;
    // The points the rest of the deal brings the deciding seat after the mover
    // plays `card` (the current trick included).
    int AfterPlay(const WorldPosition &position, int card) { return AfterPlay(position, card, -Infinite, Infinite, -1); }

    // The deciding seat's best card where it is to move, and the points the
    // rest of the deal then brings it: every legal card is tried (cards that
    // play alike once), `first` before the others, each against the best so
    // far, so one search settles the position instead of one per card.
    struct BestPlay {
        int card = NoCardIndex;
        int value = 0;
    };
    BestPlay Best(const WorldPosition &position, int first = NoCardIndex);

    // The deciding seat's next turn after it plays `card` where it is to
    // move: the opponents' cards on the way as the search counts on them (a
    // follow the worst for the deciding seat, a lead as OpponentLeads says:
    // averaged leads split the line into one per lead, each its share of
    // the world). A line on which the deal (or what it counts) ends first is
    // `over`.
    struct NextTurn {
        WorldPosition position;     // the deciding seat to move
        std::array<int, 5> seen{};  // the opponents' cards on the way, in order
        int seenCount = 0;
        double share = 1.0;
        int gained = 0;             // the points the deciding seat took on the way
        bool over = false;
    };
    void NextTurns(const WorldPosition &position, int card, std::vector<NextTurn> &turns);

    // Whether the mover's cards `lower` and `higher` play alike: no card in
    // play elsewhere lies between them and the contract values them alike.
    bool PlayAlike(const WorldPosition &position, int lower, int higher) const;
    // The card of `searched` (the mover's) that plays like `card`; NoCardIndex when none does.
    int AlikeAmong(const WorldPosition &position, int card, CardSet searched) const;

    // The lead an opponent leading this trick is counted on for where its
    // leads are sampled (OpponentLeads::Sampled); NoCardIndex when it has none.
    int SampledLeadOf(const WorldPosition &position) const;

    std::uint64_t Nodes() const { return m_nodes; }
    bool Stopped() const { return m_stopped; }
    // What the contract counts in one card, beyond the trick itself (kings,
    // queens, hearts, the King of hearts); cards of equal worth are interchangeable.
    static int CardWorth(int contract, int card);
    // The cards of non-zero worth in the contract.
    static CardSet WorthyCards(int contract);

private:
    static constexpr int Infinite = 30000;
    int AfterPlay(const WorldPosition &position, int card, int alpha, int beta, int left);
    // The position once the mover has played `card`: a trick it ends goes to
    // its winner, the next one starts (played 0) and the points the deciding
    // seat takes with it are added to `taken`.
    WorldPosition Played(const WorldPosition &position, int card, int &taken) const;
    void PlayOn(NextTurn &turn, int card);
    void OpponentsOn(NextTurn turn, std::vector<NextTurn> &turns);
    int Solve(const WorldPosition &position, int alpha, int beta);
    CardSet SampledLead(const WorldPosition &position, CardSet moves) const;
    // Of the leads `moves` (one per suit), those of the suits the leader would most likely lead from.
    CardSet LeaderSuits(const WorldPosition &position, CardSet moves) const;
    int AveragedLead(const WorldPosition &position, int alpha, int beta, int low, int high, int left, FutureGains known);
    // The cards in play outside the mover's hand (the other hands and the trick).
    CardSet Others(const WorldPosition &position) const;
    bool Alike(CardSet others, int lower, int higher) const;
    CardSet Sensible(const WorldPosition &position, CardSet legal) const;
    int LastTrick(const WorldPosition &position) const;
    void PrefetchNextTricks(const WorldPosition &position, const std::array<int, 10> &cards, int count) const;
    // The most points the rest of the deal can bring one seat (taken or lost).
    int Remaining(const WorldPosition &position) const;
    int TrickPoints(const std::array<int, 3> &trick, int cardsLeft) const;
    static int Winner(const std::array<int, 3> &trick);

    int m_contract;
    bool m_ordered;
    int m_seat;
    bool m_heartContract;
    CardSet m_counted = 0;       // contracts that end once these are gone
    std::array<int, 32> m_worth{};
    CardSet m_worthy = 0;        // the cards of non-zero worth
    bool m_positive = false;
    OpponentLeads m_leads = OpponentLeads::Sampled;
    SolvedPositions &m_table;
    const SearchStop *m_stop = nullptr;
    bool m_stopped = false;
    int m_sinceStopCheck = 0;
    std::uint64_t m_nodes = 0;
};

} // namespace halvane
