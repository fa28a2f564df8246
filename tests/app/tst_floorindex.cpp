// The scene's queries answered from the floors' records of their children:
// the same items in the same order as the toolkit's pass over every item,
// after every kind of change, and a query looks at few elements however
// large the floor.
#include <QAbstractButton>
#include <QGraphicsRectItem>
#include <QRandomGenerator>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/utility.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/floorwalls.h"
#include "scene/deletecommand.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "countingsegment.h"
#include "scenemouse.h"

namespace {

void settle()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// An item taking hovers but no button, counting them.
struct Hovered : QGraphicsRectItem
{
    using QGraphicsRectItem::QGraphicsRectItem;
    int entered = 0, left = 0;
    void hoverEnterEvent(QGraphicsSceneHoverEvent*) override { ++entered; }
    void hoverLeaveEvent(QGraphicsSceneHoverEvent*) override { ++left; }
};

// One over everything round (550, 500), where the counted segment lies.
Hovered* hoveredOver(QGraphicsScene* scene)
{
    auto* mark = new Hovered(QRectF(540, 490, 20, 20));
    mark->setAcceptHoverEvents(true);
    mark->setAcceptedMouseButtons(Qt::NoButton);
    mark->setZValue(1e9);
    scene->addItem(mark);
    return mark;
}

// A wall that counts the same as a counted segment.
class CountingWall : public CTipoMurRec
{
public:
    using CTipoMurRec::CTipoMurRec;
    QRectF boundingRect() const override
    {
        ++CountingSegment::asked;
        return CTipoMurRec::boundingRect();
    }
};

CTipoMurRec* makeWall(MainWindow& w, CTipoLucRec* floor, QPointF a, QPointF b, double thickness)
{
    auto* wall = new CTipoMurRec(floor, &w);
    // Placed as a read or drawn wall is: reporting its moves after.
    wall->setPosNoSignal(a);
    wall->setAxe(QPointF(), b - a);
    wall->setSpessP(thickness, thickness);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    return wall;
}

enum Change {
    Nothing,
    WallMoved,
    WallMovedWithoutNotice,
    WallThickened,
    WallAxisChanged,
    WallTurned,
    SegmentChangedAsToolkitLine,
    WallDeleted,
    WallDeletedAndUndone,
    FloorHidden,
    WallGivenOpening,
    SegmentRaised,
    SegmentGivenChild,
    FloorMoved,
    ManyWallsMoved,
    WallAdded,
    WallsWithGripsAndLabels,
    GripsAfterZoomingOut,
    WallWithGripsMoved,
    WallWithGripsMovedWithoutNotice,
    NewWallMoved,
    WallMovedWithNoticeOff,
    FloorGrownFarPastItsGrid,
    WallsWithDoors,
    DoorMovedAlongItsWall,
    DoorWidened,
    DoorSelected,
    DoorGripsAfterZoomingOut,
    WallWithDoorMovedWithoutNotice,
    DoorTakenOut
};

// Every wall with its grips and length label, as drawn walls have them.
void adorn(const QList<CTipoMurRec*>& walls)
{
    for (CTipoMurRec* w : walls) {
        w->addHandles();
        w->addLabels();
    }
}

// A door with its grips and labels in every other wall, 30 from its start.
QList<CTipoAperturaRec*> furnish(MainWindow& w, const QList<CTipoMurRec*>& walls)
{
    QList<CTipoAperturaRec*> doors;
    for (int i = 0; i < walls.size(); i += 2) {
        CTipoMurRec* wall = walls.at(i);
        auto* door = new CTipoAperturaRec(30, 60, w.defaultOpening(), &w, wall);
        door->setDist_abs_extr_1(30);
        wall->updateOpening();
        door->addHandles();
        door->addLabels();
        doors << door;
    }
    return doors;
}

} // namespace

class TestFloorIndex : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void answersAsTheToolkit_data();
    void answersAsTheToolkit();
    void queriesLookAtFewElements();
    void releaseLooksOverTheFloorOnce();
    void pressLooksAtFewElements();
    void hoverLooksAtFewElements();
    void hoverOverSelectedLooksAtFewElements();

private:
    // The scene's answers against the toolkit's over a table of areas,
    // points, modes and orders; the fusion's walls near each wall end
    // against the walls of the whole floor.
    void compareQueries();
    // 400 segments that count the asks for their bounds, and one apart from
    // them, picked by the arrow at (500..600, 500).
    CTipoSegRec* segmentAmongCounted();

    MainWindow* m_w = nullptr;
    QList<CTipoMurRec*> m_walls;
    QList<CTipoSegRec*> m_segments;
};

void TestFloorIndex::init()
{
    m_w = new MainWindow;
    m_w->resize(1200, 900);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    m_w->view()->setScala(0.8);
    m_w->view()->centerOn(QPointF(500, 500));
    QRandomGenerator rng(7);
    CTipoLucRec* first = m_w->mainHdl.at(0);
    CTipoLucRec* second = m_w->mainHdl.at(1);
    auto point = [&rng] { return QPointF(rng.bounded(1000.0), rng.bounded(1000.0)); };
    for (int i = 0; i < 120; ++i) {
        const QPointF a = point();
        // Thin walls too, picked along their axis.
        m_walls << makeWall(*m_w, i % 4 ? first : second, a,
                            a + QPointF(rng.bounded(300.0) - 150, rng.bounded(300.0) - 150),
                            i % 5 ? 20 : 0.5);
    }
    for (int i = 0; i < 300; ++i) {
        const QPointF a = point();
        auto* seg =
            new CTipoSegRec(QLineF(QPointF(), QPointF(rng.bounded(200.0) - 100, rng.bounded(200.0) - 100)),
                            i % 3 ? first : second, m_w);
        seg->setPos(a);
        if (i % 17 == 0)
            seg->setZValue(i % 2 ? 3 : -2);
        m_segments << seg;
    }
    settle();
    // The records are made and painted from once before any change.
    compareQueries();
}

void TestFloorIndex::cleanup()
{
    m_walls.clear();
    m_segments.clear();
    m_w->getUndoStack()->clear();
    delete m_w;
    m_w = nullptr;
}

CTipoSegRec* TestFloorIndex::segmentAmongCounted()
{
    CTipoLucRec* floor = m_w->mainHdl.at(0);
    for (int i = 0; i < 400; ++i) {
        auto* seg = new CountingSegment(QLineF(0, 0, 40, 10), floor, m_w);
        seg->setPos(2000 + 60 * (i % 20), 2000 + 30 * (i / 20));
    }
    auto* target = new CTipoSegRec(QLineF(0, 0, 100, 0), floor, m_w);
    target->setPos(500, 500);
    target->setSelectableMovable();
    settle();
    // The arrow, picking segments.
    for (const char* name : {"toolButton_Linea", "toolButton_Freccia"}) {
        auto* button = m_w->findChild<QAbstractButton*>(QLatin1String(name));
        if (!button)
            return nullptr;
        button->click();
    }
    settle();
    return target;
}

void TestFloorIndex::compareQueries()
{
    Scene* scene = m_w->scene();
    const QTransform vt = m_w->view()->transform();
    QList<QRectF> areas;
    for (int x = -100; x < 1100; x += 130) {
        for (int y = -100; y < 1100; y += 170)
            areas << QRectF(x, y, 90, 60);
    }
    for (CTipoMurRec* wall : qAsConst(m_walls)) {
        const QPointF e = wall->getP1Scene();
        areas << QRectF(e.x() - 6, e.y() - 6, 12, 12);
    }
    // All of it, a line of no height and a point-like square.
    areas << QRectF(-5000, -5000, 10000, 10000) << QRectF(0, 400, 1000, 0) << QRectF(250, 250, 0.001, 0.001);
    const Qt::ItemSelectionMode modes[] = {Qt::IntersectsItemShape, Qt::IntersectsItemBoundingRect,
                                           Qt::ContainsItemShape, Qt::ContainsItemBoundingRect};
    int found = 0;
    int picked = 0;
    for (const QRectF& area : qAsConst(areas)) {
        for (Qt::ItemSelectionMode mode : modes) {
            for (Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder}) {
                const QList<QGraphicsItem*> expected = scene->items(area, mode, order, vt);
                found += expected.size();
                QCOMPARE(scene->itemsIn(area, mode, order, vt), expected);
            }
        }
        const QPointF p = area.center();
        for (Qt::ItemSelectionMode mode : {Qt::IntersectsItemShape, Qt::IntersectsItemBoundingRect}) {
            QCOMPARE(scene->itemsAt(p, mode, Qt::DescendingOrder, vt),
                     scene->items(p, mode, Qt::DescendingOrder, vt));
        }
        // The topmost within the pick margin whose shape holds the point,
        // the one under the tracked point of a line being drawn.
        const qreal m = utility::pixelToSceneTolerance(m_w->view(), Scene::kPickMarginPixels);
        QGraphicsItem* topmost = nullptr;
        for (QGraphicsItem* item : scene->items(QRectF(p.x() - m, p.y() - m, 2 * m, 2 * m),
                                                Qt::IntersectsItemBoundingRect, Qt::DescendingOrder, vt)) {
            if (item->contains(item->mapFromScene(p))) {
                topmost = item;
                break;
            }
        }
        QCOMPARE(scene->primoAlPick(p, nullptr), topmost);
        picked += topmost != nullptr;
    }
    QVERIFY(picked > 50);
    QVERIFY(found > 1000);

    // The fusion's search near each end, against the floor's walls one by one.
    for (CTipoLucRec* floor : {m_w->mainHdl.at(0), m_w->mainHdl.at(1)}) {
        const QList<CTipoMurRec*> all = FloorWalls::tutti(floor);
        for (CTipoMurRec* wall : qAsConst(m_walls)) {
            const QPointF e = floor->mapFromScene(wall->getP2Scene());
            const double reach = 25;
            QList<CTipoMurRec*> expected;
            for (CTipoMurRec* w : all) {
                const QLineF a(w->mapToParent(w->line().p1()), w->mapToParent(w->line().p2()));
                const QRectF box = QRectF(a.p1(), a.p2()).normalized();
                if (e.x() >= box.left() - reach && e.x() <= box.right() + reach && e.y() >= box.top() - reach
                    && e.y() <= box.bottom() + reach)
                    expected << w;
            }
            QCOMPARE(FloorWalls::vicini(floor, e, reach), expected);
            const QLineF along(e, e + QPointF(120, 40));
            QList<CTipoMurRec*> crossed;
            const QRectF reachBox = QRectF(along.p1(), along.p2()).normalized().adjusted(-3, -3, 3, 3);
            for (CTipoMurRec* w : all) {
                const QLineF a(w->mapToParent(w->line().p1()), w->mapToParent(w->line().p2()));
                const QRectF box = QRectF(a.p1(), a.p2()).normalized();
                if (box.left() <= reachBox.right() && box.right() >= reachBox.left()
                    && box.top() <= reachBox.bottom() && box.bottom() >= reachBox.top())
                    crossed << w;
            }
            QCOMPARE(FloorWalls::lungo(floor, along, 3), crossed);
        }
    }
}

void TestFloorIndex::answersAsTheToolkit_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("nothing changed") << int(Nothing);
    QTest::newRow("wall moved") << int(WallMoved);
    QTest::newRow("wall moved without notice") << int(WallMovedWithoutNotice);
    QTest::newRow("wall thickened") << int(WallThickened);
    QTest::newRow("wall axis changed") << int(WallAxisChanged);
    QTest::newRow("wall turned") << int(WallTurned);
    QTest::newRow("segment changed as a toolkit line") << int(SegmentChangedAsToolkitLine);
    QTest::newRow("wall deleted") << int(WallDeleted);
    QTest::newRow("wall deleted and undone") << int(WallDeletedAndUndone);
    QTest::newRow("floor hidden") << int(FloorHidden);
    QTest::newRow("wall given an opening") << int(WallGivenOpening);
    QTest::newRow("segment raised") << int(SegmentRaised);
    QTest::newRow("segment given a child") << int(SegmentGivenChild);
    QTest::newRow("floor moved") << int(FloorMoved);
    QTest::newRow("many walls moved") << int(ManyWallsMoved);
    QTest::newRow("wall added") << int(WallAdded);
    QTest::newRow("walls with grips and labels") << int(WallsWithGripsAndLabels);
    QTest::newRow("grips after zooming out") << int(GripsAfterZoomingOut);
    QTest::newRow("wall with grips moved") << int(WallWithGripsMoved);
    QTest::newRow("wall with grips moved without notice") << int(WallWithGripsMovedWithoutNotice);
    QTest::newRow("new wall moved before it was ever placed") << int(NewWallMoved);
    QTest::newRow("wall moved with its notices left off") << int(WallMovedWithNoticeOff);
    QTest::newRow("floor grown far past its grid") << int(FloorGrownFarPastItsGrid);
    QTest::newRow("walls with doors") << int(WallsWithDoors);
    QTest::newRow("door moved along its wall") << int(DoorMovedAlongItsWall);
    QTest::newRow("door widened") << int(DoorWidened);
    QTest::newRow("door selected") << int(DoorSelected);
    QTest::newRow("door grips after zooming out") << int(DoorGripsAfterZoomingOut);
    QTest::newRow("wall with a door moved without notice") << int(WallWithDoorMovedWithoutNotice);
    QTest::newRow("door taken out") << int(DoorTakenOut);
}

// Right after each change, with no event processed in between (but where
// the change reaches past the element's own class), every query answers
// as the toolkit does.
void TestFloorIndex::answersAsTheToolkit()
{
    QFETCH(int, change);
    CTipoMurRec* wall = m_walls.at(5);
    CTipoSegRec* seg = m_segments.at(8);
    switch (Change(change)) {
    case Nothing: break;
    case WallMoved: wall->setPos(wall->pos() + QPointF(400, 250)); break;
    case WallMovedWithoutNotice: wall->setPosNoSignal(wall->pos() + QPointF(-300, 420)); break;
    case WallThickened:
        wall->setSpessP(140, 140);
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        break;
    case WallAxisChanged:
        wall->setAxe(QPointF(), QPointF(500, 350));
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        break;
    case WallTurned: wall->setTransform(QTransform().rotate(70)); break;
    case SegmentChangedAsToolkitLine:
        static_cast<QGraphicsLineItem*>(seg)->setLine(QLineF(0, 0, 600, 500));
        settle();
        break;
    case WallDeleted: m_w->getUndoStack()->push(new DeleteCommand(wall)); break;
    case WallDeletedAndUndone:
        m_w->getUndoStack()->push(new DeleteCommand(wall));
        compareQueries();
        m_w->getUndoStack()->undo();
        break;
    case FloorHidden: m_w->mainHdl.at(1)->setVisibile(false); break;
    case WallGivenOpening: {
        auto* opening = new CTipoAperturaRec(10, 30, m_w->defaultOpening(), m_w, wall);
        opening->setDist_abs_extr_1(10);
        wall->updateOpening();
        break;
    }
    case SegmentRaised: seg->setZValue(9); break;
    case SegmentGivenChild: {
        auto* child = new QGraphicsRectItem(QRectF(300, 300, 80, 80), seg);
        child->setPen(QPen(Qt::black, 0));
        break;
    }
    case FloorMoved: m_w->mainHdl.at(0)->setPos(130, -70); break;
    case ManyWallsMoved:
        for (CTipoMurRec* w : qAsConst(m_walls))
            w->setPos(w->pos() + QPointF(35, 20));
        break;
    case WallAdded:
        m_walls << makeWall(*m_w, m_w->mainHdl.at(0), QPointF(40, 40), QPointF(900, 880), 30);
        break;
    case FloorGrownFarPastItsGrid: {
        // Twice the elements the grid was made for, most of them beyond it.
        QRandomGenerator rng(3);
        for (int i = 0; i < 700; ++i) {
            auto* seg =
                new CTipoSegRec(QLineF(0, 0, rng.bounded(80.0), rng.bounded(80.0)), m_w->mainHdl.at(0), m_w);
            seg->setPos(i % 7 ? QPointF(1500 + rng.bounded(3000.0), -3000 + rng.bounded(7000.0))
                              : QPointF(rng.bounded(1000.0), rng.bounded(1000.0)));
            m_segments << seg;
            if (i % 100 == 0)
                compareQueries();
        }
        break;
    }
    case WallsWithGripsAndLabels: adorn(m_walls); break;
    case GripsAfterZoomingOut:
        adorn(m_walls);
        compareQueries();
        // The grips keep their size on screen: far larger in the scene.
        m_w->view()->setScala(0.02);
        break;
    case WallWithGripsMoved:
        adorn(m_walls);
        compareQueries();
        wall->setPos(wall->pos() + QPointF(-250, 310));
        break;
    case WallWithGripsMovedWithoutNotice:
        adorn(m_walls);
        compareQueries();
        wall->setPosNoSignal(wall->pos() + QPointF(330, -90));
        break;
    case NewWallMoved: {
        // Made as the generators make walls, and moved as they are.
        auto* fresh = new CTipoMurRec(m_w->mainHdl.at(0), m_w);
        fresh->setAxe(QPointF(), QPointF(300, 200));
        fresh->setSpessP(20, 20);
        fresh->updateSelectionPolygon(CTipoMurRec::kCentrato);
        m_walls << fresh;
        compareQueries();
        fresh->setPos(QPointF(650, -420));
        break;
    }
    case WallsWithDoors: furnish(*m_w, m_walls); break;
    case DoorMovedAlongItsWall:
    case DoorWidened:
    case DoorSelected:
    case DoorGripsAfterZoomingOut:
    case WallWithDoorMovedWithoutNotice:
    case DoorTakenOut: {
        adorn(m_walls);
        CTipoAperturaRec* door = furnish(*m_w, m_walls).at(3);
        CTipoMurRec* own = static_cast<CTipoMurRec*>(door->parentItem());
        compareQueries();
        if (change == DoorMovedAlongItsWall) {
            door->setDist_abs_extr_1(door->dist_abs_extr_1() + 45);
            own->updateOpening();
        } else if (change == DoorWidened) {
            door->setLarghezza(door->larghezza() + 70);
            own->updateOpening();
        } else if (change == DoorSelected) {
            door->setSelected(true);
        } else if (change == DoorGripsAfterZoomingOut) {
            door->setSelected(true);
            compareQueries();
            m_w->view()->setScala(0.02);
        } else if (change == WallWithDoorMovedWithoutNotice) {
            own->setPosNoSignal(own->pos() + QPointF(-210, 160));
        } else {
            delete door;
            own->updateOpening();
        }
        break;
    }
    case WallMovedWithNoticeOff:
        compareQueries();
        wall->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        wall->setPos(wall->pos() + QPointF(-280, -360));
        break;
    }
    compareQueries();
}

// A query near the cursor asks the bounds of the few segments and walls
// around it, as many on a floor ten times as large.
void TestFloorIndex::queriesLookAtFewElements()
{
    Scene* scene = m_w->scene();
    const QTransform vt = m_w->view()->transform();
    auto asked = [&](int count) {
        auto* floor = m_w->mainHdl.at(2);
        m_w->mainHdl.at(2)->setVisibile(true);
        QRandomGenerator rng(11);
        QList<QGraphicsItem*> made;
        // The same density: the area grows with the count.
        const qreal side = 100 * std::sqrt(qreal(count));
        for (int i = 0; i < count; ++i) {
            const QPointF a(rng.bounded(side), rng.bounded(side));
            const QPointF b = a + QPointF(rng.bounded(60.0), rng.bounded(60.0));
            if (i % 4 == 0) {
                auto* wall = new CountingWall(floor, m_w);
                wall->setPosNoSignal(a);
                wall->setAxe(QPointF(), b - a);
                wall->setSpessP(8, 8);
                wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
                made << wall;
                continue;
            }
            auto* seg = new CountingSegment(QLineF(QPointF(), b - a), floor, m_w);
            seg->setPos(a);
            made << seg;
        }
        settle();
        TipoSelezione kind = kNulla;
        scene->itemsIn(QRectF(0, 0, 1, 1), Qt::IntersectsItemShape, Qt::DescendingOrder, vt);
        CountingSegment::asked = 0;
        int queries = 0;
        for (qreal x = 100; x < 1000; x += 150) {
            for (qreal y = 100; y < 1000; y += 150) {
                scene->itemsIn(QRectF(x - 10, y - 10, 20, 20), Qt::IntersectsItemShape, Qt::DescendingOrder,
                               vt);
                scene->primoAlPick(QPointF(x, y), nullptr);
                scene->aggiustaPunto(QPointF(x, y), QPointF(x + 3, y + 3), kind, nullptr);
                ++queries;
            }
        }
        const int perQuery = CountingSegment::asked / queries;
        for (QGraphicsItem* item : qAsConst(made)) {
            scene->removeItem(item);
            delete item;
        }
        return perQuery;
    };
    const int few = asked(2000);
    const int many = asked(20000);
    QVERIFY2(few < 100, qPrintable(QString::number(few)));
    QVERIFY2(many <= 2 * few + 20, qPrintable(QStringLiteral("%1 against %2").arg(many).arg(few)));
}

// A click on an element: the toolkit hovers what is under the pointer after
// the release, looking at every element of the floor; the index answers it
// instead, and what takes hovers there is hovered, then left at a click
// elsewhere. The view's own look after the release for an item with a
// cursor finds none (the tools set the viewport's) and is not made.
void TestFloorIndex::releaseLooksOverTheFloorOnce()
{
    CTipoSegRec* target = segmentAmongCounted();
    QVERIFY(target);
    QWidget* viewport = m_w->view()->viewport();
    const Qt::CursorShape shape = viewport->cursor().shape();
    const QPointF at(550, 500);
    viewPressAt(m_w, at);
    QCOMPARE(m_w->scene()->mouseGrabberItem(), static_cast<QGraphicsItem*>(target));
    // Come while the button is held: the release's hover finds it.
    Hovered* mark = hoveredOver(m_w->scene());
    CountingSegment::asked = 0;
    viewReleaseAt(m_w, at);
    QVERIFY(target->isSelected());
    QVERIFY2(CountingSegment::asked < 100, qPrintable(QString::number(CountingSegment::asked)));
    QCOMPARE(mark->entered, 1);
    QCOMPARE(mark->left, 0);
    // The cursor the tool gave the view stays.
    QVERIFY(viewport->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(viewport->cursor().shape(), shape);

    const QPointF away(550, 600);
    viewPressAt(m_w, away);
    viewReleaseAt(m_w, away);
    QCOMPARE(mark->entered, 1);
    QCOMPARE(mark->left, 1);
    delete mark;
}

// The toolkit finds what is under a press by asking every element of the
// floor; the floor's index answers it instead, and the press goes where the
// toolkit's own search would send it: to the element under it, to nothing
// on an empty spot (the selection is cleared).
void TestFloorIndex::pressLooksAtFewElements()
{
    CTipoSegRec* target = segmentAmongCounted();
    QVERIFY(target);
    Scene* scene = m_w->scene();
    const QPointF on(550, 500);
    CountingSegment::asked = 0;
    viewPressAt(m_w, on);
    QCOMPARE(scene->mouseGrabberItem(), static_cast<QGraphicsItem*>(target));
    QVERIFY2(CountingSegment::asked < 100, qPrintable(QString::number(CountingSegment::asked)));
    viewReleaseAt(m_w, on);
    QVERIFY(target->isSelected());

    const QPointF empty(800, 800);
    CountingSegment::asked = 0;
    viewPressAt(m_w, empty);
    QVERIFY(!scene->mouseGrabberItem());
    QVERIFY(!target->isSelected());
    QVERIFY2(CountingSegment::asked < 100, qPrintable(QString::number(CountingSegment::asked)));
    viewReleaseAt(m_w, empty);
}

// The pointer moved with no button over an item taking hovers, among the
// elements of a floor: the toolkit's hover pass looks at every element for
// what lies under it; the index answers it instead, and the item is hovered,
// then left when the pointer moves on.
void TestFloorIndex::hoverLooksAtFewElements()
{
    QVERIFY(segmentAmongCounted());
    Hovered* mark = hoveredOver(m_w->scene());
    CountingSegment::asked = 0;
    viewMoveTo(m_w, QPointF(550, 500));
    QVERIFY2(CountingSegment::asked < 100, qPrintable(QString::number(CountingSegment::asked)));
    QCOMPARE(mark->entered, 1);
    QCOMPARE(mark->left, 0);
    viewMoveTo(m_w, QPointF(552, 503));
    QCOMPARE(mark->entered, 1);
    CountingSegment::asked = 0;
    viewMoveTo(m_w, QPointF(550, 600));
    QVERIFY2(CountingSegment::asked < 100, qPrintable(QString::number(CountingSegment::asked)));
    QCOMPARE(mark->left, 1);
    delete mark;
}

// The pointer over a selected floor, zoomed out so that the numbers written
// beside the grips span more than an element: a query meets a drawn grip by its
// square, as the toolkit meets a grip item, and looks no farther than that.
void TestFloorIndex::hoverOverSelectedLooksAtFewElements()
{
    QVERIFY(segmentAmongCounted());
    m_w->view()->setScala(0.5);
    m_w->view()->centerOn(QPointF(2600, 2300));
    settle();
    QTest::keyClick(m_w->view()->viewport(), Qt::Key_A, Qt::ControlModifier);
    settle();
    int counted = 0;
    for (QGraphicsItem* child : m_w->mainHdl.at(0)->childItems())
        counted += dynamic_cast<CountingSegment*>(child) && child->isSelected();
    QCOMPARE(counted, 400);
    // Between the rows of the grid, clear of every grip's square.
    const QPointF between(2000 + 60 * 10 + 20, 2000 + 30 * 10 + 20);
    viewMoveTo(m_w, between + QPointF(30, 0));
    settle();
    CountingSegment::asked = 0;
    viewMoveTo(m_w, between);
    settle();
    // The few whose grips' squares reach round the pointer, each asked by
    // the move's queries: the numbers' reach took in three times as many.
    QVERIFY2(CountingSegment::asked < 20, qPrintable(QString::number(CountingSegment::asked)));
}

QTEST_MAIN(TestFloorIndex)
#include "tst_floorindex.moc"
