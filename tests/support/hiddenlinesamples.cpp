#include "hiddenlinesamples.h"

#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry3d/hiddenlineunit.h"

namespace {

bool opaque(const gpc_polygon& p)
{
    return std::fabs(p.alpha - 1.0) < 0.01;
}

// Even-odd over every ring, holes included.
bool inside(const QVector<QVector<QPointF>>& rings, double x, double y)
{
    bool in = false;
    for (const QVector<QPointF>& r : rings)
        for (int i = 0, j = r.size() - 1; i < r.size(); j = i++)
            if ((r[i].y() > y) != (r[j].y() > y)
                && x < (r[j].x() - r[i].x()) * (y - r[i].y()) / (r[j].y() - r[i].y()) + r[i].x())
                in = !in;
    return in;
}

double edgeDistance(const QVector<QVector<QPointF>>& rings, double x, double y)
{
    double best = std::numeric_limits<double>::infinity();
    for (const QVector<QPointF>& r : rings)
        for (int i = 0, j = r.size() - 1; i < r.size(); j = i++) {
            const double ex = r[i].x() - r[j].x(), ey = r[i].y() - r[j].y();
            const double l2 = ex * ex + ey * ey;
            double t = l2 > 0 ? ((x - r[j].x()) * ex + (y - r[j].y()) * ey) / l2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            best = std::min(best, std::hypot(x - r[j].x() - t * ex, y - r[j].y() - t * ey));
        }
    return best;
}

QVector<QVector<QPointF>> ringsOf(const gpc_polygon& p)
{
    QVector<QVector<QPointF>> rings;
    for (int c = 0; c < p.contour_count; ++c) {
        QVector<QPointF> r;
        for (int v = 0; v < p.contours[c].vertex_count; ++v)
            r.append(QPointF(p.contours[c].vertices[v].x, p.contours[c].vertices[v].y));
        rings.append(r);
    }
    return rings;
}

} // namespace

HiddenLineSamples::HiddenLineSamples(const HiddenLineUnit& unit, double minArea)
{
    m_minX = m_minY = std::numeric_limits<double>::infinity();
    m_maxX = m_maxY = -std::numeric_limits<double>::infinity();
    for (qint32 i = 0; i < unit.nTotPoly; ++i) {
        const gpc_polygon& p = unit.pListPolygonStart[i];
        if (p.degenerate || !opaque(p) || std::fabs(p.plane.c) <= 1e-7)
            continue;
        Face f{ringsOf(p), p.plane.a, p.plane.b, p.plane.c, p.plane.d, 0, 0, 0, 0, p.sequence};
        bool large = false;
        for (int c = 0; c < p.contour_count; ++c)
            large = large
                    || (p.contours[c].vertex_count > 2
                        && std::fabs(calculateAreaCountour(&p.contours[c])) >= minArea);
        if (!large)
            continue;
        f.minX = f.minY = std::numeric_limits<double>::infinity();
        f.maxX = f.maxY = -std::numeric_limits<double>::infinity();
        for (const QVector<QPointF>& r : qAsConst(f.rings))
            for (const QPointF& q : r) {
                f.minX = std::min(f.minX, q.x());
                f.maxX = std::max(f.maxX, q.x());
                f.minY = std::min(f.minY, q.y());
                f.maxY = std::max(f.maxY, q.y());
            }
        m_minX = std::min(m_minX, f.minX);
        m_maxX = std::max(m_maxX, f.maxX);
        m_minY = std::min(m_minY, f.minY);
        m_maxY = std::max(m_maxY, f.maxY);
        m_faces.append(f);
    }
    // Within this of an edge a point is either face's.
    m_near = 1e-5 * std::max(m_maxX - m_minX, m_maxY - m_minY);
}

int HiddenLineSamples::seen(double x, double y) const
{
    double best = -std::numeric_limits<double>::infinity(), second = best;
    int face = -1;
    for (const Face& f : m_faces) {
        if (x < f.minX - m_near || x > f.maxX + m_near || y < f.minY - m_near || y > f.maxY + m_near)
            continue;
        if (edgeDistance(f.rings, x, y) < m_near)
            return -2;
        if (!inside(f.rings, x, y))
            continue;
        const double z = -(f.a * x + f.b * y + f.d) / f.c;
        if (z > best) {
            second = best;
            best = z;
            face = f.sequence;
        } else {
            second = std::max(second, z);
        }
    }
    // Two faces at one depth: a tie either way.
    if (face >= 0 && std::isfinite(second) && best - second < 1e-6 * std::max(1.0, std::fabs(best)))
        return -2;
    return face;
}

HiddenLineSamples::Result HiddenLineSamples::compare(const HiddenLineUnit& unit, int columns, int rows,
                                                     const QRectF& area) const
{
    const QRectF over = area.isNull() ? QRectF(QPointF(m_minX, m_minY), QPointF(m_maxX, m_maxY)) : area;
    Result r;
    QVector<QVector<QVector<QPointF>>> pieces;
    QVector<QRectF> boxes;
    QVector<int> sequences;
    for (qint32 i = 0; i < unit.nPolDraw; ++i) {
        const gpc_polygon& p = unit.pListPolDraw[i];
        if (p.degenerate || !opaque(p))
            continue;
        pieces.append(ringsOf(p));
        QRectF box;
        for (const QVector<QPointF>& ring : qAsConst(pieces.last()))
            box |= QPolygonF(ring).boundingRect();
        boxes.append(box.adjusted(-m_near, -m_near, m_near, m_near));
        sequences.append(p.sequence);
    }
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Off the grid's lines, where the model's edges gather.
            const double x = over.left() + over.width() * (column + 0.37) / columns;
            const double y = over.top() + over.height() * (row + 0.61) / rows;
            ++r.points;
            const int face = seen(x, y);
            if (face == -2)
                continue;
            int found = -1;
            bool nearEdge = false;
            for (int k = 0; k < pieces.size(); ++k) {
                if (!boxes[k].contains(x, y))
                    continue;
                if (edgeDistance(pieces[k], x, y) < m_near) {
                    nearEdge = true;
                    break;
                }
                if (inside(pieces[k], x, y))
                    found = found == -1 ? sequences[k] : -3;
            }
            if (nearEdge)
                continue;
            ++r.compared;
            if (found != face)
                r.disagreements
                    << QStringLiteral("(%1, %2): face %3 seen, piece %4").arg(x).arg(y).arg(face).arg(found);
        }
    return r;
}
