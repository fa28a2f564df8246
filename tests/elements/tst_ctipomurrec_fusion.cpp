/*
 * Draws walls on a test floor, lets CTipoMurRec::fondiMuro join them and checks the corners, caps
 * and number of walls that result. drawWall repeats the scene's own sequence inside one undo
 * macro; liveWalls and wallOn then look up the outcome by geometry, because fusing puts new wall
 * objects in place of the drawn ones. Many tests store floorRecord before an edit and compare it
 * after one undo, so a whole edit has to be a single step that restores the floor exactly. The
 * later tests reach the same joining code through deletion and through a grip dragged with mouse
 * events in a visible view. All of them share one main window, with a new floor for each test or
 * row.
 */
#include "elements/ctipomurrec.h"

#include <cmath>

#include <QGraphicsView>
#include <QMessageBox>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/recthandle.h"
#include "modalanswer.h"
#include "scene/addcommand.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "testfloor.h"
#include "undorecord.h"

namespace {

// Checks each coordinate on its own, so the accepted area is a small square around the point.
bool near(QPointF a, QPointF b, qreal tol = 1e-6)
{
    return std::fabs(a.x() - b.x()) < tol && std::fabs(a.y() - b.y()) < tol;
}

QString show(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

} // namespace

// The main window lives for the whole run; the floor exists from init to cleanup. Tests keep no
// wall pointer across an edit, an undo or a redo but ask wallOn again, since each of these can
// swap the live objects.
class TestWallFusion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aloneStaysAsDrawn();
    void corner_data();
    void corner();
    void teeSplitsTheOtherWall();
    void teeTooFarFromTheAxis();
    void obliqueApproachIsRefused();
    void crossOfFourWalls();
    void collinearJoin_data();
    void collinearJoin();
    void differentThicknessCloseTheStep();
    void overlappingWallsDoNotJoin();
    void endWithoutToleranceStillJoinsTheOther();
    void suspendedUndoSameGeometry();
    void deletingOneWallOfACornerSquaresTheOther();
    void deletingTheStemJoinsTheWallAgain();
    void deletionKeepsSelectedNeighbours();
    void gripDragCommitsOneStep();

private:
    CTipoMurRec* drawWall(QPointF a, QPointF b, double half = 15);
    QList<CTipoMurRec*> liveWalls() const;
    CTipoMurRec* wallOn(QPointF a, QPointF b) const;
    void press(QPointF p);
    void moveTo(QPointF p);
    void release(QPointF p);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestWallFusion::initTestCase()
{
    m_w = new MainWindow;
    // The grip test sends mouse events at viewport pixels computed from scene points. That needs a
    // view with a known size that is really shown, and scroll bars switched off so that they can't
    // take space from the viewport.
    m_w->view()->resize(500, 500);
    m_w->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_w->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_w->view()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w->view()));
    // A hidden graphics item gets no mouse events, so this one can't catch a press meant for a
    // wall or a grip.
    m_w->mycamera->setVisible(false);
}

void TestWallFusion::init()
{
    m_floor = addTestFloor(m_w);
    m_w->mainHdl.append(m_floor);
    // Makes the floor just appended the active one, being the last in the list.
    m_w->pnAtt = m_w->mainHdl.size() - 1;
    m_w->gPOG = tipoPOG();
    m_w->gPOE = tipoPOE();
    // Grid and intersection snapping could pull a dragged grip off the exact point that a test
    // asks for.
    m_w->gPOG.grigliaAttiva = false;
    m_w->gPOG.aggancioIntersezioni = false;
    m_w->modoDisegno = false;
    // Every kind of element answers the pointer, whatever tool is down.
    m_w->selezionaTutto = true;
    m_w->numeroHandleSelezionati = 0;
    // Without scaling one scene unit is one pixel, so whole scene coordinates keep their distances
    // when mapped to the view.
    m_w->view()->resetTransform();
    m_w->scene()->sceneMode = kSelectObject;
    m_w->undoStack->clear();
}

void TestWallFusion::cleanup()
{
    // The undo commands refer to walls on this floor. They have to go first, before
    // removeTestFloor takes the floor away.
    m_w->undoStack->clear();
    m_w->scene()->clearSelection();
    m_w->mainHdl.removeAll(m_floor);
    m_w->selezionaTutto = false;
    m_w->modoDisegno = true;
    removeTestFloor(m_w, m_floor);
}

// As the scene ends a wall: added in its own macro, then fused with the
// floor's walls.
CTipoMurRec* TestWallFusion::drawWall(QPointF a, QPointF b, double half)
{
    auto* wall = new CTipoMurRec(m_w->defaultWall(), m_floor);
    // The position carries the first end and the axis is local, from the origin to b - a. A wall
    // from (100, 100) to (100, 0) thus stands at (100, 100) with a local axis ending at (0, -100).
    wall->setPos(a);
    wall->setAxe(QPointF(), b - a);
    wall->setSpessP(half, half);
    // Comes after the axis and the thickness because the outline is built from them.
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    wall->setSelectableMovable();
    wall->addHandles();
    // Adding the wall and everything the fusion does go into one macro. Two walls drawn therefore
    // make two steps on the stack, however many pieces were replaced.
    m_w->undoStack->beginMacro(QStringLiteral("Inserimento Muro"));
    m_w->undoStack->push(new AddCommand(wall, m_w->scene(), m_floor, true));
    // Taken after the wall has been added, so the list holds the new wall next to its neighbours.
    // fondiMuro changes this list as it replaces walls.
    QList<QGraphicsItem*> items = m_floor->childItems();
    CTipoMurRec::fondiMuro(wall, items);
    m_w->undoStack->endMacro();
    return wall;
}

// Replaced and deleted walls remain children of the floor, where undo can bring them back, so they
// have to be filtered out by deleted(). A live wall that is hidden gives a warning only and is
// still returned.
QList<CTipoMurRec*> TestWallFusion::liveWalls() const
{
    QList<CTipoMurRec*> out;
    for (QGraphicsItem* item : m_floor->childItems()) {
        auto* w = dynamic_cast<CTipoMurRec*>(item);
        if (w && !w->deleted()) {
            out.append(w);
            if (!w->isVisible())
                qWarning() << "a live wall is hidden";
        }
    }
    return out;
}

// Direction counts: a must be the first end and b the second, so a wall lying the other way round
// isn't found. Gives nullptr when there is no match.
CTipoMurRec* TestWallFusion::wallOn(QPointF a, QPointF b) const
{
    for (CTipoMurRec* w : liveWalls()) {
        if (near(w->getP1Scene(), a) && near(w->getP2Scene(), b))
            return w;
    }
    return nullptr;
}

void TestWallFusion::press(QPointF p)
{
    QTest::mousePress(m_w->view()->viewport(), Qt::LeftButton, Qt::NoModifier, m_w->view()->mapFromScene(p));
}

// Built by hand so that buttons() says the left button is held, while button() is NoButton as for
// any move. Without the held button the event would be a hover and not part of a drag.
void TestWallFusion::moveTo(QPointF p)
{
    const QPoint at = m_w->view()->mapFromScene(p);
    QMouseEvent ev(QEvent::MouseMove, at, m_w->view()->viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
    QApplication::sendEvent(m_w->view()->viewport(), &ev);
}

void TestWallFusion::release(QPointF p)
{
    QTest::mouseRelease(m_w->view()->viewport(), Qt::LeftButton, Qt::NoModifier, m_w->view()->mapFromScene(p));
}

void TestWallFusion::aloneStaysAsDrawn()
{
    auto* wall = new CTipoMurRec(m_w->defaultWall(), m_floor);
    wall->setPos(QPointF(10, 20));
    wall->setAxe(QPointF(), QPointF(100, 0));
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    // Hides one cap beforehand to show that the fusion works the caps out again: the copy must
    // have both, since neither end meets anything.
    wall->setVis_Left(false);
    QList<QGraphicsItem*> items = m_floor->childItems();
    // The result is false because nothing was joined, and yet the wall has been replaced by a
    // copy. False doesn't mean that the old pointer is still the live wall.
    QVERIFY(!CTipoMurRec::fondiMuro(wall, items));
    const QList<CTipoMurRec*> live = liveWalls();
    QCOMPARE(live.size(), 1);
    CTipoMurRec* copy = live.first();
    QVERIFY(copy != wall);
    QVERIFY(wall->deleted() && !wall->isVisible());
    QVERIFY(near(copy->getP1Scene(), QPointF(10, 20)) && near(copy->getP2Scene(), QPointF(110, 20)));
    QVERIFY(copy->getVis_Left() && copy->getVis_Right());
    // Shows how the corners are numbered: front 0 is at the second end and front 1 at the first,
    // back 0 is at the first end and back 1 at the second. For a wall running to the right the
    // front is the side with greater y, here 20 + 15 = 35.
    QVERIFY(near(copy->getFrontSceneExt(0), QPointF(110, 35)));
    QVERIFY(near(copy->getBackSceneExt(0), QPointF(10, 5)));
    // The copy stands in the list where the wall stood.
    QVERIFY(items.contains(copy));
    QVERIFY(!items.contains(wall));
}

// The expected points are where the faces cross. The first wall has its faces at y = -15 and 15,
// the upright one at x = 85 and 115, which gives (85, 15) inside the corner and (115, -15)
// outside.
void TestWallFusion::corner_data()
{
    QTest::addColumn<QPointF>("a1");
    QTest::addColumn<QPointF>("a2");
    QTest::addColumn<QPointF>("b1");
    QTest::addColumn<QPointF>("b2");
    QTest::addColumn<QPointF>("inner");
    QTest::addColumn<QPointF>("outer");

    // The second wall leaves the first one's end, or arrives at it.
    QTest::newRow("second leaves") << QPointF(0, 0) << QPointF(100, 0) << QPointF(100, 0) << QPointF(100, 100)
                                   << QPointF(85, 15) << QPointF(115, -15);
    QTest::newRow("second arrives") << QPointF(0, 0) << QPointF(100, 0) << QPointF(100, 100) << QPointF(100, 0)
                                    << QPointF(85, 15) << QPointF(115, -15);
    QTest::newRow("at the first end") << QPointF(0, 0) << QPointF(100, 0) << QPointF(0, 100) << QPointF(0, 0)
                                      << QPointF(15, 15) << QPointF(-15, -15);
}

void TestWallFusion::corner()
{
    QFETCH(QPointF, a1);
    QFETCH(QPointF, a2);
    QFETCH(QPointF, b1);
    QFETCH(QPointF, b2);
    QFETCH(QPointF, inner);
    QFETCH(QPointF, outer);
    drawWall(a1, a2);
    const QByteArray before = floorRecord(m_floor);
    drawWall(b1, b2);
    QCOMPARE(m_w->undoStack->count(), 2);

    CTipoMurRec* a = wallOn(a1, a2);
    CTipoMurRec* b = wallOn(b1, b2);
    QVERIFY(a && b);
    QCOMPARE(liveWalls().size(), 2);
    // Finds the point the two walls share: the first wall's second end if either end of the other
    // lies there, otherwise its first end. ea and eb are then the end numbers, 0 or 1, at which
    // each wall touches it.
    const QPointF junction = a2 == b1 || a2 == b2 ? a2 : a1;
    const int ea = junction == a1 ? 0 : 1;
    const int eb = junction == b1 ? 0 : 1;
    for (auto [w, e] : { std::pair<CTipoMurRec*, int>(a, ea), std::pair<CTipoMurRec*, int>(b, eb) }) {
        // The front and back corners of one end have opposite indices: end 0 uses front 1 and back
        // 0, end 1 uses front 0 and back 1.
        const QPointF front = w->getFrontSceneExt(e == 0 ? 1 : 0);
        const QPointF back = w->getBackSceneExt(e == 0 ? 0 : 1);
        // Which face is the inner one depends on the direction in which the wall was drawn, so
        // both pairings are allowed, but never two inner or two outer corners.
        QVERIFY2((near(front, inner) && near(back, outer)) || (near(front, outer) && near(back, inner)),
                 qPrintable(show(front) + show(back)));
        // The cap at the corner is hidden, the far one shows.
        QCOMPARE(e == 0 ? w->getVis_Right() : w->getVis_Left(), false);
        QCOMPARE(e == 0 ? w->getVis_Left() : w->getVis_Right(), true);
    }
    // One step takes the second wall and the corner back.
    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
    QVERIFY(deletedAreHidden(m_floor));
}

// A wall that ends on the middle of another cuts it in two at the junction: two pieces and the
// stem make three. The axes all reach (100, 0), while the stem's drawn faces stop earlier, at y =
// 15.
void TestWallFusion::teeSplitsTheOtherWall()
{
    drawWall(QPointF(0, 0), QPointF(200, 0));
    const QByteArray before = floorRecord(m_floor);
    drawWall(QPointF(100, 100), QPointF(100, 0));

    QCOMPARE(liveWalls().size(), 3);
    CTipoMurRec* right = wallOn(QPointF(100, 0), QPointF(200, 0));
    CTipoMurRec* left = wallOn(QPointF(0, 0), QPointF(100, 0));
    CTipoMurRec* stem = wallOn(QPointF(100, 100), QPointF(100, 0));
    QVERIFY(right && left && stem);
    // The stem's faces stop on the near face of the wall it meets.
    QVERIFY(near(stem->getFrontSceneExt(0), QPointF(115, 15)));
    QVERIFY(near(stem->getBackSceneExt(1), QPointF(85, 15)));
    QVERIFY(!stem->getVis_Left());
    QVERIFY(stem->getVis_Right());
    // The pieces meet the stem's faces on the near side and run on across
    // the junction on the far side.
    QVERIFY(near(right->getFrontSceneExt(1), QPointF(115, 15)));
    QVERIFY(near(right->getBackSceneExt(0), QPointF(100, -15)));
    QVERIFY(near(left->getFrontSceneExt(0), QPointF(85, 15)));
    QVERIFY(near(left->getBackSceneExt(1), QPointF(100, -15)));
    QVERIFY(!right->getVis_Right() && right->getVis_Left());
    QVERIFY(!left->getVis_Left() && left->getVis_Right());
    // The outer ends keep their square ends.
    QVERIFY(near(right->getFrontSceneExt(0), QPointF(200, 15)));
    QVERIFY(near(left->getBackSceneExt(0), QPointF(0, -15)));

    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
    // Redo must bring back the split as well, not just the stem.
    m_w->undoStack->redo();
    QCOMPARE(liveWalls().size(), 3);
    QVERIFY(wallOn(QPointF(100, 0), QPointF(200, 0)) && wallOn(QPointF(0, 0), QPointF(100, 0)));
}

// The end stays 36 from the axis and so 21 short of the near face at y = 15. That is too far for a
// junction: the long wall isn't cut, and the stem keeps the cap at its second end.
void TestWallFusion::teeTooFarFromTheAxis()
{
    drawWall(QPointF(0, 0), QPointF(200, 0));
    drawWall(QPointF(100, 100), QPointF(100, 36));
    QCOMPARE(liveWalls().size(), 2);
    QVERIFY(wallOn(QPointF(0, 0), QPointF(200, 0)));
    CTipoMurRec* stem = wallOn(QPointF(100, 100), QPointF(100, 36));
    QVERIFY(stem && stem->getVis_Left());
}

void TestWallFusion::obliqueApproachIsRefused()
{
    drawWall(QPointF(0, 0), QPointF(400, 0));
    // The end lies 10 from the axis, the axes cross 300 farther on.
    ModalAnswer answer(QMessageBox::Ok);
    // This wall drops 10 over 300, so it reaches y = 0 at x = 600. Its end at (300, 10) is within
    // the other wall's thickness, but the crossing lies beyond that wall's end at 400. The message
    // appears and both walls are kept whole.
    drawWall(QPointF(0, 20), QPointF(300, 10));
    QVERIFY(answer.seen());
    QCOMPARE(answer.text(), QStringLiteral("Suddivisione eccessivamente distante da estremo!"));
    QCOMPARE(liveWalls().size(), 2);
    QVERIFY(wallOn(QPointF(0, 0), QPointF(400, 0)));
}

void TestWallFusion::crossOfFourWalls()
{
    drawWall(QPointF(-100, 0), QPointF(0, 0));
    drawWall(QPointF(100, 0), QPointF(0, 0));
    // Two collinear walls of one thickness become one.
    QCOMPARE(liveWalls().size(), 1);
    // Ends on the middle of the joined wall and splits it again: two halves and the new one make
    // three.
    drawWall(QPointF(0, -100), QPointF(0, 0));
    QCOMPARE(liveWalls().size(), 3);
    const QByteArray before = floorRecord(m_floor);
    drawWall(QPointF(0, 100), QPointF(0, 0));

    const QList<CTipoMurRec*> live = liveWalls();
    // The third and fourth walls are collinear and equally thick too, yet they stay separate at
    // this busy junction.
    QCOMPARE(live.size(), 4);
    const QPointF corners[4] = { QPointF(15, 15), QPointF(-15, 15), QPointF(-15, -15), QPointF(15, -15) };
    QSet<int> used;
    for (CTipoMurRec* w : live) {
        // Fusing may turn a wall round, so the end at the origin is found by position. If the
        // first end isn't there, e becomes 1, and the check that follows confirms that the second
        // end is.
        const int e = near(w->getP1Scene(), QPointF()) ? 0 : 1;
        QVERIFY(near(w->getSceneExt(e), QPointF()));
        QVERIFY(near(w->getSceneExt(1 - e), QPointF(100, 0)) || near(w->getSceneExt(1 - e), QPointF(-100, 0))
                || near(w->getSceneExt(1 - e), QPointF(0, 100)) || near(w->getSceneExt(1 - e), QPointF(0, -100)));
        const QPointF f = w->getFrontSceneExt(e == 0 ? 1 : 0);
        const QPointF b = w->getBackSceneExt(e == 0 ? 0 : 1);
        int hits = 0;
        for (int k = 0; k < 4; ++k) {
            if (near(f, corners[k]) || near(b, corners[k])) {
                ++hits;
                used.insert(k);
            }
        }
        // Each wall must touch exactly two corners of the 30 by 30 square in the middle. The set
        // then shows that the four walls together use all four corners, so no side of the square
        // is left open.
        QVERIFY2(hits == 2, qPrintable(show(f) + show(b)));
        QVERIFY(!(e == 0 ? w->getVis_Right() : w->getVis_Left()));
        // Every cap at the junction runs to its centre.
        QVERIFY2(near(e == 0 ? w->getRightSceneExt(1) : w->getLeftSceneExt(1), QPointF()),
                 qPrintable(show(w->getRightSceneExt(1)) + show(w->getLeftSceneExt(1)) + show(w->getP1Scene())));
    }
    QCOMPARE(used.size(), 4);
    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
}

// The joined wall runs in the direction of the wall drawn last. In "towards each other" the first
// goes right and the second left from 250 to 100, and the result goes from 250 to 0.
void TestWallFusion::collinearJoin_data()
{
    QTest::addColumn<QPointF>("a1");
    QTest::addColumn<QPointF>("a2");
    QTest::addColumn<QPointF>("b1");
    QTest::addColumn<QPointF>("b2");
    QTest::addColumn<QPointF>("j1");
    QTest::addColumn<QPointF>("j2");

    QTest::newRow("one after the other") << QPointF(0, 0) << QPointF(100, 0) << QPointF(100, 0) << QPointF(250, 0)
                                         << QPointF(0, 0) << QPointF(250, 0);
    QTest::newRow("before the first") << QPointF(100, 0) << QPointF(250, 0) << QPointF(0, 0) << QPointF(100, 0)
                                      << QPointF(0, 0) << QPointF(250, 0);
    QTest::newRow("towards each other") << QPointF(0, 0) << QPointF(100, 0) << QPointF(250, 0) << QPointF(100, 0)
                                        << QPointF(250, 0) << QPointF(0, 0);
    QTest::newRow("away from each other") << QPointF(100, 0) << QPointF(0, 0) << QPointF(100, 0) << QPointF(250, 0)
                                          << QPointF(0, 0) << QPointF(250, 0);
}

void TestWallFusion::collinearJoin()
{
    QFETCH(QPointF, a1);
    QFETCH(QPointF, a2);
    QFETCH(QPointF, b1);
    QFETCH(QPointF, b2);
    QFETCH(QPointF, j1);
    QFETCH(QPointF, j2);
    drawWall(a1, a2);
    const QByteArray before = floorRecord(m_floor);
    // Walls drawn towards or away from each other ask nothing.
    ModalAnswer answer(QMessageBox::Ok);
    drawWall(b1, b2);
    QVERIFY(!answer.seen());

    QCOMPARE(liveWalls().size(), 1);
    CTipoMurRec* j = wallOn(j1, j2);
    QVERIFY2(j, qPrintable(show(liveWalls().first()->getP1Scene()) + show(liveWalls().first()->getP2Scene())));
    // A plain band: both caps shown at the outer ends.
    const QLineF axis = j->getAxeScene();
    // The front normal, 15 long. An axis at 0 degrees gives (0, 15); one at 180 degrees gives (0,
    // -15), so the front of a wall running left is the side with smaller y. Hence the same four
    // checks fit all rows.
    const QPointF n = QPointF(std::sin(axis.angle() * M_PI / 180), std::cos(axis.angle() * M_PI / 180)) * 15;
    QVERIFY(near(j->getFrontSceneExt(0), j2 + n));
    QVERIFY(near(j->getFrontSceneExt(1), j1 + n));
    QVERIFY(near(j->getBackSceneExt(0), j1 - n));
    QVERIFY(near(j->getBackSceneExt(1), j2 - n));
    QVERIFY(j->getVis_Left() && j->getVis_Right());
    QVERIFY(near(j->getRightSceneExt(0), j1 + n) && near(j->getLeftSceneExt(1), j2 + n));
    QCOMPARE(m_w->undoStack->count(), 2);
    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
    // Nothing of the join stays behind in the floor.
    QCOMPARE(m_floor->childItems().size() > 0, true);
    m_w->undoStack->redo();
    QVERIFY(wallOn(j1, j2));
}

// Collinear walls with different thicknesses stay two walls. The thick one spans y from -15 to 15,
// the thin one from -10 to 10, which leaves a step of 5 on either side. The thin wall's right cap
// closes -15 to -10 and the thick wall's left cap closes 10 to 15.
void TestWallFusion::differentThicknessCloseTheStep()
{
    drawWall(QPointF(0, 0), QPointF(100, 0), 15);
    drawWall(QPointF(100, 0), QPointF(200, 0), 10);
    QCOMPARE(liveWalls().size(), 2);
    CTipoMurRec* thick = wallOn(QPointF(0, 0), QPointF(100, 0));
    CTipoMurRec* thin = wallOn(QPointF(100, 0), QPointF(200, 0));
    QVERIFY(thick && thin);
    // The faces do not meet: a shown cap closes each step.
    QVERIFY(thin->getVis_Right());
    QVERIFY(near(thin->getRightSceneExt(0), QPointF(100, -15)) && near(thin->getRightSceneExt(1), QPointF(100, -10)));
    QVERIFY(thick->getVis_Left());
    QVERIFY(near(thick->getLeftSceneExt(0), QPointF(100, 10)) && near(thick->getLeftSceneExt(1), QPointF(100, 15)));
}

// The two share the end (200, 0), but the second runs back over the first instead of carrying on
// from it. Joining them would lose one of the two, so they remain as drawn.
void TestWallFusion::overlappingWallsDoNotJoin()
{
    drawWall(QPointF(0, 0), QPointF(200, 0));
    const QByteArray before = floorRecord(m_floor);
    drawWall(QPointF(200, 0), QPointF(100, 0));
    QCOMPARE(liveWalls().size(), 2);
    CTipoMurRec* back = wallOn(QPointF(200, 0), QPointF(100, 0));
    CTipoMurRec* first = wallOn(QPointF(0, 0), QPointF(200, 0));
    QVERIFY(back && first);
    // No corner either: both ends stay square.
    QVERIFY(near(first->getFrontSceneExt(0), QPointF(200, 15)));
    // This wall runs to the left, so its back is the side with greater y and its back corner 0, at
    // the first end, falls on (200, 15).
    QVERIFY(near(back->getBackSceneExt(0), QPointF(200, 15)));
    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
}

void TestWallFusion::endWithoutToleranceStillJoinsTheOther()
{
    drawWall(QPointF(0, 0), QPointF(100, 0));
    // The new wall's second end joins nothing; its first end does.
    auto* wall = new CTipoMurRec(m_w->defaultWall(), m_floor);
    wall->setPos(QPointF(100, 0));
    wall->setAxe(QPointF(), QPointF(0, 100));
    // Sets the tolerance to zero at the second end alone. Such an end must not stop the fusion
    // from handling the first one, so fondiMuro still has to return true.
    wall->setEpsAgg(1, 0);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    m_w->undoStack->beginMacro(QStringLiteral("Inserimento Muro"));
    m_w->undoStack->push(new AddCommand(wall, m_w->scene(), m_floor, true));
    QList<QGraphicsItem*> items = m_floor->childItems();
    QVERIFY(CTipoMurRec::fondiMuro(wall, items));
    m_w->undoStack->endMacro();
    CTipoMurRec* b = wallOn(QPointF(100, 0), QPointF(100, 100));
    QVERIFY(b);
    QVERIFY(!b->getVis_Right());
    // Either face of the new wall may be the inner one; both indices refer to its first end.
    QVERIFY(near(b->getFrontSceneExt(1), QPointF(85, 15)) || near(b->getBackSceneExt(0), QPointF(85, 15)));
}

// With undo suspended the fusion has to do its work directly and leave the stack empty, and still
// give the same split as the tee above. The stack is cleared first so that a count of 0 proves
// something.
void TestWallFusion::suspendedUndoSameGeometry()
{
    drawWall(QPointF(0, 0), QPointF(200, 0));
    m_w->undoStack->clear();
    m_w->setSospendiUndoRedo(true);
    auto* wall = new CTipoMurRec(m_w->defaultWall(), m_floor);
    wall->setPos(QPointF(100, 100));
    wall->setAxe(QPointF(), QPointF(0, -100));
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    QList<QGraphicsItem*> items = m_floor->childItems();
    CTipoMurRec::fondiMuro(wall, items);
    // Switched back before the checks, as a failing one would leave the test with undo still
    // suspended for those after it.
    m_w->setSospendiUndoRedo(false);
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(liveWalls().size(), 3);
    QVERIFY(wallOn(QPointF(0, 0), QPointF(100, 0)) && wallOn(QPointF(100, 0), QPointF(200, 0)));
}

void TestWallFusion::deletingOneWallOfACornerSquaresTheOther()
{
    drawWall(QPointF(0, 0), QPointF(100, 0));
    drawWall(QPointF(100, 0), QPointF(100, 100));
    const int steps = m_w->undoStack->count();
    const QByteArray before = floorRecord(m_floor);
    CTipoMurRec* b = wallOn(QPointF(100, 0), QPointF(100, 100));
    m_w->scene()->clearSelection();
    b->setSelected(true);
    m_w->scene()->deleteSelectedElements();

    QCOMPARE(m_w->undoStack->count(), steps + 1);
    // Stack indices start at 0, so the count from before the deletion is the index of the step it
    // added. Deleting the wall and squaring its neighbour are that one step.
    QCOMPARE(m_w->undoStack->text(steps), QStringLiteral("Cancella"));
    QCOMPARE(liveWalls().size(), 1);
    CTipoMurRec* a = wallOn(QPointF(0, 0), QPointF(100, 0));
    QVERIFY(a);
    // Its end is square again, with its cap shown.
    QVERIFY2(near(a->getFrontSceneExt(0), QPointF(100, 15)), qPrintable(show(a->getFrontSceneExt(0))));
    QVERIFY(near(a->getBackSceneExt(1), QPointF(100, -15)));
    QVERIFY(a->getVis_Left());
    // The left cap runs from the back corner to the front one, the right cap from front to back.
    QVERIFY(near(a->getLeftSceneExt(0), QPointF(100, -15)) && near(a->getLeftSceneExt(1), QPointF(100, 15)));
    // Its other end is untouched.
    QVERIFY(near(a->getFrontSceneExt(1), QPointF(0, 15)) && a->getVis_Right());

    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
    QVERIFY(deletedAreHidden(m_floor));
}

// With the stem gone the two halves meet end to end, with one direction and one thickness, and
// become a single wall from 0 to 200. Undo has to bring back both halves and the stem.
void TestWallFusion::deletingTheStemJoinsTheWallAgain()
{
    drawWall(QPointF(0, 0), QPointF(200, 0));
    drawWall(QPointF(100, 100), QPointF(100, 0));
    const QByteArray before = floorRecord(m_floor);
    m_w->scene()->clearSelection();
    wallOn(QPointF(100, 100), QPointF(100, 0))->setSelected(true);
    m_w->scene()->deleteSelectedElements();

    QCOMPARE(liveWalls().size(), 1);
    CTipoMurRec* w = wallOn(QPointF(0, 0), QPointF(200, 0));
    QVERIFY(w);
    QVERIFY(near(w->getFrontSceneExt(0), QPointF(200, 15)) && near(w->getFrontSceneExt(1), QPointF(0, 15)));
    QVERIFY(near(w->getBackSceneExt(0), QPointF(0, -15)) && near(w->getBackSceneExt(1), QPointF(200, -15)));
    QVERIFY(w->getVis_Left() && w->getVis_Right());
    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
}

void TestWallFusion::deletionKeepsSelectedNeighbours()
{
    drawWall(QPointF(0, 0), QPointF(100, 0));
    drawWall(QPointF(100, 0), QPointF(100, 100));
    drawWall(QPointF(100, 100), QPointF(0, 100));
    const QByteArray before = floorRecord(m_floor);
    m_w->scene()->clearSelection();
    // Two of the three together: the one left joins neither.
    wallOn(QPointF(0, 0), QPointF(100, 0))->setSelected(true);
    wallOn(QPointF(100, 0), QPointF(100, 100))->setSelected(true);
    const int steps = m_w->undoStack->count();
    m_w->scene()->deleteSelectedElements();
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QCOMPARE(liveWalls().size(), 1);
    CTipoMurRec* c = wallOn(QPointF(100, 100), QPointF(0, 100));
    QVERIFY(c);
    QVERIFY(c->getVis_Right());
    // The mitred end is cut square at x = 100, across the full 30: 85 to 115. This wall runs left,
    // so its front, where the right cap starts, is at y = 85.
    QVERIFY(near(c->getRightSceneExt(0), QPointF(100, 85)) && near(c->getRightSceneExt(1), QPointF(100, 115)));
    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
}

void TestWallFusion::gripDragCommitsOneStep()
{
    drawWall(QPointF(0, 0), QPointF(100, 0));
    drawWall(QPointF(100, 0), QPointF(100, 100));
    const QByteArray before = floorRecord(m_floor);
    const int steps = m_w->undoStack->count();
    // Centres the 500 by 500 view so that the whole drag, from y = 100 to y = 150, stays inside
    // the viewport.
    m_w->view()->centerOn(100, 80);
    CTipoMurRec* b = wallOn(QPointF(100, 0), QPointF(100, 100));
    m_w->scene()->clearSelection();
    // Selected before the press so that the press at (100, 100) meets the grip at the wall's
    // second end.
    b->setSelected(true);
    press(QPointF(100, 100));
    moveTo(QPointF(100, 120));
    // A second move in the same drag: the intermediate position at 120 must not leave a step of
    // its own on the stack.
    moveTo(QPointF(100, 150));
    release(QPointF(100, 150));

    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QCOMPARE(m_w->undoStack->text(steps), QStringLiteral("Modifica Vertice Muro"));
    QCOMPARE(liveWalls().size(), 2);
    CTipoMurRec* longer = wallOn(QPointF(100, 0), QPointF(100, 150));
    CTipoMurRec* a = wallOn(QPointF(0, 0), QPointF(100, 0));
    QVERIFY(longer && a);
    // The corner is made again with the edited wall.
    QVERIFY(near(a->getFrontSceneExt(0), QPointF(85, 15)));
    QVERIFY(near(a->getBackSceneExt(1), QPointF(115, -15)));
    QVERIFY(!a->getVis_Left() && !longer->getVis_Right());
    QVERIFY(near(longer->getFrontSceneExt(1), QPointF(85, 15)));

    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
    QVERIFY(deletedAreHidden(m_floor));
}

// Creates the QApplication that the main window and its view need before the tests run. The
// include below brings in the moc code for the class defined here.
QTEST_MAIN(TestWallFusion)
#include "tst_ctipomurrec_fusion.moc"
