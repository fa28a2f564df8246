/*
 * Changes the inner cone angle of spot lights as an undoable step. Since the scene may widen the
 * outer angle along with it, the step records both angles and restores them as a pair.
 */
#include "scene/changeangololucecommand.h"

#include "document/documento.h"
#include "elements/ctipolucerec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_LIGHT};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoLuceRec*>(item)->angolo(); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& degrees) {
        return w->scene()->changeAngoloSpot(item, degrees);
    };
    // With an inner angle of 30 and an outer of 40, setting the inner to 50 forces the outer to
    // grow; the recorded 40 is the only way back to it.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.realValue2 = static_cast<CTipoLuceRec*>(item)->angoloEsterno();
    };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
        if (!light)
            return;
        // Both angles are set on the light directly, as applying the old inner angle would not
        // shrink the outer one. The repaint and the 3D refresh come last so that they see the
        // complete pair.
        light->setAngolo(old.realValue);
        light->setAngoloEsterno(old.realValue2);
        light->update();
        w->scene()->aggiornaLuce3D(light);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultLight(); };
    k.pending3D = true;
    k.pannello = kLucePanel;
    return k;
}();

} // namespace

ChangeAngoloLuceCommand::ChangeAngoloLuceCommand(QList<QGraphicsItem*> list, qreal degrees, Documento* mwin,
                                                 QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, degrees, mwin, QObject::tr("Angolo luce spot"), parent)
{
}
