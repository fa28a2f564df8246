#include "scene/scene.h"

#include <cmath>

#include <QCursor>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTimer>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "styles/fillbutton.h"
#include "elements/ctipielementi.h"

QList<CTipiElementi*> Scene::listSelectedItem(bool withOpenings, bool withGripParents)
{
    QList<CTipiElementi*> out;
    const QList<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* item : selected) {
        QGraphicsItem* target = item;
        // Grips count only when asked for: a drag through them moves vertices.
        if (item->type() == QGraphicsItem::UserType + TYPE_HANDLE && !withGripParents)
            continue;
        if (!withOpenings && target && target->type() == QGraphicsItem::UserType + TYPE_OPENING)
            continue;
        auto* e = dynamic_cast<CTipiElementi*>(target);
        if (e && !e->deleted() && !out.contains(e))
            out.append(e);
    }
    return out;
}

QCursor Scene::AggEstremitaCur() const
{
    return m_AggEstremitaCur;
}

void Scene::checkScroll(QPointF scenePos)
{
    QGraphicsView* view = views().value(0);
    if (!view || !m_timer)
        return;
    const QPoint p = view->mapFromScene(scenePos);
    const QRect inner = view->viewport()->rect().adjusted(15, 15, -15, -15);
    if (inner.contains(p))
        m_timer->stop();
    else if (!m_timer->isActive())
        m_timer->start();
}

void Scene::aggiornaCampi(QPointF currentPos)
{
    MainWindow* win = m_mainWin;
    if (!win)
        return;
    const QPointF d = currentPos - m_previousPoint;
    const qreal length = std::hypot(d.x(), d.y());
    qreal direction = 0;
    if (length > 0) {
        direction = std::atan2(d.y(), d.x()) * 180 / M_PI;
        if (direction < 0)
            direction += 360;
    }
    win->mostraCampiCursore(currentPos, direction, length);
}
