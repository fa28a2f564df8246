/*
 * Appends vertices and faces to one shared list, counting each kind separately and marking the
 * polyline as a polyface mesh with bit 64.
 */
#include "oddbpolyfacemesh.h"

#include "oddbfacerecord.h"
#include "oddbpolyfacemeshvertex.h"

ODKIT_DEFINE_MEMBERS(OdDbPolyFaceMesh, OdDbPolylineBase, "", 29)

OdDbObjectId OdDbPolyFaceMesh::appendVertex(std::unique_ptr<OdDbPolyFaceMeshVertex> vertex)
{
    m_flags |= 64;
    ++m_mCount;
    return append(std::move(vertex), 192);
}

OdDbObjectId OdDbPolyFaceMesh::appendFaceRecord(std::unique_ptr<OdDbFaceRecord> face)
{
    m_flags |= 64;
    ++m_nCount;
    return append(std::move(face), 128);
}
