/*
 * A polyline whose kind and closure both live in the inherited flags. setClosed changes bit 1 and
 * sets bit 8 either way: flags 0 become 9 when closed, 8 when open.
 */
#pragma once

#include <memory>

#include "oddb3dpolylinevertex.h"
#include "oddbpolylinebase.h"

namespace OdDb {
enum Poly3dType { k3dSimplePoly = 0, k3dQuadSplinePoly = 1, k3dCubicSplinePoly = 2 };
}

class OdDb3dPolyline : public OdDbPolylineBase
{
    ODKIT_DECLARE_MEMBERS(OdDb3dPolyline)
public:
    OdDb::Poly3dType polyType() const;
    OdDbObjectId appendVertex(std::unique_ptr<OdDb3dPolylineVertex> vertex);
    void setClosed(bool closed) { m_flags = (closed ? (m_flags | 1) : (m_flags & ~1)) | 8; }
};
