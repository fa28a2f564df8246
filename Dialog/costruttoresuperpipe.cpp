/*
 * Sweeps drawn sections along the outline of one 3D polygon. scegli sorts a selection into that
 * polygon and its sections. CreaTubaggio then copies the outline once into m_percorso, m_chiuso
 * and m_quota, and creaTubo reads these for each section. There Tubo yields one ring of points per
 * outline vertex, and the rings become the rows of a grid mesh. With caps, the elements come out
 * as first cap, tube, last cap.
 */
#include "Dialog/costruttoresuperpipe.h"

#include "document/documento.h"
#include "elements/contorni2d.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "elements/tubo.h"
#include "scene/scene.h"

CostruttoreSuperPipe::CostruttoreSuperPipe(Documento* win, const ParametriSuperPipe& parametri)
    : CostruttoreTubi(win)
    , m_p(parametri)
{
}

bool CostruttoreSuperPipe::sezioneDi(QGraphicsItem* item, Sezione& sezione)
{
    return Contorni2D::di(item, Contorni2D::Poligono::ComeViene, sezione);
}

bool CostruttoreSuperPipe::scegli(const QList<QGraphicsItem*>& items, CTipoSolSpezRec*& path,
                                  QList<QGraphicsItem*>& sections)
{
    path = nullptr;
    sections.clear();
    int solids = 0;
    Sezione sezione;
    for (QGraphicsItem* item : items) {
        // A polygon still in 2D is not the path and falls through to the section test; a 3D one is
        // never taken as a section.
        auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
        if (polygon && polygon->tipo3D() != dueDim) {
            ++solids;
            path = polygon;
        } else if (sezioneDi(item, sezione)) {
            sections << item;
        }
    }
    if (solids == 1 && !sections.isEmpty())
        return true;
    // With two solids path holds the last one found, so both outputs are emptied and a caller
    // never gets half a choice.
    path = nullptr;
    sections.clear();
    return false;
}

void CostruttoreSuperPipe::CreaTubaggio(CTipoSolSpezRec* path, const QList<QGraphicsItem*>& sections)
{
    ricomincia();
    if (!win || !path)
        return;
    // The outline where the slab shows, moved or not, on its own height.
    const QPolygonF outline = path->mapToScene(path->polygon());
    m_percorso.clear();
    m_percorso.reserve(size_t(outline.size()));
    // Vertices beyond the end of mz stand at height 0.
    for (int k = 0; k < outline.size(); ++k)
        m_percorso.push_back({outline.at(k).x(), outline.at(k).y(), k < path->mz.size() ? path->mz.at(k) : 0.0});
    m_chiuso = path->chiuso();
    m_quota = path->quota;
    // No edge to follow.
    if (m_percorso.size() < 2)
        return;
    Sezione sezione;
    // sezione is refilled for each item; an empty outline is skipped because creaTubo reads the
    // front of a closed section's ring.
    for (QGraphicsItem* item : sections)
        if (sezioneDi(item, sezione) && !sezione.punti.isEmpty())
            creaTubo(sezione);
}

void CostruttoreSuperPipe::creaTubo(const Sezione& sezione)
{
    // The point of the section that travels along the outline: the local
    // origin when it is on, the sheet's otherwise.
    const QPointF origin =
        win->gPOX.origineLocale ? QPointF(win->gPOF.origLocX, win->gPOF.origLocY) : QPointF();
    std::vector<QPointF> ab;
    ab.reserve(size_t(sezione.punti.size()));
    // The sheet's y grows downwards: a point drawn above the origin rides
    // above the outline.
    for (const QPointF& p : sezione.punti)
        ab.emplace_back(p.x() - origin.x(), origin.y() - p.y());
    const int n = int(m_percorso.size());
    // ab is moved away here, so later counts come from sezione.punti.
    const Tubo tubo(m_percorso, std::move(ab), m_chiuso,
                    m_p.perpendicolare ? Tubo::Posa::Perpendicolare : Tubo::Posa::Verticale,
                    Tubo::Ripiego::Uscente);
    std::vector<std::vector<tPunto>> rings(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        tubo.anello(k, rings[size_t(k)]);
    // A closed outline has no ends, so chiusure counts only on an open one.
    const bool caps = !m_chiuso && m_p.chiusure;
    if (caps)
        CreaTappo(rings.front());

    auto* mesh = new CTipoMeshRec(win->currentLayer(), nullptr, kGridMesh);
    mesh->m_tipoMesh = kGridMesh;
    mesh->setMyDocument(win);
    qDeleteAll(mesh->m_rigaGrid);
    mesh->m_rigaGrid.clear();
    const int m = sezione.punti.size();
    // A closed outline repeats its first ring as the last row, and a closed section its first
    // point in each row: 4 vertices and 6 points, both closed, give 5 rows of 7.
    mesh->numPartiY = n + (m_chiuso ? 1 : 0);
    mesh->numPartiX = m + (sezione.chiuso ? 1 : 0);
    mesh->smussaSuperficie = m_p.smussa;
    const auto riga = [&](const std::vector<tPunto>& ring) {
        auto* row = new RigaGridQObject;
        row->poly.reserve(mesh->numPartiX);
        row->zgrid.reserve(mesh->numPartiX);
        for (const tPunto& p : ring) {
            row->poly.append(QPointF(p.x, p.y));
            row->zgrid.append(p.z);
        }
        if (sezione.chiuso) {
            row->poly.append(QPointF(ring.front().x, ring.front().y));
            row->zgrid.append(ring.front().z);
        }
        mesh->m_rigaGrid.append(row);
    };
    mesh->m_rigaGrid.reserve(mesh->numPartiY);
    for (const std::vector<tPunto>& ring : rings)
        riga(ring);
    if (m_chiuso)
        riga(rings.front());
    // The tube stands on the outline's own height, as its caps do.
    mesh->setMeshQuota(m_quota);
    mesh->setIndexFill(0, bitmap);
    mesh->setColoreArea(sezione.area);
    // The mesh joins once its rows are in, because aggiungi also makes its grips and selection
    // outline.
    aggiungi(mesh);

    if (caps)
        CreaTappo(rings.back());
}

// Splits a ring into plan points and matching heights; m_quota is passed apart and not added to
// them.
void CostruttoreSuperPipe::CreaTappo(const std::vector<tPunto>& ring)
{
    QPolygonF plan;
    QVector<qreal> heights;
    plan.reserve(int(ring.size()));
    heights.reserve(int(ring.size()));
    for (const tPunto& p : ring) {
        plan << QPointF(p.x, p.y);
        heights << p.z;
    }
    creaTappo(plan, heights, m_quota);
}

