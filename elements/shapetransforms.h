// Transforms the shapes' edit commands share, worked out in scene
// coordinates once for every kind: a turned or mirrored element is moved,
// mirrored, scaled and stretched along the scene's axes, not its own.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QTransform>

class CTipiElementi;
class QGraphicsItem;

namespace ShapeTransforms {

// Scale by scale and turn by angle (degrees) about centre, then move by
// translation: the placement a roto-translation gives every point.
QTransform rotoTraslazione(QPointF centre, QPointF translation, qreal angle, qreal scale);

// Scale by (fx, fy) along the scene's axes about centre.
QTransform scalaIntorno(QPointF centre, qreal fx, qreal fy);

// Places item so that it maps its points where it maps them now followed by
// t, a transform of the scene: a turned or mirrored item is scaled along the
// scene's axes, not its own. Its rotation and scale properties stay; the
// rest goes into its transform and position, the position set without
// geometry notifications.
void applicaInScena(QGraphicsItem& item, const QTransform& t);

// Whether a stretch axis runs along the scene's y axis; else it runs along x.
bool asseVerticale(QLineF axis);

// A stretch along axis moves an element whose scene box lies wholly on one
// side of the axis instead of stretching it: by before towards the lesser
// coordinates, by after towards the greater. True when it moved it.
bool spostaOltreAsse(CTipiElementi& element, const QRectF& box, QLineF axis, qreal before, qreal after);

} // namespace ShapeTransforms
