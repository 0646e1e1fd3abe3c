/*
 * Animates a 48-pixel icon over a dialog: Start loads a strip of frames from the decor pack,
 * copies the piece of the window picture under the icon as its background and starts the timer
 * whose ticks call Step. Step passes the picture, strip, background and frame counter to
 * AnimateIcon and repaints; paintEvent only draws the current picture.
 */
#include "DialogIcon48.h"

#include "AnimateIcon.h"
#include "PackPictures.h"

#include <QPainter>
#include <QTimer>

namespace halvane {

DialogIcon48::DialogIcon48(QWidget *dialog, QTimer *timer48) : QWidget(dialog), m_timer(timer48)
{
    setObjectName(QStringLiteral("Icon48"));
    setFixedSize(IconSize, IconSize);
    // Clicks pass through the icon to the dialog beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    // Connected once here; Stop only stops the timer, so a later Start reuses this connection.
    connect(m_timer, &QTimer::timeout, this, &DialogIcon48::Step);
}

bool DialogIcon48::Start(const QString &stripName, int frameCount, QPoint at, const QImage &windowPicture)
{
    QImage strip;
    if (stripName.isEmpty() || frameCount < 1 || !LoadPackPng(stripName, QStringLiteral("VyxCGraph1.dll"), strip)
        || strip.width() < IconSize) {
        Stop();
        return false;
    }
    m_strip = strip;
    // A strip narrower than it claims still animates the frames it holds.
    m_frameCount = std::min(frameCount, strip.width() / IconSize);
    m_frame = 0;
    m_background = QImage(IconSize, IconSize, QImage::Format_ARGB32_Premultiplied);
    m_background.fill(Qt::black);
    if (!windowPicture.isNull()) {
        QPainter p(&m_background);
        // Drawing at minus `at` brings the window pixel at `at` to (0, 0): for at (10, 10) the
        // background is the window's square from 10 to 57; where the picture is smaller it stays
        // black.
        p.drawImage(-at.x(), -at.y(), windowPicture);
    }
    m_picture = m_background;
    move(at);
    Step(); // the first frame stands at once, not one interval later
    show();
    raise();
    m_timer->start();
    return true;
}

void DialogIcon48::Stop()
{
    m_timer->stop();
    hide();
}

void DialogIcon48::Step()
{
    // Before any successful Start the strip is null and ticks do nothing.
    if (m_strip.isNull())
        return;
    AnimateIcon(m_picture, 0, 0, m_strip, m_background, m_frameCount, m_frame);
    update();
}

void DialogIcon48::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_picture);
}

} // namespace halvane
