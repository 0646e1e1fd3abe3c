#pragma once
// Builds the desk calendar's pages for a day from the calendar pack.

#include "CalendarRules.h"
#include "TInfoCal.h"

#include <QString>

namespace halvane {

class PeResources;

// The caption of a holiday row in a language: its name, then the years since
// the row's year with the anniversary suffix and the tag's phrase, in
// brackets, for the rows that have them.
QString HolidayCaption(int row, int year, int languageIndex);

struct CalendarPageRequest {
    QString fontFamily = QStringLiteral("Comic Sans MS");
    int daySize = 0;   // 0: the default 12
    int monthSize = 0; // 0: the default 8
    int languageIndex = 0;
    CalendarDate today;
    // What lies behind the left and the right picture on the window, 60 x 100.
    QImage leftBackground;
    QImage rightBackground;
};

// Fills `pages` and gives the page count (2 + the day's holidays, at most 8),
// or 0 when the pack is not a valid calendar pack.
int BuildCalendarPages(const CalendarPageRequest &request, const PeResources &pack, TInfoCal &pages);

} // namespace halvane
