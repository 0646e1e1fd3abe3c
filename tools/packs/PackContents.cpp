/*
 * Fills one resource pack, chosen by its file name. The three card packs get the faces and suit
 * symbols of a range of card sets, and the middle pack also gets the card backs; the other packs
 * get backgrounds or the decor, calendar and radio art. Every picture is rendered, encoded as PNG
 * or JPEG and added to the PeWriter under a resource type and a name. Card sets in one range can
 * share names: the first set to add a name keeps it, later sets skip it, and a shared name is
 * drawn with the art of the set whose own code it is.
 */
#include "PackContents.h"

#include "AssetWriter.h"
#include "CalendarArt.h"
#include "CardArt.h"
#include "DecorArt.h"
#include "PeWriter.h"
#include "RadioArt.h"
#include "platform/FaceOval.h"
#include "platform/PackNames.h"

namespace halvane::packs {

namespace {

using art::EncodeImage;

// Pixel sizes of the small face and of the big face in its wide and narrow forms; backs are
// rendered in all three.
const QSize SmallFace(69, 94);
const QSize BigWide(146, 198);
const QSize BigNarrow(126, 198);

QByteArray png(const QImage &image) { return EncodeImage(image, "PNG"); }

// The set whose own code is `code` among `first`..`last`: the owner of a shared name.
int ownerOf(const QString &code, int first, int last, int fallback)
{
    // The first matching set in the range wins; when no set matches, e.g. for a suffix only this
    // set uses, the caller's own set comes back.
    for (int set = first; set <= last; ++set)
        if (CardSetCode(set) == code)
            return set;
    return fallback;
}

void addFaceSet(int cardSet, int first, int last, PeWriter &out)
{
    const FaceSuffixes suffixes = FaceSuffixesOf(cardSet);
    const QSize big = IsWideCardSet(cardSet) ? BigWide : BigNarrow;
    for (int rank = 6; rank <= 14; ++rank) {
        // Rank 14 takes the ace suffix, 11..13 the court suffix and 6..10 the pip suffix; e.g.
        // rank 12 uses suffixes.court.
        const QString &suffix = rank == 14 ? suffixes.ace : rank >= 11 ? suffixes.court : suffixes.pip;
        // A name shared with another set shows that set's picture.
        const int artSet = ownerOf(suffix, first, last, cardSet);
        for (int suit = 1; suit <= 4; ++suit) {
            // Each face is made twice, small and big, under names that FaceName tells apart by
            // isBig.
            for (const bool isBig : {false, true}) {
                const QString name = FaceName(cardSet, suit, rank, isBig);
                // A name that an earlier set of the same range already added is kept and not
                // rendered again.
                if (out.contains(QStringLiteral("RCDATA"), name))
                    continue;
                QImage face = art::RenderFace(artSet, suit, rank, isBig ? big : SmallFace);
                // Faces of rank 7 and up are stored with their centre oval inverted.
                if (rank >= 7)
                    InvertOval(face, FaceOvalBox(face.size()));
                out.add(QStringLiteral("RCDATA"), name, png(face));
            }
        }
    }
    // Suit symbols follow the same sharing rule as the faces, through the symbol suffix.
    const int symbolSet = ownerOf(suffixes.symbol, first, last, cardSet);
    for (int suit = 1; suit <= 4; ++suit) {
        const QString small = SuitSymbolName(cardSet, suit, false);
        // The 40x40 symbol is added together with the 20x20 one, so only the small name is tested.
        if (!out.contains(QStringLiteral("RCDATA"), small)) {
            out.add(QStringLiteral("RCDATA"), small, png(art::RenderSuitSymbol(symbolSet, suit, QSize(20, 20), false)));
            out.add(QStringLiteral("RCDATA"), SuitSymbolName(cardSet, suit, true),
                    png(art::RenderSuitSymbol(symbolSet, suit, QSize(40, 40), false)));
        }
    }
}

void addFaceSets(int first, int last, PeWriter &out)
{
    for (int set = first; set <= last; ++set)
        addFaceSet(set, first, last, out);
}

void addBacks(PeWriter &out)
{
    // The built-in back in the narrow big format, then every back set.
    for (int i = 1; i <= BackCountOf(0); ++i)
        out.add(QStringLiteral("RCDATA"), BackName(0, i, QStringLiteral("U")), png(art::RenderBack(0, i, BigNarrow)));
    // Back set 0 got only the narrow big form above; sets 1 up to BackSetCount - 1 get small, wide
    // big and narrow big, under the suffixes none, B and U.
    for (int set = 1; set < BackSetCount; ++set)
        for (int i = 1; i <= BackCountOf(set); ++i) {
            out.add(QStringLiteral("RCDATA"), BackName(set, i, QString()), png(art::RenderBack(set, i, SmallFace)));
            out.add(QStringLiteral("RCDATA"), BackName(set, i, QStringLiteral("B")), png(art::RenderBack(set, i, BigWide)));
            out.add(QStringLiteral("RCDATA"), BackName(set, i, QStringLiteral("U")), png(art::RenderBack(set, i, BigNarrow)));
        }
}

void addBackgrounds(PeWriter &out)
{
    for (int picture = 1; picture < BackgroundPictureCount; ++picture)
        for (int colour = 0; colour < BackgroundColourCount; ++colour) {
            if (picture == 2 && colour == 0)
                continue; // the executable's own "FonG"
            // Each background is rendered once at 1520x1000, and the 760x500 copy is scaled from
            // it, so both show the same picture; the small one is saved at JPEG quality 90 and the
            // big one at 88.
            const QImage big = art::RenderBackground(picture, colour, QSize(1520, 1000));
            const QImage small = big.scaled(760, 500, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            out.add(QStringLiteral("JPEG"), BackgroundName(picture, colour, false), EncodeImage(small, "JPEG", 90));
            out.add(QStringLiteral("JPEG"), BackgroundName(picture, colour, true), EncodeImage(big, "JPEG", 88));
        }
}

} // namespace

// Returns false and adds nothing when the name is none of the known packs. Sets 1..31, 32..39 and
// 40..47 go to different packs, so names are shared only within one pack's range.
bool FillPack(const QString &fileName, PeWriter &out)
{
    if (fileName == QLatin1String(PackFile::CardsA)) {
        addFaceSets(1, 31, out);
    } else if (fileName == QLatin1String(PackFile::CardsB)) {
        addFaceSets(32, 39, out);
        addBacks(out);
    } else if (fileName == QLatin1String(PackFile::CardsC)) {
        addFaceSets(40, 47, out);
    } else if (fileName == QLatin1String(PackFile::Backgrounds)) {
        addBackgrounds(out);
    } else if (fileName == QLatin1String(PackFile::Decor)) {
        // The art modules hand over type, name and bytes through a callback, and each piece goes
        // straight into out.
        art::AddDecorPack([&out](const QString &type, const QString &name, const QByteArray &bytes) {
            out.add(type, name, bytes);
        });
    } else if (fileName == QLatin1String(PackFile::Calendar)) {
        art::AddCalendarPack([&out](const QString &type, const QString &name, const QByteArray &bytes) {
            out.add(type, name, bytes);
        });
    } else if (fileName == QLatin1String(PackFile::Radio)) {
        art::AddRadioPack([&out](const QString &type, const QString &name, const QByteArray &bytes) {
            out.add(type, name, bytes);
        });
    } else {
        return false;
    }
    return true;
}

} // namespace halvane::packs
