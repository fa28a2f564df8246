// Moves over the sheet: the dead time after a press, the rubber band that
// also takes the elements it crosses, and auto-scroll near the view's edge,
// driven tick by tick.
#include <QAction>
#include <QDateTime>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testfloor.h"

// Lets QTest columns hold the scroll direction and QFETCH read it back.
Q_DECLARE_METATYPE(Scene::ScrollDirection)

namespace {

// The tests place their elements as offsets from this point, so scene coordinates are (600, 400)
// plus the offset.
const QPointF O(600, 400);

} // namespace

class TestMouseMove : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void movesRightAfterThePressAreSwallowed();
    void rubberBandCrossing_data();
    void rubberBandCrossing();
    void autoScroll_data();
    void autoScroll();
    void segmentPreviewScrollsUntilRelease();
    void openingSlidesAlongItsWall_data();
    void openingSlidesAlongItsWall();

private:
    // begin() in init() and end() in cleanup() are paired around each test; the floor and window
    // pointers below are fetched anew every time.
    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
};

void TestMouseMove::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    quietDrawingWindow(*m_w);
    // Puts the scene in its idle state: no drawing, selection tool. The tests that draw switch
    // modoDisegno and the mode themselves.
    m_w->modoDisegno = false;
    m_w->scene()->setMode(kSelectObject);
    // The option may be left checked by a rubber band row, so it is cleared for every test. A
    // missing action is tolerated here; rubberBandCrossing() insists on it.
    if (auto* option = m_w->findChild<QAction*>(QStringLiteral("actionElementi_intersecati")))
        option->setChecked(false);
}

void TestMouseMove::cleanup()
{
    // Also reached when a test stops halfway: the selection and its area are dropped and the timer
    // is stopped, so a scroll still running cannot move the view in the next test. The fixture
    // ends last because these lines still use its scene.
    Scene* scene = m_w->scene();
    scene->clearSelection();
    scene->setSelectionArea(QPainterPath());
    scene->timer()->stop();
    m_fixture.end();
}

void TestMouseMove::movesRightAfterThePressAreSwallowed()
{
    auto* seg = new CTipoSegRec(QLineF(O, O + QPointF(100, 0)), m_floor, m_w);
    seg->setSelectableMovable();
    Scene* scene = m_w->scene();
    // The press is at (650, 700), 300 below the segment at y = 400, so it lands on empty sheet and
    // can start a band.
    pressAt(scene, O + QPointF(50, 300));
    // Both flags are put back after the press, so that finding them true later proves the move set
    // them. The position (-1, -1) is a marker no event here uses: if it survives, the move was
    // swallowed.
    scene->m_faseTracRect = false;
    m_w->selezioneSenzaClick = false;
    scene->setCurrentPos(QPointF(-1, -1));

    // Even a swallowed move has effects: it starts the band phase, marks the selection as made
    // without a click and records that the minimum movement is pending.
    sendSceneMoveRightAfterPress(scene, O + QPointF(80, 320), Qt::LeftButton);
    QVERIFY(scene->m_faseTracRect);
    QVERIFY(m_w->selezioneSenzaClick);
    QVERIFY(scene->movimentoMinimo());
    // Nothing of the move reached the scene.
    QCOMPARE(scene->currentPos(), QPointF(-1, -1));

    // Once the dead time is over the move goes through.
    scene->m_firstClickTime = QDateTime::currentMSecsSinceEpoch() - Scene::kRitardoTrascinamentoMs;
    // The press time was shifted back by exactly the dead time, so the test needs no real wait and
    // the same kind of move now reaches the scene.
    sendSceneMoveRightAfterPress(scene, O + QPointF(90, 330), Qt::LeftButton);
    QVERIFY(!scene->movimentoMinimo());
    QCOMPARE(scene->currentPos(), O + QPointF(90, 330));
    releaseAt(scene, O + QPointF(90, 330));
}

void TestMouseMove::rubberBandCrossing_data()
{
    // The modifiers travel as int and are turned back into Qt::KeyboardModifiers in the test.
    // crossingSelected is about the segment that leaves the band, keptSelected about one selected
    // beforehand far outside it.
    QTest::addColumn<int>("mods");
    QTest::addColumn<bool>("intersected");
    QTest::addColumn<bool>("crossingSelected");
    QTest::addColumn<bool>("keptSelected");
    QTest::newRow("plain band") << 0 << false << false << false;
    QTest::newRow("alt") << int(Qt::AltModifier) << false << true << false;
    QTest::newRow("option on") << 0 << true << true << false;
    // Shift adds to what was selected.
    QTest::newRow("alt shift") << int(Qt::AltModifier | Qt::ShiftModifier) << false << true << true;
}

void TestMouseMove::rubberBandCrossing()
{
    QFETCH(int, mods);
    QFETCH(bool, intersected);
    QFETCH(bool, crossingSelected);
    QFETCH(bool, keptSelected);
    auto* option = m_w->findChild<QAction*>(QStringLiteral("actionElementi_intersecati"));
    QVERIFY(option);
    option->setChecked(intersected);
    // The band covers (590, 390) to (700, 500). This segment, (620, 420) to (680, 420), lies
    // wholly inside; the next starts at (650, 450) and leaves at x = 700; the last two lie at x =
    // 1100 and beyond, out of reach.
    auto* inside = new CTipoSegRec(QLineF(O + QPointF(20, 20), O + QPointF(80, 20)), m_floor, m_w);
    auto* crossing = new CTipoSegRec(QLineF(O + QPointF(50, 50), O + QPointF(300, 50)), m_floor, m_w);
    auto* away = new CTipoSegRec(QLineF(O + QPointF(500, 500), O + QPointF(600, 500)), m_floor, m_w);
    auto* kept = new CTipoSegRec(QLineF(O + QPointF(500, 700), O + QPointF(600, 700)), m_floor, m_w);
    for (CTipoSegRec* seg : {inside, crossing, away, kept})
        seg->setSelectableMovable();
    Scene* scene = m_w->scene();
    // The flag is up only while the selection is set from code and is lowered at once, so the
    // press and the drag below run with it down.
    m_w->selezionaTutto = true;
    kept->selectItem();
    m_w->selezionaTutto = false;

    const Qt::KeyboardModifiers modifiers(mods);
    // Shift is kept from the press, which therefore acts as a plain one, and is given only to the
    // drag. Since the press and setSelectionArea() can both drop the earlier selection, kept is
    // selected again after each of them when Shift is in play.
    pressAt(scene, O - QPointF(10, 10), modifiers & ~Qt::ShiftModifier);
    if (modifiers & Qt::ShiftModifier)
        kept->setSelected(true);
    // The view draws the band and selects what lies wholly inside it.
    QPainterPath band;
    band.addRect(QRectF(O - QPointF(10, 10), O + QPointF(100, 100)));
    m_w->selezionaTutto = true;
    // ContainsItemShape takes only shapes wholly inside the path, so this call does not select the
    // crossing segment. Where the table expects it selected, the drag below must have added it.
    scene->setSelectionArea(band, Qt::ContainsItemShape);
    m_w->selezionaTutto = false;
    if (modifiers & Qt::ShiftModifier)
        kept->setSelected(true);
    dragTo(scene, O + QPointF(100, 100), modifiers);

    QVERIFY(scene->m_faseTracRect);
    QVERIFY(inside->isSelected());
    QCOMPARE(crossing->isSelected(), crossingSelected);
    QVERIFY(!away->isSelected());
    QCOMPARE(kept->isSelected(), keptSelected);
    // Alt leaves the click's choice to the band.
    QCOMPARE(m_w->selezioneSenzaClick, !(modifiers & Qt::AltModifier));
    // Selecting is not an edit, so nothing may reach the history.
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestMouseMove::autoScroll_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Scene::ScrollDirection>("direction");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    // On an 800 x 600 view: 15 pixels at the left and top, 30 at the right
    // and bottom; the horizontal test comes first.
    QTest::newRow("left") << QPoint(10, 300) << Scene::leftScroll << -10 << 0;
    QTest::newRow("up") << QPoint(400, 10) << Scene::upScroll << 0 << -10;
    QTest::newRow("right") << QPoint(780, 300) << Scene::rightScroll << 10 << 0;
    QTest::newRow("down") << QPoint(300, 590) << Scene::bottomScroll << 0 << 10;
    QTest::newRow("corner goes right") << QPoint(760, 580) << Scene::rightScroll << 10 << 0;
    QTest::newRow("inside") << QPoint(400, 300) << Scene::noScroll << 0 << 0;
    // The last pixels before the margins at the right and bottom, which begin at 800 - 30 = 770
    // and 600 - 30 = 570.
    QTest::newRow("inner edge") << QPoint(769, 569) << Scene::noScroll << 0 << 0;
}

void TestMouseMove::autoScroll()
{
    QFETCH(QPoint, at);
    QFETCH(Scene::ScrollDirection, direction);
    QFETCH(int, dx);
    QFETCH(int, dy);
    GraphicsView* view = m_w->view();
    view->resize(800, 600);
    // Without scaling, one view pixel is one scene unit, so a tick of 10 on a scroll bar is
    // independent of the zoom an earlier test left.
    view->resetTransform();
    Scene* scene = m_w->scene();
    // Both bars start from 0, and a step of -10 can show only if their range reaches below it.
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
    // checkScroll() takes a scene point, so the pixel from the table is converted after the size,
    // transform and scroll position are fixed.
    const QPointF scenePoint = view->mapToScene(at);

    scene->checkScroll(scenePoint);
    QCOMPARE(scene->isScrolling(), direction);
    // The timer must run exactly when a direction is set; its interval is compared only then.
    QCOMPARE(scene->timer()->isActive(), direction != Scene::noScroll);
    if (direction != Scene::noScroll)
        QCOMPARE(scene->timer()->interval(), 50);

    // Each tick steps one scroll bar by 10.
    const int h = view->horizontalScrollBar()->value();
    // Read after checkScroll(), so the differences below measure the tick alone.
    const int v = view->verticalScrollBar()->value();
    // Called directly in place of the timer. No event loop runs between the readings, so the 50 ms
    // timer cannot slip in a second step.
    view->upDateScroll();
    QCOMPARE(view->horizontalScrollBar()->value() - h, dx);
    QCOMPARE(view->verticalScrollBar()->value() - v, dy);

    // Back inside it stops.
    scene->checkScroll(view->mapToScene(QPoint(400, 300)));
    QCOMPARE(scene->isScrolling(), Scene::noScroll);
    QVERIFY(!scene->timer()->isActive());
}

// Goes through real press, move and release events, where autoScroll() calls checkScroll() itself.
void TestMouseMove::segmentPreviewScrollsUntilRelease()
{
    GraphicsView* view = m_w->view();
    view->resize(800, 600);
    view->resetTransform();
    Scene* scene = m_w->scene();
    m_w->modoDisegno = true;
    scene->setMode(kDrawLine);
    m_w->modoOperativo = modoSegmentoLibero;
    const QPointF start = view->mapToScene(QPoint(400, 300));
    pressAt(scene, start);
    // From the middle of the view to x = 790, inside the right margin that starts at 770.
    dragTo(scene, view->mapToScene(QPoint(790, 300)));
    QCOMPARE(scene->isScrolling(), Scene::rightScroll);
    QVERIFY(scene->timer()->isActive());
    // The release is at the same place, still inside the margin, so it is the release and not the
    // position that stops the scroll.
    releaseAt(scene, view->mapToScene(QPoint(790, 300)));
    QCOMPARE(scene->isScrolling(), Scene::noScroll);
    QVERIFY(!scene->timer()->isActive());
}

void TestMouseMove::openingSlidesAlongItsWall_data()
{
    QTest::addColumn<short>("kind");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<bool>("swapped");
    // The wall runs from O along x; the opening starts 100 cm in, 90 wide;
    // the pointer is at (900, 450), its foot on the axis at (900, 400).
    QTest::newRow("fixed width slides")
        << kPFlarghezzaFissa << QPointF(700, 400) << QLineF(900, 400, 990, 400) << false;
    // The origin at x = 1000 lies past the foot at 900. The axis comes out as in the row above,
    // 900 to 900 + 90 = 990, and only the swapped flag tells the two apart.
    QTest::newRow("started beyond it")
        << kPFlarghezzaFissa << QPointF(1000, 400) << QLineF(900, 400, 990, 400) << true;
    // The width is free: the opening reaches from the origin at 700 to the foot at 900, which
    // makes it 200 wide instead of 90.
    QTest::newRow("by mouse stretches")
        << kPFconMouse << QPointF(700, 400) << QLineF(700, 400, 900, 400) << false;
    // Distance and width are both held, so the pointer changes nothing: 700 to 700 + 90 = 790.
    QTest::newRow("fixed width and distance")
        << kPFlargEdistFisse << QPointF(700, 400) << QLineF(700, 400, 790, 400) << false;
}

void TestMouseMove::openingSlidesAlongItsWall()
{
    QFETCH(short, kind);
    QFETCH(QPointF, origin);
    QFETCH(QLineF, axis);
    QFETCH(bool, swapped);
    auto* wall = new CTipoMurRec(m_floor, m_w);
    wall->setPos(O);
    // The axis is given in the wall's own coordinates, so in the scene it runs from (600, 400) to
    // (1200, 400).
    wall->setAxe(QPointF(0, 0), QPointF(600, 0));
    wall->setSpessP(15, 15);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    auto* opening = new CTipoAperturaRec(100, 90, m_w->defaultOpening(), m_w, wall);
    opening->setDist_abs_extr_1(100);
    wall->updateOpening();
    // Checks the starting point before the move: the opening begins at 600 + 100 = 700 on the
    // axis. Without this, a wrong setup could look like a wrong slide.
    QVERIFY(QLineF(opening->getAxeScene().p1(), QPointF(700, 400)).length() < 1e-6);
    m_w->modoDisegno = true;
    m_w->gPOX.tipoTracciamentoPorFin = kind;
    Scene* scene = m_w->scene();
    scene->setMode(kDrawOpening);
    scene->setAperToDraw(opening);
    // No press is sent in this test, so the opening in progress and both origin points are set by
    // hand before the move.
    scene->setOrigPoint(origin);
    scene->morigPoint = origin;

    sendSceneMouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(900, 450), Qt::LeftButton);

    const QLineF got = opening->getAxeScene();
    // The ends come from floating-point geometry, so they are compared by distance with a small
    // tolerance, and the message prints the axis found.
    QVERIFY2(
        QLineF(got.p1(), axis.p1()).length() < 1e-6 && QLineF(got.p2(), axis.p2()).length() < 1e-6,
        qPrintable(QStringLiteral("%1,%2 %3,%4").arg(got.x1()).arg(got.y1()).arg(got.x2()).arg(got.y2())));
    QCOMPARE(opening->getBiPF(), swapped);
    // Takes back the pointer to the opening before cleanup() ends the fixture that its wall's
    // floor belongs to.
    scene->setAperToDraw(nullptr);
}

QTEST_MAIN(TestMouseMove)
#include "tst_mousemove.moc"
