#include "scene/changewidthcommand.h"

#include <QAbstractGraphicsShapeItem>
#include <QGraphicsLineItem>

#include "document/documento.h"
#include "elements/ctiposegrec.h"
#include "elements/mypuntographicitem.h"

namespace {

QPen penOf(QGraphicsItem* item)
{
    if (auto* line = dynamic_cast<QGraphicsLineItem*>(item))
        return line->pen();
    if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item))
        return shape->pen();
    return QPen();
}

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_SEGMENTI, TYPE_PUNTO};
    k.read = [](QGraphicsItem* item) {
        if (qgraphicsitem_cast<MyPuntoGraphicItem*>(item))
            return static_cast<MyPuntoGraphicItem*>(item)->spessore();
        return static_cast<CTipoSegRec*>(item)->spessore();
    };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& index) {
        w->changeWidthItem(item, index);
        return true;
    };
    // The pen goes back whole: its width need not be the table's.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) { record.pen = penOf(item); };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        w->changeWidthItem(item, old.intValue);
        if (auto* line = dynamic_cast<QGraphicsLineItem*>(item))
            line->setPen(old.pen);
        else if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item))
            shape->setPen(old.pen);
    };
    return k;
}();

} // namespace

ChangeWidthCommand::ChangeWidthCommand(QList<QGraphicsItem*> list, int index, QUndoCommand* parent)
    : PropertyCommand<int>(kind, list, index < 0 ? 1 : index, windowOfFirst(list),
                           QObject::tr("Spessore linea"), parent)
{
}
