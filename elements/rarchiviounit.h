#pragma once

#include <QPointF>
#include <QPolygonF>

class CTipoArcoRec;
class CTipoSolSpezRec;

// Elements made from plain geometry by the fillet and stretch routines.

// Puts on arc the arc of the given circle from startAngle over sweep
// (degrees, signed), without fill; stores start angle, radius and centre.
// The caller sets the two angles it means afterwards.
CTipoArcoRec* MemorizzaArcoCm(QPointF centre, const double& radius, const double& startAngle,
                              const double& sweep, CTipoArcoRec* arc, bool);
// A new polygon element on polygon, without parent and without fill.
CTipoSolSpezRec* MemorizzaSpezzataRec(QPolygonF polygon, bool);
