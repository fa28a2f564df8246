/*
 * Defines what the declaring macro announces in OdDbLayerTableRecord, naming it LAYER.
 */
#include "oddblayertablerecord.h"

ODKIT_DEFINE_MEMBERS(OdDbLayerTableRecord, OdDbSymbolTableRecord, "LAYER", 51)
