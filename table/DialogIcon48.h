#pragma once
// The purple look's 48-pixel animated icon of a dialog: a strip of frames from
// the decor pack, stepped by the dialog's own `Timer48` with AnimateIcon over
// the piece of the window picture beneath it. The gray looks hide it.

#include <QImage>
#include <QWidget>

class QTimer;

namespace halvane {

class DialogIcon48 : public QWidget
{
    Q_OBJECT
public:
    // The icon listens to `timer48`, which the dialog owns and names.
    DialogIcon48(QWidget *dialog, QTimer *timer48);

    // Loads the strip of `frameCount` frames, places the icon at `at` over
    // `windowPicture`, shows it and starts the timer. False (and hidden) when
    // the pack has no such strip.
    bool Start(const QString &stripName, int frameCount, QPoint at, const QImage &windowPicture);
    // Hides the icon and stops the timer.
    void Stop();

    // One tick of the timer: the next frame.
    void Step();

    int Frame() const { return m_frame; }
    int FrameCount() const { return m_frameCount; }
    const QImage &Picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *m_timer;
    QImage m_strip;
    QImage m_background; // the 48 x 48 piece of the window picture under the icon
    QImage m_picture;
    int m_frameCount = 0;
    int m_frame = 0;
};

} // namespace halvane
