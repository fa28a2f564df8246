/*
 * Describes the arc radius to the shared property command through a Kind: how to read it, where a
 * record keeps it and how to apply it. Listed arcs go through the scene, while the default arc is
 * written directly.
 */
#include "scene/changeradiusarccommand.h"

#include "document/documento.h"
#include "elements/ctipoarcorec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_ARC};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoArcoRec*>(item)->radius(); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& value) {
        // The prototype only keeps the value: it draws nothing. A radius the
        // arcs would refuse is refused here too.
        if (item == w->defaultArcPat()) {
            // This test has to come before setRadius, so that a refused value leaves the
            // prototype's radius as it was.
            if (!Scene::raggioArcoValido(value))
                return false;
            w->defaultArcPat()->setRadius(value);
            return true;
        }
        return w->scene()->changeRadiusArcItem(item, value);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultArcPat(); };
    return k;
}();

} // namespace

ChangeRadiusArcCommand::ChangeRadiusArcCommand(QList<QGraphicsItem*> list, qreal raggio, Documento* mwin,
                                               QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, raggio, mwin, QObject::tr("Raggio"), parent)
{
}
