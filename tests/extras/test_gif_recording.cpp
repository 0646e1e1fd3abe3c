// Recording a game as an animated GIF: duplicate frames, the frame cap, the
// file name, the read-back by Qt and by giflib, and failures on the way.

#include <QTest>

#include "core/ProgramContext.h"
#include "extras/GifRecorder.h"
#include "records/codec/Settings.h"
#include "table/ScaleState.h"

#include <QDir>
#include <QFile>
#include <QMovie>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gif_lib.h>
#include <optional>

using namespace halvane;

namespace {

// A table-sized picture that differs for each step: a card moving across.
QImage Step(int step)
{
    // The card moves 10 pixels right per step and drops 20 pixels every 60 steps, so step 5 puts
    // its corner at (70, 150) and step 250 at (120, 230). The drawn number alone makes every
    // step's picture differ from the one before.
    QImage image(760, 500, QImage::Format_RGB32);
    image.fill(QColor(20, 90, 50));
    QPainter p(&image);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRect(20 + (step % 60) * 10, 150 + (step / 60) * 20, 71, 96), 4, 4);
    p.drawText(10, 20, QString::number(step));
    return image;
}

// What giflib reports about a file. A default-built value (no frames, empty size) means the file
// could not be opened or read whole.
struct GifFacts {
    int frames = 0;
    QSize size;
    QList<int> delays; // hundredths
};

// Reads the file without Qt. DGifSlurp loads every frame, then each frame's graphics control block
// gives its delay. The handle is closed whether or not the read succeeded.
GifFacts ReadWithGiflib(const QString &path)
{
    GifFacts facts;
    int error = 0;
    GifFileType *gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    if (!gif)
        return facts;
    if (DGifSlurp(gif) == GIF_OK) {
        facts.frames = gif->ImageCount;
        facts.size = QSize(gif->SWidth, gif->SHeight);
        for (int i = 0; i < gif->ImageCount; ++i) {
            // Brace-initialized, so the delay never comes from uninitialized memory.
            GraphicsControlBlock gcb{};
            DGifSavedExtensionToGCB(gif, i, &gcb);
            facts.delays << gcb.DelayTime;
        }
    }
    DGifCloseFile(gif, &error);
    return facts;
}

} // namespace

class TestGifRecording : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Each test gets fresh program-wide objects, so settings one test changes (recording off,
        // another window size) do not carry into the next. Recording starts switched on with a 300
        // ms frame delay.
        m_context.emplace();
        CurrentSettings().SaveGamesAsGif = true;
        CurrentSettings().FrameDelay = 300;
    }
    void cleanup() { m_context.reset(); }

    void fileName()
    {
        // The name is the start time as year.month.day-hour.minute.second with two-digit fields,
        // zero-padded, as 07.00.09 in the second case shows.
        QCOMPARE(GifRecorder::FileNameFor(QDateTime(QDate(2016, 3, 8), QTime(21, 5, 33))),
                 QStringLiteral("2016.03.08-21.05.33.gif"));
        QCOMPARE(GifRecorder::FileNameFor(QDateTime(QDate(2026, 12, 1), QTime(7, 0, 9))),
                 QStringLiteral("2026.12.01-07.00.09.gif"));
    }

    void switchedBySettings_data()
    {
        QTest::addColumn<bool>("setting");
        QTest::addColumn<int>("windowSize");
        QTest::addColumn<bool>("records");
        QTest::newRow("on, small window") << true << 1 << true;
        QTest::newRow("off") << false << 1 << false;
        // The setting alone is not enough: with window size 3 the recorder is expected to stay off
        // although recording is switched on.
        QTest::newRow("on, larger window") << true << 3 << false;
    }

    void switchedBySettings()
    {
        QFETCH(bool, setting);
        QFETCH(int, windowSize);
        QFETCH(bool, records);
        CurrentSettings().SaveGamesAsGif = setting;
        CurrentScale().windowSize = windowSize;
        QTemporaryDir folder;
        QWidget window;
        // The capture callback replaces grabbing the window, so every frame is a known picture.
        GifRecorder recorder(&window, folder.path());
        recorder.setCapture([] { return Step(1); });
        recorder.StartRecording();
        QCOMPARE(recorder.isRecording(), records);
        QCOMPARE(recorder.TimerGIF->isActive(), records);
        if (records)
            QCOMPARE(recorder.TimerGIF->interval(), 300);
        // RecordFrame reports whether a frame was kept, so it follows the same expectation as the
        // timer.
        QCOMPARE(recorder.RecordFrame(), records);
    }

    // A whole deal's worth of frames with repeats among them: the file holds
    // each distinct picture once, in order, and both readers agree.
    void recordsAndReadsBack()
    {
        QTemporaryDir folder;
        QWidget window;
        GifRecorder recorder(&window, folder.path());
        int step = 0;
        recorder.setCapture([&step] { return Step(step); });
        // A fixed clock makes the file name predictable and puts the second recording below in the
        // same second.
        recorder.setClock([] { return QDateTime(QDate(2016, 3, 8), QTime(21, 5, 33)); });
        QStringList reports;
        // Reports are collected instead of shown; a clean save must produce none.
        recorder.setReport([&reports](const QString &text) { reports << text; });
        recorder.StartRecording();
        int added = 0;
        for (step = 0; step < 40; ++step) {
            added += recorder.RecordFrame() ? 1 : 0;
            // The timer's own tick sees the same picture: dropped.
            QVERIFY(!recorder.RecordFrame());
        }
        QCOMPARE(added, 40);
        QCOMPARE(recorder.frameCount(), 40);
        const QString path = recorder.SaveRecording();
        QVERIFY(reports.isEmpty());
        // The file lands in a GIFGame subfolder of the base folder, named by FileNameFor from the
        // clock.
        QCOMPARE(path, folder.path() + QStringLiteral("/GIFGame/2016.03.08-21.05.33.gif"));
        QVERIFY(!recorder.TimerGIF->isActive());
        // The .part file the frames go to while recording is gone once the save has finished.
        QVERIFY(!QFile::exists(folder.path() + QStringLiteral("/GIFGame/.recording.gif.part")));

        QMovie movie(path);
        QVERIFY(movie.isValid());
        QCOMPARE(movie.frameCount(), 40);
        QVERIFY(movie.jumpToFrame(0));
        QCOMPARE(movie.currentImage().size(), QSize(760, 500));

        const GifFacts facts = ReadWithGiflib(path);
        QCOMPARE(facts.frames, 40);
        QCOMPARE(facts.size, QSize(760, 500));
        // Delays are in hundredths: the 300 ms FrameDelay becomes 30, while the last frame is
        // expected to hold 500, so the final picture stays longer.
        QCOMPARE(facts.delays.first(), 30);
        QCOMPARE(facts.delays.last(), 500);
        // The picture survives the palette: the card is white on green.
        for (int k = 0; k < 5; ++k)
            QVERIFY(movie.jumpToNextFrame());
        QCOMPARE(movie.currentFrameNumber(), 5);
        const QImage frame = movie.currentImage();
        // Step 5 draws the card's corner at (70, 150). This point, 30 right and 40 down, lies
        // inside the 71×96 card, away from its rounded edges.
        const QColor card = frame.pixelColor(20 + 5 * 10 + 30, 150 + 40);
        QVERIFY2(card.red() > 230 && card.green() > 230 && card.blue() > 230, qPrintable(card.name()));
        // A point no card position up to step 39 reaches, where only the table's green (20, 90,
        // 50) shows. The tolerance allows for palette rounding.
        const QColor table = frame.pixelColor(700, 450);
        QVERIFY(std::abs(table.green() - 90) < 12 && table.red() < 40);
        // A second game in the same second keeps the first file.
        recorder.StartRecording();
        QVERIFY(recorder.RecordFrame());
        // The second name gets a -2 suffix instead of overwriting, and the first file still reads
        // back with all 40 frames.
        QCOMPARE(recorder.SaveRecording(), folder.path() + QStringLiteral("/GIFGame/2016.03.08-21.05.33-2.gif"));
        QCOMPARE(ReadWithGiflib(path).frames, 40);
    }

    void twoHundredFiftyFramesAtMost()
    {
        QTemporaryDir folder;
        QWidget window;
        GifRecorder recorder(&window, folder.path());
        int step = 0;
        recorder.setCapture([&step] { return Step(step); });
        recorder.StartRecording();
        for (step = 0; step < 250; ++step)
            QVERIFY(recorder.RecordFrame());
        // Frames past 250 are refused even though the picture changed.
        QVERIFY(!recorder.RecordFrame()); // the 251st
        QCOMPARE(recorder.frameCount(), 250);
        const QString path = recorder.SaveRecording();
        QCOMPARE(ReadWithGiflib(path).frames, 250);
    }

    void nothingRecordedNoFile()
    {
        QTemporaryDir folder;
        QWidget window;
        GifRecorder recorder(&window, folder.path());
        recorder.StartRecording();
        // With no frame captured, saving returns an empty path and leaves no file, whether or not
        // the folder was made.
        QCOMPARE(recorder.SaveRecording(), QString());
        QVERIFY(!QDir(folder.path() + QStringLiteral("/GIFGame")).exists()
                || QDir(folder.path() + QStringLiteral("/GIFGame")).isEmpty());
    }

    // The folder cannot be made (a file is in its way) or the disk is full
    // (the recording's file is the full device): the recording stops with a
    // message, and the game goes on.
    void failuresStopWithAMessage_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("folder is a file") << "file";
        QTest::newRow("disk full") << "full";
    }

    void failuresStopWithAMessage()
    {
        QFETCH(QString, obstacle);
        QTemporaryDir folder;
        const QString gifFolder = folder.path() + QStringLiteral("/GIFGame");
        if (obstacle == QLatin1String("file")) {
            // A regular file named GIFGame stands where the folder must go. It is closed at the
            // end of this block but stays on disk.
            QFile file(gifFolder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            if (!QFile::exists(QStringLiteral("/dev/full")))
                QSKIP("no /dev/full on this machine");
            QVERIFY(QDir().mkpath(gifFolder));
            // The link takes the place of the part file, so writing to it reaches /dev/full and
            // fails for lack of space.
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), gifFolder + QStringLiteral("/.recording.gif.part")));
        }
        QWidget window;
        GifRecorder recorder(&window, folder.path());
        int step = 0;
        recorder.setCapture([&step] { return Step(step); });
        QStringList reports;
        recorder.setReport([&reports](const QString &text) { reports << text; });
        recorder.StartRecording();
        for (step = 0; step < 5; ++step)
            recorder.RecordFrame();
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports.first().startsWith(QStringLiteral("The recording of the game as a GIF has stopped:")));
        QVERIFY(!recorder.isRecording());
        QVERIFY(!recorder.TimerGIF->isActive());
        // Saving after the failure gives no file and adds no second message.
        QCOMPARE(recorder.SaveRecording(), QString());
        QCOMPARE(reports.size(), 1);
    }

private:
    // Held in an optional so that init builds it anew and cleanup destroys it around every test.
    std::optional<ProgramContext> m_context; // this test's program-wide objects
};

QTEST_MAIN(TestGifRecording)
#include "test_gif_recording.moc"
