/*
 * Defines the kit members of the class as a child of OdDbText.
 */
#include "oddbattribute.h"

ODKIT_DEFINE_MEMBERS(OdDbAttribute, OdDbText, "ATTRIB", 2)
