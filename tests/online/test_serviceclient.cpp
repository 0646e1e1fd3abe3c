// The web service client over real loopback sockets: the request frame, the
// typed calls against hostile replies, the shared read time-out, and a
// window that keeps painting while a call waits.

#include <QTest>

#include "online/client/ServiceClient.h"
#include "online/codec/AccountCalls.h"
#include "online/codec/WorldTableCalls.h"
#include "tests/online/FakeServiceServer.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

using namespace halvane;

// Each slot builds its own FakeServiceServer and points a ServiceClient at it through ConfigOn. It
// then checks either the raw TransferResult, from post followed by ServiceClient::WaitFor, or the
// typed results from wait and start. Transfers returned by post are handed to deleteLater once the
// test is done with them. Declaring TransferError as a metatype is what lets it serve as a QTest
// data column in hostileReplies_data.
Q_DECLARE_METATYPE(halvane::TransferError)

namespace {

// Every call of the client goes to the one path "/svc" of `server`.
ServiceConfig ConfigOn(const FakeServiceServer &server, const char *path = "/svc")
{
    ServiceConfig config;
    ServiceEndpoints &e = config.endpoints;
    // The chained assignment gives all four endpoints the same URL. The "refused" row and
    // connectTimeOut later replace AccountEndpoint alone, which is enough because every call they
    // make is an AccountCalls one.
    e.AccountEndpoint = e.WorldTableEndpoint = e.StatisticsEndpoint = e.GameServerEndpoint = server.stdUrl(path);
    return config;
}

// A short read time-out where the row wants one to pass, and generous ones
// elsewhere, so that a busy machine does not turn a reply into a time-out.
ServiceClientOptions TimeoutsFor(bool silentServer)
{
    ServiceClientOptions options;
    options.connectTimeoutMs = 10000;
    // The silent row makes four calls in a row, so 400 ms keeps that row near 1.6 s. The other
    // rows wait up to 10 s.
    options.readTimeoutMs = silentServer ? 400 : 10000;
    return options;
}

// Counts paint events and draws nothing, so windowPaintsAndDropsInputWhileWaiting can tell whether
// the event loop kept painting during a blocking wait.
class PaintCounter : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// Each header in `headers` must already end in "\r\n". For example, Http("200 OK", "", "x") yields
// "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nx". Because the connection closes, a body without
// Content-Length ends where the socket closes.
QByteArray Http(const QByteArray &status, const QByteArray &headers, const QByteArray &body)
{
    return "HTTP/1.1 " + status + "\r\n" + headers + "Connection: close\r\n\r\n" + body;
}

} // namespace

class TestServiceClient : public QObject
{
    Q_OBJECT
private slots:
    // Sends two calls and checks the recorded requests. The first is checked for method, path,
    // headers and form body; the second for its form body only.
    void requestFrame()
    {
        FakeServiceServer server;
        server.answerBody("/svc", "ok");
        ServiceClient client(ConfigOn(server));
        QVERIFY(client.wait(AccountCalls::ChangeBalance("A B", "pw", 5)));
        TVyxUser user;
        user.Nick = "A B";
        user.Pw = "pw";
        // The login result is not checked; only the body it puts on the wire matters here.
        client.wait(AccountCalls::Login(user));
        QCOMPARE(server.requests.size(), 2);
        const auto &text = server.requests[0];
        QCOMPARE(text.method, QByteArray("POST"));
        QCOMPARE(text.path, QByteArray("/svc"));
        // Header values are looked up by lower-case name.
        QCOMPARE(text.headers.value("user-agent"), QByteArray("VyxSpecAccess"));
        QCOMPARE(text.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(text.headers.value("accept"), QByteArray("text/html, */*"));
        QCOMPARE(text.body, QByteArray("nick=A B&pw=pw&labelvyxsave=0&R04=5"));
        // The test expects Login to percent-encode the space and double each '&', while
        // ChangeBalance sends the space as is.
        QCOMPARE(server.requests[1].body, QByteArray("nick=A%20B&&pw=pw&&label0=0"));
    }

    // Tracing the rows: a body of exactly "ok" gives Register 0, "ok, this nick is taken" gives 1,
    // and every other reply gives 2. Login succeeds only for bodies that begin with '$'. Only
    // "$250$" yields a balance, 250.
    void hostileReplies_data()
    {
        QTest::addColumn<QByteArray>("raw");      // empty: see the row name
        QTest::addColumn<TransferError>("error");
        QTest::addColumn<int>("registerResult");
        QTest::addColumn<bool>("loginOk");
        QTest::addColumn<int>("balance");        // -1: the read fails
        const QByteArray plain = "Content-Type: text/html\r\n";
        auto ok = [&](const QByteArray &body) {
            return Http("200 OK", plain + "Content-Length: " + QByteArray::number(body.size()) + "\r\n", body);
        };
        QTest::newRow("created") << ok("ok") << TransferError::None << 0 << false << -1;
        QTest::newRow("login data") << ok("$Tver Russia 1-001 M a@b 01.01.2020 x x x 250 0 0") << TransferError::None
                                    << 2 << true << -1;
        QTest::newRow("balance") << ok("$250$") << TransferError::None << 2 << true << 250;
        QTest::newRow("both markers") << ok("ok, this nick is taken") << TransferError::None << 1 << false << -1;
        QTest::newRow("marker inside the data") << ok("$Lenoir France 2-001 M a@b 01.01.2020 x x x 5 0 0")
                                                << TransferError::None << 2 << true << -1;
        QTest::newRow("a refusal") << ok("no") << TransferError::None << 2 << false << -1;
        QTest::newRow("no marker") << ok("hello") << TransferError::None << 2 << false << -1;
        QByteArray binary;
        // Since 7 and 256 share no factor, the 4096 bytes cover each value 0 to 255 sixteen times.
        // The body starts with byte 0, not '$'.
        for (int k = 0; k < 4096; ++k)
            binary += char(k * 7 % 256);
        QTest::newRow("binary") << ok(binary) << TransferError::None << 2 << false << -1;
        // 10 << 20 is 10485760 bytes. The test expects that to exceed the client's limit whether
        // or not Content-Length announces it.
        QTest::newRow("10 MB") << ok(QByteArray(10 << 20, 'x')) << TransferError::TooLarge << 2 << false << -1;
        QTest::newRow("10 MB, no length") << Http("200 OK", plain, "$1$" + QByteArray(10 << 20, '7'))
                                          << TransferError::TooLarge << 2 << false << -1;
        // Only 7 of the 100 announced bytes arrive before the close.
        QTest::newRow("truncated") << Http("200 OK", plain + "Content-Length: 100\r\n", "ok$250$")
                                   << TransferError::Broken << 2 << false << -1;
        // The body would parse as a success, so this row shows that the status alone decides.
        QTest::newRow("HTTP 500") << Http("500 Internal Server Error", plain + "Content-Length: 7\r\n", "ok$250$")
                                  << TransferError::HttpStatus << 2 << false << -1;
        // The Location points back at /svc, so following it never ends.
        QTest::newRow("redirect loop") << Http("302 Found", "Location: /svc\r\nContent-Length: 0\r\n", "")
                                       << TransferError::Redirected << 2 << false << -1;
        // With no status line, the bytes cannot be read as HTTP.
        QTest::newRow("not HTTP at all") << QByteArray("ok$250$ garbage\r\n\r\n") << TransferError::Broken << 2
                                         << false << -1;
        QTest::newRow("slower than the time-out") << QByteArray() << TransferError::TimedOut << 2 << false << -1;
        QTest::newRow("refused") << QByteArray() << TransferError::NoConnection << 2 << false << -1;
    }

    // One server reply is set per row and serves every call the row makes. That reply serves the
    // raw transfer first and then the Register, Login and ReadBalance calls.
    void hostileReplies()
    {
        QFETCH(QByteArray, raw);
        QFETCH(TransferError, error);
        QFETCH(int, registerResult);
        QFETCH(bool, loginOk);
        QFETCH(int, balance);
        FakeServiceServer server;
        QVERIFY(server.isListening());
        const QByteArray tag = QTest::currentDataTag();
        ServiceConfig config = ConfigOn(server);
        if (tag == "slower than the time-out") {
            server.silent("/svc");
        } else if (tag == "refused") {
            // The port is taken before close so that the URL names a loopback port with nothing
            // listening.
            const quint16 port = server.serverPort();
            server.close();
            config.endpoints.AccountEndpoint = QStringLiteral("http://127.0.0.1:%1/svc").arg(port).toStdString();
        } else {
            server.answer("/svc", raw);
        }
        ServiceClient client(config, TimeoutsFor(tag == "slower than the time-out"));

        ServiceTransfer *transfer = client.post(AccountCalls::ClubMembers().request);
        const TransferResult result = ServiceClient::WaitFor(transfer);
        QCOMPARE(result.error, error);
        // A failed transfer must carry no partial body.
        if (!result.ok())
            QVERIFY(result.body.isEmpty());
        transfer->deleteLater();

        QCOMPARE(int(client.wait(AccountCalls::Register(TVyxUser{}))), registerResult);
        QCOMPARE(client.wait(AccountCalls::Login(TVyxUser{})).ok, loginOk);
        const NumberResult read = client.wait(AccountCalls::ReadBalance("Ann"));
        QCOMPARE(read.ok, balance >= 0);
        // Value is compared even on failure, so a failed read must report -1.
        QCOMPARE(read.value, balance);
    }

    void utf8ReplyBecomesWindows1251()
    {
        FakeServiceServer server;
        // Five two-byte UTF-8 sequences, with the charset given in Content-Type, must come out as
        // five single Windows-1251 bytes. The first word after '$' is expected in City.
        server.answerBody("/svc", "$\xD0\xA2\xD0\xB2\xD0\xB5\xD1\x80\xD1\x8C Russia 1-001 M", "text/html; charset=UTF-8");
        ServiceClient client(ConfigOn(server));
        const LoginResult r = client.wait(AccountCalls::Login(TVyxUser{}));
        QVERIFY(r.ok);
        QCOMPARE(QByteArray::fromStdString(r.user.City), QByteArray("\xD2\xE2\xE5\xF0\xFC")); // "Тверь"
    }

    void readTimeoutStaysSetOnceACallSetsIt()
    {
        FakeServiceServer server;
        // This one body must satisfy both ClubMembers and ReadTable(100), since both are expected
        // to succeed.
        server.answerBody("/svc", "$1 x 12 Ann*");
        ServiceClientOptions options;
        options.readTimeoutMs = 60000;
        ServiceClient client(ConfigOn(server), options);
        QCOMPARE(client.readTimeoutMs(), 60000);
        QVERIFY(client.wait(AccountCalls::ClubMembers()).ok);
        // ClubMembers carries no time-out of its own, so the configured 60000 ms is kept.
        QCOMPARE(client.readTimeoutMs(), 60000);
        QVERIFY(client.wait(WorldTableCalls::ReadTable(100)).ok);
        // ReadTable sets ServiceReadTimeoutMs on the client, and the value stays after the call
        // ends.
        QCOMPARE(client.readTimeoutMs(), ServiceReadTimeoutMs);
        // A later call without a time-out of its own is bounded by it.
        server.silent("/svc");
        QElapsedTimer clock;
        clock.start();
        const NumberResult r = client.wait(AccountCalls::ClubMembers());
        QVERIFY(!r.ok);
        QVERIFY2(clock.elapsed() < 30000, "the 3000 ms read time-out did not apply");
    }

    void connectTimeOut()
    {
        // A listener that accepts nothing: once its queue is full, the
        // kernel drops further connection attempts unanswered.
        QTcpServer full;
        // A backlog of 1 with accepting paused lets the eight filler sockets fill the queue. The
        // 300 ms wait gives their attempts time to land.
        full.setListenBacklogSize(1);
        QVERIFY(full.listen(QHostAddress::LocalHost));
        full.pauseAccepting();
        std::vector<std::unique_ptr<QTcpSocket>> fillers;
        for (int k = 0; k < 8; ++k) {
            fillers.push_back(std::make_unique<QTcpSocket>());
            fillers.back()->connectToHost(QHostAddress::LocalHost, full.serverPort());
        }
        QTest::qWait(300);
        ServiceConfig config;
        config.endpoints.AccountEndpoint = QStringLiteral("http://127.0.0.1:%1/svc").arg(full.serverPort()).toStdString();
        ServiceClientOptions options;
        options.connectTimeoutMs = 500;
        // The read time-out is far longer than the connect one, so a TimedOut here can only come
        // from the connect phase.
        options.readTimeoutMs = 60000;
        ServiceClient client(config, options);
        QElapsedTimer clock;
        clock.start();
        ServiceTransfer *transfer = client.post(AccountCalls::ClubMembers().request);
        const TransferResult result = ServiceClient::WaitFor(transfer);
        transfer->deleteLater();
        // None or Broken means a connection was made, so the connect time-out was never reached.
        if (result.error == TransferError::None || result.error == TransferError::Broken)
            QSKIP("this kernel answered the connection anyway; the connect time-out cannot be shown here");
        QCOMPARE(result.error, TransferError::TimedOut);
        QVERIFY2(result.message.contains(QStringLiteral("no connection")), qPrintable(result.message));
        QVERIFY2(clock.elapsed() < 30000, "the connect time-out did not apply");
    }

    void clientGoneWhileCallsRun()
    {
        FakeServiceServer server;
        server.silent("/svc");
        bool called = false;
        {
            ServiceClient client(ConfigOn(server));
            client.start<NumberResult>(AccountCalls::ClubMembers(), nullptr, [&called](const NumberResult &) { called = true; });
            client.post(AccountCalls::ClubMembers().request);
            // Waiting until both requests reach the server ensures the calls are really in flight
            // when the client is destroyed.
            QTRY_COMPARE(server.requests.size(), 2);
        }
        // Gives queued events time to run, in case a callback were still delivered after
        // destruction.
        QTest::qWait(100);
        QVERIFY(!called);
    }

    void noEndpoint()
    {
        ServiceConfig config; // every endpoint empty
        ServiceClient client(config);
        ServiceTransfer *transfer = client.post(AccountCalls::ClubMembers().request);
        QVERIFY(!transfer->isFinished()); // reported from the event loop, never at once
        QCOMPARE(ServiceClient::WaitFor(transfer).error, TransferError::NoAddress);
        // A typed call with no address reports -1 as its value.
        QCOMPARE(client.wait(AccountCalls::ClubMembers()).value, -1);
    }

    void asynchronousCall()
    {
        FakeServiceServer server;
        server.answerBody("/svc", "$42");
        ServiceClient client(ConfigOn(server));
        std::optional<NumberResult> got;
        // The test object is the context, so the callback lives as long as the test does.
        client.start<NumberResult>(AccountCalls::ClubMembers(), this, [&got](const NumberResult &r) { got = r; });
        QVERIFY(!got); // never from inside start()
        // QTRY_VERIFY spins the event loop, which is where the reply arrives.
        QTRY_VERIFY(got.has_value());
        QVERIFY(got->ok);
        QCOMPARE(got->value, 42);
    }

    void asynchronousCallerGoneIsNotCalled()
    {
        FakeServiceServer server;
        server.answerBody("/svc", "$42");
        ServiceClient client(ConfigOn(server));
        bool called = false;
        auto *context = new QObject;
        client.start<NumberResult>(AccountCalls::ClubMembers(), context, [&called](const NumberResult &) { called = true; });
        // The context is deleted before any reply can come back. The request still reaches the
        // server, but the callback must not run.
        delete context;
        QTRY_COMPARE(server.requests.size(), 1);
        // Leaves time for the "$42" reply to arrive and be dropped.
        QTest::qWait(200);
        QVERIFY(!called);
    }

    void windowPaintsAndDropsInputWhileWaiting()
    {
        FakeServiceServer server;
        server.silent("/svc");
        ServiceClientOptions options;
        // With 700 ms of waiting and a repaint every 20 ms, the wait has room for far more than
        // the six paints required below.
        options.readTimeoutMs = 700;
        ServiceClient client(ConfigOn(server), options);

        PaintCounter window;
        window.resize(200, 100);
        auto *button = new QPushButton(QStringLiteral("Go"), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicks(button, &QPushButton::clicked);
        QTimer repaint;
        QObject::connect(&repaint, &QTimer::timeout, &window, [&window] { window.update(); });
        repaint.start(20);
        // A click arrives in the middle of the wait.
        QTimer::singleShot(200, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        const int paintsBefore = window.paints;

        const NumberResult r = client.wait(AccountCalls::ClubMembers());

        QVERIFY(!r.ok);
        QVERIFY2(window.paints > paintsBefore + 5, "the window did not paint during the wait");
        // Timers and paints ran during the wait, but the click delivered then produced no clicked
        // signal.
        QCOMPARE(clicks.count(), 0);
        // After the wait the window takes input again.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
    }
};

// QTEST_MAIN supplies main and runs every private slot in turn. The .moc include below is needed
// because the Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(TestServiceClient)
#include "test_serviceclient.moc"
