#include "scene/change2d3dpoligono.h"

#include "document/documento.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

namespace {

// The records keep the kind; the item operation takes the page's index.
int indexOfKind(int kind)
{
    return kind == solaio ? 1 : kind == tetto ? 2 : 0;
}

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_POLYGON};
    k.read = [](QGraphicsItem* item) { return int(static_cast<CTipoSolSpezRec*>(item)->tipo3D()); };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& index) {
        return w->scene()->change2D3DPoligoniItem(item, index);
    };
    // A slab or roof that keeps its heights to one plane has them computed
    // again; undo gives back the ones it had.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.altezze = static_cast<CTipoSolSpezRec*>(item)->altezzeConFori();
    };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
        if (!polygon || !w->scene()->change2D3DPoligoniItem(item, indexOfKind(old.intValue)))
            return;
        polygon->setAltezzeConFori(old.altezze);
        if (polygon->tipo3D() != dueDim)
            w->scene()->aggiornaSolaio3D(polygon);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultPolygon(); };
    k.pending3D = true;
    k.pannello = kPoligonoPanel;
    return k;
}();

} // namespace

Change2D3DPoligono::Change2D3DPoligono(QList<QGraphicsItem*> list, int index, Documento* mwin,
                                       QUndoCommand* parent)
    : PropertyCommand<int>(kind, list, index, mwin, QObject::tr("Tipo di poligono"), parent)
{
}
