#include "elements/utilitymesh.h"

#include <QGraphicsScene>

#include "document/documento.h"
#include "elements/ctipomeshrec.h"
#include "elements/rigagridqobject.h"
#include "document/scenadocumento.h"

void UtilityMesh::initMesh(CTipoMeshRec* mesh, double level, int columns, int rows, int points)
{
    if (!mesh)
        return;
    if (!mesh->myDocument())
        mesh->setMyDocument(ScenaDocumento::documentoDi(mesh->scene()));
    mesh->setMeshQuota(level);
    mesh->m_tipoMesh = kGridMesh;
    mesh->numPartiX = columns;
    mesh->numPartiY = rows;
    qDeleteAll(mesh->m_rigaGrid);
    mesh->m_rigaGrid.clear();
    mesh->m_rigaGrid.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        auto* row = new RigaGridQObject;
        row->poly = QPolygonF(points);
        row->zgrid = QVector<double>(points, 0.0);
        mesh->m_rigaGrid.append(row);
    }
}

void UtilityMesh::senzaPunti(CTipoMeshRec* mesh)
{
    qDeleteAll(mesh->m_rigaGrid);
    mesh->m_rigaGrid.clear();
    qDeleteAll(mesh->triMesh);
    mesh->triMesh.clear();
    mesh->vertici.clear();
    mesh->ztry.clear();
    mesh->uv.clear();
}

void UtilityMesh::setElementMesh(CTipoMeshRec* mesh, int col, int riga, QPointF point, double height)
{
    RigaGridQObject* row = mesh->m_rigaGrid[riga];
    row->poly[col] = point;
    row->zgrid[col] = height;
}

void UtilityMesh::closeMesh(CTipoMeshRec* mesh, bool grips)
{
    if (!mesh)
        return;
    if (grips)
        mesh->addHandles();
    mesh->createSelectionPolygon();
    if (auto* scene = ScenaDocumento::di(mesh->scene())) {
        scene->setzValueMassimo(scene->zValueMassimo() + 0.1);
        mesh->setZValue(scene->zValueMassimo());
    }
    mesh->setReticoloVisibile(false);
    mesh->setFlag(QGraphicsItem::ItemIsSelectable, true);
    mesh->setFlag(QGraphicsItem::ItemIsMovable, true);
}
