// The circle tool: a drag, two clicks or three points on its line leave one
// circle or ellipse, sized by the curve input, with the default circle's
// properties; one too small leaves nothing.
#include <cmath>

#include <QUndoStack>
#include <QtTest>

#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "mainwindow.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"

// Plays mouse gestures into the scene of a fresh main window, then reads back the circles under
// the current layer, the undo count and the scene's circleToDraw. gesture() covers the drag and
// the two clicks, while the three-point test has its own click loop; circlesOf() tells what is
// left afterwards. Where a test picks a curve type, it does so before the mode and the first
// press.
Q_DECLARE_METATYPE(Mode)

namespace {

// The plan camera's grips stand near the origin; the gestures keep away.
const QPointF O(600, 400);

// Looks at direct children of the layer and leaves out those flagged deleted, so a circle taken
// away by undo counts as gone even if its item still hangs from the layer.
QList<CTipoEllisseRec*> circlesOf(CTipoLucRec* floor)
{
    QList<CTipoEllisseRec*> out;
    for (QGraphicsItem* child : floor->childItems()) {
        auto* e = qgraphicsitem_cast<CTipoEllisseRec*>(child);
        if (e && !e->deleted())
            out.append(e);
    }
    return out;
}

void gesture(Scene* s, Mode mode, QPointF from, QPointF to)
{
    s->setMode(mode);
    pressAt(s, from);
    // Two clicks need a full press and release at the start, then a move with no button down; the
    // drag keeps the button down from start to end. Both share the last release.
    if (mode == kSetClickMouseCircle_1) {
        releaseAt(s, from);
        hoverAt(s, to);
        pressAt(s, to);
    } else {
        dragTo(s, (from + to) / 2);
        dragTo(s, to);
    }
    releaseAt(s, to);
}

} // namespace

class TestCircleTool : public QObject
{
    Q_OBJECT

private slots:
    void oneCircle_data();
    void oneCircle();
    void tooSmallLeavesNothing_data();
    void tooSmallLeavesNothing();
    void escapeDropsIt();
    void threePoints_data();
    void threePoints();
};

void TestCircleTool::oneCircle_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("curve");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<qreal>("rx");
    QTest::addColumn<qreal>("ry");
    // Here the drag's length is the radius: an offset of (30, 40) gives 50 both ways.
    QTest::newRow("centre and radius")
        << kDrawCircle << kcurvecentroraggio << O + QPointF(30, 40) << O << 50.0 << 50.0;
    // The two points are opposite corners: 80 by 40 gives radii 40 and 20, with the centre
    // halfway, at O + (-40, 20).
    QTest::newRow("enclosing rectangle")
        << kDrawCircle << kcurverettangolo << O + QPointF(-80, 40) << O + QPointF(-40, 20) << 40.0 << 20.0;
    // O stays the centre and the offset's absolute values become the radii, 60 and 20.
    QTest::newRow("centre and corner")
        << kDrawCircle << kcurvecentrorettangolo << O + QPointF(60, -20) << O << 60.0 << 20.0;
    QTest::newRow("two clicks") << kSetClickMouseCircle_1 << kcurvecentroraggio << O + QPointF(0, 70) << O
                                << 70.0 << 70.0;
}

void TestCircleTool::oneCircle()
{
    QFETCH(Mode, mode);
    QFETCH(int, curve);
    QFETCH(QPointF, to);
    QFETCH(QPointF, centre);
    QFETCH(qreal, rx);
    QFETCH(qreal, ry);
    MainWindow w;
    quietDrawingWindow(w);
    w.gPOG.selUltimoElem = true;
    // The default circle is changed before the gesture, and the new circle must show the same four
    // values afterwards.
    CTipoEllisseRec* def = w.defaultCircle();
    def->setTipo3D(cilindro);
    def->setAltezza(250);
    def->setColoreArea(QColor(10, 20, 30));
    def->setSmussa(true);
    Scene* scene = w.scene();
    scene->setTipoCurve(curve);
    CTipoLucRec* floor = w.currentLayer();

    gesture(scene, mode, O, to);

    QCOMPARE(w.undoStack->count(), 1);
    QVERIFY(w.isWindowModified());
    QVERIFY(!scene->circleToDraw);
    QVERIFY(!scene->faseInserimento());
    const QList<CTipoEllisseRec*> made = circlesOf(floor);
    QCOMPARE(made.size(), 1);
    CTipoEllisseRec* e = made.first();
    QVERIFY(!e->isTracing());
    QVERIFY(e->isSelected());
    // The item's position is the centre and its rectangle lies evenly around its own origin. The
    // enclosing rectangle row gives position (560, 420) and rectangle (-40, -20, 80, 40).
    QCOMPARE(e->scenePos(), centre);
    QCOMPARE(e->center(), QPointF());
    QCOMPARE(e->rect(), QRectF(-rx, -ry, 2 * rx, 2 * ry));
    QCOMPARE(e->tipo3D(), cilindro);
    QCOMPARE(e->altezza(), 250.0);
    QCOMPARE(e->coloreArea(), QColor(10, 20, 30));
    QVERIFY(e->smussa());
    QCOMPARE(e->totalHandles(), 9);

    w.undoStack->undo();
    QVERIFY(circlesOf(floor).isEmpty());
}

void TestCircleTool::tooSmallLeavesNothing_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::newRow("drag") << kDrawCircle;
    QTest::newRow("two clicks") << kSetClickMouseCircle_1;
}

void TestCircleTool::tooSmallLeavesNothing()
{
    QFETCH(Mode, mode);
    MainWindow w;
    quietDrawingWindow(w);
    Scene* scene = w.scene();
    // The curve type matters here: as corners, O and O + (80, 0) span a height of 0, while as
    // centre and radius they would give a good circle of radius 80.
    scene->setTipoCurve(kcurverettangolo);
    // Flat: one of the radii is 0.
    gesture(scene, mode, O, O + QPointF(80, 0));
    QVERIFY(circlesOf(w.currentLayer()).isEmpty());
    QCOMPARE(w.undoStack->count(), 0);
    QVERIFY(!scene->circleToDraw);
}

void TestCircleTool::escapeDropsIt()
{
    MainWindow w;
    quietDrawingWindow(w);
    Scene* scene = w.scene();
    scene->setMode(kSetClickMouseCircle_1);
    pressAt(scene, O);
    releaseAt(scene, O);
    hoverAt(scene, O + QPointF(20, 0));
    QVERIFY(scene->circleToDraw);
    QCOMPARE(scene->sceneMode, kSetClickMouseCircle_2);
    QKeyEvent ev(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // A new key event starts out accepted, so the flag is cleared first; otherwise the check below
    // would pass even if the scene ignored Escape.
    ev.setAccepted(false);
    QApplication::sendEvent(scene, &ev);
    QVERIFY(ev.isAccepted());
    QVERIFY(!scene->circleToDraw);
    // Escape goes back to waiting for the first click and does not leave the tool.
    QCOMPARE(scene->sceneMode, kSetClickMouseCircle_1);
    QVERIFY(circlesOf(w.currentLayer()).isEmpty());
}

void TestCircleTool::threePoints_data()
{
    QTest::addColumn<QList<QPointF>>("clicks");
    QTest::addColumn<bool>("made");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<qreal>("radius");
    // The right angle is at the second point, so the first and third are the ends of a diameter:
    // length 100, middle O + (40, 30), radius 50.
    QTest::newRow("right angle: centre on the hypotenuse")
        << QList<QPointF>{O, O + QPointF(80, 0), O + QPointF(80, 60)} << true << O + QPointF(40, 30) << 50.0;
    QTest::newRow("top, right and bottom")
        << QList<QPointF>{O + QPointF(0, -70), O + QPointF(70, 0), O + QPointF(0, 70)} << true << O << 70.0;
    // Points in line give no circle, and nothing is left.
    QTest::newRow("in line") << QList<QPointF>{O, O + QPointF(50, 0), O + QPointF(100, 0)} << false
                             << QPointF() << 0.0;
}

// Three clicks on the circle's line leave the circle through them.
void TestCircleTool::threePoints()
{
    QFETCH(QList<QPointF>, clicks);
    QFETCH(bool, made);
    QFETCH(QPointF, centre);
    QFETCH(qreal, radius);
    MainWindow w;
    quietDrawingWindow(w);
    Scene* scene = w.scene();
    scene->setTipoCurve(kcurvetrepunti);
    scene->setMode(kDrawCircle);
    CTipoLucRec* floor = w.currentLayer();
    for (const QPointF& p : clicks) {
        hoverAt(scene, p);
        pressAt(scene, p);
        releaseAt(scene, p);
    }

    QVERIFY(!scene->circleToDraw);
    const QList<CTipoEllisseRec*> circles = circlesOf(floor);
    QCOMPARE(circles.size(), made ? 1 : 0);
    QCOMPARE(w.undoStack->count(), made ? 1 : 0);
    // The row in line ends here, since first() needs a list that is not empty.
    if (!made)
        return;
    CTipoEllisseRec* e = circles.first();
    // Mapping the rectangle's centre to the scene gives the true centre wherever the item's own
    // origin lies.
    const QPointF at = e->mapToScene(e->rect().center());
    QVERIFY2(QLineF(at, centre).length() < 1e-6, qPrintable(QStringLiteral("%1 %2").arg(at.x()).arg(at.y())));
    QVERIFY2(std::fabs(e->rect().width() / 2 - radius) < 1e-6,
             qPrintable(QString::number(e->rect().width())));
    QVERIFY2(std::fabs(e->rect().height() / 2 - radius) < 1e-6,
             qPrintable(QString::number(e->rect().height())));
}

VELTOCAD_TEST_MAIN(TestCircleTool)
#include "tst_circletool.moc"
