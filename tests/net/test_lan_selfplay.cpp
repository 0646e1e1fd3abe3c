// halvane-selfplay over loopback: a host process and guest processes play one
// LAN game as computer players; every process finishes it and logs the same
// final scores.

#include <QTest>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// The final scores of a JSON Lines log, by LAN seat ("" when the game did not end).
QString FinalScores(const QString &path, int lanSeat)
{
    // Returns an empty string when the log cannot be opened, so the caller's emptiness check fails
    // just as it does when no game ended.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Each JSON object sits on its own line, and blank lines are dropped before matching.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The type must come before the scores on the same line, and there must be exactly three
    // integers, minus signs allowed. The captures give the scores in this process's own table-seat
    // order.
    const QRegularExpression end(QStringLiteral("\"type\":\"gameend\".*\"scores\":\\[(-?\\d+),(-?\\d+),(-?\\d+)\\]"));
    for (const QString &line : lines) {
        // The first gameend line found decides the result, and later lines are not read.
        const auto m = end.match(line);
        if (!m.hasMatch())
            continue;
        // Table seat p of LAN seat m holds LAN seat ((m + p - 1) mod 3) + 1.
        std::array<QString, 3> byLan;
        // Example for LAN seat 2: p=1 goes to index 2 (LAN seat 3), p=2 to index 0 (LAN seat 1)
        // and p=3 to index 1 (LAN seat 2). Every log therefore comes out in the same LAN order.
        for (int p = 1; p <= 3; ++p)
            byLan[size_t((lanSeat + p - 1) % 3)] = m.captured(p);
        return byLan[0] + QLatin1Char(',') + byLan[1] + QLatin1Char(',') + byLan[2];
    }
    return {};
}

// Counts occurrences of the quoted type field anywhere in the text, not lines as such. It returns
// -1 when the file cannot be opened, which no expected count matches.
int CountLines(const QString &path, const QString &type)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return int(QString::fromUtf8(file.readAll()).count(QStringLiteral("\"type\":\"%1\"").arg(type)));
}

} // namespace

class TestLanSelfPlay : public QObject
{
    Q_OBJECT

private slots:
    void hostAndGuests_data()
    {
        QTest::addColumn<int>("guests");
        QTest::addColumn<bool>("ordered");
        // With one guest, LAN seat 3 is played by the host's computer.
        QTest::newRow("one guest and the host's computer") << 1 << false;
        QTest::newRow("two guests, ordered") << 2 << true;
    }

    void hostAndGuests()
    {
        QFETCH(int, guests);
        QFETCH(bool, ordered);
        QTemporaryDir dir;
        // The macro gives the program that every process of this test starts.
        const QString program = QStringLiteral(HALVANE_SELFPLAY);
        // Asks the host for port 0 and reads the port actually used back from its output below.
        // The fixed seed and the shared temporary directory let the logs be compared.
        QStringList hostArgs{QStringLiteral("--host"), QStringLiteral("0"), QStringLiteral("--bind"),
                             QStringLiteral("127.0.0.1"), QStringLiteral("--guests"), QString::number(guests),
                             QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--log"),
                             dir.filePath(QStringLiteral("host.jsonl"))};
        if (ordered)
            hostArgs << QStringLiteral("--ordered");
        QProcess host;
        host.start(program, hostArgs);
        QVERIFY(host.waitForStarted());
        QByteArray said;
        // Output can arrive in pieces, so it is gathered until the announcement appears, for up to
        // 20 s.
        QVERIFY(QTest::qWaitFor([&] {
            said += host.readAllStandardOutput();
            return said.contains("hosting on port");
        }, 20000));
        const auto m = QRegularExpression(QStringLiteral("hosting on port (\\d+)")).match(QString::fromLatin1(said));
        QVERIFY(m.hasMatch());
        const QString port = m.captured(1);

        std::vector<std::unique_ptr<QProcess>> joined;
        // Guest g is named G(g+2) and logs to guest<g>.jsonl. The wait below makes it land in LAN
        // seat g+2, which the score comparison relies on.
        for (int g = 0; g < guests; ++g) {
            auto guest = std::make_unique<QProcess>();
            guest->start(program, {QStringLiteral("--join"), QStringLiteral("127.0.0.1:") + port, QStringLiteral("--name"),
                                   QStringLiteral("G%1").arg(g + 2), QStringLiteral("--log"),
                                   dir.filePath(QStringLiteral("guest%1.jsonl").arg(g))});
            QVERIFY(guest->waitForStarted());
            // The first guest takes LAN seat 2 before the second asks.
            QVERIFY(QTest::qWaitFor([&] {
                return guest->readAllStandardOutput().contains("seated in LAN seat");
            }, 20000));
            joined.push_back(std::move(guest));
        }
        // Up to 240 s for the host to play the whole game and exit with 0.
        QVERIFY(host.waitForFinished(240000));
        QCOMPARE(host.exitCode(), 0);
        // The host is LAN seat 1, and its reordered scores are the reference for every guest.
        const QString scores = FinalScores(dir.filePath(QStringLiteral("host.jsonl")), 1);
        QVERIFY(!scores.isEmpty());
        // This setup plays twelve deals, on the host and on every guest.
        QCOMPARE(CountLines(dir.filePath(QStringLiteral("host.jsonl")), QStringLiteral("dealend")), 12);
        for (int g = 0; g < guests; ++g) {
            // Guests get a further 60 s, since they may finish after the host.
            QVERIFY(joined[size_t(g)]->waitForFinished(60000));
            QCOMPARE(joined[size_t(g)]->exitCode(), 0);
            const QString log = dir.filePath(QStringLiteral("guest%1.jsonl").arg(g));
            // Reordered by its own LAN seat, each guest's final scores must equal the host's.
            QCOMPARE(FinalScores(log, g + 2), scores);
            QCOMPARE(CountLines(log, QStringLiteral("dealend")), 12);
        }
    }

    void joinNobody()
    {
        QProcess guest;
        // Port 9 on loopback: nothing listens there.
        guest.start(QStringLiteral(HALVANE_SELFPLAY), {QStringLiteral("--join"), QStringLiteral("127.0.0.1:9")});
        // A join with nobody listening must end with exit code 1 and the message below.
        QVERIFY(guest.waitForFinished(20000));
        QCOMPARE(guest.exitCode(), 1);
        QVERIFY(guest.readAllStandardOutput().contains("There are no accessible games"));
    }

    void badArguments_data()
    {
        // The rows cover a join address without a port, a port above 65535, more than two guests
        // and more than one game. Each must end with exit code 2.
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no port") << QStringList{QStringLiteral("--join"), QStringLiteral("127.0.0.1")};
        QTest::newRow("port too big") << QStringList{QStringLiteral("--join"), QStringLiteral("127.0.0.1:70000")};
        QTest::newRow("three guests") << QStringList{QStringLiteral("--host"), QStringLiteral("0"), QStringLiteral("--guests"), QStringLiteral("3")};
        QTest::newRow("several games") << QStringList{QStringLiteral("--host"), QStringLiteral("0"), QStringLiteral("--games"), QStringLiteral("2")};
    }

    void badArguments()
    {
        QFETCH(QStringList, args);
        QProcess p;
        p.start(QStringLiteral(HALVANE_SELFPLAY), args);
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 2);
    }
};

QTEST_GUILESS_MAIN(TestLanSelfPlay)
#include "test_lan_selfplay.moc"
