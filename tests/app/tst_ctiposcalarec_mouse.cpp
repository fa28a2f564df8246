// Stairs under the pointer: moving together with the selection and grips
// that snap or reshape while dragged.
#include "elements/manigliedipinte.h"
#include "elements/ctiposcalarec.h"

#include <QUndoStack>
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

class TestStairMouse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void groupFollowsOnlyDuringThePress();
    void draggedGripSnaps();
    void gripDragReshapes();

private:
    CTipoScalaRec* make(const QRectF& r, QPointF pos);
    RectHandle* grip(CTipoScalaRec* s, int index) const;

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestStairMouse::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 500));
}

void TestStairMouse::init()
{
    m_floor = addPointerTestFloor(m_w);
    m_w->undoStack->clear();
}

void TestStairMouse::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
}

CTipoScalaRec* TestStairMouse::make(const QRectF& r, QPointF pos)
{
    auto* s = new CTipoScalaRec(m_floor, m_w);
    s->setRect(r);
    s->calcPedata();
    s->setPos(pos);
    s->setSelectableMovable();
    return s;
}

RectHandle* TestStairMouse::grip(CTipoScalaRec* s, int index) const
{
    for (QGraphicsItem* child : s->childItems()) {
        if (auto* h = qgraphicsitem_cast<RectHandle*>(child); h && h->index() == index)
            return h;
    }
    return nullptr;
}

void TestStairMouse::groupFollowsOnlyDuringThePress()
{
    CTipoScalaRec* a = make(QRectF(0, 0, 200, 80), QPointF(50, 50));
    CTipoScalaRec* b = make(QRectF(0, 0, 200, 80), QPointF(50, 250));
    a->setSelected(true);
    b->setSelected(true);
    // On a's top edge, away from its grips: the pick band, not the inside.
    viewDragPath(m_w, {QPointF(100, 51), QPointF(110, 51), QPointF(120, 51)});
    const QPointF moved = b->pos();
    QVERIFY(a->pos().x() > 50);
    QCOMPARE(b->pos() - QPointF(50, 250), a->pos() - QPointF(50, 50));
    // A later move of the stair (an undo, a command) moves it alone.
    a->setPos(a->pos() + QPointF(0, 40));
    QCOMPARE(b->pos(), moved);
}

void TestStairMouse::draggedGripSnaps()
{
    m_w->gPOG.aggancioVertici = true;
    auto* seg = new CTipoSegRec(QLineF(400, 400, 450, 400), m_floor, m_w);
    seg->setSelectableMovable();
    CTipoScalaRec* s = make(QRectF(-324, -100, 324, 100), QPointF(0, 0));
    s->addHandles();
    RectHandle* g = grip(s, 7);
    QVERIFY(g);
    g->setCanMove(true);
    s->handlePositionChange(QPointF(), QPointF(401, 401), g);
    QCOMPARE(s->rect(), QRectF(-324, -100, 724, 500));
    QCOMPARE(g->pos(), QPointF(400, 400));
    QCOMPARE(s->pedata, (724.0 - 100) / 8);
    QCOMPARE(s->largScal, 500.0);
    // A grip that only follows keeps the point it is given.
    g->setCanMove(false);
    s->handlePositionChange(QPointF(), QPointF(401, 401), g);
    QCOMPARE(s->rect(), QRectF(-324, -100, 725, 501));
}

void TestStairMouse::gripDragReshapes()
{
    CTipoScalaRec* s = make(QRectF(-324, -100, 324, 100), QPointF(400, 300));
    s->setSelected(true);
    // Its grips are drawn: the press makes the item of the one it meets.
    QVERIFY(ManiglieDipinte::mostrate(s));
    // The right edge's grip, at (400, 250) in the scene, taken 60 to the right.
    viewDragPath(m_w, {QPointF(400, 250), QPointF(430, 250), QPointF(460, 250)});
    QCOMPARE(s->mapRectToScene(s->rect()), QRectF(76, 200, 384, 100));
    QCOMPARE(s->pedata, 284.0 / 8);
    QCOMPARE(s->largScal, 100.0);
    QCOMPARE(grip(s, 2)->scenePos(), QPointF(460, 250));
    QVERIFY(s->isSelected());
}

VELTOCAD_TEST_MAIN(TestStairMouse)
#include "tst_ctiposcalarec_mouse.moc"
