/*
 * Defines the kit members of the class as a child of OdDbDimension.
 */
#include "oddbarcdimension.h"

ODKIT_DEFINE_MEMBERS(OdDbArcDimension, OdDbDimension, "ARC_DIMENSION", 0)
