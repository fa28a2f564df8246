/*
 * Turns flat drawing items into 3D tubes by sweeping a rectangle or an ellipse along their
 * contours. Crea reads a path from each item and passes it to converti, which picks the section by
 * the path's pen thickness, has the tube meshed and adds a face if the path is filled. Open paths
 * can also get a cap at each end. The vertical setting in m_p must be read alike by tube, caps and
 * face: upright, the sheet's y becomes height, otherwise the path lies flat at its own level.
 */
#include "Dialog/costruttoresuper2dto3d.h"

#include <algorithm>
#include <cmath>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "elements/tubo.h"
#include "elements/utilitymesh.h"
#include "scene/scene.h"

namespace {

// The count times the step below must make a full turn, 10 × 0.628 = 6.283, so change both
// together. The first point is not repeated at the end.
constexpr int kPuntiEllisse = 10;
constexpr double kPassoEllisse = 0.6283185307179586;

} // namespace

CostruttoreSuper2Dto3D::CostruttoreSuper2Dto3D(Documento* win, const ParametriSuper2Dto3D& parametri, int rows)
    : CostruttoreTubi(win)
    , m_p(parametri)
    , m_righe(std::clamp(rows, 1, int(ParametriSuper2Dto3D::kRighe)))
{
}

bool CostruttoreSuper2Dto3D::percorsoDi(QGraphicsItem* item, Percorso& percorso)
{
    return Contorni2D::di(item, Contorni2D::Poligono::ComeConversione, percorso);
}

bool CostruttoreSuper2Dto3D::haPercorsi(const QList<QGraphicsItem*>& items)
{
    Percorso percorso;
    return std::any_of(items.begin(), items.end(), [&](QGraphicsItem* item) { return percorsoDi(item, percorso); });
}

// The pen thickness serves as the row number. One beyond the table takes the last row: with 4
// rows, thickness 7 gives row 3.
int CostruttoreSuper2Dto3D::rigaDi(int spessore) const
{
    return std::clamp(spessore, 0, m_righe - 1);
}

QPolygonF CostruttoreSuper2Dto3D::calcExtrudePolygon(int row, bool* smooth) const
{
    // Clamped to the whole table rather than to m_righe, so a row that did not come from rigaDi
    // still indexes within it.
    const size_t i = size_t(std::clamp(row, 0, ParametriSuper2Dto3D::kRighe - 1));
    const double a = m_p.base[i] / 2;
    const double b = m_p.altezza[i] / 2;
    QPolygonF section;
    const bool ellipse = m_p.sezione[i] == ParametriSuper2Dto3D::kEllisse;
    if (ellipse) {
        for (int k = 0; k < kPuntiEllisse; ++k)
            section << QPointF(a * std::cos(k * kPassoEllisse), b * std::sin(k * kPassoEllisse));
    } else {
        section << QPointF(a, b) << QPointF(a, -b) << QPointF(-a, -b) << QPointF(-a, b);
    }
    // The caller may pass null when it only wants the outline.
    if (smooth)
        *smooth = ellipse;
    return section;
}

void CostruttoreSuper2Dto3D::Crea(const QList<QGraphicsItem*>& items)
{
    ricomincia();
    if (!win)
        return;
    Percorso percorso;
    for (QGraphicsItem* item : items)
        if (percorsoDi(item, percorso) && percorso.punti.size() >= 2)
            converti(percorso);
}

void CostruttoreSuper2Dto3D::converti(const Percorso& percorso)
{
    // These fields are rewritten for each path, so after Crea they hold the values of the last one
    // converted.
    m_p.quotaPercorso = percorso.quota;
    m_p.percorsoChiuso = percorso.chiuso;
    m_p.sezioneChiusa = true;
    m_p.perpendicolare = true;
    bool smooth = false;
    const QPolygonF section = calcExtrudePolygon(rigaDi(percorso.spessore), &smooth);
    CreaTubaggio(percorso, section, smooth);
    if (percorso.pieno)
        creaFaccia(percorso);
}

void CostruttoreSuper2Dto3D::CreaTubaggio(const Percorso& percorso, const QPolygonF& section, bool smooth)
{
    const bool upright = m_p.verticale;
    // Upright, the sheet's upward direction becomes height and the
    // section's b the depth across the plane.
    const double flip = upright ? -1 : 1;
    std::vector<tPunto> path;
    path.reserve(size_t(percorso.punti.size()));
    for (const QPointF& p : percorso.punti)
        path.push_back({p.x(), flip * p.y(), 0});
    std::vector<QPointF> ab;
    ab.reserve(size_t(section.size()));
    for (const QPointF& p : section)
        ab.emplace_back(p.x(), flip * p.y());
    // Taken before the path is moved into the Tubo, after which its size can no longer be relied
    // on.
    const int n = int(path.size());
    const Tubo tubo(std::move(path), std::move(ab), percorso.chiuso, Tubo::Posa::Perpendicolare,
                    Tubo::Ripiego::Entrante);
    std::vector<std::vector<tPunto>> rings(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        tubo.anello(k, rings[size_t(k)]);
    // Flat, every part stands on the outline's height; upright, the plane's
    // heights are the drawing's own.
    const double quota = upright ? 0 : percorso.quota;
    // A closed path has no ends to cap.
    const bool caps = !percorso.chiuso && m_p.chiusure;
    if (caps)
        CreaTappo(rings.front(), quota);

    CTipoMeshRec* prototype = win->defaultMesh();
    auto* mesh = prototype ? new CTipoMeshRec(prototype, win->currentLayer())
                           : new CTipoMeshRec(win->currentLayer(), nullptr, kGridMesh);
    mesh->m_tipoMesh = kGridMesh;
    mesh->setMyDocument(win);
    // Only the settings of the prototype: none of its points.
    UtilityMesh::senzaPunti(mesh);
    // These counts must match the rows and columns appended below. A closed path adds its first
    // ring again and each section its first point: a closed path of 4 points with an ellipse gives
    // 5 rows of 11.
    mesh->numPartiY = n + (percorso.chiuso ? 1 : 0);
    mesh->numPartiX = section.size() + 1;
    mesh->smussaSuperficie = smooth;
    const auto riga = [&](const std::vector<tPunto>& ring) {
        auto* row = new RigaGridQObject;
        row->poly.reserve(int(ring.size()) + 1);
        row->zgrid.reserve(int(ring.size()) + 1);
        // The section always closes: its first column again at the end.
        for (size_t j = 0; j <= ring.size(); ++j) {
            const tPunto& p = ring[j % ring.size()];
            // Upright, the ring's z becomes depth in plan and its y the height. Since the path's y
            // was negated on entry, a point drawn at y = -250 ends up 250 high.
            row->poly.append(upright ? QPointF(p.x, p.z) : QPointF(p.x, p.y));
            row->zgrid.append(upright ? p.y : p.z);
        }
        mesh->m_rigaGrid.append(row);
    };
    mesh->m_rigaGrid.reserve(mesh->numPartiY);
    for (const std::vector<tPunto>& ring : rings)
        riga(ring);
    if (percorso.chiuso)
        riga(rings.front());
    mesh->setPos(0, 0);
    mesh->setMeshQuota(quota);
    mesh->setIndexFill(0, bitmap);
    mesh->setColoreArea(percorso.penna);
    aggiungi(mesh);

    if (caps)
        CreaTappo(rings.back(), quota);
}

// Splits a ring into plan and heights with the same swap as the mesh rows and takes the same
// level, so the cap's corners fall on the tube's end.
void CostruttoreSuper2Dto3D::CreaTappo(const std::vector<tPunto>& ring, double quota)
{
    const bool upright = m_p.verticale;
    QPolygonF plan;
    QVector<qreal> heights;
    for (const tPunto& p : ring) {
        plan << (upright ? QPointF(p.x, p.z) : QPointF(p.x, p.y));
        heights << (upright ? p.y : p.z);
    }
    creaTappo(plan, heights, quota);
}

// Fills the contour itself, not the section. Upright, (40, -250) becomes plan point (40, 0) at
// height 250, and the level is 0 because the heights already say it all; flat, the points stay as
// drawn on the path's level.
void CostruttoreSuper2Dto3D::creaFaccia(const Percorso& percorso)
{
    QPolygonF plan;
    QVector<qreal> heights;
    for (const QPointF& p : percorso.punti) {
        // Upright the face stands in the tube's plane: along x, up by -y.
        plan << (m_p.verticale ? QPointF(p.x(), 0) : p);
        heights << (m_p.verticale ? -p.y() : 0.0);
    }
    CTipoSolSpezRec* face = nuovoPiano(plan, heights, m_p.verticale ? 0 : percorso.quota);
    face->setIndexFill(0, bitmap);
    face->setColoreArea(percorso.area);
    face->setColorItem(percorso.penna);
    aggiungi(face);
}
