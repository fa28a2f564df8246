/*
 * Builds the set of callbacks through which PropertyCommand reads, records, applies and restores
 * the fill of an item. One dispatcher turns the item's type code into its element class; reading
 * and restoring go through it, while applying is left to the document. The record holds the fill
 * index, the fill kind and a flag for having a fill, and the restore step needs the three
 * together.
 */
#include "scene/changefillareacommand.h"

#include "document/documento.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"

namespace {

using Command = PropertyCommand<ValoreRiempimento, int>;

// Calls f with the item as the element class that carries a fill; sectors
// are ellipses.
template <typename F>
void conRiempimento(QGraphicsItem* item, F f)
{
    // Item types are numbered from QGraphicsItem::UserType, so that offset comes off before the
    // comparison. The casts are unchecked and rely on the type code; a type added to k.types needs
    // a case here too, or f is not called for it.
    switch (item->type() - QGraphicsItem::UserType) {
    case TYPE_WALL: f(static_cast<CTipoMurRec*>(item)); break;
    case TYPE_POLYGON: f(static_cast<CTipoSolSpezRec*>(item)); break;
    case TYPE_SECTOR:
    case TYPE_CIRCLE: f(static_cast<CTipoEllisseRec*>(item)); break;
    case TYPE_ARC: f(static_cast<CTipoArcoRec*>(item)); break;
    case TYPE_RECT: f(static_cast<CTipoRetRec*>(item)); break;
    case TYPE_MESH: f(static_cast<CTipoMeshRec*>(item)); break;
    default: break;
    }
}

// The element's fill index, the kind of the fill it has (undefined when it
// has none) and whether it has one.
void leggi(QGraphicsItem* item, int& index, int& kind, bool& has)
{
    // For a type without a case the outputs keep what the caller put in them. The kind is asked
    // for only when a fill exists.
    conRiempimento(item, [&](auto* element) {
        index = element->indexFill();
        has = element->fill() != nullptr;
        kind = has ? int(element->tipoFill()) : int(undefined);
    });
}

// Built once during static initialisation, so the callbacks capture nothing and get the window and
// the item as arguments.
const Command::Kind kind = [] {
    Command::Kind k;
    k.types = {TYPE_POLYGON, TYPE_WALL, TYPE_SECTOR, TYPE_CIRCLE, TYPE_ARC, TYPE_RECT, TYPE_MESH};
    k.read = [](QGraphicsItem* item) {
        int index = 0, fillKind = 0;
        bool has = false;
        leggi(item, index, fillKind, has);
        return index;
    };
    k.field = &ElaboratedItems::intValue;
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        leggi(item, record.intValue, record.intValue2, record.boolValue);
    };
    k.apply = [](Documento* w, QGraphicsItem* item, const ValoreRiempimento& value) {
        w->changeFillAreaItem(item, value.indice, value.tipo);
        return true;
    };
    // Writes to the element directly, not through the document. Recorded index 3 with a fill gives
    // back 3 and the old kind; index 3 without a fill gives 0 and undefined.
    k.restore = [](Documento*, QGraphicsItem* item, const ElaboratedItems& old) {
        const int index = old.boolValue ? old.intValue : 0;
        const typefill fillKind = old.boolValue ? typefill(old.intValue2) : undefined;
        conRiempimento(item, [&](auto* element) { element->setIndexFill(index, fillKind); });
    };
    k.intoObjects = true;
    k.repaintScene = true;
    return k;
}();

} // namespace

ChangeFillAreaCommand::ChangeFillAreaCommand(QList<QGraphicsItem*> list, int indexFill, typefill tipo,
                                             QUndoCommand* parent)
    : Command(kind, list, ValoreRiempimento{indexFill, tipo}, windowOfFirst(list), QObject::tr("Riempimento"),
              parent)
{
}
