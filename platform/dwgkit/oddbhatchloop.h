#pragma once

#include <vector>

#include "platform/odbase/odgepoint3d.h"
#include "oddbobjectid.h"
#include "oddbhatchedge.h"

struct OdDbHatchLoop
{
    enum Type { kDefault = 0, kExternal = 1, kPolyline = 2, kDerived = 4, kTextbox = 8, kOutermost = 16 };
    int type = 0;
    // A polyline loop: vertices with their bulges.
    std::vector<OdGePoint2d> vertices;
    std::vector<double> bulges;
    bool closed = true;
    // Otherwise edges.
    std::vector<OdDbHatchEdge> edges;
    bool isPolyline() const { return type & kPolyline; }
    // The objects the loop was made from, for an associative hatch.
    OdDbObjectIdArray sources;
};
