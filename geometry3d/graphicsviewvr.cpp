#include "geometry3d/graphicsviewvr.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>

#include "core/myformatter.h"
#include "core/xgeometriaunit.h"
#include "document/documento.h"
#include "geometry3d/vectorscene.h"

GraphicsViewVR::GraphicsViewVR(QWidget* parent)
    : QGraphicsView(parent)
{
    m_label = new QLabel;
    m_label->setFixedSize(100, 18);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_label->setStyleSheet(QStringLiteral("background-color: lightyellow; color: black; border: 1px solid black;"));
    auto* layout = new QHBoxLayout;
    layout->addWidget(m_label);
    viewport()->setLayout(layout);
    m_label->hide();
    setFocus();
}

GraphicsViewVR::~GraphicsViewVR() = default;

bool GraphicsViewVR::event(QEvent* event)
{
    if (event->type() == QEvent::Enter)
        m_label->show();
    else if (event->type() == QEvent::Leave)
        m_label->hide();
    return QGraphicsView::event(event);
}

void GraphicsViewVR::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        m_panPress = std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, QPointF(event->pos()), Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier);
        setDragMode(QGraphicsView::ScrollHandDrag);
        QGraphicsView::mousePressEvent(m_panPress.get());
    } else {
        m_label->setText(tr("Dist.: 0"));
        m_label->update();
    }
    QGraphicsView::mousePressEvent(event);
}

void GraphicsViewVR::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        m_panPress.reset();
        setDragMode(QGraphicsView::NoDrag);
    }
    QGraphicsView::mouseReleaseEvent(event);
    setFocus();
}

void GraphicsViewVR::mouseMoveEvent(QMouseEvent* event)
{
    // The scene takes the move first, so the label tells this point's
    // distance, not the one before.
    QGraphicsView::mouseMoveEvent(event);
    if (auto* vector = qobject_cast<VectorScene*>(scene())) {
        if (Documento* window = vector->mainWin()) {
            MyFormatter* coordinate = window->FormatCoordinate();
            const double d = DistanzaPtPtDbl(vector->puntoCorrente(), vector->puntoIniziale());
            m_label->setText(tr("Dist.: %1").arg(coordinate->formatReal(d, 8, coordinate->numeroDecimali())));
        }
    }
    m_label->move(event->pos().x() - m_label->width() / 2, event->pos().y() - 30);
}

void GraphicsViewVR::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const double f = event->angleDelta().y() > 0 ? 1.189207115002721 : 0.8408964152537146;
    const QPoint mouse = event->position().toPoint();
    const QPointF under = mapToScene(mouse);
    const double scale = transform().m11() * f;
    setTransform(QTransform::fromScale(scale, scale));
    centerOn(under);
    const QRect r = viewport()->rect();
    const QPointF centre((r.right() - r.left() + 1) / 2.0, (r.bottom() - r.top() + 1) / 2.0);
    const QPointF shift = centre - QPointF(mouse) + QPointF(mapFromScene(under));
    centerOn(mapToScene(shift.toPoint()));
    event->accept();
}
