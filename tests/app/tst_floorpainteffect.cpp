#include "elements/floorpainteffect.h"

#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QPainter>
#include <QRandomGenerator>
#include <QPointer>
#include <QUndoStack>
#include <QtTest>

#include <functional>

#include "app/mainwindow.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/recthandle.h"
#include "scene/deletecommand.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "countingsegment.h"
#include "repaintrecorder.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// A plain toolkit item whose look depends on what the painter and the style
// option carry: opacity, the item's own state, a child stacked behind it.
class StateItem : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override
    {
        painter->fillRect(rect(), option->state & QStyle::State_Selected ? Qt::darkGreen : Qt::darkBlue);
        if (!(option->state & QStyle::State_Enabled))
            painter->fillRect(rect().adjusted(2, 2, -2, -2), Qt::gray);
    }
};

// An element of the given kind that counts its paints.
template <class Element>
class Counted : public Element
{
public:
    using Element::Element;
    static inline int painted = 0;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        ++painted;
        Element::paint(painter, option, widget);
    }
};
using CountedWall = Counted<CTipoMurRec>;
using CountedPolygon = Counted<CTipoSolSpezRec>;

CTipoSegRec* segment(MainWindow& w, CTipoLucRec* floor, const QLineF& line, const QColor& colour, qreal width)
{
    auto* seg = new CTipoSegRec(line, floor, &w);
    QPen pen(colour, width);
    pen.setCosmetic(width <= 1);
    seg->setPen(pen);
    return seg;
}

// A wall of the given kind from pos to pos + axis, half as thick on each side.
template <class Wall = CTipoMurRec>
Wall* wallOn(MainWindow& w, CTipoLucRec* floor, QPointF pos, QPointF axis, qreal half)
{
    auto* wall = new Wall(floor, &w);
    wall->setPos(pos);
    wall->setAxe(QPointF(0, 0), axis);
    wall->setSpessP(half, half);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    wall->setSelectableMovable();
    return wall;
}

// A new floor, top-level in scene.
CTipoLucRec* newFloor(QGraphicsScene& scene)
{
    auto* floor = new CTipoLucRec;
    scene.addItem(floor);
    return floor;
}

// Runs what a change leaves queued (the scene's processing of changed items,
// its update signal, the window's repaint) until nothing is left.
void settle()
{
    for (int i = 0; i < 6; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A view of its own over a scene of 400 x 300, shown: its updates cover
// only what changed (the window's own view repaints more for its overlay).
struct BareView
{
    Scene scene{nullptr};
    QGraphicsView view{&scene};
    explicit BareView(qreal zoom = 1)
    {
        scene.setSceneRect(0, 0, 400, 300);
        view.resize(600, 460);
        view.scale(zoom, zoom);
        view.show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&view); }
};

// The viewport painted whole, now.
QImage painted(QWidget* viewport)
{
    return viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels that differ between a and b and lie outside covered.
int differingPixels(const QImage& a, const QImage& b, const QRegion& covered = QRegion())
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            n += la[x] != lb[x] && !covered.contains(QPoint(x, y));
    }
    return n;
}

// Pixels of region that a repaint of it alone (sparse) gives apart from the
// whole paint: the raster engine antialiases a line cut at a repaint's edge
// a few levels apart from the same line painted whole. With inked, also the
// dark pixels of the whole paint there.
int apartInRegion(const QImage& whole, const QImage& sparse, const QRegion& region, int* inked = nullptr)
{
    int apart = 0;
    for (const QRect& r : region) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb p = whole.pixel(x, y), q = sparse.pixel(x, y);
                apart += std::abs(qRed(p) - qRed(q)) > 8 || std::abs(qGreen(p) - qGreen(q)) > 8
                         || std::abs(qBlue(p) - qBlue(q)) > 8;
                if (inked)
                    *inked += qGray(p) < 200;
            }
        }
    }
    return apart;
}

} // namespace

class TestFloorPaintEffect : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void floorsOfTheSceneCarryIt();
    void paintsAsTheToolkit_data();
    void paintsAsTheToolkit();
    void printsAsTheToolkit_data();
    void printsAsTheToolkit();
    void repaintsWhatChanged_data();
    void repaintsWhatChanged();
    void otherScenesRepaintNothing();
    void queriesFindWhatIsShown();
    void queriesFollowRemovals();
    void queriesFindLongElements();
    void framedWallsAreFoundNearThem();
    void queriesFollowStackingOrder();
    void queriesFollowChildrenComingAndGoing();
    void crowdsPaintAsTheToolkit_data();
    void crowdsPaintAsTheToolkit();
    void sparseRepaintPaintsAsTheWhole();
    void thickPenZoomedOutPaintsWhereItReaches_data();
    void thickPenZoomedOutPaintsWhereItReaches();
    void sparseRepaintPaintsWhatItMeets_data();
    void sparseRepaintPaintsWhatItMeets();
    void sparseRepaintPaintsThePolygonsItMeets();
    void gripUnderThePointerRepaintsWhole();
    void treeRepaintsForItsElementOnly_data();
    void treeRepaintsForItsElementOnly();
    void recordFollowsChanges_data();
    void recordFollowsChanges();
    void recordLeftAsItIsUnderOthersAreas_data();
    void recordLeftAsItIsUnderOthersAreas();

private:
    // Two floors: overlapping segments of several pens and heights, a text,
    // a light (of a fixed screen size), a wall with an opening, a polygon,
    // plain items with state and a child stacked behind; the second floor
    // dimmed.
    void build();

    MainWindow* m_w = nullptr;
    QList<CTipoSegRec*> m_segments;
    CTipoTxtRec* m_text = nullptr;
    CTipoLuceRec* m_light = nullptr;
    StateItem* m_state = nullptr;
};

void TestFloorPaintEffect::init()
{
    m_w = new MainWindow;
    m_w->resize(2400, 1400);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    build();
    m_w->view()->setScala(2);
    m_w->view()->centerOn(QPointF(60, 40));
    settle();
}

void TestFloorPaintEffect::cleanup()
{
    m_segments.clear();
    m_w->scene()->clearSelection();
    delete m_w;
    m_w = nullptr;
}

void TestFloorPaintEffect::build()
{
    CTipoLucRec* first = m_w->mainHdl.at(0);
    CTipoLucRec* second = m_w->mainHdl.at(1);
    const QColor colours[] = {Qt::red, Qt::blue, Qt::darkMagenta, Qt::black};
    for (int i = 0; i < 12; ++i) {
        const qreal x = 10 + i * 9;
        m_segments << segment(*m_w, i % 3 ? first : second, QLineF(x, 0, 130 - x, 90), colours[i % 4],
                              i % 2 ? 1 : 6);
    }
    // Heights out of the order of making, and a half-transparent one.
    m_segments.at(2)->setZValue(5);
    m_segments.at(7)->setZValue(-3);
    m_segments.at(4)->setOpacity(0.5);
    m_segments.at(9)->setVisible(false);
    m_text = new CTipoTxtRec(QStringLiteral("Pianta"), first);
    m_text->setPos(40, 30);
    m_light = new CTipoLuceRec(second);
    m_light->setPos(90, 20);
    m_state = new StateItem(QRectF(0, 0, 20, 14), first);
    m_state->setPos(20, 60);
    m_state->setFlag(QGraphicsItem::ItemIsSelectable);
    m_state->setSelected(true);
    auto* behind = new StateItem(QRectF(-4, -4, 12, 12), m_state);
    behind->setFlag(QGraphicsItem::ItemStacksBehindParent);
    behind->setEnabled(false);
    // A wall with an opening and a polygon, drawn over and under segments.
    auto* wall = new CTipoMurRec(first, m_w);
    wall->setPos(15, 70);
    wall->setAxe(QPointF(0, 0), QPointF(100, -50));
    wall->setSpessP(6, 6);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    auto* opening = new CTipoAperturaRec(40, 20, m_w->defaultOpening(), m_w, wall);
    opening->setDist_abs_extr_1(40);
    wall->updateOpening();
    auto* polygon =
        new CTipoSolSpezRec(QPolygonF({QPointF(70, 5), QPointF(125, 10), QPointF(110, 60)}), second);
    polygon->setZValue(2);
    second->setOpacity(0.4);
}

// Every top-level floor of a drawing paints through the effect; the overlay
// and a floor out of the scene do not.
void TestFloorPaintEffect::floorsOfTheSceneCarryIt()
{
    for (CTipoLucRec* floor : qAsConst(m_w->mainHdl))
        QVERIFY(qobject_cast<FloorPaintEffect*>(floor->graphicsEffect()));
    QVERIFY(!m_w->overlayLayer->graphicsEffect());
    CTipoLucRec* floor = m_w->mainHdl.at(3);
    m_w->scene()->removeItem(floor);
    QVERIFY(!floor->graphicsEffect());
    m_w->scene()->addItem(floor);
    QVERIFY(floor->graphicsEffect());
}

void TestFloorPaintEffect::paintsAsTheToolkit_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPointF>("centre");
    QTest::newRow("whole drawing") << qreal(2) << QPointF(60, 40);
    QTest::newRow("zoomed in, part out of view") << qreal(9) << QPointF(30, 50);
    QTest::newRow("zoomed out") << qreal(0.4) << QPointF(0, 0);
}

// The floors' own pass paints the same pixels as the toolkit's walk of
// their children: stacking, opacity, the dimmed floor, hidden items, the
// item's state, children behind their parent, texts and fixed-size symbols.
void TestFloorPaintEffect::paintsAsTheToolkit()
{
    QFETCH(qreal, scale);
    QFETCH(QPointF, centre);
    GraphicsView* view = m_w->view();
    view->setScala(scale);
    view->centerOn(centre);
    settle();
    const QImage ours = painted(view->viewport());
    for (CTipoLucRec* floor : qAsConst(m_w->mainHdl))
        floor->setGraphicsEffect(nullptr);
    const QImage toolkit = painted(view->viewport());
    QCOMPARE(differingPixels(ours, toolkit), 0);
    // Something was drawn: the comparison is not between two empty views.
    for (CTipoLucRec* floor : qAsConst(m_w->mainHdl))
        floor->setVisible(false);
    QVERIFY(differingPixels(painted(view->viewport()), toolkit) > 0);
}

void TestFloorPaintEffect::printsAsTheToolkit_data()
{
    QTest::addColumn<QRectF>("source");
    QTest::addColumn<QSize>("page");
    QTest::newRow("the drawing on a page") << QRectF(-10, -10, 160, 120) << QSize(800, 600);
    QTest::newRow("a detail, enlarged") << QRectF(30, 20, 40, 30) << QSize(900, 700);
}

// Printing and image export render the scene, not the view: the floors'
// pass gives the same pixels there too.
void TestFloorPaintEffect::printsAsTheToolkit()
{
    QFETCH(QRectF, source);
    QFETCH(QSize, page);
    auto render = [this, &source, &page] {
        QImage image(page, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        m_w->scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(page)), source);
        return image;
    };
    const QImage ours = render();
    for (CTipoLucRec* floor : qAsConst(m_w->mainHdl))
        floor->setGraphicsEffect(nullptr);
    const QImage toolkit = render();
    QCOMPARE(differingPixels(ours, toolkit), 0);
    for (CTipoLucRec* floor : qAsConst(m_w->mainHdl))
        floor->setVisible(false);
    QVERIFY(differingPixels(render(), toolkit) > 0);
}

void TestFloorPaintEffect::repaintsWhatChanged_data()
{
    // partial: the change is small enough for the repaint to leave most of
    // the view alone (a removal repaints the whole view).
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("segment moved") << 0 << true << qreal(1.5);
    QTest::newRow("segment's line changed") << 1 << true << qreal(1.5);
    QTest::newRow("segment hidden") << 2 << false << qreal(1.5);
    QTest::newRow("segment removed from the scene") << 3 << false << qreal(1.5);
    QTest::newRow("segment deleted") << 4 << false << qreal(1.5);
    QTest::newRow("segment added") << 5 << false << qreal(1.5);
    QTest::newRow("floor raised over another") << 6 << true << qreal(1.5);
    QTest::newRow("light moved") << 7 << true << qreal(1.5);
    // Zoomed out, a symbol of fixed screen size covers more than its box in
    // the scene.
    QTest::newRow("light moved, zoomed out") << 7 << true << qreal(0.4);
    QTest::newRow("segment moved, zoomed out") << 0 << true << qreal(0.4);
    QTest::newRow("item deselected") << 8 << true << qreal(1.5);
    QTest::newRow("floor hidden") << 9 << false << qreal(1.5);
    QTest::newRow("floor dimmed") << 10 << true << qreal(1.5);
    QTest::newRow("item shown again") << 11 << true << qreal(1.5);
}

// After each change, the view repaints every pixel whose look changed:
// nothing is left where an item was, nothing is missing where it now is.
void TestFloorPaintEffect::repaintsWhatChanged()
{
    QFETCH(int, change);
    QFETCH(bool, partial);
    QFETCH(qreal, zoom);
    BareView bare(zoom);
    QVERIFY(bare.exposed());
    Scene& scene = bare.scene;
    QGraphicsView& view = bare.view;
    auto* floor = newFloor(scene);
    QVERIFY(floor->graphicsEffect());
    auto* other = new CTipoLucRec;
    scene.addItem(other);
    auto* a = new CTipoSegRec(QLineF(40, 40, 140, 60), floor, nullptr);
    a->setPen(QPen(Qt::red, 4));
    auto* b = new CTipoSegRec(QLineF(200, 200, 260, 150), other, nullptr);
    b->setPen(QPen(Qt::blue, 3));
    auto* light = new CTipoLuceRec(floor);
    light->setPos(300, 80);
    auto* state = new StateItem(QRectF(0, 0, 30, 20), floor);
    state->setPos(60, 200);
    state->setFlag(QGraphicsItem::ItemIsSelectable);
    state->setSelected(true);
    auto* hidden = new StateItem(QRectF(0, 0, 25, 25), other);
    hidden->setPos(320, 220);
    hidden->setVisible(false);
    settle();

    QWidget* viewport = view.viewport();
    RepaintRecorder repaints(viewport);
    QImage before = painted(viewport);
    settle();
    repaints.clear();
    switch (change) {
    case 0: a->setPos(a->pos() + QPointF(60, 90)); break;
    case 1: a->setP1P2NoUNDO(QPointF(300, 250), QPointF(320, 270)); break;
    case 2: a->setVisible(false); break;
    case 3: scene.removeItem(a); break;
    case 4: delete a; break;
    case 5:
        (new CTipoSegRec(QLineF(10, 280, 120, 250), floor, nullptr))->setPen(QPen(Qt::darkGreen, 5));
        break;
    case 6:
        a->setP1P2NoUNDO(QPointF(190, 180), QPointF(270, 170));
        settle();
        before = painted(viewport);
        repaints.clear();
        floor->setZValue(other->zValue() + 1);
        break;
    case 7: light->setPos(light->pos() + QPointF(-200, 150)); break;
    case 8: state->setSelected(false); break;
    case 9: floor->setVisible(false); break;
    case 10: floor->setOpacity(0.3); break;
    case 11: hidden->setVisible(true); break;
    }
    settle();
    // Taken before the whole paint below, which the recorder would see too.
    const QRegion repainted = repaints.region();
    const QImage after = painted(viewport);
    QVERIFY2(differingPixels(after, before) > 0, "the change shows nowhere");
    if (partial)
        QVERIFY2(!(QRegion(viewport->rect()) - repainted).isEmpty(),
                 "the whole view was repainted: nothing is proven");
    QCOMPARE(differingPixels(after, before, repainted), 0);
    if (change == 3)
        delete a;
}

// Where a scene's symbols of fixed screen size were painted is that
// scene's: a change in another document's scene repaints none of its
// views, and its own change still repaints where the symbol was.
void TestFloorPaintEffect::otherScenesRepaintNothing()
{
    BareView first(0.4);
    BareView second(0.4);
    QVERIFY(first.exposed());
    QVERIFY(second.exposed());
    auto* moved = new CTipoSegRec(QLineF(40, 40, 140, 60), newFloor(first.scene), nullptr);
    moved->setPen(QPen(Qt::red, 4));
    auto* light = new CTipoLuceRec(newFloor(second.scene));
    light->setPos(300, 80);
    settle();

    QWidget* viewport = second.view.viewport();
    RepaintRecorder repaints(viewport);
    const QImage before = painted(viewport);
    settle();
    repaints.clear();
    moved->setPos(moved->pos() + QPointF(60, 90));
    settle();
    QCOMPARE(repaints.count(), 0);

    light->setPos(light->pos() + QPointF(-200, 150));
    settle();
    const QRegion repainted = repaints.region();
    const QImage after = painted(viewport);
    QVERIFY(differingPixels(after, before) > 0);
    QCOMPARE(differingPixels(after, before, repainted), 0);
}

// The toolkit's queries, which the program's picking, snapping and rubber
// band go through, still find every element under floors that paint their
// own, after moves, deletions, undo and zooming.
void TestFloorPaintEffect::queriesFindWhatIsShown()
{
    Scene* scene = m_w->scene();
    auto segmentsIn = [scene](const QRectF& area, Qt::ItemSelectionMode mode) {
        QSet<QGraphicsItem*> found;
        for (QGraphicsItem* item : scene->items(area, mode))
            if (item->type() == QGraphicsItem::UserType + TYPE_SEGMENTI)
                found.insert(item);
        return found;
    };
    CTipoLucRec* floor = m_w->mainHdl.at(0);
    auto* a = segment(*m_w, floor, QLineF(300, 300, 320, 300), Qt::black, 1);
    auto* b = segment(*m_w, floor, QLineF(300, 310, 320, 310), Qt::black, 1);
    const QRectF area(295, 295, 30, 20);
    QCOMPARE(segmentsIn(area, Qt::ContainsItemShape), (QSet<QGraphicsItem*>{a, b}));
    for (qreal scale : {0.3, 4.0, 20.0}) {
        m_w->view()->setScala(scale);
        m_w->view()->centerOn(area.center());
        settle();
        QCOMPARE(segmentsIn(area, Qt::IntersectsItemShape), (QSet<QGraphicsItem*>{a, b}));
    }
    b->setPos(100, 0);
    QCOMPARE(segmentsIn(area, Qt::IntersectsItemBoundingRect), (QSet<QGraphicsItem*>{a}));
    QCOMPARE(segmentsIn(area.translated(100, 0), Qt::ContainsItemShape), (QSet<QGraphicsItem*>{b}));
    m_w->getUndoStack()->push(new DeleteCommand(a));
    QCOMPARE(segmentsIn(area, Qt::IntersectsItemBoundingRect), QSet<QGraphicsItem*>());
    m_w->getUndoStack()->undo();
    QCOMPARE(segmentsIn(area, Qt::IntersectsItemBoundingRect), (QSet<QGraphicsItem*>{a}));
    QCOMPARE(scene->items(QPointF(310, 300)).contains(a), true);
}

namespace {

// The floor's query over area answers every segment whose box meets it and
// none well clear of it.
bool findsWhatMeets(QGraphicsItem* floor, const QList<CTipoSegRec*>& segments, const QRectF& area,
                    QVector<QGraphicsItem*>& found)
{
    if (!FloorPaintEffect::childrenNear(floor, area, found))
        return false;
    const QSet<QGraphicsItem*> got(found.cbegin(), found.cend());
    for (CTipoSegRec* seg : segments) {
        const QRectF box = seg->mapRectToParent(seg->boundingRect());
        const bool missing = box.intersects(area) && !got.contains(seg);
        const bool far = !box.adjusted(-2, -2, 2, 2).intersects(area) && got.contains(seg);
        if (missing || far) {
            qWarning("%s near %g,%g", missing ? "missing" : "far one", area.x(), area.y());
            return false;
        }
    }
    return true;
}

// Whether found lists children of floor in the floor's stacking order.
bool inStackingOrder(QGraphicsItem* floor, const QVector<QGraphicsItem*>& found)
{
    const QList<QGraphicsItem*> order = floor->childItems();
    int at = 0;
    for (QGraphicsItem* item : found) {
        while (at < order.size() && order.at(at) != item)
            ++at;
        if (at++ == order.size())
            return false;
    }
    return true;
}

// rows by cols short segments of size, step apart, on floor.
QList<CTipoSegRec*> gridOfSegments(CTipoLucRec* floor, int rows, int cols, qreal step, QSizeF size)
{
    QList<CTipoSegRec*> segments;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col)
            segments << new CTipoSegRec(
                QLineF(col * step, row * step, col * step + size.width(), row * step + size.height()), floor,
                nullptr);
    }
    return segments;
}

} // namespace

// Elements freed from the middle of the floor's order: the others move up,
// and what meets an area is still found, and only that; and so after many
// are changed at once.
void TestFloorPaintEffect::queriesFollowRemovals()
{
    Scene scene(nullptr);
    auto* floor = newFloor(scene);
    QList<CTipoSegRec*> segments = gridOfSegments(floor, 15, 20, 20, QSizeF(10, 5));
    QVector<QGraphicsItem*> found;
    QVERIFY(FloorPaintEffect::childrenNear(floor, QRectF(0, 0, 400, 300), found));
    for (int i = segments.size() - 1; i >= 0; i -= 7)
        delete segments.takeAt(i);
    segments.at(100)->setLine(QLineF(305, 205, 315, 215));

    const QList<QRectF> areas = {QRectF(0, 0, 15, 8),    QRectF(100, 100, 40, 40), QRectF(300, 200, 20, 20),
                                 QRectF(379, 279, 5, 5), QRectF(-50, -50, 30, 30), QRectF(0, 0, 400, 300)};
    for (const QRectF& area : areas) {
        QVERIFY(findsWhatMeets(floor, segments, area, found));
        for (QGraphicsItem* item : found)
            QVERIFY(segments.contains(static_cast<CTipoSegRec*>(item)));
    }

    // Then many moved at once (a block of walls edited together), each
    // twice: the record follows them one by one, to their second places.
    for (int i = 0; i < 60; ++i) {
        CTipoSegRec* s = segments.at(i * 4);
        s->setLine(QLineF(500, 500, 505, 505));
        s->setLine(QLineF(600 + i, 20, 602 + i, 24));
    }
    for (const QRectF& area : {QRectF(600, 20, 3, 3), QRectF(640, 18, 40, 10), QRectF(499, 499, 8, 8),
                               QRectF(0, 0, 15, 8), QRectF(0, 0, 1000, 600)})
        QVERIFY(findsWhatMeets(floor, segments, area, found));
}

// Lines across much of a crowded floor are filed apart from the short
// ones; a query still finds them where they pass, after moves and removals.
void TestFloorPaintEffect::queriesFindLongElements()
{
    Scene scene(nullptr);
    auto* floor = newFloor(scene);
    QList<CTipoSegRec*> segments = gridOfSegments(floor, 60, 60, 10, QSizeF(4, 2));
    QList<CTipoSegRec*> long_;
    long_ << new CTipoSegRec(QLineF(0, 305, 600, 305), floor, nullptr)    // across the floor
          << new CTipoSegRec(QLineF(0, 0, 600, 600), floor, nullptr)      // its diagonal
          << new CTipoSegRec(QLineF(100, 100, 250, 180), floor, nullptr); // over a few dozen cells
    segments << long_;
    QVector<QGraphicsItem*> found;
    QVERIFY(FloorPaintEffect::childrenNear(floor, QRectF(0, 0, 600, 600), found));
    delete segments.takeAt(10);
    delete segments.takeAt(1000);
    QVERIFY(FloorPaintEffect::childrenNear(floor, QRectF(0, 0, 1, 1), found));
    long_.at(2)->setLine(QLineF(300, 400, 500, 550));
    // Past the floor's extent when the record was made.
    segments << new CTipoSegRec(QLineF(-5000, 50, 5000, 50), floor, nullptr);

    const QList<QRectF> areas = {QRectF(597, 303, 2, 4), QRectF(450, 449, 2, 2), QRectF(120, 110, 8, 8),
                                 QRectF(400, 474, 3, 3), QRectF(580, 48, 4, 4),  QRectF(33, 33, 1, 1)};
    for (const QRectF& area : areas)
        QVERIFY(findsWhatMeets(floor, segments, area, found));
}

// Walls whose windows hold frames are filed by their bounds, the frames'
// included: a query away from them passes them by, and one where a frame
// reaches finds its wall, also after the frame has moved out of the wall.
void TestFloorPaintEffect::framedWallsAreFoundNearThem()
{
    CTipoLucRec* floor = newFloor(*m_w->scene());
    QList<CTipoMurRec*> walls;
    QList<CTipoObjRec*> bodies;
    for (int i = 0; i < 80; ++i) {
        CTipoMurRec* wall = wallOn(*m_w, floor, QPointF(1000 + (i % 10) * 300, 1000 + (i / 10) * 300),
                                   QPointF(200, 0), 8);
        auto* o = new CTipoAperturaRec(60, 90, m_w->defaultOpening(), m_w, wall);
        o->setDist_abs_extr_1(60);
        auto* frame = new CTipoInfissoRec(o, m_w);
        auto* body = new CTipoObjRec(frame, m_w);
        body->setPos(45, 0);
        auto* box = new CTipoRetRec(QRectF(-45, -6, 90, 12), body);
        box->setMyDocument(m_w);
        frame->setIdOggetto(body);
        o->setInfisso(frame);
        wall->updateOpening();
        walls << wall;
        bodies << body;
    }
    settle();
    QVector<QGraphicsItem*> found;
    const auto near = [&](const QRectF& area) {
        QSet<QGraphicsItem*> got;
        if (FloorPaintEffect::childrenNear(floor, area, found))
            got = QSet<QGraphicsItem*>(found.cbegin(), found.cend());
        return got;
    };
    const QPointF onWall = walls.at(45)->mapToScene(QPointF(100, 0));
    QSet<QGraphicsItem*> got = near(QRectF(onWall, QSizeF(2, 2)));
    QVERIFY(got.contains(walls.at(45)));
    QVERIFY(got.size() < 5);
    // Between the walls, nothing.
    QVERIFY(near(QRectF(onWall + QPointF(0, 150), QSizeF(2, 2))).isEmpty());

    // A frame's body moved well out of its wall: its wall is found there.
    bodies.at(45)->setPos(45, 120);
    settle();
    const QPointF onBody = bodies.at(45)->mapToScene(QPointF(0, 0));
    got = near(QRectF(onBody, QSizeF(2, 2)));
    QVERIFY(got.contains(walls.at(45)));
    QVERIFY(got.size() < 5);
}

// Elements raised and lowered (a selection brought forward, then put back),
// replaced by copies or taken out take their places in the floor's order
// along: a query finds what meets an area, and in the order the floor
// paints it.
void TestFloorPaintEffect::queriesFollowStackingOrder()
{
    Scene scene(nullptr);
    auto* floor = newFloor(scene);
    QList<CTipoSegRec*> segments = gridOfSegments(floor, 15, 20, 20, QSizeF(10, 5));
    segments << new CTipoSegRec(QLineF(0, 150, 400, 150), floor, nullptr);
    const QList<QRectF> areas = {QRectF(0, 0, 15, 8),    QRectF(100, 100, 40, 40), QRectF(300, 200, 20, 20),
                                 QRectF(379, 279, 5, 5), QRectF(0, 148, 400, 4),   QRectF(0, 0, 400, 300)};
    auto inOrder = [floor](const QVector<QGraphicsItem*>& found) { return inStackingOrder(floor, found); };
    QVector<QGraphicsItem*> found;
    QVERIFY(FloorPaintEffect::childrenNear(floor, QRectF(0, 0, 400, 300), found));

    const std::function<void()> steps[] = {
        // One to the top, one to the bottom, one moved while raised.
        [&] {
            segments.at(5)->setZValue(10);
            segments.at(200)->setZValue(-10);
            segments.at(42)->setZValue(10);
            segments.at(42)->setLine(QLineF(305, 205, 312, 212));
        },
        // Put back where they were.
        [&] {
            segments.at(5)->setZValue(0);
            segments.at(200)->setZValue(0);
            segments.at(42)->setZValue(0);
        },
        // The long line raised between neighbours.
        [&] { segments.last()->setZValue(1); },
        // One replaced by a moved copy, raised as a new selection is, and
        // one taken out of the middle.
        [&] {
            auto* copy = new CTipoSegRec(QLineF(100, 100, 130, 120), floor, nullptr);
            copy->setZValue(10);
            delete segments.takeAt(120);
            delete segments.takeAt(7);
            segments.insert(7, copy);
            segments.at(60)->setZValue(10);
            // Another made where a freed one was, in its place.
            auto* old = segments.takeAt(30);
            delete old;
            segments.insert(30, new CTipoSegRec(QLineF(250, 30, 270, 60), floor, nullptr));
        },
        // Everything turned over: no longer a few moved.
        [&] {
            for (int i = 0; i < segments.size(); ++i)
                segments.at(i)->setZValue(-i);
        },
    };
    for (const auto& step : steps) {
        step();
        for (const QRectF& area : areas) {
            QVERIFY(findsWhatMeets(floor, segments, area, found));
            QVERIFY(inOrder(found));
        }
    }
}

// Children come and go between queries, the floor's own list never asked
// for: made and freed before any query, moved between floors, made at once
// by the hundred and freed by the hundred; plain items, which report
// nothing, change height or go behind the floor; new ones of one height
// stack in the order they came. Each query finds what meets its area, every
// plain child of the floor and nothing else, in the floor's stacking order.
void TestFloorPaintEffect::queriesFollowChildrenComingAndGoing()
{
    Scene scene(nullptr);
    auto* floor = newFloor(scene);
    auto* other = newFloor(scene);
    QList<CTipoSegRec*> segments = gridOfSegments(floor, 12, 16, 20, QSizeF(10, 5));
    QList<QGraphicsItem*> plain;
    for (int i = 0; i < 12; ++i) {
        auto* item = new StateItem(QRectF(0, 0, 6, 6), floor);
        item->setPos(i * 25, i * 17);
        plain << item;
    }
    const QList<QRectF> areas = {QRectF(0, 0, 15, 8), QRectF(100, 100, 40, 40), QRectF(250, 180, 60, 60),
                                 QRectF(-5, -5, 1, 1), QRectF(0, 0, 400, 300)};
    auto check = [&]() {
        const QList<QGraphicsItem*> order = floor->childItems();
        const QSet<QGraphicsItem*> children(order.cbegin(), order.cend());
        for (const QRectF& area : areas) {
            QVector<QGraphicsItem*> found;
            if (!findsWhatMeets(floor, segments, area, found))
                return false;
            const QSet<QGraphicsItem*> got(found.cbegin(), found.cend());
            if (got.size() != found.size())
                return false;
            for (QGraphicsItem* item : plain) {
                if (!got.contains(item))
                    return false;
            }
            for (QGraphicsItem* item : found) {
                if (!children.contains(item))
                    return false;
            }
            if (!inStackingOrder(floor, found))
                return false;
        }
        return true;
    };
    QVector<QGraphicsItem*> found;
    QVERIFY(FloorPaintEffect::childrenNear(floor, QRectF(0, 0, 400, 300), found));

    const std::function<void()> steps[] = {
        // Plain items raised, lowered, and one put at a segment's height.
        [&] {
            plain.at(0)->setZValue(5);
            plain.at(3)->setZValue(-2);
            plain.at(7)->setZValue(segments.at(40)->zValue());
            segments.at(40)->setZValue(1);
            plain.at(7)->setZValue(1);
        },
        // New ones of one height, after and among the others; one made and
        // freed before any query; one from the other floor, one to it.
        [&] {
            for (int i = 0; i < 5; ++i) {
                auto* item = new StateItem(QRectF(0, 0, 4, 4), floor);
                item->setPos(200 + i * 3, 150);
                item->setZValue(1);
                plain << item;
                segments << new CTipoSegRec(QLineF(201 + i * 3, 151, 203 + i * 3, 153), floor, nullptr);
                segments.last()->setZValue(1);
            }
            delete new StateItem(QRectF(0, 0, 4, 4), floor);
            delete new CTipoSegRec(QLineF(1, 1, 2, 2), floor, nullptr);
            auto* visitor = new StateItem(QRectF(0, 0, 4, 4), other);
            visitor->setParentItem(floor);
            plain << visitor;
            auto* leaving = segments.takeAt(3);
            leaving->setParentItem(other);
            plain.takeAt(5)->setParentItem(other);
        },
        // A plain one behind the floor, then in front again at once.
        [&] {
            plain.at(1)->setFlag(QGraphicsItem::ItemStacksBehindParent);
            plain.at(2)->setFlag(QGraphicsItem::ItemStacksBehindParent);
            plain.at(2)->setFlag(QGraphicsItem::ItemStacksBehindParent, false);
        },
        // A hundred made, a hundred freed, and a freed one's place taken.
        [&] {
            for (int i = 0; i < 100; ++i)
                segments << new CTipoSegRec(QLineF(i * 4, 290, i * 4 + 2, 296), floor, nullptr);
            for (int i = 0; i < 100; ++i)
                delete segments.takeAt(i + 10);
            delete plain.takeAt(4);
            plain << new StateItem(QRectF(0, 0, 4, 4), floor);
        },
        // Everything turned over, plain items among them.
        [&] {
            const QList<QGraphicsItem*> all = floor->childItems();
            for (int i = 0; i < all.size(); ++i)
                all.at(i)->setZValue(-i);
        },
    };
    int step = 0;
    for (const auto& change : steps) {
        change();
        QVERIFY2(check(), qPrintable(QStringLiteral("step %1").arg(step)));
        ++step;
    }
}

namespace {

// A floor crowded with segments of one cosmetic pen, as a drawing read from
// a file is, broken by others: a dashed and a wide pen, lines of no length,
// moved and turned ones, a half-transparent one, a hidden one, and plain
// items between them.
void crowd(CTipoLucRec* floor, int seed, const QColor& colour)
{
    QRandomGenerator rng{quint32(seed)};
    QPen plain(colour, 1);
    plain.setCosmetic(true);
    for (int i = 0; i < 400; ++i) {
        const QPointF a(rng.bounded(400.0), rng.bounded(300.0));
        const QPointF b = i % 37 == 0 ? a : a + QPointF(rng.bounded(120.0) - 60, rng.bounded(120.0) - 60);
        auto* seg = new CTipoSegRec(QLineF(a, b), floor, nullptr);
        QPen pen = plain;
        // Pens that scale: thin from far, wide close up; and wider than a
        // pixel on screen, square or round.
        if (i % 11 == 0)
            pen = QPen(colour, 1.0);
        if (i % 13 == 0)
            pen = QPen(colour, 0.3);
        if (i % 17 == 0 || i % 19 == 0) {
            pen = QPen(colour, 1.4, Qt::SolidLine, i % 17 == 0 ? Qt::SquareCap : Qt::RoundCap);
            pen.setCosmetic(true);
        }
        if (i % 29 == 0)
            pen.setStyle(Qt::DashLine);
        if (i % 41 == 0)
            pen = QPen(Qt::darkCyan, 5);
        if (i % 53 == 0)
            pen.setWidthF(0);
        seg->setPen(pen);
        if (i % 31 == 0)
            seg->setPos(7, -5);
        if (i % 67 == 0)
            seg->setRotation(20);
        if (i % 43 == 0)
            seg->setOpacity(0.5);
        if (i % 89 == 0)
            seg->setVisible(false);
        if (i % 97 == 0) {
            auto* box = new QGraphicsRectItem(a.x(), a.y(), 25, 12, floor);
            box->setBrush(Qt::yellow);
        }
    }
    // Runs of one pen wider than a pixel, crossing one another: a star of
    // square caps and one of round caps.
    for (Qt::PenCapStyle cap : {Qt::SquareCap, Qt::RoundCap}) {
        QPen wide(colour, 1.4, Qt::SolidLine, cap);
        wide.setCosmetic(true);
        const QPointF centre = cap == Qt::SquareCap ? QPointF(100, 80) : QPointF(300, 200);
        for (int k = 0; k < 12; ++k) {
            const QLineF spoke = QLineF::fromPolar(50, 15 * k + 3).translated(centre);
            auto* seg = new CTipoSegRec(QLineF(spoke.pointAt(-1), spoke.p2()), floor, nullptr);
            seg->setPen(wide);
        }
    }
    // Hairlines with flat ends, one after another of one pen, each running
    // back the way the last one came.
    QPen flat(colour, 1, Qt::SolidLine, Qt::FlatCap);
    flat.setCosmetic(true);
    for (int k = 0; k < 40; ++k) {
        const QPointF a(200 + 3 * k, 30 + (k % 5) * 7);
        const QLineF hair = k % 2 ? QLineF(a + QPointF(24, 9), a) : QLineF(a, a + QPointF(24, 9));
        auto* seg = new CTipoSegRec(hair, floor, nullptr);
        seg->setPen(flat);
    }
}

QImage rendered(QGraphicsScene& scene, bool antialiased, const QRectF& source = QRectF(0, 0, 400, 300))
{
    QImage image(QSize(640, 480), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    scene.render(&painter, QRectF(image.rect()), source);
    return image;
}

void dropEffects(QGraphicsScene& scene)
{
    for (QGraphicsItem* item : scene.items())
        if (!item->parentItem())
            item->setGraphicsEffect(nullptr);
}

} // namespace

void TestFloorPaintEffect::crowdsPaintAsTheToolkit_data()
{
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<QRectF>("source");
    QTest::newRow("all of it") << false << QRectF(0, 0, 400, 300);
    QTest::newRow("all of it, antialiased") << true << QRectF(0, 0, 400, 300);
    QTest::newRow("a detail, antialiased") << true << QRectF(120, 90, 60, 45);
    QTest::newRow("from far, antialiased") << true << QRectF(-1200, -900, 2800, 2100);
}

// Crowded floors, one dimmed over the other, paint the same pixels through
// the floors' pass as through the toolkit's walk, on an image and on a
// screen, whatever the pen, the transform or the item between.
void TestFloorPaintEffect::crowdsPaintAsTheToolkit()
{
    QFETCH(bool, antialiased);
    QFETCH(QRectF, source);
    Scene scene(nullptr);
    scene.setSceneRect(-1200, -900, 2800, 2100);
    auto* below = new CTipoLucRec;
    scene.addItem(below);
    auto* above = new CTipoLucRec;
    scene.addItem(above);
    crowd(below, 1, Qt::black);
    crowd(above, 2, Qt::darkRed);
    above->setOpacity(0.2);
    QVERIFY(below->graphicsEffect() && above->graphicsEffect());

    QGraphicsView view(&scene);
    view.setRenderHint(QPainter::Antialiasing, antialiased);
    view.resize(500, 380);
    view.fitInView(source);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    settle();
    const QImage ours = rendered(scene, antialiased, source);
    const QImage oursOnScreen = painted(view.viewport());
    dropEffects(scene);
    QCOMPARE(differingPixels(ours, rendered(scene, antialiased, source)), 0);
    QCOMPARE(differingPixels(oursOnScreen, painted(view.viewport())), 0);
    below->setVisible(false);
    above->setVisible(false);
    QVERIFY(differingPixels(ours, rendered(scene, antialiased, source)) > 0);
}

// A repaint of small areas far apart and of thin lines across the view (a
// cursor's marks and axes) paints in them what a whole repaint paints:
// elements met by any of them, long walls cut to the repaint, and the
// grips of a selected wall whose end lies beside one of them.
void TestFloorPaintEffect::sparseRepaintPaintsAsTheWhole()
{
    CTipoLucRec* floor = m_w->mainHdl.at(0);
    m_w->view()->setScala(4);
    for (int i = 0; i < 6; ++i)
        wallOn(*m_w, floor, QPointF(-400 + i * 13, -300 + i * 17), QPointF(1000 - i * 90, 700 + i * 40), 4);
    // One ending in view, selected: its grips show.
    auto* shortWall = wallOn(*m_w, floor, QPointF(30, 20), QPointF(40, 0), 3);
    m_w->scene()->clearSelection();
    shortWall->setSelected(true);
    settle();

    QWidget* viewport = m_w->view()->viewport();
    const QImage whole = painted(viewport);
    const QPoint end = m_w->view()->mapFromScene(shortWall->mapToScene(QPointF(40, 0)));
    QRegion region;
    region += QRect(20, 30, 24, 18);
    region += QRect(viewport->width() - 60, viewport->height() - 50, 30, 20);
    region += QRect(end + QPoint(12, -12), QSize(14, 14));
    region += QRect(0, viewport->height() / 2, viewport->width(), 1);
    region += QRect(viewport->width() / 3, 0, 2, viewport->height());
    QImage sparse(whole.size(), QImage::Format_RGB32);
    sparse.fill(Qt::magenta);
    viewport->render(&sparse, QPoint(), region);

    int inked = 0;
    QCOMPARE(apartInRegion(whole, sparse, region, &inked), 0);
    // Something is drawn there to be missed.
    QVERIFY(inked > 50);
    m_w->scene()->clearSelection();
}

void TestFloorPaintEffect::thickPenZoomedOutPaintsWhereItReaches_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("polygon") << int(TYPE_POLYGON);
    QTest::newRow("segment") << int(TYPE_SEGMENTI);
}

// The pens keep their width on screen: with the drawing shown small, the
// thickest reaches well past the element's box. A repaint of a strip there
// alone paints it as the whole repaint does, and a move repaints all it
// changed.
void TestFloorPaintEffect::thickPenZoomedOutPaintsWhereItReaches()
{
    QFETCH(int, kind);
    CTipoLucRec* floor = m_w->mainHdl.at(0);
    const int thick = m_w->m_listSpessorePenne.size() - 1;
    QGraphicsItem* element = nullptr;
    if (kind == TYPE_POLYGON) {
        auto* polygon = new CTipoSolSpezRec(floor, m_w);
        polygon->setPolygon(
            QPolygonF({QPointF(0, 0), QPointF(2000, 0), QPointF(2000, 1200), QPointF(0, 1200)}));
        polygon->mz = QVector<qreal>(4, 0);
        polygon->createSelectionPolygon();
        polygon->setPenSpessore(thick);
        element = polygon;
    } else {
        auto* segment = new CTipoSegRec(QLineF(0, 1200, 2000, 1200), floor, m_w);
        segment->setPenSpessore(thick);
        element = segment;
    }
    m_w->view()->setScala(0.05);
    m_w->view()->centerOn(QPointF(1000, 600));
    settle();

    QWidget* viewport = m_w->view()->viewport();
    const QImage whole = painted(viewport);
    const QRect box = m_w->view()->mapFromScene(element->sceneBoundingRect()).boundingRect();
    // Past the toolkit's margin of two pixels and the paint's own of four,
    // within the pen's half width.
    const QRegion region(QRect(box.left() + 8, box.bottom() + 5, box.width() - 16, 1));
    QImage sparse(whole.size(), QImage::Format_RGB32);
    sparse.fill(Qt::magenta);
    // The toolkit puts the region's corner at the offset.
    viewport->render(&sparse, region.boundingRect().topLeft(), region);
    int inked = 0;
    QCOMPARE(apartInRegion(whole, sparse, region, &inked), 0);
    QVERIFY(inked > 0);

    // Moved in place by some pixels, as a grip or a typed length moves it:
    // the view repaints as far as the pen reaches, at the old place and the
    // new.
    settle();
    RepaintRecorder repaints(viewport);
    const QImage before = painted(viewport);
    repaints.clear();
    element->moveBy(200, 160);
    settle();
    const QRegion repainted = repaints.region();
    const QImage after = painted(viewport);
    QVERIFY(differingPixels(after, before) > 0);
    QCOMPARE(differingPixels(after, before, repainted), 0);
}

// Polygons are not boxed by the floor's record as walls are: a repaint of
// two small areas at opposite corners of the view paints those that meet
// them, not every polygon in the box around both.
void TestFloorPaintEffect::sparseRepaintPaintsThePolygonsItMeets()
{
    CTipoLucRec* floor = m_w->mainHdl.at(0);
    QList<CountedPolygon*> polygons;
    for (int i = 0; i < 20 * 14; ++i) {
        const QPointF at(1000 + (i % 20) * 60, 1000 + (i / 20) * 60);
        auto* polygon = new CountedPolygon(floor, m_w);
        polygon->setPolygon(QPolygonF({at, at + QPointF(40, 0), at + QPointF(40, 40), at + QPointF(0, 40)}));
        polygon->mz = QVector<qreal>(4, 0);
        polygon->createSelectionPolygon();
        polygon->setSelectableMovable();
        polygons << polygon;
    }
    m_w->view()->setScala(1);
    m_w->view()->centerOn(QPointF(1600, 1420));
    settle();

    QWidget* viewport = m_w->view()->viewport();
    const QImage whole = painted(viewport);
    const QRectF visible = m_w->view()->mapToScene(viewport->rect()).boundingRect() & QRectF(1000, 1000, 1200, 840);
    // Round the first polygon and the last one in view.
    const QPoint first = m_w->view()->mapFromScene(QPointF(1020, 1020));
    const QPoint last = m_w->view()->mapFromScene(visible.bottomRight() - QPointF(40, 40));
    const QRegion region =
        (QRegion(QRect(first - QPoint(25, 25), QSize(50, 50))) | QRect(last - QPoint(25, 25), QSize(50, 50)))
        & viewport->rect();
    int shown = 0;
    for (CountedPolygon* polygon : qAsConst(polygons))
        shown += visible.intersects(polygon->sceneBoundingRect());
    QVERIFY(shown > 100);
    CountedPolygon::painted = 0;
    QImage sparse(whole.size(), QImage::Format_RGB32);
    sparse.fill(Qt::magenta);
    // The region's corner lands where asked.
    viewport->render(&sparse, region.boundingRect().topLeft(), region);
    QVERIFY2(CountedPolygon::painted > 0 && CountedPolygon::painted <= 16,
             qPrintable(QString::number(CountedPolygon::painted)));
    QCOMPARE(apartInRegion(whole, sparse, region), 0);
    for (CountedPolygon* polygon : qAsConst(polygons)) {
        m_w->scene()->removeItem(polygon);
        delete polygon;
    }
}

void TestFloorPaintEffect::sparseRepaintPaintsWhatItMeets_data()
{
    QTest::addColumn<bool>("selected");
    // Grips that paint nothing reach no farther than their places.
    QTest::newRow("walls with idle grips") << false;
    QTest::newRow("walls selected") << true;
}

// A repaint of many areas far apart (a cursor's axes, grips across the view)
// paints the walls that meet them, not every wall in the box around them,
// and gives the pixels of a whole repaint.
void TestFloorPaintEffect::sparseRepaintPaintsWhatItMeets()
{
    QFETCH(bool, selected);
    CTipoLucRec* floor = m_w->mainHdl.at(0);
    QList<CountedWall*> walls;
    for (int i = 0; i < 24 * 16; ++i)
        walls << wallOn<CountedWall>(*m_w, floor, QPointF(1000 + (i % 24) * 50, 1000 + (i / 24) * 150),
                                     QPointF(24, 0), 2);
    m_w->scene()->clearSelection();
    for (CountedWall* wall : qAsConst(walls)) {
        wall->addHandles();
        wall->setSelected(selected);
    }
    m_w->view()->setScala(1);
    m_w->view()->centerOn(QPointF(1600, 2000));
    settle();

    QWidget* viewport = m_w->view()->viewport();
    const QImage whole = painted(viewport);
    // Thin bands between the rows of walls, across the view (the first within
    // the reach of the grips of the row above), and one down it: more cells
    // of the floor's grid than it has walls.
    QRegion region;
    for (int row = 0; row < 16; ++row) {
        for (int off : {40, 48, 56, 64, 72}) {
            const int y = m_w->view()->mapFromScene(QPointF(0, 1000 + row * 150 + off)).y();
            region += QRect(0, y, viewport->width(), 2);
        }
    }
    region += QRect(viewport->width() / 3, 0, 2, viewport->height());
    // Within the view: a region reaching past its top-left corner would be
    // rendered shifted.
    region &= viewport->rect();
    int shown = 0;
    const QRectF visible = m_w->view()->mapToScene(viewport->rect()).boundingRect();
    for (CountedWall* wall : qAsConst(walls))
        shown += visible.contains(wall->sceneBoundingRect());
    QVERIFY(shown > 120);
    CountedWall::painted = 0;
    QImage sparse(whole.size(), QImage::Format_RGB32);
    sparse.fill(Qt::magenta);
    viewport->render(&sparse, QPoint(), region);
    // The column the band down the view crosses; with the walls selected,
    // also the rows whose grips reach into the first band below them.
    if (!selected)
        QVERIFY2(CountedWall::painted * 3 < shown, qPrintable(QString::number(CountedWall::painted)));
    else
        QVERIFY(CountedWall::painted > 0);

    QCOMPARE(apartInRegion(whole, sparse, region), 0);
    m_w->scene()->clearSelection();
    for (CountedWall* wall : qAsConst(walls)) {
        m_w->scene()->removeItem(wall);
        delete wall;
    }
}

// A grip that paints only under the pointer is found where it paints once
// the pointer is on it: a repaint of its outer edge alone, past its wall's
// box, shows it.
void TestFloorPaintEffect::gripUnderThePointerRepaintsWhole()
{
    CTipoLucRec* floor = m_w->mainHdl.at(0);
    CTipoMurRec* wall = wallOn(*m_w, floor, QPointF(1000, 1000), QPointF(60, 0), 2);
    m_w->scene()->clearSelection();
    wall->addHandles();
    RectHandle* grip = nullptr;
    for (QGraphicsItem* child : wall->childItems()) {
        auto* h = qgraphicsitem_cast<RectHandle*>(child);
        if (h && h->index() == 0)
            grip = h;
    }
    QVERIFY(grip);
    m_w->view()->setScala(1);
    m_w->view()->centerOn(QPointF(1030, 1000));
    settle();

    QWidget* viewport = m_w->view()->viewport();
    const QPoint at = m_w->view()->mapFromScene(grip->scenePos());
    QTest::mouseMove(viewport, at);
    settle();
    QVERIFY(grip->hover());
    const QImage whole = painted(viewport);
    // The grip's square reaches 4 pixels left of the wall's end.
    const QRect edge(at.x() - 5, at.y() - 5, 3, 11);
    QImage sparse(whole.size(), QImage::Format_RGB32);
    sparse.fill(Qt::magenta);
    viewport->render(&sparse, QPoint(), QRegion(edge));
    int apart = 0, inked = 0;
    for (int y = edge.top(); y <= edge.bottom(); ++y) {
        for (int x = edge.left(); x <= edge.right(); ++x) {
            const QRgb p = whole.pixel(x, y), q = sparse.pixel(x - edge.left(), y - edge.top());
            apart += p != q;
            inked += qGray(p) < 160;
        }
    }
    QVERIFY(inked > 0);
    QCOMPARE(apart, 0);
    m_w->scene()->removeItem(wall);
    delete wall;
}

void TestFloorPaintEffect::treeRepaintsForItsElementOnly_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("treeRepainted");
    QTest::newRow("element moved") << 0 << true;
    QTest::newRow("element's shape changed") << 1 << true;
    QTest::newRow("neighbour over the child moved") << 2 << false;
    QTest::newRow("line across the tree redrawn") << 3 << false;
}

// An element whose child paints far past its own box is repainted with the
// child when the element itself moves, where the child was too; a change of
// something else over the child repaints only that, not the whole tree.
void TestFloorPaintEffect::treeRepaintsForItsElementOnly()
{
    QFETCH(int, change);
    QFETCH(bool, treeRepainted);
    BareView bare;
    QVERIFY(bare.exposed());
    QGraphicsView& view = bare.view;
    auto* floor = newFloor(bare.scene);
    auto* element = new StateItem(QRectF(0, 0, 30, 20), floor);
    element->setPos(40, 40);
    auto* child = new StateItem(QRectF(0, 0, 40, 30), element);
    child->setPos(200, 150);
    auto* neighbour = new StateItem(QRectF(0, 0, 10, 10), floor);
    neighbour->setPos(255, 200);
    auto* across = new StateItem(QRectF(0, 0, 400, 1), floor);
    across->setPos(0, 100);
    settle();

    QWidget* viewport = view.viewport();
    RepaintRecorder repaints(viewport);
    const QImage before = painted(viewport);
    const QPoint elementAt = view.mapFromScene(element->sceneBoundingRect().center());
    const QPoint childWas = view.mapFromScene(child->sceneBoundingRect().center());
    settle();
    repaints.clear();
    switch (change) {
    case 0: element->setPos(element->pos() + QPointF(0, 30)); break;
    case 1: element->setRect(0, 0, 30, 40); break;
    case 2: neighbour->setPos(neighbour->pos() + QPointF(5, 0)); break;
    case 3: across->update(); break;
    }
    settle();
    const QRegion repainted = repaints.region();
    const QImage after = painted(viewport);
    QCOMPARE(differingPixels(after, before, repainted), 0);
    QCOMPARE(repainted.contains(elementAt), treeRepainted);
    QCOMPARE(repainted.contains(childWas), treeRepainted || change == 2);
    QVERIFY2(!(QRegion(viewport->rect()) - repainted).isEmpty(),
             "the whole view was repainted: nothing is proven");
}

void TestFloorPaintEffect::recordFollowsChanges_data()
{
    // settled: the change reaches the floor through the scene's report of
    // changed areas, which comes before the view's next repaint; the others
    // are painted right after the change.
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("settled");
    QTest::addColumn<QRectF>("watched");
    // Where the segment ends up, away from where it was; or all of it.
    const QRectF away(180, 130, 220, 170);
    const QRectF below(0, 125, 400, 175);
    const QRectF all(0, 0, 400, 300);
    QTest::newRow("moved") << 0 << false << away;
    QTest::newRow("line changed") << 1 << false << away;
    QTest::newRow("line changed as a toolkit line") << 2 << true << away;
    QTest::newRow("pen widened") << 3 << false << below;
    QTest::newRow("pen widened as a toolkit line") << 4 << true << below;
    QTest::newRow("raised over the others") << 5 << false << all;
    QTest::newRow("given a child") << 6 << false << away;
    QTest::newRow("turned") << 7 << false << QRectF(200, 50, 200, 110);
    QTest::newRow("moved without notice") << 8 << false << away;
    QTest::newRow("deleted") << 9 << false << all;
    QTest::newRow("another added") << 10 << false << all;
    QTest::newRow("hidden") << 11 << false << all;
    QTest::newRow("selected") << 12 << false << all;
    QTest::newRow("floor moved") << 13 << false << away;
    // The others move up in the floor's order: what the record holds of
    // them must follow.
    QTest::newRow("others deleted, then moved") << 14 << false << away;
    QTest::newRow("a moved one deleted with others, then reshaped") << 15 << false << away;
}

// After the floor has painted once, each change shows in the next paint
// as the toolkit paints it: nothing left where the segment was, nothing
// missing where it is now.
void TestFloorPaintEffect::recordFollowsChanges()
{
    QFETCH(int, change);
    QFETCH(bool, settled);
    QFETCH(QRectF, watched);
    Scene scene(nullptr);
    scene.setSceneRect(0, 0, 400, 300);
    auto* floor = newFloor(scene);
    QPen pen(Qt::black, 1);
    pen.setCosmetic(true);
    QList<CTipoSegRec*> segments;
    for (int i = 0; i < 30; ++i) {
        segments << new CTipoSegRec(QLineF(20 + i * 4, 20, 140 - i * 4, 120), floor, nullptr);
        segments.last()->setPen(pen);
    }
    CTipoSegRec* s = segments.at(10);
    QPen red(Qt::red, 1);
    red.setCosmetic(true);
    s->setPen(red);
    settle();
    // The whole floor painted once: the floor has its record of it.
    rendered(scene, true);
    const QImage before = rendered(scene, true, watched);

    switch (change) {
    case 0: s->setPos(200, 150); break;
    case 1: s->setLine(QLineF(250, 200, 390, 290)); break;
    case 2: static_cast<QGraphicsLineItem*>(s)->setLine(QLineF(250, 200, 390, 290)); break;
    case 3: s->setPen(QPen(Qt::red, 40)); break;
    case 4: static_cast<QGraphicsLineItem*>(s)->setPen(QPen(Qt::red, 40)); break;
    case 5: s->setZValue(1); break;
    case 6: (new QGraphicsRectItem(300, 200, 40, 30, s))->setBrush(Qt::blue); break;
    case 7: s->setTransform(QTransform().translate(300, 0).rotate(60)); break;
    case 8: s->setPosNoSignal(QPointF(200, 150)); break;
    case 9: delete s; break;
    case 10: (new CTipoSegRec(QLineF(300, 20, 380, 280), floor, nullptr))->setPen(red); break;
    case 11: s->setVisible(false); break;
    case 12:
        s->setFlag(QGraphicsItem::ItemIsSelectable);
        s->setSelected(true);
        break;
    case 13: floor->setPos(150, 100); break;
    case 14:
        delete segments.at(2);
        delete segments.at(5);
        delete segments.at(20);
        rendered(scene, true);
        s->setPos(200, 150);
        break;
    case 15:
        segments.at(3)->setPos(5, 5);
        delete segments.at(3);
        delete segments.at(0);
        delete segments.at(29);
        s->setLine(QLineF(250, 200, 390, 290));
        break;
    }
    if (settled)
        settle();
    const QImage ours = rendered(scene, true, watched);
    QVERIFY2(differingPixels(ours, before) > 0, "the change shows nowhere");
    dropEffects(scene);
    QCOMPARE(differingPixels(ours, rendered(scene, true, watched)), 0);
}

void TestFloorPaintEffect::recordLeftAsItIsUnderOthersAreas_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("lookedAgain");
    QTest::newRow("only the item over the floor") << 0 << false;
    QTest::newRow("an area asked for under it") << 1 << true;
    QTest::newRow("a child changed as a toolkit line") << 2 << true;
}

// An item over the floor (an element being drawn, the cursor's marks) that
// grows across it, changing its line and its label at each step, asks for
// its own places: the floor's record does not look again at the children
// under them. An area asked for by anyone else, and a child changed past
// its class, still are.
void TestFloorPaintEffect::recordLeftAsItIsUnderOthersAreas()
{
    QFETCH(int, change);
    QFETCH(bool, lookedAgain);
    MainWindow w;
    Scene& scene = *w.scene();
    auto* floor = newFloor(scene);
    // Of no document: no markers of their ends, nothing under them.
    QList<CTipoSegRec*> segments;
    for (int row = 0; row < 15; ++row) {
        for (int col = 0; col < 20; ++col)
            segments << new CountingSegment(QLineF(col * 20, row * 20, col * 20 + 10, row * 20 + 5), floor, nullptr);
    }
    QVector<QGraphicsItem*> found;
    QVERIFY(FloorPaintEffect::childrenNear(floor, QRectF(0, 0, 400, 300), found));
    // Drawn with its length shown, as a line being drawn is.
    auto* drawn = new CTipoSegRec(QLineF(10, 10, 12, 12), nullptr, &w);
    scene.addItem(drawn);
    drawn->setIsTracing(true);
    drawn->addLabels();
    settle();
    // At its first move the window drops the selection it had, and the
    // floor changes: the second move's old place is the first that was
    // only the item's.
    for (const QLineF& line : {QLineF(10, 10, 20, 15), QLineF(10, 10, 30, 20)}) {
        drawn->setLine(line);
        settle();
    }
    const QRectF nowhere(-50, -50, 1, 1);
    QVERIFY(FloorPaintEffect::childrenNear(floor, nowhere, found));
    for (int step = 1; step <= 6; ++step) {
        CountingSegment::asked = 0;
        drawn->setLine(QLineF(10, 10, 10 + 60 * step, 10 + 45 * step));
        CTipoSegRec* child = segments.at(step * 23);
        if (change == 1)
            scene.update(child->sceneBoundingRect());
        else if (change == 2)
            static_cast<QGraphicsLineItem*>(child)->setLine(QLineF(0, 0, 8, 3));
        settle();
        QVERIFY(FloorPaintEffect::childrenNear(floor, nowhere, found));
        const int looked = CountingSegment::asked;
        QVERIFY2((looked > 0) == lookedAgain, qPrintable(QString::number(looked)));
    }
    QVERIFY(drawn->etichettaMostrata());
    for (const QRectF& area : {QRectF(0, 0, 400, 300), QRectF(0, 0, 40, 30), QRectF(200, 100, 30, 30)})
        QVERIFY(findsWhatMeets(floor, segments, area, found));
}

VELTOCAD_TEST_MAIN(TestFloorPaintEffect)
#include "tst_floorpainteffect.moc"
