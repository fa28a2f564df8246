/*
 * Defines the class members of OdDbSequenceEnd under the name SEQEND.
 */
#include "oddbsequenceend.h"

ODKIT_DEFINE_MEMBERS(OdDbSequenceEnd, OdDbEntity, "SEQEND", 6)
