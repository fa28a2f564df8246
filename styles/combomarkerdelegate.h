#pragma once

#include <QStyledItemDelegate>

// Item painter of the marker list: the marker symbol of the row. The data comes from the combo box that owns
// the delegate, so one delegate serves several combos with the same items.
class comboMarkerDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboMarkerDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
