#include "scene/quadropiano.h"

#include <algorithm>

#include <QBackingStore>
#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <QtCore/private/qobject_p.h>
#include <QtWidgets/private/qgraphicsitem_p.h>
#include <QtWidgets/private/qgraphicsscene_p.h>
#include <QtWidgets/private/qgraphicsview_p.h>
#include <QtWidgets/private/qwidget_p.h>

#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/floorpainteffect.h"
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

namespace {

// While it lives, the view paints no rubber band.
class SenzaBanda
{
public:
    explicit SenzaBanda(QGraphicsViewPrivate* view)
        : m_view(view)
        , m_banding(m_view->rubberBanding)
    {
        m_view->rubberBanding = false;
    }
    ~SenzaBanda() { m_view->rubberBanding = m_banding; }
    SenzaBanda(const SenzaBanda&) = delete;
    SenzaBanda& operator=(const SenzaBanda&) = delete;

private:
    QGraphicsViewPrivate* m_view;
    bool m_banding;
};

} // namespace

void QuadroPiano::bandaCambiata(const QRegion& region)
{
    QWidget* viewport = m_view->viewport();
    const QRegion inView = region & viewport->rect();
    if (inView.isEmpty())
        return;
    QWidget* window = viewport->window();
    if (window != m_finestra) {
        if (m_finestra)
            m_finestra->removeEventFilter(this);
        m_finestra = window;
        window->installEventFilter(this);
    }
    m_bandaInAttesa += inView;
    // The window repaints at its next request, whoever made it: this one
    // holds only if nothing else asks.
    QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void QuadroPiano::consegnaBanda()
{
    if (m_bandaInAttesa.isEmpty())
        return;
    // What else the view was asked to repaint by now: where the drawing may
    // have changed. The band's own steps come after it.
    QWidget* viewport = m_view->viewport();
    const QWidgetPrivate* d = QWidgetPrivate::get(viewport);
    const QRegion others = d->inDirtyList ? d->dirty : QRegion();
    const QRegion steps = m_bandaInAttesa;
    m_bandaInAttesa = QRegion();
    m_soloBanda = steps - others;
    viewport->update(steps);
}

void QuadroPiano::lascia()
{
    m_banda = false;
    m_sopra = m_piano = m_perno = nullptr;
    m_elemento = nullptr;
    m_quadro = QImage();
    m_valido = QRegion();
    m_sottoInAttesa = false;
    m_sottoChiesto = false;
}

bool QuadroPiano::inCorso(Scene* scene, InCorso& out)
{
    out = InCorso{};
    if (!scene)
        return false;
    out.sopra = scene->inCorsoSopraIlPiano();
    return out.sopra || inModifica(scene, out.piano, out.perno);
}

bool QuadroPiano::tenuto(Scene* scene, InCorso& out)
{
    out = InCorso{};
    if (!scene || m_banda || m_quadro.isNull() || !m_elemento || (!m_sopra && !m_piano))
        return false;
    auto* element = dynamic_cast<QGraphicsItem*>(m_elemento.data());
    if (!element || (element != m_sopra && element != m_perno))
        return false;
    QGraphicsItem* floor = element->parentItem();
    if (!floor || floor->parentItem() || floor->scene() != scene || !qgraphicsitem_cast<CTipoLucRec*>(floor)
        || !Scene::sopraIlPiano(floor))
        return false;
    if (m_sopra) {
        // The picture holds the floor whole: what lies under the element
        // now only if the element came in over all the rest.
        if (!inCima(scene, floor, element))
            return false;
        m_sopra = nullptr;
        m_piano = floor;
        m_perno = element;
        m_zPerno = element->zValue();
    } else if (floor != m_piano || element->zValue() != m_zPerno) {
        return false;
    }
    out.piano = floor;
    out.perno = element;
    return true;
}

bool QuadroPiano::corrente(Scene* scene, InCorso& out)
{
    return inCorso(scene, out) || tenuto(scene, out);
}

bool QuadroPiano::inCima(Scene* scene, QGraphicsItem* floor, QGraphicsItem* element)
{
    const QList<QGraphicsItem*> top = scene->primoLivelloDipinto();
    const int at = top.indexOf(floor);
    if (at < 0 || (at + 1 < top.size() && top.at(at + 1)->zValue() == floor->zValue()))
        return false;
    if (element->flags() & QGraphicsItem::ItemStacksBehindParent)
        return false;
    // As the toolkit stacks siblings: by height, then by the order they came.
    const QGraphicsItemPrivate* e = QGraphicsItemPrivate::get(element);
    for (const QGraphicsItem* child : QGraphicsItemPrivate::get(floor)->children) {
        if (child == element || (child->flags() & QGraphicsItem::ItemStacksBehindParent))
            continue;
        const QGraphicsItemPrivate* c = QGraphicsItemPrivate::get(child);
        if (c->z > e->z || (c->z == e->z && c->siblingIndex > e->siblingIndex))
            return false;
    }
    return true;
}

bool QuadroPiano::inModifica(Scene* scene, QGraphicsItem*& floor, QGraphicsItem*& pivot)
{
    floor = pivot = nullptr;
    QGraphicsItem* held = scene->mouseGrabberItem();
    QGraphicsItem* top = held ? held->topLevelItem() : nullptr;
    if (!top || top == held || !qgraphicsitem_cast<CTipoLucRec*>(top) || !Scene::sopraIlPiano(top))
        return false;
    // Each by its element, the floor's child that holds it.
    auto elementOf = [top](QGraphicsItem* item) -> QGraphicsItem* {
        while (item && item->parentItem() && item->parentItem() != top)
            item = item->parentItem();
        return item && item->parentItem() == top ? item : nullptr;
    };
    QVector<QGraphicsItem*> edited;
    if (QGraphicsItem* element = elementOf(held))
        edited.append(element);
    for (QGraphicsItem* item : scene->selectedItems()) {
        if (QGraphicsItem* element = elementOf(item))
            edited.append(element);
    }
    pivot = FloorPaintEffect::lowest(top, edited);
    if (!pivot)
        return false;
    floor = top;
    return true;
}

bool QuadroPiano::figliInAttesa(QGraphicsItem* floor, const QGraphicsItem* pivot)
{
    auto pending = [](const QGraphicsItemPrivate* p) {
        return p->dirty || p->paintedViewBoundingRectsNeedRepaint || p->geometryChanged || p->fullUpdatePending;
    };
    // The toolkit marks a floor with an effect for a whole repaint whenever
    // any of its children changes: only a change of its own place counts.
    const QGraphicsItemPrivate* f = QGraphicsItemPrivate::get(floor);
    if (f->paintedViewBoundingRectsNeedRepaint || f->geometryChanged)
        return true;
    if (!f->dirtyChildren)
        return false;
    // Only the few that changed are placed in the floor's order.
    for (QGraphicsItem* child : f->children) {
        const QGraphicsItemPrivate* p = QGraphicsItemPrivate::get(child);
        if ((pending(p) || p->dirtyChildren) && child != pivot
            && FloorPaintEffect::stacksBelow(floor, child, pivot))
            return true;
    }
    return false;
}

bool QuadroPiano::parti(Scene* scene, const InCorso& edit, QList<QGraphicsItem*>& sotto,
                        QList<QGraphicsItem*>& sopra)
{
    const QList<QGraphicsItem*> top = scene->primoLivelloDipinto();
    // An element by itself is painted over the picture with what follows
    // it; a floor in part, with what follows it.
    const int at = top.indexOf(edit.sopra ? edit.sopra : edit.piano);
    if (at < 0)
        return false;
    sotto = top.mid(0, at);
    sopra = top.mid(edit.sopra ? at : at + 1);
    return true;
}

bool QuadroPiano::sottoInAttesa(Scene* scene, const InCorso& edit, const QList<QGraphicsItem*>& sotto)
{
    if (scene->inAttesaDiRidisegno(sotto))
        return true;
    // The children's marks wait only while the scene has yet to go over
    // them: a floor of many is not looked over at every paint.
    const auto* d = static_cast<const QGraphicsScenePrivate*>(QObjectPrivate::get(scene));
    return edit.piano && d->processDirtyItemsEmitted && figliInAttesa(edit.piano, edit.perno);
}

bool QuadroPiano::sopraMostra(const QList<QGraphicsItem*>& sopra, QRegion& out) const
{
    // A few items over the element drawn, the first of sopra (the plan's
    // camera and marks), not a floor of elements.
    int count = 0;
    for (int i = 1; i < sopra.size(); ++i) {
        QList<QGraphicsItem*> tree{sopra.at(i)};
        while (!tree.isEmpty()) {
            const QGraphicsItem* item = tree.takeLast();
            if (!item->isVisible())
                continue;
            if (++count > 64)
                return false;
            tree += QGraphicsItemPrivate::get(item)->children;
        }
    }
    out = QRegion();
    if (count == 0)
        return true;
    // Painted alone as the view paints them, they show where their pixels
    // are not clear.
    QWidget* viewport = m_view->viewport();
    QImage alone(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    if (alone.isNull())
        return false;
    alone.fill(Qt::transparent);
    {
        QPainter painter(&alone);
        painter.setRenderHints(m_view->renderHints());
        const QTransform view = m_view->viewportTransform();
        for (int i = 1; i < sopra.size(); ++i)
            FloorPaintEffect::paintTree(&painter, sopra.at(i), view, QRectF(viewport->rect()), viewport);
    }
    // Runs of touched pixels, row by row, a few pixels wider round them:
    // an edge blended there differs by its neighbours.
    QVector<QRect> runs;
    for (int y = 0; y < alone.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
        for (int x = 0; x < alone.width();) {
            if (!qAlpha(line[x])) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < alone.width() && qAlpha(line[x]))
                ++x;
            runs.append(QRect(from, y, x - from, 1));
        }
    }
    QRegion touched;
    touched.setRects(runs.constData(), runs.size());
    constexpr int kMargine = 2;
    for (int d = 1; d <= kMargine; ++d)
        touched = touched | touched.translated(d, 0) | touched.translated(-d, 0);
    for (int d = 1; d <= kMargine; ++d)
        touched = touched | touched.translated(0, d) | touched.translated(0, -d);
    out = touched;
    return true;
}

bool QuadroPiano::sottoCambiato()
{
    auto* scene = qobject_cast<Scene*>(m_scene.data());
    InCorso edit;
    if (!corrente(scene, edit) || edit.sopra != m_sopra || edit.piano != m_piano || edit.perno != m_perno)
        return false;
    QList<QGraphicsItem*> sotto;
    QList<QGraphicsItem*> sopra;
    return !parti(scene, edit, sotto, sopra) || sottoInAttesa(scene, edit, sotto);
}

bool QuadroPiano::eventFilter(QObject* watched, QEvent* event)
{
    // Just before the window repaints what it was asked to.
    if (watched == m_finestra && event->type() == QEvent::UpdateRequest)
        consegnaBanda();
    // The scene goes over its changed items in a call queued to itself:
    // looked at just before that call only, as a floor of many children is
    // gone over child by child, and the scene gets other calls queued too.
    if (watched == m_scene && (m_sopra || m_piano) && !m_sottoInAttesa && FloorPaintEffect::isPassOverChanged(event)
        && sottoCambiato())
        m_sottoInAttesa = true;
    return false;
}

bool QuadroPiano::dipingi(const QRegion& region)
{

    QWidget* viewport = m_view->viewport();
    QBackingStore* backing = viewport->backingStore();
    const QPaintDevice* store = backing ? backing->paintDevice() : nullptr;
    if (store) {
        // A grab paints elsewhere: the screen, and the picture of it, stay
        // as they are.
        QPainter probe(viewport);
        if (probe.paintEngine() && probe.paintEngine()->paintDevice() != store)
            return false;
    }
    m_usato = false;
    // The band's steps are for this paint only.
    const QRegion soloBanda = m_soloBanda & region;
    m_soloBanda -= region;
    auto* scene = qobject_cast<Scene*>(m_view->scene());
    const bool banda = !soloBanda.isEmpty() || m_view->privato()->rubberBanding;
    InCorso edit;
    // Outside a band the view draws none over the drawing.
    const bool editing = !banda && corrente(scene, edit);
    // Whether this paint is the first of the element drawn over its floor.
    CTipiElementi* sopra = edit.sopra ? CTipiElementi::di(edit.sopra) : nullptr;
    const bool primaVolta = sopra && m_sopraDipinto != sopra;
    if (sopra)
        m_sopraDipinto = sopra;
    // The toolkit's plain way of painting a view, one pixel to a pixel of
    // the window's image.
    const bool piano = (banda || editing) && scene && store && store->devType() == QInternal::Image
                       && m_view->cacheMode() == QGraphicsView::CacheNone
                       && !(m_view->optimizationFlags() & QGraphicsView::IndirectPainting)
                       && viewport->devicePixelRatioF() == 1 && store->devicePixelRatioF() == 1;
    if (!piano) {
        lascia();
        return false;
    }
    // A paint of the whole view, as at a zoom, is the toolkit's own, and
    // the picture is painted anew after it; under a band, the picture is
    // taken from it.
    if (!region.intersects(viewport->rect()) || (!banda && (QRegion(viewport->rect()) - region).isEmpty())) {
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
    QList<QGraphicsItem*> sotto_;
    QList<QGraphicsItem*> sopra_;
    if (banda) {
        sotto_ = scene->primoLivelloDipinto();
    } else if (!parti(scene, edit, sotto_, sopra_)) {
        lascia();
        return false;
    }
    const QImage::Format format = static_cast<const QImage*>(store)->format();
    const QTransform vt = m_view->viewportTransform();
    if (banda != m_banda || edit.sopra != m_sopra || edit.piano != m_piano || edit.perno != m_perno
        || vt != m_trasformata || m_quadro.size() != viewport->size() || m_quadro.format() != format) {
        lascia();
        m_banda = banda;
        m_sopra = edit.sopra;
        m_piano = edit.piano;
        m_perno = edit.perno;
        m_elemento = CTipiElementi::di(edit.sopra ? edit.sopra : edit.perno);
        m_zPerno = edit.perno ? edit.perno->zValue() : 0;
        m_trasformata = vt;
        m_quadro = QImage(viewport->size(), format);
    }
    QRegion mostrato;
    if (primaVolta && m_valido.isEmpty() && sopraMostra(sopra_, mostrato) && !sottoInAttesa(scene, edit, sotto_)) {
        // Before its first paint the element shows nowhere, and the drawing
        // as last painted is what lies under it, but where this paint goes.
        const QGraphicsViewPrivate* v = m_view->privato();
        const QWidgetPrivate* w = QWidgetPrivate::get(viewport);
        m_quadro = m_view->m_assi.disegno();
        if (m_quadro.size() == viewport->size() && m_quadro.format() == format && !v->fullUpdatePending)
            m_valido = m_view->m_assi.disegnoValido() - region - mostrato - v->dirtyRegion
                       - (w->inDirtyList ? w->dirty : QRegion());
        else
            m_quadro = QImage(viewport->size(), format);
    }
    if (banda) {
        // Kept only where the band alone asked for the pixels: anything
        // else asked for may have changed.
        m_valido -= region - soloBanda;
    } else if (m_sottoInAttesa || sottoInAttesa(scene, edit, sotto_)) {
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
        // element (under a band, the drawing), with the paint's clip
        // narrowed to it; the picture keeps those pixels.
        const QRegion whole = engine->systemClip();
        const QRegion part = nuovo.translated(offset) & whole;
        engine->setSystemClip(part);
        if (engine->systemClip() != part) {
            engine->setSystemClip(whole);
            lascia();
            return false;
        }
        bool refused = false;
        {
            SenzaBanda senzaBanda(m_view->privato());
            Scene::NascostiPerUnaPittura nascosti(sopra_);
            FloorPaintEffect::Strato strato(edit.piano, edit.perno, true);
            QPaintEvent under(nuovo);
            m_view->QGraphicsView::paintEvent(&under);
            refused = strato.refused();
        }
        engine->setSystemClip(whole);
        // A floor painted whole or not at all: the view paints the region
        // itself, over what this left.
        if (refused) {
            lascia();
            return false;
        }
        const QImage& pixels = *static_cast<const QImage*>(store);
        QPainter copy(&m_quadro);
        copy.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : part.translated(-offset))
            copy.drawImage(r.topLeft(), pixels, r.translated(offset));
        m_valido += part.translated(-offset);
    }
    // Then the view paints the region with the picture for its background
    // and what lies under the element left out, and the band over it.
    bool refused = false;
    {
        Scene::NascostiPerUnaPittura nascosti(sotto_);
        FloorPaintEffect::Strato strato(edit.piano, edit.perno, false);
        m_sfondo = region;
        QPaintEvent part(region);
        m_view->QGraphicsView::paintEvent(&part);
        m_sfondo = QRegion();
        refused = strato.refused();
    }
    if (refused) {
        lascia();
        return false;
    }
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
