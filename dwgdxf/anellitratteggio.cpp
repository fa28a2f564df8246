#include "anellitratteggio.h"

#include <algorithm>
#include <cmath>

#include "contestoconversione.h"
#include "core/streamio.h"
#include "platform/dwgkit/oddbentities.h"
#include "polilineacampionata.h"

namespace {
constexpr double kPasso = 5 * M_PI / 180;

QPointF inPianta(double x, double y, double scala)
{
    return QPointF(x * scala, -y * scala);
}

bool stessoPunto(QPointF a, QPointF b)
{
    const auto vicini = [](double u, double v) {
        return std::fabs(u - v) <= 1e-9 * std::max({1.0, std::fabs(u), std::fabs(v)});
    };
    return vicini(a.x(), b.x()) && vicini(a.y(), b.y());
}

// The sweep of an arc edge from its start to its end parameter, in (0, 2π]:
// an edge that comes back to its start is a whole turn.
double ampiezza(double a0, double a1)
{
    const double d = a1 - a0;
    if (!std::isfinite(d))
        return 0;
    if (d >= 2 * M_PI)
        return 2 * M_PI;
    double r = std::fmod(d, 2 * M_PI);
    if (r <= 0)
        r += 2 * M_PI;
    return r;
}

// The points of an arc or elliptical arc edge after its start: the curve at
// parameter t is centre + cos t · u + sin t · v, clockwise edges turned
// back (the file keeps their angles mirrored).
void lungoArco(QPolygonF& out, double scala, const OdGePoint2d& c, const OdGeVector3d& u,
               const OdGeVector3d& v, double a0, double a1, bool ccw)
{
    const double d = ampiezza(a0, a1);
    if (!(d > 0))
        return;
    const int n = std::max(1, int(std::ceil(d / kPasso - 1e-9)));
    const double verso = ccw ? 1 : -1;
    for (int k = 1; k <= n; ++k) {
        const double t = a0 + d * k / n;
        const double ct = std::cos(t), st = verso * std::sin(t);
        out << inPianta(c.x + ct * u.x + st * v.x, c.y + ct * u.y + st * v.y, scala);
    }
}

QPointF inizioArco(const OdGePoint2d& c, const OdGeVector3d& u, const OdGeVector3d& v, double a0, bool ccw,
                   double scala)
{
    const double ct = std::cos(a0), st = (ccw ? 1 : -1) * std::sin(a0);
    return inPianta(c.x + ct * u.x + st * v.x, c.y + ct * u.y + st * v.y, scala);
}

// A spline edge as the spline entity traces it: its start, then ten steps
// to a control point (to a fit point when it has none).
void lungoSpline(QPolygonF& out, double scala, const OdDbHatchEdge& e, bool withStart)
{
    std::vector<OdGePoint3d> control, fit;
    control.reserve(e.controlPoints.size());
    for (const OdGePoint2d& p : e.controlPoints)
        control.emplace_back(p.x, p.y, 0);
    for (const OdGePoint2d& p : e.fitPoints)
        fit.emplace_back(p.x, p.y, 0);
    if (control.empty() && fit.empty())
        return;
    auto spline = OdDbSpline::createObject();
    spline->setNurbsData(e.degree, e.rational, false, e.periodic, control, e.knots, e.weights);
    spline->setFitData(fit);
    const int n = std::max(1, int(control.empty() ? fit.size() : control.size()));
    const double p0 = spline->getStartParam(), p1 = spline->getEndParam();
    const auto metti = [&](const OdGePoint3d& q) { out << inPianta(q.x, q.y, scala); };
    if (withStart)
        metti(spline->getStartPoint());
    const double h = (p1 - p0) / (10.0 * n);
    if (h > 0 && std::isfinite(h)) {
        for (int k = 1; k < 10 * n; ++k)
            metti(spline->getPointAtParam(p0 + h * k));
    }
    metti(spline->getEndPoint());
}
} // namespace

QPolygonF AnelliTratteggio::punti(const OdDbHatchLoop& loop, double scala)
{
    QPolygonF out;
    if (loop.isPolyline()) {
        if (loop.vertices.empty())
            return out;
        std::vector<OdGePoint2d> v = loop.vertices;
        // An open path that ends where it starts is closed by that point.
        if (!loop.closed && v.size() > 1 && v.front().x == v.back().x && v.front().y == v.back().y)
            v.pop_back();
        auto poly = OdDbPolyline::createObject();
        for (size_t i = 0; i < v.size(); ++i)
            poly->addVertexAt(int(i), v[i], i < loop.bulges.size() ? loop.bulges[i] : 0.0);
        poly->setClosed(true);
        const int n = poly->numVerts();
        const OdDbPolyline* p = poly.get();
        out = PolilineaCampionata(
                  p, [p, n](int i) { return i >= 0 && i < n ? p->getBulgeAt(i) : 0.0; }, false, scala)
                  .punti;
    } else {
        for (size_t k = 0; k < loop.edges.size(); ++k) {
            const OdDbHatchEdge& e = loop.edges[k];
            const bool primo = out.isEmpty();
            switch (e.type) {
            case OdDbHatchEdge::kLine:
                if (primo)
                    out << inPianta(e.start.x, e.start.y, scala);
                out << inPianta(e.end.x, e.end.y, scala);
                break;
            case OdDbHatchEdge::kCirArc: {
                const OdGeVector3d u(e.radius, 0, 0), v(0, e.radius, 0);
                if (primo)
                    out << inizioArco(e.center, u, v, e.startAngle, e.counterClockwise, scala);
                lungoArco(out, scala, e.center, u, v, e.startAngle, e.endAngle, e.counterClockwise);
                break;
            }
            case OdDbHatchEdge::kEllArc: {
                const OdGeVector3d u(e.majorAxis.x, e.majorAxis.y, 0);
                const OdGeVector3d v(-e.majorAxis.y * e.ratio, e.majorAxis.x * e.ratio, 0);
                if (primo)
                    out << inizioArco(e.center, u, v, e.startAngle, e.counterClockwise, scala);
                lungoArco(out, scala, e.center, u, v, e.startAngle, e.endAngle, e.counterClockwise);
                break;
            }
            case OdDbHatchEdge::kSpline:
                lungoSpline(out, scala, e, primo);
                break;
            }
        }
    }
    if (out.size() > 1 && stessoPunto(out.first(), out.last()))
        out.removeLast();
    return out;
}

AnelliTratteggio::AnelliTratteggio(const OdDbHatch* hatch, double scala)
{
    const int n = hatch->numLoops();
    for (int i = 0; i < n; ++i) {
        const OdDbHatchLoop& loop = hatch->getLoopAt(i);
        // A loop with nothing in it encloses nothing.
        if (loop.isPolyline() ? loop.vertices.empty() : loop.edges.empty())
            continue;
        Anello a;
        a.punti = punti(loop, scala);
        if (a.punti.size() < 2 || !StreamIO::misureValide(a.punti))
            continue;
        anelli.append(a);
    }
    annida();
}

void AnelliTratteggio::annida()
{
    const int n = anelli.size();
    if (n < 2)
        return;
    QVector<QRectF> box(n);
    for (int i = 0; i < n; ++i)
        box[i] = anelli.at(i).punti.boundingRect();
    // How many loops hold each one, and the innermost of them: the holder
    // held by the most others.
    QVector<int> quanti(n, 0), dentro(n, -1);
    QVector<QVector<int>> contenitori(n);
    for (int i = 0; i < n; ++i) {
        const QPointF p = anelli.at(i).punti.first();
        for (int j = 0; j < n; ++j) {
            if (j == i || anelli.at(j).punti.size() < 3 || !box.at(j).contains(box.at(i)))
                continue;
            if (anelli.at(j).punti.containsPoint(p, Qt::OddEvenFill))
                contenitori[i].append(j);
        }
        quanti[i] = contenitori.at(i).size();
    }
    for (int i = 0; i < n; ++i) {
        for (int j : qAsConst(contenitori.at(i))) {
            if (dentro.at(i) < 0 || quanti.at(j) > quanti.at(dentro.at(i)))
                dentro[i] = j;
        }
    }
    // A hole needs a filled loop around it; a loop whose innermost holder is
    // itself a hole (loops that cross) is filled on its own.
    for (int i = 0; i < n; ++i) {
        const int j = dentro.at(i);
        if (quanti.at(i) % 2 == 1 && j >= 0 && quanti.at(j) % 2 == 0)
            anelli[i].foroDi = j;
    }
}
