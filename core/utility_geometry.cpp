// Point, line and transform helpers of the utility toolbox.

#include "core/utility.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <QDebug>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QRegion>
#include <QVector2D>

#include <OgreAxisAlignedBox.h>

namespace {

// Past this many areas, the union is taken on a grid of cells of kCella
// pixels: added one by one, each area went over every rectangle the region
// held by then, and a selection of thousands let go of took seconds. The
// cells cover the areas whole: a little more is repainted, never less.
constexpr std::size_t kMolteAree = 256;
constexpr int kCella = 8;

// Zero and NaN both give 0. scaleTrasformazione multiplies by this sign, so a singular matrix gets
// 0 for both scales.
inline int signOf(double v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

} // namespace

// --- Points and directions -------------------------------------------------

void utility::PtPolareRadDbl(QPointF origin, const double& distance, const double& angle, QPointF& out)
{
    out = QPointF(origin.x() + distance * std::cos(angle), origin.y() + distance * std::sin(angle));
}

// The difference is taken in double, then measured in the float components of QVector2D: close
// points far from the origin stay distinct, but the result has single precision.
double utility::DistanzaPtPtDbl(QPointF p1, QPointF p2)
{
    return double(QVector2D(p2 - p1).length());
}

// Moves point onto the nearer of two lines through reference, one at angle (radians) and one
// square to it. With reference (0, 0), angle 0 and point (10, 3), the candidates are (10, 0) at
// distance 3 and (0, 3) at distance 10, so (10, 0) is returned. On a tie the square line wins.
QPointF utility::VincolaPunto(QPointF reference, const double& angle, QPointF point)
{
    constexpr double kLen = 100000;
    const QPointF u(std::cos(angle), std::sin(angle));
    const QPointF v(std::cos(angle + M_PI / 2), std::sin(angle + M_PI / 2));
    const QLineF refU(reference, reference + kLen * u);
    const QLineF refV(reference, reference + kLen * v);
    const QLineF ptU(point, point + kLen * u);
    const QLineF ptV(point, point + kLen * v);

    // The two families are square to each other: they always cross.
    QPointF p1 = reference;
    QPointF p2 = reference;
    // intersects also writes the crossing when it lies beyond the drawn lengths, so kLen does not
    // limit the reach.
    refU.intersects(ptV, &p1);
    refV.intersects(ptU, &p2);

    const float d1 = QVector2D(p1 - point).length();
    const float d2 = QVector2D(p2 - point).length();
    QPointF result = d1 < d2 ? p1 : p2;

    // Constrained horizontal and vertical lines come out exact.
    if (std::fabs(result.x() - reference.x()) < 1e-6)
        result.setX(reference.x());
    if (std::fabs(result.y() - reference.y()) < 1e-6)
        result.setY(reference.y());
    return result;
}

// Only the distance from start to end is used, not its direction: the result lies that far from
// start, along (dy, -dx) of line. For a line running along +x, start (0, 0) and end (3, 4) give
// (0, -5).
QPointF utility::findOrthogonalPoint(QLineF line, QPointF end, QPointF start)
{
    const float d = QVector2D(end - start).length();
    const QVector2D dir = QVector2D(float(line.dy()), float(-line.dx())).normalized();
    return (QVector2D(start) + d * dir).toPointF();
}

// Steps from start against the direction of line, by the distance from start to end. For a line
// along +x, start (0, 0) and end (3, 4) give (-5, 0).
QPointF utility::findParallePoint(QLineF line, QPointF end, QPointF start)
{
    const float d = QVector2D(end - start).length();
    const QVector2D dir = QVector2D(float(line.dx()), float(line.dy())).normalized();
    return (QVector2D(start) - d * dir).toPointF();
}

// Returns a point 100 units from centre, not a bare direction. gamma is the elevation towards y
// and theta the turn in the xz plane, both in radians; with both at 0 the point is centre + (100,
// 0, 0).
QVector3D utility::calculateDirection(QVector3D centre, float theta, float gamma)
{
    const QVector3D dir(std::cos(gamma) * std::cos(theta), std::sin(gamma),
                        std::cos(gamma) * std::sin(theta));
    return centre + 100.0f * dir.normalized();
}

// --- Lines ------------------------------------------------------------------

void utility::swapLine(QLineF& line)
{
    line = QLineF(line.p2(), line.p1());
}

// Mapping the two ends is enough because an affine transform keeps a line straight. Like the three
// helpers below, it needs a non-null item.
QLineF utility::mapToSceneLine(QLineF line, QGraphicsItem* item)
{
    return QLineF(item->mapToScene(line.p1()), item->mapToScene(line.p2()));
}

QLineF utility::mapFromSceneLine(QLineF line, QGraphicsItem* item)
{
    return QLineF(item->mapFromScene(line.p1()), item->mapFromScene(line.p2()));
}

QLineF utility::mapToParentLine(QLineF line, QGraphicsItem* item)
{
    return QLineF(item->mapToParent(line.p1()), item->mapToParent(line.p2()));
}

QLineF utility::mapFromParentLine(QLineF line, QGraphicsItem* item)
{
    return QLineF(item->mapFromParent(line.p1()), item->mapFromParent(line.p2()));
}

void utility::setRectEsatto(QGraphicsRectItem* item, const QRectF& rect)
{
    const QRectF old = item->rect();
    // QRectF compares with a tolerance, and the item's setRect ignores a rectangle it finds equal.
    // A change from 100 to 100 + 1e-11 would be dropped, so the item is emptied first to let the
    // exact values in.
    if (old == rect
        && (old.x() != rect.x() || old.y() != rect.y() || old.width() != rect.width()
            || old.height() != rect.height()))
        item->setRect(QRectF());
    item->setRect(rect);
}

void utility::collocaNelPiano(QGraphicsItem* copy, const QGraphicsItem* original, QGraphicsItem* floor)
{
    if (!copy || !original)
        return;
    // Item to floor coordinates, as the scene shows the original.
    const QTransform toFloor =
        floor ? original->sceneTransform() * floor->sceneTransform().inverted() : original->sceneTransform();
    // The parent comes first, as the transform and position below are relative to it; a null floor
    // makes the copy a top-level item.
    copy->setParentItem(floor);
    // Rotation, scale and origin would be combined with the matrix set below, so they are
    // neutralised: toFloor already holds their effect on the original.
    copy->setRotation(0);
    copy->setScale(1);
    copy->setTransformOriginPoint(0, 0);
    // The translation is left out of the matrix and given to setPos, otherwise it would count
    // twice.
    copy->setTransform(QTransform(toFloor.m11(), toFloor.m12(), toFloor.m21(), toFloor.m22(), 0, 0));
    copy->setPos(toFloor.dx(), toFloor.dy());
}

// Starts at p with the length of segment, turned to (-dy, dx), the side opposite to the one
// findOrthogonalPoint takes. Segment (0, 0)-(10, 0) with p (2, 3) gives (2, 3)-(2, 13).
QLineF utility::orthogonalSegment(const QLineF& segment, const QPointF& p)
{
    return QLineF(p, p + QPointF(-segment.dy(), segment.dx()));
}

// The tolerance is relative to the values, so a coordinate of exactly 0 matches only another 0,
// not 1e-20.
bool utility::comparePointFuzzy(QPointF a, QPointF b)
{
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y());
}

void utility::SetSeg2PtDbl(QLineF& line, QPointF p1, QPointF p2)
{
    line = QLineF(p1, p2);
}

// --- Projections and distances ---------------------------------------------

QPointF utility::IntersectPerp(QLineF segment, QPointF point)
{
    // Coincident ends give no direction, so the end itself is the answer. Otherwise the foot is on
    // the unbounded line: for (0, 0)-(10, 0), the point (15, 4) gives (15, 0).
    if (segment.p1() == segment.p2())
        return segment.p1();
    const QVector2D a(segment.p1());
    const QVector2D u = (QVector2D(segment.p2()) - a).normalized();
    const float t = QVector2D::dotProduct(QVector2D(point) - a, u);
    return (a + t * u).toPointF();
}

// t is not limited to 0..1, so the foot may fall outside the segment. The ends must differ,
// because t is divided by the squared length; distancePointToLine relies on the same condition.
QPointF utility::orthogonalProjection(const QLineF& segment, const QPointF& p)
{
    const QPointF d = segment.p2() - segment.p1();
    const QPointF w = p - segment.p1();
    const double t = (w.x() * d.x() + w.y() * d.y()) / (d.x() * d.x() + d.y() * d.y());
    return segment.p1() + t * d;
}

double utility::distancePointToLine(const QPointF& point, const QLineF& line)
{
    const QPointF foot = orthogonalProjection(line, point);
    return std::hypot(point.x() - foot.x(), point.y() - foot.y());
}

double utility::pointToSegmentProjection(const QPointF& p, const QPointF& a, const QPointF& b,
                                         QPointF& projection)
{
    const QPointF ab = b - a;
    const double len2 = ab.x() * ab.x() + ab.y() * ab.y();
    if (len2 == 0.0) {
        projection = a;
        return std::hypot(p.x() - a.x(), p.y() - a.y());
    }
    double t = ((p.x() - a.x()) * ab.x() + (p.y() - a.y()) * ab.y()) / len2;
    // Keeps the foot between a and b. For a (0, 0), b (10, 0) and p (13, 4), t is 1.3 and becomes
    // 1: the projection is b and the distance 5.
    t = qBound(0.0, t, 1.0);
    projection = a + t * ab;
    return std::hypot(p.x() - projection.x(), p.y() - projection.y());
}

ClosestEdgeResult utility::closestEdgeWithinTolerance(const QPolygonF& polygon, const QPointF& p,
                                                      double tolerance, bool closed)
{
    ClosestEdgeResult result;
    const int n = polygon.size();
    if (n < 2)
        return result;

    double best = std::numeric_limits<double>::infinity();
    auto consider = [&](const QPointF& a, const QPointF& b) {
        QPointF nearest;
        const double d = pointToSegmentProjection(p, a, b, nearest);
        // The strict comparison keeps the earliest edge on a tie, such as when the nearest point
        // is a shared vertex.
        if (d < best) {
            best = d;
            result.edge = QLineF(a, b);
            result.nearestPoint = nearest;
        }
    };
    for (int i = 0; i + 1 < n; ++i)
        consider(polygon.at(i), polygon.at(i + 1));
    if (closed)
        consider(polygon.at(n - 1), polygon.at(0));

    // The edge and nearest point are filled in even when they are beyond tolerance, so a caller
    // must look at usable first.
    result.usable = best <= tolerance;
    return result;
}

// Distance from (x, y, z) to the plane ax + by + cz + d = 0. The normal need not be of unit
// length, but must not be zero. For the plane (0, 1, 0, -5) and the point (0, 2, 0) it is 3.
float utility::shortest_distance(float x, float y, float z, float a, float b, float c, float d)
{
    return std::fabs(a * x + b * y + c * z + d) / std::sqrt(a * a + b * b + c * c);
}

// The angle is measured from the y axis, in radians between -pi/2 and pi/2, and is the same with
// the points swapped. Equal ordinates return 0 before the division.
double utility::angolo2punti(QPointF p1, QPointF p2)
{
    if (qFuzzyCompare(p1.y(), p2.y()))
        return 0;
    return std::atan((p2.x() - p1.x()) / (p2.y() - p1.y()));
}

float utility::getTriangleArea(const QVector3D& a, const QVector3D& b, const QVector3D& c)
{
    return 0.5f * QVector3D::crossProduct(b - a, c - a).length();
}

// --- Tolerances and circles ------------------------------------------------

double utility::pixelToSceneTolerance(QGraphicsView* view, int pixels)
{
    if (!view)
        return 0;
    // Measures a pixel step through the view's own transform, so zoom and rotation are both
    // accounted for: at zoom 2, 10 pixels give 5 scene units.
    const QPoint centre = view->viewport()->rect().center();
    const QPointF a = view->mapToScene(centre);
    const QPointF b = view->mapToScene(centre + QPoint(pixels, 0));
    return QLineF(a, b).length();
}

bool utility::isPointOnCircumference(const QPointF& centre, double radius, const QPointF& point,
                                     double tolerance)
{
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    const double d2 = dx * dx + dy * dy;
    const double lo = radius - tolerance;
    const double hi = radius + tolerance;
    // Comparing squares avoids a root. It describes a ring as long as tolerance is not above
    // radius: radius 10 and tolerance 1 accept squared distances from 81 to 121.
    return lo * lo <= d2 && d2 <= hi * hi;
}

// Solves for the crossings of the circle with the whole line through start and end, which must
// differ, and returns the one nearer to end. Centre (0, 0), radius 5, start (0, 0) and end (10, 0)
// give t of -0.5 and 0.5, hence (5, 0).
QPointF utility::closestCircleSegmentIntersection(const QPointF& centre, double radius, const QPointF& start,
                                                  const QPointF& end)
{
    const QPointF d = end - start;
    const QPointF f = start - centre;
    const double A = d.x() * d.x() + d.y() * d.y();
    const double B = 2 * (f.x() * d.x() + f.y() * d.y());
    const double C = f.x() * f.x() + f.y() * f.y() - radius * radius;
    const double D = B * B - 4 * A * C;
    // A line that misses the circle returns (0, 0), which the caller cannot tell from a crossing
    // at the origin.
    if (D < 0)
        return QPointF(0, 0);
    const double root = std::sqrt(D);
    const double t1 = (-B - root) * 0.5 / A;
    const double t2 = (-B + root) * 0.5 / A;
    const QPointF c1 = start + t1 * d;
    const QPointF c2 = start + t2 * d;
    const QPointF e1 = c1 - end;
    const QPointF e2 = c2 - end;
    if (e1.x() * e1.x() + e1.y() * e1.y() < e2.x() * e2.x() + e2.y() * e2.y())
        return c1;
    return c2;
}

// --- Transforms -------------------------------------------------------------

void utility::scaleTrasformazione(QTransform transform, double& scaleX, double& scaleY)
{
    const double m11 = transform.m11();
    const double m12 = transform.m12();
    const double m21 = transform.m21();
    const double m22 = transform.m22();
    const int det = signOf(m11 * m22 - m12 * m21);
    scaleX = std::sqrt(m11 * m11 + m12 * m12) * det;
    scaleY = std::sqrt(m21 * m21 + m22 * m22) * det;
    if (signOf(m11) != signOf(m22))
        scaleY = -scaleY;
}

bool utility::transformHasNaN(const QTransform& t)
{
    return std::isnan(t.m11()) || std::isnan(t.m12()) || std::isnan(t.m13()) || std::isnan(t.m21())
           || std::isnan(t.m22()) || std::isnan(t.m23()) || std::isnan(t.m31()) || std::isnan(t.m32())
           || std::isnan(t.m33());
}

// Each NaN takes the identity matrix's value for that place, so the other entries survive;
// infinities pass through unchanged.
QTransform utility::sanitizeTransform(const QTransform& t)
{
    auto clean = [](double v, double fallback) { return std::isnan(v) ? fallback : v; };
    return QTransform(clean(t.m11(), 1), clean(t.m12(), 0), clean(t.m13(), 0), clean(t.m21(), 0),
                      clean(t.m22(), 1), clean(t.m23(), 0), clean(t.m31(), 0), clean(t.m32(), 0),
                      clean(t.m33(), 1));
}

// --- 3D boxes ---------------------------------------------------------------

QRectF utility::projectToZ0(const Ogre::AxisAlignedBox& box)
{
    const Ogre::Vector3& lo = box.getMinimum();
    const Ogre::Vector3& hi = box.getMaximum();
    // The box is seen along y: its x and z become the plane's x and y.
    return QRectF(QPointF(lo.x, lo.z), QPointF(hi.x, hi.z)).normalized();
}

void utility::normalizeAxisAlignedBox(Ogre::AxisAlignedBox& box)
{
    Ogre::Vector3 lo = box.getMinimum();
    Ogre::Vector3 hi = box.getMaximum();
    for (int i = 0; i < 3; ++i) {
        if (lo[i] > hi[i])
            std::swap(lo[i], hi[i]);
    }
    // setExtents expects each minimum to be no greater than its maximum, hence the swaps before
    // it. It also marks the box as finite, whatever it was before.
    box.setExtents(lo, hi);
}

void utility::areaPerimetro(const QPolygonF& polygon, bool closed, bool& clockwise, QPointF& centroid,
                            double& area, double& perimeter, double& length)
{
    const int n = polygon.size();
    // An empty polygon leaves every output as the caller set it.
    if (n == 0)
        return;
    double twice = 0, cx = 0, cy = 0, open = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF a = polygon.at(i);
        const QPointF b = polygon.at((i + 1) % n);
        // Signed shoelace sum. The square (0, 0), (10, 0), (10, 10), (0, 10) gives twice = 200, so
        // the area is 100; cx is 3000, and 3000 / 600 puts the centroid at x = 5.
        const double cross = a.x() * b.y() - b.x() * a.y();
        twice += cross;
        cx += (a.x() + b.x()) * cross;
        cy += (a.y() + b.y()) * cross;
        if (i + 1 < n)
            open += DistanzaPtPtDbl(a, b);
    }
    const double closing = DistanzaPtPtDbl(polygon.last(), polygon.first());
    if (std::fabs(twice) > 0) {
        centroid = QPointF(cx / (3 * twice), cy / (3 * twice));
    } else {
        // No area: the mean of the vertices.
        QPointF sum;
        for (const QPointF& p : polygon)
            sum += p;
        centroid = sum / n;
    }
    // y points down: a positive sum runs clockwise on the sheet, which the
    // flag, meant y up, calls counter-clockwise.
    clockwise = twice <= 0;
    area = std::fabs(twice) / 2;
    perimeter = open + closing;
    // area and perimeter include the closing side in both cases; only length depends on closed. An
    // open square of side 10 has perimeter 40 and length 30.
    length = closed ? perimeter : open;
}

// Takes degrees and flips text that would stand upside down: 30 gives -30, while 200 gives -20
// instead of -200. The bounds 90 and 270 are not flipped, and the angle is not reduced to one turn
// first.
qreal utility::readableAngle(qreal a)
{
    return (a > 90 && a < 270) ? 180 - a : -a;
}

QRectF utility::boxWithoutArea(const QPointF& at)
{
    // The tiny height keeps the rectangle from being null, which a union would ignore; it still
    // counts as empty.
    return QRectF(at, QSizeF(0, std::numeric_limits<qreal>::min()));
}

qint64 utility::areaRegione(const QRegion& region)
{
    qint64 area = 0;
    // The rectangles of a QRegion do not overlap, so their areas can be added. Widening before the
    // product matters: 50000 x 50000 does not fit in an int.
    for (const QRect& r : region)
        area += qint64(r.width()) * r.height();
    return area;
}

QRegion utility::unioneAree(const std::vector<QRect>& rects, const QRect& shown)
{
    QRegion region;
    // In this branch the union is exact and is not cut to shown; past the limit it is both cut to
    // shown and rounded out to cells.
    if (rects.size() <= kMolteAree) {
        for (const QRect& r : rects)
            region += r;
        return region;
    }
    // Rounded up so that a partial cell at the edge counts: a width of 20 needs 3 columns.
    const int columns = (shown.width() + kCella - 1) / kCella;
    const int rows = (shown.height() + kCella - 1) / kCella;
    if (columns <= 0 || rows <= 0)
        return region;
    std::vector<unsigned char> cells(std::size_t(columns) * std::size_t(rows), 0);
    for (const QRect& r : rects) {
        // Cutting to shown and moving its corner to (0, 0) keeps the cell indexes below within the
        // array.
        const QRect c = (r & shown).translated(-shown.topLeft());
        if (c.isEmpty())
            continue;
        // right() and bottom() are the last pixels inside, so the ranges include both ends: pixels
        // 5 to 14 mark cells 0 and 1.
        for (int y = c.top() / kCella; y <= c.bottom() / kCella; ++y)
            std::fill_n(cells.begin() + std::ptrdiff_t(y) * columns + c.left() / kCella,
                        c.right() / kCella - c.left() / kCella + 1, 1);
    }
    // Row by row, each run of cells a rectangle; a row like the one above
    // lengthens its band, as the region keeps its bands.
    std::vector<QRect> out;
    std::size_t bandStart = 0;
    for (int y = 0; y < rows; ++y) {
        const int top = shown.top() + y * kCella;
        // The last row may be shorter than a cell, so that nothing goes past shown.
        const int height = std::min(kCella, shown.bottom() + 1 - top);
        const std::size_t rowStart = out.size();
        const unsigned char* row = cells.data() + std::ptrdiff_t(y) * columns;
        for (int x = 0; x < columns;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < columns && row[x])
                ++x;
            const int left = shown.left() + from * kCella;
            out.emplace_back(left, top, std::min(shown.right() + 1, shown.left() + x * kCella) - left, height);
        }
        // An empty row also moves bandStart, leaving above at 0 for the next row, so bands never
        // join across a gap.
        const std::size_t n = out.size() - rowStart, above = rowStart - bandStart;
        const bool same = n > 0 && n == above
                          && std::equal(out.begin() + std::ptrdiff_t(rowStart), out.end(),
                                        out.begin() + std::ptrdiff_t(bandStart), [](const QRect& a, const QRect& b) {
                                            return a.left() == b.left() && a.right() == b.right();
                                        });
        if (same) {
            // The band grows down over this row, then the row's own rectangles are dropped: two
            // equal rows of 8 pixels become one band of 16.
            for (std::size_t i = bandStart; i < rowStart; ++i)
                out[i].setBottom(top + height - 1);
            out.resize(rowStart);
        } else {
            bandStart = rowStart;
        }
    }
    if (!out.empty())
        region.setRects(out.data(), int(out.size()));
    return region;
}

QRectF utility::heldInIntRange(const QRectF& box)
{
    const auto held = [](qreal v) {
        // Half the int range for each side, because the width is a difference: from -1073741823 to
        // 1073741823 it is 2147483646, which still fits. Infinite and NaN sides become 0, not the
        // limit.
        const qreal limit = std::numeric_limits<int>::max() / 2;
        return std::isfinite(v) ? qBound(-limit, v, limit) : qreal(0);
    };
    return QRectF(QPointF(held(box.left()), held(box.top())), QPointF(held(box.right()), held(box.bottom())));
}
