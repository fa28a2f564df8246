/*
 * Builds one wall of a test drawing, its angle and opening derived from the index alone, so the
 * same index gives the same shape.
 */
#include "murogirato.h"

#include <QLineF>

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"

CTipoMurRec* muroGirato(MainWindow& w, QPointF c, qreal r, int index)
{
    // Steps of 37 degrees: index 10 gives 370 % 360 = 10. As 37 and 360 share no factor, 360
    // successive indices give different angles.
    const QLineF half = QLineF::fromPolar(r, (index * 37) % 360).translated(c);
    auto* wall = new CTipoMurRec(w.currentLayer(), &w);
    wall->setAxe(c - (half.p2() - c), half.p2());
    wall->setSpessP(0.1 * r, 0.1 * r);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    wall->setSelectableMovable();
    if (index % 2 == 0) {
        auto* o = new CTipoAperturaRec(0.6 * r, 0.5 * r, w.defaultOpening(), &w, wall);
        o->setDist_abs_extr_1(0.6 * r);
        // Index 4 gives type 1 + 2 % 5 = 3 and, 2 being even, a door.
        o->setTipoPF(1 + (index / 2) % 5);
        o->setPortaSI((index / 2) % 2 == 0);
        o->setSelectableMovable();
        wall->updateOpening();
    }
    return wall;
}
