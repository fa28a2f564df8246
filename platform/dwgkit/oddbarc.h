#pragma once

#include "oddbcurve.h"

// Angles in radians, counter-clockwise about the normal.
class OdDbArc : public OdDbCurve
{
    ODKIT_DECLARE_MEMBERS(OdDbArc)
public:
    OdGePoint3d center() const { return m_center; }
    double radius() const { return m_radius; }
    double startAngle() const { return m_startAngle; }
    double endAngle() const { return m_endAngle; }
    OdGePoint3d getStartPoint() const override;
    OdGePoint3d getEndPoint() const override;
    // The angle, from the start's to the end's, which lies above it.
    double getStartParam() const override { return m_startAngle; }
    double getEndParam() const override;
    OdGePoint3d getPointAtParam(double param) const override;
    void setCenter(const OdGePoint3d& c) { m_center = c; }
    void setRadius(double r) { m_radius = r; }
    void setStartAngle(double a) { m_startAngle = a; }
    void setEndAngle(double a) { m_endAngle = a; }

private:
    OdGePoint3d m_center;
    double m_radius = 0;
    double m_startAngle = 0, m_endAngle = 0;
};
