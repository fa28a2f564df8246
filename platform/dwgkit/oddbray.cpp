/*
 * Defines the class members of OdDbRay, a curve named RAY.
 */
#include "oddbray.h"

ODKIT_DEFINE_MEMBERS(OdDbRay, OdDbCurve, "RAY", 40)
