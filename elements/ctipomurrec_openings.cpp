// The doors and windows of a wall: their order along the axis and their
// places, kept from each opening's distance from the first end.
#include "elements/ctipomurrec.h"

#include <algorithm>

#include <QGraphicsScene>
#include <QTransform>

#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"

namespace {

bool isOpening(const QGraphicsItem* item)
{
    return item && item->type() == CTipoAperturaRec::Type;
}

} // namespace

bool CTipoMurRec::compareOpenings(const CTipoAperturaRec* a, const CTipoAperturaRec* b)
{
    return a->dist_abs_extr_1() < b->dist_abs_extr_1();
}

QVector<CTipoAperturaRec*> CTipoMurRec::getListOpening() const
{
    QVector<CTipoAperturaRec*> out;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (!isOpening(child))
            continue;
        auto* opening = static_cast<CTipoAperturaRec*>(child);
        if (!opening->deleted())
            out.append(opening);
    }
    std::stable_sort(out.begin(), out.end(), &CTipoMurRec::compareOpenings);
    return out;
}

void CTipoMurRec::recalculateOpeningPos()
{
    const qreal angle = line().angle();
    const QVector<CTipoAperturaRec*> openings = getListOpening();
    for (CTipoAperturaRec* opening : openings) {
        opening->setPos(getEdgeOrtAxe(opening->dist_abs_extr_1()));
        opening->setLine(QLineF(QPointF(0, 0), QLineF::fromPolar(opening->larghezza(), angle).p2()));
    }
}

void CTipoMurRec::updateOpening()
{
    recalculateOpeningPos();
    double end = 0;
    const QVector<CTipoAperturaRec*> openings = getListOpening();
    for (CTipoAperturaRec* opening : openings) {
        opening->setDist_extr_1(opening->dist_abs_extr_1() - end);
        end += opening->dist_extr_1() + opening->larghezza();
    }
    update();
}

void CTipoMurRec::offsetOpening(double delta)
{
    const QVector<CTipoAperturaRec*> live = getListOpening();
    if (live.isEmpty())
        return;
    live.first()->setDist_extr_1(live.first()->dist_extr_1() + delta);
    const QPointF u = QLineF::fromPolar(1, line().angle()).p2();
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (!isOpening(child))
            continue;
        auto* opening = static_cast<CTipoAperturaRec*>(child);
        opening->setDist_abs_extr_1(opening->dist_abs_extr_1() + delta);
        // Exact only while P1 is the item origin; callers place them again.
        opening->setPos(opening->dist_abs_extr_1() * u);
    }
}

void CTipoMurRec::updateInfissi()
{
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (!isOpening(child))
            continue;
        auto* opening = static_cast<CTipoAperturaRec*>(child);
        if (opening->deleted())
            continue;
        CTipoMurRec* wall = opening->parentWall();
        const qreal angle = wall ? wall->getAxeScene().angle() : 0;
        const QList<QGraphicsItem*> inner = opening->childItems();
        for (QGraphicsItem* frame : inner) {
            if (frame->type() == CTipoInfissoRec::Type)
                frame->setTransform(QTransform().rotate(-angle));
        }
    }
}

void CTipoMurRec::removeAllOpenings()
{
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (!isOpening(child))
            continue;
        if (child->scene())
            child->scene()->removeItem(child);
        child->setParentItem(nullptr);
        // Freed by the event loop: the caller may still be in one of its events.
        static_cast<CTipoAperturaRec*>(child)->deleteLater();
    }
    update();
}
