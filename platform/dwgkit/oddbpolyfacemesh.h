/*
 * Presents a polyline as a polyface mesh, reusing the base's two counters for vertices and faces.
 * Both append methods take ownership of what they are given.
 */
#pragma once

#include <memory>

#include "oddbfacerecord.h"
#include "oddbpolyfacemeshvertex.h"
#include "oddbpolylinebase.h"

class OdDbPolyFaceMesh : public OdDbPolylineBase
{
    ODKIT_DECLARE_MEMBERS(OdDbPolyFaceMesh)
public:
    int numVertices() const { return m_mCount; }
    int numFaces() const { return m_nCount; }
    // Vertices first, then the faces that number them.
    OdDbObjectId appendVertex(std::unique_ptr<OdDbPolyFaceMeshVertex> vertex);
    OdDbObjectId appendFaceRecord(std::unique_ptr<OdDbFaceRecord> face);
};
