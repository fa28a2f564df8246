#include "scene/scene.h"

#include <cmath>

#include <QApplication>
#include <QGraphicsView>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "core/qlinefex.h"
#include "core/utility.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/mypuntographicitem.h"
#include "elements/ctiposegrec.h"
#include "elements/recthandle.h"
#include "scene/addcommand.h"

namespace {

bool isType(const QGraphicsItem* item, int code)
{
    return item && item->type() == QGraphicsItem::UserType + code;
}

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
    case kSelectCloud:
        return true;
    default:
        return false;
    }
}

} // namespace

QPointF Scene::aggiustaPunto(QPointF pstart, QPointF pend, TipoSelezione& tipoSel,
                             QGraphicsItem* currentItem, int indexVert)
{
    MainWindow* win = m_mainWin;
    if (!win || win->gPOG.modificaNumerica)
        return pend;
    const bool shiftAlone = QApplication::queryKeyboardModifiers() == Qt::ShiftModifier;
    tipoSel = kNulla;
    QPointF point = pend;
    bool snapped = false;

    if (!modeWithoutSnap(sceneMode)) {
        QGraphicsView* view = views().value(0);
        const qreal eps = view ? utility::pixelToSceneTolerance(view, 5) : 5;
        QList<QLineFEx> lines;

        // Tracking from the element the stroke started on.
        auto* from = dynamic_cast<CTipiElementi*>(itemFromSnap);
        const bool tracking = from && (segToDraw || murToDraw)
            && (win->m_statoSelezione == kSegmento || win->m_statoSelezione == kApertura
                || win->m_statoSelezione == kMuro || sceneMode == kDrawLine || sceneMode == kDrawWall
                || sceneMode == kDrawOpening || sceneMode == kSetClickMouseSeg_2
                || sceneMode == kSetClickMouseMur_2);
        if (tracking && from->findFromSnap(tipoSel, pstart, point, eps))
            snapped = true;

        if (!snapped) {
            QList<QGraphicsItem*> excluded;
            if (currentItem) {
                const QList<QGraphicsItem*> selected = selectedItems();
                for (QGraphicsItem* item : selected) {
                    if (isType(item, TYPE_HANDLE)) {
                        if (item->parentItem())
                            excluded.append(item->parentItem());
                    } else if (isType(item, TYPE_OGGETTI) && item->parentItem()) {
                        excluded.append(item->childItems());
                    } else {
                        excluded.append(item);
                    }
                }
            }
            if (win->mycamera) {
                excluded.append(win->mycamera);
                excluded.append(win->mycamera->childItems());
            }
            const QList<QGraphicsItem*> candidates = itemsAtPick(pend);
            for (QGraphicsItem* item : candidates) {
                if (excluded.contains(item) || !snapIsValid(item))
                    continue;
                auto* element = dynamic_cast<CTipiElementi*>(item);
                if (!element || isType(item, TYPE_MARKER))
                    continue;
                if (item == murToDraw || item == polyToDraw || item == static_cast<QGraphicsItem*>(segToDraw)
                    || item == currentItem)
                    continue;
                if (isType(item, TYPE_HANDLE) && item->parentItem() == currentItem && currentItem) {
                    if (sceneMode == kDrawPunto && !snapped && element->findSnap(tipoSel, pstart, point, eps))
                        snapped = true;
                    continue;
                }
                if (win->gPOG.aggancioIntersezioni)
                    lines.append(element->convertToLines());
                if (!snapped && element->findSnap(tipoSel, pstart, point, eps)) {
                    snapped = true;
                    itemClick = item;
                    if (!win->gPOG.aggancioIntersezioni)
                        break;
                }
            }
        }

        if (win->gPOG.aggancioIntersezioni && tipoSel != kEstremo1 && tipoSel != kEstremo2
            && lines.size() >= 2 && findIntersection(&lines, point, eps))
            snapped = true;

        if (!snapped && win->gPOG.aggancioAsse) {
            const bool global = win->gPOG.origVisibile;
            const QPointF o = global ? QPointF(0, 0) : QPointF(win->gPOF.origLocX, win->gPOF.origLocY);
            if (global || win->gPOX.origineLocale) {
                const bool nearX = std::fabs(pend.x() - o.x()) < eps;
                const bool nearY = std::fabs(pend.y() - o.y()) < eps;
                if (nearX && nearY) {
                    point = o;
                    tipoSel = global ? kAbsoluteOrigin : kRelativeOrigin;
                    snapped = true;
                } else if (nearY) {
                    point = QPointF(pend.x(), o.y());
                    tipoSel = kAsse;
                    snapped = true;
                } else if (nearX) {
                    point = QPointF(o.x(), pend.y());
                    tipoSel = kAsse;
                    snapped = true;
                }
            }
        }
        if (!snapped)
            gridSnap(point);
    }

    const bool axial = win->gPOE.deformazAssialeSegMur != shiftAlone;
    if (!win->modoDisegno && axial) {
        const QList<QGraphicsItem*> selected = selectedItems();
        if (selected.size() == 1 && isType(selected.first(), TYPE_HANDLE))
            point = deformazioneAssiale(pstart, point, currentItem, indexVert);
    }
    return point;
}

QPointF Scene::deformazioneAssiale(QPointF pstart, QPointF pend, QGraphicsItem* currentItem, int)
{
    // Walls and polygons give their own direction once they exist.
    if (!isType(currentItem, TYPE_SEGMENTI))
        return pend;
    const QLineF l = static_cast<CTipoSegRec*>(currentItem)->getLineaScene();
    return utility::VincolaPunto(pstart, -l.angle() * M_PI / 180, pend);
}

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

qreal Scene::Arrotonda(const qreal& val)
{
    const qreal step = attaccoGriglia();
    if (step <= 0)
        return val;
    return step * std::round(val / step);
}

void Scene::gridSnap(QPointF& punto)
{
    if (!m_mainWin || !m_mainWin->gPOG.grigliaAttiva)
        return;
    punto = QPointF(Arrotonda(punto.x()), Arrotonda(punto.y()));
}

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
            if (a.parent() == b.parent())
                continue;
            QPointF I;
            if (a.intersects(b, &I) == QLineF::BoundedIntersection)
                crossings.append(I);
        }
    }
    // Nothing to make: no empty step on the undo stack.
    if (crossings.isEmpty())
        return false;

    MainWindow* win = scene->mainWin();
    QUndoStack* stack = win->undoStack;
    const bool undo = stack && !win->sospendiUndoRedo();
    if (stack)
        stack->beginMacro(QObject::tr("Genera punti aggancio"));
    int made = 0;
    for (const QPointF& at : qAsConst(crossings)) {
        MyPuntoGraphicItem* point = scene->markerAdd(win->currentLayer());
        if (!point)
            break;
        QGraphicsItem* floor = point->parentItem();
        point->setPos(floor ? floor->mapFromScene(at) : at);
        point->setMarkerType(attacco);
        if (undo)
            stack->push(new AddCommand(point, scene, floor, true));
        ++made;
    }
    if (stack)
        stack->endMacro();
    return made > 0;
}
