#include "scene/graphicsview.h"

#include "core/utility.h"

#include <algorithm>
#include <vector>

#include <QtWidgets/private/qgraphicsview_p.h>

namespace {

// The toolkit's count of areas past which its smart mode repaints their box.
constexpr int kSogliaAreeSmart = 50;

} // namespace

QGraphicsViewPrivate* GraphicsView::privato()
{
    return static_cast<QGraphicsViewPrivate*>(QObjectPrivate::get(this));
}

void GraphicsView::updateScene(const QList<QRectF>& rects)
{
    QGraphicsViewPrivate* d = privato();
    if (d->fullUpdatePending || d->viewportUpdateMode == NoViewportUpdate)
        return;
    std::vector<QRect> dirty;
    dirty.reserve(std::size_t(d->dirtyRegion.rectCount() + rects.size()));
    for (const QRect& r : qAsConst(d->dirtyRegion))
        dirty.push_back(r);
    d->dirtyRegion = QRegion();
    d->dirtyBoundingRect = QRect();
    const bool whole = !d->accelerateScrolling || d->viewportUpdateMode == FullViewportUpdate;
    const bool box = d->viewportUpdateMode == BoundingRectViewportUpdate
                     || (d->viewportUpdateMode == SmartViewportUpdate
                         && int(dirty.size()) + rects.size() >= kSogliaAreeSmart);
    // Each area on the view, widened by the pixels an antialiased edge takes.
    const QRect shown = viewport()->rect();
    const QTransform toView = viewportTransform();
    const int margin = (d->optimizationFlags & DontAdjustForAntialiasing) ? 1 : 2;
    // A huge item's area is cut well outside the view first: as it is, its
    // pixels overflow an int once widened.
    constexpr qreal kFuori = 1 << 24;
    const QRectF limite = QRectF(shown).adjusted(-kFuori, -kFuori, kFuori, kFuori);
    for (const QRectF& rect : rects) {
        const QRectF v = toView.mapRect(rect);
        const QPointF a(qBound(limite.left(), v.left(), limite.right()), qBound(limite.top(), v.top(), limite.bottom()));
        const QPointF b(qBound(limite.left(), v.right(), limite.right()),
                        qBound(limite.top(), v.bottom(), limite.bottom()));
        const QRect r = QRectF(a, b).toAlignedRect().adjusted(-margin, -margin, margin, margin);
        if (shown.intersects(r))
            dirty.push_back(r);
    }
    if (dirty.empty())
        return;
    if (whole) {
        viewport()->update();
    } else if (box) {
        QRect all;
        for (const QRect& r : dirty)
            all |= r;
        viewport()->update(all);
    } else {
        viewport()->update(utility::unioneAree(dirty, shown));
    }
}

void GraphicsView::unSoloCollegamento()
{
    // The toolkit joins the scene's changes to a view whose class has its
    // own updateScene at the first paint, and again once anything else
    // listens to them: each change would be handed over twice. Only the
    // second is kept, and this view's scene always has other listeners.
    privato()->updateSceneSlotReimplementedChecked = true;
}
