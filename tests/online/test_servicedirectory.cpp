// The service directory and the endpoints it moves; the interface report.

#include <QTest>

#include "online/codec/EndpointCache.h"
#include "online/codec/InterfaceReport.h"
#include "settings/SettingsFile.h"
#include "online/codec/ServiceConfig.h"

using namespace halvane;

// Checks how the '#'-separated service directory text is parsed into a ServiceDirectory, and how
// ServiceConfig::apply merges a parsed directory over cached and built-in endpoints. It also
// covers the endpoint set OnHost builds for a host, the 'endpoint <Name> <url>' override lines,
// and endpoints written to and read back from the settings file. Each data-driven slot pairs a
// _data table with a body that reads the current row through QFETCH or QTEST. The last slot checks
// the text report of network interfaces and how many addresses WelcomeAddresses keeps.
class TestServiceDirectory : public QObject
{
    Q_OBJECT
private slots:
    // The rows pin down how Value finds a key. The value starts one character after the key,
    // whatever that character is, and runs to the next '#' or to the end of the text. Only the
    // first occurrence of the key counts.
    void value_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("plain") << QByteArray("AccPath=http://h/a#") << QByteArray("AccPath") << true
                               << QByteArray("http://h/a");
        // An empty value still counts as present, so has_value tells it apart from a missing key.
        QTest::newRow("empty value") << QByteArray("x#StatPath=#y") << QByteArray("StatPath") << true << QByteArray();
        QTest::newRow("no # reads to the end") << QByteArray("StatPath=http://h/s") << QByteArray("StatPath") << true
                                               << QByteArray("http://h/s");
        QTest::newRow("first occurrence") << QByteArray("StatPath=1#StatPath=2#") << QByteArray("StatPath") << true
                                          << QByteArray("1");
        QTest::newRow("any separator is skipped") << QByteArray("AccPath:u#") << QByteArray("AccPath") << true
                                                  << QByteArray("u");
        // A key with nothing after it, not even a separator, is reported present with an empty
        // value rather than missing.
        QTest::newRow("key at the very end") << QByteArray("x#AccPath") << QByteArray("AccPath") << true
                                             << QByteArray();
        QTest::newRow("missing") << QByteArray("StatPath=1#") << QByteArray("AccPath") << false << QByteArray();
    }
    void value()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, key);
        QFETCH(bool, present);
        QFETCH(QByteArray, value);
        const auto v = ServiceDirectory::Value(text.toStdString(), key.toStdString());
        QCOMPARE(v.has_value(), present);
        // The value column is compared only when the key was found; the missing row leaves it
        // unused.
        if (v)
            QCOMPARE(QByteArray::fromStdString(*v), value);
    }

    // NewsHalvane5 takes the flag after '=', then the next three '#'-separated fields as texts and
    // the fourth as the number, here 42.
    void fullDirectory()
    {
        const ServiceDirectory d = ServiceDirectory::Parse(
            "WTGamesPatt=http://w/t#StatPath=http://w/s#AccPath=http://w/a#"
            "NewsHalvane5=Y#Line one#Line two#Line three#42#"
            "DownLoad_Link_Halvane=http://w/get.zip#Google_Play_Link_Halvane=http://store/x#");
        // Neither pause flag is set, because the text has no CTGamesPause or WTGamesPause word.
        QVERIFY(!d.chatPaused);
        QVERIFY(!d.worldTablePaused);
        QCOMPARE(d.worldTableEndpoint.value_or(""), std::string("http://w/t"));
        QCOMPARE(d.statisticsEndpoint.value_or(""), std::string("http://w/s"));
        QCOMPARE(d.accountEndpoint.value_or(""), std::string("http://w/a"));
        QVERIFY(d.news);
        QCOMPARE(d.news->flag, std::string("Y"));
        QCOMPARE(d.news->texts[0], std::string("Line one"));
        QCOMPARE(d.news->texts[2], std::string("Line three"));
        QCOMPARE(d.news->number, 42);
        QCOMPARE(d.downloadLink.value_or(""), std::string("http://w/get.zip"));
        QCOMPARE(d.storeLink.value_or(""), std::string("http://store/x"));
    }

    // With WTGamesPause present, WTGamesPatt is dropped, so a paused world table has no endpoint
    // even when the directory names one.
    void pausedWorldTablesIgnoreTheirEndpoint()
    {
        const ServiceDirectory d = ServiceDirectory::Parse("CTGamesPause#WTGamesPause#WTGamesPatt=http://w/t#");
        QVERIFY(d.chatPaused);
        QVERIFY(d.worldTablePaused);
        QVERIFY(!d.worldTableEndpoint);
    }

    // News that is missing its later fields still yields an entry: absent texts come back empty
    // and the absent number comes back as 0.
    void newsCutShort()
    {
        const ServiceDirectory d = ServiceDirectory::Parse("NewsHalvane5=N#only one");
        QVERIFY(d.news);
        QCOMPARE(d.news->flag, std::string("N"));
        QCOMPARE(d.news->texts[0], std::string("only one"));
        QCOMPARE(d.news->texts[1], std::string());
        QCOMPARE(d.news->number, 0);
    }

    void applyToConfig_data()
    {
        QTest::addColumn<QByteArray>("directory");
        QTest::addColumn<QByteArray>("account");
        QTest::addColumn<QByteArray>("worldTable");
        QTest::addColumn<QByteArray>("statistics");
        QTest::addColumn<bool>("chat");
        QTest::addColumn<bool>("worldTables");
        // Cached: world table "http://cache/t", statistics "http://cache/s";
        // the configuration's account endpoint has been moved by an earlier directory.
        QTest::newRow("empty directory keeps the cache, built-in account")
            << QByteArray("") << QByteArray("http://h/vyx/account.php") << QByteArray("http://cache/t")
            << QByteArray("http://cache/s") << true << true;
        QTest::newRow("directory moves all three")
            << QByteArray("AccPath=http://n/a#WTGamesPatt=http://n/t#StatPath=http://n/s#") << QByteArray("http://n/a")
            << QByteArray("http://n/t") << QByteArray("http://n/s") << true << true;
        // An empty StatPath value replaces the cached statistics endpoint with an empty string
        // instead of being treated as absent.
        QTest::newRow("empty statistics endpoint")
            << QByteArray("StatPath=#") << QByteArray("http://h/vyx/account.php") << QByteArray("http://cache/t")
            << QByteArray() << true << true;
        // The parser ignored WTGamesPatt, so the cached world-table endpoint stays, and both
        // availability flags turn off.
        QTest::newRow("paused") << QByteArray("WTGamesPause#CTGamesPause#WTGamesPatt=http://n/t#")
                                << QByteArray("http://h/vyx/account.php") << QByteArray("http://cache/t")
                                << QByteArray("http://cache/s") << false << false;
    }
    void applyToConfig()
    {
        QFETCH(QByteArray, directory);
        const ServiceEndpoints builtIn = ServiceEndpoints::OnHost("h");
        ServiceConfig config;
        config.endpoints = builtIn;
        config.endpoints.AccountEndpoint = "http://moved/a";
        config.endpoints.applyCache("http://cache/t", "http://cache/s");
        config.apply(ServiceDirectory::Parse(directory.toStdString()), builtIn);
        // QTEST compares each value with the column of the same name in the current _data row.
        QTEST(QByteArray::fromStdString(config.endpoints.AccountEndpoint), "account");
        QTEST(QByteArray::fromStdString(config.endpoints.WorldTableEndpoint), "worldTable");
        QTEST(QByteArray::fromStdString(config.endpoints.StatisticsEndpoint), "statistics");
        QTEST(config.ChatAvailable, "chat");
        QTEST(config.WorldTableAvailable, "worldTables");
    }

    void builtInEndpoints()
    {
        const ServiceEndpoints e = ServiceEndpoints::OnHost("127.0.0.1:8080");
        QCOMPARE(e.PublicAddressUrl, std::string("http://127.0.0.1:8080/get_ip.php"));
        QVERIFY(e.AccountEndpoint.starts_with("http://127.0.0.1:8080/"));
        QCOMPARE(e.url(ServiceEndpoint::GameServer), e.GameServerEndpoint);
        QCOMPARE(e.AvatarUrl("Ann_1"), e.AvatarBase + "Ann_1.jpg");
        QCOMPARE(e.AvatarUrl("a b/.."), e.AvatarBase + "a%20b%2F...jpg");
        ServiceEndpoints cached = e;
        // An empty cached value leaves its endpoint unchanged; a non-empty one replaces it.
        cached.applyCache("", "http://c/s");
        QCOMPARE(cached.WorldTableEndpoint, e.WorldTableEndpoint);
        QCOMPARE(cached.StatisticsEndpoint, std::string("http://c/s"));
    }

    // applyEndpointLines reads the text line by line, accepting CRLF, LF or no terminator on the
    // last line. It acts only on 'endpoint <Name> <url>' lines with a known name and returns how
    // many fields it set, here 3. The listening line, the unknown name and the DirectoryUrl line
    // with no URL are skipped, so DirectoryUrl keeps its built-in value.
    void endpointLines()
    {
        ServiceEndpoints e = ServiceEndpoints::OnHost("h");
        const int set = e.applyEndpointLines("listening on 127.0.0.1:9000\r\n"
                                             "endpoint AccountEndpoint http://127.0.0.1:9000/acc\r\n"
                                             "endpoint AvatarBase http://127.0.0.1:9000/avatars/\n"
                                             "endpoint Unknown http://x\n"
                                             "endpoint DirectoryUrl\n"
                                             "endpoint GameServerEndpoint http://127.0.0.1:9000/tour");
        QCOMPARE(set, 3);
        QCOMPARE(e.AccountEndpoint, std::string("http://127.0.0.1:9000/acc"));
        QCOMPARE(e.AvatarBase, std::string("http://127.0.0.1:9000/avatars/"));
        QCOMPARE(e.GameServerEndpoint, std::string("http://127.0.0.1:9000/tour"));
        QCOMPARE(e.DirectoryUrl, ServiceEndpoints::OnHost("h").DirectoryUrl);
    }

    // With empty settings, ServiceConfigFromCache gives exactly the built-in endpoints. After a
    // directory moves all three endpoints, CacheEndpoints stores the result. The settings are then
    // turned into file bytes and parsed again to act as the next run.
    void endpointsSurviveTheSettingsFile()
    {
        const ServiceEndpoints builtIn = ServiceEndpoints::OnHost("h");
        Settings settings;
        ServiceConfig first = ServiceConfigFromCache(builtIn, settings);
        QCOMPARE(first.endpoints, builtIn);
        first.apply(ServiceDirectory::Parse("WTGamesPatt=http://moved/t#StatPath=http://moved/s#AccPath=http://moved/a#"),
                    builtIn);
        CacheEndpoints(first, builtIn, settings);

        // The next run cannot reach the directory: the cached endpoints stay,
        // the account endpoint is the built-in one.
        const Settings reread = ParseSettingsFile(SettingsFileBytes(settings));
        const ServiceConfig second = ServiceConfigFromCache(builtIn, reread);
        QCOMPARE(second.endpoints.WorldTableEndpoint, std::string("http://moved/t"));
        QCOMPARE(second.endpoints.StatisticsEndpoint, std::string("http://moved/s"));
        // The account endpoint does not come back from the cache; only the world-table and
        // statistics endpoints do.
        QCOMPARE(second.endpoints.AccountEndpoint, builtIn.AccountEndpoint);
        // A configuration built from the cache alone counts both services as available.
        QVERIFY(second.ChatAvailable);
        QVERIFY(second.WorldTableAvailable);

        // Back to the built-in endpoints: nothing cached.
        CacheEndpoints(ServiceConfigFromCache(builtIn, Settings{}), builtIn, settings);
        QCOMPARE(settings.WorldTableEndpoint, std::string());
        QCOMPARE(ServiceConfigFromCache(builtIn, ParseSettingsFile(SettingsFileBytes(settings))).endpoints, builtIn);
    }

    // The three flags of each entry choose the words in its line: the first entry gives UP, NOT
    // supported and Loopback, the second gives DOWN, supported and Network. Each line starts with
    // a space and ends with CRLF, and an empty broadcast prints nothing after 'Broadcast='.
    void interfaceReport()
    {
        const std::vector<InterfaceEntry> list{{"127.0.0.1", "255.0.0.0", "", true, false, true},
                                               {"192.168.0.5", "255.255.255.0", "192.168.0.255", false, true, false}};
        QCOMPARE(QByteArray::fromStdString(InterfaceReport(list)),
                 QByteArray(" IP=127.0.0.1, Mask=255.0.0.0, Broadcast=, Interface UP, Broadcasts NOT supported,"
                            " Loopback interface\r\n"
                            " IP=192.168.0.5, Mask=255.255.255.0, Broadcast=192.168.0.255, Interface DOWN,"
                            " Broadcasts supported, Network interface\r\n"));
        // From eight entries, WelcomeAddresses keeps the first six in order, so the last one kept
        // is 10.0.0.5.
        std::vector<InterfaceEntry> many(8);
        for (std::size_t k = 0; k < many.size(); ++k)
            many[k].address = "10.0.0." + std::to_string(k);
        const auto six = WelcomeAddresses(many);
        QCOMPARE(six.size(), std::size_t(6));
        QCOMPARE(six.back(), std::string("10.0.0.5"));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication; nothing in this file needs a GUI.
QTEST_GUILESS_MAIN(TestServiceDirectory)
#include "test_servicedirectory.moc"
