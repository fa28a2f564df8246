#pragma once

#include <QPolygonF>

#include "core/registrotipi.h"

class QGraphicsItem;

// The outline a shape cuts a picture with, by the shape's kind: polygons,
// ellipses and rectangles cut; the other kinds cut nothing.
class ContornoTaglio
{
public:
    // The shape's outline in its own coordinates; an ellipse is traced
    // with `vertices` points.
    using Contorno = QPolygonF (*)(QGraphicsItem* shape, int vertices);
    static const RegistroTipi<Contorno>& tipi();

    // The outline in the coordinates of item `into` (the scene's for
    // null); empty for a kind that cuts nothing.
    static QPolygonF in(QGraphicsItem* shape, QGraphicsItem* into, int vertices);
};
