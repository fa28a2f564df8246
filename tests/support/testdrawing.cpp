/*
 * Builds a fixed drawing with three layers and finds layers and drawings again among child items.
 * Tests rely on the exact names, coordinates and order given here, so a change to them reaches
 * each test that uses the drawing.
 */
#include "testdrawing.h"

#include <QString>

#include "document/documento.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/dxfgraphicsitem.h"
#include "testmesh.h"

namespace {

// The layer is made under the drawing, where layerOf later finds it by this name.
CTipoLucRec* addLayer(DXFGraphicsItem* drawing, Documento* window, const char* name)
{
    auto* layer = new CTipoLucRec(drawing);
    layer->setMyDocument(window);
    layer->setNomeLuc(QString::fromLatin1(name));
    return layer;
}

} // namespace

DXFGraphicsItem* addTestDrawing(QGraphicsItem* parent, Documento* window)
{
    auto* drawing = new DXFGraphicsItem(parent);
    drawing->setMyDocument(window);
    // Centred on the item's own origin: -100 + 200 / 2 and -60 + 120 / 2 are both 0. The position
    // then moves that origin to (150, 25) in the parent.
    drawing->setRect(QRectF(-100, -60, 200, 120));
    drawing->setPos(150, 25);
    drawing->setSelectableMovable();

    CTipoLucRec* walls = addLayer(drawing, window, "Muri");
    // Segment, mesh and text are added in this order, which the header promises to the tests.
    new CTipoSegRec(QLineF(-50, -25, 50, 25), walls, window);
    addTestMesh(walls, window, kTriMesh);
    auto* note = new CTipoTxtRec(QStringLiteral("Nota"), walls);
    note->setMyDocument(window);
    note->setPos(-80, 40);

    CTipoLucRec* furniture = addLayer(drawing, window, "Arredi");
    auto* table = new CTipoSegRec(QLineF(0, 40, 60, 40), furniture, window);
    CTipoObjRec::createObjFromList(window, {table}, furniture, false);

    // Left without elements, as the case of a layer that exists but is empty.
    addLayer(drawing, window, "Vuoto");
    return drawing;
}

CTipoLucRec* layerOf(const DXFGraphicsItem* drawing, const char* name)
{
    return layerOf(drawing, QString::fromLatin1(name));
}

// Looks at direct children only and returns the first whose name is equal, letter case included.
// The cast compares item types and gives null for other kinds of children, which are passed over.
CTipoLucRec* layerOf(const DXFGraphicsItem* drawing, const QString& name)
{
    for (QGraphicsItem* child : drawing->childItems()) {
        auto* layer = qgraphicsitem_cast<CTipoLucRec*>(child);
        if (layer && layer->getNomeLuc() == name)
            return layer;
    }
    return nullptr;
}

// Drawings nested deeper than the floor's own children are not listed.
QList<DXFGraphicsItem*> drawingsOn(const CTipoLucRec* floor)
{
    QList<DXFGraphicsItem*> out;
    for (QGraphicsItem* child : floor->childItems()) {
        if (auto* d = qgraphicsitem_cast<DXFGraphicsItem*>(child))
            out.append(d);
    }
    return out;
}
