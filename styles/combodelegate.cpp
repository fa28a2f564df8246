/*
 * Paints combo rows as solid colours looked up through the delegate's parent, and leaves row sizes
 * to the base class.
 */
#include "styles/combodelegate.h"

#include <QPainter>

#include "styles/datidelegato.h"

comboDelegate::comboDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void comboDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    painter->fillRect(option.rect, DatiDelegato::dato(parent(), index, Qt::DecorationRole).value<QColor>());
    // A selected row is drawn again by the base class over the colour, so its highlight stays
    // visible.
    if (option.state & QStyle::State_Selected)
        QStyledItemDelegate::paint(painter, option, index);
}

QSize comboDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}
