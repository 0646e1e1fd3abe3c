// The country table, the passport text rules and the flags built from the
// Debian flag set, with a sheet of all flags and their names to look at.
#include <QTest>

#include "OnlineFixture.h"

#include "core/Cp1251.h"
#include "table/CountryFlags.h"
#include "table/countries/CountryTable.h"
#include "table/countries/PassportText.h"

#include <QDir>
#include <QPainter>

#include <set>

using namespace halvane;
using namespace halvane::test;

namespace {

// A flag pixel's colour family; the Debian flags carry a light gloss, so
// exact values differ from the pure colours.
QString Family(const QColor &c)
{
    // The white test runs before any hue test, so a glossy near-white pixel of any hue counts as
    // white; for example QColor(250, 240, 240) has saturation about 10 and value 250 and lands
    // here rather than in red.
    if (c.hsvSaturation() < 70 && c.value() > 170)
        return QStringLiteral("white");
    const int hue = c.hsvHue();
    // Red straddles hue 0, so both ends of the circle count; a pixel of hue 350 is red, as is one
    // of hue 5.
    if (hue < 20 || hue > 335)
        return QStringLiteral("red");
    if (hue >= 40 && hue <= 70)
        return QStringLiteral("yellow");
    if (hue >= 80 && hue <= 170)
        return QStringLiteral("green");
    if (hue >= 185 && hue <= 260)
        return QStringLiteral("blue");
    // Hues in the gaps between the bands (20–39, 71–79, 171–184, 261–335) give "other", which
    // matches no expected colour, so a pixel there fails its row.
    return QStringLiteral("other");
}

// Turns a UTF-8 literal into the Windows-1251 bytes the country table stores, so expected Russian
// names compare byte for byte.
std::string Cp(const char *utf8)
{
    return Utf8ToCp1251(utf8);
}

} // namespace

class TestCountries : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the continent number (1 to 6), its entry count including the "Unknown" at
    // index 0, and the English name at the last index.
    void continentSizes_data()
    {
        QTest::addColumn<int>("continent");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("last");
        // Europe holds indices 0 to 48, so 49 entries with the last at index 48.
        QTest::newRow("Europe") << 1 << 49 << "United Kingdom";
        QTest::newRow("Asia") << 2 << 52 << "Yemen";
        QTest::newRow("North America") << 3 << 36 << "Virgin Islands";
        QTest::newRow("South America") << 4 << 15 << "Venezuela";
        QTest::newRow("Oceania") << 5 << 24 << "Wallis and Futuna";
        QTest::newRow("Africa") << 6 << 55 << "Zimbabwe";
    }
    // Checks the count, the shared "Unknown" at index 0 in both languages, the last entry at size
    // - 1, and the fallback on either side of the range.
    void continentSizes()
    {
        QFETCH(int, continent);
        QFETCH(int, size);
        QFETCH(QString, last);
        QCOMPARE(ContinentSize(continent), size);
        // Index 0 of every continent is "Unknown".
        QCOMPARE(CountryEntry(continent, 0).english, std::string("Unknown"));
        QCOMPARE(CountryEntry(continent, 0).russian, Cp("Неизвестная"));
        QCOMPARE(QString::fromStdString(CountryEntry(continent, size - 1).english), last);
        // Past the end and before the start: "Unknown".
        QCOMPARE(CountryEntry(continent, size).english, std::string("Unknown"));
        QCOMPARE(CountryEntry(continent, -1).english, std::string("Unknown"));
    }

    // Walks every index of every continent and checks each entry's three names against the text
    // rules the rest of the program relies on.
    void everyEntryIsComplete()
    {
        // Short names are collected across all continents, so a duplicate between two continents
        // fails as well as one within a continent.
        std::set<std::string> shortNames;
        int total = 0;
        for (int continent = 1; continent <= ContinentCount; ++continent) {
            for (int index = 0; index < ContinentSize(continent); ++index, ++total) {
                const CountryNames n = CountryEntry(continent, index);
                // The short name must be non-empty, without spaces and at most 15 bytes; the short
                // names in namedEntries_data use '_' or '-' where the English name has spaces.
                QVERIFY2(!n.shortName.empty(), n.english.c_str());
                QVERIFY2(n.shortName.find(' ') == std::string::npos, n.shortName.c_str());
                QVERIFY2(n.shortName.size() <= 15, n.shortName.c_str());
                // Russian names are Cyrillic Windows-1251 text, no question marks of a failed conversion.
                QVERIFY2(static_cast<unsigned char>(n.russian[0]) >= 0xC0, n.english.c_str());
                QVERIFY2(n.russian.find('?') == std::string::npos, n.english.c_str());
                // Index 0 is left out of the duplicate check, so the six "Unknown" entries may
                // share one short name.
                if (index > 0)
                    QVERIFY2(shortNames.insert(n.shortName).second, n.shortName.c_str());
            }
        }
        // 49 + 52 + 36 + 15 + 24 + 55 = 231 entries in all, matching the sizes in
        // continentSizes_data.
        QCOMPARE(total, 231);
    }

    // Spot checks of single entries; the Russian column is written in UTF-8 and converted before
    // comparing.
    void namedEntries_data()
    {
        QTest::addColumn<int>("continent");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("shortName");
        QTest::newRow("Russia") << 1 << 1 << "Russia" << "Россия" << "Russia";
        QTest::newRow("Bosnia") << 1 << 7 << "Bosnia & Herzegovina" << "Босния и Герцеговина" << "Bosnia_Herz.";
        QTest::newRow("UK") << 1 << 48 << "United Kingdom" << "Великобритания" << "United_Kingdom";
        QTest::newRow("BIOT") << 2 << 7 << "British Indian Ocean Territory"
                              << "Британская территория в Индийском океане" << "B.I.O.T.";
        QTest::newRow("UAE") << 2 << 48 << "United Arab Emirates" << "Объединённые Арабские Эмираты" << "UAE";
        QTest::newRow("USA") << 3 << 34 << "USA" << "США" << "USA";
        QTest::newRow("Grenadines") << 3 << 31 << "Saint Vincent and the Grenadines" << "Сент-Винсент и Гренадины"
                                    << "S.V._Grenadines";
        QTest::newRow("Uruquay") << 4 << 13 << "Uruquay" << "Уругвай" << "Uruquay";
        QTest::newRow("Wallis") << 5 << 23 << "Wallis and Futuna" << "Уоллис и Футуна" << "Wallis-Futuna";
        QTest::newRow("Congo Republic") << 6 << 12 << "Congo Republic" << "Республика Конго" << "Congo_Rep.";
        QTest::newRow("Congo DR") << 6 << 13 << "Congo Democratic Republic" << "Демократическая Республика Конго"
                                  << "Congo_DR";
        QTest::newRow("Ivory Coast") << 6 << 24 << "Ivory Coast (Cote Divoire)" << "Кот-д`Ивуар" << "Cote_Divoire";
        QTest::newRow("Guinea-Bissau") << 6 << 23 << "Guinea-Bissau" << "Гвинея-Бисау" << "Guinea-Bissau";
    }
    void namedEntries()
    {
        QFETCH(int, continent);
        QFETCH(int, index);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        QFETCH(QString, shortName);
        const CountryNames n = CountryEntry(continent, index);
        QCOMPARE(QString::fromStdString(n.english), english);
        // The expected Russian text is converted to Windows-1251, the form the table holds.
        QCOMPARE(n.russian, Utf8ToCp1251(russian.toStdString()));
        QCOMPARE(QString::fromStdString(n.shortName), shortName);
    }

    // A code is the continent digit, a dash and a three-digit index; every malformed row expects
    // the place continent 1, index 0.
    void codes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("continent");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("roundTrip");
        // Parsing "5-023" gives continent 5, index 23, and CountryCode pads 23 back to three
        // digits, giving the same text.
        QTest::newRow("Wallis") << "5-023" << 5 << 23 << true;
        QTest::newRow("Unknown of Asia") << "2-000" << 2 << 0 << true;
        QTest::newRow("Zimbabwe") << "6-054" << 6 << 54 << true;
        // A continent past 6 gives the whole fallback place, not continent 7 with index 1.
        QTest::newRow("seventh continent") << "7-001" << 1 << 0 << false;
        QTest::newRow("no dash") << "1 001" << 1 << 0 << false;
        QTest::newRow("letters") << "1-0a1" << 1 << 0 << false;
        // Exactly three index digits are required, so "1-01" falls back.
        QTest::newRow("short") << "1-01" << 1 << 0 << false;
        QTest::newRow("empty") << "" << 1 << 0 << false;
    }
    void codes()
    {
        QFETCH(QString, code);
        QFETCH(int, continent);
        QFETCH(int, index);
        QFETCH(bool, roundTrip);
        const CountryPlace place = ParseCountryCode(code.toStdString());
        QCOMPARE(place.continent, continent);
        QCOMPARE(place.index, index);
        // Only well-formed codes are turned back into text; a fallback place would give "1-000"
        // instead of the input.
        if (roundTrip)
            QCOMPARE(QString::fromStdString(CountryCode(continent, index)), code);
    }

    // The kind column is 0 for a single key, 1 for a nick and 2 for a city; the rows show rating 3
    // for Latin-only text, 2 once any Cyrillic letter appears, and 1 for text the rules refuse.
    void passportText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rating");
        // The nick rows show a length of 2 to 12 characters, no spaces, and the marks !(),-.@_
        // allowed while ', & and = are refused.
        QTest::newRow("nick latin") << "Player_1" << 1 << 3;
        QTest::newRow("nick russian") << "Иван" << 1 << 2;
        QTest::newRow("nick mixed") << "Ivan-Иван" << 1 << 2;
        QTest::newRow("nick one character") << "A" << 1 << 1;
        QTest::newRow("nick empty") << "" << 1 << 1;
        QTest::newRow("nick with space") << "Big Ben" << 1 << 1;
        QTest::newRow("nick 12") << "abcdefghijkl" << 1 << 3;
        // Thirteen characters is one past the nick limit.
        QTest::newRow("nick 13") << "abcdefghijklm" << 1 << 1;
        QTest::newRow("nick marks") << "a!(),-.@_" << 1 << 3;
        QTest::newRow("nick apostrophe") << "O'Neil" << 1 << 1;
        QTest::newRow("nick ampersand") << "a&b" << 1 << 1;
        QTest::newRow("nick equals") << "a=b" << 1 << 1;
        QTest::newRow("nick yo") << "Ёжик" << 1 << 2;
        // A city may run to 15 characters; 16 is refused, as is a single character.
        QTest::newRow("city 15") << "abcdefghijklmno" << 2 << 3;
        QTest::newRow("city 16") << "abcdefghijklmnop" << 2 << 1;
        QTest::newRow("city russian") << "Москва" << 2 << 2;
        // A city containing the letters "no" is still rated 3.
        QTest::newRow("city with no") << "Snowdon" << 2 << 3;
        QTest::newRow("city one") << "X" << 2 << 1;
        // A single key may be a letter of either alphabet or '@'; a space, '*' and '$' are
        // refused.
        QTest::newRow("key letter") << "q" << 0 << 3;
        QTest::newRow("key russian") << "ж" << 0 << 2;
        QTest::newRow("key at") << "@" << 0 << 3;
        QTest::newRow("key space") << " " << 0 << 1;
        QTest::newRow("key star") << "*" << 0 << 1;
        QTest::newRow("key dollar") << "$" << 0 << 1;
    }
    void passportText()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(int, rating);
        // The rule is applied to Windows-1251 bytes, so the UTF-8 test text is converted first.
        QCOMPARE(CheckPassportText(Utf8ToCp1251(text.toStdString()), kind), rating);
    }

    void controlBytesAreRefused()
    {
        QCOMPARE(CheckPassportText(std::string("ab\ncd"), PassportNickText), int(PassportInvalid));
        // The length 5 is given explicitly so the string keeps its embedded zero byte instead of
        // ending at "ab".
        QCOMPARE(CheckPassportText(std::string("ab\0cd", 5), PassportNickText), int(PassportInvalid));
        // 0x98 has no character in Windows-1251, so it is refused along with the control bytes.
        QCOMPARE(CheckPassportText(std::string("ab\x98", 3), PassportNickText), int(PassportInvalid));
    }

    // The strips hold one picture per country in index order: a flag's colours
    // at known places tell whether the right picture stands at the right index.
    void flagColours_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("colour");
        QTest::newRow("Russia white top") << "1-001" << QPoint(7, 1) << "white";
        QTest::newRow("Russia red bottom") << "1-001" << QPoint(7, 9) << "red";
        QTest::newRow("Japan red disc") << "2-020" << QPoint(7, 5) << "red";
        QTest::newRow("Japan white corner") << "2-020" << QPoint(1, 1) << "white";
        QTest::newRow("Ukraine blue top") << "1-046" << QPoint(7, 2) << "blue";
        QTest::newRow("Ukraine yellow bottom") << "1-046" << QPoint(7, 8) << "yellow";
        QTest::newRow("Canada red edge") << "3-009" << QPoint(1, 5) << "red";
        QTest::newRow("Brazil green") << "4-003" << QPoint(1, 1) << "green";
        // Flags adopted since the Debian set was drawn, drawn by our own code.
        QTest::newRow("Libya red top") << "6-028" << QPoint(1, 1) << "red";
        QTest::newRow("Libya green bottom") << "6-028" << QPoint(1, 9) << "green";
        QTest::newRow("Myanmar yellow top") << "2-031" << QPoint(1, 1) << "yellow";
        QTest::newRow("Myanmar red bottom") << "2-031" << QPoint(1, 9) << "red";
        QTest::newRow("Lesotho blue top") << "6-026" << QPoint(1, 1) << "blue";
        QTest::newRow("Lesotho green bottom") << "6-026" << QPoint(1, 9) << "green";
        // Row 0 is the very top line of the picture.
        QTest::newRow("Mauritania red top") << "6-032" << QPoint(1, 0) << "red";
        QTest::newRow("Mauritania green field") << "6-032" << QPoint(1, 5) << "green";
        QTest::newRow("Guernsey red cross") << "1-019" << QPoint(1, 4) << "red";
        QTest::newRow("Isle of Man red") << "1-023" << QPoint(1, 1) << "red";
        QTest::newRow("Wallis red") << "5-023" << QPoint(12, 9) << "red";
    }
    void flagColours()
    {
        QFETCH(QString, code);
        QFETCH(QPoint, at);
        QFETCH(QString, colour);
        // The picture is looked up from the code text; each row checks one pixel of one flag.
        const QImage flag = FlagPicture(code.toStdString());
        // Every flag picture is 14 by 12 pixels, so the sample points stay inside it.
        QCOMPARE(flag.size(), QSize(14, 12));
        const QColor seen = flag.pixelColor(at);
        // On failure the message shows the pixel's hex colour and the family it fell into.
        QVERIFY2(Family(seen) == colour, qPrintable(seen.name() + QLatin1Char(' ') + Family(seen)));
    }

    // Every index of every continent must give a full-size picture whose centre pixel (7, 5) is
    // fully opaque, so no index lands on an empty or transparent picture.
    void everyFlagIsDrawn()
    {
        for (int continent = 1; continent <= ContinentCount; ++continent)
            for (int index = 0; index < ContinentSize(continent); ++index) {
                const QImage flag = FlagPicture(continent, index);
                QCOMPARE(flag.size(), QSize(14, 12));
                QVERIFY2(flag.pixelColor(7, 5).alpha() == 255, CountryEntry(continent, index).english.c_str());
            }
        // A malformed code or an index past the list draws the unknown flag.
        QCOMPARE(FlagPicture("9-999"), FlagPicture(1, 0));
        // Oceania has 24 entries (0 to 23), so index 24 is one past the end and gives the same
        // picture as its "Unknown".
        QCOMPARE(FlagPicture(5, 24), FlagPicture(5, 0));
    }

    // Only "M" gives the man picture; anything else, including lower case and empty text, gives
    // the woman picture.
    void sexPictures()
    {
        const QImage man = SexPicture("M");
        const QImage woman = SexPicture("W");
        QCOMPARE(man.size(), QSize(16, 16));
        QCOMPARE(woman.size(), QSize(16, 16));
        QVERIFY(man != woman);
        QCOMPARE(SexPicture("x"), woman);
        QCOMPARE(SexPicture(""), woman);
    }

    // Every flag beside its names, to check by eye.
    void sheetOfAllFlags()
    {
        // The sheet is three columns, each 470 pixels wide with 28-pixel rows.
        const int columns = 3, rowHeight = 28, columnWidth = 470;
        int rows = 0;
        for (int continent = 1; continent <= ContinentCount; ++continent)
            rows += (ContinentSize(continent) + columns - 1) / columns + 1;
        // The height is the row total times 28 plus an 8-pixel margin; the width is 3 × 470 =
        // 1410.
        QImage sheet(columns * columnWidth, rows * rowHeight + 8, QImage::Format_RGB32);
        sheet.fill(QColor(200, 200, 200));
        QPainter p(&sheet);
        QFont font = p.font();
        font.setPixelSize(11);
        p.setFont(font);
        int y = 4;
        for (int continent = 1; continent <= ContinentCount; ++continent) {
            const int size = ContinentSize(continent);
            for (int index = 0; index < size; ++index) {
                // Entries fill left to right: index 7 goes to column 1 of row 2 within its
                // continent.
                const int x = (index % columns) * columnWidth + 4;
                const int rowY = y + (index / columns) * rowHeight;
                const std::string code = CountryCode(continent, index);
                // The flag is drawn once at its own size by DrawFlag, the program's drawing path,
                // beside the enlarged copy taken from FlagPicture.
                DrawFlag(code, p, x, rowY + 8);
                // Twice the size beside it, to tell the flag by eye.
                p.drawImage(QRect(x + 18, rowY + 2, 28, 24), FlagPicture(code));
                const CountryNames n = CountryEntry(continent, index);
                p.drawText(x + 52, rowY + 18, QString::fromStdString(code) + QLatin1Char(' ')
                                                  + QString::fromStdString(n.english) + QStringLiteral(" / ")
                                                  + QString::fromStdString(Cp1251ToUtf8(n.russian)));
            }
            // Advances by the same number of rows counted at the start, so the last continent ends
            // inside the image.
            y += ((size + columns - 1) / columns + 1) * rowHeight;
            // The separator runs through the middle of each continent's spare row.
            p.drawLine(0, y - rowHeight / 2, sheet.width(), y - rowHeight / 2);
        }
        // Painting is ended before the image is saved.
        p.end();
        QVERIFY(sheet.save(ScreenshotFolder(QStringLiteral("world")) + QStringLiteral("/country_flags.png")));
    }
};

QTEST_MAIN(TestCountries)
#include "test_countries.moc"
