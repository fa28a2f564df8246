#include "scene/changependenzasolaiocommand.h"

#include "app/mainwindow.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_POLYGON};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoSolSpezRec*>(item)->pendenzaSol; };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const qreal& degrees) {
        return w->scene()->changePendenzaSolaioItem(item, degrees);
    };
    // A coplanar roof's heights follow the slope; undo gives back the
    // heights it had, not the ones the old slope would compute.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.altezze = static_cast<CTipoSolSpezRec*>(item)->altezzeConFori();
    };
    k.restore = [](MainWindow* w, QGraphicsItem* item, const ElaboratedItems& old) {
        auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
        if (!polygon)
            return;
        polygon->pendenzaSol = old.realValue;
        polygon->setAltezzeConFori(old.altezze);
        w->scene()->aggiornaSolaio3D(polygon);
        w->usaRenderOneFrame();
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultPolygon(); };
    k.pending3D = true;
    k.fillUserFields = CTipoSolSpezRec::fillUserFields;
    return k;
}();

} // namespace

ChangePendenzaSolaioCommand::ChangePendenzaSolaioCommand(QList<QGraphicsItem*> list, qreal degrees,
                                                         MainWindow* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, degrees, mwin, QObject::tr("Angolo tetto"), parent)
{
}
