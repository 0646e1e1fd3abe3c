/*
 * Table art that prefers the current card pack's pictures and falls back to m_drawn for anything
 * the pack lacks. Backgrounds are fitted to the client size. Named pictures are cached by name,
 * fallbacks included. Cards and card backs are drawn from the pack only when their image exists.
 */
#include "PackTableArt.h"

#include "CardImages.h"
#include "PackPictures.h"

namespace halvane {

QImage PackTableArt::background(const QSize &clientSize) const
{
    // The purple table design has the purple picture; otherwise the chosen one.
    const QImage &picture = PurpleTable() ? CurrentCardImages().purpleBackground : CurrentCardImages().background;
    if (picture.isNull())
        return m_drawn.background(clientSize);
    // A picture that already fits is returned without scaling.
    if (picture.size() == clientSize)
        return picture;
    // Otherwise it is stretched to the client size, so the aspect ratio may change.
    return picture.scaled(clientSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage PackTableArt::picture(const QString &name) const
{
    auto it = m_cache.constFind(name);
    if (it != m_cache.constEnd())
        return *it;
    QImage image = ResourceImage(nullptr, ResourceType::RcData, name);
    if (image.isNull())
        image = m_drawn.picture(name);
    // Fallback and null results are cached as well, so each name is looked up once.
    m_cache.insert(name, image);
    return image;
}

void PackTableArt::drawCard(QPainter &painter, int x, int y, Card card) const
{
    // Face slot 0, or a slot with no image, means the card is drawn by m_drawn.
    if (FaceSlotOf(card) == 0 || CurrentCardImages().faces[size_t(FaceSlotOf(card))].isNull()) {
        m_drawn.drawCard(painter, x, y, card);
        return;
    }
    DrawCard(x, y, card, painter);
}

void PackTableArt::drawCardBack(QPainter &painter, int x, int y) const
{
    const CardImageCache &cache = CurrentCardImages();
    const int back = cache.currentBack;
    // Only backs 1 to 10 with a loaded image come from the pack.
    if (back < 1 || back > 10 || cache.backs[size_t(back)].isNull()) {
        m_drawn.drawCardBack(painter, x, y);
        return;
    }
    DrawCardBack(x, y, painter);
}

} // namespace halvane
