#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// Item painter of the material lists: the swatch with the name over it, or a crossed box for
// "no material". The data comes from the combo box that owns the
// delegate, so one delegate serves several combos with the same items.
class comboMaterialeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboMaterialeDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // White on dark backgrounds, black on light ones.
    QColor getContrastColor(const QColor& background) const;
};
