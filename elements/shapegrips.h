// Grip and selection helpers shared by the rectangle, ellipse, arc and
// polygon: the same nine-grip layout, raise while selected and release.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

#include "core/globaliunit.h"

class CTipiElementi;
class Documento;
class QGraphicsItem;
class QGraphicsScene;
class RectHandle;
class ScenaDocumento;

namespace ShapeGrips {

// The grips among the children of item.
QList<RectHandle*> gripsOf(const QGraphicsItem* item);

// Where grip, dragged from from to to (scene), lands in item's own
// coordinates: caught by the snaps of s when the grip may move.
QPointF puntoManiglia(QGraphicsItem* item, ScenaDocumento* s, const RectHandle* grip, QPointF from,
                      QPointF to);

// Rectangle r with the side or corner of grip i (1 to 8) moved to p;
// past the opposite side it turns over. Other indices leave r as it is.
QRectF dragged(int i, const QRectF& r, QPointF p);

// Lifts item above the rest while selected (up) and puts it back after;
// zBefore keeps the height it had before the lift.
void raiseForSelection(QGraphicsItem* item, bool up, qreal& zBefore);

// After a drag of several items the window takes the moves up again once
// the release has settled.
void restoreMoveLater(Documento* win);

// An element's change of selection fills its page pannello once the change
// is over, when it is the one item selected in s and no command is
// selecting a whole floor. Asked before the change (ItemSelectedChange):
// the scene tells of a change before the element's after-change notice.
void riempiDopoSelezione(const Documento* win, QGraphicsScene* s, const QGraphicsItem* item, int pannello);

// With Shift held the grips of item take its selection on release.
void gripsFollowSelection(QGraphicsItem* item);

} // namespace ShapeGrips
