/*
 * Reads row data for the style lists and copies entries, with their delegate, from one combo box
 * to another.
 */
#include "styles/datidelegato.h"

#include <QComboBox>

QVariant DatiDelegato::dato(const QObject* owner, const QModelIndex& index, int role, int shift)
{
    const int row = index.row() + shift;
    // Row 0 with a shift of -1 has no row before it and gives an invalid variant.
    if (row < 0)
        return QVariant();
    if (const auto* box = qobject_cast<const QComboBox*>(owner))
        return box->itemData(row, role);
    const QAbstractItemModel* model = index.model();
    return model ? model->index(row, index.column(), index.parent()).data(role) : QVariant();
}

void DatiDelegato::copiaVoci(const QComboBox* source, QComboBox* target, int role)
{
    if (!source || !target)
        return;
    for (int i = 0; i < source->count(); ++i) {
        target->addItem(source->itemText(i));
        // With two entries already in target, source's first lands on row 2, hence count() - 1 and
        // not i.
        target->setItemData(target->count() - 1, source->itemData(i, role), role);
    }
    target->setItemDelegate(source->itemDelegate());
}
