// The radio's files read from bytes: the state file "VyxRadio.ini" and the
// station list, whole, damaged and empty.

#include <QTest>

#include "extras/StationList.h"
#include "extras/TRadio.h"

using namespace halvane;

// Lets std::string serve as a QTest data column, as the damagedState rows carry raw state bytes in
// one.
Q_DECLARE_METATYPE(std::string)

namespace {
// Each test starts from a TRadio passed through SetRadioDefaults, so what ReadRadioState keeps or
// replaces is compared against one fixed baseline.
TRadio Defaults()
{
    TRadio radio;
    SetRadioDefaults(radio);
    return radio;
}

// The tests expect five stations from this text: AVTO001, RUS0002, USA0001, RUS0002 again and
// UK00001. The first line and the line opening with '#' are comments, and "RU#SHORT#broken" is
// dropped. Duplicate keys stay in the list; only FindStation picks the last one.
const std::string List = "# stations, tested\r\n"
                         "RUS#AVTO001#\xC0\xE2\xF2\xEE\xF0\xE0\xE4\xE8\xEE Moscow#Russian Federation#http://127.0.0.1:9/a#RRADIO_LOGO_AVTORADIO#\r\n"
                         "RUS#RUS0002#Second#Russian Federation#http://127.0.0.1:9/b#RRADIO_LOGO_B#trailing note\r\n"
                         "USA#USA0001#Jazz#USA#http://127.0.0.1:9/c#RRADIO_LOGO_C#\r\n"
                         "#RUS#RUS0009#commented#x#y#z#\r\n"
                         "RU#SHORT#broken\r\n"
                         "RUS#RUS0002#Second again#Russian Federation#http://127.0.0.1:9/d#RRADIO_LOGO_D#\r\n"
                         "UK0#UK00001#No fields after the key\r\n";
} // namespace

class TestRadioFiles : public QObject
{
    Q_OBJECT
private slots:
    void firstRunDefaults()
    {
        TRadio radio = Defaults();
        // Empty bytes stand for a first run. The record must keep its defaults: volume 30,
        // KakStations 0, radio off, and the name and logo of the AVTO001 line in List.
        ReadRadioState(std::string(), radio);
        QCOMPARE(radio.Name, std::string("\xC0\xE2\xF2\xEE\xF0\xE0\xE4\xE8\xEE Moscow"));
        QCOMPARE(radio.Volume, 30);
        QCOMPARE(radio.KakStations, 0);
        QVERIFY(!radio.Enabled);
        QCOMPARE(radio.Resurs, std::string("RRADIO_LOGO_AVTORADIO"));
        // The default URL must itself pass IsStreamAddress, so a first run starts with an address
        // the stream check accepts.
        QVERIFY(IsStreamAddress(radio.URL));
    }

    void roundTrip()
    {
        TRadio radio = Defaults();
        radio.CanUse = true;
        radio.Name = "Jazz";
        radio.URL = "http://127.0.0.1:9/c";
        radio.Country = "USA";
        radio.Resurs = "RRADIO_LOGO_C";
        radio.Enabled = true;
        radio.Volume = 70;
        radio.KakStations = 12;
        // The written state is seven CRLF-terminated lines in a fixed order: name, URL, country,
        // logo, enabled as "1", volume and KakStations.
        const std::string bytes = WriteRadioState(radio);
        QCOMPARE(bytes, std::string("Jazz\r\nhttp://127.0.0.1:9/c\r\nUSA\r\nRRADIO_LOGO_C\r\n1\r\n70\r\n12\r\n"));
        TRadio back = Defaults();
        back.CanUse = true;
        // CanUse is set on the reading record as on the written one, so both go through
        // ReadRadioState and WriteRadioState alike.
        ReadRadioState(bytes, back);
        QCOMPARE(back.Name, radio.Name);
        QCOMPARE(back.URL, radio.URL);
        QCOMPARE(back.Country, radio.Country);
        QCOMPARE(back.Resurs, radio.Resurs);
        QCOMPARE(back.Enabled, true);
        QCOMPARE(back.Volume, 70);
        QCOMPARE(back.KakStations, 12);
    }

    void emptyFieldWritesDefaults()
    {
        TRadio radio = Defaults();
        radio.Name.clear();
        radio.Volume = 90;
        radio.Enabled = true;
        // One empty field is enough for WriteRadioState to write exactly the defaults' bytes, so
        // the enabled flag and volume 90 are lost as well.
        QCOMPARE(WriteRadioState(radio), WriteRadioState(Defaults()));
    }

    // Each field is judged on its own. In "volume out of range", 250 becomes 100 while enabled and
    // country 3 are still read. A volume off the allowed steps or unparseable falls back to 30,
    // and a country of 28 or -1 becomes 0.
    void damagedState_data()
    {
        QTest::addColumn<std::string>("bytes");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("volume");
        QTest::addColumn<int>("country");
        QTest::newRow("volume out of range") << std::string("a\r\nb\r\nc\r\nd\r\n1\r\n250\r\n3\r\n") << true << 100 << 3;
        QTest::newRow("negative volume") << std::string("a\r\nb\r\nc\r\nd\r\n1\r\n-40\r\n3\r\n") << true << 0 << 3;
        QTest::newRow("volume off the steps") << std::string("a\r\nb\r\nc\r\nd\r\n0\r\n33\r\n3\r\n") << false << 30 << 3;
        QTest::newRow("volume not a number") << std::string("a\r\nb\r\nc\r\nd\r\n1\r\nloud\r\n3\r\n") << true << 30 << 3;
        QTest::newRow("country out of range") << std::string("a\r\nb\r\nc\r\nd\r\n1\r\n50\r\n28\r\n") << true << 50 << 0;
        QTest::newRow("country negative") << std::string("a\r\nb\r\nc\r\nd\r\n1\r\n50\r\n-1\r\n") << true << 50 << 0;
        QTest::newRow("enabled is not 1") << std::string("a\r\nb\r\nc\r\nd\r\nyes\r\n50\r\n2\r\n") << false << 50 << 2;
        // Only two of the seven lines are present, so every field keeps its default.
        QTest::newRow("cut short") << std::string("a\r\nb\r\n") << false << 30 << 0;
        // The explicit length of 6 keeps the embedded NUL bytes; built from the literal alone, the
        // string would end at the first byte.
        QTest::newRow("binary") << std::string("\0\xff\xfe\r\n\0", 6) << false << 30 << 0;
        // A volume too large for an int falls back to 30 without spoiling the country line after
        // it, which still reads as 5.
        QTest::newRow("huge number") << std::string("a\r\nb\r\nc\r\nd\r\n1\r\n99999999999999999999\r\n5\r\n") << true << 30 << 5;
    }

    void damagedState()
    {
        QFETCH(std::string, bytes);
        QFETCH(bool, enabled);
        QFETCH(int, volume);
        QFETCH(int, country);
        TRadio radio = Defaults();
        ReadRadioState(bytes, radio);
        QCOMPARE(radio.Enabled, enabled);
        QCOMPARE(radio.Volume, volume);
        QCOMPARE(radio.KakStations, country);
        // What was read writes back as a file that reads the same.
        TRadio again = Defaults();
        // Writing what was read and reading it again must settle on the same volume and
        // KakStations. The name must carry no '\n', since one would push every later line down by
        // one.
        ReadRadioState(WriteRadioState(radio), again);
        QCOMPARE(again.Volume, radio.Volume);
        QCOMPARE(again.KakStations, radio.KakStations);
        QCOMPARE(again.Name.find('\n'), std::string::npos);
    }

    void stationList()
    {
        const std::vector<StationLine> list = ParseStationList(List);
        QCOMPARE(list.size(), size_t(5));
        const std::vector<StationLine> russian = StationsOf(list, "RUS");
        // AVTO001, RUS0002 and the second RUS0002 line all count, and StationsOf keeps their file
        // order: index 1 is the first RUS0002 line, not the later one.
        QCOMPARE(russian.size(), size_t(3));
        QCOMPARE(russian[1].name, std::string("Second"));
        QCOMPARE(russian[1].logo, std::string("RRADIO_LOGO_B"));
        QCOMPARE(russian[0].url, std::string("http://127.0.0.1:9/a"));
        QCOMPARE(StationsOf(list, "USA").size(), size_t(1));
        QVERIFY(StationsOf(list, "BRA").empty());
        // The last line with a key wins.
        const StationLine *second = FindStation(list, "RUS0002");
        QVERIFY(second);
        QCOMPARE(second->name, std::string("Second again"));
        QVERIFY(!FindStation(list, "NOPE000"));
        // A line with nothing after its key is a station with empty fields.
        const StationLine *bare = FindStation(list, "UK00001");
        QVERIFY(bare);
        QCOMPARE(bare->url, std::string());
        // The bare station's empty URL fails IsStreamAddress, so an entry built from an incomplete
        // line is told apart from a playable one.
        QVERIFY(!IsStreamAddress(bare->url));
    }

    // Each row gives raw list bytes and how many stations ParseStationList must find. A last line
    // without CRLF still counts, a lone LF ends a line, and a key with a NUL byte inside still
    // counts (length 22 keeps it). A three-character key like "AAA" is rejected.
    void damagedLists_data()
    {
        QTest::addColumn<std::string>("bytes");
        QTest::addColumn<int>("stations");
        QTest::newRow("empty") << std::string() << 0;
        QTest::newRow("comments only") << std::string("#a\r\n#b") << 0;
        QTest::newRow("no line break at the end") << std::string("RUS#AAAAAAA#n#c#http://x#l#") << 1;
        QTest::newRow("lone LF lines") << std::string("RUS#AAAAAAA#n\nUSA#BBBBBBB#m\n") << 2;
        // The explicit length of 22 keeps the NUL inside the key "AAA\0AAA", which is still seven
        // bytes long.
        QTest::newRow("NUL bytes") << std::string("RUS#AAA\0AAA#n#c#u#l#\r\n", 22) << 1;
        QTest::newRow("hashes only") << std::string("###########################") << 0;
        QTest::newRow("key too short") << std::string("RUS#AAA#n#c#u#l#") << 0;
    }

    void damagedLists()
    {
        QFETCH(std::string, bytes);
        QFETCH(int, stations);
        QCOMPARE(int(ParseStationList(bytes).size()), stations);
    }

    // Only http and https pass IsStreamAddress; the file scheme and an empty address are rejected.
    void streamAddresses_data()
    {
        QTest::addColumn<std::string>("url");
        QTest::addColumn<bool>("ok");
        QTest::newRow("http") << std::string("http://127.0.0.1/x.mp3") << true;
        QTest::newRow("https") << std::string("https://127.0.0.1/x.ogg") << true;
        QTest::newRow("file") << std::string("file:///etc/passwd") << false;
        QTest::newRow("empty") << std::string() << false;
    }

    void streamAddresses()
    {
        QFETCH(std::string, url);
        QFETCH(bool, ok);
        QCOMPARE(IsStreamAddress(url), ok);
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application, since nothing here draws.
QTEST_GUILESS_MAIN(TestRadioFiles)
#include "test_radio_files.moc"
