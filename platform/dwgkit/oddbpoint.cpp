/*
 * Defines what the declaring macro announces in OdDbPoint, naming it POINT.
 */
#include "oddbpoint.h"

ODKIT_DEFINE_MEMBERS(OdDbPoint, OdDbEntity, "POINT", 27)
