#pragma once

#include <QBrush>
#include <QColor>
#include <QPolygonF>
#include <QTransform>
#include <QVector>

#include "styles/ctipohatchrecfill.h"

class CTipoFill;
class Documento;
class QGraphicsItem;
class QPainter;

// Painting of the fill kinds inside an element's outlines.

// The brush of a bitmap, image, tile or gradient fill in the area colour;
// an empty brush for the line fills. inverseWorld (the inverse of the
// painter's world transform) keeps bitmap patterns at their screen size
// whatever the zoom. A fill whose figures cannot be painted (a tile of no
// size, missing gradient stops) gives the plain Dense4Pattern.
QBrush createFillBrush(QGraphicsItem* item, CTipoFill* fill, const QColor& areaColour, Documento* window,
                       const QTransform& inverseWorld);

// Diagonal-lines fill: each line family at its angle, step and offset (cm
// on screen or paper), in its colour and thickness, inside the outlines
// (read together odd-even, so holes stay empty). Leaves the painter's pen
// as it was.
void drawListPolDiagFill(QPainter* painter, const QPolygonF& outline, CTipoFill* fill, Documento* window);
void drawListPolDiagFill(QPainter* painter, const QVector<QPolygonF>& outlines, CTipoFill* fill,
                         Documento* window);

// Hatch-pattern fill: the pattern lines, in drawing units times the fill's
// scale, drawn with the painter's current pen one pixel wide inside the
// outlines (odd-even, holes stay empty).
void TracciaCampDiagPolyScalabile(QPainter* painter, const QPolygonF& outline, CTipoFill* fill,
                                  Documento* window);
void TracciaCampDiagPolyScalabile(QPainter* painter, const QVector<QPolygonF>& outlines, CTipoFill* fill,
                                  Documento* window);

// Identity of hatch-pattern fills, with which an imported hatch finds the
// library's fill equal to it.
bool isPatterEqual(const CTipoHatchRecFill::tipoDiagScalFill& a,
                   const CTipoHatchRecFill::tipoDiagScalFill& b);
bool isPatternIntoTipoHatchRec(const CTipoHatchRecFill* hatch,
                               const CTipoHatchRecFill::tipoDiagScalFill& line);
bool isHatchEqual(const CTipoHatchRecFill* a, const CTipoHatchRecFill* b);
