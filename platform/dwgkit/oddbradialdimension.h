/*
 * Gives a radial dimension's centre and chord point by reading the base's m_defPoint and m_p15.
 */
#pragma once

#include "oddbdimension.h"

class OdDbRadialDimension : public OdDbDimension
{
    ODKIT_DECLARE_MEMBERS(OdDbRadialDimension)
public:
    OdGePoint3d center() const { return m_defPoint; }
    OdGePoint3d chordPoint() const { return m_p15; }
};
