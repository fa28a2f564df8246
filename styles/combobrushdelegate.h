#pragma once

#include <QStyledItemDelegate>

// Paints the rows of a brushComboBox as swatches framed in grey; the brush
// is read from the combo box the delegate belongs to (its parent).
class comboBrushDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboBrushDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
