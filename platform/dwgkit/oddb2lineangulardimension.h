/*
 * Gives names to definition points inherited from OdDbDimension and stores none itself. The second
 * line ends at m_defPoint, which serves as the arc point in OdDb3PointAngularDimension.
 */
#pragma once

#include "oddbdimension.h"

class OdDb2LineAngularDimension : public OdDbDimension
{
    ODKIT_DECLARE_MEMBERS(OdDb2LineAngularDimension)
public:
    OdGePoint3d xLine1Start() const { return m_p13; }
    OdGePoint3d xLine1End() const { return m_p14; }
    OdGePoint3d xLine2Start() const { return m_p15; }
    OdGePoint3d xLine2End() const { return m_defPoint; }
    OdGePoint3d arcPoint() const { return m_p16; }
};
