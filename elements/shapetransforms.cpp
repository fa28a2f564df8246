#include "elements/shapetransforms.h"

QTransform ShapeTransforms::rotoTraslazione(QPointF centre, QPointF translation, qreal angle, qreal scale)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(scale, scale);
    t.rotate(angle);
    t.translate(translation.x() - centre.x(), translation.y() - centre.y());
    return t;
}
