/*
 * A closed curve held as a centre and a radius, with the angle as its parameter. The start
 * parameter is the 0 inherited from OdDbCurve; only the end is overridden.
 */
#pragma once

#include "oddbcurve.h"

class OdDbCircle : public OdDbCurve
{
    ODKIT_DECLARE_MEMBERS(OdDbCircle)
public:
    OdGePoint3d center() const { return m_center; }
    double radius() const { return m_radius; }
    bool isClosed() const override { return true; }
    // The angle from the x axis, radians.
    double getEndParam() const override;
    OdGePoint3d getPointAtParam(double param) const override;
    void setCenter(const OdGePoint3d& c) { m_center = c; }
    void setRadius(double r) { m_radius = r; }

protected:
    // Protected, so derived classes can use the centre and radius directly.
    OdGePoint3d m_center;
    double m_radius = 0;
};
