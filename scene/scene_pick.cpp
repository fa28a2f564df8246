// Picking: which items lie under a point, with the tolerance in screen
// pixels applied to the query rather than to every item's bounds.
#include "scene/scene.h"

#include <algorithm>

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

#include "app/mainwindow.h"
#include "core/utility.h"
#include "elements/ctiposegrec.h"

namespace {

QGraphicsView* viewOf(const QGraphicsSceneMouseEvent* event, const QList<QGraphicsView*>& views)
{
    QWidget* viewport = event->widget();
    if (auto* view = viewport ? qobject_cast<QGraphicsView*>(viewport->parentWidget()) : nullptr)
        return view;
    return views.value(0);
}

bool accepts(const QGraphicsItem* item, Qt::MouseButton button)
{
    return item->isVisible() && item->isEnabled() && (item->acceptedMouseButtons() & button);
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
    const QList<QGraphicsItem*> near = itemsAtPick(p);
    for (QGraphicsItem* item : near) {
        if (!accepts(item, event->button()))
            continue;
        // Segments are the items whose pick band reaches past their bounds.
        if (!qgraphicsitem_cast<CTipoSegRec*>(item))
            return false;
        const QLineF l = static_cast<CTipoSegRec*>(item)->getLineaScene();
        const QPointF d = l.p2() - l.p1();
        const qreal len2 = QPointF::dotProduct(d, d);
        const qreal t = len2 > 0 ? qBound(0.0, QPointF::dotProduct(p - l.p1(), d) / len2, 1.0) : 0.0;
        const QPointF onLine = l.p1() + t * d;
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
