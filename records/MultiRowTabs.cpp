/*
 * Shows a QTabWidget's pages as checkable buttons wrapped into as many rows as the captions need,
 * with the tab widget's own bar hidden. Rebuild makes one auto-exclusive button per page. A click
 * sets the page through the tab widget, and currentChanged comes back through ShowCurrent to check
 * the matching button, so the tab widget stays the only owner of the current page. Rows splits the
 * buttons greedily by width. Both LayOut and heightForWidth go through Rows, so the placed rows
 * and the height asked for always agree.
 */
#include "MultiRowTabs.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace halvane {

MultiRowTabs::MultiRowTabs(QTabWidget *pages, QWidget *parent) : QWidget(parent), m_pages(pages)
{
    setObjectName(QStringLiteral("MultiRowTabs"));
    m_pages->tabBar()->hide();
    connect(m_pages, &QTabWidget::currentChanged, this, &MultiRowTabs::ShowCurrent);
    Rebuild();
}

void MultiRowTabs::Rebuild()
{
    qDeleteAll(m_tabs);
    m_tabs.clear();
    for (int k = 0; k < m_pages->count(); ++k) {
        auto *tab = new QToolButton(this);
        tab->setObjectName(QStringLiteral("Tab%1").arg(k));
        tab->setText(m_pages->tabText(k));
        tab->setCheckable(true);
        tab->setAutoExclusive(true);
        tab->setFocusPolicy(Qt::TabFocus);
        tab->setFont(font());
        // k is captured by value, so each button keeps the page index it had when built. After
        // pages move, Rebuild must run again.
        connect(tab, &QToolButton::clicked, m_pages, [this, k] { m_pages->setCurrentIndex(k); });
        tab->show();
        m_tabs << tab;
    }
    ShowCurrent(m_pages->currentIndex());
    LayOut();
}

QList<QList<int>> MultiRowTabs::Rows(int width) const
{
    QList<QList<int>> rows;
    int x = 0;
    for (int k = 0; k < m_tabs.size(); ++k) {
        const int w = m_tabs[k]->sizeHint().width();
        // The x > 0 test lets a tab wider than the whole width still take a row alone. Example at
        // width 250 with widths 100, 80, 120: row {0,1} reaches 180, and since 180+120 > 250, tab
        // 2 opens row {2}.
        if (rows.isEmpty() || (x > 0 && x + w > width)) {
            rows.append(QList<int>());
            x = 0;
        }
        rows.last().append(k);
        x += w;
    }
    return rows;
}

int MultiRowTabs::heightForWidth(int width) const
{
    // All rows take the first button's hint height. With no tabs, Rows is empty and the height is
    // 0.
    const int rowHeight = m_tabs.isEmpty() ? 0 : m_tabs.first()->sizeHint().height();
    return int(Rows(width).size()) * rowHeight;
}

void MultiRowTabs::LayOut()
{
    const QList<QList<int>> rows = Rows(width());
    m_rows = int(rows.size());
    const int rowHeight = m_tabs.isEmpty() ? 0 : m_tabs.first()->sizeHint().height();
    for (int r = 0; r < rows.size(); ++r) {
        // Each row is stretched over the whole width, its spare room shared out.
        const QList<int> &row = rows[r];
        int natural = 0;
        for (int k : row)
            natural += m_tabs[k]->sizeHint().width();
        const int spare = std::max(0, width() - natural);
        int x = 0;
        for (int i = 0; i < row.size(); ++i) {
            QToolButton *tab = m_tabs[row[i]];
            // The spare is split by integer division, and the last tab takes whatever is left so
            // the row ends exactly at width(). Example: row {0,1} at 250 has a spare of 70, so tab
            // 0 gets 100+35 = 135 and tab 1 gets 250−135 = 115.
            int w = tab->sizeHint().width() + spare / int(row.size());
            if (i == row.size() - 1)
                w = width() - x;
            tab->setGeometry(x, r * rowHeight, w, rowHeight);
            x += w;
        }
    }
}

void MultiRowTabs::ShowCurrent(int index)
{
    // An index of -1 (no page) is ignored. Auto-exclusivity unchecks the previously checked
    // button.
    if (index >= 0 && index < m_tabs.size())
        m_tabs[index]->setChecked(true);
}

void MultiRowTabs::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void MultiRowTabs::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The buttons were given the widget's font explicitly in Rebuild, so they do not follow it
        // by themselves. Their size hints change with it, which is why the layout is redone.
        for (QToolButton *tab : m_tabs)
            tab->setFont(font());
        LayOut();
    }
}

} // namespace halvane
