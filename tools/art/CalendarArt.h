#pragma once
// The pictures of our calendar pack: the page, the twelve zodiac signs, the
// twelve animals of the year cycle and one picture per holiday, drawn with
// colour emoji and the colours of the holiday's country or church.

#include "DecorArt.h"

#include <QImage>
#include <QStringList>

namespace halvane::art {
// Every picture of the calendar pack, as PNG resources.
void AddCalendarPack(const PackSink &sink);
// The names of the holiday pictures the pack holds.
QStringList CalendarHolidayPictures();
// One picture of the pack by name; a null image for a name the pack lacks.
QImage RenderCalendarPicture(const QString &name);
} // namespace halvane::art
