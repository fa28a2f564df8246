/*
 * Names the base dimension's stored points for the rotated kind: two extension line points, the
 * dimension line's point and the angle.
 */
#pragma once

#include "oddbdimension.h"

class OdDbRotatedDimension : public OdDbDimension
{
    ODKIT_DECLARE_MEMBERS(OdDbRotatedDimension)
public:
    OdGePoint3d xLine1Point() const { return m_p13; }
    OdGePoint3d xLine2Point() const { return m_p14; }
    OdGePoint3d dimLinePoint() const { return m_defPoint; }
    double rotation() const { return m_rotation; } // radians
};
