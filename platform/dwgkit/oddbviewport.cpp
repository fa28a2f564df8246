/*
 * Defines the VIEWPORT entity's descriptor and casts, filed under DWG type 34.
 */
#include "oddbviewport.h"

ODKIT_DEFINE_MEMBERS(OdDbViewport, OdDbEntity, "VIEWPORT", 34)
