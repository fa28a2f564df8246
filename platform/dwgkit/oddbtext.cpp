/*
 * Defines the TEXT entity's descriptor and casts, filed under DWG type 1.
 */
#include "oddbtext.h"

ODKIT_DEFINE_MEMBERS(OdDbText, OdDbEntity, "TEXT", 1)
