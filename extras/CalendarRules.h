#pragma once
// The date arithmetic of the desk calendar: the leap-year rule, Orthodox and
// Catholic Easter, weekdays, and which rows of the holiday table fall on a
// day. Plain functions over plain dates, so every year can be checked.

#include <string>
#include <vector>

namespace halvane {

struct CalendarDate {
    int year = 2000;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    bool operator==(const CalendarDate &) const = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// 1 for January 1st; February 29th counts in a leap year.
int DayOfYear(const CalendarDate &date);
// The date of a day of the year (1..365 or 366).
CalendarDate DateOfDayOfYear(int year, int dayOfYear);
// 1 Sunday .. 7 Saturday.
int WeekdayOf(const CalendarDate &date);

// Orthodox Easter in the civil (Gregorian) calendar: the Julian date of the
// Paschal computus moved by the thirteen days the calendars differ in
// 1900..2099.
CalendarDate OrthodoxEaster(int year);
// Catholic Easter by the Gregorian computus.
CalendarDate CatholicEaster(int year);

// The row's date rule resolved for `today`'s year, in the plain form
// "dd.mm.0000" ("dd.mm.yyyy" rules are returned unchanged). An n-th or last
// weekday rule gives today's date when today is that day and "00.00.0000"
// otherwise; an unreadable rule gives "00.00.0000".
std::string ResolveDateRule(const std::string &rule, const CalendarDate &today);

// The indexes (0-based, in table order) of the holiday rows on `today`, with
// Programmer's day on September 12th in a leap year (its 256th day).
std::vector<int> HolidaysOn(const CalendarDate &today);

// The zodiac sign 1 (Aries) .. 12 (Pisces) of a day.
int ZodiacOf(int month, int day);
// The animal of the twelve-year cycle, 0 rat .. 11 pig.
int AnimalOf(int year);
// The pack's picture of an animal 0 rat .. 11 pig.
const char *AnimalPicture(int animal);

} // namespace halvane
