#include "scene/changespostamentoycommand.h"

#include "app/mainwindow.h"
#include "elements/ctipolucerec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_LIGHT};
    k.read = [](QGraphicsItem* item) { return item->scenePos().y(); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const qreal& value) {
        auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
        if (!light)
            return false;
        const QPointF scene = QPointF(light->scenePos().x(), value);
        light->setPos(light->parentItem() ? light->parentItem()->mapFromScene(scene) : scene);
        w->scene()->aggiornaLuce3D(light);
        return true;
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultLight(); };
    k.pending3D = true;
    k.fillUserFields = CTipoLuceRec::fillUserFields;
    return k;
}();

} // namespace

ChangeSpostamentoYCommand::ChangeSpostamentoYCommand(QList<QGraphicsItem*> list, qreal value,
                                                     MainWindow* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, value, mwin, QObject::tr("Sposta Y luci"), parent)
{
}
