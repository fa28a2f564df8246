#pragma once

#include "oddbentity.h"

// SOLID and TRACE: four corners in the order the file gives them.
class OdDbSolid : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbSolid)
public:
    void getPointAt(int i, OdGePoint3d& point) const;

protected:
    OdGePoint3d m_points[4];
};
