#include "scene/changefillareacommand.h"

#include "document/documento.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"

namespace {

using Command = PropertyCommand<ValoreRiempimento, int>;

// Calls f with the item as the element class that carries a fill.
template <typename F>
void conRiempimento(QGraphicsItem* item, F f)
{
    if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item))
        f(wall);
    else if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item))
        f(polygon);
    else if (auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(item))
        f(ellipse);
}

// The element's fill index, the kind of the fill it has (undefined when it
// has none) and whether it has one.
void leggi(QGraphicsItem* item, int& index, int& kind, bool& has)
{
    conRiempimento(item, [&](auto* element) {
        index = element->indexFill();
        has = element->fill() != nullptr;
        kind = has ? int(element->tipoFill()) : int(undefined);
    });
}

const Command::Kind kind = [] {
    Command::Kind k;
    k.types = {TYPE_POLYGON, TYPE_WALL, TYPE_CIRCLE};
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
