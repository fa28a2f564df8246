/*
 * Closes or opens polygons as an undoable step: PropertyCommand reads the old flag and applies the
 * new one through the kind below, and the step's text is chosen from the direction of the change.
 */
#include "scene/changechiusocommand.h"

#include "document/documento.h"
#include "elements/ctiposolspezrec.h"

namespace {

const PropertyCommand<bool>::Kind kind = [] {
    PropertyCommand<bool>::Kind k;
    k.types = {TYPE_POLYGON};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoSolSpezRec*>(item)->chiuso(); };
    k.field = &ElaboratedItems::boolValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const bool& closed) {
        auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
        // An item of another type gives null here and is reported as not changed.
        if (!polygon)
            return false;
        polygon->setChiuso(closed);
        // The default polygon is a prototype, so it takes the flag only; perimeter, labels and 3D
        // shape are worked out just for polygons that are drawn.
        if (polygon == w->defaultPolygon())
            return true;
        polygon->areaPerimetro();
        polygon->addLabels();
        // A slab or roof shows its new outline in the 3D view as well.
        if (polygon->tipo3D() != dueDim)
            polygon->update3D();
        return true;
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultPolygon(); };
    k.repaintScene = true;
    return k;
}();

} // namespace

ChangeChiusoCommand::ChangeChiusoCommand(QList<QGraphicsItem*> list, bool closed, Documento* mwin,
                                         QUndoCommand* parent)
    : PropertyCommand<bool>(kind, list, closed, mwin,
                            closed ? QObject::tr("Poligono chiuso") : QObject::tr("Poligono aperto"), parent)
{
}
