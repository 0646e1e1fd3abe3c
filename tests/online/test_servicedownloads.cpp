// The plain downloads from the service host: the service directory, the
// public address, avatar pictures, the news number; and the local
// interface listing.

#include <QTest>

#include "online/client/LocalInterfaces.h"
#include "online/client/ServiceClient.h"
#include "tests/online/FakeServiceServer.h"

#include <QBuffer>
#include <QImage>

using namespace halvane;

namespace {

// Runs ServiceClient downloads against a FakeServiceServer, which answers registered paths and
// records every request so tests can check its method, path and headers. ConfigOn points each
// downloadable URL at that server, while the account, world-table and statistics endpoints get
// fixed values the directory tests can see being moved or kept. Each test registers its answers,
// builds a client from ConfigOn and then waits, either through an ...AndWait call or with
// QTRY_VERIFY on state that a callback sets. Jpeg supplies real encoded pictures for the avatar
// tests, and the last slot reads the interfaces of the machine running the test.
ServiceConfig ConfigOn(const FakeServiceServer &server)
{
    ServiceConfig config;
    ServiceEndpoints &e = config.endpoints;
    e.AccountEndpoint = "http://built.in/account";
    e.WorldTableEndpoint = "http://cached/t";
    e.StatisticsEndpoint = "http://cached/s";
    e.GameServerEndpoint = server.stdUrl("/tour");
    e.AvatarBase = server.stdUrl("/avatars/");
    e.DirectoryUrl = server.stdUrl("/directory.txt");
    e.PublicAddressUrl = server.stdUrl("/get_ip.php");
    e.NewsUrl = server.stdUrl("/news.html");
    return config;
}

// Encodes a solid-colour image of the given size into memory through a QBuffer, so avatar tests
// can check that the decoded picture keeps that size, for example 200 by 250.
QByteArray Jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

} // namespace

class TestServiceDownloads : public QObject
{
    Q_OBJECT
private slots:
    void directoryMovesEndpoints()
    {
        FakeServiceServer server;
        // UTF-8 on the wire; the news texts are kept in Windows-1251.
        server.answerBody("/directory.txt",
                          "AccPath=http://new/account#WTGamesPatt=http://new/t#CTGamesPause#"
                          "NewsHalvane5=Y#\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82#two#three#7#",
                          "text/plain");
        ServiceClient client(ConfigOn(server));
        QVERIFY(client.readDirectoryAndWait());
        const ServiceConfig &c = client.config();
        QCOMPARE(c.endpoints.AccountEndpoint, std::string("http://new/account"));
        QCOMPARE(c.endpoints.WorldTableEndpoint, std::string("http://new/t"));
        QCOMPARE(c.endpoints.StatisticsEndpoint, std::string("http://cached/s"));
        QVERIFY(!c.ChatAvailable);
        QVERIFY(c.WorldTableAvailable);
        QCOMPARE(QByteArray::fromStdString(c.news.texts[0]), QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2")); // "Привет"
        QCOMPARE(c.news.number, 7);
        // The directory is fetched with a plain GET that carries no content-type header.
        QCOMPARE(server.requests.value(0).method, QByteArray("GET"));
        QVERIFY(!server.requests.value(0).headers.contains("content-type"));
    }

    // Each row is a reply after which the directory must count as unread. An empty row leaves the
    // path unregistered; the others are a server error, a body shorter than its Content-Length,
    // control bytes in the text and a redirect back to the same path.
    void directoryUnreachableKeepsTheCache_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::newRow("not found") << QByteArray(); // the server's 404
        QTest::newRow("HTTP 500") << QByteArray("HTTP/1.1 500 Oops\r\nContent-Length: 10\r\nConnection: close\r\n\r\nAccPath=x#");
        QTest::newRow("truncated") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 99\r\nConnection: close\r\n\r\nAccPath=x#");
        QTest::newRow("binary") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\nAccPath=\x01\x02#");
        QTest::newRow("redirect loop")
            << QByteArray("HTTP/1.1 302 Found\r\nLocation: /directory.txt\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    }
    void directoryUnreachableKeepsTheCache()
    {
        QFETCH(QByteArray, raw);
        FakeServiceServer server;
        if (!raw.isEmpty())
            server.answer("/directory.txt", raw);
        ServiceClient client(ConfigOn(server));
        // ChatAvailable is set first so the test can show that a failed read does not reset it.
        client.config().ChatAvailable = true;
        const ServiceConfig before = client.config();
        bool answered = false;
        // Starts as true so that a false value can only have come from the callback.
        bool read = true;
        client.readDirectory(this, [&](bool ok) {
            answered = true;
            read = ok;
        });
        QTRY_VERIFY(answered);
        QVERIFY(!read);
        // A failed read leaves the endpoints and both availability flags exactly as they were.
        QCOMPARE(client.config().endpoints, before.endpoints);
        QVERIFY(client.config().ChatAvailable);
        QVERIFY(client.config().WorldTableAvailable);
    }

    // A 301 with a relative Location is followed to /ip2, and that body is returned as it is, CRLF
    // included.
    void redirectedDownloadIsFollowed()
    {
        FakeServiceServer server;
        server.answer("/get_ip.php", "HTTP/1.1 301 Moved\r\nLocation: /ip2\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        server.answerBody("/ip2", "127.0.0.1\r\n");
        ServiceClient client(ConfigOn(server));
        QCOMPARE(client.publicAddressAndWait(), QStringLiteral("127.0.0.1\r\n"));
    }

    // The address arrives as the raw body, with the trailing newline kept and the content type
    // ignored. Once the server is closed, the same request yields an empty string.
    void publicAddress()
    {
        FakeServiceServer server;
        server.answerBody("/get_ip.php", "203.0.113.7\n", "text/html; charset=utf-8");
        ServiceClient client(ConfigOn(server));
        QString address;
        bool answered = false;
        client.fetchPublicAddress(this, [&](const QString &text) {
            answered = true;
            address = text;
        });
        QTRY_VERIFY(answered);
        QCOMPARE(address, QStringLiteral("203.0.113.7\n"));
        server.close();
        QCOMPARE(client.publicAddressAndWait(), QString());
    }

    // Only a complete picture that decodes succeeds. A 404, an HTML page, a body cut to half its
    // announced length and a 10 MiB body (10 << 20 = 10485760 bytes of 0xFF) are all rejected.
    void avatar_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<bool>("ok");
        const QByteArray photo = Jpeg(200, 250);
        QTest::newRow("photo") << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: "
                                             + QByteArray::number(photo.size()) + "\r\nConnection: close\r\n\r\n" + photo)
                               << true;
        QTest::newRow("not found") << QByteArray() << false;
        QTest::newRow("a page, not a picture")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 9\r\nConnection: close\r\n\r\n<html/>..") << false;
        QTest::newRow("cut short") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(photo.size())
                                                 + "\r\nConnection: close\r\n\r\n" + photo.left(photo.size() / 2))
                                   << false;
        QTest::newRow("10 MB") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10485760\r\nConnection: close\r\n\r\n"
                                             + QByteArray(10 << 20, '\xFF'))
                               << false;
    }
    void avatar()
    {
        QFETCH(QByteArray, raw);
        QFETCH(bool, ok);
        FakeServiceServer server;
        if (!raw.isEmpty())
            server.answer("/avatars/Ann_1.jpg", raw);
        ServiceClient client(ConfigOn(server));
        // Whatever the outcome, the first request must be for the avatar path and carry
        // Connection: close.
        const AvatarResult result = client.avatarAndWait("Ann_1");
        QCOMPARE(result.ok, ok);
        if (ok)
            QCOMPARE(result.picture.size(), QSize(200, 250));
        QCOMPARE(server.requests.value(0).path, QByteArray("/avatars/Ann_1.jpg"));
        QCOMPARE(server.requests.value(0).headers.value("connection"), QByteArray("close"));
    }

    // fetchAvatar reports through a callback tied to this object, and QTRY_VERIFY runs the event
    // loop until the callback fires.
    void avatarAsynchronously()
    {
        FakeServiceServer server;
        server.answerBody("/avatars/Bob.jpg", Jpeg(20, 25), "image/jpeg");
        ServiceClient client(ConfigOn(server));
        std::optional<AvatarResult> got;
        client.fetchAvatar("Bob", this, [&got](const AvatarResult &r) { got = r; });
        QTRY_VERIFY(got.has_value());
        QVERIFY(got->ok);
        QCOMPARE(got->picture.width(), 20);
    }

    // The number is the run of digits after VyxNews, leading zeros dropped: VyxNews00042 gives 42.
    // A page with no marker or no digits after it still reports 0 rather than no value.
    void newsNumber_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<int>("number");
        QTest::newRow("announced") << QByteArray("<p>VyxNews00042</p>") << 42;
        QTest::newRow("short number at the end") << QByteArray("VyxNews7") << 7;
        QTest::newRow("none") << QByteArray("<p>news</p>") << 0;
        QTest::newRow("not a number") << QByteArray("VyxNewsabcde") << 0;
    }
    void newsNumber()
    {
        QFETCH(QByteArray, page);
        QFETCH(int, number);
        FakeServiceServer server;
        server.answerBody("/news.html", page);
        ServiceClient client(ConfigOn(server));
        // The outer optional shows that the callback ran; the inner one holds what the callback
        // passed.
        std::optional<std::optional<int>> got;
        client.fetchNewsNumber(this, [&got](std::optional<int> n) { got = n; });
        QTRY_VERIFY(got.has_value());
        QCOMPARE(got->value_or(-1), number);
    }

    void localInterfaces()
    {
        const LocalInterfaceList list = ListLocalInterfaces();
        QVERIFY(list.ok);
        const auto loopback = std::find_if(list.interfaces.begin(), list.interfaces.end(),
                                           [](const InterfaceEntry &e) { return e.address == "127.0.0.1"; });
        QVERIFY(loopback != list.interfaces.end());
        QVERIFY(loopback->loopback);
        QVERIFY(loopback->up);
        QCOMPARE(loopback->mask, std::string("255.0.0.0"));
        const std::string report = InterfaceReport(list.interfaces);
        QVERIFY(report.find(" IP=127.0.0.1, Mask=255.0.0.0,") != std::string::npos);
    }
};

QTEST_MAIN(TestServiceDownloads)
#include "test_servicedownloads.moc"
