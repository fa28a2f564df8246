/*
 * Changes the slope unit of polygons as an undoable step, setting it through the scene. The unit
 * travels as an int, both as the new value and in the record, and becomes a tipoPendenza again
 * just before the scene call.
 */
#include "scene/changetipopendenzacommand.h"

#include "document/documento.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_POLYGON};
    // getTipoPendenza is a data member despite its name, hence no call brackets.
    k.read = [](QGraphicsItem* item) { return int(static_cast<CTipoSolSpezRec*>(item)->getTipoPendenza); };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& value) {
        return w->scene()->changeTipoPendenzaItem(item, tipoPendenza(value));
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultPolygon(); };
    k.pending3D = true;
    k.pannello = kPoligonoPanel;
    return k;
}();

} // namespace

ChangeTipoPendenzaCommand::ChangeTipoPendenzaCommand(QList<QGraphicsItem*> list, tipoPendenza unit,
                                                     Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<int>(kind, list, int(unit), mwin, QObject::tr("Tipo di pendenza"), parent)
{
}
