/*
 * Presents a polyline as a grid of M by N vertices, with a closing bit for each direction.
 */
#pragma once

#include <memory>

#include "oddbpolygonmeshvertex.h"
#include "oddbpolylinebase.h"

class OdDbPolygonMesh : public OdDbPolylineBase
{
    ODKIT_DECLARE_MEMBERS(OdDbPolygonMesh)
public:
    int mSize() const { return m_mCount; }
    int nSize() const { return m_nCount; }
    bool isMClosed() const { return m_flags & 1; }
    bool isNClosed() const { return m_flags & 32; }
    /* Appending vertices does not change the sizes, so the caller must set both to match. */
    void setMSize(int m) { m_mCount = m; }
    void setNSize(int n) { m_nCount = n; }
    void makeMClosed() { m_flags |= 1; }
    void makeNClosed() { m_flags |= 32; }
    OdDbObjectId appendVertex(std::unique_ptr<OdDbPolygonMeshVertex> vertex);
};
