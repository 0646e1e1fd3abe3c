/*
 * Drives TourTableSession against a local fake table server and checks what it sends, which
 * signals it raises and how its Stage value changes. join sets stage 1 and sends the join frame
 * once connected; the join is confirmed at stage 2; game over or abort gives stage 10, and leave
 * gives 0. After stage 10 a late abort or the server closing raises nothing, and losing the server
 * while joined raises connectionLost. TourMoveClock is checked separately: it counts down once per
 * tick, and only the own seat 3 gets ticks with sounds and a time-out.
 */
#include <QTest>

#include "net/TourMoveClock.h"
#include "net/TourTableSession.h"
#include "net/codec/TourFrameCodec.h"
#include "FakeTourTable.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

using namespace halvane;
using halvane::test::DeckDealFrame;
using halvane::test::FakeTourTable;

class TestTourSession : public QObject
{
    Q_OBJECT

private slots:
    // The join goes out as the first frame; frames the server sends one byte
    // at a time, or many at once, arrive whole and in order; after "e" a
    // late "abort" changes nothing.
    void joinsAndReassembles_data()
    {
        QTest::addColumn<int>("chunk");
        QTest::newRow("single bytes") << 1;
        QTest::newRow("13 bytes") << 13;
        QTest::newRow("all merged") << 100000;
    }
    void joinsAndReassembles()
    {
        QFETCH(int, chunk);
        FakeTourTable table;
        QVERIFY(table.listen());
        TourTableSession session;
        QSignalSpy joined(&session, &TourTableSession::joined);
        QSignalSpy deals(&session, &TourTableSession::dealReceived);
        QSignalSpy moves(&session, &TourTableSession::moveReceived);
        QSignalSpy chats(&session, &TourTableSession::chatReceived);
        QSignalSpy over(&session, &TourTableSession::gameOver);
        QSignalSpy aborted(&session, &TourTableSession::aborted);
        QSignalSpy lost(&session, &TourTableSession::connectionLost);
        session.join(QStringLiteral("127.0.0.1"), table.basePort(), table.table, 2);
        // The stage changes as soon as join is called, before the server accepts.
        QCOMPARE(session.Stage(), 1);
        QVERIFY(table.accept());
        QCOMPARE(table.readBytes(20), QByteArray("connect2###########2"));
        QTRY_COMPARE(joined.count(), 1);
        QCOMPARE(session.Stage(), 2);

        // The seat-2 card frame is the session's own move echoed back, so it is not reported: two
        // moves in all.
        std::string stream = DeckDealFrame() + EncodeTourFrame(TourCardPlayed{4, 3})
                           + EncodeTourFrame(TourChat{"hello", 1}) + EncodeTourFrame(TourStartPressed{1})
                           // the own seat's frame is never another player's move
                           + EncodeTourFrame(TourCardPlayed{1, 2}) + EncodeTourFrame(TourGameOver{})
                           + EncodeTourFrame(TourAbort{3});
        for (size_t at = 0; at < stream.size(); at += size_t(chunk)) {
            table.write(stream.substr(at, size_t(chunk)));
            // Small chunks wait 1 ms so they tend to arrive in separate reads.
            if (chunk < 20)
                QTest::qWait(1);
        }
        QTRY_COMPARE(over.count(), 1);
        QCOMPARE(deals.count(), 1);
        QCOMPARE(deals.at(0).at(0).toByteArray().toStdString(), DeckDealFrame());
        QCOMPARE(moves.count(), 2);
        // Moves are passed on as the raw 20-byte frame.
        QCOMPARE(moves.at(0).at(0).toByteArray(), QByteArray("hh4################3"));
        QCOMPARE(moves.at(1).at(0).toByteArray(), QByteArray("hb00###############1"));
        QCOMPARE(chats.count(), 1);
        QCOMPARE(chats.at(0).at(0).toInt(), 1);
        QCOMPARE(chats.at(0).at(1).toByteArray(), QByteArray("hello"));
        QCOMPARE(session.Stage(), 10);
        // The abort after "e" must raise nothing once the game is over.
        QTest::qWait(20);
        QCOMPARE(aborted.count(), 0);
        // The server closing after the end is no loss.
        table.client->disconnectFromHost();
        QTest::qWait(50);
        QCOMPARE(lost.count(), 0);
    }

    // What the client sends: 20-character frames with its seat at the end.
    void sendsFramesWithItsSeat()
    {
        FakeTourTable table;
        QVERIFY(table.listen());
        TourTableSession session;
        session.join(QStringLiteral("127.0.0.1"), table.basePort(), table.table, 3);
        // Sent while the connection opens: it follows the join.
        session.send(TourChat{"q", 3});
        QVERIFY(table.accept());
        QCOMPARE(table.readBytes(40), QByteArray("connect3###########3sq#################3"));
        QTRY_COMPARE(session.Stage(), 2);
        session.send(TourStartPressed{3});
        session.send(TourChat{"hi", 3});
        // Leaving sends "disA" with the seat and drops the stage to 0.
        session.leave();
        QCOMPARE(table.readBytes(60), QByteArray("hb00###############3shi################3disA###############3"));
        QCOMPARE(session.Stage(), 0);
    }

    // "abort" + seat while playing; the server's loss while joined; a refused connection.
    void endsOfTheConnection()
    {
        {
            FakeTourTable table;
            QVERIFY(table.listen());
            TourTableSession session;
            QSignalSpy aborted(&session, &TourTableSession::aborted);
            QSignalSpy lost(&session, &TourTableSession::connectionLost);
            session.join(QStringLiteral("127.0.0.1"), table.basePort(), table.table, 1);
            QVERIFY(table.accept());
            QTRY_COMPARE(session.Stage(), 2);
            table.write(EncodeTourFrame(TourAbort{2}));
            QTRY_COMPARE(aborted.count(), 1);
            // The aborted signal carries the seat from the frame.
            QCOMPARE(aborted.at(0).at(0).toInt(), 2);
            QCOMPARE(session.Stage(), 10);
            // The server dropping the link after an abort is not reported as a loss.
            table.client->abort();
            QTest::qWait(50);
            QCOMPARE(lost.count(), 0);
        }
        {
            FakeTourTable table;
            QVERIFY(table.listen());
            TourTableSession session;
            QSignalSpy lost(&session, &TourTableSession::connectionLost);
            session.join(QStringLiteral("127.0.0.1"), table.basePort(), table.table, 1);
            QVERIFY(table.accept());
            QTRY_COMPARE(session.Stage(), 2);
            // Losing the server at stage 2 is reported.
            table.client->abort();
            QTRY_COMPARE(lost.count(), 1);
        }
        {
            // A port that was just bound and then freed, so the connection to it is refused.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            const quint16 closedPort = probe.serverPort();
            probe.close();
            TourTableSession session;
            QSignalSpy error(&session, &TourTableSession::socketError);
            QSignalSpy closed(&session, &TourTableSession::closed);
            session.join(QStringLiteral("127.0.0.1"), quint16(closedPort - 1), 1, 1);
            QTRY_COMPARE(error.count(), 1);
            // A refused connection raises one socketError and one closed.
            QCOMPARE(closed.count(), 1);
        }
    }

    // The own clock ticks down with its sounds and times out at 0; another
    // seat's clock runs silently and never times out here.
    void moveClock()
    {
        TourMoveClock clock;
        // With 2 ms ticks, one clock second passes per tick.
        clock.SetTickMs(2);
        clock.SetTurnSeconds(10);
        QSignalSpy own(&clock, &TourMoveClock::ownTicked);
        QSignalSpy timeOut(&clock, &TourMoveClock::ownTimeOut);
        QSignalSpy ticks(&clock, &TourMoveClock::ticked);
        clock.Restart(1);
        QTRY_COMPARE(clock.ClockSeconds(), 0);
        const int seen = ticks.count();
        // After reaching 0, another seat's clock keeps ticking without a time-out or any ownTicked
        // signal.
        QTRY_VERIFY(ticks.count() > seen + 3);
        QCOMPARE(timeOut.count(), 0);
        QCOMPARE(own.count(), 0);
        clock.Restart(3);
        QTRY_COMPARE(timeOut.count(), 1);
        QVERIFY(!clock.Running());
        // From 10 the own clock reports 9, 8 … 1 as nine own ticks, then times out at 0 and stops.
        QCOMPARE(own.count(), 9);
        QCOMPARE(own.first().at(0).toInt(), 9);
        QCOMPARE(own.last().at(0).toInt(), 1);
        // The shown values: 8 plays STimerA, 7 and 1 play STimerB.
        QCOMPARE(QString(TourMoveClock::SoundFor(8)), QStringLiteral("STimerA"));
        QCOMPARE(QString(TourMoveClock::SoundFor(7)), QStringLiteral("STimerB"));
        QCOMPARE(QString(TourMoveClock::SoundFor(1)), QStringLiteral("STimerB"));
        // A new turn starts it again from the full length.
        clock.Restart(3);
        QCOMPARE(clock.ClockSeconds(), 10);
        clock.Clear();
        QVERIFY(!clock.Running());
        // Clear stops the clock and sets its seat to 0.
        QCOMPARE(clock.ClockSeat(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTourSession)
#include "test_tour_session.moc"
