#pragma once
// The desk calendar's holiday table: 86 rows, each a date rule, a tag, the
// name of its picture in the calendar pack and its name in ten languages.
//
// Date rules, ten characters each:
//   "dd.mm.0000"  every year on that day
//   "dd.mm.yyyy"  every year on that day; the caption shows the years since yyyy
//   "****n.w.mm"  the n-th weekday w (1 Sunday .. 7 Saturday) of month mm
//   "****l.w.mm"  the last weekday w of month mm
//   "pasha.p000", "pasha.p+dd", "pasha.p-dd"  Orthodox Easter and days after or before it
//   "pasha.k000", "pasha.k+dd", "pasha.k-dd"  Catholic Easter likewise
// Tags: "ALL", "RUS", "RU-", "USA", "FRA", "ISP", "DEU", "ENG", "PRA"
// (Orthodox), "KAT" (Catholic), "VYX" (our own family's birthdays).

#include "table/PhraseForms.h"

#include <array>

namespace halvane {

struct HolidayRow {
    const char *rule;
    const char *tag;
    const char *picture;
    PhraseForms name; // in the order of LanguageIndex
    const char *note; // countries that keep the day; not shown
};

inline constexpr int HolidayRowCount = 86;
const std::array<HolidayRow, HolidayRowCount> &HolidayRows();

} // namespace halvane
