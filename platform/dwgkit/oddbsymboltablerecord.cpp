/*
 * Defines the base record's descriptor; with an empty DXF name and type 0, only the look-up by
 * class name finds it.
 */
#include "oddbsymboltablerecord.h"

ODKIT_DEFINE_MEMBERS(OdDbSymbolTableRecord, OdDbObject, "", 0)
