/*
 * Builds an eight-pointed outline and gives it two square child polygons marked as holes; mz gets
 * one zero per corner, 8 for the outline and 4 for each hole.
 */
#include "poligonoforato.h"

#include <QLineF>
#include <QPolygonF>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"

CTipoSolSpezRec* poligonoForato(MainWindow& w, QPointF c, qreal r)
{
    QPolygonF outline;
    for (int k = 0; k < 8; ++k)
        outline << c + QLineF::fromPolar(k % 2 ? r : 0.8 * r, 45.0 * k).p2();
    auto* polygon = new CTipoSolSpezRec(w.currentLayer(), &w);
    polygon->setPolygon(outline);
    polygon->mz = QVector<qreal>(8, 0);
    polygon->createSelectionPolygon();
    polygon->setIsSimple(false);
    polygon->setSelectableMovable();
    const qreal s = 0.15 * r;
    // With r = 100 the holes run from x = -50 to -20 and from 20 to 50 about c, inside an outline
    // whose nearer points lie at 80.
    for (const QPointF& at : {c + QPointF(-0.35 * r, 0), c + QPointF(0.35 * r, 0)}) {
        auto* hole = new CTipoSolSpezRec(polygon, &w);
        hole->setPolygon(
            QPolygonF({at + QPointF(-s, -s), at + QPointF(s, -s), at + QPointF(s, s), at + QPointF(-s, s)}));
        hole->mz = QVector<qreal>(4, 0);
        hole->setIsHole(true);
    }
    return polygon;
}
