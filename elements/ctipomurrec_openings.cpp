// The doors and windows of a wall: their order along the axis and their
// places, kept from each opening's distance from the first end.
#include "elements/ctipomurrec.h"

#include <algorithm>

#include <QGraphicsScene>
#include <QTransform>

#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipoobjrec.h"

namespace {

// The static_casts to CTipoAperturaRec in the wall's methods below rest on this test of type(). A
// null item gives false.
bool isOpening(const QGraphicsItem* item)
{
    return item && item->type() == CTipoAperturaRec::Type;
}

} // namespace

bool CTipoMurRec::compareOpenings(const CTipoAperturaRec* a, const CTipoAperturaRec* b)
{
    return a->dist_abs_extr_1() < b->dist_abs_extr_1();
}

// Openings marked deleted are still children of the wall but are left out here. The list is built
// and sorted anew on each call, so it does not follow later changes.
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
    // Openings at the same distance keep their order among the children, so repeated calls agree.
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

// Works out each opening's gap from the end of the one before it, taking the absolute distances as
// the truth. Openings at 100 and 250, 80 and 90 wide, get the gaps 100 and 70: the first ends at
// 180, and 250 - 180 = 70. Overlapping openings get a negative gap.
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

// Only the first live opening's gap changes, as the later gaps are measured from their
// predecessors, while every absolute distance shifts. With delta 20, gaps 100 and 70 become 120
// and 70, and distances 100 and 250 become 120 and 270.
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
        // Openings marked deleted are shifted too, so one brought back later fits the moved
        // origin. With no live opening the method has already returned and they stay as they are.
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
        // QLineF counts angles counterclockwise and QTransform turns clockwise on screen, hence
        // the minus sign below. The transform is replaced, not added to, so repeated calls do not
        // pile up rotation.
        const qreal angle = wall ? wall->getAxeScene().angle() : 0;
        const QList<QGraphicsItem*> inner = opening->childItems();
        for (QGraphicsItem* frame : inner) {
            if (frame->type() == CTipoInfissoRec::Type)
                frame->setTransform(QTransform().rotate(-angle));
        }
    }
}

void CTipoMurRec::formaRipristinata()
{
    updateOpening();
    updateInfissi();
}

void CTipoMurRec::removeAllOpenings()
{
    // A copy of the child list, so detaching items does not disturb the loop. Openings marked
    // deleted go as well.
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (!isOpening(child))
            continue;
        if (child->scene())
            child->scene()->removeItem(child);
        // Detached at once, even when the wall is in no scene, so getListOpening no longer finds
        // it while its deletion is pending.
        child->setParentItem(nullptr);
        // Freed by the event loop: the caller may still be in one of its events.
        static_cast<CTipoAperturaRec*>(child)->deleteLater();
    }
    update();
}

CTipoAperturaRec* CTipoMurRec::addOpeningNew(double start, double width, CTipoAperturaRec* templ)
{
    // Taken before the new opening becomes a child, since it is appended by hand below. Listed
    // twice, it would be measured from its own end and get the gap -width.
    QVector<CTipoAperturaRec*> openings = getListOpening();
    auto* opening = new CTipoAperturaRec(start, width, templ, myDocument(), this);
    // The layout below measures from the item origin: P1 goes there.
    aggiornaPos();
    opening->setZValue(zValue() + start);
    opening->setDist_abs_extr_1(start);
    openings.append(opening);
    std::stable_sort(openings.begin(), openings.end(), &CTipoMurRec::compareOpenings);
    const qreal angle = line().angle();
    // The gaps follow the same rule as in updateOpening, because a new opening also shortens the
    // gap of the next one. With one at 100, 80 wide, and one at 400, adding 250 with width 90
    // takes the last gap from 220 to 60.
    double end = 0;
    for (CTipoAperturaRec* o : qAsConst(openings)) {
        o->setPos(QLineF::fromPolar(o->dist_abs_extr_1(), angle).p2());
        o->setLine(QLineF(QPointF(0, 0), QLineF::fromPolar(o->larghezza(), angle).p2()));
        o->setDist_extr_1(o->dist_abs_extr_1() - end);
        end += o->dist_extr_1() + o->larghezza();
    }
    opening->setSelectableMovable();
    opening->addLabels();

    CTipoInfissoRec* frame = templ ? templ->infisso() : nullptr;
    if (frame) {
        auto* newFrame = new CTipoInfissoRec(frame, myDocument(), opening);
        opening->setInfisso(newFrame);
        if (CTipoObjRec* object = frame->idOggetto()) {
            auto* newObject = new CTipoObjRec(object, newFrame, myDocument());
            newFrame->setIdOggetto(newObject);
            newObject->setTransform(object->transform());
            newFrame->setTransform(frame->transform());
            // The deep copy carries the template's box with its contents.
            newObject->setSelectableMovable();
        }
    }
    update();
    return opening;
}

// The source must be another wall: its openings are read only after this wall's own are removed.
void CTipoMurRec::copiaAperture(const CTipoMurRec& src)
{
    removeAllOpenings();
    const QVector<CTipoAperturaRec*> openings = src.getListOpening();
    for (CTipoAperturaRec* o : openings) {
        // The opening's record carries its labels and its frame.
        auto* copy = new CTipoAperturaRec(this, myDocument());
        copy->clone(o);
        copy->setFlags(o->flags());
    }
    update();
}
