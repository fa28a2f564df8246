// Grips and measurement labels of polygons, dragging, reordering and
// deleting vertices, and re-anchoring a polygon on its first vertex.
#include "elements/ctiposolspezrec.h"

#include <cmath>

#include <QGraphicsScene>
#include <QUndoStack>
#include <QtTest>

#include "document/documento.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"
#include "scene/deletecommand.h"
#include "testfloor.h"

namespace {

// The corners run from (x, y) along x, then along y, then back, and the first is not repeated at
// the end: make() says separately whether the outline closes. Tests rely on this order when they
// name a corner by number, as with corner 2 of square(0, 0, 100), which is (100, 100).
QPolygonF square(qreal x, qreal y, qreal side)
{
    return QPolygonF(
        {QPointF(x, y), QPointF(x + side, y), QPointF(x + side, y + side), QPointF(x, y + side)});
}

// Vertex 0 lies at (radius, 0) and the rest follow at equal angles. No two vertices coincide, so a
// point alone tells which vertex it was.
QPolygonF regular(int n, qreal radius)
{
    QPolygonF out;
    for (int i = 0; i < n; ++i) {
        const qreal a = 2 * M_PI * i / n;
        out.append(QPointF(radius * std::cos(a), radius * std::sin(a)));
    }
    return out;
}

// Looks at direct children alone, so a hole's grips are not counted with those of the outline
// around it. qgraphicsitem_cast compares type() values, so T has to declare its own Type.
template <typename T>
QList<T*> childrenOf(const QGraphicsItem* item)
{
    QList<T*> out;
    for (QGraphicsItem* child : item->childItems()) {
        if (auto* c = qgraphicsitem_cast<T*>(child))
            out.append(c);
    }
    return out;
}

// Sorted, so the order in which labels were added does not matter. Duplicates stay in the list,
// and a label built twice therefore fails the comparison.
QList<int> labelIndexes(const QGraphicsItem* item)
{
    QList<int> out;
    for (LabelGraphics* label : childrenOf<LabelGraphics>(item))
        out.append(label->index());
    std::sort(out.begin(), out.end());
    return out;
}

// Index 0 is the general label. Index i belongs to the side from vertex i - 1 to vertex i, and the
// closing side of n vertices has index n. Returns null when there is no such label.
LabelGraphics* labelOf(const QGraphicsItem* item, int index)
{
    for (LabelGraphics* label : childrenOf<LabelGraphics>(item)) {
        if (label->index() == index)
            return label;
    }
    return nullptr;
}

// Both ends are included: range(0, 4) holds five numbers, the general label and the four sides of
// a square.
QList<int> range(int from, int to)
{
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out.append(i);
    return out;
}

// The tolerance absorbs the rounding left by a turn of the element, whose sines and cosines keep
// mapped points from coming back bit for bit.
bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6;
}

} // namespace

// Each test function, and each data row, runs between its own init() and cleanup(), so it starts
// on a new floor and makes its polygons there with make().
class TestPolygonGrips : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void segmentLabels_data();
    void segmentLabels();
    void labelTexts();
    void updateBuildsMissingLabels();
    void labelsReadUpright_data();
    void labelsReadUpright();
    void gripsOfOutlineAndHoles();
    void updateHandlesDropsGripsOfLostVertices();
    void vertexOrder_data();
    void vertexOrder();
    void vertexOrderRoundTrip();
    void deleteVertices_data();
    void deleteVertices();
    void deleteRebuildsLabels();
    void deletingGripsIsOneUndoStep();
    void followingGripDoesNotSnap();
    void roofHeightsFollowADraggedVertex();
    void reanchorKeepsScenePlaces();

private:
    CTipoSolSpezRec* make(const QPolygonF& vertices, bool closed = true);

    FloorFixture m_fixture{FloorFixture::SenzaScena};
    // Set by init() for the test about to run; a pointer kept from an earlier test must not be
    // used.
    CTipoLucRec* m_floor = nullptr;
};

void TestPolygonGrips::init()
{
    m_floor = m_fixture.begin();
}

void TestPolygonGrips::cleanup()
{
    m_fixture.end();
}

// The polygon becomes a child of the floor, which is how a test finds it again among the floor's
// children. The tests never delete what they get from here.
CTipoSolSpezRec* TestPolygonGrips::make(const QPolygonF& vertices, bool closed)
{
    auto* p = new CTipoSolSpezRec(vertices, m_floor);
    p->setMyDocument(m_fixture.document());
    p->setChiuso(closed);
    return p;
}

// A closed square has four sides and so labels 0 to 4; left open it loses the closing side and
// label 4.
void TestPolygonGrips::segmentLabels_data()
{
    QTest::addColumn<QPolygonF>("vertices");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("smoothed");
    QTest::addColumn<QList<int>>("indexes");
    QTest::newRow("closed square") << square(0, 0, 100) << true << false << range(0, 4);
    QTest::newRow("open square") << square(0, 0, 100) << false << false << range(0, 3);
    // These two rows fix the limit from both sides: with 100 vertices each side still has its
    // label, with 101 the general label alone is left.
    QTest::newRow("100 vertices") << regular(100, 500) << true << false << range(0, 100);
    QTest::newRow("101 vertices") << regular(101, 500) << true << false << QList<int>{0};
    QTest::newRow("smoothed") << square(0, 0, 100) << true << true << QList<int>{0};
}

void TestPolygonGrips::segmentLabels()
{
    QFETCH(QPolygonF, vertices);
    QFETCH(bool, closed);
    QFETCH(bool, smoothed);
    QFETCH(QList<int>, indexes);
    CTipoSolSpezRec* p = make(vertices, closed);
    // The smoothed path has to be built before the labels are asked for, as the row expects the
    // side labels to be left out because of it.
    if (smoothed) {
        p->setArrotonda(true);
        p->createSmothedPath();
    }
    p->addLabels();
    QCOMPARE(labelIndexes(p), indexes);
    // Refreshing never adds what the limits left out.
    p->updateLabels();
    QCOMPARE(labelIndexes(p), indexes);
}

void TestPolygonGrips::labelTexts()
{
    Documento* w = m_fixture.document();
    // A right triangle with whole sides: 300, 400 and a closing side of 500. The perimeter is 1200
    // and the area 300 * 400 / 2 = 60000, so the expected texts come from round numbers.
    CTipoSolSpezRec* p = make(QPolygonF({QPointF(0, 0), QPointF(300, 0), QPointF(300, 400)}));
    p->addLabels();
    // Expected lengths go through the document's own formatter, so the test does not depend on the
    // decimals or units it is set to.
    MyFormatter* length = w->FormatLunghezza();
    QCOMPARE(labelOf(p, 1)->toPlainText(), length->formatReal(300));
    QCOMPARE(labelOf(p, 2)->toPlainText(), length->formatReal(400));
    QCOMPARE(labelOf(p, 3)->toPlainText(), length->formatReal(500));
    const QString general = labelOf(p, 0)->toPlainText();
    // A closed outline's length runs round it, like its perimeter.
    QCOMPARE(general, QStringLiteral("Lunghezza: ") + length->formatReal(1200)
                          + QStringLiteral("\nPerimetro: ") + length->formatReal(1200)
                          + QStringLiteral("\nArea     : ") + w->FormatArea()->formatReal(60000));
    QCOMPARE(labelOf(p, 0)->pos(), p->boundingRect().topRight());
    // Labels are parts of the polygon: never picked on their own.
    QVERIFY(!(labelOf(p, 2)->flags() & QGraphicsItem::ItemIsSelectable));
}

void TestPolygonGrips::updateBuildsMissingLabels()
{
    // make() builds no labels, so this refresh starts from none and has to create the whole set,
    // the general one included.
    CTipoSolSpezRec* p = make(square(0, 0, 100));
    QVERIFY(childrenOf<LabelGraphics>(p).isEmpty());
    p->updateLabels();
    QCOMPARE(labelIndexes(p), range(0, 4));
    p->removeAllLabel();
    QVERIFY(childrenOf<LabelGraphics>(p).isEmpty());
}

void TestPolygonGrips::labelsReadUpright_data()
{
    QTest::addColumn<qreal>("segmentAngle");
    QTest::addColumn<bool>("turned");
    // A bare two-vertex outline counts as clockwise: the label's rotation
    // is 180 minus the segment's angle, and it is turned over when that lies
    // strictly between 89 and 269.
    QTest::newRow("rotation 180") << 0.0 << true;
    // The angle is that of the segment and the row's name gives the resulting rotation: 180 - 180
    // = 0 here.
    QTest::newRow("rotation 0") << 180.0 << false;
    QTest::newRow("rotation 100") << 80.0 << true;
    QTest::newRow("rotation 80") << 100.0 << false;
    // The two limits themselves, 180 - 91 = 89 and 180 - 271 = -91, or 269, do not turn the label.
    // A comparison that took them in would fail here and in the next row.
    QTest::newRow("rotation exactly 89") << 91.0 << false;
    QTest::newRow("rotation exactly 269") << 271.0 << false;
    QTest::newRow("rotation 260") << 280.0 << true;
    // 180 - 269 is -89, the same as 271, just past the upper limit.
    QTest::newRow("rotation 271") << 269.0 << false;
}

void TestPolygonGrips::labelsReadUpright()
{
    QFETCH(qreal, segmentAngle);
    QFETCH(bool, turned);
    QLineF line(QPointF(0, 0), QPointF(100, 0));
    // setAngle() keeps the first point and the length of 100 and moves the second point. QLineF
    // counts angles counter-clockwise on screen.
    line.setAngle(segmentAngle);
    // The vector is spelled out because two bare points in braces could also stand for the corners
    // of a QRectF, from which a QPolygonF can be built too.
    CTipoSolSpezRec* p = make(QPolygonF(QVector<QPointF>{line.p1(), line.p2()}), false);
    p->addLabels();
    // The expected angles hold for an outline counted as clockwise, so that is checked before the
    // label is measured.
    QVERIFY(p->orarioPoligono());
    LabelGraphics* label = labelOf(p, 1);
    QVERIFY(label);
    // Unturned, the label's x axis runs at minus the rotation.
    const QTransform t = label->transform();
    // Maps a unit step along x to find where the text runs. Taking the difference of two mapped
    // points leaves the label's offset out of the angle.
    const QLineF axis(t.map(QPointF(0, 0)), t.map(QPointF(1, 0)));
    // Adding 720 keeps the value positive, since fmod keeps the sign of its first argument. A
    // segment at 80 gives 620, hence 260, which is minus the rotation of 100.
    const qreal unturned = std::fmod(segmentAngle - 180 + 720, 360);
    const qreal diff = std::fmod(std::abs(axis.angle() - unturned) + 360, 360);
    // The text must lie along the segment, either way round. A difference close to 360 is the same
    // as 0: it appears when rounding puts one angle just below a full turn and the other at zero.
    QVERIFY2(std::abs(diff) < 1e-6 || std::abs(diff - 180) < 1e-6 || std::abs(diff - 360) < 1e-6,
             qPrintable(QString::number(diff)));
    QCOMPARE(std::abs(diff - 180) < 1e-6, turned);
}

// One call on the outer polygon must build, rebuild and remove the grips of the hole as well. Each
// grip is a child of the polygon whose vertex it marks, so its position is in that polygon's
// coordinates.
void TestPolygonGrips::gripsOfOutlineAndHoles()
{
    CTipoSolSpezRec* outer = make(square(0, 0, 400));
    CTipoSolSpezRec* hole = make(QPolygonF({QPointF(100, 100), QPointF(200, 100), QPointF(150, 200)}));
    outer->addHole(hole);
    outer->addHandles();
    const QList<RectHandle*> own = childrenOf<RectHandle>(outer);
    const QList<RectHandle*> inHole = childrenOf<RectHandle>(hole);
    QCOMPARE(own.size(), 4);
    QCOMPARE(inHole.size(), 3);
    for (RectHandle* grip : own) {
        QCOMPARE(grip->pos(), outer->polygon().at(grip->index()));
        QCOMPARE(grip->zValue(), 10000.0);
        // Comparing two truth values checks both directions: grip 0 has the origin colour and no
        // other grip has it.
        QCOMPARE(grip->pen().color() == handleOriginColor, grip->index() == 0);
    }
    for (RectHandle* grip : inHole)
        QCOMPARE(grip->pos(), hole->polygon().at(grip->index()));
    // The total counts the outline's own four grips and leaves out the three of the hole.
    QCOMPARE(outer->totalHandles(), 4);
    QVERIFY(outer->handles_exist());
    // Rebuilding does not pile grips up.
    outer->addHandles();
    QCOMPARE(childrenOf<RectHandle>(outer).size(), 4);
    QCOMPARE(childrenOf<RectHandle>(hole).size(), 3);
    outer->removeAllHandles();
    QVERIFY(!outer->handles_exist());
    QVERIFY(childrenOf<RectHandle>(hole).isEmpty());
}

void TestPolygonGrips::updateHandlesDropsGripsOfLostVertices()
{
    CTipoSolSpezRec* p = make(square(0, 0, 100));
    p->addHandles();
    QPolygonF v = square(10, 10, 50);
    // Three vertices remain for four grips. Grip 3 has lost its vertex and must go, while grips 0
    // to 2 move to the new coordinates.
    v.removeLast();
    p->setPolygon(v);
    p->updateHandles();
    const QList<RectHandle*> grips = childrenOf<RectHandle>(p);
    QCOMPARE(grips.size(), 3);
    for (RectHandle* grip : grips)
        QCOMPARE(grip->pos(), v.at(grip->index()));
}

// Going backwards makes old vertex 1 the first, so heights 1, 2, 3 become 2, 3, 1. Going forwards
// brings the last vertex to the front and gives 3, 1, 2.
void TestPolygonGrips::vertexOrder_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QVector<qreal>>("heights");
    QTest::addColumn<int>("firstWas");
    QTest::newRow("backwards") << false << QVector<qreal>{2, 3, 1} << 1;
    QTest::newRow("forwards") << true << QVector<qreal>{3, 1, 2} << 2;
}

void TestPolygonGrips::vertexOrder()
{
    QFETCH(bool, forward);
    QFETCH(QVector<qreal>, heights);
    QFETCH(int, firstWas);
    const QPolygonF v({QPointF(0, 0), QPointF(100, 0), QPointF(50, 80)});
    CTipoSolSpezRec* p = make(v);
    p->setComplanare(false);
    // Each vertex has a different height, so heights that did not travel with their vertices would
    // show.
    p->mz = {1, 2, 3};
    p->addHandles();
    if (forward)
        p->scorriVerticiPiu();
    else
        p->scorriVerticiMeno();
    QCOMPARE(p->polygon().at(0), v.at(firstWas));
    QCOMPARE(p->mz, heights);
    for (RectHandle* grip : childrenOf<RectHandle>(p))
        QCOMPARE(grip->pos(), p->polygon().at(grip->index()));
}

void TestPolygonGrips::vertexOrderRoundTrip()
{
    const QPolygonF v = square(0, 0, 100);
    CTipoSolSpezRec* p = make(v);
    p->setComplanare(false);
    p->mz = {1, 2, 3, 4};
    // The first call turns the heights into 2, 3, 4, 1 and the second must bring back 1, 2, 3, 4
    // along with the vertices.
    p->scorriVerticiMeno();
    p->scorriVerticiPiu();
    QCOMPARE(p->polygon(), v);
    QCOMPARE(p->mz, QVector<qreal>({1, 2, 3, 4}));
}

void TestPolygonGrips::deleteVertices_data()
{
    QTest::addColumn<QVector<quint64>>("marked");
    QTest::addColumn<QList<int>>("kept");
    // Indexes name the vertices as they were before the deletion.
    QTest::newRow("two of six") << QVector<quint64>{1, 3} << QList<int>{0, 2, 4, 5};
    // The order of the marks must not matter. Removing 1 and then 3 from the already shortened
    // list would take away old vertex 4 instead of 3.
    QTest::newRow("in falling order") << QVector<quint64>{3, 1} << QList<int>{0, 2, 4, 5};
    // Three vertices are left, the fewest a deletion may leave.
    QTest::newRow("three of six") << QVector<quint64>{0, 5, 2} << QList<int>{1, 3, 4};
    // Two vertices would be left, too few for a polygon, so the whole deletion is refused and all
    // six stay.
    QTest::newRow("four of six") << QVector<quint64>{0, 1, 2, 3} << range(0, 5);
}

void TestPolygonGrips::deleteVertices()
{
    QFETCH(QVector<quint64>, marked);
    QFETCH(QList<int>, kept);
    const QPolygonF v = regular(6, 100);
    CTipoSolSpezRec* p = make(v);
    // Each height equals the index of its vertex, so the heights left over name the vertices they
    // belong to.
    p->mz = {0, 1, 2, 3, 4, 5};
    p->vertexList = marked;
    p->deletePoligonVertex();
    QCOMPARE(p->polygon().size(), kept.size());
    for (int i = 0; i < kept.size(); ++i) {
        QCOMPARE(p->polygon().at(i), v.at(kept.at(i)));
        QCOMPARE(p->mz.at(i), qreal(kept.at(i)));
    }
}

void TestPolygonGrips::deleteRebuildsLabels()
{
    CTipoSolSpezRec* p = make(regular(6, 100));
    p->addLabels();
    QCOMPARE(labelIndexes(p), range(0, 6));
    p->vertexList = {2};
    p->deletePoligonVertex();
    // No label of a side that is gone stays behind.
    QCOMPARE(labelIndexes(p), range(0, 5));
    // No grips were asked for before the deletion, so these five were built by it, one for each
    // vertex left.
    QCOMPARE(childrenOf<RectHandle>(p).size(), 5);
    QCOMPARE(p->selectionPolygon(), p->polygon());
}

// Deleting grips leaves the polygon itself untouched: it is hidden and a second one, with the
// remaining vertices and the same properties, is shown in its place. Undo swaps the two back.
void TestPolygonGrips::deletingGripsIsOneUndoStep()
{
    Documento* w = m_fixture.document();
    const QPolygonF v = regular(5, 100);
    CTipoSolSpezRec* p = make(v);
    p->setSelectableMovable();
    p->setCategoria(3);
    p->setTipoDiComputazione(TipoComputazione(2));
    p->setCodice(QStringLiteral("S9"));
    p->addHandles();
    QList<QGraphicsItem*> marked;
    for (RectHandle* grip : childrenOf<RectHandle>(p)) {
        if (grip->index() == 1 || grip->index() == 3)
            marked.append(grip);
    }
    // push() runs the command at once, so the result can be checked straight away.
    w->undoStack->push(new DeleteCommand(marked));
    QVERIFY(!p->isVisible());
    CTipoSolSpezRec* shown = nullptr;
    // The hidden original is still a child of the floor, so the replacement is found as the
    // visible polygon that is not p.
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* c = qgraphicsitem_cast<CTipoSolSpezRec*>(child);
        if (c && c != p && c->isVisible())
            shown = c;
    }
    QVERIFY(shown);
    QCOMPARE(shown->polygon(), QPolygonF(QVector<QPointF>{v.at(0), v.at(2), v.at(4)}));
    QCOMPARE(shown->categoria(), short(3));
    QCOMPARE(int(shown->tipoDiComputazione()), 2);
    QCOMPARE(shown->codice(), QStringLiteral("S9"));
    w->undoStack->undo();
    QVERIFY(p->isVisible());
    QVERIFY(!shown->isVisible());
    QCOMPARE(p->polygon(), v);
}

void TestPolygonGrips::followingGripDoesNotSnap()
{
    CTipoSolSpezRec* p = make(square(0, 0, 100));
    p->setPos(1000, 1000);
    p->addHandles();
    RectHandle* grip = nullptr;
    for (RectHandle* g : childrenOf<RectHandle>(p)) {
        if (g->index() == 2)
            grip = g;
    }
    QVERIFY(grip);
    QVERIFY(!grip->canMove());
    p->addLabels();
    // The new position is given in scene coordinates. With the polygon at (1000, 1000), (1150.3,
    // 1170.7) becomes (150.3, 170.7) in its own, and the fractions would be lost if the point were
    // snapped to a grid.
    p->handlePositionChange(QPointF(), QPointF(1150.3, 1170.7), grip);
    QCOMPARE(p->polygon().at(2), QPointF(150.3, 170.7));
    QCOMPARE(grip->pos(), QPointF(150.3, 170.7));
    QCOMPARE(p->selectionPolygon(), p->polygon());
    // Label 2 measures the side from vertex 1, still at (100, 0), to the dragged vertex, so its
    // text must follow the drag.
    QCOMPARE(labelOf(p, 2)->toPlainText(),
             m_fixture.document()->FormatLunghezza()->formatReal(QLineF(100, 0, 150.3, 170.7).length()));
}

void TestPolygonGrips::roofHeightsFollowADraggedVertex()
{
    CTipoSolSpezRec* roof = make(square(0, 0, 100));
    roof->setTipo3D(tetto);
    roof->pendenzaSol = 45;
    roof->setComplanare(true);
    roof->calcolaAltezzeVertici();
    // At a slope of 45 the height grows by as much as the distance, so a vertex dragged to 300
    // from the side along y = 0 must rise to 300.
    roof->updateCustomItem(2, QPointF(100, 300));
    QVERIFY(std::abs(roof->mz.at(2) - 300) < 1e-9);
    // A slab keeps its free heights.
    CTipoSolSpezRec* slab = make(square(0, 0, 100));
    slab->setTipo3D(solaio);
    slab->mz = {0, 0, 5, 5};
    slab->updateCustomItem(2, QPointF(100, 300));
    QCOMPARE(slab->mz, QVector<qreal>({0, 0, 5, 5}));
}

void TestPolygonGrips::reanchorKeepsScenePlaces()
{
    // Vertex 0 starts at (50, 60), away from the element's origin, so that re-anchoring has
    // something to move.
    CTipoSolSpezRec* outer = make(square(50, 60, 400));
    outer->setPos(200, 100);
    // Rotations live in the element's transform.
    outer->setTransform(QTransform().rotate(30));
    CTipoSolSpezRec* hole = make(square(0, 0, 50));
    hole->setPos(350, 300);
    outer->addHole(hole);
    const QPolygonF outline = outer->mapToScene(outer->polygon());
    const QPolygonF holeOutline = hole->mapToScene(hole->polygon());
    // The origin moves to vertex 0 and the vertices and the hole shift back by as much. The shift
    // has to pass through the rotation: (50, 60) turned by 30 is about (13.3, 77.0), which takes
    // the position from (200, 100) to about (213.3, 177.0), not to (250, 160).
    outer->aggiornaPos();
    const QPolygonF after = outer->mapToScene(outer->polygon());
    for (int i = 0; i < outline.size(); ++i)
        QVERIFY(near(after.at(i), outline.at(i)));
    const QPolygonF holeAfter = hole->mapToScene(hole->polygon());
    for (int i = 0; i < holeOutline.size(); ++i)
        QVERIFY(near(holeAfter.at(i), holeOutline.at(i)));
    // Holds when vertex 0 has become the local origin, as the origin of an item maps to its
    // position in the parent.
    QVERIFY(near(outer->mapToParent(outer->polygon().at(0)), outer->pos()));
    QCOMPARE(outer->selectionPolygon(), outer->polygon());
}

// The class is declared in a source file, so the moc output has to be included here for its
// meta-object to be linked.
QTEST_MAIN(TestPolygonGrips)
#include "tst_ctiposolspezrec_grips.moc"
