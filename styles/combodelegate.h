#pragma once

#include <QStyledItemDelegate>

// Item painter of the colour entries of a list: the entry filled with its colour (decoration data). The data
// comes from the combo box that owns the delegate, so one delegate serves several combos with the same items.
class comboDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
