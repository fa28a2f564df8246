#pragma once

#include <functional>

#include <QRectF>

class QGraphicsItem;
class QGraphicsScene;
class RectHandle;

// The grips and labels an element holds as child items, and the items taken
// out of the drawing. A detached item is out of its scene and off its
// parent; the caller owns it. The label and grip children are freed once the
// event loop runs: a grip may be removing its own siblings from one of its
// events.
class FigliElemento
{
public:
    FigliElemento() = delete;

    static void detachItem(QGraphicsItem* item);
    static void removeChildLabels(QGraphicsItem* owner);
    static void removeChildGrips(QGraphicsItem* owner);
    // The same for one grip.
    static void removeChildGrip(RectHandle* grip);
    // Runs gather, in which removeChildGrips only notes the grips of scene,
    // then detaches and frees all of them at once (the outermost call for
    // that scene does, when nested): never from an event of one of those
    // grips. With no scene, gather removes them as it goes.
    static void removeGripsTogether(QGraphicsScene* scene, const std::function<void()>& gather);
    // What the item and its children cover in the scene, the grips they
    // draw too, a pixel wider, to repaint it and nothing else.
    static QRectF sceneArea(const QGraphicsItem* item);
    // What the item's children cover in its own coordinates, as
    // childrenBoundingRect() gives it but without the grips: their squares
    // are sized on the screen, so they would make the drawing's extent
    // follow the zoom and the selection.
    static QRectF areaFigliSenzaManiglie(const QGraphicsItem* item);
};
