/*
 * Streams a game's window captures into a GIF through GifStreamWriter. Each new, distinct capture
 * is held in m_held and written only when the next one arrives (with the FrameDelay setting) or at
 * save time (with LastFrameDelay), so a frame's delay is known when it is written. Frames go to a
 * ".part" file in the GIFGame folder, which SaveRecording renames to a timestamped name. Every
 * failure goes through Stop, which cancels the recording and reports the reason through m_report.
 * StartRecording must come before frames are taken; RecordFrame returns false until it has run.
 */
#include "GifRecorder.h"

#include "records/codec/Settings.h"
#include "table/Dictionary.h"
#include "table/FontSlots.h"
#include "table/PackPictures.h"
#include "table/ScaleState.h"
#include "table/phrases/GameTablePhrases.h"
#include "table/phrases/RecordingPhrases.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace halvane {

namespace {

// Each recording uses this same name inside the folder until it is saved or dropped.
const char *const PartFile = ".recording.gif.part";

} // namespace

GifRecorder::GifRecorder(QWidget *window, const QString &programFolder)
    : QObject(window), m_window(window), m_clock([] { return QDateTime::currentDateTime(); })
{
    QString folder = QDir(programFolder).absolutePath();
    // The trailing slash lets file names be appended directly.
    m_folder = folder + QStringLiteral("/GIFGame/");
    TimerGIF = new QTimer(this);
    TimerGIF->setObjectName(QStringLiteral("TimerGIF"));
    connect(TimerGIF, &QTimer::timeout, this, [this] { RecordFrame(); });
    // This is the default report; setReport replaces it.
    m_report = [this](const QString &text) {
        QMessageBox::warning(m_window, Phrase(ph::CreatingGif), DisplayLines(text));
    };
}

GifRecorder::~GifRecorder()
{
    // Destruction never saves: a recording still in progress is handed to abandon, as in
    // CancelRecording.
    m_writer.abandon();
}

QString GifRecorder::FileNameFor(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy.MM.dd-hh.mm.ss")) + QStringLiteral(".gif");
}

bool GifRecorder::Wanted()
{
    // Recording runs only at window size 1, whatever the setting says.
    return CurrentSettings().SaveGamesAsGif && CurrentScale().windowSize == 1;
}

void GifRecorder::StartRecording()
{
    // Cancelling first drops any earlier game's unsaved recording.
    CancelRecording();
    if (!Wanted())
        return;
    m_recording = true;
    // The same 10..5000 ms clamp is used as the frame delay in RecordFrame, so the timer's pace
    // and the written delay agree.
    TimerGIF->start(std::clamp(CurrentSettings().FrameDelay, 10, 5000));
}

QImage GifRecorder::Capture() const
{
    if (m_capture)
        return m_capture();
    // An m_capture hook takes precedence. Mode 2 grabs the screen area of the window's frame
    // geometry; without a screen it falls back to the widget grab.
    if (CurrentSettings().CaptureMode == 2) {
        if (QScreen *screen = m_window->screen()) {
            const QRect area = m_window->frameGeometry();
            return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
        }
    }
    return m_window->grab().toImage();
}

bool GifRecorder::RecordFrame()
{
    if (!m_recording || m_frames >= MaxFrames)
        return false;
    // Converting to one format lets the equality test compare the pixels of consecutive captures.
    const QImage frame = Capture().convertToFormat(QImage::Format_RGB32);
    if (frame.isNull() || frame == m_held)
        return false;
    if (!m_writer.isOpen()) {
        if (!QDir().mkpath(m_folder) || !m_writer.open(m_folder + QLatin1String(PartFile), frame.size())) {
            // mkpath gives no error text, so the folder path is reported instead.
            Stop(m_writer.errorString().isEmpty() ? m_folder : m_writer.errorString());
            return false;
        }
    } else if (!WriteHeldFrame(std::clamp(CurrentSettings().FrameDelay, 10, 5000))) {
        // Stop has already cancelled the recording.
        return false;
    }
    m_held = frame;
    // Frames count when held, before they are written, so MaxFrames limits held captures.
    ++m_frames;
    return true;
}

bool GifRecorder::WriteHeldFrame(int delayMs)
{
    // With nothing held there is nothing to write, and that counts as success.
    if (m_held.isNull())
        return true;
    if (!m_writer.addFrame(m_held, delayMs)) {
        Stop(m_writer.errorString());
        return false;
    }
    return true;
}

QString GifRecorder::SaveRecording()
{
    TimerGIF->stop();
    if (!m_recording || m_frames == 0) {
        // Nothing recorded: the writer is dropped and no file is produced.
        CancelRecording();
        return {};
    }
    // The notice covers the final write, close and rename.
    ShowNotice(true);
    QString saved;
    if (WriteHeldFrame(LastFrameDelay)) {
        const QString part = m_writer.path();
        if (!m_writer.close()) {
            Stop(m_writer.errorString());
        } else {
            // Two games ended in the same second keep both files.
            const QDateTime now = m_clock();
            QString target = m_folder + FileNameFor(now);
            for (int n = 2; QFileInfo::exists(target); ++n)
                target = m_folder + FileNameFor(now).chopped(4) + QStringLiteral("-%1.gif").arg(n);
            if (QFile::rename(part, target)) {
                QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
                saved = target;
            } else {
                // A failed rename removes the partial file; the report names the intended target.
                QFile::remove(part);
                Stop(target);
            }
        }
    }
    ShowNotice(false);
    // Reached on every path; where Stop already cleared this state, clearing it again changes
    // nothing.
    m_held = QImage();
    m_frames = 0;
    m_recording = false;
    return saved;
}

void GifRecorder::CancelRecording()
{
    TimerGIF->stop();
    m_writer.abandon();
    m_held = QImage();
    m_frames = 0;
    m_recording = false;
}

void GifRecorder::Stop(const QString &reason)
{
    CancelRecording();
    if (m_report)
        m_report(Phrase(ph::GifRecordingStopped) + QLatin1Char(' ') + reason);
}

// The 175 x 40 notice in the window's middle while the file is written.
void GifRecorder::ShowNotice(bool on)
{
    if (!on) {
        if (m_notice)
            m_notice->hide();
        return;
    }
    if (!m_notice) {
        m_notice = new QLabel(m_window);
        m_notice->setObjectName(QStringLiteral("GifNotice"));
    }
    // The picture is redrawn on each show, while the label is created once and reused.
    QImage picture(175, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(60, 20, 90));
    QPainter p(&picture);
    const QImage bar = ResourceImage(nullptr, ResourceType::RcData, QStringLiteral("AdvBar3"));
    if (!bar.isNull())
        p.drawImage(picture.rect(), bar);
    QFont font(QString::fromStdString(CurrentFontSlots()[1].name));
    // The pixel size is at least 8.
    font.setPixelSize(std::max(8, FontHeight(20, "serif")));
    p.setFont(font);
    p.setPen(Qt::red);
    p.drawText(QRect(0, 10, 175, 30), Qt::AlignHCenter | Qt::AlignTop, Phrase(ph::CreatingGif));
    p.end();
    m_notice->setPixmap(QPixmap::fromImage(picture));
    // Centred on the window's current size.
    m_notice->setGeometry((m_window->width() - 175) / 2, (m_window->height() - 40) / 2, 175, 40);
    m_notice->show();
    m_notice->raise();
    // Painted at once, because SaveRecording goes straight on to the file work after this returns.
    m_notice->repaint();
}

} // namespace halvane
