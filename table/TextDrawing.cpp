/*
 * Places and sizes text for table drawing. Every write goes through TextAt, which turns a top y
 * into the baseline Qt draws at. The centring and shadow helpers measure the text with the
 * painter's font before placing it, and FontToFit shrinks a copy of a font, checking it each step
 * with WidestLine.
 */
#include "TextDrawing.h"

#include "ScaleState.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace halvane {

void TextAt(QPainter &painter, int x, int y, const QString &text)
{
    const QFontMetrics fm(painter.font());
    // drawText takes a baseline, so adding the ascent makes y the top of the text.
    painter.drawText(x, y + fm.ascent(), text);
}

void CentreText(const QString &text, int x1, int x2, QPainter &painter, int y)
{
    // Text wider than the gap starts left of x1: with x1 = 10, x2 = 50 and width 60, x = 10 +
    // (-20) / 2 = 0.
    const int width = QFontMetrics(painter.font()).horizontalAdvance(text);
    // Integer division truncates towards zero, as the placement asks.
    TextAt(painter, x1 + (x2 - x1 - width) / 2, y, text);
}

int WidestLine(const QFont &font, const QString &text)
{
    const QFontMetrics fm(font);
    int widest = 0;
    // Empty lines measure 0, so empty text gives 0.
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

QFont FontToFit(QFont font, const QString &text, int width)
{
    // Keeps the font's own unit, since Qt reports -1 for the unit the size was not set in.
    const bool pixels = font.pixelSize() > 0;
    int size = pixels ? font.pixelSize() : std::max(1, font.pointSize());
    // The floor of 6 holds in points or pixels, and a font already at 6 or below comes back
    // unchanged even if too wide.
    while (size > 6 && WidestLine(font, text) > width) {
        --size;
        if (pixels)
            font.setPixelSize(size);
        else
            font.setPointSize(size);
    }
    return font;
}

QColor ShadowOf(const QColor &colour)
{
    // Each channel is halved before RoundHalfEven. Alpha is not carried over, so the shadow is
    // opaque.
    return QColor(RoundHalfEven(colour.red() / 2.0), RoundHalfEven(colour.green() / 2.0),
                  RoundHalfEven(colour.blue() / 2.0));
}

void ShadowText(const QString &text, int x1, int x2, char alignment, const QColor &colour, QPainter &painter, int y)
{
    const int width = QFontMetrics(painter.font()).horizontalAdvance(text);
    int x = x1;
    // Any alignment but 'c' or 'r' writes at x1.
    if (alignment == 'c')
        x = x1 + (x2 - x1 - width) / 2;
    else if (alignment == 'r')
        x = x2 - width;
    // Save and restore keep the pen change from reaching the caller's painter.
    painter.save();
    painter.setPen(ShadowOf(colour));
    TextAt(painter, x + 1, y + 1, text);
    painter.setPen(colour);
    TextAt(painter, x, y, text);
    painter.restore();
}

} // namespace halvane
