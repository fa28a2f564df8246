/*
 * Assigns one stratigraphy to several polygons and can give each its former one back. The
 * constructor pairs every matching item with the stratigraphy it has at that moment, so the
 * command must be built before anything else changes them. redo and undo walk the same pairs and
 * pass over an entry whose guarded item no longer yields a polygon.
 */
#include "scene/changestratigrafiasolaiocommand.h"

#include <QObject>

#include "core/globaliunit.h"
#include "elements/ctiposolspezrec.h"

ChangeStratigrafiaSolaioCommand::ChangeStratigrafiaSolaioCommand(const QList<QGraphicsItem*>& list,
                                                                 CTipoStratigrafia* value,
                                                                 QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_value(value)
{
    for (QGraphicsItem* item : list) {
        // Null items and other kinds are dropped here, so a list of five items with two polygons
        // gives a count() of 2.
        if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item))
            m_items.append({GuardedItem(item), polygon->stratigrafia()});
    }
    setText(QObject::tr("Stratigrafia"));
}

void ChangeStratigrafiaSolaioCommand::redo()
{
    for (const Voce& entry : qAsConst(m_items)) {
        if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(entry.item.get())) {
            polygon->setStratigrafia(m_value);
            polygon->update();
        }
    }
}

void ChangeStratigrafiaSolaioCommand::undo()
{
    for (const Voce& entry : qAsConst(m_items)) {
        if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(entry.item.get())) {
            polygon->setStratigrafia(entry.before);
            polygon->update();
        }
    }
}
