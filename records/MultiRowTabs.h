#pragma once
// Tabs in as many rows as their captions need, over a QTabWidget whose own
// one-row bar (with its scroll arrows) is hidden: every page stays in sight
// in every language. The tab widget remains the model: its tab texts and its
// current page.

#include <QList>
#include <QWidget>

class QTabWidget;
class QToolButton;

namespace halvane {

class MultiRowTabs : public QWidget
{
    Q_OBJECT
public:
    MultiRowTabs(QTabWidget *pages, QWidget *parent = nullptr);

    // New tabs from the pages' tab texts (after pages were added or re-captioned).
    void Rebuild();
    QList<QToolButton *> tabs() const { return m_tabs; }
    int rowCount() const { return m_rows; }
    // The height the rows need at this width.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The rows: the tab indexes of each, filled left to right.
    QList<QList<int>> Rows(int width) const;
    void LayOut();
    void ShowCurrent(int index);

    QTabWidget *m_pages;
    QList<QToolButton *> m_tabs;
    int m_rows = 0;
};

} // namespace halvane
