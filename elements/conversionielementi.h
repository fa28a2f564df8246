#pragma once

#include <QPolygonF>

class CTipoSolSpezRec;
class QGraphicsItem;

// The conversions of drawing elements into outlines and polygons: they sit
// above the kinds they convert.
class ConversioniElementi
{
public:
    ConversioniElementi() = delete;

    // The n-point outline of a curved element (arc, sector, ellipse) in its
    // own coordinates; empty for other kinds.
    static QPolygonF curveToPolygon(QGraphicsItem* item, int n, bool = true);
    // Outline of a polygon or segment element, in scene or item coordinates;
    // empty for other kinds and for a segment of no length.
    static QPolygonF itemToPolygon(QGraphicsItem* item, int n, bool inScene = true);
    // A polygon element on the outline of a polygon or segment element under
    // floor; with undo it replaces the element in one macro.
    static CTipoSolSpezRec* itemToSol(QGraphicsItem* item, int n, QGraphicsItem* floor, bool withUndo = true);
};
