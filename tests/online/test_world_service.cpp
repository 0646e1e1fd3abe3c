// The world screens against the real service on a loopback port, filled by
// players of many countries: the world top ten in both looks, a cycle of 20
// games played by the game's own flow, submitted and found at its place, the
// statistics dialog counting starts, first starts, game reports and one like,
// the rated cycle's places and prizes, the edge cases of the replies, and
// every screen once the service has stopped or goes silent. Screenshots of
// each screen go to build/screenshots/world.

#include <QTest>

#ifndef Q_MOC_RUN // moc cannot read the computer player's headers
#include "ClubPlay.h"
#endif

#include "../service/ServiceFixture.h"
#include "OnlineFixture.h"

#include "core/Cp1251.h"
#include "online/RatedCycleSubmission.h"
#include "online/WorldReports.h"
#include "online/client/ServiceClient.h"
#include "online/codec/AccountCalls.h"
#include "online/codec/GameServerCalls.h"
#include "online/codec/StatisticsCalls.h"
#include "online/codec/WorldTableCalls.h"
#include "online/dialogs/TFStat.h"
#include "online/dialogs/TFormServerInfo.h"
#include "online/dialogs/TFormServerRead.h"
#include "online/dialogs/TFormServerWrite.h"
#include "online/world/WorldTopTenState.h"
#include "records/codec/ClubStore.h"
#include "records/codec/TopTenLine.h"
#include "table/ImageControl.h"
#include "table/TVyxCardsButton.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTcpServer>

#include <sstream>

using namespace halvane;
using namespace halvane::service::test;
using halvane::test::ScreenshotFolder;
using halvane::test::SetDialogLook;

// Lets QSignalSpy carry a RatedCycleOutcome in its QVariant, so the finished signal's argument can
// be read back with value<RatedCycleOutcome>(). It works together with the qRegisterMetaType call
// at the start of initTestCase.
Q_DECLARE_METATYPE(halvane::RatedCycleOutcome)

namespace {

// One line submitted to a world table. The same type seeds the platform tables and the tournament
// reports, and its score may be negative.
struct Player {
    const char *nick;
    const char *country; // the passport's country code
    const char *city;
    const char *sex;
    int score;
};

// The Windows table (57): twelve players of six continents. Two cities hold
// "no", which the service's own failure marker must not be taken for.
const Player WindowsPlayers[] = {
    {"Anna", "1-035", "Oslo", "W", 3000},      {"Boris", "1-001", "Omsk", "M", 2500},
    {"Chen", "2-010", "Beijing", "M", 2000},   {"Dolores", "4-001", "Rosario", "W", 1500},
    {"Emeka", "6-038", "Lagos", "M", 1000},    {"Fiona", "1-048", "Leeds", "W", 500},
    {"Gustavo", "4-003", "Recife", "M", 0},    {"Hana", "2-020", "Osaka", "W", -500},
    {"Ivan", "1-046", "Lviv", "M", -1000},     {"Jack", "3-034", "Reno", "M", -1500},
    {"Kofi", "6-021", "Accra", "M", -2000},    {"Lucia", "3-023", "Tarnobrzeg", "W", -2500},
};
// The mobile table (157): fewer than ten lines.
const Player AndroidPlayers[] = {
    {"Mele", "5-020", "Nukualofa", "W", 640}, {"Nuno", "1-037", "Porto", "M", 410}, {"Olga", "1-005", "Minsk", "W", 95}};
// The account cycles (357): ten lines 1000, 900, ... 100.
const char *AccountNicks[] = {"Pablo", "Qadir", "Rosa", "Sven", "Tomas", "Uma", "Vera", "Wang", "Xenia", "Yusuf"};
// Matched to AccountNicks by index: initTestCase submits nick k with country k, so Pablo's line
// reads "1-043", as the account row of the gray-list data expects.
const char *AccountCountries[] = {"1-043", "2-035", "4-004", "1-044", "1-010", "2-015", "1-032", "2-010", "1-026", "6-015"};

// The accounts of the rating list: a rating of 12.5 is written 12,500.
struct Rated {
    // Registered as the account's nick and shown as the line's nick in the rating list.
    const char *nick;
    const char *city;
    // The first country goes into the account and into RatedCycleSubmission's entry. Zara's line
    // in the account cycles table must then read "Kenya".
    const char *country1;
    // The rating list shows this one as the line's country: its first line, Zara's, is expected to
    // read "6-025".
    const char *country2;
    // One character, where Player uses a string, because NewAccount and the rated-cycle entry take
    // it as a char.
    char sex;
    // Sent as the Rating of a 20-game statistics record. The list shows three decimals after a
    // comma: 3.14159 reads 3,142 and -2.25 reads -2,250.
    double rating;
};
// Listed from the highest rating to the lowest, the order the rating list is expected to show them
// in. Zara comes first and is also the account of the rated-cycle test.
const Rated RatedAccounts[] = {{"Zara", "Nairobi", "Kenya", "6-025", 'W', 12.5},
                               {"Yuki", "Sapporo", "Japan", "2-020", 'W', 7},
                               {"Xavier", "Lyon", "France", "1-015", 'M', 3.14159},
                               {"Wiremu", "Auckland", "New_Zealand", "5-011", 'M', -2.25}};

// Tournament players: their seat gives the country, city and sex.
const Player TournamentPlayers[] = {{"Hana", "2-020", "Osaka", "W", 31},
                                    {"Jack", "5-002", "Perth", "M", 18},
                                    {"Lucia", "3-023", "Puebla", "W", -12}};

// Every account gets the same password, so RatedCycleSubmission can be given Account(zara).Pw and
// it matches the registration.
TVyxUser Account(const Rated &r)
{
    // The sex char is passed straight to NewAccount.
    return halvane::test::NewAccount(r.nick, "secret1", r.city, r.country1, r.country2, r.sex);
}

// True once the form emits listsRead within 20 seconds, whether the read succeeded or failed. The
// result itself is read from lists() afterwards.
bool WaitRead(TFormServerRead &form)
{
    // The spy is made here, after the caller has already shown the form.
    QSignalSpy spy(&form, &TFormServerRead::listsRead);
    // A time-out returns false, which makes the caller's QVERIFY fail.
    return spy.wait(20000);
}

// Only the four passport fields are set; everything else keeps the defaults of Settings.
Settings Passport(const char *nick, const char *city, const char *country, const char *sex)
{
    // A fresh Settings, so earlier tests' values do not leak in.
    Settings s;
    s.PassportNick = nick;
    s.PassportCity = city;
    s.PassportCountry = country;
    s.PassportSex = sex;
    return s;
}

// The reading form of one view: a category in the purple look, a platform
// list in the gray ones, with the passport of a player of the fixture.
struct Reader {
    // The reader's state. Both the category and the platform are set from one view number, so the
    // same Reader serves the purple look, which reads a category, and the gray ones, which read a
    // platform.
    WorldTopTenState state;
    // Jack of Reno is the tenth Windows line at -1500. That is why the Windows list must find one
    // own line at place 10, even though "Reno" contains "no".
    Settings passport = Passport("Jack", "Reno", "3-034", "M");
    std::unique_ptr<TFormServerRead> form;

    // The look is set first, then the state, and only then is the form made from them and the
    // sources.
    Reader(ServiceClient *client, int look, int view, const TopTenSources &sources)
    {
        SetDialogLook(look);
        state.TopTenCategory = view;
        state.PlatformList = view;
        form = std::make_unique<TFormServerRead>(client, state, passport, sources);
    }
    // Copying is barred: the form is built from this object's state and passport, so each Reader
    // stays where it was made.
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;
};

// The statistics dialog's ten values as it shows them after reading.
QStringList ShownStatistics(ServiceClient &client, Settings &settings)
{
    // The dialog is built on the given client and settings and shown. Its reading is awaited
    // through statisticsRead.
    TFStat form(&client, settings);
    QSignalSpy read(&form, &TFStat::statisticsRead);
    form.show();
    // An empty list stands for a read that did not come within 20 seconds or that reported
    // failure. Row() then yields 0 for every row.
    if (!read.wait(20000) || !read.at(0).at(0).toBool())
        return {};
    QStringList values;
    // The ten rows are taken as displayed text, in order.
    for (int row = 0; row < 10; ++row)
        values << form.Value(row);
    return values;
}

int Row(const QStringList &values, int row)
{
    // A missing row or text that is not a number counts as 0.
    return values.value(row).toInt();
}

// Whether the reading form's picture carries the ink of a failed read that a
// waiting read does not have ("No Connect"), drawn alone on clear pictures.
bool NoConnectShown(TFormServerRead &form, bool purple, int view)
{
    // The purple look shows its list in Image1, the gray looks in Image2.
    const QImage &shown = purple ? form.Image1->picture() : form.Image2->picture();
    // Draws the given read state alone on a fully transparent picture of the form's size, using
    // the same drawing call as the chosen look. The result holds nothing but that state's ink.
    auto ink = [&](ReadState state) {
        TopTenLists lists;
        lists.list = state;
        QImage image1(form.Image1->picture().size(), QImage::Format_ARGB32);
        QImage image2(form.Image2->picture().size(), QImage::Format_ARGB32);
        image1.fill(Qt::transparent);
        image2.fill(Qt::transparent);
        // The gray drawing gets only the second picture, so the first one stays clear.
        if (purple)
            DrawPurpleList(image1, image2, view, lists);
        else
            DrawGrayList(image2, view, lists);
        return purple ? image1 : image2;
    };
    // The "No Connect" ink is whatever the failed state paints and the waiting state does not.
    const QImage failed = ink(ReadState::Failed), waiting = ink(ReadState::Waiting);
    // Converted so that pixel() returns ARGB values comparable with the reference drawings.
    const QImage seen = shown.convertToFormat(QImage::Format_ARGB32);
    int pixels = 0;
    // Every pixel fully opaque in the failed drawing and fully clear in the waiting drawing must
    // appear on the form with the same colour. Any mismatch answers false.
    for (int y = 0; y < failed.height(); ++y)
        for (int x = 0; x < failed.width(); ++x) {
            const QRgb f = failed.pixel(x, y);
            if (qAlpha(f) != 255 || qAlpha(waiting.pixel(x, y)) != 0)
                continue;
            // The mask drops alpha and compares colour only.
            if ((seen.pixel(x, y) & 0xffffff) != (f & 0xffffff))
                return false;
            ++pixels;
        }
    // At least 31 matching pixels are required, so that a handful of coincidental matches is not
    // taken for the text.
    return pixels > 30;
}

} // namespace

// Qt runs the slots in the order they are declared. Later tests rely on earlier ones: the cycle
// place counts scores gathered so far, and the stopped-service test stops the shared service.
class TestWorldService : public QObject
{
    Q_OBJECT

private:
    // Prepares the per-suite service setup. It leaves databaseUrl empty, with a reason, when no
    // database is available.
    ServiceFixture m_fixture;
    // The running service process. Its output lists the endpoints, and it can be posted to
    // directly or stopped.
    ServiceProcess m_service;
    // Filled from the service's endpoint lines before the client is made from it.
    ServiceConfig m_config;
    // Reset in cleanupTestCase before the service is stopped.
    std::unique_ptr<ServiceClient> m_client;
    // The basis of ExpectedWindowsPlace and of the expected total count of the Windows list.
    QList<int> m_windowsScores; // every score sent to table 57, in order
    // Starts as a fresh club. The cycle test replaces it with the club played there, and each
    // Reader gets it through Sources().
    ClubFile m_localClub = ClubFile::Fresh();

    // Submits one line and waits for the service's number. The reply must succeed with a value
    // above 0. A failed check returns from this helper, so the score is then not recorded.
    void Submit(int gid, const Player &p)
    {
        const NumberResult r = m_client->wait(WorldTableCalls::Submit({gid, p.nick, p.city, p.country, p.score, p.sex}));
        QVERIFY2(r.ok && r.value > 0, p.nick);
        // Only Windows-table scores are tracked, because only that table's places are predicted.
        if (gid == 57)
            m_windowsScores << p.score;
    }

    // The place the service gives a new score: every line with a higher or
    // an equal (earlier) score stands above it.
    int ExpectedWindowsPlace(int score) const
    {
        // Counts every sent score at or above the new one. A tie places the new score below the
        // earlier line. Example: with the twelve fixture scores, 600 has five above it and lands
        // at 6, while 500 also counts Fiona's 500 and lands at 7.
        int above = 0;
        for (int s : m_windowsScores)
            above += s >= score ? 1 : 0;
        return above + 1;
    }

    // What the reading form needs besides the service: the local club, and the account whose own
    // cycles are looked up. Pablo is the first line of the account table, so the account view
    // finds exactly one own line for him.
    TopTenSources Sources() const
    {
        TopTenSources sources;
        sources.localClub = m_localClub;
        sources.accountNick = "Pablo";
        sources.accountCity = "Madrid";
        return sources;
    }

private slots:
    // Starts the service and fills every table the later tests read. A fixture that has no
    // database skips the whole test case.
    void initTestCase()
    {
        // Needed before a spy can hold RatedCycleOutcome arguments.
        qRegisterMetaType<RatedCycleOutcome>();
        QVERIFY(m_fixture.prepare(QStringLiteral("world")));
        if (m_fixture.databaseUrl.isEmpty())
            QSKIP(qPrintable(m_fixture.skipReason));
        QString error;
        QVERIFY2(m_service.start(m_fixture.configPath, m_fixture.databaseUrl, &error), qPrintable(error));
        // applyEndpointLines returns how many endpoints it took from the service's output, and all
        // six must be there.
        QCOMPARE(m_config.endpoints.applyEndpointLines(m_service.output().toStdString()), 6);
        // The client is made only after the config holds the service's real endpoints.
        m_client = std::make_unique<ServiceClient>(m_config);

        for (const Player &p : WindowsPlayers)
            Submit(57, p);
        for (const Player &p : AndroidPlayers)
            Submit(157, p);
        for (int k = 0; k < 10; ++k)
            Submit(357, {AccountNicks[k], AccountCountries[k], "Madrid", k % 2 ? "W" : "M", 1000 - 100 * k});
        for (const Rated &r : RatedAccounts) {
            QCOMPARE(m_client->wait(AccountCalls::Register(Account(r))), RegisterResult::Created);
            TVyxGame game;
            // A record of 20 games carrying the account's rating, which is what the rating list
            // shows.
            game.Kon = 20;
            game.Rating = r.rating;
            QVERIFY(m_client->wait(AccountCalls::WriteStatistics(r.nick, "secret1", game)));
        }
        // Each tournament player sits at a table of its own, 1, 2 and 3, each on table set 57.
        int table = 1;
        for (const Player &p : TournamentPlayers) {
            // A seat is an account's.
            QCOMPARE(m_client->wait(AccountCalls::Register(
                         halvane::test::NewAccount(p.nick, "secret1", p.city, "Unknown", p.country, p.sex[0]))),
                     RegisterResult::Created);
            TVyxClient seat;
            seat.Nick = p.nick;
            seat.Country = p.country;
            seat.City = p.city;
            seat.Sex = p.sex[0];
            seat.IP = "127.0.0.1";
            // Taking the seat with the player's details and then leaving it with an empty client
            // must both succeed before the score is reported for that nick.
            QCOMPARE(m_client->wait(GameServerCalls::Seat(57, table, 1, SeatAction::Take, seat)), SeatResult::Done);
            QCOMPARE(m_client->wait(GameServerCalls::Seat(57, table, 1, SeatAction::LogOff, TVyxClient::Empty())),
                     SeatResult::Done);
            ++table;
            // The tournament result is posted raw to the game-server endpoint with the table key.
            // The service must answer exactly "ok".
            QCOMPARE(m_service.post(QStringLiteral("GameServerEndpoint"),
                                    "report57=0&key=table-key&nick=" + QByteArray(p.nick)
                                        + "&score=" + QByteArray::number(p.score))
                         .body,
                     QByteArray("ok"));
        }
    }

    // The client goes first, while the service may still be running. The stopped-service test has
    // usually stopped the service already, hence the running() check; a stop must end with exit
    // code 0.
    void cleanupTestCase()
    {
        m_client.reset();
        if (m_service.running())
            QCOMPARE(m_service.stop(), 0);
    }

    // Platform 1 holds twelve lines, shows ten and counts 12. Platform 2 holds three and shows
    // only those. Platform 3 holds the ten account cycles.
    void grayListsByPlatform_data()
    {
        QTest::addColumn<int>("platform");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("firstNick");
        QTest::addColumn<QString>("firstCity");
        QTest::newRow("windows") << 1 << 10 << 12 << "Anna" << "Oslo";
        // Fewer than ten lines: only those are shown; the country follows the city.
        QTest::newRow("android") << 2 << 3 << 3 << "Mele" << "Nukualofa, 5-020";
        QTest::newRow("account") << 3 << 10 << 10 << "Pablo" << "Madrid, 1-043";
    }
    void grayListsByPlatform()
    {
        QFETCH(int, platform);
        QFETCH(int, lines);
        QFETCH(int, count);
        QFETCH(QString, firstNick);
        QFETCH(QString, firstCity);
        // Look 2 is gray, so the view number picks the platform.
        Reader reader(m_client.get(), 2, platform, Sources());
        reader.form->show();
        QVERIFY(WaitRead(*reader.form));
        const TopTenLists &shown = reader.form->lists();
        QCOMPARE(shown.list, ReadState::Read);
        // At most ten lines are shown, while count is the table's full size.
        QCOMPARE(int(shown.lines.size()), lines);
        QCOMPARE(shown.lines[0].place, 1);
        QCOMPARE(shown.lines[0].nick, firstNick);
        QCOMPARE(shown.lines[0].city, firstCity);
        QCOMPARE(shown.lines[0].country.empty(), platform != 1); // flags in the Windows list only
        QCOMPARE(shown.count, std::optional<int>(count));
        QCOMPARE(shown.own, ReadState::Read);
        if (platform == 1) { // "Reno" holds "no": the own results are read all the same
            QCOMPARE(shown.ownLines.size(), std::size_t(1));
            // Place 10 holds only while the Zoe cycle is not yet submitted; that test runs later.
            QCOMPARE(shown.ownLines[0].place, 10);
            QCOMPARE(shown.lines[9].city, QStringLiteral("Reno"));
            QCOMPARE(shown.lines[9].country, std::string("3-034"));
        }
        if (platform == 3) { // the account's own cycles
            QCOMPARE(shown.ownLines.size(), std::size_t(1));
            QCOMPARE(shown.ownLines[0].nick, QStringLiteral("Pablo"));
        }
    }

    // Category 1 is the account rating list, with three decimals after a comma. Category 5 is the
    // tournament, with the reported scores in order.
    void ratingsAndTournament_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QStringList>("nicks");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("1 account rating") << 1 << QStringList{"Zara", "Yuki", "Xavier", "Wiremu"}
                                          << QStringList{"12,500", "7,000", "3,142", "-2,250"};
        QTest::newRow("5 tournament") << 5 << QStringList{"Hana", "Jack", "Lucia"} << QStringList{"31", "18", "-12"};
    }
    void ratingsAndTournament()
    {
        QFETCH(int, category);
        QFETCH(QStringList, nicks);
        QFETCH(QStringList, values);
        // Look 4 is purple, so the view number picks the category.
        Reader reader(m_client.get(), 4, category, Sources());
        TFormServerRead &form = *reader.form;
        form.show();
        QVERIFY(WaitRead(form));
        QCOMPARE(form.lists().list, ReadState::Read);
        QStringList shownNicks, shownValues;
        for (const TopTenLine &line : form.lists().lines) {
            shownNicks << line.nick;
            shownValues << line.value;
        }
        QCOMPARE(shownNicks, nicks);
        QCOMPARE(shownValues, values);
        // The rating line carries the account's second country, and the tournament line carries
        // the seat's country.
        QCOMPARE(form.lists().lines[0].country, std::string(category == 1 ? "6-025" : "2-020"));
    }

    void cycleOfTwentyGamesFoundAtItsPlace()
    {
        // Twenty games of a new club member, played and recorded by the game's own flow.
        QTemporaryDir folder;
        // A fresh club in a temporary folder. Its Save must actually write the file.
        const std::filesystem::path club = std::filesystem::path(folder.path().toStdString()) / "Halvane.clb";
        QCOMPARE(ClubStore(club).Save(ClubFile::Fresh()), ClubStore::SaveResult::Written);
        selfplay::SelfPlayOptions options;
        options.games = 20;
        // A fixed seed, with three random players.
        options.seed = 5;
        options.players = {selfplay::PlayerKind::Random, selfplay::PlayerKind::Random, selfplay::PlayerKind::Random};
        std::ostringstream out;
        const selfplay::SelfPlayResult played = selfplay::RunClubPlay(options, {club, 6, "Zoe", {}}, nullptr, out);
        QCOMPARE(played.games.size(), std::size_t(20));
        int cycleScore = 0;
        for (const selfplay::GameRecord &g : played.games)
            cycleScore += g.finalScore;
        // The output must report a cycle end with the sum of the twenty final scores. On failure
        // the whole output is printed.
        QVERIFY2(out.str().find("cycle end: score " + std::to_string(cycleScore)) != std::string::npos, out.str().c_str());
        m_localClub = *ClubStore(club).Load();
        QCOMPARE(ReadTopTenLine(m_localClub.line(6)).value, cycleScore);

        const int expected = ExpectedWindowsPlace(cycleScore);
        // The score must rank within the top ten; otherwise the reading form's lines could not
        // show it.
        QVERIFY2(expected <= 10, qPrintable(QString::number(cycleScore))); // in the top ten, to be found there
        SetDialogLook(4);
        WorldTopTenState state;
        Settings s = Passport("Zoe", "Lima", "4-010", "W");
        // With a full passport the form asks for nothing: no passport dialog appears and Send is
        // enabled at once.
        TFormServerWrite write(m_client.get(), state, s, cycleScore);
        write.show();
        QVERIFY(QTest::qWaitForWindowExposed(&write));
        QVERIFY(!write.passportDialog());
        QVERIFY(write.Button1->isEnabled());
        QSignalSpy sent(&write, &TFormServerWrite::sendFinished);
        QTest::mouseClick(write.Button1, Qt::LeftButton);
        QVERIFY(sent.wait(20000));
        QVERIFY(!write.failed());
        QVERIFY(state.Sent);
        QCOMPARE(state.SubmittedScore, cycleScore);
        QCOMPARE(state.SubmittedPlace, expected);
        // After a successful send the button stays disabled.
        QVERIFY(!write.Button1->isEnabled());
        // Zoe's score joins the tracked list, so the count compared below is 13.
        m_windowsScores << cycleScore;
        QVERIFY(write.grab().save(ScreenshotFolder(QStringLiteral("world")) + QStringLiteral("/TFormServerWrite_sent.png")));

        // The reading form finds the cycle at that place, in both looks.
        for (int look : {4, 2}) {
            SetDialogLook(look);
            state.TopTenCategory = 3;
            state.PlatformList = 1;
            TFormServerRead read(m_client.get(), state, s, Sources());
            read.show();
            QVERIFY(WaitRead(read));
            // The line is indexed from 0, and places count from 1.
            const TopTenLine &line = read.lists().lines[std::size_t(expected - 1)];
            QCOMPARE(line.place, expected);
            QCOMPARE(line.nick, QStringLiteral("Zoe"));
            QCOMPARE(line.city, QStringLiteral("Lima"));
            QCOMPARE(line.country, std::string("4-010"));
            QCOMPARE(line.sex, std::string("W"));
            QCOMPARE(line.value, QString::number(cycleScore));
            QCOMPARE(read.lists().count, std::optional<int>(m_windowsScores.size()));
            QCOMPARE(read.lists().ownLines.size(), std::size_t(1));
            QCOMPARE(read.lists().ownLines[0].place, expected);
        }
    }

    void installReportCountsStartsAndFirstStarts()
    {
        // Look 2, a gray one.
        SetDialogLook(2);
        Settings viewer;
        const QStringList before = ShownStatistics(*m_client, viewer);
        QVERIFY(!before.isEmpty());
        // A first start, then an ordinary one.
        Settings s;
        // Marks the coming start as the first one.
        s.InstallReportDone = false;
        int written = 0;
        for (int start = 1; start <= 2; ++start) {
            // Both starts report. The first sets InstallReportDone, and the callback counts each
            // report.
            WorldReports::SendInstallReport(*m_client, s, true, this, [&written] { ++written; });
            QTRY_COMPARE_WITH_TIMEOUT(written, start, 20000);
            QVERIFY(s.InstallReportDone);
        }
        // Another distribution's copy reports nothing.
        WorldReports::SendInstallReport(*m_client, s, false, this, [&written] { ++written; });
        QCOMPARE(written, 3);
        const QStringList after = ShownStatistics(*m_client, viewer);
        // Row 0 counts both starts, and row 1 counts only the first.
        QCOMPARE(Row(after, 0), Row(before, 0) + 2);
        QCOMPARE(Row(after, 1), Row(before, 1) + 1);
    }

    void gameReportsCounted_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("session");
        // What rows 4 to 8 gain: games with the computer, cycles, won, lost, network games.
        QTest::addColumn<QList<int>>("gained");
        // A local game adds one game with the computer, plus a win or a loss by its sign. With 20
        // games played it also closes a cycle. A LAN host adds its games per session, 5, to the
        // network games.
        QTest::newRow("local win") << 0 << 13 << 64 << 0 << QList<int>{1, 0, 1, 0, 0};
        QTest::newRow("local loss closing a cycle") << 0 << 20 << -35 << 0 << QList<int>{1, 1, 0, 1, 0};
        QTest::newRow("lan host") << 1 << 8 << 20 << 5 << QList<int>{0, 0, 0, 0, 5};
    }
    void gameReportsCounted()
    {
        QFETCH(int, kind);
        QFETCH(int, games);
        QFETCH(int, score);
        QFETCH(int, session);
        QFETCH(QList<int>, gained);
        SetDialogLook(4);
        Settings viewer;
        const QStringList before = ShownStatistics(*m_client, viewer);
        // The raw statistics are read alongside, because two counters are kept but not shown.
        const StatResult statBefore = m_client->wait(StatisticsCalls::Read(57));
        QVERIFY(statBefore.ok);
        FinishedGame g;
        g.kind = static_cast<FinishedGameKind>(kind);
        g.gamesPlayed = games;
        g.finalScore = score;
        // Only kind 1 is sent as a LAN host.
        g.lanHost = kind == 1;
        g.gamesPerSession = session;
        bool ok = false, done = false;
        // done marks that the callback ran, and ok keeps whether the service accepted the report.
        WorldReports::SendGameReport(*m_client, g, this, [&](bool accepted) { ok = accepted, done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        QVERIFY(ok);
        const QStringList after = ShownStatistics(*m_client, viewer);
        for (int k = 0; k < 5; ++k)
            QCOMPARE(Row(after, 4 + k), Row(before, 4 + k) + gained[k]);
        // The points won and lost (kept by the service, not shown): R3 and R4.
        const StatResult statAfter = m_client->wait(StatisticsCalls::Read(57));
        // Only local games move these two counters. A win adds its score to StatX[6], and a loss
        // adds the magnitude of its score to StatX[7].
        QCOMPARE(statAfter.stat.StatX[6] - statBefore.stat.StatX[6], kind == 0 && score > 0 ? score : 0);
        QCOMPARE(statAfter.stat.StatX[7] - statBefore.stat.StatX[7], kind == 0 && score < 0 ? -score : 0);
    }

    void likeRaisesTheCountOnce()
    {
        // Look 4, the purple one.
        SetDialogLook(4);
        const StatResult before = m_client->wait(StatisticsCalls::Read(57));
        QVERIFY(before.ok);
        Settings s;
        // A like not yet given keeps the like button enabled.
        s.LikeGiven = false;
        int written = 0;
        {
            // The callback counts how many times the settings are written.
            TFStat form(m_client.get(), s, [&written] { ++written; });
            // An empty nick is asked again; a Russian one is taken.
            QStringList answers{QString(), QStringLiteral("Иван")};
            int asked = 0;
            // Each ask takes the next answer. The empty first one makes the dialog ask again, so
            // asked ends at 2.
            form.setAskNick([&](const QString &) -> std::optional<QString> { return answers.value(asked++); });
            QSignalSpy read(&form, &TFStat::statisticsRead);
            form.show();
            QVERIFY(read.wait(20000));
            QVERIFY(form.Button2->isEnabled());
            QSignalSpy liked(&form, &TFStat::likeFinished);
            QTest::mouseClick(form.Button2, Qt::LeftButton);
            QVERIFY(liked.wait(20000));
            QVERIFY(liked.at(0).at(0).toBool());
            QCOMPARE(asked, 2);
            // Row 2 shows the like count and row 3 the nick.
            QCOMPARE(form.Value(2), QString::number(before.stat.Stat3 + 1));
            QCOMPARE(form.Value(3), QStringLiteral("Иван"));
            QVERIFY(!form.Button2->isEnabled());
        }
        // The dialog is destroyed by now; the settings it was given keep the like as given.
        QVERIFY(s.LikeGiven);
        QCOMPARE(written, 1);
        // The service counted it once and keeps the nick; the next opening shows both and no like button.
        const StatResult after = m_client->wait(StatisticsCalls::Read(57));
        QCOMPARE(after.stat.Stat3, before.stat.Stat3 + 1);
        // The service stores the nick in Windows-1251 form.
        QCOMPARE(after.stat.Stat4, Utf8ToCp1251("Иван"));
        for (int look : {2, 4}) {
            SetDialogLook(look);
            TFStat again(m_client.get(), s);
            QSignalSpy read(&again, &TFStat::statisticsRead);
            again.show();
            QVERIFY(read.wait(20000));
            QCOMPARE(again.Value(2), QString::number(before.stat.Stat3 + 1));
            QCOMPARE(again.Value(3), QStringLiteral("Иван"));
            // The button stays off because the settings say the like was given.
            QVERIFY(!again.Button2->isEnabled());
        }
    }

    // Rows run in this order: each later score ranks above the earlier ones.
    void ratedCyclePlacesAndPrizes_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("prize");
        // With the account table at 1000 … 100, -500 falls below all ten lines and wins no prize.
        // 150 beats only 100 and takes place 10. 5000 beats every line.
        QTest::newRow("eleventh") << -500 << 11 << 0;
        QTest::newRow("tenth") << 150 << 10 << 10;
        QTest::newRow("first") << 5000 << 1 << 25;
    }
    void ratedCyclePlacesAndPrizes()
    {
        QFETCH(int, score);
        QFETCH(int, place);
        QFETCH(int, prize);
        const Rated &zara = RatedAccounts[0];
        const NumberResult balanceBefore = m_client->wait(AccountCalls::ReadBalance(zara.nick));
        QVERIFY(balanceBefore.ok);
        bool asked = false;
        RatedCycleSubmission submission(*m_client,
                                        RatedCycleSubmission::AccountEntry(zara.nick, zara.city, zara.country1, zara.sex, score),
                                        Account(zara).Pw,
                                        [&asked] { return asked = true, false; });
        QSignalSpy finished(&submission, &RatedCycleSubmission::finished);
        submission.start();
        QVERIFY(finished.wait(20000));
        QVERIFY(!asked);
        const auto outcome = finished.at(0).at(0).value<RatedCycleOutcome>();
        QVERIFY(outcome.submitted);
        QCOMPARE(outcome.place, place);
        QCOMPARE(outcome.prize, prize);
        QCOMPARE(outcome.credited, prize > 0);
        const int balanceAfter = m_client->wait(AccountCalls::ReadBalance(zara.nick)).value;
        // The balance grows by exactly the prize, and by 0 for the eleventh place.
        QCOMPARE(balanceAfter, balanceBefore.value + prize);
        if (prize > 0)
            QCOMPARE(outcome.balance, std::optional<int>(balanceAfter));
        // The account list shows the line where the service placed it.
        const TableResult table = m_client->wait(WorldTableCalls::ReadTable(357));
        // Only top-ten places are in the table that is read.
        if (place <= 10) {
            QCOMPARE(table.records[std::size_t(place - 1)].Nick, std::string("Zara"));
            QCOMPARE(table.records[std::size_t(place - 1)].Country, std::string("Kenya"));
        }
    }

    void screenshots()
    {
        const QString folder = ScreenshotFolder(QStringLiteral("world"));
        // The world top ten: every category in the purple look, every platform in the gray ones.
        for (int category = 1; category <= 7; ++category) {
            // Categories 6 and 7 are not awaited: the list must already be Read right after
            // show(). The stopped-service test counts only five service categories.
            Reader reader(m_client.get(), 4, category, Sources());
            TFormServerRead &form = *reader.form;
            form.show();
            if (category < 6)
                QVERIFY(WaitRead(form));
            QVERIFY(form.lists().list == ReadState::Read);
            QVERIFY(form.grab().save(folder + QStringLiteral("/TFormServerRead_purple_%1.png").arg(category)));
        }
        // Gray looks 1 to 3, each with the three platforms.
        for (int look = 1; look <= 3; ++look)
            for (int platform = 1; platform <= 3; ++platform) {
                Reader reader(m_client.get(), look, platform, Sources());
                TFormServerRead &form = *reader.form;
                form.show();
                QVERIFY(WaitRead(form));
                QVERIFY(form.grab().save(folder + QStringLiteral("/TFormServerRead_%1_platform%2.png")
                                                      .arg(QLatin1String(halvane::test::DialogLookName(look)))
                                                      .arg(platform)));
            }
        for (int look = 1; look <= 4; ++look) {
            SetDialogLook(look);
            const QString name = QLatin1String(halvane::test::DialogLookName(look));
            // A complete passport, so every dialog opens without asking for one.
            Settings s = Passport("Fiona", "Leeds", "1-048", "W");
            {
                TFormServerInfo passport(s);
                passport.show();
                QVERIFY(QTest::qWaitForWindowExposed(&passport));
                QVERIFY(passport.grab().save(folder + QStringLiteral("/TFormServerInfo_%1.png").arg(name)));
                // The country list is grabbed from the popup's own window. The short wait gives it
                // time to appear.
                passport.ComboBox2->showPopup();
                QTest::qWait(50);
                QVERIFY(passport.ComboBox2->view()->window()->grab().save(
                    folder + QStringLiteral("/TFormServerInfo_countries_%1.png").arg(name)));
                passport.ComboBox2->hidePopup();
                // The passport dialog is closed with accept() before it is destroyed.
                passport.accept();
            }
            {
                WorldTopTenState state;
                // An arbitrary score of 512, used only for the picture; nothing is sent.
                TFormServerWrite write(m_client.get(), state, s, 512);
                write.show();
                QVERIFY(QTest::qWaitForWindowExposed(&write));
                QVERIFY(write.grab().save(folder + QStringLiteral("/TFormServerWrite_%1.png").arg(name)));
            }
            {
                TFStat stat(m_client.get(), s);
                QSignalSpy read(&stat, &TFStat::statisticsRead);
                stat.show();
                QVERIFY(read.wait(20000));
                QVERIFY(stat.grab().save(folder + QStringLiteral("/TFStat_%1.png").arg(name)));
            }
        }
    }

    // Last: the service stops, and every screen says "No Connect" at once.
    void stoppedServiceShowsNoConnect()
    {
        // The shared service stops here for good. Later slots do not use it.
        QCOMPARE(m_service.stop(), 0);
        const QString folder = ScreenshotFolder(QStringLiteral("world"));
        QElapsedTimer clock;
        for (int look = 1; look <= 4; ++look) {
            const int views = look == 4 ? 5 : 3; // purple: the service's categories; gray: the platforms
            for (int view = 1; view <= views; ++view) {
                Reader reader(m_client.get(), look, view, Sources());
                TFormServerRead &form = *reader.form;
                // Each screen must reach its final state within 3000 ms of being shown.
                clock.start();
                form.show();
                QVERIFY(WaitRead(form));
                QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
                QCOMPARE(form.lists().list, ReadState::Failed);
                // A failed read leaves no lines, no count and no own lines.
                QVERIFY(form.lists().lines.empty());
                QVERIFY(!form.lists().count);
                QVERIFY(form.lists().ownLines.empty());
                // The form shows the failed read's "No Connect" where the list stands.
                QVERIFY(NoConnectShown(form, look == 4, view));
                // One picture per look, taken on view 3.
                if (view == 3)
                    QVERIFY(form.grab().save(folder + QStringLiteral("/TFormServerRead_noconnect_%1.png")
                                                          .arg(QLatin1String(halvane::test::DialogLookName(look)))));
            }
            Settings s = Passport("Zoe", "Lima", "4-010", "W");
            TFStat stat(m_client.get(), s);
            QSignalSpy read(&stat, &TFStat::statisticsRead);
            clock.start();
            stat.show();
            QVERIFY(read.wait(20000));
            QVERIFY(clock.elapsed() < 3000);
            QVERIFY(!read.at(0).at(0).toBool());
            QCOMPARE(stat.Value(0), QStringLiteral("No Connect"));
            // The like count row stays empty.
            QVERIFY(stat.Value(2).isEmpty());

            WorldTopTenState state;
            TFormServerWrite write(m_client.get(), state, s, 300);
            write.show();
            QVERIFY(QTest::qWaitForWindowExposed(&write));
            QSignalSpy sent(&write, &TFormServerWrite::sendFinished);
            clock.start();
            QTest::mouseClick(write.Button1, Qt::LeftButton);
            QVERIFY(sent.wait(20000));
            QVERIFY(clock.elapsed() < 3000);
            QVERIFY(write.failed());
            // A failed send leaves the state unsent.
            QVERIFY(!state.Sent);
            QVERIFY(write.Button1->isEnabled()); // for another try
        }
    }

    // A service that takes the connection and never answers: every read ends
    // with its 3000 ms time-out and shows "No Connect".
    void silentServiceEndsWithTheTimeOut()
    {
        // Accepts connections but never answers.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // The sockets are kept open so the client waits for a reply. They are deleted at the end
        // of the test.
        QList<QTcpSocket *> held;
        connect(&silent, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *socket = silent.nextPendingConnection())
                held << socket;
        });
        // A config pointing all four endpoints at the silent port.
        ServiceConfig config;
        const std::string base = "http://127.0.0.1:" + std::to_string(silent.serverPort());
        config.endpoints.AccountEndpoint = base + "/vyx/account.php";
        config.endpoints.WorldTableEndpoint = base + "/vyx/worldtable.php";
        config.endpoints.StatisticsEndpoint = base + "/vyx/statistics.php";
        config.endpoints.GameServerEndpoint = base + "/vyx/server.php";
        ServiceClient client(config);
        QElapsedTimer clock;
        Reader reader(&client, 2, 1, Sources());
        TFormServerRead &form = *reader.form;
        clock.start();
        form.show();
        QVERIFY(WaitRead(form));
        // The 3000 ms time-out plus up to 4000 ms of slack.
        QVERIFY2(clock.elapsed() < 3000 + 4000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(form.lists().list, ReadState::Failed);
        // The statistics dialog uses the reader's passport and the same silent client.
        TFStat stat(&client, reader.passport);
        QSignalSpy read(&stat, &TFStat::statisticsRead);
        clock.start();
        stat.show();
        QVERIFY(read.wait(20000));
        QVERIFY2(clock.elapsed() < 3000 + 4000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(stat.Value(0), QStringLiteral("No Connect"));
        qDeleteAll(held);
    }
};

// Builds the test application and runs every private slot in declaration order.
QTEST_MAIN(TestWorldService)
#include "test_world_service.moc"
