#pragma once

#include <QBrush>
#include <QColor>
#include <QPolygonF>
#include <QTransform>
#include <QVector>

class CTipoFill;
class Documento;
class QGraphicsItem;
class QPainter;

// Painting of the fill kinds inside an element's outlines.

// The brush of a bitmap, image, tile or gradient fill in the area colour.
// inverseWorld (the inverse of the painter's world transform) keeps bitmap
// patterns at their screen size whatever the zoom.
QBrush createFillBrush(QGraphicsItem* item, CTipoFill* fill, const QColor& areaColour, Documento* window,
                       const QTransform& inverseWorld);

// Diagonal-lines fill: each line family at its angle, step and offset (cm
// on screen), in its colour and thickness, inside the outlines (odd-even).
void drawListPolDiagFill(QPainter* painter, const QPolygonF& outline, CTipoFill* fill, Documento* window);
void drawListPolDiagFill(QPainter* painter, const QVector<QPolygonF>& outlines, CTipoFill* fill,
                         Documento* window);

// Hatch-pattern fill: the pattern lines, in drawing units times the fill's
// scale, drawn with the painter's current pen inside the outlines.
void TracciaCampDiagPolyScalabile(QPainter* painter, const QPolygonF& outline, CTipoFill* fill,
                                  Documento* window);
void TracciaCampDiagPolyScalabile(QPainter* painter, const QVector<QPolygonF>& outlines, CTipoFill* fill,
                                  Documento* window);
