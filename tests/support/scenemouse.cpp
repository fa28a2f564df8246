#include "scenemouse.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QUndoStack>

#include "mainwindow.h"

bool sendSceneMouse(QGraphicsScene* scene, QEvent::Type type, QPointF p, Qt::MouseButtons buttons,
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
