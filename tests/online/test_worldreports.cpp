// The reports to the service's statistics and the rated cycle submission,
// against a small world service on loopback.
#include <QTest>

#include "WorldServiceStub.h"
#include "online/RatedCycleSubmission.h"
#include "online/WorldReports.h"
#include "online/client/ServiceClient.h"
#include "records/codec/Settings.h"

#include <QSignalSpy>

using namespace halvane;

// Registers RatedCycleOutcome as a meta-type so that QSignalSpy can hold the argument of the
// finished signal and value<RatedCycleOutcome>() can read it back. The qRegisterMetaType calls in
// the rated cycle tests do the run-time half of this.
Q_DECLARE_METATYPE(halvane::RatedCycleOutcome)

class TestWorldReports : public QObject
{
    Q_OBJECT
private slots:
    // Only the first report made while InstallReportDone is false raises firstStarts, and a report
    // that succeeds sets the flag. So the second call raises starts to 2 while firstStarts stays
    // at 1. The callback counts settings writes, one per finished report.
    void installReportCountsStartsAndFirstStarts()
    {
        WorldServiceStub stub;
        ServiceClient client(stub.config());
        Settings s;
        s.InstallReportDone = false;
        int written = 0;
        WorldReports::SendInstallReport(client, s, true, this, [&written] { ++written; });
        QTRY_COMPARE_WITH_TIMEOUT(written, 1, 20000);
        QCOMPARE(stub.starts, 1);
        QCOMPARE(stub.firstStarts, 1);
        QVERIFY(s.InstallReportDone);
        WorldReports::SendInstallReport(client, s, true, this, [&written] { ++written; });
        QTRY_COMPARE_WITH_TIMEOUT(written, 2, 20000);
        QCOMPARE(stub.starts, 2);
        QCOMPARE(stub.firstStarts, 1);
        // The report goes to table 57, which CategoryGid(3) and PlatformGid(1) also give in
        // test_worldrules.
        QCOMPARE(WorldServiceStub::Fields(stub.requests.last().body).value("gid"), QByteArray("57"));
    }

    void otherDistributionsMakeNoReport()
    {
        WorldServiceStub stub;
        ServiceClient client(stub.config());
        Settings s;
        s.InstallReportDone = false;
        int written = 0;
        // When the third argument is false, the callback runs before SendInstallReport returns.
        // That is why written is 1 without any QTRY wait, and why no request is sent.
        WorldReports::SendInstallReport(client, s, false, this, [&written] { ++written; });
        QCOMPARE(written, 1);
        // Gives a wrongly sent request 100 ms to reach the stub before the test checks that none
        // arrived.
        QTest::qWait(100);
        QVERIFY(stub.requests.isEmpty());
        QVERIFY(!s.InstallReportDone);
    }

    void unansweredFirstStartStaysToBeReported()
    {
        ServiceConfig config;
        // The statistics request is expected to fail here. The callback still runs, but
        // InstallReportDone stays false, so the first start is reported again on a later try.
        config.endpoints.StatisticsEndpoint = "http://127.0.0.1:9/stat";
        ServiceClient client(config);
        Settings s;
        s.InstallReportDone = false;
        bool written = false;
        WorldReports::SendInstallReport(client, s, true, this, [&written] { written = true; });
        QTRY_VERIFY_WITH_TIMEOUT(written, 20000);
        QVERIFY(!s.InstallReportDone);
    }

    void gameReports_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("session");
        QTest::addColumn<QList<int>>("fields");
        // The twelve numbers are the fields the stub parsed out of the game report. A local win of
        // 64 puts 64 in the third field. A loss of -35 puts 35 in the fourth field, and at 20
        // games it puts 1 in the second. A LAN host with 5 games per session puts 5 in the fifth
        // field.
        QTest::newRow("local win") << 0 << 13 << 64 << 0 << QList<int>{1, 0, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("local loss") << 0 << 20 << -35 << 0 << QList<int>{1, 1, 0, 35, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("lan host") << 1 << 8 << 20 << 5 << QList<int>{0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0};
    }
    void gameReports()
    {
        QFETCH(int, kind);
        QFETCH(int, games);
        QFETCH(int, score);
        QFETCH(int, session);
        QFETCH(QList<int>, fields);
        WorldServiceStub stub;
        ServiceClient client(stub.config());
        FinishedGame g;
        g.kind = static_cast<FinishedGameKind>(kind);
        g.gamesPlayed = games;
        g.finalScore = score;
        // lanHost follows the kind, so only the kind 1 row is a host.
        g.lanHost = kind == 1;
        g.gamesPerSession = session;
        bool ok = false, done = false;
        // The callback gets whether the service accepted the report. The comma operator stores
        // that and marks the wait done.
        WorldReports::SendGameReport(client, g, this, [&](bool accepted) { ok = accepted, done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        QVERIFY(ok);
        QCOMPARE(stub.gameReports.size(), 1);
        QCOMPARE(stub.gameReports[0], fields);
    }

    void ratedCyclePrizes_data()
    {
        QTest::addColumn<int>("better");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("prize");
        // better is the number of records that table 357 already holds. Each of them scores
        // 1000+k, which is above the submitted 480, so place is better+1. The prize follows
        // CyclePrize: 25 for first, 10 for tenth, 0 for eleventh.
        QTest::newRow("first") << 0 << 1 << 25;
        QTest::newRow("tenth") << 9 << 10 << 10;
        QTest::newRow("eleventh") << 10 << 11 << 0;
    }
    void ratedCyclePrizes()
    {
        QFETCH(int, better);
        QFETCH(int, place);
        QFETCH(int, prize);
        qRegisterMetaType<RatedCycleOutcome>();
        WorldServiceStub stub;
        for (int k = 0; k < better; ++k)
            stub.tables[357].append({"P" + QByteArray::number(k), "Spain", "Madrid", "M", 1000 + k});
        // This is the account endpoint's reply to crediting a prize. The number after "$" becomes
        // outcome.balance, which is 140 here.
        stub.accountTopTen = "ok$140";
        ServiceClient client(stub.config());
        RatedCycleSubmission submission(client, RatedCycleSubmission::AccountEntry("Olga", "Kazan", "Russia", 'W', 480), "olga-pw",
                                        [] { return false; });
        QSignalSpy finished(&submission, &RatedCycleSubmission::finished);
        submission.start();
        QVERIFY(finished.wait(20000));
        const auto outcome = finished.at(0).at(0).value<RatedCycleOutcome>();
        QVERIFY(outcome.submitted);
        QCOMPARE(outcome.place, place);
        QCOMPARE(outcome.score, 480);
        QCOMPARE(outcome.prize, prize);
        // Request 0 is the submission itself. It carries gid 357, the country, and the sex letter
        // as R7.
        const auto submit = WorldServiceStub::Fields(stub.requests.at(0).body);
        QCOMPARE(submit.value("gid"), QByteArray("357"));
        QCOMPARE(submit.value("country"), QByteArray("Russia"));
        QCOMPARE(submit.value("R7"), QByteArray("W"));
        if (prize > 0) {
            // With a prize, request 1 credits it as R04 together with the password, and three
            // requests are sent in all.
            QCOMPARE(stub.requests.size(), 3);
            const auto credit = WorldServiceStub::Fields(stub.requests.at(1).body);
            QCOMPARE(credit.value("R04"), QByteArray::number(prize));
            QCOMPARE(credit.value("pw"), QByteArray("olga-pw"));
            QCOMPARE(outcome.balance, std::optional<int>(140));
        } else {
            // With no prize only the submission is sent, and the outcome carries no balance.
            QCOMPARE(stub.requests.size(), 1);
            QVERIFY(!outcome.balance);
        }
    }

    void failedCycleAsksToRepeat()
    {
        qRegisterMetaType<RatedCycleOutcome>();
        ServiceConfig config;
        config.endpoints.WorldTableEndpoint = "http://127.0.0.1:9/world";
        ServiceClient client(config);
        int asked = 0;
        RatedCycleSubmission submission(client, RatedCycleSubmission::AccountEntry("Olga", "Kazan", "Russia", 'W', 480), "olga-pw",
                                        [&asked] { return ++asked < 3; });
        QSignalSpy finished(&submission, &RatedCycleSubmission::finished);
        submission.start();
        // The timeout is longer than the other tests' because three failed attempts must finish
        // first.
        QVERIFY(finished.wait(30000));
        QCOMPARE(asked, 3);
        const auto outcome = finished.at(0).at(0).value<RatedCycleOutcome>();
        QVERIFY(!outcome.submitted);
        QCOMPARE(outcome.prize, 0);
    }
};

QTEST_MAIN(TestWorldReports)
#include "test_worldreports.moc"
