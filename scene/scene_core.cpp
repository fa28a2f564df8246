// Construction, tool mode, drawing/selection state and the cursor set.
#include "document/finestradocumento.h"
#include "scene/scene.h"
#include "scene/assemouse.h"

#include <QAction>
#include <QBitmap>
#include <QGraphicsLineItem>
#include <QGraphicsView>
#include <QPen>
#include <QTimer>

#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/floorpainteffect.h"
#include "document/documento.h"
#include "scene/graphicsview.h"
#include "scene/textwithbackground.h"

namespace {

struct CursorSpec
{
    QCursor Scene::*member;
    const char* image;
    const char* mask;
    int hotX;
    int hotY;
};

// Image, mask and hot spot of every bitmap cursor; hot spots are in image
// pixels and stay unscaled on high-density screens.
const CursorSpec kCursors[] = {
    {&Scene::m_PennaCur, "penna", "pennamask", 8, 23},
    {&Scene::m_SelCur, "seleziona", "seleziona_mask", 11, 5},
    {&Scene::m_AggAsseCur, "agsuasse", "agsuasse_mask", 16, 16},
    {&Scene::m_AggBariCur, "agbari", "agbari_mask", 7, 7},
    {&Scene::m_AggEstremitaCur, "agestremitrac", "agestremitrac_mask", 15, 16},
    {&Scene::m_AggPerTracCur, "agperptrac", "agperptrac_mask", 13, 10},
    {&Scene::m_ZoomCur, "zoom", "zoom_mask", 28, 27},
    {&Scene::m_SetOriginCur, "origin", "origin_mask", 10, 21},
    {&Scene::m_clickRot, "ruota", "ruota_mask", 16, 16},
    {&Scene::m_clickDeforma, "deformazioni", "deformazioni_mask", 16, 16},
    {&Scene::m_clickRibalta, "ribaltamenti", "ribaltamenti_mask", 13, 19},
    {&Scene::m_rototrasla_1, "rototrasla_1", "rototrasla_1_mask", 12, 3},
    {&Scene::m_rototrasla_2, "rototrasla_2", "rototrasla_2_mask", 12, 3},
    {&Scene::m_rototrasla_3, "rototrasla_3", "rototrasla_3_mask", 12, 3},
    {&Scene::m_rototrasla_4, "rototrasla_4", "rototrasla_4_mask", 12, 3},
    {&Scene::m_stretch, "stira", "stira_mask", 8, 7},
    {&Scene::m_AggAsseTracCur, "agassetrac", "agassetrac_mask", 20, 11},
    {&Scene::m_AggInters, "aginters", "aginters_mask", 15, 15},
    {&Scene::m_Aggsuperp, "agsuperp", "agsuperp_mask", 14, 20},
    {&Scene::m_AggTangente, "agtangente", "agtangente_mask", 15, 13},
    {&Scene::m_Trim, "trim", "trim", 5, 16},
    {&Scene::m_Foratura, "foratura", "foratura_mask", 15, 26},
    {&Scene::m_secchiello, "secchiello", "secchiello_mask", 15, 17},
    {&Scene::m_taglia, "taglia", "taglia_mask", 15, 14},
    {&Scene::m_distanza_1, "mis1", "mis1_mask", 10, 11},
    {&Scene::m_distanza_2, "mis2", "mis2_mask", 10, 11},
    {&Scene::m_lasso, "lassocursor", "lassocursor_mask", 7, 25},
};

QBitmap loadBitmap(const char* name)
{
    return QBitmap(QStringLiteral(":/Cursor/%1.png").arg(QLatin1String(name)));
}

} // namespace

bool Scene::ridisegnaTuttoPer(qint64 count, const std::function<QRectF()>& area)
{
    if (!m_mainWin || count <= 0)
        return false;
    qint64 held = 0;
    for (const CTipoLucRec* floor : qAsConst(m_mainWin->mainHdl)) {
        if (floor)
            held += floor->numeroFigli();
    }
    if (2 * count < held || !sceneRect().contains(area()))
        return false;
    update();
    return true;
}

Vista3D* Scene::vista3D() const
{
    return Documento::vista3DDi(m_mainWin);
}

Scene::Scene(Documento* parent)
    : QGraphicsScene(parent ? parent->oggetto() : nullptr)
    , m_timer(new QTimer(this))
    , m_mainWin(parent)
{
    sceneMode = kDrawLine;
    m_isScrolling = noScroll;
    // The elements reach their scene through the document.
    if (parent)
        parent->setScena(this);
    // Auto-scroll steps while a drag stays near the view's edge.
    m_timer->setInterval(50);
    // Floors paint their own elements (FloorPaintEffect), so the toolkit
    // never records where it painted them. Two consequences: updates go the
    // toolkit's way that needs no such record (the old place of a moved item
    // and a removed item are repainted from scene rectangles, which it does
    // once something listens to changed()); and no spatial index, which
    // would hold the elements under a floor with an effect at rectangles
    // rounded to the zoom of the moment. An index bought nothing here
    // anyway: every element lies under a floor, and the toolkit's queries
    // walk a floor's children whatever the index finds.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    connect(this, &QGraphicsScene::changed, this, [this](const QList<QRectF>& areas) {
        FloorPaintEffect::repaintUnscaled(this);
        ridisegnaPenneSpesse(areas);
    });
    // First, so that whoever hears of the change finds the list settled.
    connect(this, &QGraphicsScene::selectionChanged, this, [this] {
        if (m_mainWin)
            m_mainWin->assestaSelezione();
    });
    connect(this, &QGraphicsScene::selectionChanged, this, &Scene::programmaRiempimentoPannello);
    connect(this, &QGraphicsScene::selectionChanged, this, &Scene::seguiSogliaAloni);
    createAxes();
    initialize();
}

void Scene::ridisegnaPenneSpesse(const QList<QRectF>& areas)
{
    const Documento* win = m_mainWin;
    if (!win || areas.isEmpty())
        return;
    const QList<QGraphicsView*> shown = views();
    for (QGraphicsView* view : shown) {
        const QTransform t = view->viewportTransform();
        const qreal reach = FloorPaintEffect::sporgenzaPenne(win, t);
        if (reach <= 0)
            continue;
        // Past the toolkit's own two pixels, as it rounds them.
        const int m = int(reach) + 2;
        const QRect inView = view->viewport()->rect();
        std::vector<QRect> wider;
        wider.reserve(std::size_t(areas.size()));
        for (const QRectF& area : areas) {
            const QRect r = utility::heldInIntRange(t.mapRect(area)).toAlignedRect().adjusted(-m, -m, m, m);
            if (r.intersects(inView))
                wider.push_back(r);
        }
        // One update: each one joins the view's region again.
        if (!wider.empty())
            view->viewport()->update(utility::unioneAree(wider, inView));
    }
}

Scene::~Scene()
{
    // The timer goes with the scene; the items the base class clears after
    // this must find none to start.
    m_timer->stop();
    m_timer = nullptr;
    // The base class's clearing changes no page.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &Scene::programmaRiempimentoPannello);
    disconnect(this, &QGraphicsScene::selectionChanged, this, &Scene::seguiSogliaAloni);
    // The axes are not the scene's items: the views draw them.
    delete m_axisX;
    delete m_axisY;
    m_axisX = m_axisY = nullptr;
}

void Scene::initialize()
{
    for (const CursorSpec& spec : kCursors)
        this->*(spec.member) = QCursor(loadBitmap(spec.image), loadBitmap(spec.mask), spec.hotX, spec.hotY);
    m_segclick_1 = QCursor(Qt::CrossCursor);
    m_segclick_2 = QCursor(Qt::CrossCursor);
}

void Scene::createAxes()
{
    QPen pen(Qt::gray);
    pen.setCosmetic(true);
    pen.setStyle(Qt::SolidLine);
    auto make = [this, &pen](const char* name) {
        auto* axis = new AsseMouse(this);
        axis->setPen(pen);
        axis->setData(0, QString::fromLatin1(name));
        axis->setAcceptedMouseButtons(Qt::NoButton);
        axis->setFlag(QGraphicsItem::ItemIsSelectable, false);
        axis->setVisible(false);
        return axis;
    };
    m_axisX = make("axisX");
    m_axisY = make("axisY");
}

void Scene::setAxesXY(qreal lineX, qreal lineY)
{
    if (m_axisX)
        m_axisX->setLine(-lineX, 0, lineX, 0);
    if (m_axisY)
        m_axisY->setLine(0, -lineY, 0, lineY);
    AsseMouse::avvisaViste(this);
}

void Scene::setMode(Mode mode)
{
    sceneMode = mode;
    if (mode == kMisure_1)
        return;
    // Any other tool ends the measure.
    if (m_mainWin)
        m_mainWin->finestra()->spegniStrumentoMisura();
    if (m_label_Measure)
        m_label_Measure->hide();
}

void Scene::setModoDisegno(bool disegno)
{
    const QList<QGraphicsView*> all = views();
    QGraphicsView* view = all.value(0, nullptr);
    if (disegno) {
        showCursor(m_PennaCur);
        if (view)
            view->setDragMode(QGraphicsView::NoDrag);
    } else {
        showCursor(m_SelCur);
        m_faseInserimento = false;
        if (view)
            view->setDragMode(QGraphicsView::RubberBandDrag);
    }
}

void Scene::makeItemsControllable(bool /*areControllable*/)
{
    if (!m_mainWin)
        return;
    for (CTipoLucRec* floor : qAsConst(m_mainWin->mainHdl)) {
        if (floor)
            floor->acceptMouseLayer(floor->isEnabled());
    }
}

void Scene::setDefaultCursor()
{
    const bool drawing = m_mainWin && m_mainWin->modoDisegno;
    showCursor(drawing ? m_PennaCur : m_SelCur);
}

void Scene::showCursor(const QCursor& cursor)
{
    const QList<QGraphicsView*> all = views();
    if (!all.isEmpty() && all.first()->viewport())
        all.first()->viewport()->setCursor(cursor);
}

void Scene::setMorigPoint(const QPointF& p)
{
    morigPoint = p;
    if (m_mainWin)
        m_mainWin->setPuntoOriginePos(p);
}

void Scene::setOrigPoint(const QPointF& p)
{
    morigPoint = p;
    if (m_mainWin)
        m_mainWin->setPuntoOriginePos(p);
}

void Scene::drawForeground(QPainter* /*painter*/, const QRectF& /*rect*/) {}

bool Scene::event(QEvent* event)
{
    if (event->type() == QEvent::MetaCall)
        ++m_chiamateServite;
    return QGraphicsScene::event(event);
}
