/*
 * Appends mesh vertices, marking the polyline as a polygon mesh with bit 16.
 */
#include "oddbpolygonmesh.h"

#include "oddbpolygonmeshvertex.h"

ODKIT_DEFINE_MEMBERS(OdDbPolygonMesh, OdDbPolylineBase, "", 30)

OdDbObjectId OdDbPolygonMesh::appendVertex(std::unique_ptr<OdDbPolygonMeshVertex> vertex)
{
    m_flags |= 16;
    return append(std::move(vertex), 64);
}
