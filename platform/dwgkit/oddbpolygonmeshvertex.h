/*
 * Gives mesh vertices a type of their own, adding no data to OdDbVertex.
 */
#pragma once

#include "oddbvertex.h"

class OdDbPolygonMeshVertex : public OdDbVertex
{
    ODKIT_DECLARE_MEMBERS(OdDbPolygonMeshVertex)
};
