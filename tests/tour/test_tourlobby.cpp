/*
 * Drives the tournament lobby dialog, TFTour3, and the top-ten form against a real service process
 * on loopback. initTestCase rewrites the service configuration, starts the service, reads its
 * endpoints and registers the accounts. Each test builds Lobby helpers that record what the dialog
 * asks of its table connection, the messages it shows and the sounds it plays. Seats are checked
 * both in the dialog and directly on the service through m_client. All tests share one service and
 * database, so they clear the tables they use first. They run in declaration order: topTen relies
 * on results reported in resultsPanel, and serviceGoesAway stops the service, so it must stay
 * last.
 */
#include <QTest>

#include "../service/ServiceFixture.h"

#include "online/client/ServiceClient.h"
#include "online/codec/AccountCalls.h"
#include "online/codec/GameServerCalls.h"
#include "online/dialogs/TFTour3.h"
#include "online/dialogs/TFormTourTop10.h"
#include "settings/Settings.h"
#include "table/Balloons.h"
#include "table/DialogLook.h"
#include "table/ImageControl.h"
#include "table/TVyxCardsButton.h"
#include "table/WavePlayer.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

using namespace halvane;
using namespace halvane::service::test;

namespace {

// Game id sent with every seat and results call. The field name in report()'s body carries the
// same number.
constexpr int Gid = 57;

// What the lobby asked of its table connection.
struct LinkLog {
    // One entry per open request, holding the host, port, table and seat the lobby asked for.
    struct Opened {
        std::string host;
        int port = 0, table = 0, seat = 0;
    };
    std::vector<Opened> opened;
    // Counts the calls to the leave callback.
    int left = 0;

    // Both callbacks capture this, so the LinkLog must outlive the form that holds them.
    LobbyTableLink Link()
    {
        return {[this](const std::string &host, int port, int table, int seat) {
                    opened.push_back({host, port, table, seat});
                },
                [this] { ++left; }};
    }
};

// One player's lobby with its recorded messages, sounds and connection.
struct Lobby {
    // Members are destroyed in reverse order, so form goes first, before the log, messages and
    // sound player its callbacks refer to.
    LinkLog link;
    QStringList messages;
    RecordingWavePlayer sounds;
    std::unique_ptr<TFTour3> form;

    // A lobby whose nick equals operatorNick is the operator's lobby (see
    // operatorAddressReplacesHost).
    Lobby(ServiceClient *service, const std::string &nick, const std::string &ip, const std::string &operatorNick = "Op")
    {
        TVyxClient own;
        own.Nick = nick;
        own.Country = "1-001";
        own.City = "Tver";
        own.Sex = 'M';
        form = std::make_unique<TFTour3>(service, CurrentSettings(), own, operatorNick, &sounds);
        form->setTableLink(link.Link());
        form->setShowMessage([this](const QString &m) { messages << m; });
        // This is the address that the same-address rule compares between players.
        form->setPublicAddress([ip] { return ip; });
        form->show();
    }
    TVyxCardsButton *seat(int table, int s) const { return form->SeatButton(table, s); }
    void click(int table, int s) const { QTest::mouseClick(seat(table, s), Qt::LeftButton); }
    bool wrongPlayed() const
    {
        // A refused seat is recognised by the sound name WWrongs among the recorded calls.
        return std::any_of(sounds.calls.begin(), sounds.calls.end(), [](const auto &c) { return c.name == "WWrongs"; });
    }
};

} // namespace

// The tournament lobby against the real service on loopback: the seats as
// the service keeps them, taking and leaving seats, the same-address rule,
// the failure of the table connection and of the service itself.
class TestTourLobby : public QObject
{
    Q_OBJECT

private:
    ServiceFixture m_fixture;
    ServiceProcess m_service;
    std::unique_ptr<ServiceClient> m_client;

    // Reads the seat from the service, not from any lobby. An empty seat reads back as "X".
    QString seatNick(int table, int s)
    {
        return QString::fromStdString(m_client->wait(GameServerCalls::SeatRead(Gid, table, s)).client.Nick);
    }
    // Each of the three seats is cleared on the service, and each clear must answer Done.
    void clearTable(int table)
    {
        for (int s = 1; s <= 3; ++s)
            QCOMPARE(m_client->wait(GameServerCalls::Seat(Gid, table, s, SeatAction::Clear, TVyxClient::Empty())),
                     SeatResult::Done);
    }
    // The service keeps tournament results of players who once took a seat.
    void enter(const char *nick)
    {
        TVyxClient player;
        player.Nick = nick;
        player.Country = "1-001", player.City = "Tver", player.Sex = 'M', player.IP = "10.3.3.3";
        // Table 4 is taken only here and is left empty again at once. No other test seats a player
        // there.
        QCOMPARE(m_client->wait(GameServerCalls::Seat(Gid, 4, 1, SeatAction::Take, player)), SeatResult::Done);
        clearTable(4);
    }
    void report(const char *nick, int score)
    {
        // The body is form-encoded, and the service must answer the plain text "ok".
        const QByteArray body = "report57=0&key=table-key&nick=" + QByteArray(nick) + "&score=" + QByteArray::number(score);
        QCOMPARE(m_service.post(QStringLiteral("GameServerEndpoint"), body).body, QByteArray("ok"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.prepare(QStringLiteral("tourlobby")));
        // Without a database URL the whole test case is skipped.
        if (m_fixture.databaseUrl.isEmpty())
            QSKIP(qPrintable(m_fixture.skipReason));
        // A game server that is not this machine's own "127.0.0.1", so the
        // same-address rule applies (the lobby never connects in this test).
        QFile config(m_fixture.configPath);
        QVERIFY(config.open(QIODevice::ReadOnly));
        QByteArray text = config.readAll();
        config.close();
        text.replace("GameServerAddress = 127.0.0.1", "GameServerAddress = 127.0.0.2");
        m_fixture.write(QStringLiteral("service.conf"), text);
        QString error;
        QVERIFY2(m_service.start(m_fixture.configPath, m_fixture.databaseUrl, &error), qPrintable(error));
        ServiceConfig serviceConfig;
        // Six endpoint lines must be parsed from the service's output before the client can talk
        // to it.
        QCOMPARE(serviceConfig.endpoints.applyEndpointLines(m_service.output().toStdString()), 6);
        m_client = std::make_unique<ServiceClient>(serviceConfig);
        // Every account must come back Created, so the run needs a database without these
        // accounts.
        for (const char *nick : {"Bob", "Eve", "Ann", "Op", "Kim"}) {
            TVyxUser user;
            user.Nick = nick;
            user.Pw = "secret1";
            user.City = "Tver";
            user.EMail = "mail@mail.ru";
            user.DateR = "12.12.2026";
            QCOMPARE(m_client->wait(AccountCalls::Register(user)), RegisterResult::Created);
        }
    }

    void cleanupTestCase()
    {
        // The client is dropped before the service stops.
        m_client.reset();
        // The service may already be down after serviceGoesAway, and stop is called only if it
        // still runs.
        if (m_service.running())
            QCOMPARE(m_service.stop(), 0);
    }

    void init()
    {
        // Runs before every test, since resultsPanel and topTenButton set purple dialogs.
        CurrentSettings().PurpleDialogs = false;
    }

    void seatsOfAnEmptyTable()
    {
        Lobby bob(m_client.get(), "Bob", "10.0.0.5");
        QCOMPARE(bob.form->ServerState(), 'Y');
        QCOMPARE(bob.form->LabelWe->text(), QStringLiteral("Welcome to the test tournament!"));
        QCOMPARE(bob.form->Image3->toolTip(), QStringLiteral("Server On"));
        QCOMPARE(bob.form->HostAddress(), std::string("127.0.0.2"));
        // Each table's port is this base plus the table number: table 3 connects on 25703, table 2
        // on 25702.
        QCOMPARE(bob.form->HostBasePort(), 25700);
        // Labels are indexed from 0, so index 6 is table 7.
        QCOMPARE(bob.form->TableLabels[6]->text(), QStringLiteral("Table № 7"));
        QVERIFY(!bob.form->TableLabels[6]->isEnabled());
        // On an empty table only seat 1 can be taken; seats 2 and 3 wait as "Free".
        for (int table = 1; table <= 10; ++table) {
            QCOMPARE(bob.seat(table, 1)->text(), QStringLiteral("Take the place of"));
            QVERIFY(bob.seat(table, 1)->isEnabled());
            QCOMPARE(bob.seat(table, 2)->text(), QStringLiteral("Free"));
            QVERIFY(!bob.seat(table, 2)->isEnabled());
            QCOMPARE(bob.seat(table, 3)->text(), QStringLiteral("Free"));
            QVERIFY(!bob.seat(table, 3)->isEnabled());
        }
        QVERIFY(!bob.form->Edit1->isVisible()); // the operator's field only
        QVERIFY(bob.form->isVisible());
        bob.form->reject(); // no seat held: the lobby closes
        QVERIFY(!bob.form->isVisible());
    }

    void takeAndLeaveSeats()
    {
        Lobby bob(m_client.get(), "Bob", "10.0.0.5");
        Lobby eve(m_client.get(), "Eve", "10.0.0.6");
        // One click takes the seat on the service and opens the table connection to the service's
        // game server address.
        bob.click(3, 1);
        QCOMPARE(seatNick(3, 1), QStringLiteral("Bob"));
        QCOMPARE(bob.link.opened.size(), std::size_t(1));
        QCOMPARE(bob.link.opened[0].host, std::string("127.0.0.2"));
        QCOMPARE(bob.link.opened[0].port, 25703);
        QCOMPARE(bob.link.opened[0].table, 3);
        QCOMPARE(bob.link.opened[0].seat, 1);
        QCOMPARE(bob.form->Held(), (LobbySeatChoice{3, 1}));
        QCOMPARE(bob.form->TableStage(), 1);
        QCOMPARE(bob.seat(3, 1)->text(), QStringLiteral("Log off"));
        QVERIFY(bob.seat(3, 1)->isEnabled());
        // Holding a seat: no other seat, no closing, no refresh by hand.
        QVERIFY(!bob.seat(3, 2)->isEnabled());
        QVERIFY(!bob.seat(5, 1)->isEnabled());
        QVERIFY(!bob.form->ButtonOk->isEnabled());
        QVERIFY(!bob.form->ButtonUp->isEnabled());
        bob.form->reject();
        QVERIFY(bob.form->isVisible());

        // The second lobby learns of the taken seat only when it refreshes.
        eve.form->RefreshTables();
        // Taken seats show nick and score separated by " : ".
        QCOMPARE(eve.seat(3, 1)->text(), QStringLiteral("Bob : 0"));
        QVERIFY(!eve.seat(3, 1)->isEnabled());
        QCOMPARE(eve.seat(3, 2)->text(), QStringLiteral("Take the place of"));
        QVERIFY(eve.seat(3, 2)->isEnabled());
        QCOMPARE(eve.seat(3, 3)->text(), QStringLiteral("Free"));
        eve.click(3, 2);
        QCOMPARE(seatNick(3, 2), QStringLiteral("Eve"));
        QCOMPARE(eve.form->Held(), (LobbySeatChoice{3, 2}));

        // Bob leaves seat 1: seat 2 goes with it; Eve's lobby forgets her
        // seat and leaves the table's connection.
        bob.click(3, 1);
        QCOMPARE(bob.link.left, 1);
        QCOMPARE(bob.form->Held(), LobbySeatChoice{});
        QCOMPARE(bob.form->TableStage(), 0);
        QCOMPARE(seatNick(3, 1), QStringLiteral("X"));
        QCOMPARE(seatNick(3, 2), QStringLiteral("X"));
        QVERIFY(bob.form->ButtonOk->isEnabled());
        // The refresh shows the second player's seat gone, so that lobby drops its held seat and
        // calls leave once.
        eve.form->ButtonUpClick();
        QCOMPARE(eve.form->Held(), LobbySeatChoice{});
        QCOMPARE(eve.link.left, 1);
        QCOMPARE(eve.seat(3, 1)->text(), QStringLiteral("Take the place of"));
        QVERIFY(eve.seat(3, 1)->isEnabled());
    }

    void thirdSeatShowsItsOwnPlayer()
    {
        // Earlier tests may have left seats on this table.
        clearTable(8);
        Lobby bob(m_client.get(), "Bob", "10.0.0.5");
        Lobby eve(m_client.get(), "Eve", "10.0.0.6");
        Lobby ann(m_client.get(), "Ann", "10.0.0.7");
        bob.click(8, 1);
        eve.form->RefreshTables();
        eve.click(8, 2);
        ann.form->RefreshTables();
        QVERIFY(ann.seat(8, 3)->isEnabled());
        ann.click(8, 3);
        QCOMPARE(ann.form->Held(), (LobbySeatChoice{8, 3}));
        // Seat 3 shows nick and score and cannot be left.
        QCOMPARE(ann.seat(8, 3)->text(), QStringLiteral("Ann : 0"));
        QVERIFY(!ann.seat(8, 3)->isEnabled());
        // The table's first deal closes the lobby.
        ann.form->FirstDealArrived();
        QVERIFY(!ann.form->isVisible());
        QVERIFY(ann.form->GameStarted());
        clearTable(8);
    }

    void refusedSeatSoundsWrong()
    {
        clearTable(6);
        Lobby bob(m_client.get(), "Bob", "10.0.0.5");
        Lobby eve(m_client.get(), "Eve", "10.0.0.6");
        // Eve takes seat 1 while Bob's lobby still shows it free.
        eve.click(6, 1);
        // The first lobby has not refreshed, so it still offers seat 1. The service refuses, the
        // wrong sound plays and no connection is opened.
        bob.click(6, 1);
        QVERIFY(bob.wrongPlayed());
        QCOMPARE(bob.form->Held(), LobbySeatChoice{});
        QVERIFY(bob.link.opened.empty());
        QCOMPARE(seatNick(6, 1), QStringLiteral("Eve"));
        clearTable(6);
    }

    void sameAddress_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondIp");
        QTest::addColumn<bool>("refused");
        // The same address is refused only for a non-operator. The operator may share the first
        // player's address.
        QTest::newRow("same address") << "Eve" << "10.0.0.5" << true;
        QTest::newRow("other address") << "Eve" << "10.0.0.9" << false;
        QTest::newRow("operator") << "Op" << "10.0.0.5" << false;
    }

    void sameAddress()
    {
        QFETCH(QString, second);
        QFETCH(QString, secondIp);
        QFETCH(bool, refused);
        clearTable(5);
        Lobby bob(m_client.get(), "Bob", "10.0.0.5");
        Lobby other(m_client.get(), second.toStdString(), secondIp.toStdString());
        bob.click(5, 1);
        other.form->RefreshTables();
        // Seat 2 becomes available only once seat 1 is taken, hence the refresh first.
        other.click(5, 2);
        if (refused) {
            QCOMPARE(other.messages, QStringList{QStringLiteral("This table is already occupied by a player with your IP!")});
            QCOMPARE(seatNick(5, 2), QStringLiteral("X"));
            QVERIFY(other.link.opened.empty());
        } else {
            QVERIFY(other.messages.isEmpty());
            QCOMPARE(seatNick(5, 2), second);
            QCOMPARE(other.link.opened.size(), std::size_t(1));
        }
        clearTable(5);
    }

    void operatorAddressReplacesHost()
    {
        clearTable(2);
        Lobby op(m_client.get(), "Op", "10.0.0.5");
        QVERIFY(op.form->IsOperator());
        QVERIFY(op.form->Edit1->isVisible());
        QCOMPARE(op.form->Edit1->text(), QStringLiteral("127.0.0.1"));
        op.click(2, 1);
        QCOMPARE(op.link.opened.size(), std::size_t(1));
        QCOMPARE(op.link.opened[0].host, std::string("127.0.0.1"));
        // The port still follows base plus table: 25700 + 2.
        QCOMPARE(op.link.opened[0].port, 25702);
        // A second click on the held seat leaves it on the service.
        op.click(2, 1);
        QCOMPARE(seatNick(2, 1), QStringLiteral("X"));
    }

    void connectionFailureClearsTheSeats()
    {
        clearTable(9);
        Lobby bob(m_client.get(), "Bob", "10.0.0.5");
        Lobby eve(m_client.get(), "Eve", "10.0.0.6");
        bob.click(9, 1);
        eve.form->RefreshTables();
        eve.click(9, 2);
        QCOMPARE(seatNick(9, 2), QStringLiteral("Eve"));
        bob.form->ConnectionFailed();
        // The message may come later, so the check retries for up to 5000 ms.
        QTRY_COMPARE_WITH_TIMEOUT(bob.messages, QStringList{QStringLiteral("Server connection error!")}, 5000);
        QCOMPARE(bob.form->Held(), LobbySeatChoice{});
        QCOMPARE(bob.form->TableStage(), 0);
        // The seats after Bob's would wait for ever on an empty seat 1.
        QCOMPARE(seatNick(9, 1), QStringLiteral("X"));
        QCOMPARE(seatNick(9, 2), QStringLiteral("X"));
        QCOMPARE(bob.seat(9, 1)->text(), QStringLiteral("Take the place of"));
        QVERIFY(bob.form->ButtonOk->isEnabled());
    }

    void resultsPanel_data()
    {
        QTest::addColumn<bool>("purple");
        QTest::newRow("gray") << false;
        QTest::newRow("purple") << true;
    }

    void resultsPanel()
    {
        QFETCH(bool, purple);
        CurrentSettings().PurpleDialogs = purple;
        // Static, so only the first data row reports. The service adds the reports up, and a
        // second report would change the expected totals.
        static bool reported = false;
        if (!reported) {
            // The player first takes and leaves a seat, so the service keeps the results.
            enter("Kim");
            report("Kim", 25);
            report("Kim", 5);
            reported = true;
        }
        Lobby kim(m_client.get(), "Kim", "10.0.0.8");
        // Score 30 is the two reports, 25 + 5, and the games count is 2. The rating is read back
        // from the form's own data.
        const QStringList expected{QStringLiteral("Kim"), QStringLiteral("30"), QStringLiteral("1"),
                                   QString::number(kim.form->Own().Rating), QStringLiteral("2"), QStringLiteral("Tver")};
        QCOMPARE(kim.form->Own().Kon, 2);
        for (int row = 0; row < 6; ++row)
            QCOMPARE(kim.form->ResultValue(row), expected[row]);
        // Gray dialogs show the results in the table widget; purple ones draw them into Image1.
        QCOMPARE(kim.form->SG->isVisible(), !purple);
        QCOMPARE(kim.form->Image1->isVisible(), purple);
        if (!purple) {
            QCOMPARE(kim.form->SG->item(0, 0)->text(), QStringLiteral("Nick:"));
            QCOMPARE(kim.form->SG->item(1, 1)->text(), QStringLiteral("30"));
            QVERIFY(kim.form->SG->item(0, 1)->background() != kim.form->SG->item(1, 1)->background());
        } else {
            // The values stand right-aligned up to x 310.
            const QImage &panel = kim.form->Image1->picture();
            // Any opaque pixel from x 280 on counts: up to x 311 it marks ink at the right end,
            // beyond that ink past the edge.
            bool inkRight = false, inkBeyond = false;
            for (int y = 0; y < panel.height(); ++y) {
                for (int x = 280; x < panel.width(); ++x) {
                    if (qAlpha(panel.pixel(x, y)) > 0)
                        (x <= 311 ? inkRight : inkBeyond) = true;
                }
            }
            QVERIFY(inkRight);
            QVERIFY(!inkBeyond);
        }
        const QString shot = QStringLiteral(HALVANE_SHOT_DIR "/tourlobby-%1.png").arg(purple ? "purple" : "gray");
        // Some tables full for the picture.
        TVyxClient a, b, c;
        a.Nick = "Ann", b.Nick = "Bob", c.Nick = "Eve";
        // These seats are written straight to the service, not through a lobby.
        for (TVyxClient *p : {&a, &b, &c})
            p->Country = "1-001", p->City = "Tver", p->Sex = 'M', p->IP = "10.1.1.1";
        clearTable(1);
        clearTable(7);
        m_client->wait(GameServerCalls::Seat(Gid, 1, 1, SeatAction::Take, a));
        m_client->wait(GameServerCalls::Seat(Gid, 1, 2, SeatAction::Take, b));
        m_client->wait(GameServerCalls::Seat(Gid, 1, 3, SeatAction::Take, c));
        TVyxClient d = a;
        d.Nick = "Op";
        clearTable(3);
        m_client->wait(GameServerCalls::Seat(Gid, 3, 1, SeatAction::Take, d));
        // Kim takes table 7 for the picture and leaves it again afterwards.
        kim.click(7, 1);
        kim.form->RefreshTables();
        kim.form->grab().save(shot);
        kim.click(7, 1);
        clearTable(1);
        clearTable(3);
    }

    void rulesBalloons_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "Ordered King: No\n\rLong: No\n\rEralash: Yes";
        QTest::newRow("3") << 3 << "Ordered King: No\n\rLong: No\n\rEralash: Yes";
        QTest::newRow("4") << 4 << "Ordered King: No\n\rLong: No\n\rEralash: No";
        QTest::newRow("5") << 5 << "Ordered King: No\n\rLong: No\n\rEralash: No";
        QTest::newRow("6") << 6 << "Ordered King: Yes\n\rLong: No";
        QTest::newRow("10") << 10 << "Ordered King: Yes\n\rLong: No";
    }

    void rulesBalloons()
    {
        QFETCH(int, table);
        QFETCH(QString, text);
        // RulesText is static, so no form is needed.
        QCOMPARE(TFTour3::RulesText(table), text);
    }

    void balloons()
    {
        Lobby bob(m_client.get(), "Bob", "10.0.0.5");
        // Balloons left open by earlier tests are closed, so the count starts at 0.
        CloseBalloons();
        // Over a seat: the table's rules; away from it: gone.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        // The events go straight to the widget. A balloon opens on enter and closes on leave.
        QApplication::sendEvent(bob.seat(6, 2), &enter);
        QCOMPARE(OpenBalloonCount(), 1);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(bob.seat(6, 2), &leave);
        QCOMPARE(OpenBalloonCount(), 0);
        // Over the lamp: the server's state.
        QApplication::sendEvent(bob.form->Image3, &enter);
        QCOMPARE(OpenBalloonCount(), 1);
        QApplication::sendEvent(bob.form->Image3, &leave);
        QCOMPARE(OpenBalloonCount(), 0);
    }

    void topTen_data()
    {
        QTest::addColumn<char>("kind");
        QTest::addColumn<QString>("firstNick");
        QTest::addColumn<QString>("firstValue");
        QTest::addColumn<int>("ownPlace");
        // Ann: one game of 100 (rating 100); Eve: three games of 10 (rating
        // 10); Kim: 30 in two (rating 15). Eve's place in each list.
        QTest::newRow("score") << 's' << "Ann" << "100" << 2;
        // Kim's 30 in two games comes from resultsPanel, which runs before this test.
        QTest::newRow("rating") << 'r' << "Ann" << "100" << 3;
        QTest::newRow("games") << 'k' << "Eve" << "3" << 1;
    }

    void topTen()
    {
        QFETCH(char, kind);
        QFETCH(QString, firstNick);
        QFETCH(QString, firstValue);
        QFETCH(int, ownPlace);
        // Static, so the reports are sent only for the first of the three rows.
        static bool reported = false;
        if (!reported) {
            report("Ann", 100);
            for (int k = 0; k < 3; ++k)
                report("Eve", 10);
            reported = true;
        }
        TVyxClient eve;
        eve.Nick = "Eve";
        // Eve's own figures come from the service, so her place agrees with the lists.
        const TourResults r = m_client->wait(GameServerCalls::Results(Gid, "Eve"));
        eve.Score = r.Score, eve.Kon = r.Kon, eve.Rating = r.Rating;
        char remembered = 's';
        TFormTourTop10 top(m_client.get(), CurrentSettings(), eve, remembered);
        top.show();
        top.SelectKind(kind);
        // SelectKind writes the chosen kind back through the reference given to the form.
        QCOMPARE(remembered, kind);
        QCOMPARE(top.Lists().list, ReadState::Read);
        QVERIFY(top.Lists().lines.size() >= 3);
        QCOMPARE(top.Lists().lines[0].nick, firstNick);
        QCOMPARE(top.Lists().lines[0].value, firstValue);
        QCOMPARE(top.Lists().lines[0].place, 1);
        QCOMPARE(top.OwnPlace(), ownPlace);
        // A place in the ten: the medal where the own place would be written.
        const QImage &drawn = top.Drawn();
        // A player in the ten gets a medal, and this point must not be transparent.
        QVERIFY(qAlpha(drawn.pixel(280, 350)) > 0);
        if (kind == 's')
            top.grab().save(QStringLiteral(HALVANE_SHOT_DIR "/tourtop10.png"));
        // The next form starts with the kind last chosen.
        TFormTourTop10 again(m_client.get(), CurrentSettings(), eve, remembered);
        again.show();
        // A form built with the same variable starts with the kind last chosen.
        QCOMPARE(again.Kind(), kind);
    }

    void topTenOutsideTheTen()
    {
        // Ten better players push Op out of the ten.
        for (int k = 1; k <= 10; ++k) {
            const std::string nick = "Pro" + std::to_string(k);
            TVyxUser user;
            user.Nick = nick;
            user.Pw = "secret1";
            user.City = "Omsk";
            user.EMail = "mail@mail.ru";
            user.DateR = "12.12.2026";
            QCOMPARE(m_client->wait(AccountCalls::Register(user)), RegisterResult::Created);
            enter(nick.c_str());
            // Scores 201 to 210 all beat every earlier result, so Pro10, with 210, heads the list.
            report(nick.c_str(), 200 + k);
        }
        TVyxClient nobody;
        nobody.Nick = "Op";
        nobody.Score = -50;
        char kind = 's';
        TFormTourTop10 top(m_client.get(), CurrentSettings(), nobody, kind);
        top.show();
        QCOMPARE(top.OwnPlace(), 14);
        QCOMPARE(top.Lists().lines[0].nick, QStringLiteral("Pro10"));
        QCOMPARE(top.Lists().lines.size(), std::size_t(10));
        // No medal: "Your place:" and the number in maroon.
        QCOMPARE(top.Lists().own, ReadState::Read);
        const QImage &drawn = top.Drawn();
        bool maroon = false;
        // Rows 310 to 364 are searched for one opaque pixel of exactly (128, 0, 0).
        for (int y = 310; y < 365 && !maroon; ++y)
            for (int x = 0; x < drawn.width() && !maroon; ++x)
                maroon = QColor(drawn.pixel(x, y)) == QColor(128, 0, 0) && qAlpha(drawn.pixel(x, y)) == 255;
        QVERIFY(maroon);
    }

    void topTenButton_data()
    {
        QTest::addColumn<bool>("purple");
        QTest::newRow("gray: the tournament top ten") << false;
        QTest::newRow("purple: the world top ten's tournament list") << true;
    }

    void topTenButton()
    {
        QFETCH(bool, purple);
        CurrentSettings().PurpleDialogs = purple;
        Lobby kim(m_client.get(), "Kim", "10.0.0.8");
        int worldOpened = 0;
        kim.form->setOpenWorldTopTen([&worldOpened] { ++worldOpened; });
        char kind = 'k';
        // The form writes the chosen kind through this pointer: 'k' checks the third item, and
        // clicking the second item stores 'r'.
        kim.form->setTopTenKind(&kind);
        QTest::mouseClick(kim.form->ButtonTop, Qt::LeftButton);
        auto *top = kim.form->findChild<TFormTourTop10 *>();
        // Purple dialogs call the world top-ten callback instead of creating a TFormTourTop10
        // child.
        QCOMPARE(worldOpened, purple ? 1 : 0);
        QCOMPARE(top != nullptr, !purple);
        if (top) {
            QTRY_VERIFY(top->isVisible());
            QCOMPARE(top->Kind(), 'k'); // the kind kept for the run
            QVERIFY(top->RGItems[2]->isChecked());
            // The click lands 6 pixels from the left edge at half the button's height.
            QTest::mouseClick(top->RGItems[1], Qt::LeftButton, {}, QPoint(6, top->RGItems[1]->height() / 2));
            QCOMPARE(kind, 'r');
            QTest::mouseClick(top->Button1, Qt::LeftButton);
            // The form is gone only after the event loop has run, so the check retries.
            QTRY_VERIFY(!kim.form->findChild<TFormTourTop10 *>());
        }
    }

    // Last: the service goes away under a held seat.
    void serviceGoesAway()
    {
        clearTable(10);
        Lobby bob(m_client.get(), "Bob", "10.0.0.5");
        bob.click(10, 1);
        QCOMPARE(bob.form->Held(), (LobbySeatChoice{10, 1}));
        // Stopping the service must give exit code 0. cleanupTestCase then sees it is no longer
        // running.
        QCOMPARE(m_service.stop(), 0);
        // The refresh finds no service, so the lobby drops the held seat, calls leave once and
        // disables every seat.
        bob.form->RefreshTables();
        QCOMPARE(bob.form->LabelWe->text(), QStringLiteral("No Connect"));
        QCOMPARE(bob.form->Image3->toolTip(), QStringLiteral("Server Off"));
        for (int table = 1; table <= 10; ++table)
            for (int s = 1; s <= 3; ++s) {
                QCOMPARE(bob.seat(table, s)->text(), QStringLiteral("Server Off"));
                QVERIFY(!bob.seat(table, s)->isEnabled());
            }
        QCOMPARE(bob.form->Held(), LobbySeatChoice{});
        QCOMPARE(bob.link.left, 1);
        QVERIFY(bob.form->ButtonOk->isEnabled());
        QVERIFY(bob.form->ButtonUp->isEnabled());
        QVERIFY(bob.form->ButtonTop->isEnabled());
        bob.form->FillResults();
        // Results row 2 shows "No Connect" instead of a value.
        QCOMPARE(bob.form->ResultValue(2), QStringLiteral("No Connect"));
        char kind = 'r';
        TFormTourTop10 top(m_client.get(), CurrentSettings(), bob.form->Own(), kind);
        top.show();
        // With no service, reading the lists ends in Failed.
        QCOMPARE(top.Lists().list, ReadState::Failed);
    }
};

QTEST_MAIN(TestTourLobby)
#include "test_tourlobby.moc"
