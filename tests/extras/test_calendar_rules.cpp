// The calendar's date rules checked against Qt's own calendars for every
// year 1901..2099, and the captions of the holiday pages.

#include <QTest>

#include "extras/CalendarPages.h"
#include "extras/CalendarRules.h"
#include "extras/HolidayTable.h"
#include "table/Dictionary.h"

#include <QCalendar>
#include <QDate>

#include <algorithm>
#include <cstring>

using namespace halvane;

namespace {

// Checks the calendar's date arithmetic and holiday captions against references built here: Easter
// by two standard formulas, n-th and last weekdays found by walking QDate days, and Qt's own
// leap-year and weekday answers, each over every year 1901 to 2099. Small helpers convert between
// CalendarDate and QDate, find a holiday row by English name and tag, and ask whether HolidaysOn
// lists a row on a day. Data-driven cases add single rule strings with their resolved dates,
// zodiac bounds, animal years and captions in several languages.
CalendarDate FromQDate(const QDate &d) { return CalendarDate{d.year(), d.month(), d.day()}; }

// Fields map straight to year, month and day; an impossible date gives an invalid QDate.
QDate ToQDate(const CalendarDate &d) { return QDate(d.year, d.month, d.day); }

// Easter in the Julian calendar (Meeus), carried into the civil calendar by
// Qt's Julian calendar, not by a fixed difference of days.
QDate OrthodoxEasterReference(int year)
{
    // For 2024: a = 0, b = 1, c = 10, so d = (190 + 15) % 30 = 25.
    const int a = year % 4, b = year % 7, c = year % 19;
    const int d = (19 * c + 15) % 30;
    // The +34 keeps the operand positive, since d is at most 29; for 2024 e = (0 + 4 - 25 + 34) %
    // 7 = 6.
    const int e = (2 * a + 4 * b - d + 34) % 7;
    // Dividing by 31 yields the month, the remainder the day: for 2024 d + e + 114 = 145, so month
    // 4, day 145 % 31 + 1 = 22.
    const int month = (d + e + 114) / 31;
    const int day = (d + e + 114) % 31 + 1;
    // Built as a Julian date, so the QDate holds the matching civil day: April 22, 2024 Julian is
    // May 5.
    return QDate(year, month, day, QCalendar(QCalendar::System::Julian));
}

// The anonymous Gregorian algorithm (Meeus/Jones/Butcher).
QDate CatholicEasterReference(int year)
{
    // For 2024: a = 10, b = 20, c = 24.
    const int a = year % 19, b = year / 100, c = year % 100;
    const int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    // For 2024: d = 5, e = 0, f = 1, g = 6, so h = 214 % 30 = 4.
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    // For 2024: i = 6, k = 0, so l = 40 % 7 = 5, and m below is 0.
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // For 2024 h + l - 7m + 114 = 123, so month 3, day 123 % 31 + 1 = 31: March 31.
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

// The n-th weekday (Qt: 1 Monday .. 7 Sunday) of a month, found by walking the days.
QDate NthWeekday(int year, int month, int n, int qtWeekday)
{
    // Counts matching weekdays from the first of the month; returns an invalid QDate when the
    // month has fewer than n of them.
    int seen = 0;
    for (QDate d(year, month, 1); d.month() == month; d = d.addDays(1))
        if (d.dayOfWeek() == qtWeekday && ++seen == n)
            return d;
    return {};
}

QDate LastWeekday(int year, int month, int qtWeekday)
{
    // Starts at the month's last day and steps back until the weekday matches, at most six steps.
    QDate d(year, month, 1);
    d = d.addDays(d.daysInMonth() - 1);
    while (d.dayOfWeek() != qtWeekday)
        d = d.addDays(-1);
    return d;
}

int RowIndex(const char *englishName, const char *tag)
{
    // Both the English name (name[0]) and the tag must match, since one name such as Easter is
    // listed under more than one tag; -1 when no row matches.
    const auto &rows = HolidayRows();
    for (int i = 0; i < HolidayRowCount; ++i)
        if (std::strcmp(rows[size_t(i)].name[0], englishName) == 0 && std::strcmp(rows[size_t(i)].tag, tag) == 0)
            return i;
    return -1;
}

bool IsOn(int row, const QDate &day)
{
    // True when HolidaysOn lists row among the rows for day.
    const std::vector<int> rows = HolidaysOn(FromQDate(day));
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

void AddYears()
{
    // One data row per year, named by the year.
    QTest::addColumn<int>("year");
    for (int year = 1901; year <= 2099; ++year)
        QTest::addRow("%d", year) << year;
}

} // namespace

class TestCalendarRules : public QObject
{
    Q_OBJECT
private slots:
    void everyYear_data() { AddYears(); }

    // Easter both ways, the n-th weekday rows, the leap-year rule and
    // Programmer's day for one year, against Qt's calendars.
    void everyYear()
    {
        QFETCH(int, year);
        QCOMPARE(IsLeapYear(year), QDate::isLeapYear(year));
        QCOMPARE(ToQDate(OrthodoxEaster(year)), OrthodoxEasterReference(year));
        QCOMPARE(ToQDate(CatholicEaster(year)), CatholicEasterReference(year));

        // The Orthodox movable rows sit at fixed offsets from Easter: -7, +40 and +50 days.
        const QDate orthodox = OrthodoxEasterReference(year);
        QVERIFY(IsOn(RowIndex("Easter", "PRA"), orthodox));
        QVERIFY(IsOn(RowIndex("The entry into Jerusalem", "PRA"), orthodox.addDays(-7)));
        QVERIFY(IsOn(RowIndex("Ascension Of Our Lord", "PRA"), orthodox.addDays(40)));
        QVERIFY(IsOn(RowIndex("Trinity Sunday", "PRA"), orthodox.addDays(50)));
        QVERIFY(IsOn(RowIndex("Easter", "KAT"), CatholicEasterReference(year)));
        // Third Monday of January, fourth Thursday of November.
        QVERIFY(IsOn(RowIndex("Martin Luther King Day", "USA"), NthWeekday(year, 1, 3, 1)));
        QVERIFY(IsOn(RowIndex("Thanksgiving", "USA"), NthWeekday(year, 11, 4, 4)));
        // The 256th day.
        QVERIFY(IsOn(RowIndex("Programmer`s day", "ALL"), QDate(year, 1, 1).addDays(255)));
    }

    void everyRowOncePerYear_data() { AddYears(); }

    // Every row falls on exactly one day of each year, and no day has more
    // than three: the six holiday pages always suffice.
    void everyRowOncePerYear()
    {
        QFETCH(int, year);
        // For each row, the number of days of the year that list it.
        std::array<int, HolidayRowCount> seen{};
        for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1)) {
            const std::vector<int> rows = HolidaysOn(FromQDate(d));
            // More than three holidays on a day would not fit the pages.
            QVERIFY2(rows.size() <= 3, qPrintable(d.toString(Qt::ISODate)));
            // Rows come back in table order.
            QVERIFY(std::is_sorted(rows.begin(), rows.end()));
            for (int row : rows)
                ++seen[size_t(row)];
        }
        for (int row = 0; row < HolidayRowCount; ++row)
            QVERIFY2(seen[size_t(row)] == 1, HolidayRows()[size_t(row)].name[0]);
    }

    // The last-weekday form, which the table does not use, for every year.
    void lastWeekdayRule()
    {
        for (int year = 1901; year <= 2099; ++year) {
            for (int month : {2, 5, 9, 10}) {
                // Sunday (1) and Monday (2) in the rule's numbering.
                for (int weekday : {1, 2}) {
                    // Qt numbers Sunday 7 and Monday 1.
                    const QDate last = LastWeekday(year, month, weekday == 1 ? 7 : 1);
                    // For weekday 1 and month 5 the rule reads ****l.1.05.
                    const std::string rule = QStringLiteral("****l.%1.%2").arg(weekday).arg(month, 2, 10, QLatin1Char('0')).toStdString();
                    for (QDate d(year, month, 1); d.month() == month; d = d.addDays(1)) {
                        // Only the last such weekday resolves, to its day and month with year
                        // 0000; every other day gives 00.00.0000.
                        const std::string expected = d == last ? d.toString(QStringLiteral("dd.MM.0000")).toStdString() : "00.00.0000";
                        QCOMPARE(ResolveDateRule(rule, FromQDate(d)), expected);
                    }
                }
            }
        }
    }

    void rules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("resolved");
        // A resolved date keeps the rule's year, 0000 for yearly rules and 1945 for an
        // anniversary; a rule not matching the day, or one that cannot be read, gives 00.00.0000.
        QTest::newRow("fixed") << "14.02.0000" << QDate(2024, 7, 1) << "14.02.0000";
        QTest::newRow("anniversary kept") << "09.05.1945" << QDate(2025, 5, 9) << "09.05.1945";
        // With d + e = 0 the sum is 114: month 3, day 22 Julian, which is April 4 in the civil
        // calendar.
        QTest::newRow("orthodox 2010, D + E = 0") << "pasha.p000" << QDate(2010, 1, 1) << "04.04.0000";
        QTest::newRow("catholic 2010") << "pasha.k000" << QDate(2010, 1, 1) << "04.04.0000";
        QTest::newRow("orthodox 2024") << "pasha.p000" << QDate(2024, 1, 1) << "05.05.0000";
        QTest::newRow("catholic 2024") << "pasha.k000" << QDate(2024, 1, 1) << "31.03.0000";
        QTest::newRow("orthodox 2020") << "pasha.p000" << QDate(2020, 1, 1) << "19.04.0000";
        QTest::newRow("catholic 2020") << "pasha.k000" << QDate(2020, 1, 1) << "12.04.0000";
        // Orthodox Easter 2024 is May 5; 40 days on is June 14.
        QTest::newRow("orthodox +40 2024 crosses into June") << "pasha.p+40" << QDate(2024, 1, 1) << "14.06.0000";
        // Catholic Easter 2024 is March 31; two days before is March 29.
        QTest::newRow("catholic -02") << "pasha.k-02" << QDate(2024, 1, 1) << "29.03.0000";
        // Third Monday (weekday 2 in the rule's numbering) of month 01, which in 2024 is January
        // 15; the Mondays a week either side resolve to nothing.
        QTest::newRow("MLK 2024 on the 15th") << "****3.2.01" << QDate(2024, 1, 15) << "15.01.0000";
        QTest::newRow("MLK 2024 not on the 8th") << "****3.2.01" << QDate(2024, 1, 8) << "00.00.0000";
        QTest::newRow("MLK 2024 not on the 22nd") << "****3.2.01" << QDate(2024, 1, 22) << "00.00.0000";
        QTest::newRow("Thanksgiving 2024") << "****4.5.11" << QDate(2024, 11, 28) << "28.11.0000";
        QTest::newRow("Thanksgiving 2024, a Thursday too early") << "****4.5.11" << QDate(2024, 11, 21) << "00.00.0000";
        // Weekday 7 is Saturday in the rule's numbering.
        QTest::newRow("last Saturday of February 2024") << "****l.7.02" << QDate(2024, 2, 24) << "24.02.0000";
        QTest::newRow("garbage") << "pasha.x+1z" << QDate(2024, 1, 1) << "00.00.0000";
        QTest::newRow("short") << "****" << QDate(2024, 1, 1) << "00.00.0000";
        QTest::newRow("bad offset sign") << "pasha.p*07" << QDate(2024, 1, 1) << "00.00.0000";
    }

    void rules()
    {
        QFETCH(QString, rule);
        QFETCH(QDate, today);
        QFETCH(QString, resolved);
        QCOMPARE(QString::fromStdString(ResolveDateRule(rule.toStdString(), FromQDate(today))), resolved);
    }

    void programmersDay_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("holiday");
        // Day 256 is September 12 in leap years and September 13 otherwise; 2000 is leap, 2100 is
        // not.
        QTest::newRow("2024-09-12 leap") << QDate(2024, 9, 12) << true;
        QTest::newRow("2024-09-13 leap") << QDate(2024, 9, 13) << false;
        QTest::newRow("2023-09-13") << QDate(2023, 9, 13) << true;
        QTest::newRow("2023-09-12") << QDate(2023, 9, 12) << false;
        QTest::newRow("2000-09-12 leap by 400") << QDate(2000, 9, 12) << true;
        QTest::newRow("2100-09-13 not leap by 100") << QDate(2100, 9, 13) << true;
    }

    void programmersDay()
    {
        QFETCH(QDate, day);
        QFETCH(bool, holiday);
        QCOMPARE(IsOn(RowIndex("Programmer`s day", "ALL"), day), holiday);
    }

    void daysOf2020_04_12()
    {
        // Day of cosmonautics, Palm Sunday a week before Orthodox Easter
        // (April 19th) and Catholic Easter share the day, in table order.
        const std::vector<int> rows = HolidaysOn(CalendarDate{2020, 4, 12});
        // The three rows must come in table order.
        QCOMPARE(rows, (std::vector<int>{RowIndex("Day of cosmonautics", "RUS"), RowIndex("The entry into Jerusalem", "PRA"),
                                         RowIndex("Easter", "KAT")}));
        QVERIFY(HolidaysOn(CalendarDate{2023, 3, 3}).empty());
    }

    void weekdays()
    {
        // Qt counts Monday 1 to Sunday 7, WeekdayOf Sunday 1 to Saturday 7, so the Qt value % 7 +
        // 1 must match: Sunday 7 becomes 1, Monday 1 becomes 2. QFAIL stops at the first mismatch.
        for (QDate d(1901, 1, 1); d.year() <= 2099; d = d.addDays(1))
            if (WeekdayOf(FromQDate(d)) != d.dayOfWeek() % 7 + 1)
                QFAIL(qPrintable(d.toString(Qt::ISODate)));
    }

    void zodiac_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("sign");
        const int bounds[12][5] = {// sign, first month/day, last month/day
                                   {1, 3, 21, 4, 20}, {2, 4, 21, 5, 20}, {3, 5, 21, 6, 21}, {4, 6, 22, 7, 22},
                                   {5, 7, 23, 8, 23}, {6, 8, 24, 9, 23}, {7, 9, 24, 10, 23}, {8, 10, 24, 11, 22},
                                   {9, 11, 23, 12, 21}, {10, 12, 22, 1, 20}, {11, 1, 21, 2, 20}, {12, 2, 21, 3, 20}};
        // Each sign gets a row for its first and for its last day; sign 10 crosses the year,
        // December 22 to January 20.
        for (const auto &b : bounds) {
            QTest::addRow("sign %d first", b[0]) << b[1] << b[2] << b[0];
            QTest::addRow("sign %d last", b[0]) << b[3] << b[4] << b[0];
        }
        // February 29 falls in sign 12, which runs February 21 to March 20.
        QTest::newRow("leap day") << 2 << 29 << 12;
        QTest::newRow("new year") << 1 << 1 << 10;
    }

    void zodiac()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, sign);
        QCOMPARE(ZodiacOf(month, day), sign);
    }

    void animals_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("picture");
        // Animals repeat every twelve years: 2020 rat and 2024 dragon are four apart, and 1901 ox
        // lies ten cycles before 2021.
        QTest::newRow("2016 monkey") << 2016 << "R_VOSMONK";
        QTest::newRow("2020 rat") << 2020 << "R_VOSKRIS";
        QTest::newRow("2024 dragon") << 2024 << "R_VOSDRAG";
        QTest::newRow("2026 horse") << 2026 << "R_VOSHORS";
        QTest::newRow("2027 goat") << 2027 << "R_VOSKOZA";
        QTest::newRow("1901 ox") << 1901 << "R_VOSBULL";
        QTest::newRow("2019 pig") << 2019 << "R_VOSPIG0";
    }

    void animals()
    {
        QFETCH(int, year);
        QFETCH(QString, picture);
        // AnimalOf gives the animal's index and AnimalPicture its resource name.
        QCOMPARE(QString::fromLatin1(AnimalPicture(AnimalOf(year))), picture);
    }

    void captions_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        // A caption is the name, then in brackets any anniversary and the tag's text; tags ALL and
        // RU- add nothing, and the VYX row shows only the age.
        QTest::newRow("victory 2025 English")
            << "Victory day in Great Patriotic war" << "RUS" << 2025 << 0
            << "Victory day in Great Patriotic war (80-th anniversary, Russian Festival)";
        QTest::newRow("victory 2025 Russian")
            << "Victory day in Great Patriotic war" << "RUS" << 2025 << 1
            << "День Победы в Великой Отечественной войне (80-я годовщина, Праздник России)";
        QTest::newRow("victory 2025 German")
            << "Victory day in Great Patriotic war" << "RUS" << 2025 << 2
            << "Tag des Sieges im Großen Vaterländischen Krieg (80. Jahrestag, Russischer Feiertag)";
        QTest::newRow("tag only") << "Thanksgiving" << "USA" << 2024 << 0 << "Thanksgiving (Holiday United States)";
        QTest::newRow("ALL adds nothing") << "New Year" << "ALL" << 2024 << 0 << "New Year";
        QTest::newRow("RU- adds nothing") << "Day of remembrance and mourning" << "RU-" << 2024 << 0 << "Day of remembrance and mourning";
        QTest::newRow("family: age only") << "Uncle Oleg`s birthday" << "VYX" << 2026 << 0 << "Uncle Oleg`s birthday (45-th anniversary)";
        QTest::newRow("old year") << "The day of the baptism of RUS`" << "RUS" << 2026 << 0
                                  << "The day of the baptism of RUS` (1038-th anniversary, Russian Festival)";
    }

    void captions()
    {
        QFETCH(QString, english);
        QFETCH(QString, tag);
        QFETCH(int, year);
        QFETCH(int, language);
        QFETCH(QString, caption);
        // Names are passed as UTF-8, tags as Latin-1.
        const int row = RowIndex(english.toUtf8().constData(), tag.toLatin1().constData());
        QVERIFY(row >= 0);
        QCOMPARE(HolidayCaption(row, year, language), caption);
    }

    // Every row has its name in all ten languages, with no straight apostrophe.
    void namesInTenLanguages()
    {
        for (const HolidayRow &row : HolidayRows()) {
            for (int lang = 0; lang < LanguageCount; ++lang) {
                // Straight apostrophes are not allowed; names use a backquote instead, as in
                // Programmer`s day.
                QVERIFY2(HasForm(row.name, lang), row.name[0]);
                QVERIFY2(!QString::fromUtf8(row.name[size_t(lang)]).contains(QLatin1Char('\'')), row.name[size_t(lang)]);
            }
            // Every rule string is exactly ten characters, like 14.02.0000 or pasha.p+40.
            QCOMPARE(std::strlen(row.rule), size_t(10));
        }
    }
};

// Nothing here needs widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestCalendarRules)
#include "test_calendar_rules.moc"
