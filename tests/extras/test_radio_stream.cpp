// The radio's stream channel against stations served on loopback, played
// into a PulseAudio null sink that the test starts: MP3 and Ogg streams play,
// the volume changes, the station changes, and a dead station, a station that
// never answers and a stream cut mid-play leave the program running.

#include <QTest>

#include "platform/sound/StreamChannel.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

using halvane::sound::StreamChannel;
using State = StreamChannel::State;

namespace {

// Serves files as radio stations do: no length, no seeking, sent in pieces.
// "/cut/..." sends a quarter of the file and drops the connection; "/mute"
// accepts and never answers.
class LoopbackStation : public QTcpServer
{
public:
    // Every accepted connection answers its first readyRead through Answer and is deleted when it
    // disconnects. listen uses no port number, so the system picks a free one, and url() reads it
    // back through serverPort().
    LoopbackStation()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several queued sockets, so the loop drains
            // them all.
            while (QTcpSocket *socket = nextPendingConnection()) {
                // The socket is the connection's context object, so the handler goes away with the
                // socket and never runs on a deleted one.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        listen(QHostAddress::LocalHost);
    }
    // Registers the body and Content-Type for a path; serving the same path again replaces the
    // earlier entry.
    void serve(const QByteArray &path, const QByteArray &bytes, const QByteArray &type) { m_files.insert(path, {bytes, type}); }
    QByteArray url(const char *path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QLatin1String(path)).toLatin1(); }
    // Every answered path is appended in arrival order, including "/mute" and unknown paths, so a
    // test can check which station was asked for.
    QList<QByteArray> requested;

private:
    void Answer(QTcpSocket *socket)
    {
        // The "answered" property lets only the first readyRead on a socket produce a response;
        // later bytes from the client are read by no one.
        if (socket->property("answered").toBool())
            return;
        const QByteArray request = socket->readAll();
        // The path is the second space-separated word of the request line. For "GET /cut/radio.mp3
        // HTTP/1.0" that is "/cut/radio.mp3".
        QByteArray path = request.split(' ').value(1);
        requested << path;
        socket->setProperty("answered", true);
        // "/mute" is marked answered and recorded but gets no bytes, so the client waits on an
        // open connection that never speaks.
        if (path == "/mute")
            return;
        const bool cut = path.startsWith("/cut");
        if (cut)
            path = path.mid(4);
        if (!m_files.contains(path)) {
            // An unknown path gets a bodiless 404 followed by a close.
            socket->write("HTTP/1.0 404 Not Found\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        const auto &[bytes, type] = m_files.value(path);
        // HTTP/1.0 with no Content-Length: the end of the body is marked only by the connection
        // closing, as with a live station.
        socket->write("HTTP/1.0 200 OK\r\nContent-Type: " + type + "\r\nCache-Control: no-cache\r\n\r\n");
        // A cut stream stops at a quarter of the file. For a 100000-byte file, that is 25000
        // bytes.
        const qsizetype end = cut ? bytes.size() / 4 : bytes.size();
        // The timer is parented to the socket and dies with it. The sent count sits in a
        // shared_ptr because the lambda is copied and must update one counter across ticks.
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, socket, [socket, timer, sent, bytes, end, cut] {
            // At most 4096 bytes every 50 ms, so about 81920 bytes a second, trickled rather than
            // sent at once.
            const qsizetype piece = std::min<qsizetype>(4096, end - *sent);
            if (piece <= 0) {
                timer->stop();
                // abort resets the connection and drops anything unsent, as a failing station
                // would. disconnectFromHost first finishes the pending writes, then closes.
                if (cut)
                    socket->abort();
                else
                    socket->disconnectFromHost();
                return;
            }
            socket->write(bytes.mid(*sent, piece));
            *sent += piece;
        });
        timer->start(50);
    }
    // Maps a path to its body and Content-Type.
    QHash<QByteArray, std::pair<QByteArray, QByteArray>> m_files;
};

// Returns an empty array when the file cannot be opened, so that station would answer 200 with an
// empty body.
QByteArray ReadAll(const char *path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestRadioStream : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A PulseAudio server of our own with a null sink, so the streams
        // play to a real output without a sound card.
        QVERIFY(m_runtime.isValid());
        // Both variables must be set before the daemon starts: it puts its socket and pid file
        // under the temporary directory, and StreamChannel finds that socket through PULSE_SERVER.
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        qputenv("PULSE_SERVER", ("unix:" + m_runtime.path() + "/pulse/native").toLocal8Bit());
        QProcess pulse;
        pulse.start(QStringLiteral("pulseaudio"),
                    {QStringLiteral("-n"), QStringLiteral("--daemonize=yes"), QStringLiteral("--exit-idle-time=-1"),
                     QStringLiteral("--use-pid-file=yes"), QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix"),
                     QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=nullsink"),
                     QStringLiteral("--load=module-always-sink")});
        // With --daemonize=yes, the started process exits once the daemon has forked, so a zero
        // exit within 20 s means it is up. A QSKIP in initTestCase skips every test of this class.
        if (!pulse.waitForFinished(20000) || pulse.exitCode() != 0)
            QSKIP("pulseaudio is not installed or does not start");
        // The socket file can appear a little after the parent exits, so the test polls for up to
        // 10 s.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_runtime.path() + QStringLiteral("/pulse/native")), 10000);
        // The file paths come from the HALVANE_RADIO_MP3 and HALVANE_RADIO_OGG macros.
        m_station.serve("/radio.mp3", ReadAll(HALVANE_RADIO_MP3), "audio/mpeg");
        m_station.serve("/radio.ogg", ReadAll(HALVANE_RADIO_OGG), "application/ogg");
        QVERIFY(m_station.isListening());
    }

    void cleanupTestCase()
    {
        // The pid file exists because of --use-pid-file=yes. Without it, the daemon, started with
        // --exit-idle-time=-1, would outlive the test.
        QFile pidFile(m_runtime.path() + QStringLiteral("/pulse/pid"));
        if (pidFile.open(QIODevice::ReadOnly)) {
            const qint64 pid = pidFile.readAll().trimmed().toLongLong();
            if (pid > 0)
                QProcess::execute(QStringLiteral("kill"), {QString::number(pid)});
        }
    }

    void playsSwitchesAndChangesVolume()
    {
        StreamChannel channel;
        channel.Init();
        channel.SetVolume(0.3f);
        channel.StreamCreateURL(m_station.url("/radio.mp3"));
        channel.Play();
        QTRY_COMPARE_WITH_TIMEOUT(channel.state(), State::Playing, 15000);
        // State Playing alone could come before any sound; the position passing 300 shows the
        // stream really advances.
        QTRY_VERIFY_WITH_TIMEOUT(channel.position() > 300, 15000);
        channel.SetVolume(0.8f);
        QCOMPARE(channel.volume(), 0.8f);
        QCOMPARE(channel.state(), State::Playing);
        // Another station: Ogg.
        channel.StreamCreateURL(m_station.url("/radio.ogg"));
        channel.Play();
        QTRY_COMPARE_WITH_TIMEOUT(channel.state(), State::Playing, 15000);
        QVERIFY(m_station.requested.contains("/radio.ogg"));
        QTRY_VERIFY_WITH_TIMEOUT(channel.position() > 300, 15000);
        channel.Stop();
        // Stop must reach Idle at once, with no waiting, and Free leaves it Idle too.
        QCOMPARE(channel.state(), State::Idle);
        channel.Free();
        QCOMPARE(channel.state(), State::Idle);
    }

    // The station is served from this very thread: a channel that waited for
    // it while opening could never get its answer, and the test would hang.
    void openingNeverWaits_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("outcome");
        QTest::newRow("dead station") << QByteArray() << int(State::Failed);
        QTest::newRow("not found") << QByteArray("/nothing.mp3") << int(State::Failed);
        QTest::newRow("not an address") << QByteArray("ftp://127.0.0.1/x") << int(State::Failed);
    }

    void openingNeverWaits()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, outcome);
        QByteArray url;
        if (path.isEmpty()) {
            // The listening server takes a free port and is destroyed at the end of this block, so
            // the URL points at a closed port and the connection is refused.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            url = QStringLiteral("http://127.0.0.1:%1/radio.mp3").arg(closed.serverPort()).toLatin1();
        } else {
            // A path starting with '/' is served by the loopback station; anything else, like the
            // ftp address, is used as the whole URL.
            url = path.startsWith('/') ? m_station.url(path.constData()) : path;
        }
        StreamChannel channel;
        channel.Init();
        channel.StreamCreateURL(url);
        channel.Play();
        QTRY_COMPARE_WITH_TIMEOUT(int(channel.state()), outcome, 20000);
        // Still good for the next station.
        channel.StreamCreateURL(m_station.url("/radio.mp3"));
        channel.Play();
        QTRY_COMPARE_WITH_TIMEOUT(channel.state(), State::Playing, 15000);
    }

    void mutedStationLeavesTheWindowRunning()
    {
        StreamChannel channel;
        channel.Init();
        channel.StreamCreateURL(m_station.url("/mute"));
        channel.Play();
        // Twenty ticks of a 20 ms timer can only be counted if the event loop keeps running while
        // the channel waits on a silent station.
        int ticks = 0;
        QTimer beat;
        connect(&beat, &QTimer::timeout, [&ticks] { ++ticks; });
        beat.start(20);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 20, 10000);
        // Either state is accepted, since the channel may still be connecting or may have given up
        // by then.
        QVERIFY(channel.state() == State::Connecting || channel.state() == State::Failed);
        channel.Stop();
        QCOMPARE(channel.state(), State::Idle);
    }

    void streamCutMidPlay()
    {
        StreamChannel channel;
        channel.Init();
        channel.StreamCreateURL(m_station.url("/cut/radio.mp3"));
        channel.Play();
        QTRY_COMPARE_WITH_TIMEOUT(channel.state(), State::Playing, 15000);
        // Once the station aborts after its quarter of the file, the channel must land in Ended or
        // Failed, either of which is accepted.
        QTRY_VERIFY_WITH_TIMEOUT(channel.state() == State::Ended || channel.state() == State::Failed, 30000);
        bool later = false;
        // A short single-shot delay lets the events that follow the stream's end run before the
        // channel is reused.
        QTimer::singleShot(10, [&later] { later = true; });
        QTRY_VERIFY(later);
        channel.StreamCreateURL(m_station.url("/radio.ogg"));
        channel.Play();
        QTRY_COMPARE_WITH_TIMEOUT(channel.state(), State::Playing, 15000);
    }

private:
    // Holds the PulseAudio socket and pid file. It is declared before m_station, so it is
    // destroyed after the station.
    QTemporaryDir m_runtime;
    LoopbackStation m_station;
};

QTEST_MAIN(TestRadioStream)
#include "test_radio_stream.moc"
