/*
 * Paints the purple dialogs' pictures: for each entry of a fixed table, a JPEG window background
 * and a PNG strip of animated icon frames, both passed to a PackSink. drawMotif does most of the
 * work: given a motif and a phase t in [0, 1), it draws one frame of a small animation in a 48 x
 * 48 space centred on (24, 24). PurpleIconFrame sets that frame in a clipped medallion, and
 * windowPicture reuses the motif, scaled up and faint, as a watermark. Motifs that rotate, scale
 * or translate the painter rely on both callers wrapping drawMotif in save and restore.
 * AddPurpleDialogs samples each motif at evenly spaced phases, so a strip's last frame leads back
 * into its first.
 */
#include "PurpleDialogArt.h"

#include "AssetWriter.h"
#include "CardArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace halvane::art {

namespace {

// Shared palette: Gold for rims, frames and most strokes, Ivory for light fills, Ink for dark
// details.
const QColor Gold(222, 184, 84);
const QColor Ivory(255, 248, 225);
const QColor Ink(60, 10, 80);

// drawMotif takes the motif as an int; a value that matches no case draws nothing.
enum Motif {
    Cog, Gauge, Cup, Bars, Clock, Counter, Globe, Letter, Passport, Radio, Gift, Heart, Person, Chat,
    Cards, Medal, Network, Key, Star, Info
};

void setup(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont boldFont(double pixels)
{
    QFont f(QStringLiteral("Comic Sans MS"));
    // Pixel sizes below 6 are raised to 6, and fractions are truncated, so 17.9 gives 17.
    f.setPixelSize(std::max(6, int(pixels)));
    f.setBold(true);
    return f;
}

// wave(0) and wave(1) are both 0 and wave(0.25) is 0.5, so anything driven by it ends the loop
// where it started.
double wave(double t) { return 0.5 - 0.5 * std::cos(t * 2 * M_PI); } // 0 .. 1 .. 0 over a loop

void cog(QPainter &p, QPointF c, double r, int teeth, double angle)
{
    QPolygonF outline;
    // The outline has four points per tooth, spaced pi / (2 teeth) apart. Points 0 and 1 of each
    // group lie on the full radius and 2 and 3 on 0.78 of it, which gives flat-topped teeth; with
    // 8 teeth a tooth repeats every 45 degrees.
    for (int k = 0; k < teeth * 4; ++k) {
        const double a = angle + k * M_PI / (teeth * 2);
        const double rr = (k % 4 == 0 || k % 4 == 1) ? r : r * 0.78;
        outline << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    // The hub circle is added to the same path, and under QPainterPath's default odd-even fill it
    // cuts a hole through the cog.
    path.addEllipse(c, r * 0.3, r * 0.3);
    p.setPen(QPen(Gold.darker(160), 1));
    p.setBrush(Gold);
    p.drawPath(path);
}

void heart(QPainter &p, QPointF c, double s, const QColor &colour)
{
    QPainterPath path;
    // Two mirrored cubic curves run from the bottom tip (0, 0.9 s) to the notch (0, -0.35 s); s
    // sets the size.
    path.moveTo(c + QPointF(0, s * 0.9));
    path.cubicTo(c + QPointF(-s * 1.4, -s * 0.1), c + QPointF(-s * 0.6, -s * 1.1), c + QPointF(0, -s * 0.35));
    path.cubicTo(c + QPointF(s * 0.6, -s * 1.1), c + QPointF(s * 1.4, -s * 0.1), c + QPointF(0, s * 0.9));
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(colour);
    p.drawPath(path);
}

void person(QPainter &p, QPointF c, double s, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The head has radius 0.32 s above the centre; the body is a rounded rectangle 1.1 s wide,
    // from just above the centre to 0.7 s below it.
    p.drawEllipse(c + QPointF(0, -s * 0.45), s * 0.32, s * 0.32);
    QPainterPath body;
    body.addRoundedRect(QRectF(c.x() - s * 0.55, c.y() - s * 0.05, s * 1.1, s * 0.75), s * 0.35, s * 0.35);
    p.drawPath(body);
}

void monitor(QPainter &p, QRectF r)
{
    p.setPen(QPen(Gold, 1.5));
    p.setBrush(QColor(40, 90, 160));
    p.drawRoundedRect(r, 1.5, 1.5);
    // A stand drops 3 px from the screen's bottom centre to a 6 px foot.
    p.drawLine(QPointF(r.center().x(), r.bottom()), QPointF(r.center().x(), r.bottom() + 3));
    p.drawLine(QPointF(r.center().x() - 3, r.bottom() + 3), QPointF(r.center().x() + 3, r.bottom() + 3));
}

// The glyph of a motif at phase t, drawn about the medallion's centre (24, 24).
void drawMotif(QPainter &p, int motif, double t)
{
    const QPointF c(24, 24);
    switch (motif) {
    case Cog: // one tooth's turn per loop, so the loop is seamless
        // The angle grows from 0 towards 2 pi / 8, which is 45 degrees and exactly one tooth pitch
        // for 8 teeth.
        cog(p, c, 16, 8, t * 2 * M_PI / 8);
        p.setBrush(Ink);
        p.setPen(Qt::NoPen);
        // The Ink hub sits inside the cog's 4.8 px hole.
        p.drawEllipse(c, 4, 4);
        break;
    case Gauge: { // a speedometer whose needle sweeps up and back
        p.setPen(QPen(Gold, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt arcs take sixteenths of a degree, with counter-clockwise positive: the dial starts at
        // 200 degrees and sweeps 220 degrees clockwise to -20.
        p.drawArc(QRectF(8, 10, 32, 32), 200 * 16, -220 * 16);
        for (int k = 0; k <= 5; ++k) {
            // Six ticks every 44 degrees, from 200 down to -20; the last two (24 and -20) are red.
            // The sine is subtracted because screen y grows downward, and the 2 lowers the whole
            // dial by 2 px.
            const double a = qDegreesToRadians(200.0 - k * 44);
            p.setPen(QPen(k >= 4 ? QColor(240, 70, 50) : Ivory, 1.5));
            p.drawLine(c + QPointF(std::cos(a) * 12, 2 - std::sin(a) * 12), c + QPointF(std::cos(a) * 15, 2 - std::sin(a) * 15));
        }
        // At t = 0 the needle rests at 200 degrees, at t = 0.5 it reaches -20 in the red zone, and
        // by t = 1 it is back.
        const double a = qDegreesToRadians(200.0 - 220 * wave(t));
        p.setPen(QPen(QColor(240, 60, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(0, 2), c + QPointF(std::cos(a) * 13, 2 - std::sin(a) * 13));
        p.setBrush(Gold);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c + QPointF(0, 2), 3, 3);
        break;
    }
    case Cup: { // a cup with a star of light running round it
        QPainterPath cup;
        cup.moveTo(14, 11);
        cup.lineTo(34, 11);
        cup.quadTo(34, 27, 25.5, 29);
        cup.lineTo(25.5, 34);
        cup.lineTo(31, 37);
        cup.lineTo(17, 37);
        cup.lineTo(22.5, 34);
        cup.lineTo(22.5, 29);
        cup.quadTo(14, 27, 14, 11);
        QLinearGradient g(14, 0, 34, 0);
        g.setColorAt(0, Gold.darker(130));
        // A stop placed at 0 or 1 would replace an end colour, so the moving highlight is held
        // within 0.05..0.95; at t = 0.5 it sits mid-cup at x 24.
        g.setColorAt(std::clamp(t, 0.05, 0.95), QColor(255, 245, 190));
        g.setColorAt(1, Gold.darker(130));
        p.setPen(QPen(Gold.darker(180), 1));
        p.setBrush(g);
        p.drawPath(cup);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Gold, 2));
        p.drawArc(QRectF(9, 13, 8, 9), 90 * 16, 180 * 16);
        p.drawArc(QRectF(31, 13, 8, 9), 90 * 16, -180 * 16);
        const double a = t * 2 * M_PI;
        // The sparkle circles the centre at radius 17, once per loop, starting at the right.
        const QPointF star = c + QPointF(std::cos(a) * 17, std::sin(a) * 17);
        p.setPen(QPen(QColor(255, 255, 220), 1.5));
        p.drawLine(star - QPointF(3, 0), star + QPointF(3, 0));
        p.drawLine(star - QPointF(0, 3), star + QPointF(0, 3));
        break;
    }
    case Bars: { // four bars growing in turn
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 4; ++k) {
            // Each bar is 8..26 px tall above the baseline y 36 and runs 0.22 of a loop ahead of
            // the one before; at t = 0, bar 1 is wave(0.22) high, about 15.3 px.
            const double h = 8 + 18 * wave(t + k * 0.22);
            p.setBrush(k == 3 ? Gold : Ivory);
            p.drawRect(QRectF(11 + k * 7, 36 - h, 5, h));
        }
        p.setPen(QPen(Gold, 1.5));
        p.drawLine(QPointF(9, 36.5), QPointF(39, 36.5));
        break;
    }
    case Clock: { // a clock whose hand goes round once
        p.setPen(QPen(Gold, 2));
        p.setBrush(Ivory);
        p.drawEllipse(c, 15, 15);
        // Twelve marks at 30-degree steps, starting at 3 o'clock; every third mark is thicker.
        for (int k = 0; k < 12; ++k) {
            const double a = k * M_PI / 6;
            p.setPen(QPen(Ink, k % 3 == 0 ? 2 : 1));
            p.drawLine(c + QPointF(std::cos(a) * 11, std::sin(a) * 11), c + QPointF(std::cos(a) * 13.5, std::sin(a) * 13.5));
        }
        // Subtracting pi / 2 starts the long hand at 12 o'clock.
        const double a = t * 2 * M_PI - M_PI / 2;
        p.setPen(QPen(QColor(170, 20, 30), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(std::cos(a) * 11, std::sin(a) * 11));
        p.setPen(QPen(Ink, 2.5, Qt::SolidLine, Qt::RoundCap));
        // The short hand turns at a twelfth of the long hand's rate, offset by -pi / 3.
        p.drawLine(c, c + QPointF(std::cos(a / 12 - M_PI / 3) * 7, std::sin(a / 12 - M_PI / 3) * 7));
        break;
    }
    case Counter: { // a number rolling up, digit by digit
        // In a 10-frame strip t is k / 10, so n is k; the display shows (n + 5) % 10 and then n,
        // so t = 0.3 reads 83.
        const int n = int(t * 10) % 10;
        p.setPen(QPen(Gold, 1.5));
        p.setBrush(QColor(20, 30, 20));
        p.drawRoundedRect(QRectF(9, 13, 30, 22), 3, 3);
        p.setFont(boldFont(17));
        p.setPen(QColor(110, 255, 130));
        p.drawText(QRectF(9, 12, 30, 24), Qt::AlignCenter, QStringLiteral("%1%2").arg((n + 5) % 10).arg(n));
        break;
    }
    case Globe: { // meridians moving round a globe
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 110, 190));
        p.drawEllipse(c, 15, 15);
        p.setPen(QPen(Ivory, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 15, 15);
        p.drawLine(QPointF(9, 24), QPointF(39, 24));
        p.drawLine(QPointF(11, 16.5), QPointF(37, 16.5));
        p.drawLine(QPointF(11, 31.5), QPointF(37, 31.5));
        // The three meridians are a third of a loop apart. w runs from 15 through 0 to -15, and
        // its absolute value is the ellipse's half-width, so each meridian narrows to a line at
        // phase 0.5 and widens back to the rim.
        for (int k = 0; k < 3; ++k) {
            const double phase = std::fmod(t + k / 3.0, 1.0);
            const double w = 15 * std::cos(phase * M_PI); // a meridian crossing from left to right
            p.drawEllipse(c, std::abs(w), 15.0);
        }
        break;
    }
    case Letter: { // a letter flying up to be sent
        // The envelope's centre rises 14 px, from y 30 at t = 0 towards 16 at t = 1.
        const double y = 30 - 14 * t;
        p.setPen(QPen(Ink.darker(120), 1));
        p.setBrush(Ivory);
        // The envelope stays opaque until t = 0.8 and then fades linearly: t = 0.9 gives 0.5, and
        // it would reach 0 only at t = 1.
        p.setOpacity(t < 0.8 ? 1.0 : (1 - t) * 5);
        const QRectF env(12, y - 8, 24, 16);
        p.drawRect(env);
        p.drawLine(env.topLeft(), QPointF(24, y + 1));
        p.drawLine(env.topRight(), QPointF(24, y + 1));
        // Opacity is reset so the arrow below is drawn fully opaque.
        p.setOpacity(1);
        p.setPen(QPen(Gold, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(24, 42), QPointF(24, 34));
        p.drawLine(QPointF(20, 37), QPointF(24, 33));
        p.drawLine(QPointF(28, 37), QPointF(24, 33));
        break;
    }
    case Passport: { // a passport with a light sweeping across its cover
        const QRectF book(13, 8, 22, 32);
        QLinearGradient g(book.topLeft(), book.topRight());
        // s is 0 until t is about 0.14, 0.5 at t = 0.5, and 1 from about t = 0.86. The light band
        // waits at the left edge, crosses the cover, then waits at the right edge.
        const double s = std::clamp(t * 1.4 - 0.2, 0.0, 1.0);
        g.setColorAt(0, QColor(120, 20, 40));
        // Dark stops 0.15 on either side of s confine the light to a narrow band.
        g.setColorAt(std::max(0.0, s - 0.15), QColor(120, 20, 40));
        g.setColorAt(s, QColor(220, 110, 120));
        g.setColorAt(std::min(1.0, s + 0.15), QColor(120, 20, 40));
        g.setColorAt(1, QColor(120, 20, 40));
        p.setPen(QPen(Gold, 1.2));
        p.setBrush(g);
        p.drawRoundedRect(book, 2, 2);
        p.setPen(QPen(Gold, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(24, 21), 6, 6);
        p.drawEllipse(QPointF(24, 21), 2.5, 6);
        p.drawLine(QPointF(18, 21), QPointF(30, 21));
        p.drawLine(QPointF(17, 32), QPointF(31, 32));
        break;
    }
    case Radio: { // a mast sending out rings
        p.setPen(QPen(Gold, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(24, 22), QPointF(18, 40));
        p.drawLine(QPointF(24, 22), QPointF(30, 40));
        p.drawLine(QPointF(20.5, 33), QPointF(27.5, 33));
        p.setBrush(QColor(240, 70, 50));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(24, 20), 3, 3);
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 3; ++k) {
            // Three rings, a third of a loop apart, each grow from radius 5 to 18 about the mast
            // tip (24, 20).
            const double r = 5 + 13 * std::fmod(t + k / 3.0, 1.0);
            // Alpha falls from 255 at radius 5 to 0 at 18, so each ring fades out as it grows.
            p.setPen(QPen(QColor(255, 248, 225, int(255 * (1 - (r - 5) / 13))), 1.6));
            // Only the arc from 30 to 150 degrees is drawn, the part above the mast.
            p.drawArc(QRectF(24 - r, 20 - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
        }
        break;
    }
    case Gift: { // a gift that hops
        // The offset is 0 at both ends of the loop and -6 px at t = 0.5. The translate lasts to
        // the end of drawMotif, and the callers' restore undoes it.
        const double y = -6 * std::abs(std::sin(t * M_PI));
        p.translate(0, y);
        p.setPen(QPen(QColor(90, 20, 20), 1));
        p.setBrush(QColor(200, 40, 60));
        p.drawRect(QRectF(13, 22, 22, 16));
        p.drawRect(QRectF(11, 17, 26, 6));
        p.setBrush(Gold);
        p.drawRect(QRectF(22, 17, 4, 21));
        p.drawEllipse(QRectF(15, 10, 9, 8));
        p.drawEllipse(QRectF(24, 10, 9, 8));
        break;
    }
    case Heart: { // a heart that beats
        // wave(2 t) completes twice per loop, so the heart beats twice. Squaring keeps the size
        // near 11 longer and makes each pulse to 14 short.
        const double s = 11 + 3 * std::pow(wave(t * 2), 2);
        heart(p, c + QPointF(0, 2), s, QColor(230, 40, 70));
        break;
    }
    case Person: { // a person turning round
        p.translate(c);
        // Scaling x by |cos(t pi)| narrows the figure to a sliver at t = 0.5 and widens it back by
        // t = 1; the 0.1 floor keeps the scale above zero.
        p.scale(std::max(0.1, std::abs(std::cos(t * M_PI))), 1);
        person(p, QPointF(0, 2), 20, Ivory);
        p.setBrush(Gold);
        p.drawEllipse(QPointF(0, 8), 3.5, 3.5);
        break;
    }
    case Chat: { // a speech bubble with dots hopping in turn
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(8, 11, 32, 21), 8, 8);
        QPainterPath tail;
        tail.moveTo(15, 30);
        tail.lineTo(12, 39);
        tail.lineTo(22, 31);
        p.setPen(QPen(Gold, 1.5));
        p.setBrush(Ivory);
        p.drawPath(bubble.united(tail));
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 3; ++k) {
            // Each dot lags the one before by a sixth of a loop and rises only in the positive
            // half of its sine, up to 3 px. Above 0.3 of its lift, a dot is drawn in Ink.
            const double lift = std::max(0.0, std::sin(2 * M_PI * (t - k / 6.0)));
            p.setBrush(lift > 0.3 ? Ink : QColor(150, 130, 170));
            p.drawEllipse(QPointF(17 + k * 7, 22.5 - 3 * lift), 2.5, 2.5);
        }
        break;
    }
    case Cards: { // three cards fanning out and back
        // The angle between neighbouring cards runs from 8 to 26 degrees.
        const double spread = 8 + 18 * wave(t);
        for (int k = 0; k < 3; ++k) {
            // Each card image spans y -29..-5 from the pivot (24, 40), so it turns about a point 5
            // px below its bottom edge; save and restore stop one card's rotation adding to the
            // next.
            p.save();
            p.translate(24, 40);
            p.rotate((k - 1) * spread);
            const QImage face = RenderFace(0, k + 1, 14, QSize(17, 24));
            p.drawImage(QPointF(-8.5, -29), face);
            p.restore();
        }
        break;
    }
    case Medal: { // a medal swinging on its ribbon
        p.translate(24, 6);
        // The medal swings up to 14 degrees either way about the ribbon top at (24, 6), once per
        // loop.
        p.rotate(14 * std::sin(t * 2 * M_PI));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 40));
        p.drawPolygon(QPolygonF({QPointF(-7, 0), QPointF(-1, 0), QPointF(2, 16), QPointF(-4, 16)}));
        p.setBrush(QColor(40, 70, 200));
        p.drawPolygon(QPolygonF({QPointF(7, 0), QPointF(1, 0), QPointF(-2, 16), QPointF(4, 16)}));
        QRadialGradient g(QPointF(-3, 22), 12);
        g.setColorAt(0, QColor(255, 240, 170));
        g.setColorAt(1, Gold.darker(120));
        p.setPen(QPen(Gold.darker(170), 1));
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 26), 10, 10);
        p.setFont(boldFont(12));
        p.setPen(Ink);
        p.drawText(QRectF(-10, 16, 20, 20), Qt::AlignCenter, QStringLiteral("1"));
        break;
    }
    case Network: { // two computers and a message going between them
        monitor(p, QRectF(6, 12, 14, 11));
        monitor(p, QRectF(28, 12, 14, 11));
        p.setPen(QPen(Gold, 1.5, Qt::DashLine));
        p.drawLine(QPointF(13, 30), QPointF(13, 36));
        p.drawLine(QPointF(13, 36), QPointF(35, 36));
        p.drawLine(QPointF(35, 36), QPointF(35, 30));
        // The dot runs along the dashed cable from x 13 to 35 at t = 0.5, then back.
        const double u = wave(t);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 255, 130));
        p.drawEllipse(QPointF(13 + 22 * u, 36), 3, 3);
        break;
    }
    case Key: { // a key turning in its lock
        p.translate(c);
        p.rotate(-35);
        // The key is tilted 35 degrees and its y axis scaled by |cos(t pi)|, never below 0.15, so
        // it flattens edge-on at t = 0.5.
        p.scale(1, std::max(0.15, std::abs(std::cos(t * M_PI))));
        p.setPen(QPen(Gold.darker(170), 1));
        p.setBrush(Gold);
        QPainterPath key;
        key.addEllipse(QPointF(-9, 0), 7, 7);
        key.addRect(QRectF(-3, -2, 19, 4));
        key.addRect(QRectF(10, 2, 3, 5));
        key.addRect(QRectF(5, 2, 3, 4));
        // simplified() merges the bow, shaft and two bits into one outline and leaves the path
        // with odd-even fill. The ring added after it stays a separate subpath and shows as a hole
        // in the bow.
        key = key.simplified();
        key.addEllipse(QPointF(-9, 0), 3, 3);
        p.drawPath(key);
        break;
    }
    case Star: { // a star turning with "10" on it
        p.translate(c);
        // A five-pointed star repeats every 72 degrees, so turning 72 t degrees ends the loop on
        // the starting pose.
        p.rotate(72 * t);
        QPolygonF star;
        for (int k = 0; k < 10; ++k) {
            const double a = -M_PI / 2 + k * M_PI / 5;
            // Ten points alternate between radius 17 (tips) and 7.5 (notches), starting with a tip
            // straight up.
            const double r = k % 2 ? 7.5 : 17;
            star << QPointF(std::cos(a) * r, std::sin(a) * r);
        }
        p.setPen(QPen(Gold.darker(170), 1));
        p.setBrush(Gold);
        p.drawPolygon(star);
        // Rotating back keeps the text upright while the translate to the centre still holds.
        p.rotate(-72 * t);
        p.setFont(boldFont(10));
        p.setPen(Ink);
        p.drawText(QRectF(-10, -8, 20, 17), Qt::AlignCenter, QStringLiteral("10"));
        break;
    }
    case Info: { // the letter i, glowing
        QRadialGradient g(c, 16);
        // The glow's alpha pulses from 60 at t = 0 to 210 at t = 0.5.
        g.setColorAt(0, QColor(255, 240, 170, int(60 + 150 * wave(t))));
        g.setColorAt(1, QColor(255, 240, 170, 0));
        p.fillRect(QRectF(0, 0, 48, 48), g);
        p.setFont(boldFont(30));
        p.setPen(Ivory);
        p.drawText(QRectF(0, 0, 48, 48), Qt::AlignCenter, QStringLiteral("i"));
        break;
    }
    default:
        break;
    }
}

// The dialog's window: the lilac of the decor design under a dark veil, so the
// yellow texts read, a gold frame, and the dialog's motif faintly in a corner.
QImage windowPicture(const PurpleDialog &d)
{
    const QSize size = d.size;
    // The image stays premultiplied when returned; AddPurpleDialogs converts it to RGB888 for the
    // JPEG.
    QImage image = RenderBackground(6, 6, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    setup(p);
    // The veil is centred at 40 % of the height, with a radius of 0.75 of the longer side. It is
    // lighter in the middle (alpha 150) and nearly opaque at the edges (235).
    QRadialGradient veil(QPointF(size.width() / 2.0, size.height() * 0.4), std::max(size.width(), size.height()) * 0.75);
    veil.setColorAt(0, QColor(40, 0, 60, 150));
    veil.setColorAt(1, QColor(10, 0, 20, 235));
    p.fillRect(image.rect(), veil);
    p.save();
    p.setOpacity(0.12);
    // The watermark maps the 48 px motif space onto mark pixels near the lower right. For 500 x
    // 400, mark is 180, the scale is 3.75, and the final translate puts the motif centre (24, 24)
    // at (401, 292).
    const double mark = std::min(size.width(), size.height()) * 0.45;
    p.translate(size.width() - mark * 0.55, size.height() - mark * 0.6);
    p.scale(mark / 48, mark / 48);
    p.translate(-24, -24);
    // A fixed phase of 0.25 picks one still frame of the motif.
    drawMotif(p, d.motif, 0.25);
    // restore undoes the opacity and the transforms, including any that the motif itself applied.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Gold, 3));
    // Two frames: a 3 px gold one 4 px in, and a thin darker one 9 px in.
    p.drawRoundedRect(QRectF(4, 4, size.width() - 8, size.height() - 8), 12, 12);
    p.setPen(QPen(Gold.darker(150), 1));
    p.drawRoundedRect(QRectF(9, 9, size.width() - 18, size.height() - 18), 9, 9);
    p.end();
    return image;
}

} // namespace

// The list is built on the first call and kept; AddPurpleDialogs writes pictures in its order.
// Each entry gives the window picture's name and size, the icon strip's name, the strip's frame
// count and the motif.
const QList<PurpleDialog> &PurpleDialogs()
{
    // Strips the game's own dialogs name with their frame counts; every other
    // dialog has one of ours.
    static const QList<PurpleDialog> dialogs = {
        {"GFormOpt", {500, 400}, "GIcon48Opt", 10, Cog},
        {"GFormSpeed", {340, 280}, "GIcon48Speed", 10, Gauge},
        {"GFormEndG", {620, 720}, "GIcon48WT", 20, Cup},
        {"GFormStat", {420, 560}, "GIcon48Stat", 19, Bars},
        {"GFormRadio", {374, 320}, "GIcon48Radio", 12, Radio}, // as wide as the radio dialog with its default font
        {"GFormAdv", {401, 495}, "GIcon48Adv", 12, Gift},
        {"GFormThank", {480, 500}, "GIcon48Thank", 12, Heart},
        {"GFormKing", {250, 320}, "GIcon48King", 12, Cards},
        {"GFormHistory", {800, 460}, "GIcon48Hist", 12, Clock},
        {"GFormCount", {460, 435}, "GIcon48Count", 10, Counter},
        {"GFormTopTen", {460, 700}, "GIcon48Top", 12, Star},
        {"GFormWorld", {540, 720}, "GIcon48World", 16, Globe},
        {"GFormWorldW", {440, 300}, "GIcon48Write", 12, Letter},
        {"GFormPassport", {400, 340}, "GIcon48Pass", 12, Passport},
        {"GFormAcc", {650, 600}, "GIcon48Acc", 12, Person},
        {"GFormChat", {700, 560}, "GIcon48Chat", 12, Chat},
        {"GFormTour", {900, 420}, "GIcon48Tour", 12, Cards},
        {"GFormTourTop", {580, 540}, "GIcon48TourTop", 12, Medal},
        {"GFormWelcome", {420, 260}, "GIcon48Lan", 12, Network},
        {"GFormPassword", {380, 270}, "GIcon48Key", 12, Key},
        {"GFormAbout", {460, 400}, "GIcon48About", 12, Info},
    };
    return dialogs;
}

QImage PurpleIconFrame(int motif, double t)
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are undefined, so the corners outside the medallion are cleared here.
    image.fill(Qt::transparent);
    QPainter p(&image);
    setup(p);
    // The medallion: a dark disc in a gold ring, so every icon reads on any picture.
    QRadialGradient disc(QPointF(20, 18), 30);
    disc.setColorAt(0, QColor(110, 40, 150));
    disc.setColorAt(1, QColor(35, 5, 55));
    p.setPen(QPen(Gold, 2));
    p.setBrush(disc);
    // The 2 px ring is centred on a 45 px circle inset 1.5 px, so it stays inside the 48 px image.
    p.drawEllipse(QRectF(1.5, 1.5, 45, 45));
    p.save();
    QPainterPath inside;
    inside.addEllipse(QRectF(3, 3, 42, 42));
    // Clipping to the 42 px inner circle keeps the motif off the ring; Info fills the whole 48 px
    // square and depends on it.
    p.setClipPath(inside);
    drawMotif(p, motif, t);
    // restore drops the clip and any transform the motif left on the painter.
    p.restore();
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

void AddPurpleDialogs(const PackSink &sink)
{
    // png and jpeg wrap sink with the resource type and encoding. The JPEG is first flattened to
    // RGB888, so it carries no alpha, and encoded at quality 90.
    const auto png = [&](const QString &name, const QImage &image) { sink(QStringLiteral("RCDATA"), name, EncodeImage(image, "PNG")); };
    const auto jpeg = [&](const QString &name, const QImage &image) {
        sink(QStringLiteral("JPEG"), name, EncodeImage(image.convertToFormat(QImage::Format_RGB888), "JPEG", 90));
    };
    for (const PurpleDialog &d : PurpleDialogs()) {
        jpeg(QString::fromLatin1(d.window), windowPicture(d));
        // The strip lays frames side by side, 48 px each, so 10 frames give 480 x 48; it is
        // cleared because new QImage pixels are undefined.
        QImage strip(48 * d.frames, 48, QImage::Format_ARGB32);
        strip.fill(Qt::transparent);
        QPainter p(&strip);
        for (int k = 0; k < d.frames; ++k)
            p.drawImage(48 * k, 0, PurpleIconFrame(d.motif, double(k) / d.frames));
        p.end();
        png(QString::fromLatin1(d.strip), strip);
    }
}

} // namespace halvane::art
