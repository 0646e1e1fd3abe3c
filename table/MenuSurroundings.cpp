/*
 * Lays out and hides what stands around the main menu. Show places the title, has MenuDecor draw
 * the caption, banner, link column and medals, and shows the GIF pictures. When
 * DigitalClock::Shown is true, it also places the clock and counter at the lower right and draws
 * them at once. Hide hides all of these. Tick runs while the menu is shown and redraws the clock
 * each time, but redraws the counter only when the minute changes; m_counterMinute tracks that
 * minute, and Show resets it to -1. The online figures and the store-link state come through
 * optional callbacks.
 */
#include "MenuSurroundings.h"

#include "DigitalClock.h"
#include "ImageControl.h"
#include "ScaleState.h"

#include "settings/Settings.h"

namespace halvane {

namespace {
// The clock and the counter stand side by side in the lower right corner,
// beside the menu picture's corner suit: the lower left corner belongs to the
// song player's buttons, which come at the same window sizes.
QPoint ClockPos(int index, const QWidget *window)
{
    // With no window, the positions are taken from a 760 by 500 area.
    const int w = window ? window->width() : 760;
    const int h = window ? window->height() : 500;
    const int counterX = w - Scaled(66) - DigitalClock::Width;
    // Index 2 is the counter, set 66 scaled pixels in from the right edge; index 1, the clock,
    // sits one clock width plus 6 scaled pixels to its left. At scale 1 in a 760-wide window,
    // counterX is 694 minus the clock's width.
    const int x = index == 2 ? counterX : counterX - Scaled(6) - DigitalClock::Width;
    return QPoint(x, h - Scaled(10) - DigitalClock::Height);
}
} // namespace

MenuSurroundings::MenuSurroundings(const MenuDecor::Controls &controls, const TableArt &art, OwnCursors *cursors)
    : m_c(controls), m_art(art), m_decor(controls, art, cursors), m_gifs(controls.window)
{
    m_clock = new ImageControl(controls.window);
    m_clock->setObjectName(QStringLiteral("ImClock1"));
    m_clock->hide();
    m_counter = new ImageControl(controls.window);
    m_counter->setObjectName(QStringLiteral("ImClock2"));
    m_counter->hide();
    // The result is not checked; MenuGifPictures hides any picture whose movie failed to load.
    m_gifs.Load();
}

void MenuSurroundings::Show(bool networkGame)
{
    m_shown = true;
    if (m_c.title) {
        const ScaleState &s = CurrentScale();
        const int row = Scaled(30);
        // The title box starts at (230, 90) in scaled units, lifted by 5 scaled pixels. It is 300
        // units wide and three rows of Scaled(30) tall.
        m_c.title->setGeometry(RoundHalfEven(230 * s.scaleX), RoundHalfEven(90 * s.scaleY) - Scaled(5),
                               RoundHalfEven(300 * s.scaleX), 3 * row);
    }
    m_decor.DrawLanguageCaption();
    m_decor.DrawModeBanner(networkGame);
    // The link is treated as known only when the callback is set and returns true.
    m_decor.DrawLinkColumn(m_storeLinkKnown && m_storeLinkKnown());
    m_decor.ApplyMedals(CurrentSettings().MainMenuDesign == 1);
    m_gifs.Show();
    // Setting -1 matches no minute, so the next Tick draws the counter anew.
    m_counterMinute = -1;
    const bool clocks = DigitalClock::Shown();
    m_clock->setVisible(clocks);
    m_counter->setVisible(clocks);
    if (clocks) {
        m_clock->move(ClockPos(1, m_c.window));
        m_counter->move(ClockPos(2, m_c.window));
        m_clock->raise();
        m_counter->raise();
        Tick(QTime::currentTime());
    }
}

void MenuSurroundings::Hide()
{
    m_shown = false;
    for (QWidget *w : {static_cast<QWidget *>(m_c.caption), static_cast<QWidget *>(m_c.banner),
                       static_cast<QWidget *>(m_c.title), static_cast<QWidget *>(m_clock),
                       static_cast<QWidget *>(m_counter)})
        if (w)
            w->hide();
    m_decor.HideLinkColumn();
    m_gifs.Hide();
}

void MenuSurroundings::Tick(const QTime &now)
{
    // Ticks while hidden, or with the clocks off, draw nothing.
    if (!m_shown || !DigitalClock::Shown())
        return;
    QImage image;
    DigitalClock::DrawClock(image, m_art, now);
    m_clock->setPicture(image);
    if (now.minute() != m_counterMinute) {
        m_counterMinute = now.minute();
        DrawCounter(InfoCounter::ModeForMinute(now.minute()));
    }
}

void MenuSurroundings::DrawCounter(int mode)
{
    // With no figures callback, the counter is composed from a default InfoFigures.
    const InfoCounter::Display d = InfoCounter::Compose(mode, m_figures ? m_figures() : InfoFigures{});
    QImage image;
    InfoCounter::DrawInfoCounter(image, m_art, d);
    m_counter->setPicture(image);
    m_counter->setToolTip(d.hint);
}

} // namespace halvane
