#pragma once
// An owner-drawn list item of a flag and a name: the item's flag (its
// decoration) at (left + 2, top + 2) and its text at left + flag width + 8,
// in rows of a fixed height. The radio's country and station lists use it.

#include <QStyledItemDelegate>

namespace halvane {

class FlagItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    FlagItemDelegate(int itemHeight, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Where the flag and the text of an item in `rect` start, for a flag `flagWidth` wide.
    static QPoint FlagAt(const QRect &rect) { return rect.topLeft() + QPoint(2, 2); }
    static int TextLeft(const QRect &rect, int flagWidth) { return rect.left() + flagWidth + 8; }

private:
    int m_itemHeight;
};

} // namespace halvane
