/*
 * Defines the kit members of the class as a child of OdDbText.
 */
#include "oddbattributedefinition.h"

ODKIT_DEFINE_MEMBERS(OdDbAttributeDefinition, OdDbText, "ATTDEF", 3)
