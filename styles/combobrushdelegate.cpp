/*
 * Paints combo rows as brush swatches, taking the brush through the delegate's parent rather than
 * from the index alone.
 */
#include "styles/combobrushdelegate.h"

#include <QPainter>

#include "styles/datidelegato.h"

comboBrushDelegate::comboBrushDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void comboBrushDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const QRect r = option.rect.adjusted(1, 1, -1, -1);
    painter->save();
    painter->setPen(QPen(QBrush(Qt::gray), 1));
    painter->drawRect(r);
    painter->fillRect(r, DatiDelegato::dato(parent(), index, Qt::DecorationRole).value<QBrush>());
    // The caller's pen comes back before the base class draws, which for a selected row happens on
    // top of the swatch.
    painter->restore();
    if (option.state & QStyle::State_Selected)
        QStyledItemDelegate::paint(painter, option, index);
}
