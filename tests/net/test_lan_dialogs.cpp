// The dialogs of network play: the welcome dialog in network mode and the
// waiting dialog, driven as a person would, with real loopback sessions
// behind the waiting dialog; screenshots land in build/screenshots.

#include <QTest>

#include <QFontMetrics>

#include "net/LanGuest.h"
#include "net/LanHost.h"
#include "net/dialogs/LanSetupSteps.h"
#include "net/dialogs/TFormWait.h"
#include "records/TFormPassword.h"
#include "settings/Settings.h"
#include "table/Dictionary.h"
#include "table/TVyxCardsButton.h"
#include "table/phrases/LanPhrases.h"
#include "table/phrases/LoginPhrases.h"
#include "table/phrases/NoticePhrases.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>

#include <memory>

using namespace halvane;

namespace {

// Builds the screenshot folder from the HALVANE_PROGRAM_DIR macro, one level up and into
// "screenshots", and creates it with any missing parents; a failure to create it is not checked
// here and shows up only when a save in Shoot fails.
QString ShotFolder()
{
    const QString dir = QStringLiteral(HALVANE_PROGRAM_DIR) + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    return dir;
}

// Saves a PNG of the widget as drawn, named after `name`; QVERIFY inside a void helper only ends
// the helper, so a failed wait or save is reported but the calling test carries on.
void Shoot(QWidget &widget, const QString &name)
{
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QVERIFY(widget.grab().toImage().save(ShotFolder() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Collects what the welcome dialog hands to its hooks (messages it would show, links it would
// open, LAN set-ups it would start) so a test can check them instead of seeing a window or
// starting a session.
struct Welcome {
    std::unique_ptr<TFormPassword> dialog;
    QStringList messages;
    QList<QUrl> opened;
    struct Start {
        int lanSeat;
        std::string address;
        int port;
    };
    std::vector<Start> started;
};

std::unique_ptr<Welcome> NetworkWelcome(const std::string &suggested = "Mr.X")
{
    auto w = std::make_unique<Welcome>();
    w->dialog = std::make_unique<TFormPassword>(TFormPassword::Mode::NewPlayer, "", "", suggested);
    Welcome *raw = w.get();
    w->dialog->setShowMessage([raw](const QString &text) { raw->messages << text; });
    w->dialog->setOpenUrl([raw](const QUrl &url) { raw->opened << url; });
    w->dialog->setStartLan([raw](int seat, const std::string &address, int port) {
        raw->started.push_back({seat, address, port});
    });
    w->dialog->setAddressSource([] { return QStringList{"192.168.1.20", "10.0.0.7"}; });
    w->dialog->setNetworkMode("127.0.0.1", "25666", 1);
    return w;
}

} // namespace

// Each private slot is one test, run in order; init runs before every one of them.
class TestLanDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Puts every test on the same language, so the dialog texts compared below are the same
    // whatever an earlier test chose.
    void init() { SetLanguageIndex(0); }

    void welcomeOpensAsHost()
    {
        auto w = NetworkWelcome();
        TFormPassword &d = *w->dialog;
        QCOMPARE(d.Edit1->maxLength(), 6);
        QCOMPARE(d.Edit1->text(), QStringLiteral("Mr.X"));
        QVERIFY(d.RadioServer->isChecked());
        QCOMPARE(d.RadioServer->text(), QStringLiteral("Server create the game"));
        QCOMPARE(d.RadioClient->text(), QStringLiteral("Client enters to game"));
        QCOMPARE(d.LanSeat(), 1);
        QVERIFY(!d.Edit4->isEnabled());
        QVERIFY(d.Edit4->text().isEmpty());
        QCOMPARE(d.Edit5->text(), QStringLiteral("25666"));
        QCOMPARE(d.Edit5->maxLength(), 5);
        QCOMPARE(d.Edit4->maxLength(), 20);
        QVERIFY(!d.SpinEdit1->isEnabled());
        QCOMPARE(d.SpinEdit1->value(), 1);
        QCOMPARE(d.Button3->text(), QStringLiteral("To receive the IP-addresses"));
        // isVisible is false for any widget whose window has not been shown, so the hidden address
        // boxes can only be checked after show().
        d.show();
        for (QLineEdit *box : d.EditIP)
            QVERIFY(!box->isVisible());
    }

    // A last name that does not fit the six characters gives way to "Mr.X".
    void longNameGivesWay()
    {
        // "Alexander" has nine characters, more than the six Edit1 takes, so the suggestion is
        // dropped; "Olga" has four and is kept.
        auto w = NetworkWelcome("Alexander");
        QCOMPARE(w->dialog->Edit1->text(), QStringLiteral("Mr.X"));
        auto fits = NetworkWelcome("Olga");
        QCOMPARE(fits->dialog->Edit1->text(), QStringLiteral("Olga"));
    }

    void clientTakesTheAddress()
    {
        auto w = NetworkWelcome();
        TFormPassword &d = *w->dialog;
        d.RadioClient->setChecked(true);
        QCOMPARE(d.LanSeat(), 2);
        QVERIFY(d.Edit4->isEnabled());
        QCOMPARE(d.Edit4->text(), QStringLiteral("127.0.0.1"));
        QTest::keyClicks(d.Edit4, "5");
        QCOMPARE(d.LanServerAddress(), std::string("127.0.0.15"));
        // A letter is undone at once: the box returns to the last good address.
        QTest::keyClicks(d.Edit4, "x");
        QCOMPARE(d.Edit4->text(), QStringLiteral("127.0.0.15"));
        d.RadioServer->setChecked(true);
        QVERIFY(d.Edit4->text().isEmpty());
        // Choosing the host empties the box, but the address typed last is still what
        // LanServerAddress returns.
        QCOMPARE(d.LanServerAddress(), std::string("127.0.0.15"));
    }

    void portTakesDigitsOnly()
    {
        auto w = NetworkWelcome();
        TFormPassword &d = *w->dialog;
        d.Edit5->setFocus();
        // Moves the cursor to the end without selecting, so the backspace takes the last digit:
        // "25666" becomes "2566", and "7" later makes "25667".
        d.Edit5->end(false);
        QTest::keyClick(d.Edit5, Qt::Key_Backspace);
        QCOMPARE(d.LanServerPort(), std::string("2566"));
        QTest::keyClicks(d.Edit5, "a");
        QCOMPARE(d.Edit5->text(), QStringLiteral("2566"));
        QTest::keyClicks(d.Edit5, "7");
        QCOMPARE(d.LanServerPort(), std::string("25667"));
    }

    void addressBoxes()
    {
        auto w = NetworkWelcome();
        TFormPassword &d = *w->dialog;
        d.show();
        // Pressing Button3 asks the address source and fills the boxes in order; with no public
        // address set, the third box holds the "not known" phrase.
        QTest::mouseClick(d.Button3, Qt::LeftButton);
        QCOMPARE(d.EditIP[0]->text(), QStringLiteral("192.168.1.20"));
        QCOMPARE(d.EditIP[1]->text(), QStringLiteral("10.0.0.7"));
        QCOMPARE(d.EditIP[2]->text(), Phrase(ph::PublicAddressNotKnown));
        // The whole text is seen, not cut by its box.
        QVERIFY(QFontMetrics(d.EditIP[2]->font()).horizontalAdvance(d.EditIP[2]->text())
                <= d.EditIP[2]->contentsRect().width() - 4);
        QCOMPARE(d.EditIP[3]->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(d.EditIP[3]->toolTip(), QStringLiteral("Loop"));
        QVERIFY(d.EditIP[3]->isVisible() && d.EditIP[3]->isReadOnly());
        // Two local addresses, the public line and loopback fill four boxes, so the fifth stays
        // hidden.
        QVERIFY(!d.EditIP[4]->isVisible());
        Shoot(d, QStringLiteral("welcome_network_host"));
        d.RadioClient->setChecked(true);
        Shoot(d, QStringLiteral("welcome_network_client"));
        // Six boxes at most: a machine with many interfaces fills them all.
        d.setAddressSource([] { return QStringList{"1.1.1.1", "2.2.2.2", "3.3.3.3", "4.4.4.4", "5.5.5.5", "6.6.6.6", "7.7.7.7"}; });
        d.setPublicAddress(QStringLiteral("203.0.113.5"), QStringLiteral("http://service.example/get_ip.php"));
        QTest::mouseClick(d.Button3, Qt::LeftButton);
        QCOMPARE(d.EditIP[5]->text(), QStringLiteral("6.6.6.6"));
        // With one local address the public address comes second, with its service link as the
        // tooltip, and the list ends before the fourth box.
        d.setAddressSource([] { return QStringList{"1.1.1.1"}; });
        QTest::mouseClick(d.Button3, Qt::LeftButton);
        QCOMPARE(d.EditIP[1]->text(), QStringLiteral("203.0.113.5"));
        QCOMPARE(d.EditIP[1]->toolTip(), QStringLiteral("http://service.example/get_ip.php"));
        QVERIFY(!d.EditIP[3]->isVisible());
    }

    void helpOpensTheRouterDocument()
    {
        auto w = NetworkWelcome();
        // Button4 goes through the open-URL hook, so the test sees the link rather than a browser
        // opening.
        QTest::mouseClick(w->dialog->Button4, Qt::LeftButton);
        QCOMPARE(w->opened.size(), 1);
        QVERIFY(w->opened.front().isLocalFile());
        QVERIFY(w->opened.front().toLocalFile().endsWith(QStringLiteral("/Help/RouterHelp.html")));
    }

    // One row per check of Button1: the message column holds the one message expected, and an
    // empty message means the LAN set-up starts with no message.
    void confirmation_data()
    {
        QTest::addColumn<bool>("client");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("message"); // empty: the LAN set-up starts
        const QString badIp = QStringLiteral("Incorrect IP-address!");
        const QString badPort = QStringLiteral("Incorrect Port!");
        QTest::newRow("empty name") << false << "" << "" << "25666" << "Incorrect name!";
        QTest::newRow("host") << false << "Ann" << "" << "25666" << "";
        QTest::newRow("host, empty port") << false << "Ann" << "" << "" << badPort;
        // 70000 is above 65535, the largest TCP port, and port 0 is refused as well.
        QTest::newRow("host, port 70000") << false << "Ann" << "" << "70000" << badPort;
        QTest::newRow("host, port 0") << false << "Ann" << "" << "0" << badPort;
        QTest::newRow("client") << true << "Ann" << "192.168.0.1" << "25666" << "";
        QTest::newRow("client, short groups") << true << "Ann" << "1.2.3.4" << "80" << "";
        QTest::newRow("leading dot") << true << "Ann" << ".1.2.3" << "25666" << badIp;
        QTest::newRow("doubled dot") << true << "Ann" << "1..2.3" << "25666" << badIp;
        QTest::newRow("trailing dot") << true << "Ann" << "1.2.3." << "25666" << badIp;
        QTest::newRow("four-character group") << true << "Ann" << "1234.1.1.1" << "25666" << badIp;
        QTest::newRow("three groups") << true << "Ann" << "1.2.3" << "25666" << badIp;
        QTest::newRow("five groups") << true << "Ann" << "1.2.3.4.5" << "25666" << badIp;
        QTest::newRow("client, empty port") << true << "Ann" << "1.2.3.4" << "" << badPort;
    }
    void confirmation()
    {
        QFETCH(bool, client);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(QString, message);
        auto w = NetworkWelcome();
        TFormPassword &d = *w->dialog;
        d.Edit1->setText(name);
        // The second and third boxes are filled alike in every row, so that only the name, address
        // and port vary.
        d.Edit2->setText(QStringLiteral("12345"));
        d.Edit3->setText(QStringLiteral("12345"));
        (client ? d.RadioClient : d.RadioServer)->setChecked(true);
        if (client)
            d.Edit4->setText(address);
        d.Edit5->setText(port);
        QSignalSpy accepted(&d, &QDialog::accepted);
        // Calls the confirm handler directly; a rejected row must produce exactly its one message
        // and start nothing.
        d.Button1Click();
        if (!message.isEmpty()) {
            QCOMPARE(w->messages, QStringList{message});
            QVERIFY(w->started.empty());
            return;
        }
        QVERIFY(w->messages.isEmpty());
        QCOMPARE(w->started.size(), size_t(1));
        QCOMPARE(w->started[0].lanSeat, client ? 2 : 1);
        // The host starts with an empty address and seat 1; a client passes the address it typed
        // and seat 2.
        QCOMPARE(QString::fromStdString(w->started[0].address), client ? address : QString());
        QCOMPARE(w->started[0].port, port.toInt());
        // The dialog waits for the waiting dialog's end.
        QCOMPARE(accepted.count(), 0);
        // The dialog is accepted only when the wait ends well: a false end leaves it open, a true
        // one accepts it once.
        d.LanWaitFinished(false);
        QCOMPARE(accepted.count(), 0);
        d.LanWaitFinished(true);
        QCOMPARE(accepted.count(), 1);
    }

    void waitingHost()
    {
        LanHost host("Hostess");
        QVERIFY(host.listen(0, QHostAddress::LocalHost));
        TFormWait wait(TFormWait::Role::Host);
        wait.attach(host);
        wait.show();
        QCOMPARE(wait.windowTitle(), QStringLiteral("Please, wait..."));
        QCOMPARE(wait.Label1->text(), QStringLiteral("Expectation of connection of other players..."));
        QVERIFY(!wait.Label2->isVisible() && !wait.Label3->isVisible() && !wait.Label4->isVisible());
        // With no guest yet the host cannot start (Button1 off) but may cancel (Button2 on); the
        // first guest turns both around.
        QVERIFY(!wait.Button1->isEnabled());
        QVERIFY(wait.Button2->isEnabled());
        QCOMPARE(wait.Timer1->interval(), 1000);
        Shoot(wait, QStringLiteral("wait_host_empty"));

        LanGuest first("Ann");
        first.join(QStringLiteral("127.0.0.1"), host.port());
        // QTRY_VERIFY keeps the event loop running until the host's session has seen the guest and
        // the wait dialog has shown its line.
        QTRY_VERIFY(wait.Label2->isVisible());
        QCOMPARE(wait.Label2->text(), QStringLiteral("The second player was connected..."));
        QVERIFY(!wait.Label3->isVisible());
        QVERIFY(wait.Button1->isEnabled());
        QVERIFY(!wait.Button2->isEnabled());
        LanGuest second("Bob");
        second.join(QStringLiteral("127.0.0.1"), host.port());
        QTRY_VERIFY(wait.Label3->isVisible());
        QCOMPARE(wait.Label3->text(), QStringLiteral("The third player was connected..."));
        QVERIFY(!wait.Label4->isVisible());
        Shoot(wait, QStringLiteral("wait_host_two_guests"));
        QSignalSpy accepted(&wait, &QDialog::accepted);
        QTest::mouseClick(wait.Button1, Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
    }

    // Cancelling the host's wait closes the listening socket.
    void cancelClosesTheSocket()
    {
        LanHost host("Hostess");
        QVERIFY(host.listen(0, QHostAddress::LocalHost));
        const quint16 port = host.port();
        TFormWait wait(TFormWait::Role::Host);
        wait.attach(host);
        wait.show();
        // Cancelling must stop listening: a guest that then tries the same port gets joinFailed
        // within five seconds.
        QTest::mouseClick(wait.Button2, Qt::LeftButton);
        LanGuest late("Ann");
        QSignalSpy failed(&late, &LanGuest::joinFailed);
        late.join(QStringLiteral("127.0.0.1"), port);
        QVERIFY(failed.wait(5000));
    }

    void waitingGuestIsSeated()
    {
        LanHost host("Hostess");
        QVERIFY(host.listen(0, QHostAddress::LocalHost));
        LanGuest guest("Ann");
        TFormWait wait(TFormWait::Role::Guest);
        wait.attach(guest);
        QCOMPARE(wait.Label1->text(), QStringLiteral("Expectation of game..."));
        QSignalSpy accepted(&wait, &QDialog::accepted);
        guest.join(QStringLiteral("127.0.0.1"), host.port());
        // open() shows the dialog without blocking, so the loop keeps running and the dialog
        // accepts itself once the guest is seated.
        wait.open();
        QTRY_COMPARE(accepted.count(), 1);
        QVERIFY(guest.seated());
    }

    void waitingGuestFindsNoGame()
    {
        // Listening on port 0 gets a free port from the system; closing it at once leaves a port
        // where no game is listening.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        LanGuest guest("Ann");
        TFormWait wait(TFormWait::Role::Guest);
        wait.attach(guest);
        guest.join(QStringLiteral("127.0.0.1"), port);
        wait.show();
        // The failed join is turned into this label text; cancelling then rejects the dialog and
        // leaves the guest unconnected.
        QTRY_COMPARE(wait.Label1->text(), QStringLiteral("There are no accessible games"));
        Shoot(wait, QStringLiteral("wait_guest_no_games"));
        QSignalSpy rejected(&wait, &QDialog::rejected);
        QTest::mouseClick(wait.Button2, Qt::LeftButton);
        QCOMPARE(rejected.count(), 1);
        QVERIFY(!guest.connected());
    }

    // From the welcome dialog to a seated table: a host and a guest confirm
    // their welcome dialogs, the guest's wait ends with its seat, the host's with "Ok".
    void welcomeToTable()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const QString port = QString::number(probe.serverPort());
        // The probe is closed before the host's steps listen on that same port.
        probe.close();

        auto hostWelcome = NetworkWelcome();
        LanSetupSteps hostSteps;
        hostSteps.setListenAddress(QStringLiteral("127.0.0.1"));
        hostSteps.attach(*hostWelcome->dialog, [&] { return hostWelcome->dialog->name(); });
        TFormPassword &h = *hostWelcome->dialog;
        // "Hostes" is six characters, the longest name Edit1 takes.
        h.Edit1->setText(QStringLiteral("Hostes"));
        h.Edit5->setText(port);
        QSignalSpy hostAccepted(&h, &QDialog::accepted);
        QTest::mouseClick(h.Button1, Qt::LeftButton);
        QVERIFY(hostSteps.waitDialog());
        QVERIFY(hostSteps.waitDialog()->isVisible());

        auto guestWelcome = NetworkWelcome();
        LanSetupSteps guestSteps;
        guestSteps.attach(*guestWelcome->dialog, [&] { return guestWelcome->dialog->name(); });
        TFormPassword &g = *guestWelcome->dialog;
        g.Edit1->setText(QStringLiteral("Ann"));
        g.RadioClient->setChecked(true);
        g.Edit4->setText(QStringLiteral("127.0.0.1"));
        g.Edit5->setText(port);
        QSignalSpy guestAccepted(&g, &QDialog::accepted);
        QTest::mouseClick(g.Button1, Qt::LeftButton);
        // The guest's welcome dialog is accepted once the guest is seated; the host's stays open
        // until its wait dialog's Ok.
        QTRY_COMPARE(guestAccepted.count(), 1);

        TFormWait *wait = hostSteps.waitDialog();
        QTRY_VERIFY(wait->Button1->isEnabled());
        QCOMPARE(hostAccepted.count(), 0);
        QTest::mouseClick(wait->Button1, Qt::LeftButton);
        QCOMPARE(hostAccepted.count(), 1);
        const auto host = hostSteps.takeHost();
        const auto guest = guestSteps.takeGuest();
        QVERIFY(host && guest);
        QCOMPARE(host->GuestCount(), 0);
        QCOMPARE(guest->seatNames().at(2), std::string("Hostes"));
        // As the guest sees the table, the host sits at seat 2 and the guest at seat 3, its name
        // padded with spaces to six characters.
        QCOMPARE(guest->seatNames().at(3), std::string("Ann   "));
        QCOMPARE(g.LanServerPort(), port.toStdString());
    }

    // A seated guest who leaves before the game begins ends the host's wait.
    void guestLeavesTheWait()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const int port = probe.serverPort();
        probe.close();
        auto w = NetworkWelcome();
        LanSetupSteps steps;
        QStringList messages;
        steps.setShowMessage([&messages](const QString &text) { messages << text; });
        steps.setListenAddress(QStringLiteral("127.0.0.1"));
        steps.attach(*w->dialog, [] { return std::string("Host"); });
        w->dialog->Edit5->setText(QString::number(port));
        QTest::mouseClick(w->dialog->Button1, Qt::LeftButton);
        QVERIFY(steps.waitDialog());
        QSignalSpy finished(&steps, &LanSetupSteps::finished);
        {
            LanGuest guest("Ann");
            guest.join(QStringLiteral("127.0.0.1"), quint16(port));
            QTRY_VERIFY(guest.seated());
            QTRY_VERIFY(steps.waitDialog()->Button1->isEnabled());
        }
        QTRY_COMPARE(finished.count(), 1);
        // The finished signal carries false, the interruption message is shown once, no host
        // session is handed out and the welcome dialog is not accepted.
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(messages, QStringList{QStringLiteral("One of player has interrupted game!")});
        QVERIFY(!steps.takeHost());
        QVERIFY(!w->dialog->result());
        // The port is free again: hosting can start over.
        QTest::qWait(50);
        QTcpServer again;
        QVERIFY2(again.listen(QHostAddress::LocalHost, quint16(port)), qPrintable(again.errorString()));
    }

    // A port another program holds is named at once; nothing waits in vain.
    void busyPort()
    {
        // The holder keeps the port busy for the whole test, so the host's listen on it fails.
        QTcpServer holder;
        QVERIFY(holder.listen(QHostAddress::LocalHost, 0));
        auto w = NetworkWelcome();
        LanSetupSteps steps;
        QStringList messages;
        steps.setShowMessage([&messages](const QString &text) { messages << text; });
        steps.setListenAddress(QStringLiteral("127.0.0.1"));
        steps.attach(*w->dialog, [] { return std::string("Host"); });
        w->dialog->Edit5->setText(QString::number(holder.serverPort()));
        QSignalSpy accepted(w->dialog.get(), &QDialog::accepted);
        QTest::mouseClick(w->dialog->Button1, Qt::LeftButton);
        // The message comes synchronously within the click, and no wait dialog is opened.
        QCOMPARE(messages, QStringList{Phrase(ph::PortInUse)});
        QVERIFY(!steps.waitDialog());
        QVERIFY(!steps.takeHost());
        QCOMPARE(accepted.count(), 0);
    }
};

// Generates main, which creates the application object the widgets need and runs every private
// slot of the class.
QTEST_MAIN(TestLanDialogs)
#include "test_lan_dialogs.moc"
