/*
 * Draws the calendar pack's pictures with QPainter and hands them out by name: the page base
 * "R_BASE", twelve zodiac pictures "R_01" to "R_12", one card per entry of Animals and one per
 * entry of Holidays. RenderCalendarPicture matches a name against those families in that order and
 * calls the matching private painter, returning a null image when nothing matches. AddCalendarPack
 * lists every name in the same families and feeds each rendered picture, PNG-encoded, to the sink
 * as "RCDATA". Every emoji goes through drawEmoji, which renders it large, trims it to its drawn
 * pixels and scales it into a box. Each picture is painted premultiplied and converted to ARGB32
 * before it is returned.
 */
#include "CalendarArt.h"

#include "AssetWriter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace halvane::art {

namespace {

// Pixel sizes of the three picture kinds; pageBase's shadow rectangle (2, 3, 57, 96) ends at (59,
// 99), just inside this 60 x 100 page.
const QSize PageSize(60, 100);
const QSize PictureSize(54, 70); // holidays and animals, drawn at (3, 27) on a page
const QSize ZodiacSize(26, 30);  // drawn at (17, 65) on the date page

// One holiday picture: a big emoji, a smaller one in the corner, a short
// label and the colours of the tag.
struct HolidayArt {
    // Resource name, matched exactly by RenderCalendarPicture and listed by
    // CalendarHolidayPictures.
    const char *name;
    // Passed to ColoursOf; a tag it does not list gets the last colour pair.
    const char *tag;
    // Drawn in the 42 x 40 box across the top of the card.
    const char *main;
    // Drawn in the 19 x 19 box at the lower right.
    const char *second;
    // Printed at the lower left only when not empty; more than three characters get the smaller
    // font.
    const char *label;
};

// clang-format off
constexpr std::array<HolidayArt, 85> Holidays{{
    {"R_NEWYEAR", "ALL", "🎄", "🎆", "1.I"},
    {"R_VYXBAB1", "VYX", "🎂", "👵", ""},
    {"R_USAINAU", "USA", "🏛", "🇺🇸", ""},
    {"R_RUSTATI", "RUS", "🎓", "📚", ""},
    {"R_RUSLENI", "RUS", "🍞", "🕯", "1944"},
    {"R_USAFLAG", "USA", "🕊", "🇺🇸", "MLK"},
    {"R_RUSSTAL", "RUS", "🎖", "🏭", "1943"},
    {"R_RUSNAUK", "RUS", "🔬", "⚛", ""},
    {"R_ALLVALE", "ALL", "❤", "💌", ""},
    {"R_RUSZASH", "RUS", "🎖", "🪖", "23"},
    {"R_ALLWOMN", "ALL", "💐", "🌷", "8"},
    {"R_USAPATR", "USA", "☘", "🍀", ""},
    {"R_ALLDURA", "ALL", "🤡", "😂", "1.IV"},
    {"R_RUSEDIN", "RUS", "🤝", "🌍", ""},
    {"R_RUSKOSM", "RUS", "🚀", "🌍", "1961"},
    {"R_RUSLEDO", "RUS", "🛡", "🧊", "1242"},
    {"R_ALLTRUD", "ALL", "🛠", "🌷", "1.V"},
    {"R_VYXOLEG", "VYX", "🎂", "🎣", ""},
    {"R_ISPMADR", "ISP", "🐻", "🌳", ""},
    {"R_RUSRADI", "RUS", "📻", "📡", ""},
    {"R_FRAPOBE", "FRA", "🕊", "🇫🇷", "1945"},
    {"R_RUSORDN", "RUS", "🎖", "🎆", "1945"},
    {"R_RUSSLAV", "RUS", "📜", "✒", "АБВ"},
    {"R_RUSCHEM", "RUS", "⚗", "🧪", ""},
    {"R_ALLDETI", "ALL", "🧸", "🎈", ""},
    {"R_RUSDAYR", "RUS", "🇷🇺", "🎉", ""},
    {"R_USAFLAD", "USA", "🇺🇸", "🦅", ""},
    {"R_FRAMUSI", "FRA", "🎵", "🎸", ""},
    {"R_RUSPAMJ", "RU-", "🕯", "🥀", "1941"},
    {"R_RUSMOLO", "RUS", "🛹", "🎧", ""},
    {"R_USAINDP", "USA", "🎆", "🇺🇸", "1776"},
    {"R_RUSSEMJ", "RUS", "👪", "🌼", ""},
    {"R_RUSPOLT", "RUS", "⚔", "👑", "1709"},
    {"R_FRABAST", "FRA", "🏰", "🇫🇷", "1789"},
    {"R_USAHOTD", "USA", "🌭", "🥤", ""},
    {"R_RUSKRES", "RUS", "☦", "🌊", "988"},
    {"R_USAELVI", "USA", "🎸", "🕺", ""},
    {"R_RUSFLAG", "RUS", "🇷🇺", "🚩", ""},
    {"R_RUSKURS", "RUS", "🎖", "💥", "1943"},
    {"R_RUSZNAN", "RUS", "🔔", "🎒", "1.IX"},
    {"R_ALLWAR2", "ALL", "🕊", "🌏", "1945"},
    {"R_RUSBORO", "RUS", "🏇", "⚔", "1812"},
    {"R_ALLPROG", "ALL", "💻", "⌨", "256"},
    {"R_VYXMARI", "VYX", "🎂", "🌹", ""},
    {"R_RUSKULI", "RUS", "🛡", "🏹", "1380"},
    {"R_RUSSTAR", "RUS", "👴", "👵", ""},
    {"R_DEUEINH", "DEU", "🇩🇪", "🤝", "1990"},
    {"R_RUSUCHI", "RUS", "🏫", "📏", ""},
    {"R_ISPNACI", "ISP", "🇪🇸", "⛵", ""},
    {"R_ENGAPPL", "ENG", "🍎", "🍏", ""},
    {"R_ALLHALL", "ALL", "🎃", "👻", ""},
    {"R_ENGFAWK", "ENG", "🔥", "🎆", "1605"},
    {"R_ALLWAR1", "ALL", "🌺", "🕊", "1918"},
    {"R_USABLAG", "USA", "🦃", "🥧", ""},
    {"R_RUSMOSK", "RUS", "❄", "🎖", "1941"},
    {"R_ISPKONS", "ISP", "📜", "🇪🇸", "1978"},
    {"R_RUSKONS", "RUS", "📜", "🇷🇺", "1993"},
    {"R_VYXTIMU", "VYX", "🎂", "🚂", ""},
    {"R_RUSENER", "RUS", "⚡", "💡", ""},
    {"R_RUSSPAS", "RUS", "🚒", "🛟", ""},
    {"R_PASHA00", "ALL", "🥚", "🐣", ""},
    {"R_PRAVERB", "PRA", "🌿", "🫏", ""},
    {"R_PRAKRES", "PRA", "☁", "✨", ""},
    {"R_PRATROI", "PRA", "🌳", "⛪", ""},
    {"R_PRAROZH", "PRA", "⭐", "👼", ""},
    {"R_PRAOBRE", "PRA", "✝", "📖", ""},
    {"R_PRAKREQ", "PRA", "🕊", "💧", ""},
    {"R_PRASRET", "PRA", "🕯", "👶", ""},
    {"R_PRABLAG", "PRA", "👼", "🌸", ""},
    {"R_PRAIOAN", "PRA", "💧", "🌿", ""},
    {"R_PRAPETR", "PRA", "🔑", "🗡", ""},
    {"R_PRAPREO", "PRA", "🍏", "☀", ""},
    {"R_PRAUSPE", "PRA", "🌾", "🕯", ""},
    {"R_PRAUSEK", "PRA", "🍽", "✝", ""},
    {"R_PRAROBO", "PRA", "👶", "🌸", ""},
    {"R_PRAVOZD", "PRA", "✝", "✨", ""},
    {"R_PRAPOKR", "PRA", "🍂", "🧣", ""},
    {"R_PRAVVED", "PRA", "⛪", "👧", ""},
    {"R_KATSRET", "KAT", "🕯", "🥞", ""},
    {"R_KATBLAG", "KAT", "👼", "🌷", ""},
    {"R_KATPREO", "KAT", "⛰", "✨", ""},
    {"R_KATROBO", "KAT", "👶", "🌟", ""},
    {"R_KATSVJA", "KAT", "😇", "🕯", ""},
    {"R_KATSOCH", "KAT", "🌟", "🎁", ""},
    {"R_KATROZH", "KAT", "🎅", "🎄", ""},
}};

// Entry k is drawn for the name "R_" plus k + 1 in two digits, so "R_01" is the first entry and
// "R_12" the last.
constexpr std::array<const char *, 12> ZodiacSigns{"♈", "♉", "♊", "♋", "♌", "♍", "♎", "♏", "♐", "♑", "♒", "♓"};

// One year-cycle card; unlike the holidays, every animal card shares the same cream field and red
// frame.
struct AnimalArt {
    const char *name;
    const char *emoji;
    const char *sign; // the animal's character of the earthly branches
};
// AddCalendarPack lists these in this order, right after the zodiac names.
constexpr std::array<AnimalArt, 12> Animals{{
    {"R_VOSKRIS", "🐀", "子"}, {"R_VOSBULL", "🐂", "丑"}, {"R_VOSTIGR", "🐅", "寅"}, {"R_VOSRABB", "🐇", "卯"},
    {"R_VOSDRAG", "🐉", "辰"}, {"R_VOSSNAK", "🐍", "巳"}, {"R_VOSHORS", "🐎", "午"}, {"R_VOSKOZA", "🐐", "未"},
    {"R_VOSMONK", "🐒", "申"}, {"R_VOSPETU", "🐓", "酉"}, {"R_VOSDOG0", "🐕", "戌"}, {"R_VOSPIG0", "🐖", "亥"},
}};
// clang-format on

// The frame colour and the light field of a tag.
struct TagColours {
    // Pen colour of the card's 2-pixel border and of its label text.
    QColor frame;
    // Top colour of the card's vertical gradient; the bottom is the same colour darkened.
    QColor field;
};

// Compares the whole tag exactly, case included; "RU-" borrows the "RUS" pair, and any tag not
// listed, not just "ALL", falls through to the final return.
TagColours ColoursOf(const QString &tag)
{
    if (tag == QLatin1String("RUS") || tag == QLatin1String("RU-"))
        return {QColor(190, 30, 40), QColor(255, 236, 236)};
    if (tag == QLatin1String("USA"))
        return {QColor(30, 50, 120), QColor(230, 238, 255)};
    if (tag == QLatin1String("FRA"))
        return {QColor(20, 70, 170), QColor(236, 242, 255)};
    if (tag == QLatin1String("ISP"))
        return {QColor(200, 140, 0), QColor(255, 244, 210)};
    if (tag == QLatin1String("DEU"))
        return {QColor(40, 40, 40), QColor(255, 240, 200)};
    if (tag == QLatin1String("ENG"))
        return {QColor(0, 90, 50), QColor(232, 250, 236)};
    if (tag == QLatin1String("PRA"))
        return {QColor(170, 120, 20), QColor(255, 248, 220)};
    if (tag == QLatin1String("KAT"))
        return {QColor(110, 40, 140), QColor(246, 236, 255)};
    if (tag == QLatin1String("VYX"))
        return {QColor(220, 60, 140), QColor(255, 232, 244)};
    return {QColor(30, 120, 170), QColor(228, 246, 255)}; // "ALL"
}

// Every pixel starts fully transparent, so whatever a painter leaves untouched stays see-through
// in the final PNG.
QImage canvas(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// SmoothPixmapTransform matters here because drawEmoji scales a large glyph image down with
// drawImage.
void setup(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// A pixel size, not a point size, so the glyph's height does not depend on the screen's DPI.
QFont emojiFont(int pixels)
{
    QFont f(QStringLiteral("Noto Color Emoji"));
    f.setPixelSize(pixels);
    return f;
}

QFont labelFont(int pixels)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

// The emoji drawn into a square; the font's bitmaps are large, so it is drawn
// big and scaled down smoothly, which keeps the small pictures crisp.
void drawEmoji(QPainter &p, const QRectF &box, const char *emoji)
{
    // The glyph is drawn at 96 pixels on a 128-pixel square; the 32 extra pixels leave room for a
    // glyph that spills past its nominal size.
    const int big = 96;
    QImage glyph = canvas(QSize(big + 32, big + 32));
    {
        QPainter g(&glyph);
        setup(g);
        g.setFont(emojiFont(big));
        g.drawText(glyph.rect(), Qt::AlignCenter, QString::fromUtf8(emoji));
    }
    // Trim to what was drawn, so every emoji fills its box alike.
    QRect used;
    // Unions every pixel with alpha above 8 into one bounding box, so faint antialiasing haze does
    // not widen it; this reads all 16,384 pixels for each emoji.
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (qAlpha(glyph.pixel(x, y)) > 8)
                used |= QRect(x, y, 1, 1);
    // An empty box means nothing visible was drawn, for example an empty string or a glyph the
    // font lacks; the target box then stays blank.
    if (used.isEmpty())
        return;
    const QImage trimmed = glyph.copy(used);
    // Fits the trimmed glyph in the box keeping its aspect: a 100 x 80 glyph in the 42 x 40 main
    // box scales by min(0.42, 0.5) to 42 x 33.6, and the next line centres it on the box centre
    // (27, 25), at (6, 8.2).
    QSizeF fit = QSizeF(trimmed.size()).scaled(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center().x() - fit.width() / 2, box.center().y() - fit.height() / 2, fit.width(), fit.height());
    p.drawImage(target, trimmed);
}

// Card layout on 54 x 70: main emoji across the top, second emoji at the lower right, label at the
// lower left beside it.
QImage holidayPicture(const HolidayArt &art)
{
    QImage image = canvas(PictureSize);
    QPainter p(&image);
    setup(p);
    const TagColours colours = ColoursOf(QString::fromLatin1(art.tag));
    // Half-pixel offsets put 1-pixel edges on pixel centres; the card is then shrunk by one more
    // pixel so the 2-pixel frame stays inside the image.
    const QRectF card(0.5, 0.5, PictureSize.width() - 1, PictureSize.height() - 1);
    QLinearGradient field(card.topLeft(), card.bottomLeft());
    field.setColorAt(0, colours.field);
    // darker(112) divides the brightness by 1.12, giving a slight shading from top to bottom.
    field.setColorAt(1, colours.field.darker(112));
    p.setPen(QPen(colours.frame, 2));
    p.setBrush(field);
    p.drawRoundedRect(card.adjusted(1, 1, -1, -1), 5, 5);
    drawEmoji(p, QRectF(6, 5, 42, 40), art.main);
    drawEmoji(p, QRectF(31, 46, 19, 19), art.second);
    const QString label = QString::fromUtf8(art.label);
    if (!label.isEmpty()) {
        // Four characters or more get 9 pixels, otherwise 11: "1944" takes 9 and "MLK" 11; size()
        // counts UTF-16 units.
        p.setFont(labelFont(label.size() > 3 ? 9 : 11));
        p.setPen(colours.frame);
        p.drawText(QRectF(3, 47, 29, 18), Qt::AlignCenter, label);
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Every animal card shares one cream gradient and red frame; only the emoji and the sign below it
// change.
QImage animalPicture(const AnimalArt &art)
{
    QImage image = canvas(PictureSize);
    QPainter p(&image);
    setup(p);
    // Inset by 1.5 on every side so the outer half of the 2-pixel pen stays inside the 54 x 70
    // image.
    const QRectF card(1.5, 1.5, PictureSize.width() - 3, PictureSize.height() - 3);
    QLinearGradient field(card.topLeft(), card.bottomLeft());
    field.setColorAt(0, QColor(255, 246, 214));
    field.setColorAt(1, QColor(250, 214, 150));
    p.setPen(QPen(QColor(180, 30, 30), 2));
    p.setBrush(field);
    p.drawRoundedRect(card, 5, 5);
    drawEmoji(p, QRectF(5, 5, 44, 40), art.emoji);
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(180, 30, 30));
    // The sign is centred across the full card width in the band from y 45 to 67, under the 44 x
    // 40 emoji box.
    p.drawText(QRectF(0, 45, PictureSize.width(), 22), Qt::AlignCenter, QString::fromUtf8(art.sign));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// sign is the 0-based index into ZodiacSigns, so callers pass 0 to 11.
QImage zodiacPicture(int sign)
{
    QImage image = canvas(ZodiacSize);
    QPainter p(&image);
    setup(p);
    // A 26 x 26 square starting at y 2 inside the 26 x 30 image, leaving 2 pixels clear above and
    // below the emoji.
    drawEmoji(p, QRectF(0, 2, ZodiacSize.width(), ZodiacSize.width()), ZodiacSigns[size_t(sign)]);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A leaf of a tear-off desk calendar: a red binding with two rings over a
// paper page with a soft shadow; the day, month and pictures go on it.
QImage pageBase()
{
    // Painted in layers: the translucent shadow, the paper over it, which leaves the shadow
    // showing mainly past its right edge, then the binding, then the rings, each covering the one
    // before.
    QImage image = canvas(PageSize);
    QPainter p(&image);
    setup(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(QRectF(2, 3, 57, 96), 4, 4);
    QLinearGradient paper(0, 0, 0, PageSize.height());
    paper.setColorAt(0, QColor(255, 255, 250));
    paper.setColorAt(1, QColor(236, 232, 220));
    p.setBrush(paper);
    p.setPen(QPen(QColor(150, 140, 120), 1));
    p.drawRoundedRect(QRectF(0.5, 4.5, 57, 94), 4, 4);
    QLinearGradient binding(0, 4, 0, 18);
    binding.setColorAt(0, QColor(210, 40, 40));
    binding.setColorAt(1, QColor(140, 16, 20));
    p.setBrush(binding);
    p.setPen(Qt::NoPen);
    // The rounded rectangle plus a plain rectangle over its lower half give rounded top corners
    // and square bottom ones; simplified() merges them into one outline, since with the path's
    // default odd-even fill the overlap would stay unfilled.
    QPainterPath top;
    top.addRoundedRect(QRectF(0.5, 4.5, 57, 15), 4, 4);
    top.addRect(QRectF(0.5, 12, 57, 7.5));
    p.drawPath(top.simplified());
    // Rings at x 14 and 44: a dark hole, then a light arc over its upper half (Qt angles are in
    // sixteenths of a degree, so 180 * 16 is a half turn) reaching up to the image's top edge at y
    // 0.
    for (const int x : {14, 44}) {
        p.setBrush(QColor(60, 60, 60));
        p.drawEllipse(QPointF(x, 9), 2.5, 2.5);
        p.setPen(QPen(QColor(200, 200, 210), 2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(x - 3, 0, 6, 10), 0, 180 * 16);
        // The pen goes back to none so the next ring's hole has no outline; the brush is reset at
        // the top of each pass.
        p.setPen(Qt::NoPen);
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Names in table order, 85 of them; AddCalendarPack takes the holiday part of its list from here.
QStringList CalendarHolidayPictures()
{
    QStringList names;
    for (const HolidayArt &art : Holidays)
        names << QString::fromLatin1(art.name);
    return names;
}

// Checks the page, then the zodiac, then the animals, then the holidays, so a name present in two
// families gets the earlier one. Zodiac names are rebuilt on each call with two-digit zero
// padding: sign 0 gives "R_01" and sign 11 gives "R_12".
QImage RenderCalendarPicture(const QString &name)
{
    if (name == QLatin1String("R_BASE"))
        return pageBase();
    for (int sign = 0; sign < 12; ++sign)
        if (name == QStringLiteral("R_%1").arg(sign + 1, 2, 10, QLatin1Char('0')))
            return zodiacPicture(sign);
    for (const AnimalArt &art : Animals)
        if (name == QLatin1String(art.name))
            return animalPicture(art);
    for (const HolidayArt &art : Holidays)
        if (name == QLatin1String(art.name))
            return holidayPicture(art);
    // A name outside all four families yields a null QImage.
    return {};
}

// Builds 1 + 12 + 12 + 85 = 110 names and renders each through RenderCalendarPicture, so the
// zodiac name format here must match the one that function tests.
void AddCalendarPack(const PackSink &sink)
{
    QStringList names{QStringLiteral("R_BASE")};
    for (int sign = 1; sign <= 12; ++sign)
        names << QStringLiteral("R_%1").arg(sign, 2, 10, QLatin1Char('0'));
    for (const AnimalArt &art : Animals)
        names << QString::fromLatin1(art.name);
    names << CalendarHolidayPictures();
    for (const QString &name : names)
        sink(QStringLiteral("RCDATA"), name, EncodeImage(RenderCalendarPicture(name), "PNG"));
}

} // namespace halvane::art
