// Doors and windows put into walls with the opening tool: where each
// placement rule starts them and how wide, and what the release keeps.
#include <QGraphicsSceneMouseEvent>
#include <QUndoStack>
#include <QtTest>

#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "mainwindow.h"
#include "modalanswer.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testfloor.h"

namespace {

using Stretches = QList<QPair<double, double>>;

} // namespace

// Two kinds of test share this class: placementRules asks Scene::posizioneNuovaApertura directly
// for a start and a width, while the others press, drag and release on the scene and then read the
// wall's openings and the undo stack. Qt Test runs init and cleanup around each data row as well,
// so one row does not build on another.
class TestOpeningPlacement : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void placementRules_data();
    void placementRules();
    void fixedWidthIsOneStep();
    void mouseWidthFollowsTheDrag();
    void pressOnAnOpeningPlacesNothing();
    void wallOfAnotherFloorTakesNothing();
    void refusedPlaceIsSaid();
    void releaseRefusesAnOverlap_data();
    void releaseRefusesAnOverlap();
    void twoClickInsertion();

private:
    CTipoMurRec* makeWall(CTipoLucRec* floor, double length);
    CTipoAperturaRec* addOpening(CTipoMurRec* wall, double dist, double width);
    Stretches stretches(CTipoMurRec* wall) const;

    FloorFixture m_fixture{true};
    // Both pointers are fetched from m_fixture by init for each run; nothing in this class deletes
    // them.
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestOpeningPlacement::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    quietDrawingWindow(*m_w);
    m_w->scene()->setMode(kDrawOpening);
    CTipoAperturaRec* def = m_w->defaultOpening();
    // These three numbers enter the expected results: a start of 30 near the first end is the
    // wall's allowance of 10 plus this 20.
    def->setDist_abs_extr_1(20);
    def->setLarghezza(90);
    def->setDist_extr_1(15);
}

void TestOpeningPlacement::cleanup()
{
    // mouseWidthFollowsTheDrag and twoClickInsertion set no rule of their own, so a rule left
    // behind on the same window would change what they measure.
    m_w->gPOX.tipoTracciamentoPorFin = kPFconMouse;
    // twoClickInsertion stops with its second click still awaited, so the mode has to be put back
    // before the fixture ends.
    m_w->scene()->setMode(kNoMode);
    m_fixture.end();
}

// The axis runs along the x axis from the origin, so a scene x is also a distance along the wall:
// a press at x 150 can be compared directly with a start of 150.
CTipoMurRec* TestOpeningPlacement::makeWall(CTipoLucRec* floor, double length)
{
    auto* wall = new CTipoMurRec(floor, m_w);
    wall->setAxe(QPointF(0, 0), QPointF(length, 0));
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    wall->setSelectableMovable();
    wall->CalcolaOffsetEstremi();
    return wall;
}

// Goes straight to the wall instead of through the mouse, and pushes no undo step:
// pressOnAnOpeningPlacesNothing adds one this way and still expects a count of 0.
CTipoAperturaRec* TestOpeningPlacement::addOpening(CTipoMurRec* wall, double dist, double width)
{
    CTipoAperturaRec* opening = wall->addOpeningNew(dist, width, m_w->defaultOpening());
    wall->updateOpening();
    return opening;
}

// Start and width in the wall's list order. The pairs are compared exactly, so a width that comes
// from a drag is checked apart, with a tolerance.
Stretches TestOpeningPlacement::stretches(CTipoMurRec* wall) const
{
    Stretches out;
    for (CTipoAperturaRec* o : wall->getListOpening())
        out.append({o->dist_abs_extr_1(), o->larghezza()});
    return out;
}

void TestOpeningPlacement::placementRules_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<Stretches>("existing");
    QTest::addColumn<double>("click");
    QTest::addColumn<double>("dist");
    QTest::addColumn<double>("larg");
    // A wall of 400 whose faces start 10 after its first end and stop 6
    // before its second; default opening: distance 20, width 90, gap 15.
    const Stretches none;
    const Stretches before{{20, 60}};
    const Stretches around{{20, 60}, {300, 50}};
    // This rule settles only the start; the width of 0 is left for the drag to fill.
    QTest::newRow("mouse") << int(kPFconMouse) << none << 150.0 << 150.0 << 0.0;
    QTest::newRow("unknown rule") << 9 << none << 150.0 << 150.0 << 0.0;
    // From the near end 10 + 20 = 30, from the far one 400 - 6 - 20 = 374, and past the opening
    // that ends at 80, 80 + 20 = 100.
    QTest::newRow("distance, near the first end") << int(kPFdistanzaFissa) << none << 100.0 << 30.0 << 0.0;
    QTest::newRow("distance, near the second end") << int(kPFdistanzaFissa) << none << 300.0 << 374.0 << 0.0;
    QTest::newRow("distance, after an opening") << int(kPFdistanzaFissa) << before << 120.0 << 100.0 << 0.0;
    QTest::newRow("width") << int(kPFlarghezzaFissa) << none << 150.0 << 160.0 << 90.0;
    // The first end's allowance is not added past an opening.
    QTest::newRow("width, after an opening") << int(kPFlarghezzaFissa) << before << 150.0 << 150.0 << 90.0;
    QTest::newRow("width and distance") << int(kPFlargEdistFisse) << none << 100.0 << 30.0 << 90.0;
    // On the far side the distance fixes the opening's end, so the width is taken off as well: 374
    // - 90 = 284.
    QTest::newRow("width and distance, far side") << int(kPFlargEdistFisse) << none << 300.0 << 284.0 << 90.0;
    // The width is twice the 20 between the click and the axis middle at 200, laid around 202, the
    // middle of the faces' 10 to 394: 202 - 20 = 182.
    QTest::newRow("centred, before the middle") << int(kPFcentrataSuMuro) << none << 180.0 << 182.0 << 40.0;
    QTest::newRow("centred, after the middle") << int(kPFcentrataSuMuro) << none << 220.0 << 182.0 << 40.0;
    QTest::newRow("centred width") << int(kPFcentrataLargFissa) << none << 100.0 << 157.0 << 90.0;
    // The free stretch is now 80 to 394 with its middle at 237, and half the width comes off: 237
    // - 45 = 192.
    QTest::newRow("centred width, after an opening")
        << int(kPFcentrataLargFissa) << before << 100.0 << 192.0 << 90.0;
    QTest::newRow("centred distances") << int(kPFcentrataDistFissa) << none << 100.0 << 25.0 << 354.0;
    // From the end of the opening before, not from the wall's end.
    QTest::newRow("centred distances, after an opening")
        << int(kPFcentrataDistFissa) << before << 150.0 << 95.0 << 284.0;
    // The gap of 15 is kept at both ends: from 80 + 15 = 95 to 300 - 15 = 285, a width of 190.
    QTest::newRow("centred distances, between two")
        << int(kPFcentrataDistFissa) << around << 200.0 << 95.0 << 190.0;
}

void TestOpeningPlacement::placementRules()
{
    QFETCH(int, rule);
    QFETCH(Stretches, existing);
    QFETCH(double, click);
    CTipoMurRec* wall = makeWall(m_floor, 400);
    wall->setOutlineLine(CTipoMurRec::kBack, QPointF(10, -15), QPointF(394, -15));
    wall->setOutlineLine(CTipoMurRec::kFront, QPointF(394, 15), QPointF(10, 15));
    // makeWall worked the offsets out before the faces were shortened, so they have to be computed
    // again before a rule uses them.
    wall->CalcolaOffsetEstremi();
    QCOMPARE(wall->offsetApertura1(), 10.0);
    QCOMPARE(wall->offsetApertura2(), 6.0);
    for (const auto& s : existing)
        addOpening(wall, s.first, s.second);
    // Neither -1 is an expected result, so an output that was not filled in shows up as a failure.
    double dist = -1, larg = -1;
    Scene::posizioneNuovaApertura(wall, QPointF(click, 0), short(rule), m_w->defaultOpening(), dist, larg);
    QTEST(dist, "dist");
    QTEST(larg, "larg");
    if (!existing.isEmpty())
        QVERIFY2(wall->validateOpening(dist, larg, nullptr, false), "overlaps an opening");
}

void TestOpeningPlacement::fixedWidthIsOneStep()
{
    m_w->gPOX.tipoTracciamentoPorFin = kPFlarghezzaFissa;
    CTipoMurRec* wall = makeWall(m_floor, 400);
    Scene* scene = m_w->scene();
    pressAt(scene, QPointF(150, 4));
    releaseAt(scene, QPointF(150, 4));
    QCOMPARE(stretches(wall), Stretches({{150, 90}}));
    CTipoAperturaRec* opening = wall->getListOpening().first();
    QVERIFY(!opening->isTracing());
    QCOMPARE(opening->etichetta(0) != nullptr, true);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Inserimento Apertura"));
    QVERIFY(m_w->isWindowModified());
    m_w->undoStack->undo();
    QVERIFY(wall->getListOpening().isEmpty());
    m_w->undoStack->redo();
    QCOMPARE(stretches(wall), Stretches({{150, 90}}));
}

void TestOpeningPlacement::mouseWidthFollowsTheDrag()
{
    CTipoMurRec* wall = makeWall(m_floor, 400);
    addOpening(wall, 20, 60);
    Scene* scene = m_w->scene();
    pressAt(scene, QPointF(150, 0));
    dragTo(scene, QPointF(200, 3));
    dragTo(scene, QPointF(230, -3));
    releaseAt(scene, QPointF(230, -3));
    const Stretches got = stretches(wall);
    QCOMPARE(got.size(), 2);
    QCOMPARE(got.at(1).first, 150.0);
    // The pointer ends at 230 after a press at 150, and the few units off the axis must not add to
    // the 80.
    QVERIFY(qAbs(got.at(1).second - 80) < 1e-3);
    // The gap is measured from the end of the opening before, 20 + 60 = 80, and not from the
    // wall's end: 150 - 80 = 70.
    QCOMPARE(wall->getListOpening().at(1)->dist_extr_1(), 70.0);
    QCOMPARE(m_w->undoStack->count(), 1);
}

void TestOpeningPlacement::pressOnAnOpeningPlacesNothing()
{
    m_w->gPOX.tipoTracciamentoPorFin = kPFlarghezzaFissa;
    CTipoMurRec* wall = makeWall(m_floor, 400);
    addOpening(wall, 100, 90);
    Scene* scene = m_w->scene();
    // 140 falls inside the opening, which covers 100 to 190.
    pressAt(scene, QPointF(140, 0));
    releaseAt(scene, QPointF(140, 0));
    QCOMPARE(stretches(wall), Stretches({{100, 90}}));
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestOpeningPlacement::wallOfAnotherFloorTakesNothing()
{
    m_w->gPOX.tipoTracciamentoPorFin = kPFlarghezzaFissa;
    CTipoLucRec* other = m_fixture.addFloor();
    // The wall lies right under the press, but it belongs to the added floor and not to m_floor.
    CTipoMurRec* wall = makeWall(other, 400);
    Scene* scene = m_w->scene();
    pressAt(scene, QPointF(150, 0));
    releaseAt(scene, QPointF(150, 0));
    QVERIFY(wall->getListOpening().isEmpty());
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestOpeningPlacement::refusedPlaceIsSaid()
{
    // On a short wall the far-side start comes before the wall's start.
    m_w->gPOX.tipoTracciamentoPorFin = kPFlargEdistFisse;
    // 70 is past the middle, so the far side counts: 100 - 20 - 90 = -10, a start before the wall.
    CTipoMurRec* wall = makeWall(m_floor, 100);
    // Set up before the press, as the message comes up while the mouse events are being handled.
    ModalAnswer answer(QMessageBox::Ok);
    Scene* scene = m_w->scene();
    pressAt(scene, QPointF(70, 0));
    releaseAt(scene, QPointF(70, 0));
    QVERIFY(answer.seen());
    QCOMPARE(answer.text(), QStringLiteral("Apertura non ammissibile!!"));
    QVERIFY(wall->getListOpening().isEmpty());
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestOpeningPlacement::releaseRefusesAnOverlap_data()
{
    QTest::addColumn<double>("click");
    QTest::addColumn<bool>("kept");
    // An opening over [200, 260]; the new one is 90 wide.
    QTest::newRow("reaching into it") << 150.0 << false;
    QTest::newRow("touching it") << 110.0 << true;
}

void TestOpeningPlacement::releaseRefusesAnOverlap()
{
    QFETCH(double, click);
    QFETCH(bool, kept);
    m_w->gPOX.tipoTracciamentoPorFin = kPFlarghezzaFissa;
    CTipoMurRec* wall = makeWall(m_floor, 400);
    addOpening(wall, 200, 60);
    Scene* scene = m_w->scene();
    pressAt(scene, QPointF(click, 0));
    // The press already puts the new opening in the list, overlapping or not; the release decides
    // whether it stays.
    QCOMPARE(wall->getListOpening().size(), 2);
    releaseAt(scene, QPointF(click, 0));
    QCOMPARE(stretches(wall), kept ? Stretches({{click, 90}, {200, 60}}) : Stretches({{200, 60}}));
    QCOMPARE(m_w->undoStack->count(), kept ? 1 : 0);
    // The list is ordered by position, so the old opening is last in both cases. Its gap is 0 when
    // the new one ends at 200, and 200 again once the new one is gone.
    QCOMPARE(wall->getListOpening().last()->dist_extr_1(), kept ? 0.0 : 200.0);
}

void TestOpeningPlacement::twoClickInsertion()
{
    CTipoMurRec* wall = makeWall(m_floor, 400);
    Scene* scene = m_w->scene();
    scene->setMode(kSetClickMouseOpening_1);
    pressAt(scene, QPointF(100, 0));
    QCOMPARE(scene->sceneMode, kSetClickMouseOpening_2);
    releaseAt(scene, QPointF(100, 0));
    // The first click fixes only the start; the undo step comes with the second.
    QCOMPARE(m_w->undoStack->count(), 0);
    dragTo(scene, QPointF(180, 0));
    pressAt(scene, QPointF(180, 0));
    QCOMPARE(scene->sceneMode, kSetClickMouseOpening_1);
    releaseAt(scene, QPointF(180, 0));
    QCOMPARE(stretches(wall), Stretches({{100, 80}}));
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Inserimento Apertura"));
    // A first click off any wall still waits for the second.
    pressAt(scene, QPointF(100, 300));
    QCOMPARE(scene->sceneMode, kSetClickMouseOpening_2);
}

QTEST_MAIN(TestOpeningPlacement)
#include "tst_openingplacement.moc"
