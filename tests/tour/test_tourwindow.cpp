// The real main window at the online tournament: the service with its game
// server on loopback, two computer players seated at a table, and a person
// who opens the lobby from the menu, takes the third seat and plays the game
// to its end through clicks; then the history entry and the lobby again.

#include <QTest>

#include "../service/ServiceFixture.h"

#include "TourBot.h"
#include "app/GameController.h"
#include "app/GameSession.h"
#include "app/MenuRecords.h"
#include "app/TForm1.h"
#include "app/TournamentPlay.h"
#include "net/TourTableLink.h"
#include "net/TourTableSession.h"
#include "online/client/ServiceClient.h"
#include "online/codec/AccountCalls.h"
#include "online/codec/GameServerCalls.h"
#include "online/dialogs/TFTour3.h"
#include "records/LocalGameEndSteps.h"
#include "records/codec/ClubFile.h"
#include "records/codec/ClubStore.h"
#include "records/codec/HistoryFile.h"
#include "records/codec/PlayerLine.h"
#include "settings/Settings.h"
#include "table/Attention.h"
#include "table/DrawnTableArt.h"
#include "table/GameTable.h"
#include "table/ImageControl.h"
#include "table/MenuDecor.h"
#include "table/MenuSurroundings.h"
#include "table/TVyxCardsButton.h"
#include "table/WavePlayer.h"
#include "tests/flow/HandPoint.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTcpServer>

using namespace halvane;
using namespace halvane::service::test;

namespace {

constexpr int Table = 1;

// Ten free loopback ports after a base port, for the game server's tables.
int FreeBasePort()
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        const int base = 30000 + int(QRandomGenerator::global()->bounded(25000));
        bool free = true;
        for (int n = 1; n <= 10 && free; ++n) {
            QTcpServer probe;
            free = probe.listen(QHostAddress::LocalHost, quint16(base + n));
        }
        if (free)
            return base;
    }
    return 0;
}

bool Played(const RecordingWavePlayer &wave, const std::string &name)
{
    return std::any_of(wave.calls.begin(), wave.calls.end(), [&name](const auto &c) { return c.name == name; });
}

// The main window with its game and the tournament, signed in as "Tess",
// the service's client on the test service; messages and attention dialogs
// are recorded instead of shown.
struct TourWindow {
    ProgramContext context; // the window's settings and service slot, gone last
    QTemporaryDir dir;
    GameSession session;
    TForm1 form;
    DrawnTableArt art;
    GameController game;
    RecordingWavePlayer wave;
    std::unique_ptr<LocalGameEndSteps> endSteps;
    TournamentPlay tour;
    QStringList messages;
    QStringList attention;
    AttentionHandler previous;

    explicit TourWindow(const ServiceConfig &config)
        : form(Prepared(dir), context, session), game(form, art), tour(form, game)
    {
        form.setWavePlayer(&wave);
        form.setConfirm([](const QString &) { return true; });
        form.setInform([this](const QString &m) { messages << m; });
        game.SetWavePlayer(&wave);
        endSteps = form.records().EndSteps(&wave);
        game.SetEndSteps(endSteps.get());
        game.View().SetPause([](int) {});
        game.View().SetHeartbeatOverride(1);
        tour.SetAccount([] {
            TVyxUser me;
            me.Nick = "Tess";
            me.City = "Tver";
            me.Country2 = "1-001";
            return me;
        });
        tour.SetInform([this](const QString &m) { messages << m; });
        tour.SetPublicAddress([] { return std::string("10.0.0.9"); });
        previous = SetAttentionHandler([this](const QString &a, const QString &b, const QString &) { attention << a << b; });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("Halvane.ini"))));
        CurrentSettings().FlyCards = false;
        // The window's own client moves to the test service: the chat and news
        // checks hold on to it, so it is not replaced.
        form.serviceSlot().client->config() = config;
        QTest::mouseClick(form.Image1, Qt::LeftButton);
        QTRY_VERIFY(form.MenuShown);
    }
    ~TourWindow() { SetAttentionHandler(previous); }

    // The program folder with fresh club files (the context has the default settings).
    static QString Prepared(const QTemporaryDir &dir)
    {
        const std::filesystem::path base(dir.path().toStdString());
        ClubStore(base / "Halvane.clb").Save(ClubFile::Fresh());
        ClubStore(base / "Halvane.net").Save(ClubFile::Fresh());
        return dir.path();
    }

    ImageControl *Picture() { return form.menuSurroundings().decor().link(QStringLiteral("ImTR")); }

    // Signed in, the lobby from the menu's picture; seat 3 of `table` taken;
    // true once the table's first deal has started the game.
    bool SitDown(int table)
    {
        session.AccountMode = 2;
        QTest::mouseClick(Picture(), Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return tour.Lobby() && tour.Lobby()->isVisible(); }, 10000))
            return false;
        if (!tour.Lobby()->SeatButton(table, 3)->isEnabled())
            return false;
        QTest::mouseClick(tour.Lobby()->SeatButton(table, 3), Qt::LeftButton);
        return QTest::qWaitFor([this] { return !tour.Lobby() && !form.MenuShown && game.Flow().State().GameRunning; },
                               20000);
    }

    // One step of the person: an enabled button, or a legal card in the own turn.
    void Click()
    {
        const GameFlowState &s = game.Flow().State();
        if (form.button(7)->isVisible() && form.button(7)->isEnabled()) {
            QTest::mouseClick(form.button(7), Qt::LeftButton);
        } else if (form.button(8)->isVisible() && form.button(8)->isEnabled()) {
            QTest::mouseClick(form.button(8), Qt::LeftButton);
        } else if (s.GameRunning && s.Turn == 3 && s.StartButtonState == 2 && !s.OrderPending && !game.Flow().Busy()) {
            for (int slot = 1; slot <= HandSlotsUsed; ++slot)
                if (game.Flow().Legality(3, slot) == Legality::Legal) {
                    QTest::mouseClick(form.ImageCards[3], Qt::LeftButton, {}, PointOnSlot(game.Table(), s.hand(3), slot));
                    return;
                }
        }
    }
};

} // namespace

class TestTourWindow : public QObject
{
    Q_OBJECT

private:
    ServiceFixture m_fixture;
    ServiceProcess m_service;
    ServiceConfig m_config;
    int m_basePort = 0;

    TourBotOptions Bot(const char *nick, int seat, int table = Table) const
    {
        TourBotOptions o;
        o.service = "127.0.0.1:" + std::to_string(m_service.port());
        o.nick = nick;
        o.password = "secret1";
        o.registerAccount = true;
        o.table = table;
        o.seat = seat;
        o.seed = std::uint64_t(seat) * 7;
        o.samplingLimitMs = 10;
        o.stepMs = 10;
        return o;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.prepare(QStringLiteral("tourwindow")));
        if (m_fixture.databaseUrl.isEmpty())
            QSKIP(qPrintable(m_fixture.skipReason));
        m_basePort = FreeBasePort();
        QVERIFY(m_basePort != 0);
        QFile file(m_fixture.configPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        text.replace("GameServerBasePort = 25700", "GameServerBasePort = " + QByteArray::number(m_basePort));
        text += "GameServerListen = 127.0.0.1\n";
        m_fixture.write(QStringLiteral("service.conf"), text);
        QString error;
        QVERIFY2(m_service.start(m_fixture.configPath, m_fixture.databaseUrl, &error), qPrintable(error));
        QCOMPARE(m_config.endpoints.applyEndpointLines(m_service.output().toStdString()), 6);
        ServiceClient client(m_config);
        TVyxUser me;
        me.Nick = "Tess";
        me.Pw = "secret1";
        me.City = "Tver";
        me.Country2 = "1-001";
        me.EMail = "mail@mail.ru";
        me.DateR = "12.12.2026";
        QCOMPARE(client.wait(AccountCalls::Register(me)), RegisterResult::Created);
    }

    void cleanupTestCase()
    {
        if (m_service.running())
            QCOMPARE(m_service.stop(), 0);
    }

    // Two computer players sit at table 1; the person takes seat 3 in the
    // lobby and plays the whole game at the window.
    void wholeGameAtATable()
    {
        // The two computer players take seats 1 and 2.
        TourBot first(Bot("Robo1", 1)), second(Bot("Robo2", 2));
        int seated = 0;
        connect(&first, &TourBot::seated, this, [&seated] { ++seated; });
        connect(&second, &TourBot::seated, this, [&seated] { ++seated; });
        first.start();
        QTRY_COMPARE_WITH_TIMEOUT(seated, 1, 20000);
        second.start();
        QTRY_COMPARE_WITH_TIMEOUT(seated, 2, 20000);

        TourWindow w(m_config);
        TForm1 &form = w.form;
        GameController &game = w.game;
        TournamentPlay &tour = w.tour;
        GameSession &session = w.session;
        QStringList &messages = w.messages;
        QStringList &attention = w.attention;
        RecordingWavePlayer &wave = w.wave;
        const std::filesystem::path base(w.dir.path().toStdString());

        // Signed out, the tournament picture only asks to log in.
        ImageControl *picture = w.Picture();
        QVERIFY(picture && picture->isVisible());
        QTest::mouseClick(picture, Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("Log in to your account!")});
        QVERIFY(!tour.Lobby());

        session.AccountMode = 2;
        QTest::mouseClick(picture, Qt::LeftButton);
        QTRY_VERIFY(tour.Lobby() && tour.Lobby()->isVisible());
        TFTour3 *lobby = tour.Lobby();
        QCOMPARE(lobby->SeatButton(Table, 1)->text(), QStringLiteral("Robo1 : 0"));
        QCOMPARE(lobby->SeatButton(Table, 2)->text(), QStringLiteral("Robo2 : 0"));
        QVERIFY(lobby->SeatButton(Table, 3)->isEnabled());
        QTest::mouseClick(lobby->SeatButton(Table, 3), Qt::LeftButton);

        // The table fills, the server deals: the lobby closes, the game is on.
        QTRY_VERIFY_WITH_TIMEOUT(!tour.Lobby(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!form.MenuShown && game.Flow().State().GameRunning, 20000);
        QVERIFY(session.TournamentGame);
        QCOMPARE(session.PlayerSlot, 8);
        QCOMPARE(session.OwnNetworkSeat, 3);
        QCOMPARE(game.Flow().State().Names[0], std::string("Robo1"));
        QCOMPARE(game.Flow().State().Names[1], std::string("Robo2"));
        // The tournament's figures are the game's counters: its first game.
        QCOMPARE(session.Counters.PlayerSlot, 8);
        QCOMPARE(session.Counters.Kon, 1);
        QCOMPARE(session.Counters.StartScore, 0);

        // A chat line goes to the table and stands on the chat panel.
        QVERIFY(form.Edit1->isVisible() && form.Edit1->isEnabled());
        QTest::keyClicks(form.Edit1, QStringLiteral("Good luck!"));
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        QVERIFY(form.Edit1->text().isEmpty());
        QCOMPARE(int(game.ChatBoard().lines().size()), 1);

        // Played through clicks: the buttons online seat 1 leaves to this
        // seat, and a legal card whenever it is this seat's turn.
        bool clockShot = false;
        int shotAttempts = 0;
        bool recorded = false;
        connect(&tour, &TournamentPlay::gameRecorded, this, [&recorded] { recorded = true; });
        QElapsedTimer clock;
        clock.start();
        while (!recorded && clock.elapsed() < 240000) {
            const GameFlowState &s = game.Flow().State();
            const bool ownTurn =
                s.GameRunning && s.Turn == 3 && s.StartButtonState == 2 && !s.OrderPending && !game.Flow().Busy();
            if (ownTurn && !clockShot && s.Deal.trickNumber >= 2 && shotAttempts++ < 3) {
                // The own clock runs a little before the card goes: its picture.
                QTest::qWait(2500);
                ImageControl *own = game.Table().turnTimer(3);
                if (own && own->isVisible() && tour.Link() && tour.Link()->Clock().ClockSeat() == 3
                    && tour.Link()->Clock().ClockSeconds() <= 24) {
                    form.grab().save(QStringLiteral(HALVANE_SHOT_DIR "/tourtable-clock.png"));
                    clockShot = true;
                }
            }
            w.Click();
            QTest::qWait(2);
        }
        QVERIFY2(recorded, qPrintable(attention.join(QLatin1Char('|'))));
        QVERIFY(attention.isEmpty());
        QVERIFY(clockShot);
        QVERIFY(Played(wave, "STimerA"));
        QVERIFY(!session.TournamentGame);

        // Both computer players played to the end; the service counted the game.
        QTRY_COMPARE_WITH_TIMEOUT(first.Result(), TourBot::Outcome::Played, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(second.Result(), TourBot::Outcome::Played, 20000);
        ServiceClient client(m_config);
        const TourResults after = client.wait(GameServerCalls::Results(57, "Tess"));
        QVERIFY(after.ok);
        QCOMPARE(after.Kon, 1);
        QCOMPARE(after.Score, first.Scores()[2]);
        QCOMPARE(tour.LastResult(), after.Score);

        // The history entry of a tournament game with the service's figures.
        const HistoryCheck history = CheckHistoryFile(base / "History" / HistoryFileName("Halvane", 1));
        QVERIFY(history.valid);
        QCOMPARE(history.entries, 1);
        const std::string &line = history.entryLines.front();
        // Time 5, date 10, names 51, games 3, result 10, rating 10, the kind.
        QCOMPARE(QString::fromStdString(line.substr(15, 51)).trimmed(), QStringLiteral("Tess/Robo2/Robo1"));
        QCOMPARE(QString::fromStdString(line.substr(69, 10)).trimmed().toInt(), after.Score);
        QCOMPARE(ReadRating(QString::fromStdString(line.substr(79, 10)).trimmed().toStdString()), double(after.Rating));
        QCOMPARE(line[89], HistoryKindLetter(2));

        // The club files know nothing of it.
        for (const char *name : {"Halvane.clb", "Halvane.net"}) {
            const auto club = ClubStore(base / name).Load();
            QVERIFY(club);
            for (int k = 1; k <= 17; ++k)
                QCOMPARE(club->line(k), ClubFile::Fresh().line(k));
        }

        // The lobby again, with no seat.
        QTRY_VERIFY(tour.Lobby() && tour.Lobby()->isVisible());
        QCOMPARE(tour.Lobby()->Held(), LobbySeatChoice{});
        tour.Lobby()->reject();
    }

    // A game broken off at the table: the attention dialog, the menu, the
    // history entry and the lobby again.
    void brokenOff_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("nick");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<QString>("sound");
        QTest::newRow("another clock runs out") << "stall" << 2 << "Robo4" << "Player Robo4 time is up!" << "You won!"
                                                << "WKoGutX";
        QTest::newRow("a player leaves") << "leave" << 3 << "Robo6" << "Player Robo6 interrupted the game!"
                                         << "You won!" << "WWrongs";
        QTest::newRow("the own clock runs out") << "own" << 4 << "Robo8" << "Your time is up!" << "You lose!"
                                                << "WWrongs";
    }

    void brokenOff()
    {
        QFETCH(QString, how);
        QFETCH(int, table);
        QFETCH(QString, nick);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        QFETCH(QString, sound);
        const std::string leaderNick = "Lead" + std::to_string(table);
        TourBot first(Bot(leaderNick.c_str(), 1, table));
        TourBotOptions secondOptions = Bot(nick.toLatin1().constData(), 2, table);
        secondOptions.clockTickMs = 20; // its 26 seconds pass in half a second
        auto second = std::make_unique<TourBot>(secondOptions);
        second->SetStalled(how == QLatin1String("stall"));
        int seated = 0;
        connect(&first, &TourBot::seated, this, [&seated] { ++seated; });
        connect(second.get(), &TourBot::seated, this, [&seated] { ++seated; });
        first.start();
        QTRY_COMPARE_WITH_TIMEOUT(seated, 1, 20000);
        second->start();
        QTRY_COMPARE_WITH_TIMEOUT(seated, 2, 20000);

        TourWindow w(m_config);
        const bool ownTimeOut = how == QLatin1String("own");
        if (ownTimeOut)
            w.tour.SetClockPace(20, 26); // the own 26 seconds pass in half a second
        QVERIFY(w.SitDown(table));
        bool recorded = false;
        connect(&w.tour, &TournamentPlay::gameRecorded, this, [&recorded] { recorded = true; });
        QElapsedTimer clock;
        clock.start();
        while (w.attention.isEmpty() && clock.elapsed() < 60000) {
            // The player leaves once the game is under way.
            if (how == QLatin1String("leave") && second && w.game.Flow().State().Deal.trickNumber >= 2)
                second.reset();
            if (!ownTimeOut || w.game.Flow().State().Turn != 3)
                w.Click();
            QTest::qWait(2);
        }
        QCOMPARE(w.attention, (QStringList{line1, line2}));
        QVERIFY(Played(w.wave, sound.toStdString()));
        if (ownTimeOut) {
            // The own clock counted down aloud; the others heard of it.
            QVERIFY(Played(w.wave, "STimerA") && Played(w.wave, "STimerB"));
            QTRY_COMPARE_WITH_TIMEOUT(first.Result(), TourBot::Outcome::TimedOut, 10000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(recorded, 10000);
        QVERIFY(w.form.MenuShown);
        QVERIFY(!w.session.TournamentGame);
        QVERIFY(!w.tour.Link());
        const HistoryCheck history =
            CheckHistoryFile(std::filesystem::path(w.dir.path().toStdString()) / "History" / HistoryFileName("Halvane", 1));
        QVERIFY(history.valid);
        QCOMPARE(history.entries, 1);
        QCOMPARE(history.entryLines.front()[89], HistoryKindLetter(2));
        QTRY_VERIFY(w.tour.Lobby() && w.tour.Lobby()->isVisible());
        w.tour.Lobby()->reject();
    }

    // The lobby's seats were read before the last player sat down (the deal
    // follows the third join at once), or while someone else still sat there:
    // the plates still show the table's real players once the game is on.
    void lastPlayerNamedAtTheTable_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("ownSeat");
        QTest::addColumn<int>("earlySeat");
        QTest::addColumn<int>("lateSeat");
        QTest::addColumn<bool>("previousOccupant");
        QTest::newRow("the third player after the lobby's read") << 5 << 1 << 2 << 3 << false;
        // Table 1 again (its earlier game is over): the fixed order asks no contract of the window.
        QTest::newRow("someone sat there before") << 1 << 2 << 1 << 3 << true;
    }

    void lastPlayerNamedAtTheTable()
    {
        QFETCH(int, table);
        QFETCH(int, ownSeat);
        QFETCH(int, earlySeat);
        QFETCH(int, lateSeat);
        QFETCH(bool, previousOccupant);
        const std::string earlyNick = "Early" + std::to_string(table);
        const std::string lateNick = "Late" + std::to_string(table);
        TourBot early(Bot(earlyNick.c_str(), earlySeat, table));
        int seated = 0;
        connect(&early, &TourBot::seated, this, [&seated] { ++seated; });
        early.start();
        QTRY_COMPARE_WITH_TIMEOUT(seated, 1, 20000);
        std::unique_ptr<TourBot> gone;
        if (previousOccupant) {
            const std::string goneNick = "Gone" + std::to_string(table);
            gone = std::make_unique<TourBot>(Bot(goneNick.c_str(), lateSeat, table));
            connect(gone.get(), &TourBot::seated, this, [&seated] { ++seated; });
            gone->start();
            QTRY_COMPARE_WITH_TIMEOUT(seated, 2, 20000);
        }

        TourWindow w(m_config);
        w.session.AccountMode = 2;
        QTest::mouseClick(w.Picture(), Qt::LeftButton);
        QTRY_VERIFY(w.tour.Lobby() && w.tour.Lobby()->isVisible());
        if (gone) {
            // Its seat is free again at the web calls and the table.
            gone.reset();
            ServiceClient client(m_config);
            QTRY_VERIFY_WITH_TIMEOUT(
                client.wait(GameServerCalls::TableList(57)).tables[std::size_t(table - 1)].Seat[std::size_t(lateSeat - 1)].Nick
                    != "Gone" + std::to_string(table),
                10000);
        }
        QVERIFY(w.tour.Lobby()->SeatButton(table, ownSeat)->isEnabled());
        QTest::mouseClick(w.tour.Lobby()->SeatButton(table, ownSeat), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.tour.Table() && w.tour.Table()->Stage() == 2, 20000);

        TourBot late(Bot(lateNick.c_str(), lateSeat, table));
        late.start();
        QTRY_VERIFY_WITH_TIMEOUT(!w.form.MenuShown && w.game.Flow().State().GameRunning, 20000);
        // Table seat p holds online seat ((own + p - 1) mod 3) + 1.
        std::array<std::string, 3> expected;
        expected[std::size_t(earlySeat - 1)] = earlyNick;
        expected[std::size_t(lateSeat - 1)] = lateNick;
        for (int tableSeat = 1; tableSeat <= 2; ++tableSeat) {
            const std::string &nick = expected[std::size_t((ownSeat + tableSeat - 1) % 3)];
            QTRY_COMPARE_WITH_TIMEOUT(w.game.Flow().State().Names[std::size_t(tableSeat - 1)], nick, 10000);
            QCOMPARE(w.session.PeerNames[std::size_t(tableSeat - 1)], nick);
        }
        // Leaving through the menu ends the table's game for the others.
        w.form.QuitClick();
        QTRY_VERIFY(w.form.MenuShown);
        QTRY_COMPARE_WITH_TIMEOUT(early.Result(), TourBot::Outcome::Aborted, 20000);
        if (QTest::qWaitFor([&w] { return w.tour.Lobby() && w.tour.Lobby()->isVisible(); }, 5000))
            w.tour.Lobby()->reject();
    }

    // Last: the game server goes away mid-game.
    void lostConnection()
    {
        TourBot first(Bot("Lead9", 1, 9)), second(Bot("Robo9", 2, 9));
        int seated = 0;
        connect(&first, &TourBot::seated, this, [&seated] { ++seated; });
        connect(&second, &TourBot::seated, this, [&seated] { ++seated; });
        first.start();
        QTRY_COMPARE_WITH_TIMEOUT(seated, 1, 20000);
        second.start();
        QTRY_COMPARE_WITH_TIMEOUT(seated, 2, 20000);
        TourWindow w(m_config);
        QVERIFY(w.SitDown(9));
        QElapsedTimer clock;
        clock.start();
        while (w.game.Flow().State().Deal.trickNumber < 2 && clock.elapsed() < 30000) {
            w.Click();
            QTest::qWait(2);
        }
        m_service.kill();
        QTRY_COMPARE_WITH_TIMEOUT(w.attention, (QStringList{QStringLiteral("Lost connection with the server!"), QString()}),
                                  10000);
        QTRY_VERIFY(w.form.MenuShown);
        QVERIFY(!w.session.TournamentGame);
        QVERIFY(!w.tour.Link());
        // The lobby comes back, with the service gone.
        QTRY_VERIFY_WITH_TIMEOUT(w.tour.Lobby() && w.tour.Lobby()->isVisible(), 10000);
        QCOMPARE(w.tour.Lobby()->LabelWe->text(), QStringLiteral("No Connect"));
        w.tour.Lobby()->reject();
    }
};

QTEST_MAIN(TestTourWindow)
#include "test_tourwindow.moc"
