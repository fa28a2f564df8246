#pragma once

#include "oddbentity.h"

class OdDbFace : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbFace)
public:
    void getVertexAt(int i, OdGePoint3d& point) const;
    bool isEdgeVisibleAt(int i) const;
    void setVertexAt(int i, const OdGePoint3d& point);
    void makeEdgeInvisibleAt(int i);

private:
    OdGePoint3d m_points[4];
    int m_invisible = 0;
};
