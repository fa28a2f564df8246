#include "oddbspline.h"

#include <cmath>
#include <algorithm>

ODKIT_DEFINE_MEMBERS(OdDbSpline, OdDbCurve, "SPLINE", 36)

namespace {
OdGeVector3d per(const OdGeVector3d& v, double k)
{
    return OdGeVector3d(v.x * k, v.y * k, v.z * k);
}

OdGeVector3d piu(const OdGeVector3d& a, const OdGeVector3d& b)
{
    return OdGeVector3d(a.x + b.x, a.y + b.y, a.z + b.z);
}

OdGePoint3d spostato(const OdGePoint3d& p, const OdGeVector3d& v, double k)
{
    return OdGePoint3d(p.x + v.x * k, p.y + v.y * k, p.z + v.z * k);
}

// The fit points without a point repeated at once after itself; closed,
// without the first repeated at the end either.
std::vector<OdGePoint3d> distinti(const std::vector<OdGePoint3d>& dati, bool chiusa)
{
    std::vector<OdGePoint3d> q;
    q.reserve(dati.size());
    for (const OdGePoint3d& p : dati) {
        if (q.empty() || p != q.back())
            q.push_back(p);
    }
    if (chiusa && q.size() > 1 && q.back() == q.front())
        q.pop_back();
    return q;
}

// The chord lengths from each point to the next (the last back to the
// first when closed); false when one is zero or not finite.
bool corde(const std::vector<OdGePoint3d>& q, int spans, std::vector<double>& h)
{
    h.assign(size_t(std::max(spans, 0)), 0.0);
    double totale = 0;
    for (int i = 0; i < spans; ++i) {
        const OdGePoint3d& a = q[size_t(i)];
        const OdGePoint3d& b = q[size_t(i + 1) % q.size()];
        h[size_t(i)] = OdGeVector3d(b.x - a.x, b.y - a.y, b.z - a.z).length();
        totale += h[size_t(i)];
        if (!(h[size_t(i)] > 0))
            return false;
    }
    return spans >= 1 && std::isfinite(totale);
}

// The chord from point i to the next, per unit of its length.
OdGeVector3d corda(const std::vector<OdGePoint3d>& q, const std::vector<double>& h, int i)
{
    const OdGePoint3d& a = q[size_t(i)];
    const OdGePoint3d& b = q[size_t(i + 1) % q.size()];
    return per(OdGeVector3d(b.x - a.x, b.y - a.y, b.z - a.z), 1.0 / h[size_t(i)]);
}

// Solves the tridiagonal system a x[i-1] + b x[i] + c x[i+1] = r, by Thomas;
// a[0] and c[n - 1] are not read. b and r are spent.
std::vector<OdGeVector3d> tridiagonale(const std::vector<double>& a, std::vector<double> b, const std::vector<double>& c,
                                       std::vector<OdGeVector3d> r)
{
    const size_t m = b.size();
    for (size_t i = 1; i < m; ++i) {
        const double w = a[i] / b[i - 1];
        b[i] -= w * c[i - 1];
        r[i] = piu(r[i], per(r[i - 1], -w));
    }
    std::vector<OdGeVector3d> x(m);
    x[m - 1] = per(r[m - 1], 1.0 / b[m - 1]);
    for (size_t i = m - 1; i-- > 0;)
        x[i] = per(piu(r[i], per(x[i + 1], -c[i])), 1.0 / b[i]);
    return x;
}

// Each span from q[i] to the next as a Bezier, with the derivatives d at
// its ends: knots of multiplicity three at the fit points.
void spanBezier(const std::vector<OdGePoint3d>& q, const std::vector<OdGeVector3d>& d, const std::vector<double>& h,
                std::vector<OdGePoint3d>& punti, std::vector<double>& nodi)
{
    const int spans = int(h.size());
    punti.clear();
    nodi.assign(4, 0.0);
    double u = 0;
    for (int i = 0; i < spans; ++i) {
        const size_t j = size_t(i + 1) % q.size();
        const double k = h[size_t(i)] / 3;
        if (i == 0)
            punti.push_back(q[0]);
        punti.push_back(spostato(q[size_t(i)], d[size_t(i)], k));
        punti.push_back(spostato(q[j], d[j], -k));
        punti.push_back(q[j]);
        u += h[size_t(i)];
        for (int r = 0; r < (i + 1 < spans ? 3 : 4); ++r)
            nodi.push_back(u);
    }
}

// The C2 cubic through the fit points, by their chord lengths. A given end
// tangent fixes the direction there, a free end has no curvature.
void cubicaPerPunti(const std::vector<OdGePoint3d>& dati, OdGeVector3d t0, OdGeVector3d t1,
                    std::vector<OdGePoint3d>& punti, std::vector<double>& nodi)
{
    const std::vector<OdGePoint3d> q = distinti(dati, false);
    const int n = int(q.size()) - 1;
    std::vector<double> h;
    if (!corde(q, n, h)) {
        punti = q;
        return;
    }
    const auto unitaria = [](OdGeVector3d& t) {
        const double l = t.length();
        if (std::isfinite(l) && l > 0)
            t = per(t, 1.0 / l);
        else
            t = OdGeVector3d();
        return t != OdGeVector3d();
    };
    const bool fisso0 = unitaria(t0), fisso1 = unitaria(t1);
    // The derivative D at each point.
    const int m = n + 1;
    std::vector<double> a(size_t(m), 0.0), b(size_t(m), 0.0), c(size_t(m), 0.0);
    std::vector<OdGeVector3d> r(static_cast<size_t>(m));
    if (fisso0) {
        b[0] = 1;
        r[0] = t0;
    } else {
        b[0] = 2;
        c[0] = 1;
        r[0] = per(corda(q, h, 0), 3);
    }
    for (int i = 1; i < n; ++i) {
        const double h0 = h[size_t(i - 1)], h1 = h[size_t(i)];
        a[size_t(i)] = h1;
        b[size_t(i)] = 2 * (h0 + h1);
        c[size_t(i)] = h0;
        r[size_t(i)] = per(piu(per(corda(q, h, i - 1), h1), per(corda(q, h, i), h0)), 3);
    }
    if (fisso1) {
        b[size_t(n)] = 1;
        r[size_t(n)] = t1;
    } else {
        a[size_t(n)] = 1;
        b[size_t(n)] = 2;
        r[size_t(n)] = per(corda(q, h, n - 1), 3);
    }
    spanBezier(q, tridiagonale(a, b, c, r), h, punti, nodi);
}

// The closed C2 cubic through the fit points and back to the first, by
// their chord lengths: every point, the first too, is an inner one. Under
// three distinct points there is no closed curve: the open one.
void cubicaChiusaPerPunti(const std::vector<OdGePoint3d>& dati, std::vector<OdGePoint3d>& punti,
                          std::vector<double>& nodi)
{
    const std::vector<OdGePoint3d> q = distinti(dati, true);
    const int m = int(q.size());
    std::vector<double> h;
    if (m < 3 || !corde(q, m, h)) {
        cubicaPerPunti(q, OdGeVector3d(), OdGeVector3d(), punti, nodi);
        return;
    }
    // h[i] D[i-1] + 2 (h[i-1] + h[i]) D[i] + h[i-1] D[i+1] = 3 (h[i] s[i-1] + h[i-1] s[i]),
    // indices round the curve: cyclic, solved with Sherman and Morrison.
    std::vector<double> a(static_cast<size_t>(m)), b(static_cast<size_t>(m)), c(static_cast<size_t>(m));
    std::vector<OdGeVector3d> r(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i) {
        const int prima = (i + m - 1) % m;
        const double h0 = h[size_t(prima)], h1 = h[size_t(i)];
        a[size_t(i)] = h1;
        b[size_t(i)] = 2 * (h0 + h1);
        c[size_t(i)] = h0;
        r[size_t(i)] = per(piu(per(corda(q, h, prima), h1), per(corda(q, h, i), h0)), 3);
    }
    const double alfa = c[size_t(m - 1)], beta = a[0];
    const double gamma = -b[0];
    std::vector<double> bb = b;
    bb[0] -= gamma;
    bb[size_t(m - 1)] -= alfa * beta / gamma;
    const std::vector<OdGeVector3d> x = tridiagonale(a, bb, c, r);
    std::vector<OdGeVector3d> u(static_cast<size_t>(m));
    u[0] = OdGeVector3d(gamma, gamma, gamma);
    u[size_t(m - 1)] = OdGeVector3d(alfa, alfa, alfa);
    const std::vector<OdGeVector3d> z = tridiagonale(a, bb, c, u);
    const auto fattore = [&](double x0, double xn, double z0, double zn) {
        return (x0 + beta * xn / gamma) / (1 + z0 + beta * zn / gamma);
    };
    const OdGeVector3d f(fattore(x[0].x, x[size_t(m - 1)].x, z[0].x, z[size_t(m - 1)].x),
                         fattore(x[0].y, x[size_t(m - 1)].y, z[0].y, z[size_t(m - 1)].y),
                         fattore(x[0].z, x[size_t(m - 1)].z, z[0].z, z[size_t(m - 1)].z));
    std::vector<OdGeVector3d> d(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i)
        d[size_t(i)] = OdGeVector3d(x[size_t(i)].x - f.x * z[size_t(i)].x, x[size_t(i)].y - f.y * z[size_t(i)].y,
                                    x[size_t(i)].z - f.z * z[size_t(i)].z);
    spanBezier(q, d, h, punti, nodi);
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
        // A closed one comes back to its first point along the curve, not
        // along the chord its polygon would close with.
        if (isClosed())
            cubicaChiusaPerPunti(m_fit, s.punti, s.nodi);
        else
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
