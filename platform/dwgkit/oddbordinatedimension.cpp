/*
 * Defines what the declaring macro announces in OdDbOrdinateDimension, based on OdDbDimension.
 */
#include "oddbordinatedimension.h"

ODKIT_DEFINE_MEMBERS(OdDbOrdinateDimension, OdDbDimension, "", 20)
