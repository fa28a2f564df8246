#pragma once

#include "oddbentity_dumper.h"

// Converts a drawing's Polyline entity into one polygon of a lightweight polyline, its bulges traced.
class OdDbPolyline_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
