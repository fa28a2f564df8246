/*
 * Defines the ACAD_TABLE descriptor under OdDbBlockReference, so casts to a block reference accept
 * a table.
 */
#include "oddbtable.h"

ODKIT_DEFINE_MEMBERS(OdDbTable, OdDbBlockReference, "ACAD_TABLE", 0)
