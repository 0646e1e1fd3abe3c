#pragma once
// Records a game as an animated GIF in the folder "GIFGame" of the program
// folder, while the SaveGamesAsGif setting is on (small window only).
// RecordFrame captures the window (or the screen under it) after each visible
// change and on every tick of TimerGIF; a capture equal to the previous frame
// is dropped, and a game keeps at most 250 frames. SaveRecording gives the
// last frame five seconds and names the file after the moment of saving,
// "yyyy.mm.dd-hh.nn.ss.gif". Frames go to the file as they come, so a long
// game never fills the memory; a failed write stops the recording with a
// message and leaves no broken file.

#include "platform/GifStreamWriter.h"

#include <QDateTime>
#include <QImage>
#include <QObject>

#include <functional>

class QLabel;
class QTimer;
class QWidget;

namespace halvane {

class GifRecorder : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxFrames = 250;
    static constexpr int LastFrameDelay = 5000; // ms

    GifRecorder(QWidget *window, const QString &programFolder);
    ~GifRecorder() override;

    // The recording's file name for a moment: "yyyy.mm.dd-hh.nn.ss.gif".
    static QString FileNameFor(const QDateTime &moment);
    // Whether the settings ask for a recording now.
    static bool Wanted();

    // What a frame is; by default the window's client area (capture mode 1)
    // or the screen under the window (mode 2).
    void setCapture(std::function<QImage()> capture) { m_capture = std::move(capture); }
    // Where messages go; by default a message box over the window.
    void setReport(std::function<void(const QString &)> report) { m_report = std::move(report); }
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // A game begins: starts TimerGIF when the settings ask for a recording.
    void StartRecording();
    // Adds the current picture unless it equals the previous frame or the
    // recording is full; true when a frame was added.
    bool RecordFrame();
    // Ends the game's recording; the saved file's path, empty when nothing
    // was recorded or the file could not be written.
    QString SaveRecording();
    // Drops the recording (a game left unfinished).
    void CancelRecording();

    bool isRecording() const { return m_recording; }
    int frameCount() const { return m_frames; }

    QTimer *TimerGIF = nullptr;

private:
    QImage Capture() const;
    bool WriteHeldFrame(int delayMs);
    void Stop(const QString &reason);
    void ShowNotice(bool on);

    QWidget *m_window;
    QString m_folder; // ".../GIFGame/"
    std::function<QImage()> m_capture;
    std::function<void(const QString &)> m_report;
    std::function<QDateTime()> m_clock;
    GifStreamWriter m_writer;
    QImage m_held; // the newest frame, written when the next one (or the end) gives its delay
    int m_frames = 0;
    bool m_recording = false;
    QLabel *m_notice = nullptr;
};

} // namespace halvane
