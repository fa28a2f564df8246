/*
 * Defines the class members of OdDbRadialDimension, a kind of OdDbDimension.
 */
#include "oddbradialdimension.h"

ODKIT_DEFINE_MEMBERS(OdDbRadialDimension, OdDbDimension, "", 25)
