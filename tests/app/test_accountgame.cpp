// A rated account game in the real window against the real service on
// loopback: the user file logs the account in at start-up, the account slot
// opens the account form, "Play global rating" starts the game, the whole
// game is played by clicks, and the service's account record and its table
// of account cycles (357) show the result afterwards.

#include <QTest>

#include "core/ProgramContext.h"
#include "app/AccountRecords.h"
#include "app/GameController.h"
#include "app/GameSession.h"
#include "app/MenuRecords.h"
#include "app/TForm1.h"
#include "online/AccountSession.h"
#include "online/UserFileStore.h"
#include "online/client/ServiceClient.h"
#include "online/codec/AccountCalls.h"
#include "online/codec/WorldTableCalls.h"
#include "online/dialogs/TFAcc1.h"
#include "records/LocalGameEndSteps.h"
#include "records/codec/ClubFile.h"
#include "records/codec/ClubStore.h"
#include "records/codec/HistoryFile.h"
#include "settings/Settings.h"
#include "table/Attention.h"
#include "table/DrawnTableArt.h"
#include "table/GameTable.h"
#include "table/ImageControl.h"
#include "table/TFormKing.h"
#include "table/TVyxCardsButton.h"
#include "table/WavePlayer.h"
#include "tests/flow/HandPoint.h"
#include "tests/online/OnlineFixture.h"
#include "tests/service/ServiceFixture.h"
#include "tests/service/ServiceHostOverride.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <optional>

using namespace halvane;
using namespace halvane::service::test;
using namespace halvane::test;

class TestAccountGame : public QObject
{
    Q_OBJECT

private:
    ServiceFixture m_fixture;
    ServiceProcess m_service;
    std::optional<ServiceHostOverride> m_host;
    std::unique_ptr<ServiceClient> m_client;

    static TVyxUser User(const std::string &nick, const std::string &pw)
    {
        TVyxUser user = NewAccount(nick, pw, "Paris", "France", "1-010", 'W');
        user.EMail = "eve@mail.fr";
        return user;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.prepare(QStringLiteral("accountgame")));
        if (m_fixture.databaseUrl.isEmpty())
            QSKIP(qPrintable(m_fixture.skipReason));
        QString error;
        QVERIFY2(m_service.start(m_fixture.configPath, m_fixture.databaseUrl, &error), qPrintable(error));
        // The window reaches the service on its host, as the game does.
        m_host.emplace(m_service.port());
        ServiceConfig config;
        config.endpoints = ServiceClient::BuiltInEndpoints();
        m_client = std::make_unique<ServiceClient>(config);
    }

    void cleanupTestCase()
    {
        m_client.reset();
        m_host.reset();
        if (m_service.running())
            QCOMPARE(m_service.stop(), 0);
    }

    void ratedCycleInTheWindow()
    {
        QCOMPARE(m_client->wait(AccountCalls::Register(User("Eve", "secret2"))), RegisterResult::Created);
        // Eve has played 19 games of her cycle, 250 points so far, and 46 games
        // in all: those she left early count as games but not in the cycle.
        TVyxGame before;
        before.Kon = 46;
        before.KonL = 19;
        before.Score = 250;
        before.Best = 120;
        before.Sessions = 1;
        before.Rating = 12.5;
        QVERIFY(m_client->wait(AccountCalls::WriteStatistics("Eve", "secret2", before)));

        // The login another game of the folder remembered.
        ProgramFolder folder("Eve", "secret2");
        ProgramContext context; // the window's own settings and pictures
        RecordingWavePlayer wave;
        TForm1 form(folder.program);
        form.setWavePlayer(&wave);
        QStringList questions;
        form.setConfirm([&questions](const QString &q) {
            questions << q;
            return false;
        });
        AttentionLog attention;
        std::optional<TFormEndGame::Inputs> endScreen;
        form.setEndOfGame([&endScreen](const TFormEndGame::Inputs &in) { endScreen = in; });
        DrawnTableArt art;
        GameController game(form, art);
        game.SetWavePlayer(&wave);
        game.View().SetPause([](int) {});
        game.View().SetHeartbeatOverride(1);
        const std::unique_ptr<LocalGameEndSteps> steps = form.records().EndSteps(&wave);
        game.SetEndSteps(steps.get());

        // The account form opened from the slot: "Play global rating" on, closed.
        int forms = 0;
        QTimer watch;
        watch.setInterval(5);
        connect(&watch, &QTimer::timeout, [&] {
            if (auto *d = qobject_cast<TFormKing *>(QApplication::activeModalWidget())) {
                for (int k = 1; k <= 8; ++k)
                    if (d->button(k)->isEnabled()) {
                        QTest::mouseClick(d->button(k), Qt::LeftButton);
                        break;
                    }
            }
            if (auto *d = qobject_cast<TFAcc1 *>(QApplication::activeModalWidget())) {
                ++forms;
                QVERIFY(d->CheckBox2->isEnabled());
                d->CheckBox2->click();
                QCOMPARE(form.session().AccountMode, 3);
                d->accept();
            }
        });
        watch.start();

        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(form.Account != nullptr);
        QCOMPARE(form.session().AccountMode, 2);
        CurrentSettings().FlyCards = false;
        QTest::mouseClick(form.Image1, Qt::LeftButton);
        QVERIFY(form.MenuShown);
        QVERIFY(form.button(5)->text().startsWith(QStringLiteral("Eve")));

        QTest::mouseClick(form.button(5), Qt::LeftButton);
        QCOMPARE(forms, 1);
        // The service's news is shown once at start-up; nothing else asks for attention.
        attention.messages.removeAll(QStringLiteral("First news"));
        QVERIFY2(attention.messages.isEmpty(), qPrintable(attention.messages.join(QStringLiteral(" | "))));
        QVERIFY(!form.MenuShown);
        QCOMPARE(form.session().AccountMode, 3);
        QVERIFY(form.Account->RatedGameRunning);
        QVERIFY(game.Flow().State().Setup.RatedAccountGame);
        // The game's number among all the account's games; its place in the
        // cycle is the account's own count.
        QCOMPARE(game.Flow().State().Game.kon, 47);
        QCOMPARE(form.session().Counters.Kon, 47);
        QCOMPARE(form.session().Counters.AccountCycleGame, 20);
        // Meanwhile the service counts the game as a loss of 200.
        const GameStatsResult meanwhile = m_client->wait(AccountCalls::ReadStatistics("Eve", "secret2"));
        QCOMPARE(meanwhile.game.Kon, 47);
        QCOMPARE(meanwhile.game.KonL, 0);

        QElapsedTimer clock;
        clock.start();
        while (!form.MenuShown && clock.elapsed() < 300000) {
            const GameFlowState &s = game.Flow().State();
            if (form.button(7)->isVisible() && form.button(7)->isEnabled()) {
                QTest::mouseClick(form.button(7), Qt::LeftButton);
            } else if (form.button(8)->isVisible() && form.button(8)->isEnabled()) {
                QTest::mouseClick(form.button(8), Qt::LeftButton);
            } else if (s.Turn == 3 && s.StartButtonState == 2 && !s.OrderPending) {
                int slot = 0;
                for (int k = 1; k <= HandSlotsUsed && !slot; ++k)
                    if (!s.hand(3).card(k).isEmpty() && game.Flow().Legality(3, k) == Legality::Legal)
                        slot = k;
                QTest::mouseClick(form.ImageCards[3], Qt::LeftButton, {}, PointOnSlot(game.Table(), s.hand(3), slot));
            } else {
                QTest::qWait(1);
            }
        }
        QVERIFY2(form.MenuShown, "the rated game did not come back to the menu");
        const int gameScore = game.Flow().State().Game.finalScore;
        QTRY_VERIFY_WITH_TIMEOUT(endScreen.has_value(), 20000);

        // The service's record: the 20th game closed the cycle.
        const GameStatsResult after = m_client->wait(AccountCalls::ReadStatistics("Eve", "secret2"));
        QVERIFY(after.ok);
        QCOMPARE(after.game.Kon, 47);
        QCOMPARE(after.game.KonL, 0);
        QCOMPARE(after.game.Score, 0);
        QCOMPARE(after.game.Sessions, 2);
        QCOMPARE(after.game.Best, std::max(120, 250 + gameScore));
        const double total = (12.5 - 46.0 / 20) * 46 + gameScore;
        QVERIFY(qAbs(after.game.Rating - (total / 47 + 47.0 / 20)) < 0.01);
        // The cycle in the account table, first place, 25 Vyxs.
        const auto table = m_client->wait(WorldTableCalls::ReadTable(357));
        QVERIFY(table.ok);
        QCOMPARE(table.records[0].Nick, std::string("Eve"));
        QCOMPARE(table.records[0].Score, 250 + gameScore);
        QCOMPARE(table.records[0].City, std::string("Paris"));
        QCOMPARE(m_client->wait(AccountCalls::ReadBalance("Eve")).value, 25);
        QCOMPARE(endScreen->TopTenPlace, 1);
        QCOMPARE(endScreen->LastCycleScore, 250 + gameScore);
        QCOMPARE(endScreen->PrizeVyxs, 25);
        QCOMPARE(endScreen->AccountMode, 3);
        // Back on the menu, still signed in, the account slot again.
        QCOMPARE(form.session().AccountMode, 2);
        QVERIFY(!form.Account->RatedGameRunning);
        QVERIFY(form.button(5)->text().startsWith(QStringLiteral("Eve")));
        QVERIFY(questions.isEmpty());
        // The history's entry of the account game: the nick, the score and R''.
        const HistoryCheck history = CheckHistoryFile(folder.base / "History" / "Halvane_I0001.hst");
        QVERIFY(history.valid);
        QCOMPARE(history.entries, 1);
        const std::string &line = history.entryLines[0];
        QCOMPARE(line.substr(15, 4), std::string("Eve "));
        QCOMPARE(std::stoi(line.substr(69, 10)), gameScore);
        QCOMPARE(line[89], 'A');
        HisStr expected;
        expected.HRei = after.game.Rating;
        QCOMPARE(line.substr(79, 10), HistoryEntryLine(expected, "12:00", "01.01.2026").substr(79, 10));
    }

    // The account slot's figures come from the account's record: its games in
    // the running cycle (KonL) and the cycle's score, or all its games and the
    // rating. A rated game left early counts in Kon but not in KonL, so the two
    // differ and Kon modulo 20 is not the place in the cycle.
    void accountSlotShowsTheAccountsCycle_data()
    {
        QTest::addColumn<QString>("nick");
        QTest::addColumn<int>("displayMode");
        QTest::addColumn<QString>("tail");
        QTest::newRow("cycle and score") << QStringLiteral("Ivo") << 1 << QStringLiteral("      5      130");
        QTest::newRow("games and rating") << QStringLiteral("Ugo") << 2 << QStringLiteral("     47     3.25");
    }

    void accountSlotShowsTheAccountsCycle()
    {
        QFETCH(QString, nick);
        QFETCH(int, displayMode);
        QFETCH(QString, tail);
        const std::string name = nick.toStdString();
        QCOMPARE(m_client->wait(AccountCalls::Register(User(name, "secret6"))), RegisterResult::Created);
        // Two cycles, five games of the third and two games left unfinished.
        TVyxGame game;
        game.Kon = 47;
        game.KonL = 5;
        game.Score = 130;
        game.Sessions = 2;
        game.Rating = 3.25;
        QVERIFY(m_client->wait(AccountCalls::WriteStatistics(name, "secret6", game)));

        ProgramFolder folder(name, "secret6");
        CurrentSettings() = Settings{};
        AttentionLog attention; // the service's news at start-up
        TForm1 form(folder.program);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(form.Account != nullptr);
        QCOMPARE(form.session().AccountMode, 2);
        QTest::mouseClick(form.Image1, Qt::LeftButton);
        CurrentSettings().MenuDisplayMode = displayMode;
        form.ShowMainMenu();
        const QString caption = form.button(5)->text();
        QVERIFY2(caption.startsWith(nick) && caption.endsWith(tail), qPrintable(caption));
    }

    void leavingTheGameKeepsTheLoss()
    {
        QCOMPARE(m_client->wait(AccountCalls::Register(User("Max", "secret4"))), RegisterResult::Created);
        ProgramFolder folder("Max", "secret4");
        const std::filesystem::path &base = folder.base;
        ProgramContext context; // the window's own settings and pictures
        RecordingWavePlayer wave;
        TForm1 form(folder.program);
        form.setWavePlayer(&wave);
        form.setConfirm([](const QString &) { return true; });
        // The service's news at start-up is read and put away.
        AttentionLog attention;
        DrawnTableArt art;
        GameController game(form, art);
        game.SetWavePlayer(&wave);
        const std::unique_ptr<LocalGameEndSteps> steps = form.records().EndSteps(&wave);
        game.SetEndSteps(steps.get());
        form.setAccountForm([&form](bool) { form.session().AccountMode = 3; });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(form.Account != nullptr);
        QTest::mouseClick(form.Image1, Qt::LeftButton);
        const QByteArray clubBefore = ClubStore(base / "Halvane.clb").Load()->line(5).c_str();
        QTest::mouseClick(form.button(5), Qt::LeftButton);
        QVERIFY(!form.MenuShown);
        QCOMPARE(form.session().AccountMode, 3);
        form.QuitClick();
        QVERIFY(form.MenuShown);
        QCOMPARE(form.session().AccountMode, 2);
        QVERIFY(!form.Account->RatedGameRunning);
        QVERIFY(form.button(5)->text().startsWith(QStringLiteral("Max")));
        // The service keeps the game as the loss its start counted; the club file is untouched.
        const GameStatsResult stored = m_client->wait(AccountCalls::ReadStatistics("Max", "secret4"));
        QCOMPARE(stored.game.Kon, 1);
        QCOMPARE(stored.game.Rating, -199.95);
        QCOMPARE(QByteArray(ClubStore(base / "Halvane.clb").Load()->line(5).c_str()), clubBefore);
    }

    void startNotAcceptedGoesOffline()
    {
        // Signed in, then the service goes away before the game starts.
        ProgramFolder folder("Eve", "secret2");
        ProgramContext context; // the window's own settings and pictures
        RecordingWavePlayer wave;
        TForm1 form(folder.program);
        form.setWavePlayer(&wave);
        std::optional<AttentionLog> attention(std::in_place);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(form.Account != nullptr);
        QCOMPARE(form.session().AccountMode, 2);
        QTest::mouseClick(form.Image1, Qt::LeftButton);
        form.setAccountForm([&form](bool forGame) {
            QVERIFY(forGame);
            form.session().AccountMode = 3;
        });
        // The account endpoint moves to a port where nothing listens.
        form.service()->config().endpoints.AccountEndpoint = "http://127.0.0.1:9/vyx/account.php";
        QTest::mouseClick(form.button(5), Qt::LeftButton);
        const QStringList messages = attention->messages;
        attention.reset();
        QVERIFY(form.MenuShown);
        QCOMPARE(form.session().AccountMode, 1);
        QStringList shown = messages;
        shown.removeAll(QStringLiteral("First news")); // the service's news at start-up
        QCOMPARE(shown, QStringList({QStringLiteral("Could not connect to server!")}));
        int wrongs = 0;
        for (const auto &call : wave.calls)
            wrongs += call.name == "WWrongs";
        QCOMPARE(wrongs, 3);
        // Offline now: the fifth line is the club's again.
        QVERIFY(!AccountRecords::ShowsAccountSlot(form));
    }
};

QTEST_MAIN(TestAccountGame)
#include "test_accountgame.moc"
