#pragma once

#include <QPointF>

class CTipoMeshRec;

// The grid meshes the generators build point by point.
class UtilityMesh
{
public:
    // A grid mesh of rows rows, each of points points at the origin with
    // height 0, at level above its floor; columns is its width in points.
    // A mesh with no document takes the one of the scene that holds it.
    static void initMesh(CTipoMeshRec* mesh, double level, int columns, int rows, int points);
    // Point col of row riga and its height; the row and the point exist.
    static void setElementMesh(CTipoMeshRec* mesh, int col, int riga, QPointF point, double height);
    // A built mesh made ready to draw: grips, outline, the top of the
    // stacking order, edges hidden, selectable and movable. A mesh about to
    // go into an object, which takes its grips away, is given none.
    static void closeMesh(CTipoMeshRec* mesh, bool grips = true);
    // A mesh made from a prototype keeps its settings and none of its
    // points: rows, triangles, vertices, heights and texture points.
    static void senzaPunti(CTipoMeshRec* mesh);
};
