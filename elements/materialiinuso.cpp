// A material taken out of the library: what still points to it lets go.
#include "elements/materialiinuso.h"

#include "document/documento.h"

#include <QGraphicsItem>

#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/slotmateriali.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"

namespace {

using Mappa = QHash<CTipoMateriale*, CTipoMateriale*>;

// Whether m is to be replaced, and by what.
bool nuovo(const Mappa& map, CTipoMateriale* m, CTipoMateriale*& to)
{
    // An empty slot never matches, so it stays empty whatever the map holds.
    if (!m)
        return false;
    // The lookup goes a single step: with A to B and B to C in the map, A gives B, not C.
    const auto it = map.constFind(m);
    if (it == map.constEnd())
        return false;
    // The value may itself be null, meaning the slot is to be emptied, so callers must go by the
    // returned bool and not by to, which is left untouched when nothing matches.
    to = it.value();
    return true;
}

// Replaces the materials in item's own slots, then does the same down its whole tree of children.
// item must not be null: the callers check first.
void lasciaMateriale(QGraphicsItem* item, const Mappa& map)
{
    CTipoMateriale* to = nullptr;
    // A kind with no row has no slots to rewrite, but its children are still visited.
    if (const SlotMateriali::Riga* r = SlotMateriali::riga(item)) {
        for (int i = 0; i < r->numero; ++i) {
            if (nuovo(map, r->leggi(item, i), to))
                r->scrivi(item, i, to);
        }
    }
    // Objects' contents, openings in walls, frames in openings; pictures
    // and drawings hold no material but may hold elements that do.
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children)
        lasciaMateriale(child, map);
}

} // namespace

// Removal is a replacement by null: a map of one pair sends each match to nullptr.
void MaterialiInUso::testMaterialAllEntities(Documento* doc, CTipoMateriale* material)
{
    if (material)
        sostituisciMateriali(doc, {{material, nullptr}});
}

void MaterialiInUso::sostituisciMateriali(Documento* doc, const QHash<CTipoMateriale*, CTipoMateriale*>& map)
{
    if (!doc || map.isEmpty())
        return;
    CTipoMateriale* to = nullptr;
    // qAsConst keeps the loop from detaching the shared container.
    for (CTipoLucRec* floor : qAsConst(doc->mainHdl)) {
        if (floor)
            lasciaMateriale(floor, map);
    }
    if (doc->overlayLayer)
        lasciaMateriale(doc->overlayLayer, map);
    const QList<QGraphicsItem*> prototypes{doc->defaultWall(),   doc->defaultOpening(), doc->defaultPolygon(),
                                           doc->defaultCircle(), doc->defaultRect(),    doc->defaultStairs(),
                                           doc->defaultMesh()};
    for (QGraphicsItem* prototype : prototypes) {
        if (prototype)
            lasciaMateriale(prototype, map);
    }
    // Layers keep their material in a field, not in the slots lasciaMateriale goes through, so it
    // is replaced here directly.
    for (CtipoStrato* layer : qAsConst(doc->strato)) {
        if (layer && nuovo(map, layer->materialeStrato, to))
            layer->materialeStrato = to;
    }
    for (CTipoStratigrafia* build : qAsConst(doc->stratigrafia)) {
        if (!build)
            continue;
        for (CtipoStrato* layer : qAsConst(build->listaStrati)) {
            if (layer && nuovo(map, layer->materialeStrato, to))
                layer->materialeStrato = to;
        }
    }
}
