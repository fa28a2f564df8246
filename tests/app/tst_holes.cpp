// The hole tool: its shapes, piercing a polygon as one undo step (a circle
// or a rectangle becoming the polygon of its outline in it), and the
// difference of two polygons.
#include "scene/scene.h"

#include <cmath>

#include <QGraphicsPathItem>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/labelgraphics.h"
#include "modalanswer.h"
#include "testfloor.h"

namespace {

// Four corners without a repeated first point: index 0 is (x, y), 1 and 2 follow along x and then
// y, and 3 is (x, y + side). The height checks in piercingIsOneUndoStep() depend on this
// numbering.
QPolygonF square(qreal x, qreal y, qreal side)
{
    return QPolygonF(
        {QPointF(x, y), QPointF(x + side, y), QPointF(x + side, y + side), QPointF(x, y + side)});
}

// Compares corner by corner, so both polygons must start at the same corner and run the same way
// round.
bool samePlaces(const QPolygonF& a, const QPolygonF& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (std::abs(a.at(i).x() - b.at(i).x()) > 1e-6 || std::abs(a.at(i).y() - b.at(i).y()) > 1e-6)
            return false;
    }
    return true;
}

} // namespace

// The hole tool works in two stages that share the scene's m_foro_currentSelection: setForatura()
// fills it from the selection, and foraPoligono() pierces the given polygon with what it holds.
// Some tests go through both, others fill the list directly to try the second stage alone.
class TestHoles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void toolKeepsShapesOnly();
    void piercingIsOneUndoStep();
    void shapesBecomeHoles_data();
    void shapesBecomeHoles();
    void refusedTargets_data();
    void refusedTargets();
    void holeOfAnotherIsSkipped();
    void subtraction_data();
    void subtraction();

private:
    CTipoSolSpezRec* make(const QPolygonF& vertices, QPointF at);

    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestHoles::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    m_w->selezionaTutto = true;
}

// The list holds plain pointers to elements of the finished test, so it is emptied before the
// fixture ends.
void TestHoles::cleanup()
{
    m_w->selezionaTutto = false;
    m_w->scene()->m_foro_currentSelection.clear();
    m_fixture.end();
}

// The vertices are in the polygon's own coordinates and the position is added to them: square(0,
// 0, 100) at (200, 250) covers 200 to 300 by 250 to 350 on the floor. The floor is the parent item
// and so owns the polygon.
CTipoSolSpezRec* TestHoles::make(const QPolygonF& vertices, QPointF at)
{
    auto* p = new CTipoSolSpezRec(vertices, m_floor);
    p->setMyDocument(m_w);
    p->setPos(at);
    p->setSelectableMovable();
    return p;
}

// A segment is selected along with two polygons; having no area to cut out, it must not reach the
// list.
void TestHoles::toolKeepsShapesOnly()
{
    Scene* s = m_w->scene();
    auto* seg = new CTipoSegRec(QLineF(0, 0, 50, 50), m_floor, m_w);
    seg->setSelectableMovable();
    CTipoSolSpezRec* a = make(square(0, 0, 100), QPointF(0, 0));
    CTipoSolSpezRec* b = make(square(0, 0, 50), QPointF(300, 0));
    seg->setSelected(true);
    a->setSelected(true);
    b->setSelected(true);
    s->setForatura();
    QCOMPARE(s->m_foro_currentSelection.size(), 2);
    QVERIFY(s->m_foro_currentSelection.contains(a));
    QVERIFY(s->m_foro_currentSelection.contains(b));
}

void TestHoles::piercingIsOneUndoStep()
{
    Scene* s = m_w->scene();
    CTipoSolSpezRec* slab = make(square(0, 0, 400), QPointF(100, 100));
    slab->setTipo3D(tetto);
    slab->pendenzaSol = 45;
    CTipoSolSpezRec* hole = make(square(0, 0, 100), QPointF(200, 250));
    // Taken before the piercing, which makes the hole a child of the slab. Its own coordinates may
    // change with the new parent, but its place in the scene must not, so the places are compared
    // in scene coordinates.
    const QPolygonF holeInScene = hole->mapToScene(hole->polygon());
    const QPolygonF slabInScene = slab->mapToScene(slab->polygon());
    s->m_foro_currentSelection = {hole};
    // Cleared here so that the piercing is what sets the mark, and so that the undo can be seen to
    // clear it again.
    m_w->setWindowModified(false);
    const int steps = m_w->undoStack->count();
    s->foraPoligono(slab);
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QVERIFY(m_w->isWindowModified());
    QCOMPARE(hole->parentItem(), slab);
    QVERIFY(hole->isHole());
    QVERIFY(!slab->isSimple());
    QVERIFY(hole->chiuso());
    QVERIFY(samePlaces(hole->mapToScene(hole->polygon()), holeInScene));
    QVERIFY(samePlaces(slab->mapToScene(slab->polygon()), slabInScene));
    // The hole's corners lie 150 and 250 in from the roof's eaves.
    QCOMPARE(hole->mz.size(), 4);
    // At 45 degrees the height equals the distance from the eave, here the slab's first side at y
    // = 100. Corner 0 lies at y = 250, giving 150, and corner 3 at y = 350, giving 250.
    QVERIFY(std::abs(hole->mz.at(0) - 150) < 1e-9);
    QVERIFY(std::abs(hole->mz.at(3) - 250) < 1e-9);
    QVERIFY(slab->isSelected());
    QVERIFY(!hole->isSelected());

    // Undo must reverse every part of the step: the parent, the hole flag, the slab's list of
    // holes, both places and the window's modified mark.
    m_w->undoStack->undo();
    QCOMPARE(hole->parentItem(), m_floor);
    // Undo shows no labels the slab did not have.
    for (QGraphicsItem* child : slab->childItems())
        QVERIFY(!qgraphicsitem_cast<LabelGraphics*>(child));
    QVERIFY(!hole->isHole());
    QVERIFY(slab->isSimple());
    QVERIFY(slab->holes().isEmpty());
    QVERIFY(samePlaces(hole->mapToScene(hole->polygon()), holeInScene));
    QVERIFY(samePlaces(slab->mapToScene(slab->polygon()), slabInScene));
    QVERIFY(!m_w->isWindowModified());

    m_w->undoStack->redo();
    QCOMPARE(hole->parentItem(), slab);
    QVERIFY(samePlaces(hole->mapToScene(hole->polygon()), holeInScene));
}

void TestHoles::shapesBecomeHoles_data()
{
    QTest::addColumn<bool>("circle");
    QTest::newRow("circle") << true;
    QTest::newRow("rectangle") << false;
}

// A circle or rectangle cannot itself be a hole, so piercing adds a polygon of its outline to the
// slab and marks the shape deleted, both in a single undo step.
void TestHoles::shapesBecomeHoles()
{
    QFETCH(bool, circle);
    Scene* s = m_w->scene();
    CTipoSolSpezRec* slab = make(square(0, 0, 400), QPointF(0, 0));
    QGraphicsItem* shape = nullptr;
    if (circle) {
        // The circle is drawn round its own origin and then moved, covering 160 to 240 both ways.
        // The rectangle has its place in its coordinates: 150 to 250 by 150 to 230.
        auto* ellipse = new CTipoEllisseRec(QRectF(-40, -40, 80, 80), m_floor);
        ellipse->setRadius(40);
        ellipse->setRadius2(40);
        ellipse->setPos(200, 200);
        shape = ellipse;
    } else {
        shape = new CTipoRetRec(QRectF(150, 150, 100, 80), m_floor);
    }
    // The shape is held as a graphics item, while the document and selection calls belong to
    // CTipiElementi, another base of the same object; hence the dynamic cast.
    auto* element = dynamic_cast<CTipiElementi*>(shape);
    element->setMyDocument(m_w);
    element->setSelectableMovable();
    // Measured while the shape is still in place, to be compared with the polygon that replaces
    // it.
    const QRectF box = shape->mapRectToScene(shape->boundingRect());
    shape->setSelected(true);
    s->setForatura();
    QCOMPARE(s->m_foro_currentSelection, QList<CTipiElementi*>{element});
    const int steps = m_w->undoStack->count();
    s->foraPoligono(slab);
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Fori"));
    QCOMPARE(slab->holes().size(), 1);
    CTipoSolSpezRec* hole = slab->holes().first();
    QVERIFY(hole->isHole());
    QVERIFY(hole->chiuso());
    const QRectF holeBox = hole->mapToScene(hole->polygon()).boundingRect();
    // The boxes need not agree exactly: the hole is a polygon standing in for a curve, and an
    // item's bounding rectangle may take in the width of its line.
    QVERIFY2(std::abs(holeBox.left() - box.left()) < 1.5 && std::abs(holeBox.right() - box.right()) < 1.5
                 && std::abs(holeBox.top() - box.top()) < 1.5
                 && std::abs(holeBox.bottom() - box.bottom()) < 1.5,
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(holeBox.left())
                            .arg(holeBox.top())
                            .arg(holeBox.right())
                            .arg(holeBox.bottom())));
    // Deletion is a flag here: the object stays alive, which lets undo bring the same element back
    // and redo remove it again.
    QVERIFY(element->deleted());

    m_w->undoStack->undo();
    QVERIFY(slab->holes().isEmpty());
    QVERIFY(slab->isSimple());
    QVERIFY(!element->deleted());
    m_w->undoStack->redo();
    QCOMPARE(slab->holes().size(), 1);
    QVERIFY(element->deleted());
}

void TestHoles::refusedTargets_data()
{
    QTest::addColumn<bool>("targetIsHole");
    QTest::addColumn<QString>("message");
    QTest::newRow("a hole") << true << QStringLiteral("Non può essere un foro");
    QTest::newRow("itself") << false << QStringLiteral("Non può essere se stesso");
}

// The piercing polygon is the same in both rows, only the target changes: either the hole already
// inside the outer polygon, or the piercing polygon itself. A refusal shows its message, adds no
// undo step and leaves the parent alone.
void TestHoles::refusedTargets()
{
    QFETCH(bool, targetIsHole);
    QFETCH(QString, message);
    Scene* s = m_w->scene();
    CTipoSolSpezRec* outer = make(square(0, 0, 400), QPointF(0, 0));
    CTipoSolSpezRec* inner = make(square(0, 0, 50), QPointF(100, 100));
    outer->addHole(inner);
    CTipoSolSpezRec* other = make(square(0, 0, 50), QPointF(600, 0));
    CTipoSolSpezRec* target = targetIsHole ? inner : other;
    s->m_foro_currentSelection = {other};
    const int steps = m_w->undoStack->count();
    // Set up before the call, since the message box is modal and would otherwise hold the test
    // until someone answered it.
    ModalAnswer answer(QMessageBox::Ok);
    s->foraPoligono(target);
    QVERIFY(answer.seen());
    QCOMPARE(answer.text(), message);
    QCOMPARE(m_w->undoStack->count(), steps);
    QCOMPARE(other->parentItem(), m_floor);
}

// The refusal concerns one entry, not the whole list: the polygon that is already a hole keeps its
// parent, while the free one after it still pierces the target.
void TestHoles::holeOfAnotherIsSkipped()
{
    Scene* s = m_w->scene();
    CTipoSolSpezRec* outer = make(square(0, 0, 400), QPointF(0, 0));
    CTipoSolSpezRec* taken = make(square(0, 0, 50), QPointF(100, 100));
    outer->addHole(taken);
    CTipoSolSpezRec* target = make(square(0, 0, 400), QPointF(1000, 0));
    CTipoSolSpezRec* free = make(square(0, 0, 50), QPointF(1100, 100));
    s->m_foro_currentSelection = {taken, free};
    ModalAnswer answer(QMessageBox::Ok);
    s->foraPoligono(target);
    QVERIFY(answer.seen());
    QCOMPARE(answer.text(), QStringLiteral("Non è possibile forare un foro!)"));
    QCOMPARE(taken->parentItem(), outer);
    QCOMPARE(free->parentItem(), target);
}

// The difference is made for exactly two selected polygons; one or three leave the floor without a
// result.
void TestHoles::subtraction_data()
{
    QTest::addColumn<int>("polygons");
    QTest::addColumn<bool>("made");
    QTest::newRow("two polygons") << 2 << true;
    QTest::newRow("three polygons") << 3 << false;
    QTest::newRow("one polygon") << 1 << false;
}

void TestHoles::subtraction()
{
    QFETCH(int, polygons);
    QFETCH(bool, made);
    // The lower one is the base, the upper one the cutter.
    CTipoSolSpezRec* base = make(square(0, 0, 100), QPointF(0, 0));
    // The Z values settle the roles. The base covers x from 0 to 100 and the cutter from 50 to
    // 150, so the strip from 0 to 50 remains; with the roles swapped it would be 100 to 150.
    base->setZValue(1);
    if (polygons >= 2) {
        CTipoSolSpezRec* cutter = make(square(50, 0, 100), QPointF(0, 0));
        cutter->setZValue(2);
        cutter->setSelected(true);
    }
    if (polygons >= 3)
        make(square(500, 0, 10), QPointF(0, 0))->setSelected(true);
    base->setSelected(true);
    const int steps = m_w->undoStack->count();
    m_w->scene()->sottraiPoligono();
    QGraphicsPathItem* area = nullptr;
    for (QGraphicsItem* child : m_floor->childItems()) {
        // This cast compares the item's type number, so it finds a plain path item and passes over
        // the polygons, which are children of the same floor.
        if (auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(child))
            area = path;
    }
    QCOMPARE(area != nullptr, made);
    // The result is put on the floor without an undo step, even when the difference is made.
    QCOMPARE(m_w->undoStack->count(), steps);
    if (!area)
        return;
    QCOMPARE(area->brush().color(), QColor(255, 0, 0));
    // (25, 50) lies in the base alone and (75, 50) where the two overlap, so the first must be
    // inside the result and the second outside.
    QVERIFY(area->path().contains(QPointF(25, 50)));
    QVERIFY(!area->path().contains(QPointF(75, 50)));
    QCOMPARE(area->path().boundingRect(), QRectF(0, 0, 50, 100));
}

QTEST_MAIN(TestHoles)
#include "tst_holes.moc"
