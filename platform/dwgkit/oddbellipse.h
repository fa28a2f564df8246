#pragma once

#include <memory>
#include <vector>

#include "oddbcurve.h"

class OdDbEllipse : public OdDbCurve
{
    ODKIT_DECLARE_MEMBERS(OdDbEllipse)
public:
    OdGePoint3d center() const { return m_center; }
    OdGeVector3d majorAxis() const { return m_major; }
    double radiusRatio() const { return m_ratio; }
    // Parameters, radians from the major axis.
    double startAngle() const { return m_start; }
    double endAngle() const { return m_end; }
    // Whole when the parameters sweep a full turn.
    bool isClosed() const override;
    double getStartParam() const override { return m_start; }
    double getEndParam() const override;
    OdGePoint3d getPointAtParam(double param) const override;
    OdGePoint3d getStartPoint() const override { return getPointAtParam(getStartParam()); }
    OdGePoint3d getEndPoint() const override { return getPointAtParam(getEndParam()); }
    // One 2D polyline, in no database, with points at most 5 degrees of the
    // parameter apart: closed for a whole ellipse, open for an arc.
    OdResult explode(std::vector<std::unique_ptr<OdDbEntity>>& parts) const;
    void setCenter(const OdGePoint3d& c) { m_center = c; }
    void setMajorAxis(const OdGeVector3d& a) { m_major = a; }
    void setRadiusRatio(double r) { m_ratio = r; }
    void setAngles(double start, double end) { m_start = start; m_end = end; }

private:
    OdGePoint3d m_center;
    OdGeVector3d m_major;
    double m_ratio = 1, m_start = 0, m_end = 0;
};
