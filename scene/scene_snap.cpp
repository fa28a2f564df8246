/*
 * Turns a raw scene position into the one to work with, by trying the elements, crossings, origin
 * axes and grid in that order. findItemFromSnap leaves the element a stroke starts from in
 * itemFromSnap, which aggiustaPunto reads later to track along it, so it has to run first for
 * tracking to happen. aggiustaPunto also sets the cursor that tells the user what was caught, and
 * may then hold a dragged grip to an axis through deformazioneAssiale. Apart from that path,
 * findAllIntersections turns the crossings of a list of lines into marker points under one undo
 * step.
 */
#include "scene/scene.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QApplication>
#include <QGraphicsView>
#include <QUndoStack>

#include "document/documento.h"
#include "elements/cameraitem.h"
#include "core/qlinefex.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/mypuntographicitem.h"
#include "elements/ctipomurrec.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/recthandle.h"
#include "scene/addcommand.h"
#include "scene/assitrascinamento.h"
#include "scene/tracciaselezione.h"
#include "elements/ctipoobjrec.h"
#include "elements/nearfargraphiceement.h"

namespace {

// A mode missing from this list snaps, so a new mode that must take the raw position has to be
// added here.
bool modeWithoutSnap(Mode mode)
{
    switch (mode) {
    case kNoMode:
    case kSelectImage:
    case kDrawText:
    case kZoomWindow:
    case kSetStretch:
    case kAreaDisegno:
    case kTraslaDisegno:
    case kSelectCloud: return true;
    default: return false;
    }
}

} // namespace

// The cursor when nothing but the grid had a say. The mode is looked at first, then two-click
// insertion, then the selection by band, and last the plain pen or arrow, so an earlier match
// hides the later ones.
QCursor Scene::idleSnapCursor() const
{
    const bool drawing = m_mainWin && m_mainWin->modoDisegno;
    switch (sceneMode) {
    case kSetOrigin: return m_SetOriginCur;
    case kSetClickMouseRotation: return m_clickRot;
    case kSetClickMouseDeformation: return m_clickDeforma;
    case kSetClickMouseReversal: return m_clickRibalta;
    case kSetClickMouseRototrasla_1: return m_rototrasla_1;
    case kSetClickMouseRototrasla_2: return m_rototrasla_2;
    case kSetClickMouseRototrasla_3: return m_rototrasla_3;
    case kSetClickMouseRototrasla_4: return m_rototrasla_4;
    case kSetClickMouseSeg_2:
    case kSetClickMouseMur_2: return m_segclick_2;
    case kSetClickMouseSeg_1:
    case kSetClickMouseMur_1:
    case kSetClickMouseCircle_1:
    case kSetClickMouseCircle_2:
    case kSetClickMouseArc_1:
    case kSetClickMouseArc_2:
    case kSetClickMouseRect_1:
    case kSetClickMouseRect_2:
    case kSetClickMouseStair_1:
    case kSetClickMouseStair_2:
    case kSetClickMouseOpening_1:
    case kSetClickMouseOpening_2: return m_segclick_1;
    case kSetTrim: return m_Trim;
    case kMakeHole: return m_Foratura;
    case kMisure_1: return m_distanza_1;
    case kMisure_2: return m_distanza_2;
    case kSecchielloClick:
    case kSecchielloRettangolo:
    case kSecchielloEntrambi: return m_secchiello;
    case kTaglia:
    case kTagliaAttivi: return m_taglia;
    default: break;
    }
    // Arcs and circles get the click cursor only with two-click insertion on; otherwise they fall
    // through to the cursors below.
    if ((sceneMode == kDrawArc || sceneMode == kDrawCircle) && m_mainWin && m_mainWin->m_insert2Click)
        return m_segclick_1;
    if (m_mainWin && (m_mainWin->selezioneInclusi() || m_mainWin->selezioneIntersecati()))
        return m_lasso;
    return drawing ? m_PennaCur : m_SelCur;
}

// Notes on the wall being drawn where its own cross line meets the axis of target. indexVert picks
// the end, 0 or 1, and is also the index into the two hook arrays, hence the range check.
void Scene::hookWallAxis(CTipoMurRec* target, int indexVert)
{
    auto* drawn = dynamic_cast<CTipoMurRec*>(murToDraw);
    if (!drawn || !target || indexVert < 0 || indexVert > 1)
        return;
    // Joins the middles of the wall's two sides, so it runs across the wall halfway along.
    const QLineF centre(drawn->lineScene(CTipoMurRec::kRight).center(),
                        drawn->lineScene(CTipoMurRec::kLeft).center());
    const QLineF axis = target->getAxeScene();
    QPointF x;
    // Both lines count as endless here, so only parallel ones give up; whether x falls on the axis
    // itself is checked next.
    if (centre.intersects(axis, &x) == QLineF::NoIntersection)
        return;
    if (drawn->isConcordant(target) && PtInternoSegDbl(x, axis)) {
        drawn->m_agganciaAsse[indexVert] = true;
        drawn->m_ptAggancia[indexVert] = x;
    }
}

// Gives back the position to use for pend and says in tipoSel what kind of snap was made. Each
// stage runs according to what the ones before it left in snapped, and point starts as pend, so
// with no catch and no grid the position comes back as it was.
QPointF Scene::aggiustaPunto(QPointF pstart, QPointF pend, TipoSelezione& tipoSel, QGraphicsItem* currentItem,
                             int indexVert)
{
    Documento* win = m_mainWin;
    // While values are typed in, the position is left alone, and so is the caller's tipoSel.
    if (!win || win->gPOG.modificaNumerica)
        return pend;
    // An exact comparison: Shift held together with Ctrl does not count.
    const bool shiftAlone = QApplication::queryKeyboardModifiers() == Qt::ShiftModifier;
    tipoSel = kNulla;
    QPointF point = pend;
    bool snapped = false;

    if (modeWithoutSnap(sceneMode)) {
        if (win->modoDisegno) {
            if (sceneMode == kDrawText)
                showCursor(QCursor(Qt::IBeamCursor));
            else if (sceneMode == kTraslaDisegno)
                showCursor(QCursor(Qt::OpenHandCursor));
            else
                showCursor(m_PennaCur);
        }
    } else {
        QGraphicsView* view = views().value(0);
        // Five pixels turned into scene units, so the reach looks the same at every zoom. Without
        // a view it is five scene units.
        const qreal eps = view ? utility::pixelToSceneTolerance(view, 5) : 5;
        const bool crossings = win->gPOG.aggancioIntersezioni;
        // Filled only by the search among candidates. When tracking has caught the point the list
        // stays empty, and the crossing test further down cannot replace it.
        QList<QLineFEx> lines;

        // Tracking from the element the stroke started on wins over
        // whatever lies under the cursor.
        auto* from = dynamic_cast<CTipiElementi*>(itemFromSnap);
        // Tracking needs both a starting element and a segment or wall in progress, in a state or
        // mode that traces.
        const bool tracking = from && (segToDraw || murToDraw)
                              && (TracciaSelezione::traccia(win->m_statoSelezione) || sceneMode == kDrawLine
                                  || sceneMode == kDrawWall || sceneMode == kDrawOpening
                                  || sceneMode == kSetClickMouseSeg_2 || sceneMode == kSetClickMouseMur_2);
        if (tracking && from->findFromSnap(tipoSel, pstart, point, eps)) {
            snapped = true;
            switch (tipoSel) {
            case kOrthogonal: showCursor(m_AggPerTracCur); break;
            case kAsseTrac: showCursor(m_AggAsseTracCur); break;
            case kTangente: showCursor(m_AggTangente); break;
            case kAsse: showCursor(m_AggEstremitaCur); break;
            default: break;
            }
        }

        if (!snapped) {
            QList<QGraphicsItem*> excluded;
            if (win->mycamera) {
                excluded.append(win->mycamera->childItems());
                excluded.append(win->mycamera);
            }
            if (win->puntoOrigine())
                excluded.append(win->puntoOrigine());
            // What is being moved must not attract itself. A selected grip stands for its element,
            // so the parent is left out in its place.
            if (currentItem) {
                const QList<QGraphicsItem*> selected = selectedItems();
                for (QGraphicsItem* item : selected) {
                    if (qgraphicsitem_cast<RectHandle*>(item)) {
                        if (item->parentItem())
                            excluded.append(item->parentItem());
                    } else if (qgraphicsitem_cast<CTipoObjRec*>(item) && item->parentItem()) {
                        excluded.append(item->childItems());
                    } else {
                        excluded.append(item);
                    }
                }
            }
            auto* drawnWall = dynamic_cast<CTipoMurRec*>(murToDraw);
            // Elements being drawn never snap; the rectangle, stairs, arc and
            // circle in progress join here with their element classes.
            const QGraphicsItem* inProgress[] = {murToDraw, segToDraw, polyToDraw};
            QGraphicsItem* currentObject =
                currentItem && qgraphicsitem_cast<CTipoObjRec*>(currentItem->parentItem())
                    ? currentItem->parentItem()
                    : nullptr;
            // Any index other than 0 or 1 becomes -1, which keeps the two-entry hook arrays from
            // being reached with it.
            const int hookEnd = (indexVert == 0 || indexVert == 1) ? indexVert : -1;

            // The index answers for a square of the reach around the cursor;
            // the shape test keeps the items that really lie within it.
            const QTransform vt = view ? view->transform() : QTransform();
            // A square of twice eps per side: with pend at (100, 50) and eps 4 it covers 96 to 104
            // across and 46 to 54 down.
            const QRectF reach(pend.x() - eps, pend.y() - eps, 2 * eps, 2 * eps);
            // The grips a selected element draws snap where their items would.
            const QVector<Trovato> candidates =
                itemsEManiglieIn(reach, Qt::IntersectsItemShape, Qt::DescendingOrder, vt);
            for (const Trovato& found : candidates) {
                QGraphicsItem* item = found.item;
                if (found.grip >= 0) {
                    // As the grip's item: its parent is never the floor.
                    if (!snapIsValid(nullptr))
                        continue;
                    // The grips of the element being edited attract only in kDrawPunto; in other
                    // modes the point would stick to its own element.
                    if (currentItem && item == currentItem) {
                        if (sceneMode == kDrawPunto && !snapped
                            && RectHandle::agganciaAlPunto(win, found.pos, tipoSel, point, eps))
                            snapped = true;
                        continue;
                    }
                    if (snapped || !RectHandle::agganciaAlPunto(win, found.pos, tipoSel, point, eps))
                        continue;
                    snapped = true;
                    showCursor(m_AggEstremitaCur);
                    // A grip drawn by its element has no item of its own to report, so the one
                    // from an earlier snap is cleared.
                    itemClick = nullptr;
                    // With crossings on, the loop goes on after a catch, because the remaining
                    // candidates still have lines to give.
                    if (!crossings)
                        break;
                    continue;
                }
                if (excluded.contains(item) || !snapIsValid(item))
                    continue;
                auto* element = dynamic_cast<CTipiElementi*>(item);
                if (!element || qgraphicsitem_cast<MyMarkerGraphicItem*>(item) || item == currentItem)
                    continue;
                // Empty slots in the array do no harm: item is not null by now, so it cannot match
                // them.
                if (std::find(std::begin(inProgress), std::end(inProgress), item) != std::end(inProgress))
                    continue;
                // Members of the object being edited never attract its own points.
                if (currentObject && item->parentItem() == currentObject)
                    continue;
                if (currentItem && qgraphicsitem_cast<RectHandle*>(item)
                    && item->parentItem() == currentItem) {
                    if (sceneMode == kDrawPunto && !snapped && element->findSnap(tipoSel, pstart, point, eps))
                        snapped = true;
                    continue;
                }
                // Taken before the snapped test, so elements behind the one that caught the point
                // take part in the crossings too.
                if (crossings)
                    lines.append(element->convertToLines());
                auto* wall =
                    qgraphicsitem_cast<CTipoMurRec*>(item) ? static_cast<CTipoMurRec*>(item) : nullptr;
                // Hooks from an earlier cursor position are dropped before this wall is tried.
                // hookWallAxis only ever sets the flag, so without this it would stay on after the
                // cursor had moved away.
                if (wall && hookEnd >= 0) {
                    if (drawnWall)
                        drawnWall->m_agganciaAsse[hookEnd] = false;
                    wall->m_agganciaAsse[hookEnd] = false;
                }
                if (snapped)
                    continue;
                if (!element->findSnap(tipoSel, pstart, point, eps))
                    continue;
                snapped = true;
                switch (tipoSel) {
                case kEstremo1:
                case kEstremo2: showCursor(m_AggEstremitaCur); break;
                case kBaricentro: showCursor(m_AggBariCur); break;
                case kAsse: showCursor(m_AggAsseCur); break;
                case kFrontEdge:
                case kBackEdge:
                    showCursor(m_AggAsseCur);
                    // wall is null when the edge belongs to another kind of element, and the call
                    // then does nothing.
                    hookWallAxis(wall, indexVert);
                    break;
                case kOrthogonal: showCursor(m_Aggsuperp); break;
                case kTangente: showCursor(m_AggTangente); break;
                default: break;
                }
                itemClick = item;
                if (!crossings)
                    break;
            }
        }

        // An end point is never traded for a crossing.
        if (crossings && tipoSel != kEstremo1 && tipoSel != kEstremo2 && lines.size() >= 2
            && findIntersection(&lines, point, eps)) {
            snapped = true;
            showCursor(m_AggInters);
        }

        if (!snapped && win->gPOG.aggancioAsse) {
            const bool global = win->gPOG.origVisibile;
            // The global origin wins when it is visible; the local one counts only if it is
            // switched on.
            const QPointF o = global ? QPointF(0, 0) : QPointF(win->gPOF.origLocX, win->gPOF.origLocY);
            if (global || win->gPOX.origineLocale) {
                const bool nearX = std::fabs(pend.x() - o.x()) < eps;
                const bool nearY = std::fabs(pend.y() - o.y()) < eps;
                if (nearX && nearY) {
                    point = o;
                    tipoSel = global ? kAbsoluteOrigin : kRelativeOrigin;
                    showCursor(m_AggEstremitaCur);
                    snapped = true;
                } else if (nearX || nearY) {
                    // Along an axis the other coordinate keeps to the grid,
                    // or what is drawn from the origin leaves it.
                    QPointF along = pend;
                    // With the origin at (0, 0), eps 4 and an active grid of step 10, pend (2, 37)
                    // is near the vertical axis: along becomes (0, 40) and so does point.
                    gridSnap(along);
                    point = nearY ? QPointF(along.x(), o.y()) : QPointF(o.x(), along.y());
                    tipoSel = kAsse;
                    showCursor(m_AggAsseCur);
                    snapped = true;
                }
            }
        }
        if (!snapped) {
            gridSnap(point);
            showCursor(idleSnapCursor());
        }
    }

    // Shift alone turns the setting round: with it on, Shift frees the drag, and with it off,
    // Shift constrains it.
    const bool axial = win->gPOE.deformazAssialeSegMur != shiftAlone;
    if (!win->modoDisegno && axial) {
        const QList<QGraphicsItem*> selected = selectedItems();
        // Applies when a single grip is selected, that is when one end is pulled. It comes after
        // the snaps, so the snapped point is what gets constrained.
        if (selected.size() == 1 && qgraphicsitem_cast<RectHandle*>(selected.first()))
            point = deformazioneAssiale(pstart, point, currentItem, indexVert);
    }
    return point;
}

// Looks for the first element, from the top down, that catches pend and keeps it in itemFromSnap.
// The field is cleared first, so a miss leaves no element from an earlier stroke to track.
void Scene::findItemFromSnap(QPointF& pend, QGraphicsItem* currentItem)
{
    itemFromSnap = nullptr;
    QGraphicsView* view = views().value(0);
    const qreal eps = view ? utility::pixelToSceneTolerance(view, 5) : 5;
    const QTransform vt = view ? view->transform() : QTransform();
    const QRectF square(pend.x() - eps / 2, pend.y() - eps / 2, eps, eps);
    const QList<QGraphicsItem*> found =
        itemsIn(square, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder, vt);
    if (found.isEmpty())
        return;
    const qreal pixels = m_mainWin ? m_mainWin->gPOG.epsAggPix : 5;
    // Pixels over the view's horizontal scale: 8 pixels at scale 2 make 4 scene units. A scale of
    // zero, as in a view turned by 90 degrees, would divide by zero.
    const qreal e = vt.m11() != 0 ? pixels / vt.m11() : pixels;
    for (QGraphicsItem* item : found) {
        // Markers and grips are passed over so that the stroke is tied to the element beneath
        // them.
        if (qgraphicsitem_cast<MyMarkerGraphicItem*>(item) || qgraphicsitem_cast<NearFarGraphicEement*>(item)
            || qgraphicsitem_cast<RectHandle*>(item))
            continue;
        if (!snapIsValid(item) || item == currentItem)
            continue;
        auto* element = dynamic_cast<CTipiElementi*>(item);
        if (!element)
            continue;
        TipoSelezione kind = kNulla;
        // pend goes in both as the start and as the point to adjust, so the caller's position can
        // move onto the snap.
        if (element->findSnap(kind, pend, pend, e)) {
            itemFromSnap = item;
            return;
        }
    }
}

// Holds pend to the axis that the table gives for this type of element. With no element, no row
// for its type or no axis for this grip, pend comes back unchanged.
QPointF Scene::deformazioneAssiale(QPointF pstart, QPointF pend, QGraphicsItem* currentItem, int index)
{
    const AssiTrascinamento::Asse* asse =
        currentItem ? AssiTrascinamento::righe().riga(currentItem->type() - QGraphicsItem::UserType)
                    : nullptr;
    QLineF direction;
    if (!asse || !(*asse)(currentItem, pstart, index, direction))
        return pend;
    // QLineF measures angles in degrees counter-clockwise while scene y grows downwards, hence the
    // minus sign. A direction of (10, 10) has angle 315; -315 degrees is the same as 45, which
    // points down and right in the scene.
    return utility::VincolaPunto(pstart, -direction.angle() * M_PI / 180, pend);
}

// With snapping on all floors even a null item passes, which the grip branch of aggiustaPunto
// relies on. Otherwise the item must be a direct child of the current floor, so parts nested
// inside another element are refused.
bool Scene::snapIsValid(QGraphicsItem* item)
{
    if (!m_mainWin || m_mainWin->gPOF.aggancioA == kAggTuttiPiani)
        return true;
    CTipoLucRec* floor = m_mainWin->currentLayer();
    return item && floor && item->parentItem() == floor;
}

qreal Scene::attaccoGriglia()
{
    return m_mainWin ? m_mainWin->gPOG.grigliaPassoX : 10;
}

// Nearest multiple of the step: with step 10, 27 gives 30, and halves go away from zero, so 25
// gives 30 and -25 gives -30. A step of zero or less returns the value as it is and avoids the
// division.
qreal Scene::Arrotonda(const qreal& val)
{
    const qreal step = attaccoGriglia();
    if (step <= 0)
        return val;
    return step * std::round(val / step);
}

// Changes the point in place, and leaves it alone when the grid is off.
void Scene::gridSnap(QPointF& punto)
{
    if (!m_mainWin || !m_mainWin->gPOG.grigliaAttiva)
        return;
    punto = QPointF(Arrotonda(punto.x()), Arrotonda(punto.y()));
}

// Compares each pair of lines once and puts a point where two of them cross. Returns true if at
// least one point was made.
bool findAllIntersections(QList<QLineFEx>* lines, Scene* scene)
{
    if (!lines || lines->size() < 2 || !scene || !scene->mainWin())
        return false;
    QVector<QPointF> crossings;
    const int n = lines->size();
    for (int i = 0; i < n; ++i) {
        const QLineFEx& a = lines->at(i);
        for (int j = i + 1; j < n; ++j) {
            const QLineFEx& b = lines->at(j);
            // Lines of the same element meet at its own corners, which are not crossings between
            // elements.
            if (a.parent() == b.parent())
                continue;
            QPointF I;
            // Only crossings within both segments count, not those on their extensions. Repeats
            // are kept: three lines of different elements through one spot form three pairs and
            // give three points.
            if (a.intersects(b, &I) == QLineF::BoundedIntersection)
                crossings.append(I);
        }
    }
    // Nothing to make: no empty step on the undo stack.
    if (crossings.isEmpty())
        return false;

    Documento* win = scene->mainWin();
    QUndoStack* stack = win->undoStack;
    if (stack)
        stack->beginMacro(QObject::tr("Genera punti aggancio"));
    int made = 0;
    // Each point's addition is markerAdd's own step.
    for (const QPointF& at : qAsConst(crossings)) {
        MyPuntoGraphicItem* point = scene->markerAdd(win->currentLayer());
        // Leaves the loop rather than the function, so that the macro opened above is still
        // closed.
        if (!point)
            break;
        QGraphicsItem* floor = point->parentItem();
        // setPos works in the parent's coordinates, so the scene position is mapped to the floor
        // first.
        point->setPos(floor ? floor->mapFromScene(at) : at);
        point->setMarkerType(attacco);
        ++made;
    }
    if (stack)
        stack->endMacro();
    return made > 0;
}
