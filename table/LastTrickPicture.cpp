/*
 * Builds the last-trick overlay as one image from the supplied background piece: it dims the whole
 * piece, writes a shadowed title, then for each seat holding a card draws the card at the slot
 * TrickSlot gives the live trick area, lays a name band along its foot, and frames the trick's
 * winner in gold.
 */
#include "LastTrickPicture.h"

#include "FontSlots.h"
#include "ScaleState.h"
#include "TableArt.h"
#include "TableGeometry.h"
#include "TablePainting.h"
#include "TextDrawing.h"
#include "phrases/GameTablePhrases.h"
#include "Dictionary.h"

#include <QPainter>

#include <algorithm>

namespace halvane {

QRect LastTrickPicture::CardRect(int seat)
{
    const ScaleState &scale = CurrentScale();
    // TrickSlot keeps the cards where they lay in the live trick area.
    return QRect(TrickSlot(seat), QSize(scale.cardWidth, scale.cardHeight));
}

QImage LastTrickPicture::Draw(const QImage &under, const TableArt &art, const SeatCards &cards,
                              const SeatNames &names, int winner)
{
    QImage image = under.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Dimmed, so it never passes for the trick being played.
    p.fillRect(image.rect(), QColor(0, 0, 0, 150));

    // At least 2 pixels at small scales.
    const int line = std::max(2, Scaled(3));
    p.setFont(SlotFont(1, FontHeight(std::max(9, Scaled(14)), "serif"), true));
    ShadowText(Phrase(ph::LastTrick), 0, image.width(), 'c', QColor(255, 255, 200), p, std::max(1, Scaled(2)));

    const int bandHeight = std::max(12, Scaled(17));
    for (int seat = 1; seat <= 3; ++seat) {
        const Card card = cards[size_t(seat)];
        // Seats with no card get neither card nor band.
        if (card.isEmpty())
            continue;
        const QRect place = CardRect(seat);
        art.drawCard(p, place.x(), place.y(), card);
        const bool took = seat == winner;
        // QRect::bottom is top + height - 1, so the band ends on the card's last row: top 0,
        // height 100 and band 17 give rows 83..99.
        const QRect band(place.left(), place.bottom() + 1 - bandHeight, place.width(), bandHeight);
        p.fillRect(band, took ? QColor(255, 200, 0, 230) : QColor(0, 0, 0, 190));
        QFont font = SlotFont(1, FontHeight(std::max(8, Scaled(12)), "serif"), took);
        // Shrunk to leave 2 pixels each side of the name.
        font = FontToFit(font, names[size_t(seat)], band.width() - 4);
        p.setFont(font);
        p.setPen(took ? QColor(60, 0, 0) : QColor(255, 255, 255));
        p.drawText(band, Qt::AlignCenter, names[size_t(seat)]);
        if (took) {
            p.setPen(QPen(WinnerColour(), line));
            p.setBrush(Qt::NoBrush);
            // Inset by half a line so the stroke stays inside the card's rectangle.
            p.drawRoundedRect(QRectF(place).adjusted(line / 2.0, line / 2.0, -line / 2.0, -line / 2.0), line, line);
        }
    }
    return image;
}

} // namespace halvane
