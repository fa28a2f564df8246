/*
 * Defines what the declaring macro announces in OdDbFcf, naming it TOLERANCE under OdDbEntity.
 */
#include "oddbfcf.h"

ODKIT_DEFINE_MEMBERS(OdDbFcf, OdDbEntity, "TOLERANCE", 46)
