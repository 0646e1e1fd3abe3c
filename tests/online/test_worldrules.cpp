// The rules of the world top ten and of the reports to the statistics.
#include <QTest>

#include "online/world/GameReports.h"
#include "online/world/WorldTopTen.h"

using namespace halvane;

// Checks the pure rules without any service: rating text, category and table numbers, which
// records are shown, when sending is allowed, cycle entries, game report fields, install numbers
// and prizes.
class TestWorldRules : public QObject
{
    Q_OBJECT
private slots:
    void formatRating_data()
    {
        QTest::addColumn<double>("rating");
        QTest::addColumn<QString>("text");
        // Ratings get three decimals with a comma. Rounding can carry into the whole part, as
        // 9.9996 becomes 10,000. A negative value below one keeps its sign ("-0,250"), and NaN
        // prints 0,000.
        QTest::newRow("12.5") << 12.5 << "12,500";
        QTest::newRow("7") << 7.0 << "7,000";
        QTest::newRow("rounded up") << 3.14159 << "3,142";
        QTest::newRow("rounded to next whole") << 9.9996 << "10,000";
        QTest::newRow("small") << 0.0005 << "0,001";
        QTest::newRow("negative") << -2.5 << "-2,500";
        QTest::newRow("negative below one") << -0.25 << "-0,250";
        QTest::newRow("not a number") << std::nan("") << "0,000";
    }
    void formatRating()
    {
        QFETCH(double, rating);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FormatRating(rating)), text);
    }

    void categories_data()
    {
        QTest::addColumn<int>("remembered");
        QTest::addColumn<int>("opened");
        // remembered is the stored picture number and opened is the category the screen opens
        // with. Numbers 1, 5, 6 and 7 open category 3, while 2 and 4 open themselves.
        QTest::newRow("account rating") << 1 << 3;
        QTest::newRow("account cycles") << 2 << 2;
        QTest::newRow("windows") << 3 << 3;
        QTest::newRow("android") << 4 << 4;
        QTest::newRow("tournament") << 5 << 3;
        QTest::newRow("local club") << 6 << 3;
        QTest::newRow("net club") << 7 << 3;
    }
    void categories()
    {
        QFETCH(int, remembered);
        QFETCH(int, opened);
        QCOMPARE(CategoryFromPicture(remembered), opened);
    }

    void tablesOfCategories()
    {
        // Only categories 2, 3 and 4 have a table (357, 57, 157); the others give 0. Platform 3
        // shares table 357 with category 2. CategoryFromMenu gives 6 for false and 7 for true.
        QCOMPARE(CategoryGid(2), 357);
        QCOMPARE(CategoryGid(3), 57);
        QCOMPARE(CategoryGid(4), 157);
        QCOMPARE(CategoryGid(1), 0);
        QCOMPARE(CategoryGid(6), 0);
        QCOMPARE(PlatformGid(1), 57);
        QCOMPARE(PlatformGid(2), 157);
        QCOMPARE(PlatformGid(3), 357);
        QCOMPARE(CategoryFromMenu(false), 6);
        QCOMPARE(CategoryFromMenu(true), 7);
    }

    void shownRecordsSkipUnusedLines()
    {
        std::array<TVyxRecord, 10> records;
        records.fill(TVyxRecord::Unused(57));
        records[0].Nick = "Anna";
        records[0].Place = 1;
        records[2].Nick = "Boris";
        records[2].Place = 3;
        const auto shown = ShownRecords(records);
        QCOMPARE(shown.size(), std::size_t(2));
        QCOMPARE(shown[0].Nick, std::string("Anna"));
        QCOMPARE(shown[1].Place, 3);
    }

    void sendRule_data()
    {
        QTest::addColumn<int>("nick");
        QTest::addColumn<int>("city");
        QTest::addColumn<bool>("passportHere");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("enabled");
        // nick and city are text classes: 3 for Latin, 2 for Russian, 1 for invalid. Without a
        // passport here, Latin or Russian in either field allows sending. With a passport here, a
        // Russian nick blocks sending but a Russian city does not, and once the entry has been
        // sent, sending is off.
        QTest::newRow("latin") << 3 << 3 << false << false << true;
        QTest::newRow("russian nick") << 2 << 3 << false << false << true;
        QTest::newRow("russian city") << 3 << 2 << false << false << true;
        QTest::newRow("bad nick") << 1 << 3 << false << false << false;
        QTest::newRow("bad city") << 3 << 1 << false << false << false;
        QTest::newRow("passport here, latin") << 3 << 3 << true << false << true;
        QTest::newRow("passport here, russian nick") << 2 << 3 << true << false << false;
        QTest::newRow("passport here, russian city") << 3 << 2 << true << false << true;
        QTest::newRow("passport here, sent") << 3 << 3 << true << true << false;
    }
    void sendRule()
    {
        QFETCH(int, nick);
        QFETCH(int, city);
        QFETCH(bool, passportHere);
        QFETCH(bool, sent);
        QFETCH(bool, enabled);
        QCOMPARE(SendEnabled(nick, city, passportHere, sent), enabled);
    }

    void cycleEntry()
    {
        // CycleEntry always uses gid 57. It keeps the country and sex as given in country and r7,
        // and it fills r9 and r10 with "#".
        const WorldTableEntry e = CycleEntry("Anna", "Oslo", "1-035", "W", 412);
        QCOMPARE(e.gid, 57);
        QCOMPARE(e.country, std::string("1-035"));
        QCOMPARE(e.r7, std::string("W"));
        QCOMPARE(e.r9, std::string("#"));
        QCOMPARE(e.r10, std::string("#"));
        QCOMPARE(e.score, 412);
    }

    void gameReport_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("host");
        QTest::addColumn<int>("session");
        QTest::addColumn<int>("seat");
        QTest::addColumn<QList<int>>("fields");
        // Field 0 is 1 for local games. Field 1 is 1 at 20 and 40 games and 0 at 7. A positive
        // score goes to field 2 and the size of a negative one to field 3, while a draw sets
        // neither. A LAN host gets gamesPerSession in field 4 and a guest gets nothing. Tournament
        // seat 1 sets field 5 and seat 2 does not.
        QTest::newRow("local win") << 0 << 7 << 40 << false << 0 << 0 << QList<int>{1, 0, 40, 0, 0, 0};
        QTest::newRow("local loss closing a cycle") << 0 << 20 << -35 << false << 0 << 0 << QList<int>{1, 1, 0, 35, 0, 0};
        QTest::newRow("local draw at 40") << 0 << 40 << 0 << false << 0 << 0 << QList<int>{1, 1, 0, 0, 0, 0};
        QTest::newRow("lan host") << 1 << 20 << 55 << true << 6 << 0 << QList<int>{0, 0, 0, 0, 6, 0};
        QTest::newRow("lan guest") << 1 << 3 << -10 << false << 6 << 0 << QList<int>{0, 0, 0, 0, 0, 0};
        QTest::newRow("tournament seat 1") << 2 << 20 << 12 << false << 0 << 1 << QList<int>{0, 0, 0, 0, 0, 1};
        QTest::newRow("tournament seat 2") << 2 << 20 << 12 << false << 0 << 2 << QList<int>{0, 0, 0, 0, 0, 0};
    }
    void gameReport()
    {
        QFETCH(int, kind);
        QFETCH(int, games);
        QFETCH(int, score);
        QFETCH(bool, host);
        QFETCH(int, session);
        QFETCH(int, seat);
        QFETCH(QList<int>, fields);
        FinishedGame g;
        g.kind = static_cast<FinishedGameKind>(kind);
        g.gamesPlayed = games;
        g.finalScore = score;
        g.lanHost = host;
        g.gamesPerSession = session;
        g.onlineSeat = seat;
        const auto r = GameReportFields(g);
        // The expected lists hold six numbers. All twelve report fields are checked, and any field
        // past the end of the list must be 0.
        for (int k = 0; k < 12; ++k)
            QCOMPARE(r[std::size_t(k)], k < fields.size() ? fields[k] : 0);
    }

    void installReport()
    {
        // A first install gives stat1 1 and stat2 0, while a later start gives stat2 1.
        QCOMPARE(InstallReportNumbers(true).stat1, 1);
        QCOMPARE(InstallReportNumbers(true).stat2, 0);
        QCOMPARE(InstallReportNumbers(false).stat2, 1);
    }

    void prizes_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("vyxs");
        // CyclePrize gives 25 for place 1 and 10 for places 2 to 10. It gives 0 past place 10 and
        // for 0 or -1, where there is no place.
        QTest::newRow("first") << 1 << 25;
        QTest::newRow("second") << 2 << 10;
        QTest::newRow("tenth") << 10 << 10;
        QTest::newRow("eleventh") << 11 << 0;
        QTest::newRow("no place") << -1 << 0;
        QTest::newRow("zero") << 0 << 0;
    }
    void prizes()
    {
        QFETCH(int, place);
        QFETCH(int, vyxs);
        QCOMPARE(CyclePrize(place), vyxs);
    }
};

QTEST_MAIN(TestWorldRules)
#include "test_worldrules.moc"
