// The circle tool: a drag or two clicks leave one circle or ellipse, sized
// by the curve input, with the default circle's properties; one too small
// leaves nothing.
#include <QUndoStack>
#include <QtTest>

#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "mainwindow.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"

// Each test plays mouse events on the scene of a fresh main window, then reads the outcome from
// the current layer, the undo stack and the scene's own state. The drag mode and the two-click
// mode go through the same checks, since gesture() picks the events from the mode. The curve type
// is set on the scene before the gesture, as it decides how the two points become a centre and
// radii.
Q_DECLARE_METATYPE(Mode)

namespace {

// The plan camera's grips stand near the origin; the gestures keep away.
const QPointF O(600, 400);

// Circles flagged deleted are left out even while the floor still holds them as children, so the
// count after an undo is of the live ones.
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
    // Two clicks need a release before the pointer moves and a second press at the end; a drag
    // keeps the button down and passes through the midpoint. The last release serves both.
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
};

void TestCircleTool::oneCircle_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("curve");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<qreal>("rx");
    QTest::addColumn<qreal>("ry");
    // The offset (30, 40) is 50 long, and that length is both radii.
    QTest::newRow("centre and radius")
        << kDrawCircle << kcurvecentroraggio << O + QPointF(30, 40) << O << 50.0 << 50.0;
    // O and the pointer are opposite corners, 80 by 40 apart: the centre is halfway and the radii
    // are 40 and 20, positive although the drag goes left.
    QTest::newRow("enclosing rectangle")
        << kDrawCircle << kcurverettangolo << O + QPointF(-80, 40) << O + QPointF(-40, 20) << 40.0 << 20.0;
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
    // The place is in the item's position; centre and rectangle are local, around zero. For the 80
    // by 40 rectangle, rect() is (-40, -20, 80, 40).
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
    // A new QKeyEvent starts out accepted; cleared here, the flag can tell that the scene took the
    // key.
    ev.setAccepted(false);
    QApplication::sendEvent(scene, &ev);
    QVERIFY(ev.isAccepted());
    QVERIFY(!scene->circleToDraw);
    // Escape goes back to waiting for the first click, so the tool stays in use.
    QCOMPARE(scene->sceneMode, kSetClickMouseCircle_1);
    QVERIFY(circlesOf(w.currentLayer()).isEmpty());
}

VELTOCAD_TEST_MAIN(TestCircleTool)
#include "tst_circletool.moc"
