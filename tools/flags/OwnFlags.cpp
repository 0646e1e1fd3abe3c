#include "OwnFlags.h"

#include <QPainter>
#include <QPainterPath>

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
        p.rotate(leg * 120.0 - 90.0);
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

QImage UnknownFlag()
{
    QImage image = Blank();
    QPainter p(&image);
    p.fillRect(Field, QColor(225, 225, 225));
    p.setPen(QColor(120, 120, 120));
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
    if (english == "Guernsey")
        return Guernsey();
    if (english == "Jersey")
        return Jersey();
    if (english == "Isle of Man")
        return IsleOfMan();
    if (english == "Unknown")
        return UnknownFlag();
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
    if (woman) { // hair behind the head
        p.setBrush(QColor(120, 60, 20));
        p.drawEllipse(QRectF(3.5, 0.5, 9, 10));
    }
    p.setBrush(QColor(250, 214, 170));
    p.drawEllipse(QRectF(5, 1.5, 6, 6.5));
    p.setBrush(body);
    QPainterPath shoulders;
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
