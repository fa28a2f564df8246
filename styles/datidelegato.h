#pragma once

#include <QModelIndex>
#include <QVariant>

class QObject;

// What a style-list delegate reads of a row: the item data of the combo box
// that owns it (its parent), so a delegate shared by combos with the same
// items reads the owning one; the index's own model without such a parent.
class DatiDelegato
{
public:
    DatiDelegato() = delete;

    // The data of the row index.row() + shift.
    static QVariant dato(const QObject* owner, const QModelIndex& index, int role, int shift = 0);
};
