#pragma once

#include "oddbobjectid.h"

class OdDbDatabase;

// The named-objects dictionary's entry name, made when missing and make is
// set: raster variables when variables is set, else a dictionary.
OdDbObjectId voceDelDizionario(OdDbDatabase* db, const char* name, bool make, bool variables);
