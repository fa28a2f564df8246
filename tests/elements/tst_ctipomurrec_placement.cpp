// Where doors and windows fit along a wall: overlap, neighbours, the
// opening-free stretches of a face and the frames' heights.
#include "elements/ctipomurrec.h"

#include <cmath>

#include <QUndoStack>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "documentosenzascena.h"
#include "testfloor.h"
#include "testwall.h"

// Checks where openings may stand on a wall, building the wall anew for each data row. Qt Test
// runs init before a row and cleanup after it, so the floor and document that makeWall and
// addOpening use come from a freshly begun fixture. A test lays a straight wall along x, puts
// openings on it by distance from its first end, and then asks the wall about fit, neighbours,
// free stretches, frame heights or attach points. Rows of numbers drive most of this, with the
// expected answer as their last columns.
class TestWallPlacement : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_fixture.end(); }

    void validateOpening_data();
    void validateOpening();
    void validateSkipsOnlyTheOpeningItself();
    void validateOpeningsDropsThroughTheHistory();
    void leftRight_data();
    void leftRight();
    void openingFreeStretch_data();
    void openingFreeStretch();
    void frameHeights_data();
    void frameHeights();
    void attachPointOnTheNearerFace();

private:
    CTipoMurRec* makeWall(QLineF sceneAxis);
    CTipoAperturaRec* addOpening(CTipoMurRec* wall, double dist, double width);

    FloorFixture m_fixture;
    // Both pointers come from the fixture and are taken again by init for each row, so a test must
    // not keep a wall or an opening from an earlier one.
    Documento* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestWallPlacement::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.document();
}

CTipoMurRec* TestWallPlacement::makeWall(QLineF sceneAxis)
{
    return addTestWall(m_floor, m_w, sceneAxis);
}

// Adds the opening by its distance from the wall's first end, then runs updateOpening so that the
// checks that follow see the wall with its openings brought up to date. The fit is not tested
// here, which lets tests build overlapping or overlong layouts on purpose.
CTipoAperturaRec* TestWallPlacement::addOpening(CTipoMurRec* wall, double dist, double width)
{
    CTipoAperturaRec* opening = wall->addOpeningNew(dist, width, m_w->defaultOpening());
    wall->updateOpening();
    return opening;
}

void TestWallPlacement::validateOpening_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("startOnly");
    QTest::addColumn<bool>("fits");
    // A 300 wall with an opening over [50, 140].
    QTest::newRow("touching the end") << 140.0 << 60.0 << false << true;
    // Shared bounds are allowed: [0, 50] ends exactly where the opening starts, and the row before
    // begins exactly where it ends.
    QTest::newRow("touching the start") << 0.0 << 50.0 << false << true;
    QTest::newRow("start inside") << 130.0 << 60.0 << false << false;
    QTest::newRow("end inside") << 10.0 << 60.0 << false << false;
    QTest::newRow("covering it") << 40.0 << 120.0 << false << false;
    QTest::newRow("the same stretch") << 50.0 << 90.0 << false << false;
    QTest::newRow("same start, shorter") << 50.0 << 30.0 << false << false;
    QTest::newRow("same end, later start") << 100.0 << 40.0 << false << false;
    // A zero width covers no length, yet its position at 60 lies inside [50, 140] and that is
    // enough to refuse it.
    QTest::newRow("inside it, zero wide") << 60.0 << 0.0 << false << false;
    QTest::newRow("up to the wall's end") << 250.0 << 50.0 << false << true;
    QTest::newRow("past the wall's end") << 250.0 << 51.0 << false << false;
    // The lower bound is strict to at least a thousandth of a unit, so a tolerance added to the
    // check has to stay below that.
    QTest::newRow("before the wall") << -0.001 << 10.0 << false << false;
    QTest::newRow("start only: at its end") << 140.0 << 60.0 << true << true;
    // With startOnly the far end is not held against the opening: 10 + 60 = 70 lies inside [50,
    // 140] and still passes, while a start at 100 is refused.
    QTest::newRow("start only: end reaching in") << 10.0 << 60.0 << true << true;
    QTest::newRow("start only: start inside") << 100.0 << 10.0 << true << false;
}

void TestWallPlacement::validateOpening()
{
    QFETCH(double, start);
    QFETCH(double, width);
    QFETCH(bool, startOnly);
    QFETCH(bool, fits);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 300, 0));
    addOpening(wall, 50, 90);
    // The null third argument names no opening to skip, so the one just added counts as an
    // obstacle.
    QCOMPARE(wall->validateOpening(start, width, nullptr, startOnly), fits);
}

void TestWallPlacement::validateSkipsOnlyTheOpeningItself()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 300, 0));
    CTipoAperturaRec* a = addOpening(wall, 50, 90);
    CTipoAperturaRec* b = addOpening(wall, 50, 90);
    // Two openings on one stretch: each stands in the other's way.
    QVERIFY(!wall->validateOpening(50, 90, a, false));
    QVERIFY(!wall->validateOpening(50, 90, b, false));
    // Moves b to [200, 290]. The new distance takes effect for the wall's checks after
    // updateOpening, as it does when an opening is added.
    b->setDist_abs_extr_1(200);
    wall->updateOpening();
    QVERIFY(wall->validateOpening(50, 90, a, false));
    // Skipping a does not skip b: 100 + 120 = 220 reaches past b's start at 200.
    QVERIFY(!wall->validateOpening(100, 120, a, false));
}

void TestWallPlacement::validateOpeningsDropsThroughTheHistory()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 300, 0));
    CTipoAperturaRec* keep = addOpening(wall, 20, 60);
    CTipoAperturaRec* overlapping = addOpening(wall, 50, 60);
    // 260 + 60 = 320 runs past the wall's end at 300, so this one has to go for its own sake and
    // not for an overlap.
    CTipoAperturaRec* beyond = addOpening(wall, 260, 60);
    QUndoStack* stack = m_w->getUndoStack();
    stack->clear();
    // The macro gathers whatever validateOpenings pushes into one step, which is why a single undo
    // further down brings both dropped openings back.
    stack->beginMacro(QStringLiteral("test"));
    wall->validateOpenings();
    stack->endMacro();
    // The first of two overlapping ones is tested first and gives way.
    QCOMPARE(wall->getListOpening(), QVector<CTipoAperturaRec*>({overlapping}));
    // A dropped opening is marked and hidden but stays allocated, since undo has to put the same
    // object back.
    QVERIFY(keep->deleted() && !keep->isVisible());
    QVERIFY(beyond->deleted());
    // With keep gone, no opening stands before this one and the relative distance is measured from
    // the wall's start.
    QCOMPARE(overlapping->dist_extr_1(), 50.0);
    stack->undo();
    QCOMPARE(wall->getListOpening(), QVector<CTipoAperturaRec*>({keep, overlapping, beyond}));
    QVERIFY(keep->isVisible() && beyond->isVisible());
    // The relative distance runs from the end of the opening before: keep ends at 20 + 60 = 80, so
    // 50 - 80 = -30. Negative means overlap.
    QCOMPARE(overlapping->dist_extr_1(), 50.0 - 80.0);
}

// Expected values are indexes into the wall's openings, -1 for no neighbour. An opening that
// contains x is neither left nor right of it: at 50, inside [20, 80], the left is -1 and the right
// is 1.
void TestWallPlacement::leftRight_data()
{
    QTest::addColumn<QList<double>>("openings"); // start, width pairs
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::newRow("no openings") << QList<double>() << 100.0 << -1 << -1;
    QTest::newRow("between two") << QList<double>({20, 60, 200, 50}) << 100.0 << 0 << 1;
    QTest::newRow("inside the first") << QList<double>({20, 60, 200, 50}) << 50.0 << -1 << 1;
    QTest::newRow("inside the second") << QList<double>({20, 60, 200, 50}) << 220.0 << 0 << -1;
    QTest::newRow("after all") << QList<double>({20, 60, 200, 50}) << 290.0 << 1 << -1;
    QTest::newRow("before all") << QList<double>({20, 60, 200, 50}) << 10.0 << -1 << 0;
    QTest::newRow("three, middle gap") << QList<double>({10, 20, 50, 20, 150, 20}) << 100.0 << 1 << 2;
}

void TestWallPlacement::leftRight()
{
    QFETCH(QList<double>, openings);
    QFETCH(double, x);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 300, 0));
    for (int i = 0; i + 1 < openings.size(); i += 2)
        addOpening(wall, openings.at(i), openings.at(i + 1));
    // 7 is no answer any row expects, so an output the call leaves unwritten shows up, also on a
    // wall without openings.
    int left = 7, right = 7;
    wall->getLeftRightOpening(x, left, right);
    QTEST(left, "left");
    QTEST(right, "right");
}

void TestWallPlacement::openingFreeStretch_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("onBack");
    QTest::addColumn<double>("mitre");
    QTest::addColumn<bool>("free");
    // A wall of 400 along x, 30 thick, an opening over [100, 190]; a and b
    // are the points' distances along the axis from the first end. mitre
    // moves the first end's corners along the axis as a corner joint does:
    // the front face then starts that far before the first end, the back
    // face that far after it.
    QTest::newRow("either side of it") << 50.0 << 300.0 << true << 0.0 << false;
    QTest::newRow("both before it") << 10.0 << 90.0 << true << 0.0 << true;
    QTest::newRow("at the stretch bounds") << 0.0 << 100.0 << true << 0.0 << true;
    QTest::newRow("from its end on") << 190.0 << 400.0 << true << 0.0 << true;
    QTest::newRow("front, either side") << 50.0 << 300.0 << false << 0.0 << false;
    QTest::newRow("front, both after") << 250.0 << 380.0 << false << 0.0 << true;
    // Measured from the front's own corner at -15 these points are at 95 and 110, which would
    // straddle the opening's start at 100. The row passes when the offset is taken off again.
    QTest::newRow("corner, front before it") << 80.0 << 95.0 << false << 15.0 << true;
    QTest::newRow("corner, front on its end") << 185.0 << 195.0 << false << 15.0 << false;
    QTest::newRow("corner, front from the corner") << -15.0 << 100.0 << false << 15.0 << true;
    QTest::newRow("corner, back before it") << 20.0 << 95.0 << true << 15.0 << true;
    QTest::newRow("corner, back on its end") << 185.0 << 195.0 << true << 15.0 << false;
    // The opposite shift: from the back's corner at 15 the first point is at 177, inside [100,
    // 190], though along the axis it is past the opening.
    QTest::newRow("corner, back past its end") << 192.0 << 300.0 << true << 15.0 << true;
}

void TestWallPlacement::openingFreeStretch()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, onBack);
    QFETCH(double, mitre);
    QFETCH(bool, free);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    addOpening(wall, 100, 90);
    if (mitre != 0) {
        // The front ends and the back begins at the wall's first end, and the right side joins the
        // two. Its points are moved to the same corners so that the outline stays closed.
        wall->setLineScenePoint(CTipoMurRec::kFront, 1, QPointF(-mitre, 15));
        wall->setLineScenePoint(CTipoMurRec::kBack, 0, QPointF(mitre, -15));
        wall->setLineScenePoint(CTipoMurRec::kRight, 0, QPointF(-mitre, 15));
        wall->setLineScenePoint(CTipoMurRec::kRight, 1, QPointF(mitre, -15));
    }
    // Works out the end offsets again from the moved corners. It has to run before
    // checkWallForOpenings, and the next check makes sure the offset is the one the row asked for,
    // 0 without a mitre.
    wall->CalcolaOffsetEstremi();
    QCOMPARE(wall->offsetApertura1(), mitre);
    // The points on the face, at their distances along the axis.
    const QLineF face = onBack ? wall->lineScene(CTipoMurRec::kBack) : wall->lineScene(CTipoMurRec::kFront);
    // The faces must still be parallel to the axis, because one y is used for both points below.
    QVERIFY(std::fabs(face.y1() - face.y2()) < 1e-9);
    QCOMPARE(wall->checkWallForOpenings(QPointF(a, face.y1()), QPointF(b, face.y1()), onBack), free);
}

void TestWallPlacement::frameHeights_data()
{
    QTest::addColumn<bool>("door");
    QTest::addColumn<double>("level");
    // The base that counts is 10, not 20: 10 + 5 = 15 for the door and 10 + 85 = 95 for the
    // window.
    QTest::newRow("door on its threshold") << true << 15.0;
    QTest::newRow("window on its sill") << false << 95.0;
}

void TestWallPlacement::frameHeights()
{
    QFETCH(bool, door);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    wall->setQuotaP(20, 10);
    CTipoAperturaRec* opening = addOpening(wall, 100, 90);
    // Threshold and sill are both set in either row, so taking the wrong one for the kind of
    // opening gives a wrong level.
    opening->setPortaSI(door);
    opening->setSoglia(5);
    opening->setDavanzale(85);
    auto* frame = new CTipoInfissoRec(opening, m_w);
    opening->setInfisso(frame);
    auto* object = new CTipoObjRec(frame, m_w);
    frame->setIdOggetto(object);
    // An opening without a frame object is left alone.
    CTipoAperturaRec* bare = addOpening(wall, 250, 90);
    bare->setInfisso(new CTipoInfissoRec(bare, m_w));
    wall->aggiornaQuotaInfissi();
    QTEST(object->quotaElemento(), "level");
}

// The probe's direction decides the face: swapping its two ends on the same vertical line moves
// the result from one side of the axis to the other.
void TestWallPlacement::attachPointOnTheNearerFace()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    // Distance from the axis to a face. The same value is expected on both sides, so the wall must
    // have its axis in the middle.
    const double half = wall->spessP(0);
    QPointF out;
    // A probe from above down to below: it meets the face nearer its end.
    QVERIFY(wall->findAttachPoint(QPointF(100, -200), QPointF(100, 200), out));
    QCOMPARE(out, QPointF(100, half));
    QVERIFY(wall->findAttachPoint(QPointF(100, 200), QPointF(100, -200), out));
    QCOMPARE(out, QPointF(100, -half));
    // Along the wall both faces are parallel to the probe.
    QVERIFY(!wall->findAttachPoint(QPointF(-50, 0), QPointF(-10, 0), out));
}

QTEST_MAIN(TestWallPlacement)
#include "tst_ctipomurrec_placement.moc"
