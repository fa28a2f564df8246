/*
 * Handles the wheel and keeps m_scala in step with the view's transform. The transform has the
 * last word: updateScala reads the zoom back from it, which is also needed after calls such as
 * fitInView that change it directly.
 */
#include "print/graphicsviewprintpreview.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Four wheel steps double or halve the zoom.
constexpr double kPassoZoom = 1.189207115002721;
// The reciprocal of the step above, so that a step in and a step out cancel.
constexpr double kPassoZoomMeno = 0.8408964152537146;

} // namespace

GraphicsViewPrintPreview::GraphicsViewPrintPreview(QWidget* parent)
    : QGraphicsView(parent)
{
    setRenderHint(QPainter::Antialiasing, true);
    setFocus(Qt::OtherFocusReason);
}

void GraphicsViewPrintPreview::setScala(const double& zoom)
{
    m_scala = zoom;
    setTransform(QTransform::fromScale(m_scala, m_scala));
    updateScala();
}

void GraphicsViewPrintPreview::setupMatrix()
{
    setTransform(QTransform::fromScale(m_scala, m_scala));
}

void GraphicsViewPrintPreview::updateScala()
{
    m_scala = transform().m11();
}

void GraphicsViewPrintPreview::wheelEvent(QWheelEvent* event)
{
    m_scala = transform().m11();
    if (event->modifiers() & Qt::ControlModifier) {
        m_scala *= event->angleDelta().y() > 0 ? kPassoZoom : kPassoZoomMeno;
        const QPoint cursor = event->position().toPoint();
        // Taken before the transform changes, since afterwards the same pixel shows another point
        // of the scene.
        const QPointF under = mapToScene(cursor);
        setupMatrix();
        updateScala();
        // Centred on the point, then shifted so that it is under the cursor again.
        centerOn(under);
        // With the centre at (200, 150), the cursor at (100, 50) and the point shown at the
        // centre, pixel (300, 250) is centred next; that moves the point 100 pixels left and up,
        // under the cursor.
        const QPoint centre(viewport()->width() / 2, viewport()->height() / 2);
        const QPoint shown = mapFromScene(under);
        centerOn(mapToScene(centre - cursor + shown));
        event->accept();
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + event->angleDelta().x());
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}
