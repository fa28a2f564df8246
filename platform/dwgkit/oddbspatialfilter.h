#pragma once

#include "oddbobject.h"

class OdDbBlockReference;

// The clipping boundary of a block reference (XCLIP), kept in its
// extension dictionary under ACAD_FILTER / SPATIAL. The kit reads no more
// of it than its place.
class OdDbSpatialFilter : public OdDbObject
{
    ODKIT_DECLARE_MEMBERS(OdDbSpatialFilter)
};

namespace OdDbIndexFilterManager {
// The reference's filter of that class, null when it has none.
OdDbObject* getFilter(const OdDbBlockReference* reference, const OdRxClass* filterClass);
}
