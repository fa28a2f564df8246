/*
 * Defines what the declaring macro announces in OdDbLeader, naming it LEADER.
 */
#include "oddbleader.h"

ODKIT_DEFINE_MEMBERS(OdDbLeader, OdDbCurve, "LEADER", 45)
