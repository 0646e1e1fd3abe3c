/*
 * Supplies the four cursor roles, each as a list of frames that carry an image, a hot spot and a
 * duration in jiffies. The constructor fills every role with drawn frames, and Load replaces a
 * role's frames with cursor resources when they read. apply records a widget with its role and
 * sets its cursor. refresh drops widgets that are gone, sets every cursor again, and runs a timer
 * of about 60 ticks a second only while own cursors are on and some role in use has more than one
 * frame. Each tick advances the roles whose frame time has passed and sets the cursor again on the
 * widgets that use them.
 */
#include "OwnCursors.h"

#include "platform/ResourceRegistry.h"
#include "settings/Settings.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace halvane {

namespace {

// This is integer division, so a jiffy is 16 ms.
constexpr int JiffyMs = 1000 / 60;

QImage Canvas()
{
    // Every drawn frame uses a 32 by 32 transparent canvas.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

CursorFrame RedArrow()
{
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 22);
    arrow.lineTo(6.5, 17);
    arrow.lineTo(10.5, 26);
    arrow.lineTo(14, 24.5);
    arrow.lineTo(10, 16);
    arrow.lineTo(17, 16);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(220, 0, 0));
    p.drawPath(arrow);
    // The hot spot is the arrow's tip. The 6 jiffies never count, because a single-frame role is
    // never advanced.
    return {image, QPoint(1, 1), 6};
}

CursorFrame Hand(int lift)
{
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(220, 0, 0));
    const int y = lift;
    p.drawRoundedRect(QRectF(8, 1 + y, 5, 15), 2.5, 2.5);      // the pointing finger
    p.drawRoundedRect(QRectF(5, 11 + y, 18, 14), 4, 4);        // the palm and fingers
    p.drawLine(QPointF(13, 13 + y), QPointF(13, 18 + y));
    p.drawLine(QPointF(18, 13 + y), QPointF(18, 18 + y));
    // lift moves the whole hand down, and the hot spot follows the fingertip. Hand(0) and Hand(2)
    // alternate every 10 jiffies.
    return {image, QPoint(10, 1 + y), 10};
}

CursorFrame Hourglass(int turn)
{
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(16, 16);
    // Each turn adds 45 degrees about the centre, so the eight wait frames cover 0 to 315 degrees.
    p.rotate(turn * 45.0);
    QPainterPath glass;
    glass.moveTo(-8, -11);
    glass.lineTo(8, -11);
    glass.lineTo(1.5, 0);
    glass.lineTo(8, 11);
    glass.lineTo(-8, 11);
    glass.lineTo(-1.5, 0);
    glass.closeSubpath();
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(255, 230, 150));
    p.drawPath(glass);
    p.setBrush(QColor(220, 0, 0));
    p.drawPolygon(QPolygonF({QPointF(-5, 9), QPointF(5, 9), QPointF(0, 3)}));
    return {image, QPoint(16, 16), 8};
}

CursorFrame Beam(bool bright)
{
    QImage image = Canvas();
    QPainter p(&image);
    p.setPen(QPen(bright ? QColor(220, 0, 0) : QColor(120, 0, 0), 2));
    p.drawLine(16, 4, 16, 27);
    p.drawLine(11, 3, 21, 3);
    p.drawLine(11, 28, 21, 28);
    // The beam alternates bright and dark every 30 jiffies, about half a second each.
    return {image, QPoint(16, 16), 30};
}

const char *ResourceName(CursorRole role)
{
    switch (role) {
    case CursorRole::Arrow: return "CURARROW";
    case CursorRole::Hand: return "CURHAND";
    case CursorRole::Wait: return "CURWAIT";
    case CursorRole::Edit: return "CUREDIT";
    }
    // Reached only for a role outside the four listed, which gets an empty name.
    return "";
}

Qt::CursorShape SystemShape(CursorRole role)
{
    switch (role) {
    case CursorRole::Hand: return Qt::PointingHandCursor;
    case CursorRole::Wait: return Qt::WaitCursor;
    case CursorRole::Edit: return Qt::IBeamCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace

// Each role has one fixed number for own cursors and another for system cursors; any other role
// gives 0.
int OwnCursors::CursorNumber(CursorRole role, bool own)
{
    switch (role) {
    case CursorRole::Arrow: return own ? 31 : 0;
    case CursorRole::Hand: return own ? 32 : -21;
    case CursorRole::Wait: return own ? 33 : -11;
    case CursorRole::Edit: return own ? 34 : -4;
    }
    return 0;
}

OwnCursors::OwnCursors(QObject *parent) : QObject(parent)
{
    // The frame tables are indexed by the role's value.
    for (CursorRole role : {CursorRole::Arrow, CursorRole::Hand, CursorRole::Wait, CursorRole::Edit})
        m_frames[size_t(role)] = DrawnFrames(role);
    m_timer.setInterval(JiffyMs);
    connect(&m_timer, &QTimer::timeout, this, &OwnCursors::tick);
}

std::vector<CursorFrame> OwnCursors::DrawnFrames(CursorRole role)
{
    switch (role) {
    case CursorRole::Arrow: return {RedArrow()};
    case CursorRole::Hand: return {Hand(0), Hand(2)};
    case CursorRole::Wait: {
        std::vector<CursorFrame> frames;
        for (int k = 0; k < 8; ++k)
            frames.push_back(Hourglass(k));
        return frames;
    }
    case CursorRole::Edit: return {Beam(true), Beam(false)};
    }
    return {};
}

void OwnCursors::Load()
{
    const ResourceRegistry &registry = ResourceRegistry::instance();
    const CursorFrame arrow = AniCursor::ReadStatic(registry.data(ResourceType::Cursor, QString::fromLatin1(ResourceName(CursorRole::Arrow))));
    // The drawn arrow stays unless the static cursor resource reads.
    if (!arrow.image.isNull())
        m_frames[size_t(CursorRole::Arrow)] = {arrow};
    for (CursorRole role : {CursorRole::Hand, CursorRole::Wait, CursorRole::Edit}) {
        std::vector<CursorFrame> frames =
            AniCursor::ReadAnimated(registry.data(ResourceType::AniCursor, QString::fromLatin1(ResourceName(role))));
        // Likewise, a role whose animated resource yields no frames keeps its drawn frames.
        if (!frames.empty())
            m_frames[size_t(role)] = std::move(frames);
    }
}

QCursor OwnCursors::cursor(CursorRole role) const
{
    // The setting is read on every call, so switching it takes effect only when the cursors are
    // set again, for example by refresh.
    if (!CurrentSettings().OwnCursor)
        return QCursor(SystemShape(role));
    const std::vector<CursorFrame> &frames = m_frames[size_t(role)];
    if (frames.empty())
        return QCursor(SystemShape(role));
    // The modulo keeps a stale index in range after Load shortens the list. For example, a wait
    // index of 7 over 4 loaded frames picks frame 3.
    const CursorFrame &f = frames[size_t(m_frame[size_t(role)]) % frames.size()];
    return QCursor(QPixmap::fromImage(f.image), f.hotSpot.x(), f.hotSpot.y());
}

void OwnCursors::apply(QWidget *widget, CursorRole role)
{
    if (!widget)
        return;
    bool known = false;
    // Applying to the same widget again only changes its role, so the widget is never listed
    // twice.
    for (Use &use : m_uses)
        if (use.widget == widget) {
            use.role = role;
            known = true;
        }
    if (!known)
        m_uses.push_back({widget, role});
    widget->setCursor(cursor(role));
    // Sets every cursor again and starts or stops the timer to match the roles now in use.
    refresh();
}

void OwnCursors::refresh()
{
    std::erase_if(m_uses, [](const Use &use) { return use.widget.isNull(); });
    bool animated = false;
    for (const Use &use : m_uses) {
        use.widget->setCursor(cursor(use.role));
        // The timer is needed only when some role in use has more than one frame.
        animated = animated || m_frames[size_t(use.role)].size() > 1;
    }
    if (animated && CurrentSettings().OwnCursor) {
        if (!m_timer.isActive())
            m_timer.start();
    } else {
        // Stopped when nothing in use animates or own cursors are off.
        m_timer.stop();
    }
}

void OwnCursors::tick()
{
    std::array<bool, 4> changed{};
    for (size_t r = 0; r < 4; ++r) {
        const std::vector<CursorFrame> &frames = m_frames[r];
        if (frames.size() < 2)
            continue;
        // The counter rises by one each tick until it reaches the current frame's jiffies. For
        // example, the drawn hand changes frame on every 10th tick, about every 160 ms. This
        // happens for every animated role, whether or not it is in use.
        if (++m_jiffies[r] < frames[size_t(m_frame[r]) % frames.size()].jiffies)
            continue;
        m_jiffies[r] = 0;
        // Wraps back to the first frame after the last one.
        m_frame[r] = (m_frame[r] + 1) % int(frames.size());
        changed[r] = true;
    }
    // Widgets that are gone are dropped before any cursor is set on them.
    std::erase_if(m_uses, [](const Use &use) { return use.widget.isNull(); });
    for (const Use &use : m_uses)
        if (changed[size_t(use.role)])
            use.widget->setCursor(cursor(use.role));
}

} // namespace halvane
