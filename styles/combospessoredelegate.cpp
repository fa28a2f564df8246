/*
 * Draws a pen thickness as the row number followed by a horizontal line in the thickness's screen
 * width, centred in the item's height.
 */
#include "styles/combospessoredelegate.h"

#include <QPainter>

#include "styles/cspessorelinee.h"
#include "styles/datidelegato.h"
#include "styles/simbolomarcatore.h"

comboSpessoreDelegate::comboSpessoreDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void comboSpessoreDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    const QRect& r = option.rect;
    // The cast gives null for a missing value or an object of another class; the row is still
    // drawn, with the thinnest line.
    const auto* thickness =
        qobject_cast<CSpessoreLinee*>(DatiDelegato::dato(parent(), index, Qt::UserRole).value<QObject*>());
    const int row = index.row();
    const int cy = r.top() + r.height() / 2;
    painter->save();
    // No thickness: width 0, the one-pixel line.
    painter->setPen(SimboloMarcatore::penna(thickness ? thickness->spessorePixel() : 0));
    SimboloMarcatore::disegnaNumero(painter, r, row);
    painter->drawLine(QPoint(r.left() + (row < 10 ? 15 : 24), cy), QPoint(r.right(), cy));
    painter->restore();
    if (option.state & QStyle::State_Selected)
        QStyledItemDelegate::paint(painter, option, index);
}

QSize comboSpessoreDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}
