/*
 * Holds a point's position and rotation; of the two, only the position has a setter here.
 */
#pragma once

#include "oddbentity.h"

class OdDbPoint : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbPoint)
public:
    OdGePoint3d position() const { return m_position; }
    double ecsRotation() const { return m_rotation; }
    void setPosition(const OdGePoint3d& p) { m_position = p; }

private:
    OdGePoint3d m_position;
    double m_rotation = 0;
};
