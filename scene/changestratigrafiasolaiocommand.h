#pragma once

#include <QList>
#include <QUndoCommand>
#include <QVector>

#include "scene/guardeditem.h"

class CTipoStratigrafia;
class QGraphicsItem;

// The stratigraphy of the listed slabs and roofs (null: none). Undo gives
// each its own back. Stratigraphies outlive the list that drops them, so
// the pointers stay valid for the life of the step.
class ChangeStratigrafiaSolaioCommand : public QUndoCommand
{
public:
    ChangeStratigrafiaSolaioCommand(const QList<QGraphicsItem*>& list, CTipoStratigrafia* value,
                                    QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    // How many polygons the step changes.
    int count() const { return int(m_items.size()); }

private:
    struct Voce
    {
        GuardedItem item;
        CTipoStratigrafia* before = nullptr;
    };
    QVector<Voce> m_items;
    CTipoStratigrafia* m_value = nullptr;
};
