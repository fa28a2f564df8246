/*
 * Defines the kit members of the class as a child of OdDbDimension.
 */
#include "oddb2lineangulardimension.h"

ODKIT_DEFINE_MEMBERS(OdDb2LineAngularDimension, OdDbDimension, "", 24)
