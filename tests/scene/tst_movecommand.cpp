// What the move's record keeps of each kind and how its undo and redo put
// it back: an opening by its place and width on its wall, a segment
// recorded no longer pressed, and labels and grips of an element moved with
// them left to it.
#include "scene/movecommand.h"

#include <QUndoStack>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"
#include "scene/scene.h"
#include "documentoprova.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"

class TestMoveCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void openingGoesBackAlongItsWall();
    void aRecordedSegmentIsNoLongerPressed();
    void partsOfAMovedElementGoWithIt_data();
    void partsOfAMovedElementGoWithIt();

private:
    Documento* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestMoveCommand::initTestCase()
{
    m_w = new DocumentoProva;
}

void TestMoveCommand::cleanupTestCase()
{
    delete m_w;
}

void TestMoveCommand::init()
{
    m_floor = addTestFloor(m_w);
    m_w->undoStack->clear();
    m_w->selezionaTutto = true;
}

void TestMoveCommand::cleanup()
{
    m_w->scene()->clearSelection();
    m_w->undoStack->clear();
    m_w->selezionaTutto = false;
    removeTestFloor(m_w, m_floor);
}

void TestMoveCommand::openingGoesBackAlongItsWall()
{
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(0, 0, 400, 0));
    CTipoAperturaRec* opening = wall->addOpeningNew(100, 90, m_w->defaultOpening());
    const double dist = opening->dist_abs_extr_1();
    const double width = opening->larghezza();
    const QPointF at = opening->scenePos();
    // The push finds it where it was recorded.
    m_w->undoStack->push(new MoveCommand(m_w->scene(), {opening}));
    QCOMPARE(opening->dist_abs_extr_1(), dist);
    QCOMPARE(opening->larghezza(), width);
    opening->setLarghezza(width + 30);
    opening->setDist_abs_extr_1(dist + 50);
    wall->updateOpening();
    const QPointF moved = opening->scenePos();
    QVERIFY(moved != at);

    m_w->undoStack->undo();
    QCOMPARE(opening->dist_abs_extr_1(), dist);
    QCOMPARE(opening->larghezza(), width);
    QCOMPARE(opening->scenePos(), at);
    m_w->undoStack->redo();
    QCOMPARE(opening->dist_abs_extr_1(), dist + 50);
    QCOMPARE(opening->larghezza(), width + 30);
    QCOMPARE(opening->scenePos(), moved);
}

void TestMoveCommand::aRecordedSegmentIsNoLongerPressed()
{
    auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    seg->setPressed(true);
    MoveCommand move(m_w->scene(), {seg});
    QVERIFY(!seg->isPressed());
}

// A segment and its label or grip listed together, the part first: the
// segment goes back whole, and its part stays where the segment takes it.
void TestMoveCommand::partsOfAMovedElementGoWithIt_data()
{
    QTest::addColumn<bool>("grip");
    QTest::newRow("label") << false;
    QTest::newRow("grip") << true;
}

void TestMoveCommand::partsOfAMovedElementGoWithIt()
{
    QFETCH(bool, grip);
    auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    seg->setSelectableMovable();
    seg->setSelected(true);
    CTipiElementi* part = nullptr;
    QGraphicsItem* partItem = nullptr;
    if (grip) {
        seg->addHandles();
        RectHandle* end = seg->getIndexHandle(1);
        QVERIFY(end);
        part = end;
        partItem = end;
    } else {
        auto* label = new LabelGraphics(seg);
        label->setMyDocument(m_w);
        label->setPos(20, 10);
        part = label;
        partItem = label;
    }
    const QPointF partAt = partItem->pos();
    m_w->undoStack->push(new MoveCommand(m_w->scene(), {part, seg}));
    seg->moveBy(30, 0);
    // The part moved on its own too, where a record of its own would take it back.
    partItem->moveBy(0, 5);

    m_w->undoStack->undo();
    QCOMPARE(seg->pos(), QPointF(0, 0));
    QCOMPARE(seg->getLineaScene(), QLineF(0, 0, 100, 0));
    if (!grip)
        QCOMPARE(partItem->pos(), partAt + QPointF(0, 5));
}

VELTOCAD_TEST_MAIN(TestMoveCommand)
#include "tst_movecommand.moc"
