#pragma once

#include <array>
#include <initializer_list>

class CTipoMeshRec;
class Documento;
class QGraphicsItem;

// A mesh of the window's document at (30, 40), 20 cm above its parent: as a
// grid (kGridMesh), 3 rows of 4 points, 100 cm apart along a row and 50
// across, heights 10 * row + column; as triangles, a 100 x 80 rectangle
// around a middle vertex, heights 0, 10, 20, 30, 40.
CTipoMeshRec* addTestMesh(QGraphicsItem* parent, Documento* window, short kind);

// Triangles of the mesh's points, each by the indices of its three corners.
void addTriangles(CTipoMeshRec* mesh, std::initializer_list<std::array<int, 3>> corners);
