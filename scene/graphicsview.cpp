#include "scene/graphicsview.h"
#include "document/finestradocumento.h"

#include <cmath>

#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>

#include "elements/cameraitem.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"
#include "document/vista3d.h"
#include "document/documento.h"
#include "scene/bandaselezione.h"
#include "scene/quadropiano.h"
#include "scene/scene.h"
#include "core/tracce.h"
#include "core/utility.h"

GraphicsView::GraphicsView()
{
    m_scale = 1.0;
    setRenderHint(QPainter::Antialiasing, false);
    setFocus();
    viewport()->setMouseTracking(true);
}

GraphicsView::GraphicsView(QWidget* parent)
    : QGraphicsView(parent)
{
    mousePremuto = false;
    viewport()->setMouseTracking(true);
}

void GraphicsView::setupViewport(QWidget* widget)
{
    QGraphicsView::setupViewport(widget);
    if (widget)
        widget->setMouseTracking(true);
}

GraphicsView::~GraphicsView()
{
    delete m_pressEvent;
}

void GraphicsView::drawBackground(QPainter* painter, const QRectF& rect)
{
    if (m_quadro && m_quadro->sfondo(painter))
        return;
    // The sheet draws its grid and axes strictly inside the rectangle it is
    // given; the exposed rectangle is whole pixels, and a part repainted must
    // equal the same part of a whole repaint. The paint's own clip keeps the
    // margin from reaching anything not exposed.
    const QTransform t = painter->worldTransform();
    const qreal s = std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
    const qreal margin = 3 / s;
    if (s > 0 && std::isfinite(margin))
        QGraphicsView::drawBackground(painter, rect.adjusted(-margin, -margin, margin, margin));
    else
        QGraphicsView::drawBackground(painter, rect);
}

Scene* GraphicsView::drawingScene() const
{
    return qobject_cast<Scene*>(scene());
}

QVector<const QGraphicsLineItem*> GraphicsView::assi() const
{
    QVector<const QGraphicsLineItem*> out;
    if (Scene* s = drawingScene()) {
        for (const QGraphicsLineItem* axis : {s->getAxisMouseX(), s->getAxisMouseY()}) {
            if (axis)
                out.append(axis);
        }
    }
    return out;
}

void GraphicsView::assiCambiati()
{
    m_assi.assiCambiati(viewport(), viewportTransform(), assi());
}

void GraphicsView::paintEvent(QPaintEvent* event)
{
    m_assi.dipingi(viewport(), event, viewportTransform(), assi(), rubberBandRect(),
                   [this](const QRegion& region) {
                       if (!m_quadro)
                           m_quadro = new QuadroPiano(this);
                       if (m_quadro->dipingi(region))
                           return;
                       QPaintEvent part(region);
                       QGraphicsView::paintEvent(&part);
                   });
}

bool GraphicsView::dalQuadro() const
{
    return m_quadro && m_quadro->usato();
}

void GraphicsView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    m_assi.scorsa(viewport(), isRightToLeft() ? -dx : dx, dy, viewportTransform());
}

void GraphicsView::setScala(const qreal& scale)
{
    m_scale = scale;
    setupMatrix();
    updateScala();
}

void GraphicsView::setupMatrix()
{
    QTransform t;
    t.scale(m_scale, m_scale);
    setTransform(t);
}

void GraphicsView::assestaBarre()
{
    // The toolkit shows or hides the scroll bars a turn of the event loop
    // after their range changed, once the view has been painted at its old
    // size: a zoom that adds or takes away a bar painted a drawing twice.
    QMetaObject::invokeMethod(this, "_q_showOrHideScrollBars", Qt::DirectConnection);
}

void GraphicsView::updateScala()
{
    assestaBarre();
    m_scale = transform().m11();
    if (m_win && m_scale != 0)
        m_win->finestra()->mostraScala(tr("Scala 1:%1").arg(1.0 / m_scale * m_win->pixelCm(), 0, 'g'));
    updateAxeMose();
    if (Scene* s = drawingScene())
        s->setMeasureScale(float(m_scale));
}

void GraphicsView::updateAxeMose()
{
    Scene* s = drawingScene();
    if (!s)
        return;
    const QPointF p1 = mapToScene(QPoint(0, 0));
    const QPointF p2 = mapToScene(QPoint(width(), height()));
    s->setAxesXY(p2.x() - p1.x(), p2.y() - p1.y());
}

qreal GraphicsView::scalaVideo() const
{
    const qreal s = transform().m11();
    if (!m_win || s == 0)
        return 0;
    return m_win->pixelCm() / s;
}

void GraphicsView::upDateScroll()
{
    Scene* s = drawingScene();
    if (!s)
        return;
    switch (s->isScrolling()) {
    case Scene::leftScroll: horizontalScrollBar()->setValue(horizontalScrollBar()->value() - 10); break;
    case Scene::upScroll: verticalScrollBar()->setValue(verticalScrollBar()->value() - 10); break;
    case Scene::rightScroll: horizontalScrollBar()->setValue(horizontalScrollBar()->value() + 10); break;
    case Scene::bottomScroll: verticalScrollBar()->setValue(verticalScrollBar()->value() + 10); break;
    case Scene::noScroll: break;
    }
}

void GraphicsView::wheelEvent(QWheelEvent* event)
{
    // A held button means a gesture is running: zooming under it would
    // move the points it tracks.
    if (mousePremuto) {
        event->accept();
        return;
    }

    // With only the plan camera selected the wheel lifts or lowers it.
    if (Scene* s = drawingScene(); s && m_win) {
        const QList<QGraphicsItem*> selected = s->selectedItems();
        if (selected.size() == 1 && qgraphicsitem_cast<cameraItem*>(selected.first())) {
            if (auto* camera = dynamic_cast<cameraItem*>(selected.first())) {
                const qreal d = event->angleDelta().y();
                camera->setAltezzaCamera(camera->altezzaCamera() + d);
                camera->setAltezzaOsservato(camera->altezzaOsservato() + d);
                Documento::riempiPannello(m_win, kCameraoPanel);
                m_win->vista3D()->setCameraUpdate(camera);
            }
            event->accept();
            return;
        }
    }

    m_scale = transform().m11();
    if (event->modifiers() & Qt::ControlModifier) {
        const qreal d = event->angleDelta().y();
        const qreal f = d / 960.0;
        if (d > 0)
            m_scale *= 1 + f;
        else
            m_scale /= 1 - f;

        const QPoint p = event->position().toPoint();
        const QPointF s = mapToScene(p);
        setupMatrix();
        updateScala();
        centerOn(s);
        const QPointF centre(viewport()->width() / 2.0, viewport()->height() / 2.0);
        const QPointF c = QPointF(mapFromScene(s)) - (QPointF(p) - centre);
        centerOn(mapToScene(c.toPoint()));
        event->accept();
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + event->angleDelta().x());
        event->accept();
        return;
    }
    // Plain scrolling; the scene never sees the wheel.
    QAbstractScrollArea::wheelEvent(event);
}

void GraphicsView::mousePressEvent(QMouseEvent* event)
{
    mousePremuto = true;
    if (event->button() == Qt::RightButton) {
        setDragMode(QGraphicsView::ScrollHandDrag);
        setDragMode(QGraphicsView::NoDrag);
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        delete m_pressEvent;
        m_pressEvent = new QMouseEvent(QEvent::MouseButtonPress, QPointF(event->pos()), Qt::LeftButton,
                                       Qt::LeftButton, Qt::NoModifier);
        if (Scene* s = drawingScene())
            s->setMiddleButtonPressed(true);
        setDragMode(QGraphicsView::ScrollHandDrag);
        QGraphicsView::mousePressEvent(m_pressEvent);
        return;
    }
    m_pressioneScena = mapToScene(event->pos());
    if (event->modifiers() & Qt::ShiftModifier) {
        // Shift-click toggles the selection like Control-click.
        QMouseEvent toggled(event->type(), event->localPos(), event->windowPos(), event->screenPos(),
                            event->button(), event->buttons(), Qt::ControlModifier, event->source());
        QGraphicsView::mousePressEvent(&toggled);
        event->setAccepted(toggled.isAccepted());
    } else {
        QGraphicsView::mousePressEvent(event);
    }
    // After the toolkit's handling: a press that starts a band has emptied
    // the selection by now.
    if (Scene* s = drawingScene())
        s->faiManiglieRimandate();
}

bool GraphicsView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Paint)
        unSoloCollegamento();
    const bool handled = QGraphicsView::viewportEvent(event);
    if (event->type() == QEvent::Paint && !m_primaPitturaFatta) {
        m_primaPitturaFatta = true;
        // The start-up benchmark waits for this line.
        qCDebug(lcTraccia) << "plan view first painted";
    }
    return handled;
}

void GraphicsView::selezionaManiglieBanda()
{
    Scene* s = drawingScene();
    const QRect band = rubberBandRect();
    if (!s || band.isEmpty())
        return;
    QPainterPath path;
    path.addPolygon(mapToScene(band));
    path.closeSubpath();
    s->selezionaManiglieNellaBanda(path);
}

GraphicsView::PassoDellaBanda::PassoDellaBanda(GraphicsView* view, bool soloTinta)
    : m_view(view)
    , m_prima(view->rubberBandRect())
    , m_modo(view->viewportUpdateMode())
{
    // The band's step repaints only what changes look, and from the kept
    // picture of the drawing; the toolkit would repaint all of its old and
    // new rectangles. What the step selects or drops is repainted through
    // the scene, as always. A band of a tint that varies across it changes
    // all over when it changes size.
    m_proprio = !m_prima.isEmpty() && m_modo != NoViewportUpdate && m_modo != FullViewportUpdate
                && (!soloTinta || BandaSelezione::tintaUniforme(view->viewport()));
    m_soloTinta = soloTinta;
    if (!m_proprio)
        return;
    if (Scene* s = view->drawingScene())
        m_chiamate = s->chiamateServite();
    // A release follows the look over all it does.
    if (soloTinta)
        m_aspetto.emplace(view);
    view->setViewportUpdateMode(NoViewportUpdate);
}

GraphicsView::PassoDellaBanda::~PassoDellaBanda()
{
    if (!m_proprio)
        return;
    m_view->setViewportUpdateMode(m_modo);
    // The scene went over its changed items meanwhile, and the view let
    // their repaints go with the band's: all of it is repainted.
    if (Scene* s = m_view->drawingScene(); s && s->chiamateServite() != m_chiamate)
        m_view->viewport()->update();
    const QRect now = m_view->rubberBandRect();
    const QRegion changed = m_soloTinta ? BandaSelezione::cambiata(m_prima, now)
                                        : BandaSelezione::cambiata(m_prima, QRect()) | BandaSelezione::cambiata(QRect(), now);
    if (!m_view->m_quadro)
        m_view->m_quadro = new QuadroPiano(m_view);
    m_view->m_quadro->bandaCambiata(changed);
}

GraphicsView::AspettoSeguito::AspettoSeguito(GraphicsView* view)
    : m_view(view)
    , m_aspetto(view->selezioneMista())
{
}

GraphicsView::AspettoSeguito::~AspettoSeguito()
{
    if (m_view->selezioneMista() != m_aspetto)
        m_view->ridisegnaSelezione();
}

bool GraphicsView::selezioneMista() const
{
    // The halos follow the selection's count in the scene itself.
    return m_win && m_win->m_statoSelezione == kMista;
}

void GraphicsView::ridisegnaSelezione()
{
    if (!m_win)
        return;
    for (CTipiElementi* element : qAsConst(m_win->m_list_currentSelection)) {
        auto* item = dynamic_cast<QGraphicsItem*>(element);
        if (!item)
            continue;
        item->update();
        const QList<QGraphicsItem*> children = item->childItems();
        for (QGraphicsItem* child : children) {
            if (child->type() == RectHandle::Type || child->type() == LabelGraphics::Type)
                child->update();
        }
    }
}

int GraphicsView::elementiScelti() const
{
    if (!m_win)
        return 0;
    // As the floors count what they hold: a polygon's holes and a wall's
    // openings are selected with it, and are not counted apart.
    int count = 0;
    for (CTipiElementi* element : qAsConst(m_win->m_list_currentSelection)) {
        const auto* item = dynamic_cast<const QGraphicsItem*>(element);
        const QGraphicsItem* parent = item ? item->parentItem() : nullptr;
        if (parent && !parent->parentItem() && qgraphicsitem_cast<const CTipoLucRec*>(parent))
            ++count;
    }
    return count;
}

void GraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    const QRect bandBefore = rubberBandRect();
    // Only a drag with a button held draws a band: a hover counts nothing.
    const bool held = event->buttons() != Qt::NoButton;
    const int selectedBefore = held ? elementiScelti() : 0;
    Scene* s = drawingScene();
    // The band picks measures as items: those it may reach are made first.
    if (held && s && dragMode() == QGraphicsView::RubberBandDrag && !s->mouseGrabberItem()) {
        const qreal m = utility::pixelToSceneTolerance(this, 2);
        s->misureEntro(
            QRectF(m_pressioneScena, mapToScene(event->pos())).normalized().adjusted(-m, -m, m, m), false);
    }
    {
        PassoDellaBanda step(this, true);
        QGraphicsView::mouseMoveEvent(event);
    }
    // A band step that picks or drops most of the drawing: what it changed
    // lies within the band before and after (the press emptied the rest).
    const QRect bandNow = rubberBandRect();
    if (s && m_win && held && !bandNow.isEmpty()) {
        const int changed = std::abs(elementiScelti() - selectedBefore);
        s->ridisegnaTuttoPer(changed, [&] {
            // With the grips drawn round the elements at its edges.
            const qreal m = utility::pixelToSceneTolerance(this, 10);
            return mapToScene(bandBefore | bandNow).boundingRect().adjusted(-m, -m, m, m);
        });
    }
    // Grips are made with the selection, after the band has picked its
    // items: the ones inside it join the selection here.
    selezionaManiglieBanda();
}

void GraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    // Let go, the selection is looked over whole and may change the look
    // of all its elements, which the band's picture would keep.
    AspettoSeguito aspetto(this);
    selezionaManiglieBanda();
    mousePremuto = false;
    if (Scene* s = drawingScene())
        s->setMiddleButtonPressed(false);
    const bool selecting = m_win && !m_win->modoDisegno;
    {
        // The band goes with the drag mode.
        PassoDellaBanda step(this, false);
        setDragMode(QGraphicsView::NoDrag);
    }
    if (selecting)
        setDragMode(QGraphicsView::RubberBandDrag);
    if (event->button() == Qt::MiddleButton) {
        delete m_pressEvent;
        m_pressEvent = nullptr;
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void GraphicsView::keyPressEvent(QKeyEvent* event)
{
    Scene* s = drawingScene();
    const QList<QGraphicsItem*> selected = s ? s->selectedItems() : QList<QGraphicsItem*>();
    if (selected.size() != 1 || !qgraphicsitem_cast<RectHandle*>(selected.first())) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    auto* grip = static_cast<RectHandle*>(static_cast<QGraphicsRectItem*>(selected.first()));
    const qreal step = s->calculatePasso(event);
    const int key = event->key();

    if (key == Qt::Key_N || key == Qt::Key_P) {
        QGraphicsItem* parent = grip->parentItem();
        if (!parent) {
            QGraphicsView::keyPressEvent(event);
            return;
        }
        auto* element = dynamic_cast<CTipiElementi*>(parent);
        if (!element)
            return;
        const int count = element->totalHandles();
        if (count < 1)
            return;
        const int i = grip->index();
        const int next = key == Qt::Key_N ? (i + 1) % count : (i + count - 1) % count;
        // An element whose grips do not cover every index answers its last grip.
        RectHandle* current = element->getIndexHandle(i);
        RectHandle* target = element->getIndexHandle(next);
        if (!current || !target)
            return;
        s->setPreviousPoint(current->scenePos());
        s->setOrigPoint(target->scenePos());
        current->setSelected(false);
        target->setSelected(true);
        return;
    }

    QPointF delta;
    switch (key) {
    case Qt::Key_Up: delta = QPointF(0, -step); break;
    case Qt::Key_Down: delta = QPointF(0, step); break;
    case Qt::Key_Left: delta = QPointF(-step, 0); break;
    case Qt::Key_Right: delta = QPointF(step, 0); break;
    default: QGraphicsView::keyPressEvent(event); return;
    }
    grip->setPos(grip->pos() + delta);
}

void GraphicsView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    if (!m_win || !m_win->finestra()->riempiMenuContestuale(menu, drawingScene())) {
        QGraphicsView::contextMenuEvent(event);
        return;
    }
    menu.exec(event->globalPos());
}

void GraphicsView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    updateAxeMose();
    horizontalScrollBar()->setCursor(Qt::ArrowCursor);
    verticalScrollBar()->setCursor(Qt::ArrowCursor);
}
