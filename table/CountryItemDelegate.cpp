/*
 * Draws country-list rows as the style's background and selection, with a flag at the left and the
 * name 22 pixels in, and fills a combo with one continent's countries. FillCountryCombo stores
 * each code as the item's Qt::UserRole data, and paint reads it back to fetch the flag, so the
 * flag follows the code rather than the item's icon.
 */
#include "CountryItemDelegate.h"

#include "CountryFlags.h"
#include "table/countries/CountryTable.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>

namespace halvane {

void CountryItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString code = index.data(Qt::UserRole).toString();
    const QString name = opt.text;
    // Text and icon are cleared so the style paints only the background and selection; the
    // delegate draws the flag and name itself.
    opt.text.clear();
    opt.icon = {};
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const QRect r = opt.rect;
    // The 12-pixel flag is centred vertically: in an 18-pixel row its top is at top + 3.
    painter->drawImage(r.left() + 2, r.top() + (r.height() - 12) / 2, FlagPicture(code.toStdString()));
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(opt.font);
    painter->drawText(r.adjusted(22, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, name);
}

QSize CountryItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QSize hint = QStyledItemDelegate::sizeHint(option, index);
    // The width grows by the 22 pixels the flag takes; the height is fixed whatever the font.
    return {hint.width() + 22, ItemHeight};
}

void FillCountryCombo(QComboBox *combo, int continent, int selected)
{
    // Blocking signals stops clear, addItem and setCurrentIndex from announcing changes while the
    // list is rebuilt.
    const QSignalBlocker quiet(combo);
    combo->clear();
    // The delegate is installed once and owned by the combo; later refills reuse it.
    if (!qobject_cast<CountryItemDelegate *>(combo->itemDelegate()))
        combo->setItemDelegate(new CountryItemDelegate(combo));
    combo->setIconSize(QSize(14, 12));
    const int size = ContinentSize(continent);
    for (int i = 0; i < size; ++i) {
        const QString code = QString::fromStdString(CountryCode(continent, i));
        combo->addItem(QIcon(QPixmap::fromImage(FlagPicture(continent, i))),
                       QString::fromStdString(CountryEntry(continent, i).english), code);
    }
    // A `selected` outside 0..size-1 selects the first country.
    combo->setCurrentIndex(selected >= 0 && selected < size ? selected : 0);
}

} // namespace halvane
