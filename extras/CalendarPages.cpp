/*
 * Builds the desk calendar's picture pages and their tooltip captions from the calendar pack.
 * BuildCalendarPages loads the pack's R_BASE leaf and starts every page from BlankPage, which lays
 * that leaf over the window background behind the picture. Page 1 gets the day, the month and the
 * zodiac picture. Page 2 gets the animal of the year. Each further page gets one of the day's
 * holiday pictures. TB and Hint are filled in step, so index i of one always belongs with index i
 * of the other. HolidayCaption builds the holiday captions and is also public.
 */
#include "CalendarPages.h"

#include "HolidayTable.h"

#include "platform/PeResources.h"
#include "table/Dictionary.h"
#include "table/PackPictures.h"
#include "table/phrases/CalendarPhrases.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <cstring>

namespace halvane {

namespace {

// Linear search over eight tag codes. Any other tag gives nullptr, so its row gets no tag phrase
// in brackets.
const PhraseForms *TagPhrase(const char *tag)
{
    static const std::array<std::pair<const char *, const PhraseForms *>, 8> Tags{{
        {"ENG", &ph::HolidayUk}, {"RUS", &ph::RussianFestival}, {"DEU", &ph::GermanHoliday},
        {"FRA", &ph::FrenchHoliday}, {"ISP", &ph::SpanishHoliday}, {"USA", &ph::HolidayUnitedStates},
        {"PRA", &ph::OrthodoxHoliday}, {"KAT", &ph::CatholicFeast}}};
    for (const auto &[code, phrase] : Tags)
        if (std::strcmp(code, tag) == 0)
            return phrase;
    return nullptr;
}

// The year of a "dd.mm.yyyy" rule; 0 for "0000" and the other forms.
int RowYear(const char *rule)
{
    // Only fixed-date rules start with a digit 0..3; "pasha..." and "****..." rules give 0.
    // "12.04.1961" gives atoi("1961") = 1961, and "dd.mm.0000" also gives 0.
    if (rule[0] < '0' || rule[0] > '3')
        return 0;
    return std::atoi(rule + 6);
}

// The page behind the picture with the pack's page leaf over it.
QImage BlankPage(const QImage &background, const QImage &base)
{
    // The page is always PageWidth x PageHeight. The background is stretched to the whole page,
    // while the base leaf is drawn unscaled at the origin.
    QImage page(TInfoCal::PageWidth, TInfoCal::PageHeight, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::transparent);
    QPainter p(&page);
    if (!background.isNull())
        p.drawImage(page.rect(), background);
    p.drawImage(0, 0, base);
    return page;
}

QFont PageFont(const QString &family, int points, bool bold)
{
    QFont font(family);
    // The pages are drawn in pixels at the screen's usual 96 dots per inch.
    font.setPixelSize(std::max(6, (points * 96 + 36) / 72));
    font.setBold(bold);
    return font;
}

void CentreAt(QPainter &p, const QString &text, int y)
{
    const QFontMetrics m(p.font());
    // y is the top of the text, so the ascent is added to reach the baseline. Text wider than the
    // page gets a negative x.
    p.drawText((TInfoCal::PageWidth - m.horizontalAdvance(text)) / 2, y + m.ascent(), text);
}

} // namespace

QString HolidayCaption(int row, int year, int languageIndex)
{
    const HolidayRow &r = HolidayRows().at(size_t(row));
    QString caption = PhraseIn(r.name, languageIndex);
    QStringList extra;
    // Only "dd.mm.yyyy" rows with a non-zero year count years. For example, a row year of 1961 in
    // 2024 adds "63" plus the suffix.
    if (const int since = RowYear(r.rule); since > 0)
        extra << QString::number(year - since) + PhraseIn(ph::AnniversarySuffix, languageIndex);
    if (const PhraseForms *tag = TagPhrase(r.tag))
        extra << PhraseIn(*tag, languageIndex);
    if (!extra.isEmpty())
        caption += QStringLiteral(" (") + extra.join(QStringLiteral(", ")) + QLatin1Char(')');
    return caption;
}

int BuildCalendarPages(const CalendarPageRequest &request, const PeResources &pack, TInfoCal &pages)
{
    const QImage base = ResourceImage(&pack, ResourceType::RcData, QStringLiteral("R_BASE"));
    // On failure, `pages` is left as it was; it is cleared only after this check.
    if (!pack.isValid() || base.isNull())
        return 0;
    const CalendarDate &today = request.today;
    const int lang = request.languageIndex;
    pages = TInfoCal{};

    // Page 1: the day, the month and the zodiac sign.
    QImage date = BlankPage(request.leftBackground, base);
    {
        QPainter p(&date);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(PageFont(request.fontFamily, request.daySize > 0 ? request.daySize : 12, true));
        // WeekdayOf gives 1 for Sunday, so Sundays get a red day number.
        p.setPen(WeekdayOf(today) == 1 ? QColor(Qt::red) : QColor(Qt::black));
        CentreAt(p, QString::number(today.day), 22);
        const QString month = PhraseIn(*ph::MonthNames[size_t(today.month - 1)], lang);
        // Without an explicit size, month names longer than 8 characters drop from 8 pt to 7 pt so
        // they fit the page.
        const int monthSize = request.monthSize > 0 ? request.monthSize : (month.size() > 8 ? 7 : 8);
        p.setFont(PageFont(request.fontFamily, monthSize, false));
        p.setPen(Qt::black);
        CentreAt(p, month, 42);
        const int sign = ZodiacOf(today.month, today.day);
        // Zodiac pictures are named with two zero-padded digits, from R_01 to R_12.
        p.drawImage(17, 65, ResourceImage(&pack, ResourceType::RcData, QStringLiteral("R_%1").arg(sign, 2, 10, QLatin1Char('0'))));
        // ZodiacOf is 1-based, while the name table is 0-based.
        pages.Hint[0] = PhraseIn(*ph::ZodiacNames[size_t(sign - 1)], lang);
    }
    pages.TB[0] = date;

    // Page 2: the animal of the year.
    const int animal = AnimalOf(today.year);
    QImage year = BlankPage(request.rightBackground, base);
    {
        QPainter p(&year);
        p.drawImage(3, 27, ResourceImage(&pack, ResourceType::RcData, QString::fromLatin1(AnimalPicture(animal))));
    }
    pages.TB[1] = year;
    pages.Hint[1] = PhraseIn(*ph::AnimalYearNames[size_t(animal)], lang);

    // Pages 3..8: the day's holidays in table order.
    int count = 2;
    for (const int row : HolidaysOn(today)) {
        if (count == TInfoCal::PageCount)
            break;
        QImage page = BlankPage(request.rightBackground, base);
        {
            QPainter p(&page);
            p.drawImage(3, 27, ResourceImage(&pack, ResourceType::RcData, QString::fromLatin1(HolidayRows()[size_t(row)].picture)));
        }
        pages.TB[size_t(count)] = page;
        pages.Hint[size_t(count)] = HolidayCaption(row, today.year, lang);
        ++count;
    }
    // The count is 2 plus the number of holiday pages drawn.
    return count;
}

} // namespace halvane
