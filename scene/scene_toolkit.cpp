#include "scene/scene.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

// The toolkit's own records: its top level, kept as items come and go, and
// the items under the mouse, which it keeps for one event and looks for only
// while it has none.
#include <QtWidgets/private/qgraphicsscene_p.h>

namespace {

// Stands for an empty answer, which the toolkit would take as "not looked
// for yet". It is in no scene and takes no button, hover or focus, so the
// press does with it what it does with nothing under the mouse.
QGraphicsItem* nulla()
{
    static QGraphicsRectItem* item = [] {
        auto* r = new QGraphicsRectItem;
        r->setAcceptedMouseButtons(Qt::NoButton);
        r->setAcceptHoverEvents(false);
        r->setVisible(false);
        return r;
    }();
    return item;
}

} // namespace

QList<QGraphicsItem*> Scene::primoLivello()
{
    auto* d = static_cast<QGraphicsScenePrivate*>(d_ptr.data());
    // Sorted as the toolkit sorts them before it walks the scene itself.
    d->ensureSortedTopLevelItems();
    return d->topLevelItems;
}

void Scene::sottoMouseDalIndice(QGraphicsSceneMouseEvent* event)
{
    if (itemIndexMethod() != QGraphicsScene::NoIndex || mouseGrabberItem())
        return;
    auto* d = static_cast<QGraphicsScenePrivate*>(d_ptr.data());
    // A list already made is the toolkit's to use; a scene-modal panel
    // takes a press on nothing, which only the toolkit's own search tells.
    if (!d->cachedItemsUnderMouse.isEmpty() || !d->modalPanels.isEmpty())
        return;
    // As the toolkit asks: the pixel under the mouse, in the view's terms.
    QWidget* widget = event->widget();
    auto* view = widget ? qobject_cast<QGraphicsView*>(widget->parentWidget()) : nullptr;
    QList<QGraphicsItem*> found;
    if (!view) {
        found = itemsAt(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    } else {
        const QRectF pixel(QPointF(widget->mapFromGlobal(event->screenPos())), QSizeF(1, 1));
        if (!view->isTransformed()) {
            found = itemsIn(pixel, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
        } else {
            const QTransform vt = view->viewportTransform();
            // A turned view asks with a polygon: left to the toolkit.
            if (vt.type() > QTransform::TxScale)
                return;
            found = itemsIn(vt.inverted().mapRect(pixel), Qt::IntersectsItemShape, Qt::DescendingOrder, vt);
        }
    }
    if (found.isEmpty())
        found.append(nulla());
    d->cachedItemsUnderMouse = found;
}

void Scene::rilascioDalIndice(QGraphicsSceneMouseEvent* event)
{
    auto* d = static_cast<QGraphicsScenePrivate*>(d_ptr.data());
    // After the release of the last button the toolkit lets go of the item
    // the press gave the mouse to, then hovers what is under the pointer.
    // That hover is held back and given again at once, as a move without
    // buttons, once the index has said what is there.
    const bool hover = itemIndexMethod() == QGraphicsScene::NoIndex && !event->buttons()
                       && d->mouseGrabberItems.size() == 1 && d->lastMouseGrabberItemHasImplicitMouseGrab
                       && !d->allItemsIgnoreHoverEvents;
    if (!hover) {
        QGraphicsScene::mouseReleaseEvent(event);
        return;
    }
    d->allItemsIgnoreHoverEvents = 1;
    QGraphicsScene::mouseReleaseEvent(event);
    // It was off, and the toolkit never turns it back on.
    d->allItemsIgnoreHoverEvents = 0;
    if (mouseGrabberItem())
        return;
    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    move.setWidget(event->widget());
    move.setPos(event->pos());
    move.setScenePos(event->scenePos());
    move.setScreenPos(event->screenPos());
    move.setLastPos(event->lastPos());
    move.setLastScenePos(event->lastScenePos());
    move.setLastScreenPos(event->lastScreenPos());
    move.setModifiers(event->modifiers());
    move.setButtons(Qt::NoButton);
    sottoMouseDalIndice(&move);
    QGraphicsScene::mouseMoveEvent(&move);
}
