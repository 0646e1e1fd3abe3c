/*
 * Paints list rows as the style's background and selection with the item's own decoration icon and
 * a single line of text over it, in rows of a fixed height. FlagAt and TextLeft give the positions
 * that paint uses.
 */
#include "FlagItemDelegate.h"

#include <QApplication>
#include <QPainter>

namespace halvane {

FlagItemDelegate::FlagItemDelegate(int itemHeight, QObject *parent) : QStyledItemDelegate(parent), m_itemHeight(itemHeight)
{
}

void FlagItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString name = opt.text;
    // The icon and its size are kept before the option is cleared, so the style draws neither the
    // icon nor the text.
    const QIcon flag = opt.icon;
    const QSize flagSize = opt.decorationSize;
    // The row's background and selection from the style, then our flag and name.
    opt.text.clear();
    opt.icon = {};
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const QRect r = opt.rect;
    int flagWidth = 0;
    if (!flag.isNull()) {
        const QPixmap pixmap = flag.pixmap(flagSize);
        painter->drawPixmap(FlagAt(r), pixmap);
        // The text follows the pixmap's actual width; without an icon it starts at left + 8.
        flagWidth = pixmap.width();
    }
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(opt.font);
    // The text runs from TextLeft to the row's right edge, on one line.
    painter->drawText(QRect(TextLeft(r, flagWidth), r.top(), r.right() - TextLeft(r, flagWidth), r.height()),
                      Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, name);
}

QSize FlagItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const int text = opt.fontMetrics.horizontalAdvance(opt.text);
    // The width is the decoration width, the 8-pixel gap, the text and 4 more, counting the
    // decoration even for an item without an icon.
    return {opt.decorationSize.width() + 8 + text + 4, m_itemHeight};
}

} // namespace halvane
