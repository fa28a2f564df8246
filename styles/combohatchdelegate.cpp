/*
 * Draws a hatch-pattern item by asking the combo for the row's fill and tracing the pattern into a
 * rectangle one pixel inside the item. A selected row then goes through the base painter as well,
 * on top of the pattern.
 */
#include "styles/combohatchdelegate.h"

#include <QPainter>

#include "document/documento.h"
#include "styles/ctipofill.h"
#include "styles/datidelegato.h"
#include "styles/disegnoriempimenti.h"

comboHatchDelegate::comboHatchDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void comboHatchDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    // The role must hold a void* made from a CTipoFill pointer, because static_cast checks
    // nothing. A row without a value gives null and no pattern.
    auto* fill = static_cast<CTipoFill*>(DatiDelegato::dato(parent(), index, Qt::UserRole).value<void*>());
    if (fill) {
        const QRect r = option.rect.adjusted(1, 1, -1, -1);
        painter->save();
        painter->drawRect(r);
        QPolygonF cell;
        cell << r.topLeft() << r.topRight() << r.bottomRight() << r.bottomLeft();
        TracciaCampDiagPolyScalabile(painter, cell, fill, Documento::di(fill->parent()));
        painter->restore();
    }
    if (option.state & QStyle::State_Selected)
        QStyledItemDelegate::paint(painter, option, index);
}

QSize comboHatchDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    // A base height of 18 becomes 38, which gives the pattern room to repeat.
    return QSize(base.width(), base.height() + 20);
}
