/*
 * Defines the XLINE descriptor under OdDbCurve, filed under DWG type 41.
 */
#include "oddbxline.h"

ODKIT_DEFINE_MEMBERS(OdDbXline, OdDbCurve, "XLINE", 41)
