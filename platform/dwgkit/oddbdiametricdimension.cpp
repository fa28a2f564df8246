#include "oddbdiametricdimension.h"

ODKIT_DEFINE_MEMBERS(OdDbDiametricDimension, OdDbDimension, "", 26)
