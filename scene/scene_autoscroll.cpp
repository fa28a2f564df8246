// Auto-scroll: a drag point that leaves the view's inner rectangle starts the
// scene's timer, whose ticks the view turns into scroll-bar steps; back
// inside, or on release, it stops.
#include "scene/scene.h"

#include <QGraphicsView>
#include <QTimer>

void Scene::checkScroll(QPointF scenePos)
{
    QGraphicsView* view = views().value(0);
    if (!view || !m_timer)
        return;
    // Narrower at the left and top: the scroll bars sit right and below.
    const QRect inner = QRect(0, 0, view->width(), view->height()).adjusted(15, 15, -30, -30);
    const QPoint p = view->mapFromScene(scenePos);
    if (m_isScrolling == noScroll) {
        if (inner.contains(p))
            return;
        if (p.x() < 15)
            m_isScrolling = leftScroll;
        else if (p.y() < 15)
            m_isScrolling = upScroll;
        else if (p.x() > inner.width())
            m_isScrolling = rightScroll;
        else
            m_isScrolling = bottomScroll;
        m_timer->start(50);
    } else if (inner.contains(p)) {
        m_isScrolling = noScroll;
        m_timer->stop();
    }
}
