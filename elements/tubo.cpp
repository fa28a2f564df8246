/*
 * Works out where each point of a section falls at each vertex of a path. The constructor finds
 * every edge's plan direction and slope once; poni places one section point for one edge, and
 * anello builds a vertex's ring from it, meeting the lines the same point follows along the
 * incoming and outgoing edges.
 */
#include "elements/tubo.h"

#include <cmath>

#include "core/utility.h"

Tubo::Tubo(std::vector<tPunto> path, std::vector<QPointF> section, bool closed, Posa posa, Ripiego ripiego)
    : m_vertici(std::move(path))
    , m_sezione(std::move(section))
    , m_chiuso(closed)
    , m_posa(posa)
    , m_ripiego(ripiego)
{
    const int n = vertici();
    m_lati.resize(m_vertici.size());
    // The last edge runs back to vertex 0 even on an open path, where anello does not use it.
    for (int k = 0; k < n; ++k) {
        const tPunto& p = m_vertici[size_t(k)];
        const tPunto& q = m_vertici[size_t(giro(k + 1))];
        Lato& e = m_lati[size_t(k)];
        // Plan lengths are measured the drawing's way, in single precision.
        const float length = float(utility::DistanzaPtPtDbl(QPointF(p.x, p.y), QPointF(q.x, q.y)));
        if (length > 0.0f) {
            e.ux = (q.x - p.x) / double(length);
            e.uy = (q.y - p.y) / double(length);
        }
        const double dz = q.z - p.z;
        const double slope = std::sqrt(double(length) * double(length) + dz * dz);
        if (slope > 0) {
            e.s = dz / slope;
            e.c = double(length) / slope;
        }
    }
}

int Tubo::giro(int i) const
{
    const int n = vertici();
    // The second remainder takes care of negative indices: with 4 vertices, -1 gives 3 and 4 gives
    // 0.
    return n > 0 ? ((i % n) + n) % n : 0;
}

bool Tubo::paralleli(const Lato& a, const Lato& b)
{
    return std::fabs(a.ux - b.ux) < 1e-8 && std::fabs(a.uy - b.uy) < 1e-8 && std::fabs(a.s - b.s) < 1e-8;
}

tPunto Tubo::poni(size_t v, int k, int e) const
{
    const tPunto& p = m_vertici[size_t(giro(k))];
    const Lato& l = m_lati[size_t(giro(e))];
    const double a = m_sezione[v].x();
    const double b = m_sezione[v].y();
    double up = b;
    double back = 0;
    if (m_posa == Posa::Perpendicolare) {
        // On an edge rising 3 over a plan length of 4, c is 0.8 and s is 0.6: a point with b = 10
        // goes up 8 and back 6 along the edge's plan direction.
        up = b * l.c;
        back = b * l.s;
    }
    return {p.x + a * l.uy - back * l.ux, p.y - a * l.ux - back * l.uy, p.z + up};
}

void Tubo::anello(int k, std::vector<tPunto>& ring) const
{
    const size_t m = m_sezione.size();
    const int n = vertici();
    ring.resize(m);
    if (n < 2)
        return;
    if (!m_chiuso && (k == 0 || k == n - 1)) {
        const int e = k == 0 ? 0 : n - 2;
        for (size_t v = 0; v < m; ++v)
            ring[v] = poni(v, k, e);
        return;
    }
    const int in = giro(k - 1);
    const int out = giro(k);
    // The first vertex of a closed path keeps to its outgoing edge.
    const int proprio = k == 0 ? out : in;
    // Lines along parallel edges have no single crossing, so the section is placed square on one
    // edge.
    if (paralleli(m_lati[size_t(in)], m_lati[size_t(out)])) {
        for (size_t v = 0; v < m; ++v)
            ring[v] = poni(v, k, proprio);
        return;
    }
    const int ripiego = m_ripiego == Ripiego::Uscente ? out : proprio;
    for (size_t v = 0; v < m; ++v) {
        const tPunto precedente = poni(v, k - 1, in);
        const tPunto corrente = poni(v, k, in);
        const tPunto uscente = poni(v, k, out);
        const tPunto successivo = poni(v, k + 1, out);
        if (!utility::TrovaIntersezione(precedente, corrente, uscente, successivo, ring[v]))
            ring[v] = poni(v, k, ripiego);
    }
}
