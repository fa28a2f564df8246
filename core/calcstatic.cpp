#include "core/calcstatic.h"

#include <cmath>

#include <QLineF>
#include <QtMath>

#include "core/xgeometriaunit.h"

double calcStatic::Distanza(const double& X1, const double& Y1, const double& X2, const double& Y2)
{
    return std::sqrt((X2 - X1) * (X2 - X1) + (Y2 - Y1) * (Y2 - Y1));
}

void calcStatic::PolarCart(const double& XOr, const double& YOr, const double& Azimut, const double& Dist,
                           double& XP, double& YP)
{
    XP = XOr + Dist * std::cos(Azimut);
    YP = YOr + Dist * std::sin(Azimut);
}

int calcStatic::sgn(double v)
{
    if (v < 0)
        return -1;
    if (v > 0)
        return 1;
    return 0;
}

bool calcStatic::CalcolaArco3Pt(QPointF p1, QPointF p2, QPointF p3, QPointF& PC, double& R, double& AngInizio,
                                double& AngAmpiezza)
{
    const QLineF seg1(p1, p2);
    const QLineF seg2(p2, p3);
    // Collinear points have no arc. The perpendiculars alone cannot tell:
    // their directions carry rounding (cos(pi/2) is not 0), so they would
    // meet at an absurd distance instead of being parallel.
    const double cross = (p2.x() - p1.x()) * (p3.y() - p2.y()) - (p2.y() - p1.y()) * (p3.x() - p2.x());
    if (std::fabs(cross) <= 1e-12 * seg1.length() * seg2.length())
        return false;
    QPointF bar1, bar2;
    BaricentroSegDbl(seg1, bar1);
    BaricentroSegDbl(seg2, bar2);
    QLineF perp1, perp2;
    RettaPerpendicolareDbl(bar1, seg1, perp1);
    RettaPerpendicolareDbl(bar2, seg2, perp2);
    QPointF centre;
    if (!IntersezioneRettaDbl(perp1, perp2, centre))
        return false;
    PC = centre;
    R = DistanzaPtPtDbl(p1, PC);
    CalcAngolo(p1, p2, p3, PC, R, AngInizio, AngAmpiezza);
    return true;
}

bool calcStatic::CalcolaCerchio3Punti(QPointF p1, QPointF p2, QPointF p3, QPointF& PC, double& R)
{
    // The arc's construction finds the same circle: the meeting point of the
    // two chords' perpendicular bisectors, at its distance from p1.
    QPointF centre;
    double radius = 0, start = 0, sweep = 0;
    if (!CalcolaArco3Pt(p1, p2, p3, centre, radius, start, sweep))
        return false;
    // A point given as NaN or infinity has no circle either.
    if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()) || !std::isfinite(radius))
        return false;
    PC = centre;
    R = radius;
    return true;
}

namespace {

// Angle of P around PC, degrees in [0, 360), counterclockwise as seen on the
// y-down sheet. Straight above or below the centre the angle is taken as
// such: the arctangent of the infinite ratio would put the point on the
// opposite side, and a sub-picometre offset to the left would add a half-turn.
double angleAround(const QPointF& P, const QPointF& PC)
{
    if (std::fabs(PC.x() - P.x()) <= 1e-12)
        return PC.y() - P.y() > 0 ? 90 : 270;
    double angle = -(180.0 / M_PI) * std::atan((PC.y() - P.y()) / (PC.x() - P.x()));
    if (P.x() - PC.x() < 0)
        angle += 180;
    if (angle < 0)
        angle += 360;
    return angle;
}

} // namespace

void calcStatic::CalcAngolo(const QPointF& P1, const QPointF& P2, const QPointF& P3, const QPointF& PC,
                            double& /*R*/, double& AngInizio, double& AngAmpiezza)
{
    const double a1 = angleAround(P1, PC);
    double a2 = angleAround(P2, PC);
    double a3 = angleAround(P3, PC);
    if (a2 < a1)
        a2 += 360;
    if (a3 < a1)
        a3 += 360;
    double sweep = a2 - a1;
    if (a3 > a2)
        sweep -= 360;
    AngAmpiezza = sweep;
    AngInizio = a1;
}
