#pragma once

#include "oddbdimension.h"

class OdDbDiametricDimension : public OdDbDimension
{
    ODKIT_DECLARE_MEMBERS(OdDbDiametricDimension)
public:
    OdGePoint3d chordPoint() const { return m_defPoint; }
    OdGePoint3d farChordPoint() const { return m_p15; }
};
