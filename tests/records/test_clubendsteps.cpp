// The records' end-of-game steps over real files: a cycle of 20 games from a
// new player to the top ten, network games in their own club file, and the
// failures reported.

#include "records/codec/ClubEndSteps.h"
#include "records/codec/ClubStore.h"
#include "records/codec/HistoryFile.h"
#include "records/codec/PlayerLine.h"
#include "records/codec/TopTenLine.h"

#include <QTemporaryDir>
#include <fstream>
#include <QTest>

using namespace halvane;
namespace fs = std::filesystem;

namespace {
// Members start in the order they are declared, so the temporary directory exists before path is
// read from it and both stores are built from that path; QTemporaryDir removes the folder when a
// Folder is destroyed.
struct Folder {
    QTemporaryDir dir;
    fs::path path{dir.path().toStdString()};
    ClubStore local{path / "Halvane.clb"};
    ClubStore network{path / "Halvane.net"};
    Folder()
    {
        local.Save(ClubFile::Fresh());
        network.Save(ClubFile::Fresh());
    }
};

// A fixed time and date make history lines comparable byte for byte: 5 characters of time, then 10
// of date.
GameRecorder::Stamp FixedClock() { return {"12:00", "11.12.2026"}; }

// One game's end as the game flow runs the records' steps.
void EndGame(ClubEndSteps &steps, GameResult r, bool cycleEnd)
{
    // The rating is computed once, then handed to the history step and the store step, in that
    // order; the end-of-game screen is shown only at a cycle end.
    const double rating = steps.RatingAfterGame(r);
    steps.WriteHistory(r, rating);
    steps.StoreCounters(r, rating);
    if (cycleEnd)
        steps.ShowEndOfGameScreen(r, rating);
}
} // namespace

class TestClubEndSteps : public QObject
{
    Q_OBJECT
private slots:
    void aCycleOfTwentyGames()
    {
        Folder f;
        ClubEndSteps steps(f.local, f.network, f.path / "History", FixedClock);
        QList<std::pair<int, int>> screens;
        steps.setShowCycleEnd([&](int place, int score) { screens << std::pair(place, score); });
        GameCounters c = LoadCounters(*f.local.Load(), 6, "Anna", "pw");
        int total = 0;
        for (int game = 1; game <= 20; ++game) {
            steps.BeginGame(c);
            GameResult r;
            // Games 3, 6 and so on up to 18 score -9 (6 games) and the other 14 games score 14,
            // giving 196 - 54 = 142 in total.
            r.FinalScore = game % 3 == 0 ? -9 : 14;
            total += r.FinalScore;
            r.Kon = c.Kon;
            // Only game 20 has Kon % 20 == 0, so exactly one end-of-cycle screen is expected.
            EndGame(steps, r, c.Kon % 20 == 0);
            QCOMPARE(steps.StoredLine(), 1);
            c = LoadCounters(*f.local.Load(), steps.StoredLine());
            QCOMPARE(c.Kon, game + 1);
        }
        QCOMPARE(screens.size(), 1);
        QCOMPARE(screens[0], std::pair(1, total));
        QCOMPARE(steps.TopTenPlace(), 1);
        QCOMPARE(steps.LastCycleScore(), total);
        const ClubFile club = *f.local.Load();
        QVERIFY(club.SumsMatch());
        const TopTenEntry first = ReadTopTenLine(club.line(6));
        QCOMPARE(first.name, PlayerNameField("Anna"));
        QCOMPARE(first.value, total);
        // The cycle score goes back to 0 once the cycle's total has moved into the top ten.
        QCOMPARE(PlayerLine::Parse(club.line(1))->cycleScore, 0);
        QCOMPARE(c.StartScore, 0); // the 21st game starts the new cycle
        const HistoryCheck history = CheckHistoryFile(f.path / "History" / "Halvane_I0001.hst");
        QVERIFY(history.valid);
        QCOMPARE(history.entries, 20);
        // An entry begins with time, date, then a 20-character name; the character at index 89 is
        // 'L' for a local game, 'N' for a network game and 'A' for an account game.
        QCOMPARE(history.entryLines[0].substr(0, 35), std::string("12:0011.12.2026Anna                "));
        QCOMPARE(history.entryLines[0][89], 'L');
        // The network club file was not touched.
        QCOMPARE(f.network.Load()->Bytes(), ClubFile::Fresh().Bytes());
    }

    // The deals' figures followed during the game leave the recorded game as it
    // would be without them: the score is the game's, not the sum of the deals'.
    void dealsFollowedDuringTheGame()
    {
        const std::array<int, 4> scoreAfterDeal{-12, 30, 18, 44};
        std::array<std::string, 2> clubBytes;
        std::array<std::string, 2> historyLines;
        // The same game is ended twice, once without following the deals and once calling AddDeal
        // after each one; both runs must write the same bytes.
        for (int follow = 0; follow <= 1; ++follow) {
            Folder f;
            ClubEndSteps steps(f.local, f.network, f.path / "History", FixedClock);
            GameCounters shared = LoadCounters(*f.local.Load(), 6, "Anna", "pw");
            shared.StartScore = 7;
            // Through the shared counters the steps report each deal: after AddDeal, FinalScore is
            // that deal's running score and CycleScore is the start score 7 plus it.
            steps.ShareCounters(shared);
            GameResult r;
            r.Kon = shared.Kon;
            for (int score : scoreAfterDeal) {
                r.FinalScore = score;
                if (follow) {
                    steps.AddDeal(r);
                    QCOMPARE(shared.FinalScore, score);
                    QCOMPARE(shared.CycleScore, 7 + score);
                }
            }
            // FinalScore is the last deal's 44 in both runs, so the stored cycle score is 7 + 44 =
            // 51.
            EndGame(steps, r, false);
            clubBytes[size_t(follow)] = f.local.Load()->Bytes();
            historyLines[size_t(follow)] = CheckHistoryFile(f.path / "History" / "Halvane_I0001.hst").entryLines.at(0);
            QCOMPARE(PlayerLine::Parse(f.local.Load()->line(1))->cycleScore, 7 + 44);
        }
        QCOMPARE(clubBytes[1], clubBytes[0]);
        QCOMPARE(historyLines[1], historyLines[0]);
    }

    void networkGameUsesTheNetworkFile()
    {
        Folder f;
        ClubEndSteps steps(f.local, f.network, f.path / "History", FixedClock);
        steps.BeginGame(LoadCounters(*f.network.Load(), 6, "Olga", "x"));
        GameResult r;
        r.Kind = GameKind::Lan;
        r.FinalScore = 30;
        // The entry lists the names trimmed, last to first and separated by '/', padded to 16
        // characters from index 15.
        r.Names = {"Ivan  ", "PC    ", "Olga  "};
        EndGame(steps, r, false);
        QCOMPARE(f.local.Load()->Bytes(), ClubFile::Fresh().Bytes());
        // 30 / 20 = 1.5, the first-game rating, stored in the network file only.
        QCOMPARE(PlayerLine::Parse(f.network.Load()->line(1))->rating, 1.5);
        const HistoryCheck history = CheckHistoryFile(f.path / "History" / "Halvane_I0001.hst");
        QCOMPARE(history.entryLines[0].substr(15, 16), std::string("Olga/PC/Ivan    "));
        QCOMPARE(history.entryLines[0][89], 'N');
    }

    // An account game leaves an "A" entry: the nick, the game's score and the
    // rating its account record holds after the end report; no club file changes.
    void accountGameEntry_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<double>("accountRating");
        QTest::addColumn<QString>("figures"); // positions 67-90
        // The figures are the game number in 3 characters, the score in 10, the rating with a
        // decimal comma in 10, then 'A'.
        QTest::newRow("first game, R''") << 50 << 50.05 << QStringLiteral("  1        50     50,05A");
        QTest::newRow("a loss, rating below zero") << -120 << -199.95 << QStringLiteral("  1      -120   -199,95A");
    }

    void accountGameEntry()
    {
        QFETCH(int, score);
        QFETCH(double, accountRating);
        QFETCH(QString, figures);
        Folder f;
        ClubEndSteps steps(f.local, f.network, f.path / "History", FixedClock);
        // For a rated account game the rating comes from this callback and is not computed from
        // the counters.
        steps.setAccountRating([accountRating] { return accountRating; });
        GameCounters c;
        c.PlayerSlot = 7;
        c.Name = PlayerNameField("Eve");
        c.GamesBefore = 0;
        c.Kon = 1;
        steps.BeginGame(c);
        GameResult r;
        r.AccountGame = true;
        r.RatedAccountGame = true;
        r.PlayerSlot = 7;
        r.FinalScore = score;
        const double rating = steps.RatingAfterGame(r);
        QCOMPARE(rating, accountRating);
        steps.WriteHistory(r, rating);
        const HistoryCheck history = CheckHistoryFile(f.path / "History" / "Halvane_I0001.hst");
        QVERIFY(history.valid);
        QCOMPARE(history.entries, 1);
        const std::string &line = history.entryLines[0];
        QCOMPARE(line.substr(0, 20), std::string("12:0011.12.2026Eve  "));
        // After the time and date, the account entry holds the nick padded to 51 characters, up to
        // index 66.
        QCOMPARE(line.substr(15, 51), std::string("Eve").append(48, ' '));
        QCOMPARE(QString::fromStdString(line.substr(66, 24)), figures);
        QCOMPARE(f.local.Load()->Bytes(), ClubFile::Fresh().Bytes());
    }

    // A tournament game's entry is the tournament's own: these steps write none.
    void tournamentGameWritesNoEntryHere()
    {
        Folder f;
        ClubEndSteps steps(f.local, f.network, f.path / "History", FixedClock);
        GameResult r;
        r.Tournament = true;
        r.PlayerSlot = 8;
        r.FinalScore = 12;
        // The 0.0 rating does not matter here; the history file must not even be created.
        steps.WriteHistory(r, 0.0);
        QVERIFY(!fs::exists(f.path / "History" / "Halvane_I0001.hst"));
    }

    void failuresAreReported()
    {
        Folder f;
        // A folder takes the club file's place, and a plain file takes the History folder's place,
        // so both writes fail.
        fs::remove(f.path / "Halvane.clb");
        fs::create_directory(f.path / "Halvane.clb"); // cannot be read nor replaced
        std::ofstream(f.path / "History") << "a file where the folder should be";
        ClubEndSteps steps(f.local, f.network, f.path / "History", FixedClock);
        QList<ClubEndSteps::Failure> failures;
        steps.setReportFailure([&](ClubEndSteps::Failure failure) { failures << failure; });
        // Counters come from a fresh in-memory club file, because the store cannot be read.
        steps.BeginGame(LoadCounters(ClubFile::Fresh(), 6, "Anna", "pw"));
        GameResult r;
        r.FinalScore = 5;
        EndGame(steps, r, false);
        // Failures reach the callback in the order the steps run: the history first, then the club
        // file.
        QCOMPARE(failures.size(), 2);
        QCOMPARE(failures[0], ClubEndSteps::Failure::HistoryNotSaved);
        QCOMPARE(failures[1], ClubEndSteps::Failure::ClubNotSaved);
    }

    void playerRecordForTheFlow()
    {
        ClubFile club = ClubFile::Fresh();
        PlayerLine p;
        p.name = PlayerNameField("Anna");
        p.games = 7;
        p.cycleScore = -3;
        club.setLine(2, p.Text());
        const PlayerRecord record = ClubEndSteps::PlayerRecordOf(LoadCounters(club, 2));
        QCOMPARE(record.Name, std::string("Anna"));
        QCOMPARE(record.GamesPlayed, 7);
        QCOMPARE(record.StartScore, -3);
        QCOMPARE(record.PlayerSlot, 2);
    }
};

QTEST_APPLESS_MAIN(TestClubEndSteps)
#include "test_clubendsteps.moc"
