/*
 * Keeps its own LastTrick in step with the table events and, on request, lays a picture of that
 * trick over the trick area. The picture is a separate ImageControl, a sibling of the trick area,
 * so it can be raised above it; it starts hidden. Every observed event and every Clear hide it, so
 * a picture never stays up once the trick it drew has moved on.
 */
#include "LastTrickOverlay.h"

#include "table/GameTable.h"
#include "table/ImageControl.h"
#include "table/LastTrickPicture.h"

namespace halvane {

LastTrickOverlay::LastTrickOverlay(ImageControl *trickArea, GameTable &table, const TableArt &art, SeatName name,
                                   QObject *parent)
    : QObject(parent), m_trickArea(trickArea), m_table(table), m_art(art), m_name(std::move(name))
{
    // Made a child of the trick area's parent so the trick area's geometry can be used unchanged
    // for the picture.
    m_picture = new ImageControl(trickArea->parentWidget());
    m_picture->setObjectName(QStringLiteral("ImageLastTrick"));
    m_picture->hide();
    // A click on the picture puts it away again.
    connect(m_picture, &ImageControl::mouseReleased, this, [this](Qt::MouseButton button, QPoint) {
        if (button == Qt::LeftButton)
            Hide();
    });
}

void LastTrickOverlay::Observe(const TableEvent &event)
{
    m_trick.Observe(event);
    Hide();
}

void LastTrickOverlay::Toggle()
{
    if (Visible())
        Hide();
    else
        Show();
}

void LastTrickOverlay::Show()
{
    // Shows nothing before a trick is known, or while the trick area itself is hidden.
    if (!m_trick.Known() || !m_trickArea->isVisible())
        return;
    // Both arrays are indexed by table seat 1..3; index 0 stays value-initialised. Without a
    // SeatName function the names stay empty.
    LastTrickPicture::SeatCards cards{};
    LastTrickPicture::SeatNames names{};
    for (int seat = 1; seat <= 3; ++seat) {
        cards[size_t(seat)] = m_trick.CardOf(seat);
        names[size_t(seat)] = m_name ? m_name(seat) : QString();
    }
    const QRect area = m_trickArea->geometry();
    // What lies under the trick area with no trick on it.
    const QImage under = m_table.SnapshotTable().copy(area);
    m_picture->setGeometry(area);
    m_picture->setPicture(LastTrickPicture::Draw(under, m_art, cards, names, m_trick.Winner()));
    m_picture->show();
    // Raised after showing so it lies above the trick area and the other siblings.
    m_picture->raise();
}

void LastTrickOverlay::Hide()
{
    m_picture->hide();
}

bool LastTrickOverlay::Visible() const
{
    return m_picture->isVisible();
}

void LastTrickOverlay::Clear()
{
    m_trick.Clear();
    Hide();
}

} // namespace halvane
