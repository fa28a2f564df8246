/*
 * Defines the kit members of the class as a child of OdDbSymbolTable.
 */
#include "oddbblocktable.h"

ODKIT_DEFINE_MEMBERS(OdDbBlockTable, OdDbSymbolTable, "", 48)
