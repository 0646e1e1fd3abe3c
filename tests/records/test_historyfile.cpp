// History files: entry lines and their sums, the check, and the writer's
// choice of file.

#include "records/codec/GameRecorder.h"
#include "records/codec/HistoryFile.h"
#include "settings/TextFile.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

using namespace halvane;
namespace fs = std::filesystem;

namespace {
// Builds a one-game entry where the second field is always 1, shown in the line as "  1". A
// nonzero last argument makes the line's kind letter 'N' ("Net"); zero gives 'L' ("Local").
HisStr Entry(const char *name, int result, double rating, int ac = 0)
{
    return HisStr{name, 1, result, rating, ac};
}

// An unreadable or missing file comes back as an empty string, so a comparison fails instead of
// throwing.
std::string Bytes(const fs::path &p) { return ReadFileBytes(p).value_or(std::string()); }

void Put(const fs::path &p, const std::string &bytes)
{
    // trunc replaces any earlier content, so the file holds exactly the given bytes.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}
} // namespace

class TestHistoryFile : public QObject
{
    Q_OBJECT
private slots:
    void entryLineExactBytes()
    {
        // The layout is time (5) + date (10) + name (51) + "  1" (3) + result (10) + rating (10) +
        // kind field (10), ending at byte 99. Three 5-digit sums follow, giving 114 bytes.
        const std::string line = HistoryEntryLine(Entry("Anna", -35, -0.5), "09:05", "11.12.2026");
        QCOMPARE(line.size(), std::size_t(114));
        // The rating is written with a comma and two decimals, right-aligned in 10 columns. For
        // example, -0.5 becomes "     -0,50".
        const std::string expected = std::string("09:0511.12.2026") + "Anna" + std::string(47, ' ') + "  1" +
                                     "       -35" + "     -0,50" + "L#########";
        QCOMPARE(line.substr(0, 99), expected);
        // The sums, counted by hand from the bytes.
        long s1 = 0, s2 = 0, s3 = 0;
        // Positions here count from 1. s2 adds only bytes at even positions and s3 only those at
        // multiples of 3, so moving or swapping bytes changes at least one sum.
        for (int i = 1; i <= 99; ++i) {
            // The cast through unsigned char keeps bytes above 127 positive, as the sums expect.
            const int b = static_cast<unsigned char>(expected[std::size_t(i - 1)]);
            s1 += b;
            s2 += i % 2 == 0 ? b : 0;
            s3 += i % 3 == 0 ? b : 0;
        }
        // Each sum is zero-padded to 5 digits, in the order s1, s2, s3.
        QCOMPARE(QString::fromStdString(line.substr(99)),
                 QStringLiteral("%1%2%3").arg(s1, 5, 10, QLatin1Char('0')).arg(s2, 5, 10, QLatin1Char('0'))
                     .arg(s3, 5, 10, QLatin1Char('0')));
    }

    // A game with cards taken back: "U" at position 91, in the "#" field an
    // older reader never looks at; the file checks as before and the viewer
    // names the kind with the mark.
    void undoneMark()
    {
        HisStr entry = Entry("Anna", 12, 1.5);
        entry.Undone = true;
        const std::string line = HistoryEntryLine(entry, "09:05", "11.12.2026");
        QCOMPARE(line.size(), std::size_t(114));
        // Index 90 is the second byte of the kind field, so the letter at index 89 stays where it
        // was.
        QCOMPARE(line.substr(89, 10), std::string("LU########"));
        QCOMPARE(line[89], 'L'); // the kind letter where every reader looks
        QCOMPARE(HistoryKindText(line), std::string("Local, undo"));
        // Without the Undone flag the field stays "L#########", which reads as plain "Local".
        QCOMPARE(HistoryKindText(HistoryEntryLine(Entry("Anna", 12, 1.5), "09:05", "11.12.2026")), std::string("Local"));
        QCOMPARE(HistoryKindText(HistoryEntryLine(Entry("Anna", 12, 1.5, 3), "09:05", "11.12.2026")), std::string("Net"));
        QTemporaryDir dir;
        const HistoryWriter writer(fs::path(dir.path().toStdString()), "Halvane");
        QVERIFY(writer.Write({entry, Entry("Bob", -12, -1.5)}, "10:00", "11.12.2026"));
        const HistoryCheck c = CheckHistoryFile(writer.FilePath(1));
        QVERIFY(c.valid);
        QCOMPARE(c.entries, 2);
        // Only the undone entry carries 'U'. The other entry keeps the filler '#' at index 90.
        QCOMPARE(c.entryLines[0][90], 'U');
        QCOMPARE(c.entryLines[1][90], '#');
    }

    void fields_data()
    {
        QTest::addColumn<double>("rating");
        QTest::addColumn<QString>("ratingField");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("dateField");
        // A rating of 0.004 rounds to "0,00". A date shorter than 10 characters is right-aligned
        // with spaces.
        QTest::newRow("0.004, short date") << 0.004 << "      0,00" << "1/2/26" << "    1/2/26";
        // A date longer than 10 characters keeps only its first 10, so " Fri" is cut off.
        QTest::newRow("-0.5, long date") << -0.5 << "     -0,50" << "2026-12-11 Fri" << "2026-12-11";
        QTest::newRow("12.3") << 12.3 << "     12,30" << "11.12.2026" << "11.12.2026";
    }
    void fields()
    {
        QFETCH(double, rating);
        QFETCH(QString, ratingField);
        QFETCH(QString, date);
        QFETCH(QString, dateField);
        // The name is longer than 51 characters, so the check below sees it cut to exactly 51. The
        // nonzero last argument gives kind 'N'.
        const std::string line = HistoryEntryLine(Entry("A very long name that will not fit into fifty-one characters", 7, rating, 3),
                                                  " 9:05", date.toStdString());
        QCOMPARE(QString::fromStdString(line.substr(79, 10)), ratingField);
        QCOMPARE(QString::fromStdString(line.substr(5, 10)), dateField);
        QCOMPARE(line.substr(15, 51), std::string("A very long name that will not fit into fifty-one c"));
        QCOMPARE(line[89], 'N');
        QCOMPARE(line.size(), std::size_t(114));
    }

    // The stamp of a written entry: the whole date in the 10-character field,
    // whatever the day, month and locale.
    void stampFillsTheDateField_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("dateField");
        QTest::newRow("12 December 2026") << 12 << 12 << 2026 << "12.12.2026";
        QTest::newRow("1 February 2027") << 1 << 2 << 2027 << "01.02.2027";
    }
    void stampFillsTheDateField()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, dateField);
        std::tm when{};
        when.tm_mday = day;
        // std::tm counts months from 0 and years from 1900, so December 2026 is tm_mon 11 and
        // tm_year 126.
        when.tm_mon = month - 1;
        when.tm_year = year - 1900;
        when.tm_hour = 9;
        when.tm_min = 5;
        const GameRecorder::Stamp stamp = GameRecorder::StampAt(when);
        // The hour is zero-padded to two digits, so 9 becomes "09".
        QCOMPARE(QString::fromStdString(stamp.time), QStringLiteral("09:05"));
        const std::string line = HistoryEntryLine(Entry("Anna", 7, 1.0), stamp.time, stamp.date);
        // The day and month are zero-padded, so 1 February 2027 fills all ten columns as
        // "01.02.2027".
        QCOMPARE(QString::fromStdString(line.substr(0, 15)), QStringLiteral("09:05") + dateField);
    }

    void markLine()
    {
        const std::string mark = HistoryMarkLine();
        QCOMPARE(mark.size(), std::size_t(114));
        QCOMPARE(mark.substr(0, 3), std::string("$\x9D}"));
        // After its three leading bytes, the mark line is '#' up to byte 99. Its last 15 bytes are
        // left to the sums.
        QCOMPARE(mark.substr(3, 96), std::string(96, '#'));
    }

    void writerFillsAndMovesOn()
    {
        QTemporaryDir dir;
        const fs::path folder = fs::path(dir.path().toStdString()) / "History";
        const HistoryWriter writer(folder, "Halvane");
        // The History subfolder doesn't exist yet, so Write must create it before the file.
        QVERIFY(writer.Write({Entry("Anna", 10, 0.5)}, "10:00", "11.12.2026")); // makes the folder
        HistoryCheck c = CheckHistoryFile(writer.FilePath(1));
        QVERIFY(c.valid);
        QCOMPARE(c.entries, 1);

        // Fill file 1 up to 839 entries in one go, then the 840th still goes there.
        std::vector<HisStr> many(838, Entry("Bob", -5, -0.25));
        // One Write call with 838 entries on top of the first gives 839 in file 1.
        QVERIFY(writer.Write(many, "10:01", "11.12.2026"));
        QCOMPARE(CheckHistoryFile(writer.FilePath(1)).entries, 839);
        QVERIFY(writer.Write({Entry("Cid", 1, 0.05)}, "10:02", "11.12.2026"));
        QCOMPARE(CheckHistoryFile(writer.FilePath(1)).entries, 840);
        // The 840th entry still fits in file 1, so file 2 is not created yet.
        QVERIFY(!fs::exists(writer.FilePath(2)));
        // The 841st starts file 2; file 1 is not touched again.
        const std::string full = Bytes(writer.FilePath(1));
        QVERIFY(writer.Write({Entry("Dan", 2, 0.1)}, "10:03", "11.12.2026"));
        // File 1 must stay byte-for-byte the same once it holds 840 entries.
        QCOMPARE(Bytes(writer.FilePath(1)), full);
        c = CheckHistoryFile(writer.FilePath(2));
        QVERIFY(c.valid);
        QCOMPARE(c.entries, 1);
        // Bytes 15 to 17 are the start of the name field.
        QCOMPARE(c.entryLines[0].substr(15, 3), std::string("Dan"));
    }

    void anEditedByteInvalidatesTheFile_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("position");
        QTest::newRow("entry, name") << 0 << 20;
        QTest::newRow("entry, kind letter") << 1 << 89;
        QTest::newRow("mark line") << 2 << 50;
    }
    void anEditedByteInvalidatesTheFile()
    {
        QFETCH(int, line);
        QFETCH(int, position);
        QTemporaryDir dir;
        const HistoryWriter writer(fs::path(dir.path().toStdString()), "Halvane");
        QVERIFY(writer.Write({Entry("Anna", 10, 0.5), Entry("Bob", -10, -0.5)}, "10:00", "11.12.2026"));
        // A written file has four lines: the two entries, the mark line, and the totals line.
        std::vector<std::string> lines = SplitLines(Bytes(writer.FilePath(1)));
        QCOMPARE(lines.size(), std::size_t(4));
        // XOR with 1 always changes the byte, so the line no longer matches the sums. The three
        // rows cover a name byte, the kind letter, and the mark line.
        lines[std::size_t(line)][std::size_t(position)] ^= 1;
        QVERIFY(!CheckHistoryText(JoinLines(lines)).valid);
    }

    void malformedFiles_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("no totals line") << "nototals";
        QTest::newRow("short line") << "short";
        QTest::newRow("no mark") << "nomark";
        QTest::newRow("totals not a number") << "letters";
        QTest::newRow("empty") << "empty";
    }
    void malformedFiles()
    {
        QFETCH(QString, what);
        const std::string entry = HistoryEntryLine(Entry("Anna", 1, 0.05), "10:00", "11.12.2026");
        std::vector<std::string> lines{entry, HistoryMarkLine()};
        // The totals line is computed from the lines before it. A valid text is entries, then the
        // mark line, then totals.
        lines.push_back(HistoryTotalsLine(lines));
        QVERIFY(CheckHistoryText(JoinLines(lines)).valid);
        if (what == "nototals")
            lines.pop_back();
        else if (what == "short")
            lines[0].pop_back();
        else if (what == "nomark")
            lines.erase(lines.begin() + 1, lines.end());
        else if (what == "letters")
            lines[2][5] = 'x';
        else
            lines.clear();
        // Every damaged or empty variant must fail the check, even though the untouched text
        // passed above.
        QVERIFY(!CheckHistoryText(JoinLines(lines)).valid);
    }

    void deletedMiddleFileIsWrittenAgain()
    {
        QTemporaryDir dir;
        const HistoryWriter writer(fs::path(dir.path().toStdString()), "Halvane");
        std::vector<HisStr> full(840, Entry("Ann", 1, 0.05));
        // Each call writes 840 entries, so file 1 and then file 2 are filled exactly.
        QVERIFY(writer.Write(full, "10:00", "1.1.26")); // file 1 full
        QVERIFY(writer.Write(full, "10:00", "1.1.26")); // file 2 full
        QVERIFY(writer.Write({Entry("Bob", 1, 0.05)}, "10:00", "1.1.26")); // file 3
        fs::remove(writer.FilePath(2));
        // Once file 2 is deleted, the next entry goes into a fresh file 2, not into file 3. File 3
        // keeps its single entry.
        QVERIFY(writer.Write({Entry("Cid", 1, 0.05)}, "10:00", "1.1.26"));
        const HistoryCheck two = CheckHistoryFile(writer.FilePath(2));
        QVERIFY(two.valid);
        QCOMPARE(two.entries, 1);
        QCOMPARE(CheckHistoryFile(writer.FilePath(3)).entries, 1);
    }

    void damagedFileIsKeptAside()
    {
        QTemporaryDir dir;
        const HistoryWriter writer(fs::path(dir.path().toStdString()), "Halvane");
        // The content has no valid entry or totals lines, so file 1 fails the check before the
        // write.
        Put(writer.FilePath(1), "somebody's edited file\r\n");
        QVERIFY(writer.Write({Entry("Ann", 3, 0.15)}, "10:00", "1.1.26"));
        QVERIFY(CheckHistoryFile(writer.FilePath(1)).valid);
        // The damaged bytes are kept unchanged under the same name plus ".bad", and a new valid
        // file 1 takes its place.
        QCOMPARE(Bytes(fs::path(writer.FilePath(1).string() + ".bad")), std::string("somebody's edited file\r\n"));
    }

    void fileName()
    {
        // The number is zero-padded to four digits after "_I".
        QCOMPARE(HistoryFileName("Halvane", 7), std::string("Halvane_I0007.hst"));
        QCOMPARE(HistoryFileName("Halvane", 9999), std::string("Halvane_I9999.hst"));
    }
};

// The history functions need no QApplication, so the test runs without one.
QTEST_APPLESS_MAIN(TestHistoryFile)
#include "test_historyfile.moc"
