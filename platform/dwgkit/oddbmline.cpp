/*
 * Defines what the declaring macro announces in OdDbMline, naming it MLINE.
 */
#include "oddbmline.h"

ODKIT_DEFINE_MEMBERS(OdDbMline, OdDbEntity, "MLINE", 47)
