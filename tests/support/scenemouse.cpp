#include "scenemouse.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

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
