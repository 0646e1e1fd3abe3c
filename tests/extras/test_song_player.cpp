// The song player: the playlist read against exact bytes (a damaged list
// included), the rules of creation and of the volume button, the three
// buttons at every window size, and, against the real service on loopback
// playing into a PulseAudio null sink, a song of the service's own played,
// paused and resumed, the next song, the end of a song, and a song and the
// radio sounding together as the radio's and the player's own streams.

#include <QTest>

#include "core/ProgramContext.h"
#include "../service/ServiceFixture.h"

#include "extras/MenuSongButtons.h"
#include "extras/Playlist.h"
#include "extras/SongPlayer.h"
#include "online/client/ServiceClient.h"
#include "platform/sound/StreamChannel.h"
#include "table/ImageControl.h"
#include "table/ScaleState.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace halvane;
using namespace halvane::service::test;
using State = sound::StreamChannel::State;

// Lets std::string serve as a QTest data column for the expected artist, title and URL bytes.
Q_DECLARE_METATYPE(std::string)

namespace {

// Copies the exact bytes, size included, so QCOMPARE shows byte differences in the encoded
// strings.
QByteArray Bytes(const std::string &s) { return QByteArray(s.data(), qsizetype(s.size())); }

// Builds n CRLF-terminated playlist lines numbered from 1. Lines(2) is
// "Band_1~Song_1.mp3\r\nBand_2~Song_2.mp3\r\n".
QByteArray Lines(int n)
{
    QByteArray page;
    for (int k = 1; k <= n; ++k)
        page += "Band_" + QByteArray::number(k) + "~Song_" + QByteArray::number(k) + ".mp3\r\n";
    return page;
}

// Song URLs are this prefix plus the raw line; the parsing tests never connect to it.
constexpr const char *Base = "http://127.0.0.1:9/musik/";

} // namespace

class TestSongPlayer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_runtime;
    // Records whether the daemon started. Only the tests that need sound skip without it, while
    // parsing, volume and button tests still run.
    bool m_pulse = false;
    ServiceFixture m_fixture;
    ServiceProcess m_service;
    // Built in initTestCase from the service's printed endpoints; cleanupTestCase resets it before
    // the service stops.
    std::unique_ptr<ServiceClient> m_client;

    // Addresses on the running service's port, for example url("/musik/") for the playlist.
    QString url(const char *path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_service.port()).arg(QLatin1String(path)); }

    // The player fetching through the game's own client, as the window wires it.
    void WireFetch(SongPlayer &player)
    {
        // The raw client pointer stays valid for the whole run, since m_client is reset only in
        // cleanupTestCase.
        ServiceClient *client = m_client.get();
        player.setFetch([client, this](const QString &address, std::function<void(std::optional<QByteArray>)> done) {
            // The second argument to get is 1 << 20, that is 1048576.
            ServiceTransfer *transfer = client->get(address, 1 << 20);
            connect(transfer, &ServiceTransfer::finished, this, [transfer, done] {
                // done receives the body on success and std::nullopt on any failure. The transfer
                // is released with deleteLater once its result has been passed on.
                done(transfer->result().ok() ? std::optional<QByteArray>(transfer->result().body) : std::nullopt);
                transfer->deleteLater();
            });
        });
    }

private slots:
    void initTestCase()
    {
        // A PulseAudio server of our own with a null sink.
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        qputenv("PULSE_SERVER", ("unix:" + m_runtime.path() + "/pulse/native").toLocal8Bit());
        QProcess pulse;
        pulse.start(QStringLiteral("pulseaudio"),
                    {QStringLiteral("-n"), QStringLiteral("--daemonize=yes"), QStringLiteral("--exit-idle-time=-1"),
                     QStringLiteral("--use-pid-file=yes"), QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix"),
                     QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=nullsink"),
                     QStringLiteral("--load=module-always-sink")});
        // Unlike the stream test, a failed daemon does not skip the test case; it only clears
        // m_pulse.
        m_pulse = pulse.waitForFinished(20000) && pulse.exitCode() == 0;
        if (m_pulse)
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_runtime.path() + QStringLiteral("/pulse/native")), 10000);

        // The service with no songs of the operator's: it offers its own.
        QVERIFY(m_fixture.prepare(QStringLiteral("songs")));
        // Removing these two files leaves the service with no operator songs. Each remove must
        // succeed, so the prepared fixture has to contain both files.
        for (const char *fake : {"music/Some_Artist~First_Song.mp3", "music/Other_Artist~Second_Song.mp3"})
            QVERIFY(QFile::remove(QDir(m_fixture.dir.path()).filePath(QLatin1String(fake))));
        // Without a database, every test of the class is skipped, including the ones that never
        // use the service.
        if (m_fixture.databaseUrl.isEmpty())
            QSKIP(qPrintable(m_fixture.skipReason));
        QString error;
        QVERIFY2(m_service.start(m_fixture.configPath, m_fixture.databaseUrl, &error), qPrintable(error));
        ServiceConfig config;
        // The client learns the service's endpoints from the lines the service printed at start.
        config.endpoints.applyEndpointLines(m_service.output().toStdString());
        m_client = std::make_unique<ServiceClient>(config);
    }

    void cleanupTestCase()
    {
        m_client.reset();
        if (m_service.running())
            QCOMPARE(m_service.stop(), 0);
        QFile pidFile(m_runtime.path() + QStringLiteral("/pulse/pid"));
        if (pidFile.open(QIODevice::ReadOnly)) {
            const qint64 pid = pidFile.readAll().trimmed().toLongLong();
            if (pid > 0)
                QProcess::execute(QStringLiteral("kill"), {QString::number(pid)});
        }
    }

    void playlistLines_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<int>("songs");
        QTest::addColumn<std::string>("artist");
        QTest::addColumn<std::string>("title");
        QTest::addColumn<std::string>("url");
        // A name splits at the first tilde, underscores become spaces and ".mp3" is dropped, while
        // the URL keeps the line as sent. "A~B.mp3" gives artist "A" and title "B".
        QTest::newRow("one song") << QByteArray("The_Artist~My_Song.mp3") << 1 << std::string("The Artist")
                                  << std::string("My Song") << std::string("http://127.0.0.1:9/musik/The_Artist~My_Song.mp3");
        QTest::newRow("as the service writes it") << QByteArray("A~B.mp3\r\nC~D.mp3\r\n") << 2 << std::string("A")
                                                  << std::string("B") << std::string("http://127.0.0.1:9/musik/A~B.mp3");
        QTest::newRow("a second tilde stays in the title")
            << QByteArray("Duo~Here~There.mp3\n") << 1 << std::string("Duo") << std::string("Here~There")
            << std::string("http://127.0.0.1:9/musik/Duo~Here~There.mp3");
        // "Кино~Группа_крови.mp3": UTF-8 on the wire, Windows-1251 in the record.
        QTest::newRow("Russian") << QByteArray("\xd0\x9a\xd0\xb8\xd0\xbd\xd0\xbe~\xd0\x93\xd1\x80\xd1\x83\xd0\xbf\xd0\xbf\xd0\xb0_"
                                               "\xd0\xba\xd1\x80\xd0\xbe\xd0\xb2\xd0\xb8.mp3")
                                 << 1 << std::string("\xca\xe8\xed\xee") << std::string("\xc3\xf0\xf3\xef\xef\xe0 \xea\xf0\xee\xe2\xe8")
                                 << std::string("http://127.0.0.1:9/musik/\xd0\x9a\xd0\xb8\xd0\xbd\xd0\xbe~\xd0\x93\xd1\x80\xd1\x83"
                                                "\xd0\xbf\xd0\xbf\xd0\xb0_\xd0\xba\xd1\x80\xd0\xbe\xd0\xb2\xd0\xb8.mp3");
        // An HTML error page has no valid song line, so it yields no songs rather than a bogus
        // entry.
        QTest::newRow("an error page") << QByteArray("<html><body>502 Bad Gateway</body></html>\r\n") << 0
                                       << std::string() << std::string() << std::string();
        // Of these nine lines, only "Good~Song.mp3" is kept. The others lack a tilde, an artist or
        // a title, end in something other than ".mp3", contain "..", carry a query or hold a
        // control byte, and the last is empty.
        QTest::newRow("damaged lines left out")
            << QByteArray("no tilde.mp3\r\n~Nobody.mp3\r\nArtist~.mp3\r\nArtist~Song.ogg\r\n../../etc~passwd.mp3\r\n"
                          "A~B.mp3?x=1\r\nA~B\x01.mp3\r\nGood~Song.mp3\r\n\r\n")
            << 1 << std::string("Good") << std::string("Song") << std::string("http://127.0.0.1:9/musik/Good~Song.mp3");
        QTest::newRow("empty") << QByteArray() << 0 << std::string() << std::string() << std::string();
    }

    void playlistLines()
    {
        QFETCH(QByteArray, page);
        QFETCH(int, songs);
        QFETCH(std::string, artist);
        QFETCH(std::string, title);
        QFETCH(std::string, url);
        const auto list = ParsePlaylist(std::string_view(page.constData(), size_t(page.size())), Base);
        QCOMPARE(int(list.size()), songs);
        if (songs == 0)
            return;
        QCOMPARE(Bytes(list.front().artist), Bytes(artist));
        QCOMPARE(Bytes(list.front().title), Bytes(title));
        QCOMPARE(Bytes(list.front().url), Bytes(url));
    }

    void playlistKeepsTheFirstThousand()
    {
        const QByteArray page = Lines(1005);
        const auto list = ParsePlaylist(std::string_view(page.constData(), size_t(page.size())), Base);
        QCOMPARE(int(list.size()), 1000);
        QCOMPARE(list.back().title, std::string("Song 1000"));
    }

    // Four songs make no player; five make one with a song ready, not playing.
    void creation_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("created");
        // A negative count stands for a failed fetch and is passed as std::nullopt.
        QTest::newRow("fetch failed") << -1 << false;
        QTest::newRow("four") << 4 << false;
        QTest::newRow("five") << 5 << true;
        QTest::newRow("many") << 40 << true;
    }

    void creation()
    {
        QFETCH(int, lines);
        QFETCH(bool, created);
        SongPlayer player;
        // A fixed seed makes the random choice of the first song repeatable.
        player.setSeed(7);
        QSignalSpy done(&player, &SongPlayer::created);
        player.ReadPlaylist(lines < 0 ? std::nullopt : std::optional<QByteArray>(Lines(lines)), QString::fromLatin1(Base));
        // created is emitted exactly once, whether or not a player was made.
        QCOMPARE(done.count(), 1);
        QCOMPARE(player.pl().Create, created);
        QVERIFY(!player.pl().Play);
        if (!created)
            return;
        QCOMPARE(player.pl().Max, lines);
        QVERIFY(player.pl().N >= 1 && player.pl().N <= lines);
        QCOMPARE(player.pl().Volume, 50);
        QCOMPARE(player.channel().url(), QByteArray::fromStdString(player.pl().current().url));
        // The player starts at volume 50, which the channel holds as 0.5.
        QCOMPARE(player.channel().volume(), 0.5f);
        QVERIFY(player.channel().state() != State::Playing);
        // TimerMP runs as soon as the player exists, even before anything plays.
        QVERIFY(player.TimerMP->isActive());
    }

    void volumeButton_data()
    {
        QTest::addColumn<int>("clicks");   // clicks of 5 from 50 to reach the start
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("volume");
        // From the rows, a click at x 1 to 29 lowers the volume by 5 and at x 31 or more raises it
        // by 5, while x 0 and 30 change nothing. The value stays within 0 to 100: ten raises from
        // 50 reach 100, and a click at x 40 keeps it there.
        QTest::newRow("100, right part") << 10 << 40 << 100;
        // Nine lowering clicks take 50 to 5, and one more at x 10 reaches 0.
        QTest::newRow("5, left part") << -9 << 10 << 0;
        QTest::newRow("50, x 35") << 0 << 35 << 55;
        QTest::newRow("50, x 25") << 0 << 25 << 45;
        QTest::newRow("50, x 1") << 0 << 1 << 45;
        QTest::newRow("50, x 0") << 0 << 0 << 50;
        QTest::newRow("50, x 30") << 0 << 30 << 50;
        QTest::newRow("0, left part") << -10 << 12 << 0;
    }

    void volumeButton()
    {
        QFETCH(int, clicks);
        QFETCH(int, x);
        QFETCH(int, volume);
        SongPlayer player;
        player.ReadPlaylist(Lines(5), QString::fromLatin1(Base));
        // Each raising step clicks at x 50 and each lowering step at x 5.
        for (int k = 0; k < std::abs(clicks); ++k)
            player.VolumeClick(clicks > 0 ? 50 : 5);
        player.VolumeClick(x);
        QCOMPARE(player.pl().Volume, volume);
        // The channel gets the volume over 100, so 55 becomes 0.55.
        QCOMPARE(player.channel().volume(), float(volume) / 100.0f);
    }

    // The buttons stand at x 10, 75 and 140, 70 pixels above the bottom,
    // from ScaleFactor 1.5 on; hidden in the smaller sizes, on the splash
    // screen and without a player.
    void buttons_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("splash");
        QTest::addColumn<bool>("player");
        QTest::addColumn<bool>("shown");
        QTest::newRow("small window") << 1.0 << false << true << false;
        QTest::newRow("1.3") << 1.3 << false << true << false;
        QTest::newRow("1.5") << 1.5 << false << true << true;
        QTest::newRow("2.0 on the splash") << 2.0 << true << true << false;
        QTest::newRow("2.0 without a player") << 2.0 << false << false << false;
    }

    void buttons()
    {
        QFETCH(double, factor);
        QFETCH(bool, splash);
        QFETCH(bool, player);
        QFETCH(bool, shown);
        // The context gives this test its own scale, so setting scaleFactor here does not leak
        // into other tests.
        ProgramContext context; // a scale of this test's own
        CurrentScale().scaleFactor = factor;
        QWidget window;
        // The window scales with the factor: 1.5 gives 1140 by 750.
        window.resize(int(760 * factor), int(500 * factor));
        QImage background(window.size(), QImage::Format_RGB32);
        background.fill(QColor(20, 90, 50));
        SongPlayer songs;
        MenuSongButtons buttons(&window, songs);
        // The background and the splash flag are supplied as callbacks, so the buttons read them
        // when needed rather than copying them at construction.
        buttons.setBackground([&background]() -> const QImage & { return background; });
        buttons.setSplashShown([splash] { return splash; });
        // The playlist is read after the buttons exist, so their visibility has to follow the
        // player's creation, not a state fixed at construction.
        songs.ReadPlaylist(player ? std::optional<QByteArray>(Lines(6)) : std::nullopt, QString::fromLatin1(Base));
        window.show();
        QCOMPARE(buttons.ImagePlay->isVisible(), shown);
        QCOMPARE(buttons.ImageVol->isVisible(), shown);
        if (shown) {
            // At factor 1.5, the height is 750, so the 61-by-61 play button stands at y 680.
            QCOMPARE(buttons.ImagePlay->geometry(), QRect(10, window.height() - 70, 61, 61));
            QCOMPARE(buttons.ImageNext->pos(), QPoint(75, window.height() - 70));
            QCOMPARE(buttons.ImageVol->pos(), QPoint(140, window.height() - 70));
            // Drawn pictures, not the bare background; the play button's hint names the song.
            QVERIFY(buttons.ImagePlay->picture().pixel(30, 30) != background.pixel(40, window.height() - 40));
            QVERIFY(buttons.ImagePlay->toolTip().contains(QStringLiteral("  :  Song ")));
            // A click at x 50 lies in the right part, so the volume rises from 50 to 55.
            QTest::mouseClick(buttons.ImageVol, Qt::LeftButton, {}, QPoint(50, 30));
            QCOMPARE(songs.pl().Volume, 55);
            QDir().mkpath(QStringLiteral(HALVANE_SHOT_DIR));
            // The bottom 80-pixel strip, 220 wide, holds all three buttons and is saved to
            // HALVANE_SHOT_DIR.
            QVERIFY(window.grab(QRect(0, window.height() - 80, 220, 80)).toImage()
                        .save(QStringLiteral(HALVANE_SHOT_DIR "/song_buttons.png")));
        }
    }

    // The service's own song, played into the null sink: play, pause and
    // resume where it was, next, and the radio at the same time.
    void playsTheServicesSongs()
    {
        if (!m_pulse)
            QSKIP("pulseaudio is not installed or does not start");
        SongPlayer player;
        player.setSeed(3);
        WireFetch(player);
        QSignalSpy created(&player, &SongPlayer::created);
        // The playlist arrives through the fetch wired by WireFetch, so creation finishes only
        // when the created signal fires.
        player.CreatePlayer(url("/musik/"));
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, 15000);
        QVERIFY(player.pl().Create);
        QCOMPARE(player.pl().Max, 5);
        QCOMPARE(player.pl().songs.front().artist, std::string("Halvane Trio"));

        player.PlayPause();
        QVERIFY(player.pl().Play);
        QTRY_COMPARE_WITH_TIMEOUT(player.channel().state(), State::Playing, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(player.channel().position() > 500, 15000);
        player.PlayPause();
        QVERIFY(!player.pl().Play);
        const qint64 pausedAt = player.channel().position();
        QTest::qWait(300);
        // In 300 ms of waiting, a paused song advances less than 100, and resuming continues from
        // pausedAt, not from the start.
        QVERIFY(player.channel().position() - pausedAt < 100);
        player.PlayPause();
        QTRY_COMPARE_WITH_TIMEOUT(player.channel().state(), State::Playing, 15000);
        QVERIFY(player.channel().position() >= pausedAt);

        // The radio on its own stream: both sound, and either stops alone.
        sound::StreamChannel radio;
        radio.Init();
        // The radio is a second StreamChannel of its own, on the service's test stream.
        radio.StreamCreateURL(url("/radio/test.mp3").toLatin1());
        radio.SetVolume(0.3f);
        radio.Play();
        QTRY_COMPARE_WITH_TIMEOUT(radio.state(), State::Playing, 15000);
        QCOMPARE(player.channel().state(), State::Playing);
        const qint64 songAt = player.channel().position();
        // The song keeps advancing while the radio plays, so both streams sound at once.
        QTRY_VERIFY_WITH_TIMEOUT(player.channel().position() > songAt + 300, 10000);
        radio.Stop();
        QCOMPARE(player.channel().state(), State::Playing);
        radio.Play();
        QTRY_COMPARE_WITH_TIMEOUT(radio.state(), State::Playing, 15000);
        // Pausing the song leaves the radio playing.
        player.PlayPause();
        QCOMPARE(radio.state(), State::Playing);
        radio.Stop();

        // Next: a song again from its start, playing.
        player.Next();
        QVERIFY(player.pl().Play);
        QTRY_COMPARE_WITH_TIMEOUT(player.channel().state(), State::Playing, 15000);
        // The next song comes from the same service and artist.
        QVERIFY(player.channel().url().startsWith(url("/musik/Halvane_Trio~").toLatin1()));
    }

    // A song played to its end is followed by another on the next tick.
    void endOfSongMovesOn()
    {
        if (!m_pulse)
            QSKIP("pulseaudio is not installed or does not start");
        SongPlayer player;
        WireFetch(player);
        QSignalSpy created(&player, &SongPlayer::created);
        player.CreatePlayer(url("/musik/"));
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, 15000);
        player.PlayPause();
        // Up to 60 s is allowed for the song to reach Ended.
        QTRY_COMPARE_WITH_TIMEOUT(player.channel().state(), State::Ended, 60000);
        // The spy is made after the end, so only changes from the following tick are counted.
        QSignalSpy changed(&player, &SongPlayer::changed);
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 1, 5000); // TimerMP's next tick
        // Play stays set and the following song reaches Playing without any call.
        QVERIFY(player.pl().Play);
        QTRY_COMPARE_WITH_TIMEOUT(player.channel().state(), State::Playing, 15000);
    }

    // An unreachable playlist: no player, no buttons, nothing reported.
    void unreachablePlaylist()
    {
        SongPlayer player;
        WireFetch(player);
        QSignalSpy created(&player, &SongPlayer::created);
        // Port 9 on loopback refuses the connection, so the fetch fails.
        player.CreatePlayer(QStringLiteral("http://127.0.0.1:9/musik/"));
        // created still fires once, now with no player made.
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, 15000);
        QVERIFY(!player.pl().Create);
        player.PlayPause();
        player.Next();
        // On a player that was never created, PlayPause and Next leave Play false.
        QVERIFY(!player.pl().Play);
    }
};

QTEST_MAIN(TestSongPlayer)
#include "test_song_player.moc"
