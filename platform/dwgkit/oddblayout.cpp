/*
 * Defines what the declaring macro announces in OdDbLayout, naming it LAYOUT.
 */
#include "oddblayout.h"

ODKIT_DEFINE_MEMBERS(OdDbLayout, OdDbObject, "LAYOUT", 0)
