#pragma once
// The picture of the last collected trick, laid over the trick area: the area
// dimmed, the three cards where their seats put them, each with its player's
// name on a band along its foot, and the card that took the trick framed in
// gold with its band in gold.

#include "core/Card.h"

#include <QImage>
#include <QString>

#include <array>

namespace halvane {

class TableArt;

class LastTrickPicture
{
public:
    // Index = seat 1..3 (0 unused).
    using SeatCards = std::array<Card, 4>;
    using SeatNames = std::array<QString, 4>;

    // `under` is what lies beneath the trick area (its size is the picture's).
    static QImage Draw(const QImage &under, const TableArt &art, const SeatCards &cards, const SeatNames &names,
                       int winner);

    // The gold of the winner's frame and band.
    static QColor WinnerColour() { return QColor(255, 200, 0); }
    // The rectangle of a seat's card inside the picture.
    static QRect CardRect(int seat);
};

} // namespace halvane
