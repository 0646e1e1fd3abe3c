/*
 * Draws the menu's indicator pictures with QPainter and hands each finished image to an
 * AssetWriter under its asset name. WriteMenuIndicators is the only entry point: it calls
 * indicator for the two lamps in a lit and an unlit form, newMark for the tab, and playerButton
 * once per song-player button. Both indicator and playerButton paint a shared backdrop and then
 * let a passed-in callable paint the symbol inside a sub-rectangle they hand it. Every image is
 * painted in premultiplied ARGB and returned as plain ARGB32.
 */
#include "MenuIndicatorArt.h"

#include "AssetWriter.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <functional>

namespace halvane::art {

namespace {

using Glyph = std::function<void(QPainter &, const QRectF &, const QColor &)>;

QImage canvas(int w, int h)
{
    // Premultiplied ARGB is the format QPainter draws into directly; the image makers convert back
    // to ARGB32 before returning.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A newly constructed QImage holds undefined pixels, so this fill is what leaves everything
    // outside the drawn shapes transparent.
    image.fill(Qt::transparent);
    return image;
}

void setup(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// A glossy round button with a glyph; a lit one glows and carries a red dot.
QImage indicator(int size, const QColor &colour, bool lit, const Glyph &glyph)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    setup(p);
    // For size 48, r is (2, 2, 44, 44), the disc sits a further 3 px in at (5, 5, 38, 38), and the
    // glyph box works out to about x 13.5..34.5, y 14.5..35.4.
    const QRectF r(2, 2, size - 4, size - 4);
    // An unlit lamp drops its colour and is drawn grey, so the On and Off images of a pair differ
    // in hue, glow, glyph ink and red dot.
    const QColor base = lit ? colour : QColor(120, 120, 120);
    if (lit) {
        // Inside the first stop a radial gradient repeats that stop's colour, so the glow is solid
        // out to 70 % of its radius and fades to nothing at the rim: 16.8 px, then 24 px, for size
        // 48.
        QRadialGradient glow(r.center(), size * 0.5);
        glow.setColorAt(0.7, QColor(255, 240, 120, 200));
        glow.setColorAt(1.0, QColor(255, 240, 120, 0));
        p.fillRect(image.rect(), glow);
    }
    // The highlight centre sits up and left of the disc centre, by 7.2 and 9.6 px at size 48,
    // which lights that side and darkens the opposite edge.
    QRadialGradient g(r.center() - QPointF(size * 0.15, size * 0.2), size * 0.7);
    g.setColorAt(0, base.lighter(170));
    g.setColorAt(1, base.darker(140));
    p.setPen(QPen(base.darker(220), 1.2));
    p.setBrush(g);
    p.drawEllipse(r.adjusted(3, 3, -3, -3));
    // The glyph box is trimmed slightly less at the bottom than at the top; the ink is warm white
    // when lit and light grey otherwise.
    glyph(p, r.adjusted(size * 0.24, size * 0.26, -size * 0.24, -size * 0.22), lit ? QColor(255, 252, 235) : QColor(200, 200, 200));
    // The gloss is painted after the glyph so its faint white ellipse lies over both disc and
    // glyph.
    QPainterPath gloss;
    gloss.addEllipse(QRectF(r.left() + size * 0.2, r.top() + size * 0.1, size * 0.6, size * 0.32));
    p.fillPath(gloss, QColor(255, 255, 255, 60));
    if (lit) {
        p.setPen(QPen(QColor(120, 0, 0), 1));
        p.setBrush(QColor(230, 20, 20));
        // The dot straddles the top-right corner: at size 48 it spans x 31.7..46.1 and y
        // 1.9..16.3, partly outside the disc.
        p.drawEllipse(QRectF(size * 0.66, size * 0.04, size * 0.3, size * 0.3));
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

void newspaperGlyph(QPainter &p, const QRectF &r, const QColor &ink)
{
    p.setPen(QPen(ink.darker(160), 1));
    p.setBrush(ink);
    // The paper fills the box's width but loses 8 % of its height at top and bottom.
    p.drawRect(r.adjusted(0, r.height() * 0.08, 0, -r.height() * 0.08));
    // The text-line pen scales with the box, a fourteenth of its height, but never under 1 px.
    p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, r.height() / 14)));
    const double left = r.left() + r.width() * 0.12, right = r.right() - r.width() * 0.12;
    // A grey block at the upper left covers heights 0.20..0.48 of the box.
    p.fillRect(QRectF(left, r.top() + r.height() * 0.2, r.width() * 0.34, r.height() * 0.28), QColor(90, 90, 90));
    for (int k = 0; k < 4; ++k) {
        // Lines fall at 0.28, 0.43, 0.58 and 0.73 of the height; the first two lie beside the grey
        // block and so start right of it at left + 0.42 w, while the last two lie below it and run
        // the full width.
        const double y = r.top() + r.height() * (0.28 + 0.15 * k);
        p.drawLine(QPointF(k < 2 ? left + r.width() * 0.42 : left, y), QPointF(right, y));
    }
}

void bubbleGlyph(QPainter &p, const QRectF &r, const QColor &ink)
{
    QPainterPath bubble;
    // The bubble takes the top 72 % of the box with corners rounded by a fifth of its width; the
    // tail triangle reaches down to the box's bottom edge.
    bubble.addRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.72), r.width() * 0.2, r.width() * 0.2);
    QPainterPath tail;
    tail.moveTo(r.left() + r.width() * 0.2, r.top() + r.height() * 0.6);
    tail.lineTo(r.left() + r.width() * 0.1, r.bottom());
    tail.lineTo(r.left() + r.width() * 0.45, r.top() + r.height() * 0.66);
    tail.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(bubble.united(tail));
    p.setBrush(QColor(70, 70, 70));
    // Three dots centred at 0.28, 0.50 and 0.72 of the width, each of radius 0.07 w.
    for (int k = 0; k < 3; ++k)
        p.drawEllipse(QPointF(r.left() + r.width() * (0.28 + 0.22 * k), r.top() + r.height() * 0.36), r.width() * 0.07,
                      r.width() * 0.07);
}

// "NEW" in white on a red tab.
QImage newMark(int w, int h)
{
    QImage image = canvas(w, h);
    QPainter p(&image);
    setup(p);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(250, 70, 60));
    g.setColorAt(1, QColor(170, 10, 10));
    p.setPen(QPen(QColor(110, 0, 0), 1));
    p.setBrush(g);
    // The half-pixel offset puts the 1 px outline on pixel centres; the corner radius is 0.4 of
    // the height, 8 px for the 40 x 20 tab.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), h * 0.4, h * 0.4);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(h * 0.62));
    p.setFont(f);
    p.setPen(QColor(255, 255, 230));
    p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, QStringLiteral("NEW"));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The song player's 61 x 61 buttons: a dark disc with a golden rim and a symbol.
QImage playerButton(const std::function<void(QPainter &, const QRectF &)> &symbol)
{
    // The size is fixed: r is (3, 3, 54, 54), and the symbol box r.adjusted(17, 17, -17, -17) is
    // (20, 20, 20, 20), with right and bottom edges at 40.
    const int size = 61;
    QImage image = canvas(size, size);
    QPainter p(&image);
    setup(p);
    const QRectF r(3, 3, size - 7, size - 7);
    QRadialGradient g(r.center() - QPointF(8, 10), size * 0.7);
    g.setColorAt(0, QColor(90, 60, 130));
    g.setColorAt(1, QColor(25, 10, 40));
    p.setPen(QPen(QColor(222, 184, 84), 2.5));
    p.setBrush(g);
    p.drawEllipse(r);
    // The pen is cleared and the brush set to pale gold before the symbol callback runs, so
    // drawPolygon and drawRect give filled shapes with no outline; a symbol that draws text must
    // set a pen itself.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 230, 150));
    symbol(p, r.adjusted(17, 17, -17, -17));
    QPainterPath gloss;
    gloss.addEllipse(QRectF(r.left() + 10, r.top() + 4, r.width() - 20, r.height() * 0.34));
    p.fillPath(gloss, QColor(255, 255, 255, 45));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void WriteMenuIndicators(AssetWriter &out)
{
    // Each lamp's On and Off images share a colour; only the lit flag differs between them.
    const QColor news(30, 110, 190), chat(40, 150, 70);
    out.png(QStringLiteral("NewsOn"), indicator(48, news, true, newspaperGlyph));
    out.png(QStringLiteral("NewsOff"), indicator(48, news, false, newspaperGlyph));
    out.png(QStringLiteral("ChatOn"), indicator(48, chat, true, bubbleGlyph));
    out.png(QStringLiteral("ChatOff"), indicator(48, chat, false, bubbleGlyph));
    out.png(QStringLiteral("GNew"), newMark(40, 20));

    out.png(QStringLiteral("MP_Play"), playerButton([](QPainter &p, const QRectF &r) {
                // The triangle is shifted 3 px right of the symbol box, so its tip lands at x 43
                // rather than 40.
                QPolygonF triangle({r.topLeft() + QPointF(3, 0), r.bottomLeft() + QPointF(3, 0),
                                    QPointF(r.right() + 3, r.center().y())});
                p.drawPolygon(triangle);
            }));
    out.png(QStringLiteral("MP_Pause"), playerButton([](QPainter &p, const QRectF &r) {
                // Two bars, each 0.3 of the box wide (6 px), inset 2 px from either side: x 22..28
                // and 32..38.
                p.drawRect(QRectF(r.left() + 2, r.top(), r.width() * 0.3, r.height()));
                p.drawRect(QRectF(r.right() - 2 - r.width() * 0.3, r.top(), r.width() * 0.3, r.height()));
            }));
    out.png(QStringLiteral("MP_Next"), playerButton([](QPainter &p, const QRectF &r) {
                // w is 8.4 px; the triangles span x 20..28.4 and 28.4..36.8 with their tips on the
                // centre line, and the bar after them is 2.8 px wide.
                const double w = r.width() * 0.42;
                for (int k = 0; k < 2; ++k)
                    p.drawPolygon(QPolygonF({QPointF(r.left() + k * w, r.top()), QPointF(r.left() + k * w, r.bottom()),
                                             QPointF(r.left() + (k + 1) * w, r.center().y())}));
                p.drawRect(QRectF(r.left() + 2 * w, r.top(), r.width() * 0.14, r.height()));
            }));
    // The volume button leaves its middle free for the number; "-" left, "+" right.
    out.png(QStringLiteral("MP_Volume"), playerButton([](QPainter &p, const QRectF &r) {
                QFont f(QStringLiteral("DejaVu Sans"));
                f.setBold(true);
                f.setPixelSize(16);
                p.setFont(f);
                // drawText ignores the brush, so the text pen is set here in the same pale gold.
                p.setPen(QColor(250, 230, 150));
                // Both signs lie outside the 20 x 20 symbol box: the minus in x 7..19, the plus in
                // x 41..53, both in y 33..51.
                p.drawText(QRectF(r.left() - 13, r.top() + 13, 12, 18), Qt::AlignCenter, QStringLiteral("-"));
                p.drawText(QRectF(r.right() + 1, r.top() + 13, 12, 18), Qt::AlignCenter, QStringLiteral("+"));
            }));
}

} // namespace halvane::art
