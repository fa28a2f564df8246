#pragma once

#include <QPointF>

// Arc and polar helpers. Angles of the arc routines are degrees,
// counterclockwise as seen on the y-down sheet.
class calcStatic
{
public:
    calcStatic() = default;

    static double Distanza(const double& X1, const double& Y1, const double& X2, const double& Y2);
    // Azimut in radians.
    static void PolarCart(const double& XOr, const double& YOr, const double& Azimut, const double& Dist,
                          double& XP, double& YP);
    // 0 also for NaN.
    static int sgn(double v);
    // The arc from p1 to p2 through the control point p3: centre, radius,
    // start angle and signed sweep. False, nothing written, when the points
    // are collinear.
    static bool CalcolaArco3Pt(QPointF p1, QPointF p2, QPointF p3, QPointF& PC, double& R, double& AngInizio,
                               double& AngAmpiezza);
    // The centre PC and radius R of the circle through p1, p2 and p3; false,
    // and PC and R untouched, when the points are in line (or two coincide).
    static bool CalcolaCerchio3Punti(QPointF p1, QPointF p2, QPointF p3, QPointF& PC, double& R);
    // Start angle and signed sweep around PC; R is not written.
    static void CalcAngolo(const QPointF& P1, const QPointF& P2, const QPointF& P3, const QPointF& PC,
                           double& R, double& AngInizio, double& AngAmpiezza);
};
