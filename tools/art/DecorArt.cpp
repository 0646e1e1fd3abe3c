/*
 * Paints the interface's decorative pictures with QPainter, among them framed panels, name plates,
 * bars, ribbons, round icons, lamps, medals, coins, seven-segment digits, cursors, menu
 * backgrounds, title words and animations, and delivers them two ways. WriteDecor writes through
 * an AssetWriter, png for still images and raw for GIFs and cursor files, while AddDecorPack
 * passes encoded bytes with a resource type to a PackSink. Most painters follow one pattern:
 * canvas gives a transparent premultiplied image, setup turns on smoothing, the shape is painted,
 * and finish converts to plain ARGB32. Animations come from frames, which calls a drawing function
 * once per GIF frame with t from 0 to just under 1, or from strip, which lays frames side by side
 * in one image. Card faces, backs, suit symbols and backgrounds come from the card art functions,
 * and translated titles from the phrase tables indexed in LanguageCodes' order.
 */
#include "DecorArt.h"

#include "table/phrases/CommonPhrases.h"
#include "table/phrases/ContractOrderPhrases.h"
#include "table/phrases/EndOfGamePhrases.h"
#include "table/phrases/GameTablePhrases.h"
#include "table/phrases/MainWindowPhrases.h"
#include "table/phrases/SupportPhrases.h"

#include "AssetWriter.h"
#include "CardArt.h"
#include "GifWriter.h"
#include "PurpleDialogArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <array>
#include <tuple>

namespace halvane::art {

namespace {

// Shared palette: Gold and DarkGold recur in frames, bars, stars, cursors and title words; Wine
// and Purple colour the header cap and two of the bars.
const QColor Gold(222, 184, 84);
const QColor DarkGold(140, 104, 30);
const QColor Wine(96, 16, 40);
const QColor Purple(70, 24, 96);
const QColor Parchment(246, 236, 206); // light field, so the panel's blue and brown lines read

// A transparent premultiplied image to paint on; finish converts it to straight ARGB32 afterwards.
QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Returns a converted copy, so any painter on the image must have ended first.
QImage finish(QImage &image) { return image.convertToFormat(QImage::Format_ARGB32); }

void setup(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The size is truncated to whole pixels and never falls below 6: 3.4 becomes 6 and 41.8 becomes
// 41.
QFont decorFont(double pixels, bool bold = true)
{
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(std::max(6, int(pixels)));
    f.setBold(bold);
    return f;
}

// Text with a dark drop shadow.
void shadowText(QPainter &p, const QRectF &r, const QString &text, const QColor &colour, int flags = Qt::AlignCenter)
{
    // The shadow goes down first, 1.5 pixels down and right at alpha 160, so the coloured text
    // covers all but its offset edge; the pen is left set to the text colour.
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(r.translated(1.5, 1.5), flags, text);
    p.setPen(colour);
    p.drawText(r, flags, text);
}

// A framed panel: dark gradient field in a gold bevelled border.
QImage framedPanel(int w, int h, const QColor &field, double unit)
{
    // unit scales the corner radius and border width: 1 gives a 7-pixel radius and a 3.5-pixel
    // border, 2 gives 14 and 7, so each "Bg" panel in WriteDecor matches its "Sm" twin at double
    // size.
    QImage image = canvas(w, h);
    QPainter p(&image);
    setup(p);
    const QRectF r(0.5, 0.5, w - 1, h - 1);
    const double radius = 7 * unit;
    QLinearGradient border(r.topLeft(), r.bottomRight());
    border.setColorAt(0, Gold.lighter(120));
    border.setColorAt(0.5, DarkGold);
    border.setColorAt(1, Gold);
    p.setPen(QPen(QColor(60, 40, 10), 1));
    p.setBrush(border);
    p.drawRoundedRect(r, radius, radius);
    const double b = 3.5 * unit;
    const QRectF inner = r.adjusted(b, b, -b, -b);
    QLinearGradient g(inner.topLeft(), inner.bottomLeft());
    g.setColorAt(0, field.lighter(135));
    g.setColorAt(1, field.darker(115));
    p.setPen(QPen(QColor(40, 25, 5, 200), 1));
    p.setBrush(g);
    // The inner corners round at 0.7 of the outer radius and the highlight ring inside them at
    // 0.6.
    p.drawRoundedRect(inner, radius * 0.7, radius * 0.7);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(inner.adjusted(1.5, 1.5, -1.5, -1.5), radius * 0.6, radius * 0.6);
    p.end();
    return finish(image);
}

// A speech-bubble name plate in a colour.
QImage plate(int w, int h, const QColor &colour)
{
    // Corners round at 0.35 of the height, and the outline thickens with the height, h / 30 but at
    // least 1: 40 gives 1.33 pixels, 80 gives 2.67.
    QImage image = canvas(w, h);
    QPainter p(&image);
    setup(p);
    const QRectF r(1, 1, w - 2, h - 2);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(0.45, colour.lighter(115));
    g.setColorAt(1, colour.darker(130));
    p.setPen(QPen(colour.darker(200), std::max(1.0, h / 30.0)));
    p.setBrush(g);
    p.drawRoundedRect(r, h * 0.35, h * 0.35);
    QPainterPath gloss;
    // The gloss covers the top 42% of the plate, inset by 0.2 h at both sides so it stays clear of
    // the round ends.
    gloss.addRoundedRect(QRectF(r.left() + h * 0.2, r.top() + 2, r.width() - h * 0.4, r.height() * 0.42), h * 0.2, h * 0.2);
    p.fillPath(gloss, QColor(255, 255, 255, 70));
    p.end();
    return finish(image);
}

// withStar adds a gold five-pointed star centred half a height in from each end; its ten points
// alternate between 0.36 h and 0.16 h from the centre, 36 degrees apart and starting straight up,
// so for h 81 they lie 29.2 and 13.0 pixels out.
QImage glossyBar(int w, int h, const QColor &colour, bool withStar)
{
    QImage image = canvas(w, h);
    QPainter p(&image);
    setup(p);
    const QRectF r(1, 1, w - 2, h - 2);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, colour.lighter(160));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(150));
    p.setPen(QPen(Gold, 2));
    p.setBrush(g);
    p.drawRoundedRect(r, h * 0.22, h * 0.22);
    // A flat translucent band over the top 35%, inset 8 pixels at each end, serves as the gloss.
    p.fillRect(QRectF(r.left() + 8, r.top() + 3, r.width() - 16, r.height() * 0.35), QColor(255, 255, 255, 45));
    if (withStar) {
        p.setBrush(Gold);
        p.setPen(Qt::NoPen);
        for (int side = 0; side < 2; ++side) {
            QPolygonF star;
            const QPointF c(side ? w - h * 0.5 : h * 0.5, h * 0.5);
            for (int k = 0; k < 10; ++k) {
                const double a = -M_PI / 2 + k * M_PI / 5;
                const double rr = (k % 2 ? 0.16 : 0.36) * h;
                star << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
            }
            p.drawPolygon(star);
        }
    }
    p.end();
    return finish(image);
}

// A dialog header cap: a dark plum plaque with gold rims, for a title written over it.
QImage headerCap(int w, int h)
{
    // The plaque has a straight top edge, sides that slant in by 0.35 h down to 0.55 h, and a
    // bottom curve whose control point at 1.05 h pulls its middle down to 0.8 h: for h 64 the
    // sides end at y 35.2 and the curve bottoms out at 51.2.
    QImage image = canvas(w, h);
    QPainter p(&image);
    setup(p);
    QPainterPath shape;
    shape.moveTo(0, 0);
    shape.lineTo(w, 0);
    shape.lineTo(w - h * 0.35, h * 0.55);
    shape.quadTo(w / 2.0, h * 1.05, h * 0.35, h * 0.55);
    shape.closeSubpath();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, Purple.lighter(150));
    g.setColorAt(1, Wine);
    p.setPen(QPen(Gold, 2.5));
    p.setBrush(g);
    p.drawPath(shape);
    p.setPen(QPen(QColor(255, 230, 150, 120), 1));
    // A pale line near the top, half a height in from each end, as a rim highlight.
    p.drawLine(QPointF(h * 0.5, h * 0.1), QPointF(w - h * 0.5, h * 0.1));
    p.end();
    return finish(image);
}

// A red ribbon with folded ends, for the "red ribbons" dialog design.
QImage ribbon(int w, int h)
{
    // The two darker folded ends are painted first so the main band covers their inner edges; they
    // sit 0.2 h lower than the band, each with a notch point halfway down. For 280 x 90: top 10.8,
    // band 49.5, tail 33.6, so each end is 53.8 wide with its notch 20.2 pixels from the outer
    // edge.
    QImage image = canvas(w, h);
    QPainter p(&image);
    setup(p);
    const double band = h * 0.55, top = h * 0.12;
    const double tail = w * 0.12;
    QLinearGradient dark(0, top, 0, top + band);
    dark.setColorAt(0, QColor(150, 10, 20));
    dark.setColorAt(1, QColor(90, 0, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    for (int side = 0; side < 2; ++side) {
        QPolygonF end;
        const double x0 = side ? w - tail * 1.6 : 0, x1 = side ? w : tail * 1.6;
        const double notch = side ? w - tail * 0.6 : tail * 0.6;
        end << QPointF(x0, top + h * 0.2) << QPointF(x1, top + h * 0.2) << QPointF(x1, top + band + h * 0.2)
            << QPointF(x0, top + band + h * 0.2) << QPointF(notch, top + band / 2 + h * 0.2);
        if (side)
            end[1] = QPointF(w, top + h * 0.2), end[2] = QPointF(w, top + band + h * 0.2);
        p.drawPolygon(end);
    }
    QLinearGradient g(0, top, 0, top + band);
    g.setColorAt(0, QColor(240, 60, 60));
    g.setColorAt(0.5, QColor(200, 20, 30));
    g.setColorAt(1, QColor(140, 0, 15));
    p.setBrush(g);
    QPainterPath body;
    body.moveTo(tail, top + h * 0.1);
    // Top and bottom edges bow upward, each control point lying 0.18 h above its edge's end
    // points.
    body.quadTo(w / 2.0, top - h * 0.08, w - tail, top + h * 0.1);
    body.lineTo(w - tail, top + band + h * 0.1);
    body.quadTo(w / 2.0, top + band - h * 0.08, tail, top + band + h * 0.1);
    body.closeSubpath();
    p.drawPath(body);
    // The same path is stroked again in gold with no brush, so the outline lies over the filled
    // band.
    p.setPen(QPen(Gold, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    p.end();
    return finish(image);
}

QImage roundIcon(int size, const QColor &colour, const std::function<void(QPainter &, const QRectF &)> &glyph)
{
    // Layers, bottom to top: a disc with a radial gradient lit from the upper left, the glyph in a
    // square inset by 20% of the size, then a translucent gloss ellipse over both. For size 48 the
    // glyph square is 25.8 pixels wide at (11.1, 11.1).
    QImage image = canvas(size, size);
    QPainter p(&image);
    setup(p);
    const QRectF r(1.5, 1.5, size - 3, size - 3);
    QRadialGradient g(r.center() - QPointF(size * 0.15, size * 0.2), size * 0.7);
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(1, colour.darker(140));
    p.setPen(QPen(colour.darker(220), 1.2));
    p.setBrush(g);
    p.drawEllipse(r);
    glyph(p, r.adjusted(size * 0.2, size * 0.2, -size * 0.2, -size * 0.2));
    QPainterPath gloss;
    gloss.addEllipse(QRectF(r.left() + size * 0.18, r.top() + size * 0.06, size * 0.64, size * 0.36));
    p.fillPath(gloss, QColor(255, 255, 255, 60));
    p.end();
    return finish(image);
}

// A head ellipse over the top 42% and a rounded body over the lower half, both in the icons' cream
// colour.
void personGlyph(QPainter &p, const QRectF &r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 235));
    p.drawEllipse(QRectF(r.center().x() - r.width() * 0.2, r.top(), r.width() * 0.4, r.height() * 0.42));
    QPainterPath body;
    body.addRoundedRect(QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.5, r.width() * 0.8, r.height() * 0.5),
                        r.width() * 0.3, r.width() * 0.3);
    p.drawPath(body);
}

void globeGlyph(QPainter &p, const QRectF &r)
{
    // The stroke thickens with the glyph, width / 14 but at least 1; the inner ellipse is narrowed
    // by 30% on each side to form a meridian.
    p.setPen(QPen(QColor(255, 250, 235), std::max(1.0, r.width() / 14)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
    p.drawEllipse(r.adjusted(r.width() * 0.3, 0, -r.width() * 0.3, 0));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
}

void chartGlyph(QPainter &p, const QRectF &r)
{
    p.setPen(Qt::NoPen);
    // Bars are a fifth of the width and start 1.3 bar widths apart, so the four span 4.9 fifths of
    // the rectangle; the last and tallest is gold.
    const std::array<double, 4> heights = {0.4, 0.7, 0.55, 1.0};
    for (int i = 0; i < 4; ++i) {
        const double bw = r.width() / 5;
        p.setBrush(i == 3 ? Gold : QColor(255, 250, 235));
        p.drawRect(QRectF(r.left() + i * bw * 1.3, r.bottom() - r.height() * heights[size_t(i)], bw, r.height() * heights[size_t(i)]));
    }
}

void giftGlyph(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(QColor(90, 40, 0), 1));
    p.setBrush(QColor(255, 250, 235));
    // A cream box in the lower 65%, a gold band down its middle and two gold loops above it that
    // meet at the centre.
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.35, r.width(), r.height() * 0.65));
    p.setBrush(Gold);
    p.drawRect(QRectF(r.center().x() - r.width() * 0.1, r.top() + r.height() * 0.35, r.width() * 0.2, r.height() * 0.65));
    p.drawEllipse(QRectF(r.center().x() - r.width() * 0.35, r.top(), r.width() * 0.35, r.height() * 0.35));
    p.drawEllipse(QRectF(r.center().x(), r.top(), r.width() * 0.35, r.height() * 0.35));
}

void phoneGlyph(QPainter &p, const QRectF &r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 235));
    // Cream body 60% wide with a dark screen inset in it.
    p.drawRoundedRect(QRectF(r.center().x() - r.width() * 0.3, r.top(), r.width() * 0.6, r.height()), 3, 3);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(r.center().x() - r.width() * 0.22, r.top() + r.height() * 0.12, r.width() * 0.44, r.height() * 0.7));
}

void windowsGlyph(QPainter &p, const QRectF &r)
{
    p.setPen(Qt::NoPen);
    // Squares 46% wide with an 8% gap, so 0.46 + 0.08 + 0.46 fills the rectangle exactly; i % 2
    // picks the column and i / 2 the row.
    const double s = r.width() * 0.46;
    const std::array<QColor, 4> colours = {QColor(240, 80, 40), QColor(120, 190, 40), QColor(30, 160, 240), QColor(250, 190, 20)};
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(r.left() + (i % 2) * (s + r.width() * 0.08), r.top() + (i / 2) * (s + r.width() * 0.08), s, s),
                   colours[size_t(i)]);
}

void textGlyph(QPainter &p, const QRectF &r, const QString &text)
{
    // The text rectangle is grown by its own size on every side, keeping its centre, so text
    // larger than the glyph square is not clipped by drawText.
    p.setFont(decorFont(r.height() * 0.95));
    shadowText(p, r.adjusted(-r.width(), -r.height(), r.width(), r.height()), text, QColor(255, 250, 235));
}

QImage lamp(int size, const QColor &colour)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    setup(p);
    // The highlight sits up and left of centre and fades to a darker rim.
    QRadialGradient g(QPointF(size * 0.38, size * 0.35), size * 0.6);
    g.setColorAt(0, colour.lighter(190));
    g.setColorAt(0.6, colour);
    g.setColorAt(1, colour.darker(200));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 2, size - 4, size - 4));
    p.end();
    return finish(image);
}

QImage medal(int size, const QColor &metal, const QString &label)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    setup(p);
    QRadialGradient g(QPointF(size * 0.35, size * 0.3), size * 0.7);
    g.setColorAt(0, metal.lighter(160));
    g.setColorAt(1, metal.darker(160));
    p.setPen(QPen(metal.darker(220), std::max(1.0, size / 24.0)));
    p.setBrush(g);
    p.drawEllipse(QRectF(1.5, 1.5, size - 3, size - 3));
    // The label is 55% of the size; an empty label, as ribbonMedal passes, leaves only the disc.
    p.setFont(decorFont(size * 0.55));
    shadowText(p, QRectF(0, 0, size, size), label, QColor(255, 255, 240));
    p.end();
    return finish(image);
}

QImage ribbonMedal(int w, int h)
{
    QImage image = canvas(w, h);
    QPainter p(&image);
    setup(p);
    // Red and blue bands cross in the upper half, then a gold disc 0.9 w wide is set at the
    // bottom: for 80 x 110, a 72-pixel disc at (4, 37).
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 20, 30));
    p.drawPolygon(QPolygonF{QPointF(w * 0.2, 0), QPointF(w * 0.45, 0), QPointF(w * 0.6, h * 0.5), QPointF(w * 0.35, h * 0.5)});
    p.setBrush(QColor(30, 60, 170));
    p.drawPolygon(QPolygonF{QPointF(w * 0.8, 0), QPointF(w * 0.55, 0), QPointF(w * 0.4, h * 0.5), QPointF(w * 0.65, h * 0.5)});
    const QImage disc = medal(int(w * 0.9), Gold, QString());
    p.drawImage(QPointF(w * 0.05, h - w * 0.9 - 1), disc);
    p.end();
    return finish(image);
}

QImage coin(int size, bool stack)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    setup(p);
    // Coins are painted from the back, i = 3, to the front, i = 0, so the lettered front coin
    // lands on top. Each step back moves 4% right and 10% down from a start 10% above the single
    // coin's place: at 128 pixels the front coin sits at (15.4, 2.6) and the rearmost at (30.7,
    // 41.0).
    const int count = stack ? 4 : 1;
    for (int i = count - 1; i >= 0; --i) {
        const QRectF r(size * 0.12 + (stack ? i * size * 0.04 : 0), size * 0.12 + (stack ? i * size * 0.1 - size * 0.1 : 0),
                       size * 0.76, size * 0.76);
        QRadialGradient g(r.center() - QPointF(r.width() * 0.2, r.height() * 0.2), r.width() * 0.7);
        g.setColorAt(0, QColor(255, 240, 160));
        g.setColorAt(1, QColor(180, 130, 20));
        p.setPen(QPen(QColor(120, 80, 0), size / 40.0));
        p.setBrush(g);
        p.drawEllipse(r);
        p.setPen(QPen(QColor(150, 105, 10), size / 50.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1));
        if (i == 0) {
            p.setFont(decorFont(r.height() * 0.5));
            shadowText(p, r, QStringLiteral("V"), QColor(255, 250, 210));
        }
    }
    p.end();
    return finish(image);
}

QImage handPointer(int w, int h, bool up)
{
    QImage image = canvas(w, h);
    QPainter p(&image);
    setup(p);
    // Moving to (w, h) and turning half a round maps each point (x, y) to (w − x, h − y), so the
    // same drawing points down.
    if (!up) {
        p.translate(w, h);
        p.rotate(180);
    }
    QPainterPath hand;
    const double fx = w * 0.38, fw = w * 0.24;
    hand.addRoundedRect(QRectF(fx, h * 0.02, fw, h * 0.55), fw / 2, fw / 2);
    hand.addRoundedRect(QRectF(w * 0.15, h * 0.42, w * 0.7, h * 0.5), w * 0.18, w * 0.18);
    p.setPen(QPen(QColor(80, 40, 10), std::max(1.0, w / 20.0)));
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, QColor(255, 225, 180));
    g.setColorAt(1, QColor(220, 170, 120));
    p.setBrush(g);
    // simplified() joins finger and palm into one outline, so the pen does not trace the overlap's
    // inner edges.
    p.drawPath(hand.simplified());
    p.setBrush(QColor(180, 30, 40));
    p.drawRect(QRectF(w * 0.2, h * 0.88, w * 0.6, h * 0.11));
    p.end();
    return finish(image);
}

QImage noHearts(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    setup(p);
    // Suit 1 from RenderSuitSymbol at 70% of the size, centred, beneath a ring and a diagonal bar;
    // the pen is size / 9, 2.7 pixels at 24.
    QImage heart = RenderSuitSymbol(0, 1, QSize(int(size * 0.7), int(size * 0.7)), false);
    p.drawImage(QPointF(size * 0.15, size * 0.15), heart);
    p.setPen(QPen(QColor(20, 20, 20), size / 9.0));
    p.setBrush(Qt::NoBrush);
    const QRectF r(size * 0.06, size * 0.06, size * 0.88, size * 0.88);
    p.drawEllipse(r);
    p.drawLine(QPointF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.15),
               QPointF(r.right() - r.width() * 0.15, r.bottom() - r.height() * 0.15));
    p.end();
    return finish(image);
}

// Seven-segment digits for the clocks and timers.
QImage segmentDigit(int w, int h, int digit, const QColor &on)
{
    // Bit s of the table entry lights rects[s]; the rectangles run top, upper right, lower right,
    // bottom, lower left, upper left, middle. Unlit segments are drawn at a sixth of the colour
    // with alpha 90, so they show faintly.
    static const std::array<int, 11> segments = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, 0x40};
    QImage image = canvas(w, h);
    QPainter p(&image);
    setup(p);
    // Segment thickness is 18% of the width but at least 2: 3.24 for width 18, 2.52 for 14 and 2
    // for 6.
    const double t = std::max(2.0, w * 0.18);
    const double m = t * 0.6;
    const std::array<QRectF, 7> rects = {QRectF(m + t / 2, 0, w - 2 * m - t, t),
                                         QRectF(w - t, m, t, h / 2.0 - m),
                                         QRectF(w - t, h / 2.0, t, h / 2.0 - m),
                                         QRectF(m + t / 2, h - t, w - 2 * m - t, t),
                                         QRectF(0, h / 2.0, t, h / 2.0 - m),
                                         QRectF(0, m, t, h / 2.0 - m),
                                         QRectF(m + t / 2, h / 2.0 - t / 2, w - 2 * m - t, t)};
    // Values outside 0 to 10 take the nearest end of the table; index 10 is what the "GBClockP"
    // and "M" clock pictures ask for.
    const int bits = segments[size_t(std::clamp(digit, 0, 10))];
    p.setPen(Qt::NoPen);
    for (int s = 0; s < 7; ++s) {
        p.setBrush((bits >> s) & 1 ? on : QColor(on.red() / 6, on.green() / 6, on.blue() / 6, 90));
        p.drawRoundedRect(rects[size_t(s)], t / 2, t / 2);
    }
    p.end();
    return finish(image);
}

QImage lcdPanel(int w, int h, const QColor &glass)
{
    // A grey bezel with a 6-pixel radius around a flat glass area inset 5 pixels.
    QImage image = canvas(w, h);
    QPainter p(&image);
    setup(p);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(70, 70, 78));
    g.setColorAt(1, QColor(20, 20, 24));
    p.setPen(QPen(QColor(160, 160, 170), 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawRoundedRect(QRectF(5, 5, w - 10, h - 10), 4, 4);
    p.end();
    return finish(image);
}

QImage strip(int frameSize, int frames, const std::function<void(QPainter &, int, double)> &frame)
{
    // Frames lie side by side in one row, frameSize * frames wide. Each is shifted into place and
    // clipped to its own square so it cannot spill into a neighbour, and save/restore undoes both
    // before the next; frame receives the index and t = i / frames.
    QImage image = canvas(frameSize * frames, frameSize);
    QPainter p(&image);
    setup(p);
    for (int i = 0; i < frames; ++i) {
        p.save();
        p.translate(i * frameSize, 0);
        p.setClipRect(0, 0, frameSize, frameSize);
        frame(p, i, double(i) / frames);
        p.restore();
    }
    p.end();
    return finish(image);
}

// The main menu picture: the felt with a gold frame and the four suits.
QImage menuPicture(const QColor &tint, bool purple)
{
    // When purple, the arguments match the lilac table in AddDecorPack; both versions are 760 x
    // 500.
    QImage image = RenderBackground(purple ? 6 : 2, purple ? 6 : 0, QSize(760, 500)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    setup(p);
    // The frame runs along the very edge: the link icons, the menu buttons
    // and "Exit" stand at fixed places near the edges at every window size,
    // and a frame further in would run through them once the picture is
    // stretched.
    p.setPen(QPen(Gold, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 1.5, 757, 497), 10, 10);
    p.setPen(QPen(tint, 1));
    // The thin inner line in the tint colour runs 2.5 pixels inside the gold frame.
    p.drawRoundedRect(QRectF(4, 4, 752, 492), 8, 8);
    // The suits stand inside the icon columns at the top, and low at the
    // sides above the lower corners, which hold the song player's buttons
    // (left) and the clock and the counter (right) in the larger sizes.
    for (int corner = 0; corner < 4; ++corner) {
        // corner % 2 picks the side and corner / 2 the row: corners 0 to 3 land at (92, 72), (668,
        // 72), (28, 418) and (732, 418), each 34-pixel suit centred there, and corner + 1 selects
        // suits 1 to 4.
        const QPointF c(corner % 2 ? (corner / 2 ? 732 : 668) : (corner / 2 ? 28 : 92), corner / 2 ? 418 : 72);
        const QImage suit = RenderSuitSymbol(0, corner + 1, QSize(34, 34), false);
        p.drawImage(c - QPointF(17, 17), suit);
    }
    // A soft halo behind the title area.
    QRadialGradient halo(QPointF(380, 60), 300);
    halo.setColorAt(0, QColor(255, 230, 150, 60));
    halo.setColorAt(1, QColor(255, 230, 150, 0));
    // The halo is painted last, over frame and suits; its gradient is fully transparent from 300
    // pixels out.
    p.fillRect(image.rect(), halo);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The red pieces of the card-style button: end caps and middle, classic ("R")
// and new ("Q") looks, at the three standard heights.
QColor classicRow(double t)
{
    // Border, near-black line, pink highlight fading to mid red, dark divider,
    // pure red rising in brightness, border.
    struct Stop { double at; QColor c; };
    // Colour of the row at fraction t of the height, interpolated linearly between neighbouring
    // stops: t 0.3 lies between 0.11 and 0.48 with f 0.514, giving (203, 125, 125). Past 0.97 the
    // last stop holds, and from 0.985 on the border colour returns for the bottom edge.
    static const std::array<Stop, 8> stops = {{{0.0, QColor(0x80, 0, 0)}, {0.035, QColor(0x11, 0, 0)},
                                               {0.07, QColor(0x87, 0x5B, 0x5B)}, {0.11, QColor(0xE8, 0xAD, 0xAD)},
                                               {0.48, QColor(0xB0, 0x50, 0x50)}, {0.52, QColor(0x98, 0x24, 0x24)},
                                               {0.55, QColor(0x88, 0, 0)}, {0.97, QColor(0xEE, 0, 0)}}};
    if (t >= 0.985)
        return QColor(0x80, 0, 0);
    for (size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].at) {
            const double f = (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at);
            const QColor &a = stops[i - 1].c, &b = stops[i].c;
            return QColor(int(a.red() + (b.red() - a.red()) * f), int(a.green() + (b.green() - a.green()) * f),
                          int(a.blue() + (b.blue() - a.blue()) * f));
        }
    return stops.back().c;
}

QColor newRow(double t)
{
    // Pure red body with a soft pale gloss over the upper third.
    if (t < 0.04 || t > 0.96)
        return QColor(150, 0, 0);
    // Up to 0.42 the green and blue fall from 200 to 50 while red stays full, so t 0.21 gives
    // (255, 125, 125); after that red rises from 230 at 0.42 to 255 at 0.96.
    if (t < 0.42) {
        const double f = t / 0.42;
        return QColor(255, int(200 - 150 * f), int(200 - 150 * f));
    }
    return QColor(int(230 + 25 * (t - 0.42) / 0.54), 0, 0);
}

QImage buttonPiece(int w, int h, int part, bool nuvo) // part 0 left, 1 right, 2 middle
{
    // Plain ARGB32 written pixel by pixel, so the alpha given to qRgba is stored as is, without
    // premultiplying.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < h; ++y) {
        // Row y maps to t = y / (h − 1), so the top row gets t 0 and the bottom row t 1.
        const QColor c = nuvo ? newRow(double(y) / (h - 1)) : classicRow(double(y) / (h - 1));
        for (int x = 0; x < w; ++x) {
            double alpha = 1.0;
            if (part != 2) {
                // A rounded end: half an ellipse as wide as the piece.
                const double cx = part == 0 ? w : 0.0;
                // Distance is measured from the piece's inner edge, scaled by the width across and
                // by half the height down, so d = 1 traces half an ellipse. The alpha ramp is
                // about one pixel wide: for the 8 x 29 left end, pixel (0, 14) has d 0.9375 and
                // alpha 1, while (0, 0) has d 1.35 and is transparent.
                const double ex = (x + 0.5 - cx) / w;
                const double ey = (y + 0.5 - h / 2.0) / (h / 2.0);
                const double d = std::sqrt(ex * ex + ey * ey);
                alpha = std::clamp((1.0 - d) * std::min(double(w), h / 2.0) + 0.5, 0.0, 1.0);
            }
            QColor pixel = c;
            if (part != 2 && !nuvo) {
                // A darker rim toward the outer edge.
                const double edge = part == 0 ? (w - x) / double(w) : (x + 1) / double(w);
                // edge reaches 1 at the outer edge, so the rim darkens by up to 25%, growing
                // quadratically toward it.
                pixel = c.darker(100 + int(25 * edge * edge));
            }
            image.setPixel(x, y, qRgba(pixel.red(), pixel.green(), pixel.blue(), int(alpha * 255)));
        }
    }
    return image;
}

void writeButtonPieces(AssetWriter &out)
{
    struct Size { const char *tag; int end; int height; };
    // Three heights with their end widths, each in both looks, three pieces apiece: 18 images
    // named like "R29_L", "Q44_R" or "R59_2"; the middle piece is 2 pixels wide.
    for (const Size &s : {Size{"29", 8, 29}, Size{"44", 13, 44}, Size{"59", 17, 59}})
        for (const bool nuvo : {false, true}) {
            const QString prefix = QLatin1String(nuvo ? "Q" : "R") + QLatin1String(s.tag);
            out.png(prefix + QStringLiteral("_L"), buttonPiece(s.end, s.height, 0, nuvo));
            out.png(prefix + QStringLiteral("_R"), buttonPiece(s.end, s.height, 1, nuvo));
            out.png(prefix + QStringLiteral("_2"), buttonPiece(2, s.height, 2, nuvo));
        }
}

QImage arrowCursor(bool hand)
{
    QImage image = canvas(32, 32);
    QPainter p(&image);
    setup(p);
    if (hand) {
        // The hand cursor is the upward hand pointer drawn at 18 x 26 and placed at x 2.
        p.drawImage(QRectF(2, 0, 18, 26), handPointer(18, 26, true));
    } else {
        // A gold arrow whose tip is at (1, 1) in the 32 x 32 image.
        QPolygonF arrow{QPointF(1, 1), QPointF(1, 22), QPointF(6, 17), QPointF(10, 26), QPointF(13, 25), QPointF(9, 16), QPointF(16, 16)};
        QLinearGradient g(0, 0, 16, 26);
        g.setColorAt(0, Gold.lighter(130));
        g.setColorAt(1, DarkGold);
        p.setPen(QPen(QColor(40, 20, 0), 1.2));
        p.setBrush(g);
        p.drawPolygon(arrow);
    }
    p.end();
    return finish(image);
}

QImage editCursor()
{
    QImage image = canvas(32, 32);
    QPainter p(&image);
    setup(p);
    // Each line is stroked twice, white at 4 pixels and then dark red at 2, leaving a white border
    // around the I-shape.
    p.setPen(QPen(QColor(255, 255, 255), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 5), QPointF(16, 27));
    p.drawLine(QPointF(11, 5), QPointF(21, 5));
    p.drawLine(QPointF(11, 27), QPointF(21, 27));
    p.setPen(QPen(QColor(120, 20, 30), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 5), QPointF(16, 27));
    p.drawLine(QPointF(11, 5), QPointF(21, 5));
    p.drawLine(QPointF(11, 27), QPointF(21, 27));
    p.end();
    return finish(image);
}

QImage waitCursorStrip()
{
    // Eight 32-pixel frames make a 256 x 32 strip. Frame i turns the four suits by 45 degrees per
    // frame, each suit a further 90 degrees on; every 12-pixel suit is drawn from 15 to 3 pixels
    // above the centre, so together they ring it.
    return strip(32, 8, [](QPainter &p, int i, double) {
        for (int k = 0; k < 4; ++k) {
            p.save();
            p.translate(16, 16);
            p.rotate(i * 45 + k * 90);
            const QImage suit = RenderSuitSymbol(0, k + 1, QSize(12, 12), false);
            p.drawImage(QPointF(-6, -15), suit);
            p.restore();
        }
    });
}

// Eight codes, used as resource name suffixes; AddDecorPack indexes each phrase table with 0 to 7,
// so each table needs at least eight entries.
const std::array<const char *, 8> LanguageCodes = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"};

QImage titleWord(int w, int h, const QString &text, const QColor &colour)
{
    QImage image = canvas(w, h);
    QPainter p(&image);
    setup(p);
    // 60% of the height: 42 pixels for the 70-pixel titles.
    p.setFont(decorFont(h * 0.6));
    QPainterPath path;
    // Turning the text into a path lets it be scaled, filled with a gradient and outlined as one
    // shape.
    path.addText(0, 0, p.font(), text);
    // Long words (German, a whole phrase) shrink to the picture's width.
    const double room = w * 0.94;
    // Scales uniformly, so the height shrinks with the width: a 400-pixel path in a 300-wide
    // picture, with 282 pixels of room, is scaled by 0.705.
    if (path.boundingRect().width() > room) {
        const double k = room / path.boundingRect().width();
        path = QTransform::fromScale(k, k).map(path);
    }
    const QRectF b = path.boundingRect();
    // Centres by the bounding box of the actual outlines, not by the font's baseline metrics.
    path.translate(w / 2.0 - b.center().x(), h / 2.0 - b.center().y());
    p.setPen(QPen(QColor(60, 20, 0, 200), std::max(1.0, h / 45.0)));
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(1, colour.darker(120));
    p.setBrush(g);
    p.drawPath(path);
    p.end();
    return finish(image);
}


// t = i / count never reaches 1, so a looping animation does not repeat its first frame: 16 frames
// give 0 to 0.9375 in steps of 0.0625. Each frame gets a new painter, so a transform left by one
// drawing does not carry into the next.
QList<QImage> frames(int w, int h, int count, const std::function<void(QPainter &, double)> &draw)
{
    QList<QImage> list;
    for (int i = 0; i < count; ++i) {
        QImage image = canvas(w, h);
        QPainter p(&image);
        setup(p);
        draw(p, double(i) / count);
        p.end();
        list << finish(image);
    }
    return list;
}

// A fan of the four aces opening and closing.
void cardFan(QPainter &p, double t, int w, int h)
{
    // The angle step goes from 6 degrees at t 0 to 22 at t 0.5 and back; the cards turn by −1.5,
    // −0.5, 0.5 and 1.5 times it about (w / 2, 0.86 h).
    const double spread = 6 + 16 * (0.5 - 0.5 * std::cos(t * 2 * M_PI));
    for (int k = 0; k < 4; ++k) {
        p.save();
        p.translate(w / 2.0, h * 0.86);
        p.rotate((k - 1.5) * spread);
        const QImage face = RenderFace(0, k + 1, 14, QSize(int(w * 0.4), int(w * 0.55)));
        p.drawImage(QPointF(-w * 0.2, -h * 0.6), face);
        p.restore();
    }
}

// A suit symbol turning about its upright axis, with a gold glow.
void turningSuit(QPainter &p, double t, int w, int h, int suit)
{
    // The glow's alpha swings between 20 and 220. The horizontal squeeze |cos(tπ)| goes from 1
    // down to its floor of 0.06 at t 0.5 and back, so the suit makes what looks like a half turn
    // per loop without ever shrinking to zero width; the painter is left translated and scaled.
    QRadialGradient glow(QPointF(w / 2.0, h / 2.0), std::min(w, h) / 2.0);
    glow.setColorAt(0, QColor(255, 220, 120, int(120 + 100 * std::sin(t * 2 * M_PI))));
    glow.setColorAt(1, QColor(255, 220, 120, 0));
    p.fillRect(QRectF(0, 0, w, h), glow);
    const int s = int(std::min(w, h) * 0.6);
    const QImage symbol = RenderSuitSymbol(0, suit, QSize(s, s), false);
    p.translate(w / 2.0, h / 2.0);
    p.scale(std::max(0.06, std::abs(std::cos(t * M_PI))), 1);
    p.drawImage(QPointF(-s / 2.0, -s / 2.0), symbol);
}

void sparkleCup(QPainter &p, double t, int w, int h)
{
    // The cup outline runs round the bowl, stem and foot as one closed path.
    QPainterPath cup;
    cup.moveTo(w * 0.25, h * 0.2);
    cup.lineTo(w * 0.75, h * 0.2);
    cup.quadTo(w * 0.74, h * 0.55, w * 0.52, h * 0.62);
    cup.lineTo(w * 0.52, h * 0.75);
    cup.lineTo(w * 0.66, h * 0.85);
    cup.lineTo(w * 0.34, h * 0.85);
    cup.lineTo(w * 0.48, h * 0.75);
    cup.lineTo(w * 0.48, h * 0.62);
    cup.quadTo(w * 0.26, h * 0.55, w * 0.25, h * 0.2);
    QLinearGradient g(w * 0.25, 0, w * 0.75, 0);
    g.setColorAt(0, QColor(160, 110, 20));
    g.setColorAt(0.4, QColor(255, 235, 140));
    g.setColorAt(1, QColor(170, 120, 20));
    p.setPen(QPen(QColor(110, 70, 0), 1.5));
    p.setBrush(g);
    p.drawPath(cup);
    p.setPen(Qt::NoPen);
    // Five sparkles with phases a fifth of a loop apart, placed on an ellipse at angles k · 1.3
    // radians. Each swells to a size of 5 and shrinks back with sin(phase π) while its alpha falls
    // from 255 to 0, and two thin crossed diamonds give its four-pointed shape.
    for (int k = 0; k < 5; ++k) {
        const double phase = std::fmod(t + k / 5.0, 1.0);
        const double a = k * 1.3;
        const QPointF c(w / 2.0 + std::cos(a) * w * 0.38, h * 0.4 + std::sin(a) * h * 0.3);
        p.setBrush(QColor(255, 255, 200, int(255 * (1 - phase))));
        const double r = 1 + 4 * std::sin(phase * M_PI);
        p.drawPolygon(QPolygonF{c + QPointF(0, -r * 2), c + QPointF(r / 2, 0), c + QPointF(0, r * 2), c + QPointF(-r / 2, 0)});
        p.drawPolygon(QPolygonF{c + QPointF(-r * 2, 0), c + QPointF(0, r / 2), c + QPointF(r * 2, 0), c + QPointF(0, -r / 2)});
    }
}

void rainCloud(QPainter &p, double t, int w, int h)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 130, 150));
    // Four grey overlapping circles form the cloud.
    for (const auto &[x, y, r] : {std::tuple{0.35, 0.35, 0.18}, {0.55, 0.3, 0.22}, {0.7, 0.4, 0.15}, {0.5, 0.42, 0.2}})
        p.drawEllipse(QPointF(w * x, h * y), w * r, w * r);
    p.setBrush(QColor(80, 140, 230));
    // Six drops a sixth of a loop apart, each falling from 0.55 h to 0.95 h and wrapping back to
    // the top through fmod.
    for (int k = 0; k < 6; ++k) {
        const double fall = std::fmod(t + k / 6.0, 1.0);
        p.drawEllipse(QPointF(w * (0.3 + 0.08 * k), h * (0.55 + 0.4 * fall)), 2.0, 3.5);
    }
}

// A small monitor on its foot; `screen` is where its picture goes.
QRectF monitor(QPainter &p, const QRectF &r)
{
    // Body in the top 72%, neck and foot below it; the returned screen is the body inset by 8% of
    // the width on every side, for the caller to draw into.
    const QRectF body(r.left(), r.top(), r.width(), r.height() * 0.72);
    p.setPen(QPen(QColor(40, 40, 50), 1.2));
    p.setBrush(QColor(70, 75, 90));
    p.drawRoundedRect(body, r.width() * 0.08, r.width() * 0.08);
    p.setBrush(QColor(90, 95, 110));
    p.drawRect(QRectF(r.center().x() - r.width() * 0.08, body.bottom(), r.width() * 0.16, r.height() * 0.14));
    p.drawRoundedRect(QRectF(r.center().x() - r.width() * 0.3, r.bottom() - r.height() * 0.14, r.width() * 0.6,
                             r.height() * 0.12), 2, 2);
    const QRectF screen = body.adjusted(r.width() * 0.08, r.width() * 0.08, -r.width() * 0.08, -r.width() * 0.08);
    QLinearGradient g(screen.topLeft(), screen.bottomRight());
    g.setColorAt(0, QColor(40, 120, 70));
    g.setColorAt(1, QColor(10, 60, 35));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(screen);
    return screen;
}

// The kind of game a dialog shows: 0 account (a player with a circling
// star), 1 account (a spinning coin), 2 computer (a card turning on a
// screen), 3 a turning suit, 4 tournament (the cup), 5 computer (the aces'
// fan), 6 network (two machines passing cards).
void gameKind(QPainter &p, double t, int w, int h, int kind)
{
    // Kind 3 has no case and falls to the default, as does any kind outside 0 to 6; the default
    // turns suit 3.
    switch (kind) {
    case 0: {
        const QRectF r(w * 0.2, h * 0.25, w * 0.6, h * 0.6);
        p.setBrush(QColor(60, 110, 190));
        p.setPen(QPen(QColor(30, 60, 120), 1));
        p.drawEllipse(r.adjusted(-w * 0.06, -w * 0.06, w * 0.06, w * 0.06));
        personGlyph(p, r.adjusted(w * 0.08, w * 0.06, -w * 0.08, -w * 0.02));
        const double a = t * 2 * M_PI;
        // The star circles the player once per loop on an ellipse around (w / 2, 0.55 h).
        const QPointF c(w / 2.0 + std::cos(a) * w * 0.38, h * 0.55 + std::sin(a) * h * 0.36);
        QPolygonF star;
        for (int k = 0; k < 10; ++k) {
            const double rr = k % 2 ? w * 0.05 : w * 0.12;
            const double b = -M_PI / 2 + k * M_PI / 5;
            star << c + QPointF(std::cos(b) * rr, std::sin(b) * rr);
        }
        p.setBrush(QColor(255, 215, 60));
        p.setPen(QPen(QColor(150, 100, 0), 0.8));
        p.drawPolygon(star);
        break;
    }
    case 1: {
        p.translate(w / 2.0, h / 2.0);
        // The same squeeze as turningSuit, floored at 0.08; the letter keeps the family of the
        // painter's current font.
        const double squeeze = std::max(0.08, std::abs(std::cos(t * M_PI)));
        p.scale(squeeze, 1);
        const double r = w * 0.36;
        QRadialGradient g(QPointF(-r * 0.3, -r * 0.3), r * 1.4);
        g.setColorAt(0, QColor(255, 240, 150));
        g.setColorAt(1, QColor(190, 130, 20));
        p.setPen(QPen(QColor(130, 80, 0), 2));
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), r, r);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(int(r * 1.2));
        p.setFont(f);
        p.setPen(QColor(130, 80, 0));
        p.drawText(QRectF(-r, -r, 2 * r, 2 * r), Qt::AlignCenter, QStringLiteral("V"));
        break;
    }
    case 2: {
        const QRectF screen = monitor(p, QRectF(w * 0.08, h * 0.15, w * 0.84, h * 0.75));
        const int cw = int(screen.width() * 0.45), ch = int(screen.height() * 0.8);
        // The face shows for the first half of the loop and the back for the second; with 12
        // frames, frames 0 to 2 show suit 1 and frames 3 to 5 suit 2. The squeeze |cos(2πt)| turns
        // the card edge-on twice per loop.
        const bool face = std::fmod(t, 1.0) < 0.5;
        const QImage card = face ? RenderFace(0, 1 + int(t * 4) % 4, 14, QSize(cw, ch)) : RenderBack(0, 1, QSize(cw, ch));
        p.translate(screen.center());
        p.scale(std::max(0.08, std::abs(std::cos(t * 2 * M_PI))), 1);
        p.drawImage(QPointF(-cw / 2.0, -ch / 2.0), card);
        break;
    }
    case 4: sparkleCup(p, t, w, h); break;
    case 5: cardFan(p, t, w, h); break;
    case 6: {
        const QRectF left = monitor(p, QRectF(w * 0.02, h * 0.3, w * 0.42, h * 0.42));
        const QRectF right = monitor(p, QRectF(w * 0.56, h * 0.3, w * 0.42, h * 0.42));
        Q_UNUSED(left);
        Q_UNUSED(right);
        p.setPen(Qt::NoPen);
        // Three cards a third of a loop apart, each arcing from 0.3 w to 0.7 w and rising by up to
        // 0.22 h at mid-flight, alternately white and red.
        for (int k = 0; k < 3; ++k) {
            const double f = std::fmod(t + k / 3.0, 1.0);
            const double x = w * 0.3 + f * w * 0.4;
            const double y = h * 0.42 - std::sin(f * M_PI) * h * 0.22;
            p.setBrush(k % 2 ? QColor(220, 30, 30) : QColor(250, 250, 250));
            p.drawRoundedRect(QRectF(x - 3, y - 4, 6, 8), 1.5, 1.5);
        }
        break;
    }
    default: turningSuit(p, t, w, h, 3); break;
    }
}

// The top ten's podium: three steps with their places, a cup on the
// highest, and stars twinkling over them.
void podium(QPainter &p, double t, int w, int h)
{
    // Steps are placed at fractions of the picture; every step runs down to 0.98 h, so the first
    // place, which starts highest, is the tallest.
    struct Step { double x, top; const char *place; QColor colour; };
    const std::array<Step, 3> steps = {{{0.36, 0.55, "1", QColor(230, 180, 30)},
                                        {0.08, 0.68, "2", QColor(190, 190, 200)},
                                        {0.64, 0.78, "3", QColor(200, 120, 60)}}};
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(int(h * 0.18));
    p.setFont(f);
    for (const Step &s : steps) {
        const QRectF r(w * s.x, h * s.top, w * 0.28, h * (0.98 - s.top));
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, s.colour.lighter(130));
        g.setColorAt(1, s.colour.darker(150));
        p.setPen(QPen(s.colour.darker(200), 1));
        p.setBrush(g);
        p.drawRoundedRect(r, 3, 3);
        p.setPen(QColor(255, 255, 255));
        p.drawText(r, Qt::AlignCenter, QString::fromLatin1(s.place));
    }
    p.save();
    // The cup gets a 0.5 h square centred over the first step, whose middle is 0.36 w + 0.14 w =
    // 0.5 w; save and restore keep the shift to the cup alone.
    p.translate(w * 0.36 + w * 0.14 - h * 0.25, h * 0.05);
    sparkleCup(p, t, int(h * 0.5), int(h * 0.5));
    p.restore();
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 7; ++k) {
        // Stars twinkle twice per loop; (k * 37) % 5 scatters their heights over five levels, 0,
        // 2, 4, 1, 3, 0, 2 for k 0 to 6.
        const double phase = std::fmod(t * 2 + k / 7.0, 1.0);
        const QPointF c(w * (0.06 + 0.14 * k), h * (0.12 + 0.25 * ((k * 37) % 5) / 5.0));
        const double r = 1 + 5 * std::sin(phase * M_PI);
        p.setBrush(QColor(255, 240, 150, int(255 * std::sin(phase * M_PI))));
        p.drawPolygon(QPolygonF{c + QPointF(0, -r * 2), c + QPointF(r / 2, 0), c + QPointF(0, r * 2), c + QPointF(-r / 2, 0)});
        p.drawPolygon(QPolygonF{c + QPointF(-r * 2, 0), c + QPointF(0, r / 2), c + QPointF(r * 2, 0), c + QPointF(0, -r / 2)});
    }
}

// The options' picture: two meshing cogs turning above a card that
// shows its face and back in turn.
void cogsAndCard(QPainter &p, double t, int w, int h)
{
    // Each tooth uses four outline points, two at the full radius and two at 0.8 r, spaced π / (2
    // · teeth) apart. The hub circle is drawn with a transparent brush, so it only outlines a
    // ring.
    const auto cog = [&p](QPointF c, double r, int teeth, double angle, const QColor &colour) {
        QPolygonF outline;
        for (int k = 0; k < teeth * 4; ++k) {
            const double a = angle + k * M_PI / (teeth * 2);
            const double rr = (k % 4 == 0 || k % 4 == 1) ? r : r * 0.8;
            outline << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        }
        p.setPen(QPen(colour.darker(170), 1));
        p.setBrush(colour);
        p.drawPolygon(outline);
        p.setBrush(QColor(0, 0, 0, 0));
        p.drawEllipse(c, r * 0.3, r * 0.3);
    };
    const double a = t * 2 * M_PI;
    cog(QPointF(w * 0.36, h * 0.22), w * 0.24, 8, a, QColor(200, 170, 60));
    // The small cog turns the other way at 8/6 of the big one's speed, the inverse of their tooth
    // counts, plus a π/6 offset.
    cog(QPointF(w * 0.7, h * 0.37), w * 0.17, 6, -a * 8 / 6 + M_PI / 6, QColor(170, 170, 185));
    const int cw = int(w * 0.5), ch = int(h * 0.42);
    // The card swaps between face and back where cos(a) changes sign, which is exactly where the
    // squeeze below makes it narrowest.
    const bool face = std::cos(a) >= 0;
    const QImage card = face ? RenderFace(0, 4, 14, QSize(cw, ch)) : RenderBack(0, 1, QSize(cw, ch));
    p.translate(w / 2.0, h * 0.74);
    p.scale(std::max(0.08, std::abs(std::cos(a))), 1);
    p.drawImage(QPointF(-cw / 2.0, -ch / 2.0), card);
}

void writeAnimations(AssetWriter &out)
{
    // Each animation is stored under type "GIF" with ".gif" added to its name; delay is passed to
    // EncodeGif unchanged.
    const auto gif = [&](const QString &name, const QList<QImage> &list, int delay) {
        out.raw(QStringLiteral("GIF"), name + QStringLiteral(".gif"), EncodeGif(list, delay));
    };
    gif(QStringLiteral("GifMenu1"), frames(160, 200, 16, [](QPainter &p, double t) { cardFan(p, t, 160, 200); }), 8);
    gif(QStringLiteral("GifMenu2"), frames(160, 200, 16, [](QPainter &p, double t) { turningSuit(p, t, 160, 200, 1); }), 8);
    // The kind of game: account (A, B), computer (C, D, F), tournament (E), network (G).
    for (int k = 0; k < 7; ++k)
        gif(QStringLiteral("GClub") + QChar(u'A' + k), frames(60, 75, 12, [k](QPainter &p, double t) { gameKind(p, t, 60, 75, k); }), 10);
    // 40 frames for one full turn of the big cog.
    gif(QStringLiteral("GOpt"), frames(90, 120, 40, [](QPainter &p, double t) { cogsAndCard(p, t, 90, 120); }), 8);
    gif(QStringLiteral("GTopTen"), frames(240, 120, 16, [](QPainter &p, double t) { podium(p, t, 240, 120); }), 8);
    // int(t * 4) % 4 steps through suits 1 to 4, five of the 20 frames each.
    gif(QStringLiteral("GGenCount"), frames(60, 75, 20, [](QPainter &p, double t) { turningSuit(p, t, 60, 75, 1 + int(t * 4) % 4); }), 10);
    gif(QStringLiteral("GEndBest"), frames(120, 120, 15, [](QPainter &p, double t) { sparkleCup(p, t, 120, 120); }), 8);
    gif(QStringLiteral("GEndGood"), frames(120, 120, 15, [](QPainter &p, double t) { turningSuit(p, t, 120, 120, 1); }), 8);
    gif(QStringLiteral("GEndBads"), frames(120, 120, 12, [](QPainter &p, double t) { rainCloud(p, t, 120, 120); }), 8);
}

} // namespace

// Writes the button pieces and animations first, then the still pictures; the "Sm"/"Bg" and
// plain/"B" pairs are the same drawing at single and double size.
void WriteDecor(AssetWriter &out)
{
    writeButtonPieces(out);
    writeAnimations(out);

    // Frames of the contract panel and the message board, the score tablet.
    out.png(QStringLiteral("RamkaABSm"), framedPanel(110, 160, Parchment, 1.0));
    out.png(QStringLiteral("RamkaABBg"), framedPanel(220, 320, Parchment, 2.0));
    out.png(QStringLiteral("RamkaERSm"), framedPanel(120, 80, QColor(240, 228, 196), 1.0));
    out.png(QStringLiteral("RamkaERBg"), framedPanel(240, 160, QColor(240, 228, 196), 2.0));
    out.png(QStringLiteral("TabloSm"), framedPanel(155, 95, QColor(222, 238, 220), 1.0));
    out.png(QStringLiteral("TabloBg"), framedPanel(310, 190, QColor(222, 238, 220), 2.0));

    // Name plates by colour letter.
    const std::array<std::pair<const char *, QColor>, 5> plates = {
        {{"SPBlue", QColor(40, 90, 200)}, {"SPGreen", QColor(40, 150, 60)}, {"SPRed", QColor(200, 40, 40)},
         {"SPYellow", QColor(196, 128, 8)}, {"SPFiolet", QColor(140, 60, 180)}}};
    // Each colour gives a 150 x 40 plate and a 300 x 80 one whose name ends in "B".
    for (const auto &[name, colour] : plates) {
        out.png(QString::fromLatin1(name), plate(150, 40, colour));
        out.png(QString::fromLatin1(name) + QStringLiteral("B"), plate(300, 80, colour));
    }
    out.png(QStringLiteral("NOCH"), noHearts(24));
    out.png(QStringLiteral("NOCHB"), noHearts(30));
    out.png(QStringLiteral("Hand_Up"), handPointer(40, 60, true));
    out.png(QStringLiteral("Hand_Down"), handPointer(40, 60, false));

    out.png(QStringLiteral("AdvBar1"), glossyBar(391, 81, Wine, true));
    out.png(QStringLiteral("AdvBar2"), glossyBar(391, 81, QColor(150, 30, 60), true));
    out.png(QStringLiteral("AdvBar3"), glossyBar(391, 81, Purple, false));
    out.png(QStringLiteral("AdvBar4"), glossyBar(391, 81, QColor(24, 80, 50), false));
    // Both round buttons carry the same text glyph and differ only in colour.
    out.png(QStringLiteral("AdvButR"), roundIcon(51, QColor(190, 30, 30), [](QPainter &p, const QRectF &r) { textGlyph(p, r, QStringLiteral("\u21BB")); }));
    out.png(QStringLiteral("AdvButG"), roundIcon(51, QColor(30, 150, 60), [](QPainter &p, const QRectF &r) { textGlyph(p, r, QStringLiteral("\u21BB")); }));

    // Four header caps, each 64 high, named by width, such as "GCap280".
    for (const int w : {280, 300, 430, 550})
        out.png(QStringLiteral("GCap%1").arg(w), headerCap(w, 64));
    out.png(QStringLiteral("GLenta280x090"), ribbon(280, 90));
    out.png(QStringLiteral("GLenta300x100"), ribbon(300, 100));
    out.png(QStringLiteral("GLenta360x100"), ribbon(360, 100));
    out.png(QStringLiteral("GLenta380x120"), ribbon(380, 120));
    out.png(QStringLiteral("GTitle"), titleWord(400, 70, QStringLiteral("Halvane"), Gold));

    out.png(QStringLiteral("Account48"), roundIcon(48, QColor(40, 90, 180), personGlyph));
    out.png(QStringLiteral("Earth48"), roundIcon(48, QColor(30, 120, 170), globeGlyph));
    out.png(QStringLiteral("Stats"), roundIcon(48, QColor(120, 60, 150), chartGlyph));
    out.png(QStringLiteral("Android"), roundIcon(48, QColor(90, 160, 40), phoneGlyph));
    out.png(QStringLiteral("Windows"), roundIcon(48, QColor(50, 60, 80), windowsGlyph));
    out.png(QStringLiteral("AdvGiftR"), roundIcon(48, QColor(190, 30, 40), giftGlyph));
    out.png(QStringLiteral("AdvGiftG"), roundIcon(48, QColor(30, 140, 60), giftGlyph));
    out.png(QStringLiteral("LampR24"), lamp(24, QColor(220, 30, 30)));
    out.png(QStringLiteral("LampY24"), lamp(24, QColor(240, 200, 30)));
    out.png(QStringLiteral("LampG24"), lamp(24, QColor(40, 200, 60)));
    // The tournament server's lamp in the lobby.
    out.png(QStringLiteral("GTourOn"), lamp(40, QColor(40, 200, 60)));
    out.png(QStringLiteral("GTourOff"), lamp(40, QColor(220, 30, 30)));

    out.png(QStringLiteral("GMEDAL01"), medal(24, QColor(230, 180, 40), QStringLiteral("1")));
    out.png(QStringLiteral("GMEDAL02"), medal(24, QColor(180, 180, 190), QStringLiteral("2")));
    out.png(QStringLiteral("GMEDAL03"), medal(24, QColor(190, 110, 50), QStringLiteral("3")));
    out.png(QStringLiteral("GMedal"), ribbonMedal(80, 110));
    // Places 1 to 10 become "GPlace01" to "GPlace10"; the first three are red, the rest blue.
    for (int place = 1; place <= 10; ++place)
        out.png(QStringLiteral("GPlace%1").arg(place, 2, 10, QLatin1Char('0')),
                medal(44, place <= 3 ? QColor(200, 40, 40) : QColor(60, 90, 170), QString::number(place)));
    out.png(QStringLiteral("GVyxs128"), coin(128, false));
    out.png(QStringLiteral("GVyxsT128"), coin(128, true));

    // Timers and clocks.
    out.png(QStringLiteral("GTimerR"), lcdPanel(60, 40, QColor(170, 20, 20)));
    out.png(QStringLiteral("GTimerY"), lcdPanel(60, 40, QColor(220, 180, 30)));
    out.png(QStringLiteral("GClockBG"), lcdPanel(110, 56, QColor(16, 30, 20)));
    for (int d = 0; d <= 9; ++d)
        out.png(QStringLiteral("GBClock%1").arg(d), segmentDigit(18, 26, d, QColor(90, 255, 120)));
    // The 6 x 14 picture for index 10 is turned a quarter round, giving a 14 x 6 image.
    out.png(QStringLiteral("GBClockP"), segmentDigit(6, 14, 10, QColor(90, 255, 120)).transformed(QTransform().rotate(90)));
    const std::array<std::pair<const char *, QColor>, 7> clocks = {
        {{"GRClock", QColor(255, 60, 60)}, {"GAClock", QColor(80, 200, 255)}, {"GGClock", QColor(80, 255, 110)},
         {"GYClock", QColor(255, 230, 60)}, {"GVClock", QColor(220, 120, 255)}, {"GLClock", QColor(200, 255, 200)},
         {"GNClock", QColor(255, 160, 60)}}};
    // Seven colours, each with ten digits and an "M" picture from index 10: 77 images.
    for (const auto &[name, colour] : clocks) {
        for (int d = 0; d <= 9; ++d)
            out.png(QString::fromLatin1(name) + QString::number(d), segmentDigit(14, 20, d, colour));
        out.png(QString::fromLatin1(name) + QStringLiteral("M"), segmentDigit(14, 20, 10, colour));
    }

    out.png(QStringLiteral("PngMenu1"), menuPicture(QColor(250, 220, 140), false));
    out.png(QStringLiteral("PngMenu2"), menuPicture(QColor(230, 180, 255), true));
    // The lettered language pictures ("Cap", "Elite", "Net__" + code) come
    // from the language art tool, in each language's own words.

    // Cursors: PNG files of 32 x 32 pixels; the wait cursor is a strip of eight frames.
    out.raw(QStringLiteral("CURSOR"), QStringLiteral("CURARROW.png"), EncodeImage(arrowCursor(false), "PNG"));
    // The hand, edit and wait pictures go under type "ANICURSOR" and the arrow under "CURSOR"; all
    // four are PNG bytes.
    out.raw(QStringLiteral("ANICURSOR"), QStringLiteral("CURHAND.png"), EncodeImage(arrowCursor(true), "PNG"));
    out.raw(QStringLiteral("ANICURSOR"), QStringLiteral("CUREDIT.png"), EncodeImage(editCursor(), "PNG"));
    out.raw(QStringLiteral("ANICURSOR"), QStringLiteral("CURWAIT.png"), EncodeImage(waitCursorStrip(), "PNG"));
}

// Unlike WriteDecor, hands encoded bytes straight to the sink: stills as PNG under "RCDATA", the
// table as JPEG under "JPEG".
void AddDecorPack(const PackSink &sink)
{
    const auto png = [&](const QString &name, const QImage &image) { sink(QStringLiteral("RCDATA"), name, EncodeImage(image, "PNG")); };
    const auto jpeg = [&](const QString &name, const QImage &image) {
        // JPEG holds no alpha, so the image is converted to 24-bit RGB first; 90 is the quality.
        sink(QStringLiteral("JPEG"), name, EncodeImage(image.convertToFormat(QImage::Format_RGB888), "JPEG", 90));
    };
    // The lilac table of the decor design.
    QImage lilac = RenderBackground(6, 6, QSize(1520, 1000));
    jpeg(QStringLiteral("BGLilu"), lilac);

    // The language headers of the dialogs' titles, each in its own language
    // (the codes follow the dictionary's order of languages).
    struct Form { const char *name; const PhraseForms &title; };
    // Seven titles in eight languages make 56 pictures named like "GFormOptEng".
    const std::array<Form, 7> forms = {{{"GFormOpt", ph::Options}, {"GFormSpeed", ph::Speed},
                                        {"GFormStat", ph::Statistics}, {"GFormRadio", ph::Radio}, {"GFormAdv", ph::OurGames},
                                        {"GFormThank", ph::SupportUs}, {"GFormKing", ph::OrderOfGame}}};
    for (const Form &f : forms)
        for (std::size_t language = 0; language < LanguageCodes.size(); ++language)
            png(QString::fromLatin1(f.name) + QLatin1String(LanguageCodes[language]),
                titleWord(300, 70, QString::fromUtf8(f.title[language]), Gold));
    // The end-of-game title is drawn at the purple window's corner and, 35
    // pixels left of it, on the ribbon: a wider picture with the words in its
    // middle serves both, clear of the window's icon.
    for (std::size_t language = 0; language < LanguageCodes.size(); ++language) {
        // The 300 x 70 word placed at (75, 25) is centred in the 450 x 120 picture: 75 + 150 = 225
        // and 25 + 35 = 60.
        QImage endTitle = canvas(450, 120);
        {
            // The painter's block ends it before finish converts the image.
            QPainter p(&endTitle);
            p.drawImage(75, 25, titleWord(300, 70, QString::fromUtf8(ph::CompletionOfGame[language]), Gold));
        }
        png(QStringLiteral("GFormEndG") + QLatin1String(LanguageCodes[language]), finish(endTitle));
    }
    // These three are drawn from fixed English words, not from the phrase tables.
    png(QStringLiteral("GFormStatL"), titleWord(300, 70, QStringLiteral("Statistics"), Gold));
    png(QStringLiteral("GFormRadioL"), titleWord(260, 70, QStringLiteral("Radio"), Gold));
    png(QStringLiteral("SupportUs"), titleWord(400, 80, QStringLiteral("Support us!"), Gold));

    // Every dialog's window picture and 48-pixel icon strip.
    AddPurpleDialogs(sink);

    // The purple look's game-kind animations.
    for (int k = 0; k < 7; ++k)
        sink(QStringLiteral("GIF"), QStringLiteral("Gif") + QChar(u'A' + k),
             EncodeGif(frames(60, 75, 12, [k](QPainter &p, double t) { gameKind(p, t, 60, 75, k); }), 10));

    // The touch effect: 30 frames of 100 x 100, rings spreading from the centre.
    png(QStringLiteral("GTouch"), strip(100, 30, [](QPainter &p, int, double t) {
            // Three rings a third of a loop apart grow from radius 6 to 48 while their alpha and
            // width fall; at 48 around (50, 50) they stay inside the 100-pixel frame of the 3000 x
            // 100 strip.
            for (int ring = 0; ring < 3; ++ring) {
                const double r = std::fmod(t + ring / 3.0, 1.0);
                p.setPen(QPen(QColor(255, 220, 120, int(230 * (1 - r))), 3 * (1 - r) + 1));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPointF(50, 50), 6 + 42 * r, 6 + 42 * r);
            }
        }));
}

} // namespace halvane::art
