#pragma once

#include <QModelIndex>
#include <QVariant>

class QComboBox;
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
    // Appends to target every entry of source with its text, no icon and
    // its data in role, then installs source's delegate on target; the
    // delegate keeps reading source's rows.
    static void copiaVoci(const QComboBox* source, QComboBox* target, int role);
};
