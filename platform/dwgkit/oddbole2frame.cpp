/*
 * Defines what the declaring macro announces in OdDbOle2Frame, naming it OLE2FRAME.
 */
#include "oddbole2frame.h"

ODKIT_DEFINE_MEMBERS(OdDbOle2Frame, OdDbEntity, "OLE2FRAME", 74)
