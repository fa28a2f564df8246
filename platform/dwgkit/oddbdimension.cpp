#include "oddbdimension.h"

ODKIT_DEFINE_MEMBERS(OdDbDimension, OdDbEntity, "DIMENSION", 0)
