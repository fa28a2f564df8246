#pragma once

#include "oddbentity_dumper.h"

// Converts a drawing's Spline entity into one polygon sampled along the curve.
class OdDbSpline_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
