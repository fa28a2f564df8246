#include "scene/changestylecommand.h"

#include <QAbstractGraphicsShapeItem>
#include <QGraphicsLineItem>

#include "document/documento.h"
#include "elements/ctiposegrec.h"

namespace {

// Segments are line items, the other kinds shape items.
QPen penOf(QGraphicsItem* item)
{
    if (auto* line = dynamic_cast<QGraphicsLineItem*>(item))
        return line->pen();
    if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item))
        return shape->pen();
    return QPen();
}

const PropertyCommand<int, QPen>::Kind kind = [] {
    PropertyCommand<int, QPen>::Kind k;
    k.types = {TYPE_SEGMENTI};
    k.read = penOf;
    k.field = &ElaboratedItems::pen;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& index) {
        w->changeStyleItem(item, index);
        return true;
    };
    // The line-type index goes back with the pen, or a saved file would
    // keep the undone line type.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        if (qgraphicsitem_cast<CTipoSegRec*>(item))
            record.intValue = static_cast<CTipoSegRec*>(item)->tipoLineaIndex();
    };
    k.restore = [](Documento*, QGraphicsItem* item, const ElaboratedItems& old) {
        if (qgraphicsitem_cast<CTipoSegRec*>(item))
            static_cast<CTipoSegRec*>(item)->setTipoLineaIndex(old.intValue);
        if (auto* line = dynamic_cast<QGraphicsLineItem*>(item))
            line->setPen(old.pen);
        else if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item))
            shape->setPen(old.pen);
    };
    k.intoObjects = true;
    return k;
}();

} // namespace

ChangeStyleCommand::ChangeStyleCommand(QList<QGraphicsItem*> list, int index, QUndoCommand* parent)
    : PropertyCommand<int, QPen>(kind, list, index < 0 ? 1 : index, windowOfFirst(list),
                                 QObject::tr("Stile linea"), parent)
{
}
