/*
 * Defines the WIPEOUT descriptor under OdDbRasterImage, with no fixed DWG type.
 */
#include "oddbwipeout.h"

ODKIT_DEFINE_MEMBERS(OdDbWipeout, OdDbRasterImage, "WIPEOUT", 0)
