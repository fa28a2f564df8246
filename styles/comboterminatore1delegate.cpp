/*
 * Draws the line-end symbol of a row, for the end held in m_estremo. The public constructor leaves
 * that at Inizio, while the protected one lets a subclass choose the end and inherit the painting
 * unchanged.
 */
#include "styles/comboterminatore1delegate.h"

#include <QPainter>

#include "styles/datidelegato.h"
#include "styles/simbolomarcatore.h"

comboTerminatore1Delegate::comboTerminatore1Delegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

comboTerminatore1Delegate::comboTerminatore1Delegate(SimboloMarcatore::Estremo end, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_estremo(end)
{
}

void comboTerminatore1Delegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    // Row 0 is "none": its text only. Row r shows the kind kept on row r - 1.
    if (index.row() == 0) {
        // The base painter already shows the selection, so returning here keeps row 0 from being
        // painted twice.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    bool known = false;
    // The -1 is the row shift: row 3 takes its kind from row 2. Row 0 would ask for row -1, hence
    // the early return.
    const int kind = DatiDelegato::dato(parent(), index, Qt::UserRole, -1).toInt(&known);
    if (known) {
        painter->save();
        SimboloMarcatore::disegna(painter, option.rect, kind, m_estremo);
        painter->restore();
    }
    if (option.state & QStyle::State_Selected)
        QStyledItemDelegate::paint(painter, option, index);
}

QSize comboTerminatore1Delegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}
