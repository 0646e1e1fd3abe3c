/*
 * Resolves the holiday table's ten-character date rules and holds the calendar arithmetic they
 * need. ResolveDateRule sorts a rule by its shape: fixed dates pass through unchanged, Easter
 * rules go through OrthodoxEaster or CatholicEaster plus a day-of-year offset, and weekday rules
 * are checked against today. Every answer is a "dd.mm.0000"-shaped string. HolidaysOn runs this
 * over every table row and compares only the day and month parts. ZodiacOf, AnimalOf and
 * AnimalPicture are independent lookups used for the first two pages.
 */
#include "CalendarRules.h"

#include "HolidayTable.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace halvane {

namespace {

// Day 0 and month 0 never equal a real date, so this string means "not today".
constexpr const char *NoDate = "00.00.0000";

std::string PlainDate(int day, int month)
{
    char text[11];
    // Eleven bytes hold the ten characters plus the terminator.
    std::snprintf(text, sizeof text, "%02d.%02d.0000", day, month);
    return text;
}

std::string PlainDate(const CalendarDate &date)
{
    return PlainDate(date.day, date.month);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "+dd" / "-dd" / "000" after "pasha.p" or "pasha.k"; false when unreadable.
bool ReadOffset(const std::string &rule, int &offset)
{
    // Indexes 7..9 follow the seven-character prefix; ResolveDateRule has already ensured the
    // length is 10.
    const char sign = rule[7];
    if (!IsDigit(rule[8]) || !IsDigit(rule[9]))
        return false;
    const int amount = (rule[8] - '0') * 10 + (rule[9] - '0');
    // "000" is the only accepted form with a '0' sign, so "005" is rejected. "+00" also gives 0
    // through the '+' branch.
    if (sign == '0' && amount == 0)
        offset = 0;
    else if (sign == '+')
        offset = amount;
    else if (sign == '-')
        offset = -amount;
    else
        return false;
    return true;
}

std::string EasterRule(const std::string &rule, int year)
{
    int offset = 0;
    if (!ReadOffset(rule, offset))
        return NoDate;
    // Only 'p' selects Orthodox; ResolveDateRule passes nothing here except 'p' and 'k'.
    const CalendarDate easter = rule[6] == 'p' ? OrthodoxEaster(year) : CatholicEaster(year);
    // The offset is applied to the day-of-year, so it crosses month ends. For example, Catholic
    // Easter 2024 is day 91 (March 31), and "pasha.k+01" gives day 92, which is "01.04.0000".
    const int day = DayOfYear(easter) + offset;
    // Offsets that leave the year give no date instead of wrapping into another year.
    if (day < 1 || day > (IsLeapYear(year) ? 366 : 365))
        return NoDate;
    return PlainDate(DateOfDayOfYear(year, day));
}

// "****n.w.mm" and "****l.w.mm".
std::string WeekdayRule(const std::string &rule, const CalendarDate &today)
{
    // The layout is "****" at 0..3, n or 'l' at 4, '.' at 5, the weekday at 6, '.' at 7 and the
    // month at 8..9.
    if (rule[5] != '.' || rule[7] != '.' || !IsDigit(rule[6]) || !IsDigit(rule[8]) || !IsDigit(rule[9]))
        return NoDate;
    const int weekday = rule[6] - '0';
    const int month = (rule[8] - '0') * 10 + (rule[9] - '0');
    if (today.month != month || WeekdayOf(today) != weekday)
        return NoDate;
    const char which = rule[4];
    bool matches = false;
    if (which == 'l')
        matches = today.day > DaysInMonth(today.year, today.month) - 7;
    else if (IsDigit(which))
        matches = (today.day - 1) / 7 + 1 == which - '0';
    return matches ? PlainDate(today) : NoDate;
}

} // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> Days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    // A month outside 1..12 gives 0.
    return month == 2 && IsLeapYear(year) ? 29 : Days[size_t(month - 1)];
}

int DayOfYear(const CalendarDate &date)
{
    int day = date.day;
    for (int m = 1; m < date.month; ++m)
        day += DaysInMonth(date.year, m);
    return day;
}

CalendarDate DateOfDayOfYear(int year, int dayOfYear)
{
    CalendarDate date{year, 1, dayOfYear};
    // Subtracts whole months while the day overflows. For example, day 60 of a common year becomes
    // Jan 60 -> Feb 29 -> March 1.
    while (date.month < 12 && date.day > DaysInMonth(year, date.month)) {
        date.day -= DaysInMonth(year, date.month);
        ++date.month;
    }
    return date;
}

int WeekdayOf(const CalendarDate &date)
{
    // Sakamoto's method: 0 Sunday .. 6 Saturday.
    static constexpr std::array<int, 12> T{0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    int y = date.year;
    // January and February count as months of the previous year in this method. For example, 1
    // January 2024 uses y = 2023: 2023+505-20+5+0+1 = 2514, and 2514 % 7 = 1 (Monday), which
    // returns 2.
    if (date.month < 3)
        --y;
    const int w = (y + y / 4 - y / 100 + y / 400 + T[size_t(date.month - 1)] + date.day) % 7;
    return w + 1;
}

CalendarDate OrthodoxEaster(int year)
{
    const int a = year % 19;
    const int d = (19 * a + 15) % 30;
    // Worked example for 2024: a = 10, d = 205 % 30 = 25, e = (0+4+150+6) % 7 = 6. Then d+e = 31 >
    // 9 gives Julian April 22, which is day 113 of the year; adding 13 gives day 126, May 5.
    const int e = (2 * (year % 4) + 4 * (year % 7) + 6 * d + 6) % 7;
    // The Julian date is March 22 + d + e; its day-of-year number plus 13
    // lands on the civil date.
    const CalendarDate julian = d + e > 9 ? CalendarDate{year, 4, d + e - 9} : CalendarDate{year, 3, 22 + d + e};
    return DateOfDayOfYear(year, DayOfYear(julian) + 13);
}

CalendarDate CatholicEaster(int year)
{
    const int g = year % 19 + 1;
    const int c = year / 100 + 1;
    const int x = (3 * c) / 4 - 12;
    const int z = (8 * c + 5) / 25 - 5;
    const int d = (5 * year) / 4 - x - 10;
    // The second modulo keeps e in 0..29 when z - x makes the first result negative. For 2024: g =
    // 11, x = 3, z = 1, so e = 139 % 30 = 19.
    int e = ((11 * g + 20 + z - x) % 30 + 30) % 30;
    if ((e == 25 && g > 11) || e == 24)
        ++e;
    int n = 44 - e;
    if (n < 21)
        n += 30;
    // Moves n forward to the Sunday after the full moon. For 2024: n = 25, d = 2517, and
    // 25+7-(2542 % 7) = 31, which gives March 31.
    n = n + 7 - ((d + n) % 7);
    return n > 31 ? CalendarDate{year, 4, n - 31} : CalendarDate{year, 3, n};
}

std::string ResolveDateRule(const std::string &rule, const CalendarDate &today)
{
    // Rejecting other lengths here lets the helpers read indexes 0..9 without further checks.
    if (rule.size() != 10)
        return NoDate;
    const char first = rule[0];
    if (first >= '0' && first <= '3')
        return rule;
    if (rule.compare(0, 7, "pasha.p") == 0 || rule.compare(0, 7, "pasha.k") == 0)
        return EasterRule(rule, today.year);
    if (rule.compare(0, 4, "****") == 0)
        return WeekdayRule(rule, today);
    return NoDate;
}

std::vector<int> HolidaysOn(const CalendarDate &today)
{
    std::vector<int> rows;
    const auto &table = HolidayRows();
    for (int i = 0; i < HolidayRowCount; ++i) {
        const HolidayRow &row = table[size_t(i)];
        std::string date = ResolveDateRule(row.rule, today);
        // Programmer's day is the 256th day of the year.
        if (IsLeapYear(today.year) && std::strcmp(row.name[1], "День программиста") == 0)
            date = "12.09.0000";
        // The day is read from characters 0..1 and the month from 3..4. NoDate gives 0/0, which
        // never matches.
        const int day = std::atoi(date.substr(0, 2).c_str());
        const int month = std::atoi(date.substr(3, 2).c_str());
        if (day == today.day && month == today.month)
            rows.push_back(i);
    }
    return rows;
}

int ZodiacOf(int month, int day)
{
    // The first day of each sign, from Capricorn's end in January onwards:
    // a sign starts on start[m] of month m and runs into the next month.
    static constexpr std::array<int, 12> Start{21, 21, 21, 21, 21, 22, 23, 24, 24, 24, 23, 22};
    static constexpr std::array<int, 12> SignFrom{11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const int m = month - 1;
    // For example, March 21 has m = 2 and reaches Start 21, so it gives SignFrom[2] = 1 (Aries).
    // March 20 falls back to February's entry, 12 (Pisces). January 10 falls back to December's
    // entry, 10 (Capricorn).
    if (day >= Start[size_t(m)])
        return SignFrom[size_t(m)];
    return SignFrom[size_t((m + 11) % 12)];
}

int AnimalOf(int year)
{
    // Year mod 12 = 0 is the monkey, the ninth animal from the rat.
    return ((year % 12) + 8 + 12) % 12;
}

const char *AnimalPicture(int animal)
{
    static constexpr std::array<const char *, 12> Names{
        "R_VOSKRIS", "R_VOSBULL", "R_VOSTIGR", "R_VOSRABB", "R_VOSDRAG", "R_VOSSNAK",
        "R_VOSHORS", "R_VOSKOZA", "R_VOSMONK", "R_VOSPETU", "R_VOSDOG0", "R_VOSPIG0"};
    // Any int, negatives included, wraps into 0..11.
    return Names[size_t(((animal % 12) + 12) % 12)];
}

} // namespace halvane
