/*
 * Defines the kit members of the class as a child of OdDbDimension.
 */
#include "oddb3pointangulardimension.h"

ODKIT_DEFINE_MEMBERS(OdDb3PointAngularDimension, OdDbDimension, "", 23)
