#include "scene/changestylecommand.h"

#include <QAbstractGraphicsShapeItem>
#include <QGraphicsLineItem>

#include "app/mainwindow.h"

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
    k.apply = [](MainWindow* w, QGraphicsItem* item, const int& index) {
        w->changeStyleItem(item, index);
        return true;
    };
    k.restore = [](MainWindow*, QGraphicsItem* item, const QPen& pen) {
        if (auto* line = dynamic_cast<QGraphicsLineItem*>(item))
            line->setPen(pen);
        else if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item))
            shape->setPen(pen);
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
