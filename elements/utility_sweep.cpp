// The sweep of a section along an outline that stands in a vertical plane.

#include "core/utility.h"

#include <vector>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/rigagridqobject.h"
#include "elements/ctiposolspezrec.h"
#include "document/vista3d.h"
#include "scene/scene.h"

namespace {

// The direction of one edge of the outline in its plane; zero for an edge
// of no length.
struct Lato
{
    double ux = 0;
    double uy = 0;
    double c = 0;
};

bool paralleli(const Lato& a, const Lato& b)
{
    // The outline is flat: the slopes of both edges are 0.
    return std::fabs(a.ux - b.ux) < 1e-8 && std::fabs(a.uy - b.uy) < 1e-8;
}

class Tubo
{
public:
    Tubo(const QPolygonF& profile, const QPolygonF& outline, bool closed)
        : m_n(outline.size())
        , m_closed(closed)
    {
        for (const QPointF& p : outline)
            m_vertici.push_back({p.x(), -p.y(), 0});
        for (const QPointF& p : profile) {
            m_a.push_back(p.x());
            m_b.push_back(-p.y());
        }
        for (int k = 0; k < m_n; ++k) {
            const tPunto& p = m_vertici[size_t(k)];
            const tPunto& q = m_vertici[size_t((k + 1) % m_n)];
            Lato e;
            const float length = float(utility::DistanzaPtPtDbl(QPointF(p.x, p.y), QPointF(q.x, q.y)));
            if (length > 0.0f) {
                e.ux = (q.x - p.x) / double(length);
                e.uy = (q.y - p.y) / double(length);
                e.c = 1;
            }
            m_lati.push_back(e);
        }
        m_precedente.resize(m_a.size());
        m_corrente.resize(m_a.size());
        m_successivo.resize(m_a.size());
    }

    // The section at outline vertex k, square to the edge e.
    tPunto poni(size_t v, int k, int e) const
    {
        const tPunto& p = m_vertici[size_t((k + m_n) % m_n)];
        const Lato& l = m_lati[size_t((e + m_n) % m_n)];
        return {p.x + m_a[v] * l.uy, p.y - m_a[v] * l.ux, p.z + m_b[v] * l.c};
    }

    // The ring of outline vertex k, one point per section vertex.
    void anello(int k, std::vector<tPunto>& ring)
    {
        const size_t m = m_a.size();
        ring.resize(m);
        if (!m_closed && (k == 0 || k == m_n - 1)) {
            const int e = k == 0 ? 0 : m_n - 2;
            for (size_t v = 0; v < m; ++v)
                ring[v] = poni(v, k, e);
            return;
        }
        const int in = k - 1;
        const int out = k;
        // The first vertex of a closed outline keeps to its outgoing edge.
        const int proprio = k == 0 ? out : in;
        if (paralleli(m_lati[size_t((in + m_n) % m_n)], m_lati[size_t(out)])) {
            for (size_t v = 0; v < m; ++v)
                ring[v] = poni(v, k, proprio);
            return;
        }
        for (size_t v = 0; v < m; ++v) {
            m_precedente[v] = poni(v, k - 1, in);
            m_corrente[v] = poni(v, k, in);
            m_successivo[v] = poni(v, k + 1, out);
            if (!utility::TrovaIntersezione(m_precedente[v], m_corrente[v], poni(v, k, out), m_successivo[v],
                                            ring[v]))
                ring[v] = poni(v, k, proprio);
        }
    }

private:
    int m_n;
    bool m_closed;
    std::vector<tPunto> m_vertici;
    std::vector<Lato> m_lati;
    std::vector<double> m_a;
    std::vector<double> m_b;
    // The section placed on the incoming edge at the previous and current
    // vertex, and on the outgoing edge at the next one.
    std::vector<tPunto> m_precedente;
    std::vector<tPunto> m_corrente;
    std::vector<tPunto> m_successivo;
};

RigaGridQObject* riga(const std::vector<tPunto>& ring, bool profileClosed)
{
    auto* row = new RigaGridQObject;
    for (const tPunto& p : ring) {
        row->poly.append(QPointF(p.x, p.z));
        row->zgrid.append(p.y);
    }
    if (profileClosed && !ring.empty()) {
        row->poly.append(QPointF(ring.front().x, ring.front().z));
        row->zgrid.append(ring.front().y);
    }
    return row;
}

} // namespace

CTipoMeshRec* utility::CreaTubaggioVerticale(QPolygonF profile, CTipoSolSpezRec* path, Documento* win,
                                             bool smussaMesh)
{
    if (!path || !win || !win->defaultMesh())
        return nullptr;
    const QPolygonF outline = path->polygon();
    const int n = outline.size();
    const int m = profile.size();
    // No edge to follow, or nothing to sweep.
    if (n < 2 || m < 1)
        return nullptr;
    const bool closed = path->chiuso();
    const bool profileClosed = m > 1 && profile.first() == profile.last();

    auto* mesh = new CTipoMeshRec(win->defaultMesh(), win->currentLayer());
    mesh->m_tipoMesh = kGridMesh;
    // Only the settings of the prototype: none of its points.
    qDeleteAll(mesh->m_rigaGrid);
    mesh->m_rigaGrid.clear();
    qDeleteAll(mesh->triMesh);
    mesh->triMesh.clear();
    mesh->vertici.clear();
    mesh->ztry.clear();
    mesh->uv.clear();
    mesh->numPartiY = n + (closed ? 1 : 0);
    mesh->numPartiX = m + (profileClosed ? 1 : 0);
    mesh->smussaSuperficie = smussaMesh;

    Tubo tubo(profile, outline, closed);
    std::vector<tPunto> ring;
    for (int k = 0; k < n; ++k) {
        tubo.anello(k, ring);
        mesh->m_rigaGrid.append(riga(ring, profileClosed));
    }
    if (closed) {
        tubo.anello(0, ring);
        mesh->m_rigaGrid.append(riga(ring, profileClosed));
    }

    mesh->setPos(path->pos().x(), 0);
    mesh->setMeshQuota(-path->pos().y());
    mesh->setMyDocument(win);
    mesh->addHandles();
    mesh->createSelectionPolygon();
    if (Scene* scene = win->scene()) {
        scene->setzValueMassimo(scene->zValueMassimo() + 0.1);
        mesh->setZValue(scene->zValueMassimo());
    }
    mesh->setIndexFill(0, bitmap);
    if (mesh->vista3D()->presente())
        mesh->add3D();
    mesh->setFlag(QGraphicsItem::ItemIsSelectable, true);
    mesh->setFlag(QGraphicsItem::ItemIsMovable, true);
    return mesh;
}
