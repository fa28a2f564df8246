// The polygon while it is being drawn vertex by vertex.
#include "elements/ctiposolspezrec.h"

#include <cmath>

void CTipoSolSpezRec::setAdjustedPoly(int i, QPointF p, Qt::KeyboardModifiers m)
{
    QPolygonF poly = polygon();
    if (i < 0 || i >= poly.size())
        return;
    if (i > 0 && (m & Qt::ShiftModifier)) {
        // Shift makes the new side horizontal or vertical, along the larger
        // offset; a tie gives vertical.
        const QPointF q = poly.at(i - 1);
        if (std::abs(p.x() - q.x()) > std::abs(p.y() - q.y()))
            p.setY(q.y());
        else
            p.setX(q.x());
    }
    poly[i] = p;
    setPolygon(poly);
    updateSelectionPolygon();
}
