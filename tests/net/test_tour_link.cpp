#include <QTest>

#include "FakeTourTable.h"
#include "../flow/RecordingGameView.h"
#include "core/LocalSeat.h"
#include "core/Rules.h"
#include "net/TourTableLink.h"
#include "net/TourTableSession.h"
#include "net/codec/TourFrameCodec.h"
#include "net/codec/TourSeats.h"

#include <QSignalSpy>

using namespace halvane;
using halvane::test::DeckDealFrame;
using halvane::test::FakeTourTable;

namespace {

// One client's table in online seat 2 at table 4, joined to a fake server.
struct ClientTable {
    test::RecordingGameView view;
    GameEndSteps steps;
    GameFlow flow{view, steps};
    LocalSeat person;
    RemoteSeat remote1;
    RemoteSeat remote2;
    ReceivedDeals deals;
    TourTableSession session;
    std::unique_ptr<TourTableLink> link;

    explicit ClientTable(FakeTourTable &table, int seat = 2)
    {
        view.flights = false;
        flow.SetSeat(1, &remote1);
        flow.SetSeat(2, &remote2);
        flow.SetSeat(3, &person);
        flow.SetDealSource(&deals);
        session.join(QStringLiteral("127.0.0.1"), table.basePort(), table.table, seat);
        link = std::make_unique<TourTableLink>(flow, remote1, remote2, deals, session);
        flow.StartGame(GameSetup::For(TableKind::Tournament, TourTableOptions(table.table), seat),
                       PlayerRecord{"Me", 0, 0, 8});
    }
};

} // namespace

class TestTourLink : public QObject
{
    Q_OBJECT

private slots:
    // The server's deal is laid out with the own cards at table seat 3; the
    // start comes from online seat 1; the own card goes out as a frame with
    // the own seat; chat names the sender's table seat; the clock follows
    // the turn.
    void playsWhatTheServerSends()
    {
        FakeTourTable table;
        QVERIFY(table.listen());
        ClientTable client(table);
        QSignalSpy first(client.link.get(), &TourTableLink::firstDeal);
        QSignalSpy chat(client.link.get(), &TourTableLink::chatReceived);
        QVERIFY(table.accept());
        QCOMPARE(table.readBytes(20), QByteArray("connect2###########2"));
        table.write(DeckDealFrame());
        QTRY_COMPARE(first.count(), 1);
        const GameFlowState &s = client.flow.State();
        QTRY_COMPARE(s.StartButtonState, 1);
        QCOMPARE(s.DealNumber(), 1);
        // Online seat 2 holds deck positions 11-20.
        QCOMPARE(s.hand(3).cardsLeft, HandSlotsUsed);
        for (int slot = 1; slot <= HandSlotsUsed; ++slot) {
            bool found = false;
            for (int i = 10; i < 20; ++i)
                found = found || DeckIndexTable()[size_t(i)] == s.hand(3).card(slot);
            QVERIFY(found);
        }
        // Waiting for the start, the clock is online seat 1's (table seat 2 here).
        QTRY_COMPARE(client.link->Clock().ClockSeat(), TableSeatOfOnline(2, 1));
        QVERIFY(client.link->Clock().Running());

        table.write(EncodeTourFrame(TourChat{"hi", 1}) + EncodeTourFrame(TourStartPressed{1}));
        QTRY_COMPARE(s.StartButtonState, 2);
        QCOMPARE(chat.count(), 1);
        QCOMPARE(chat.at(0).at(0).toInt(), TableSeatOfOnline(2, 1));
        // The first deal is led by online seat 2: this table plays.
        QCOMPARE(s.Turn, 3);
        QTRY_COMPARE(client.link->Clock().ClockSeat(), 3);
        int slot = 1;
        while (client.flow.Legality(3, slot) != Legality::Legal)
            ++slot;
        client.person.Offer(slot);
        client.flow.SeatReady(3);
        const std::string expected = EncodeTourFrame(TourCardPlayed{slot, 2});
        QCOMPARE(table.readBytes(20).toStdString(), expected);
        QTRY_COMPARE(client.link->Clock().ClockSeat(), s.Turn);
        QVERIFY(!client.link->Interrupted());
    }

    // What a broken or hostile server sends that does not fit the table ends
    // the game here: the link leaves, the connection closes.
    void refusesWhatDoesNotFit_data()
    {
        QTest::addColumn<QByteArray>("after");
        std::string twice = DeckDealFrame();
        twice[3] = twice[1];
        twice[4] = twice[2];
        QTest::newRow("a deal with a card twice") << QByteArray::fromStdString(twice);
        QTest::newRow("a card before the start")
            << QByteArray::fromStdString(DeckDealFrame() + EncodeTourFrame(TourCardPlayed{1, 1}));
        QTest::newRow("a start from seat 3")
            << QByteArray::fromStdString(DeckDealFrame() + EncodeTourFrame(TourStartPressed{3}));
        QTest::newRow("a card out of turn")
            << QByteArray::fromStdString(DeckDealFrame() + EncodeTourFrame(TourStartPressed{1})
                                         + EncodeTourFrame(TourCardPlayed{1, 3}));
        QTest::newRow("a second deal in the middle of one")
            << QByteArray::fromStdString(DeckDealFrame() + EncodeTourFrame(TourStartPressed{1}) + DeckDealFrame());
    }
    void refusesWhatDoesNotFit()
    {
        QFETCH(QByteArray, after);
        FakeTourTable table;
        QVERIFY(table.listen());
        ClientTable client(table);
        QSignalSpy interrupted(client.link.get(), &TourTableLink::interrupted);
        QVERIFY(table.accept());
        QCOMPARE(table.readBytes(20), QByteArray("connect2###########2"));
        table.write(after.toStdString());
        QTRY_COMPARE(interrupted.count(), 1);
        QVERIFY(client.link->Interrupted());
        QVERIFY(!client.link->Clock().Running());
        QTRY_VERIFY(table.client->state() == QAbstractSocket::UnconnectedState
                    || table.client->waitForDisconnected(10));
    }

    // Online seat 1 closes the finished game with the result frame; a time-out
    // of its own clock sends "TOut" and leaves.
    void ownTimeOutSendsTOut()
    {
        FakeTourTable table;
        QVERIFY(table.listen());
        ClientTable client(table);
        client.link->Clock().SetTickMs(5);
        QSignalSpy own(client.link.get(), &TourTableLink::ownTimeOut);
        QVERIFY(table.accept());
        QCOMPARE(table.readBytes(20), QByteArray("connect2###########2"));
        table.write(DeckDealFrame() + EncodeTourFrame(TourStartPressed{1}));
        // The own turn comes and nobody plays.
        QTRY_COMPARE_WITH_TIMEOUT(own.count(), 1, 10000);
        QCOMPARE(table.readBytes(20), QByteArray("TOut###############2"));
        QCOMPARE(client.session.Stage(), 10);
        QVERIFY(client.link->Interrupted());
    }
};

QTEST_GUILESS_MAIN(TestTourLink)
#include "test_tour_link.moc"
