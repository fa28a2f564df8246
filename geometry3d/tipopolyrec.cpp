#include "geometry3d/tipopolyrec.h"

void tipoPolyRec::clean()
{
    m_polygon.clear();
    qtVert.clear();
    uv.clear();
    m_spessore = 0;
    mat = nullptr;
    m_quota = 0;
}

bool tipoPolyRec::checkPoint(QPointF p, double z) const
{
    return m_polygon.contains(p) && qtVert.contains(z);
}
