// Points of the curves by their parameter, the splines by de Boor, and the
// ellipse's explosion into a polyline.
#include <algorithm>
#include <cmath>

#include "oddbentities.h"

namespace {
constexpr double kGiro = 2 * M_PI;
// The widest step of a traced ellipse, in parameter.
constexpr double kPassoEllisse = 5 * M_PI / 180;

// The sweep from a to b, in (0, 2 pi]: equal angles make a full turn.
double ampiezza(double a, double b)
{
    double s = std::fmod(b - a, kGiro);
    if (!(s > 1e-12))
        s += kGiro;
    return s;
}

OdGePoint3d tra(const OdGePoint3d& a, const OdGePoint3d& b, double t)
{
    return OdGePoint3d(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
}

// The point at t (0..1) on the edge from a to b bent by a bulge: the
// tangent of a quarter of the arc's angle, positive counter-clockwise.
OdGePoint3d sullArco(const OdGePoint3d& a, const OdGePoint3d& b, double bulge, double t)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double corda = std::hypot(dx, dy);
    if (bulge == 0 || !std::isfinite(bulge) || corda <= 0)
        return tra(a, b, t);
    const double theta = 4 * std::atan(bulge);
    const double r = corda / (2 * std::sin(std::fabs(theta) / 2));
    // The centre lies on the chord's normal, on the bulge's side for arcs
    // under half a turn.
    const double h = r * std::cos(theta / 2) * (bulge > 0 ? 1 : -1);
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    const double nx = -dy / corda, ny = dx / corda;
    const double cx = mx + nx * h;
    const double cy = my + ny * h;
    const double a0 = std::atan2(a.y - cy, a.x - cx);
    const double ang = a0 + theta * t;
    return OdGePoint3d(cx + r * std::cos(ang), cy + r * std::sin(ang), a.z + (b.z - a.z) * t);
}

// Vertex i and the fraction towards the next of param over n edges.
void spezza(double param, int edges, int& i, double& t)
{
    i = int(std::floor(param));
    if (i >= edges)
        i = edges - 1;
    if (i < 0)
        i = 0;
    t = param - i;
}
} // namespace

void OdDbCurve::controllaParametro(double param) const
{
    const double lo = getStartParam(), hi = getEndParam();
    const double tol = 1e-9 * std::max(1.0, std::fabs(lo) + std::fabs(hi));
    if (!std::isfinite(param) || param < lo - tol || param > hi + tol)
        throw OdError(eInvalidInput);
}

OdGePoint3d OdDbCurve::getPointAtParam(double param) const
{
    controllaParametro(param);
    return getStartPoint();
}

OdGePoint3d OdDbLine::getPointAtParam(double param) const
{
    controllaParametro(param);
    return tra(m_start, m_end, param);
}

double OdDbCircle::getEndParam() const
{
    return kGiro;
}

OdGePoint3d OdDbCircle::getPointAtParam(double param) const
{
    controllaParametro(param);
    return OdGePoint3d(m_center.x + m_radius * std::cos(param), m_center.y + m_radius * std::sin(param), m_center.z);
}

double OdDbArc::getEndParam() const
{
    return m_startAngle + ampiezza(m_startAngle, m_endAngle);
}

OdGePoint3d OdDbArc::getPointAtParam(double param) const
{
    controllaParametro(param);
    return OdGePoint3d(m_center.x + m_radius * std::cos(param), m_center.y + m_radius * std::sin(param), m_center.z);
}

bool OdDbEllipse::isClosed() const
{
    return std::fabs(ampiezza(m_start, m_end) - kGiro) < 1e-9;
}

double OdDbEllipse::getEndParam() const
{
    return m_start + ampiezza(m_start, m_end);
}

OdGePoint3d OdDbEllipse::getPointAtParam(double param) const
{
    controllaParametro(param);
    // The minor axis a quarter turn from the major one, in the plane.
    const double c = std::cos(param), s = std::sin(param);
    return OdGePoint3d(m_center.x + m_major.x * c - m_major.y * m_ratio * s,
                       m_center.y + m_major.y * c + m_major.x * m_ratio * s, m_center.z + m_major.z * c);
}

OdResult OdDbEllipse::explode(std::vector<std::unique_ptr<OdDbEntity>>& parts) const
{
    const double p0 = getStartParam(), p1 = getEndParam();
    if (!std::isfinite(p0) || !std::isfinite(p1) || !std::isfinite(m_ratio))
        return eInvalidInput;
    const bool whole = isClosed();
    const int steps = std::max(1, int(std::ceil((p1 - p0) / kPassoEllisse - 1e-9)));
    auto poly = OdDb2dPolyline::createObject();
    poly->setLayer(layer(), layerId());
    poly->setColor(color());
    poly->setLinetype(linetype(), linetypeId());
    poly->setLineWeight(lineWeight());
    const int count = whole ? steps : steps + 1;
    for (int i = 0; i < count; ++i) {
        auto v = OdDb2dVertex::createObject();
        v->setPosition(i == steps ? getPointAtParam(p1) : getPointAtParam(p0 + (p1 - p0) * i / steps));
        poly->appendVertex(std::move(v));
    }
    poly->setClosed(whole);
    parts.push_back(std::move(poly));
    return eOk;
}

double OdDbPolyline::getEndParam() const
{
    const int n = numVerts();
    if (n == 0)
        return 0;
    return isClosed() ? n : n - 1;
}

OdGePoint3d OdDbPolyline::getStartPoint() const
{
    return m_points.empty() ? OdGePoint3d(0, 0, m_elevation)
                            : OdGePoint3d(m_points.front().x, m_points.front().y, m_elevation);
}

OdGePoint3d OdDbPolyline::getEndPoint() const
{
    if (m_points.empty())
        return OdGePoint3d(0, 0, m_elevation);
    const OdGePoint2d& p = isClosed() ? m_points.front() : m_points.back();
    return OdGePoint3d(p.x, p.y, m_elevation);
}

OdGePoint3d OdDbPolyline::getPointAtParam(double param) const
{
    controllaParametro(param);
    const int n = numVerts();
    if (n == 0)
        return OdGePoint3d(0, 0, m_elevation);
    const int edges = isClosed() ? n : n - 1;
    if (edges <= 0)
        return getStartPoint();
    int i = 0;
    double t = 0;
    spezza(param, edges, i, t);
    const OdGePoint2d a = m_points[size_t(i)], b = m_points[size_t((i + 1) % n)];
    return sullArco(OdGePoint3d(a.x, a.y, m_elevation), OdGePoint3d(b.x, b.y, m_elevation), m_bulges[size_t(i)], t);
}

void OdDbPolylineBase::verticiDellaCurva() const
{
    if (m_letti == m_vertices.size())
        return;
    std::vector<OdGePoint3d>& points = m_puntiCurva;
    std::vector<double>& bulges = m_bulgeCurva;
    points.clear();
    bulges.clear();
    const bool spline3d = OdDb3dPolyline::cast(this) && (m_flags & 4);
    for (const OdDbObjectId& id : m_vertices) {
        auto* v = OdDbVertex::cast(id.openObject());
        if (!v)
            continue;
        if (auto* v2 = OdDb2dVertex::cast(v)) {
            if (v2->vertexType() == OdDb::k2dSplineCtlVertex)
                continue;
            points.push_back(v2->position());
            bulges.push_back(v2->bulge());
        } else if (auto* v3 = OdDb3dPolylineVertex::cast(v)) {
            if (spline3d && v3->vertexType() != OdDb::k3dFitVertex)
                continue;
            points.push_back(v3->position());
            bulges.push_back(0);
        }
    }
    m_letti = m_vertices.size();
}

double OdDbPolylineBase::getEndParam() const
{
    verticiDellaCurva();
    const int n = int(m_puntiCurva.size());
    if (n == 0)
        return 0;
    return isClosed() ? n : n - 1;
}

OdGePoint3d OdDbPolylineBase::getPointAtParam(double param) const
{
    controllaParametro(param);
    verticiDellaCurva();
    const std::vector<OdGePoint3d>& points = m_puntiCurva;
    const std::vector<double>& bulges = m_bulgeCurva;
    const int n = int(points.size());
    if (n == 0)
        return OdGePoint3d();
    const int edges = isClosed() ? n : n - 1;
    if (edges <= 0)
        return points.front();
    int i = 0;
    double t = 0;
    spezza(param, edges, i, t);
    return sullArco(points[size_t(i)], points[size_t((i + 1) % n)], bulges[size_t(i)], t);
}

double OdDbPolylineBase::getBulgeAt(int i) const
{
    verticiDellaCurva();
    const std::vector<double>& bulges = m_bulgeCurva;
    return i >= 0 && i < int(bulges.size()) ? bulges[size_t(i)] : 0;
}

OdDbObjectId OdDb2dPolyline::appendVertex(std::unique_ptr<OdDb2dVertex> vertex)
{
    if (!vertex)
        throw OdError(eNullPtr);
    if (database())
        return append(std::move(vertex), 0);
    OdDbVertex* raw = vertex.get();
    raw->setLayer(layer(), layerId());
    m_propri.push_back(std::move(vertex));
    m_vertices.push_back(OdDbObjectId(raw));
    return m_vertices.back();
}

const OdDbSpline::Nurbs& OdDbSpline::nurbs() const
{
    if (m_nurbs)
        return *m_nurbs;
    m_nurbs = std::make_shared<Nurbs>();
    Nurbs& s = *m_nurbs;
    const bool controllo = !m_control.empty();
    s.punti = controllo ? m_control : m_fit;
    const int n = int(s.punti.size());
    if (n == 0)
        return s;
    s.p = controllo ? std::max(1, std::min(m_degree, n - 1)) : 1;
    if (n == 1)
        s.p = 0;
    bool nodiBuoni = controllo && int(m_knots.size()) == n + s.p + 1 && s.p == m_degree;
    for (size_t i = 0; nodiBuoni && i < m_knots.size(); ++i)
        nodiBuoni = std::isfinite(m_knots[i]) && (i == 0 || m_knots[i] >= m_knots[i - 1]);
    if (nodiBuoni && !(m_knots[size_t(n)] > m_knots[size_t(s.p)]))
        nodiBuoni = false;
    if (nodiBuoni) {
        s.nodi = m_knots;
    } else {
        // Clamped, uniform from 0 to 1.
        const int inner = n - s.p;
        for (int i = 0; i < n + s.p + 1; ++i)
            s.nodi.push_back(i <= s.p ? 0.0 : i >= n ? 1.0 : double(i - s.p) / inner);
    }
    const bool pesati = controllo && isRational() && int(m_weights.size()) == n;
    s.pesi.assign(size_t(n), 1.0);
    if (pesati) {
        for (int i = 0; i < n; ++i) {
            const double w = m_weights[size_t(i)];
            s.pesi[size_t(i)] = std::isfinite(w) && w > 0 ? w : 1.0;
        }
    }
    return s;
}

double OdDbSpline::getStartParam() const
{
    const Nurbs& s = nurbs();
    return s.punti.empty() ? 0 : s.nodi[size_t(s.p)];
}

double OdDbSpline::getEndParam() const
{
    const Nurbs& s = nurbs();
    return s.punti.empty() ? 0 : s.nodi[s.punti.size()];
}

OdGePoint3d OdDbSpline::getPointAtParam(double param) const
{
    controllaParametro(param);
    const Nurbs& s = nurbs();
    const int n = int(s.punti.size());
    if (n == 0)
        return OdGePoint3d();
    if (n == 1)
        return s.punti.front();
    const int p = s.p;
    const double lo = s.nodi[size_t(p)], hi = s.nodi[size_t(n)];
    const double t = std::min(hi, std::max(lo, param));
    // The span [k, k + 1) that holds t, the last non-empty one at the end.
    int k = int(std::upper_bound(s.nodi.begin() + p, s.nodi.begin() + n, t) - s.nodi.begin()) - 1;
    k = std::max(p, std::min(k, n - 1));
    while (k > p && !(s.nodi[size_t(k + 1)] > s.nodi[size_t(k)]))
        --k;
    struct H
    {
        double x, y, z, w;
    };
    std::vector<H> d(size_t(p + 1));
    for (int j = 0; j <= p; ++j) {
        const OdGePoint3d& c = s.punti[size_t(j + k - p)];
        const double w = s.pesi[size_t(j + k - p)];
        d[size_t(j)] = {c.x * w, c.y * w, c.z * w, w};
    }
    for (int r = 1; r <= p; ++r) {
        for (int j = p; j >= r; --j) {
            const int i = j + k - p;
            const double den = s.nodi[size_t(i + p - r + 1)] - s.nodi[size_t(i)];
            const double a = den > 0 ? (t - s.nodi[size_t(i)]) / den : 0;
            H& q = d[size_t(j)];
            const H& q0 = d[size_t(j - 1)];
            q = {(1 - a) * q0.x + a * q.x, (1 - a) * q0.y + a * q.y, (1 - a) * q0.z + a * q.z, (1 - a) * q0.w + a * q.w};
        }
    }
    const H& e = d[size_t(p)];
    return OdGePoint3d(e.x / e.w, e.y / e.w, e.z / e.w);
}
