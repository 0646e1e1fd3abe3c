/*
 * Paints a custom push button. paintButton builds the face in an offscreen image from left-end,
 * right-end and middle pieces, which piece() loads for the height and Nuvo flag and tints by
 * colour and lightness. When the middle piece is missing it falls back to a code-drawn gradient.
 * Then it adds the glyph, the caption (shrunk by captionFont to fit), the OnDrawButton callback
 * and the focus marks. paintEvent and renderFace both go through paintButton. The setters and the
 * hover, focus and change events only store state and ask for a repaint.
 */
#include "TVyxCardsButton.h"

#include "Dictionary.h"
#include "TextDrawing.h"

#include "CardImages.h"
#include "ScaleState.h"
#include "platform/ResourceRegistry.h"

#include <QEnterEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace halvane {

TVyxCardsButton::TVyxCardsButton(QWidget *parent) : TVyxCardsButton(QString(), parent) {}

TVyxCardsButton::TVyxCardsButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    resize(100, 30);
    // Hover and mouse tracking are switched on so the widget hears about the mouse moving over it,
    // which drives m_mouseInside.
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
}

void TVyxCardsButton::setColorSB(TColorSB value)
{
    // Each setter returns early on an unchanged value, so it asks for no repaint.
    if (value == m_colorSB)
        return;
    m_colorSB = value;
    update();
}

void TVyxCardsButton::setHeightSB(THeightSB value)
{
    if (value == m_heightSB)
        return;
    m_heightSB = value;
    // Only the height changes: D30 gives 30, D45 gives 45 and anything else gives 60.
    resize(width(), value == THeightSB::D30 ? 30 : value == THeightSB::D45 ? 45 : 60);
    update();
}

void TVyxCardsButton::setKLightSB(int percent)
{
    // Clamped to 0..255 despite the parameter name; for example, 300 becomes 255 and -5 becomes 0.
    percent = std::clamp(percent, 0, 255);
    if (percent == m_kLightSB)
        return;
    m_kLightSB = percent;
    update();
}

void TVyxCardsButton::SetButtonStyle(bool isDefault)
{
    if (isDefault == m_isDefault)
        return;
    m_isDefault = isDefault;
    // repaint rather than update, so the new look shows at once.
    repaint();
}

QColor TVyxCardsButton::captionColour() const
{
    const QColor fontColour = palette().color(QPalette::ButtonText);
    if (!isEnabled())
        return GrayDis ? QColor(192, 192, 192) : fontColour;
    return LightFont && m_mouseInside ? ColorMouse : fontColour;
}

QRect TVyxCardsButton::captionRoom() const
{
    // Between the lozenge's rounded ends, less the glyph's side when there is one.
    const int h = height();
    const int heightIndex = HeightIndexOf(h);
    const int cap = CapWidthFor(h);
    // Insets the room by half a cap plus 2 px on each side and by 1 px top and bottom. For a
    // 100-wide button with a cap of 20, the room runs from x 12 to 87.
    QRect room = rect().adjusted(cap / 2 + 2, 1, -(cap / 2 + 2), -1);
    // A glyph narrows the room only when Margin is not -1 and an icon is set. The gap added to the
    // icon width depends on the height index.
    if (Margin != -1 && !icon().isNull()) {
        const int extra = iconSize().width()
            + (heightIndex == 0 ? cap + 10 : heightIndex == 1 ? 25 : heightIndex == 2 ? 28 : 30);
        if (Layout == GlyphLayout::Left)
            room.setLeft(extra);
        else if (Layout == GlyphLayout::Right)
            room.setRight(width() - 1 - extra);
    }
    return room;
}

QFont TVyxCardsButton::captionFont() const
{
    // A caption too wide for the button is written smaller rather than cut
    // off; a caption of two lines (a "\n\r" in its phrase) also fits the height.
    const QString lines = DisplayLines(text());
    const QRect room = captionRoom();
    // FontToFit handles the width first. Then a multi-line caption loses 1 px or 1 pt at a time
    // while its lines exceed the room height by more than 2, never going below size 6.
    QFont f = FontToFit(font(), lines, room.width());
    const int count = int(lines.count(QLatin1Char('\n'))) + 1;
    while (count > 1 && QFontMetrics(f).height() * count > room.height() + 2) {
        // Qt reports -1 for whichever unit the font was not set in, so this picks the unit
        // actually used.
        const int size = f.pixelSize() > 0 ? f.pixelSize() : f.pointSize();
        if (size <= 6)
            break;
        if (f.pixelSize() > 0)
            f.setPixelSize(size - 1);
        else
            f.setPointSize(size - 1);
    }
    return f;
}

QImage TVyxCardsButton::piece(char part) const
{
    QImage png;
    png.loadFromData(ResourceRegistry::instance().data(ResourceType::RcData, ButtonPieceName(height(), Nuvo, part)));
    png = png.convertToFormat(QImage::Format_ARGB32);
    // The red pieces are used untinted when the colour is DRed and the lightness is 0; any other
    // combination is recoloured in place.
    if (m_colorSB != TColorSB::DRed || m_kLightSB != 0)
        TintButtonImage(png, m_colorSB, Nuvo, m_kLightSB);
    return png;
}

void TVyxCardsButton::paintDrawnFace(QPainter &p, int w, int h) const
{
    // The classic red lozenge, light at the top and deep below, in the button's tint.
    const auto tint = [this](QRgb red) { return QColor(TintButtonColour(red, m_colorSB, m_kLightSB)); };
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, tint(qRgb(0xE8, 0xAD, 0xAD)));
    g.setColorAt(0.45, tint(qRgb(0xB0, 0x50, 0x50)));
    g.setColorAt(0.5, tint(qRgb(0x88, 0x00, 0x00)));
    g.setColorAt(1, tint(qRgb(0xEE, 0x00, 0x00)));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(tint(qRgb(0x80, 0x00, 0x00)), 1));
    p.setBrush(g);
    // A radius of half the smaller side minus 1 makes the ends fully round. For example, 100x30
    // gives radius 14 on a 98x28 rect offset by half a pixel, so the 1 px outline lands on whole
    // pixels.
    const double radius = std::min(h, w) / 2.0 - 1;
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 2, h - 2), radius, radius);
}

void TVyxCardsButton::paintButton(QPainter &p, ItemState state) const
{
    const int w = width(), h = height();
    const int heightIndex = HeightIndexOf(h);
    const int cap = CapWidthFor(h);
    // The face is built offscreen so that the whole face can be shifted by one pixel while
    // pressed.
    QImage work(w, h, QImage::Format_ARGB32_Premultiplied);
    work.fill(Qt::transparent);
    const QImage middle = piece('2');
    // Heights below 2 paint no face, because the pieces are drawn h - 1 tall and the row fill
    // stops at h - 2.
    if (h >= 2 && middle.isNull()) {
        // Without its pieces the button still shows a face under its caption.
        QPainter wp(&work);
        paintDrawnFace(wp, w, h);
    } else if (h >= 2) {
        QPainter wp(&work);
        wp.setRenderHint(QPainter::SmoothPixmapTransform, Smooth);
        // Each end is stretched to cap x (h - 1). Only at height index 0 with Smooth is it first
        // resampled with ResamplePng and then drawn unscaled.
        const auto drawEnd = [&](const QImage &end, int x) {
            if (heightIndex != 0) {
                wp.drawImage(QRect(x, 0, cap, h - 1), end);
            } else if (Smooth) {
                QImage resized = end;
                ResamplePng(resized, cap, h - 1);
                wp.drawImage(x, 0, resized);
            } else {
                wp.drawImage(QRect(x, 0, cap, h - 1), end);
            }
        };
        drawEnd(piece('L'), 0);
        drawEnd(piece('R'), w - cap - 1);
        // The middle piece is stretched at index 0, for DCards and in Nuvo. Otherwise each row up
        // to h - 2 is filled with its own tinted colour from ButtonRowColours, and the fill is
        // skipped when the button is too narrow to leave space between the ends.
        if (heightIndex == 0 || m_colorSB == TColorSB::DCards || Nuvo) {
            wp.drawImage(QRect(cap, 0, std::max(0, w - 2 * cap), h - 1), middle);
        } else {
            const std::vector<QRgb> &rows = ButtonRowColours(h);
            for (int r = 0; r <= h - 2 && r < int(rows.size()); ++r)
                if (w - cap - 1 > cap)
                    wp.fillRect(QRect(cap, r, w - cap - 1 - cap, 1), QColor(TintButtonColour(rows[size_t(r)], m_colorSB, m_kLightSB)));
        }
        const QPixmap glyph = icon().isNull() ? QPixmap() : icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
        // A Top glyph is never drawn. A Bottom glyph is centred horizontally like any layout other
        // than Left or Right.
        if (!glyph.isNull() && Layout != GlyphLayout::Top) {
            const int gw = glyph.width(), gh = glyph.height();
            // Rounds half to even; for example, h 30 and a 16 px glyph give (30 - 16 - 1) / 2 =
            // 6.5, which rounds to 6.
            const int gy = RoundHalfEven((h - gh - 1) / 2.0);
            const int inset = heightIndex == 0 ? RoundHalfEven(1.6 * cap) : heightIndex == 1 ? 15 : heightIndex == 2 ? 18 : 20;
            int gx = RoundHalfEven((w - gw) / 2.0);
            if (Layout == GlyphLayout::Left)
                gx = inset;
            else if (Layout == GlyphLayout::Right)
                gx = w - gw - inset;
            wp.drawPixmap(gx, gy, glyph);
        }
    }
    const int shift = state.selected ? 1 : 0;
    p.drawImage(shift, shift, work);

    // The caption.
    QRect caption = rect().translated(shift, shift);
    // The rect handed to OnDrawButton keeps the press shift but not the Nuvo lift or the glyph
    // narrowing.
    const QRect reported = caption;
    if (Nuvo)
        caption.adjust(0, -1, 0, -1);
    int flags = Qt::AlignCenter;
    // With a glyph the caption is left-aligned and moved off the glyph by the icon width plus the
    // same height-dependent gap as captionRoom.
    if (Margin != -1 && !icon().isNull()) {
        flags = Qt::AlignLeft | Qt::AlignVCenter;
        const int extra = iconSize().width()
            + (heightIndex == 0 ? cap + 10 : heightIndex == 1 ? 25 : heightIndex == 2 ? 28 : 30);
        if (Layout == GlyphLayout::Left)
            caption.setLeft(caption.left() + extra);
        else if (Layout == GlyphLayout::Right)
            caption.setRight(caption.right() - extra);
    }
    const QString lines = DisplayLines(text());
    // A caption without a line break is forced onto a single line.
    if (!lines.contains(QLatin1Char('\n')))
        flags |= Qt::TextSingleLine;
    p.setFont(captionFont());
    p.setPen(captionColour());
    p.setBackgroundMode(Qt::TransparentMode);
    p.drawText(caption, flags, lines);
    // paintButton is const, so the const is cast away to hand the callback a mutable button.
    if (OnDrawButton)
        OnDrawButton(const_cast<TVyxCardsButton *>(this), reported, state);

    // Focus marks on the focused default button.
    if (!(state.focus && Kontur))
        return;
    const int c = shift;
    // Crisp one-pixel marks, like the rest of the button.
    p.setRenderHint(QPainter::Antialiasing, false);
    if (!Nuvo) {
        int gx = 0, gy = 0, corner = 0;
        // At height index 0 the inset scales with the height; for example, h 30 gives b = 4, so gy
        // is 4 and the corner radius is 4.
        switch (heightIndex) {
        case 1: gx = 7; gy = 4; corner = 7; break;
        case 2: gx = 9; gy = 5; corner = 9; break;
        case 3: gx = 11; gy = 6; corner = 11; break;
        default: {
            const int b = h <= 20 ? 3 : h <= 30 ? 4 : h <= 60 ? 5 : 6;
            gx = RoundHalfEven(0.8 * cap);
            gy = b;
            corner = 2 * b;
            break;
        }
        }
        p.setPen(QColor(FocusOutlineColour(m_colorSB)));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(c + gx, c + gy, w - 2 * gx - 1, h - 2 * gy - 1), corner / 2.0, corner / 2.0);
    } else {
        // Nuvo shows two dots instead of an outline. For example, h 45 gives 5 px dots, both
        // centred vertically and set in by e from each end.
        const int d = h <= 20 ? 3 : h <= 30 ? 4 : h <= 45 ? 5 : h <= 60 ? 6 : 7;
        const int e = heightIndex == 1 ? 10 : heightIndex == 2 ? 13 : heightIndex == 3 ? 15 : cap;
        const int top = c + RoundHalfEven(h / 2.0 - d / 2.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(FocusDotColour(m_colorSB)));
        p.drawEllipse(QRect(c + e, top, d, d));
        p.drawEllipse(QRect(w + c - e - d, top, d, d));
    }
}

QImage TVyxCardsButton::renderFace(bool pressed) const
{
    QImage face(size(), QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    QPainter p(&face);
    // Uses the same state as paintEvent, except that the pressed flag comes from the caller rather
    // than from isDown.
    paintButton(p, ItemState{pressed, !isEnabled(), hasFocus() || m_isDefault});
    return face;
}

void TVyxCardsButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A window's focused button is its default-looking one, so the focus alone
    // brings the marks; SetButtonStyle(true) shows them without the focus.
    paintButton(p, ItemState{isDown(), !isEnabled(), hasFocus() || m_isDefault});
}

void TVyxCardsButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    m_mouseInside = true;
    // The immediate repaint updates the caption colour before mouseEntered is emitted.
    repaint();
    Q_EMIT mouseEntered();
}

void TVyxCardsButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    m_mouseInside = false;
    repaint();
    Q_EMIT mouseLeft();
}

void TVyxCardsButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A fast second click is a second press.
    mousePressEvent(event);
}

void TVyxCardsButton::focusInEvent(QFocusEvent *event)
{
    QPushButton::focusInEvent(event);
    update();
}

void TVyxCardsButton::focusOutEvent(QFocusEvent *event)
{
    QPushButton::focusOutEvent(event);
    update();
}

void TVyxCardsButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    // An enabled change alters the caption colour and the glyph mode, and a font change alters
    // captionFont, so both need a repaint.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange)
        update();
}

} // namespace halvane
