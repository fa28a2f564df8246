// The arc tool: by centre, radius and two angles (a drag or two clicks for
// the radius and start, a second release for the end), or through three
// clicked points on the outline input.
#include "scene/scene.h"

#include <cmath>

#include <QGraphicsSceneMouseEvent>

#include "document/documento.h"
#include "core/calcstatic.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/addcommand.h"
#include "styles/ctipofill.h"
#include "styles/stileforma.h"

namespace {

// The direction of p from the item origin, degrees in [0, 360) counter-
// clockwise on screen.
qreal direzioneDallOrigine(QPointF p)
{
    // Screen y grows downwards, so it is negated to make angles grow counter-clockwise: a point
    // straight above the origin, (0, -5), gives 90.
    qreal a = qRadiansToDegrees(std::atan2(-p.y(), p.x()));
    if (a < 0)
        a += 360;
    // A tiny negative angle such as -1e-15 rounds to exactly 360 when 360 is added; this folds it
    // back to 0 and keeps the range half open.
    return a >= 360 ? a - 360 : a;
}

// The window's current fill on the arc, or none.
void prendiFillAttuale(CTipoArcoRec* arc, Documento* win)
{
    CTipoFill* current = win->myfillAttuale;
    if (!current) {
        arc->setIndexFill(0, undefined);
        return;
    }
    const int kind = current->tipo();
    // The match is by pointer, not by value, and the index counts within the fills of this kind.
    // The list ends at the first null.
    for (int i = 0; CTipoFill* f = StileForma::fillDellaLista(win, kind, i); ++i) {
        if (f == current) {
            arc->setIndexFill(i, kind);
            return;
        }
    }
    // A current fill that its list does not hold has no index to store, so it is handed over
    // directly.
    arc->setfill(current);
}

// What every new arc takes from the default arc.
void prendiDatiDefault(CTipoArcoRec* arc, const CTipoArcoRec* def)
{
    arc->setCodice(def->codice());
    arc->setClasseIFC(def->classeIFC());
    arc->setTipoDiComputazione(def->tipoDiComputazione());
    arc->setCategoria(def->categoria());
    arc->setInsieme(def->insieme());
    arc->setInvisibileInStampa(def->invisibileInStamoa());
}

// The arc through three scene points: the first two are its ends, the third
// a point it passes through. False when they are in line.
bool arcoPer3Punti(const QPolygonF& v, QPointF& centre, double& r, double& start, double& end)
{
    double sweep = 0;
    // The size test comes first because at() needs all three points to exist.
    if (v.size() < 3 || !calcStatic::CalcolaArco3Pt(v.at(0), v.at(1), v.at(2), centre, r, start, sweep))
        return false;
    // Stored counter-clockwise: a clockwise sweep starts at its other end.
    end = start + sweep;
    // A start of 90 with a sweep of -60 ends at 30, and is stored as 30 to 90.
    if (sweep < 0)
        std::swap(start, end);
    // Both ends move by the same turn so the sweep is kept: -50 to 10 becomes 310 to 370. The end
    // may therefore pass 360.
    if (start < 0) {
        start += 360;
        end += 360;
    }
    return true;
}

} // namespace

bool Scene::arcoTrePunti() const
{
    return sceneMode == kDrawArc && m_tipoCurve == kcurvetrepunti;
}

// Starts an arc of zero radius at the cursor, unless another element is still being drawn. The
// undo command is pushed here, at the start; the later move and release steps reshape this same
// object through arcPathToDraw.
void Scene::premiArco(CTipoLucRec* floor)
{
    Documento* win = m_mainWin;
    if (arcPathToDraw || circleToDraw || arcToDraw || rectToDraw || stairToDraw)
        return;
    CTipoArcoRec* def = win->defaultArcPat();
    auto* arc = new CTipoArcoRec(floor, nullptr);
    // The item origin is put on the centre point, so the centre is (0, 0) in item coordinates and
    // direzioneDallOrigine can work on mapped points.
    arc->setPos(floor->mapFromScene(mcurrentPos));
    arc->setOpacity(def->opacity());
    arc->setPen(def->pen());
    arc->setMyDocument(win);
    // By two clicks the arc keeps the class's own thickness.
    if (sceneMode == kDrawArc)
        arc->setPenSpessore(def->spessore());
    arc->setTipoArco(mtipoArco);
    arc->setRadius(0);
    arc->setCenter(QPointF(0, 0));
    prendiFillAttuale(arc, win);
    arc->setColoreArea(win->coloreAttualeAree);
    arc->setIsTracing(true);
    arc->addLabels();
    prossimoZ(arc);
    prendiDatiDefault(arc, def);
    arcPathToDraw = arc;
    if (sceneMode == kSetClickMouseArc_1)
        setMode(kSetClickMouseArc_2);
    win->pushUndoCommand(new AddCommand(arc, this, floor, true));
}

void Scene::muoviArcoRaggio()
{
    CTipoArcoRec* arc = arcPathToDraw;
    if (!arc)
        return;
    const QPointF p = arc->mapFromScene(mcurrentPos);
    const qreal a = direzioneDallOrigine(p);
    arc->setRadius(QLineF(QPointF(0, 0), p).length());
    arc->setAngoloIniziale(a);
    // A full turn while the radius is being chosen. With the cursor at (3, -4) the radius is 5 and
    // the angles run from about 53.13 to 413.13.
    arc->setAngoloFinale(a + 360);
    const qreal r = arc->radius();
    const QRectF square(arc->center().x() - r, arc->center().y() - r, 2 * r, 2 * r);
    QPainterPath path(arc->center());
    path.lineTo(p);
    // Moves without drawing; otherwise arcTo would join the cursor end of the radius line to the
    // circle's 0 degree point.
    path.arcMoveTo(square, 0);
    path.arcTo(square, 0, 360);
    arc->setPath(path);
    checkScroll(mcurrentPos);
    arc->updateLabels();
    update();
}

void Scene::muoviArcoFine()
{
    CTipoArcoRec* arc = arcPathToDraw;
    if (!arc)
        return;
    // The cursor's distance has no effect in this phase: the radius and start angle stay as they
    // were fixed.
    arc->setAngoloFinale(direzioneDallOrigine(arc->mapFromScene(mcurrentPos) - arc->center()));
    // The preview shows the wedge whatever the kind.
    const ArcType kind = arc->TipoArco();
    arc->setTipoArco(settore);
    arc->rebuildPath();
    // The real kind returns once the path is built, so the wedge lives on in the path alone until
    // rilasciaArcoFine rebuilds it.
    arc->setTipoArco(kind);
    arc->updateLabels();
    update();
}

// Ends the radius phase. arcPathToDraw must be set, as it is used without a test.
void Scene::rilasciaArcoRaggio(QGraphicsSceneMouseEvent* event)
{
    CTipoArcoRec* arc = arcPathToDraw;
    TipoSelezione kind = kNulla;
    const QPointF point = aggiustaPunto(morigPoint, event->scenePos(), kind, nullptr, 1);
    const QPointF p = arc->mapFromScene(point) - arc->center();
    // Within one screen pixel of the centre there is no usable direction, so the arc is dropped
    // and the mode stays unchanged.
    if (QLineF(QPointF(0, 0), p).length() < unPixelSchermo()) {
        scartaElementoInCorso(arc);
        arcPathToDraw = nullptr;
        return;
    }
    const qreal a = direzioneDallOrigine(p);
    // Start and end coincide until the cursor moves again, replacing the full turn of the preview.
    // The radius stays as muoviArcoRaggio last set it.
    arc->setAngoloIniziale(a);
    arc->setAngoloFinale(a);
    previousMode = kDrawArc;
    sceneMode = kDrawArc2;
}

void Scene::rilasciaArcoFine(QGraphicsSceneMouseEvent* event)
{
    Documento* win = m_mainWin;
    CTipoArcoRec* arc = arcPathToDraw;
    const QPointF p = arc->mapFromScene(event->scenePos()) - arc->center();
    if (QLineF(QPointF(0, 0), p).length() < unPixelSchermo()) {
        scartaElementoInCorso(arc);
        arcPathToDraw = nullptr;
        return;
    }
    arcPathToDraw = nullptr;
    arc->setAngoloFinale(direzioneDallOrigine(p));
    // Replaces the preview wedge with the path of the arc's own kind.
    arc->rebuildPath();
    prendiDatiDefault(arc, win->defaultArcPat());
    arc->addHandles();
    arc->addLabels();
    arc->setSelectableMovable();
    arc->setSelectedAll();
    Documento::riempiPannello(win, kArcoPanel);
    arc->setIsTracing(false);
    // Goes back to the first step of whichever input style is in use, ready for another arc.
    sceneMode = win->m_insert2Click ? kSetClickMouseArc_1 : kDrawArc;
}

void Scene::creaArcoTrePunti(CTipoSolSpezRec* outline)
{
    Documento* win = m_mainWin;
    CTipoLucRec* floor = win->currentLayer();
    if (!floor)
        return;
    const QPolygonF v = outline->mapToScene(outline->polygon());
    // Until the cursor leaves the second point there is no circle yet.
    QPointF centre = v.value(0);
    double r = 0, start = 0, end = 0;
    // The result is not tested: an arc is created even for points in line, so that
    // muoviArcoTrePunti has one to reshape as the cursor moves.
    arcoPer3Punti(v, centre, r, start, end);
    auto* arc = new CTipoArcoRec(floor, nullptr);
    arc->setTipoArco(mtipoArco);
    arc->setMyDocument(win);
    // Colour, thickness and dash come from the window's current settings here, whereas premiArco
    // takes its pen from the default arc.
    QPen pen = arc->pen();
    pen.setColor(win->coloreAttuale);
    arc->setPen(pen);
    arc->setPenSpessore(win->spessoreCorrente());
    arc->setTratteggio(win->tratteggioCorrente());
    arc->setSelectableMovable();
    arc->setPos(floor->mapFromScene(centre));
    arc->setRadius(r);
    arc->setCenter(QPointF(0, 0));
    prendiFillAttuale(arc, win);
    arc->setColoreArea(win->coloreAttualeAree);
    arc->setAngoloIniziale(start);
    arc->setAngoloFinale(end);
    arc->rebuildPath();
    arc->setIsTracing(true);
    arc->addLabels();
    prossimoZ(arc);
    prendiDatiDefault(arc, win->defaultArcPat());
    arcPathToDraw = arc;
    win->pushUndoCommand(new AddCommand(arc, this, floor, true));
}

void Scene::muoviArcoTrePunti()
{
    auto* outline = dynamic_cast<CTipoSolSpezRec*>(polyToDraw);
    CTipoArcoRec* arc = arcPathToDraw;
    // The cast gives null for a missing or different element, so this does nothing unless both
    // outline and arc are in progress.
    if (!outline || !arc || outline->polygon().size() < 3)
        return;
    QPointF centre;
    double r = 0, start = 0, end = 0;
    // With the points in line the arc keeps its last good shape.
    if (!arcoPer3Punti(outline->mapToScene(outline->polygon()), centre, r, start, end))
        return;
    // The circle's centre shifts with the third point, so the whole item is moved and its local
    // centre stays at (0, 0). setPos takes parent coordinates, which are scene coordinates when
    // there is no parent.
    arc->setPos(arc->parentItem() ? arc->parentItem()->mapFromScene(centre) : centre);
    arc->setCenter(QPointF(0, 0));
    arc->setRadius(r);
    arc->setAngoloIniziale(start);
    arc->setAngoloFinale(end);
    arc->rebuildPath();
    arc->updateLabels();
}

void Scene::completaArcoTrePunti(CTipoSolSpezRec* outline)
{
    Documento* win = m_mainWin;
    CTipoArcoRec* arc = arcPathToDraw;
    // The third click fixed the point the arc passes through.
    muoviArcoTrePunti();
    // The outline can go only after the last muoviArcoTrePunti call, which reads its points
    // through polyToDraw. It is detached from scene and parent first, since deleteLater frees it
    // later, from the event loop.
    removeItem(outline);
    outline->setParentItem(nullptr);
    outline->deleteLater();
    polyToDraw = nullptr;
    m_faseInserimento = false;
    // Tested after the clean-up, so the outline and the insertion phase are cleared even without
    // an arc.
    if (!arc)
        return;
    arcPathToDraw = nullptr;
    arc->rebuildPath();
    arc->addHandles();
    arc->addLabels();
    Documento::riempiPannello(win, kArcoPanel);
    arc->setIsTracing(false);
}
