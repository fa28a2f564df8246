/*
 * Builds small meshes with known points and heights, either as a grid or as triangles.
 */
#include "testmesh.h"

#include <algorithm>
#include <array>

#include "elements/ctipomeshrec.h"

CTipoMeshRec* addTestMesh(QGraphicsItem* parent, Documento* window, short kind)
{
    auto* mesh = new CTipoMeshRec(parent, window, kind);
    if (kind == kGridMesh) {
        // Three rows of four points: x is 100 * j, y is 50 * i and the height 10 * i + j, so each
        // height tells its row and column. The last point is (300, 100) at height 23.
        for (int i = 0; i < 3; ++i) {
            auto* row = new RigaGridQObject;
            for (int j = 0; j < 4; ++j) {
                row->poly.append(QPointF(100 * j, 50 * i));
                row->zgrid.append(10 * i + j);
            }
            mesh->m_rigaGrid.append(row);
        }
    } else {
        // Four corners of a 100 by 80 rectangle and its centre, with the heights in the same
        // order. The four triangles share the centre, index 4; {0, 1, 4} joins (0, 0), (100, 0)
        // and (50, 40).
        mesh->vertici = {{0, 0}, {100, 0}, {100, 80}, {0, 80}, {50, 40}};
        mesh->ztry = {0, 10, 20, 30, 40};
        addTriangles(mesh, {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}});
    }
    mesh->setMeshQuota(20);
    mesh->setPos(30, 40);
    mesh->createSelectionPolygon();
    return mesh;
}

// The numbers are indices into the mesh's vertici and are not checked here.
void addTriangles(CTipoMeshRec* mesh, std::initializer_list<std::array<int, 3>> corners)
{
    for (const std::array<int, 3>& c : corners) {
        auto* t = new TipoTryMesh(mesh);
        std::copy(c.begin(), c.end(), t->pointIndices);
        mesh->triMesh.append(t);
    }
}
