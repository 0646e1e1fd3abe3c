// The club file codec: shape, check sums, player line texts and the start-up check.

#include "records/codec/ClubCheck.h"
#include "records/codec/ClubFile.h"
#include "records/codec/PlayerLine.h"
#include "settings/TextFile.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace halvane;
namespace fs = std::filesystem;

namespace {
// Truncates any existing file and writes the bytes in binary mode, so no newline translation
// alters them; the stream closes when out leaves scope.
void WriteBytes(const fs::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A club file with one member, as a game would have left it.
ClubFile OneMember()
{
    ClubFile club = ClubFile::Fresh();
    PlayerLine p;
    p.name = PlayerNameField("Anna");
    p.rating = 1.5;
    p.games = 3;
    p.cycleScore = -12;
    p.passwordField = PasswordField("abc");
    club.setLine(1, p.Text());
    // UpdateSums has to come after setLine: the stored sums still describe the old bytes until it
    // runs, and SumsMatch would then fail.
    club.UpdateSums();
    return club;
}
} // namespace

class TestClubFile : public QObject
{
    Q_OBJECT
private slots:
    // A fresh file must pass the shape, mark and sum checks by itself, carry the installed tag
    // with the flag off, and come back byte for byte from FromBytes.
    void freshFileIsValid()
    {
        const ClubFile club = ClubFile::Fresh();
        QVERIFY(club.HasValidShape());
        QVERIFY(club.HasMark());
        QVERIFY(club.SumsMatch());
        QVERIFY(!club.RussianFlag());
        QCOMPARE(club.Tag(), std::string(InstalledClubTag));
        // FromBytes gives a value that tests as false when it cannot read the bytes; comparing
        // Bytes() after the reread shows the parser keeps every byte.
        const auto reread = ClubFile::FromBytes(club.Bytes());
        QVERIFY(reread);
        QCOMPARE(reread->Bytes(), club.Bytes());
    }

    void sumsOfExactBytes()
    {
        // Positions 1..6 hold 1..6: all 21, even 2+4+6, thirds 3+6.
        const std::string bytes{1, 2, 3, 4, 5, 6};
        // Positions count from 1, so the even sum takes the second, fourth and sixth bytes (2, 4,
        // 6), not the bytes at indices 0, 2 and 4.
        const ClubSums s = ComputeClubSums(bytes);
        QCOMPARE(s.c1, 21);
        QCOMPARE(s.c2, 12);
        QCOMPARE(s.c3, 9);
        // Only the first 583 bytes count.
        std::string longer(600, char(1));
        // Each of the 600 bytes is 1, so c1 equals the number of bytes counted: 583, not 600.
        QCOMPARE(ComputeClubSums(longer).c1, 583);
    }

    void oneChangedByteBreaksTheSums_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("position");
        QTest::newRow("player line 1, first") << 1 << 0;
        QTest::newRow("player line 3, password") << 3 << 50;
        QTest::newRow("top ten 6") << 6 << 10;
        // The top-ten line is 26 characters wide, so column 25 is its last one.
        QTest::newRow("top ten 15, last") << 15 << 25;
        QTest::newRow("mark line, last") << 16 << 27;
    }
    void oneChangedByteBreaksTheSums()
    {
        QFETCH(int, line);
        QFETCH(int, position);
        ClubFile club = OneMember();
        std::string text = club.line(line);
        // Adding 1 keeps the line's length, so the shape still holds and only the sums can notice
        // the change.
        text[std::size_t(position)] = char(text[std::size_t(position)] + 1);
        club.setLine(line, text);
        QVERIFY(club.HasValidShape());
        // UpdateSums is not called, so the stored sums still describe the unchanged byte.
        QVERIFY(!club.SumsMatch());
    }

    void ratingText_data()
    {
        QTest::addColumn<double>("rating");
        QTest::addColumn<QString>("text");
        // Each row fixes a layout: always 10 characters, right-aligned, a comma as the separator
        // and six decimals. Values beyond ±99.99 become ±99,990000, which at -99,990000 fills all
        // ten columns.
        QTest::newRow("1.5") << 1.5 << "  1,500000";
        QTest::newRow("-0.5") << -0.5 << " -0,500000";
        QTest::newRow("12.345678") << 12.345678 << " 12,345678";
        QTest::newRow("zero") << 0.0 << "  0,000000";
        QTest::newRow("small") << 0.000001 << "  0,000001";
        QTest::newRow("half of the last digit, to even") << 0.0000025 << "  0,000002";
        QTest::newRow("clamped") << 200.0 << " 99,990000";
        QTest::newRow("clamped low") << -150.0 << "-99,990000";
    }
    void ratingText()
    {
        QFETCH(double, rating);
        QFETCH(QString, text);
        // The size check runs apart from the text check, so a clamped or padded text of the wrong
        // width fails even when its digits look right.
        QCOMPARE(QString::fromStdString(RatingText(rating)), text);
        QCOMPARE(RatingText(rating).size(), std::size_t(10));
    }

    void readRating_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("rating");
        // ReadRating takes any single character as the separator ("3x250000" reads as 3.25) and
        // gives 0 for text it cannot read, the empty text included.
        QTest::newRow("comma") << "  1,500000" << 1.5;
        QTest::newRow("negative") << " -0,500000" << -0.5;
        QTest::newRow("dot separator") << " 12.345678" << 12.345678;
        QTest::newRow("any separator") << "  3x250000" << 3.25;
        QTest::newRow("garbage keeps 0") << "  ,,,,,   " << 0.0;
        QTest::newRow("empty keeps 0") << "" << 0.0;
    }
    void readRating()
    {
        QFETCH(QString, text);
        QFETCH(double, rating);
        // The values are compared exactly, so the parse must give the same double as the literal,
        // e.g. 12.345678 from " 12.345678".
        QCOMPARE(ReadRating(text.toStdString()), rating);
    }

    void twoDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Values that round to zero lose their sign: -0.004 gives "0,00", not "-0,00", while -0.5
        // keeps its minus.
        QTest::newRow("0.004") << 0.004 << "0,00";
        QTest::newRow("-0.004") << -0.004 << "0,00";
        QTest::newRow("-0.5") << -0.5 << "-0,50";
        QTest::newRow("0.05") << 0.05 << "0,05";
        QTest::newRow("8.22") << 8.22 << "8,22";
        QTest::newRow("12.3") << 12.3 << "12,30";
        // 0.125 sits halfway between 0,12 and 0,13 and goes to the even digit.
        QTest::newRow("half to even") << 0.125 << "0,12";
        // Beyond any figure of the files (a fuzzed decimal): held, not undefined.
        QTest::newRow("1e30") << 1e30 << "92233720368547747,84";
        QTest::newRow("-1e30") << -1e30 << "-92233720368547747,84";
        // A NaN reads as zero rather than as some text of its own.
        QTest::newRow("not a number") << std::nan("") << "0,00";
    }
    void twoDecimals()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(TwoDecimalText(value)), text);
    }

    void passwordField()
    {
        // "a" is 97, +234 = 331; a blank is 32 + 234 = 266.
        QCOMPARE(PasswordField("a"), std::string("331266266266266"));
        // The field holds five three-digit codes, so a one-letter password is padded with four
        // blanks (266 each), and decoding drops the padding again.
        QCOMPARE(PasswordFromField("331266266266266").value(), std::string("a"));
        // PasswordMatches compares a stored field with plain text, so a single changed letter
        // ("abd") is enough to fail.
        QVERIFY(PasswordMatches(PasswordField("abc"), "abc"));
        QVERIFY(!PasswordMatches(PasswordField("abc"), "abd"));
        // A Windows-1251 letter (0xFF) still fits three digits.
        QCOMPARE(PasswordField("\xFF").substr(0, 3), std::string("489"));
        // A field with a non-digit in it decodes to nothing rather than to a partial password.
        QVERIFY(!PasswordFromField("99912345678901x"));
    }

    void playerLineRoundTrip()
    {
        const ClubFile club = OneMember();
        // The player line is 59 characters wide: a 20-wide name, the 10-wide rating, a 7-wide
        // games count, a 7-wide cycle score and the 15-digit password field (here "abc" plus two
        // blanks).
        QCOMPARE(club.line(1), std::string("Anna                  1,500000      3    -12331332333266266"));
        const auto p = PlayerLine::Parse(club.line(1));
        QVERIFY(p);
        QCOMPARE(p->rating, 1.5);
        QCOMPARE(p->games, 3);
        QCOMPARE(p->cycleScore, -12);
        // The empty player line parses to nothing, so a slot without a member is never read as a
        // player.
        QVERIFY(!PlayerLine::Parse(EmptyPlayerLine));
    }

    void malformedNumbersReadAsZero()
    {
        std::string line = OneMember().line(1);
        // Columns 30 to 36 hold the games count and 37 to 43 the cycle score; the replacements
        // keep the width, so only the numbers are damaged.
        line.replace(30, 7, "  1x2  ");
        line.replace(38, 6, "abcdef");
        const auto p = PlayerLine::Parse(line);
        // The line still parses: fields that are not numbers read as zero instead of rejecting the
        // whole player.
        QVERIFY(p);
        QCOMPARE(p->games, 0);
        QCOMPARE(p->cycleScore, 0);
    }

    void startUpCheck_data()
    {
        QTest::addColumn<QByteArray>("edit");
        QTest::addColumn<int>("status");
        using S = ClubCheckResult::Status;
        QTest::newRow("fresh") << QByteArray("none") << int(S::Ok);
        QTest::newRow("one byte changed") << QByteArray("byte") << int(S::Incorrect);
        QTest::newRow("16 lines") << QByteArray("short") << int(S::Incorrect);
        QTest::newRow("18 lines") << QByteArray("long") << int(S::Incorrect);
        QTest::newRow("player line of 58") << QByteArray("narrow") << int(S::Incorrect);
        // The "mark" and "brace" rows recompute the sums after the damage, so only the mark line's
        // own check can reject them.
        QTest::newRow("no byte 157, sums fixed") << QByteArray("mark") << int(S::Incorrect);
        QTest::newRow("no brace, sums fixed") << QByteArray("brace") << int(S::Incorrect);
        QTest::newRow("sum field not a number") << QByteArray("sumtext") << int(S::Incorrect);
        QTest::newRow("empty file") << QByteArray("empty") << int(S::Incorrect);
        QTest::newRow("missing") << QByteArray("missing") << int(S::Missing);
        // A folder in the file's place reads as Incorrect, not as Missing.
        QTest::newRow("a folder") << QByteArray("folder") << int(S::Incorrect);
    }
    void startUpCheck()
    {
        QFETCH(QByteArray, edit);
        QFETCH(int, status);
        QTemporaryDir dir;
        // Halvane.clb is checked with the second argument true, the local-file case
        // (russianFlagOnlyForTheLocalFile shows what that switch changes).
        const fs::path path = fs::path(dir.path().toStdString()) / "Halvane.clb";
        ClubFile club = OneMember();
        std::string bytes = club.Bytes();
        if (edit == "byte") {
            // Flipping the low bit of byte 100 changes one byte inside the range the sums cover,
            // and the sums are left stale.
            bytes[100] = char(bytes[100] ^ 1);
        } else if (edit == "short" || edit == "long") {
            // SplitLines and JoinLines rebuild the file with one line fewer or one more, giving 16
            // or 18 lines around the normal count of 17.
            auto lines = SplitLines(bytes);
            if (edit == "short")
                lines.pop_back();
            else
                lines.push_back("extra");
            bytes = JoinLines(lines);
        } else if (edit == "narrow") {
            club.setLine(2, club.line(2).substr(0, 58));
            club.UpdateSums();
            bytes = club.Bytes();
        } else if (edit == "mark" || edit == "brace") {
            std::string mark = club.line(16);
            // Index 0 of the mark line is the byte the row calls 157 and index 1 is the brace;
            // either one becomes '#'.
            mark[edit == "mark" ? 0 : 1] = '#';
            club.setLine(16, mark);
            club.UpdateSums();
            bytes = club.Bytes();
        } else if (edit == "sumtext") {
            std::string sums = club.line(17);
            sums[12] = 'x';
            club.setLine(17, sums);
            bytes = club.Bytes();
        } else if (edit == "empty") {
            bytes.clear();
        }
        // For "missing" nothing is written, and for "folder" a directory takes the file's name.
        if (edit == "folder")
            fs::create_directory(path);
        else if (edit != "missing")
            WriteBytes(path, bytes);
        const ClubCheckResult result = CheckClubFile(path, true);
        QCOMPARE(int(result.status), status);
        // A plain file written by the test must pass without the bad-attributes flag.
        if (result.status == ClubCheckResult::Status::Ok)
            QVERIFY(!result.badAttributes);
    }

    void russianFlagOnlyForTheLocalFile()
    {
        QTemporaryDir dir;
        const fs::path path = fs::path(dir.path().toStdString()) / "Halvane.clb";
        ClubFile club = ClubFile::Fresh();
        std::string sums = club.line(17);
        // Setting the first character of the sums line to '1' raises the flag. The check reports
        // it only with the local argument true, the same bytes read with false give no flag.
        sums[0] = '1';
        club.setLine(17, sums);
        WriteBytes(path, club.Bytes());
        QVERIFY(CheckClubFile(path, true).russian);
        QVERIFY(!CheckClubFile(path, false).russian);
        // The fresh file's tag reads back as "HLV".
        QCOMPARE(CheckClubFile(path, true).tag, std::string("HLV"));
    }

    void attributesForbidWriting()
    {
        QTemporaryDir dir;
        const fs::path folder(dir.path().toStdString());
        const fs::path path = folder / "Halvane.net";
        WriteBytes(path, ClubFile::Fresh().Bytes());
        // Only read bits remain, so the file can be read but not written: the bytes still check
        // Ok, yet badAttributes is raised.
        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        ClubCheckResult r = CheckClubFile(path, false);
        QCOMPARE(int(r.status), int(ClubCheckResult::Status::Ok));
        QVERIFY(r.badAttributes);

        const fs::path real = folder / "real.clb";
        const fs::path link = folder / "Halvane.clb";
        WriteBytes(real, ClubFile::Fresh().Bytes());
        // A symbolic link to a valid file is also Ok but flagged, even though the file behind it
        // is writable.
        fs::create_symlink(real, link);
        r = CheckClubFile(link, true);
        QCOMPARE(int(r.status), int(ClubCheckResult::Status::Ok));
        QVERIFY(r.badAttributes);
    }

    void atomicWriteKeepsTheOldFileOnFailure()
    {
        QTemporaryDir dir;
        const fs::path path = fs::path(dir.path().toStdString()) / "Halvane.clb";
        WriteBytes(path, "old");
        QVERIFY(WriteFileAtomically(path, "new"));
        QCOMPARE(ReadFileBytes(path).value(), std::string("new"));
        // The folder refuses new files: the write fails and the old file stays whole.
        fs::permissions(fs::path(dir.path().toStdString()), fs::perms::owner_read | fs::perms::owner_exec);
        const bool wrote = WriteFileAtomically(path, "newer");
        // Permissions are restored before any check, so a failing QVERIFY or the skip still leaves
        // a folder QTemporaryDir can delete.
        fs::permissions(fs::path(dir.path().toStdString()), fs::perms::owner_all);
        // Root ignores folder permissions, so the write may have worked and the checks below would
        // not hold.
        if (geteuid() == 0)
            QSKIP("root writes into any folder");
        QVERIFY(!wrote);
        QCOMPARE(ReadFileBytes(path).value(), std::string("new"));
    }

    void atomicWriteFailsWhenTheTargetIsAFolder()
    {
        // A folder in the file's place: the rename fails, nothing is left behind.
        QTemporaryDir dir;
        const fs::path path = fs::path(dir.path().toStdString()) / "Halvane.clb";
        fs::create_directory(path);
        // A non-empty folder, so renaming the new file over it cannot succeed.
        fs::create_directory(path / "inside");
        QVERIFY(!WriteFileAtomically(path, "bytes"));
        QVERIFY(fs::is_directory(path));
        // ".tmp~" beside the target is the temporary name the write uses; its absence shows the
        // temporary is removed after the failed rename.
        QVERIFY(!fs::exists(fs::path(path.string() + ".tmp~")));
    }
};

// The APPLESS main creates no QApplication, which is enough because this test makes no widgets.
QTEST_APPLESS_MAIN(TestClubFile)
#include "test_clubfile.moc"
