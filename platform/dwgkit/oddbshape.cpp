/*
 * Defines the class members of OdDbShape under the name SHAPE.
 */
#include "oddbshape.h"

ODKIT_DEFINE_MEMBERS(OdDbShape, OdDbEntity, "SHAPE", 33)
