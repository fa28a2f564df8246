// The press that starts every gesture on the sheet: it snaps the point and,
// by the tool and by the drawing or selection state, starts the element the
// moves stretch and the release commits, or prepares a drag of the selection.
#include "document/finestradocumento.h"
#include "scene/copiemuri.h"
#include "scene/scene.h"

#include <algorithm>
#include <cmath>

#include <QDateTime>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUndoStack>

#include "document/documento.h"
#include "elements/ctipoellisserec.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/cameraitem.h"
#include "elements/elementkinds.h"
#include "elements/camerahandle.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"
#include "elements/recthandle.h"
#include "document/vista3d.h"
#include "scene/addcommand.h"
#include "scene/addvertexelementcommand.h"
#include "scene/movecommand.h"
#include "scene/nullcommand.h"
#include "scene/testoregistrato.h"

namespace {

QPointF inParent(const QGraphicsItem* parent, QPointF scenePoint)
{
    return parent ? parent->mapFromScene(scenePoint) : scenePoint;
}

bool sameRect(const QRectF& a, const QRectF& b)
{
    return qFuzzyCompare(a.x() + 1, b.x() + 1) && qFuzzyCompare(a.y() + 1, b.y() + 1)
           && qFuzzyCompare(a.width() + 1, b.width() + 1) && qFuzzyCompare(a.height() + 1, b.height() + 1);
}


} // namespace

bool Scene::sopraIlPiano(const QGraphicsItem* floor)
{
    // Placed, shown and blended as the floor's own elements are.
    return floor && !floor->parentItem() && floor->sceneTransform().isIdentity() && floor->isVisible()
           && floor->opacity() == 1 && !(floor->flags() & QGraphicsItem::ItemClipsChildrenToShape);
}

void Scene::prossimoZ(QGraphicsItem* item)
{
    mzValueMassimo += 0.1;
    item->setZValue(mzValueMassimo);
}

bool Scene::sopraIlPianoInCorso(QGraphicsItem* item, QGraphicsItem* floor)
{
    bool sopra = floor && floor->scene() == this && sopraIlPiano(floor);
    if (sopra) {
        // What the toolkit paints between the floor and the element, at the
        // floor's height after it, would come over the element, which in the
        // floor paints over it: only floors with nothing on them may.
        const QList<QGraphicsItem*> top = primoLivello();
        for (int i = top.indexOf(floor) + 1; sopra && i > 0 && i < top.size(); ++i) {
            const QGraphicsItem* other = top.at(i);
            if (other->zValue() != floor->zValue())
                break;
            sopra = qgraphicsitem_cast<const CTipoLucRec*>(other) && other->childItems().isEmpty();
        }
    }
    if (sopra) {
        item->setParentItem(nullptr);
        if (item->scene() != this)
            addItem(item);
    } else if (item->parentItem() != floor) {
        item->setParentItem(floor);
    }
    prossimoZ(item);
    if (sopra) {
        m_zInCorso = item->zValue();
        item->setZValue(floor->zValue());
    }
    return sopra;
}

void Scene::entraNelPiano(QGraphicsItem* item, QGraphicsItem* floor)
{
    if (!item || !floor || item->parentItem() == floor)
        return;
    const bool sopra = !item->parentItem();
    item->setParentItem(floor);
    if (sopra)
        item->setZValue(m_zInCorso);
}

void Scene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The toolkit may hover something of its own after a press.
    m_hoverPrecedente = true;
    Documento* win = m_mainWin;
    if (!win) {
        pressioneBase(event);
        return;
    }
    // A move step whose release never reached the scene is closed first:
    // another would nest inside it.
    chiudiMuoviElementi(event->scenePos());
    m_movimentoMinimo = true;
    win->selezioneSenzaClick = true;
    m_firstClickTime = QDateTime::currentMSecsSinceEpoch();
    m_copieMuriFatte = false;
    const bool drawing = win->modoDisegno;

    if (drawing) {
        // The grips of what was selected stand before the selection goes.
        if (!mouseGrabberItem())
            maniglieVicinoA(event->scenePos(), true);
        clearSelection();
        const CTipoLucRec* active = win->currentLayer();
        if (active && !active->visibile()) {
            utility::alertMessage(
                QObject::tr("Occorre prima rendere visibile il piano attivo per poter disegnare!"));
            event->ignore();
            return;
        }
    }

    win->numeroHandleSelezionati = 0;
    if (cameraItem* camera = win->mycamera) {
        camera->setSelected(false);
        if (QGraphicsItem* grip = camera->getHandleCamera())
            grip->setSelected(false);
        if (QGraphicsItem* grip = camera->getHandlePointOfView())
            grip->setSelected(false);
    }

    if (m_MiddleButtonPressed) {
        pressioneBase(event);
        return;
    }

    // The press point's items and whether the toolkit has had the press.
    QList<QGraphicsItem*> underPress;
    bool handedOn = false;
    const bool immediateTool =
        sceneMode == kZoomWindow || sceneMode == kSetOrigin
        || (sceneMode >= kSetClickMouseRotation && sceneMode <= kMakeHole);
    if (!drawing && !immediateTool) {
        // Shift adds to the selection like Control.
        if (event->modifiers() & Qt::ShiftModifier)
            event->setModifiers(Qt::ControlModifier);
        win->m_list_currentSelection = listSelectedItem(true, false);
        QGraphicsView* view = views().value(0);
        underPress = itemsAt(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder,
                             view ? view->transform() : QTransform());
        if (underPress.isEmpty()) {
            win->selezioneSenzaClick = true;
            pressioneBase(event);
            handedOn = true;
        }
    }

    lasciaMuoviElementi();
    if (sceneMode != kSetClickMouseRotation && sceneMode != kSetClickMouseReversal
        && sceneMode != kSetClickMouseDeformation && sceneMode != kMakeHole)
        m_faseTracRect = false;
    m_rectSel = selectionArea().boundingRect();
    itemClick = nullptr;

    const QPointF raw = event->scenePos();
    // A two-click tool's element runs from its first click.
    const QPointF primoClic = morigPoint;
    const bool secondoClic = (sceneMode == kSetClickMouseSeg_2 && segToDraw)
                             || (sceneMode == kSetClickMouseMur_2 && murToDraw)
                             || (sceneMode == kSetClickMouseCircle_2 && circleToDraw)
                             || (sceneMode == kSetClickMouseArc_2 && arcPathToDraw)
                             || (sceneMode == kSetClickMouseRect_2 && rectToDraw)
                             || (sceneMode == kSetClickMouseStair_2 && stairToDraw)
                             || (sceneMode == kSetClickMouseOpening_2 && aperToDraw);
    morigPoint = aggiustaPunto(raw, raw, m_tipoSel, nullptr, 1);
    m_previousPoint = morigPoint;
    win->setPuntoOriginePos(morigPoint);
    updateStatusBar(morigPoint, mcurrentPos);
    mcurrentPos = raw;
    mclickedPoint = raw;
    if (premiStrumentoModifica(event, handedOn))
        return;

    if (drawing) {
        itemFromSnap = nullptr;
        mcurrentPos = morigPoint;
        win->daAggiornare3D = true;
        findItemFromSnap(morigPoint, nullptr);
        if (premiDisegno(event)) {
            // The second press may start a drag: the element follows it
            // from its first click until the release ends it.
            if (secondoClic)
                morigPoint = primoClic;
            return;
        }
    } else if ((event->modifiers() & Qt::AltModifier) && (event->modifiers() & Qt::ControlModifier)) {
        findItemFromSnap(morigPoint, nullptr);
        if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(itemFromSnap)) {
            if (polygon->foundIndex >= 0)
                win->pushUndoCommand(new AddVertexElementCommand(polygon, polygon->foundIndex, morigPoint));
        }
    }

    if (!drawing) {
        const bool isSingleClick = sameRect(selectionArea().boundingRect(), m_rectSel);
        if (isSingleClick || (event->modifiers() & Qt::AltModifier))
            win->selezioneSenzaClick = false;
        if (win->m_statoSelezione == kMista)
            win->selezioneSenzaClick = true;
        else if (!underPress.isEmpty() && event->modifiers() == Qt::ControlModifier)
            win->selezioneSenzaClick = false;
    }
    if (!handedOn)
        pressioneBase(event);
    if (!drawing)
        win->finestra()->verificaSelezione(true, true);
    win->m_list_currentSelection = listSelectedItem(true, true);

    scartaCopieMuri(m_list_originWallSelection);
    // A wall's or an opening's grip commits its edit as a step of its own
    // name at release; every other grip drag is a move of the selection,
    // recorded with its grips.
    const bool ownStepGrip = [this] {
        QGraphicsItem* grabbed = mouseGrabberItem();
        // An object's frame drag scales or turns it and records no step;
        // the press may have been grabbed by one of its grips or members,
        // whose events the object takes.
        QGraphicsItem* handler = grabbed;
        while (handler && handler->parentItem() && handler->parentItem()->handlesChildEvents())
            handler = handler->parentItem();
        if (auto* object = qgraphicsitem_cast<CTipoObjRec*>(handler))
            return object->activeHandle() != 0;
        if (!qgraphicsitem_cast<RectHandle*>(grabbed))
            return false;
        QGraphicsItem* owner = grabbed->parentItem();
        return qgraphicsitem_cast<CTipoMurRec*>(owner) || ElementKinds::is(owner, TYPE_OPENING);
    }();
    // The object tool has nothing to draw: with the pencil on, a press still
    // picks and drags an object, which is a move like any other.
    const bool movesSelection = !drawing || sceneMode == kSelectObject;
    if (movesSelection && !ownStepGrip && !win->m_list_currentSelection.isEmpty() && win->undoStack
        && !win->sospendiUndoRedo()) {
        win->undoStack->beginMacro(QObject::tr("Muovi elementi"));
        win->undoStack->setObjectName(QString());
        m_undoEndMuoviElementi = true;
        // Recording clears the pressed mark of segments; the one under the
        // press is being dragged and keeps it.
        QList<CTipoSegRec*> pressed;
        for (CTipiElementi* e : qAsConst(win->m_list_currentSelection)) {
            if (auto* seg = dynamic_cast<CTipoSegRec*>(e); seg && seg->isPressed())
                pressed.append(seg);
        }
        auto* move = new MoveCommand(this, win->m_list_currentSelection, nullptr, true);
        // A grip's drag of several elements ends by setting each one's
        // position on its reference point.
        if (qgraphicsitem_cast<RectHandle*>(mouseGrabberItem()))
            move->recordShapes();
        win->pushUndoCommand(move);
        for (CTipoSegRec* seg : qAsConst(pressed))
            seg->setPressed(true);
        event->setScenePos(mcurrentPos);
    }
}

bool Scene::premiDisegno(QGraphicsSceneMouseEvent* event)
{
    Documento* win = m_mainWin;
    CTipoLucRec* floor = win->currentLayer();
    if (!floor)
        return false;
    switch (sceneMode) {
    case kDrawLine:
    case kTaglia:
    case kTagliaAttivi:
    case kIntersezioneDiagonali:
        setMorigPoint(mcurrentPos);
        if (!segToDraw) {
            // A line drawn by a drag stands over its floor until the release;
            // the other tools of this group draw a guide that is never kept.
            const bool sopra = sceneMode == kDrawLine && sopraIlPiano(floor) && floor->scene() == this;
            segToDraw = new CTipoSegRec(win->defaultSegment(), sopra ? nullptr : floor);
            m_faseInserimento = true;
            if (sopra)
                sopraIlPianoInCorso(segToDraw, floor);
            else
                prossimoZ(segToDraw);
            segToDraw->addLabels();
            segToDraw->setPosNoSignal(inParent(segToDraw->parentItem(), morigPoint));
            segToDraw->setIsTracing(true);
            if (win->gPOG.selUltimoElem)
                win->selezionaTutto = true;
            win->pushUndoCommand(new AddCommand(segToDraw, this, floor, true));
            win->selezionaTutto = false;
        }
        return false;
    case kDrawWall:
    case kSetClickMouseMur_1: {
        clearSelection();
        win->m_list_currentSelection.clear();
        setMorigPoint(mcurrentPos);
        const bool twoClicks = sceneMode == kSetClickMouseMur_1;
        if (!murToDraw) {
            if (twoClicks) {
                setMode(kSetClickMouseMur_2);
                setSegclick_2();
            }
            const bool sopra = sopraIlPiano(floor) && floor->scene() == this;
            auto* wall = new CTipoMurRec(win->defaultWall(), sopra ? nullptr : floor);
            sopraIlPianoInCorso(wall, floor);
            wall->setIfMuroAlto();
            m_faseInserimento = true;
            wall->m_currentIndex = 1;
            wall->addLabels();
            wall->setPosNoSignal(inParent(wall->parentItem(), morigPoint));
            wall->setIsTracing(true);
            murToDraw = wall;
        }
        if (!twoClicks)
            return false;
        event->accept();
        return true;
    }
    case kSetClickMouseMur_2:
        setMode(kSetClickMouseMur_1);
        setSegclick_2();
        event->accept();
        return true;
    case kSetClickMouseSeg_1:
        win->m_tmpointVal1 = morigPoint;
        if (!segToDraw) {
            setMode(kSetClickMouseSeg_2);
            setSegclick_2();
            segToDraw = new CTipoSegRec(win->defaultSegment(), floor);
            segToDraw->setMyDocument(win);
            prossimoZ(segToDraw);
            segToDraw->setPosNoSignal(inParent(floor, morigPoint));
            segToDraw->setIsTracing(true);
            segToDraw->setSelectableMovable();
        }
        event->accept();
        return true;
    case kSetClickMouseSeg_2:
        setMode(kSetClickMouseSeg_1);
        setSegclick_2();
        event->accept();
        return true;
    case kDrawPolygon:
    case kDrawSlab:
    case kDrawDimension: premiContorno(event, floor); return false;
    case kDrawMesh:
        premiContorno(event, floor);
        if (polyToDraw)
            return false;
        // The fourth corner laid the mesh: the press ends with it selected.
        event->accept();
        return true;
    case kDrawText: premiTesto(floor); return true;
    case kDrawPunto: {
        MyPuntoGraphicItem* point = nullptr;
        if (win->defaultPunto()->markerType() == attacco) {
            point = markerAdd(win->overlayLayer);
            if (point && point->scene() != this)
                addItem(point);
        } else {
            point = markerAdd(floor);
        }
        Documento::riempiPannello(win, kMarkerPanel);
        return false;
    }
    case kDrawLight: premiLuce(floor); return false;
    case kDrawArc:
        if (arcoTrePunti())
            premiContorno(event, floor);
        else
            premiArco(floor);
        return false;
    case kSetClickMouseArc_1: premiArco(floor); return false;
    case kSetClickMouseArc_2:
        setMode(kSetClickMouseArc_1);
        setSegclick_2();
        event->accept();
        return true;
    case kDrawOpening:
    case kSetClickMouseOpening_1: return premiApertura();
    case kSetClickMouseOpening_2:
        setMode(kSetClickMouseOpening_1);
        setSegclick_2();
        event->accept();
        return true;
    case kDrawCircle:
        if (cerchioTrePunti()) {
            premiContorno(event, floor);
            if (polyToDraw)
                return false;
            // The third click added the circle: the press ends here, or the
            // toolkit would take it as a click on the new circle.
            event->accept();
            return true;
        }
        return premiCerchio(event, floor);
    case kSetClickMouseCircle_1: return premiCerchio(event, floor);
    case kSetClickMouseCircle_2:
        setMode(kSetClickMouseCircle_1);
        setSegclick_2();
        event->accept();
        return true;
    case kDrawRect:
    case kSetClickMouseRect_1: premiRettangolo(floor); return false;
    case kSetClickMouseRect_2:
        setMode(kSetClickMouseRect_1);
        setSegclick_2();
        event->accept();
        return true;
    case kDrawStair:
    case kSetClickMouseStair_1: premiScala(floor); return false;
    case kSetClickMouseStair_2:
        setMode(kSetClickMouseStair_1);
        setSegclick_2();
        event->accept();
        return true;
    default:
        // The other tools act on the press elsewhere or not at all.
        return false;
    }
}

void Scene::premiContorno(QGraphicsSceneMouseEvent* event, CTipoLucRec* floor)
{
    if (!polyToDraw) {
        firstClick = morigPoint;
        polyFirstPoint(floor);
        return;
    }
    auto* outline = dynamic_cast<CTipoSolSpezRec*>(polyToDraw);
    if (!outline)
        return;
    Documento* win = m_mainWin;
    QPolygonF poly = outline->polygon();
    const int n = poly.size();
    // The moving vertex is where the press is, even without a move before.
    poly.last() = outline->mapFromScene(mcurrentPos);
    outline->setPolygon(poly);

    QGraphicsView* view = views().value(0);
    const qreal m11 = view ? view->transform().m11() : 1;
    const qreal eps = m11 != 0 ? win->gPOG.epsAggPix / m11 : win->gPOG.epsAggPix;
    const QPolygonF scenePoly = outline->mapToScene(poly);
    if (n >= 3 && win->gPOG.tracciamentoOrtogonale) {
        QLineF lastSide(scenePoly.at(n - 2), scenePoly.at(n - 3));
        const QLineF reference = utility::orthogonalSegment(lastSide, scenePoly.at(n - 2));
        if (utility::distancePointToLine(mcurrentPos, reference) < eps) {
            if (!Destra(mcurrentPos, lastSide))
                lastSide = QLineF(lastSide.p2(), lastSide.p1());
            mcurrentPos = utility::findOrthogonalPoint(lastSide, mcurrentPos, scenePoly.at(n - 2));
            poly.last() = outline->mapFromScene(mcurrentPos);
            outline->setPolygon(poly);
            showCursor(m_AggPerTracCur);
        }
    }
    if (win->gPOG.aggancioOrtogonale && n >= 2) {
        if (auto* element = dynamic_cast<CTipiElementi*>(itemFromSnap)) {
            TipoSelezione kind = kNulla;
            element->findSnap(kind, itemFromSnap->mapFromScene(scenePoly.at(n - 2)), mcurrentPos, eps);
        }
    }
    polyAddPoint(outline->mapToScene(outline->polygon().last()), event->modifiers());
    aggiornaCampi(morigPoint);
    m_previousPoint = morigPoint;
}

void Scene::premiTesto(CTipoLucRec* floor)
{
    Documento* win = m_mainWin;
    CTipoTxtRec* def = win->defaultText();
    def->setPos(morigPoint);
    auto* text = new CTipoTxtRec(def, floor);
    textToDraw = text;
    const QFont font = def->font();
    text->setFont(font);
    text->setScale(100 / win->pixelCmLogical());
    text->setDefaultTextColor(win->coloreAttuale);
    text->setTextInteractionFlags(Qt::TextEditorInteraction);
    const qreal natural = win->gPOF.scalaNaturale / 100;
    text->setTransform(QTransform::fromScale(natural, natural));
    text->setFocus();
    text->setRotation(def->rotation());
    text->setSelectableMovable();
    // The text keeps its own z; the next element still goes above it.
    mzValueMassimo += 0.1;
    text->setMyDocument(win);
    text->setBackground(def->background());
    TestoRegistrato::cambiaCarattere(text, font);
    text->setIsTracing(true);

    win->pushUndoCommand(new AddCommand(text, this, floor, true));

    if (win->modoOperativoTesti == modoTestoRect) {
        text->setPosNoSignal(inParent(floor, morigPoint));
        const QTextBlock first = def->document()->firstBlock();
        const Qt::Alignment alignment = first.isValid() ? first.blockFormat().alignment() : Qt::AlignLeft;
        QTextCursor all(text->document());
        all.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(alignment ? alignment : Qt::AlignLeft);
        all.mergeBlockFormat(format);
        if (!m_zoomRectItem)
            m_zoomRectItem = new QGraphicsRectItem;
        QPen pen(Qt::gray);
        pen.setCosmetic(true);
        pen.setStyle(Qt::DashLine);
        m_zoomRectItem->setPen(pen);
        m_zoomRectItem->setRect(QRectF(mclickedPoint, QSizeF(0, 0)));
        text->setFlag(QGraphicsItem::ItemIsSelectable, false);
        if (m_zoomRectItem->scene() != this)
            addItem(m_zoomRectItem);
        showCursor(QCursor(Qt::ArrowCursor));
        return;
    }
    // The first line stands on the press point.
    text->setPos(inParent(floor, morigPoint));
    const qreal h = text->boundingRect().height() + QFontMetricsF(text->font()).ascent();
    const qreal r = def->rotation() * M_PI / 180;
    text->setPos(text->pos() + QPointF(h * std::sin(r), -h * std::cos(r)));
}

void Scene::premiLuce(CTipoLucRec* floor)
{
    Documento* win = m_mainWin;
    auto* light = new CTipoLuceRec(win->defaultLight(), nullptr);
    light->setRotation(light->angoloOrizzontale());
    light->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    QGraphicsItem* parent = light->lightType() == kDirectionLight ? win->overlayLayer : floor;
    light->setParentItem(parent);
    if (!parent)
        addItem(light);
    light->setPos(inParent(parent, morigPoint));
    light->setMyDocument(win);
    Documento::riempiPannello(win, kLucePanel);
    light->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    // One step of the history like every other element.
    win->pushUndoCommand(new AddCommand(light, this, parent, true));
    if (!light->getLightOgre3d())
        win->vista3D()->addLight(light);
}

void Scene::copiaMuriSelezionati()
{
    if (!m_mainWin || m_copieMuriFatte || !m_undoEndMuoviElementi)
        return;
    m_copieMuriFatte = true;
    scartaCopieMuri(m_list_originWallSelection);
    const QList<CTipiElementi*> selected = m_mainWin->m_list_currentSelection;
    for (CTipiElementi* element : selected) {
        auto* wall = dynamic_cast<CTipoMurRec*>(element);
        if (!wall || !wall->myDocument() || wall->deleted())
            continue;
        m_list_originWallSelection.append(copiaNascostaMuro(wall));
    }
}

void Scene::chiudiMuoviElementi(QPointF releasePos)
{
    if (!m_undoEndMuoviElementi || !m_mainWin || !m_mainWin->undoStack)
        return;
    m_undoEndMuoviElementi = false;
    QUndoStack* stack = m_mainWin->undoStack;
    FinestraDocumento* window = m_mainWin->finestra();
    const bool wasModified = window->modificato();
    stack->endMacro();
    if (m_movimentoMinimo) {
        // A click without a drag: the macro goes without running its undo.
        if (QUndoCommand* macro = const_cast<QUndoCommand*>(stack->command(stack->index() - 1))) {
            macro->setObsolete(true);
            stack->undo();
        }
        // Nor does the mark its end gave: an empty history taken back to
        // nothing would otherwise count as unsaved work.
        if (!wasModified)
            window->setModificato(false);
        scartaCopieMuri(m_list_originWallSelection);
    } else if (QLineF(releasePos, mclickedPoint).length() < 0.1) {
        // Back where it started: an empty move.
        stack->undo();
        m_mainWin->pushUndoCommand(new NullCommand);
        stack->undo();
    }
    riscriviNumeriManiglie();
}

void Scene::lasciaMuoviElementi()
{
    if (!m_undoEndMuoviElementi)
        return;
    m_undoEndMuoviElementi = false;
    riscriviNumeriManiglie();
}

void Scene::riscriviNumeriManiglie()
{
    // Past the gesture's limit no grip paints, nor its number.
    if (!m_mainWin || m_mainWin->limiteManiglieRaggiunto())
        return;
    for (CTipiElementi* e : qAsConst(m_mainWin->m_list_currentSelection)) {
        auto* item = dynamic_cast<QGraphicsItem*>(e);
        if (!item || !e->hasHandles())
            continue;
        // Of an element left unselected only the grips in use or under the
        // pointer show, with or without their numbers: a mesh whose point
        // was dragged has one for each of its points.
        const bool all = item->isSelected() || !ElementKinds::is(item, TYPE_MESH);
        for (QGraphicsItem* child : item->childItems()) {
            auto* grip = dynamic_cast<RectHandle*>(child);
            if (grip && !grip->isSelected() && (all || grip->isUnderMouse()))
                grip->ridisegnaDipinta();
        }
    }
    // Every grip chosen, its element selected or not (the point of a mesh
    // just dragged leaves the mesh out), wherever the element's box now ends.
    for (QGraphicsItem* item : selectedItems()) {
        if (auto* grip = dynamic_cast<RectHandle*>(item))
            grip->ridisegnaDipinta();
    }
}

bool Scene::ritiraAggiunta(QGraphicsItem* item)
{
    if (!item || !m_mainWin || !m_mainWin->undoStack)
        return false;
    QUndoStack* stack = m_mainWin->undoStack;
    const auto* add = dynamic_cast<const AddCommand*>(stack->command(stack->index() - 1));
    if (!add || add->item() != item)
        return false;
    stack->undo();
    m_mainWin->pushUndoCommand(new NullCommand);
    stack->undo();
    return true;
}

void Scene::scartaElementoInCorso(QGraphicsItem* item)
{
    if (!item)
        return;
    // No command may keep pointing at it once it is gone.
    ritiraAggiunta(item);
    if (item == polyToDraw) {
        polyToDraw = nullptr;
        m_faseInserimento = false;
        ripristinaSpaziaturaManoLibera();
    }
    if (item == segToDraw)
        segToDraw = nullptr;
    if (item == murToDraw)
        murToDraw = nullptr;
    if (item == textToDraw)
        textToDraw = nullptr;
    if (circleToDraw && item == static_cast<QGraphicsItem*>(circleToDraw))
        circleToDraw = nullptr;
    if (arcPathToDraw && item == static_cast<QGraphicsItem*>(arcPathToDraw))
        arcPathToDraw = nullptr;
    if (item == rectToDraw)
        rectToDraw = nullptr;
    if (item == stairToDraw)
        stairToDraw = nullptr;
    if (dimensionToDraw && item == static_cast<QGraphicsItem*>(dimensionToDraw.data()))
        dimensionToDraw = nullptr;
    if (item == itemFromSnap)
        itemFromSnap = nullptr;
    if (item->scene())
        item->scene()->removeItem(item);
    item->setParentItem(nullptr);
    if (auto* element = dynamic_cast<CTipiElementi*>(item))
        element->deleteLater();
    else
        delete item;
}

QGraphicsItem* Scene::inCorsoSopraIlPiano() const
{
    for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(segToDraw), murToDraw}) {
        if (item && !item->parentItem() && item->scene() == this)
            return item;
    }
    return nullptr;
}
