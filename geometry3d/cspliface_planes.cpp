/*
 * Fits planes to outlines with one height per corner and tests whether the corners lie in them.
 * The tests build on one another: a plane is fitted to the whole outline, then each corner's
 * distance is held against getplanarTol(). Callers use the answer to choose between one face and
 * triangles.
 */
#include "geometry3d/cspliface.h"

#include <cmath>

#include "core/xgeometriaunit.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/hiddenlineunit.h"

plane CSpliFace::calculatePlanePol3D(const QPolygonF& points, const QVector<double>& heights)
{
    // Sums over the edges, the closing one included, so that no three corners decide alone. The
    // unit square at height 3 gives nz = 2 and nx = ny = 0, hence c = 1 and d = -(2 * 12) / (4 *
    // 2) = -3.
    const int n = points.size();
    double nx = 0, ny = 0, nz = 0, sx = 0, sy = 0, sz = 0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        const double xi = points.at(i).x(), yi = points.at(i).y(), zi = heights.value(i, 0);
        const double xj = points.at(j).x(), yj = points.at(j).y(), zj = heights.value(j, 0);
        nx += (yi - yj) * (zi + zj);
        ny += (zi - zj) * (xi + xj);
        nz += (xi - xj) * (yi + yj);
        sx += xi;
        sy += yi;
        sz += zi;
    }
    // No length (no point, or all in line): not a number throughout.
    const double l = std::sqrt(nx * nx + ny * ny + nz * nz);
    plane p;
    p.a = nx / l;
    p.b = ny / l;
    p.c = nz / l;
    p.d = -(nx * sx + ny * sy + nz * sz) / (n * l);
    return p;
}

plane CSpliFace::calculatePlaneSlab(CTipoSolSpezRec* element)
{
    if (!element)
        return calculatePlanePol3D(QPolygonF(), {});
    // The heights are used without the slab's base level, which would shift the plane but not bend
    // it.
    return calculatePlanePol3D(element->getScenePolygon(), element->mz);
}

bool CSpliFace::isPointInPlane(QPointF point, double height, const plane& p)
{
    // Dividing by the normal's length allows planes that are not normalised.
    const double distance = std::fabs(p.a * point.x() + p.b * point.y() + p.c * height + p.d)
                            / std::sqrt(p.a * p.a + p.b * p.b + p.c * p.c);
    // Not a number fails as well.
    return getplanarTol() > distance;
}

bool CSpliFace::isPolygon3DPlanar(const QPolygonF& points, const QVector<double>& heights)
{
    if (points.isEmpty())
        return true;
    // An outline with no area yields a plane of not-a-number values and so counts as not planar.
    const plane p = calculatePlanePol3D(points, heights);
    for (int i = 0; i < points.size(); ++i) {
        if (!isPointInPlane(points.at(i), heights.value(i, 0), p))
            return false;
    }
    return true;
}

bool CSpliFace::isSolPlanar(CTipoSolSpezRec* element)
{
    if (!element)
        return true;
    const QPolygonF points = element->getScenePolygon();
    if (points.isEmpty())
        return true;
    const plane p = calculatePlaneSlab(element);
    for (int i = 0; i < points.size(); ++i) {
        if (!isPointInPlane(points.at(i), element->mz.value(i, 0), p))
            return false;
    }
    return true;
}

void CSpliFace::TraslaSegParalleloBis(QLineF& segment, double distance)
{
    // Both ends move by the same distance along the same perpendicular, so length and direction
    // are kept.
    const double across = AngoloRadianti(segment.p1(), segment.p2()) + M_PI / 2;
    QPointF p1, p2;
    PtPolareRadDbl(segment.p1(), distance, across, p1);
    PtPolareRadDbl(segment.p2(), distance, across, p2);
    segment = QLineF(p1, p2);
}
