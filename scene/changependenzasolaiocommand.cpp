/*
 * Changes the slope of polygons through the scene, but has its own way back. Beside the old slope
 * it records the heights, holes included, and its restore step writes both into the polygon before
 * rebuilding the 3D body.
 */
#include "scene/changependenzasolaiocommand.h"
#include "document/finestradocumento.h"

#include "document/documento.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_POLYGON};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoSolSpezRec*>(item)->pendenzaSol; };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& degrees) {
        return w->scene()->changePendenzaSolaioItem(item, degrees);
    };
    // A coplanar roof's heights follow the slope; undo gives back the
    // heights it had, not the ones the old slope would compute.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.altezze = static_cast<CTipoSolSpezRec*>(item)->altezzeConFori();
    };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        // A checked cast, unlike those above: null or an item of another type ends the restore
        // with nothing changed.
        auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
        if (!polygon)
            return;
        // Written straight to the field, not through changePendenzaSolaioItem. For a roof taken
        // from 30 to 45 degrees, undo writes 30 here and the recorded heights next.
        polygon->pendenzaSol = old.realValue;
        polygon->setAltezzeConFori(old.altezze);
        // Comes after both writes, so that the 3D update starts from the old slope and the old
        // heights together.
        w->scene()->aggiornaSolaio3D(polygon);
        w->finestra()->usaRenderOneFrame();
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultPolygon(); };
    k.pending3D = true;
    k.pannello = kPoligonoPanel;
    return k;
}();

} // namespace

ChangePendenzaSolaioCommand::ChangePendenzaSolaioCommand(QList<QGraphicsItem*> list, qreal degrees,
                                                         Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, degrees, mwin, QObject::tr("Angolo tetto"), parent)
{
}
