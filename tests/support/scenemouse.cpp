#include "scenemouse.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QUndoStack>

#include "mainwindow.h"
#include "scene/scene.h"

namespace {

bool send(QGraphicsScene* scene, QEvent::Type type, QPointF p, Qt::MouseButtons buttons,
          Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    QGraphicsSceneMouseEvent ev(type);
    ev.setScenePos(p);
    ev.setLastScenePos(p);
    ev.setButtonDownScenePos(button, p);
    ev.setButton(button);
    ev.setButtons(buttons);
    ev.setModifiers(mods);
    if (QGraphicsView* view = scene->views().value(0)) {
        ev.setWidget(view->viewport());
        ev.setScreenPos(view->viewport()->mapToGlobal(view->mapFromScene(p)));
    }
    ev.setAccepted(false);
    QApplication::sendEvent(scene, &ev);
    return ev.isAccepted();
}

} // namespace

bool sendSceneMouse(QGraphicsScene* scene, QEvent::Type type, QPointF p, Qt::MouseButtons buttons,
                    Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    // A hand's move comes well after its press: the press's dead time is over.
    if (type == QEvent::GraphicsSceneMouseMove) {
        if (auto* drawing = qobject_cast<Scene*>(scene))
            drawing->m_firstClickTime = 0;
    }
    return send(scene, type, p, buttons, button, mods);
}

bool sendSceneMoveRightAfterPress(QGraphicsScene* scene, QPointF p, Qt::MouseButtons buttons,
                                  Qt::KeyboardModifiers mods)
{
    return send(scene, QEvent::GraphicsSceneMouseMove, p, buttons, Qt::NoButton, mods);
}

void quietDrawingWindow(MainWindow& window)
{
    tipoPOG& o = window.gPOG;
    o.aggancioVertici = o.aggancioAsse = o.aggancioBaricentro = o.aggancioIntersezioni = false;
    o.aggancioTangente = o.aggancioOrtogonale = o.tracciamentoOrtogonale = o.tracciamentoParallelo = false;
    o.grigliaAttiva = false;
    window.modoDisegno = true;
    window.undoStack->clear();
    window.setWindowModified(false);
}
