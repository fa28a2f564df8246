/*
 * Changes the kind of a light through the scene and records, besides the old kind, the parent and
 * position of the light. Restoring sets the old kind first and then puts the light back in its
 * place.
 */
#include "scene/changelighttypecommand.h"

#include "document/documento.h"
#include "elements/ctipolucerec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_LIGHT};
    k.read = [](QGraphicsItem* item) { return int(static_cast<CTipoLuceRec*>(item)->lightType()); };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& value) {
        return w->scene()->changeLightTypeItem(item, value);
    };
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.foglio = item->parentItem();
        record.pos = item->pos();
    };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
        // When the old kind is not accepted, the parent and position are left alone too.
        if (!light || !w->scene()->changeLightTypeItem(item, old.intValue))
            return;
        // The default light is not moved. Without a recorded parent the light also stays, since a
        // null parent would make it a top-level item.
        if (light->objectName() == QStringLiteral("Default") || !old.foglio)
            return;
        // A position is relative to the parent, so the parent goes back first; the 3D light is
        // updated last, from the final place.
        light->setParentItem(old.foglio);
        light->setPos(old.pos);
        w->scene()->aggiornaLuce3D(light);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultLight(); };
    k.pending3D = true;
    k.pannello = kLucePanel;
    return k;
}();

} // namespace

ChangeLightTypeCommand::ChangeLightTypeCommand(QList<QGraphicsItem*> list, int lightKind, Documento* mwin,
                                               QUndoCommand* parent)
    : PropertyCommand<int>(kind, list, lightKind, mwin, QObject::tr("Tipo di luce"), parent)
{
}
