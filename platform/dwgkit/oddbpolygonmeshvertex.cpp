/*
 * Defines what the declaring macro announces in OdDbPolygonMeshVertex, based on OdDbVertex.
 */
#include "oddbpolygonmeshvertex.h"

ODKIT_DEFINE_MEMBERS(OdDbPolygonMeshVertex, OdDbVertex, "", 12)
