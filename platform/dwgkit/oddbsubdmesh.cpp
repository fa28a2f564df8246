/*
 * Defines the MESH entity's descriptor and casts, with no fixed DWG type.
 */
#include "oddbsubdmesh.h"

ODKIT_DEFINE_MEMBERS(OdDbSubDMesh, OdDbEntity, "MESH", 0)
