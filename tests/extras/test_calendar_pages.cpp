// The calendar pack and the pages built from it, the pictures' places at
// every window size, and the turning of the pages.

#include <QTest>

#include "core/ProgramContext.h"
#include "extras/CalendarPages.h"
#include "extras/DeskCalendar.h"
#include "extras/HolidayTable.h"
#include "platform/PackNames.h"
#include "platform/PeResources.h"
#include "platform/ResourcePack.h"
#include "table/Attention.h"
#include "records/codec/Settings.h"
#include "table/Dictionary.h"
#include "table/ImageControl.h"
#include "table/PackPictures.h"
#include "table/ScaleState.h"
#include "table/WindowSize.h"

#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

using namespace halvane;

namespace {

// Checks the calendar pack file, the pages built from it for a given day and language, where
// DeskCalendar places its two pictures at each window size, and how its pages turn as time passes.
// Pictures come from the pack in the program folder; pixel tests count red or dark pixels in a
// region to tell how a page is printed. The DeskCalendar tests hand in a clock, a menu-shown flag
// and a background through lambdas over locals, then drive ticks by calling TimerCalTimer by hand.
// Each test gets a fresh ProgramContext and an attention handler that collects messages.
const QString PackPath = QStringLiteral(HALVANE_PROGRAM_DIR "/") + QLatin1String(PackFile::Calendar);

// Reads the pack file anew on every call, so tests needing it several times keep one copy.
PeResources CalendarPack() { return PeResources::fromFile(PackPath); }

// Decodes the named RcData resource of the pack as an image.
QImage Picture(const PeResources &pack, const QString &name)
{
    return ResourceImage(&pack, ResourceType::RcData, name);
}

// Counts the pixels of area, both edges included, for which test holds; area must lie inside the
// image.
int CountPixels(const QImage &image, const QRect &area, bool (*test)(QRgb))
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// Strong red with little green or blue, the colour a Sunday number is expected in.
bool IsRed(QRgb c) { return qRed(c) > 170 && qGreen(c) < 90 && qBlue(c) < 90; }
// All three channels under 80, the dark print expected on other days.
bool IsDark(QRgb c) { return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80; }

// Only today and the language are set; every other request field keeps its default, such as a null
// left background.
CalendarPageRequest RequestFor(const QDate &day, int language)
{
    CalendarPageRequest request;
    request.today = CalendarDate{day.year(), day.month(), day.day()};
    request.languageIndex = language;
    return request;
}

} // namespace

class TestCalendarPages : public QObject
{
    Q_OBJECT
private slots:
    // A pack the window size asks for and cannot find is named, not shown in a dialog.
    void init()
    {
        m_context.emplace();
        SetAttentionHandler([this](const QString &a, const QString &b, const QString &) { m_attention << a + b; });
    }
    void cleanup() { m_context.reset(); }

    // The base page must be 60x100, the twelve zodiac pictures R_01..R_12 26x30, and every animal
    // and holiday picture 54x70.
    void packHoldsEveryPicture()
    {
        const PeResources pack = CalendarPack();
        QVERIFY2(pack.isValid(), qPrintable(pack.error()));
        QCOMPARE(Picture(pack, QStringLiteral("R_BASE")).size(), QSize(60, 100));
        for (int sign = 1; sign <= 12; ++sign)
            QCOMPARE(Picture(pack, QStringLiteral("R_%1").arg(sign, 2, 10, QLatin1Char('0'))).size(), QSize(26, 30));
        for (int animal = 0; animal < 12; ++animal)
            QCOMPARE(Picture(pack, QString::fromLatin1(AnimalPicture(animal))).size(), QSize(54, 70));
        for (const HolidayRow &row : HolidayRows())
            QVERIFY2(Picture(pack, QString::fromLatin1(row.picture)).size() == QSize(54, 70), row.picture);
    }

    // Each picture is its own: no two holiday pictures are alike.
    void holidayPicturesDiffer()
    {
        const PeResources pack = CalendarPack();
        // Maps raw resource bytes to the first row name that used them: rows naming the same
        // resource pass, different names with identical bytes fail.
        QHash<QByteArray, QString> seen;
        for (const HolidayRow &row : HolidayRows()) {
            const QByteArray bytes = pack.data(ResourceType::RcData, QString::fromLatin1(row.picture));
            const QString name = QString::fromLatin1(row.picture);
            QVERIFY2(!seen.contains(bytes) || seen.value(bytes) == name, qPrintable(name + QLatin1Char(' ') + seen.value(bytes)));
            seen.insert(bytes, name);
        }
    }

    // hints lists each page's expected tooltip in order: zodiac sign, animal year, then the day's
    // holidays; language 1 gives the Russian texts.
    void pagesOfADay_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("hints");
        QTest::newRow("no holiday") << QDate(2023, 3, 3) << 0 << QStringList{"Pisces", "Year Of The Rabbit"};
        QTest::newRow("victory 2025")
            << QDate(2025, 5, 9) << 0
            << QStringList{"Taurus", "Year Of The Snake",
                           "Victory day in Great Patriotic war (80-th anniversary, Russian Festival)"};
        QTest::newRow("three holidays")
            << QDate(2020, 4, 12) << 0
            << QStringList{"Aries", "Year Of The Rat", "Day of cosmonautics (Russian Festival)",
                           "The entry into Jerusalem (The Orthodox holiday)", "Easter (Catholic feast)"};
        QTest::newRow("in Russian")
            << QDate(2024, 1, 7) << 1 << QStringList{"Козерог", "Год Дракона", "Рождество Христово (Православный праздник)"};
    }

    void pagesOfADay()
    {
        QFETCH(QDate, day);
        QFETCH(int, language);
        QFETCH(QStringList, hints);
        TInfoCal pages;
        // BuildCalendarPages fills pages and returns how many it built, which must match the hint
        // count.
        const int count = BuildCalendarPages(RequestFor(day, language), CalendarPack(), pages);
        QCOMPARE(count, hints.size());
        for (int i = 0; i < count; ++i) {
            QCOMPARE(pages.Hint[size_t(i)], hints[i]);
            QCOMPARE(pages.TB[size_t(i)].size(), QSize(60, 100));
        }
        // Slots past the last built page must stay null.
        for (int i = count; i < TInfoCal::PageCount; ++i)
            QVERIFY(pages.TB[size_t(i)].isNull());
    }

    void sundayInRed_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("red");
        // 2024-01-14 is a Sunday; the Saturday before and the Monday after must print dark.
        QTest::newRow("Sunday") << QDate(2024, 1, 14) << true;
        QTest::newRow("Monday") << QDate(2024, 1, 15) << false;
        QTest::newRow("Saturday") << QDate(2024, 1, 13) << false;
    }

    void sundayInRed()
    {
        QFETCH(QDate, day);
        QFETCH(bool, red);
        TInfoCal pages;
        // Any day has at least the zodiac and animal pages.
        QVERIFY(BuildCalendarPages(RequestFor(day, 0), CalendarPack(), pages) >= 2);
        const QImage page = pages.TB[0].convertToFormat(QImage::Format_ARGB32);
        // The region of page 0 expected to hold the day number; more than ten pixels of a colour
        // decides how it was printed.
        const QRect number(10, 22, 40, 18);
        QCOMPARE(CountPixels(page, number, IsRed) > 10, red);
        QCOMPARE(CountPixels(page, number, IsDark) > 10, !red);
    }

    void pagesOverTheBackground()
    {
        CalendarPageRequest request = RequestFor(QDate(2023, 3, 3), 0);
        // Only the left background is given, so page 0 is composed over solid green while page 1
        // keeps its transparency.
        request.leftBackground = QImage(60, 100, QImage::Format_ARGB32);
        request.leftBackground.fill(QColor(0, 200, 0));
        TInfoCal pages;
        QCOMPARE(BuildCalendarPages(request, CalendarPack(), pages), 2);
        // The page's corner, outside the leaf, shows what lies behind it.
        QCOMPARE(QColor(pages.TB[0].pixel(59, 0)), QColor(0, 200, 0));
        // With no right background, the same corner of page 1 is fully transparent.
        QCOMPARE(qAlpha(pages.TB[1].pixel(59, 0)), 0);
    }

    // Both an empty PeResources and bytes that are no valid pack give zero pages instead of
    // failing.
    void noPackNoPages()
    {
        TInfoCal pages;
        QCOMPARE(BuildCalendarPages(RequestFor(QDate(2023, 3, 3), 0), PeResources(), pages), 0);
        QCOMPARE(BuildCalendarPages(RequestFor(QDate(2023, 3, 3), 0), PeResources(QByteArray("MZ not a pack")), pages), 0);
    }

    void places_data()
    {
        QTest::addColumn<int>("windowSize");
        for (int size = 1; size <= 5; ++size)
            QTest::addRow("size %d", size) << size;
    }

    void places()
    {
        QFETCH(int, windowSize);
        // A 1600x1000 screen fixes the scale each window size produces.
        CurrentScale() = ScaleForWindowSize(windowSize, QSize(1600, 1000));
        const ScaleState &s = CurrentScale();
        const QPoint left = DeskCalendar::LeftPos();
        const QPoint right = DeskCalendar::RightPos();
        // The base 150 is scaled, then a 30-pixel share of the growth beyond scale 1 is added,
        // each part rounded half to even on its own; at scale 1 the second part is 0, leaving 150.
        // y works the same way with 95 and 50.
        QCOMPARE(left.x(), RoundHalfEven(150 * s.scaleX) + RoundHalfEven((s.scaleX - 1) * 30));
        QCOMPARE(left.y(), RoundHalfEven(95 * s.scaleY) + RoundHalfEven((s.scaleY - 1) * 50));
        QCOMPARE(right.y(), left.y());
        const QRect window(0, 0, s.clientWidth, s.clientHeight);
        QVERIFY(window.contains(QRect(left, QSize(60, 100))));
        QVERIFY(window.contains(QRect(right, QSize(60, 100))));
        // Symmetric about the window's middle, as the menu is.
        QVERIFY(std::abs((left.x() + right.x() + 60) - s.clientWidth) <= 2);
        // At size 1 the places are unscaled: 150 + 550 + 60 = 760, the width the window must then
        // have within 2 pixels.
        if (windowSize == 1) {
            QCOMPARE(left, QPoint(150, 95));
            QCOMPARE(right, QPoint(550, 95));
        }
    }

    void turnsPagesAndMidnight()
    {
        // The calendar finds its pack through the program folder set here.
        CurrentPackSearch().programDir = QStringLiteral(HALVANE_PROGRAM_DIR);
        QWidget window;
        window.resize(760, 500);
        QImage backdrop(760, 500, QImage::Format_ARGB32);
        backdrop.fill(QColor(20, 80, 40));
        DeskCalendar calendar(&window);
        QDateTime now(QDate(2020, 4, 12), QTime(10, 0));
        bool menuShown = true;
        // The lambdas read these locals, so changing now or menuShown steers the next tick.
        calendar.setClock([&now] { return now; });
        calendar.setMenuShown([&menuShown] { return menuShown; });
        calendar.setBackground([&backdrop]() -> const QImage & { return backdrop; });
        window.show();
        // ShowCalendar reports whether pages could be built; here the pack is found.
        QVERIFY(calendar.ShowCalendar());
        QVERIFY(calendar.ImCalL->isVisible());
        QVERIFY(calendar.ImCalR->isVisible());
        QCOMPARE(calendar.ImCalL->pos(), QPoint(150, 95));
        QCOMPARE(calendar.ImCalR->pos(), QPoint(550, 95));
        // 10000 ms between page turns.
        QCOMPARE(calendar.TimerCal->interval(), 10000);
        QVERIFY(calendar.TimerCal->isActive());
        QCOMPARE(calendar.ImCalL->toolTip(), QStringLiteral("Aries"));
        // On 2020-04-12 there are five pages: zodiac, animal and three holidays; the right picture
        // starts on page 2, pages counted from 1.
        QCOMPARE(calendar.pageCount(), 5);
        QCOMPARE(calendar.rightPage(), 2);
        QCOMPARE(calendar.ImCalR->toolTip(), QStringLiteral("Year Of The Rat"));
        QList<int> seen;
        // Each tick advances the right picture and wraps past the last page back to 2, never to 1:
        // 3, 4, 5, 2, 3.
        for (int tick = 0; tick < 5; ++tick) {
            calendar.TimerCalTimer();
            seen << calendar.rightPage();
        }
        QCOMPARE(seen, (QList<int>{3, 4, 5, 2, 3}));
        QCOMPARE(calendar.ImCalR->toolTip(), QStringLiteral("Day of cosmonautics (Russian Festival)"));
        // rightPage counts from 1 and TB from 0, so page 3 is TB[2].
        QCOMPARE(calendar.ImCalR->picture(), calendar.pages().TB[2]);

        // Past midnight during a game: the old pages keep turning.
        menuShown = false;
        // The date has changed while a game is shown, yet the five old pages stay.
        now = QDateTime(QDate(2020, 4, 13), QTime(0, 0, 10));
        calendar.TimerCalTimer();
        QCOMPARE(calendar.pageCount(), 5);
        // Back in the menu the new day's pages are built.
        menuShown = true;
        now = QDateTime(QDate(2020, 4, 13), QTime(0, 0, 20));
        calendar.TimerCalTimer();
        // Rebuilt for April 13: the two fixed pages plus whatever HolidaysOn lists for that day.
        QCOMPARE(calendar.pageCount(), 2 + int(HolidaysOn(CalendarDate{2020, 4, 13}).size()));
        // The hint index is rightPage minus one, as for TB.
        QCOMPARE(calendar.ImCalR->toolTip(), calendar.pages().Hint[size_t(calendar.rightPage() - 1)]);
        // A day with only the animal year stays on page 2.
        now = QDateTime(QDate(2023, 3, 3), QTime(12, 0));
        // A day without holidays rebuilds only two pages; the next tick has nowhere to turn, so
        // page 2 stays.
        calendar.TimerCalTimer();
        QCOMPARE(calendar.pageCount(), 2);
        calendar.TimerCalTimer();
        QCOMPARE(calendar.rightPage(), 2);
        QCOMPARE(calendar.ImCalR->toolTip(), QStringLiteral("Year Of The Rabbit"));
    }

    void hiddenWithoutPack()
    {
        QTemporaryDir empty;
        // Both search folders point to an empty folder, so the pack cannot be found.
        CurrentPackSearch().programDir = empty.path();
        CurrentPackSearch().currentDir = empty.path();
        QWidget window;
        DeskCalendar calendar(&window);
        window.show();
        // Without the pack nothing is shown and the timer never starts.
        QVERIFY(!calendar.ShowCalendar());
        QVERIFY(!calendar.ImCalL->isVisible());
        QVERIFY(!calendar.ImCalR->isVisible());
        QVERIFY(!calendar.TimerCal->isActive());
        calendar.TimerCalTimer(); // nothing to turn, nothing breaks
        QVERIFY(!calendar.ImCalR->isVisible());
    }

    // A sheet of every holiday page with its English caption, and the zodiac
    // and animal pages, for a person to look at.
    void pageSheet()
    {
        // Draws every picture on its own base page in a ten-column grid with a caption below and
        // saves the sheet as one image.
        const PeResources pack = CalendarPack();
        const QImage base = Picture(pack, QStringLiteral("R_BASE"));
        const int columns = 10;
        const QSize cell(150, 150);
        // Holiday rows plus 12 animals plus 12 signs; the row count rounds up, so 61 pictures
        // would need (61 + 9) / 10 = 7 rows.
        const int count = HolidayRowCount + 12 + 12;
        QImage sheet(columns * cell.width(), ((count + columns - 1) / columns) * cell.height(), QImage::Format_ARGB32);
        sheet.fill(QColor(40, 90, 60));
        QPainter p(&sheet);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(10);
        p.setFont(font);
        int index = 0;
        auto put = [&](const QImage &picture, const QPoint &at, const QString &caption) {
            // index grows after each picture, so cells fill left to right, then downwards.
            const QPoint cellAt((index % columns) * cell.width(), (index / columns) * cell.height());
            // The 60-wide page sits 45 pixels in, centring it in the 150-wide cell: (150 - 60) / 2
            // = 45.
            const QPoint pageAt = cellAt + QPoint(45, 4);
            p.drawImage(pageAt, base);
            p.drawImage(pageAt + at, picture);
            p.setPen(Qt::white);
            // The caption box starts at 106, below the 100-tall page drawn at 4, and wraps inside
            // the cell.
            p.drawText(QRect(cellAt + QPoint(2, 106), QSize(cell.width() - 4, 44)), Qt::AlignHCenter | Qt::TextWordWrap, caption);
            ++index;
        };
        for (int row = 0; row < HolidayRowCount; ++row)
            put(Picture(pack, QString::fromLatin1(HolidayRows()[size_t(row)].picture)), QPoint(3, 27),
                QString::fromUtf8(HolidayRows()[size_t(row)].rule) + QLatin1Char(' ') + HolidayCaption(row, 2026, 0));
        for (int animal = 0; animal < 12; ++animal)
            put(Picture(pack, QString::fromLatin1(AnimalPicture(animal))), QPoint(3, 27), QString::fromLatin1(AnimalPicture(animal)));
        for (int sign = 1; sign <= 12; ++sign) {
            const QString name = QStringLiteral("R_%1").arg(sign, 2, 10, QLatin1Char('0'));
            put(Picture(pack, name), QPoint(17, 65), name);
        }
        // The painter must end before the sheet is saved.
        p.end();
        QDir().mkpath(QStringLiteral(HALVANE_SHOT_DIR));
        QVERIFY(sheet.save(QStringLiteral(HALVANE_SHOT_DIR "/calendar_pictures.png")));
    }

private:
    QStringList m_attention;
    std::optional<ProgramContext> m_context; // this test's program-wide objects
};

QTEST_MAIN(TestCalendarPages)
#include "test_calendar_pages.moc"
