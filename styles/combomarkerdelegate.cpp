/*
 * Draws the symbol whose kind number the combo supplies for the row, and runs the base painter
 * over it when the row is selected.
 */
#include "styles/combomarkerdelegate.h"

#include <QPainter>

#include "styles/datidelegato.h"
#include "styles/simbolomarcatore.h"

comboMarkerDelegate::comboMarkerDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void comboMarkerDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    bool known = false;
    const int kind = DatiDelegato::dato(parent(), index, Qt::UserRole).toInt(&known);
    // Kind 0 cannot mean "no value", since toInt also returns 0 on failure; the flag tells the two
    // apart.
    if (known) {
        painter->save();
        SimboloMarcatore::disegna(painter, option.rect, kind, SimboloMarcatore::Marcatore);
        painter->restore();
    }
    if (option.state & QStyle::State_Selected)
        QStyledItemDelegate::paint(painter, option, index);
}

QSize comboMarkerDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}
