// What a grip draws at its place: the grip items and a mesh that shows its
// points' grips itself draw it alike.
#pragma once

#include "elements/descrizionemaniglia.h"

class Documento;
class QBrush;
class QGraphicsScene;
class QPainter;
class QPen;
class QPointF;
class QRectF;
class QTransform;

namespace SegnoManiglia {

// The square rect (screen pixels about the grip's place, which the
// painter's transform puts at the origin), a red dot in it with dot, and
// with numbered the grip's number index + 1 beside it.
void disegna(QPainter* painter, const QRectF& rect, int index, bool dot, const QPen& pen, const QBrush& brush,
             bool numbered);
// The same, the painter already scaled to pixels by scalaSchermo.
void disegnaInPixel(QPainter* painter, const QRectF& rect, int index, bool dot, const QPen& pen,
                    const QBrush& brush, bool numbered);
// The scale that takes a painter's world transform to screen pixels: the
// same for every place under one view, so that many grips ask it once.
QPointF scalaSchermo(const QTransform& world);

// A plain grip's square, about its place, and its outline.
const QRectF& rettangolo();
const QPen& penna();
// The outline and fill of a grip of that look.
const QPen& penna(DescrizioneManiglia::Stile stile);
const QBrush& pennello(DescrizioneManiglia::Stile stile);

// Whether the grips shown in scene write their numbers at all (which of
// them do is their owners' kind's choice).
bool numeriMostrati(const Documento* win, const QGraphicsScene* scene);

} // namespace SegnoManiglia
