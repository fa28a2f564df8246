/*
 * Changes the line type of drawn elements as an undoable step, through one kind handed to the
 * PropertyCommand base. Two things are recorded per item: its pen, as the kind's main field, and
 * its line-type index, in intValue. Setting a value goes through the window's changeStyleItem,
 * while undo puts back the index first and the pen after it.
 */
#include "scene/changestylecommand.h"

#include <QAbstractGraphicsShapeItem>
#include <QGraphicsLineItem>

#include "document/documento.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"

namespace {

// Segments are line items, the other kinds shape items.
QPen penOf(QGraphicsItem* item)
{
    if (auto* line = dynamic_cast<QGraphicsLineItem*>(item))
        return line->pen();
    if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item))
        return shape->pen();
    // An item that is neither has no pen to give, so a default one stands in.
    return QPen();
}

// The cases match the seven types listed in kind below. A type added there needs a case here too,
// or its index would be recorded as 0 and undo would set line type 0.
int indiceDi(QGraphicsItem* item)
{
    switch (item->type() - QGraphicsItem::UserType) {
    case TYPE_SEGMENTI: return static_cast<CTipoSegRec*>(item)->tipoLineaIndex();
    case TYPE_SECTOR:
    case TYPE_CIRCLE: return static_cast<CTipoEllisseRec*>(item)->tipoLineaIndex();
    case TYPE_ARC: return static_cast<CTipoArcoRec*>(item)->tipoLineaIndex();
    case TYPE_POLYGON:
    case TYPE_DIMENSION: return static_cast<CTipoSolSpezRec*>(item)->tipoLineaIndex();
    case TYPE_RECT: return static_cast<CTipoRetRec*>(item)->tipoLineaIndex();
    default: return 0;
    }
}

const PropertyCommand<int, QPen>::Kind kind = [] {
    PropertyCommand<int, QPen>::Kind k;
    k.types = {TYPE_SECTOR, TYPE_CIRCLE, TYPE_ARC, TYPE_SEGMENTI, TYPE_POLYGON, TYPE_DIMENSION, TYPE_RECT};
    k.read = penOf;
    k.field = &ElaboratedItems::pen;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& index) {
        w->changeStyleItem(item, index);
        return true;
    };
    // The line-type index goes back with the pen, or a saved file would
    // keep the undone line type.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) { record.intValue = indiceDi(item); };
    // The order matters: the pen is set last, so the recorded pen is what stays, whatever
    // changeStyleItem does to it. Segments take the index through their own setter and the other
    // types through changeStyleItem.
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        if (qgraphicsitem_cast<CTipoSegRec*>(item))
            static_cast<CTipoSegRec*>(item)->setTipoLineaIndex(old.intValue);
        else
            w->changeStyleItem(item, old.intValue);
        // Then the whole pen: its dashes need not be the table's.
        if (auto* line = dynamic_cast<QGraphicsLineItem*>(item))
            line->setPen(old.pen);
        else if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item))
            shape->setPen(old.pen);
    };
    k.intoObjects = true;
    return k;
}();

} // namespace

// A negative index becomes 1 before the base sees it, so -1 gives 1 while 0 stays 0. The caller
// passes no window: it is looked up from the list.
ChangeStyleCommand::ChangeStyleCommand(QList<QGraphicsItem*> list, int index, QUndoCommand* parent)
    : PropertyCommand<int, QPen>(kind, list, index < 0 ? 1 : index, windowOfFirst(list),
                                 QObject::tr("Stile linea"), parent)
{
}
