/*
 * Defines what the declaring macro announces in OdDbMInsertBlock, based on OdDbBlockReference.
 */
#include "oddbminsertblock.h"

ODKIT_DEFINE_MEMBERS(OdDbMInsertBlock, OdDbBlockReference, "", 8)
