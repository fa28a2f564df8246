#include "oddbentity.h"

#include "oddbentities.h"

const OdGeVector3d OdGeVector3d::kZAxis(0, 0, 1);

ODKIT_DEFINE_MEMBERS(OdDbEntity, OdDbObject, "", 0)
