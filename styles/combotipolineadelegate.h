#pragma once

#include <QStyledItemDelegate>

// Item painter of the line-type lists: the row number and a line with the type's dashes. The data comes from
// the combo box that owns the delegate, so one delegate serves several combos with the same items.
class comboTipoLineaDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboTipoLineaDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
