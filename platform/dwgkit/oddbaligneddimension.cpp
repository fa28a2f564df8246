/*
 * Defines the kit members of the class as a child of OdDbDimension.
 */
#include "oddbaligneddimension.h"

ODKIT_DEFINE_MEMBERS(OdDbAlignedDimension, OdDbDimension, "", 22)
