/*
 * Defines the kit members of the class as a child of OdDbEntity.
 */
#include "oddbbody.h"

ODKIT_DEFINE_MEMBERS(OdDbBody, OdDbEntity, "BODY", 39)
