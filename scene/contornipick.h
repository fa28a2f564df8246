#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>

#include "core/registrotipi.h"

class QGraphicsItem;

// How a press beside an element reaches it, for the kinds whose pick band
// reaches past their bounds: segments and thin walls by a band round their
// line, rectangles and ellipses by one round their outline, as wide outside
// as inside, and stairs over their whole flight and as far outside. The
// other kinds are picked by their shape alone.
class ContorniPick
{
public:
    struct Riga
    {
        // The line picked by a band some pixels wide at every zoom (scene);
        // false when the element is not picked by its line.
        bool (*linea)(const QGraphicsItem* item, QLineF& scene) = nullptr;
        // The bounds whose outline or inside picks the element (item
        // coordinates).
        QRectF (*limiti)(const QGraphicsItem* item) = nullptr;
        // The point reached from q (item coordinates) within r, the
        // bounds; false for none.
        bool (*raggiunto)(const QRectF& r, QPointF q, QPointF& on) = nullptr;
        // The point q of the outline moved e inside r: the bounds end at
        // the outline, and a pixel that only touches them from outside
        // meets nothing. False when q stays as it is.
        bool (*dentro)(const QRectF& r, QPointF q, qreal e, QPointF& moved) = nullptr;
    };

    static const RegistroTipi<Riga>& righe();
    static const Riga* riga(const QGraphicsItem* item);
};
