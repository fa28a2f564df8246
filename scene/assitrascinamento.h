#pragma once

#include <QLineF>
#include <QPointF>

#include "core/registrotipi.h"

class QGraphicsItem;

// The line a grip's drag keeps to, with axial stretching on, for the kinds
// that have one: a segment's and a wall's own line, a polygon's edge from
// where the drag starts to the vertex dragged. The other kinds, a dimension
// chain among them, are dragged freely.
class AssiTrascinamento
{
public:
    // The line in the scene; false when the dragged vertex gives none.
    using Asse = bool (*)(QGraphicsItem* item, QPointF start, int vertex, QLineF& line);

    static const RegistroTipi<Asse>& righe();
};
