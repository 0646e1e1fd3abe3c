/*
 * Runs the built service as a real process on a prepared database and drives its endpoints over
 * HTTP with the bodies the game sends. It covers accounts, stored password hashes, game statistics
 * and places, profiles, balances, world tables and chat, statistics, the tournament server, file
 * downloads, and restart with paused features. The slots run in declaration order against one
 * service and one database, so later slots rely on what earlier ones stored, such as Bob's balance
 * of 15 and the four lines in table 57. Several slots start a second process on the same database
 * to test locking and freshness across processes.
 */
#include <QTest>

#include "ServiceFixture.h"

#include <QElapsedTimer>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QUrl>
#include <future>

using namespace halvane::service::test;

namespace {

using Fields = QList<QPair<QByteArray, QByteArray>>;
// Prepended to the game-statistics field names in the bodies below.
const QByteArray Prefix = "kjcdrnwhxw";

// A registration exactly as the game sends it.
Fields Registration(const QByteArray &nick, const QByteArray &pw, const QByteArray &city)
{
    return {{"nick", nick}, {"pw", pw}, {"city", city}, {"country1", "Russia"}, {"country2", "1-001"},
            {"sex", "M"}, {"email", nick.toLower() + "@mail.ru"}, {"dater", "12.12.2026"}, {"R01", "xxx"},
            {"R02", "xxx"}, {"R03", "xxx"}, {"R04", "0"}, {"R05", "0"}, {"R06", "0"}};
}

Fields Submission(const QByteArray &gid, const QByteArray &nick, const QByteArray &city, const QByteArray &score,
                  const QByteArray &r9 = "#", const QByteArray &r10 = "#")
{
    // A '*' is appended to r10 before sending.
    return {{"gid", gid}, {"nick", nick}, {"city", city}, {"country", "1-001"}, {"score", score}, {"R7", "M"},
            {"R8", "5.7f"}, {"R9", r9}, {"R10", r10 + "*"}};
}

Fields Seat(int seat, int table, int can, const QByteArray &nick, const QByteArray &score = "0")
{
    // The seat number is appended to every per-seat field name.
    const QByteArray s = QByteArray::number(seat);
    // The nick "X" marks an empty seat and sets country, city, sex and ip to "X" as well.
    const bool empty = nick == "X";
    // The ip is sent with a trailing CRLF; the table readouts below show it without one.
    return {{"client3on" + s, "0"}, {"gid", "57"}, {"num", QByteArray::number(table)},
            {"can", QByteArray::number(can)}, {"nick" + s, nick}, {"score" + s, score}, {"kon" + s, "0"},
            {"rating" + s, "0"}, {"country" + s, empty ? "X" : "Russia"}, {"city" + s, empty ? "X" : "Moscow"},
            {"sex" + s, empty ? "X" : "M"}, {"ip" + s, empty ? "X" : "10.0.0.5\r\n"}};
}

} // namespace

class TestServiceE2E : public QObject {
    Q_OBJECT

private:
    // Shared by all slots, so the database and the running process carry over from one slot to the
    // next.
    ServiceFixture m_fixture;
    ServiceProcess m_service;

    // Posts a body and returns the reply body. A non-200 status fails the test, but the body is
    // returned either way.
    QByteArray call(const char *endpoint, const QByteArray &body)
    {
        const WireReply reply = m_service.post(QLatin1String(endpoint), body);
        // QCOMPARE returns from the function it sits in on failure. Wrapping it in a void lambda
        // lets this function, which returns a QByteArray, use it.
        [&] { QCOMPARE(reply.status, 200); }();
        return reply.body;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.prepare());
        // Without a database URL the whole suite is skipped, reporting the reason the fixture
        // gave.
        if (m_fixture.databaseUrl.isEmpty())
            QSKIP(qPrintable(m_fixture.skipReason));
        QString error;
        QVERIFY2(m_service.start(m_fixture.configPath, m_fixture.databaseUrl, &error), qPrintable(error));
    }

    void cleanupTestCase()
    {
        // Nothing to stop if the suite was skipped or the service failed to start.
        if (!m_service.running())
            return;
        QCOMPARE(m_service.stop(), 0);
        // A graceful stop must both exit with code 0 and write "stopped" to its output.
        QVERIFY(m_service.output().contains("stopped"));
    }

    // Every configured endpoint name resolves to its fixed path on the port this process got.
    void startupNamesEveryEndpoint()
    {
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(m_service.port());
        QCOMPARE(m_service.url("AccountEndpoint"), base + "/vyx/account.php");
        QCOMPARE(m_service.url("WorldTableEndpoint"), base + "/vyx/worldtable.php");
        QCOMPARE(m_service.url("StatisticsEndpoint"), base + "/vyx/statistics.php");
        QCOMPARE(m_service.url("GameServerEndpoint"), base + "/vyx/gameserver.php");
        QCOMPARE(m_service.url("AvatarBase"), base + "/vyx/avatars/");
        QCOMPARE(m_service.url("DirectoryUrl"), base + "/vyx/directory.txt");
    }

    void registerAndLogin()
    {
        // The member count is read first, so the later check is relative to whatever accounts
        // already exist.
        const QByteArray before = call("AccountEndpoint", TextBody({{"label1", "0"}}));
        QVERIFY(before.startsWith('$'));
        const int members = before.mid(1).toInt();

        // The city in Russian letters, raw Windows-1251 in the text body.
        const QByteArray moscow = "\xcc\xee\xf1\xea\xe2\xe0";
        QCOMPARE(call("AccountEndpoint", TextBody(Registration("Bob", "secret1", moscow))), QByteArray("ok"));
        // A taken nick is answered "is" whatever the password and city.
        QCOMPARE(call("AccountEndpoint", TextBody(Registration("Bob", "other22", "Kazan"))), QByteArray("is"));
        QCOMPARE(call("AccountEndpoint", TextBody(Registration("Eve", "secret2", "Paris"))), QByteArray("ok"));
        QCOMPARE(call("AccountEndpoint", TextBody({{"label1", "0"}})), "$" + QByteArray::number(members + 2));

        const QByteArray login = FieldListBody({{"nick", "Bob"}, {"pw", "secret1"}, {"label0", "0"}});
        // The login reply is the profile section in registration order, with the city returned as
        // the raw bytes it was sent as.
        QCOMPARE(call("AccountEndpoint", login),
                 "$" + moscow + " Russia 1-001 M bob@mail.ru 12.12.2026 xxx xxx xxx 0 0 0$");
        // A wrong password and an unknown nick both get "no", so the reply does not tell them
        // apart.
        QCOMPARE(call("AccountEndpoint", FieldListBody({{"nick", "Bob"}, {"pw", "secret9"}, {"label0", "0"}})),
                 QByteArray("no"));
        QCOMPARE(call("AccountEndpoint", FieldListBody({{"nick", "Nobody"}, {"pw", "secret1"}, {"label0", "0"}})),
                 QByteArray("no"));
    }

    void passwordsAreStoredHashed()
    {
        // Read straight from the database, SQLite or PostgreSQL.
        QSqlDatabase db;
        // "sqlite:" is 7 characters; everything after it is the database file path.
        if (m_fixture.databaseUrl.startsWith(QLatin1String("sqlite:"))) {
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
            db.setDatabaseName(m_fixture.databaseUrl.mid(7));
        } else {
            // Any other URL is read as PostgreSQL, with the path minus its leading slash used as
            // the database name.
            const QUrl url(m_fixture.databaseUrl);
            db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("peek"));
            db.setHostName(url.host());
            db.setPort(url.port());
            db.setUserName(url.userName());
            db.setDatabaseName(url.path().mid(1));
        }
        QVERIFY(db.open());
        {
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT nick, pw_hash FROM accounts WHERE nick IN ('Bob', 'Eve')")));
            int rows = 0;
            while (q.next()) {
                const QString stored = q.value(1).toString();
                // The stored value must carry a crypt-style "$y$" prefix and must not contain the
                // plaintext password.
                QVERIFY2(stored.startsWith(QLatin1String("$y$")), qPrintable(stored));
                QVERIFY(!stored.contains(QLatin1String("secret")));
                ++rows;
            }
            // Exactly the two accounts registered earlier.
            QCOMPARE(rows, 2);
        }
        db.close();
        // Every handle to the connection is released before removeDatabase, so Qt can drop the
        // named connection.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    }

    void gameStatisticsAndRating()
    {
        const QByteArray read = FieldListBody({{"nick", "Bob"}, {"pw", "secret1"}, {Prefix + "best", "0"}});
        // A fresh account reads as all zeros.
        QCOMPARE(call("AccountEndpoint", read), QByteArray("$0 0 0 0 0 0 0 #$"));
        // The provisional rating of a first game, -199.95, as the game writes it.
        const QByteArray write = TextBody({{"nick", "Bob"}, {"pw", "secret1"}, {Prefix + "kon", "1"},
                                           {Prefix + "best", "0"}, {Prefix + "rating", "-199.95"},
                                           {Prefix + "ses", "0"}, {Prefix + "konl", "0"}, {Prefix + "score", "0"},
                                           {Prefix + "R1", "0"}, {Prefix + "R2", "#"}});
        QCOMPARE(call("AccountEndpoint", write), QByteArray("ok"));
        // The rating comes back in the same text it was written as.
        QCOMPARE(call("AccountEndpoint", read), QByteArray("$1 0 -199.95 0 0 0 0 #$"));
        QCOMPARE(call("AccountEndpoint", TextBody({{"nick", "Bob"}, {"pw", "wrong11"}, {Prefix + "kon", "9"},
                                                   {Prefix + "best", "0"}, {Prefix + "rating", "50"},
                                                   {Prefix + "ses", "0"}, {Prefix + "konl", "0"},
                                                   {Prefix + "score", "0"}, {Prefix + "R1", "0"},
                                                   {Prefix + "R2", "#"}})),
                 QByteArray("no"));
        // The write with the wrong password changed nothing.
        QCOMPARE(call("AccountEndpoint", read), QByteArray("$1 0 -199.95 0 0 0 0 #$"));

        QByteArray eve = write;
        // Works only while TextBody puts nick and pw next to each other, joined by a single '&'.
        eve.replace("nick=Bob&pw=secret1", "nick=Eve&pw=secret2");
        eve.replace("rating=-199.95", "rating=50.05");
        QCOMPARE(call("AccountEndpoint", eve), QByteArray("ok"));

        // Places: the rating sent is compared with the accounts that played.
        QCOMPARE(call("AccountEndpoint", TextBody({{Prefix + "rating", "100"}})), QByteArray("$1"));
        QCOMPARE(call("AccountEndpoint", TextBody({{Prefix + "rating", "0"}})), QByteArray("$2"));
        QCOMPARE(call("AccountEndpoint", TextBody({{Prefix + "rating", "-500.5"}})), QByteArray("$3"));

        // Eve's line comes first: the list is ordered by rating, highest first.
        QCOMPARE(call("AccountEndpoint", FieldListBody({{Prefix + "kon", "0"}})),
                 QByteArray("$1 Eve Paris Russia 1-001 M 50.05*$2 Bob \xcc\xee\xf1\xea\xe2\xe0 Russia 1-001 M -199.95*"));
    }

    void profile()
    {
        // A profile that was never saved reads as its empty fields joined by '~'.
        QCOMPARE(call("AccountEndpoint", FieldListBody({{"nick", "Eve"}, {"labelinforead", "0"}})),
                 QByteArray("$~~~~~~~~~~~~~$"));
        // A text body: spaces and a quote go raw.
        const QByteArray save = TextBody({{"nick", "Eve"}, {"pw", "secret2"}, {"labelinfosave", "0"}, {"namei", "Eve"},
                                          {"name2", "Smith"}, {"about", "I like cards, 'really'"},
                                          {"telephone", "123"}, {"emailo", "eve@mail.ru"}, {"website", "eve.net"},
                                          {"skype", "eve.s"}, {"ok", ""}, {"vk", ""}, {"telegram", "@eve"},
                                          {"facebook", ""}, {"twitter", ""}, {"instagramm", ""}, {"youtube", ""}});
        QCOMPARE(call("AccountEndpoint", save), QByteArray("ok"));
        QCOMPARE(call("AccountEndpoint", FieldListBody({{"nick", "Eve"}, {"labelinforead", "0"}})),
                 QByteArray("$Eve~Smith~I like cards, 'really'~123~eve@mail.ru~eve.net~eve.s~~~@eve~~~~$"));
        QCOMPARE(call("AccountEndpoint", FieldListBody({{"nick", "Nobody"}, {"labelinforead", "0"}})),
                 QByteArray("no"));
    }

    void balance()
    {
        const QByteArray read = FieldListBody({{"nick", "Bob"}, {"labelvyxread", "0"}});
        QCOMPARE(call("AccountEndpoint", read), QByteArray("$0$"));
        auto change = [](const QByteArray &nick, const QByteArray &amount, const QByteArray &pw = "secret1") {
            return TextBody({{"nick", nick}, {"pw", pw}, {"labelvyxsave", "0"}, {"R04", amount}});
        };
        // A wrong password and a missing one are both refused, and the read after them shows the
        // balance unchanged.
        QCOMPARE(call("AccountEndpoint", change("Bob", "25", "secret2")), QByteArray("no"));
        QCOMPARE(call("AccountEndpoint", TextBody({{"nick", "Bob"}, {"labelvyxsave", "0"}, {"R04", "25"}})),
                 QByteArray("no"));
        QCOMPARE(call("AccountEndpoint", read), QByteArray("$0$"));
        QCOMPARE(call("AccountEndpoint", change("Bob", "25")), QByteArray("ok"));
        // A debit of 30 against 25 would go below zero and is refused whole; the debit of 10 then
        // succeeds.
        QCOMPARE(call("AccountEndpoint", change("Bob", "-30")), QByteArray("no"));
        QCOMPARE(call("AccountEndpoint", change("Bob", "-10")), QByteArray("ok"));
        QCOMPARE(call("AccountEndpoint", change("Nobody", "10")), QByteArray("no"));
        // Later slots expect Bob to keep this balance of 15.
        QCOMPARE(call("AccountEndpoint", read), QByteArray("$15$"));
    }

    void concurrentDebitsFromTwoProcesses()
    {
        // A second service on the same database: the two together never let
        // the balance go below zero nor lose a change.
        ServiceProcess second;
        QString error;
        QVERIFY2(second.start(m_fixture.configPath, m_fixture.databaseUrl, &error), qPrintable(error));
        // Eve is credited 100, enough for exactly ten of the thirty debits of 10.
        QCOMPARE(call("AccountEndpoint", TextBody({{"nick", "Eve"}, {"pw", "secret2"}, {"labelvyxsave", "0"}, {"R04", "100"}})),
                 QByteArray("ok"));
        const QByteArray debit = TextBody({{"nick", "Eve"}, {"pw", "secret2"}, {"labelvyxsave", "0"}, {"R04", "-10"}});
        std::vector<std::future<QByteArray>> replies;
        for (int i = 0; i < 30; ++i) {
            // The debits alternate between the two processes by the parity of i.
            const ServiceProcess *target = i % 2 ? &second : &m_service;
            // The pointer and the body are captured by value because each task outlives its loop
            // iteration.
            replies.push_back(std::async(std::launch::async, [target, debit] {
                return target->post(QStringLiteral("AccountEndpoint"), debit).body;
            }));
        }
        int done = 0;
        for (auto &reply : replies) {
            const QByteArray body = reply.get();
            QVERIFY2(body == "ok" || body == "no", body.constData());
            done += body == "ok";
        }
        // Exactly ten successes and a final balance of 0: the processes neither overdrew the
        // account nor lost a debit.
        QCOMPARE(done, 10);
        QCOMPARE(second.post(QStringLiteral("AccountEndpoint"),
                             FieldListBody({{"nick", "Eve"}, {"labelvyxread", "0"}})).body,
                 QByteArray("$0$"));
        QCOMPARE(second.stop(), 0);
    }

    void worldTables()
    {
        // An empty table counts as "$0".
        QCOMPARE(call("WorldTableEndpoint", FieldListBody({{"rgid", "57"}})), QByteArray("$0"));
        // A submission is answered with the place the new line took.
        QCOMPARE(call("WorldTableEndpoint", TextBody(Submission("57", "Anna", "Moscow", "120"))), QByteArray("$1"));
        QCOMPARE(call("WorldTableEndpoint", TextBody(Submission("57", "Boris", "Kazan", "300"))), QByteArray("$1"));
        // An equal score ranks below the one sent earlier.
        QCOMPARE(call("WorldTableEndpoint", TextBody(Submission("57", "Anna", "Moscow", "120"))), QByteArray("$3"));
        // Place 4, behind 300 and the two 120s.
        QCOMPARE(call("WorldTableEndpoint", TextBody(Submission("57", "Anna", "Tver", "-40"))), QByteArray("$4"));
        // A different gid is a separate table, so this line is its first.
        QCOMPARE(call("WorldTableEndpoint", TextBody(Submission("357", "Bob", "Moscow", "10"))), QByteArray("$1"));
        QCOMPARE(call("WorldTableEndpoint", FieldListBody({{"rgid", "57"}})), QByteArray("$4"));

        const QByteArray table = call("WorldTableEndpoint", FieldListBody({{"gid", "57"}}));
        const QList<QByteArray> records = table.split('*');
        // Splitting on '*' leaves an empty last piece after the final record, hence five pieces
        // for four lines.
        QCOMPARE(records.size(), 5); // four records and what follows the last "*"
        QVERIFY(records[0].startsWith("$1 "));
        QVERIFY(records[0].endsWith(" 300 Boris 1-001 Kazan M 5.7f # #"));
        QVERIFY(records[1].endsWith(" 120 Anna 1-001 Moscow M 5.7f # #"));
        QVERIFY(records[2].startsWith("$3 "));
        QVERIFY(records[3].endsWith(" -40 Anna 1-001 Tver M 5.7f # #"));
        QCOMPARE(records[4], QByteArray());

        // The own-lines query filters by nick and city, so Anna's Tver line is left out and only
        // places 2 and 3 come back.
        const QByteArray own = call("WorldTableEndpoint", TextBody({{"gid", "57"}, {"nick", "Anna"}, {"city", "Moscow"}}));
        const QList<QByteArray> mine = own.split('*');
        QCOMPARE(mine.size(), 3);
        QVERIFY(mine[0].startsWith("$2 "));
        QVERIFY(mine[1].startsWith("$3 "));
        // A nick with no lines gets an empty body, not even a '$'.
        QCOMPARE(call("WorldTableEndpoint", TextBody({{"gid", "57"}, {"nick", "Zed"}, {"city", "Moscow"}})),
                 QByteArray());
    }

    void worldTableReadsFollowEveryWriter_data()
    {
        QTest::addColumn<bool>("otherProcessWrites");
        QTest::addColumn<QByteArray>("gid");
        // Each row uses its own gid, so the two rows do not share a table.
        QTest::newRow("this process writes") << false << QByteArray("61");
        QTest::newRow("another process writes") << true << QByteArray("62");
    }

    void worldTableReadsFollowEveryWriter()
    {
        // Every worker reads the table (and may keep its reply) before each
        // change; after it, none may answer with the old table, whichever
        // thread or process made the change.
        QFETCH(bool, otherProcessWrites);
        QFETCH(QByteArray, gid);
        ServiceProcess second;
        QString error;
        QVERIFY2(second.start(m_fixture.configPath, m_fixture.databaseUrl, &error), qPrintable(error));
        const ServiceProcess &writer = otherProcessWrites ? second : m_service;
        const QByteArray read = FieldListBody({{"gid", gid}});
        // Starts empty because reading a table with no lines returns an empty body.
        QByteArray before;
        for (int round = 1; round <= 3; ++round) {
            // Repeated reads are meant to reach several workers, so each may hold an answer from
            // before the change.
            for (int i = 0; i < 6; ++i)
                QCOMPARE(call("WorldTableEndpoint", read), before);
            const QByteArray score = QByteArray::number(round * 10);
            QCOMPARE(writer.post(QStringLiteral("WorldTableEndpoint"),
                                 TextBody(Submission(gid, "Anna", "Moscow", score))).body,
                     QByteArray("$1"));
            const QByteArray after = call("WorldTableEndpoint", read);
            // One line was added per round, so the reply holds exactly one '*' per round so far.
            QCOMPARE(after.count('*'), round);
            // Scores rise each round (10, 20, 30), so the new line always takes place 1.
            QVERIFY2(after.startsWith("$1 ") && after.contains(" " + score + " Anna 1-001 Moscow "), after.constData());
            // Every later read must return the new table, wherever the earlier reply was held.
            for (int i = 0; i < 6; ++i)
                QCOMPARE(call("WorldTableEndpoint", read), after);
            before = after;
        }
        QCOMPARE(second.stop(), 0);
    }

    void concurrentSubmissionsTakeDistinctPlaces()
    {
        // Many connections at once, spread over the workers: every line is
        // counted once and every place given once (equal scores rank by order).
        constexpr int Lines = 40;
        std::vector<std::future<QByteArray>> replies;
        for (int i = 0; i < Lines; ++i)
            replies.push_back(std::async(std::launch::async, [this] {
                return m_service.post(QStringLiteral("WorldTableEndpoint"),
                                      TextBody(Submission("63", "Anna", "Moscow", "50"))).body;
            }));
        // Compared as sets because the tasks finish in any order. What matters is that places 1 to
        // 40 each occur exactly once.
        QSet<QByteArray> places;
        QSet<QByteArray> expected;
        for (int i = 0; i < Lines; ++i) {
            places.insert(replies[std::size_t(i)].get());
            expected.insert("$" + QByteArray::number(i + 1));
        }
        QCOMPARE(places, expected);
        QCOMPARE(call("WorldTableEndpoint", FieldListBody({{"rgid", "63"}})), "$" + QByteArray::number(Lines));
    }

    void placesStayRightAcrossProcesses()
    {
        // Two processes, each with several workers, add lines to one table in
        // turn, ties included: every place answered is the line's rank among
        // all the lines so far, whoever added them.
        ServiceProcess second;
        QString error;
        QVERIFY2(second.start(m_fixture.configPath, m_fixture.databaseUrl, &error), qPrintable(error));
        QList<int> scores; // in the order sent
        for (int i = 0; i < 30; ++i) {
            // (i * 37) % 11 runs over 0 to 10, giving scores -5 to 5 with repeats.
            const int score = (i * 37) % 11 - 5;
            // The sender switches between the two processes every three requests.
            const ServiceProcess &target = (i / 3) % 2 ? second : m_service;
            int expected = 1;
            // The expected place is 1 plus the number of earlier scores at or above this one,
            // because a tie ranks below earlier lines. For example, i=3 gives score -4, and the
            // earlier -5, -1 and 3 yield place 1 + 2 = 3.
            for (int earlier : scores)
                expected += earlier >= score;
            scores.append(score);
            QCOMPARE(target.post(QStringLiteral("WorldTableEndpoint"),
                                 TextBody(Submission("65", "Anna", "Moscow", QByteArray::number(score)))).body,
                     "$" + QByteArray::number(expected));
        }
        QCOMPARE(second.stop(), 0);
    }

    void pipelinedRequestsAnsweredInOrder()
    {
        // Counts and submissions in one write on one connection: each reply
        // in its request's order, each count seeing the submissions before it;
        // the last request asks to close.
        QByteArray requests;
        QList<QByteArray> expected;
        int lines = 0;
        for (int i = 1; i <= 20; ++i) {
            // Every fifth request is a submission. Its score i keeps rising, so each new line
            // takes place 1, and the counts between submissions expect the lines so far.
            const bool submit = i % 5 == 0;
            const QByteArray body = submit ? TextBody(Submission("64", "Anna", "Moscow", QByteArray::number(i)))
                                           : FieldListBody({{"rgid", "64"}});
            // The last request asks to close, so the service should close the socket once it has
            // replied to everything.
            requests += "POST " + m_service.path(QStringLiteral("WorldTableEndpoint")) + " HTTP/1.1\r\nHost: x\r\n"
                + (i == 20 ? "Connection: close\r\n" : "") + "Content-Length: " + QByteArray::number(body.size())
                + "\r\n\r\n" + body;
            lines += submit;
            expected.append(submit ? QByteArray("$1") : "$" + QByteArray::number(lines));
        }
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), m_service.port());
        QVERIFY(socket.waitForConnected(5000));
        socket.write(requests);
        QByteArray received;
        QElapsedTimer clock;
        clock.start();
        // Reads until the service closes the connection or 10 seconds pass.
        while (socket.state() == QAbstractSocket::ConnectedState && clock.elapsed() < 10000) {
            socket.waitForReadyRead(500);
            received += socket.readAll();
        }
        // Picks up any bytes that arrived with the close.
        received += socket.readAll();
        QCOMPARE(socket.state(), QAbstractSocket::UnconnectedState); // closed by the service
        QList<QByteArray> bodies;
        // Splits the stream into responses using each one's Content-Length, checking that each one
        // starts with a 200 status line.
        while (!received.isEmpty()) {
            const int headEnd = received.indexOf("\r\n\r\n");
            QVERIFY2(received.startsWith("HTTP/1.1 200 OK\r\n") && headEnd > 0, received.left(80).constData());
            const int at = received.indexOf("Content-Length: ");
            QVERIFY(at > 0 && at < headEnd);
            // 16 is the length of "Content-Length: ".
            const int length = received.mid(at + 16, received.indexOf('\r', at) - at - 16).toInt();
            bodies.append(received.mid(headEnd + 4, length));
            received.remove(0, headEnd + 4 + length);
        }
        QCOMPARE(bodies, expected);
    }

    void chatIsTable100NewestFirst()
    {
        // Table 100 holds chat messages. Scores 1 to 12 each get place 1 because the newest line
        // always comes first there.
        for (int number = 1; number <= 12; ++number)
            QCOMPARE(call("WorldTableEndpoint",
                          TextBody(Submission("100", "Anna", "Moscow", QByteArray::number(number),
                                              "12:00:00_12.12.2026_Halvane", "Hello_number_" + QByteArray::number(number)))),
                     QByteArray("$1"));
        const QList<QByteArray> messages = call("WorldTableEndpoint", FieldListBody({{"gid", "100"}})).split('*');
        // Only the ten newest of twelve messages are returned, plus the empty piece after the last
        // '*'.
        QCOMPARE(messages.size(), 11);
        QVERIFY(messages[0].endsWith(" 12 Anna 1-001 Moscow M 5.7f 12:00:00_12.12.2026_Halvane Hello_number_12"));
        // Messages 12 down to 3, newest first.
        QVERIFY(messages[9].endsWith(" 3 Anna 1-001 Moscow M 5.7f 12:00:00_12.12.2026_Halvane Hello_number_3"));
    }

    void statistics()
    {
        // A game with no statistics reads as all zeros.
        QCOMPARE(call("StatisticsEndpoint", FieldListBody({{"gid", "57"}})),
                 QByteArray("$0 0 0  0 0 0 0 0 0 0 0 0 0 0 0 0 $"));
        QCOMPARE(call("StatisticsEndpoint", TextBody({{"gid", "57"}, {"stat1", "1"}, {"stat2", "1"}})), QByteArray("ok"));
        QCOMPARE(call("StatisticsEndpoint", TextBody({{"gid", "57"}, {"stat1", "1"}, {"stat2", "0"}})), QByteArray("ok"));
        QCOMPARE(call("StatisticsEndpoint", TextBody({{"gid", "57"}, {"stat3", "1"}, {"stat4", "Anna"}})), QByteArray("ok"));
        Fields won{{"gid", "57"}};
        const int values[] = {1, 1, 35, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        // Index 0 of won holds gid, so index i holds field R i.
        for (int i = 0; i < 12; ++i)
            won.append({"R" + QByteArray::number(i + 1), QByteArray::number(values[i])});
        QCOMPARE(call("StatisticsEndpoint", TextBody(won)), QByteArray("ok"));
        Fields lan = won;
        // Zeros R1 to R3 and sets R5 in the copy; the offset of one from gid still applies.
        lan[1].second = "0";
        lan[2].second = "0";
        lan[3].second = "0";
        lan[5].second = "12"; // R5: games per session on a LAN host
        QCOMPARE(call("StatisticsEndpoint", TextBody(lan)), QByteArray("ok"));
        QCOMPARE(call("StatisticsEndpoint", FieldListBody({{"gid", "57"}})),
                 QByteArray("$2 1 1 Anna 1 1 1 0 12 0 35 0 0 0 0 0 0 $"));
    }

    void tournament()
    {
        QCOMPARE(call("GameServerEndpoint", FieldListBody({{"serverinforead", "0"}, {"gid", "57"}})),
                 QByteArray("$Y Welcome_to_the_test_tournament!$"));
        // The first request takes seat 1 of table 3, so Eve's attempt at the same seat gets "is".
        QCOMPARE(call("GameServerEndpoint", TextBody(Seat(1, 3, 1, "Bob", "40"))), QByteArray("ok"));
        QCOMPARE(call("GameServerEndpoint", TextBody(Seat(1, 3, 1, "Eve"))), QByteArray("is"));
        // One seat per player.
        QCOMPARE(call("GameServerEndpoint", TextBody(Seat(2, 3, 1, "Bob"))), QByteArray("is"));
        QCOMPARE(call("GameServerEndpoint", TextBody(Seat(2, 3, 1, "Eve"))), QByteArray("ok"));
        QCOMPARE(call("GameServerEndpoint", TextBody(Seat(3, 3, 1, "Nobody"))), QByteArray("no"));

        const QByteArray list = call("GameServerEndpoint", FieldListBody({{"readtable310", "57"}, {"gid", "57"}}));
        const QList<QByteArray> tables = list.split('*');
        // Ten tables plus the empty piece after the last '*'.
        QCOMPARE(tables.size(), 11);
        // Tables are listed from 10 down to 1. In these rows the port is 25700 plus the table
        // number, and empty seats read as "X" with zeros.
        QCOMPARE(tables[0], QByteArray("$10 127.0.0.1 25710 Y 0 X X 0 0 0 X X X X X 0 0 0 X X X X X 0 0 0 X X X X"));
        // Table 3 shows both seated players, with the ip's trailing CRLF gone.
        QCOMPARE(tables[7], QByteArray("$3 127.0.0.1 25703 Y 0 X Bob 40 0 0 Russia Moscow M 10.0.0.5 "
                                       "Eve 0 0 0 Russia Moscow M 10.0.0.5 X 0 0 0 X X X X"));
        QVERIFY(tables[9].startsWith("$1 127.0.0.1 25701 Y "));

        QCOMPARE(call("GameServerEndpoint", FieldListBody({{"readclient2", "0"}, {"gid", "57"}, {"num", "3"}})),
                 QByteArray("$Eve 0 0 0 Russia Moscow M 10.0.0.5$"));
        // Seating "X" with can 2 empties seat 2, which then reads as an "X" seat.
        QCOMPARE(call("GameServerEndpoint", TextBody(Seat(2, 3, 2, "X"))), QByteArray("ok"));
        QCOMPARE(call("GameServerEndpoint", FieldListBody({{"readclient2", "0"}, {"gid", "57"}, {"num", "3"}})),
                 QByteArray("$X 0 0 0 X X X X$"));

        // The game server reports results with its key; players rank by them.
        auto report = [](const QByteArray &nick, const QByteArray &score, const QByteArray &key) {
            return TextBody({{"report57", "0"}, {"key", key}, {"nick", nick}, {"score", score}});
        };
        // A report with the wrong key is refused. Bob's two accepted reports total 30 - 10 = 20
        // over 2 games.
        QCOMPARE(call("GameServerEndpoint", report("Bob", "30", "wrong-key")), QByteArray("no"));
        QCOMPARE(call("GameServerEndpoint", report("Bob", "30", "table-key")), QByteArray("ok"));
        QCOMPARE(call("GameServerEndpoint", report("Bob", "-10", "table-key")), QByteArray("ok"));
        QCOMPARE(call("GameServerEndpoint", report("Eve", "45", "table-key")), QByteArray("ok"));
        QCOMPARE(call("GameServerEndpoint", TextBody({{"readrating57", "0"}, {"nick", "Bob"}})), QByteArray("$20 2 10$"));
        QCOMPARE(call("GameServerEndpoint", TextBody({{"readrating57", "0"}, {"nick", "Zed"}})), QByteArray("$0 0 0$"));
        // Ranked by total score: Eve 45, then Bob 20.
        QCOMPARE(call("GameServerEndpoint", FieldListBody({{"top10s57", "0"}, {"nick", "z"}})),
                 QByteArray("$1 Eve Moscow Russia M 45*$2 Bob Moscow Russia M 20*"));
        // Ranked by games played: Bob 2, then Eve 1.
        QCOMPARE(call("GameServerEndpoint", FieldListBody({{"top10k57", "0"}, {"nick", "z"}})),
                 QByteArray("$1 Bob Moscow Russia M 2*$2 Eve Moscow Russia M 1*"));
        // A score of 30 places behind Eve's 45, and a count of 0 games places behind both players.
        QCOMPARE(call("GameServerEndpoint", TextBody({{"places57", "0"}, {"score1", "30"}})), QByteArray("$2"));
        QCOMPARE(call("GameServerEndpoint", TextBody({{"placer57", "0"}, {"rating1", "100"}})), QByteArray("$1"));
        QCOMPARE(call("GameServerEndpoint", TextBody({{"placek57", "0"}, {"kon1", "0"}})), QByteArray("$3"));
    }

    void downloads()
    {
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(m_service.port());
        const WireReply directory = m_service.get("/vyx/directory.txt");
        QCOMPARE(directory.status, 200);
        // The directory is '#'-separated key=value entries built with this process's port.
        QCOMPARE(QString::fromUtf8(directory.body),
                 "AccPath=" + base + "/vyx/account.php#WTGamesPatt=" + base + "/vyx/worldtable.php#StatPath=" + base
                     + "/vyx/statistics.php#NewsHalvane5=Y#First news#Second#Third#7#"
                       "DownLoad_Link_Halvane=http://127.0.0.1/halvane.tar.gz#"
                       "Google_Play_Link_Halvane=http://127.0.0.1/store#");
        // get_ip.php answers with the client's address.
        QCOMPARE(m_service.get("/get_ip.php").body, QByteArray("127.0.0.1"));
        const WireReply news = m_service.get("/vyx/news.html");
        QVERIFY(news.body.contains("VyxNews00007"));
        QVERIFY(news.body.contains("First news"));

        const WireReply avatar = m_service.get("/vyx/avatars/Bob.jpg");
        QCOMPARE(avatar.status, 200);
        QVERIFY(avatar.head.contains("Content-Type: image/jpeg"));
        QCOMPARE(avatar.body, QByteArray("\xff\xd8\xff\xe0 jpeg"));
        // Only Bob has an avatar file, so Eve's request gets 404.
        QCOMPARE(m_service.get("/vyx/avatars/Eve.jpg").status, 404);

        QCOMPARE(m_service.get("/downloads/zazer/cards/VyxCards06A.dll").body, QByteArray("MZ pack bytes"));
        QCOMPARE(m_service.get("/downloads/zazer/cards/VyxCards06B.dll").status, 404);

        // The playlist lists the mp3 files in name order. Other files in the folder, such as
        // notes.txt, are not served.
        QCOMPARE(m_service.get("/musik/_playlist.html").body,
                 QByteArray("Other_Artist~Second_Song.mp3\r\nSome_Artist~First_Song.mp3\r\n"));
        QCOMPARE(m_service.get("/musik/Some_Artist~First_Song.mp3").body, QByteArray("ID3 first"));
        QCOMPARE(m_service.get("/musik/notes.txt").status, 404);
        QCOMPARE(m_service.get("/vyx/adverts.txt").body, QByteArray("SecAdv0000=000##"));
    }

    void pausesAndRestartKeepData()
    {
        // The operator pauses chat and the world tables; the data stays.
        QCOMPARE(m_service.stop(), 0);
        QFile config(m_fixture.configPath);
        QVERIFY(config.open(QIODevice::Append));
        config.write("ChatPaused = yes\nWorldTablesPaused = yes\n");
        config.close();
        QString error;
        QVERIFY2(m_service.start(m_fixture.configPath, m_fixture.databaseUrl, &error), qPrintable(error));
        // The pause flags are put in front of the directory entries.
        QVERIFY(m_service.get("/vyx/directory.txt").body.startsWith("CTGamesPause=1#WTGamesPause=1#AccPath="));
        // Data written before the restart is still there: four lines in table 57 and Bob's balance
        // of 15.
        QCOMPARE(call("WorldTableEndpoint", FieldListBody({{"rgid", "57"}})), QByteArray("$4"));
        QCOMPARE(call("AccountEndpoint", FieldListBody({{"nick", "Bob"}, {"labelvyxread", "0"}})), QByteArray("$15$"));
    }
};

QTEST_GUILESS_MAIN(TestServiceE2E)
#include "test_service_e2e.moc"
