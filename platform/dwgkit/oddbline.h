/*
 * Describes a line by its two end points and answers the curve interface from them. Nothing is
 * cached, so moving an end shows at once in every later query, getPointAtParam included.
 */
#pragma once

#include "oddbcurve.h"

class OdDbLine : public OdDbCurve
{
    ODKIT_DECLARE_MEMBERS(OdDbLine)
public:
    OdGePoint3d startPoint() const { return m_start; }
    OdGePoint3d endPoint() const { return m_end; }
    OdGePoint3d getStartPoint() const override { return m_start; }
    OdGePoint3d getEndPoint() const override { return m_end; }
    // 0 at the start, 1 at the end.
    double getEndParam() const override { return 1; }
    OdGePoint3d getPointAtParam(double param) const override;
    void setStartPoint(const OdGePoint3d& p) { m_start = p; }
    void setEndPoint(const OdGePoint3d& p) { m_end = p; }

private:
    OdGePoint3d m_start, m_end;
};
