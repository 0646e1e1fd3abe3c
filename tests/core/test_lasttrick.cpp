// The last collected trick as followed from the table events: the plays in
// order, the taker by the rules, forgotten at a new deal, and an event stream
// out of order never read past its three cards.

#include <QTest>

#include "core/LastTrick.h"

using namespace halvane;

namespace {

using namespace RankChar;
using namespace SuitChar;

TableEvent Played(int seat, Card card)
{
    TableEvent e;
    e.kind = TableEventKind::CardPlayed;
    e.seat = seat;
    e.card = card;
    return e;
}

TableEvent Of(TableEventKind kind)
{
    TableEvent e;
    e.kind = kind;
    e.seat = 3;
    return e;
}

} // namespace

class TestLastTrick : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void takerAndPlays_data();
    void takerAndPlays();
    void onlyACollectedTrickCounts();
    void newDealForgets();
    void fourthCardWithoutCollection();
};

void TestLastTrick::takerAndPlays_data()
{
    QTest::addColumn<int>("leader");
    QTest::addColumn<QList<int>>("ranks"); // rank characters of the three cards, in play order
    QTest::addColumn<QList<int>>("suits");
    QTest::addColumn<int>("taker");
    QTest::newRow("led card holds") << 2 << QList<int>{Ace, King, Seven} << QList<int>{Hearts, Hearts, Hearts} << 2;
    QTest::newRow("second beats it") << 1 << QList<int>{Ten, Jack, Nine} << QList<int>{Clubs, Clubs, Clubs} << 2;
    QTest::newRow("third beats both") << 3 << QList<int>{Eight, Nine, Queen} << QList<int>{Spades, Spades, Spades} << 2;
    QTest::newRow("off-suit ace takes nothing") << 3 << QList<int>{Seven, Ace, Ace}
                                                << QList<int>{Diamonds, Hearts, Clubs} << 3;
}

void TestLastTrick::takerAndPlays()
{
    QFETCH(int, leader);
    QFETCH(QList<int>, ranks);
    QFETCH(QList<int>, suits);
    QFETCH(int, taker);
    LastTrick last;
    last.Observe(Of(TableEventKind::DealLaidOut));
    std::array<Card, 3> cards{};
    for (int i = 0; i < 3; ++i) {
        cards[size_t(i)] = Card(static_cast<unsigned char>(ranks[i]), static_cast<unsigned char>(suits[i]));
        last.Observe(Played(SeatAtPosition(leader, i + 1), cards[size_t(i)]));
    }
    QVERIFY(!last.Known());
    last.Observe(Of(TableEventKind::TrickCollected));
    QVERIFY(last.Known());
    QCOMPARE(last.Winner(), taker);
    for (int i = 0; i < 3; ++i) {
        const int seat = SeatAtPosition(leader, i + 1);
        QCOMPARE(last.Plays()[size_t(i)].seat, seat);
        QVERIFY(last.Plays()[size_t(i)].card == cards[size_t(i)]);
        QVERIFY(last.CardOf(seat) == cards[size_t(i)]);
    }
    // The next trick being played leaves the last one as it was.
    last.Observe(Played(taker, Card(Seven, Clubs)));
    QCOMPARE(last.Winner(), taker);
    QVERIFY(last.Plays()[0].card == cards[0]);
}

void TestLastTrick::onlyACollectedTrickCounts()
{
    LastTrick last;
    last.Observe(Played(1, Card(Ace, Hearts)));
    last.Observe(Played(2, Card(King, Hearts)));
    last.Observe(Of(TableEventKind::TrickCollected)); // two cards: nothing complete
    QVERIFY(!last.Known());
    QVERIFY(last.CardOf(1).isEmpty());
    last.Observe(Played(3, Card(Seven, Hearts)));
    last.Observe(Of(TableEventKind::TrickCollected));
    QCOMPARE(last.Winner(), 1);
}

void TestLastTrick::newDealForgets()
{
    LastTrick last;
    for (int seat = 1; seat <= 3; ++seat)
        last.Observe(Played(seat, Card(static_cast<unsigned char>('6' + seat), Spades)));
    last.Observe(Of(TableEventKind::TrickCollected));
    QVERIFY(last.Known());
    last.Observe(Of(TableEventKind::DealSettled));
    QVERIFY(last.Known()); // still there while the deal's result is shown
    last.Observe(Of(TableEventKind::DealLaidOut));
    QVERIFY(!last.Known());
    QCOMPARE(last.Winner(), 0);
    QVERIFY(last.CardOf(3).isEmpty());
}

void TestLastTrick::fourthCardWithoutCollection()
{
    LastTrick last;
    // A stream that lost a collection starts the trick again at its fourth card.
    for (int seat : {1, 2, 3, 1, 2, 3})
        last.Observe(Played(seat, Card(seat == 2 ? Ace : Eight, Diamonds)));
    last.Observe(Of(TableEventKind::TrickCollected));
    QCOMPARE(last.Winner(), 2);
}

QTEST_MAIN(TestLastTrick)
#include "test_lasttrick.moc"
