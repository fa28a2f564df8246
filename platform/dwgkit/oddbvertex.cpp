/*
 * Defines the VERTEX descriptor; type 0 keeps it out of the look-up by DWG type.
 */
#include "oddbvertex.h"

ODKIT_DEFINE_MEMBERS(OdDbVertex, OdDbEntity, "VERTEX", 0)
