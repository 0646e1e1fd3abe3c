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
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void setup(QPainter &p)
{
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
    const QColor lamp = on ? QColor(60, 230, 80) : QColor(230, 50, 40);
    QRadialGradient glow(QPointF(40, 45), 22);
    glow.setColorAt(0, lamp.lighter(150));
    glow.setColorAt(0.6, lamp);
    glow.setColorAt(1, lamp.darker(250));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(40, 45), 18, 18);
    QLinearGradient key(0, on ? 60 : 20, 0, on ? 20 : 60);
    key.setColorAt(0, QColor(210, 210, 215));
    key.setColorAt(1, QColor(120, 120, 128));
    p.setBrush(key);
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    p.drawRoundedRect(QRectF(78, 18, 50, 54), 6, 6);
    p.setPen(QPen(QColor(30, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    // The power symbol on the key.
    p.drawArc(QRectF(91, 33, 24, 24), 120 * 16, 300 * 16);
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
    for (int bar = 0; bar < 10; ++bar) {
        const double h = 6 + bar * 2;
        const QRectF r(4 + bar * 7, 26 - h, 5, h);
        const QColor lit = bar < 6 ? QColor(70, 220, 90) : bar < 8 ? QColor(240, 210, 40) : QColor(240, 70, 50);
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
    frame.addRoundedRect(QRectF(1, 1, 178, 178), 10, 10);
    frame.addRect(QRectF(15, 15, 150, 150));
    p.drawPath(frame);
    return image;
}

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
    QString emoji;
    for (int i = 0; i < 2; ++i)
        emoji += QString::fromUcs4(std::array<char32_t, 1>{char32_t(0x1F1E6 + (letters[i] - 'A'))}.data(), 1);
    QImage big = canvas(136, 136);
    {
        QPainter p(&big);
        setup(p);
        QFont f(QStringLiteral("Noto Color Emoji"));
        f.setPixelSize(96);
        p.setFont(f);
        p.drawText(big.rect(), Qt::AlignCenter, emoji);
    }
    QRect used;
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            if (qAlpha(big.pixel(x, y)) > 200)
                used |= QRect(x, y, 1, 1);
    QImage image = canvas(14, 12);
    QPainter p(&image);
    setup(p);
    if (!used.isEmpty())
        p.drawImage(QRect(0, 0, 14, 12), big.copy(used));
    return image;
}

} // namespace

void AddRadioPack(const PackSink &sink)
{
    const QString type = QStringLiteral("RCDATA");
    sink(type, QStringLiteral("RRADIO_MAING"), png(powerSwitch(true)));
    sink(type, QStringLiteral("RRADIO_MAINR"), png(powerSwitch(false)));
    for (int step = 0; step <= 10; ++step)
        sink(type, QStringLiteral("RRADIO_VOLUME%1").arg(step, 2, 10, QLatin1Char('0')), png(volumeStep(step)));
    sink(type, QStringLiteral("RRADIO_RAMKA"), png(logoFrame()));
    sink(type, QStringLiteral("RRADIO_LOGO_AVTORADIO"), png(emojiLogo("📻", "🚗", QColor(30, 60, 150), QStringLiteral("AUTO RADIO"))));
    sink(type, QStringLiteral("RRADIO_LOGO_RADIOUN"), png(emojiLogo("📻", "❔", QColor(90, 90, 100), QStringLiteral("RADIO"))));
    for (const auto &[code, letters] : Flags)
        sink(type, QStringLiteral("RFLAG_") + QLatin1String(code), png(flag(letters)));
    sink(type, QStringLiteral("RRADIO_LOGO_HALVANE"), png(emojiLogo("📻", "🃏", QColor(20, 110, 60), QStringLiteral("HALVANE TEST"))));
}

} // namespace halvane::art
