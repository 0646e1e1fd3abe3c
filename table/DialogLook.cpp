/*
 * Builds each auxiliary dialog's appearance from the settings. Current picks one of four looks,
 * and Apply sizes the dialog from that look's heights, sets its palette, puts a header picture
 * into Image0, styles the buttons and starts or stops a direct-child DialogIcon48. Header draws a
 * stored picture when one exists and otherwise paints its own gradients, frames and ribbons.
 * Pictures are looked up in the resources first, then in the decor pack; the purple look instead
 * lays a full-window JPEG from the pack under the dialog. NeedsWindowPicture rewrites the settings
 * so a dialog whose purple picture is missing falls back to a gray look.
 */
#include "DialogIcon48.h"
#include "DialogLook.h"


#include "TVyxCardsButton.h"
#include "TextDrawing.h"

#include "TouchEffect.h"

#include "settings/Settings.h"
#include "platform/ResourceRegistry.h"
#include "table/Dictionary.h"
#include "table/FontSlots.h"
#include "table/ImageControl.h"
#include "table/PackPictures.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QWidget>

namespace halvane {

namespace {

QImage Picture(const QString &name)
{
    QImage image;
    const ResourceRegistry &registry = ResourceRegistry::instance();
    // Types are tried in this order; a name that is present but fails to decode moves on to the
    // next type.
    for (ResourceType type : {ResourceType::RcData, ResourceType::Jpeg, ResourceType::Bitmap}) {
        if (registry.contains(type, name) && image.loadFromData(registry.data(type, name)))
            return image;
    }
    // The decor pack holds the dialogs' language pictures.
    if (LoadPackPng(name, QStringLiteral("VyxCGraph1.dll"), image))
        return image;
    // A null image tells each caller to paint its own fallback.
    return {};
}

QFont SerifFont(int size, bool bold)
{
    // Index 1 is the second slot, the one FontSlotOf gives for "serif".
    QFont font(QString::fromStdString(CurrentFontSlots()[1].name));
    // The pixel size is at least 6, so a small percent cannot give a zero or negative size.
    font.setPixelSize(std::max(6, FontHeight(size, "serif")));
    font.setBold(bold);
    return font;
}

// Text with a dark shadow one pixel down and right, centred in `rect`.
void ShadowTextCentred(QPainter &p, const QRectF &rect, const QString &text, const QColor &colour)
{
    // The shadow is drawn first so the coloured text paints over it.
    p.setPen(QColor(40, 20, 0));
    p.drawText(rect.translated(2, 2), Qt::AlignHCenter | Qt::AlignTop, text);
    p.setPen(colour);
    p.drawText(rect, Qt::AlignHCenter | Qt::AlignTop, text);
}

// The room for the title on the aristocratic header's band.
double AristocraticTitleWidth(double headerWidth) { return headerWidth * 0.8 - 8; }

// Our own drawing of the headers, used where a picture is not available.
void DrawConcise(QPainter &p, const QRectF &r, const DialogLookParts &parts)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(250, 250, 250));
    g.setColorAt(1, QColor(200, 200, 205));
    // The fill and the 2-pixel outline use the same rect inset by 1, so the outline stays inside
    // the image.
    p.fillPath([&] { QPainterPath path; path.addRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8); return path; }(), g);
    p.setPen(QPen(QColor(128, 0, 0), 2));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8);
    // The title's room is the header's width less 12 on each side.
    p.setFont(FontToFit(SerifFont(30, true), parts.title, int(r.width()) - 24));
    p.setPen(QColor(128, 0, 0));
    p.drawText(r, Qt::AlignCenter, parts.title);
}

void DrawAristocratic(QPainter &p, const QRectF &r, const DialogLookParts &parts)
{
    // The cap picture is looked up on every call; without it the painted red band with two gold
    // frames stands in.
    const QImage cap = Picture(QStringLiteral("GCap300"));
    if (!cap.isNull()) {
        p.drawImage(r, cap);
    } else {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(150, 20, 30));
        g.setColorAt(0.5, QColor(95, 0, 10));
        g.setColorAt(1, QColor(60, 0, 5));
        p.fillRect(r, g);
        p.setPen(QPen(QColor(230, 190, 80), 2));
        p.drawRect(r.adjusted(3, 3, -4, -4));
        p.setPen(QPen(QColor(230, 190, 80), 1));
        p.drawRect(r.adjusted(7, 7, -8, -8));
    }
    // The title in upper case, made smaller when it is wider than the band:
    // the band's lower edge curves up at its ends, so the letters keep to
    // its middle part.
    QFont font = SerifFont(40, true);
    const QString title = parts.title.toUpper();
    const double band = AristocraticTitleWidth(r.width());
    // Shrinks one pixel at a time and stops at 12, so a title still too wide at 12 is drawn
    // anyway.
    while (font.pixelSize() > 12 && QFontMetrics(font).horizontalAdvance(title) > band)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    QRectF textRect = r;
    // The top moves down by half of the shrink so the smaller letters keep the band's middle: with
    // a serif height of 40 and the font cut to 30, the top is 10 + 5 = 15.
    textRect.setTop(10 + (FontHeight(40, "serif") - font.pixelSize()) / 2);
    ShadowTextCentred(p, textRect, title, QColor(255, 255, 0));
}

void DrawRibbons(QPainter &p, const QRectF &r, const DialogLookParts &parts)
{
    const QImage lenta = Picture(parts.ribbon);
    // The title picture's name is ribbonPicture followed by the language code, such as
    // "GFormOptEng".
    const QImage words = Picture(parts.ribbonPicture + DialogLook::ImageLanguageCode());
    // The title picture stands at its offset from the ribbon's corner.
    const QPointF lentaAt((r.width() - (lenta.isNull() ? 280 : lenta.width())) / 2, 0);
    if (!lenta.isNull()) {
        p.drawImage(lentaAt, lenta);
    } else {
        // A red ribbon with folded ends across the header.
        const double w = std::min(r.width() - 20, 420.0), h = r.height() * 0.55, x = (r.width() - w) / 2,
                     y = r.height() * 0.22;
        // The left tail: a band 12 below the ribbon with a notch pointing inward at its middle,
        // partly hidden by the ribbon drawn later.
        QPainterPath tails;
        tails.moveTo(x - 18, y + 12);
        tails.lineTo(x + 22, y + 12);
        tails.lineTo(x + 22, y + h + 12);
        tails.lineTo(x - 18, y + h + 12);
        tails.lineTo(x - 4, y + h / 2 + 12);
        tails.closeSubpath();
        p.fillPath(tails, QColor(120, 0, 0));
        // Translating by the width and scaling x by -1 maps x to width - x, mirroring the left
        // tail into the right one.
        p.fillPath(QTransform().translate(r.width(), 0).scale(-1, 1).map(tails), QColor(120, 0, 0));
        QLinearGradient g(0, y, 0, y + h);
        g.setColorAt(0, QColor(230, 40, 40));
        g.setColorAt(1, QColor(150, 0, 0));
        p.fillRect(QRectF(x, y, w, h), g);
        p.setPen(QPen(QColor(255, 215, 0), 1.5));
        p.drawLine(QPointF(x, y + 4), QPointF(x + w, y + 4));
        p.drawLine(QPointF(x, y + h - 4), QPointF(x + w, y + h - 4));
    }
    if (!words.isNull()) {
        p.drawImage(lentaAt + parts.ribbonOffset, words);
    } else {
        const double w = std::min(r.width() - 20, 420.0);
        p.setFont(FontToFit(SerifFont(30, true), parts.title, int(w) - 24));
        QRectF textRect = r;
        // The text starts 6 below where the painted ribbon's top would be.
        textRect.setTop(r.height() * 0.22 + 6);
        ShadowTextCentred(p, textRect, parts.title, QColor(255, 255, 255));
    }
}

} // namespace

QFont DialogLook::Font(const char *family, int size, bool bold)
{
    // An unknown family gives slot 0, which is raised to slot 1; FontHeight gives 0 for it, so the
    // pixel size becomes 6.
    const int slot = std::max(1, FontSlotOf(family));
    QFont font(QString::fromStdString(CurrentFontSlots()[std::size_t(slot - 1)].name));
    font.setPixelSize(std::max(6, FontHeight(size, family)));
    font.setBold(bold);
    return font;
}

Look DialogLook::Current()
{
    const Settings &s = CurrentSettings();
    // The purple flag wins over DialogDesign.
    if (s.PurpleDialogs)
        return Look::Purple;
    // DialogDesign 1 is concise and 3 is ribbons; any other value, 2 or not, is aristocratic.
    return s.DialogDesign == 1 ? Look::Concise : s.DialogDesign == 3 ? Look::Ribbons : Look::Aristocratic;
}

QString DialogLook::ImageLanguageCode()
{
    static const char *codes[] = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Eng", "Eng"};
    const int k = LanguageIndex();
    // The table has ten entries and both 8 and 9 give "Eng"; any other index gives the first.
    return QString::fromLatin1(codes[k >= 0 && k < 10 ? k : 0]);
}

QColor DialogLook::Background(Look look)
{
    return look == Look::Purple ? QColor(0, 0, 0) : QColor(0xF0, 0xF0, 0xF0);
}

QColor DialogLook::TextColour(Look look)
{
    return look == Look::Purple ? QColor(255, 255, 0) : QColor(0, 0, 0);
}

void DialogLook::StyleButton(QPushButton *button, Look look)
{
    // The card-style buttons paint themselves: the purple look's cards tint and
    // golden caption, or the gray looks' red with a white caption.
    if (auto *card = qobject_cast<TVyxCardsButton *>(button)) {
        const bool purple = look == Look::Purple;
        card->setColorSB(purple ? TColorSB::DCards : TColorSB::DRed);
        card->Nuvo = CurrentSettings().NewButtons; // the program's button look
        card->LightFont = true;
        card->ColorMouse = purple ? QColor(255, 230, 90) : QColor(255, 255, 0);
        QPalette pal = card->palette();
        pal.setColor(QPalette::ButtonText, purple ? QColor(200, 175, 50) : QColor(255, 255, 255));
        card->setPalette(pal);
        // Clearing the stylesheet drops one a different look may have set on an earlier Apply.
        card->setStyleSheet(QString());
        return;
    }
    if (look == Look::Purple) {
        button->setStyleSheet(QStringLiteral(
            "QPushButton { color: rgb(200,175,50); background: qlineargradient(x1:0,y1:0,x2:0,y2:1,"
            "stop:0 rgb(110,40,140), stop:1 rgb(50,10,70)); border: 2px solid rgb(200,175,50);"
            " border-radius: 6px; padding: 2px 8px; }"
            "QPushButton:hover { color: rgb(255,230,90); }"
            "QPushButton:disabled { color: rgb(120,110,90); }"));
    } else {
        button->setStyleSheet(QStringLiteral(
            "QPushButton { color: white; background: qlineargradient(x1:0,y1:0,x2:0,y2:1,"
            "stop:0 rgb(190,30,30), stop:1 rgb(110,0,0)); border: 2px solid rgb(80,0,0);"
            " border-radius: 6px; padding: 2px 8px; }"
            "QPushButton:hover { color: yellow; }"
            "QPushButton:disabled { color: rgb(200,160,160); }"));
    }
}

QImage DialogLook::Header(Look look, const DialogLookParts &parts, int width, int height)
{
    // At least 1 x 1, so a zero size still gives a usable image.
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    image.fill(Background(look));
    // The purple header is a plain black image; with the default header height of 0 for purple,
    // Apply hides Image0 anyway.
    if (look == Look::Purple)
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(0, 0, width, height);
    if (look == Look::Concise) {
        // The concise look prefers the picture named decorWord plus the language code, centred at
        // the top.
        const QImage decor = Picture(parts.decorWord + ImageLanguageCode());
        if (!decor.isNull())
            p.drawImage(QPointF((width - decor.width()) / 2.0, 0), decor);
        else
            DrawConcise(p, r, parts);
    } else if (look == Look::Aristocratic) {
        DrawAristocratic(p, r, parts);
    } else {
        DrawRibbons(p, r, parts);
    }
    return image;
}

void DialogLook::Apply(QWidget *dialog, ImageControl *image0, const QList<QPushButton *> &buttons,
                       const DialogLookParts &parts)
{
    Apply(dialog, image0, buttons, parts, Current());
}

void DialogLook::Apply(QWidget *dialog, ImageControl *image0, const QList<QPushButton *> &buttons,
                       const DialogLookParts &parts, Look look)
{
    // k indexes the per-look arrays in Look order: Concise (1) gives 0 and Purple (4) gives 3.
    const int k = int(look) - 1;
    const int width = look == Look::Purple && parts.purpleWidth > 0 ? parts.purpleWidth : parts.width;
    // The size is fixed only when both the width and that look's height are set; otherwise the
    // dialog keeps its own.
    if (width > 0 && parts.heights[std::size_t(k)] > 0)
        dialog->setFixedSize(width, parts.heights[std::size_t(k)]);
    QPalette pal = dialog->palette();
    pal.setColor(QPalette::Window, Background(look));
    pal.setColor(QPalette::WindowText, TextColour(look));
    // The purple look: the decor pack's window picture at (0, 0), black beyond it.
    const QImage window = look == Look::Purple ? WindowPicture(parts, dialog->size()) : QImage();
    if (!window.isNull())
        pal.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(window)));
    dialog->setPalette(pal);
    dialog->setAutoFillBackground(true);
    if (image0) {
        const int h = parts.headerHeights[std::size_t(k)];
        // A header height of 0 hides Image0 for that look.
        image0->setVisible(h > 0);
        if (h > 0) {
            image0->setPicture(Header(look, parts, parts.headerWidth, h));
            image0->move(5, 5);
        }
    }
    for (QPushButton *b : buttons) {
        StyleButton(b, look);
        TouchEffect::Attach(b);
    }
    // The purple look's animated icon, on the dialog's own Timer48.
    if (auto *icon = dialog->findChild<DialogIcon48 *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (look == Look::Purple)
            icon->Start(parts.iconStrip, parts.iconFrames, parts.iconAt, window);
        else
            icon->Stop();
    }
}

bool DialogLook::NeedsWindowPicture(const QString &windowPicture)
{
    Settings &s = CurrentSettings();
    QImage picture;
    // False when purple is not chosen or when the pack supplies the picture; the settings stay
    // unchanged then.
    if (!s.PurpleDialogs || LoadPackJpeg(windowPicture, QStringLiteral("VyxCGraph1.dll"), picture))
        return false;
    // The settings are changed in place, so every later Current returns Aristocratic.
    s.PurpleDialogs = false;
    s.DialogDesign = 2;
    return true;
}

QImage DialogLook::WindowPicture(const DialogLookParts &parts, QSize size)
{
    // An empty windowPicture falls back to the ribbon picture's name.
    const QString name = parts.windowPicture.isEmpty() ? parts.ribbonPicture : parts.windowPicture;
    QImage picture;
    if (name.isEmpty() || !LoadPackJpeg(name, QStringLiteral("VyxCGraph1.dll"), picture))
        return {};
    // At least 1 x 1, so a zero-sized dialog still gets an image to paint on.
    QImage window(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    window.fill(Background(Look::Purple));
    QPainter p(&window);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A picture made for another size is fitted to the window, so its frame
    // runs along the window's edges rather than being cut or leaving a strip.
    if (picture.size() == window.size())
        p.drawImage(0, 0, picture);
    else
        p.drawImage(window.rect(), picture);
    QImage title;
    // The title PNG, named like the picture plus the language code, is drawn unscaled at (0, 0),
    // over the picture that may have been stretched.
    if (parts.windowTitle && LoadPackPng(name + ImageLanguageCode(), QStringLiteral("VyxCGraph1.dll"), title))
        p.drawImage(0, 0, title);
    return window;
}

} // namespace halvane
