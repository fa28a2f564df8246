/*
 * Changes the line width of drawn elements as an undoable step, through one kind handed to the
 * PropertyCommand base. The width is an index, read by spessoreDi and set by the window's
 * changeWidthItem. The pen is recorded beside it, and undo puts back the index and then the pen.
 */
#include "scene/changewidthcommand.h"

#include <QAbstractGraphicsShapeItem>
#include <QGraphicsLineItem>

#include "document/documento.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/mypuntographicitem.h"

namespace {

QPen penOf(QGraphicsItem* item)
{
    if (auto* line = dynamic_cast<QGraphicsLineItem*>(item))
        return line->pen();
    if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item))
        return shape->pen();
    // Such an item gets a default pen in its record, which does no harm: restore makes the same
    // two casts and sets no pen on it.
    return QPen();
}

// Gives the index that changeWidthItem takes, not the width of the pen. The cases match the nine
// types listed in kind below; a type added there without a case here would be recorded as 0, and
// undo would set index 0.
int spessoreDi(QGraphicsItem* item)
{
    switch (item->type() - QGraphicsItem::UserType) {
    case TYPE_SEGMENTI: return static_cast<CTipoSegRec*>(item)->spessore();
    case TYPE_PUNTO: return static_cast<MyPuntoGraphicItem*>(item)->spessore();
    case TYPE_SECTOR:
    case TYPE_CIRCLE: return static_cast<CTipoEllisseRec*>(item)->spessore();
    case TYPE_ARC: return static_cast<CTipoArcoRec*>(item)->spessore();
    case TYPE_POLYGON:
    case TYPE_DIMENSION: return static_cast<CTipoSolSpezRec*>(item)->spessore();
    case TYPE_RECT: return static_cast<CTipoRetRec*>(item)->spessore();
    case TYPE_WALL: return static_cast<CTipoMurRec*>(item)->spessore();
    default: return 0;
    }
}

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_SECTOR,    TYPE_CIRCLE, TYPE_ARC,  TYPE_SEGMENTI, TYPE_POLYGON,
               TYPE_DIMENSION, TYPE_RECT,   TYPE_WALL, TYPE_PUNTO};
    k.read = spessoreDi;
    k.field = &ElaboratedItems::intValue;
    // Returns true for each item, even one that already has this index.
    k.apply = [](Documento* w, QGraphicsItem* item, const int& index) {
        w->changeWidthItem(item, index);
        return true;
    };
    // The pen goes back whole: its width need not be the table's.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) { record.pen = penOf(item); };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        // The index must go first: changeWidthItem may touch the pen, and the recorded one has to
        // be what remains.
        w->changeWidthItem(item, old.intValue);
        if (auto* line = dynamic_cast<QGraphicsLineItem*>(item))
            line->setPen(old.pen);
        else if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item))
            shape->setPen(old.pen);
    };
    return k;
}();

} // namespace

// A negative index becomes 1, while 0 is passed on as it is. The window is looked up from the
// list, so the list must hold an item.
ChangeWidthCommand::ChangeWidthCommand(QList<QGraphicsItem*> list, int index, QUndoCommand* parent)
    : PropertyCommand<int>(kind, list, index < 0 ? 1 : index, windowOfFirst(list),
                           QObject::tr("Spessore linea"), parent)
{
}
