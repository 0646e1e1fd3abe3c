/*
 * Loads card faces, backs, suit symbols and table backgrounds into the per-context CardImageCache,
 * from the executable's own resources or from resource packs, and draws cards from that cache.
 * Each loader falls back to the built-in pictures when a pack is missing or incomplete, shows the
 * missing-pack message and writes the reset choice back into Settings. LoadCardFaces ends by
 * calling LoadCardBacks, because the back suffix and whether the backs pack is needed depend on
 * whether the face set is wide. In face format 1, pictures are copied into 69 x 94 slots and drawn
 * unscaled inside a frame; otherwise DrawScaled resizes them to the scale's card size and caches
 * the results.
 */
#include "CardImages.h"
#include "core/ProgramContext.h"

#include "Attention.h"
#include "PackPictures.h"
#include "ScaleState.h"
#include "platform/FaceOval.h"
#include "platform/PackNames.h"
#include "platform/ResourcePack.h"
#include "settings/Settings.h"

#include <QDate>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace halvane {

namespace {

const QSize SlotSize(69, 94);
const QRgb Silver = qRgb(192, 192, 192);

// A picture drawn into a 69 x 94 bitmap slot, on white paper.
QImage intoSlot(const QImage &picture)
{
    // Format_RGB32 has no alpha, so the white fill shows wherever the picture is transparent; the
    // picture is stretched to the whole slot whatever its own size.
    QImage slot(SlotSize, QImage::Format_RGB32);
    slot.fill(Qt::white);
    QPainter p(&slot);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), SlotSize), picture);
    return slot;
}

// A 20 x 20 symbol keyed on clSilver; the key colour becomes transparent.
QImage keyedSymbol(const QImage &picture, bool fromPng)
{
    QImage symbol(20, 20, QImage::Format_ARGB32);
    // The fill comes first, so transparent parts of a PNG composite over silver and are keyed out
    // with the rest; bitmaps are made opaque RGB32 before drawing.
    symbol.fill(Silver);
    {
        QPainter p(&symbol);
        p.drawImage(QRect(0, 0, 20, 20), fromPng ? picture : picture.convertToFormat(QImage::Format_RGB32));
    }
    for (int y = 0; y < symbol.height(); ++y) {
        // Only the RGB part is compared, so a silver pixel of any alpha becomes fully transparent,
        // e.g. 0xFFC0C0C0 turns into 0.
        auto *line = reinterpret_cast<QRgb *>(symbol.scanLine(y));
        for (int x = 0; x < symbol.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == (Silver & 0x00FFFFFFu))
                line[x] = 0;
    }
    return symbol;
}

// Replaces the connected area of `from` around (0, 0) by transparency.
void floodClear(QImage &image, QRgb from)
{
    // Nothing is cleared unless the corner pixel itself has the colour; alpha is ignored in the
    // comparison.
    if (image.isNull() || (image.pixel(0, 0) & 0x00FFFFFFu) != (from & 0x00FFFFFFu))
        return;
    // An explicit list used as a stack replaces recursion, so a large area grows the list rather
    // than the call depth.
    QList<QPoint> todo{QPoint(0, 0)};
    while (!todo.isEmpty()) {
        const QPoint pt = todo.takeLast();
        // The alpha test stops a cleared pixel (value 0) from being taken again when `from` is
        // black itself; out-of-range neighbours are dropped here.
        if (!image.rect().contains(pt) || (image.pixel(pt) & 0x00FFFFFFu) != (from & 0x00FFFFFFu)
            || qAlpha(image.pixel(pt)) == 0)
            continue;
        image.setPixel(pt, 0);
        todo << pt + QPoint(1, 0) << pt + QPoint(-1, 0) << pt + QPoint(0, 1) << pt + QPoint(0, -1);
    }
}

void recomputeCardWidth(ScaleState &scale, bool wide)
{
    // narrowShift is 5 only for a narrow set in a window size other than 1.
    scale.narrowShift = wide || scale.windowSize == 1 ? 0 : 5;
    // Below scale 1.3 the width stays 71 for both kinds; from 1.3 it is Scaled(71) or Scaled(61);
    // from 2.0 the fixed 146 or 126 overrides the scaled value.
    scale.cardWidth = 71;
    if (scale.scaleFactor >= 1.3)
        scale.cardWidth = Scaled(wide ? 71 : 61);
    if (scale.scaleFactor >= 2.0)
        scale.cardWidth = wide ? 146 : 126;
}

// Loads the 36 faces of a set into `faces`; false when any is missing.
bool readFaces(int cardSet, const PeResources *pack, int faceFormat, std::array<QImage, 41> &faces)
{
    // Filled into a local array and copied to `faces` only when all 36 loaded, so a failed pack
    // leaves the cache unchanged for the built-in fallback.
    std::array<QImage, 41> loaded;
    // Ranks 6..14 in four suits give the 36 faces; FaceSlot maps each (rank, suit) pair to its
    // cache index.
    for (int rank = 6; rank <= 14; ++rank)
        for (int suit = 1; suit <= 4; ++suit) {
            const int slot = FaceSlot(rank, suit);
            // Only format 1 with the built-in set reads Bitmap resources; every other case reads
            // RcData PNGs from the pack, or from the executable when `pack` is null.
            if (faceFormat == 1 && cardSet == 0) {
                loaded[size_t(slot)] = ResourceImage(nullptr, ResourceType::Bitmap, FaceName(0, suit, rank, false));
                if (loaded[size_t(slot)].isNull())
                    return false;
                loaded[size_t(slot)] = intoSlot(loaded[size_t(slot)]);
                continue;
            }
            QImage png = ResourceImage(pack, ResourceType::RcData, FaceName(cardSet, suit, rank, faceFormat != 1));
            if (png.isNull())
                return false;
            // Converted to ARGB32 so the oval inversion and later scaling work on a single known
            // pixel format.
            png = png.convertToFormat(QImage::Format_ARGB32);
            // Pack faces carry their centre oval inverted; the built-in set is plain.
            if (pack && rank >= 7)
                InvertOval(png, FaceOvalBox(png.size()));
            loaded[size_t(slot)] = faceFormat == 1 ? intoSlot(png) : png;
        }
    faces = loaded;
    return true;
}

bool readSymbols(int cardSet, const PeResources *pack, CardImageCache &cache)
{
    std::array<QImage, 5> small, big;
    for (int suit = 1; suit <= 4; ++suit) {
        // Built-in small symbols are set 0 Bitmap resources; the big symbols are always RcData,
        // from the pack or, with a null pack, from the executable.
        const QImage picture = pack ? ResourceImage(pack, ResourceType::RcData, SuitSymbolName(cardSet, suit, false))
                                    : ResourceImage(nullptr, ResourceType::Bitmap, SuitSymbolName(0, suit, false));
        big[size_t(suit)] = ResourceImage(pack, ResourceType::RcData, SuitSymbolName(cardSet, suit, true));
        if (picture.isNull() || big[size_t(suit)].isNull())
            return false;
        // Pack symbols are PNGs whose own transparency is kept; built-in bitmaps are flattened to
        // RGB before keying.
        small[size_t(suit)] = keyedSymbol(picture, pack != nullptr);
        // For set 26, the diamonds symbol also has the 0xC3C3C3 area joined to its top-left corner
        // cleared.
        if (cardSet == 26 && suit == 2)
            floodClear(small[size_t(suit)], qRgb(0xC3, 0xC3, 0xC3));
    }
    // Both arrays replace the cache only after all four suits loaded.
    cache.smallSymbols = small;
    cache.bigSymbols = big;
    return true;
}

} // namespace

CardImageCache &CurrentCardImages()
{
    return ProgramContext::Current().Part<CardImageCache>();
}

bool LoadCardFaces()
{
    Settings &settings = CurrentSettings();
    ScaleState &scale = CurrentScale();
    CardImageCache &cache = CurrentCardImages();
    bool ok = true;
    // An out-of-range setting is clamped to a valid set before use.
    int cardSet = std::clamp(settings.CardSet, 0, CardSetCount - 1);
    if (cardSet != 0) {
        const QString file = FacePackOf(cardSet);
        const PeResources pack = OpenPack(file);
        // A pack without the set's pictures is as good as no pack.
        if (!pack.isValid() || !readFaces(cardSet, &pack, scale.faceFormat, cache.faces)
            || !readSymbols(cardSet, &pack, cache)) {
            // The message names the pack file; loading then falls through to the built-in set and
            // the result is false.
            ShowMissingPack(file);
            cardSet = 0;
            ok = false;
        }
    }
    if (cardSet == 0) {
        // Results are ignored: the built-in set has nothing further to fall back to.
        readFaces(0, nullptr, scale.faceFormat, cache.faces);
        readSymbols(0, nullptr, cache);
    }
    // Written back, so a failed pack is not tried again on the next load.
    settings.CardSet = cardSet;
    cache.wideCards = IsWideCardSet(cardSet);
    recomputeCardWidth(scale, cache.wideCards);
    // Backs are reloaded after wideCards is set, because their suffix and pack depend on it.
    const bool backsOk = LoadCardBacks();
    return ok && backsOk;
}

bool LoadCardBacks()
{
    Settings &settings = CurrentSettings();
    const ScaleState &scale = CurrentScale();
    CardImageCache &cache = CurrentCardImages();
    const int backSet = std::clamp(settings.BackSet, 0, BackSetCount - 1);
    // A narrow face set outside format 1 needs the "U" backs, so the backs pack is opened even for
    // back set 0.
    const bool narrowBig = !cache.wideCards && scale.faceFormat != 1;
    // Suffix is empty in format 1, "B" for wide sets and "U" for narrow ones.
    const QString suffix = scale.faceFormat == 1 ? QString() : cache.wideCards ? QStringLiteral("B") : QStringLiteral("U");

    PeResources pack;
    const bool needPack = backSet > 0 || narrowBig;
    std::array<QImage, 11> backs;
    bool loaded = true;
    if (needPack)
        pack = OpenPack(QString::fromLatin1(PackFile::CardsB));
    if (needPack && !pack.isValid())
        loaded = false;
    // Stops at the first missing picture; BackCountOf gives how many backs the set has, at most 10
    // by the array size.
    for (int i = 1; loaded && i <= BackCountOf(backSet); ++i) {
        QImage picture;
        // Only back set 0 in format 1 reads Bitmap resources from the executable.
        if (backSet == 0 && scale.faceFormat == 1)
            picture = ResourceImage(nullptr, ResourceType::Bitmap, BackName(0, i, QString()));
        else
            picture = ResourceImage(needPack ? &pack : nullptr, ResourceType::RcData, BackName(backSet, i, suffix));
        if (picture.isNull()) {
            loaded = false;
            break;
        }
        // Format 1 backs go into 69 x 94 slots; other formats keep the full picture as ARGB32 for
        // DrawScaled.
        backs[size_t(i)] = scale.faceFormat == 1 ? intoSlot(picture) : picture.convertToFormat(QImage::Format_ARGB32);
    }
    if (!loaded) {
        ShowMissingPack(QString::fromLatin1(PackFile::CardsB));
        // The back set is reset before retrying, so the retry below loads set 0.
        settings.BackSet = 0;
        if (backSet == 0) {
            // The built-in back itself is missing: nothing is left to fall
            // back to, and going round again would never end.
            if (settings.CardSet == 0 && !narrowBig)
                return false;
            // The built-in faces are wide, so the built-in back fits them.
            settings.CardSet = 0;
            LoadCardFaces();
        } else {
            // Retries with back set 0; if that fails too, it reaches the branch above.
            LoadCardBacks();
        }
        // False even after a successful retry, since the chosen setting was replaced.
        return false;
    }
    cache.backs = backs;
    // Keeps the current back within the loaded set, e.g. 9 with a set of 7 backs becomes 7.
    cache.currentBack = std::clamp(cache.currentBack, 1, BackCountOf(backSet));
    return true;
}

int BackForWeekday(int weekday, bool oneBackAlways, int backSet, int random1to10)
{
    // QDate::dayOfWeek gives 1 (Monday) to 7 (Sunday); other values are clamped into that range.
    int back = std::clamp(weekday, 1, 7);
    if (oneBackAlways)
        back = 7;
    // Back sets 8 to 11 take the random back and override both the weekday and OneBackAlways.
    if (backSet >= 8 && backSet <= 11)
        back = std::clamp(random1to10, 1, 10);
    return back;
}

void ChooseBack()
{
    const Settings &settings = CurrentSettings();
    // Seeded anew from the system generator on each call; bounded(1, 11) excludes 11, giving
    // 1..10.
    QRandomGenerator random(QRandomGenerator::system()->generate());
    CurrentCardImages().currentBack = BackForWeekday(QDate::currentDate().dayOfWeek(), settings.OneBackAlways,
                                                     settings.BackSet, random.bounded(1, 11));
}

bool LoadBackground(bool decorDesign)
{
    Settings &settings = CurrentSettings();
    const ScaleState &scale = CurrentScale();
    CardImageCache &cache = CurrentCardImages();
    const QSize client(scale.clientWidth, scale.clientHeight);
    bool ok = true;
    // Cleared first, so a failed load leaves PurpleMenu and PurpleTable false.
    cache.purpleBackground = QImage();
    if (decorDesign) {
        const QString file = QString::fromLatin1(PackFile::Decor);
        const PeResources pack = OpenPack(file);
        const QImage picture = pack.isValid() ? ResourceImage(&pack, ResourceType::Jpeg, QStringLiteral("BGLilu")) : QImage();
        if (!picture.isNull()) {
            // Stretched to the client size without keeping the aspect ratio.
            cache.purpleBackground = picture.scaled(client, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        } else {
            ShowMissingPack(file);
            // A default-constructed Settings supplies the default of each design, turning the
            // purple designs off.
            const Settings defaults;
            settings.DialogDesign = defaults.DialogDesign;
            settings.MainMenuDesign = defaults.MainMenuDesign;
            settings.GameTableDesign = defaults.GameTableDesign;
            ok = false;
        }
    }
    const int picture = std::clamp(settings.BackgroundPicture, 0, BackgroundPictureCount - 1);
    const int colour = std::clamp(settings.BackgroundColour, 0, BackgroundColourCount - 1);
    // Picture 0 means no background at all; `ok` still reports a failed purple load.
    if (picture == 0) {
        cache.background = QImage();
        return ok;
    }
    const bool big = scale.windowSize != 1;
    QImage image;
    // Picture 2 with colour 0 is the built-in background and needs no pack; any other pair reads
    // the backgrounds pack and, when missing, resets the setting to 2 and 0.
    if (picture != 2 || colour != 0) {
        const QString file = QString::fromLatin1(PackFile::Backgrounds);
        const PeResources pack = OpenPack(file);
        if (pack.isValid())
            image = ResourceImage(&pack, ResourceType::Jpeg, BackgroundName(picture, colour, big));
        if (image.isNull()) {
            ShowMissingPack(file);
            settings.BackgroundPicture = 2;
            settings.BackgroundColour = 0;
            ok = false;
        }
    }
    if (image.isNull()) {
        const QString builtIn = QString::fromLatin1(BuiltInBackground);
        // Big windows try the "B" variant first and take the plain one when it is absent.
        if (big)
            image = ResourceImage(nullptr, ResourceType::Jpeg, builtIn + QStringLiteral("B"));
        if (image.isNull())
            image = ResourceImage(nullptr, ResourceType::Jpeg, builtIn);
    }
    // Only big windows are stretched to the client area; window size 1 uses the picture as it is.
    if (big && !image.isNull())
        image = image.scaled(client, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    cache.background = image;
    return ok;
}

bool PurpleMenu()
{
    return CurrentSettings().MainMenuDesign == 1 && !CurrentCardImages().purpleBackground.isNull();
}

bool PurpleDesignChosen()
{
    return CurrentSettings().MainMenuDesign == 1 || CurrentSettings().GameTableDesign == 1;
}

bool PurpleTable()
{
    return CurrentSettings().GameTableDesign == 1 && !CurrentCardImages().purpleBackground.isNull();
}

int FaceSlotOf(Card code)
{
    const int rank = RankValue(code);
    const int suit = SuitIndex(code.suit);
    // Rank values 1..8 become face ranks 7..14, e.g. rank 8 of suit 1 goes to FaceSlot(14, 1);
    // anything outside gives 0.
    if (rank == EmptyRank || rank < 1 || rank > 8 || suit < 1 || suit > 4)
        return 0;
    return FaceSlot(rank + 6, suit);
}

namespace {

const Card NoCode{'N', 'o'};
const Card DashCode{'-', '-'};

// A 71 x 96 frame around the slot at (x + 1, y + 1): each line stops two pixels short of the
// corners, and antialiasing is off so the 1-pixel lines fall on whole pixels.
void drawFrame(int x, int y, QPainter &p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(x + 2, y, x + 68, y);
    p.drawLine(x + 2, y + 95, x + 68, y + 95);
    p.drawLine(x, y + 2, x, y + 93);
    p.drawLine(x + 70, y + 2, x + 70, y + 93);
    p.restore();
}

} // namespace

void DrawCard(int x, int y, Card code, QPainter &target)
{
    const ScaleState &scale = CurrentScale();
    const CardImageCache &cache = CurrentCardImages();
    // An empty code draws nothing in either format.
    if (code.isEmpty())
        return;
    if (scale.faceFormat == 1) {
        drawFrame(x, y, target);
        // "No" draws the frame and four dots just inside its corners, with no face.
        if (code == NoCode) {
            target.save();
            target.setPen(Qt::black);
            for (const QPoint &pt : {QPoint(x + 1, y + 1), QPoint(x + 69, y + 1), QPoint(x + 1, y + 94), QPoint(x + 69, y + 94)})
                target.drawPoint(pt);
            target.restore();
            return;
        }
        const int slot = FaceSlotOf(code);
        // "--" and unknown codes leave the frame empty.
        if (code != DashCode && slot > 0)
            target.drawImage(x + 1, y + 1, cache.faces[size_t(slot)]);
        return;
    }
    const int slot = FaceSlotOf(code);
    // In scaled formats "No", "--" and unknown codes draw nothing, not even a frame.
    if (code == NoCode || code == DashCode || slot == 0)
        return;
    DrawScaled(x, y, cache.faces[size_t(slot)], true, scale.cardHeight, scale.cardWidth, target);
}

void DrawCard(int x, int y, Card code, QImage &target)
{
    QPainter p(&target);
    DrawCard(x, y, code, p);
}

void DrawCardBack(int x, int y, QPainter &target)
{
    const ScaleState &scale = CurrentScale();
    const CardImageCache &cache = CurrentCardImages();
    // Clamped so an out-of-range currentBack still indexes a filled back slot.
    const QImage &back = cache.backs[size_t(std::clamp(cache.currentBack, 1, 10))];
    if (scale.faceFormat == 1) {
        drawFrame(x, y, target);
        target.drawImage(x + 1, y + 1, back);
        return;
    }
    DrawScaled(x, y, back, true, scale.cardHeight, scale.cardWidth, target);
}

void DrawCardBack(int x, int y, QImage &target)
{
    QPainter p(&target);
    DrawCardBack(x, y, p);
}

namespace {

// Identifies one resized picture: the source's cacheKey, the target size, rounding and the corner
// size, which changes with Scaled.
struct ScaledKey {
    qint64 image;
    int width, height;
    bool round;
    int corner;
    bool operator==(const ScaledKey &) const = default;
};
size_t qHash(const ScaledKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.image, k.width, k.height, k.round, k.corner);
}

QImage scaledPicture(const QImage &png, int width, int height, bool roundCorners, int corner)
{
    QImage out = png.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                     .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (roundCorners) {
        QImage mask(out.size(), QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        m.setPen(Qt::NoPen);
        m.setBrush(Qt::black);
        // The radius is half the corner size, e.g. corner 8 gives a radius of 4 in each direction.
        m.drawRoundedRect(QRectF(0, 0, width, height), corner / 2.0, corner / 2.0);
        m.end();
        QPainter p(&out);
        // DestinationIn keeps the picture only where the mask is opaque, so the corners turn
        // transparent with antialiased edges.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, mask);
    }
    return out;
}

} // namespace

void DrawScaled(int x, int y, const QImage &png, bool roundCorners, int height, int width, QPainter &canvas)
{
    if (png.isNull() || width <= 0 || height <= 0)
        return;
    // A picture already at the size is drawn directly, so no corners are rounded in that case.
    if (png.width() == width && png.height() == height) {
        canvas.drawImage(x, y, png);
        return;
    }
    // Cards are drawn again and again at one size: keep the resized pictures.
    static QHash<ScaledKey, QImage> cache;
    const ScaledKey key{png.cacheKey(), width, height, roundCorners, Scaled(8)};
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() > 400)
            cache.clear();
        it = cache.insert(key, scaledPicture(png, width, height, roundCorners, key.corner));
    }
    canvas.drawImage(x, y, it.value());
}

bool ResamplePng(QImage &png, int width, int height, QString *error)
{
    const QImage::Format format = png.format();
    const bool rgb = format == QImage::Format_RGB32 || format == QImage::Format_RGB888;
    const bool rgba = format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied
        || format == QImage::Format_RGBA8888;
    if (!rgb && !rgba) {
        if (error)
            *error = QString::fromLatin1(ResampleFormatError);
        return false;
    }
    // Degenerate sizes return true with the picture unchanged.
    if (png.width() <= 1 || png.height() <= 1 || width <= 1 || height <= 1)
        return true;
    // Read as ARGB32 whatever the input format, so each pixel is one QRgb.
    const QImage source = png.convertToFormat(QImage::Format_ARGB32);
    QImage target(width, height, rgba ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int sw = source.width(), sh = source.height();
    for (int y = 0; y < height; ++y) {
        // Maps target row y to a source position; e.g. sh 100 and height 50 give y 10 to 19.8,
        // mixing rows 19 and 20 with weights 0.2 and 0.8.
        const double sy = double(y) * (sh - 1) / height;
        const int y0 = int(sy);
        const int y1 = std::min(y0 + 1, sh - 1);
        const double fy = sy - y0;
        const auto *row0 = reinterpret_cast<const QRgb *>(source.constScanLine(y0));
        const auto *row1 = reinterpret_cast<const QRgb *>(source.constScanLine(y1));
        auto *out = reinterpret_cast<QRgb *>(target.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double sx = double(x) * (sw - 1) / width;
            const int x0 = int(sx);
            const int x1 = std::min(x0 + 1, sw - 1);
            const double fx = sx - x0;
            // Mixes each channel along x on both rows, then along y, rounds half to even and
            // clamps to 0..255.
            const auto mixChannel = [&](int (*channel)(QRgb)) {
                const double top = channel(row0[x0]) * (1 - fx) + channel(row0[x1]) * fx;
                const double bottom = channel(row1[x0]) * (1 - fx) + channel(row1[x1]) * fx;
                return std::clamp(RoundHalfEven(top * (1 - fy) + bottom * fy), 0, 255);
            };
            // RGB output gets alpha 255; only RGBA input keeps mixed alpha.
            out[x] = qRgba(mixChannel(qRed), mixChannel(qGreen), mixChannel(qBlue), rgba ? mixChannel(qAlpha) : 255);
        }
    }
    png = target;
    return true;
}

} // namespace halvane
