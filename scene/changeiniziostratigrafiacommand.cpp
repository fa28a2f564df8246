/*
 * Reads and sets the start side on the wall itself, without going through the document or the
 * scene. The kind names no default element.
 */
#include "scene/changeiniziostratigrafiacommand.h"

#include "elements/ctipomurrec.h"

namespace {

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_WALL};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoMurRec*>(item)->inizioStratigrafia(); };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](Documento*, QGraphicsItem* item, const int& side) {
        auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item);
        // The cast gives null for an item of another type, which is reported as not changed.
        if (!wall)
            return false;
        wall->setInizioStratigrafia(side);
        // Only schedules a repaint, so the painting happens later, with the new side already set.
        wall->update();
        return true;
    };
    k.repaintScene = true;
    return k;
}();

} // namespace

ChangeInizioStratigrafiaCommand::ChangeInizioStratigrafiaCommand(QList<QGraphicsItem*> list, int side,
                                                                 Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<int>(kind, list, side, mwin, QObject::tr("Inizio stratigrafia"), parent)
{
}
