// Tools that act on the press itself: the zoom window and drawing area start
// their rectangle, rotation, mirror and scale transform about the clicked
// point, the roto-translation collects its four points, the measure starts
// or restarts a measurement.
#include "document/finestradocumento.h"
#include "scene/scene.h"

#include <QBrush>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPen>
#include <QUndoStack>

#include "document/documento.h"
#include "core/utility.h"
#include "core/myformatter.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/recthandle.h"
#include "scene/addcommand.h"
#include "scene/graphicsview.h"
#include "scene/textwithbackground.h"
#include "scene/trasformaselezione.h"

// The document must not be null, since its formatters are used at once. Without alt only the
// distance is shown and the other values are ignored.
QString testoEtichettaMisura(Documento* win, bool alt, qreal dist, qreal dx, qreal dy, qreal angle)
{
    MyFormatter* length = win->FormatLunghezza();
    if (!alt)
        return QStringLiteral("Dist.=%1").arg(length->formatReal(dist));
    // The four texts go in through one arg call, which replaces all the markers in a single pass:
    // a formatted value is never searched for markers itself.
    return QStringLiteral("Dist.=%1\nΔX   =%2\nΔY   =%3\nAng.=%4°")
        .arg(length->formatReal(dist), length->formatReal(dx), length->formatReal(dy),
             win->FormatAngle()->formatReal(angle));
}

// True means that the press has been dealt with here, false that the caller should go on with it.
// With handedOn set, the base handling is skipped wherever this method or premiForo would call it,
// so that the same press does not reach it twice.
bool Scene::premiStrumentoModifica(QGraphicsSceneMouseEvent* event, bool handedOn)
{
    Documento* win = m_mainWin;
    if (sceneMode == kMisure_1 || sceneMode == kMisure_2) {
        if (m_label_Measure) {
            const bool alt = event->modifiers() & Qt::AltModifier;
            // Each press zeroes the label and swaps the two measure modes, so kMisure_1 becomes
            // kMisure_2 and the next press swaps them back. Without a label the mode stays, yet
            // the press still counts as taken.
            m_label_Measure->setPlainText(testoEtichettaMisura(win, alt, 0, 0, 0, 0));
            sceneMode = sceneMode == kMisure_1 ? kMisure_2 : kMisure_1;
        }
        if (!handedOn)
            pressioneBase(event);
        return true;
    }
    // The measure comes before this test because it accepts Alt; the tools below want a plain
    // click and no insertion under way.
    if (event->modifiers() != Qt::NoModifier || m_faseInserimento)
        return false;
    // Point clouds turn about the pivot in their own frame: y is up there.
    const Ogre::Vector3 centre(float(morigPoint.x()), 0.f, float(morigPoint.y()));
    // They scale and mirror about the plan point itself: the 3D argument of
    // their scaling is an offset, and none is wanted.
    const Ogre::Vector3 senzaScarto = Ogre::Vector3::ZERO;
    // With nothing selected the transform tools work on the whole current floor, otherwise on the
    // current selection.
    const bool whole = win->m_statoSelezione == kNessuna;
    switch (sceneMode) {
    case kZoomWindow:
    case kAreaDisegno:
        premiRettangoloZoom();
        if (!handedOn)
            pressioneBase(event);
        return true;
    case kSetOrigin: subFissaOrigine(win, morigPoint); break;
    case kSetClickMouseRotation:
        // Asked before the selection is looked at: a rotation meant for the whole drawing wins
        // over both the floor and the selection.
        if (win->finestra()->prendiRotazioneDisegno()) {
            ruotaDisegnoCm(win, morigPoint, centre, win->m_tmpdoubleVal1);
        } else if (whole)
            ruotaPianoCm(win->currentLayer(), morigPoint, centre, win->m_tmpdoubleVal1);
        else
            ruotaSelezioneCm(win->m_list_currentSelection, morigPoint, centre, win->m_tmpdoubleVal1);
        break;
    case kSetClickMouseReversal:
        if (whole)
            invertiPianoCm(win->currentLayer(), morigPoint, senzaScarto, win->m_tmpboolVal1, win->m_tmpboolVal2);
        else
            invertiSelezioneCm(win->m_list_currentSelection, morigPoint, senzaScarto, win->m_tmpboolVal1,
                               win->m_tmpboolVal2);
        break;
    case kSetClickMouseDeformation:
        if (whole)
            deformaPianoCm(win->currentLayer(), morigPoint, senzaScarto, win->m_tmpdoubleVal1,
                           win->m_tmpdoubleVal2, win->m_tmpdoubleVal3);
        else
            deformaSelezioneCm(win->m_list_currentSelection, morigPoint, senzaScarto, win->m_tmpdoubleVal1,
                               win->m_tmpdoubleVal2, win->m_tmpdoubleVal3);
        break;
    // The first three clicks each store one point, move on to the next mode and return early.
    // Going through the common end of the method instead would reset the mode and lose the
    // sequence.
    case kSetClickMouseRototrasla_1:
        win->m_tmpointVal1 = morigPoint;
        setMode(kSetClickMouseRototrasla_2);
        setRototrasla_2Cursor();
        event->accept();
        return true;
    case kSetClickMouseRototrasla_2:
        win->m_tmpointVal2 = morigPoint;
        setMode(kSetClickMouseRototrasla_3);
        setRototrasla_3Cursor();
        event->accept();
        return true;
    case kSetClickMouseRototrasla_3:
        win->m_tmpointVal3 = morigPoint;
        setRototrasla_4Cursor();
        setMode(kSetClickMouseRototrasla_4);
        event->accept();
        return true;
    // The fourth point is morigPoint itself and needs no storing; this click falls through to the
    // common end, which closes the tool.
    case kSetClickMouseRototrasla_4: premiRototrasla4(); break;
    case kSetStretch:
        premiStiramento();
        event->accept();
        return true;
    case kMakeHole: return premiForo(event, handedOn);
    case kSecchielloClick:
    case kSecchielloRettangolo:
    case kSecchielloEntrambi:
        premiSecchiello();
        event->accept();
        return true;
    case kSetTrim:
        premiTrim();
        // Cleared only now because premiTrim reads it to find the reference line. The axis snap
        // then goes back to the value kept in salvaAggancioAsse, whether or not a reference was
        // found.
        itemClick = nullptr;
        win->gPOG.aggancioAsse = win->salvaAggancioAsse;
        break;
    default: return false;
    }
    // The transform tools are done with their one click.
    win->finestra()->resetSceneMode();
    segToDraw = nullptr;
    event->accept();
    return true;
}

// Starts an empty rectangle at the pointer; rilasciaRettangoloZoom takes it off the scene but
// keeps the item, so later presses find it and use it again.
void Scene::premiRettangoloZoom()
{
    // The view's own dragging, such as its rubber band, would otherwise run along with the
    // rectangle.
    if (QGraphicsView* view = views().value(0))
        view->setDragMode(QGraphicsView::NoDrag);
    const QRectF start(mcurrentPos, QSizeF(0, 0));
    if (!m_zoomRectItem)
        m_zoomRectItem = new QGraphicsRectItem(start);
    else
        m_zoomRectItem->setRect(start);
    m_zoomRectItem->setZValue(1e99);
    QPen pen(QBrush(Qt::green), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    // A cosmetic pen stays one pixel wide at any zoom.
    pen.setCosmetic(true);
    m_zoomRectItem->setPen(pen);
    m_zoomRectItem->setBrush(QBrush(Qt::green, Qt::SolidPattern));
    m_zoomRectItem->setOpacity(0.1);
    // True at the first press and after each release, as the release removes the item from the
    // scene.
    if (m_zoomRectItem->scene() != this)
        addItem(m_zoomRectItem);
    showCursor(m_ZoomCur);
}

void Scene::premiStiramento()
{
    // The line starts where the pointer is, not where it snapped.
    morigPoint = mcurrentPos;
    m_mainWin->setPuntoOriginePos(morigPoint);
    if (!lineToDraw) {
        lineToDraw = new QGraphicsLineItem(QLineF(0, 0, 0, 0));
        lineToDraw->setPen(QPen(QBrush(Qt::blue), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        addItem(lineToDraw);
        // The item sits at the start point and its line is kept relative to it, so the line begins
        // at (0, 0) while the scene point is morigPoint. muoviStiramento counts on this.
        lineToDraw->setPos(morigPoint);
    }
    showCursor(m_stretch);
}

// Needs the line made by premiStiramento, which it uses without a test.
void Scene::muoviStiramento()
{
    mcurrentPos = utility::VincolaPunto(morigPoint, 0, mcurrentPos);
    showCursor(m_stretch);
    // The end is relative to the item's position: with the start at (100, 50) and the pointer held
    // to (100, 250), the line becomes (0, 0) to (0, 200).
    lineToDraw->setLine(QLineF(QPointF(0, 0), mcurrentPos - morigPoint));
    checkScroll(mcurrentPos);
}

// Ends the stretch drag. A line that is too short, a refused dialog and a completed stretch all
// reach the cleanup at the bottom, so the line and the tool mode go away in each case; only a
// release without a line returns before it.
void Scene::rilasciaStiramento()
{
    Documento* win = m_mainWin;
    if (!lineToDraw)
        return;
    if (lineToDraw->line().length() < 20) {
        utility::alertMessage(QObject::tr("Asse stiramento troppo breve!"));
    } else {
        // Taken to scene coordinates because the line is stored relative to its item, while the
        // stretch works on the drawing.
        const QLineF axis(lineToDraw->mapToScene(lineToDraw->line().p1()),
                          lineToDraw->mapToScene(lineToDraw->line().p2()));
        const bool vertical = qFuzzyCompare(axis.x1(), axis.x2());
        const bool object = win->m_statoSelezione == kOggetto;
        double sxup = 0;
        double dxdown = 0;
        bool walls = false;
        bool objects = false;
        bool snapPoints = false;
        bool lights = false;
        // The dialog fills the amounts and the four switches. The object stretch uses only the two
        // amounts, the floor stretch all of them.
        if (win->finestra()->chiediStiramento(vertical, object ? 1 : 0, sxup, dxdown, walls, objects,
                                              snapPoints, lights)) {
            if (object) {
                const QList<QGraphicsItem*> selected = selectedItems();
                auto* obj = selected.isEmpty() || !qgraphicsitem_cast<CTipoObjRec*>(selected.first())
                                ? nullptr
                                : dynamic_cast<CTipoObjRec*>(selected.first());
                // The count is tested before the kind, so a selection of two objects is told that
                // it is not single, and one wall that it is not an object.
                if (win->m_list_currentSelection.size() != 1)
                    utility::alertMessage(QObject::tr("Non è selezionato un singolo oggetto"));
                else if (obj)
                    stretchOggetto(win->currentLayer(), obj, axis, sxup, dxdown);
                else
                    utility::alertMessage(QObject::tr("Non è selezionato un oggetto"));
            } else {
                eseguistretch(axis, win->currentLayer(), sxup, dxdown, walls, objects, snapPoints, lights);
            }
        }
    }
    removeItem(lineToDraw);
    delete lineToDraw;
    lineToDraw = nullptr;
    win->finestra()->resetSceneMode();
    avanzaPunti();
    if (QGraphicsView* view = views().value(0))
        view->setToolTip(QString());
}

// Looks for the topmost element under the pointer and makes the hole in it. Only a picture or a
// CTipoSolSpezRec can take one: after any other element, or a click on nothing, the mode stays on
// and the user can click again.
bool Scene::premiForo(QGraphicsSceneMouseEvent* event, bool handedOn)
{
    Documento* win = m_mainWin;
    QGraphicsView* view = views().value(0);
    // The view's transform is passed because items that ignore it have a scene shape that depends
    // on the zoom. Descending order puts the topmost item first, so the loop can stop at its first
    // match.
    const QList<QGraphicsItem*> under = items(mcurrentPos, Qt::IntersectsItemShape, Qt::DescendingOrder,
                                              view ? view->transform() : QTransform());
    // The drawing's own items only: the position markers and the mouse
    // axes stand under the pointer too.
    QGraphicsItem* top = nullptr;
    for (QGraphicsItem* item : under) {
        if (isElementoPrincipale(item) || qgraphicsitem_cast<RectHandle*>(item)) {
            top = item;
            break;
        }
    }
    // Nothing under the pointer: the tool waits for another click.
    if (!top)
        return true;
    // A grip stands for the element that owns it, so a click on a grip makes the hole in its
    // parent.
    QGraphicsItem* owner = qgraphicsitem_cast<RectHandle*>(top) ? top->parentItem() : top;
    if (owner && qgraphicsitem_cast<CTipoPixmapRec*>(owner)) {
        foraImmagine(owner);
        win->finestra()->resetSceneMode();
        event->accept();
        return true;
    }
    auto* target = owner ? qgraphicsitem_cast<CTipoSolSpezRec*>(owner) : nullptr;
    if (!target) {
        utility::alertMessage(QObject::tr("Devi cliccare sull'elemento che vuoi forare!"));
        event->accept();
        return true;
    }
    foraPoligono(dynamic_cast<CTipoSolSpezRec*>(owner));
    win->finestra()->resetSceneMode();
    if (!handedOn)
        pressioneBase(event);
    return true;
}

void Scene::premiTrim()
{
    // The reference: the snapped axis or edge, else the clicked segment or
    // polygon side.
    QLineF reference;
    if (m_tipoSel == kAsse || m_tipoSel == kAsseTrac || m_tipoSel == kFrontEdge || m_tipoSel == kBackEdge) {
        reference = m_selectedLine;
    } else if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(itemClick)) {
        reference = seg->getLineaScene();
    } else if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(itemClick)) {
        const QPolygonF poly = polygon->polygon();
        // The side runs from the found vertex to the next and wraps round at the end: with 4
        // points and index 3 it goes from point 3 to point 0. A negative index leaves the
        // reference null.
        const int i = polygon->foundIndex;
        if (i >= 0 && poly.size() > 1)
            reference = QLineF(polygon->mapToScene(poly.at(i % poly.size())),
                               polygon->mapToScene(poly.at((i + 1) % poly.size())));
    }
    // A null line is one whose two ends coincide, which covers both no reference found and a side
    // of no length; nothing is trimmed then.
    if (!reference.isNull())
        subTrimSegmenti(reference, m_currentList, m_mainWin);
}

// Points 1 and 2 are the original pair, points 3 and 4 where they should go: point 1 lands on
// point 3, and the direction from 1 to 2 turns into the one from 3 to 4.
void Scene::premiRototrasla4()
{
    Documento* win = m_mainWin;
    const QPointF p1 = win->m_tmpointVal1;
    const QPointF p2 = win->m_tmpointVal2;
    const QPointF p3 = win->m_tmpointVal3;
    const QPointF p4 = morigPoint;
    const QLineF line1(p2, p1);
    const QLineF line2(p3, p4);
    // line1 runs backwards, from point 2 to point 1, and the 180 makes up for it. With points 1
    // and 2 at (0, 0) and (100, 0), and 3 and 4 at (0, 0) and (0, -100), line2 stands at 90
    // degrees and line1 at 180; angleTo gives 90 and the result is -270, the same turn as 90.
    const double angle = -(line2.angleTo(line1) + 180);
    // Scaling is optional, and two original points that coincide keep the scale at 1 instead of
    // dividing by zero.
    const double scale = win->m_tmpboolVal1 && line1.length() > 0 ? line2.length() / line1.length() : 1;
    const QPointF translation = p3 - p1;
    if (win->rotoTraslaInteroDisegno) {
        // The macro gathers the steps of all the floors, so one undo takes back the whole move.
        win->undoStack->beginMacro(QObject::tr("Roto-trasla disegno"));
        for (CTipoLucRec* floor : qAsConst(win->mainHdl)) {
            const bool enabled = floor->isEnabled();
            // Qt does not let a disabled item be selected, so a disabled floor is enabled while
            // its elements are selected and moved, then put back as it was.
            floor->setEnabled(true);
            const QList<CTipiElementi*> elements = floor->listItem();
            for (CTipiElementi* e : elements)
                e->selectItem();
            if (!elements.isEmpty())
                rototraslaSelezioneCm(elements, p3, translation, angle, scale);
            // Emptied after each floor, or the elements of this one would still be selected while
            // the next is moved.
            clearSelection();
            floor->setEnabled(enabled);
        }
        win->rotoTraslaInteroDisegno = false;
        win->undoStack->endMacro();
    } else if (win->listaPerRototrala4Punti.isEmpty()) {
        rototraslaPianoCm(win->currentLayer(), p3, translation, angle, scale);
    } else {
        rototraslaSelezioneCm(win->listaPerRototrala4Punti, p3, translation, angle, scale);
    }
}

// The release counterpart of premiStrumentoModifica, with the same meaning of its result: false
// leaves the release to the caller.
bool Scene::rilasciaStrumento(QGraphicsSceneMouseEvent* event)
{
    switch (sceneMode) {
    case kZoomWindow:
    case kAreaDisegno:
        // Without a rectangle no press started one, so there is nothing to finish.
        if (!m_zoomRectItem)
            return false;
        rilasciaRettangoloZoom(event);
        return true;
    case kMisure_1:
    case kMisure_2: rilascioBase(event); return true;
    case kSetStretch: rilasciaStiramento(); return true;
    case kSecchielloClick:
    case kSecchielloRettangolo:
    case kSecchielloEntrambi:
        rilasciaSecchiello();
        codaRilascio(event);
        return true;
    default: return false;
    }
}

// Finishes both rectangle tools: the zoom fits the view to the rectangle, the other one makes it
// the new working area.
void Scene::rilasciaRettangoloZoom(QGraphicsSceneMouseEvent* event)
{
    Documento* win = m_mainWin;
    auto* view = qobject_cast<GraphicsView*>(views().value(0));
    const QPointF end = event->scenePos();
    if (sceneMode == kZoomWindow) {
        // Normalized because the drag may go up or left: from (300, 200) to (100, 50) gives a
        // rectangle at (100, 50), 200 wide and 150 high.
        const QRectF r =
            QRectF(m_zoomRectItem->mapFromScene(morigPoint), m_zoomRectItem->mapFromScene(end)).normalized();
        m_zoomRectItem->setRect(r);
        if (view) {
            view->fitInView(m_zoomRectItem->mapRectToScene(r), Qt::KeepAspectRatio);
            view->updateScala();
        }
    } else {
        // Dragged either way; a click without a drag leaves the area alone.
        const QRectF area = QRectF(morigPoint, end).normalized();
        if (area.width() > 0 && area.height() > 0) {
            win->gPOG.areaLavoro = area;
            setSceneRect(area);
            if (view)
                view->setSceneRect(area.adjusted(-0.1 * area.width(), -0.1 * area.height(),
                                                 0.1 * area.width(), 0.1 * area.height()));
        }
    }
    if (m_zoomRectItem->scene())
        m_zoomRectItem->scene()->removeItem(m_zoomRectItem);
    setMode(previousMode);
    win->finestra()->resetToolBar();
    showCursor(win->modoDisegno ? m_PennaCur : m_SelCur);
}

// Ends the line drawn for a cut or for the diagonals. A missing or too short line is dropped, a
// line for the diagonals stays in the drawing, and a cutting line gives way to the cut made with
// it.
void Scene::rilasciaTaglio()
{
    Documento* win = m_mainWin;
    CTipoSegRec* line = segToDraw;
    // Shorter than unPixelSchermo() the line counts as a click without a drag and is thrown away.
    if (!line || line->line().length() < unPixelSchermo()) {
        if (line) {
            scartaElementoInCorso(line);
            m_faseInserimento = false;
        }
        if (QGraphicsView* view = views().value(0))
            view->setToolTip(QString());
        avanzaPunti();
        win->setPuntoOriginePos(morigPoint);
        return;
    }
    CTipoLucRec* floor = win->currentLayer();
    // Both uses below work within the current floor, so the line is made its child first.
    if (floor && line->parentItem() != floor)
        line->setParentItem(floor);
    line->addHandles();
    line->setSelectableMovable();
    line->setIsTracing(false);
    // The element snapped to at the start keeps its own colour.
    itemFromSnap = nullptr;
    line->setSelected(false);
    // Its length showed while it was drawn.
    line->updateLabels();
    // The diagonals start from the line drawn, which stays as their base
    // (the dialog may delete it, as its own step).
    if (sceneMode == kIntersezioneDiagonali) {
        // Let go before the dialog opens: the dialog may delete the line, and segToDraw would then
        // point to an item that is gone.
        segToDraw = nullptr;
        m_faseInserimento = false;
        if (QGraphicsView* view = views().value(0))
            view->setToolTip(QString());
        avanzaPunti();
        win->setPuntoOriginePos(morigPoint);
        win->finestra()->apriIntersezioneDiagonali(line);
        return;
    }
    // The line is only the cutter: its own add step is undone, and the
    // cut's step takes its place in the history.
    QUndoStack* stack = win->undoStack;
    // The last step done stands just before the stack's index. On an empty history that is
    // position -1, for which command() returns null, and the cast then gives null too.
    const auto* add = stack ? dynamic_cast<const AddCommand*>(stack->command(stack->index() - 1)) : nullptr;
    // Undo only when the last step is the one that added this very line; otherwise an unrelated
    // step would be taken back. In that case no cut is made either.
    if (add && add->item() == line && floor) {
        stack->undo();
        CTipoObjRec::ritaglia(win, floor, floor, floor, line, sceneMode == kTaglia);
    }
    segToDraw = nullptr;
    m_faseInserimento = false;
    if (QGraphicsView* view = views().value(0))
        view->setToolTip(QString());
    win->setPuntoOriginePos(morigPoint);
    avanzaPunti();
    win->setPuntoOriginePos(morigPoint);
}
