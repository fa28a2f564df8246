#include "elements/floorchildcache.h"

#include <QGraphicsItem>

#include <algorithm>
#include <cmath>

#include "core/globaliunit.h"
#include "elements/ctiposegrec.h"

namespace {

// Past these, refreshing entry by entry costs more than starting again.
constexpr int kMaxChanged = 64;
constexpr int kMaxAreas = 16;

} // namespace

void FloorChildCache::clear()
{
    m_valid = false;
    m_children.clear();
    m_boxes.clear();
    m_kinds.clear();
    m_changed.clear();
    m_areas.clear();
}

void FloorChildCache::noteChanged(QGraphicsItem* child)
{
    if (!m_valid)
        return;
    if (m_changed.size() >= kMaxChanged) {
        m_valid = false;
        return;
    }
    if (!m_changed.contains(child))
        m_changed.append(child);
}

void FloorChildCache::noteChangedArea(const QRectF& area)
{
    if (!m_valid)
        return;
    if (m_areas.size() >= kMaxAreas || !std::isfinite(area.width()) || !std::isfinite(area.height())) {
        m_valid = false;
        return;
    }
    m_areas.append(area);
}

void FloorChildCache::refresh(QGraphicsItem* floor)
{
    const QList<QGraphicsItem*> children = floor->childItems();
    // The same list, not an equal one: a child deleted and another made at
    // its address would compare equal.
    if (!m_valid || children.size() != m_children.size()
        || (!children.isEmpty() && children.constBegin() != m_children.constBegin())) {
        rebuild(children);
        return;
    }
    for (QGraphicsItem* child : qAsConst(m_changed)) {
        const int i = m_children.indexOf(child);
        if (i < 0) {
            rebuild(children);
            return;
        }
        describe(i);
    }
    m_changed.clear();
    if (!m_areas.isEmpty()) {
        const int n = size();
        for (int i = 0; i < n; ++i) {
            if (m_kinds[size_t(i)] != Segment)
                continue;
            for (const QRectF& area : qAsConst(m_areas)) {
                if (meets(i, area)) {
                    describe(i);
                    break;
                }
            }
        }
        m_areas.clear();
    }
}

void FloorChildCache::rebuild(const QList<QGraphicsItem*>& children)
{
    m_children = children;
    const int n = children.size();
    m_boxes.assign(size_t(n), Box{0, 0, 0, 0});
    m_kinds.assign(size_t(n), Visit);
    for (int i = 0; i < n; ++i)
        describe(i);
    m_changed.clear();
    m_areas.clear();
    m_valid = true;
}

void FloorChildCache::describe(int i)
{
    QGraphicsItem* child = m_children.at(i);
    unsigned char& kind = m_kinds[size_t(i)];
    kind = Visit;
    if (child->type() != QGraphicsItem::UserType + TYPE_SEGMENTI)
        return;
    // A segment that reports its moves and has nothing under it; one that
    // ignores the view's scale or clips has no box of its own to cull by.
    const QGraphicsItem::GraphicsItemFlags flags = child->flags();
    if (!(flags & QGraphicsItem::ItemSendsGeometryChanges)
        || (flags
            & (QGraphicsItem::ItemIgnoresTransformations | QGraphicsItem::ItemHasNoContents
               | QGraphicsItem::ItemClipsToShape | QGraphicsItem::ItemClipsChildrenToShape
               | QGraphicsItem::ItemStacksBehindParent))
        || !child->childItems().isEmpty())
        return;
    auto* segment = static_cast<CTipoSegRec*>(child);
    // Wider than the bounds of any drawing mode: the segment's bounds now,
    // and the line with its pen and a little more, for the modes that give a
    // line without pen a minimum width.
    // (A square cap reaches at most 0.71 of the width past the line's box.)
    const QLineF line = segment->line();
    const qreal reach = std::fabs(segment->pen().widthF()) * 0.75 + 0.2;
    QRectF box = segment->boundingRect();
    box |= QRectF(line.p1(), line.p2()).normalized().adjusted(-reach, -reach, reach, reach);
    box = child->mapRectToParent(box);
    if (!std::isfinite(box.left()) || !std::isfinite(box.right()) || !std::isfinite(box.top())
        || !std::isfinite(box.bottom()))
        return;
    m_boxes[size_t(i)] = Box{box.left(), box.top(), box.right(), box.bottom()};
    kind = Segment;
}
