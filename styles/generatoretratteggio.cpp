#include "styles/generatoretratteggio.h"

#include <algorithm>
#include <cmath>

#include <QtMath>

#include "styles/ctipohatchrecfill.h"

namespace {

quint64 g_calcoli = 0;

// The largest whole number a double counts up to one at a time.
constexpr double kPreciso = 4503599627370496.0; // 2^52

bool finito(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// A point of the outline in the family's frame: t along the lines, s across.
struct Vertice
{
    double t;
    double s;
};

struct Intervallo
{
    double da;
    double a;
};

// Where the line at s crosses the outline, paired odd-even. A vertex lying
// on the line (within eps, the rounding of the turned coordinates) counts
// as below it (closed false) or above it (closed true).
void incroci(const QVector<QVector<Vertice>>& giri, double s, double eps, bool closed,
             QVector<Intervallo>& out)
{
    QVector<double> xs;
    for (const QVector<Vertice>& giro : giri) {
        for (int i = 0; i < giro.size(); ++i) {
            const Vertice& a = giro.at(i);
            const Vertice& b = giro.at((i + 1) % giro.size());
            const bool sopraA = closed ? a.s >= s - eps : a.s > s + eps;
            const bool sopraB = closed ? b.s >= s - eps : b.s > s + eps;
            if (sopraA == sopraB)
                continue;
            xs.append(a.t + (s - a.s) * (b.t - a.t) / (b.s - a.s));
        }
    }
    std::sort(xs.begin(), xs.end());
    for (int i = 0; i + 1 < xs.size(); i += 2)
        out.append({xs.at(i), xs.at(i + 1)});
}

// The stretches of the line at s inside the outline. A line running along
// an edge belongs to the area: taking both readings of the vertices on it
// keeps the edge, and drops the lone points where a line only grazes.
QVector<Intervallo> dentro(const QVector<QVector<Vertice>>& giri, double s, double eps)
{
    QVector<Intervallo> parti;
    incroci(giri, s, eps, false, parti);
    const bool suVertice = std::any_of(giri.cbegin(), giri.cend(), [s, eps](const QVector<Vertice>& giro) {
        return std::any_of(giro.cbegin(), giro.cend(),
                           [s, eps](const Vertice& v) { return std::fabs(v.s - s) <= eps; });
    });
    if (suVertice)
        incroci(giri, s, eps, true, parti);
    std::sort(parti.begin(), parti.end(),
              [](const Intervallo& x, const Intervallo& y) { return x.da < y.da; });
    QVector<Intervallo> uniti;
    for (const Intervallo& p : qAsConst(parti)) {
        if (!uniti.isEmpty() && p.da <= uniti.last().a)
            uniti.last().a = std::max(uniti.last().a, p.a);
        else
            uniti.append(p);
    }
    uniti.erase(std::remove_if(uniti.begin(), uniti.end(),
                               [eps](const Intervallo& p) { return !(p.a - p.da > eps); }),
                uniti.end());
    return uniti;
}

} // namespace

GeneratoreTratteggio::Motivo GeneratoreTratteggio::motivoDi(const CTipoHatchRecFill& fill)
{
    Motivo motivo;
    motivo.angolo = -qDegreesToRadians(fill.angle);
    motivo.scala = fill.scale;
    motivo.base = QPointF(fill.originPointX, fill.originPointY);
    const int lines = std::max(0, std::min(fill.numTotLine, int(fill.arrDash.size())));
    for (int i = 0; i < lines; ++i) {
        const CTipoHatchRecFill::tipoDiagScalFill& line = fill.arrDash.at(i);
        Famiglia famiglia;
        famiglia.angolo = -qDegreesToRadians(line.angle);
        famiglia.base = QPointF(line.baseX, line.baseY);
        famiglia.offset = QPointF(line.offsetX, line.offsetY);
        const int pairs = std::max(0, std::min(int(line.nDash), 3));
        for (int k = 0; k < 2 * pairs; ++k)
            famiglia.tratti.append(line.dash[k]);
        motivo.famiglie.append(famiglia);
    }
    return motivo;
}

QVector<QLineF> GeneratoreTratteggio::segmenti(const Motivo& motivo, const QPolygonF& outline)
{
    return segmenti(motivo, QVector<QPolygonF>{outline});
}

QVector<QLineF> GeneratoreTratteggio::segmenti(const Motivo& motivo, const QVector<QPolygonF>& outlines,
                                               bool* troncato)
{
    ++g_calcoli;
    if (troncato)
        *troncato = false;
    QVector<QLineF> out;
    const double S = motivo.scala;
    QVector<QPolygonF> rings;
    for (const QPolygonF& ring : outlines) {
        if (ring.size() >= 3)
            rings.append(ring);
    }
    const auto ringFinito = [](const QPolygonF& ring) {
        return std::all_of(ring.cbegin(), ring.cend(), finito);
    };
    if (rings.isEmpty() || !std::all_of(rings.cbegin(), rings.cend(), ringFinito) || !std::isfinite(S)
        || S == 0 || !std::isfinite(motivo.angolo) || !finito(motivo.base))
        return out;
    const double cosA = std::cos(motivo.angolo);
    const double sinA = std::sin(motivo.angolo);
    // One budget for the whole pattern: a pattern of many dense families
    // would otherwise take a family's worth of work many times over.
    double incrociRestanti = kMaxIncroci;
    double segmentiRestanti = std::min<double>(kMaxSegmenti, motivo.massimoSegmenti);
    for (const Famiglia& f : motivo.famiglie) {
        const double phi = f.angolo + motivo.angolo;
        if (!std::isfinite(phi) || !finito(f.base) || !finito(f.offset))
            continue;
        const QPointF d(std::cos(phi), std::sin(phi));
        const QPointF n(-d.y(), d.x());
        // The base point follows the overall rotation and scale; the offset
        // is measured in the line's own frame, as pattern files give it.
        const QPointF b = f.base * S;
        const QPointF base = motivo.base + QPointF(b.x() * cosA - b.y() * sinA, b.x() * sinA + b.y() * cosA);
        const QPointF off = (d * f.offset.x() + n * f.offset.y()) * S;
        const double step = QPointF::dotProduct(off, n);
        const double along = QPointF::dotProduct(off, d);
        const double s0 = QPointF::dotProduct(base, n);
        const double t0 = QPointF::dotProduct(base, d);
        if (!std::isfinite(step) || !std::isfinite(along) || !std::isfinite(s0) || !std::isfinite(t0))
            continue;

        QVector<QVector<Vertice>> giri;
        double smin = HUGE_VAL, smax = -HUGE_VAL, tmin = HUGE_VAL, tmax = -HUGE_VAL;
        for (const QPolygonF& ring : qAsConst(rings)) {
            QVector<Vertice> giro;
            giro.reserve(ring.size());
            for (const QPointF& p : ring) {
                const Vertice v{QPointF::dotProduct(p, d), QPointF::dotProduct(p, n)};
                smin = std::min(smin, v.s);
                smax = std::max(smax, v.s);
                tmin = std::min(tmin, v.t);
                tmax = std::max(tmax, v.t);
                giro.append(v);
            }
            giri.append(giro);
        }

        const double eps = 1e-9 * std::max({smax - smin, tmax - tmin, 1.0});
        // The lines base + k * offset that meet the outline, a line on its
        // edge included.
        double k0 = 0, k1 = 0;
        if (step != 0) {
            k0 = std::ceil((step > 0 ? smin - eps - s0 : smax + eps - s0) / step);
            k1 = std::floor((step > 0 ? smax + eps - s0 : smin - eps - s0) / step);
        } else if (s0 < smin - eps || s0 > smax + eps) {
            continue;
        }
        // Past kPreciso the numbers no longer tell one line, or one dash,
        // from the next: a spacing that small lays nothing.
        if (!(k1 >= k0) || !(std::fabs(k0) <= kPreciso) || !(std::fabs(k1) <= kPreciso))
            continue;
        if (k1 - k0 >= kMaxLinee) {
            if (troncato)
                *troncato = true;
            continue;
        }

        QVector<double> tratti;
        double periodo = 0;
        bool finiti = true;
        for (double v : f.tratti) {
            tratti.append(v * S);
            periodo += std::fabs(v * S);
            finiti = finiti && std::isfinite(v * S);
        }
        if (!finiti || !std::isfinite(periodo))
            continue;
        const bool tratteggiata = !tratti.isEmpty() && periodo > 0;
        const double lines = k1 - k0 + 1;
        int vertices = 0;
        for (const QPolygonF& ring : qAsConst(rings))
            vertices += ring.size();
        const double incroci = lines * vertices;
        const double pezzi = tratteggiata ? lines * ((tmax - tmin) / periodo + 1) * tratti.size() : lines;
        if (incroci > incrociRestanti || pezzi > segmentiRestanti) {
            if (troncato)
                *troncato = true;
            continue;
        }
        incrociRestanti -= incroci;
        segmentiRestanti -= pezzi;

        const auto punto = [&](double t, double s) { return d * t + n * s; };
        for (double k = k0; k <= k1; ++k) {
            const double s = s0 + k * step;
            const QVector<Intervallo> parti = dentro(giri, s, eps);
            if (!tratteggiata) {
                for (const Intervallo& p : parti)
                    out.append(QLineF(punto(p.da, s), punto(p.a, s)));
                continue;
            }
            // The dashes start at the line's own base point, which the
            // offset's part along the line moves from one line to the next.
            const double origine = t0 + k * along;
            for (const Intervallo& p : parti) {
                const double m0 = std::floor((p.da - origine) / periodo);
                if (!(std::fabs(m0) <= kPreciso) || !(std::fabs((p.a - origine) / periodo) <= kPreciso))
                    continue;
                for (double m = m0;; ++m) {
                    double u = origine + m * periodo;
                    if (u > p.a)
                        break;
                    for (double v : qAsConst(tratti)) {
                        const double len = std::fabs(v);
                        if (v > 0) {
                            const double a = std::max(u, p.da);
                            const double e = std::min(u + len, p.a);
                            if (e - a > eps)
                                out.append(QLineF(punto(a, s), punto(e, s)));
                        } else if (v == 0 && u >= p.da - eps && u <= p.a + eps) {
                            const QPointF at = punto(u, s);
                            out.append(QLineF(at, at));
                        }
                        u += len;
                    }
                }
            }
        }
    }
    return out;
}

quint64 GeneratoreTratteggio::calcoli()
{
    return g_calcoli;
}
