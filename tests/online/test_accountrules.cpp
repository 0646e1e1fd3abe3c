/*
 * Checks the account codecs with no service or widgets: UserFile's bytes and stored password,
 * AccountRating's arithmetic for start and end reports, AccountInput's field and key rules, and
 * the transfer body built by AccountCalls. Each slot calls static functions and compares with
 * fixed values, so the slots share no state and run in any order. Data-driven slots take their
 * rows from their _data twins through QFETCH and QTEST.
 */
#include <QTest>

#include "online/codec/AccountCalls.h"
#include "online/codec/AccountInput.h"
#include "online/codec/AccountRating.h"
#include "online/codec/UserFile.h"

using namespace halvane;

// The account's rules without a service: the user file's bytes and its
// stored password, the rating of a rated game, the input rules.
class TestAccountRules : public QObject
{
    Q_OBJECT

private slots:
    void userFileBytes()
    {
        const std::string bytes = UserFile::Write({"Bob", "0A1B"});
        // Header line, nick and stored password, each ending in CRLF.
        QCOMPARE(QByteArray::fromStdString(bytes), QByteArray("Vyx User File\r\nBob\r\n0A1B\r\n"));
        QCOMPARE(UserFile::Read(bytes), std::optional<UserFileContent>(UserFileContent{"Bob", "0A1B"}));
        // Another game may have written it with bare line feeds and no last line end.
        QCOMPARE(UserFile::Read("Vyx User File\nEve\nFF"), std::optional<UserFileContent>(UserFileContent{"Eve", "FF"}));
    }

    void userFileRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("other first line") << QByteArray("Vyx user file\r\nBob\r\n0A\r\n");
        QTest::newRow("no password") << QByteArray("Vyx User File\r\nBob\r\n");
        QTest::newRow("empty nick") << QByteArray("Vyx User File\r\n\r\n0A\r\n");
        // The length is given so the zero byte stays in the data.
        QTest::newRow("binary") << QByteArray("\x00\xff\x01", 3);
    }

    void userFileRefused()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!UserFile::Read(bytes.toStdString()));
    }

    void storedPassword()
    {
        // Two keys of the required length that differ in every byte.
        const std::string key(UserFile::KeyLength, '\x37');
        const std::string otherKey(UserFile::KeyLength, '\x38');
        const std::string stored = UserFile::StorePassword("secret1", key);
        QVERIFY(stored.find("secret1") == std::string::npos);
        // 14 characters for a 7-letter password. Restoring refuses an odd length ("0A1"),
        // characters that cannot be stored ("ZZ") and empty text.
        QCOMPARE(stored.size(), std::size_t(14));
        QCOMPARE(UserFile::RestorePassword(stored, key), std::optional<std::string>("secret1"));
        // Another installation's key gives another text, never the password.
        QVERIFY(UserFile::RestorePassword(stored, otherKey) != std::optional<std::string>("secret1"));
        QVERIFY(!UserFile::RestorePassword("0A1", key));
        QVERIFY(!UserFile::RestorePassword("ZZ", key));
        QVERIFY(!UserFile::RestorePassword("", key));
    }

    void reservedCharacters()
    {
        // Each of space, '#' and '$' becomes '-', and the other characters stay.
        QCOMPARE(UserFile::WithoutReservedCharacters("a b#c$d"), std::string("a-b-c-d"));
    }

    void ratingExamples()
    {
        // No games yet: the start counts a loss of 200, the end a score of 50.
        const double provisional = AccountRating::Provisional(0.0, 0);
        // -200 over one game plus the 1/20 bonus for one game gives -199.95.
        QCOMPARE(provisional, -199.95);
        QVERIFY(qAbs(AccountRating::Final(provisional, 1, 50) - 50.05) < 1e-9);
        // Start then end with the real score is the average over N plus N/20.
        const double r = AccountRating::Final(AccountRating::Provisional(12.5, 9), 10, -30);
        // Removing the 9/20 bonus from 12.5 and multiplying by 9 gives the earlier total 108.45,
        // and the score makes it 78.45. Divided by 10 that is 7.845, plus 10/20, so 8.345.
        const double total = (12.5 - 9.0 / 20) * 9 - 30;
        QVERIFY(qAbs(r - (total / 10 + 0.5)) < 1e-9);
    }

    void startReport()
    {
        TVyxGame read;
        read.Kon = 3;
        read.KonL = 3;
        read.Score = 120;
        read.Rating = 10.0;
        // AtStart is expected to count the game at once, zero KonL and Score, and carry the
        // provisional rating for the 3 earlier games.
        const TVyxGame sent = AccountRating::AtStart(read);
        QCOMPARE(sent.Kon, 4);
        QCOMPARE(sent.KonL, 0);
        QCOMPARE(sent.Score, 0);
        QCOMPARE(sent.Rating, AccountRating::Provisional(10.0, 3));
    }

    void endReport_data()
    {
        QTest::addColumn<int>("konL");
        QTest::addColumn<int>("sessions");
        QTest::addColumn<int>("best");
        QTest::addColumn<int>("cycleScore");
        QTest::addColumn<int>("expectKonL");
        QTest::addColumn<int>("expectScore");
        QTest::addColumn<int>("expectBest");
        QTest::addColumn<int>("expectSessions");
        // KonL 19 means this game is the 20th of a cycle. Closing it zeroes KonL and Score, adds a
        // session, and keeps the larger of Best and the cycle score, unless no session existed
        // yet: then even -40 becomes Best. Otherwise KonL rises by one and Score takes the cycle
        // score.
        QTest::newRow("20th game, better cycle") << 19 << 2 << 250 << 300 << 0 << 0 << 300 << 3;
        QTest::newRow("20th game, worse cycle") << 19 << 2 << 250 << 100 << 0 << 0 << 250 << 3;
        QTest::newRow("first cycle closes below zero") << 19 << 0 << 0 << -40 << 0 << 0 << -40 << 1;
        QTest::newRow("5th game") << 4 << 1 << 250 << 80 << 5 << 80 << 250 << 1;
    }

    void endReport()
    {
        QFETCH(int, konL);
        QFETCH(int, sessions);
        QFETCH(int, best);
        QFETCH(int, cycleScore);
        TVyxGame before;
        before.Kon = 40;
        before.KonL = konL;
        before.Sessions = sessions;
        before.Best = best;
        before.Rating = 5.0;
        // What the service holds after the start report.
        TVyxGame now = AccountRating::AtStart(before);
        // AtEnd takes the state after the start report, the state before it, the game's score of
        // 50 and the cycle score.
        const TVyxGame sent = AccountRating::AtEnd(now, before, 50, cycleScore);
        QTEST(sent.KonL, "expectKonL");
        QTEST(sent.Score, "expectScore");
        QTEST(sent.Best, "expectBest");
        QTEST(sent.Sessions, "expectSessions");
        // 41 is before's 40 plus the game AtStart counted.
        QCOMPARE(sent.Kon, 41);
        QCOMPARE(sent.Rating, AccountRating::Final(now.Rating, 41, 50));
        // Only the KonL 19 rows close a cycle.
        QCOMPARE(AccountRating::CycleClosed(before, sent), konL == 19);
    }

    void inputRules_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("nick");
        QTest::addColumn<bool>("city");
        QTest::addColumn<bool>("password");
        QTest::addColumn<bool>("email");
        QTest::newRow("short") << QByteArray("B") << false << false << false << false;
        QTest::newRow("two") << QByteArray("Bo") << true << true << false << false;
        // Eight characters with punctuation pass as nick, city and password, but not as an e-mail.
        QTest::newRow("marks") << QByteArray("b!(),-._") << true << true << true << false;
        // These bytes above 0x7F pass only as a city.
        QTest::newRow("russian") << QByteArray("\xcc\xee\xf1\xea\xe2\xe0") << false << true << false << false;
        QTest::newRow("space") << QByteArray("Bob Smith") << false << false << false << false;
        QTest::newRow("dollar") << QByteArray("Bob$") << false << false << false << false;
        // 13 characters pass only as a city.
        QTest::newRow("13 letters") << QByteArray("Abcdefghijklm") << false << true << false << false;
        QTest::newRow("mail") << QByteArray("b@mail.ru") << true << true << true << true;
        QTest::newRow("at first") << QByteArray("@mail.ru") << true << true << true << false;
        QTest::newRow("at last") << QByteArray("bob@") << true << true << true << false;
        // "a@" plus 29 letters makes 31 characters, which fails all four rules.
        QTest::newRow("31 long mail") << QByteArray("a@" + QByteArray(29, 'b')) << false << false << false << false;
    }

    void inputRules()
    {
        QFETCH(QByteArray, text);
        const std::string t = text.toStdString();
        QTEST(AccountInput::IsNick(t), "nick");
        QTEST(AccountInput::IsCity(t), "city");
        QTEST(AccountInput::IsPassword(t), "password");
        QTEST(AccountInput::IsEmail(t), "email");
    }

    void keys()
    {
        // Some bytes above 0x7F are allowed keys, while 0x7F and 0x80 are refused.
        for (unsigned char c : std::initializer_list<unsigned char>{'a', 'Z', '5', '!', '@', '_', 0xC0, 0xFF, 0xA8})
            QVERIFY2(AccountInput::IsAllowedKey(c), QByteArray::number(c));
        for (unsigned char c : std::initializer_list<unsigned char>{' ', '$', '#', '~', '&', '=', 0x7F, 0x80})
            QVERIFY2(!AccountInput::IsAllowedKey(c), QByteArray::number(c));
    }

    void transferBody()
    {
        const auto call = AccountCalls::Transfer("Bob", "secret1", "Eve", 10);
        // Fields in a fixed order, with labelvyxsend always 0.
        QCOMPARE(QByteArray::fromStdString(call.request.body),
                 QByteArray("nick=Bob&pw=secret1&labelvyxsend=0&to=Eve&R04=10"));
        // Only a successful call whose text is "ok" counts as done.
        QVERIFY(call.read({true, "ok"}));
        QVERIFY(!call.read({true, "no"}));
        QVERIFY(!call.read({false, "ok"}));
    }
};

// No application window is needed, since nothing here builds widgets.
QTEST_GUILESS_MAIN(TestAccountRules)
#include "test_accountrules.moc"
