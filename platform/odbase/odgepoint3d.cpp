#include "odgepoint3d.h"

const OdGeVector3d OdGeVector3d::kZAxis(0, 0, 1);
