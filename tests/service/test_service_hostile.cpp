/*
 * Drives a running service with malformed, oversized and SQL-laden input and checks that each one
 * is refused while nothing readable changes. initTestCase starts the service from the fixture's
 * config and database and seeds two accounts, statistics, a balance, a table entry and a seat. The
 * data-driven tests take a snapshot of all readable state through a fixed list of read calls, send
 * one bad call or raw request, and require a byte-identical snapshot afterwards. Later slots cover
 * quoted text, a client that floods requests and never reads, and clients that half-close or
 * reset, each ending with a plain call that must still be answered. QTest runs slots in
 * declaration order, so every snapshot compares against the state seeded in initTestCase.
 */
#include <QTest>

#include "ServiceFixture.h"

#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

using namespace halvane::service::test;

namespace {

using Fields = QList<QPair<QByteArray, QByteArray>>;
// Prepended to the statistics field names both when writing them and when snapshot reads them
// back, so the two sides must use the same prefix.
const QByteArray Prefix = "kjcdrnwhxw";
// One payload with quotes, a tautology, a statement separator and a comment marker; the data
// functions put it into one field at a time.
const QByteArray Sql = "x' OR '1'='1'; DROP TABLE accounts;--";

// Every field is filled with a valid value, so when a row swaps one field for a bad value, a
// refusal can only come from that field.
Fields Registration(const QByteArray &nick)
{
    return {{"nick", nick}, {"pw", "secret1"}, {"city", "Moscow"}, {"country1", "Russia"}, {"country2", "1-001"},
            {"sex", "M"}, {"email", "a@mail.ru"}, {"dater", "12.12.2026"}, {"R01", "xxx"}, {"R02", "xxx"},
            {"R03", "xxx"}, {"R04", "0"}, {"R05", "0"}, {"R06", "0"}};
}

// Seeding posts this unchanged and expects "$1"; the hostile rows vary one field of it at a time.
Fields Submission()
{
    return {{"gid", "57"}, {"nick", "Anna"}, {"city", "Moscow"}, {"country", "1-001"}, {"score", "50"},
            {"R7", "M"}, {"R8", "5.7f"}, {"R9", "#"}, {"R10", "#*"}};
}

// The password is a parameter so a row can send a wrong one while every other field stays valid.
Fields WriteStatistics(const QByteArray &pw)
{
    return {{"nick", "Bob"}, {"pw", pw}, {Prefix + "kon", "5"}, {Prefix + "best", "0"},
            {Prefix + "rating", "10"}, {Prefix + "ses", "0"}, {Prefix + "konl", "5"}, {Prefix + "score", "9"},
            {Prefix + "R1", "0"}, {Prefix + "R2", "#"}};
}

// The default password matches the seeded account, so only the about text varies unless a row
// passes pw; an empty pw still sends the field, just with no value.
Fields Profile(const QByteArray &about, const QByteArray &pw = "secret1")
{
    return {{"nick", "Bob"}, {"pw", pw}, {"labelinfosave", "0"}, {"namei", "B"}, {"name2", ""}, {"about", about},
            {"telephone", ""}, {"emailo", ""}, {"website", ""}, {"skype", ""}, {"ok", ""}, {"vk", ""},
            {"telegram", ""}, {"facebook", ""}, {"twitter", ""}, {"instagramm", ""}, {"youtube", ""}};
}

// Overwrites the value of the named field; a name that matches no key leaves the list unchanged
// and adds nothing.
Fields Seat(const QByteArray &field, const QByteArray &value)
{
    Fields seat{{"client3on2", "0"}, {"gid", "57"}, {"num", "1"}, {"can", "1"}, {"nick2", "Eve"},
                {"score2", "0"}, {"kon2", "0"}, {"rating2", "0"}, {"country2", "Russia"}, {"city2", "Moscow"},
                {"sex2", "M"}, {"ip2", "10.0.0.6"}};
    for (auto &pair : seat)
        if (pair.first == field)
            pair.second = value;
    return seat;
}

// Takes the list by value, so the caller's copy stays intact; every pair with that name is
// replaced, and an unknown name returns the copy as it was.
Fields With(Fields fields, const QByteArray &name, const QByteArray &value)
{
    for (auto &pair : fields)
        if (pair.first == name)
            pair.second = value;
    return fields;
}

} // namespace

class TestServiceHostile : public QObject {
    Q_OBJECT

private:
    // Must be prepared before m_service starts, because start reads its configPath and
    // databaseUrl.
    ServiceFixture m_fixture;
    ServiceProcess m_service;

    // Drops the status and keeps only the body; hostileCalls needs the status and calls
    // m_service.post directly.
    QByteArray post(const char *endpoint, const QByteArray &body)
    {
        return m_service.post(QLatin1String(endpoint), body).body;
    }

    // Everything the calls can read back, as one text.
    QByteArray snapshot()
    {
        // Each reply ends with a newline so reply boundaries stay visible, and the order of calls
        // is fixed so two snapshots compare byte for byte.
        QByteArray all;
        const auto add = [&](const char *endpoint, const QByteArray &body) {
            all += post(endpoint, body) + '\n';
        };
        // After seeding this answers "$2", which quotesAreStoredAsText checks again after all the
        // hostile rows.
        add("AccountEndpoint", "label1=0");
        add("AccountEndpoint", FieldListBody({{"nick", "Bob"}, {"pw", "secret1"}, {"label0", "0"}}));
        add("AccountEndpoint", FieldListBody({{"nick", "Bob"}, {"pw", "secret1"}, {Prefix + "best", "0"}}));
        // Both seeded accounts are read, so a change to the balance of either one shows up.
        add("AccountEndpoint", FieldListBody({{"nick", "Bob"}, {"labelvyxread", "0"}}));
        add("AccountEndpoint", FieldListBody({{"nick", "Eve"}, {"labelvyxread", "0"}}));
        add("AccountEndpoint", FieldListBody({{"nick", "Bob"}, {"labelinforead", "0"}}));
        add("AccountEndpoint", FieldListBody({{Prefix + "kon", "0"}}));
        // The table is read by gid and by rgid, so a submission that slips through under either
        // key changes the text.
        add("WorldTableEndpoint", FieldListBody({{"gid", "57"}}));
        add("WorldTableEndpoint", FieldListBody({{"rgid", "57"}}));
        add("StatisticsEndpoint", FieldListBody({{"gid", "57"}}));
        add("GameServerEndpoint", FieldListBody({{"readtable310", "57"}, {"gid", "57"}}));
        // Sent with TextBody, unlike the other reads, so this read uses the other body encoding.
        add("GameServerEndpoint", TextBody({{"readrating57", "0"}, {"nick", "Bob"}}));
        return all;
    }

private slots:
    // Each seeding call must return its exact reply, or the class stops here, because every later
    // comparison depends on this state. Both registrations come first because the statistics,
    // balance and seat calls name those accounts.
    void initTestCase()
    {
        QVERIFY(m_fixture.prepare());
        QString error;
        QVERIFY2(m_service.start(m_fixture.configPath, m_fixture.databaseUrl, &error), qPrintable(error));
        QCOMPARE(post("AccountEndpoint", TextBody(Registration("Bob"))), QByteArray("ok"));
        QCOMPARE(post("AccountEndpoint", TextBody(Registration("Eve"))), QByteArray("ok"));
        QCOMPARE(post("AccountEndpoint", TextBody(WriteStatistics("secret1"))), QByteArray("ok"));
        // Seeds a balance of 40; the "below zero" row later sends -41 against it.
        QCOMPARE(post("AccountEndpoint", "nick=Bob&pw=secret1&labelvyxsave=0&R04=40"), QByteArray("ok"));
        QCOMPARE(post("WorldTableEndpoint", TextBody(Submission())), QByteArray("$1"));
        QCOMPARE(post("StatisticsEndpoint", "gid=57&stat1=1&stat2=1"), QByteArray("ok"));
        QCOMPARE(post("GameServerEndpoint", TextBody(Seat("nick2", "Bob"))), QByteArray("ok"));
    }

    void cleanupTestCase()
    {
        // The service must report 0 when it is stopped.
        QCOMPARE(m_service.stop(), 0);
    }

    // Each row is an endpoint plus a body. The loops add one row per field name, so the SQL
    // payload is tried in every field on its own.
    void hostileCalls_data()
    {
        QTest::addColumn<QByteArray>("endpoint");
        QTest::addColumn<QByteArray>("body");
        // Quotes and SQL in every field of the registration, under a new nick.
        const Fields registration = Registration("Mallory");
        // addRow formats the field name into the title, so a row reads, for example, "register,
        // SQL in pw".
        for (const auto &[name, value] : registration)
            QTest::addRow("register, SQL in %s", name.constData())
                << QByteArray("AccountEndpoint") << TextBody(With(registration, name, Sql));
        // Sends a quoted nick through FieldListBody instead of TextBody, so the other body
        // encoding is also covered.
        QTest::newRow("register, SQL in a percent-encoded nick")
            << QByteArray("AccountEndpoint") << FieldListBody(With(registration, "nick", "Mallory'--"));
        QTest::newRow("login, SQL nick") << QByteArray("AccountEndpoint")
                                         << FieldListBody({{"nick", "Bob'--"}, {"pw", "x"}, {"label0", "0"}});
        QTest::newRow("login, SQL password") << QByteArray("AccountEndpoint")
                                             << FieldListBody({{"nick", "Bob"}, {"pw", "' OR ''='"}, {"label0", "0"}});
        QTest::newRow("write statistics, wrong password")
            << QByteArray("AccountEndpoint") << TextBody(WriteStatistics("secret2"));
        // WriteStatistics is called twice: once to iterate over its names and once to get a fresh
        // list to modify.
        for (const auto &[name, value] : WriteStatistics("secret1"))
            QTest::addRow("write statistics, SQL in %s", name.constData())
                << QByteArray("AccountEndpoint") << TextBody(With(WriteStatistics("secret1"), name, Sql));
        // Numeric text at the edge of the double range in a field that is otherwise valid.
        QTest::newRow("write statistics, exponent rating")
            << QByteArray("AccountEndpoint") << TextBody(With(WriteStatistics("secret1"), Prefix + "rating", "1e308"));
        QTest::newRow("balance, SQL nick") << QByteArray("AccountEndpoint")
                                           << QByteArray("nick=Bob' OR 1=1--&pw=secret1&labelvyxsave=0&R04=10");
        QTest::newRow("balance, SQL amount") << QByteArray("AccountEndpoint")
                                             << QByteArray("nick=Bob&pw=secret1&labelvyxsave=0&R04=10; UPDATE accounts SET balance=9");
        QTest::newRow("balance, over the limit") << QByteArray("AccountEndpoint")
                                                 << QByteArray("nick=Bob&pw=secret1&labelvyxsave=0&R04=99999999");
        QTest::newRow("balance, below zero") << QByteArray("AccountEndpoint")
                                             << QByteArray("nick=Bob&pw=secret1&labelvyxsave=0&R04=-41");
        QTest::newRow("balance, no password") << QByteArray("AccountEndpoint")
                                              << QByteArray("nick=Bob&labelvyxsave=0&R04=10");
        QTest::newRow("balance, wrong password") << QByteArray("AccountEndpoint")
                                                             << QByteArray("nick=Bob&pw=secret2&labelvyxsave=0&R04=10");
        QTest::newRow("profile, no password") << QByteArray("AccountEndpoint") << TextBody(Profile("forged", ""));
        QTest::newRow("profile, wrong password")
            << QByteArray("AccountEndpoint") << TextBody(Profile("forged", "secret2"));
        // The about text is 51 bytes long.
        QTest::newRow("profile, text too long") << QByteArray("AccountEndpoint") << TextBody(Profile(QByteArray(51, 'a')));
        QTest::newRow("profile, dollar") << QByteArray("AccountEndpoint") << TextBody(Profile("a$b"));
        QTest::newRow("profile, tilde") << QByteArray("AccountEndpoint") << TextBody(Profile("a~b"));
        QTest::newRow("profile, control byte") << QByteArray("AccountEndpoint") << TextBody(Profile("a\x01z"));
        for (const auto &[name, value] : Submission())
            QTest::addRow("submit, SQL in %s", name.constData())
                << QByteArray("WorldTableEndpoint") << TextBody(With(Submission(), name, Sql));
        // 81 letters plus a trailing '*', so 82 bytes in all.
        QTest::newRow("submit, message too long")
            << QByteArray("WorldTableEndpoint") << TextBody(With(Submission(), "R10", QByteArray(81, 'a') + "*"));
        // A 16-byte city.
        QTest::newRow("submit, city too long")
            << QByteArray("WorldTableEndpoint") << TextBody(With(Submission(), "city", QByteArray(16, 'a')));
        QTest::newRow("submit, gid zero") << QByteArray("WorldTableEndpoint") << TextBody(With(Submission(), "gid", "0"));
        QTest::newRow("start report, count 2") << QByteArray("StatisticsEndpoint") << QByteArray("gid=57&stat1=2&stat2=0");
        QTest::newRow("like, SQL nick") << QByteArray("StatisticsEndpoint") << TextBody({{"gid", "57"}, {"stat3", "1"}, {"stat4", Sql}});
        QTest::newRow("game report, missing fields") << QByteArray("StatisticsEndpoint") << QByteArray("gid=57&R1=1&R2=1");
        QTest::newRow("seat, SQL nick") << QByteArray("GameServerEndpoint") << TextBody(Seat("nick2", "Eve'--"));
        QTest::newRow("seat, table 11") << QByteArray("GameServerEndpoint") << TextBody(Seat("num", "11"));
        QTest::newRow("seat, can 3") << QByteArray("GameServerEndpoint") << TextBody(Seat("can", "3"));
        QTest::newRow("seat, SQL city") << QByteArray("GameServerEndpoint") << TextBody(Seat("city2", Sql));
        // The seat is encoded first and the key is renamed afterwards, in the encoded bytes.
        // replace changes every occurrence of the text, and here that is only the key.
        QTest::newRow("seat 4") << QByteArray("GameServerEndpoint") << TextBody(Seat("client3on2", "0")).replace("client3on2", "client3on4");
        QTest::newRow("result report, wrong key")
            << QByteArray("GameServerEndpoint") << QByteArray("report57=0&key=guess&nick=Bob&score=500");
        QTest::newRow("unknown account call") << QByteArray("AccountEndpoint") << QByteArray("foo=bar");
        QTest::newRow("unknown table call") << QByteArray("WorldTableEndpoint") << QByteArray("x=1");
        QTest::newRow("unknown statistics call") << QByteArray("StatisticsEndpoint") << QByteArray("gid=57&zzz=1");
        QTest::newRow("unknown server call") << QByteArray("GameServerEndpoint") << QByteArray("nothing=1");
        // A default-constructed, empty body.
        QTest::newRow("empty body") << QByteArray("AccountEndpoint") << QByteArray();
        QTest::newRow("broken percent-encoding") << QByteArray("AccountEndpoint")
                                                 << QByteArray("nick=Bob%ZZ&&pw=secret1&&label0=0");
        QTest::newRow("truncated percent-encoding") << QByteArray("AccountEndpoint")
                                                    << QByteArray("nick=Bob&pw=secret1&labelvyxsave=0&R04=4%");
        QTest::newRow("NUL in a value") << QByteArray("AccountEndpoint") << QByteArray("nick=Bob%00&pw=secret1&labelvyxsave=0&R04=4");
        // The same key appears twice, with the values 4 and 400.
        QTest::newRow("field twice") << QByteArray("AccountEndpoint")
                                     << QByteArray("nick=Bob&pw=secret1&labelvyxsave=0&R04=4&R04=400");
        // 100000 bytes of padding after otherwise valid fields push the body past the limit.
        QTest::newRow("body over the limit") << QByteArray("AccountEndpoint")
                                             << "nick=Bob&pw=secret1&labelvyxsave=0&R04=4&pad=" + QByteArray(100000, 'a');
    }

    // A status of 0 means no reply arrived. Any other status besides 200 counts as a refusal. A
    // 200 counts as a refusal only if the body contains none of "ok", "is" or '$'. For example, a
    // 200 with body "$1" counts as accepted and fails the row, while a 200 with body "bad" passes.
    void hostileCalls()
    {
        QFETCH(QByteArray, endpoint);
        QFETCH(QByteArray, body);
        const QByteArray before = snapshot();
        const WireReply reply = m_service.post(QString::fromLatin1(endpoint), body);
        QVERIFY2(reply.status != 0, "the service answers");
        const bool failed = reply.status != 200
            || (!reply.body.contains("ok") && !reply.body.contains("is") && !reply.body.contains('$'));
        // On failure, the message shows the first 200 bytes of the reply.
        QVERIFY2(failed, reply.body.left(200).constData());
        // Even a refused call must leave all readable state exactly as it was.
        QCOMPARE(snapshot(), before);
    }

    // Each row is raw bytes to put on the wire and the exact HTTP status expected back.
    void hostileRequests_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        // Builds the smallest GET request, with only a Host header.
        const auto get = [](const QByteArray &target) { return "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n"; };
        QTest::newRow("avatar ../") << get("/vyx/avatars/../../data/secret.txt") << 404;
        QTest::newRow("avatar ../ as jpg") << get("/vyx/avatars/../data/secret.jpg") << 404;
        QTest::newRow("avatar encoded ../") << get("/vyx/avatars/..%2Fdata%2Fsecret.txt") << 404;
        QTest::newRow("pack ../") << get("/downloads/zazer/cards/../data/secret.txt") << 404;
        QTest::newRow("pack encoded ../") << get("/downloads/zazer/cards/..%2f..%2fdata%2fsecret.txt") << 404;
        QTest::newRow("pack dot dot") << get("/downloads/zazer/cards/%2e%2e") << 404;
        QTest::newRow("pack absolute") << get("/downloads/zazer/cards//etc/passwd") << 404;
        QTest::newRow("pack backslash") << get("/downloads/zazer/cards/..%5cdata%5csecret.txt") << 404;
        QTest::newRow("song ../") << get("/musik/..%2fdata%2fsecret.mp3") << 404;
        QTest::newRow("unknown path") << get("/etc/passwd") << 404;
        QTest::newRow("GET a call") << get("/vyx/account.php?nick=Bob&pw=secret1&labelvyxsave=0&R04=5") << 405;
        QTest::newRow("POST nowhere") << QByteArray("POST /nowhere HTTP/1.1\r\nContent-Length: 3\r\n\r\na=1") << 404;
        QTest::newRow("DELETE") << QByteArray("DELETE /vyx/account.php HTTP/1.1\r\n\r\n") << 405;
        // The length is given explicitly, so the leading NUL is kept; the literal is 9 bytes.
        QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff\xfe\r\n\r\n", 9) << 400;
        QTest::newRow("chunked body") << QByteArray("POST /vyx/account.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                                                    "5\r\nlabel\r\n0\r\n\r\n") << 501;
        // Declares 900000000 body bytes but sends none, so the status has to come from the header
        // alone.
        QTest::newRow("huge declared body") << QByteArray("POST /vyx/account.php HTTP/1.1\r\nContent-Length: 900000000\r\n\r\n")
                                            << 413;
    }

    void hostileRequests()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        const QByteArray before = snapshot();
        // raw puts the bytes on the wire unchanged, so the malformed heads and paths reach the
        // service exactly as written.
        const WireReply reply = m_service.raw(request);
        QCOMPARE(reply.status, status);
        // Besides the status, the reply body must not carry the text "operator secret", and state
        // must not change.
        QVERIFY(!reply.body.contains("operator secret"));
        QCOMPARE(snapshot(), before);
    }

    // The about text saved here changes the profile; it runs after the hostile tests, so their
    // snapshots are unaffected.
    void quotesAreStoredAsText()
    {
        // A quote is ordinary text: stored and read back exactly, harming nothing.
        const QByteArray about = "'); DROP TABLE accounts; --";
        QCOMPARE(post("AccountEndpoint", TextBody(Profile(about))), QByteArray("ok"));
        // The reply is '$', then namei "B", then '~' before each later field. name2 is empty, so
        // the reply reads "$B~~" and then the about text. Eleven more empty fields, telephone
        // through youtube, add eleven '~' before the closing '$'. labelinfosave is not echoed.
        QCOMPARE(post("AccountEndpoint", FieldListBody({{"nick", "Bob"}, {"labelinforead", "0"}})),
                 "$B~~" + about + "~~~~~~~~~~~$");
        // Still "$2" after every hostile row and this save.
        QCOMPARE(post("AccountEndpoint", "label1=0"), QByteArray("$2"));
    }

    void clientThatNeverReads()
    {
        // Thousands of pipelined requests whose replies are never read: the
        // service stops reading that connection and keeps answering others.
        QTcpSocket flood;
        // Connects to the service's own port over loopback, separately from the connection used by
        // get.
        flood.connectToHost(QStringLiteral("127.0.0.1"), m_service.port());
        QVERIFY(flood.waitForConnected(5000));
        const QByteArray one = "GET /vyx/news.html HTTP/1.1\r\nHost: x\r\n\r\n";
        // 20 rounds of 1000 pipelined GETs, 20000 requests in all. Each round waits at most 200 ms
        // for writes, so the loop ends even if the service stops reading.
        for (int i = 0; i < 20; ++i) {
            flood.write(one.repeated(1000));
            flood.waitForBytesWritten(200);
        }
        // A separate connection must still be answered with the caller's loopback address.
        QCOMPARE(m_service.get("/get_ip.php").body, QByteArray("127.0.0.1"));
        // Drops the connection at once instead of closing gracefully, so no pending replies are
        // drained.
        flood.abort();
    }

    void clientsThatLeaveEarly_data()
    {
        // Each row gives the bytes to send, whether to reset instead of half-closing, and the
        // concatenated reply bodies expected.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QByteArray>("reply");
        const QByteArray whole = "GET /get_ip.php HTTP/1.1\r\nHost: x\r\n\r\n";
        // Having said all it will, a client may close its side and still read.
        QTest::newRow("whole request, then its side closed") << whole << false << QByteArray("127.0.0.1");
        // Two pipelined requests give two replies, whose bodies concatenate to
        // "127.0.0.1127.0.0.1".
        QTest::newRow("two requests, then its side closed") << whole + whole << false
                                                            << QByteArray("127.0.0.1127.0.0.1");
        QTest::newRow("half a head, then its side closed") << QByteArray("GET /get_ip.php HT") << false << QByteArray();
        // Declares a 50-byte body but sends only the 5 bytes "gid=5", so the request never
        // completes and no reply is expected.
        QTest::newRow("half a body, then its side closed")
            << QByteArray("POST /vyx/worldtable.php HTTP/1.1\r\nContent-Length: 50\r\n\r\ngid=5") << false
            << QByteArray();
        QTest::newRow("half a head, then reset") << QByteArray("GET /get_ip.php HT") << true << QByteArray();
        QTest::newRow("whole request, then reset") << whole << true << QByteArray();
    }

    // Uses raw POSIX sockets because the test needs shutdown for a half-close and SO_LINGER for an
    // abortive close.
    void clientsThatLeaveEarly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reset);
        QFETCH(QByteArray, reply);
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(m_service.port());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        QCOMPARE(::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        QCOMPARE(::send(fd, bytes.constData(), std::size_t(bytes.size()), 0), ssize_t(bytes.size()));
        QByteArray received;
        if (reset) {
            // Linger on with a timeout of zero makes close send a reset instead of a normal close.
            // Nothing is read on this path, so the expected reply for these rows is empty.
            const linger abortive{1, 0}; // close with a reset
            ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        } else {
            ::shutdown(fd, SHUT_WR);
            // If the service never closes, recv fails after 10 s, and the check below fails
            // instead of hanging.
            const timeval wait{10, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            char chunk[4096];
            ssize_t n = 0;
            // Reads until recv returns 0 for an orderly close, or a negative value on timeout or
            // error.
            while ((n = ::recv(fd, chunk, sizeof chunk, 0)) > 0)
                received.append(chunk, int(n));
            QCOMPARE(n, ssize_t(0)); // the service closed, it did not leave the client waiting
        }
        ::close(fd);
        QByteArray bodies;
        // Splits the stream into replies. Each one must begin with a 200 status line. Its
        // Content-Length value starts 16 bytes after the header name and ends at the next '\r'.
        // For example, "Content-Length: 9\r" gives 9, and the body is the 9 bytes after the blank
        // line. Each parsed reply is removed, so the next search starts at the next reply.
        while (!received.isEmpty()) {
            const int headEnd = received.indexOf("\r\n\r\n");
            QVERIFY2(received.startsWith("HTTP/1.1 200 OK\r\n") && headEnd > 0, received.constData());
            const int at = received.indexOf("Content-Length: ");
            const int length = received.mid(at + 16, received.indexOf('\r', at) - at - 16).toInt();
            bodies += received.mid(headEnd + 4, length);
            received.remove(0, headEnd + 4 + length);
        }
        QCOMPARE(bodies, reply);
        // After each early-leaving client, a fresh connection must still be answered.
        QCOMPARE(m_service.get("/get_ip.php").body, QByteArray("127.0.0.1"));
    }

    void serviceStillAnswers()
    {
        // Runs last in declaration order, as a final check that the service survived every earlier
        // slot.
        QCOMPARE(m_service.get("/get_ip.php").body, QByteArray("127.0.0.1"));
    }
};

// Runs the class with a QCoreApplication and no GUI; the moc include is needed because Q_OBJECT is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestServiceHostile)
#include "test_service_hostile.moc"
