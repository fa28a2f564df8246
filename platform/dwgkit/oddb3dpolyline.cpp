/*
 * Reads the polyline's kind from its flags and curve type, and passes new vertices to the base
 * class's append.
 */
#include "oddb3dpolyline.h"

#include "oddb3dpolylinevertex.h"

ODKIT_DEFINE_MEMBERS(OdDb3dPolyline, OdDbPolylineBase, "", 16)

OdDb::Poly3dType OdDb3dPolyline::polyType() const
{
    // Bit 4 marks a spline; each curve type but 5 then counts as cubic.
    if (m_flags & 4)
        return m_curveType == 5 ? OdDb::k3dQuadSplinePoly : OdDb::k3dCubicSplinePoly;
    return OdDb::k3dSimplePoly;
}

OdDbObjectId OdDb3dPolyline::appendVertex(std::unique_ptr<OdDb3dPolylineVertex> vertex)
{
    m_flags |= 8;
    return append(std::move(vertex), 32);
}
