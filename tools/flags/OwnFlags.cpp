/*
 * Draws in code the 14 x 12 flags that are not taken from the external flag set, the flag for an
 * unknown country, and the two 16 x 16 person pictures. OwnFlag picks a drawing by exact English
 * name and returns a null image for any other name; the flag tool takes that as the cue to cut a
 * flag from the set instead. Every flag starts from Blank() and paints only the 14 x 11 field, so
 * row 11 stays transparent as in the cut flags. Bands, Star and Crescent are helpers shared by the
 * flags added later.
 */
#include "OwnFlags.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace halvane::flags {

namespace {

QImage Blank()
{
    QImage image(FlagWidth, FlagHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The flag field: 14 x 11 from the top, like the flags cut from the Debian set.
constexpr QRect Field(0, 0, FlagWidth, FlagHeight - 1);

QImage Guernsey()
{
    QImage image = Blank();
    QPainter p(&image);
    p.fillRect(Field, Qt::white);
    const QColor red(206, 17, 38), gold(249, 221, 22);
    // Integer fills without antialiasing keep the crosses pixel-sharp. The red cross is 3 px wide
    // (columns 5..7, rows 4..6), and the gold one is the single middle column 6 and row 5.
    p.fillRect(QRect(5, 0, 3, 11), red);
    p.fillRect(QRect(0, 4, 14, 3), red);
    p.fillRect(QRect(6, 1, 1, 9), gold);
    p.fillRect(QRect(1, 5, 12, 1), gold);
    return image;
}

QImage Jersey()
{
    QImage image = Blank();
    QPainter p(&image);
    p.fillRect(Field, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(206, 17, 38), 2.0));
    // Two 2-px antialiased diagonals from corner to corner form the saltire.
    p.drawLine(QPointF(0, 0), QPointF(14, 11));
    p.drawLine(QPointF(14, 0), QPointF(0, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(249, 221, 22));
    p.drawRect(QRectF(5.5, 1, 3, 2.5));
    return image;
}

QImage IsleOfMan()
{
    QImage image = Blank();
    QPainter p(&image);
    p.fillRect(Field, QColor(207, 20, 43));
    p.setRenderHint(QPainter::Antialiasing);
    // Three bent legs around the centre.
    p.setPen(QPen(QColor(245, 245, 245), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF centre(7, 5.5);
    for (int leg = 0; leg < 3; ++leg) {
        p.save();
        p.translate(centre);
        // The legs are 120° apart; the -90° offset makes the first leg point straight up before
        // its bend.
        p.rotate(leg * 120.0 - 90.0);
        // Each leg runs 3.4 px out from the centre and then bends 2.4 px to one side, in the leg's
        // rotated frame.
        QPainterPath path(QPointF(0, 0));
        path.lineTo(3.4, 0);
        path.lineTo(3.4, 2.4);
        p.drawPath(path);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(249, 221, 22));
    p.drawEllipse(centre, 0.9, 0.9);
    return image;
}

} // namespace

// Horizontal bands from the top, each `rows` of the field's 11 rows.
void Bands(QPainter &p, std::initializer_list<std::pair<QColor, int>> bands)
{
    int y = 0;
    for (const auto &[colour, rows] : bands) {
        // Bands are stacked from y 0 and their row counts add up, as in Libya's 3 + 5 + 3 = 11
        // rows. Each band spans the full 14-px width.
        p.fillRect(QRect(0, y, FlagWidth, rows), colour);
        y += rows;
    }
}

// A five-pointed star around a centre.
void Star(QPainter &p, QPointF centre, double radius, const QColor &colour)
{
    QPolygonF star;
    // Ten vertices alternate between the outer radius and 0.4 × radius. They start at -90°, which
    // puts a point at the top, and step 36°.
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? radius * 0.4 : radius;
        const double a = -M_PI / 2 + k * M_PI / 5;
        star << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(star);
}

// A crescent opening to the right (cut by a second circle).
void Crescent(QPainter &p, QPointF centre, double radius, const QColor &colour, const QColor &field)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(field);
    // The crescent is cut by painting a second disc in the field colour over it. The disc is
    // shifted right by 0.45 r and has radius 0.8 r, so field must match the colour behind the
    // crescent.
    p.drawEllipse(centre + QPointF(radius * 0.45, 0), radius * 0.8, radius * 0.8);
}

// The flags adopted since the Debian set was drawn.
QImage Libya()
{
    QImage image = Blank();
    QPainter p(&image);
    const QColor black(0, 0, 0);
    Bands(p, {{QColor(231, 0, 19), 3}, {black, 5}, {QColor(35, 158, 70), 3}});
    p.setRenderHint(QPainter::Antialiasing);
    // The crescent and star sit on the 5-row black middle band, so the cutting disc uses black.
    Crescent(p, QPointF(6.3, 5.5), 2.2, Qt::white, black);
    Star(p, QPointF(8.6, 5.5), 1.2, Qt::white);
    return image;
}

QImage Myanmar()
{
    QImage image = Blank();
    QPainter p(&image);
    Bands(p, {{QColor(254, 203, 0), 4}, {QColor(52, 178, 51), 3}, {QColor(234, 40, 57), 4}});
    p.setRenderHint(QPainter::Antialiasing);
    Star(p, QPointF(7, 6), 4.2, Qt::white);
    return image;
}

QImage Lesotho()
{
    QImage image = Blank();
    QPainter p(&image);
    Bands(p, {{QColor(0, 32, 159), 3}, {Qt::white, 5}, {QColor(0, 149, 67), 3}});
    // The black mokorotlo hat in the middle.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(7, 3.2), QPointF(9.6, 7.2), QPointF(4.4, 7.2)}));
    return image;
}

QImage Mauritania()
{
    QImage image = Blank();
    QPainter p(&image);
    const QColor green(0, 161, 86);
    Bands(p, {{QColor(210, 16, 52), 2}, {green, 7}, {QColor(210, 16, 52), 2}});
    p.setRenderHint(QPainter::Antialiasing);
    const QColor gold(255, 208, 0);
    // The crescent opens upwards under the star.
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    // The gold disc (centre y 5.2, radius 2.8) is covered by a green one centred 1.2 px higher
    // (radius 2.6). Only the gold's lower rim stays visible, which gives a crescent opening
    // upwards.
    p.drawEllipse(QPointF(7, 5.2), 2.8, 2.8);
    p.setBrush(green);
    p.drawEllipse(QPointF(7, 4.0), 2.6, 2.6);
    Star(p, QPointF(7, 3.8), 1.3, gold);
    return image;
}

QImage UnknownFlag()
{
    QImage image = Blank();
    QPainter p(&image);
    p.fillRect(Field, QColor(225, 225, 225));
    p.setPen(QColor(120, 120, 120));
    // Shrinking by one pixel keeps the 1-px outline inside the 14 x 11 field, because a pen-drawn
    // rect covers one extra pixel at its right and bottom edges.
    p.drawRect(Field.adjusted(0, 0, -1, -1));
    // A question mark in pixels.
    const QColor mark(60, 60, 140);
    for (QPoint dot : {QPoint(6, 2), QPoint(7, 2), QPoint(5, 3), QPoint(8, 3), QPoint(8, 4), QPoint(7, 5),
                       QPoint(6, 6), QPoint(6, 8)})
        image.setPixelColor(dot, mark);
    return image;
}

QImage OwnFlag(std::string_view english)
{
    // The names are compared exactly, so each spelling, including "Mauretania", must equal the
    // country table's English name.
    if (english == "Guernsey")
        return Guernsey();
    if (english == "Jersey")
        return Jersey();
    if (english == "Isle of Man")
        return IsleOfMan();
    if (english == "Unknown")
        return UnknownFlag();
    if (english == "Libya")
        return Libya();
    if (english == "Myanmar")
        return Myanmar();
    if (english == "Lesotho")
        return Lesotho();
    if (english == "Mauretania")
        return Mauritania();
    return {};
}

QImage SexPicture(bool woman)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body = woman ? QColor(214, 70, 140) : QColor(40, 90, 190);
    p.setPen(Qt::NoPen);
    // The hair is painted before the face, so the face disc covers its middle and only the rim
    // shows.
    if (woman) { // hair behind the head
        p.setBrush(QColor(120, 60, 20));
        p.drawEllipse(QRectF(3.5, 0.5, 9, 10));
    }
    p.setBrush(QColor(250, 214, 170));
    p.drawEllipse(QRectF(5, 1.5, 6, 6.5));
    p.setBrush(body);
    QPainterPath shoulders;
    // The woman gets a triangular dress from the neck (8, 8.5) down to the bottom corners; the man
    // gets shoulders rounded by a cubic curve.
    if (woman) { // a dress
        shoulders.moveTo(8, 8.5);
        shoulders.lineTo(13.5, 15.5);
        shoulders.lineTo(2.5, 15.5);
    } else {
        shoulders.moveTo(2.5, 15.5);
        shoulders.cubicTo(2.5, 9.5, 13.5, 9.5, 13.5, 15.5);
    }
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    return image;
}

} // namespace halvane::flags
