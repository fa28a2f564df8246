#pragma once

#include <QPointF>

// The faces of the elements. So far only the circle through three points
// that the face builders use; the plane geometry itself is core's.
class CSpliFace
{
public:
    // The centre PC and radius R of the circle through p1, p2 and p3; false,
    // and PC and R untouched, when the points are in line (or two coincide).
    static bool CalcolaCerchio3Punti(QPointF p1, QPointF p2, QPointF p3, QPointF& PC, double& R);
};
