#include "scene/drawingpreview.h"
#include "document/finestradocumento.h"

#include <algorithm>

#include <QBackingStore>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QVector>
#include <QWindow>

#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

namespace {

class Pass
{
public:
    Pass(QPainter& painter, const QTransform& view, const QRectF& visible)
        : m_painter(painter)
        , m_view(view)
        , m_visible(visible)
    {
    }

    // The item's children in their stacking order, each with its own.
    void drawChildren(QGraphicsItem* parent, qreal parentOpacity)
    {
        const QList<QGraphicsItem*> children = parent->childItems();
        for (QGraphicsItem* item : children)
            drawItem(item, parentOpacity);
    }

    void drawItem(QGraphicsItem* item, qreal parentOpacity)
    {
        if (!item->isVisible())
            return;
        const qreal opacity = parentOpacity * item->opacity();
        if (opacity < 0.001)
            return;
        const QTransform t = item->deviceTransform(m_view);
        if (!(item->flags() & QGraphicsItem::ItemHasNoContents)
            && t.mapRect(item->boundingRect()).adjusted(-2, -2, 2, 2).intersects(m_visible)) {
            QPen pen;
            if (qgraphicsitem_cast<CTipoSegRec*>(item) && static_cast<CTipoSegRec*>(item)->soloLinea(pen)
                && pen.isCosmetic() && pen.style() == Qt::SolidLine) {
                const QLineF l = static_cast<CTipoSegRec*>(item)->line();
                addLine(QLineF(t.map(l.p1()), t.map(l.p2())), pen, opacity);
            } else if (!qgraphicsitem_cast<CTipoLucRec*>(item)) {
                flush();
                paint(item, t, opacity);
            }
        }
        if (!item->childItems().isEmpty()) {
            flush();
            drawChildren(item, opacity);
        }
    }

    void flush()
    {
        if (m_lines.isEmpty())
            return;
        m_painter.setWorldTransform(QTransform());
        m_painter.setOpacity(m_opacity);
        m_painter.setPen(m_pen);
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawLines(m_lines);
        m_lines.clear();
    }

private:
    void addLine(const QLineF& line, const QPen& pen, qreal opacity)
    {
        if (!m_lines.isEmpty() && (opacity != m_opacity || pen != m_pen))
            flush();
        m_pen = pen;
        m_opacity = opacity;
        m_lines.append(line);
    }

    void paint(QGraphicsItem* item, const QTransform& t, qreal opacity)
    {
        const QRectF box = item->boundingRect();
        QStyleOptionGraphicsItem option;
        option.rect = utility::heldInIntRange(box).toRect();
        option.exposedRect = box;
        option.matrix = t.toAffine();
        if (item->isSelected())
            option.state |= QStyle::State_Selected;
        if (item->isEnabled())
            option.state |= QStyle::State_Enabled;
        m_painter.save();
        m_painter.setWorldTransform(t);
        m_painter.setOpacity(opacity);
        item->paint(&m_painter, &option, nullptr);
        m_painter.restore();
    }

    QPainter& m_painter;
    QTransform m_view;
    QRectF m_visible;
    QVector<QLineF> m_lines;
    QPen m_pen;
    qreal m_opacity = 1;
};

// The view as the window shows it, from the pixels the window keeps of it,
// once the changes still waiting to be painted are in: null when the window
// is not on screen or keeps no picture of its own.
QImage shown(QGraphicsView* view, QGraphicsScene* scene)
{
    QWidget* viewport = view->viewport();
    QWidget* top = viewport->window();
    const QWindow* handle = top->windowHandle();
    if (!viewport->isVisible() || !handle || !handle->isExposed())
        return QImage();
    // Only the scene's own pending work and the window's pending repaint:
    // no input is taken while the document is being written.
    QCoreApplication::sendPostedEvents(scene, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(top, QEvent::UpdateRequest);
    if (!handle->isExposed())
        return QImage();
    QBackingStore* store = top->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return QImage();
    const QImage& pixels = *static_cast<const QImage*>(device);
    const qreal ratio = pixels.devicePixelRatio();
    const QRect area(viewport->mapTo(top, QPoint(0, 0)) * ratio, viewport->size() * ratio);
    if (area.isEmpty() || !pixels.rect().contains(area))
        return QImage();
    return pixels.copy(area).convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage DrawingPreview::render(Documento* window, int side)
{
    GraphicsView* view = window ? window->finestra()->view() : nullptr;
    Scene* scene = window ? window->scene() : nullptr;
    if (!view || !scene || side <= 0)
        return QImage();
    const QSize viewport = view->viewport()->size();
    if (viewport.isEmpty())
        return QImage();
    const QSize size = viewport.scaled(side, side, Qt::KeepAspectRatio);
    // A view on screen has its picture already: taken and scaled, not
    // painted again.
    const QImage onScreen = shown(view, scene);
    if (!onScreen.isNull())
        return onScreen.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);

    // The view's own transform, brought to the picture's size by one scale
    // both ways: the size's rounding would stretch it a little one way, and
    // a stretched pen leaves the raster engine's quick line paths.
    const qreal k =
        std::max(qreal(size.width()) / viewport.width(), qreal(size.height()) / viewport.height());
    const QTransform toImage = QTransform::fromScale(k, k);
    const QTransform t = view->viewportTransform() * toImage;
    const QRectF visibleScene =
        view->viewportTransform().inverted().mapRect(QRectF(view->viewport()->rect()));

    QPainter painter(&image);
    painter.setRenderHints(view->renderHints());
    painter.setWorldTransform(t);
    scene->disegnaSfondo(&painter, visibleScene);

    // The floors and the overlay in their stacking order.
    QList<QGraphicsItem*> tops;
    for (CTipoLucRec* floor : qAsConst(window->mainHdl)) {
        if (floor && floor->scene() == scene && !floor->parentItem())
            tops.append(floor);
    }
    if (window->overlayLayer && window->overlayLayer->scene() == scene)
        tops.append(window->overlayLayer);
    std::stable_sort(tops.begin(), tops.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        return a->zValue() < b->zValue();
    });
    Pass pass(painter, t, QRectF(image.rect()));
    for (QGraphicsItem* top : qAsConst(tops))
        pass.drawItem(top, 1);
    pass.flush();
    painter.end();
    return image;
}
