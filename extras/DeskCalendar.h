#pragma once
// The desk calendar of the main menu: ImCalL shows the day, the month and the
// zodiac sign; ImCalR turns every 10 seconds (TimerCal) through the animal
// year and the day's holidays. Hidden when the calendar pack is missing.

#include "TInfoCal.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPoint>

#include <functional>

class QTimer;
class QWidget;

namespace halvane {

class ImageControl;

class DeskCalendar : public QObject
{
    Q_OBJECT
public:
    static constexpr int PageInterval = 10000; // ms

    // The pictures become children of `window`.
    explicit DeskCalendar(QWidget *window);

    // Their places at the current window scale.
    static QPoint LeftPos();
    static QPoint RightPos();

    // What is drawn behind the pictures (the window's table or menu picture).
    void setBackground(std::function<const QImage &()> background) { m_background = std::move(background); }
    // Whether the main menu is shown, asked on each tick.
    void setMenuShown(std::function<bool()> menuShown) { m_menuShown = std::move(menuShown); }
    // The clock; tests set their own day.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // Builds today's pages and shows them; false (and both pictures hidden,
    // the timer stopped) when the calendar pack is missing.
    bool ShowCalendar();
    void Hide();
    // Every 10 seconds: a new day rebuilds the pages while the menu shows;
    // then the right picture turns to its next page.
    void TimerCalTimer();

    ImageControl *ImCalL = nullptr;
    ImageControl *ImCalR = nullptr;
    QTimer *TimerCal = nullptr;

    const TInfoCal &pages() const { return m_pages; }
    int pageCount() const { return m_pageCount; }
    // The page 1..8 that ImCalR shows.
    int rightPage() const { return m_rightPage; }

signals:
    // Each tick of TimerCal, for the other checks that share its pace.
    void ticked();

private:
    void ShowRightPage(int page);
    QImage BackgroundAt(QPoint at) const;

    QWidget *m_window;
    std::function<const QImage &()> m_background;
    std::function<bool()> m_menuShown;
    std::function<QDateTime()> m_clock;
    TInfoCal m_pages;
    int m_pageCount = 0;
    int m_rightPage = 2;
    QDate m_builtFor;
};

} // namespace halvane
