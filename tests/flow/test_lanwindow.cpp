// The real main window as a LAN guest against a headless host on loopback:
// the welcome dialog in network mode and the waiting dialog answered by
// clicks, a whole game played through the window's buttons and hand, the
// chat line in use, and a game the host breaks off.

#include <QTest>

#include "app/GameController.h"
#include "app/GameSession.h"
#include "app/LanPlay.h"
#include "app/MenuRecords.h"
#include "app/TForm1.h"
#include "net/LanGuest.h"
#include "net/dialogs/TFormWait.h"
#include "online/client/ServiceClient.h"
#include "records/LocalGameEndSteps.h"
#include "records/TFormPassword.h"
#include "records/codec/ClubFile.h"
#include "records/codec/ClubStore.h"
#include "records/codec/PlayerLine.h"
#include "settings/Settings.h"
#include "table/DrawnTableArt.h"
#include "table/GameTable.h"
#include "table/ImageControl.h"
#include "table/TVyxCardsButton.h"
#include "table/WavePlayer.h"
#include "tests/flow/HandPoint.h"
#include "tests/net/LanTables.h"
#include "tests/online/FakeServiceServer.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTcpServer>
#include <QTemporaryDir>

using namespace halvane;

namespace {

struct LanWindow {
    ProgramContext context; // fresh settings and service slot for this window, gone last
    QTemporaryDir dir;
    GameSession session;
    std::unique_ptr<TForm1> form;
    RecordingWavePlayer wave;
    DrawnTableArt art;
    std::unique_ptr<GameController> game;
    std::unique_ptr<LocalGameEndSteps> endSteps;
    std::unique_ptr<test::LanTable> host;
    QTimer dialogWatch;
    QStringList shots;
    QStringList messages;
    quint16 port = 0;
    bool windowHosts = false;

    // The window joins a headless host, or (`asHost`) hosts a headless guest.
    explicit LanWindow(bool asHost = false) : windowHosts(asHost)
    {
        const std::filesystem::path base(dir.path().toStdString());
        ClubStore(base / "Halvane.clb").Save(ClubFile::Fresh());
        ClubStore(base / "Halvane.net").Save(ClubFile::Fresh());
        form = std::make_unique<TForm1>(dir.path(), context, session);
        game = std::make_unique<GameController>(*form, art);
        form->setWavePlayer(&wave);
        form->setConfirm([](const QString &) { return true; });
        form->setInform([this](const QString &m) { messages << m; });
        form->records().setLanListenAddress([] { return QStringLiteral("127.0.0.1"); });
        game->SetWavePlayer(&wave);
        endSteps = form->records().EndSteps(&wave);
        game->SetEndSteps(endSteps.get());
        game->View().SetPause([](int) {});
        game->View().SetHeartbeatOverride(1);

        host = std::make_unique<test::LanTable>(base / "host");
        if (windowHosts) {
            // A port that was free a moment ago, for the window to listen on.
            QTcpServer probe;
            if (probe.listen(QHostAddress::LocalHost, 0))
                port = probe.serverPort();
        } else {
            host->host = std::make_unique<LanHost>("Hostes");
            if (host->host->listen(0, QHostAddress::LocalHost))
                port = host->host->port();
        }

        // The welcome dialog and the waiting dialog, answered as a person would.
        dialogWatch.setInterval(20);
        QObject::connect(&dialogWatch, &QTimer::timeout, [this] { AnswerDialogs(); });
        dialogWatch.start();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("Halvane.ini"))));
        CurrentSettings().FlyCards = false;
        CurrentSettings().NetGame = true;
    }

    void Shot(QWidget *w, const QString &name)
    {
        const QString path = QDir::temp().filePath(QStringLiteral("halvane-lan-%1.png").arg(name));
        w->grab().save(path);
        shots << path;
    }

    void AnswerDialogs()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *wait = qobject_cast<TFormWait *>(modal)) {
            // The host starts once its guest is seated.
            if (!shots.contains(QDir::temp().filePath(QStringLiteral("halvane-lan-waiting.png"))))
                Shot(wait, QStringLiteral("waiting"));
            if (wait->Button1->isEnabled()) {
                Shot(wait, QStringLiteral("waiting-seated"));
                QTest::mouseClick(wait->Button1, Qt::LeftButton);
            }
            return;
        }
        if (windowHosts) {
            if (auto *welcome = qobject_cast<TFormPassword *>(modal)) {
                if (welcome->Edit1->text() == QStringLiteral("Hostes"))
                    return;
                welcome->Edit1->setText(QStringLiteral("Hostes"));
                QTest::mouseClick(welcome->RadioServer, Qt::LeftButton);
                welcome->Edit5->setText(QString::number(port));
                QTest::mouseClick(welcome->Button1, Qt::LeftButton);
                // The headless guest knocks once the window listens.
                QTimer::singleShot(300, [this] {
                    host->guest = std::make_unique<LanGuest>("Gast");
                    host->guest->join(QStringLiteral("127.0.0.1"), port);
                });
            }
            return;
        }
        if (auto *welcome = qobject_cast<TFormPassword *>(modal)) {
            if (welcome->Edit1->text() == QStringLiteral("Gast"))
                return;
            welcome->Edit1->setText(QStringLiteral("Gast"));
            QTest::mouseClick(welcome->RadioClient, Qt::LeftButton);
            welcome->Edit4->setText(QStringLiteral("127.0.0.1"));
            welcome->Edit5->setText(QString::number(port));
            Shot(welcome, QStringLiteral("welcome"));
            QTest::mouseClick(welcome->Button1, Qt::LeftButton);
        }
    }

    const GameFlowState &state() { return game->Flow().State(); }
    bool clickable(int k) { return form->button(k)->isVisible() && form->button(k)->isEnabled(); }

    // Into the game from the menu: "New Player", the dialogs; then the host starts.
    bool Join()
    {
        QTest::mouseClick(form->Image1, Qt::LeftButton);
        if (!form->MenuShown)
            return false;
        QTimer::singleShot(0, [this] { QTest::mouseClick(form->button(6), Qt::LeftButton); });
        if (!QTest::qWaitFor([this] { return !form->MenuShown; }, 10000))
            return false;
        if (!QTest::qWaitFor([this] { return host->host->GuestCount() == 0; }, 10000))
            return false;
        host->Link(false);
        host->Start(GameOptions{});
        host->ticks.start();
        return QTest::qWaitFor([this] { return !state().DealPending && state().StartButtonState == 1; }, 10000);
    }

    // Into the game as its host: the guest is seated, the window deals.
    bool Host()
    {
        QTest::mouseClick(form->Image1, Qt::LeftButton);
        if (!form->MenuShown)
            return false;
        QTimer::singleShot(0, [this] { QTest::mouseClick(form->button(6), Qt::LeftButton); });
        if (!QTest::qWaitFor([this] { return !form->MenuShown; }, 20000))
            return false;
        if (!QTest::qWaitFor([this] { return host->guest && host->guest->seated(); }, 10000))
            return false;
        host->Link(false);
        host->Start(GameOptions{});
        host->ticks.start();
        return QTest::qWaitFor([this] { return host->flow.State().GameRunning; }, 10000);
    }

    // One step of the person at the window: an enabled button or a legal card.
    void Click()
    {
        if (clickable(7)) {
            QTest::mouseClick(form->button(7), Qt::LeftButton);
            return;
        }
        if (clickable(8)) {
            QTest::mouseClick(form->button(8), Qt::LeftButton);
            return;
        }
        const GameFlowState &s = state();
        if (s.Turn == 3 && s.StartButtonState == 2 && !s.OrderPending && !game->Flow().Busy())
            for (int slot = 1; slot <= HandSlotsUsed; ++slot)
                if (game->Flow().Legality(3, slot) == Legality::Legal) {
                    QTest::mouseClick(form->ImageCards[3], Qt::LeftButton, {},
                                      PointOnSlot(game->Table(), s.hand(3), slot));
                    return;
                }
    }
};

bool Played(const RecordingWavePlayer &wave, const std::string &name)
{
    return std::any_of(wave.calls.begin(), wave.calls.end(), [&name](const auto &c) { return c.name == name; });
}

int Colours(const QImage &image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

} // namespace

class TestLanWindow : public QObject
{
    Q_OBJECT

private slots:
    // A whole LAN game at the window against a headless host and its computer.
    void wholeGameAsGuest()
    {
        LanWindow w;
        QVERIFY(w.port != 0);
        QVERIFY(w.Join());
        QCOMPARE(w.session.Kind, TableKind::LanGuest);
        QCOMPARE(w.session.OwnNetworkSeat, 2);
        QVERIFY(w.game->Lan());
        QCOMPARE(w.state().Names[1], std::string("Hostes"));
        QCOMPARE(w.state().Names[0], std::string("PC"));
        QVERIFY(w.form->Edit1->isVisible() && w.form->Edit1->isEnabled());
        QCOMPARE(w.form->Edit1->maxLength(), 15);

        // The chat: a line typed here, one from the host.
        QTest::keyClicks(w.form->Edit1, QStringLiteral("Hello, host!"));
        QTest::mouseClick(w.form->BitBtn1, Qt::LeftButton);
        QVERIFY(w.form->Edit1->text().isEmpty());
        QStringList heard;
        QObject::connect(w.host->host.get(), &LanHost::chatReceived,
                         [&heard](int seat, const QByteArray &t) { heard << QString::number(seat) + QString::fromLatin1(t); });
        QTRY_COMPARE(heard, QStringList{QStringLiteral("2Hello, host!")});
        w.host->host->sendChat("Good luck to you all");
        QTRY_COMPARE(int(w.game->ChatBoard().lines().size()), 2);
        QVERIFY(Played(w.wave, "WToMenK"));
        auto *memo = w.form->findChild<ImageControl *>(QStringLiteral("ImageMemo"));
        QVERIFY(memo && memo->isVisible());
        QVERIFY(Colours(memo->picture()) > 4);

        bool tableShot = false;
        QElapsedTimer clock;
        clock.start();
        while (!w.form->MenuShown && clock.elapsed() < 180000) {
            if (!tableShot && w.state().Deal.trickNumber == 2) {
                w.Shot(w.form.get(), QStringLiteral("table-chat"));
                tableShot = true;
            }
            w.Click();
            QTest::qWait(2);
        }
        QVERIFY(w.form->MenuShown);
        QVERIFY(tableShot);
        QTRY_VERIFY(!w.host->flow.State().GameRunning);
        QVERIFY(w.host->flow.State().GameFinished);
        QCOMPARE(w.host->interruptions, 0);
        QVERIFY(w.messages.isEmpty());
        // The guest's line is in its network club file; the local one is untouched.
        const auto net = ClubStore(std::filesystem::path(w.dir.filePath("Halvane.net").toStdString())).Load();
        QVERIFY(net);
        const auto line = PlayerLine::Parse(net->line(1));
        QVERIFY(line);
        QCOMPARE(TrimmedName(line->name), std::string("Gast"));
        QCOMPARE(line->games, 1);
        const auto local = ClubStore(std::filesystem::path(w.dir.filePath("Halvane.clb").toStdString())).Load();
        QVERIFY(local && local->line(1) == ClubFile::Fresh().line(1));
        qInfo() << "screenshots:" << w.shots;
    }

    // The window hosts a whole game for a headless guest, its computer in the
    // third seat; the end-of-game report carries the session, not the score.
    void wholeGameAsHost()
    {
        LanWindow w(true);
        QVERIFY(w.port != 0);
        FakeServiceServer service;
        service.answerBody("/stat", "ok");
        ServiceConfig config;
        config.endpoints.StatisticsEndpoint = service.stdUrl("/stat");
        w.form->serviceSlot().client = std::make_unique<ServiceClient>(config);

        QVERIFY(w.Host());
        QCOMPARE(w.session.Kind, TableKind::LanHost);
        QCOMPARE(w.session.OwnNetworkSeat, 1);
        QVERIFY(!w.session.SecondGuest);
        QCOMPARE(w.host->lanSeat, 2);
        QCOMPARE(w.host->flow.State().Names[1], std::string("Hostes"));

        QElapsedTimer clock;
        clock.start();
        while (!w.form->MenuShown && clock.elapsed() < 180000) {
            w.Click();
            QTest::qWait(2);
        }
        QVERIFY(w.form->MenuShown);
        QTRY_VERIFY(!w.host->flow.State().GameRunning);
        QVERIFY(w.host->flow.State().GameFinished);
        QCOMPARE(w.host->interruptions, 0);
        QVERIFY(w.messages.isEmpty());
        // Both tables saw the same game.
        QCOMPARE(w.host->finalByLanSeat[0] + w.host->finalByLanSeat[1] + w.host->finalByLanSeat[2], 0);
        QCOMPARE(w.state().Game.gameScore[2], w.host->finalByLanSeat[0]);

        QTRY_VERIFY(std::any_of(service.requests.begin(), service.requests.end(),
                                [](const auto &r) { return r.body.contains("R1="); }));
        const auto report = std::find_if(service.requests.begin(), service.requests.end(),
                                         [](const auto &r) { return r.body.contains("R1="); });
        QVERIFY(report->body.contains("R1=0&R2=0&R3=0&R4=0&R5=1&R6=0&"));
        qInfo() << "screenshots:" << w.shots;
    }

    // The host goes away mid-game: "WWrongs", the message, the menu.
    void hostDropsMidGame()
    {
        LanWindow w;
        QVERIFY(w.Join());
        QElapsedTimer clock;
        clock.start();
        while (w.state().Deal.trickNumber < 3 && clock.elapsed() < 60000) {
            w.Click();
            QTest::qWait(2);
        }
        w.host->ticks.stop();
        w.host->link->Leave();
        QTRY_VERIFY(w.form->MenuShown);
        QCOMPARE(w.messages.size(), 1);
        QVERIFY(w.messages.front().contains(QStringLiteral("has interrupted game!")));
        QVERIFY(w.messages.front().contains(QStringLiteral("Press OK for exit to the main menu...")));
        QVERIFY(Played(w.wave, "WWrongs"));
        QVERIFY(!w.state().GameRunning);
        QVERIFY(w.form->Timer1->isActive());
        QCOMPARE(w.form->Timer1->interval(), 20);
        QVERIFY(!w.game->Lan());
        QVERIFY(!w.form->Edit1->isEnabled());
    }

    // A host that stops answering does not hold the guest: "Exit to menu" leaves.
    void guestLeavesSilentHost()
    {
        LanWindow w;
        QVERIFY(w.Join());
        w.host->ticks.stop(); // the host answers nothing from here on
        w.form->QuitClick();
        QVERIFY(w.form->MenuShown);
        QVERIFY(!w.game->Lan());
        QVERIFY(w.messages.isEmpty());
        // The host sees the guest go.
        QTRY_COMPARE(w.host->interruptions, 1);
    }
};

QTEST_MAIN(TestLanWindow)
#include "test_lanwindow.moc"
