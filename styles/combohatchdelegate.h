#pragma once

#include <QStyledItemDelegate>

// Item painter of the hatch-pattern lists: the pattern drawn inside the item. The data comes from the combo
// box that owns the delegate, so one delegate serves several combos with the same items.
class comboHatchDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboHatchDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
