// Polygon helpers of the toolbox: orientation, starting vertex and order of
// outlines together with their per-vertex heights, resampling, merging of
// lines that continue one another, and prisms over plan outlines.

#include "core/utility.h"

#include <algorithm>
#include <cmath>

#include <OgreVector.h>

#include "core/qlinefex.h"
#include "core/xgeometriaunit.h"

namespace {

// The heights follow the vertices one for one; a short list gets zeros so
// that reordering never reads past its end.
void padHeights(QVector<double>& heights, int count)
{
    if (heights.size() < count)
        heights.resize(count);
}

// The longest of the candidate lines, a later one only when strictly longer.
QLineF longest(std::initializer_list<QLineF> lines)
{
    QLineF best;
    // Below any real length, so that even a zero-length first candidate is taken and coinciding
    // points still give a line.
    double bestLength = -1;
    for (const QLineF& l : lines) {
        const double length = l.length();
        if (length > bestLength) {
            best = l;
            bestLength = length;
        }
    }
    return best;
}

bool mergeCollinear(const QLineF& a, const QLineF& b, QLineF& result, double eps)
{
    constexpr double kCollinear = 0.01;
    // Both ends of b must measure within this fixed distance of a's line. It does not depend on
    // eps, which only governs the contact test below.
    if (DistanzaPtRettaDbl(b.p1(), a) >= kCollinear || DistanzaPtRettaDbl(b.p2(), a) >= kCollinear)
        return false;
    // Both directions are tested because when one line contains the other, only the inner one's
    // ends lie on the outer one.
    const bool touch = PtInternoSegDblEps(b.p2(), a, eps) || PtInternoSegDblEps(b.p1(), a, eps)
                       || PtInternoSegDblEps(a.p2(), b, eps) || PtInternoSegDblEps(a.p1(), b, eps);
    if (!touch)
        return false;
    // The longest pairing of the four ends spans both lines. For (0,0)-(5,0) and (3,0)-(9,0) the
    // lengths are 5, 6, 3, 4, 9 and 2, so (0,0)-(9,0) wins; if one line contains the other, the
    // outer one wins.
    result = longest({QLineF(a.p1(), a.p2()), QLineF(b.p1(), b.p2()), QLineF(a.p1(), b.p1()),
                      QLineF(a.p2(), b.p2()), QLineF(a.p1(), b.p2()), QLineF(a.p2(), b.p1())});
    return true;
}

} // namespace

// Signed area by the shoelace sum, positive for counter-clockwise outlines with y pointing up. The
// square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1. The modulo closes the outline, and an
// empty one gives 0.
double utility::polygonArea(const QPolygonF& polygon)
{
    const int n = polygon.size();
    double twice = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF a = polygon.at(i);
        const QPointF b = polygon.at((i + 1) % n);
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

bool utility::isCounterClockwise(const QPolygonF& polygon)
{
    return polygonArea(polygon) > 0;
}

// The turn at the second vertex decides, without a walk round the outline, so the answer holds for
// the whole only where that corner is convex. Three aligned vertices give false.
bool utility::isClockwiseFast(const QPolygonF& polygon)
{
    if (polygon.size() < 3)
        return false;
    const QPointF a = polygon.at(0);
    const QPointF b = polygon.at(1);
    const QPointF c = polygon.at(2);
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x()) < 0;
}

void utility::reversePolygon(QPolygonF& polygon, QVector<double>& heights)
{
    const int n = polygon.size();
    padHeights(heights, n);
    std::reverse(polygon.begin(), polygon.end());
    // Only the first n heights belong to vertices; surplus ones stay at the tail, so the end of
    // the list cannot serve as the bound.
    std::reverse(heights.begin(), heights.begin() + n);
}

void utility::scorriVerticiMeno(QPolygonF& polygon, QVector<double>& heights)
{
    const int n = polygon.size();
    if (n < 2)
        return;
    padHeights(heights, n);
    // The first vertex moves to the end and its height goes with it: A B C D with 1 2 3 4 becomes
    // B C D A with 2 3 4 1.
    std::rotate(polygon.begin(), polygon.begin() + 1, polygon.end());
    std::rotate(heights.begin(), heights.begin() + 1, heights.begin() + n);
}

void utility::scorriVerticiMeno(QPolygonF& polygon, QVector<double>& heights, QVector<double>& otherHeights)
{
    const int n = polygon.size();
    if (n < 2)
        return;
    // The second height list is shifted along with a copy of the outline; passing the polygon
    // itself twice would move its start by two vertices.
    QPolygonF copy = polygon;
    scorriVerticiMeno(polygon, heights);
    scorriVerticiMeno(copy, otherHeights);
}

QPolygonF utility::invertOrder(const QPolygonF& polygon)
{
    QPolygonF reversed = polygon;
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

void utility::invertPolygon(QPolygonF& polygon)
{
    std::reverse(polygon.begin(), polygon.end());
}

// Spreads n points evenly over the vertex index, not over the length, so long edges get no more
// points than short ones. Three vertices resampled to four use a step of 2/3, and the second point
// lies two thirds along the first edge.
QPolygonF utility::changeNVertPolygon(QPolygonF* polygon, int n)
{
    if (!polygon || polygon->isEmpty())
        return QPolygonF();
    const int count = polygon->size();
    // Here the answer has two points whatever n is; a single vertex is given twice.
    if (count == 1 || n < 2)
        return QPolygonF() << polygon->first() << polygon->last();
    const double end = count - 1;
    const double step = end / (n - 1);
    auto at = [&](double t) {
        // The cap keeps k + 1 on an existing vertex should t round up to the last index.
        const int k = std::min(int(std::floor(t)), count - 2);
        const double f = t - k;
        const QPointF a = polygon->at(k);
        const QPointF b = polygon->at(k + 1);
        return a + (b - a) * f;
    };
    QPolygonF result;
    result << polygon->first();
    // Integer steps keep the rounding of t from adding or losing a point.
    for (int i = 1; i < n - 1; ++i)
        result << at(i * step);
    result << polygon->last();
    return result;
}

bool utility::unionLines(QLineFEx first, QLineFEx second, QLineFEx& result, double eps)
{
    QLineF merged;
    if (!mergeCollinear(first, second, merged, eps))
        return false;
    result.setPoints(merged.p1(), merged.p2());
    return true;
}

bool utility::unionLines(QLineF first, QLineF second, QLineF& result, double eps)
{
    return mergeCollinear(first, second, result, eps);
}

bool utility::unionAdjoiningLines(QLineFEx first, QLineFEx second, QLineFEx& result, double maxAngle,
                                  double eps)
{
    // angleTo answers from 0 to 360, so a slight turn the other way reads as 359; the range around
    // zero lets it count as small.
    const double angle = normalizeAngle(first.angleTo(second), -90, 90);
    if (std::fabs(angle) >= maxAngle)
        return false;
    const QPointF p1 = first.p1(), p2 = first.p2(), q1 = second.p1(), q2 = second.p2();
    if (!(DistanzaPtPtDbl(p1, q1) < eps || DistanzaPtPtDbl(p2, q2) < eps || DistanzaPtPtDbl(p1, q2) < eps
          || DistanzaPtPtDbl(p2, q1) < eps))
        return false;
    // The pairs across the two lines suffice because the lines meet at an end: (0,0)-(5,0) and
    // (5,0)-(9,0) give 5, 9, 0 and 4, hence (0,0)-(9,0). A slight bend at the joint is replaced by
    // the straight chord.
    const QLineF merged = longest({QLineF(p1, q1), QLineF(p1, q2), QLineF(p2, q1), QLineF(p2, q2)});
    result.setPoints(merged.p1(), merged.p2());
    return true;
}

QRectF utility::orientedRectF(QPointF a, QPointF b)
{
    // Sorting the coordinates gives a rectangle with no negative width or height, whichever
    // opposite corners come in.
    return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

bool utility::isPointInsidePolygons(const QVector<poly3D>& prisms, const Ogre::Vector3& point)
{
    const QPointF plan(point.x, point.z);
    for (const poly3D& prism : prisms) {
        // Height is y and the plan is x and z. Both height bounds are strict, so a point level
        // with the top or bottom face is outside; testing them first spares the costlier outline
        // test.
        if (prism.zMin < point.y && point.y < prism.zMax && prism.pol.containsPoint(plan, Qt::OddEvenFill))
            return true;
    }
    return false;
}
