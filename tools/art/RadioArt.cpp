/*
 * Draws the radio pictures in code and hands them out in two ways. AddRadioPack sends PNG bytes
 * for the power switch, the volume steps, the logo frame, the station logos and the flags to a
 * PackSink. WriteMenuRadio gives the shelf, the set and three lamp images to an AssetWriter. Every
 * picture starts as a transparent canvas from canvas() and is drawn with the render hints from
 * setup(). The lamps are drawn on canvases as large as the set, so each one lines up when laid
 * over it.
 */
#include "RadioArt.h"

#include "AssetWriter.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainter>
#include <QRadialGradient>

#include <array>

namespace halvane::art {

namespace {

QImage canvas(int w, int h)
{
    // Premultiplied ARGB is fast to paint on; png() converts back to plain ARGB32 before encoding,
    // so the stored PNG keeps straight alpha.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void setup(QPainter &p)
{
    // Antialiasing matters here because most shapes use fractional coordinates and gradients.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QByteArray png(const QImage &image) { return EncodeImage(image.convertToFormat(QImage::Format_ARGB32), "PNG"); }

// A rocker switch with its lamp: green and pressed in when on, red when off.
QImage powerSwitch(bool on)
{
    QImage image = canvas(145, 90);
    QPainter p(&image);
    setup(p);
    QLinearGradient body(0, 0, 0, 90);
    body.setColorAt(0, QColor(70, 70, 78));
    body.setColorAt(1, QColor(30, 30, 36));
    p.setPen(QPen(QColor(160, 160, 170), 2));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(4, 4, 137, 82), 12, 12);
    // The lamp sits left of the key, centred at (40, 45); only its colour depends on the state.
    const QColor lamp = on ? QColor(60, 230, 80) : QColor(230, 50, 40);
    QRadialGradient glow(QPointF(40, 45), 22);
    glow.setColorAt(0, lamp.lighter(150));
    glow.setColorAt(0.6, lamp);
    glow.setColorAt(1, lamp.darker(250));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(40, 45), 18, 18);
    // The gradient runs from y 60 up to y 20 when on and from 20 down to 60 when off. The light
    // end of the key therefore moves from top to bottom, which gives the pressed-in look.
    QLinearGradient key(0, on ? 60 : 20, 0, on ? 20 : 60);
    key.setColorAt(0, QColor(210, 210, 215));
    key.setColorAt(1, QColor(120, 120, 128));
    p.setBrush(key);
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    // The key is 50 x 54 at x 78, so its centre is (103, 45), the same centre as the power
    // symbol's arc.
    p.drawRoundedRect(QRectF(78, 18, 50, 54), 6, 6);
    p.setPen(QPen(QColor(30, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    // The power symbol on the key.
    p.drawArc(QRectF(91, 33, 24, 24), 120 * 16, 300 * 16);
    // Angles are in sixteenths of a degree: the arc starts at 120° and spans 300°, leaving a 60°
    // gap around the top (90°). This vertical stroke at x 103 runs from above the ring (y 28)
    // through that gap towards the centre.
    p.drawLine(QPointF(103, 28), QPointF(103, 44));
    return image;
}

// Step 0..10: that many bars lit, rising left to right.
QImage volumeStep(int step)
{
    QImage image = canvas(78, 30);
    QPainter p(&image);
    setup(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 24));
    p.drawRoundedRect(QRectF(0, 0, 78, 30), 4, 4);
    // Bar k is 6 + 2k pixels high and stands on y 26 at x 4 + 7k. Bar 0 is 6 px at x 4; bar 9 is
    // 24 px at x 67..72.
    for (int bar = 0; bar < 10; ++bar) {
        const double h = 6 + bar * 2;
        const QRectF r(4 + bar * 7, 26 - h, 5, h);
        // Bars 0..5 are green, 6..7 yellow and 8..9 red. With step 7, bars 0..6 are lit: six green
        // and one yellow.
        const QColor lit = bar < 6 ? QColor(70, 220, 90) : bar < 8 ? QColor(240, 210, 40) : QColor(240, 70, 50);
        // A bar is lit when its index is below step, so step 0 lights none and step 10 lights all
        // ten.
        p.setBrush(bar < step ? lit : QColor(70, 70, 76));
        p.drawRect(r);
    }
    return image;
}

QImage logoFrame()
{
    QImage image = canvas(180, 180);
    QPainter p(&image);
    setup(p);
    QLinearGradient wood(0, 0, 180, 180);
    wood.setColorAt(0, QColor(150, 96, 44));
    wood.setColorAt(0.5, QColor(196, 140, 70));
    wood.setColorAt(1, QColor(110, 66, 28));
    p.setPen(QPen(QColor(70, 40, 16), 2));
    p.setBrush(wood);
    QPainterPath frame;
    // QPainterPath fills with the odd-even rule by default. The inner 150 x 150 rectangle at (15,
    // 15) is therefore a transparent hole, the same size as an emojiLogo picture.
    frame.addRoundedRect(QRectF(1, 1, 178, 178), 10, 10);
    frame.addRect(QRectF(15, 15, 150, 150));
    p.drawPath(frame);
    return image;
}

// Two emoji over a field gradient with a white caption below. The large emoji is centred in the
// top 80 rows, the small one sits in the top-right corner, and the text fills the bottom 50 rows.
QImage emojiLogo(const char *emoji, const char *second, const QColor &field, const QString &text)
{
    QImage image = canvas(150, 150);
    QPainter p(&image);
    setup(p);
    QLinearGradient g(0, 0, 0, 150);
    g.setColorAt(0, field.lighter(140));
    g.setColorAt(1, field);
    p.fillRect(image.rect(), g);
    QFont emojiFont(QStringLiteral("Noto Color Emoji"));
    emojiFont.setPixelSize(64);
    p.setFont(emojiFont);
    p.drawText(QRect(0, 8, 150, 80), Qt::AlignCenter, QString::fromUtf8(emoji));
    emojiFont.setPixelSize(28);
    p.setFont(emojiFont);
    p.drawText(QRect(100, 2, 48, 40), Qt::AlignCenter, QString::fromUtf8(second));
    QFont f(QStringLiteral("DejaVu Sans"));
    // Captions longer than 10 characters shrink to 14 px. "AUTO RADIO" (10) stays at 18 px;
    // "HALVANE TEST" (12) gets 14 px.
    f.setPixelSize(text.size() > 10 ? 14 : 18);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 96, 150, 50), Qt::AlignCenter | Qt::TextWordWrap, text);
    return image;
}

// The list's country codes and the two letters of each flag.
constexpr std::array<std::pair<const char *, const char *>, 28> Flags{{
    {"RUS", "RU"}, {"UA0", "UA"}, {"BEL", "BY"}, {"MOL", "MD"}, {"EST", "EE"}, {"LAT", "LV"}, {"LIT", "LT"},
    {"ARM", "AM"}, {"GEO", "GE"}, {"AZE", "AZ"}, {"KZ0", "KZ"}, {"UZ0", "UZ"}, {"USA", "US"}, {"CAN", "CA"},
    {"UK0", "GB"}, {"AUS", "AU"}, {"DE0", "DE"}, {"FRA", "FR"}, {"ITA", "IT"}, {"NED", "NL"}, {"SWE", "SE"},
    {"CZ0", "CZ"}, {"ESP", "ES"}, {"BRA", "BR"}, {"IND", "IN"}, {"CHI", "CN"}, {"JAP", "JP"}, {"SK0", "KR"},
}};

// A 14 x 12 flag from the emoji font's flag of the two letters.
QImage flag(const char *letters)
{
    // Each letter becomes its Unicode regional indicator symbol (U+1F1E6 plus the letter's offset
    // from 'A'), and a pair of them forms a flag emoji. The letters must be uppercase A..Z.
    QString emoji;
    for (int i = 0; i < 2; ++i)
        emoji += QString::fromUcs4(std::array<char32_t, 1>{char32_t(0x1F1E6 + (letters[i] - 'A'))}.data(), 1);
    // The flag is drawn large (96 px on 136 x 136) so that its edges can be found and scaled down
    // cleanly.
    QImage big = canvas(136, 136);
    {
        QPainter p(&big);
        setup(p);
        QFont f(QStringLiteral("Noto Color Emoji"));
        f.setPixelSize(96);
        p.setFont(f);
        p.drawText(big.rect(), Qt::AlignCenter, emoji);
    }
    // Only pixels with alpha above 200 count, so the faint antialiased fringe does not widen the
    // box. Uniting 1 x 1 rects into an empty QRect yields the bounding box of those pixels.
    QRect used;
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            if (qAlpha(big.pixel(x, y)) > 200)
                used |= QRect(x, y, 1, 1);
    QImage image = canvas(14, 12);
    QPainter p(&image);
    setup(p);
    // If the font drew nothing opaque, used stays empty and the 14 x 12 result stays fully
    // transparent. Otherwise the box is stretched to 14 x 12 without keeping its aspect ratio.
    if (!used.isEmpty())
        p.drawImage(QRect(0, 0, 14, 12), big.copy(used));
    return image;
}

} // namespace

void WriteMenuRadio(AssetWriter &out)
{
    // The shelf: a wooden board seen a little from above, 220 x 54.
    QImage shelf = canvas(220, 54);
    {
        QPainter p(&shelf);
        setup(p);
        QLinearGradient top(0, 0, 0, 14);
        top.setColorAt(0, QColor(205, 150, 85));
        top.setColorAt(1, QColor(160, 104, 50));
        p.setPen(QPen(QColor(80, 44, 16), 1.5));
        p.setBrush(top);
        // The top of the board is a trapezoid, 196 px wide at the back and 216 px at the front,
        // which makes it look seen from above.
        p.drawPolygon(QPolygonF({QPointF(12, 2), QPointF(208, 2), QPointF(218, 16), QPointF(2, 16)}));
        QLinearGradient front(0, 16, 0, 30);
        front.setColorAt(0, QColor(130, 80, 36));
        front.setColorAt(1, QColor(90, 52, 20));
        p.setBrush(front);
        p.drawRect(QRectF(2, 16, 216, 12));
        p.setBrush(QColor(70, 40, 16));
        // Two tapered legs hang from the front edge, from y 28 down to 52, at x 24 and x 188.
        for (const double x : {24.0, 188.0})
            p.drawPolygon(QPolygonF({QPointF(x, 28), QPointF(x + 8, 28), QPointF(x + 6, 52), QPointF(x + 2, 52)}));
    }
    out.png(QStringLiteral("GPolkaNw"), shelf);
    // The radio set, 146 x 70: a cabinet with a speaker grille and a dial.
    QImage set = canvas(146, 70);
    {
        QPainter p(&set);
        setup(p);
        QLinearGradient body(0, 0, 0, 70);
        body.setColorAt(0, QColor(150, 30, 30));
        body.setColorAt(1, QColor(90, 12, 16));
        p.setPen(QPen(QColor(40, 6, 6), 2));
        p.setBrush(body);
        p.drawRoundedRect(QRectF(2, 8, 142, 60), 12, 12);
        p.setPen(QPen(QColor(200, 200, 210), 2));
        // The aerial: a line from the cabinet top at x 40 up to the canvas edge at (20, 0).
        p.drawLine(QPointF(40, 9), QPointF(20, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 210, 160));
        p.drawRoundedRect(QRectF(12, 18, 62, 40), 6, 6);
        p.setPen(QPen(QColor(120, 90, 50), 1.5));
        // Six grille lines, 6 px apart from y 24 to y 54, inside the 40-px-high speaker panel.
        for (int i = 0; i < 6; ++i)
            p.drawLine(QPointF(18, 24 + i * 6), QPointF(68, 24 + i * 6));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 236, 190));
        p.drawRoundedRect(QRectF(82, 18, 52, 18), 3, 3);
        p.setPen(QPen(QColor(200, 30, 30), 2));
        p.drawLine(QPointF(104, 19), QPointF(104, 35));
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(60, 60, 60));
        // The two knobs sit at x 94 and x 124. The lamp overlays below are centred at (109, 50),
        // midway between them.
        p.drawEllipse(QPointF(94, 50), 7, 7);
        p.drawEllipse(QPointF(124, 50), 7, 7);
    }
    out.png(QStringLiteral("GRadioA"), set);
    // The lamp over the set's dial: gray, red or green.
    const std::pair<const char *, QColor> lamps[] = {
        {"GRadioB", QColor(120, 120, 120)}, {"GRadioR", QColor(235, 40, 30)}, {"GRadioG", QColor(40, 230, 70)}};
    for (const auto &[name, colour] : lamps) {
        // Each lamp gets a full 146 x 70 canvas, so it lines up with "GRadioA" at the same origin.
        QImage lamp = canvas(146, 70);
        QPainter p(&lamp);
        setup(p);
        QRadialGradient glow(QPointF(109, 50), 9);
        glow.setColorAt(0, colour.lighter(160));
        glow.setColorAt(0.7, colour);
        glow.setColorAt(1, colour.darker(200));
        p.setPen(QPen(QColor(20, 20, 20), 1));
        p.setBrush(glow);
        p.drawEllipse(QPointF(109, 50), 6, 6);
        // Ends painting before the image is given to the writer, so the writer receives the
        // finished picture while no painter is active on it.
        p.end();
        out.png(QString::fromLatin1(name), lamp);
    }
}

void AddRadioPack(const PackSink &sink)
{
    // All resources go in as RCDATA whose bytes are PNG files.
    const QString type = QStringLiteral("RCDATA");
    sink(type, QStringLiteral("RRADIO_MAING"), png(powerSwitch(true)));
    sink(type, QStringLiteral("RRADIO_MAINR"), png(powerSwitch(false)));
    for (int step = 0; step <= 10; ++step)
        sink(type, QStringLiteral("RRADIO_VOLUME%1").arg(step, 2, 10, QLatin1Char('0')), png(volumeStep(step)));
    sink(type, QStringLiteral("RRADIO_RAMKA"), png(logoFrame()));
    sink(type, QStringLiteral("RRADIO_LOGO_AVTORADIO"), png(emojiLogo("📻", "🚗", QColor(30, 60, 150), QStringLiteral("AUTO RADIO"))));
    sink(type, QStringLiteral("RRADIO_LOGO_RADIOUN"), png(emojiLogo("📻", "❔", QColor(90, 90, 100), QStringLiteral("RADIO"))));
    // Each flag's name is "RFLAG_" plus its list code, for example "RFLAG_RUS"; its picture comes
    // from the two letters.
    for (const auto &[code, letters] : Flags)
        sink(type, QStringLiteral("RFLAG_") + QLatin1String(code), png(flag(letters)));
    sink(type, QStringLiteral("RRADIO_LOGO_HALVANE"), png(emojiLogo("📻", "🃏", QColor(20, 110, 60), QStringLiteral("HALVANE TEST"))));
}

} // namespace halvane::art
