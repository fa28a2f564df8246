/*
 * Names four points inherited from OdDbDimension. The arc point is m_defPoint here, and the centre
 * is m_p15.
 */
#pragma once

#include "oddbdimension.h"

class OdDb3PointAngularDimension : public OdDbDimension
{
    ODKIT_DECLARE_MEMBERS(OdDb3PointAngularDimension)
public:
    OdGePoint3d arcPoint() const { return m_defPoint; }
    OdGePoint3d xLine1Point() const { return m_p13; }
    OdGePoint3d xLine2Point() const { return m_p14; }
    OdGePoint3d centerPoint() const { return m_p15; }
};
