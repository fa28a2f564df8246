/*
 * A vertex with no data of its own; its kind is computed from the inherited flags.
 */
#pragma once

#include "oddbvertex.h"

namespace OdDb {
enum Vertex3dType { k3dSimpleVertex = 0, k3dControlVertex = 1, k3dFitVertex = 2 };
}

class OdDb3dPolylineVertex : public OdDbVertex
{
    ODKIT_DECLARE_MEMBERS(OdDb3dPolylineVertex)
public:
    OdDb::Vertex3dType vertexType() const;
};
