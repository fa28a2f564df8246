// Keys on the sheet: Escape takes back one step of the element in progress,
// Return and Space end an outline, Delete and Backspace delete the
// selection, the arrows nudge it or offset a parallel copy, and single
// letters switch state, grid and markers.
#include "document/finestradocumento.h"
#include "scene/scene.h"

#include <QDebug>
#include <QKeyEvent>

#include "document/documento.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/mymarkergraphicitem.h"
#include "scene/trasformaselezione.h"
#include "core/tracce.h"

// A handled key leaves the switch with break, is accepted and ends in renderSeCambiato. A key that
// isn't used goes to the base class and returns, skipping both. The two 3D flags are cleared
// first, so that a request left from before this key isn't carried into it.
void Scene::keyPressEvent(QKeyEvent* event)
{
    if (m_mainWin) {
        m_mainWin->daAggiornare3D = false;
        m_mainWin->aggiornaSubito3D = false;
    }
    if (!m_mainWin || m_editingText) {
        // The text being edited has the keys.
        QGraphicsScene::keyPressEvent(event);
        return;
    }
    Documento* win = m_mainWin;
    const Qt::KeyboardModifiers mods = event->modifiers();
    switch (event->key()) {
    case Qt::Key_Escape: esc(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Outside these three modes, or with no outline in progress, the key does nothing but is
        // still accepted.
        if ((sceneMode == kDrawPolygon || sceneMode == kDrawSlab || sceneMode == kDrawDimension)
            && polyToDraw) {
            polyEnd(mods);
            m_faseInserimento = false;
            // The finished chain's line is placed next.
            if (sceneMode == kDrawDimension && dimensionToDraw) {
                setMode(kPosDimension);
                setDeformaCursor();
            }
        }
        break;
    case Qt::Key_Delete:
    case Qt::Key_Cancel: deleteSelectedElements(); break;
    case Qt::Key_Backspace: win->finestra()->cancellaSelezione(); break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // With nothing selected the arrow goes on to Qt's handling, which offers it to the item
        // that has the focus.
        if (!frecciaSelezione(event)) {
            QGraphicsScene::keyPressEvent(event);
            return;
        }
        break;
    case Qt::Key_S: win->finestra()->setSeleziona(); break;
    case Qt::Key_D: win->finestra()->setDisegna(); break;
    case Qt::Key_W:
        win->gPOF.posizioneAttualeVisibile = !win->gPOF.posizioneAttualeVisibile;
        if (MyMarkerGraphicItem* marker = win->puntoOrigine())
            marker->setVisible(win->gPOF.posizioneAttualeVisibile);
        break;
    case Qt::Key_G:
        // Alt with G shows or hides the grid, which needs a repaint; G alone works the window's
        // snap control instead.
        if (mods & Qt::AltModifier) {
            win->gPOG.grigliaVisibile = !win->gPOG.grigliaVisibile;
            update();
        } else {
            win->finestra()->cliccaAggancioGriglia();
        }
        break;
    case Qt::Key_T:
        if (!(mods & Qt::AltModifier)) {
            QGraphicsScene::keyPressEvent(event);
            return;
        }
        win->finestra()->invertiMenuTest();
        break;
    case Qt::Key_Shift:
        qCDebug(lcTraccia) << "premuto shift";
        m_shiftPressed = true;
        break;
    case Qt::Key_H: {
        const QList<QGraphicsItem*> selected = selectedItems();
        for (QGraphicsItem* item : selected) {
            qCDebug(lcTraccia) << "elemento" << item->type() << item->flags();
            item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        }
        break;
    }
    case Qt::Key_I: {
        const QList<QGraphicsItem*> all = items();
        for (QGraphicsItem* item : all)
            qCDebug(lcTraccia) << item->type() << item->pos() << item->zValue();
        break;
    }
    case Qt::Key_K:
    // Accepted without effect, so these two don't reach the base class.
    case Qt::Key_L: break;
    default: QGraphicsScene::keyPressEvent(event); return;
    }
    event->accept();
    win->finestra()->renderSeCambiato();
}

void Scene::keyReleaseEvent(QKeyEvent* event)
{
    // Unlike the press, the release has no check for text editing: a Shift held down when editing
    // starts is still cleared when it is let go.
    if (event->key() == Qt::Key_Shift) {
        qCDebug(lcTraccia) << "Shift rilasciato";
        m_shiftPressed = false;
    }
    QGraphicsScene::keyReleaseEvent(event);
}

// Returns whether there was a selection to act on, which tells keyPressEvent whether the key is
// used up. selezionaTutto is raised for the duration of the work and lowered on both outcomes, so
// an early return added here would have to lower it too.
bool Scene::frecciaSelezione(QKeyEvent* event)
{
    Documento* win = m_mainWin;
    const qreal step = calculatePasso(event);
    win->selezionaTutto = true;
    const bool any = win->m_statoSelezione != kNessuna && !win->m_list_currentSelection.isEmpty();
    if (any) {
        // A copy of the list, so the loop of work below doesn't depend on the member staying the
        // same while elements are changed or added.
        const QList<CTipiElementi*> list = win->m_list_currentSelection;
        const int key = event->key();
        if (event->modifiers() & Qt::ShiftModifier) {
            // Shift turns the arrow into a signed distance and an axis. With a step of 10, Left
            // gives -10 with along true and Up gives +10 with along false, whereas a plain Up
            // moves by a dy of -10.
            const bool along = key == Qt::Key_Left || key == Qt::Key_Right;
            const bool positive = key == Qt::Key_Right || key == Qt::Key_Up;
            elaBoraParalleloSelezioneCm(list, positive ? step : -step, along);
        } else {
            qreal dx = 0;
            qreal dy = 0;
            switch (key) {
            case Qt::Key_Right: dx = step; break;
            case Qt::Key_Left: dx = -step; break;
            // Scene y grows downwards: Up moves the elements up on screen.
            case Qt::Key_Up: dy = -step; break;
            default: dy = step; break;
            }
            traslaSelezioneCm(list, dx, dy, 0, true, false);
        }
    }
    win->selezionaTutto = false;
    return any;
}

// Undoes one level for each press: the first case that fits does its work and returns, so the
// order of the tests matters. Only when no element is in progress does it reach the end, which
// restores the previous mode and clears the selection.
void Scene::esc()
{
    if (sceneMode == kSetClickMouseSeg_2) {
        scartaElementoInCorso(segToDraw);
        setMode(kSetClickMouseSeg_1);
        return;
    }
    if (sceneMode == kSetClickMouseMur_2) {
        scartaElementoInCorso(murToDraw);
        m_faseInserimento = false;
        setMode(kSetClickMouseMur_1);
        return;
    }
    if (sceneMode == kDrawWall && murToDraw) {
        // In the middle of its drag the wall goes, as it goes before its
        // second click; the release that follows has nothing to add.
        scartaElementoInCorso(murToDraw);
        m_faseInserimento = false;
        return;
    }
    if (sceneMode == kSetClickMouseRect_2) {
        scartaElementoInCorso(rectToDraw);
        setMode(kSetClickMouseRect_1);
        return;
    }
    if (sceneMode == kSetClickMouseStair_2) {
        scartaElementoInCorso(stairToDraw);
        setMode(kSetClickMouseStair_1);
        return;
    }
    // Tested before the outline case, because a circle through three points also uses polyToDraw;
    // that case would otherwise take a point off the guide and leave the circle. Only the
    // two-click mode has to be set back to its first click.
    if (circleToDraw) {
        scartaElementoInCorso(circleToDraw);
        // Through three points its guide outline goes with it.
        if (polyToDraw && cerchioTrePunti())
            scartaElementoInCorso(polyToDraw);
        m_faseInserimento = false;
        if (sceneMode == kSetClickMouseCircle_2)
            setMode(kSetClickMouseCircle_1);
        return;
    }
    if (arcPathToDraw
        && (sceneMode == kDrawArc || sceneMode == kDrawArc2 || sceneMode == kSetClickMouseArc_2)) {
        // The arc is in the history from its first point: its step goes with
        // it, and so does the guide of three points.
        scartaElementoInCorso(arcPathToDraw);
        if (polyToDraw)
            scartaElementoInCorso(polyToDraw);
        m_faseInserimento = false;
        // Back to the tool's first point, by drag or by two clicks.
        if (sceneMode != kDrawArc)
            setMode(m_mainWin->m_insert2Click ? kSetClickMouseArc_1 : kDrawArc);
        return;
    }
    if (auto* outline = dynamic_cast<CTipoSolSpezRec*>(polyToDraw); outline && !circleToDraw && !arcToDraw) {
        QPolygonF poly = outline->polygon();
        // Fewer than three points leave no step to take back, so the whole outline goes.
        if (poly.size() < 3) {
            scartaElementoInCorso(outline);
            return;
        }
        // One vertex goes and the outline stays in progress. From five points four remain, and
        // polygonLastPoint becomes the one at index 2, next to last. The size check above
        // guarantees at least two here, so the index can't be negative.
        poly.removeLast();
        outline->setPolygon(poly);
        if (!outline->mz.isEmpty())
            outline->mz.removeLast();
        polygonLastPoint = poly.at(poly.size() - 2);
        outline->addLabels();
        return;
    }
    // The chain's outline is already finished and its line is being placed: the dimension is
    // dropped and the tool returns to drawing a chain.
    if (sceneMode == kPosDimension && dimensionToDraw) {
        scartaQuotaInCorso();
        setMode(kDrawDimension);
        return;
    }
    setMode(previousMode);
    m_mainWin->setIsEscapePressed(true);
    clearSelection();
}
