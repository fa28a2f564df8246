/*
 * Works out the vertex kind from the flags: 16 is tested before 8, and neither means a simple
 * vertex.
 */
#include "oddb3dpolylinevertex.h"

ODKIT_DEFINE_MEMBERS(OdDb3dPolylineVertex, OdDbVertex, "", 11)

OdDb::Vertex3dType OdDb3dPolylineVertex::vertexType() const
{
    if (m_flags & 16)
        return OdDb::k3dControlVertex;
    if (m_flags & 8)
        return OdDb::k3dFitVertex;
    return OdDb::k3dSimpleVertex;
}
