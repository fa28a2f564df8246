// Polygons under the pointer: selection bookkeeping, the click that shows
// grips, the group drag and a grip that snaps as it is dragged.
#include "elements/ctiposolspezrec.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/manigliedipinte.h"
#include "elements/recthandle.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testfloor.h"

namespace {

QPolygonF square(qreal x, qreal y, qreal side)
{
    return QPolygonF(
        {QPointF(x, y), QPointF(x + side, y), QPointF(x + side, y + side), QPointF(x, y + side)});
}

// Looks only at direct children that are RectHandle items. Grips that are merely drawn have no
// item, so nullptr comes back for them; callers check it before use.
RectHandle* gripOf(const QGraphicsItem* item, int index)
{
    for (QGraphicsItem* child : item->childItems()) {
        auto* grip = qgraphicsitem_cast<RectHandle*>(child);
        if (grip && grip->index() == index)
            return grip;
    }
    return nullptr;
}

} // namespace

// QtTest runs the slots in the order they are declared here. One window serves all of them, while
// init and cleanup run around each test and each row of axialGripDrag. Options written into the
// window are not reset by either, so axialGripDrag sets the snap options it depends on itself.
class TestPolygonMouse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void selectionBookkeeping();
    void zoomWindowRefusesTheSelection();
    void clickShowsGrips();
    void groupFollowsOnlyDuringThePress();
    void draggedGripSnaps();
    void axialGripDrag_data();
    void axialGripDrag();

private:
    CTipoSolSpezRec* make(const QPolygonF& vertices);
    void press(QPointF p);
    void moveTo(QPointF p);
    void release(QPointF p);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestPolygonMouse::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 500));
}

void TestPolygonMouse::init()
{
    m_floor = addPointerTestFloor(m_w);
    m_w->undoStack->clear();
}

void TestPolygonMouse::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
}

CTipoSolSpezRec* TestPolygonMouse::make(const QPolygonF& vertices)
{
    auto* p = new CTipoSolSpezRec(vertices, m_floor);
    p->setMyDocument(m_w);
    p->setSelectableMovable();
    // 0.3 has no exact binary form, so adding the selection's lift and subtracting it again could
    // lose digits. That makes it a fitting value for the checks that z returns to 0.3.
    p->setZValue(0.3);
    return p;
}

void TestPolygonMouse::press(QPointF p)
{
    viewPressAt(m_w, p);
}

void TestPolygonMouse::moveTo(QPointF p)
{
    viewDragTo(m_w, p);
}

void TestPolygonMouse::release(QPointF p)
{
    viewReleaseAt(m_w, p);
}

void TestPolygonMouse::selectionBookkeeping()
{
    CTipoSolSpezRec* a = make(square(0, 0, 50));
    CTipoSolSpezRec* b = make(square(100, 0, 50));
    m_w->m_list_currentSelection.clear();
    a->setSelected(true);
    QCOMPARE(m_w->m_statoSelezione, kSolspez);
    QCOMPARE(m_w->m_list_currentSelection, QList<CTipiElementi*>({a}));
    QCOMPARE(a->zValue(), 0.3 + kzValueInAlto);
    b->setSelected(true);
    QCOMPARE(m_w->m_statoSelezione, kMista);
    QCOMPARE(m_w->m_list_currentSelection.size(), 2);
    a->setSelected(false);
    // The state does not fall back when the selection shrinks: with b alone selected it is still
    // kMista, although a alone gave kSolspez. It is the empty selection below that brings
    // kNessuna.
    QCOMPARE(m_w->m_statoSelezione, kMista);
    // Back to its own value exactly, not to one that lost digits.
    QCOMPARE(a->zValue(), 0.3);
    b->setSelected(false);
    QCOMPARE(m_w->m_statoSelezione, kNessuna);
    QVERIFY(m_w->m_list_currentSelection.isEmpty());
    QCOMPARE(b->zValue(), 0.3);
}

void TestPolygonMouse::zoomWindowRefusesTheSelection()
{
    CTipoSolSpezRec* a = make(square(0, 0, 50));
    // The mode has to be set before the selection is tried. z staying at 0.3 shows that the
    // refused item was not lifted and left there.
    m_w->scene()->sceneMode = kZoomWindow;
    a->setSelected(true);
    QVERIFY(!a->isSelected());
    QCOMPARE(a->zValue(), 0.3);
}

void TestPolygonMouse::clickShowsGrips()
{
    CTipoSolSpezRec* a = make(square(100, 100, 100));
    QVERIFY(!a->handles_exist());
    press(QPointF(150, 100));
    release(QPointF(150, 100));
    QVERIFY(a->isSelected());
    // Its four grips are drawn; an item stands for none of them.
    QCOMPARE(a->totalHandles(), 4);
    QVERIFY(ManiglieDipinte::mostrate(a));
    QVector<DescrizioneManiglia> drawn;
    ManiglieDipinte::daDisegnare(a, drawn);
    QCOMPARE(drawn.size(), 4);
    QVERIFY(!a->handles_exist());
}

void TestPolygonMouse::groupFollowsOnlyDuringThePress()
{
    CTipoSolSpezRec* a = make(square(100, 100, 100));
    CTipoSolSpezRec* b = make(square(300, 100, 100));
    a->setSelected(true);
    b->setSelected(true);
    press(QPointF(150, 100));
    moveTo(QPointF(160, 100));
    moveTo(QPointF(170, 100));
    release(QPointF(170, 100));
    const QPointF moved = a->pos();
    // Just the direction is checked, not the 20 units the pointer travelled. Both squares are
    // built alike with their place in the vertices, so equal pos() means equal displacement.
    QVERIFY(moved.x() > 0);
    QCOMPARE(b->pos(), moved);
    // A later move of the polygon (an undo, a command) moves it alone.
    a->setPos(a->pos() + QPointF(0, 40));
    QCOMPARE(b->pos(), moved);
}

void TestPolygonMouse::draggedGripSnaps()
{
    m_w->gPOG.aggancioVertici = true;
    auto* seg = new CTipoSegRec(QLineF(400, 400, 450, 400), m_floor, m_w);
    seg->setSelectableMovable();
    CTipoSolSpezRec* a = make(square(0, 0, 100));
    a->addHandles();
    RectHandle* grip = gripOf(a, 2);
    QVERIFY(grip);
    // canMove marks the grip the pointer holds. (401, 401) lies about 1.41 from the segment's end
    // at (400, 400), so the vertex and the grip both land on that end.
    grip->setCanMove(true);
    a->handlePositionChange(QPointF(), QPointF(401, 401), grip);
    QCOMPARE(a->polygon().at(2), QPointF(400, 400));
    QCOMPARE(grip->pos(), QPointF(400, 400));
    // A grip that only follows keeps the point it is given.
    grip->setCanMove(false);
    a->handlePositionChange(QPointF(), QPointF(401, 401), grip);
    QCOMPARE(a->polygon().at(2), QPointF(401, 401));
}

void TestPolygonMouse::axialGripDrag_data()
{
    QTest::addColumn<int>("vertex");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("last");
    QTest::addColumn<QPointF>("expected");
    // The square (100, 100)-(200, 200); a vertex keeps to the line from the
    // vertex before it (the second one for the first vertex) or to its
    // perpendicular, whichever is nearer the pointer.
    QTest::newRow("along the edge") << 2 << QPointF(210, 230) << QPointF(230, 260) << QPointF(200, 260);
    // For vertex 2 the line is x = 200 and its perpendicular passes through vertex 1, y = 100. The
    // last point (260, 110) is 60 from the first and 10 from the second, giving (260, 100). The
    // earlier point (230, 150) is nearer x = 200, so the axis has to be chosen afresh as the
    // pointer moves.
    QTest::newRow("across the edge") << 2 << QPointF(230, 150) << QPointF(260, 110) << QPointF(260, 100);
    QTest::newRow("first vertex") << 0 << QPointF(80, 105) << QPointF(60, 115) << QPointF(60, 100);
}

void TestPolygonMouse::axialGripDrag()
{
    QFETCH(int, vertex);
    QFETCH(QPointF, first);
    QFETCH(QPointF, last);
    QFETCH(QPointF, expected);
    // The snaps are switched off so that the axial rule alone places the vertex; draggedGripSnaps
    // turns vertex snapping on in the same window.
    m_w->gPOE.deformazAssialeSegMur = true;
    m_w->gPOG.aggancioVertici = m_w->gPOG.aggancioAsse = m_w->gPOG.aggancioBaricentro = false;
    m_w->gPOG.aggancioOrtogonale = m_w->gPOG.aggancioTangente = false;
    CTipoSolSpezRec* a = make(square(100, 100, 100));
    const QPolygonF before = a->getScenePolygon();
    // A click on an edge selects it and gives its grips.
    press(QPointF(150, 100));
    release(QPointF(150, 100));
    QVERIFY(a->isSelected());
    QVERIFY(ManiglieDipinte::mostrate(a));
    // The press on the vertex's drawn grip takes that grip.
    press(before.at(vertex));
    // The grip item exists only once the press has landed: after the click the grips are merely
    // drawn. Being the mouse grabber, it and not the polygon receives the moves that follow.
    RectHandle* grip = gripOf(a, vertex);
    QVERIFY(grip);
    QCOMPARE(m_w->scene()->mouseGrabberItem(), grip);
    moveTo(first);
    moveTo(last);
    release(last);
    const QPolygonF after = a->getScenePolygon();
    QVERIFY2(QLineF(after.at(vertex), expected).length() < 1e-6,
             qPrintable(QStringLiteral("(%1, %2)").arg(after.at(vertex).x()).arg(after.at(vertex).y())));
    for (int i = 0; i < before.size(); ++i) {
        if (i != vertex)
            QCOMPARE(after.at(i), before.at(i));
    }
}

// The class with Q_OBJECT is declared in this .cpp file, so its moc output is included here, after
// the full declaration it needs.
QTEST_MAIN(TestPolygonMouse)
#include "tst_ctiposolspezrec_mouse.moc"
