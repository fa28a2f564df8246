// The release that ends every gesture on the sheet: it commits the element
// the press started and the moves stretched, drops one that came out too
// small, or closes the drag of the selection.
#include "document/finestradocumento.h"
#include "scene/copiemuri.h"
#include "scene/scene.h"

#include <algorithm>

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QGraphicsSceneMouseEvent>
#include <QImageReader>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/floorwalls.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"
#include "scene/addcommand.h"
#include "scene/graphicsview.h"
#include "scene/trasformaselezione.h"

namespace {

// The first of floor's elements, in its stacking order, that is selected:
// looked for among the selection, not along the whole floor.
CTipiElementi* primoSelezionato(QGraphicsScene* scene, CTipoLucRec* floor)
{
    QList<CTipiElementi*> found;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (item->parentItem() != floor)
            continue;
        if (CTipiElementi* element = CTipoLucRec::elementoElencato(item))
            found.append(element);
    }
    // Rare: with more than one, the floor's order decides, as when the
    // floor was walked.
    if (found.size() > 1) {
        const QList<QGraphicsItem*> order = floor->childItems();
        for (QGraphicsItem* child : order) {
            if (auto* element = dynamic_cast<CTipiElementi*>(child); element && found.contains(element))
                return element;
        }
    }
    return found.value(0);
}

// The picture tool's click or drag: a picture file the user picks goes
// where the press was, its top-left corner there, at the scale the import
// box gives it, one step as a picture dropped there.
void immagineAlPunto(Documento* win, QWidget* parent, QPointF at)
{
    FinestraDocumento* window = win->finestra();
    QString filter = QCoreApplication::translate("Scene", "Immagini") + QStringLiteral(" (");
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray& format : formats)
        filter += QStringLiteral("*.") + QString::fromLatin1(format) + QLatin1Char(' ');
    filter += QLatin1Char(')');
    const QString path =
        window->chiediImmagine(parent, QCoreApplication::translate("Scene", "Apri immagine"), QString(), filter);
    if (path.isEmpty())
        return;
    window->aggiungiCartellaPreferita(path);
    window->apriFileTrascinati({QUrl::fromLocalFile(path)}, at);
}

// Whether a wall that is not being moved lies within reach of the wall.
bool toccaFermo(CTipoMurRec* wall)
{
    QGraphicsItem* parent = wall->parentItem();
    const QLineF axis = wall->getAxeScene();
    const QLineF local = parent ? QLineF(parent->mapFromScene(axis.p1()), parent->mapFromScene(axis.p2())) : axis;
    const double reach = std::max({wall->getEpsAgg(0), wall->getEpsAgg(1), 0.0});
    const QList<CTipoMurRec*> near = FloorWalls::lungo(parent, local, reach);
    return std::any_of(near.cbegin(), near.cend(),
                       [wall](CTipoMurRec* other) { return other != wall && !other->isSelected(); });
}

// Whether an end of the wall is open for a joint that no wall holds any more.
bool giuntoLasciato(CTipoMurRec* wall)
{
    QGraphicsItem* parent = wall->parentItem();
    for (int end = 0; end < 2; ++end) {
        // The left cap closes the second end, the right one the first.
        if (end == 0 ? wall->getVis_Right() : wall->getVis_Left())
            continue;
        const QPointF e = end == 0 ? wall->getP1Scene() : wall->getP2Scene();
        const QList<CTipoMurRec*> near =
            FloorWalls::vicini(parent, parent ? parent->mapFromScene(e) : e, std::max(wall->getEpsAgg(end), 0.0));
        if (!std::any_of(near.cbegin(), near.cend(), [wall](CTipoMurRec* other) { return other != wall; }))
            return true;
    }
    return false;
}

// At the release of a real drag, inside the move's step: the walls that left
// their joints give the walls there their ends back, as a deleted wall does
// (copies holds them as they were at the press), and meet what lies at
// their new places. A selection moved whole keeps its own joints: only the
// walls that left one, or came near a wall that stayed, are joined again.
void lasciaGiunti(Documento* win, QList<CTipoMurRec*>& copies)
{
    for (CTipoMurRec* copy : qAsConst(copies)) {
        if (toccaFermo(copy))
            copy->CancellaMuro(-1);
    }
    scartaCopieMuri(copies);
    QList<CTipiElementi*> walls;
    for (CTipiElementi* e : qAsConst(win->m_list_currentSelection)) {
        auto* wall = dynamic_cast<CTipoMurRec*>(e);
        if (wall && !wall->deleted() && wall->isVisible() && (toccaFermo(wall) || giuntoLasciato(wall)))
            walls.append(wall);
    }
    rifondiMuri(win, walls, true);
}

// A move to where the release is, as the window would deliver it.
void mossaAlRilascio(QGraphicsSceneMouseEvent& move, const QGraphicsSceneMouseEvent& event)
{
    move.setWidget(event.widget());
    move.setScenePos(event.scenePos());
    move.setScreenPos(event.screenPos());
    move.setPos(event.pos());
    move.setLastScenePos(event.lastScenePos());
    move.setLastScreenPos(event.lastScreenPos());
    move.setLastPos(event.lastPos());
    move.setButtonDownScenePos(event.button(), event.buttonDownScenePos(event.button()));
    move.setButtonDownScreenPos(event.button(), event.buttonDownScreenPos(event.button()));
    move.setButtonDownPos(event.button(), event.buttonDownPos(event.button()));
    move.setButtons(event.buttons() | event.button());
    move.setModifiers(event.modifiers());
}

} // namespace

qreal Scene::unPixelSchermo() const
{
    auto* view = qobject_cast<GraphicsView*>(views().value(0));
    const qreal scala = view && view->scala() > 0 ? view->scala() : 1;
    return 1 / scala;
}

void Scene::avanzaPunti()
{
    aggiornaCampi(mcurrentPos);
    m_previousPoint = morigPoint;
    morigPoint = mcurrentPos;
}

void Scene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // A release hovers what is under the pointer.
    m_hoverPrecedente = true;
    Documento* win = m_mainWin;
    if (!win) {
        rilascioBase(event);
        return;
    }
    if (mouseDoubleCLicked) {
        // The double click had the gesture; its release only hands on.
        mouseDoubleCLicked = false;
        rilascioBase(event);
        return;
    }
    // The tools whose element in progress this release ends, or whose
    // radius it fixes.
    const bool finisceAlRilascio = [this] {
        switch (sceneMode) {
        case kDrawLine:
        case kTaglia:
        case kTagliaAttivi:
        case kIntersezioneDiagonali:
        case kSetClickMouseSeg_1: return segToDraw != nullptr;
        case kDrawWall:
        case kSetClickMouseMur_1: return murToDraw != nullptr;
        case kDrawOpening:
        case kSetClickMouseOpening_1: return aperToDraw != nullptr;
        case kDrawRect:
        case kSetClickMouseRect_1: return rectToDraw != nullptr;
        case kDrawCircle: return !cerchioTrePunti() && circleToDraw;
        case kSetClickMouseCircle_1: return circleToDraw != nullptr;
        case kDrawArc: return !arcoTrePunti() && arcPathToDraw;
        case kSetClickMouseArc_1: return arcPathToDraw != nullptr;
        case kDrawStair:
        case kSetClickMouseStair_1: return stairToDraw != nullptr;
        default: return false;
        }
    }();
    if (win->modoDisegno && finisceAlRilascio) {
        // What a drag draws ends where the button is let go, snapped and held
        // as a move there holds it: the last move delivered may lie short of
        // that point, and the element would change with the speed of the hand.
        QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
        mossaAlRilascio(move, *event);
        mouseMoveEvent(&move);
    }
    if (event->modifiers() & Qt::ShiftModifier)
        event->setModifiers(Qt::ControlModifier);
    m_MiddleButtonPressed = false;
    if (m_timer)
        m_timer->stop();
    m_isScrolling = noScroll;

    if (sceneMode != kSetClickMouseSeg_2 && sceneMode != kSetClickMouseMur_2)
        itemFromSnap = nullptr;
    const bool drawing = win->modoDisegno;
    if (drawing)
        mcurrentPos = aggiustaPunto(morigPoint, event->scenePos(), m_tipoSel, nullptr, 1);
    m_faseTracRect = false;
    if (rilasciaStrumento(event))
        return;

    if (!drawing) {
        // A rubber band or lasso has moved the selection area since the press.
        const bool click = selectionArea().boundingRect() == m_rectSel;
        if (rilascioSelezione(event))
            codaRilascio(event);
        selezioneCambiata(click);
        // Bodies a move rebuilt show the selection again.
        for (QGraphicsItem* item : selectedItems())
            if (CTipiElementi* element = CTipiElementi::di(item))
                element->mostraSelezione3D(true);
        win->finestra()->refreshPanel();
        return;
    }

    switch (sceneMode) {
    case kDrawLine:
        if (segToDraw)
            rilasciaSegmento();
        break;
    case kTaglia:
    case kTagliaAttivi:
    case kIntersezioneDiagonali:
        rilasciaTaglio();
        rilascioBase(event);
        return;
    case kDrawWall:
    case kSetClickMouseMur_1:
        // Two clicks on one spot make no wall either.
        if (murToDraw)
            rilasciaMuro();
        break;
    case kDrawOpening:
    case kSetClickMouseOpening_1:
        if (aperToDraw)
            rilasciaApertura();
        break;
    case kDrawPolygon:
    case kDrawSlab:
        if (polyToDraw && win->modoOperativoPoligoni == modoManoLibera) {
            polyEnd(event->modifiers());
            m_faseInserimento = false;
        } else if (polyToDraw) {
            avanzaPunti();
        }
        break;
    case kDrawArc:
        if (arcoTrePunti()) {
            if (polyToDraw)
                avanzaPunti();
            break;
        }
        [[fallthrough]];
    case kSetClickMouseArc_1:
        if (arcPathToDraw)
            rilasciaArcoRaggio(event);
        avanzaPunti();
        break;
    case kDrawArc2:
        if (arcPathToDraw)
            rilasciaArcoFine(event);
        avanzaPunti();
        break;
    case kDrawText:
        if (textToDraw)
            rilasciaTesto();
        break;
    case kDrawCircle:
        // Through three points the clicks are taken at the press.
        if (cerchioTrePunti()) {
            if (polyToDraw)
                avanzaPunti();
            break;
        }
        [[fallthrough]];
    case kSetClickMouseCircle_1:
        if (circleToDraw)
            rilasciaCerchio();
        break;
    case kSetClickMouseSeg_1:
        if (segToDraw)
            rilasciaSegmentoDueClick();
        break;
    case kSetClickMouseSeg_2:
    case kSetClickMouseMur_2:
    case kSetClickMouseCircle_2:
    case kSetClickMouseArc_2:
    case kSetClickMouseRect_2:
    case kSetClickMouseStair_2:
    case kSetClickMouseOpening_2:
        // The element waits for its second click.
        event->accept();
        return;
    case kDrawDimension:
    case kPosDimension: rilasciaQuota(event); break;
    case kDrawRect:
    case kSetClickMouseRect_1:
        if (rectToDraw)
            rilasciaRettangolo();
        break;
    case kDrawStair:
    case kSetClickMouseStair_1:
        // Stairs with no tread or no width go without a trace.
        if (stairToDraw && !rilasciaScala())
            return;
        break;
    case kDrawPunto:
        if (MyPuntoGraphicItem* def = win->defaultPunto())
            def->setPosNoSignal(mcurrentPos);
        break;
    case kTraslaDisegno:
        // The pan tool lasts one drag.
        if (QGraphicsView* view = views().value(0))
            view->setDragMode(QGraphicsView::NoDrag);
        win->finestra()->resetSceneMode();
        break;
    case kSelectImage:
        // A press that a picture took drags that picture.
        if (!mouseGrabberItem())
            immagineAlPunto(win, views().value(0), mclickedPoint);
        break;
    default: break;
    }
    codaRilascio(event);
}

void Scene::rilascioBase(QGraphicsSceneMouseEvent* event)
{
    if (m_spostamentoAttivo)
        applicaSpostamento(event);
    rilascioDalIndice(event);
    if (event->buttons() == Qt::NoButton) {
        m_spostamentoAttivo = false;
        // After the last button's release that an item took, the view looks
        // for an item with a cursor of its own under the pointer, over every
        // element of the floors. No item here has one (the tools set the
        // viewport's), so the release goes back unaccepted, as one that no
        // item took, and the view skips that pass.
        event->ignore();
    }
}

void Scene::rilasciaSegmento()
{
    Documento* win = m_mainWin;
    CTipoSegRec* seg = segToDraw;
    if (seg->line().length() < unPixelSchermo()) {
        // Its add step from the press goes with it.
        scartaElementoInCorso(seg);
        m_faseInserimento = false;
    } else {
        // The next stroke starts where this one ends, constrained as it was.
        mcurrentPos = seg->getLineaScene().p2();
        entraNelPiano(seg, win->currentLayer());
        seg->addHandles();
        seg->setSelectableMovable();
        seg->setSelectedAll();
        Documento::riempiPannello(win, kSegmentiPanel);
        seg->setLabelVisibility(seg->isSelected());
        seg->setIsTracing(false);
        seg->updateLabels();
        // The element snapped to at the start keeps its own colour.
        itemFromSnap = nullptr;
        segToDraw = nullptr;
        m_faseInserimento = false;
        win->setPuntoOriginePos(morigPoint);
    }
    avanzaPunti();
    win->setPuntoOriginePos(morigPoint);
}

void Scene::rilasciaSegmentoDueClick()
{
    Documento* win = m_mainWin;
    CTipoSegRec* seg = segToDraw;
    CTipoLucRec* floor = win->currentLayer();
    seg->addLabels();
    seg->addHandles();
    const bool selectLast = win->gPOG.selUltimoElem;
    if (selectLast)
        win->selezionaTutto = true;
    win->pushUndoCommand(new AddCommand(seg, this, floor, true));
    if (selectLast)
        seg->setSelectedAll();
    win->selezionaTutto = false;
    Documento::riempiPannello(win, kSegmentiPanel);
    seg->setLabelVisibility(seg->isSelected());
    seg->setIsTracing(false);
    seg->updateLabels();
    segToDraw = nullptr;
}

void Scene::rilasciaMuro()
{
    Documento* win = m_mainWin;
    auto* wall = static_cast<CTipoMurRec*>(murToDraw);
    if (wall->line().length() < unPixelSchermo()) {
        // Nothing of it is in the history yet.
        avanzaPunti();
        scartaElementoInCorso(wall);
        m_faseInserimento = false;
        return;
    }
    murToDraw = nullptr;
    // The next wall starts where the pointer left this one.
    mcurrentPos = wall->mapToScene(wall->line().p2());
    CTipoLucRec* floor = win->currentLayer();
    wall->setSelectableMovable();
    CTipoMurRec* def = win->defaultWall();
    if (def)
        wall->setIndexFill(def->indexFill(), def->tipoFill());
    // From over the floor, where it was drawn, to its place in it.
    entraNelPiano(wall, floor);

    // Whichever side it was traced on, the axis ends up on the centre line.
    const QPointF second = wall->mapToScene(wall->outlineLine(CTipoMurRec::kLeft).center());
    const QPointF first = wall->mapToScene(wall->outlineLine(CTipoMurRec::kRight).center());
    QGraphicsItem* parent = wall->parentItem();
    wall->setPosNoSignal(parent ? parent->mapFromScene(first) : first);
    wall->setAxe(QPointF(0, 0), wall->mapFromScene(second));
    wall->updateSelectionPolygon(1);

    QUndoStack* stack = win->undoStack;
    stack->beginMacro(QObject::tr("Inserimento Muro"));
    win->pushUndoCommand(new AddCommand(wall, this, parent, true));
    // Only the walls the fusion puts in place of others get labels and
    // grips below: those the floor gains from here on.
    QVector<QGraphicsItem*> added;
    auto* parentFloor = qgraphicsitem_cast<CTipoLucRec*>(parent);
    if (parentFloor)
        parentFloor->annotaNuoviFigli(&added);
    QList<QGraphicsItem*> children = CTipoMurRec::listaFusione(wall);

    const bool savedAll = win->selezionaTutto;
    const bool selectLast = win->gPOG.selUltimoElem;
    if (selectLast) {
        win->selezionaTutto = true;
        wall->setSelected(true);
        win->m_statoSelezione = kMuro;
    }
    if (wall->m_agganciaAsse[0])
        wall->setAxeP2Scene(wall->m_ptAggancia[0]);
    if (wall->m_agganciaAsse[1])
        wall->setAxeP1Scene(wall->m_ptAggancia[1]);
    CTipoMurRec::fondiMuro(wall, children, false, -1);
    if (selectLast && floor) {
        win->m_list_currentSelection.clear();
        if (CTipiElementi* e = primoSelezionato(this, floor))
            win->m_list_currentSelection.append(e);
    }
    win->selezionaTutto = savedAll;
    stack->endMacro();
    if (parentFloor)
        parentFloor->annotaNuoviFigli(nullptr);

    rifinisciMuriInseriti(wall, added);
    itemFromSnap = nullptr;
    m_faseInserimento = false;
    avanzaPunti();
    Documento::riempiPannello(win, kMuroPanel);
}

void Scene::rilasciaTesto()
{
    Documento* win = m_mainWin;
    CTipoTxtRec* text = textToDraw;
    if (win->modoOperativoTesti == modoTestoRect && m_zoomRectItem) {
        const QRectF r = m_zoomRectItem->rect();
        const qreal w = qMax<qreal>(r.width(), 50);
        const qreal h = qMax<qreal>(r.height(), 50);
        const QPointF topLeft = m_zoomRectItem->mapToScene(r.topLeft());
        m_zoomRectItem->setRect(QRectF(m_zoomRectItem->mapFromScene(topLeft), QSizeF(w, h)));
        QGraphicsItem* parent = text->parentItem();
        text->setPosNoSignal(parent ? parent->mapFromScene(topLeft) : topLeft);
        text->aggiornaPos();
        if (win->gPOF.scalaNaturale != 0)
            text->document()->setTextWidth(w * win->pixelCm() / win->gPOF.scalaNaturale);
        text->m_dimFix = true;
        const qreal scale = text->scale() != 0 ? text->scale() : 1;
        text->setRectDraw(QRectF(0, 0, w / scale, h / scale));
        text->setTextWidth(w / scale);
        text->setSelectableMovable();
        text->addHandles();
        if (m_zoomRectItem->scene())
            m_zoomRectItem->scene()->removeItem(m_zoomRectItem);
        aggiornaCampi(mcurrentPos);
    }
    QTextCursor cursor(text->document());
    if (text->toPlainText().isEmpty()) {
        // A placeholder the first key press replaces.
        const QString placeholder = QObject::tr("Testo");
        text->setPlainText(placeholder);
        cursor = QTextCursor(text->document());
        cursor.setPosition(0);
        cursor.setPosition(placeholder.size(), QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(0);
    }
    text->setTextCursor(cursor);
    text->setIsTracing(false);
    textToDraw = nullptr;
    m_previousPoint = morigPoint;
    morigPoint = mcurrentPos;
}

bool Scene::rilascioSelezione(QGraphicsSceneMouseEvent* event)
{
    if (m_movimentoMinimo && m_undoEndMuoviElementi) {
        // A click on the selection without a drag: no move step, no count.
        chiudiMuoviElementi(event->scenePos());
        rilascioBase(event);
        m_mainWin->m_list_currentSelection = listSelectedItem(true, false);
        aggiornaCampi(mcurrentPos);
        return false;
    }
    morigPoint = mcurrentPos;
    return true;
}

void Scene::codaRilascio(QGraphicsSceneMouseEvent* event)
{
    Documento* win = m_mainWin;
    rilascioBase(event);
    if (!win->modoDisegno) {
        aggiornaCampi(mcurrentPos);
        // The press's list held the grips too; those go when the pointer
        // leaves, the list must not keep them.
        win->m_list_currentSelection = listSelectedItem(true, false);
        // Back where it started, the move goes and the joints stay.
        if (!m_movimentoMinimo && m_undoEndMuoviElementi && !m_list_originWallSelection.isEmpty()
            && QLineF(event->scenePos(), mclickedPoint).length() >= 0.1)
            lasciaGiunti(win, m_list_originWallSelection);
        chiudiMuoviElementi(event->scenePos());
        segToDraw = nullptr;
        m_previousPoint = morigPoint;
        morigPoint = mcurrentPos;
    }
    win->setPuntoOriginePos(morigPoint);
    win->finestra()->renderSeCambiato();
    win->finestra()->incrementaOperazioni(false);
    // Neither undo nor redo with steps in the history: a macro is still
    // open and would swallow every later step.
    QUndoStack* stack = win->undoStack;
    if (stack && stack->count() > 0 && !stack->canUndo() && !stack->canRedo()) {
        stack->endMacro();
        if (win->finestra()->menuTestVisibile())
            utility::alertMessage(QObject::tr("Errore Undo-Redo ") + stack->undoText());
    }
    lasciaMuoviElementi();
}
