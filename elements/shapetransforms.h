// Transforms the shapes' edit commands share.
#pragma once

#include <QPointF>
#include <QTransform>

namespace ShapeTransforms {

// Scale by scale and turn by angle (degrees) about centre, then move by
// translation: the placement a roto-translation gives every point.
QTransform rotoTraslazione(QPointF centre, QPointF translation, qreal angle, qreal scale);

} // namespace ShapeTransforms
