/*
 * Samples the curved edge of an opening as a run of points and builds the faces that follow it.
 * CalcolaSpezArco produces the run; the other methods walk one from a start point, turning each
 * step in x into a move in plan and reading y as a height. The two vertical builders return a
 * single face, while the horizontal and oblique ones append a strip of quads to m_facce. The count
 * travels beside the polygon because the polygon can be longer than the points filled in.
 */
#include "geometry3d/cspliface.h"

#include <algorithm>
#include <cmath>

void CSpliFace::CalcolaSpezArco(QPointF c1, QPointF c2, const double& start, const double& sweep,
                                QPolygonF& points, int& count, bool closed)
{
    const double a = std::fabs(c2.x() - c1.x()) / 2;
    const double b = std::fabs(c2.y() - c1.y()) / 2;
    if (!(a > 0)) {
        // A box with no width has no arc: count stays as the caller gave it. The test is written
        // as a negation so that NaN ends here too.
        points.resize(std::max(0, count + 1));
        return;
    }
    // About one point per centimetre of arc, bounded so that a large
    // opening costs no more faces than a small one.
    double l = std::fabs((a + b) / 2 * sweep) + 1;
    l = std::max(3.0, std::min(40.0, l));
    // count is rounded while the size is truncated plus one, so the size is never below count but
    // can exceed it by one: l = 32.4 gives 32 points in a polygon of 33, l = 16.7 gives 17 in 17.
    count = int(std::floor(l + 0.5));
    points.resize(int(l) + 1);
    const double cx = std::min(c1.x(), c2.x()) + a;
    const double cy = std::min(c1.y(), c2.y()) + b;
    // A closed curve leaves out the last point, which would repeat the first; an open one lands on
    // the end of the sweep. The minimum of 3 points keeps count - 1 above zero.
    const double step = closed ? sweep / count : sweep / (count - 1);
    double theta = start;
    for (int i = 0; i < count; ++i) {
        if (theta < 0)
            theta += 2 * M_PI;
        if (theta > 2 * M_PI)
            theta -= 2 * M_PI;
        const double u = a * std::cos(theta);
        // The ellipse equation gives v without its sign, which the half turn below supplies. fabs
        // keeps rounding from putting a negative number under the root.
        double v = (b / a) * std::sqrt(std::fabs(a * a - u * u));
        if (theta > M_PI)
            v = -v;
        points[i] = QPointF(cx + u, cy + v);
        theta += step;
    }
}

namespace {

// The vertical face shared by the two builders: they differ only in the
// height a mirrored point is reflected about.
tipoPolyRec facciaVerticale(const QPolygonF& arc, int count, QPointF start, double base, CTipoMateriale* mat,
                            double dirX, double dirY, double slope, bool mirror, double about)
{
    tipoPolyRec face;
    count = std::min(count, int(arc.size()));
    if (count < 3)
        return face;
    face.m_polygon.reserve(count + 2);
    face.qtVert.reserve(count + 2);
    face.m_polygon.append(start);
    face.qtVert.append(arc.at(0).y());
    QPointF p = start;
    double reference = base;
    for (int i = 1; i < count; ++i) {
        const double d = arc.at(i).x() - arc.at(i - 1).x();
        p += QPointF(d * dirX, d * dirY);
        // The lower edge follows the slope from base: after 100 in x with a slope of 0.1 it is 10
        // higher.
        reference += d * slope;
        const double y = arc.at(i).y();
        face.m_polygon.append(p);
        face.qtVert.append(mirror ? 2 * about - y : y);
    }
    // When the arc starts away from the base, two more corners close the face along the lower
    // edge. Within 0.01 it starts on that edge, and the polygon closes straight from its last
    // point to its first.
    if (std::fabs(base - arc.at(0).y()) > 0.01) {
        face.m_polygon.append(p);
        face.qtVert.append(reference);
        face.m_polygon.append(start);
        face.qtVert.append(base);
    }
    face.mat = mat;
    return face;
}

} // namespace

tipoPolyRec CSpliFace::SFNuovaFacciaArcoSupVert3D(const QPolygonF& arc, int count, QPointF start, double base,
                                                  CTipoMateriale* mat, double dirX, double dirY, double slope,
                                                  bool mirror)
{
    return facciaVerticale(arc, count, start, base, mat, dirX, dirY, slope, mirror, base);
}

tipoPolyRec CSpliFace::SFNuovaFacciaArcoInfVert3D(const QPolygonF& arc, int count, QPointF start, double base,
                                                  CTipoMateriale* mat, double dirX, double dirY, double slope,
                                                  bool mirror, QString parte)
{
    const double about = arc.isEmpty() ? 0 : arc.at(0).y();
    tipoPolyRec face = facciaVerticale(arc, count, start, base, mat, dirX, dirY, slope, mirror, about);
    if (!face.m_polygon.isEmpty())
        face.parte = parte;
    return face;
}

bool CSpliFace::SFNuovoArcoFacceOriz3D(QPolygonF arc, int count, QPointF start, CTipoMateriale* mat,
                                       double dirX, double dirY, double offX, double offY, bool mirror,
                                       QString parte, bool winding)
{
    count = std::min(count, int(arc.size()));
    if (count < 3)
        return true;
    const double about = arc.at(0).y();
    // Reflects about the first point, which therefore stays put: with a first height of 100, 130
    // becomes 70.
    auto height = [&](int i) { return mirror ? 2 * about - arc.at(i).y() : arc.at(i).y(); };
    const QPointF offset(offX, offY);
    QPointF q = start;
    for (int i = 1; i < count; ++i) {
        const QPointF p = q;
        const double d = arc.at(i).x() - arc.at(i - 1).x();
        q += QPointF(d * dirX, d * dirY);
        const double z0 = height(i - 1), z1 = height(i);
        // Both orders describe the same quad walked in opposite senses; the heights are listed in
        // the order of their corners.
        if (winding)
            SFFaccia4ToSol(mat, p, q, q + offset, p + offset, z0, z1, z1, z0);
        else
            SFFaccia4ToSol(mat, q, p, p + offset, q + offset, z1, z0, z0, z1);
        m_facce.last().parte = parte;
    }
    return true;
}

// Spans two arcs that may differ in width and direction, pairing their points by index. The
// directions come grouped by axis, not by arc: both X components, then both Y ones.
bool CSpliFace::SFNuovoArcoFacceObliq3D(QPolygonF arcA, QPolygonF arcB, int countA, int countB,
                                        QPointF startA, QPointF startB, double dirAX, double dirBX,
                                        double dirAY, double dirBY, CTipoMateriale* mat, bool mirror,
                                        QString parte, bool winding)
{
    const int n = std::min({countA, countB, int(arcA.size()), int(arcB.size())});
    if (n < 3)
        return true;
    auto height = [mirror](const QPolygonF& arc, int i) {
        return mirror ? 2 * arc.at(0).y() - arc.at(i).y() : arc.at(i).y();
    };
    QPointF a = startA, b = startB;
    for (int i = 0; i + 1 < n; ++i) {
        const double dA = arcA.at(i + 1).x() - arcA.at(i).x();
        const double dB = arcB.at(i + 1).x() - arcB.at(i).x();
        const QPointF a1 = a + QPointF(dA * dirAX, dA * dirAY);
        const QPointF b1 = b + QPointF(dB * dirBX, dB * dirBY);
        const double zA0 = height(arcA, i), zA1 = height(arcA, i + 1);
        const double zB0 = height(arcB, i), zB1 = height(arcB, i + 1);
        if (winding)
            SFFaccia4ToSol(mat, b, a, a1, b1, zB0, zA0, zA1, zB1);
        else
            SFFaccia4ToSol(mat, a, b, b1, a1, zA0, zB0, zB1, zA1);
        m_facce.last().parte = parte;
        a = a1;
        b = b1;
    }
    return true;
}
