/*
 * Defines the kit members of the class as a child of OdDbEntity.
 */
#include "oddbblockreference.h"

ODKIT_DEFINE_MEMBERS(OdDbBlockReference, OdDbEntity, "INSERT", 7)
