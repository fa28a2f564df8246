/*
 * Changes the end angle of arcs as an undoable step. Drawn arcs go through the scene, while the
 * default arc is checked and written here.
 */
#include "scene/changeangolofinalecommand.h"

#include "document/documento.h"
#include "elements/ctipoarcorec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_ARC};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoArcoRec*>(item)->angoloFinale(); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& value) {
        // The prototype only keeps the value: it draws nothing.
        if (item == w->defaultArcPat()) {
            // The prototype bypasses the scene's operation, so the range check has to be made
            // here. A refused angle leaves the prototype as it was and returns false.
            if (!Scene::angoloArcoValido(value))
                return false;
            w->defaultArcPat()->setAngoloFinale(value);
            return true;
        }
        return w->scene()->changeAngoloFinaleItem(item, value);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultArcPat(); };
    return k;
}();

} // namespace

ChangeAngoloFinaleCommand::ChangeAngoloFinaleCommand(QList<QGraphicsItem*> list, qreal angolo,
                                                     Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, angolo, mwin, QObject::tr("Angolo finale"), parent)
{
}
