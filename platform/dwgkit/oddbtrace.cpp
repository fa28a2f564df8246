/*
 * Defines the TRACE descriptor under OdDbSolid, so isKindOf accepts a trace as a solid.
 */
#include "oddbtrace.h"

ODKIT_DEFINE_MEMBERS(OdDbTrace, OdDbSolid, "TRACE", 32)
