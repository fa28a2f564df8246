#include "oddbspline.h"

#include <cmath>
#include <algorithm>

ODKIT_DEFINE_MEMBERS(OdDbSpline, OdDbCurve, "SPLINE", 36)

namespace {
// The C2 cubic through the fit points, by their chord lengths, each span as
// a Bezier: knots of multiplicity three at the fit points. A given end
// tangent fixes the direction there, a free end has no curvature.
void cubicaPerPunti(const std::vector<OdGePoint3d>& dati, OdGeVector3d t0, OdGeVector3d t1,
                    std::vector<OdGePoint3d>& punti, std::vector<double>& nodi)
{
    std::vector<OdGePoint3d> q;
    q.reserve(dati.size());
    for (const OdGePoint3d& p : dati) {
        if (q.empty() || p != q.back())
            q.push_back(p);
    }
    const int n = int(q.size()) - 1;
    std::vector<double> u(size_t(n + 1), 0.0), h(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        const OdGeVector3d d(q[size_t(i + 1)].x - q[size_t(i)].x, q[size_t(i + 1)].y - q[size_t(i)].y,
                             q[size_t(i + 1)].z - q[size_t(i)].z);
        h[size_t(i)] = d.length();
        u[size_t(i + 1)] = u[size_t(i)] + h[size_t(i)];
    }
    bool finiti = n >= 1 && std::isfinite(u.back()) && u.back() > 0;
    for (int i = 0; finiti && i < n; ++i)
        finiti = h[size_t(i)] > 0;
    if (!finiti) {
        punti = q;
        return;
    }
    const auto unitaria = [](OdGeVector3d& t) {
        const double l = t.length();
        if (std::isfinite(l) && l > 0)
            t = OdGeVector3d(t.x / l, t.y / l, t.z / l);
        else
            t = OdGeVector3d();
        return t != OdGeVector3d();
    };
    const bool fisso0 = unitaria(t0), fisso1 = unitaria(t1);
    // The derivative D at each point: a tridiagonal system, by Thomas.
    const int m = n + 1;
    std::vector<double> a(size_t(m), 0.0), b(size_t(m), 0.0), c(size_t(m), 0.0);
    std::vector<OdGeVector3d> r(static_cast<size_t>(m));
    const auto corda = [&](int i) {
        const double k = 1.0 / h[size_t(i)];
        return OdGeVector3d((q[size_t(i + 1)].x - q[size_t(i)].x) * k, (q[size_t(i + 1)].y - q[size_t(i)].y) * k,
                            (q[size_t(i + 1)].z - q[size_t(i)].z) * k);
    };
    if (fisso0) {
        b[0] = 1;
        r[0] = t0;
    } else {
        b[0] = 2;
        c[0] = 1;
        const OdGeVector3d s0 = corda(0);
        r[0] = OdGeVector3d(3 * s0.x, 3 * s0.y, 3 * s0.z);
    }
    for (int i = 1; i < n; ++i) {
        const double h0 = h[size_t(i - 1)], h1 = h[size_t(i)];
        a[size_t(i)] = h1;
        b[size_t(i)] = 2 * (h0 + h1);
        c[size_t(i)] = h0;
        const OdGeVector3d s0 = corda(i - 1), s1 = corda(i);
        r[size_t(i)] = OdGeVector3d(3 * (h1 * s0.x + h0 * s1.x), 3 * (h1 * s0.y + h0 * s1.y), 3 * (h1 * s0.z + h0 * s1.z));
    }
    if (fisso1) {
        b[size_t(n)] = 1;
        r[size_t(n)] = t1;
    } else {
        a[size_t(n)] = 1;
        b[size_t(n)] = 2;
        const OdGeVector3d s1 = corda(n - 1);
        r[size_t(n)] = OdGeVector3d(3 * s1.x, 3 * s1.y, 3 * s1.z);
    }
    for (int i = 1; i < m; ++i) {
        const double w = a[size_t(i)] / b[size_t(i - 1)];
        b[size_t(i)] -= w * c[size_t(i - 1)];
        r[size_t(i)] = OdGeVector3d(r[size_t(i)].x - w * r[size_t(i - 1)].x, r[size_t(i)].y - w * r[size_t(i - 1)].y,
                                    r[size_t(i)].z - w * r[size_t(i - 1)].z);
    }
    std::vector<OdGeVector3d> d(static_cast<size_t>(m));
    d[size_t(n)] = OdGeVector3d(r[size_t(n)].x / b[size_t(n)], r[size_t(n)].y / b[size_t(n)], r[size_t(n)].z / b[size_t(n)]);
    for (int i = n - 1; i >= 0; --i) {
        const OdGeVector3d& e = d[size_t(i + 1)];
        d[size_t(i)] = OdGeVector3d((r[size_t(i)].x - c[size_t(i)] * e.x) / b[size_t(i)],
                                    (r[size_t(i)].y - c[size_t(i)] * e.y) / b[size_t(i)],
                                    (r[size_t(i)].z - c[size_t(i)] * e.z) / b[size_t(i)]);
    }
    const auto piu = [](const OdGePoint3d& p, const OdGeVector3d& v, double k) {
        return OdGePoint3d(p.x + v.x * k, p.y + v.y * k, p.z + v.z * k);
    };
    punti.clear();
    nodi.assign(4, 0.0);
    for (int i = 0; i < n; ++i) {
        const double k = h[size_t(i)] / 3;
        if (i == 0)
            punti.push_back(q[0]);
        punti.push_back(piu(q[size_t(i)], d[size_t(i)], k));
        punti.push_back(piu(q[size_t(i + 1)], d[size_t(i + 1)], -k));
        punti.push_back(q[size_t(i + 1)]);
        for (int j = 0; j < (i + 1 < n ? 3 : 4); ++j)
            nodi.push_back(u[size_t(i + 1)]);
    }
}
} // namespace

void OdDbSpline::getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic,
                              std::vector<OdGePoint3d>& controlPoints, std::vector<double>& knots,
                              std::vector<double>& weights) const
{
    degree = m_degree;
    rational = isRational();
    closed = isClosed();
    periodic = isPeriodic();
    controlPoints = m_control;
    knots = m_knots;
    weights = m_weights;
}

// Where the curve starts and ends: an unclamped spline's lie off its
// first and last control points.
OdGePoint3d OdDbSpline::getStartPoint() const
{
    return getPointAtParam(getStartParam());
}

OdGePoint3d OdDbSpline::getEndPoint() const
{
    return getPointAtParam(getEndParam());
}

void OdDbSpline::setNurbsData(int degree, bool rational, bool closed, bool periodic,
                              const std::vector<OdGePoint3d>& controlPoints, const std::vector<double>& knots,
                              const std::vector<double>& weights)
{
    m_degree = degree;
    m_flags = (m_flags & ~7) | (closed ? 1 : 0) | (periodic ? 2 : 0) | (rational ? 4 : 0);
    m_control = controlPoints;
    m_knots = knots;
    m_weights = rational ? weights : std::vector<double>();
    m_nurbs.reset();
}

void OdDbSpline::setFitData(const std::vector<OdGePoint3d>& fitPoints)
{
    m_fit = fitPoints;
    m_nurbs.reset();
}

void OdDbSpline::setFitTangents(const OdGeVector3d& start, const OdGeVector3d& end)
{
    m_tangenteInizio = start;
    m_tangenteFine = end;
    m_nurbs.reset();
}

const OdDbSpline::Nurbs& OdDbSpline::nurbs() const
{
    if (m_nurbs)
        return *m_nurbs;
    m_nurbs = std::make_shared<Nurbs>();
    Nurbs& s = *m_nurbs;
    const bool controllo = !m_control.empty();
    if (!controllo && m_fit.size() >= 2) {
        cubicaPerPunti(m_fit, m_tangenteInizio, m_tangenteFine, s.punti, s.nodi);
        if (s.nodi.size() == s.punti.size() + 4) {
            s.p = 3;
            s.pesi.assign(s.punti.size(), 1.0);
            return s;
        }
        s.nodi.clear();
    }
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
