#pragma once

#include <QStyledItemDelegate>

// Item painter of the diagonal-hatch lists: the hatch drawn inside the item. The data comes from the combo
// box that owns the delegate, so one delegate serves several combos with the same items.
class comboDiagonaleDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboDiagonaleDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
