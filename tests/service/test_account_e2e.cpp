/*
 * Runs the game's account code (AccountSession, RatedGame, RatedCycleSubmission, VyxsTransfer,
 * PhotoUpload and the TFAcc1 form) against a service process started from a ServiceFixture.
 * initTestCase starts the service, loads its endpoint lines into m_config, and registers Bob, Eve
 * and Leo. The slots after it share that one service, its database and m_mode, so accounts and
 * balances carry over from one slot to the next. DroppingProxy sits between a client and the
 * service to lose chosen requests, and FreePort supplies ports where nothing listens.
 * photoUploadAndDownload also starts a Python FTP server, and cleanupTestCase stops it.
 */
#include <QTest>

#include "ServiceFixture.h"
#include "tests/online/OnlineFixture.h"

#include <QFileInfo>
#include <QDate>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

#include "online/AccountSession.h"
#include "online/PhotoUpload.h"
#include "online/RatedCycleSubmission.h"
#include "online/RatedGame.h"
#include "online/VyxsTransfer.h"
#include "online/client/ServiceClient.h"
#include "online/dialogs/TFAcc1.h"
#include "table/TVyxCardsButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include "online/codec/AccountCalls.h"
#include "online/codec/WorldTableCalls.h"

using namespace halvane;
using namespace halvane::service::test;
using halvane::test::NewAccount;

namespace {

// Passes requests on to the service, except the ones whose body holds
// `dropped`: their connection is closed unanswered, as a network failure would.
class DroppingProxy : public QTcpServer
{
public:
    // Listens on a loopback port the system chooses. Each accepted socket is fed to Read whenever
    // data arrives and is deleted once it disconnects.
    DroppingProxy(const ServiceProcess &service, QByteArray dropped) : m_service(service), m_dropped(std::move(dropped))
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        listen(QHostAddress::LocalHost);
    }
    int dropped = 0;

private:
    // Bytes arrive in pieces, so each socket's buffer grows until the whole request is present:
    // the head plus Content-Length body bytes. The request is then either dropped and counted, or
    // forwarded synchronously through ServiceProcess::raw, with the reply written back before the
    // connection closes.
    void Read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        // This pattern ignores case and allows any number of spaces, unlike the one in raw. A
        // request without the header counts as having an empty body.
        static const QRegularExpression length(QStringLiteral("(?i)Content-Length: *(\\d+)"));
        const auto match = length.match(QString::fromLatin1(buffer.left(headEnd)));
        const qsizetype bodyLength = match.hasMatch() ? match.captured(1).toLongLong() : 0;
        if (buffer.size() < headEnd + 4 + bodyLength)
            return;
        const QByteArray request = buffer;
        m_buffers.remove(socket);
        // Only the body is searched, so the marker in a path or a header does not cause a drop.
        if (request.mid(headEnd + 4).contains(m_dropped)) {
            ++dropped;
            // abort resets the connection rather than closing it gracefully, so the client sees a
            // broken connection instead of an empty reply.
            socket->abort();
            return;
        }
        const WireReply reply = m_service.raw(request);
        // A failed forward returns status 0 with an empty head, so the client receives only the
        // blank line.
        socket->write(reply.head + "\r\n\r\n" + reply.body);
        socket->disconnectFromHost();
    }

    const ServiceProcess &m_service;
    QByteArray m_dropped;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// The port was free while the probe held it. The probe closes on return, so afterwards nothing
// listens there unless another process takes the port.
quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

// Accounts, rated games, transfers and photos through the game's own
// account code against the real service on loopback.
class TestAccountE2e : public QObject
{
    Q_OBJECT

private:
    ServiceFixture m_fixture;
    ServiceProcess m_service;
    ServiceConfig m_config;
    std::unique_ptr<ServiceClient> m_client;
    // Every AccountSession built on m_client shares this mode. The tests expect 1 after a sign-out
    // or a failed login, 2 after a login, and 3 after Register(true) or when signed in for a rated
    // game.
    int m_mode = 1;
    std::unique_ptr<AccountSession> m_account;
    QProcess m_ftp;

    TVyxUser User(const std::string &nick, const std::string &pw, const std::string &city)
    {
        return NewAccount(nick, pw, city);
    }

    // Reads the balance straight from the service, independent of the R04 value any session keeps.
    int Balance(const std::string &nick) { return m_client->wait(AccountCalls::ReadBalance(nick)).value; }

    // Signs `nick` in on a fresh session of the account.
    void SignIn(const std::string &nick, const std::string &pw)
    {
        // Each call replaces m_account, dropping the previous session. The games folder is where
        // the user file is written.
        m_account = std::make_unique<AccountSession>(*m_client, m_mode, m_fixture.dir.filePath(QStringLiteral("games")));
        m_account->User.Nick = nick;
        m_account->User.Pw = pw;
        QVERIFY(m_account->LogIn(false));
    }

private slots:
    void initTestCase()
    {
        // The database name "account" gives this suite its own database on a shared PostgreSQL
        // server.
        QVERIFY(m_fixture.prepare(QStringLiteral("account")));
        if (m_fixture.databaseUrl.isEmpty())
            QSKIP(qPrintable(m_fixture.skipReason));
        QString error;
        QVERIFY2(m_service.start(m_fixture.configPath, m_fixture.databaseUrl, &error), qPrintable(error));
        // Six endpoint lines are expected. Loading them points m_config, and so ServiceClient, at
        // the service under test.
        QCOMPARE(m_config.endpoints.applyEndpointLines(m_service.output().toStdString()), 6);
        m_client = std::make_unique<ServiceClient>(m_config);
        QDir(m_fixture.dir.path()).mkpath(QStringLiteral("games"));
        // Later slots sign in as Bob and Eve with these passwords and move their balances.
        QCOMPARE(m_client->wait(AccountCalls::Register(User("Bob", "secret1", "Moscow"))), RegisterResult::Created);
        QCOMPARE(m_client->wait(AccountCalls::Register(User("Eve", "secret2", "Paris"))), RegisterResult::Created);
        // "no" in a city name: the service stores it, the login reply carries it.
        QCOMPARE(m_client->wait(AccountCalls::Register(User("Leo", "secret3", "Lenoir"))), RegisterResult::Created);
    }

    void cleanupTestCase()
    {
        // The FTP server from photoUploadAndDownload gets a terminate first and is killed if it is
        // still running after 5 seconds.
        if (m_ftp.state() != QProcess::NotRunning) {
            m_ftp.terminate();
            if (!m_ftp.waitForFinished(5000))
                m_ftp.kill();
        }
        m_account.reset();
        m_client.reset();
        // stop returns 0 only for a normal exit with code 0, so a service that crashed during the
        // suite fails here.
        if (m_service.running())
            QCOMPARE(m_service.stop(), 0);
    }

    void registerAndLogIn()
    {
        m_account = std::make_unique<AccountSession>(*m_client, m_mode, m_fixture.dir.filePath(QStringLiteral("games")));
        m_account->User = User("Ann", "pw(1)", "Brest");
        // Register(true) creates the account and sets mode 3. Registering the same nick again with
        // Register(false) gets NickExists and resets the mode to 1.
        QCOMPARE(m_account->Register(true), RegisterResult::Created);
        QCOMPARE(m_mode, 3);
        QCOMPARE(m_account->Register(false), RegisterResult::NickExists);
        QCOMPARE(m_mode, 1);
        // Before login, DateR holds the zero date; the login reply replaces it with the stored
        // value.
        QCOMPARE(m_account->User.DateR, std::string("00.00.0000"));
        QVERIFY(m_account->LogIn(false));
        QCOMPARE(m_mode, 2);
        QCOMPARE(m_account->User.City, std::string("Brest"));
        QCOMPARE(m_account->User.DateR, std::string("12.12.2026"));
        QVERIFY(m_account->ReadClubMembers());
        // Four members: Bob, Eve and Leo from initTestCase, plus Ann.
        QCOMPARE(m_account->ClubMembers, 4);
        m_account->SignOut();
        QCOMPARE(m_mode, 1);
        m_account->User.Pw = "wrong";
        QVERIFY(!m_account->LogIn(true));
        QCOMPARE(m_mode, 1);
    }

    // "no" in a city name is the player's text, not the service's refusal.
    void cityWithNoLogsIn()
    {
        m_account = std::make_unique<AccountSession>(*m_client, m_mode, m_fixture.dir.filePath(QStringLiteral("games")));
        m_account->User.Nick = "Leo";
        m_account->User.Pw = "secret3";
        QVERIFY(m_account->LogIn(false));
        QCOMPARE(m_account->User.City, std::string("Lenoir"));
        m_account->SignOut();
        QCOMPARE(m_mode, 1);
    }

    void userFileLogsIn()
    {
        SignIn("Bob", "secret1");
        // Saving once turns CanSaveUserFile off for this session.
        QVERIFY(m_account->CanSaveUserFile());
        QVERIFY(m_account->SaveUserFile());
        QVERIFY(!m_account->CanSaveUserFile());
        const QString path = m_account->userFile().path();
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("VyxUser.vyx"));
        const auto owner = QFile::ReadOwner | QFile::WriteOwner;
        // The user bits are masked out because they mirror the owner bits for the user running the
        // test. What remains must be owner read and write only.
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), owner);
        QCOMPARE(QFile::permissions(m_account->userFile().keyPath()) & ~(QFile::ReadUser | QFile::WriteUser), owner);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("Vyx User File\r\nBob\r\n"));
        // The nick is stored in plain text, but the password must not appear in the file.
        QVERIFY(!bytes.contains("secret1"));
        file.close();

        // Another game of the folder, at its start: logged in from the file.
        m_mode = 1;
        AccountSession other(*m_client, m_mode, m_fixture.dir.filePath(QStringLiteral("games")));
        QVERIFY(other.AutoLogin());
        QCOMPARE(m_mode, 2);
        QVERIFY(other.UserFileExists);
        QCOMPARE(other.User.Nick, std::string("Bob"));
        QCOMPARE(other.User.City, std::string("Moscow"));

        // Deleted: the next start stays offline.
        QVERIFY(other.DeleteUserFile());
        QVERIFY(!QFile::exists(path));
        AccountSession third(*m_client, m_mode, m_fixture.dir.filePath(QStringLiteral("games")));
        QVERIFY(!third.AutoLogin());
        QCOMPARE(m_mode, 1);
    }

    void damagedUserFileIsIgnored()
    {
        const QString folder = m_fixture.dir.filePath(QStringLiteral("damaged"));
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(QStringLiteral("VyxUser.vyx")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The header and the nick are correct, but the third line is not a stored form.
        file.write("Vyx User File\r\nBob\r\nnot a stored form\r\n");
        file.close();
        AccountSession account(*m_client, m_mode, folder);
        QVERIFY(!account.AutoLogin());
        QCOMPARE(m_mode, 1);
        QVERIFY(file.exists()); // left as it was
    }

    void ratedGames()
    {
        SignIn("Eve", "secret2");
        int wrongs = 0;
        RatedGameHooks hooks;
        // Counts each "WWrongs" sound; a failed call during the game would raise the count.
        hooks.playWave = [&wrongs](const char *wave) { wrongs += QByteArray(wave) == "WWrongs"; };
        hooks.pause = [](int) {};
        hooks.askRepeat = [] { return false; };
        m_mode = 3;
        RatedGame first(*m_account, hooks);
        QVERIFY(first.Start());
        QVERIFY(m_account->RatedGameRunning);
        // Counted as a loss of 200 until it ends.
        GameStatsResult stored = m_client->wait(AccountCalls::ReadStatistics("Eve", "secret2"));
        QCOMPARE(stored.game.Kon, 1);
        // After End(50), the rating moves from -199.95 to 50.05, a rise of 250: the provisional
        // loss of 200 is undone and the 50 scored is added.
        QCOMPARE(stored.game.Rating, -199.95);
        const RatedGameEnd end = first.End(50);
        QVERIFY(end.reported);
        QVERIFY(!end.cycleClosed);
        QVERIFY(!m_account->RatedGameRunning);
        stored = m_client->wait(AccountCalls::ReadStatistics("Eve", "secret2"));
        QCOMPARE(stored.game.Rating, 50.05);
        QCOMPARE(stored.game.KonL, 1);
        QCOMPARE(stored.game.Score, 50);
        QCOMPARE(wrongs, 0);

        // The 20th game of a cycle with 250 before it and 50 in it.
        TVyxGame nineteen = stored.game;
        nineteen.KonL = 19;
        nineteen.Score = 250;
        nineteen.Best = 250;
        nineteen.Sessions = 1;
        QVERIFY(m_client->wait(AccountCalls::WriteStatistics("Eve", "secret2", nineteen)));
        RatedGame twentieth(*m_account, hooks);
        QVERIFY(twentieth.Start());
        QCOMPARE(twentieth.BeforeStart().KonL, 19);
        const RatedGameEnd closed = twentieth.End(50);
        QVERIFY(closed.cycleClosed);
        QCOMPARE(closed.cycleScore, 300);
        stored = m_client->wait(AccountCalls::ReadStatistics("Eve", "secret2"));
        QCOMPARE(stored.game.Best, 300);
        QCOMPARE(stored.game.Sessions, 2);
        QCOMPARE(stored.game.KonL, 0);
        QCOMPARE(stored.game.Score, 0);
        QCOMPARE(stored.game.Kon, 2);

        // The cycle goes to table 357 and its place earns Vyxs.
        const int before = Balance("Eve");
        RatedCycleSubmission submission(*m_client,
                                        RatedCycleSubmission::AccountEntry("Eve", "Paris", "France", 'W', closed.cycleScore),
                                        "secret2",
                                        [] { return false; });
        // The submission answers asynchronously through finished. QTRY_VERIFY spins the event loop
        // until outcome is set.
        std::optional<RatedCycleOutcome> outcome;
        connect(&submission, &RatedCycleSubmission::finished, this, [&outcome](const RatedCycleOutcome &o) { outcome = o; });
        submission.start();
        QTRY_VERIFY(outcome.has_value());
        // Eve's 300 is the first record on table 357, so the finished signal carries place 1,
        // prize 25 and a balance 25 higher.
        QCOMPARE(outcome->place, 1);
        QCOMPARE(outcome->prize, 25);
        QCOMPARE(outcome->balance, std::optional<int>(before + 25));
        const auto table = m_client->wait(WorldTableCalls::ReadTable(357));
        QVERIFY(table.ok);
        QCOMPARE(table.records[0].Nick, std::string("Eve"));
        QCOMPARE(table.records[0].Score, 300);
    }

    void ratedStartRetriesTwice()
    {
        SignIn("Eve", "secret2");
        // A service that has gone: three tries, "WWrongs" after each, pauses of 2 and 3 seconds.
        ServiceConfig gone = m_config;
        // No server listens on this port, so every account call to it fails to connect.
        const std::string dead = QStringLiteral("http://127.0.0.1:%1/vyx/account.php").arg(FreePort()).toStdString();
        gone.endpoints.AccountEndpoint = dead;
        ServiceClient offline(gone);
        int mode = 3;
        AccountSession account(offline, mode, m_fixture.dir.filePath(QStringLiteral("games")));
        account.User = m_account->User;
        QStringList steps;
        RatedGameHooks hooks;
        hooks.playWave = [&steps](const char *wave) { steps << QString::fromLatin1(wave); };
        hooks.pause = [&steps](int ms) { steps << QString::number(ms); };
        RatedGame game(account, hooks);
        QVERIFY(!game.Start());
        // The start is tried three times, with pauses of 2000 and 3000 ms between tries. It ends
        // with the mode back at 1 and no rated game running.
        QCOMPARE(steps, QStringList({"WWrongs", "2000", "WWrongs", "3000", "WWrongs"}));
        QCOMPARE(mode, 1);
        QVERIFY(!account.RatedGameRunning);
    }

    void ratedEndAsksRepeat()
    {
        SignIn("Eve", "secret2");
        m_mode = 3;
        int asked = 0;
        RatedGameHooks hooks;
        RatedGame game(*m_account, hooks);
        // This game starts through the real service before the proxy exists, and is ended at the
        // bottom of the slot.
        QVERIFY(game.Start());
        // The first end report is lost on the way; "Repeat?" Yes sends it again.
        DroppingProxy proxy(m_service, "kjcdrnwhxwkon=");
        ServiceConfig viaProxy = m_config;
        viaProxy.endpoints.AccountEndpoint = proxy.serverAddress().toString().prepend("http://").toStdString()
                                             + ":" + std::to_string(proxy.serverPort()) + "/vyx/account.php";
        ServiceClient client(viaProxy);
        AccountSession account(client, m_mode, m_fixture.dir.filePath(QStringLiteral("games")));
        account.User = m_account->User;
        // RatedGameRunning is set by hand so that End on this new session sends a report.
        account.RatedGameRunning = true;
        RatedGameHooks repeat;
        // The first question is answered yes and the second no, so End sends the report twice and
        // both copies are dropped.
        repeat.askRepeat = [&asked] { return ++asked < 2; };
        RatedGame lost(account, repeat);
        const RatedGameEnd end = lost.End(10);
        QVERIFY(!end.reported);
        QCOMPARE(asked, 2);
        QVERIFY(proxy.dropped >= 2); // the transport may try a broken connection once more
        QVERIFY(!account.RatedGameRunning);
        // Through the service itself it goes.
        QVERIFY(game.End(10).reported);
    }

    void transfers()
    {
        SignIn("Bob", "secret1");
        // A credit of 25 gives Bob something to transfer.
        QVERIFY(m_client->wait(AccountCalls::ChangeBalance("Bob", "secret1", 25)));
        QVERIFY(m_account->ReadBalance());
        const int bob = Balance("Bob"), eve = Balance("Eve");
        QCOMPARE(m_account->User.R04, bob);
        QString asked;
        VyxsTransfer transfer(*m_account, [&asked](const std::string &nick, int amount) {
            asked = QStringLiteral("%1 %2").arg(QString::fromStdString(nick)).arg(amount);
            return nick != "Ann";
        });
        // An amount above the balance and an amount of zero are both refused before the
        // confirmation callback runs, so asked stays empty.
        QCOMPARE(transfer.Run("Eve", bob + 1), TransferOutcome::NotEnoughVyxs);
        QCOMPARE(transfer.Run("Eve", 0), TransferOutcome::EmptyTransfer);
        QVERIFY(asked.isEmpty());
        QCOMPARE(transfer.Run("Ann", 5), TransferOutcome::Declined);
        QCOMPARE(transfer.Run("Nobody", 5), TransferOutcome::NoSuchMember);
        // Neither the declined transfer nor the one to an unknown member changed Bob's balance.
        QCOMPARE(Balance("Bob"), bob);
        QCOMPARE(transfer.Run("Eve", 10), TransferOutcome::Done);
        QCOMPARE(asked, QStringLiteral("Eve 10"));
        QCOMPARE(Balance("Bob"), bob - 10);
        QCOMPARE(Balance("Eve"), eve + 10);
        QCOMPARE(m_account->User.R04, bob - 10);
    }

    void transferIsWholeOrNothing()
    {
        const int bob = Balance("Bob"), eve = Balance("Eve");
        // The credit would go through, the debit cannot: neither happens.
        QVERIFY(!m_client->wait(AccountCalls::Transfer("Bob", "secret1", "Eve", bob + 1)));
        QVERIFY(!m_client->wait(AccountCalls::Transfer("Bob", "secret1", "Nobody", 1)));
        QVERIFY(!m_client->wait(AccountCalls::Transfer("Bob", "wrong1", "Eve", 1)));
        QVERIFY(!m_client->wait(AccountCalls::Transfer("Bob", "secret1", "Bob", 1)));
        QVERIFY(!m_client->wait(AccountCalls::Transfer("Bob", "secret1", "Eve", -5)));
        QCOMPARE(Balance("Bob"), bob);
        QCOMPARE(Balance("Eve"), eve);

        // The connection breaks after the recipient was found, at the transfer itself.
        DroppingProxy proxy(m_service, "labelvyxsend");
        ServiceConfig viaProxy = m_config;
        viaProxy.endpoints.AccountEndpoint = "http://127.0.0.1:" + std::to_string(proxy.serverPort()) + "/vyx/account.php";
        ServiceClient client(viaProxy);
        AccountSession account(client, m_mode, m_fixture.dir.filePath(QStringLiteral("games")));
        account.User.Nick = "Bob";
        account.User.Pw = "secret1";
        // R04 is preset so the check below shows that the session did not assume the debit after
        // the connection broke.
        account.User.R04 = bob;
        VyxsTransfer transfer(account, [](const std::string &, int) { return true; });
        QCOMPARE(transfer.Run("Eve", 5), TransferOutcome::NoConnect);
        QVERIFY(proxy.dropped >= 1);
        QCOMPARE(Balance("Bob"), bob);
        QCOMPARE(Balance("Eve"), eve);
        QCOMPARE(account.User.R04, bob);
    }

    void profileTexts()
    {
        SignIn("Bob", "secret1");
        TInfo14 info;
        info.Name1 = "Robert";
        info.About = "Cards $ and ~ more";
        info.YouTube = "bob$tube";
        QVERIFY(m_account->SaveOwnProfile(info));
        // Each '$' and '~' becomes a space, and the spaces around them stay, so each mark turns
        // into three spaces.
        QCOMPARE(m_account->User.Info.About, std::string("Cards   and   more"));
        QCOMPARE(m_account->User.Info.YouTube, std::string("bob tube"));
        QCOMPARE(m_account->User.Info.Name1, std::string("Robert"));
    }

    void accountFormAgainstTheService()
    {
        int mode = 1;
        // The member count is read first so that the rise by one after creation can be checked.
        const int members = m_client->wait(AccountCalls::ClubMembers()).value;
        AccountSession account(*m_client, mode, m_fixture.dir.filePath(QStringLiteral("games")));
        TFAcc1 form(account, true);
        QStringList told;
        // Messages are collected in order. told.value(i) returns an empty string for a missing
        // index, so a missing message fails the comparison instead of crashing.
        form.Inform = [&told](const QString &m) { told << m; };
        form.Ask = [](const QString &) { return true; };
        QCOMPARE(form.LabelMembers->text(), QStringLiteral("Club members: %1").arg(members));
        QTest::keyClicks(form.Edit1, QStringLiteral("Zed"));
        QTest::keyClicks(form.Edit2, QStringLiteral("zed-pw"));
        QTest::keyClicks(form.Edit4, QStringLiteral("Oslo"));
        QTest::keyClicks(form.Edit5, QStringLiteral("zed@mail.se"));
        QVERIFY(form.Button1->isEnabled());
        form.Button1->click();
        QCOMPARE(told.value(0), QStringLiteral("Your account has been successfully created!"));
        QCOMPARE(mode, 2);
        QCOMPARE(form.LabelMembers->text(), QStringLiteral("Club members: %1").arg(members + 1));
        QCOMPARE(form.Button2->text(), QStringLiteral("Sign out"));
        // A new account's registration date is today's date, in dd.MM.yyyy form.
        QCOMPARE(account.User.DateR, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString());
        // The same nick again, from a fresh form.
        form.Button2->click();
        QCOMPARE(mode, 1);
        // The fields still hold Zed's data, so registering again gets the duplicate-nick message.
        form.Button1->click();
        QCOMPARE(told.value(1), QStringLiteral("The club already has a player with the same Nick!"));
        QCOMPARE(mode, 1);

        form.Edit2->setText(QStringLiteral("wrong-pw"));
        form.Button2->click();
        QCOMPARE(told.value(2), QStringLiteral("Login failed!"));
        QCOMPARE(mode, 1);
        form.Edit2->setText(QStringLiteral("zed-pw"));
        form.Button2->click();
        // A correct login adds no message, so only the three earlier ones are present.
        QVERIFY2(told.size() == 3, qPrintable(told.join(QLatin1Char('|'))));
        QCOMPARE(mode, 3); // opened to start a game: signed in for the rating
        QVERIFY(form.CheckBox2->isChecked());

        // A transfer through the form: Zed has nothing yet, then 7 Vyxs.
        form.SpinVyxsAddUs->setValue(5);
        form.EditVyxsAddUs->setText(QStringLiteral("Eve"));
        form.ButtonVyxsAddUs->click();
        // Zed has no Vyxs yet, so a transfer of 5 is refused.
        QCOMPARE(told.value(3), QStringLiteral("You do not have enough Vyxs to transfer!"));
        QVERIFY(m_client->wait(AccountCalls::ChangeBalance("Zed", "zed-pw", 7)));
        account.ReadBalance();
        const int eve = Balance("Eve");
        form.ButtonVyxsAddUs->click();
        QCOMPARE(told.value(4), QStringLiteral("Transfer is successful!"));
        // Zed's 7 minus the 5 transferred leaves 2, and Eve gains 5.
        QCOMPARE(Balance("Zed"), 2);
        QCOMPARE(Balance("Eve"), eve + 5);
        QVERIFY(form.LabelBalance->text().contains(QStringLiteral(" 2 ")));
        form.EditVyxsAddUs->setText(QStringLiteral("Nobody"));
        form.SpinVyxsAddUs->setValue(1);
        form.ButtonVyxsAddUs->click();
        QCOMPARE(told.value(5), QStringLiteral("There is no club member with that nick!"));
        QCOMPARE(Balance("Zed"), 2);
    }

    void photoUploadAndDownload()
    {
        // Debian's own Python, which has python3-pyftpdlib, before any other on the path.
        QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
        if (python.isEmpty())
            python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed: no FTP server for the upload");
        const QString avatars = m_fixture.dir.filePath(QStringLiteral("avatars"));
        // The FTP server binds this port after the probe has released it.
        const quint16 port = FreePort();
        m_ftp.start(python, {QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"),
                             QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(port),
                             QStringLiteral("-w"), QStringLiteral("-d"), m_fixture.dir.path(), QStringLiteral("-u"),
                             QStringLiteral("photos"), QStringLiteral("-P"), QStringLiteral("photo-pass")});
        bool listening = false;
        // Makes up to 100 probes, each waiting up to 100 ms plus a 50 ms pause, and stops early if
        // the server exits.
        for (int k = 0; k < 100 && !listening && m_ftp.state() != QProcess::NotRunning; ++k) {
            QTcpSocket probe;
            probe.connectToHost(QStringLiteral("127.0.0.1"), port);
            listening = probe.waitForConnected(100);
            if (!listening)
                QTest::qWait(50);
        }
        if (!listening)
            QSKIP(qPrintable(QStringLiteral("the FTP server (python3-pyftpdlib) did not start: %1")
                                 .arg(QString::fromLocal8Bit(m_ftp.readAllStandardError()))));

        const QString good = m_fixture.dir.filePath(QStringLiteral("good.jpg"));
        // A 200x250 JPEG is what Check accepts. A 250x200 JPEG, PNG content under a .jpg name and
        // a missing file are all rejected.
        QImage picture(200, 250, QImage::Format_RGB32);
        picture.fill(QColor(20, 140, 60));
        QVERIFY(picture.save(good, "JPEG"));
        const QString wrongSize = m_fixture.dir.filePath(QStringLiteral("wide.jpg"));
        QVERIFY(picture.scaled(250, 200).save(wrongSize, "JPEG"));
        const QString png = m_fixture.dir.filePath(QStringLiteral("photo.jpg.png"));
        QVERIFY(picture.save(png, "PNG"));
        const QString pngNamedJpg = m_fixture.dir.filePath(QStringLiteral("disguised.jpg"));
        QFile::copy(png, pngNamedJpg);
        QCOMPARE(PhotoUpload::Check(good), PhotoCheck::Fits);
        QCOMPARE(PhotoUpload::Check(wrongSize), PhotoCheck::NotJpeg200x250);
        QCOMPARE(PhotoUpload::Check(pngNamedJpg), PhotoCheck::NotJpeg200x250);
        QCOMPARE(PhotoUpload::Check(m_fixture.dir.filePath(QStringLiteral("missing.jpg"))), PhotoCheck::NotJpeg200x250);

        PhotoServer server;
        server.url = QStringLiteral("ftp://127.0.0.1:%1/avatars/").arg(port);
        server.user = QStringLiteral("photos");
        server.password = QStringLiteral("photo-pass");
        QString error;
        QVERIFY2(PhotoUpload::Upload(server, good, QStringLiteral("Bob"), &error), qPrintable(error));
        // The upload is stored as "<nick>.jpg", replacing the Bob.jpg that the fixture wrote.
        QVERIFY(QFile::exists(QDir(avatars).filePath(QStringLiteral("Bob.jpg"))));

        // Downloaded again from the service's avatar path.
        SignIn("Bob", "secret1");
        QVERIFY(m_account->LoadOwnPhoto());
        QCOMPARE(m_account->OwnPhoto.size(), QSize(200, 250));
        // JPEG is lossy, so the green channel only has to come within 8 of the 140 it was filled
        // with.
        QVERIFY(qAbs(m_account->OwnPhoto.pixelColor(100, 100).green() - 140) < 8);

        // A wrong password is a failed upload, not a crash or a hang.
        server.password = QStringLiteral("wrong");
        // The last argument bounds how long the failed upload may take, so a refused login cannot
        // hang the test.
        QVERIFY(!PhotoUpload::Upload(server, good, QStringLiteral("Eve"), &error, 10000));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(QDir(avatars).filePath(QStringLiteral("Eve.jpg"))));
        // Nothing listening: a failure too.
        server.url = QStringLiteral("ftp://127.0.0.1:%1/avatars/").arg(FreePort());
        QVERIFY(!PhotoUpload::Upload(server, good, QStringLiteral("Eve"), &error, 5000));
    }
};

// Runs the private slots in their declared order, between initTestCase and cleanupTestCase.
QTEST_MAIN(TestAccountE2e)
#include "test_account_e2e.moc"
