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

void lasciaMateriale(QGraphicsItem* item, CTipoMateriale* m)
{
    if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item)) {
        for (int i = 0; i < 5; ++i) {
            if (wall->muroMat(i) == m)
                wall->setMuroMat(i, nullptr);
        }
    } else if (auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item)) {
        for (int slot : {0, 1}) {
            if (opening->getMateriale(slot) == m)
                opening->setMateriale(slot, nullptr);
        }
    } else if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item)) {
        for (int i = 0; i < 3; ++i) {
            if (polygon->solaioMat(i) == m)
                polygon->setSolaioMat(i, nullptr);
        }
    } else if (auto* stair = qgraphicsitem_cast<CTipoScalaRec*>(item)) {
        if (stair->getScalMat() == m)
            stair->setScalMat(nullptr);
        if (stair->getScalAlzateMat() == m)
            stair->setScalAlzateMat(nullptr);
        if (stair->getScalFianchiMat() == m)
            stair->setScalFianchiMat(nullptr);
        if (stair->getScalInfMat() == m)
            stair->setScalInfMat(nullptr);
    } else if (auto* circle = qgraphicsitem_cast<CTipoEllisseRec*>(item)) {
        if (circle->materiale() == m)
            circle->setMateriale(nullptr);
    } else if (auto* rect = qgraphicsitem_cast<CTipoRetRec*>(item)) {
        if (rect->materiale() == m)
            rect->setMateriale(nullptr);
    } else if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item)) {
        if (mesh->materiale() == m)
            mesh->setMateriale(nullptr);
    }
    // Objects' contents, openings in walls, frames in openings; pictures
    // and drawings hold no material but may hold elements that do.
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children)
        lasciaMateriale(child, m);
}

} // namespace

void MaterialiInUso::testMaterialAllEntities(Documento* doc, CTipoMateriale* material)
{
    if (!doc || !material)
        return;
    for (CTipoLucRec* floor : qAsConst(doc->mainHdl)) {
        if (floor)
            lasciaMateriale(floor, material);
    }
    if (doc->overlayLayer)
        lasciaMateriale(doc->overlayLayer, material);
    const QList<QGraphicsItem*> prototypes{doc->defaultWall(),   doc->defaultOpening(), doc->defaultPolygon(),
                                           doc->defaultCircle(), doc->defaultRect(),    doc->defaultStairs(),
                                           doc->defaultMesh()};
    for (QGraphicsItem* prototype : prototypes) {
        if (prototype)
            lasciaMateriale(prototype, material);
    }
    for (CtipoStrato* layer : qAsConst(doc->strato)) {
        if (layer && layer->materialeStrato == material)
            layer->materialeStrato = nullptr;
    }
    for (CTipoStratigrafia* build : qAsConst(doc->stratigrafia)) {
        if (!build)
            continue;
        for (CtipoStrato* layer : qAsConst(build->listaStrati)) {
            if (layer && layer->materialeStrato == material)
                layer->materialeStrato = nullptr;
        }
    }
}
