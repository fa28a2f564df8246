/*
 * Defines the class members of OdDbRotatedDimension, a kind of OdDbDimension.
 */
#include "oddbrotateddimension.h"

ODKIT_DEFINE_MEMBERS(OdDbRotatedDimension, OdDbDimension, "", 21)
