#pragma once

#include <memory>
#include <vector>

#include "oddbcurve.h"

class OdDbSpline : public OdDbCurve
{
    ODKIT_DECLARE_MEMBERS(OdDbSpline)
public:
    int degree() const { return m_degree; }
    bool isRational() const { return m_flags & 4; }
    bool isPeriodic() const { return m_flags & 2; }
    bool isClosed() const override { return m_flags & 1; }
    const std::vector<double>& knots() const { return m_knots; }
    const std::vector<double>& weights() const { return m_weights; }
    const std::vector<OdGePoint3d>& controlPoints() const { return m_control; }
    const std::vector<OdGePoint3d>& fitPoints() const { return m_fit; }
    int numControlPoints() const { return int(m_control.size()); }
    int numFitPoints() const { return int(m_fit.size()); }
    void getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic,
                      std::vector<OdGePoint3d>& controlPoints, std::vector<double>& knots,
                      std::vector<double>& weights) const;
    // The curve anew, as a file gives it: weights only for a rational one.
    void setNurbsData(int degree, bool rational, bool closed, bool periodic,
                      const std::vector<OdGePoint3d>& controlPoints, const std::vector<double>& knots,
                      const std::vector<double>& weights);
    void setFitData(const std::vector<OdGePoint3d>& fitPoints);
    // The curve's direction at its first and last fit point; a null vector
    // leaves that end free.
    void setFitTangents(const OdGeVector3d& start, const OdGeVector3d& end);
    OdGeVector3d startFitTangent() const { return m_tangenteInizio; }
    OdGeVector3d endFitTangent() const { return m_tangenteFine; }
    OdGePoint3d getStartPoint() const override;
    OdGePoint3d getEndPoint() const override;
    // The knots' span that the degree leaves; the curve by de Boor over the
    // file's knots and weights. A spline with no usable knots takes clamped
    // uniform ones; one with only fit points is the cubic through them, by
    // their chord lengths.
    double getStartParam() const override;
    double getEndParam() const override;
    OdGePoint3d getPointAtParam(double param) const override;

private:
    struct Nurbs
    {
        int p = 1;
        std::vector<OdGePoint3d> punti;
        std::vector<double> nodi, pesi;
    };
    // Made on first use, once the file's values are in.
    const Nurbs& nurbs() const;
    mutable std::shared_ptr<Nurbs> m_nurbs;
    int m_degree = 3, m_flags = 0;
    std::vector<double> m_knots, m_weights;
    std::vector<OdGePoint3d> m_control, m_fit;
    OdGeVector3d m_tangenteInizio, m_tangenteFine;
};
