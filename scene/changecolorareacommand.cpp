/*
 * Changes the area colour of many element types in one undoable step. A switch reads the old
 * colour from the class behind each type, while the window applies the new one. The same applier
 * serves redo and undo.
 */
#include "scene/changecolorareacommand.h"

#include "document/documento.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"

namespace {

// The area colour as the element keeps it; undo hands it back through the
// same applier, so a text without background stays untouched both ways.
QColor coloreAreaDi(QGraphicsItem* item)
{
    // Element types are numbered from QGraphicsItem::UserType, so that offset comes off before the
    // comparison. The casts are unchecked: each case must name the class, or a base of it, that
    // its type really has.
    switch (item->type() - QGraphicsItem::UserType) {
    case TYPE_SECTOR:
    case TYPE_CIRCLE: return static_cast<CTipoEllisseRec*>(item)->coloreArea();
    case TYPE_ARC: return static_cast<CTipoArcoRec*>(item)->coloreArea();
    case TYPE_POLYGON:
    case TYPE_DIMENSION: return static_cast<CTipoSolSpezRec*>(item)->coloreArea();
    case TYPE_RECT: return static_cast<CTipoRetRec*>(item)->coloreArea();
    case TYPE_MESH: return static_cast<CTipoMeshRec*>(item)->coloreArea();
    case TYPE_WALL: return static_cast<CTipoMurRec*>(item)->coloreArea();
    // A picture answers with its pen colour, which stands in for an area colour here.
    case TYPE_IMMAGINI: return static_cast<CTipoPixmapRec*>(item)->penColor();
    case TYPE_TEXT: return static_cast<CTipoTxtRec*>(item)->areaColor();
    default: return QColor();
    }
}

const PropertyCommand<QColor>::Kind kind = [] {
    PropertyCommand<QColor>::Kind k;
    // Keep this list in step with the switch above: a type listed here but absent there would
    // record an invalid colour, and undo would apply that.
    k.types = {TYPE_SECTOR, TYPE_CIRCLE, TYPE_ARC,  TYPE_POLYGON,  TYPE_DIMENSION,
               TYPE_RECT,   TYPE_MESH,   TYPE_WALL, TYPE_IMMAGINI, TYPE_TEXT};
    k.read = coloreAreaDi;
    k.field = &ElaboratedItems::m_color;
    k.apply = [](Documento* w, QGraphicsItem* item, const QColor& colour) {
        w->changeColorAreaItem(item, colour);
        return true;
    };
    k.intoObjects = true;
    k.repaintScene = true;
    return k;
}();

} // namespace

// No window is passed in; it is found from the list's first item.
ChangeColorAreaCommand::ChangeColorAreaCommand(QList<QGraphicsItem*> list, QColor colour,
                                               QUndoCommand* parent)
    : PropertyCommand<QColor>(kind, list, colour, windowOfFirst(list), QObject::tr("Colore"), parent)
{
}
