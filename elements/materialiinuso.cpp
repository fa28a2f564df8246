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
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"

namespace {

using Mappa = QHash<CTipoMateriale*, CTipoMateriale*>;

// Whether m is to be replaced, and by what.
bool nuovo(const Mappa& map, CTipoMateriale* m, CTipoMateriale*& to)
{
    if (!m)
        return false;
    const auto it = map.constFind(m);
    if (it == map.constEnd())
        return false;
    to = it.value();
    return true;
}

void lasciaMateriale(QGraphicsItem* item, const Mappa& map)
{
    CTipoMateriale* to = nullptr;
    if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item)) {
        for (int i = 0; i < 5; ++i) {
            if (nuovo(map, wall->muroMat(i), to))
                wall->setMuroMat(i, to);
        }
    } else if (auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item)) {
        for (int slot : {0, 1}) {
            if (nuovo(map, opening->getMateriale(slot), to))
                opening->setMateriale(slot, to);
        }
    } else if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item)) {
        for (int i = 0; i < 3; ++i) {
            if (nuovo(map, polygon->solaioMat(i), to))
                polygon->setSolaioMat(i, to);
        }
    } else if (auto* stair = qgraphicsitem_cast<CTipoScalaRec*>(item)) {
        if (nuovo(map, stair->getScalMat(), to))
            stair->setScalMat(to);
        if (nuovo(map, stair->getScalAlzateMat(), to))
            stair->setScalAlzateMat(to);
        if (nuovo(map, stair->getScalFianchiMat(), to))
            stair->setScalFianchiMat(to);
        if (nuovo(map, stair->getScalInfMat(), to))
            stair->setScalInfMat(to);
    } else if (auto* circle = qgraphicsitem_cast<CTipoEllisseRec*>(item)) {
        if (nuovo(map, circle->materiale(), to))
            circle->setMateriale(to);
    } else if (auto* rect = qgraphicsitem_cast<CTipoRetRec*>(item)) {
        if (nuovo(map, rect->materiale(), to))
            rect->setMateriale(to);
    } else if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item)) {
        if (nuovo(map, mesh->materiale(), to))
            mesh->setMateriale(to);
    }
    // Objects' contents, openings in walls, frames in openings; pictures
    // and drawings hold no material but may hold elements that do.
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children)
        lasciaMateriale(child, map);
}

} // namespace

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
