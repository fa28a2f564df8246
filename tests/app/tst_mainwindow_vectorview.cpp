// The vector view's panel in the window: the refresh in its three modes,
// measuring with its status text and snapping, the view's zoom, pan and
// distance label, the picture of the view, the options, a library object's
// preview, a stored view that keeps the user's option, and a refresh or an
// Open tried while a joining runs.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVector3D>
#include <QtTest>

#include <cmath>

#include "Dialog/dialogobjpreview.h"
#include "Dialog/dialogoptionhiddenremove.h"
#include "app/mainwindow.h"
#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "filedialoganswer.h"
#include "geometry3d/graphicsviewvr.h"
#include "geometry3d/hiddenlineunit.h"
#include "geometry3d/vectorscene.h"
#include "hiddenlinefaces.h"
#include "io/cserialize.h"
#include "modalwatch.h"
#include "previewanswer.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

// The number after key in the status text.
double valueAfter(const QString& text, const QString& key)
{
    // The key is escaped because "Dist.:" holds a dot. The first match counts: "x:" also occurs
    // inside "∆x:", but the text starts with the coordinate. Key "l:" in "l: 141,42" captures
    // "141,42".
    const QRegularExpression number(QRegularExpression::escape(key) + QStringLiteral("\\s*(-?[0-9]+(?:[.,][0-9]+)?)"));
    const QRegularExpressionMatch m = number.match(text);
    // NaN makes every ordered comparison false, so a key that is absent fails the caller's check
    // instead of passing as 0.
    if (!m.hasMatch())
        return std::nan("");
    return m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// Overwrites the pointer without releasing what it held, so the list must be empty on entry. The
// array then belongs to the unit that holds the list.
void squareInto(gpc_polygon*& list, qint32& count, double x0, double y0, double x1, double y1)
{
    list = new gpc_polygon[1];
    count = 1;
    zeroPol(&list[0]);
    hiddentest::square(list[0], x0, y0, x1, y1, -5);
}

} // namespace

// The window and its HiddenLineUnit live through all the tests, and each test changes the unit's
// state. That is why resetState runs both before and after a test; values it doesn't cover are put
// back by the test that changed them.
class TestMainWindowVectorView : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, ahead of the first init, which already needs m_w and the vector scene.
    void initTestCase()
    {
        m_w = m_fixture.window();
        QVERIFY(m_w);
        m_w->setupSceneView();
    }
    void init()
    {
        defaultParametriVR();
        // The other floors are taken out of the 3D view first and the test floor is switched on
        // after begin, so the walls a test adds are the ones that reach the model.
        for (CTipoLucRec* f : qAsConst(m_w->mainHdl))
            f->setLcVis3D(false);
        m_floor = m_fixture.begin();
        m_floor->setLcVis3D(true);
        resetState();
        m_w->ui->checkBox_3dView->setChecked(false);
        m_w->ui->checkBox_3dView_sotto->setChecked(false);
    }
    // The unit's data goes before the floor it was made from.
    void cleanup()
    {
        resetState();
        m_fixture.end();
    }

    void measuringStatusText_data();
    void measuringStatusText();
    void snapping_data();
    void snapping();
    void sectionSnapsAndMarker();
    void wheelZoomsAboutTheMouse_data();
    void wheelZoomsAboutTheMouse();
    void wheelWithoutControlScrolls();
    void middleButtonPansAndLabel();
    void labelTellsTheDistanceOfThisMove();
    void refreshByMode_data();
    void refreshByMode();
    void imageOfTheView_data();
    void imageOfTheView();
    void emptyImage();
    void libraryObjectTakesTheVectorPreview();
    void optionsDialog();
    void optionsFileIs49Bytes();
    void storedViewKeepsTheUsersOption();
    void secondRefreshAndOpenWhileJoining();

private:
    // Releases the unit's view and model, then returns its fields to the start values the tests
    // count on: state 0, the full view, scale 1. The view's transform is reset too, since the
    // wheel tests leave it zoomed.
    void resetState()
    {
        HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
        hl.deinitializeView();
        hl.deinitializeModel();
        hl.removeOK = 0;
        hl.viewOnlySez = false;
        hl.scalaView = 1;
        hl.viewJoined = true;
        hl.forceCreateModel = true;
        // The scene is made by the window's setup, hence the guard.
        if (scene())
            scene()->clear();
        view()->resetTransform();
    }
    // The scene of the vector view, not the plan's scene that m_w->scene() gives. Tests that use
    // both must not mix them up.
    QGraphicsScene* scene() { return m_w->getVectorScene(); }
    GraphicsViewVR* view() { return m_w->getVRGraphicsView(); }
    // The plan camera looking along +y from far off, orthographic.
    void lookAlongY()
    {
        cameraItem* camera = m_w->mycamera;
        // Scene y grows downwards, so going from y = 1000 to y = 0 is up the plan.
        camera->setLine(QLineF(QPointF(0, 1000), QPointF(0, 0)));
        camera->setAltezzaCamera(100);
        // The same height as the camera's, which keeps the line of sight level.
        camera->setAltezzaOsservato(100);
        camera->setDistanzaMinima(1);
        camera->setDistanzaMassima(20000);
        camera->setAngoloCampo(60);
        camera->setTipoProiezione(1);
    }
    // Two walls seen along y, the farther one half behind the nearer.
    void twoWalls()
    {
        // Seen from y = 1000 the walls are 1000 and 1300 away, well inside the camera's range of 1
        // to 20000. They overlap from x = 0 to 250, so there is something to hide and something
        // left to see.
        addTestWall(m_floor, m_w, QLineF(-250, 0, 250, 0), 15);
        addTestWall(m_floor, m_w, QLineF(0, -300, 600, -300), 15);
        lookAlongY();
    }
    // Gives the view a fixed size, on which the mouse positions in the tests rest, and waits until
    // it is really on screen.
    void showView()
    {
        QWidget* v = view();
        v->window()->show();
        // A widget stays invisible while one of its parents is hidden, so the whole chain is
        // shown.
        for (QWidget* w = v; w; w = w->parentWidget())
            w->show();
        v->resize(400, 300);
        QVERIFY(QTest::qWaitForWindowExposed(v->window()));
    }

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
};

// Scene y grows downwards while the text counts it upwards, so the expected y and ∆y are the
// scene's negated. Angles run counterclockwise from 0 up to 360: straight down is 270, not -90.
void TestMainWindowVectorView::measuringStatusText_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::newRow("diagonal") << QPointF(100, -100) << 100.0 << 141.42 << 45.0 << 100.0 << 100.0;
    QTest::newRow("up") << QPointF(0, -50) << 50.0 << 50.0 << 90.0 << 0.0 << 50.0;
    QTest::newRow("down") << QPointF(0, 50) << -50.0 << 50.0 << 270.0 << 0.0 << -50.0;
    QTest::newRow("left") << QPointF(-50, 0) << 0.0 << 50.0 << 180.0 << -50.0 << 0.0;
}

void TestMainWindowVectorView::measuringStatusText()
{
    QFETCH(QPointF, to);
    QFETCH(double, y);
    QFETCH(double, length);
    QFETCH(double, angle);
    QFETCH(double, dx);
    QFETCH(double, dy);
    auto* label = m_w->findChild<QLabel*>(QStringLiteral("coordinateLabel"));
    QVERIFY(label);
    // Nothing to snap to: the points stay as given.
    hoverAt(scene(), QPointF(0, 0));
    // The press fixes the start of the measure and the drag its end. The text is read before the
    // release, while the measure is still going on.
    pressAt(scene(), QPointF(0, 0));
    dragTo(scene(), to);
    const QString text = label->text();
    QVERIFY2(text.startsWith(QStringLiteral("x: ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral(" | l: ")) && text.contains(QStringLiteral(" | ∆x: ")), qPrintable(text));
    // In the user's unit, to its decimals.
    const double f = m_w->FormatCoordinate()->fattoreConversione();
    // With 2 decimals the step is 0.01 and a shown value may be off by 0.0051, half a step plus a
    // little slack for floating point.
    const double step = std::pow(10, -m_w->FormatCoordinate()->numeroDecimali());
    // Scales the expected scene value by the unit's factor before comparing. A key missing from
    // the text gives NaN and so fails.
    const auto same = [&](const QString& key, double expected, double factor) {
        const double shown = valueAfter(text, key);
        return std::fabs(shown - expected * factor) <= step * 0.51 + 1e-9;
    };
    QVERIFY2(same(QStringLiteral("x:"), to.x(), f), qPrintable(text));
    QVERIFY2(same(QStringLiteral("y:"), y, f), qPrintable(text));
    QVERIFY2(same(QStringLiteral("z:"), 0, f), qPrintable(text));
    QVERIFY2(same(QStringLiteral("l:"), length, f), qPrintable(text));
    QVERIFY2(same(QStringLiteral("∆x:"), dx, f), qPrintable(text));
    QVERIFY2(same(QStringLiteral("∆y:"), dy, f), qPrintable(text));
    // An angle has no length unit, so it is compared without the factor.
    QVERIFY2(std::fabs(valueAfter(text, QStringLiteral("a:")) - angle) < 1e-6, qPrintable(text));
    releaseAt(scene(), to);
}

// Distances are chosen around a reach of 5: (-12, -18) is 2 off the vertex in both directions and
// snaps, (-10, -24) is 4 away and snaps, (-16, -20) is 6 away and doesn't.
void TestMainWindowVectorView::snapping_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("onlySections");
    QTest::addColumn<QPointF>("near");
    QTest::addColumn<bool>("snaps");
    QTest::addColumn<QPointF>("onto");
    // A face vertex at (10, 20) shows at (-10, -20); a section segment runs
    // from (40, 50) to (60, 70), a section area has a vertex at (100, 0).
    QTest::newRow("joined face vertex") << 2 << false << QPointF(-12, -18) << true << QPointF(-10, -20);
    QTest::newRow("joined, sections only: face left out") << 2 << true << QPointF(-12, -18) << false << QPointF();
    QTest::newRow("joined, sections only: area vertex") << 2 << true << QPointF(-103, 2) << true << QPointF(-100, 0);
    QTest::newRow("removal face vertex") << 1 << false << QPointF(-8, -22) << true << QPointF(-10, -20);
    QTest::newRow("model vertex") << 0 << false << QPointF(-10, -24) << true << QPointF(-10, -20);
    QTest::newRow("segment start") << 0 << false << QPointF(-41, -51) << true << QPointF(-40, -50);
    QTest::newRow("segment end") << 0 << false << QPointF(-61, -69) << true << QPointF(-60, -70);
    QTest::newRow("model, sections only: segment end") << 0 << true << QPointF(-59, -71) << true << QPointF(-60, -70);
    // The mouse is right on the vertex here, so what rejects it is the sections-only flag and not
    // the distance.
    QTest::newRow("model, sections only: vertex left out") << 0 << true << QPointF(-10, -20) << false << QPointF();
    QTest::newRow("model: no section area") << 0 << false << QPointF(-100, 0) << false << QPointF();
    QTest::newRow("out of reach") << 2 << false << QPointF(-16, -20) << false << QPointF();
    // State 3 is none of the three view states, so even a direct hit on a face vertex finds
    // nothing.
    QTest::newRow("other state") << 3 << false << QPointF(-10, -20) << false << QPointF();
}

// Fills the unit's lists by hand instead of running a removal, so each row controls exactly which
// points exist. The counts must match the arrays.
void TestMainWindowVectorView::snapping()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    QFETCH(int, state);
    QFETCH(bool, onlySections);
    QFETCH(QPointF, near);
    QFETCH(bool, snaps);
    QFETCH(QPointF, onto);
    // The distances in the rows rest on this reach. resetState has put the scale at 1, so 5 pixels
    // are 5 units.
    QCOMPARE(m_w->gPOG.epsAggPix, short(5));
    hl.removeOK = qint16(state);
    hl.viewOnlySez = onlySections;
    // One and the same square goes into three lists, so a face row expects the same vertex
    // whichever of them its state reads.
    squareInto(hl.pListPolDrawSmall, hl.nPolDrawSmall, 10, 20, 30, 40);
    squareInto(hl.pListInit, hl.nPolDrawInit, 10, 20, 30, 40);
    squareInto(hl.pListPolygonStart, hl.nTotPoly, 10, 20, 30, 40);
    // Placed far from the faces and the segment, so a snap onto it can't be confused with one onto
    // them.
    squareInto(hl.pListPolSezSmall, hl.nTotPolSezSmall, 100, 0, 120, 10);
    hl.listSegm = new tipoSeg[1];
    hl.nTotSegSez = 1;
    // The allocated size is kept in step with the array made above.
    hl.memSegAlloc = 1;
    hl.listSegm[0].x1 = 40;
    hl.listSegm[0].y1 = 50;
    hl.listSegm[0].x2 = 60;
    hl.listSegm[0].y2 = 70;
    // Values that no point here has: a miss must leave both coordinates untouched.
    double x = 1234, y = 5678;
    QCOMPARE(hl.testMousePoint(near, x, y, m_w, scene()), snaps);
    if (snaps)
        QCOMPARE(QPointF(x, y), onto);
    else
        QCOMPARE(QPointF(x, y), QPointF(1234, 5678));
}

// Checks the two section searches apart from testMousePoint and then the marker drawn for a 3D
// point. The coordinates not set here count on a new tipoSeg starting at zero, as the expected y
// of 0 shows.
void TestMainWindowVectorView::sectionSnapsAndMarker()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    // Open section lines snap at both ends; ctrlSez only at the segments.
    hl.advancedLines = new tipoSeg[1];
    hl.lastObjAdvancedLines = 1;
    hl.advancedLines[0].x1 = 5;
    hl.advancedLines[0].x2 = 25;
    hl.listSegm = new tipoSeg[1];
    hl.nTotSegSez = 1;
    hl.memSegAlloc = 1;
    hl.listSegm[0].x2 = 80;
    double x = 0, y = 0;
    // (-24, 1) is about 1.4 away from the line's end, which shows at (-25, 0).
    QVERIFY(hl.ctrlSezSmall(QPointF(-24, 1), x, y, m_w, 1));
    QCOMPARE(QPointF(x, y), QPointF(-25, 0));
    // This is exactly the end of the segment in listSegm, which this search must leave out.
    QVERIFY(!hl.ctrlSezSmall(QPointF(-80, 0), x, y, m_w, 1));
    // The scale widens the reach: 5 pixels at a zoom of 1/2 are 10 units.
    QVERIFY(hl.ctrlSez(QPointF(-72, 0), x, y, m_w, 2));
    QCOMPARE(QPointF(x, y), QPointF(-80, 0));
    // The point is 8 away from the end: inside the reach of 10 that scale 2 gives, outside the 5
    // at scale 1.
    QVERIFY(!hl.ctrlSez(QPointF(-72, 0), x, y, m_w, 1));

    // The marker of a 3D point through the view matrix.
    setIdentity(hl.parallel);
    setIdentity(hl.onlyPers);
    // A shift of 7 along x: the point's x of 10 becomes 17, and both axes change sign on the way
    // to the scene, giving (-17, -20).
    hl.parallel[0][3] = 7;
    hl.perspectiveOn = false;
    hl.addPoint(QVector3D(10, 20, 30), m_w);
    const QList<QGraphicsItem*> items = scene()->items();
    QCOMPARE(items.size(), 1);
    auto* dot = qgraphicsitem_cast<QGraphicsEllipseItem*>(items.first());
    QVERIFY(dot);
    // The point is the corner of the 10 by 10 rectangle around the dot, not its centre.
    QCOMPARE(dot->rect(), QRectF(-17, -20, 10, 10));
    QCOMPARE(dot->brush().color(), QColor(Qt::red));
    QCOMPARE(dot->pen().color(), QColor(Qt::red));
    // resetState doesn't touch the matrix, so the shift has to be taken out here.
    setIdentity(hl.parallel);
}

void TestMainWindowVectorView::wheelZoomsAboutTheMouse_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("factor");
    // This is 2 to the power 1/4, and the row below its inverse: four notches of 120 double or
    // halve the zoom.
    QTest::newRow("up") << 120 << 1.189207115002721;
    QTest::newRow("down") << -120 << 0.8408964152537146;
}

// The zoom must multiply the scale already there and keep the scene point under the mouse in
// place.
void TestMainWindowVectorView::wheelZoomsAboutTheMouse()
{
    QFETCH(int, delta);
    QFETCH(double, factor);
    showView();
    scene()->addRect(-2000, -2000, 4000, 4000);
    // Far larger than the view, so the scroll bars have room to move; at an edge the point under
    // the mouse couldn't be held.
    view()->setSceneRect(-2000, -2000, 4000, 4000);
    // Starting away from 1 tells a zoom that multiplies from one that sets the scale: one notch up
    // must give about 0.5946.
    view()->setTransform(QTransform::fromScale(0.5, 0.5));
    const QPoint mouse(120, 90);
    const QPointF under = view()->mapToScene(mouse);
    QWheelEvent wheel(QPointF(mouse), QPointF(view()->viewport()->mapToGlobal(mouse)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view()->viewport(), &wheel);
    QVERIFY(wheel.isAccepted());
    QVERIFY(std::fabs(view()->transform().m11() - 0.5 * factor) < 1e-12);
    QVERIFY(std::fabs(view()->transform().m22() - 0.5 * factor) < 1e-12);
    // Within a pixel of where it was.
    const QPointF after = view()->mapToScene(mouse);
    // Scroll bars move in whole pixels, so the point may drift a little. 1.5 pixels at a scale of
    // 0.5946 are about 2.5 scene units.
    QVERIFY2(QLineF(after, under).length() <= 1.5 / view()->transform().m11(),
             qPrintable(QString("%1,%2 -> %3,%4").arg(under.x()).arg(under.y()).arg(after.x()).arg(after.y())));
}

void TestMainWindowVectorView::wheelWithoutControlScrolls()
{
    showView();
    scene()->addRect(-2000, -2000, 4000, 4000);
    view()->setSceneRect(-2000, -2000, 4000, 4000);
    const int before = view()->verticalScrollBar()->value();
    const QPoint mouse(120, 90);
    QWheelEvent wheel(QPointF(mouse), QPointF(view()->viewport()->mapToGlobal(mouse)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view()->viewport(), &wheel);
    // The transform must still be the identity that resetState left, so the wheel moved the view
    // and didn't zoom it.
    QCOMPARE(view()->transform(), QTransform());
    QVERIFY(view()->verticalScrollBar()->value() > before);
}

void TestMainWindowVectorView::middleButtonPansAndLabel()
{
    showView();
    scene()->addRect(-2000, -2000, 4000, 4000);
    view()->setSceneRect(-2000, -2000, 4000, 4000);
    QLabel* label = view()->etichettaDistanza();
    QVERIFY(label);
    // The label's place further down depends on this width: half of 100 is the 50 taken from the
    // mouse's x.
    QCOMPARE(label->size(), QSize(100, 18));
    QEvent enter(QEvent::Enter);
    // Sent by hand, so the test doesn't depend on where the real pointer is.
    QApplication::sendEvent(view(), &enter);
    QVERIFY(label->isVisible());

    QWidget* port = view()->viewport();
    const int h = view()->horizontalScrollBar()->value();
    QTest::mousePress(port, Qt::MiddleButton, Qt::NoModifier, QPoint(200, 150));
    QCOMPARE(view()->dragMode(), QGraphicsView::ScrollHandDrag);
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 150), Qt::NoButton, Qt::LeftButton | Qt::MiddleButton,
                     Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    QTest::mouseRelease(port, Qt::MiddleButton, Qt::NoModifier, QPoint(150, 150));
    QCOMPARE(view()->dragMode(), QGraphicsView::NoDrag);
    // Dragging from x = 200 to 150 pulls the drawing 50 pixels to the left, so the scroll bar's
    // value goes up by 50.
    QCOMPARE(view()->horizontalScrollBar()->value(), h + 50);

    // A left press starts the distance again.
    label->setText(QStringLiteral("x"));
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QCOMPARE(label->text(), QStringLiteral("Dist.: 0"));
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QMouseEvent hover(QEvent::MouseMove, QPointF(140, 100), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(port, &hover);
    // Centred on the mouse and 30 pixels higher: for (140, 100) the corner is at (90, 70).
    QCOMPARE(label->pos(), QPoint(140 - 50, 100 - 30));
    QVERIFY(label->text().startsWith(QStringLiteral("Dist.: ")));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view(), &leave);
    QVERIFY(!label->isVisible());
}

void TestMainWindowVectorView::labelTellsTheDistanceOfThisMove()
{
    showView();
    scene()->addRect(-2000, -2000, 4000, 4000);
    view()->setSceneRect(-2000, -2000, 4000, 4000);
    QLabel* label = view()->etichettaDistanza();
    auto* status = m_w->findChild<QLabel*>(QStringLiteral("coordinateLabel"));
    QVERIFY(label && status);
    QWidget* port = view()->viewport();
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // One move with the button held: the label and the status bar agree on it.
    QMouseEvent drag(QEvent::MouseMove, QPointF(160, 180), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // The drag goes 60 pixels across and 80 down, a distance of 100. A label that still told the
    // distance of the previous move would differ from the status bar.
    QApplication::sendEvent(port, &drag);
    const double shown = valueAfter(label->text(), QStringLiteral("Dist.:"));
    const double length = valueAfter(status->text(), QStringLiteral("l:"));
    // Rules out an agreement between two zeros, and a text without a length, which gives NaN.
    QVERIFY2(length > 0, qPrintable(status->text()));
    // Two texts rounded to hundredths may differ by 0.01; the rest is slack for floating point.
    QVERIFY2(std::fabs(shown - length) < 0.011, qPrintable(label->text() + QLatin1String(" / ") + status->text()));
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, QPoint(160, 180));
}

// Mode is the index in the combo box and state the value expected in removeOK. They happen to be
// equal but are kept apart, as they are different things.
void TestMainWindowVectorView::refreshByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    QTest::newRow("Wireframe") << 0 << 0;
    QTest::newRow("Facce nascoste") << 1 << 1;
    QTest::newRow("Facce unificate") << 2 << 2;
}

void TestMainWindowVectorView::refreshByMode()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    QFETCH(int, mode);
    QFETCH(int, state);
    twoWalls();
    showView();
    // Both combo boxes are set before the click because the refresh takes its mode from them.
    m_w->ui->comboBox_remove_hidden->setCurrentIndex(mode);
    m_w->ui->comboBox_Sez_Prosp->setCurrentIndex(0);
    QVERIFY(m_w->ui->toolButton_RefreshVR->isEnabled());
    QTest::mouseClick(m_w->ui->toolButton_RefreshVR, Qt::LeftButton);
    QCOMPARE(hl.removeOK, qint16(state));
    QVERIFY(!hl.viewOnlySez);
    QVERIFY(!m_w->ui->progressBar_vr->isVisible());
    QVERIFY(hl.nTotPoly > 0);
    if (state >= 1)
        QVERIFY(hl.nPolDrawInit > 0);
    if (state == 2) {
        QVERIFY(hl.nPolDrawSmall > 0);
        // Joining can merge pieces but not add to them, so the joined list is at most as long as
        // the one it came from.
        QVERIFY(hl.nPolDrawSmall <= hl.nPolDraw);
        QVERIFY(hl.viewJoined);
    }
    const QRectF shown = scene()->itemsBoundingRect();
    QVERIFY(shown.width() > 0 && shown.height() > 0);
    const QRectF around = view()->sceneRect();
    // A margin of a tenth on each side: a drawing from -250 that is 500 wide gets a scene
    // rectangle from -300 that is 600 wide.
    QCOMPARE(around, QRectF(shown.x() - 0.1 * shown.width(), shown.y() - 0.1 * shown.height(),
                            1.2 * shown.width(), 1.2 * shown.height()));
    // Fitted: the drawing fills the view on one side.
    const QRect inView = view()->mapFromScene(shown).boundingRect();
    const QRect port = view()->viewport()->rect();
    // With the proportions kept, just one side can fill the view, so either will do. The 4 pixels
    // allow for margins and rounding.
    QVERIFY2(inView.width() >= port.width() - 4 || inView.height() >= port.height() - 4,
             qPrintable(QString("%1x%2 in %3x%4").arg(inView.width()).arg(inView.height()).arg(port.width()).arg(port.height())));
    // The panel is back on after the run.
    QVERIFY(m_w->ui->frame_paletteVR->isEnabled());
    QVERIFY(!hl.hiddenLineRunning());

    // Sections only: no faces drawn.
    m_w->ui->comboBox_Sez_Prosp->setCurrentIndex(1);
    m_w->aggiornaVistaVettoriale();
    QVERIFY(hl.viewOnlySez);
    // The resets in init and cleanup leave the combo box alone, and a later refresh would draw
    // sections only.
    m_w->ui->comboBox_Sez_Prosp->setCurrentIndex(0);
}

// The shorter side is asked at 1000 pixels, and 2000 units at 1:100 take 0.2 m on paper, so 2000
// pixels make 10000 per metre. Above 16 megapixels both sides shrink by the same factor: 100000 x
// 1000 times 0.4 is 40000 x 400. In the last row the height of 12.649 becomes 12; with 13 the
// picture would pass the bound.
void TestMainWindowVectorView::imageOfTheView_data()
{
    QTest::addColumn<QSizeF>("drawing");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<int>("perMetre");
    QTest::addColumn<bool>("painted");
    QTest::newRow("2000 x 1000 at 1:100") << QSizeF(2000, 1000) << QSize(2000, 1000) << 10000 << true;
    QTest::newRow("square") << QSizeF(500, 500) << QSize(1000, 1000) << 20000 << true;
    // 100000 x 1000 asked: 16 megapixels kept, in proportion.
    QTest::newRow("long, capped") << QSizeF(10000, 100) << QSize(40000, 400) << 40000 << true;
    // Rounded down, so the bound holds; a strip too thin to look at.
    QTest::newRow("longer, capped") << QSizeF(1e6, 10) << QSize(1264911, 12) << 12649 << false;
}

void TestMainWindowVectorView::imageOfTheView()
{
    QFETCH(QSizeF, drawing);
    QFETCH(QSize, pixels);
    QFETCH(int, perMetre);
    QFETCH(bool, painted);
    // The expected pixels per metre hold for a scale of 1:100, so a changed default must fail here
    // and not further down.
    QCOMPARE(m_w->gPOF.scalaNaturale, 100.0);
    QGraphicsRectItem* back = scene()->addRect(QRectF(QPointF(0, 0), drawing), Qt::NoPen, QBrush(Qt::red));
    // The upper item covers the left half: the picture stacks as the view does.
    QGraphicsRectItem* front = scene()->addRect(QRectF(0, 0, drawing.width() / 2, drawing.height()), Qt::NoPen,
                                                QBrush(Qt::blue));
    const QImage image = m_w->getImageVR(QColor(Qt::white));
    QCOMPARE(image.size(), pixels);
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    QCOMPARE(image.dotsPerMeterX(), perMetre);
    QCOMPARE(image.dotsPerMeterY(), perMetre);
    // Multiplied as 64-bit, so that an oversized picture can't overflow and slip under the bound.
    QVERIFY(qint64(image.width()) * image.height() <= 16000000);
    if (painted) {
        // Sampled in the middle of each half, away from the seam at the centre, where scaling
        // could blend the colours.
        QCOMPARE(QColor(image.pixel(pixels.width() / 4, pixels.height() / 2)), QColor(Qt::blue));
        QCOMPARE(QColor(image.pixel(pixels.width() * 3 / 4, pixels.height() / 2)), QColor(Qt::red));
    }
    // The items are back in the view, in their order.
    QCOMPARE(back->scene(), scene());
    QCOMPARE(front->scene(), scene());
    // Ascending order is the stacking order from the bottom up, so the blue item must still lie
    // over the red one.
    QCOMPARE(scene()->items(Qt::AscendingOrder), (QList<QGraphicsItem*>{back, front}));
}

void TestMainWindowVectorView::emptyImage()
{
    // An empty scene has no size to derive a picture from, so a 100 x 100 one in the background
    // colour is expected.
    const QImage empty = m_w->getImageVR(QColor(10, 20, 30));
    QCOMPARE(empty.size(), QSize(100, 100));
    QCOMPARE(QColor(empty.pixel(50, 50)), QColor(10, 20, 30));
    // A line has no height to scale by.
    scene()->addLine(0, 0, 500, 0, QPen(Qt::black, 0));
    // The pen of width 0 adds nothing to the line's bounds, so the height is 0. A transparent
    // background must also survive with alpha 0.
    const QImage flat = m_w->getImageVR(QColor(Qt::transparent));
    QCOMPARE(flat.size(), QSize(100, 100));
    QCOMPARE(qAlpha(flat.pixel(0, 0)), 0);
    QCOMPARE(scene()->items().size(), 1);
}

// Saves a selected wall as a library object, picks the vector view for its preview and reads the
// file's start back. The wall is in the plan's scene and the green rectangle in the vector scene,
// so the preview's colour tells which of the two was pictured.
void TestMainWindowVectorView::libraryObjectTakesTheVectorPreview()
{
    showView();
    auto* wall = addTestWall(m_floor, m_w, QLineF(0, 0, 200, 0), 15);
    wall->setSelectableMovable();
    // The flag's earlier value is kept and put back, since it belongs to the window and not to
    // this test.
    const bool all = m_w->selezionaTutto;
    m_w->selezionaTutto = true;
    wall->setSelected(true);
    m_w->selezionaTutto = all;
    QCOMPARE(m_w->scene()->listSelectedItem(true).size(), 1);
    scene()->addRect(0, 0, 2000, 1000, Qt::NoPen, QBrush(Qt::green));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("oggetto.vlto"));
    {
        // Saving asks for a file and for the kind of preview. Both answers must be waiting before
        // the action is triggered, as it returns when the dialogs are done.
        FileDialogAnswer answer(path);
        PreviewAnswer kind(QStringLiteral("pushButton_vr"), false);
        m_w->ui->actionSalva_oggetto->trigger();
        QVERIFY(answer.seen());
        QVERIFY(kind.seen());
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The values are read in the order they were written: the flag first, then the picture.
    QDataStream in(&file);
    bool hasPreview = false;
    QImage preview;
    in >> hasPreview >> preview;
    QVERIFY(hasPreview);
    // The writer may shrink it, in proportion.
    QVERIFY(!preview.isNull());
    // The rectangle is 2000 x 1000, so whatever the final size, the width must be twice the
    // height.
    QCOMPARE(preview.width(), 2 * preview.height());
    QCOMPARE(QColor(preview.pixel(preview.width() / 2, preview.height() / 2)), QColor(Qt::green));
    QCOMPARE(scene()->items().size(), 1);
}

void TestMainWindowVectorView::optionsDialog()
{
    QWidget* parent = nullptr;
    // Rejecting closes the dialog, without which the click below wouldn't return. The parent is
    // noted first, while the dialog still exists.
    ModalWatch options(DialogOptionHiddenRemove::staticMetaObject, [&](QDialog* d) {
        parent = d->parentWidget();
        d->reject();
    });
    QVERIFY(m_w->ui->toolButton_opzioni->isEnabled());
    m_w->ui->toolButton_opzioni->click();
    QCOMPARE(options.shown(), 1);
    QCOMPARE(parent, static_cast<QWidget*>(m_w));
}

void TestMainWindowVectorView::optionsFileIs49Bytes()
{
    setAngleUnion(33);
    QVERIFY(m_w->salvaParametriDefaultVR());
    QFile file(CartelleImpostazioni::fileUtente(VECTORIAL_SAVE));
    QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("vectorial2.vltcfg"));
    // The layout has a fixed length, so a field added, dropped or changed in width shows up here.
    QCOMPARE(file.size(), qint64(49));
    // Removed so that no stored options are left for a later start.
    QFile::remove(file.fileName());
}

void TestMainWindowVectorView::storedViewKeepsTheUsersOption()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    twoWalls();
    // With the union off the view still reaches state 2, but it stays in pieces: viewJoined is
    // false and the joined list is empty.
    setRealUnion(false);
    m_w->ui->comboBox_remove_hidden->setCurrentIndex(2);
    m_w->aggiornaVistaVettoriale();
    QCOMPARE(hl.removeOK, qint16(2));
    QVERIFY(!hl.viewJoined);
    QCOMPARE(hl.nPolDrawSmall, 0);
    const int pieces = hl.nPolDraw;
    QVERIFY(pieces > 0);
    // The number of items drawn from the pieces, to be met again once the stored view is loaded.
    const int drawn = scene()->items().size();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Writer and reader must use the same stream version, or the bytes would be read
        // differently from how they were written.
        out.setVersion(_DataStream_);
        hl.saveVR(m_w, out);
    }
    // The user turns the union on again; a stored view read now shows the
    // pieces it holds and leaves the option alone.
    setRealUnion(true);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    hl.loadVR(in, m_w);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(getRealUnion());
    // viewJoined describes the view that was loaded and getRealUnion the user's option. The two
    // disagree here, and the load must not bring them into line.
    QVERIFY(!hl.viewJoined);
    QCOMPARE(hl.removeOK, qint16(2));
    QVERIFY(hl.nPolDraw > 0);
    QCOMPARE(hl.nPolDrawSmall, 0);
    QCOMPARE(scene()->items().size(), drawn);
}

// A first run without interference gives the reference. In a second run a timer waits for the
// joining and tries everything that could disturb it; the result must equal the reference, and
// what was disabled must be enabled again.
void TestMainWindowVectorView::secondRefreshAndOpenWhileJoining()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    twoWalls();
    m_w->ui->comboBox_remove_hidden->setCurrentIndex(2);
    m_w->aggiornaVistaVettoriale();
    const int alone = hl.nPolDrawSmall;
    const int drawn = scene()->items().size();
    QVERIFY(alone > 0);

    // Within the joining's own pause for events: a click on R, Open, and a
    // stored view, all refused. The joining is the only step that runs
    // events with the union request taken and the removal's state.
    QObject context;
    int tries = 0;
    bool refreshOn = true, openOn = true, newOn = true;
    QDataStream::Status stored = QDataStream::Ok;
    // A std::function, so the lambda can hand itself to the timer again.
    std::function<void()> disturb;
    disturb = [&] {
        if (hl.forceUnion || hl.removeOK != 1 || !hl.hiddenLineRunning()) {
            // Not in the joining yet, so it tries again at the next round of events. The context
            // object cancels a waiting timer when the test ends, before the locals that the lambda
            // refers to are gone.
            QTimer::singleShot(0, &context, disturb);
            return;
        }
        // The timer is not set again from here on, so the attempts are made once.
        ++tries;
        // Asked relative to the window: the button and its parents below m_w count, not the state
        // of the window itself.
        refreshOn = m_w->ui->toolButton_RefreshVR->isEnabledTo(m_w);
        openOn = m_w->ui->actionApri->isEnabled();
        newOn = m_w->ui->actionNuovo_Disegno->isEnabled();
        QTest::mouseClick(m_w->ui->toolButton_RefreshVR, Qt::LeftButton);
        m_w->ui->actionApri->trigger();
        m_w->aggiornaVistaVettoriale();
        hl.joinFace(m_w);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The header of a view with two zero counts at its end. The stream starts with status Ok,
        // so the corrupt status checked later tells that loadVR turned it away.
        out << qint16(0) << false << 1.0 << 0.0f << 0.0f << qint32(0) << qint32(0);
        QDataStream in(bytes);
        hl.loadVR(in, m_w);
        stored = in.status();
    };
    QTimer::singleShot(0, &context, disturb);
    QString opened;
    // Watches for a dialog of whatever class and closes it, so an Open that wasn't refused fails
    // with the dialog's name instead of hanging the test.
    ModalWatch noDialog(QDialog::staticMetaObject, [&](QDialog* d) {
        opened += QString::fromLatin1(d->metaObject()->className()) + QLatin1Char(' ') + d->windowTitle();
        d->reject();
    });
    m_w->aggiornaVistaVettoriale();
    // 0 would mean that the joining was never caught, and the checks below would then prove
    // nothing.
    QCOMPARE(tries, 1);
    QVERIFY2(noDialog.shown() == 0, qPrintable(opened));
    QVERIFY(!refreshOn);
    QVERIFY(!openOn);
    QVERIFY(!newOn);
    QCOMPARE(stored, QDataStream::ReadCorruptData);
    QCOMPARE(hl.nPolDrawSmall, alone);
    QCOMPARE(scene()->items().size(), drawn);
    QVERIFY(m_w->ui->toolButton_RefreshVR->isEnabledTo(m_w));
    QVERIFY(m_w->ui->actionApri->isEnabled());
}

// The .moc comes after the class because Q_OBJECT is used in this .cpp and not in a header.
VELTOCAD_TEST_MAIN(TestMainWindowVectorView)
#include "tst_mainwindow_vectorview.moc"
