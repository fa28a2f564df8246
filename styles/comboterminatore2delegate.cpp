#include "styles/comboterminatore2delegate.h"

#include <QPainter>

#include "styles/datidelegato.h"
#include "styles/simbolomarcatore.h"

comboTerminatore2Delegate::comboTerminatore2Delegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void comboTerminatore2Delegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    // Row 0 is "none": its text only. Row r shows the kind kept on row r - 1.
    if (index.row() == 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    bool known = false;
    const int kind = DatiDelegato::dato(parent(), index, Qt::UserRole, -1).toInt(&known);
    if (known) {
        painter->save();
        SimboloMarcatore::disegna(painter, option.rect, kind, SimboloMarcatore::Fine);
        painter->restore();
    }
    if (option.state & QStyle::State_Selected)
        QStyledItemDelegate::paint(painter, option, index);
}

QSize comboTerminatore2Delegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}
