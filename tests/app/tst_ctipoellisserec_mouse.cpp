// Ellipses under the pointer: selection bookkeeping, moving together with
// the selection, and grips that snap while dragged.
#include "elements/ctipoellisserec.h"

#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/recthandle.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"

class TestEllipseMouse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void selectionKeepsTheExactZ();
    void groupFollowsOnlyDuringThePress();
    void draggedGripSnaps();

private:
    CTipoEllisseRec* make(qreal r, QPointF pos);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestEllipseMouse::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 500));
}

void TestEllipseMouse::init()
{
    m_floor = addPointerTestFloor(m_w);
    m_w->undoStack->clear();
}

void TestEllipseMouse::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
}

CTipoEllisseRec* TestEllipseMouse::make(qreal r, QPointF pos)
{
    auto* e = new CTipoEllisseRec(-r, -r, 2 * r, 2 * r, m_floor);
    e->setMyDocument(m_w);
    e->setRadius(r);
    e->setPos(pos);
    e->setSelectableMovable();
    e->setZValue(0.3);
    return e;
}

void TestEllipseMouse::selectionKeepsTheExactZ()
{
    CTipoEllisseRec* a = make(40, QPointF(100, 100));
    a->setSelected(true);
    QCOMPARE(a->zValue(), 0.3 + kzValueInAlto);
    a->setSelected(false);
    // Back to its own value exactly, not to one that lost digits.
    QCOMPARE(a->zValue(), 0.3);
}

void TestEllipseMouse::groupFollowsOnlyDuringThePress()
{
    CTipoEllisseRec* a = make(50, QPointF(150, 150));
    CTipoEllisseRec* b = make(50, QPointF(350, 150));
    a->setSelected(true);
    b->setSelected(true);
    // On a's outline: the pick band, not the inside.
    viewPressAt(m_w, QPointF(150, 104));
    viewDragTo(m_w, QPointF(160, 104));
    viewDragTo(m_w, QPointF(170, 104));
    viewReleaseAt(m_w, QPointF(170, 104));
    const QPointF moved = b->pos();
    QVERIFY(a->pos().x() > 150);
    QCOMPARE(b->pos() - QPointF(350, 150), a->pos() - QPointF(150, 150));
    // A later move of the ellipse (an undo, a command) moves it alone.
    a->setPos(a->pos() + QPointF(0, 40));
    QCOMPARE(b->pos(), moved);
}

void TestEllipseMouse::draggedGripSnaps()
{
    m_w->gPOG.aggancioVertici = true;
    auto* seg = new CTipoSegRec(QLineF(400, 400, 450, 400), m_floor, m_w);
    seg->setSelectableMovable();
    CTipoEllisseRec* a = make(50, QPointF(0, 0));
    a->addHandles();
    RectHandle* grip = nullptr;
    for (QGraphicsItem* child : a->childItems()) {
        if (auto* h = qgraphicsitem_cast<RectHandle*>(child); h && h->index() == 7)
            grip = h;
    }
    QVERIFY(grip);
    grip->setCanMove(true);
    a->handlePositionChange(QPointF(), QPointF(401, 401), grip);
    QCOMPARE(a->rect(), QRectF(-50, -50, 450, 450));
    QCOMPARE(grip->pos(), QPointF(400, 400));
    // A grip that only follows keeps the point it is given.
    grip->setCanMove(false);
    a->handlePositionChange(QPointF(), QPointF(401, 401), grip);
    QCOMPARE(a->rect(), QRectF(-50, -50, 451, 451));
}

VELTOCAD_TEST_MAIN(TestEllipseMouse)
#include "tst_ctipoellisserec_mouse.moc"
