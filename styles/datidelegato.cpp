#include "styles/datidelegato.h"

#include <QComboBox>

QVariant DatiDelegato::dato(const QObject* owner, const QModelIndex& index, int role, int shift)
{
    const int row = index.row() + shift;
    if (row < 0)
        return QVariant();
    if (const auto* box = qobject_cast<const QComboBox*>(owner))
        return box->itemData(row, role);
    const QAbstractItemModel* model = index.model();
    return model ? model->index(row, index.column(), index.parent()).data(role) : QVariant();
}
