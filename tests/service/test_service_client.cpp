/*
 * Starts the real service on a database the fixture prepares, then builds the game's ServiceClient
 * from the endpoint lines the service prints and drives directory, account, world-table,
 * statistics and tournament calls through it. Each check compares what the client decodes with
 * what was sent or stored. Qt Test runs the slots in declaration order against one service process
 * and one database, so later expectations, such as the two club members, rest on registrations
 * made earlier. The client is destroyed before the service is stopped.
 */
#include <QTest>

#include "ServiceFixture.h"
#include "tests/online/OnlineFixture.h"

#include <QImage>

#include "online/client/ServiceClient.h"
#include "online/codec/AccountCalls.h"
#include "online/codec/GameServerCalls.h"
#include "online/codec/StatisticsCalls.h"
#include "online/codec/WorldTableCalls.h"

using namespace halvane;
using namespace halvane::service::test;
using halvane::test::NewAccount;

// The game's own client driven through every call against the real service:
// the records it fills are what the service stored.
class TestServiceClient : public QObject {
    Q_OBJECT

private:
    ServiceFixture m_fixture;
    ServiceProcess m_service;
    // Built only in initTestCase, after the service has announced its endpoints; reset in
    // cleanupTestCase before the process stops.
    std::unique_ptr<ServiceClient> m_client;

    static TVyxUser User(const std::string &nick, const std::string &pw, const std::string &city)
    {
        return NewAccount(nick, pw, city);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.prepare(QStringLiteral("client")));
        // With no database URL the whole test case is skipped with the fixture's reason instead of
        // failing.
        if (m_fixture.databaseUrl.isEmpty())
            QSKIP(qPrintable(m_fixture.skipReason));
        QString error;
        QVERIFY2(m_service.start(m_fixture.configPath, m_fixture.databaseUrl, &error), qPrintable(error));
        // The endpoints exactly as the service announces them.
        ServiceConfig config;
        // Exactly six endpoint lines must be parsed from the service output. The public address
        // and news URLs are not among them, so they are pointed at the service port by hand.
        QCOMPARE(config.endpoints.applyEndpointLines(m_service.output().toStdString()), 6);
        config.endpoints.PublicAddressUrl = QStringLiteral("http://127.0.0.1:%1/get_ip.php").arg(m_service.port()).toStdString();
        config.endpoints.NewsUrl = QStringLiteral("http://127.0.0.1:%1/vyx/news.html").arg(m_service.port()).toStdString();
        m_client = std::make_unique<ServiceClient>(config);
    }

    void cleanupTestCase()
    {
        // The client goes first so it no longer refers to a live service when stop() runs, and
        // stop() must return 0.
        m_client.reset();
        if (m_service.running())
            QCOMPARE(m_service.stop(), 0);
    }

    void directory()
    {
        // Reading the directory updates the client's config, so the endpoint URLs compared below
        // must equal those the process itself reports.
        QVERIFY(m_client->readDirectoryAndWait());
        const ServiceConfig &config = m_client->config();
        QCOMPARE(QString::fromStdString(config.endpoints.AccountEndpoint), m_service.url("AccountEndpoint"));
        QCOMPARE(QString::fromStdString(config.endpoints.WorldTableEndpoint), m_service.url("WorldTableEndpoint"));
        QCOMPARE(QString::fromStdString(config.endpoints.StatisticsEndpoint), m_service.url("StatisticsEndpoint"));
        QVERIFY(config.ChatAvailable);
        QVERIFY(config.WorldTableAvailable);
        QCOMPARE(config.DownloadLink, std::string("http://127.0.0.1/halvane.tar.gz"));
        QCOMPARE(m_client->publicAddressAndWait().trimmed(), QStringLiteral("127.0.0.1"));
        QImage photo(200, 250, QImage::Format_RGB32);
        photo.fill(Qt::darkRed);
        // The JPEG is written into the fixture's avatars directory before the request. Its 200x250
        // size must come back intact, while an unknown nick yields ok false.
        QVERIFY(photo.save(QDir(m_fixture.dir.path()).filePath(QStringLiteral("avatars/Eve.jpg")), "JPEG"));
        const AvatarResult avatar = m_client->avatarAndWait("Eve");
        QVERIFY(avatar.ok);
        QCOMPARE(avatar.picture.size(), QSize(200, 250));
        QVERIFY(!m_client->avatarAndWait("Nobody").ok);
    }

    void accounts()
    {
        // The city is a non-ASCII byte string, and the login below checks that it is returned byte
        // for byte.
        TVyxUser bob = User("Bob", "secret1", "\xcc\xee\xf1\xea\xe2\xe0");
        QCOMPARE(m_client->wait(AccountCalls::Register(bob)), RegisterResult::Created);
        // A second registration of the same nick is refused with NickExists rather than
        // overwriting the account.
        QCOMPARE(m_client->wait(AccountCalls::Register(bob)), RegisterResult::NickExists);
        QCOMPARE(m_client->wait(AccountCalls::Register(User("Eve", "secret2", "Paris"))), RegisterResult::Created);

        const LoginResult login = m_client->wait(AccountCalls::Login(bob));
        QVERIFY(login.ok);
        QCOMPARE(login.user.City, bob.City);
        QCOMPARE(login.user.Country2, std::string("1-001"));
        QCOMPARE(login.user.EMail, std::string("mail@mail.ru"));
        QCOMPARE(login.user.R01, std::string("xxx"));
        TVyxUser wrong = bob;
        wrong.Pw = "secret9";
        // A wrong password makes the login fail.
        QVERIFY(!m_client->wait(AccountCalls::Login(wrong)).ok);

        TVyxGame game;
        game.Kon = 1;
        game.Rating = -199.95;
        QVERIFY(m_client->wait(AccountCalls::WriteStatistics("Bob", "secret1", game)));
        const GameStatsResult stats = m_client->wait(AccountCalls::ReadStatistics("Bob", "secret1"));
        QVERIFY(stats.ok);
        QCOMPARE(stats.game.Kon, 1);
        QCOMPARE(stats.game.Rating, -199.95);
        // Writing statistics with a wrong password is rejected.
        QVERIFY(!m_client->wait(AccountCalls::WriteStatistics("Bob", "secret9", game)));

        // Both calls expect 2, in line with the two accounts, Bob and Eve, registered above.
        QCOMPARE(m_client->wait(AccountCalls::RatingPlace(-300)).value, 2);
        QCOMPARE(m_client->wait(AccountCalls::ClubMembers()).value, 2);
        const Top10Result top = m_client->wait(AccountCalls::TopTen());
        QVERIFY(top.ok);
        QCOMPARE(top.lines[0].Nick, std::string("Bob"));
        QCOMPARE(top.lines[0].Rating, -199.95);
        // Top-ten slots past the last account come back with an empty nick.
        QCOMPARE(top.lines[1].Nick, std::string());

        TInfo14 info;
        info.Name1 = "Robert";
        info.About = "Cards $ and ~ more";
        info.Telegram = "@bob";
        QVERIFY(m_client->wait(AccountCalls::SaveProfile("Bob", "secret1", info)));
        const ProfileResult profile = m_client->wait(AccountCalls::ReadProfile("Bob"));
        QVERIFY(profile.ok);
        QCOMPARE(profile.info.Name1, std::string("Robert"));
        // The service turns each '$' and '~' into a space, so "Cards $ and ~ more" is stored as
        // "Cards   and   more", with three spaces at each place.
        QCOMPARE(profile.info.About, std::string("Cards   and   more"));
        QCOMPARE(profile.info.Telegram, std::string("@bob"));

        // Only the account's own password changes its profile or balance.
        TInfo14 forged;
        forged.Name1 = "Mallory";
        QVERIFY(!m_client->wait(AccountCalls::SaveProfile("Bob", "secret2", forged)));
        // Both a foreign password and an empty one are refused, and the read below shows the
        // profile still named Robert.
        QVERIFY(!m_client->wait(AccountCalls::SaveProfile("Bob", "", forged)));
        QCOMPARE(m_client->wait(AccountCalls::ReadProfile("Bob")).info.Name1, std::string("Robert"));
        QVERIFY(!m_client->wait(AccountCalls::ChangeBalance("Eve", "secret1", 25)));
        QVERIFY(!m_client->wait(AccountCalls::ChangeBalance("Eve", "", 25)));

        QVERIFY(m_client->wait(AccountCalls::ChangeBalance("Eve", "secret2", 25)));
        // From a balance of 25, a change of -26 would leave -1. It is refused, and the read below
        // still shows 25.
        QVERIFY(!m_client->wait(AccountCalls::ChangeBalance("Eve", "secret2", -26)));
        QVERIFY(!m_client->wait(AccountCalls::ChangeBalance("Nobody", "secret2", 5)));
        const NumberResult balance = m_client->wait(AccountCalls::ReadBalance("Eve"));
        QVERIFY(balance.ok);
        QCOMPARE(balance.value, 25);
    }

    void worldTablesAndChat()
    {
        WorldTableEntry entry{57, "Anna", "Moscow", "1-001", 120, "W"};
        QCOMPARE(m_client->wait(WorldTableCalls::Submit(entry)).value, 1);
        entry.score = 300;
        entry.nick = "Boris";
        QCOMPARE(m_client->wait(WorldTableCalls::Submit(entry)).value, 1);
        // Both submissions to table 57 are counted.
        QCOMPARE(m_client->wait(WorldTableCalls::Count(57)).value, 2);
        const TableResult table = m_client->wait(WorldTableCalls::ReadTable(57));
        QVERIFY(table.ok);
        QCOMPARE(table.records[0].Place, 1);
        // Boris with 300 is ranked above Anna with 120, so records come back in descending score
        // order with their place filled in.
        QCOMPARE(table.records[0].Nick, std::string("Boris"));
        QCOMPARE(table.records[0].Score, 300);
        QCOMPARE(table.records[1].Nick, std::string("Anna"));
        QCOMPARE(table.records[1].R07, std::string("W"));
        QCOMPARE(table.records[1].R08, std::string("5.7f"));
        // The row after the last real record carries the nick "#".
        QCOMPARE(table.records[2].Nick, std::string("#"));
        const TableResult own = m_client->wait(WorldTableCalls::ReadOwnLines(57, "Anna", "Moscow"));
        // Own lines report Anna's place in the full table, which is 2.
        QCOMPARE(own.records[0].Place, 2);

        // Table 100 carries chat. Its two extra fields come back as R09 and R10 with the
        // underscores kept.
        WorldTableEntry message{100, "Anna", "Moscow", "1-001", 1, "W", "12:00:00_12.12.2026_Halvane", "Hello_all"};
        QCOMPARE(m_client->wait(WorldTableCalls::Submit(message)).value, 1);
        const TableResult chat = m_client->wait(WorldTableCalls::ReadTable(100));
        QCOMPARE(chat.records[0].R10, std::string("Hello_all"));
        QCOMPARE(chat.records[0].R09, std::string("12:00:00_12.12.2026_Halvane"));
    }

    void statistics()
    {
        // The report is started, named and filled in this order before Read returns the
        // accumulated counters.
        QVERIFY(m_client->wait(StatisticsCalls::StartReport(57, 1, 1)));
        QVERIFY(m_client->wait(StatisticsCalls::SetStatistic(57, 1, "Anna")));
        QVERIFY(m_client->wait(StatisticsCalls::GameReport(57, {1, 1, 35, 0, 0, 0, 0, 0, 0, 0, 0, 0})));
        const StatResult read = m_client->wait(StatisticsCalls::Read(57));
        QVERIFY(read.ok);
        QCOMPARE(read.stat.Stat1, 1);
        QCOMPARE(read.stat.Stat2, 1);
        QCOMPARE(read.stat.Stat3, 1);
        QCOMPARE(read.stat.Stat4, std::string("Anna"));
        QCOMPARE(read.stat.StatX[0], 1);
        QCOMPARE(read.stat.StatX[2], 1);
        QCOMPARE(read.stat.StatX[6], 35);
    }

    void tournament()
    {
        const ServerInfoResult info = m_client->wait(GameServerCalls::ServerInfo(57));
        QVERIFY(info.ok);
        QCOMPARE(info.ServerState, 'Y');
        QCOMPARE(info.welcome, std::string("Welcome to the test tournament!"));

        TVyxClient bob;
        bob.Nick = "Bob";
        bob.Score = 40;
        bob.Country = "Russia";
        bob.City = "Moscow";
        bob.Sex = 'M';
        // The trailing CRLF is stripped by the time the seat appears in the table list.
        bob.IP = "10.0.0.5\r\n";
        QCOMPARE(m_client->wait(GameServerCalls::Seat(57, 4, 1, SeatAction::Take, bob)), SeatResult::Done);
        TVyxClient eve = bob;
        eve.Nick = "Eve";
        // Seat 1 of table 4 already holds Bob, so Eve's take is refused.
        QCOMPARE(m_client->wait(GameServerCalls::Seat(57, 4, 1, SeatAction::Take, eve)), SeatResult::Refused);

        const TableListResult list = m_client->wait(GameServerCalls::TableList(57));
        QVERIFY(list.ok);
        // The list is zero-based, so table 4 is tables[3]. An empty seat shows the nick "X".
        QCOMPARE(list.tables[0].IP, std::string("127.0.0.1"));
        QCOMPARE(list.tables[0].Port, 25701);
        QCOMPARE(list.tables[3].Seat[0].Nick, std::string("Bob"));
        QCOMPARE(list.tables[3].Seat[0].Score, 40);
        QCOMPARE(list.tables[3].Seat[0].IP, std::string("10.0.0.5"));
        QCOMPARE(list.tables[3].Seat[1].Nick, std::string("X"));

        const ClientResult seat = m_client->wait(GameServerCalls::SeatRead(57, 4, 1));
        QVERIFY(seat.ok);
        QCOMPARE(seat.client.Nick, std::string("Bob"));
        // LogOff with an empty client frees the seat, and it reads back as "X".
        QCOMPARE(m_client->wait(GameServerCalls::Seat(57, 4, 1, SeatAction::LogOff, TVyxClient::Empty())),
                 SeatResult::Done);
        QCOMPARE(m_client->wait(GameServerCalls::SeatRead(57, 4, 1)).client.Nick, std::string("X"));

        // The table's report is posted straight to the endpoint with the table key, bypassing the
        // client, and the service answers "ok". The results below reflect that single game of 30.
        QCOMPARE(m_service.post(QStringLiteral("GameServerEndpoint"), "report57=0&key=table-key&nick=Bob&score=30").body,
                 QByteArray("ok"));
        const TourResults results = m_client->wait(GameServerCalls::Results(57, "Bob"));
        QVERIFY(results.ok);
        QCOMPARE(results.Score, 30);
        QCOMPARE(results.Kon, 1);
        QCOMPARE(results.Rating, 30);
        const TableResult top = m_client->wait(GameServerCalls::TopTen(57, 's'));
        QCOMPARE(top.records[0].Nick, std::string("Bob"));
        QCOMPARE(top.records[0].Score, 30);
        // A score of 10 ranks second, behind Bob's 30.
        QCOMPARE(m_client->wait(GameServerCalls::Place(57, 's', 10)).value, 2);
    }
};

// The moc include is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestServiceClient)
#include "test_service_client.moc"
