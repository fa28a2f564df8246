// Doors and windows kept in order and in place by real walls.
#include "elements/ctipomurrec.h"

#include <cmath>

#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

bool near(QPointF a, QPointF b, qreal tol = 1e-6)
{
    return QLineF(a, b).length() < tol;
}

} // namespace

class TestWallOpenings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_w = new MainWindow; }
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void orderedAndPlaced();
    void firstEndMovedKeepsScenePlaces();
    void deletedOpeningOnlyShifts();
    void noOpeningsNoShift();
    void wallMovedCarriesItsOpenings();
    void wallRotated_data();
    void wallRotated();
    void rebasingKeepsScenePlaces();
    void frameFollowsItsOpening();
    void removeAllOpeningsFreesThem();
    void addAndDeleteUndoRelayTheWall();

private:
    CTipoMurRec* makeWall(QLineF sceneAxis);
    CTipoAperturaRec* addOpening(CTipoMurRec* wall, double dist, double width);
    static QList<double> distances(CTipoMurRec* wall);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestWallOpenings::init()
{
    m_floor = addTestFloor(m_w);
    m_w->mainHdl.append(m_floor);
    m_w->pnAtt = m_w->mainHdl.size() - 1;
}

void TestWallOpenings::cleanup()
{
    m_w->getUndoStack()->clear();
    m_w->mainHdl.removeAll(m_floor);
    m_w->scene()->clearSelection();
    removeTestFloor(m_w, m_floor);
}

CTipoMurRec* TestWallOpenings::makeWall(QLineF sceneAxis)
{
    auto* wall = new CTipoMurRec(m_floor, m_w);
    wall->setPos(sceneAxis.p1());
    wall->setAxe(QPointF(0, 0), sceneAxis.p2() - sceneAxis.p1());
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    return wall;
}

CTipoAperturaRec* TestWallOpenings::addOpening(CTipoMurRec* wall, double dist, double width)
{
    auto* opening = new CTipoAperturaRec(dist, width, m_w->defaultOpening(), m_w, wall);
    opening->setDist_abs_extr_1(dist);
    return opening;
}

QList<double> TestWallOpenings::distances(CTipoMurRec* wall)
{
    QList<double> out;
    for (CTipoAperturaRec* o : wall->getListOpening())
        out << o->dist_abs_extr_1();
    return out;
}

void TestWallOpenings::orderedAndPlaced()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* late = addOpening(wall, 250, 90);
    CTipoAperturaRec* early = addOpening(wall, 50, 80);
    QCOMPARE(wall->getListOpening(), QVector<CTipoAperturaRec*>({ early, late }));
    wall->updateOpening();
    QCOMPARE(early->dist_extr_1(), 50.0);
    QCOMPARE(late->dist_extr_1(), 120.0);
    QVERIFY(near(early->getAxeScene().p1(), QPointF(50, 0)));
    QVERIFY(near(early->getAxeScene().p2(), QPointF(130, 0)));
    QVERIFY(near(late->getAxeScene().p1(), QPointF(250, 0)));
    QVERIFY(near(late->getAxeScene().p2(), QPointF(340, 0)));
}

void TestWallOpenings::firstEndMovedKeepsScenePlaces()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* a = addOpening(wall, 50, 80);
    CTipoAperturaRec* b = addOpening(wall, 250, 90);
    wall->updateOpening();
    // The first end moves from (0,0) to (-100,0), as its grip does it.
    const double before = wall->getAxeScene().length();
    wall->setAxeP2Scene(QPointF(-100, 0));
    wall->offsetOpening(wall->getAxeScene().length() - before);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    QCOMPARE(distances(wall), QList<double>({ 150, 350 }));
    QVERIFY(near(a->getAxeScene().p1(), QPointF(50, 0)));
    QVERIFY(near(b->getAxeScene().p2(), QPointF(340, 0)));
    QCOMPARE(a->dist_extr_1(), 150.0);
    QCOMPARE(b->dist_extr_1(), 120.0);
    // Shortened again, through the wall's re-basing on its first end.
    wall->aggiornaPos();
    QVERIFY(near(a->getAxeScene().p1(), QPointF(50, 0)));
    QVERIFY(near(b->getAxeScene().p1(), QPointF(250, 0)));
}

void TestWallOpenings::deletedOpeningOnlyShifts()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* live = addOpening(wall, 50, 80);
    CTipoAperturaRec* gone = addOpening(wall, 250, 90);
    wall->updateOpening();
    gone->setOnlyDeleted(true);
    QCOMPARE(wall->getListOpening(), QVector<CTipoAperturaRec*>({ live }));
    const QPointF kept = gone->pos();
    gone->setDist_abs_extr_1(300);
    wall->updateOpening();
    QCOMPARE(gone->pos(), kept);
    wall->offsetOpening(10);
    QCOMPARE(gone->dist_abs_extr_1(), 310.0);
    QCOMPARE(live->dist_abs_extr_1(), 60.0);
}

void TestWallOpenings::noOpeningsNoShift()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    const QLineF axis = wall->getAxeScene();
    wall->offsetOpening(25);
    QCOMPARE(wall->getAxeScene(), axis);
    QVERIFY(wall->getListOpening().isEmpty());
}

void TestWallOpenings::wallMovedCarriesItsOpenings()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* a = addOpening(wall, 50, 80);
    wall->updateOpening();
    wall->trasla(30, -70);
    QVERIFY(near(a->getAxeScene().p1(), QPointF(80, -70)));
    QVERIFY(near(a->getAxeScene().p2(), QPointF(160, -70)));
}

void TestWallOpenings::wallRotated_data()
{
    QTest::addColumn<double>("angle");
    QTest::newRow("quarter turn") << 90.0;
    QTest::newRow("thirty") << 30.0;
    QTest::newRow("half turn") << 180.0;
}

void TestWallOpenings::wallRotated()
{
    QFETCH(double, angle);
    CTipoMurRec* wall = makeWall(QLineF(100, 100, 500, 100));
    CTipoAperturaRec* b = addOpening(wall, 250, 90);
    CTipoAperturaRec* a = addOpening(wall, 50, 80);
    wall->updateOpening();
    wall->ruota(QPointF(100, 100), angle, false, true);
    QVERIFY(wall->transform().isIdentity());
    const QLineF axis = wall->getAxeScene();
    QCOMPARE(wall->getListOpening(), QVector<CTipoAperturaRec*>({ a, b }));
    // Each opening lies on the turned axis at its distance, along it.
    const QPointF u = (axis.p2() - axis.p1()) / axis.length();
    QVERIFY(near(a->getAxeScene().p1(), axis.p1() + 50 * u));
    QVERIFY(near(a->getAxeScene().p2(), axis.p1() + 130 * u));
    QVERIFY(near(b->getAxeScene().p1(), axis.p1() + 250 * u));
    QVERIFY(near(b->getAxeScene().p2(), axis.p1() + 340 * u));
    QCOMPARE(b->dist_extr_1(), 120.0);
}

void TestWallOpenings::rebasingKeepsScenePlaces()
{
    auto* wall = new CTipoMurRec(m_floor, m_w);
    wall->setAxe(QPointF(40, 30), QPointF(440, 30));
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    CTipoAperturaRec* a = addOpening(wall, 50, 80);
    wall->updateOpening();
    wall->aggiornaPos();
    QCOMPARE(wall->pos(), QPointF(40, 30));
    QVERIFY(near(a->getAxeScene().p1(), QPointF(90, 30)));
}

void TestWallOpenings::frameFollowsItsOpening()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* a = addOpening(wall, 100, 80);
    auto* frame = new CTipoInfissoRec(a, m_w);
    frame->setRect(QRectF(0, -15, 80, 30));
    a->setInfisso(frame);
    wall->updateOpening();
    wall->ruota(QPointF(0, 0), -90, false, true);
    const double axisAngle = wall->getAxeScene().angle();
    QVERIFY(std::fabs(axisAngle - 90) < 1e-6);
    QCOMPARE(frame->transform(), QTransform().rotate(-axisAngle));
    // The frame's origin is the opening's start; its width runs along the wall.
    QVERIFY(near(frame->scenePos(), a->getAxeScene().p1()));
    QVERIFY(near(frame->mapToScene(QPointF(80, 0)), a->getAxeScene().p2()));
    QVERIFY(near(a->getAxeScene().p1(), QPointF(0, -100)));
}

void TestWallOpenings::removeAllOpeningsFreesThem()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    QPointer<CTipoAperturaRec> a = addOpening(wall, 50, 80);
    QPointer<CTipoAperturaRec> b = addOpening(wall, 250, 90);
    b->setOnlyDeleted(true);
    wall->removeAllOpenings();
    QVERIFY(wall->getListOpening().isEmpty());
    for (QGraphicsItem* child : wall->childItems())
        QVERIFY(child->type() != CTipoAperturaRec::Type);
    QVERIFY(a && !a->scene() && !a->parentItem());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(a.isNull());
    QVERIFY(b.isNull());
}

void TestWallOpenings::addAndDeleteUndoRelayTheWall()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* a = addOpening(wall, 50, 80);
    CTipoAperturaRec* b = addOpening(wall, 250, 90);
    wall->updateOpening();
    QUndoStack* stack = m_w->getUndoStack();
    // A new opening between the two: pushed, the gap after it is worked out.
    CTipoAperturaRec* c = addOpening(wall, 150, 60);
    stack->push(new AddCommand(c, m_w->scene(), wall, false));
    QCOMPARE(b->dist_extr_1(), 40.0);
    stack->undo();
    QCOMPARE(wall->getListOpening(), QVector<CTipoAperturaRec*>({ a, b }));
    QCOMPARE(b->dist_extr_1(), 120.0);
    stack->redo();
    QCOMPARE(wall->getListOpening(), QVector<CTipoAperturaRec*>({ a, c, b }));
    QCOMPARE(b->dist_extr_1(), 40.0);
}

VELTOCAD_TEST_MAIN(TestWallOpenings)
#include "tst_ctipomurrec_openings.moc"
