#include "geometry3d/cspliface.h"

#include <cmath>

#include "core/calcstatic.h"

bool CSpliFace::CalcolaCerchio3Punti(QPointF p1, QPointF p2, QPointF p3, QPointF& PC, double& R)
{
    // The arc's construction finds the same circle: the meeting point of the
    // two chords' perpendicular bisectors, at its distance from p1.
    QPointF centre;
    double radius = 0, start = 0, sweep = 0;
    if (!calcStatic::CalcolaArco3Pt(p1, p2, p3, centre, radius, start, sweep))
        return false;
    // A point given as NaN or infinity has no circle either.
    if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()) || !std::isfinite(radius))
        return false;
    PC = centre;
    R = radius;
    return true;
}
