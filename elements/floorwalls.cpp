/*
 * Files walls by parent item in two tables that must agree: m_voci tells where a wall is filed,
 * m_piani holds the list for each parent. Filing and leaving both go through ritira. The searches
 * all end in scegli, which narrows the list through the floor effect's record when it can, tests
 * axis boxes, refiles walls that have changed parent and sorts the rest. A search can therefore
 * change the index itself.
 */
#include "elements/floorwalls.h"

#include <algorithm>

#include <QRectF>

#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"
#include "elements/floorpainteffect.h"

FloorWalls& FloorWalls::instance()
{
    static FloorWalls walls;
    return walls;
}

// Takes the wall out without shifting the others: in [A, B, C, D], removing B at 1 gives [A, D,
// C], and D's posto becomes 1. List order thus says nothing of joining order, which ordine keeps.
// The entry in m_voci is left for the caller to erase or overwrite.
void FloorWalls::ritira(CTipoMurRec* wall, const Voce& voce)
{
    auto it = m_piani.find(voce.parent);
    if (it == m_piani.end())
        return;
    QVector<CTipoMurRec*>& list = it.value();
    // The last wall takes the leaving one's place.
    CTipoMurRec* last = list.takeLast();
    if (last != wall) {
        list[voce.posto] = last;
        m_voci[last].posto = voce.posto;
    }
    if (list.isEmpty())
        m_piani.erase(it);
}

void FloorWalls::aggiorna(CTipoMurRec* wall)
{
    if (!wall)
        return;
    FloorWalls& g = instance();
    const QGraphicsItem* parent = wall->parentItem();
    auto it = g.m_voci.find(wall);
    if (it != g.m_voci.end()) {
        // Filing again under the same parent keeps the old ordine, so repeated calls don't move
        // the wall in the stacking order.
        if (it->parent == parent)
            return;
        g.ritira(wall, it.value());
    } else {
        it = g.m_voci.insert(wall, Voce());
    }
    // Looked up after ritira, which may erase a list from this same hash.
    QVector<CTipoMurRec*>& list = g.m_piani[parent];
    it->parent = parent;
    it->posto = list.size();
    it->ordine = ++g.m_prossimo;
    list.append(wall);
}

// Works by the pointer value alone, without looking into the wall, so it can be called while the
// wall is being destroyed. A wall not filed is ignored.
void FloorWalls::togli(CTipoMurRec* wall)
{
    FloorWalls& g = instance();
    auto it = g.m_voci.find(wall);
    if (it == g.m_voci.end())
        return;
    g.ritira(wall, it.value());
    g.m_voci.erase(it);
}

QList<CTipoMurRec*> FloorWalls::tutti(const QGraphicsItem* parent)
{
    return scegli(parent, [](double, double, double, double) { return true; });
}

QList<CTipoMurRec*> FloorWalls::lungo(const QGraphicsItem* parent, const QLineF& segment, double reach)
{
    const double r = std::max(reach, 0.0);
    const QRectF box = QRectF(segment.p1(), segment.p2()).normalized().adjusted(-r, -r, r, r);
    return scegli(parent,
                  [&box](double x0, double y0, double x1, double y1) {
                      // Plain comparisons also take level and upright walls, whose boxes have no
                      // height or width and which QRectF::intersects would reject. Segment
                      // (0,0)-(100,0) with reach 10 gives -10..110 by -10..10, so a wall from
                      // (105,8) to (300,8) is taken.
                      return x0 <= box.right() && x1 >= box.left() && y0 <= box.bottom() && y1 >= box.top();
                  },
                  {box});
}

QList<CTipoMurRec*> FloorWalls::vicini(const QGraphicsItem* parent,
                                       const QVector<QPair<QPointF, double>>& points)
{
    // The axis box grown by the reach holds every point within reach.
    QVector<QRectF> areas;
    for (const auto& point : points) {
        const double r = std::max(point.second, 0.0);
        areas.append(QRectF(point.first.x() - r, point.first.y() - r, 2 * r, 2 * r));
    }
    return scegli(
        parent,
        [&points](double x0, double y0, double x1, double y1) {
            for (const auto& point : points) {
                const QPointF p = point.first;
                const double r = std::max(point.second, 0.0);
                // Tests the axis box, not the distance to the axis: a wall from (0,0) to (100,100)
                // is taken for point (90,10) with reach 5, though it passes some 57 away.
                if (p.x() >= x0 - r && p.x() <= x1 + r && p.y() >= y0 - r && p.y() <= y1 + r)
                    return true;
            }
            return false;
        },
        areas);
}

bool FloorWalls::dalRegistro(const QGraphicsItem* parent, const QVector<QRectF>& areas,
                             QVector<CTipoMurRec*>& out)
{
    auto* floor = const_cast<QGraphicsItem*>(parent);
    QVector<QGraphicsItem*> near;
    for (const QRectF& area : areas) {
        // A reach that is no number or endless: the whole floor is looked at.
        if (!std::isfinite(area.left()) || !std::isfinite(area.right()) || !std::isfinite(area.top())
            || !std::isfinite(area.bottom()))
            return false;
        // One refused area gives up the record for all of them. By then out may be partly filled,
        // and scegli ignores it on false.
        if (!floor || !FloorPaintEffect::wallsNear(floor, area, near))
            return false;
        for (QGraphicsItem* item : qAsConst(near)) {
            if (item->type() == QGraphicsItem::UserType + TYPE_WALL)
                out.append(static_cast<CTipoMurRec*>(item));
        }
    }
    // Overlapping areas can give the same wall twice. Sorting by address only serves to drop
    // repeats; scegli restores the stacking order.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return true;
}

QList<CTipoMurRec*> FloorWalls::scegli(const QGraphicsItem* parent,
                                       const std::function<bool(double, double, double, double)>& inBox,
                                       const QVector<QRectF>& areas)
{
    FloorWalls& g = instance();
    QList<CTipoMurRec*> out;
    auto it = g.m_piani.constFind(parent);
    if (it == g.m_piani.constEnd())
        return out;
    QVector<CTipoMurRec*> recorded;
    const bool fromRecord = !areas.isEmpty() && dalRegistro(parent, areas, recorded);
    if (fromRecord) {
        // Only the walls filed under the parent, as the pass over its list
        // would take them.
        recorded.erase(std::remove_if(recorded.begin(), recorded.end(),
                                      [&g, parent](CTipoMurRec* w) {
                                          auto v = g.m_voci.constFind(w);
                                          return v == g.m_voci.constEnd() || v->parent != parent;
                                      }),
                       recorded.end());
    }
    QVector<CTipoMurRec*> moved;
    for (CTipoMurRec* w : fromRecord ? recorded : it.value()) {
        // Filed under a parent it has left since (a discarded deletion takes
        // its walls off the floor): filed again below.
        if (w->parentItem() != parent) {
            // Refiling alters the lists in m_piani, so it waits until the loop is done.
            moved.append(w);
            continue;
        }
        if (w->deleted() || !w->isVisible())
            continue;
        QLineF a = w->line();
        if (w->transform().isIdentity()) {
            a.translate(w->pos());
        } else {
            a = QLineF(w->mapToParent(a.p1()), w->mapToParent(a.p2()));
        }
        const double x0 = std::min(a.x1(), a.x2()), x1 = std::max(a.x1(), a.x2());
        const double y0 = std::min(a.y1(), a.y2()), y1 = std::max(a.y1(), a.y2());
        if (inBox(x0, y0, x1, y1))
            out.append(w);
    }
    for (CTipoMurRec* w : qAsConst(moved))
        aggiorna(w);
    // The parent's own order: by z, then in the order the walls joined it.
    std::stable_sort(out.begin(), out.end(), [&g](CTipoMurRec* a, CTipoMurRec* b) {
        if (a->zValue() != b->zValue())
            return a->zValue() < b->zValue();
        return g.m_voci.value(a).ordine < g.m_voci.value(b).ordine;
    });
    return out;
}
