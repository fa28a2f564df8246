/*
 * Defines what the declaring macro announces in OdDbObject, based on OdRxObject.
 */
#include "oddbobject.h"

ODKIT_DEFINE_MEMBERS(OdDbObject, OdRxObject, "", 0)
