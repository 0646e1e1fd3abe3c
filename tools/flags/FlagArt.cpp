// halvane_flag_art <flag folder> <output folder>
// Writes ILEuro.png .. ILAfri.png (one 14 x 12 picture per country, picture
// number = index within the continent) and FaceMan16.png, FaceWoman16.png.

#include "OwnFlags.h"
#include "table/countries/CountryTable.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace halvane;
using namespace halvane::flags;

namespace {

// The strip file names, indexed by continent number minus one, since continents count from 1.
constexpr const char *ListNames[] = {"ILEuro", "ILAsia", "ILNAme", "ILSAme", "ILOcea", "ILAfri"};

// A 16 x 11 flag of the Debian set, one column cut from each side.
QImage CutFlag(const QImage &source)
{
    // Cuts a flag from the external set down to 14 px wide. A 16-px source gives cut = (16 - 14) /
    // 2 = 1, dropping one column on each side. A narrower source gives a negative cut, which is
    // clamped to 0. At most 12 rows are copied, so an 11-row source leaves the bottom row
    // transparent.
    QImage image(FlagWidth, FlagHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const QImage flag = source.convertToFormat(QImage::Format_ARGB32);
    const int cut = (flag.width() - FlagWidth) / 2;
    p.drawImage(QPoint(0, 0), flag, QRect(std::max(cut, 0), 0, FlagWidth, std::min(flag.height(), FlagHeight)));
    return image;
}

bool WriteContinent(int continent, const QDir &source, const QDir &out)
{
    // Builds one continent's strip, with picture number = country index. Each flag is placed at x
    // = index × 14, so a continent with 40 countries gives a 560 x 12 strip.
    const int size = ContinentSize(continent);
    QImage strip(FlagWidth * size, FlagHeight, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    for (int index = 0; index < size; ++index) {
        const CountryNames names = CountryEntry(continent, index);
        // Flags drawn in code take priority; OwnFlag returns a null image for every other name,
        // which sends the lookup to the source folder.
        QImage flag = OwnFlag(names.english);
        if (flag.isNull()) {
            const QString iso = QString::fromLatin1(CountryFlagIso(continent, index));
            const QImage source16(source.filePath(iso + QStringLiteral(".png")));
            // A country with no ISO code or an unreadable "<iso>.png" stops the whole run. No
            // strip with a gap is ever saved.
            if (iso.isEmpty() || source16.isNull()) {
                std::fprintf(stderr, "halvane_flag_art: no flag for %s (%s) in %s\n", names.english.c_str(),
                             qPrintable(iso), qPrintable(source.path()));
                return false;
            }
            flag = CutFlag(source16);
        }
        p.drawImage(index * FlagWidth, 0, flag);
    }
    p.end();
    // Ends the painter before saving, so the strip is complete when it is written.
    return strip.save(out.filePath(QString::fromLatin1(ListNames[continent - 1]) + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: halvane_flag_art <flag folder> <output folder>\n");
        return 2;
    }
    const QDir source(QString::fromLocal8Bit(argv[1]));
    QDir out(QString::fromLocal8Bit(argv[2]));
    // Creates the output folder if needed; an existing folder is kept.
    out.mkpath(QStringLiteral("."));
    // Stops at the first continent that fails; any strips already written stay on disk.
    for (int continent = 1; continent <= ContinentCount; ++continent)
        if (!WriteContinent(continent, source, out))
            return 1;
    if (!SexPicture(false).save(out.filePath(QStringLiteral("FaceMan16.png")))
        || !SexPicture(true).save(out.filePath(QStringLiteral("FaceWoman16.png"))))
        return 1;
    return 0;
}
