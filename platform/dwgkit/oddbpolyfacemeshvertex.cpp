/*
 * Defines what the declaring macro announces in OdDbPolyFaceMeshVertex, based on OdDbVertex.
 */
#include "oddbpolyfacemeshvertex.h"

ODKIT_DEFINE_MEMBERS(OdDbPolyFaceMeshVertex, OdDbVertex, "", 13)
