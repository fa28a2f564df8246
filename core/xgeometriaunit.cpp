/*
 * Stateless plane geometry: each function works on its arguments alone and answers by return value
 * or through a reference. Side tests and line distances rest on one signed cross product, while
 * parallels and wall faces share one unit normal, so both agree on which side is which. Directions
 * come from two angle functions that differ in the sign of y; the bisector constructions feed
 * those angles back into polar points and must use the sign that matches. Line crossings go
 * through Qt's unbounded intersection, circle crossings through one quadratic solver.
 */
#include "core/xgeometriaunit.h"

#include <cmath>

#include <QtMath>

namespace {

constexpr double kEps11 = 1e-11;
constexpr double kEps7 = 1e-7;
constexpr double kEps6 = 1e-6;
// Long enough to serve as an unbounded ray, but doubles near 1e11 are about 1.5e-5 apart, so the
// far end gives a direction and not an exact position.
constexpr double kRay = 1e11;
constexpr double kRad90 = M_PI / 2;
constexpr double kRad270 = 3 * M_PI / 2;

// The value is twice the signed area of triangle A, B, P, so it grows with |AB| and becomes a
// distance only once divided by that length. A=(0,0), B=(10,0), P=(3,2) gives 20.
inline double cross(const QPointF& A, const QPointF& B, const QPointF& P)
{
    return (B.x() - A.x()) * (P.y() - A.y()) - (B.y() - A.y()) * (P.x() - A.x());
}

inline QPointF midpoint(const QPointF& a, const QPointF& b)
{
    return QPointF(0.5 * a.x() + 0.5 * b.x(), 0.5 * a.y() + 0.5 * b.y());
}

// Unit normal (u.y, -u.x)/|u| of A->B, through the slope as the wall code
// always did; only for |B.x - A.x| > 1e-7.
inline QPointF normalThroughSlope(const QPointF& A, const QPointF& B)
{
    const double m = (B.y() - A.y()) / (B.x() - A.x());
    const double s = std::sqrt(m * m + 1.0);
    // The slope is the same for A->B and B->A, so the sign has to come from the order of the x
    // values. A=(0,0), B=(10,0) gives (0,-1), the side where cross is negative.
    if (B.x() > A.x())
        return QPointF(m / s, -1.0 / s);
    return QPointF(-m / s, 1.0 / s);
}

// Orientation of one edge for the parallel case of BisettricePosyNeg.
inline bool edgeReversed(const QLineF& L)
{
    if (std::fabs(L.x1() - L.x2()) < kEps11)
        return L.y1() > L.y2();
    return L.x1() > L.x2();
}

} // namespace

// --- Distances and measures ------------------------------------------------

double DistanzaPtPtDbl(const QPointF& P1, const QPointF& P2)
{
    // Float precision limits the result: 16777216 and 16777217 round to the same float, so points
    // that differ only by that are at distance 0.
    return double((QVector2D(P2) - QVector2D(P1)).length());
}

double DistanzaPtRettaDbl(const QPointF& P, const QLineF& L)
{
    const double len = L.length();
    // Without this case a zero-length line would divide 0 by 0.
    if (len == 0.0)
        return std::hypot(P.x() - L.x1(), P.y() - L.y1());
    return std::fabs(cross(L.p1(), L.p2(), P)) / len;
}

// The sign follows the slope, not the direction of L, so exchanging the ends of L keeps it. Over a
// horizontal line points with smaller y are positive: L on y=0 and P=(0,3) give -3. Beside a
// vertical one points with larger x are.
double DistanzaPtRettaDblSgn(const QPointF& P, const QLineF& L)
{
    const double dx = L.x2() - L.x1();
    if (dx == 0.0)
        return P.x() - L.x2();
    const double m = (L.y2() - L.y1()) / dx;
    return (m * (P.x() - L.x1()) - (P.y() - L.y1())) / std::sqrt(1.0 + m * m);
}

// Not symmetric. With tol 0.01, (0,0)-(1,0.005) is coaxial with (0,0)-(100,0), but in the reverse
// call the end (100,0) lies about 0.5 from the extended short line and the answer is false.
bool Coassiale(const QLineF& L1, const QLineF& L2, const double& tol)
{
    return DistanzaPtRettaDbl(L1.p1(), L2) < tol && DistanzaPtRettaDbl(L1.p2(), L2) < tol;
}

double AltezzaIntermedia(const QLineF& L, double h1, double h2, const QPointF& P)
{
    if (h1 == h2)
        return h1;
    const double dx = L.x2() - L.x1();
    const double dy = L.y2() - L.y1();
    // Interpolating along the longer axis keeps the divisor as far from zero as possible.
    // L=(0,0)-(10,2) with heights 100 and 200 gives 140 at P.x=4. Nothing is clamped: a P beyond
    // the ends extrapolates.
    if (std::fabs(dx) > std::fabs(dy))
        return h1 + (h2 - h1) * (P.x() - L.x1()) / dx;
    return h1 + (h2 - h1) * (P.y() - L.y1()) / dy;
}

double CalcolaMDbl(const QLineF& L)
{
    const double dx = L.x2() - L.x1();
    // Here the sign depends on which way the line runs, unlike an ordinary slope; coincident ends
    // give -1e20.
    if (std::fabs(dx) <= 1e-12)
        return L.y2() > L.y1() ? 1e20 : -1e20;
    return (L.y2() - L.y1()) / dx;
}

// --- Points, ends and ordering ---------------------------------------------

bool PuntiUgualiDbl(const QPointF& P1, const QPointF& P2)
{
    return std::fabs(P1.x() - P2.x()) < kEps11 && std::fabs(P1.y() - P2.y()) < kEps11;
}

bool PuntiUgualiDblParam(const QPointF& P1, const QPointF& P2, double tol)
{
    return std::fabs(P1.x() - P2.x()) < tol && std::fabs(P1.y() - P2.y()) < tol;
}

// Not the exact negation of PuntiUgualiDbl: both comparisons are strict, so points exactly 1e-11
// apart on one axis and equal on the other are neither equal nor different.
bool PuntiDiversiDbl(const QPointF& P1, const QPointF& P2)
{
    return std::fabs(P1.x() - P2.x()) > kEps11 || std::fabs(P1.y() - P2.y()) > kEps11;
}

// Orders by x, or by y when the x values nearly agree: (5,9),(5,2) becomes (5,2),(5,9) and answers
// true.
bool OrdinaEstremiCm(QPointF& P1, QPointF& P2)
{
    bool exchange;
    if (std::fabs(P1.x() - P2.x()) < kEps11) {
        // The x values are made identical, so P1 can change even when the answer is false.
        P1.setX(P2.x());
        exchange = P1.y() > P2.y();
    } else {
        exchange = P1.x() > P2.x();
    }
    if (exchange)
        std::swap(P1, P2);
    return exchange;
}

// Same rule as OrdinaEstremiCm. BisettricePosOld compares two of these answers to learn whether
// its lines ran the same way.
bool OrdinaSegmentoCm(QLineF& L)
{
    QPointF a = L.p1();
    QPointF b = L.p2();
    bool exchange;
    if (std::fabs(a.x() - b.x()) < kEps11) {
        a.setX(b.x());
        exchange = a.y() > b.y();
    } else {
        exchange = a.x() > b.x();
    }
    if (exchange)
        L = QLineF(b, a);
    else
        L = QLineF(a, b);
    return exchange;
}

QPointF lineP(const QLineF& L, int i)
{
    return i == 0 ? L.p1() : L.p2();
}

void SetPtDbl(QPointF& P, double x, double y)
{
    P = QPointF(x, y);
}

void SetSeg2PtDbl(QLineF& L, const QPointF& P1, const QPointF& P2)
{
    L = QLineF(P1, P2);
}

void OffsetPtDbl(QPointF& P, const double& dx, const double& dy)
{
    P += QPointF(dx, dy);
}

void BaricentroPtDbl(const QPointF& P1, const QPointF& P2, QPointF& M)
{
    M = midpoint(P1, P2);
}

void BaricentroSegDbl(const QLineF& L, QPointF& M)
{
    M = midpoint(L.p1(), L.p2());
}

// --- Containment and side --------------------------------------------------

bool PtInternoSegDbl(const QPointF& P, const QLineF& L)
{
    // The margin gives thickness to the box of a horizontal or vertical segment, which would
    // otherwise contain nothing under strict comparisons. For a diagonal (0,0)-(10,10) the point
    // (9,1) passes too.
    return std::min(L.x1(), L.x2()) - kEps6 < P.x() && P.x() < std::max(L.x1(), L.x2()) + kEps6
           && std::min(L.y1(), L.y2()) - kEps6 < P.y() && P.y() < std::max(L.y1(), L.y2()) + kEps6;
}

bool PtEsternoSegDbl(const QPointF& P, const QLineF& L)
{
    return !PtInternoSegDbl(P, L);
}

// Only the ends themselves are excluded, by QPointF's approximate ==; a point slightly past an end
// can still pass within the box margin.
bool PtInternoSegDblInterno(const QPointF& P, const QLineF& L)
{
    if (P == L.p1() || P == L.p2())
        return false;
    return PtInternoSegDbl(P, L);
}

bool PtInternoSegDblEps(const QPointF& P, const QLineF& L, double eps)
{
    // Measured along the segment and across it, so that the segment's
    // direction (axis-parallel or not) makes no difference.
    const double dx = L.x2() - L.x1();
    const double dy = L.y2() - L.y1();
    const double len = std::hypot(dx, dy);
    const double px = P.x() - L.x1();
    const double py = P.y() - L.y1();
    if (len == 0.0)
        return std::hypot(px, py) <= eps;
    // Dot and cross products over the length give the position along the segment and the offset
    // from it. For (0,0)-(10,0), P=(10.5,0.2) and eps 1 they are 10.5 and 0.2, so P is accepted.
    const double along = (px * dx + py * dy) / len;
    const double across = std::fabs(px * dy - py * dx) / len;
    return across <= eps && along >= -eps && along <= len + eps;
}

bool PtInternoPoligonoDbl(const QPointF& P, const QPolygonF& poly)
{
    // Odd-even filling: an area that the outline covers twice counts as outside.
    return poly.containsPoint(P, Qt::OddEvenFill);
}

bool Destra(const QPointF& A, const QPointF& B, const QPointF& P)
{
    // A point exactly on the line gives 0 and is on neither side: Destra and DestrayNeg are then
    // both false, so one can't replace the negation of the other.
    return cross(A, B, P) < 0;
}

bool Destra(const QPointF& P, const QLineF& L)
{
    return cross(L.p1(), L.p2(), P) < 0;
}

bool DestrayNeg(const QPointF& A, const QPointF& B, const QPointF& P)
{
    return cross(A, B, P) > 0;
}

bool isTriangleLeft(const QPointF& A, const QPointF& B, const QPointF& C)
{
    return cross(A, B, C) > 0;
}

double PosizionePtRettaDbl(const QPointF& P, const QPointF& A, const QPointF& B)
{
    return cross(A, B, P);
}

int Segno(double x)
{
    if (x > 0)
        return 1;
    if (x < 0)
        return -1;
    return 0;
}

int AssolutoInt(int i)
{
    return i < 0 ? -i : i;
}

// --- Angles and polar points -----------------------------------------------

double AngoloRadianti(const QPointF& P1, const QPointF& P2)
{
    // Vertical directions are handled apart to avoid dividing by zero; coincident points land here
    // too and answer pi/2.
    if (qFuzzyCompare(P1.x(), P2.x()))
        return P1.y() > P2.y() ? kRad270 : kRad90;
    // atan covers only half a turn, so the quadrant is restored below. From (0,0), (-1,-1) gives
    // pi/4 + pi = 5pi/4, and (1,-1) gives -pi/4 + 2pi = 7pi/4.
    const double a = std::atan((P2.y() - P1.y()) / (P2.x() - P1.x()));
    if (P2.x() < P1.x())
        return a + M_PI;
    if (P1.x() < P2.x() && P2.y() < P1.y())
        return a + 2 * M_PI;
    return a;
}

double AngoloRadiantiyNeg(const QPointF& P1, const QPointF& P2)
{
    if (qFuzzyCompare(P1.x(), P2.x()))
        return P2.y() > P1.y() ? kRad270 : kRad90;
    // The y difference is taken the other way round, so from (0,0) the point (1,1) gives 7pi/4
    // where AngoloRadianti gives pi/4.
    const double a = std::atan((P1.y() - P2.y()) / (P2.x() - P1.x()));
    if (P2.x() < P1.x())
        return a + M_PI;
    if (P1.x() < P2.x() && P1.y() < P2.y())
        return a + 2 * M_PI;
    return a;
}

// The turn from V->B to V->A, so the order of A and B matters: with V=(0,0), A=(0,1), B=(1,0) it
// is pi/2, and with A and B exchanged 3pi/2.
double AngoloTrePuntiRad(const QPointF& A, const QPointF& V, const QPointF& B)
{
    double d = AngoloRadianti(V, A) - AngoloRadianti(V, B);
    if (d < 0)
        d += 2 * M_PI;
    // Rounding can make two equal directions differ by a tiny negative amount, which the line
    // above turns into almost a full turn; that counts as no angle.
    if (d > 2 * M_PI - kEps7)
        return 0;
    return d;
}

// Result in [lo, hi), in whatever unit the arguments share; hi must exceed lo. With 0 and 360, 370
// gives 10, -30 gives 330 and 360 gives 0.
double normalizeAngle(double a, double lo, double hi)
{
    const double span = hi - lo;
    return a - std::floor((a - lo) / span) * span;
}

double angleFromTransform(const QTransform& T)
{
    // A uniform positive scale multiplies both terms and cancels out in atan2.
    return std::atan2(T.m12(), T.m11()) * 57.29577951308232;
}

bool areParallel(const QLineF& L1, const QLineF& L2, double tolDeg)
{
    // Directions taken modulo half a turn: one just under 360 degrees and
    // one just over 0 are the same direction.
    const double d = std::fmod(std::fabs(L2.angle() - L1.angle()), 180.0);
    // Angles 359.9 and 0.2 give d = 179.7, which is 0.3 short of half a turn, hence parallel for
    // tolDeg 0.5. The comparison is strict: tolDeg 0 answers false even for identical directions.
    return tolDeg > d || tolDeg > 180.0 - d;
}

void PtPolareRadDbl(const QPointF& O, const double& dist, const double& angle, QPointF& out)
{
    out = QPointF(O.x() + dist * std::cos(angle), O.y() + dist * std::sin(angle));
}

// Rotates V by a radians, then subtracts T divided by S component by component. V=(1,0), a=pi/2,
// T=(4,6), S=(2,2) gives (0,1)-(2,3) = (-2,-2).
QVector2D rotateTranslateVector(const QVector2D& V, float a, const QVector2D& T, const QVector2D& S)
{
    const float c = std::cos(a);
    const float s = std::sin(a);
    const QVector2D rotated(V.x() * c - V.y() * s, V.x() * s + V.y() * c);
    return rotated - T / S;
}

int CalcolaIndice(int i, int d, int n)
{
    // 16-bit arithmetic, as the polygon code has always counted vertices.
    short s = short(i + d);
    // Valid results run from 1 to n, so 0 wraps to n. With n=4, 4+1 gives 1 and 1-1 gives 4.
    if (s <= 0)
        s = short(s + n);
    else if (s > n)
        s = short(s - n);
    return s;
}

// --- Intersections ----------------------------------------------------------

bool IntersezioneDbl(const QLineF& L1, const QLineF& L2, QPointF& P)
{
    // Qt writes into a local point, so P changes only on success. The crossing may lie outside
    // both segments.
    QPointF crossing;
    if (L1.intersects(L2, &crossing) == QLineF::NoIntersection)
        return false;
    P = crossing;
    return true;
}

bool IntersezioneDblEsterna(const QLineF& L1, const QLineF& L2, QPointF& P)
{
    return IntersezioneDbl(L1, L2, P);
}

bool IntersezioneRettaDbl(const QLineF& L1, const QLineF& L2, QPointF& P)
{
    return IntersezioneDbl(L1, L2, P);
}

bool IntersezioneDblTol(const QLineF& L1, const QLineF& L2, QPointF& P, double tolDeg)
{
    // Tested first because nearly parallel lines can still cross, only very far away.
    if (areParallel(L1, L2, tolDeg))
        return false;
    return IntersezioneDbl(L1, L2, P);
}

bool IntersezioneRettaDblTol(const QLineF& L1, const QLineF& L2, QPointF& P, double tolDeg)
{
    return IntersezioneDblTol(L1, L2, P, tolDeg);
}

namespace {

// Solves |P1 + t d - C|^2 = r^2. Answers the number of parameters found
// (0, 1 for a tangent, 2), in the order the callers rely on.
int circleParameters(double cx, double cy, double r, const QPointF& P1, const QPointF& P2, double& t1,
                     double& t2)
{
    // t counts in lengths of P1->P2: 0 at P1, 1 at P2. A is the squared length, so points closer
    // than about 3e-4 give no line.
    const double dx = P2.x() - P1.x();
    const double dy = P2.y() - P1.y();
    const double A = dx * dx + dy * dy;
    if (A <= kEps7)
        return 0;
    const double fx = P1.x() - cx;
    const double fy = P1.y() - cy;
    const double B = 2 * (fx * dx + fy * dy);
    const double K = fx * fx + fy * fy - r * r;
    const double det = B * B - 4 * A * K;
    if (det < 0)
        return 0;
    // qFuzzyCompare is relative, so against 0.0 only an exact zero matches; a near tangent yields
    // two close points.
    if (qFuzzyCompare(det, 0.0)) {
        t1 = t2 = (std::sqrt(det) - B) / (2 * A);
        return 1;
    }
    // A is positive, so t1 is the crossing farther along P1->P2. Radius 5 about the origin with
    // (-10,0)->(10,0): A=400, B=-400, K=75, det=40000, giving t1=0.75 at (5,0) and t2=0.25 at
    // (-5,0).
    t1 = (std::sqrt(det) - B) / (2 * A);
    t2 = (-B - std::sqrt(det)) / (2 * A);
    return 2;
}

inline QPointF along(const QPointF& P1, const QPointF& P2, double t)
{
    return QPointF(P1.x() + t * (P2.x() - P1.x()), P1.y() + t * (P2.y() - P1.y()));
}

} // namespace

// Takes the whole line through P1 and P2. A tangent writes the same point to o1 and o2; on false
// both stay as they were.
bool FindLineCircleIntersections(double cx, double cy, double r, const QPointF& P1, const QPointF& P2,
                                 QPointF& o1, QPointF& o2)
{
    double t1 = 0, t2 = 0;
    if (circleParameters(cx, cy, r, P1, P2, t1, t2) == 0)
        return false;
    o1 = along(P1, P2, t1);
    o2 = along(P1, P2, t2);
    return true;
}

QList<QPointF> FindSegmentCircleIntersections(double cx, double cy, double r, const QPointF& P1,
                                              const QPointF& P2)
{
    QList<QPointF> out;
    double t1 = 0, t2 = 0;
    const int n = circleParameters(cx, cy, r, P1, P2, t1, t2);
    if (n >= 1 && t1 >= 0 && t1 <= 1)
        out.append(along(P1, P2, t1));
    // Requiring n == 2 keeps a tangent point from being listed twice. A segment wholly inside the
    // circle gives an empty list.
    if (n == 2 && t2 >= 0 && t2 <= 1)
        out.append(along(P1, P2, t2));
    return out;
}

// --- Constructions ----------------------------------------------------------

void RettaPerpendicolareDbl(const QPointF& P, const QLineF& L, QLineF& out)
{
    // The result starts at P, whether or not P is on L. For an L running towards +x it runs
    // towards +y, the side where Destra is false.
    const double a = AngoloRadianti(L.p1(), L.p2()) + kRad90;
    out = QLineF(P, QPointF(P.x() + 1e5 * std::cos(a), P.y() + 1e5 * std::sin(a)));
}

void RettaParallelaDbl(const QPointF& A, const QPointF& B, const double& dist, QPointF& o1, QPointF& o2)
{
    if (std::fabs(B.x() - A.x()) > kEps7) {
        const QPointF offset = dist * normalThroughSlope(A, B);
        o1 = A + offset;
        o2 = B + offset;
        return;
    }
    // Matches the limit of the slope formula: going towards larger y the normal is (1,0). Both
    // results take their x from A, so the parallel is exactly vertical.
    const double x = A.x() + (A.y() < B.y() ? dist : -dist);
    o1 = QPointF(x, A.y());
    o2 = QPointF(x, B.y());
}

void BordiParalleliDbl(const QLineF& L, const double& width, QLineF& E1, QLineF& E2)
{
    const double h = width / 2;
    if (std::fabs(L.x1() - L.x2()) > kEps7) {
        const QPointF n = h * normalThroughSlope(L.p1(), L.p2());
        E2 = QLineF(L.p1() + n, L.p2() + n);
        // E1 runs backwards so that E2 followed by E1 goes round the strip. (0,0)-(10,0) with
        // width 4 gives E2 (0,-2)-(10,-2) and E1 (10,2)-(0,2). The offset of open outlines relies
        // on this reversal to place its ends.
        E1 = QLineF(L.p2() - n, L.p1() - n);
        return;
    }
    const double off = L.y1() < L.y2() ? h : -h;
    E2 = QLineF(L.x1() + off, L.y1(), L.x1() + off, L.y2());
    E1 = QLineF(L.x2() - off, L.y2(), L.x2() - off, L.y1());
}

void AggiustaAsseMuro(QPointF& P1, QPointF& P2, short mode, const double& d)
{
    if (mode == 0) {
        if (std::fabs(P2.x() - P1.x()) > kEps7) {
            const QPointF n = d * normalThroughSlope(P1, P2);
            P1 += n;
            P2 += n;
        } else {
            const double x = P1.y() < P2.y() ? P1.x() + d : P1.x() - d;
            P1.setX(x);
            P2.setX(x);
        }
    } else if (mode == 2) {
        if (std::fabs(P1.x() - P2.x()) > kEps7) {
            const QPointF n = d * normalThroughSlope(P1, P2);
            // P1 is overwritten before P2 is computed from it, so its old value must be kept.
            const QPointF oldP1 = P1;
            P1 = P2 - n;
            P2 = oldP1 - n;
        } else {
            const double x = P2.y() < P1.y() ? P2.x() + d : P2.x() - d;
            const double y1 = P1.y();
            P1 = QPointF(x, P2.y());
            P2 = QPointF(x, y1);
        }
    }
}

void RiduciEspandiLinea(QLineF& L, double delta)
{
    if (qFuzzyCompare(L.x1(), L.x2()) && qFuzzyCompare(L.y1(), L.y2()))
        return;
    const double len = L.length();
    if (len == 0.0)
        return;
    const double ux = (L.x2() - L.x1()) / len;
    const double uy = (L.y2() - L.y1()) / len;
    // delta is the total change, half at each end: 10 long with delta 4 becomes 14. A negative
    // delta beyond the length turns the line round: (0,0)-(10,0) with -12 gives (6,0)-(4,0).
    const double h = delta / 2;
    L = QLineF(L.x1() - h * ux, L.y1() - h * uy, L.x2() + h * ux, L.y2() + h * uy);
}

QLineF create_line_from_bisector(const QPointF& A, const QPointF& V, const QPointF& C)
{
    const double d1 = DistanzaPtPtDbl(V, A);
    const double d2 = DistanzaPtPtDbl(C, V);
    // Three coincident points have no angle: answer the bare vertex.
    if (d1 + d2 == 0.0)
        return QLineF(V, V);
    // A bisector cuts the opposite side AC in the ratio of the adjacent sides. V=(0,0), A=(3,0),
    // C=(0,1) gives t=0.25 and D=(0.75,0.75). When V lies between A and C on a straight line, D
    // falls on V and the line has no length.
    const double t = d2 / (d1 + d2);
    const QPointF D(C.x() + t * (A.x() - C.x()), C.y() + t * (A.y() - C.y()));
    return QLineF(V, D);
}

short BisettricePosOld(QLineF seg1, QLineF seg2, QLineF& bis)
{
    const bool scambiato1 = OrdinaSegmentoCm(seg1);
    const bool scambiato2 = OrdinaSegmentoCm(seg2);
    QPointF P;
    if (IntersezioneDblEsterna(seg1, seg2, P)) {
        const double a1 = AngoloRadianti(seg1.p1(), seg1.p2());
        const double a2 = AngoloRadianti(seg2.p1(), seg2.p2());
        double b = a1 + (a2 - a1) * 0.5;
        // The quarter turn moves from the mean direction to the other bisector and keeps the angle
        // in [pi/2, 3pi/2), so the ray never points towards +x. Directions 0 and pi/2 give pi/4,
        // then 3pi/4.
        b = b >= M_PI ? b - M_PI / 2 : b + M_PI / 2;
        QPointF E;
        PtPolareRadDbl(P, 1000, b, E);
        bis = QLineF(P, E);
        return 0;
    }
    // Crossed pairs of ordered ends would meet in one point: the midline
    // joins like ends.
    QPointF M1, M2;
    BaricentroPtDbl(seg1.p1(), seg2.p1(), M1);
    BaricentroPtDbl(seg1.p2(), seg2.p2(), M2);
    bis = QLineF(M1, M2);
    // Both lines are ordered by now, so only the exchange flags still tell whether they originally
    // ran the same way.
    return scambiato1 == scambiato2 ? 1 : 2;
}

int BisettricePosyNeg(const QLineF& L1, const QLineF& L2, QLineF& out, bool lato)
{
    const double d = L2.angle() - L1.angle();
    bool parallel = std::fabs(d) < 1e-4 || std::fabs(d - 180) < 1e-4 || std::fabs(d + 180) < 1e-4;
    QPointF I;
    if (!parallel)
        parallel = L1.intersects(L2, &I) == QLineF::NoIntersection;

    if (!parallel) {
        const double t1 = AngoloRadiantiyNeg(L1.p1(), L1.p2());
        // L2 is measured backwards so that the mean bisects the corner where L1 arrives and L2
        // leaves. For (0,0)-(10,0) and (10,0)-(10,10) the angles are 0 and pi/2, their mean pi/4.
        const double t2 = AngoloRadiantiyNeg(L2.p2(), L2.p1());
        const double m = (t1 + t2) / 2;
        QPointF E(I.x() + kRay * std::cos(m), I.y() - kRay * std::sin(m));
        // Mirroring E through the corner keeps it on the same bisector and only changes side. In
        // that example E starts up and to the right; lato true turns it down and to the left,
        // between the edges.
        if ((cross(L1.p1(), L1.p2(), E) > 0) != lato)
            E = 2 * I - E;
        out = QLineF(I, E);
        return 0;
    }

    // The lines are parallel here, so one end of L1 on L2 is enough to make them collinear. The
    // result is then a perpendicular rather than a midline.
    if (DistanzaPtRettaDbl(L1.p1(), L2) < kEps11) {
        const double t = AngoloRadiantiyNeg(L2.p1(), L2.p2()) + kRad90;
        const double d1 = DistanzaPtPtDbl(L1.p1(), L2.p2());
        const double d2 = DistanzaPtPtDbl(L2.p1(), L1.p2());
        // Takes the closer pair of facing ends: (0,0)-(10,0) and (14,0)-(20,0) give d1=20, d2=4
        // and M=(12,0), the middle of the gap.
        const QPointF M = d2 > d1 ? midpoint(L1.p1(), L2.p2()) : midpoint(L2.p1(), L1.p2());
        QPointF E(M.x() + kRay * std::cos(t), M.y() - kRay * std::sin(t));
        if ((cross(L1.p1(), L1.p2(), E) > 0) != lato)
            E = 2 * M - E;
        out = QLineF(M, E);
        return 0;
    }

    const QPointF M1 = midpoint(L1.p1(), L2.p2());
    const QPointF M2 = midpoint(L2.p1(), L1.p2());
    // Extends the midline far past both ends; lato plays no part. For (0,0)-(10,0) and
    // (10,4)-(0,4), M1=(0,2), M2=(10,2) and E=(-1000,2). The other end is measured from E, so it
    // reaches much farther, to (101010,2), and the answer is 2.
    const QPointF E = M1 + 100 * (M1 - M2);
    out = QLineF(M2 + 100 * (M2 - E), E);
    return 1 + (edgeReversed(L1) != edgeReversed(L2) ? 1 : 0);
}
