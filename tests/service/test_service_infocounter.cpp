// The main menu's information counter fed by the real service: the figures
// read in the background are what the service stored, and a service that
// is gone shows "NO CONNECT" instead of old figures.

#include <QTest>

#include "ServiceFixture.h"

#include "app/InfoFigureSource.h"
#include "online/client/ServiceClient.h"
#include "online/codec/AccountCalls.h"
#include "online/codec/StatisticsCalls.h"
#include "online/codec/WorldTableCalls.h"

#include <QSignalSpy>

using namespace halvane;
using namespace halvane::service::test;

// Runs against a real service process and database; the whole class is skipped when the fixture
// has no database URL.
class TestServiceInfoCounter : public QObject
{
    Q_OBJECT

private:
    ServiceFixture m_fixture;
    ServiceProcess m_service;
    std::unique_ptr<ServiceClient> m_client;

    // Adds one line to world table `gid` with fixed place fields; the test fails if the service
    // does not report success.
    void Submit(int gid, const char *nick, int score)
    {
        WorldTableEntry entry;
        entry.gid = gid;
        entry.nick = nick;
        entry.city = "Tver";
        entry.country = "1-001";
        entry.score = score;
        entry.r7 = "M";
        QVERIFY(m_client->wait(WorldTableCalls::Submit(entry)).ok);
    }

    // Expects the service to create the account, so the nick must not already exist in the
    // database.
    void Register(const std::string &nick)
    {
        TVyxUser user;
        user.Nick = nick;
        user.Pw = "secret1";
        user.City = "Oslo";
        user.EMail = "mail@mail.ru";
        user.DateR = "12.12.2026";
        user.R01 = user.R02 = user.R03 = "xxx";
        QCOMPARE(m_client->wait(AccountCalls::Register(user)), RegisterResult::Created);
    }

    // The spy is created before refresh so that a signal sent during the call is not missed. If
    // the wait times out, this only warns and returns whatever figures the source holds, and the
    // checks that follow fail.
    InfoFigures Refreshed(InfoFigureSource &source)
    {
        QSignalSpy done(&source, &InfoFigureSource::refreshed);
        source.refresh();
        if (!done.wait(20000))
            qWarning("the counter's figures were not read");
        return source.figures();
    }

private slots:
    void initTestCase()
    {
        // Prepares the service config under its own name for this test.
        QVERIFY(m_fixture.prepare(QStringLiteral("infocounter")));
        if (m_fixture.databaseUrl.isEmpty())
            QSKIP(qPrintable(m_fixture.skipReason));
        QString error;
        QVERIFY2(m_service.start(m_fixture.configPath, m_fixture.databaseUrl, &error), qPrintable(error));
        ServiceConfig config;
        // Reads the service's endpoint lines from its startup output; the test expects six of
        // them.
        QCOMPARE(config.endpoints.applyEndpointLines(m_service.output().toStdString()), 6);
        ServiceClientOptions options;
        // A short connect timeout lets the reading after the service stops report no connection
        // well inside the 20 second wait.
        options.connectTimeoutMs = 2000;
        m_client = std::make_unique<ServiceClient>(config, options);
    }

    void cleanupTestCase()
    {
        // The client is dropped before the service stops.
        m_client.reset();
        if (m_service.running())
            m_service.stop();
    }

    void figuresFromTheService()
    {
        // Three local games: a win of 30, a loss of 10 and a win of 50.
        for (const int score : {30, -10, 50}) {
            // r[0] counts one game, r[2] holds a win's score and r[3] a loss as a positive number,
            // so -10 gives r[2] = 0 and r[3] = 10.
            std::array<int, 12> r{};
            r[0] = 1;
            r[2] = score > 0 ? score : 0;
            r[3] = score < 0 ? -score : 0;
            QVERIFY(m_client->wait(StatisticsCalls::GameReport(57, r)));
        }
        // Two lines in table 57 and one in 357; the checks below expect Anna's 412 as bestWindows
        // and Olga from 357 as bestAccount.
        Submit(57, "Anna", 412);
        Submit(57, "Boris", 230);
        Submit(357, "Olga", 120);
        Register("Kim");
        Register("Lee");

        // The source gets the client through this lambda each time and does not own it.
        InfoFigureSource source([this] { return m_client.get(); });
        bool wanted = false;
        // While the lambda returns false, refresh reads nothing and sends no signal.
        source.setWanted([&wanted] { return wanted; });
        QSignalSpy done(&source, &InfoFigureSource::refreshed);
        source.refresh();
        QVERIFY(!done.wait(300)); // not on show: nothing is read
        wanted = true;
        const InfoFigures f = Refreshed(source);
        // Three reported games give 2 wins and 1 loss.
        QVERIFY(f.connected);
        QCOMPARE(f.gamesPlayed, 3);
        QCOMPARE(f.wins, 2);   // games won and lost, as the service counts them
        QCOMPARE(f.losses, 1);
        QVERIFY(f.bestWindows);
        QCOMPARE(f.bestWindows->first, QStringLiteral("Anna"));
        QCOMPARE(f.bestWindows->second, 412);
        QVERIFY(!f.bestAndroid);
        QVERIFY(f.bestAccount);
        QCOMPARE(f.bestAccount->first, QStringLiteral("Olga"));
        // The two accounts registered above.
        QCOMPARE(f.clubMembers, 2);

        // What the counter then shows, mode by mode.
        QCOMPARE(InfoCounter::Compose(1, f).digits, QStringLiteral("66")); // 2 * 100 / 3
        QCOMPARE(InfoCounter::Compose(2, f).digits, QStringLiteral("3"));
        QCOMPARE(InfoCounter::Compose(3, f).digits, QStringLiteral("412"));
        QVERIFY(InfoCounter::Compose(3, f).hint.endsWith(QStringLiteral("Anna")));
        // With no bestAndroid figure, mode 4 shows "00".
        QCOMPARE(InfoCounter::Compose(4, f).digits, QStringLiteral("00"));
        QCOMPARE(InfoCounter::Compose(7, f).digits, QStringLiteral("2"));

        // The service goes away: the next reading says so.
        QCOMPARE(m_service.stop(), 0);
        // Same source and client, but the service is gone, so this reading comes back without a
        // connection.
        const InfoFigures gone = Refreshed(source);
        QVERIFY(!gone.connected);
        // "00" replaces the 412 that was shown while the service was connected.
        QCOMPARE(InfoCounter::Compose(3, gone).digits, QStringLiteral("00"));
        QVERIFY(InfoCounter::Compose(3, gone).hint.endsWith(QStringLiteral("NO CONNECT")));
        QVERIFY(InfoCounter::Compose(7, gone).hint.endsWith(QStringLiteral(" NO CONNECT")));
    }
};

QTEST_MAIN(TestServiceInfoCounter)
#include "test_service_infocounter.moc"
