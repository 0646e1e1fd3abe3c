/*
 * A balloon hint window. Each constructor sets the style and sizes the window through
 * layoutBalloon. showAt moves the window so the arrow tip meets the anchor and can animate it
 * growing. resizeEvent cuts the window to the outline. paintEvent fills the outline and draws
 * either the picture or the icon, title and text. The balloon closes on a click or when its timer
 * runs out, and WA_DeleteOnClose then deletes it.
 */
#include "TBalloonHint.h"

#include "Dictionary.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRegion>
#include <QResizeEvent>
#include <QPropertyAnimation>
#include <QStyle>
#include <QTimer>

namespace halvane {

namespace {
constexpr int ArrowHeight = 14;
constexpr int Padding = 8;
constexpr int PreferredWidth = 300;
constexpr int IconSize = 24;
} // namespace

// The parent is the anchor's top-level window; with no anchor, the balloon has no parent.
TBalloonHint::TBalloonHint(const QString &title, const QString &text, const Style &style, QWidget *anchor)
    : QWidget(anchor ? anchor->window() : nullptr, Qt::ToolTip | Qt::FramelessWindowHint), m_title(title), m_text(text),
      m_style(style)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    layoutBalloon();
    // A duration of zero or less sets no timer, so the balloon stays until clicked.
    if (m_style.durationMs > 0)
        QTimer::singleShot(m_style.durationMs, this, &QWidget::close);
}

TBalloonHint::TBalloonHint(const QImage &picture, int arrow, QWidget *anchor)
    : QWidget(anchor ? anchor->window() : nullptr, Qt::ToolTip | Qt::FramelessWindowHint), m_picture(picture)
{
    m_style.arrow = arrow;
    m_style.kind = 0;
    m_style.animate = false;
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    layoutBalloon();
    // Picture balloons always use the Style default duration of 5000 ms.
    QTimer::singleShot(m_style.durationMs, this, &QWidget::close);
}

void TBalloonHint::layoutBalloon()
{
    QSize body;
    if (!m_picture.isNull()) {
        // The body is the picture with Padding on every side.
        body = m_picture.size() + QSize(2 * Padding, 2 * Padding);
    } else {
        QFont f(m_style.fontName);
        f.setPointSize(m_style.fontSize);
        QFont bold = f;
        bold.setBold(true);
        // For kinds 1 to 3, the text starts to the right of the icon.
        const int textLeft = Padding + (m_style.kind >= 1 && m_style.kind <= 3 ? IconSize + Padding : 0);
        // This gives 252 pixels of text width with an icon and 284 without.
        const int textWidth = PreferredWidth - textLeft - Padding;
        // The 1000-pixel-tall box leaves height free, so word wrapping alone fixes the measured
        // height.
        const QRect titleBox = QFontMetrics(bold).boundingRect(QRect(0, 0, textWidth, 1000), Qt::TextWordWrap, m_title);
        const QRect textBox =
            QFontMetrics(f).boundingRect(QRect(0, 0, textWidth, 1000), Qt::TextWordWrap, DisplayLines(m_text));
        // The body width is never more than 300 pixels.
        const int width = std::min(PreferredWidth, textLeft + std::max(titleBox.width(), textBox.width()) + Padding);
        // The 4-pixel gap under the title is added only when there is text.
        const int height = Padding + titleBox.height() + (m_text.isEmpty() ? 0 : 4 + textBox.height()) + Padding;
        // The body is at least 80 pixels wide and 40 tall, which leaves room for the icon and its
        // padding.
        body = QSize(std::max(width, 80), std::max(height, IconSize + 2 * Padding));
    }
    // The arrow's strip is added to the body's height.
    resize(body.width(), body.height() + ArrowHeight);
}

QRect TBalloonHint::bodyRect() const
{
    // Arrows 0 and 1 point up, so the body starts below the arrow strip; arrows 2 and 3 put the
    // body at the top.
    const bool arrowOnTop = m_style.arrow == 0 || m_style.arrow == 1;
    return QRect(0, arrowOnTop ? ArrowHeight : 0, width(), height() - ArrowHeight);
}

void TBalloonHint::showAt(QWidget *anchor)
{
    QPoint tip;
    if (anchor) {
        const QRect r(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
        const QPoint centre = r.center();
        // The arrow points at the anchor's middle, from the chosen corner.
        tip = m_style.arrow <= 1 ? QPoint(centre.x(), r.bottom()) : QPoint(centre.x(), r.top());
    }
    // The tip is 20 pixels in from the left edge for arrows 0 and 2, and from the right edge for
    // the others.
    const int tipX = m_style.arrow == 0 || m_style.arrow == 2 ? 20 : width() - 20;
    const int tipY = m_style.arrow <= 1 ? 0 : height();
    // With no anchor, the tip stays at (0, 0) in screen coordinates.
    move(tip - QPoint(tipX, tipY));
    show();
    if (m_style.animate) {
        // Grow from the centre.
        auto *grow = new QPropertyAnimation(this, "geometry", this);
        const QRect end = geometry();
        // The animation starts from a 1 by 1 rectangle at the final centre.
        grow->setStartValue(QRect(end.center(), QSize(1, 1)));
        grow->setEndValue(end);
        grow->setDuration(200);
        grow->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

QPainterPath TBalloonHint::outline() const
{
    const QRectF body = QRectF(bodyRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(body, 8, 8);
    const double tipX = m_style.arrow == 0 || m_style.arrow == 2 ? 20 : width() - 20;
    // The arrow's 16-pixel base is centred 6 pixels inward from the tip, so the arrow leans toward
    // its corner.
    const double baseX = m_style.arrow == 0 || m_style.arrow == 2 ? tipX + 6 : tipX - 6;
    QPainterPath arrow;
    if (m_style.arrow <= 1) {
        arrow.moveTo(tipX, 0.5);
        // The base sits one pixel inside the body, so the union joins with no seam.
        arrow.lineTo(baseX - 8, body.top() + 1);
        arrow.lineTo(baseX + 8, body.top() + 1);
    } else {
        arrow.moveTo(tipX, height() - 0.5);
        arrow.lineTo(baseX - 8, body.bottom() - 1);
        arrow.lineTo(baseX + 8, body.bottom() - 1);
    }
    arrow.closeSubpath();
    // The union gives one outline, which is both painted and used as the mask.
    return path.united(arrow);
}

void TBalloonHint::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QPainterPathStroker edge;
    edge.setWidth(2);
    const QPainterPath path = outline();
    // The mask takes in a 2-pixel stroke around the outline, so the antialiased border is not
    // clipped.
    setMask(QRegion(path.united(edge.createStroke(path)).toFillPolygon().toPolygon()));
}

void TBalloonHint::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = outline();
    p.setPen(QPen(m_style.border, 1));
    p.setBrush(m_style.background);
    p.drawPath(path);

    // Content sits Padding inside the body, matching the sizes used in layoutBalloon.
    const QRect inner = bodyRect().adjusted(Padding, Padding, -Padding, -Padding);
    if (!m_picture.isNull()) {
        p.drawImage(inner.topLeft(), m_picture);
        return;
    }
    int textLeft = inner.left();
    if (m_style.kind >= 1 && m_style.kind <= 3) {
        const QStyle::StandardPixmap which = m_style.kind == 1 ? QStyle::SP_MessageBoxInformation
            : m_style.kind == 2                                  ? QStyle::SP_MessageBoxWarning
                                                                 : QStyle::SP_MessageBoxCritical;
        // The icon comes from the widget's style at IconSize.
        p.drawPixmap(inner.left(), inner.top(), style()->standardIcon(which).pixmap(IconSize, IconSize));
        textLeft += IconSize + Padding;
    }
    QFont f(m_style.fontName);
    f.setPointSize(m_style.fontSize);
    QFont bold = f;
    bold.setBold(true);
    // As wide as the layout measured the text (right() is one pixel short of it).
    const QRect textArea(textLeft, inner.top(), inner.left() + inner.width() - textLeft, inner.height());
    p.setFont(bold);
    p.setPen(m_style.title);
    // The title's height places the text below it, with the same 4-pixel gap used in
    // layoutBalloon.
    const QRect titleBox = p.boundingRect(textArea, Qt::TextWordWrap, m_title);
    p.drawText(textArea, Qt::TextWordWrap, m_title);
    p.setFont(f);
    p.setPen(m_style.text);
    // Phrases break their lines with LF CR; the CR would show as a blank.
    p.drawText(textArea.adjusted(0, titleBox.height() + 4, 0, 0), Qt::TextWordWrap, DisplayLines(m_text));
}

void TBalloonHint::mousePressEvent(QMouseEvent *)
{
    // A click anywhere closes the balloon, and WA_DeleteOnClose deletes it.
    close();
}

} // namespace halvane
