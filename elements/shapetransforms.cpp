/*
 * Works out placements and stretches in scene coordinates, so a turned element follows the scene's
 * axes. The first two functions only build a matrix; applicaInScena puts a scene matrix on an item
 * by splitting the result into transform and position. For a stretch, asseVerticale picks the
 * coordinate that spostaOltreAsse compares with the element's box.
 */
#include "elements/shapetransforms.h"

#include <QGraphicsItem>

#include "elements/ctipielementi.h"

QTransform ShapeTransforms::rotoTraslazione(QPointF centre, QPointF translation, qreal angle, qreal scale)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(scale, scale);
    t.rotate(angle);
    t.translate(translation.x() - centre.x(), translation.y() - centre.y());
    return t;
}

QTransform ShapeTransforms::scalaIntorno(QPointF centre, qreal fx, qreal fy)
{
    // A point meets these calls last to first: centre to origin, scale, back again. With centre x
    // 10 and fx 2, x 15 goes to 20.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(fx, fy);
    t.translate(-centre.x(), -centre.y());
    return t;
}

void ShapeTransforms::applicaInScena(QGraphicsItem& item, const QTransform& t)
{
    // The item's map into its parent after t, split again into position and
    // transform; what rotation() and scale() add about the origin point is
    // taken off the transform, so they keep their values.
    QTransform full = item.sceneTransform() * t;
    if (const QGraphicsItem* parent = item.parentItem())
        full *= parent->sceneTransform().inverted();
    const QPointF pos = full.map(QPointF(0, 0));
    QTransform own = full * QTransform::fromTranslate(-pos.x(), -pos.y());
    if (item.rotation() != 0 || item.scale() != 1) {
        const QPointF o = item.transformOriginPoint();
        QTransform properties;
        properties.translate(o.x(), o.y());
        properties.rotate(item.rotation());
        properties.scale(item.scale(), item.scale());
        properties.translate(-o.x(), -o.y());
        // Qt applies rotation and scale before the transform, and the left factor acts first, so
        // their inverse goes on the left.
        own = properties.inverted() * own;
    }
    item.setTransform(own);
    const bool sends = item.flags() & QGraphicsItem::ItemSendsGeometryChanges;
    item.setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    item.setPos(pos);
    item.setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
}

bool ShapeTransforms::asseVerticale(QLineF axis)
{
    return axis.x1() == axis.x2() || qFuzzyCompare(axis.x1(), axis.x2());
}

bool ShapeTransforms::spostaOltreAsse(CTipiElementi& element, const QRectF& box, QLineF axis, qreal before,
                                      qreal after)
{
    // A box that only touches the axis is not moved. With the axis at x 100, a before of 30 takes
    // a right edge from 80 to 50, while a right edge of 100 gives false.
    if (asseVerticale(axis)) {
        if (axis.x1() > box.right())
            element.trasla(-before, 0);
        else if (axis.x1() < box.left())
            element.trasla(after, 0);
        else
            return false;
    } else {
        if (axis.y1() > box.bottom())
            element.trasla(0, -before);
        else if (axis.y1() < box.top())
            element.trasla(0, after);
        else
            return false;
    }
    return true;
}
