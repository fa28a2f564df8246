#pragma once

#include <QGraphicsEffect>
#include <QRectF>
#include <QTransform>

class QGraphicsItem;
class QStyleOptionGraphicsItem;
class QWidget;

// Draws a floor sheet and everything under it in one pass, in the toolkit's
// stacking order, with each item's transform, opacity and state as the
// toolkit would give them, skipping what lies outside the area being
// painted. Set on a top-level floor, it takes the place of the toolkit's
// own walk, which visits every child of the floor one by one on each
// repaint, however little of it shows.
class FloorPaintEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit FloorPaintEffect(QObject* parent = nullptr);

    // The item the effect is set on (the toolkit does not tell it).
    void setItem(QGraphicsItem* item);

    // Paints item and its subtree. view maps scene to device coordinates;
    // visible is the area to paint in device coordinates (an empty one
    // paints nothing). parentOpacity is the opacity the item inherits.
    static void paintTree(QPainter* painter, QGraphicsItem* item, const QTransform& view,
                          const QRectF& visible, QWidget* widget, qreal parentOpacity = 1.0);

    // Items that keep their size on screen whatever the zoom are not
    // repainted where they were by the toolkit, which only knows the places
    // it painted itself: this repaints, on every screen, the places where
    // such items under a floor were last painted. Called on each change of
    // the scene.
    static void repaintUnscaled();

protected:
    void draw(QPainter* painter) override;

private:
    struct Pass;
    static void paintItem(Pass& pass, QGraphicsItem* item, qreal parentOpacity, bool parentIgnoresTransform);

    QGraphicsItem* m_item = nullptr;
};
