// Picking: which items lie under a point, with the tolerance in screen
// pixels applied to the query rather than to every item's bounds.
#include "scene/scene.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/mymarkergraphicitem.h"

namespace {

// Half the pick band the rectangles and ellipses draw round their outline.
constexpr int kBandaContornoPixels = 7;

QGraphicsView* viewOf(const QGraphicsSceneMouseEvent* event, const QList<QGraphicsView*>& views)
{
    QWidget* viewport = event->widget();
    if (auto* view = viewport ? qobject_cast<QGraphicsView*>(viewport->parentWidget()) : nullptr)
        return view;
    return views.value(0);
}

bool accepts(const QGraphicsItem* item, Qt::MouseButton button)
{
    // The marker that shows where the pointer snaps stands under the
    // pointer itself, and is never picked.
    if (const auto* marker = qgraphicsitem_cast<const MyMarkerGraphicItem*>(item);
        marker && marker->markerType() == posizione)
        return false;
    return item->isVisible() && item->isEnabled() && (item->acceptedMouseButtons() & button);
}

// Segments and walls too thin for a band are picked by a band round their
// line, some pixels wide at every zoom, past their bounds.
bool pickSullaLinea(QGraphicsItem* item, QLineF& l)
{
    if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(item)) {
        l = seg->getLineaScene();
        return true;
    }
    if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item); wall && wall->pickPerAsse()) {
        l = wall->getAxeScene();
        return true;
    }
    return false;
}

// The point of the item's line or outline nearest to p (scene), for the
// items whose pick band reaches past their bounds: segments and thin walls,
// and the outlines of rectangles and ellipses, whose band is as wide outside
// as inside.
bool puntoSulContorno(QGraphicsItem* item, QPointF p, QPointF& on)
{
    if (QLineF l; pickSullaLinea(item, l)) {
        const QPointF d = l.p2() - l.p1();
        const qreal len2 = QPointF::dotProduct(d, d);
        const qreal t = len2 > 0 ? qBound(0.0, QPointF::dotProduct(p - l.p1(), d) / len2, 1.0) : 0.0;
        on = l.p1() + t * d;
        return true;
    }
    const QPointF q = item->mapFromScene(p);
    if (auto* rect = qgraphicsitem_cast<CTipoRetRec*>(item)) {
        const QRectF r = rect->rect().normalized();
        QPointF c(qBound(r.left(), q.x(), r.right()), qBound(r.top(), q.y(), r.bottom()));
        if (c == q) {
            // Inside: onto the nearest side.
            const qreal dl = q.x() - r.left(), dr = r.right() - q.x();
            const qreal dt = q.y() - r.top(), db = r.bottom() - q.y();
            const qreal m = std::min({dl, dr, dt, db});
            if (m == dl)
                c.setX(r.left());
            else if (m == dr)
                c.setX(r.right());
            else if (m == dt)
                c.setY(r.top());
            else
                c.setY(r.bottom());
        }
        on = item->mapToScene(c);
        return true;
    }
    if (auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(item)) {
        const QRectF r = ellipse->rect().normalized();
        const qreal a = r.width() / 2, b = r.height() / 2;
        const QPointF d = q - r.center();
        const qreal k = a > 0 && b > 0 ? std::sqrt((d.x() / a) * (d.x() / a) + (d.y() / b) * (d.y() / b)) : 0;
        if (k <= 0)
            return false;
        // Along the ray from the centre: on the curve, and close to the
        // nearest point for a point within the band.
        on = item->mapToScene(r.center() + d / k);
        return true;
    }
    return false;
}

} // namespace

QList<QGraphicsItem*> Scene::itemsAtPick(QPointF p)
{
    QGraphicsView* view = views().value(0);
    const qreal m = view ? utility::pixelToSceneTolerance(view, kPickMarginPixels) : kPickMarginPixels;
    const QTransform vt = view ? view->transform() : QTransform();
    QList<QGraphicsItem*> found = items(QRectF(p.x() - m, p.y() - m, 2 * m, 2 * m),
                                        Qt::IntersectsItemBoundingRect, Qt::DescendingOrder, vt);
    found.erase(std::remove_if(found.begin(), found.end(),
                               [p](QGraphicsItem* item) { return !item->contains(item->mapFromScene(p)); }),
                found.end());
    return found;
}

void Scene::aggiornaAloniSelezione()
{
    if (!m_mainWin)
        return;
    // Only up to ten selected segments can paint a halo; past that none does.
    const QList<CTipiElementi*>& selected = m_mainWin->m_list_currentSelection;
    if (selected.size() > 10)
        return;
    for (CTipiElementi* e : selected) {
        if (auto* seg = dynamic_cast<CTipoSegRec*>(e))
            seg->aggiornaAlone();
    }
}

bool Scene::spostaSuElementoVicino(QGraphicsSceneMouseEvent* event)
{
    QGraphicsView* view = viewOf(event, views());
    if (!view || mouseGrabberItem())
        return false;
    const QPointF p = event->scenePos();
    // What the toolkit finds itself: the one-pixel square under the cursor.
    const QPointF at = view->viewport()->mapFromGlobal(event->screenPos());
    const QTransform vt = view->viewportTransform();
    const QList<QGraphicsItem*> exact = items(vt.inverted().mapRect(QRectF(at, QSizeF(1, 1))),
                                              Qt::IntersectsItemShape, Qt::DescendingOrder, vt);
    for (QGraphicsItem* item : exact) {
        if (accepts(item, event->button()))
            return false;
    }
    const qreal m = utility::pixelToSceneTolerance(view, kPickMarginPixels);
    const qreal band = utility::pixelToSceneTolerance(view, kBandaContornoPixels);
    const QList<QGraphicsItem*> near =
        items(QRectF(p.x() - m, p.y() - m, 2 * m, 2 * m), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder,
              view->transform());
    for (QGraphicsItem* item : near) {
        if (!accepts(item, event->button()))
            continue;
        QPointF onLine;
        if (QLineF l; pickSullaLinea(item, l)) {
            if (!item->contains(item->mapFromScene(p)))
                continue;
            puntoSulContorno(item, p, onLine);
        } else if (puntoSulContorno(item, p, onLine)) {
            // An outline's band reaches as far outside its bounds as inside.
            if (QLineF(p, onLine).length() > band)
                continue;
        } else if (item->contains(item->mapFromScene(p))) {
            return false;
        } else {
            continue;
        }
        m_spostamentoScena = onLine - p;
        m_spostamentoSchermo = view->viewport()->mapToGlobal(view->mapFromScene(onLine)) - event->screenPos();
        m_spostamentoAttivo = true;
        return true;
    }
    return false;
}

void Scene::applicaSpostamento(QGraphicsSceneMouseEvent* event) const
{
    event->setScenePos(event->scenePos() + m_spostamentoScena);
    event->setLastScenePos(event->lastScenePos() + m_spostamentoScena);
    event->setScreenPos(event->screenPos() + m_spostamentoSchermo);
    event->setLastScreenPos(event->lastScreenPos() + m_spostamentoSchermo);
}

void Scene::pressioneBase(QGraphicsSceneMouseEvent* event)
{
    if (!mouseGrabberItem())
        maniglieVicinoA(event->scenePos());
    if (!m_spostamentoAttivo && spostaSuElementoVicino(event)) {
        const QPointF scenePos = event->scenePos();
        const QPointF lastScenePos = event->lastScenePos();
        const QPoint screenPos = event->screenPos();
        const QPoint lastScreenPos = event->lastScreenPos();
        applicaSpostamento(event);
        QGraphicsScene::mousePressEvent(event);
        event->setScenePos(scenePos);
        event->setLastScenePos(lastScenePos);
        event->setScreenPos(screenPos);
        event->setLastScreenPos(lastScreenPos);
        if (!mouseGrabberItem())
            m_spostamentoAttivo = false;
        return;
    }
    if (m_spostamentoAttivo)
        applicaSpostamento(event);
    QGraphicsScene::mousePressEvent(event);
}

void Scene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (!mouseGrabberItem())
        maniglieVicinoA(event->scenePos());
    if (!m_spostamentoAttivo && spostaSuElementoVicino(event)) {
        applicaSpostamento(event);
        QGraphicsScene::mouseDoubleClickEvent(event);
        if (!mouseGrabberItem())
            m_spostamentoAttivo = false;
        return;
    }
    if (m_spostamentoAttivo)
        applicaSpostamento(event);
    QGraphicsScene::mouseDoubleClickEvent(event);
}
