// The circle tool: by a drag, by two clicks, or through three clicked points
// on the outline input, from the default circle.
#include "scene/scene.h"

#include <cmath>

#include <QGraphicsSceneMouseEvent>

#include "document/documento.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "core/calcstatic.h"
#include "scene/addcommand.h"

// Traces an ellipse under a floor while the pointer moves, then hands it to the undo stack or
// discards it when it has no size. circleToDraw carries the item between calls: a press or
// creaCerchioTrePunti sets it, the move functions reshape it, and release or completion clears it.
// The drag and two-click routes work from morigPoint and mcurrentPos, the three-point route from
// the outline's polygon. Points are mapped from scene to item coordinates before the box and
// centre are set.
bool Scene::premiCerchio(QGraphicsSceneMouseEvent* event, CTipoLucRec* floor)
{
    Documento* win = m_mainWin;
    setMorigPoint(mcurrentPos);
    if (circleToDraw)
        return false;
    CTipoEllisseRec* def = win->defaultCircle();
    if (sceneMode == kDrawCircle) {
        // Through three points the outline tool draws it; not built here.
        if (m_tipoCurve == kcurvetrepunti)
            return false;
        CTipoEllisseRec* circle = nuovoCerchio(floor, mcurrentPos);
        circle->setPen(def->pen());
        circle->setPenSpessore(def->spessore());
        circleToDraw = circle;
    } else {
        // This circle is copied from the default, so position and transform are reset before
        // mapFromScene is used; a leftover offset would shift the centre.
        auto* circle = new CTipoEllisseRec(def, floor);
        circle->setPosNoSignal(QPointF(0, 0));
        circle->setTransform(QTransform());
        circle->setMyDocument(win);
        const QPointF centre = circle->mapFromScene(mcurrentPos);
        circle->setRect(QRectF(centre, QSizeF(0, 0)));
        circle->setRadius(0);
        circle->setCenter(centre);
        circleToDraw = circle;
        setMode(kSetClickMouseCircle_2);
        setSegclick_2();
    }
    m_faseInserimento = true;
    circleToDraw->addLabels();
    prossimoZ(circleToDraw);
    circleToDraw->setIsTracing(true);
    // setMode may just have changed sceneMode, which tells the paths apart: a drag returns false,
    // the first of two clicks accepts the event and returns true.
    if (sceneMode != kSetClickMouseCircle_2)
        return false;
    event->accept();
    return true;
}

void Scene::muoviCerchio()
{
    CTipoEllisseRec* circle = circleToDraw;
    if (!circle)
        return;
    const QPointF p1 = circle->mapFromScene(morigPoint);
    const QPointF p2 = circle->mapFromScene(mcurrentPos);
    const QPointF c = circle->center();
    switch (m_tipoCurve) {
    // Origin and cursor are opposite corners: from (0, 0) to (40, 20) the radii are 20 and 10 and
    // the centre is (20, 10).
    case kcurverettangolo:
        circle->setRadius(std::fabs(p2.x() - p1.x()) / 2);
        circle->setRadius2(std::fabs(p2.y() - p1.y()) / 2);
        circle->setRect(QRectF(p1, p2));
        circle->setCenter((p1 + p2) / 2);
        break;
    // The centre stays put and the cursor is a corner, so the radii are full distances: centre (0,
    // 0) and cursor (40, 20) give a box 80 by 40.
    case kcurvecentrorettangolo: {
        const qreal rx = std::fabs(p2.x() - c.x());
        const qreal ry = std::fabs(p2.y() - c.y());
        circle->setRadius(rx);
        circle->setRadius2(ry);
        circle->setRect(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry));
        break;
    }
    default: {
        const qreal r = QLineF(c, p2).length();
        circle->setRadius(r);
        circle->setRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
        checkScroll(mcurrentPos);
        break;
    }
    }
    circle->updateLabels();
    update();
}

// circleToDraw must be set, as its radii are read at once. A press without movement, or a flat
// box, leaves a zero radius and is discarded; avanzaPunti runs either way.
void Scene::rilasciaCerchio()
{
    CTipoEllisseRec* circle = circleToDraw;
    circleToDraw = nullptr;
    m_faseInserimento = false;
    if (circle->radius() <= 0 || circle->radius2() <= 0) {
        scartaElementoInCorso(circle);
        avanzaPunti();
        return;
    }
    confermaCerchio(circle);
    avanzaPunti();
}

// The result has zero size and sits under floor, whose coordinates mapFromScene needs. The pen is
// left to the callers and smussa to confermaCerchio.
CTipoEllisseRec* Scene::nuovoCerchio(CTipoLucRec* floor, QPointF centre)
{
    CTipoEllisseRec* def = m_mainWin->defaultCircle();
    auto* circle = new CTipoEllisseRec(0, 0, 0, 0, floor);
    circle->setOpacity(def->opacity());
    circle->setMyDocument(m_mainWin);
    circle->setTipo3D(def->tipo3D());
    circle->setIndexFill(def->indexFill(), typefill(def->tipoFill()));
    circle->setColoreArea(def->coloreArea());
    circle->setCollegaRaggi(def->collegaRaggi());
    circle->setRadius(0);
    circle->setQuota(def->quota());
    circle->setAltezza(def->altezza());
    circle->setMateriale(def->materiale());
    const QPointF own = circle->mapFromScene(centre);
    circle->setRect(QRectF(own, QSizeF(0, 0)));
    circle->setCenter(own);
    circle->setCodice(def->codice());
    circle->setClasseIFC(def->classeIFC());
    circle->setTipoDiComputazione(def->tipoDiComputazione());
    circle->setCategoria(def->categoria());
    circle->setInsieme(def->insieme());
    circle->setInvisibileInStampa(def->invisibileInStamoa());
    return circle;
}

// The undo step takes its parent from the circle, so any change of parent has to come before this
// call.
void Scene::confermaCerchio(CTipoEllisseRec* circle)
{
    Documento* win = m_mainWin;
    circle->aggiornaPos();
    circle->addHandles();
    circle->addLabels();
    circle->setIsTracing(false);
    circle->setSmussa(win->defaultCircle()->smussa());
    circle->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    win->pushUndoCommand(new AddCommand(circle, this, circle->parentItem(), true));
    circle->setSelectedAll();
    Documento::riempiPannello(win, kCerchioPanel);
}

// --- through three points ---

bool Scene::cerchioTrePunti() const
{
    return sceneMode == kDrawCircle && m_tipoCurve == kcurvetrepunti;
}

// A call while a circle is in progress does nothing. With fewer than three points the radius stays
// 0 at the first point. Colour, thickness and dash come from the document's current values, not
// from the default circle.
void Scene::creaCerchioTrePunti(CTipoSolSpezRec* outline)
{
    Documento* win = m_mainWin;
    CTipoLucRec* floor = win->currentLayer();
    if (!floor || circleToDraw)
        return;
    const QPolygonF v = outline->mapToScene(outline->polygon());
    // Until the cursor leaves the second point there is no circle yet.
    QPointF centre = v.value(0);
    double r = 0;
    if (v.size() >= 3)
        calcStatic::CalcolaCerchio3Punti(v.at(0), v.at(1), v.at(2), centre, r);
    CTipoEllisseRec* circle = nuovoCerchio(floor, centre);
    QPen pen = circle->pen();
    pen.setColor(win->coloreAttuale);
    circle->setPen(pen);
    circle->setPenSpessore(win->spessoreCorrente());
    circle->setTratteggio(win->tratteggioCorrente());
    circle->setRadius(r);
    const QPointF c = circle->mapFromScene(centre);
    circle->setRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
    circle->setIsTracing(true);
    circle->addLabels();
    prossimoZ(circle);
    circleToDraw = circle;
}

void Scene::muoviCerchioTrePunti()
{
    auto* outline = dynamic_cast<CTipoSolSpezRec*>(polyToDraw);
    CTipoEllisseRec* circle = circleToDraw;
    if (!outline || !circle || outline->polygon().size() < 3)
        return;
    const QPolygonF v = outline->mapToScene(outline->polygon());
    QPointF centre;
    double r = 0;
    // Points in line keep the last circle that the cursor gave.
    if (!calcStatic::CalcolaCerchio3Punti(v.at(0), v.at(1), v.at(2), centre, r))
        return;
    // The centre comes back in scene coordinates, the box needs the circle's own: centre (10, 10)
    // and radius 5 give a box from (5, 5), 10 wide and high.
    const QPointF c = circle->mapFromScene(centre);
    circle->setRadius(r);
    circle->setCenter(c);
    circle->setRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
    circle->updateLabels();
}

// The last update reads polyToDraw and circleToDraw, so it runs before they are cleared; the
// outline's parent is likewise read before the outline is detached.
void Scene::completaCerchioTrePunti(CTipoSolSpezRec* outline)
{
    CTipoEllisseRec* circle = circleToDraw;
    // The third click fixed the last point of the circle.
    muoviCerchioTrePunti();
    QGraphicsItem* parent = outline->parentItem();
    removeItem(outline);
    outline->setParentItem(nullptr);
    outline->deleteLater();
    polyToDraw = nullptr;
    m_faseInserimento = false;
    circleToDraw = nullptr;
    if (!circle)
        return;
    if (circle->radius() <= 0) {
        scartaElementoInCorso(circle);
        return;
    }
    if (parent && circle->parentItem() != parent)
        circle->setParentItem(parent);
    confermaCerchio(circle);
}
