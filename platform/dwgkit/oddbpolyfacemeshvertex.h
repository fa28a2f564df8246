/*
 * Gives polyface vertices a type of their own, adding no data to OdDbVertex.
 */
#pragma once

#include "oddbvertex.h"

class OdDbPolyFaceMeshVertex : public OdDbVertex
{
    ODKIT_DECLARE_MEMBERS(OdDbPolyFaceMeshVertex)
};
