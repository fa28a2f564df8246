/*
 * Sets the height of lights. Unlike the X and Y commands it builds its own Kind, which writes z on
 * the light and then has the scene update that light's 3D counterpart.
 */
#include "scene/changespostamentozcommand.h"

#include "document/documento.h"
#include "elements/ctipolucerec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_LIGHT};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoLuceRec*>(item)->z(); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& value) {
        auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
        // An item that is not a light is refused before anything is written.
        if (!light)
            return false;
        light->setZ(value);
        // Must follow setZ, since the light itself is handed over and has to carry the new height
        // by then.
        w->scene()->aggiornaLuce3D(light);
        return true;
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultLight(); };
    k.pending3D = true;
    k.pannello = kLucePanel;
    return k;
}();

} // namespace

ChangeSpostamentoZCommand::ChangeSpostamentoZCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                                     QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, value, mwin, QObject::tr("Sposta Z luci"), parent)
{
}
