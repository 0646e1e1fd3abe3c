#pragma once
// The owner-drawn items of a country list: the flag and the English name,
// 18 pixels high. FillCountryCombo puts a continent's countries into a combo.

#include <QStyledItemDelegate>

class QComboBox;

namespace halvane {

class CountryItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int ItemHeight = 18;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The countries of `continent` (1..6) in index order, each item carrying its
// country code as user data; `selected` is the index to select.
void FillCountryCombo(QComboBox *combo, int continent, int selected);

} // namespace halvane
