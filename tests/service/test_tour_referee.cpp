/*
 * Runs a TourReferee on its own, with seeded deals, the way a game server would. FairMove reads
 * the referee's state and builds the move it is waiting for, and PlayUntil keeps applying such
 * moves, asking for the next deal whenever one is settled, until a condition on the state holds.
 * The tests check three things: fair games finish with scores that sum to zero, a move that does
 * not fit gets the expected verdict and leaves the state untouched, and a new deal comes only when
 * the previous one is settled.
 */
#include <QTest>

#include "core/Rules.h"
#include "core/Turn.h"
#include "net/codec/TourSeats.h"
#include "service/TourReferee.h"

using namespace halvane;
using namespace halvane::service;

// QTest data columns need the type registered, so addColumn<TourVerdict> and QFETCH work only
// after this.
Q_DECLARE_METATYPE(halvane::TourVerdict)

namespace {

// Gives a counter that starts at `first` and counts up by one per call, so Seeds(101) yields 101,
// 102, 103 and the same seed always gives the same deals.
TourReferee::SeedSource Seeds(std::uint64_t first)
{
    return [next = first]() mutable { return next++; };
}

// Turns a table seat into the online seat number as seen from the referee's own seat, which is the
// number the move messages carry.
int OnlineOf(int tableSeat)
{
    return OnlineSeatAtTable(TourReferee::OwnSeat, tableSeat);
}

// The next move the table waits for, made the way a fair client makes it.
TourMessage FairMove(const TourReferee &referee)
{
    // Checks in a fixed order: first a start that is due (state 1), then a pending order, then a
    // seat's card, and otherwise an Ok for the trick.
    const GameFlowState &s = referee.State();
    if (s.StartButtonState == 1)
        return TourStartPressed{1};
    // Picks the lowest contract from 1 to 8 that the deal leader may still order.
    if (s.OrderPending) {
        for (int k = 1; k <= 8; ++k)
            if (s.Game.OrderButtonEnabled(s.Deal.dealLeader, k))
                return TourContractOrdered{k, OnlineOf(s.Deal.dealLeader)};
    }
    // Picks the lowest legal slot, so the same state always produces the same card.
    if (TurnState::IsSeat(s.Turn)) {
        for (int slot = 1; slot <= HandSlotsUsed; ++slot)
            if (s.Deal.Legality(s.Turn, slot) == Legality::Legal)
                return TourCardPlayed{slot, OnlineOf(s.Turn)};
    }
    return TourTrickAcknowledged{1};
}

// Plays on fairly until `until` holds; false when the game ends first.
template <typename Until>
bool PlayUntil(TourReferee &referee, Until until)
{
    // The guard stops a referee that never reaches `until` or the end from looping forever.
    for (int guard = 0; guard < 5000 && !until(referee.State()); ++guard) {
        if (referee.Over())
            return false;
        // A settled deal takes a next-deal request from seat 1 instead of a move; a refusal counts
        // as the game ending early.
        if (referee.State().Turn == TurnState::DealSettled) {
            if (!referee.NextDeal(TourNextDeal{1}))
                return false;
            continue;
        }
        // Any verdict other than Apply stops the run, so a fair move that is refused shows up as a
        // false result.
        if (referee.Play(FairMove(referee)) != TourVerdict::Apply)
            return false;
    }
    return until(referee.State());
}

// The start has been pressed (state 2), no contract is waiting, and a seat is due to play a card.
bool Playing(const GameFlowState &s)
{
    return s.StartButtonState == 2 && !s.OrderPending && TurnState::IsSeat(s.Turn);
}

} // namespace

class TestTourReferee : public QObject
{
    Q_OBJECT

private slots:
    // A whole game of fair moves: every one is taken, the deals come on
    // "bnext", the game ends with scores that sum to zero.
    void fairGameRunsToItsEnd_data()
    {
        // The number of deals the game is expected to have when it ends at this table.
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("deals");
        QTest::newRow("table 1, fixed order with the Eralash deals") << 1 << 14;
        QTest::newRow("table 4, fixed order") << 4 << 12;
        QTest::newRow("table 6, ordered") << 6 << 12;
    }
    void fairGameRunsToItsEnd()
    {
        QFETCH(int, table);
        QFETCH(int, deals);
        // Adding the table number to the seed gives each row different deals.
        TourReferee referee(table, Seeds(100 + std::uint64_t(table)));
        const TourDeal first = referee.Begin();
        QVERIFY(CheckTourDeal(first));
        // Only tables above 5 play the ordered variant.
        QCOMPARE(referee.State().Setup.Options.orderedKing, table > 5);
        // The condition never holds, so play goes on until the game ends and PlayUntil returns
        // false.
        QVERIFY(!PlayUntil(referee, [](const GameFlowState &) { return false; }));
        QVERIFY(referee.Over());
        QCOMPARE(referee.DealNumber(), deals);
        const auto scores = referee.Scores();
        QCOMPARE(scores[0] + scores[1] + scores[2], 0);
        // Once the game is over, no seat is awaited.
        QCOMPARE(referee.AwaitedSeat(), 0);
        // After the end nothing more is dealt.
        QVERIFY(!referee.NextDeal(TourNextDeal{1}));
    }

    // What a cheating or broken client sends is refused and changes nothing.
    void refusesMovesThatDoNotFit_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QString>("move");
        QTest::addColumn<TourVerdict>("verdict");
        QTest::newRow("start from seat 2") << 1 << "laid out" << "start from 2" << TourVerdict::WrongSeat;
        QTest::newRow("card before the start") << 1 << "laid out" << "card by turn" << TourVerdict::NotNow;
        QTest::newRow("card out of turn") << 1 << "playing" << "card by next" << TourVerdict::WrongSeat;
        QTest::newRow("card of an empty slot") << 1 << "second trick" << "slot 10" << TourVerdict::NoCardInSlot;
        QTest::newRow("card that does not follow suit") << 1 << "following" << "illegal card" << TourVerdict::IllegalCard;
        QTest::newRow("Ok before the trick is complete") << 1 << "playing" << "ok" << TourVerdict::NotNow;
        QTest::newRow("Ok from seat 3") << 1 << "trick complete" << "ok from 3" << TourVerdict::WrongSeat;
        QTest::newRow("contract from a seat that does not order") << 6 << "ordering" << "order by next" << TourVerdict::WrongSeat;
        // FairMove only tries contracts 1 to 8, so 9 is outside that range.
        QTest::newRow("contract 9") << 6 << "ordering" << "order 9" << TourVerdict::ClosedContract;
        QTest::newRow("contract ordered before") << 6 << "ordering again" << "order again" << TourVerdict::ClosedContract;
        QTest::newRow("card before the order") << 6 << "ordering" << "card by turn" << TourVerdict::NotNow;
    }
    void refusesMovesThatDoNotFit()
    {
        QFETCH(int, table);
        QFETCH(QString, moment);
        QFETCH(QString, move);
        QFETCH(TourVerdict, verdict);
        // Seeds are tried until the deal offers the moment (a seat that could follow suit and did not).
        for (std::uint64_t seed = 1; seed < 200; ++seed) {
            // A new referee for each seed, so an attempt that fails leaves nothing behind.
            TourReferee referee(table, Seeds(seed));
            referee.Begin();
            int firstOrder = 0;
            int firstLeader = 0;
            bool there = false;
            // Straight after Begin, before any move.
            if (moment == "laid out") {
                there = true;
            } else if (moment == "playing") {
                there = PlayUntil(referee, Playing);
            } else if (moment == "trick complete") {
                there = PlayUntil(referee, [](const GameFlowState &s) { return s.Turn == TurnState::TrickComplete; });
            } else if (moment == "second trick") {
                there = PlayUntil(referee, [](const GameFlowState &s) {
                    // Fewer cards than slots means the seat to play has already played in an
                    // earlier trick.
                    return Playing(s) && s.hand(s.Turn).cardsLeft < HandSlotsUsed;
                });
            } else if (moment == "following") {
                there = PlayUntil(referee, [](const GameFlowState &s) {
                    if (!Playing(s))
                        return false;
                    // A slot that holds a card which is not legal means the seat could have
                    // followed suit with another card.
                    for (int slot = 1; slot <= HandSlotsUsed; ++slot)
                        if (s.Deal.Legality(s.Turn, slot) != Legality::Legal
                            && s.Deal.Legality(s.Turn, slot) != Legality::NoCardInSlot)
                            return true;
                    return false;
                });
            } else if (moment == "ordering") {
                there = PlayUntil(referee, [](const GameFlowState &s) { return s.OrderPending; });
            } else if (moment == "ordering again") {
                // The seat that ordered the first deal orders again three deals later.
                there = PlayUntil(referee, [](const GameFlowState &s) { return s.OrderPending; });
                // The leader and the contract are recorded before the order is applied, so the
                // same pair can be sent again later.
                firstLeader = OnlineOf(referee.State().Deal.dealLeader);
                const TourMessage order = FairMove(referee);
                firstOrder = std::get<TourContractOrdered>(order).contract;
                there = there && referee.Play(order) == TourVerdict::Apply;
                there = there && PlayUntil(referee, [&](const GameFlowState &s) {
                    // DealNumber above 1 skips the first deal, where this leader is already
                    // ordering.
                    return s.OrderPending && s.DealNumber() > 1 && OnlineOf(s.Deal.dealLeader) == firstLeader;
                });
            }
            // This seed never reaches the moment; the loop tries the next one.
            if (!there)
                continue;
            const GameFlowState &s = referee.State();
            // The default is the move for "start from 2".
            TourMessage bad = TourStartPressed{2};
            if (move == "card by turn") {
                bad = TourCardPlayed{1, OnlineOf(s.Turn)};
            } else if (move == "card by next") {
                // Gives the seat after the one to play: 1 becomes 2, 2 becomes 3, and 3 becomes 1.
                bad = TourCardPlayed{1, OnlineOf(s.Turn % 3 + 1)};
            } else if (move == "slot 10") {
                bad = TourCardPlayed{10, OnlineOf(s.Turn)};
            } else if (move == "illegal card") {
                // When several slots qualify, the last one found is used.
                for (int slot = 1; slot <= HandSlotsUsed; ++slot)
                    if (s.Deal.Legality(s.Turn, slot) != Legality::Legal
                        && s.Deal.Legality(s.Turn, slot) != Legality::NoCardInSlot)
                        bad = TourCardPlayed{slot, OnlineOf(s.Turn)};
            } else if (move == "ok") {
                bad = TourTrickAcknowledged{1};
            } else if (move == "ok from 3") {
                bad = TourTrickAcknowledged{3};
            } else if (move == "order by next") {
                bad = TourContractOrdered{1, OnlineOf(s.Deal.dealLeader % 3 + 1)};
            } else if (move == "order 9") {
                bad = TourContractOrdered{9, OnlineOf(s.Deal.dealLeader)};
            } else if (move == "order again") {
                bad = TourContractOrdered{firstOrder, firstLeader};
            }
            // `s` refers to the referee's live state, so a copy is needed to compare against after
            // Play.
            const GameFlowState before = s;
            QCOMPARE(referee.Play(bad), verdict);
            // Nothing moved.
            QCOMPARE(referee.State().Turn, before.Turn);
            for (int seat = 1; seat <= 3; ++seat)
                QCOMPARE(referee.State().hand(seat).cardsLeft, before.hand(seat).cardsLeft);
            QCOMPARE(referee.State().StartButtonState, before.StartButtonState);
            QCOMPARE(referee.State().OrderPending, before.OrderPending);
            // And the fair move still is.
            QCOMPARE(referee.Play(FairMove(referee)), TourVerdict::Apply);
            return;
        }
        // Reached only if none of seeds 1 to 199 gave the moment.
        QFAIL("no deal offered the moment");
    }

    // "bnext" deals only when a deal is settled, and only from online seat 1.
    void nextDealOnlyAtItsMoment()
    {
        TourReferee referee(1, Seeds(5));
        referee.Begin();
        // Refused before any play, since no deal is settled yet.
        QVERIFY(!referee.NextDeal(TourNextDeal{1}));
        QVERIFY(PlayUntil(referee, [](const GameFlowState &s) { return s.Turn == TurnState::DealSettled; }));
        // At a settled deal, a request from seat 2 is still refused.
        QVERIFY(!referee.NextDeal(TourNextDeal{2}));
        const auto deal = referee.NextDeal(TourNextDeal{1});
        QVERIFY(deal);
        QVERIFY(CheckTourDeal(*deal));
        QCOMPARE(referee.DealNumber(), 2);
        // The new deal is not settled, so asking again is refused.
        QVERIFY(!referee.NextDeal(TourNextDeal{1}));
    }
};

QTEST_GUILESS_MAIN(TestTourReferee)
#include "test_tour_referee.moc"
