// Computer levels in self-play: one level per seat, the same seed deals the
// same cards whatever the levels, the deal records the tool writes read back
// to the same points, and the paired comparison with its interval.
#include "CoreTestUtil.h"

#include "SelfPlay.h"
#include "core/DealRecord.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>

using namespace halvane;
using namespace halvane::selfplay;

namespace {

std::string ReadAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

} // namespace

class TestLevels : public QObject
{
    Q_OBJECT
private slots:
    void parseLevels()
    {
        std::array<ComputerLevel, 3> levels{};
        QVERIFY(ParseLevels("standard,strong,standard", levels));
        QVERIFY(levels[0] == ComputerLevel::Standard && levels[1] == ComputerLevel::Strong &&
                levels[2] == ComputerLevel::Standard);
        QVERIFY(!ParseLevels("standard,strong", levels));
        QVERIFY(!ParseLevels("standard,strong,strong,strong", levels));
        QVERIFY(!ParseLevels("standard,expert,strong", levels));
        QVERIFY(levels[1] == ComputerLevel::Strong); // unchanged by a refused text
    }

    // One game at two sets of levels with the same seed: the same hands are
    // dealt in every deal; every record reads back to the deal's points, and
    // a game's deal points add up to its scores.
    void sameSeedSameCardsAndRecords()
    {
        QTemporaryDir standardDir, strongDir;
        SelfPlayOptions options;
        options.games = 1;
        options.seed = 31;
        options.players = {PlayerKind::Ai, PlayerKind::Ai, PlayerKind::Ai};
        options.dealRecords = standardDir.path().toStdString();
        const SelfPlayResult standard = RunSelfPlay(options, nullptr);
        options.levels = {ComputerLevel::Strong, ComputerLevel::Standard, ComputerLevel::Standard};
        options.dealRecords = strongDir.path().toStdString();
        const SelfPlayResult strong = RunSelfPlay(options, nullptr);

        for (const auto &[dir, result] : {std::pair{&standardDir, &standard}, std::pair{&strongDir, &strong}}) {
            const QStringList names = QDir(dir->path()).entryList({QStringLiteral("*.deal")}, QDir::Files, QDir::Name);
            QCOMPARE(names.size(), 12);
            SeatPoints total{};
            for (const QString &name : names) {
                const DealRecordRead read = ReadDealRecord(ReadAll(dir->filePath(name)));
                QVERIFY2(read.record.has_value(), DealRecordFaultText(read.fault).c_str());
                for (int s = 0; s < 3; ++s)
                    total[size_t(s)] += read.record->points[size_t(s)];
                std::ostringstream out;
                QVERIFY(ReplayDealRecord(dir->filePath(name).toStdString(), out));
            }
            QCOMPARE(total, result->games[0].scores);
        }
        for (int deal = 1; deal <= 12; ++deal) {
            const QString name = QString::fromStdString(DealRecordName(1, deal));
            const auto a = ReadDealRecord(ReadAll(standardDir.filePath(name))).record;
            const auto b = ReadDealRecord(ReadAll(strongDir.filePath(name))).record;
            QVERIFY(a && b);
            for (int s = 0; s < 3; ++s)
                QCOMPARE(a->hands[size_t(s)].cards, b->hands[size_t(s)].cards);
            QCOMPARE(a->leader, b->leader);
        }
    }

    // A long comparison run in parts (--report-every, --first-game) deals
    // and plays game for game what one long run does: the second part's
    // first game is game 2, and every player starts each deal from the seed
    // of its seat, game and deal.
    void runInPartsPlaysTheSame()
    {
        QTemporaryDir wholeDir, partsDir;
        SelfPlayOptions options;
        options.games = 2;
        options.seed = 77;
        options.dealRecords = wholeDir.path().toStdString();
        RunSelfPlay(options, nullptr);
        options.games = 1;
        options.dealRecords = partsDir.path().toStdString();
        const SelfPlayResult first = RunSelfPlay(options, nullptr);
        options.firstGame = 2;
        const SelfPlayResult second = RunSelfPlay(options, nullptr);
        QCOMPARE(first.games[0].kon, 1);
        QCOMPARE(second.games[0].kon, 2);
        for (int game = 1; game <= 2; ++game)
            for (int deal = 1; deal <= 12; ++deal) {
                const QString name = QString::fromStdString(DealRecordName(game, deal));
                const auto a = ReadDealRecord(ReadAll(wholeDir.filePath(name))).record;
                const auto b = ReadDealRecord(ReadAll(partsDir.filePath(name))).record;
                QVERIFY2(a && b, qPrintable(name));
                QCOMPARE(DealRecordText(*a), DealRecordText(*b));
            }
    }

    // The gap between two seats of the same games, with its interval.
    void seatGap()
    {
        SelfPlayResult run;
        for (int g = 0; g < 4; ++g)
            run.games.push_back({g + 1, {50 + 2 * g, 0, -50}, 0});
        const MeanInterval gap = SeatGap(run, 1, 3);
        QCOMPARE(gap.mean, 103.0); // 100, 102, 104, 106
        QVERIFY(qAbs(gap.halfWidth - 1.96 * std::sqrt(20.0 / 3.0 / 4.0)) < 1e-9);
        QCOMPARE(SeatGap(run, 3, 2).mean, -50.0);
        QVERIFY(SeatGapSummary(run).find("1-3 +103.00") != std::string::npos);
    }

    void damagedRecordIsReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.deal"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("HALVANE DEAL 1\r\nCONTRACT 99 FIXED\r\n");
        file.close();
        std::ostringstream out;
        QVERIFY(!ReplayDealRecord(path.toStdString(), out));
        QVERIFY(out.str().find("Line 2: the contract") != std::string::npos);
        QVERIFY(!ReplayDealRecord(dir.filePath(QStringLiteral("missing.deal")).toStdString(), out));
    }

    void pairedDifferenceInterval()
    {
        SelfPlayResult run, baseline;
        for (int g = 0; g < 4; ++g) {
            run.games.push_back({g + 1, {10 + 2 * g, -10, -2 * g}, 0});
            baseline.games.push_back({g + 1, {0, 0, 0}, 0});
        }
        const auto d = PairedDifference(run, baseline);
        QCOMPARE(d[0].mean, 13.0);               // 10, 12, 14, 16
        QCOMPARE(d[1].mean, -10.0);
        QCOMPARE(d[1].halfWidth, 0.0);           // no spread
        // Sample deviation of 10, 12, 14, 16 is sqrt(20 / 3); 1.96 of its standard error.
        QVERIFY(qAbs(d[0].halfWidth - 1.96 * std::sqrt(20.0 / 3.0 / 4.0)) < 1e-9);
        QVERIFY(DifferenceSummary(run, baseline).find("+13.00") != std::string::npos);
    }
};

QTEST_GUILESS_MAIN(TestLevels)
#include "test_levels.moc"
