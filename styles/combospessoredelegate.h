#pragma once

#include <QStyledItemDelegate>

// Item painter of the pen-thickness lists: the row number and a line as wide as the thickness. The data comes
// from the combo box that owns the delegate, so one delegate serves several combos with the same items.
class comboSpessoreDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboSpessoreDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
