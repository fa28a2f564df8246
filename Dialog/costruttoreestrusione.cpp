/*
 * Turns plan outlines into swept meshes. estrudi converts a source into a temporary polygon,
 * brings its outline into the current floor's coordinates and hands both to CreaEstrusione. That
 * has anelli compute the start and end rings, then joins them with a two-row mesh, plus caps when
 * asked. Rings and style polygon are shared through members, so CreaTappo works only after both
 * are set. Finished elements are appended to m_elementi, which grows from call to call, so one
 * builder can serve several sources.
 */
#include "Dialog/costruttoreestrusione.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

#include "core/globaliunit.h"
#include "core/streamio.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/conversionielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/utilitymesh.h"
#include "scene/deletecommand.h"
#include "scene/scene.h"

CostruttoreEstrusione::CostruttoreEstrusione(Documento* win, const ParametriEstrusione& parametri)
    : win(win)
    , m_p(parametri)
{
}

bool CostruttoreEstrusione::utilizzabile(const QGraphicsItem* item)
{
    if (!item)
        return false;
    // Element kinds are numbered from UserType, so that offset comes off before the comparison.
    const int kind = item->type() - QGraphicsItem::UserType;
    return kind == TYPE_POLYGON || kind == TYPE_SEGMENTI || kind == TYPE_ARC || kind == TYPE_CIRCLE
           || kind == TYPE_RECT;
}

bool CostruttoreEstrusione::entroMisure(const QList<QGraphicsItem*>& sources) const
{
    const double M = StreamIO::kMisuraMassima;
    const double reach = std::fabs(m_p.quota) + m_p.profondita;
    for (const QGraphicsItem* item : sources) {
        const QRectF box = item->sceneBoundingRect();
        // The coordinate farthest from the scene origin, on whichever side. With 300 here, a quota
        // of -50 and a depth of 200, the sum tested below is 550.
        const double extent = std::max({std::fabs(box.left()), std::fabs(box.right()), std::fabs(box.top()),
                                        std::fabs(box.bottom())});
        // The negated form also refuses a NaN, for which a plain "greater than" test would be
        // false and let the item pass.
        if (!(extent + reach <= M))
            return false;
    }
    return true;
}

void CostruttoreEstrusione::estrudi(QGraphicsItem* source)
{
    CTipoLucRec* floor = win ? win->currentLayer() : nullptr;
    if (!floor || !utilizzabile(source))
        return;
    CTipoSolSpezRec* derived = ConversioniElementi::itemToSol(source, 40, floor, true);
    if (!derived)
        return;
    // The polygon's points are in its own coordinates, so they go through the scene to reach the
    // floor's.
    QPolygonF profile = floor->mapFromScene(derived->mapToScene(derived->polygon()));
    // The mesh joins neighbouring columns only. Without the first point repeated at the end, the
    // side between the last and first corners would be missing.
    if (derived->chiuso() && !profile.isEmpty())
        profile.append(profile.first());
    // The build comes before the deletion because it reads colours, pen and fill from this
    // polygon.
    CreaEstrusione(profile, derived);
    // Only its outline was wanted.
    win->pushUndoCommand(new DeleteCommand(derived));
}

void CostruttoreEstrusione::anelli(const QPolygonF& profile)
{
    // When raggruppa is set the rings start from height 0 and quota plays no part in them.
    const double z0 = m_p.raggruppa ? 0 : m_p.quota;
    const double a = qDegreesToRadians(m_p.pendenza);
    const double s = std::sin(a);
    const double c = std::cos(a);
    // The depth is measured along the slope: 100 at 30 degrees moves the end ring 86.6 towards
    // negative y and raises it by 50.
    const double h = m_p.profondita * c;
    const double z1 = z0 + m_p.profondita * s;
    const int n = profile.size();
    m_inizio.resize(n);
    m_fine.resize(n);
    for (int k = 0; k < n; ++k) {
        const double x = profile.at(k).x();
        const double y = profile.at(k).y();
        // Here the profile's y axis is laid along (s, c) in y and z, at right angles to the sweep
        // direction (-c, s), so the section stays square to its path.
        if (m_p.ruota) {
            m_inizio[k] = {x, s * y, z0 + c * y};
            m_fine[k] = {x, -h + s * y, z1 + c * y};
        } else {
            // The profile stays upright whatever the slope. Since y grows down the screen, it is
            // subtracted: a point at y = -30 with z0 = 10 gets height 40.
            m_inizio[k] = {x, 0, z0 - y};
            m_fine[k] = {x, -h, z1 - y};
        }
    }
}

void CostruttoreEstrusione::CreaEstrusione(const QPolygonF& profile, CTipoSolSpezRec* style)
{
    CTipoLucRec* floor = win ? win->currentLayer() : nullptr;
    const int n = profile.size();
    if (!floor || !style || n < 2)
        return;
    m_stile = style;
    anelli(profile);
    // No sweep: the profile's own upright face.
    if (m_p.profondita <= 0) {
        CreaTappo(true);
        return;
    }
    if (m_p.chiusura)
        CreaTappo(true);

    auto* mesh = new CTipoMeshRec(win->defaultMesh(), floor);
    // The prototype's settings, none of its points.
    qDeleteAll(mesh->triMesh);
    mesh->triMesh.clear();
    mesh->vertici.clear();
    mesh->ztry.clear();
    mesh->uv.clear();
    UtilityMesh::initMesh(mesh, 0, n, 2, n);
    mesh->setMyDocument(win);
    mesh->smussaSuperficie = m_p.smussa;
    mesh->setColorItem(style->getColor());
    mesh->setColoreArea(style->coloreArea());
    mesh->setPen(style->pen());
    if (style->fill())
        mesh->setIndexFill(style->indexFill(), typefill(style->tipoFill()));
    // Row 0 is the start ring and row 1 the end ring. Column k is the same profile point in both,
    // which makes each side face follow the sweep.
    for (int k = 0; k < n; ++k) {
        UtilityMesh::setElementMesh(mesh, k, 0, QPointF(m_inizio[k].x, m_inizio[k].y), m_inizio[k].z);
        UtilityMesh::setElementMesh(mesh, k, 1, QPointF(m_fine[k].x, m_fine[k].y), m_fine[k].z);
    }
    mesh->aggiornaPos();
    if (m_maniglie)
        mesh->addHandles();
    mesh->createSelectionPolygon();
    alza(mesh);
    mesh->setSelectableMovable();
    mesh->setVisible(true);
    m_elementi.append(mesh);

    if (m_p.chiusura)
        CreaTappo(false);
}

void CostruttoreEstrusione::CreaTappo(bool first)
{
    // A copy, because the ring may be shortened and reversed below while the mesh still needs the
    // original order and count.
    QVector<Punto> ring = first ? m_inizio : m_fine;
    // The closing point of a closed profile is the polygon's own closing.
    if (ring.size() > 1 && ring.first().x == ring.last().x && ring.first().y == ring.last().y
        && ring.first().z == ring.last().z)
        ring.removeLast();
    if (ring.size() < 2)
        return;
    double area = 0;
    for (int i = 0; i < ring.size(); ++i) {
        const Punto& p = ring.at(i);
        const Punto& q = ring.at((i + 1) % ring.size());
        // Signed plan area by trapezoids: the square (0,0), (10,0), (10,10), (0,10) gives -100,
        // and the opposite order +100.
        area += (p.y + q.y) * (q.x - p.x) / 2;
    }
    // An upright start ring has y = 0 throughout, hence area 0, and keeps its order. The end ring
    // is reversed whatever its area, so the two upright caps run opposite ways round.
    if (!(first && area >= 0))
        std::reverse(ring.begin(), ring.end());

    auto* cap = new CTipoSolSpezRec(win->defaultPolygon(), win->currentLayer());
    cap->setMyDocument(win);
    cap->quota = 0;
    cap->spessoreSolaio = 0;
    cap->setChiuso(true);
    cap->setTipo3D(solaio);
    QPolygonF outline;
    QVector<qreal> heights;
    // Outline and heights are filled together, so height i belongs to corner i.
    for (const Punto& p : qAsConst(ring)) {
        outline.append(QPointF(p.x, p.y));
        heights.append(p.z);
    }
    cap->setColorItem(m_stile->getColor());
    cap->setColoreArea(m_stile->coloreArea());
    cap->setPenSpessore(m_stile->spessore());
    cap->setPen(m_stile->pen());
    cap->setBrush(m_stile->brush());
    cap->setFill(m_stile->fill());
    cap->setTratteggio(m_stile->tipoLineaIndex());
    if (m_stile->fill())
        cap->setIndexFill(m_stile->indexFill(), typefill(m_stile->tipoFill()));
    cap->setParteVisibile(0, true);
    cap->setParteVisibile(1, false);
    cap->setParteVisibile(2, true);
    // The ring's heights, not those of a slope.
    cap->setComplanare(false);
    cap->setPolygon(outline);
    cap->setArrayQuote(heights);
    cap->aggiornaPos();
    cap->createSelectionPolygon();
    if (m_maniglie)
        cap->addHandles();
    cap->setSelectableMovable();
    alza(cap);
    m_elementi.append(cap);
}

void CostruttoreEstrusione::alza(QGraphicsItem* item)
{
    if (Scene* scene = win->scene()) {
        // The scene's recorded maximum is raised first and then given to the item, so the next
        // element lands above this one.
        scene->setzValueMassimo(scene->zValueMassimo() + 0.1);
        item->setZValue(scene->zValueMassimo());
    }
}
