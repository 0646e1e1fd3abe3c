/*
 * Cuts 14 x 12 flags out of six per-continent image strips read from the executable's resources,
 * and gives the face picture for a sex code. A country code is first parsed into a continent and
 * index, so FlagPicture, DrawFlag and CountryDisplayName all share one CountryPlace, and a place
 * out of range falls back to continent 1, index 0.
 */
#include "CountryFlags.h"

#include "platform/ResourceRegistry.h"
#include "table/countries/CountryTable.h"

#include <QPainter>

#include <array>

namespace halvane {

namespace {

constexpr int FlagWidth = 14;
constexpr int FlagHeight = 12;

QImage Resource(const QString &name)
{
    QImage image;
    image.loadFromData(ResourceRegistry::instance().data(ResourceType::RcData, name));
    return image;
}

// The six image lists, read once from the executable's resources.
const std::array<QImage, ContinentCount> &ImageLists()
{
    // The lambda runs only on the first call, so the resources are decoded once; a strip missing
    // from the resources stays a null image.
    static const std::array<QImage, ContinentCount> lists = [] {
        std::array<QImage, ContinentCount> l;
        const char *names[] = {"ILEuro", "ILAsia", "ILNAme", "ILSAme", "ILOcea", "ILAfri"};
        for (int i = 0; i < ContinentCount; ++i)
            l[static_cast<std::size_t>(i)] = Resource(QString::fromLatin1(names[i]));
        return l;
    }();
    return lists;
}

} // namespace

QImage FlagPicture(int continent, int index)
{
    // An out-of-range continent resets the index too, so (7, 3) becomes (1, 0).
    if (continent < 1 || continent > ContinentCount)
        continent = 1, index = 0;
    if (index < 0 || index >= ContinentSize(continent))
        index = 0;
    const QImage &list = ImageLists()[static_cast<std::size_t>(continent - 1)];
    // A strip narrower than the flag's right edge gives a null image rather than a partial copy:
    // index 5 needs a width of at least 84.
    if (list.width() < (index + 1) * FlagWidth)
        return {};
    return list.copy(index * FlagWidth, 0, FlagWidth, FlagHeight);
}

QImage FlagPicture(std::string_view code)
{
    const CountryPlace place = ParseCountryCode(code);
    return FlagPicture(place.continent, place.index);
}

void DrawFlag(std::string_view code, QPainter &canvas, int x, int y)
{
    canvas.drawImage(x, y, FlagPicture(code));
}

QImage SexPicture(std::string_view sex)
{
    static const QImage man = Resource(QStringLiteral("FaceMan16"));
    static const QImage woman = Resource(QStringLiteral("FaceWoman16"));
    // Only an exact "M" gives the man; "m" or an empty code gives the woman.
    return sex == "M" ? man : woman;
}

void DrawSexIcon(std::string_view sex, QPainter &canvas, int x, int y)
{
    canvas.drawImage(x, y, SexPicture(sex));
}

QString CountryDisplayName(std::string_view code)
{
    const CountryPlace place = ParseCountryCode(code);
    return QString::fromStdString(CountryEntry(place.continent, place.index).english);
}

} // namespace halvane
