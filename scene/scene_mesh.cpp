// The mesh tool: four clicks give the corners of a quadrilateral, and the
// fourth lays the mesh over it with the divisions of the default mesh.
#include "scene/scene.h"

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/addcommand.h"

void Scene::creaMesh(CTipoSolSpezRec* outline)
{
    Documento* win = m_mainWin;
    CTipoLucRec* floor = win ? win->currentLayer() : nullptr;
    CTipoMeshRec* def = win ? win->defaultMesh() : nullptr;
    if (!outline || !floor || !def)
        return;
    // The four corners and the moving copy of the last, in the guide's own
    // coordinates: the guide sits on the first click.
    const QPolygonF corners = outline->polygon();
    const QPointF origin = outline->mapToScene(QPointF(0, 0));

    auto* mesh = new CTipoMeshRec(corners, def, floor);
    mesh->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    mesh->setMyDocument(win);
    mesh->setPos(floor->mapFromScene(origin));

    mesh->setIndexFill(def->indexFill(), typefill(def->tipoFill()));
    mesh->setColoreArea(def->coloreArea());
    mesh->setCodice(def->codice());
    mesh->setClasseIFC(def->classeIFC());
    mesh->setTipoDiComputazione(def->tipoDiComputazione());
    mesh->setCategoria(def->categoria());
    mesh->setInsieme(def->insieme());
    mesh->setInvisibileInStampa(def->invisibileInStamoa());
    mesh->pendenzaSol = def->pendenzaSol;
    mesh->setMateriale(def->materiale());

    mesh->aggiornaPos();
    mesh->addHandles();
    mesh->createSelectionPolygon();
    m_faseInserimento = false;
    prossimoZ(mesh);
    // The slope rises away from the first side; the position moved above,
    // so its ends are taken through the scene.
    const QPointF p1 = mesh->mapFromScene(outline->mapToScene(corners.value(0)));
    const QPointF p2 = mesh->mapFromScene(outline->mapToScene(corners.value(1)));
    mesh->calcolaAltezzeVertici(p1, p2);

    removeItem(outline);
    outline->setParentItem(nullptr);
    outline->deleteLater();
    polyToDraw = nullptr;
    itemFromSnap = nullptr;
    ripristinaSpaziaturaManoLibera();
    mesh->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    win->pushUndoCommand(new AddCommand(mesh, this, floor));
    mesh->setSelectedAll();
    Documento::riempiPannello(win, kMeshPanel);
}
