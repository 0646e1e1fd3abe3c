// Taking cards back in a game against the computer: at every point of a
// trick after the player's card, the deal returns to just before that card;
// the game is marked as undone for its history entry; nothing is taken back
// before the player's first card or after the deal is over.
// QTest first: moc cannot parse <compare>, which it then finds already read.
#include <QTest>

#include "RecordingGameView.h"
#include "core/ComputerSeat.h"
#include "core/GameFlow.h"
#include "core/LocalSeat.h"

using namespace halvane;
using halvane::test::RecordingGameView;

namespace {

class ResultSteps : public GameEndSteps
{
public:
    GameResult last;
    double RatingAfterGame(const GameResult &r) override
    {
        last = r;
        return 0.0;
    }
};

int FirstLegal(const GameFlow &flow, int seat)
{
    for (int slot = 1; slot <= HandSlotsUsed; ++slot)
        if (flow.Legality(seat, slot) == Legality::Legal)
            return slot;
    return 0;
}

void CompareDeals(const DealState &a, const DealState &b)
{
    for (int s = 0; s < 3; ++s)
        QCOMPARE(a.hands[size_t(s)].cards, b.hands[size_t(s)].cards);
    QCOMPARE(a.trick, b.trick);
    QCOMPARE(a.points, b.points);
    QCOMPARE(a.knownAbsent, b.knownAbsent);
    QCOMPARE(a.turn, b.turn);
    QCOMPARE(a.trickNumber, b.trickNumber);
    QCOMPARE(a.tricksTaken, b.tricksTaken);
    QCOMPARE(a.playCount, b.playCount);
    QCOMPARE(a.leader, b.leader);
}

struct Table {
    RecordingGameView view;
    ResultSteps steps;
    GameFlow flow{view, steps};
    ComputerSeat computer1{1}, computer2{2};
    LocalSeat local;
    std::uint64_t nextSeed = 5;

    Table()
    {
        flow.SetSeat(1, &computer1);
        flow.SetSeat(2, &computer2);
        flow.SetSeat(3, &local);
        flow.SetSeedSource([this] { return nextSeed++; });
        local.SetAskOrder([](const OrderChoices &open) {
            for (int k = 1; k <= 8; ++k)
                if (open[k])
                    return k;
            return 0;
        });
        flow.StartGame(GameSetup::For(TableKind::Computer, GameOptions{}), PlayerRecord{"Tester", 0, 0, 6});
    }
    const GameFlowState &state() const { return flow.State(); }
    bool OwnTurn() const
    {
        const GameFlowState &s = state();
        return s.Turn == 3 && s.StartButtonState == 2 && !s.OrderPending;
    }
    void PlayOwn()
    {
        local.Offer(FirstLegal(flow, 3));
        flow.SeatReady(3);
    }
    // One step of the table other than the player's card.
    void Step()
    {
        if (view.start.visible && view.start.enabled)
            flow.Button7Click();
        else if (view.exitVisible && view.exitEnabled)
            flow.Button8Click();
        else
            flow.Heartbeat();
    }
};

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT
private slots:
    // After every own card of two deals, and after each computer card that
    // follows it within the trick (the trick complete, "Ok" not yet pressed,
    // included), the undo gives back the deal as it was before the own card.
    void undoAtEveryPointOfATrick_data()
    {
        QTest::addColumn<int>("cardsAfter");
        QTest::newRow("right after the own card") << 0;
        QTest::newRow("after one computer card") << 1;
        QTest::newRow("after two computer cards") << 2;
    }

    void undoAtEveryPointOfATrick()
    {
        QFETCH(int, cardsAfter);
        Table t;
        std::array<int, 4> places{}; // undos by the own place in the trick
        int undos = 0;
        while (t.state().GameRunning && t.state().Game.dealNumber <= 2) {
            if (!t.OwnTurn()) {
                t.Step();
                continue;
            }
            const DealState before = t.state().Deal;
            const int place = before.PlaceOf(3);
            t.PlayOwn();
            // Let the computer play up to `cardsAfter` cards of this trick.
            int played = 0;
            while (played < cardsAfter && TurnState::IsSeat(t.state().Turn) && t.state().Turn != 3) {
                const int count = t.state().Deal.playCount;
                t.flow.Heartbeat();
                played += t.state().Deal.playCount - count;
            }
            QVERIFY(t.flow.UndoAllowed());
            QVERIFY(t.flow.UndoLastOwnCard());
            CompareDeals(t.state().Deal, before);
            QCOMPARE(t.state().Turn, 3);
            QVERIFY(!t.view.start.enabled);
            ++places[size_t(place)];
            ++undos;
            // Play on with the same card; the deal goes on as before.
            t.PlayOwn();
        }
        QVERIFY(undos >= 15);
        for (int place = 1; place <= 3; ++place)
            QVERIFY2(places[size_t(place)] > 0, "the own card at every place of a trick");
        QVERIFY(t.state().Undone);
    }

    // Several undos in a row go back card by card; none before the first own card.
    void repeatedUndoAndLimits()
    {
        Table t;
        while (!t.OwnTurn())
            t.Step();
        QVERIFY(!t.flow.UndoAllowed());
        QVERIFY(!t.flow.UndoLastOwnCard());
        std::vector<DealState> history;
        for (int k = 0; k < 3; ++k) {
            while (!t.OwnTurn())
                t.Step();
            history.push_back(t.state().Deal);
            t.PlayOwn();
        }
        for (int k = 2; k >= 0; --k) {
            QVERIFY(t.flow.UndoLastOwnCard());
            CompareDeals(t.state().Deal, history[size_t(k)]);
        }
        QCOMPARE(t.flow.UndoAllowed(), false);
        QVERIFY(t.state().Undone);
    }

    // The game's result says it was undone; a game without undo does not.
    void resultMarked_data()
    {
        QTest::addColumn<bool>("undo");
        QTest::newRow("with an undo") << true;
        QTest::newRow("without") << false;
    }

    void resultMarked()
    {
        QFETCH(bool, undo);
        Table t;
        bool done = false;
        int guard = 0;
        while (t.state().GameRunning && ++guard < 100000) {
            if (t.OwnTurn()) {
                t.PlayOwn();
                if (undo && !done) {
                    QVERIFY(t.flow.UndoLastOwnCard());
                    done = true;
                }
            } else if (t.state().Turn == TurnState::DealOver || t.state().Turn == TurnState::DealSettled) {
                QVERIFY(!t.flow.UndoAllowed()); // the deal is over: nothing to take back
                t.Step();
            } else {
                t.Step();
            }
        }
        QVERIFY(!t.state().GameRunning);
        QCOMPARE(t.steps.last.Undone, undo);
        // A new game starts unmarked.
        t.flow.StartGame(GameSetup::For(TableKind::Computer, GameOptions{}), PlayerRecord{"Tester", 1, 0, 6});
        QVERIFY(!t.state().Undone);
    }
};

QTEST_APPLESS_MAIN(TestUndo)
#include "test_undo.moc"
