#pragma once

#include <QStyledItemDelegate>

// Paints the fill picker's cells: group rows as text, fill cells as
// swatches framed in dark grey; a chosen swatch gets a blue frame instead
// of the selection highlight.
class TreeWidgetDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The picker's kind of a cell, at Qt::UserRole + 1.
    static constexpr int ruoloGruppo = Qt::UserRole + 1;

    explicit TreeWidgetDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A fill cell's swatch is its background, not an icon: its name has the
    // whole cell.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
