#include "scene/quadropiano.h"

#include <QBackingStore>
#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include "scene/graphicsview.h"
#include "scene/scene.h"

QuadroPiano::QuadroPiano(GraphicsView* view)
    : QObject(view)
    , m_view(view)
{
}

void QuadroPiano::segui(QGraphicsScene* scene)
{
    if (scene == m_scene)
        return;
    if (m_scene) {
        m_scene->removeEventFilter(this);
        disconnect(m_scene, nullptr, this, nullptr);
    }
    m_scene = scene;
    if (!scene)
        return;
    scene->installEventFilter(this);
    // The repaint of what changed under the element is asked for now.
    connect(scene, &QGraphicsScene::changed, this, [this] {
        if (m_sottoInAttesa) {
            m_sottoInAttesa = false;
            m_sottoChiesto = true;
        }
    });
}

void QuadroPiano::lascia()
{
    m_sopra = nullptr;
    m_quadro = QImage();
    m_valido = QRegion();
    m_sottoInAttesa = false;
    m_sottoChiesto = false;
}

bool QuadroPiano::sottoCambiato() const
{
    auto* scene = qobject_cast<Scene*>(m_scene.data());
    if (!scene || !m_sopra || scene->inCorsoSopraIlPiano() != m_sopra)
        return false;
    const QList<QGraphicsItem*> top = scene->primoLivelloDipinto();
    const int sotto = top.indexOf(const_cast<QGraphicsItem*>(m_sopra));
    return sotto < 0 || scene->inAttesaDiRidisegno(top.mid(0, sotto));
}

bool QuadroPiano::eventFilter(QObject* watched, QEvent* event)
{
    // The scene goes over its changed items in a call queued to itself.
    if (watched == m_scene && event->type() == QEvent::MetaCall && m_sopra && !m_sottoInAttesa
        && sottoCambiato())
        m_sottoInAttesa = true;
    return false;
}

bool QuadroPiano::dipingi(const QRegion& region)
{
    m_usato = false;
    auto* scene = qobject_cast<Scene*>(m_view->scene());
    QGraphicsItem* sopra = scene ? scene->inCorsoSopraIlPiano() : nullptr;
    QWidget* viewport = m_view->viewport();
    QBackingStore* backing = viewport->backingStore();
    const QPaintDevice* store = backing ? backing->paintDevice() : nullptr;
    // The toolkit's plain way of painting a view, one pixel to a pixel of
    // the window's image, with no band drawn over the drawing.
    const bool piano = sopra && store && store->devType() == QInternal::Image
                       && m_view->cacheMode() == QGraphicsView::CacheNone
                       && !(m_view->optimizationFlags() & QGraphicsView::IndirectPainting)
                       && m_view->rubberBandRect().isEmpty() && viewport->devicePixelRatioF() == 1
                       && store->devicePixelRatioF() == 1;
    if (!piano) {
        lascia();
        return false;
    }
    // A paint of the whole view, as at a zoom, is the toolkit's own, and
    // the picture is painted anew after it.
    if ((QRegion(viewport->rect()) - region).isEmpty() || !region.intersects(viewport->rect())) {
        m_valido = QRegion();
        return false;
    }
    QPaintEngine* engine = nullptr;
    QPoint offset;
    {
        // The painting goes to the screen itself: a grab paints elsewhere.
        QPainter probe(viewport);
        engine = probe.paintEngine();
        const QTransform toDevice = probe.deviceTransform();
        if (!engine || engine->paintDevice() != store || toDevice.type() > QTransform::TxTranslate) {
            lascia();
            return false;
        }
        offset = QPoint(qRound(toDevice.dx()), qRound(toDevice.dy()));
    }
    segui(scene);
    const QList<QGraphicsItem*> top = scene->primoLivelloDipinto();
    const int sotto = top.indexOf(sopra);
    if (sotto < 0) {
        lascia();
        return false;
    }
    const QImage::Format format = static_cast<const QImage*>(store)->format();
    const QTransform vt = m_view->viewportTransform();
    if (sopra != m_sopra || vt != m_trasformata || m_quadro.size() != viewport->size()
        || m_quadro.format() != format) {
        lascia();
        m_sopra = sopra;
        m_trasformata = vt;
        m_quadro = QImage(viewport->size(), format);
    }
    const QList<QGraphicsItem*> sotto_ = top.mid(0, sotto);
    const QList<QGraphicsItem*> sopra_ = top.mid(sotto);
    if (m_sottoInAttesa || scene->inAttesaDiRidisegno(sotto_)) {
        // Painted anew here, and again once the scene asks.
        m_sottoInAttesa = true;
        m_valido -= region;
    } else if (m_sottoChiesto) {
        m_sottoChiesto = false;
        m_valido -= region;
    }
    const QRegion nuovo = region - m_valido;
    if (!nuovo.isEmpty()) {
        // The view paints there, on the screen, what stands under the
        // element, with the paint's clip narrowed to it; the picture keeps
        // those pixels.
        const QRegion whole = engine->systemClip();
        const QRegion part = nuovo.translated(offset) & whole;
        engine->setSystemClip(part);
        if (engine->systemClip() != part) {
            engine->setSystemClip(whole);
            lascia();
            return false;
        }
        {
            Scene::NascostiPerUnaPittura nascosti(sopra_);
            QPaintEvent under(nuovo);
            m_view->QGraphicsView::paintEvent(&under);
        }
        engine->setSystemClip(whole);
        const QImage& pixels = *static_cast<const QImage*>(store);
        QPainter copy(&m_quadro);
        copy.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : part.translated(-offset))
            copy.drawImage(r.topLeft(), pixels, r.translated(offset));
        m_valido += part.translated(-offset);
    }
    // Then the view paints the region with the picture for its background
    // and what lies under the element left out.
    Scene::NascostiPerUnaPittura nascosti(sotto_);
    m_sfondo = region;
    QPaintEvent part(region);
    m_view->QGraphicsView::paintEvent(&part);
    m_sfondo = QRegion();
    m_usato = true;
    return true;
}

bool QuadroPiano::sfondo(QPainter* painter)
{
    if (m_sfondo.isEmpty())
        return false;
    painter->save();
    painter->resetTransform();
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : m_sfondo)
        painter->drawImage(r.topLeft(), m_quadro, r);
    painter->restore();
    return true;
}
