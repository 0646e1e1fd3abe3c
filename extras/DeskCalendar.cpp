/*
 * Runs the main menu's two-picture desk calendar. ShowCalendar places both ImageControls for the
 * current scale and builds a page request from the clock, the language and the window background
 * under each picture. It then has BuildCalendarPages fill m_pages from the calendar pack. The left
 * picture keeps page 1, and the right one is stepped through pages 2..m_pageCount by TimerCal
 * through TimerCalTimer, which also rebuilds everything when the date changes while the menu is
 * shown. The background, the menu check and the clock are std::function hooks set from outside;
 * the clock defaults to the system time.
 */
#include "DeskCalendar.h"

#include "CalendarPages.h"

#include "platform/PackNames.h"
#include "platform/ResourcePack.h"
#include "table/Dictionary.h"
#include "table/ImageControl.h"
#include "table/ScaleState.h"

#include <QPainter>
#include <QTimer>

namespace halvane {

namespace {

int PlaceCalendarX(int x)
{
    const double sx = CurrentScale().scaleX;
    // For example, with scaleX 1.5 and x = 150: RoundHalfEven(225) + RoundHalfEven(15) = 240.
    return RoundHalfEven(x * sx) + RoundHalfEven((sx - 1) * 30);
}

int PlaceCalendarY()
{
    const double sy = CurrentScale().scaleY;
    // For example, with scaleY 2: 190 + 50 = 240.
    return RoundHalfEven(95 * sy) + RoundHalfEven((sy - 1) * 50);
}

// A new day's pages are built during the first half minute after midnight.
bool JustAfterMidnight(const QTime &time)
{
    // Ticks are 10 seconds apart, so this window can trigger more than one rebuild; each rebuild
    // uses the clock's current date.
    return time >= QTime(0, 0, 0) && time <= QTime(0, 0, 30);
}

} // namespace

QPoint DeskCalendar::LeftPos()
{
    return QPoint(PlaceCalendarX(150), PlaceCalendarY());
}

QPoint DeskCalendar::RightPos()
{
    return QPoint(PlaceCalendarX(550), PlaceCalendarY());
}

DeskCalendar::DeskCalendar(QWidget *window)
    : QObject(window), m_window(window), m_clock([] { return QDateTime::currentDateTime(); })
{
    ImCalL = new ImageControl(window);
    ImCalL->setObjectName(QStringLiteral("ImCalL"));
    ImCalR = new ImageControl(window);
    ImCalR->setObjectName(QStringLiteral("ImCalR"));
    for (ImageControl *image : {ImCalL, ImCalR}) {
        image->resizePicture(QSize(TInfoCal::PageWidth, TInfoCal::PageHeight));
        image->hide();
    }
    TimerCal = new QTimer(this);
    TimerCal->setObjectName(QStringLiteral("TimerCal"));
    TimerCal->setInterval(PageInterval);
    connect(TimerCal, &QTimer::timeout, this, &DeskCalendar::TimerCalTimer);
}

QImage DeskCalendar::BackgroundAt(QPoint at) const
{
    if (!m_background)
        return {};
    return m_background().copy(QRect(at, QSize(TInfoCal::PageWidth, TInfoCal::PageHeight)));
}

bool DeskCalendar::ShowCalendar()
{
    const QPoint left = LeftPos();
    const QPoint right = RightPos();
    ImCalL->move(left);
    ImCalR->move(right);
    const QDateTime now = m_clock();
    CalendarPageRequest request;
    request.languageIndex = LanguageIndex();
    request.today = CalendarDate{now.date().year(), now.date().month(), now.date().day()};
    request.leftBackground = BackgroundAt(left);
    request.rightBackground = BackgroundAt(right);
    const PeResources pack = OpenPack(QString::fromLatin1(PackFile::Calendar));
    // m_pages is only touched by a build that passes the validity checks.
    m_pageCount = pack.isValid() ? BuildCalendarPages(request, pack, m_pages) : 0;
    if (m_pageCount == 0) {
        Hide();
        return false;
    }
    // The date is stored only on success; each tick compares it with the clock.
    m_builtFor = now.date();
    ImCalL->setPicture(m_pages.TB[0]);
    ImCalL->setToolTip(m_pages.Hint[0]);
    // Page numbers here are 1-based, while TB and Hint are 0-based. The right picture always
    // restarts on page 2, the animal year.
    ShowRightPage(2);
    // Restarting gives a full interval before the first turn after a rebuild.
    TimerCal->start(PageInterval);
    ImCalL->show();
    ImCalR->show();
    ImCalL->raise();
    ImCalR->raise();
    return true;
}

void DeskCalendar::Hide()
{
    TimerCal->stop();
    ImCalL->hide();
    ImCalR->hide();
}

void DeskCalendar::ShowRightPage(int page)
{
    m_rightPage = page;
    ImCalR->setPicture(m_pages.TB[size_t(page - 1)]);
    ImCalR->setToolTip(m_pages.Hint[size_t(page - 1)]);
}

void DeskCalendar::TimerCalTimer()
{
    // The signal is sent even with no pages, because other checks share this pace.
    emit ticked();
    if (m_pageCount == 0)
        return;
    const QDateTime now = m_clock();
    // A machine that slept through midnight still gets the new day's pages.
    const bool newDay = JustAfterMidnight(now.time()) || now.date() != m_builtFor;
    // Without the menu hook, or while it answers false, the old pages stay and newDay keeps coming
    // true on later ticks.
    if (newDay && m_menuShown && m_menuShown()) {
        if (!ShowCalendar())
            return;
    }
    // Cycles through 2..m_pageCount. For example, a count of 4 gives 2 -> 3 -> 4 -> 2; a count of
    // 2 stays on page 2.
    const int next = m_rightPage >= m_pageCount ? 2 : m_rightPage + 1;
    ShowRightPage(next);
}

} // namespace halvane
