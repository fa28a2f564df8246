#include "geometry3d/vectorscene.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

#include <cmath>

#include "core/myformatter.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "geometry3d/hiddenlineunit.h"
#include "scene/scene.h"

VectorScene::VectorScene(Documento* window)
    : QGraphicsScene(Documento::oggettoDi(window))
    , m_win(window)
{
    // The index's depth otherwise grows with the item count, and a face
    // wide against the leaves is filed in a share of them that grows too:
    // a large view took a time that grew with the square of its faces.
    setBspTreeDepth(8);
}

bool VectorScene::aggancia()
{
    double x = m_current.x(), y = m_current.y();
    if (!m_win || !HiddenLineUnit::di(m_win).testMousePoint(m_current, x, y, m_win, this))
        return false;
    m_current = QPointF(x, y);
    return true;
}

void VectorScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // From where the last move left the point, snapped.
    aggancia();
    m_start = m_current;
    QGraphicsScene::mousePressEvent(event);
}

void VectorScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    m_current = event->scenePos();
    QGraphicsScene::mouseDoubleClickEvent(event);
    m_start = m_current;
}

void VectorScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    m_current = event->scenePos();
    QGraphicsScene::mouseMoveEvent(event);
    const bool snapped = aggancia();
    if (!views().isEmpty()) {
        QGraphicsView* view = views().constFirst();
        const Scene* drawing = m_win ? m_win->scene() : nullptr;
        view->setCursor(snapped && drawing ? drawing->AggEstremitaCur() : QCursor(Qt::ArrowCursor));
    }
    updateStatusBar(m_start, m_current);
}

void VectorScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseReleaseEvent(event);
}

QString VectorScene::testoStato(const QPointF& start, const QPointF& current) const
{
    if (!m_win)
        return QString();
    const double dx = current.x() - start.x();
    const double dy = start.y() - current.y();
    MyFormatter* coordinate = m_win->FormatCoordinate();
    MyFormatter* angle = m_win->FormatAngle();
    const bool fraction = coordinate->unitaDiMisura() == MyFormatter::kpiediFraz;
    const int wide = fraction ? -14 : 10, narrow = fraction ? -12 : 8;
    const int places = coordinate->numeroDecimali();
    // Only a line of no length has no angle: one to the left is at 180.
    double a = 0;
    if (current != start) {
        a = std::atan(dy / dx) * 57.29577951308232;
        if (dx < 0)
            a += 180;
        if (a < 0)
            a += 360;
    }
    return QStringLiteral("x: ") + coordinate->formatReal(current.x(), wide, places) + QStringLiteral(" y: ")
           + coordinate->formatReal(-current.y(), wide, places) + QStringLiteral(" z: ")
           + coordinate->formatReal(0, wide, places) + QStringLiteral(" |") + QStringLiteral(" l: ")
           + coordinate->formatReal(std::sqrt(dx * dx + dy * dy), narrow, places) + QStringLiteral(" a: ")
           + angle->formatReal(a, 8, angle->numeroDecimali()) + QStringLiteral(" |") + QStringLiteral(" ∆x: ")
           + coordinate->formatReal(dx, narrow, places) + QStringLiteral(" ∆y: ")
           + coordinate->formatReal(dy, narrow, places);
}

void VectorScene::updateStatusBar(const QPointF& start, const QPointF& current)
{
    if (!m_win || !m_win->finestra()->mostraCoordinateAttivo())
        return;
    m_win->finestra()->mostraCoordinate(testoStato(start, current));
}
