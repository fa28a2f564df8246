// A click on the thin outline of an unfilled rectangle or circle in the
// window's plan view picks it, a few pixels inside or outside on every side,
// as a click near a segment picks the segment; a click well inside picks
// nothing. A wall too thin to show a band, or thinner on screen than a
// segment's, is picked by its axis the same way, whichever way it was drawn.
// A stair is picked anywhere over its flight and as far outside it.
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "core/globaliunit.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposcalarec.h"
#include "mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

// A window large enough for the sheet, shown and quiet for drawing.
bool apri(MainWindow& w)
{
    w.resize(1400, 1000);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return false;
    quietDrawingWindow(w);
    return true;
}

} // namespace

class TestOutlinePick : public QObject
{
    Q_OBJECT

private slots:
    void clickOnOutline_data();
    void clickOnOutline();
    void clickOnOutlineWithANewUsersSettings_data();
    void clickOnOutlineWithANewUsersSettings();
    void clickNearThinWall_data();
    void clickNearThinWall();
    void clickOnDrawnWall_data();
    void clickOnDrawnWall();
    void clickOnStair_data();
    void clickOnStair();
};

void TestOutlinePick::clickOnOutline_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("side");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("picked");
    // Off the outline towards the outside (negative) or the inside, in pixels;
    // a rectangle's side by name, a circle's outline at 45 degrees.
    const QString circle = QStringLiteral("toolButton_Cerchi");
    const QString rect = QStringLiteral("toolButton_Rettangolo");
    for (int px : {0, 3, -3, -5})
        QTest::addRow("circle %d px", px) << circle << QString() << px << true;
    QTest::newRow("circle well outside") << circle << QString() << -30 << false;
    // The band is as wide on every side: the pixel under the pointer lies
    // right of and below the point it stands for, which must not matter.
    for (const char* side : {"top", "left", "right", "bottom"}) {
        for (int px : {0, 1, 2, 3, 5, -1, -2, -3, -5})
            QTest::addRow("rectangle %s %d px", side, px) << rect << QString::fromLatin1(side) << px << true;
        QTest::addRow("rectangle %s well outside", side) << rect << QString::fromLatin1(side) << -30 << false;
        QTest::addRow("rectangle %s well inside", side) << rect << QString::fromLatin1(side) << 30 << false;
    }
}

void TestOutlinePick::clickOnOutline()
{
    QFETCH(QString, tool);
    QFETCH(QString, side);
    QFETCH(int, pixels);
    QFETCH(bool, picked);
    MainWindow w;
    QVERIFY(apri(w));
    w.findChild<QToolButton*>(tool)->click();
    if (tool == QLatin1String("toolButton_Rettangolo"))
        viewDragPath(&w, {QPointF(400, 300), QPointF(500, 350), QPointF(600, 400)});
    else
        viewDragPath(&w, {QPointF(500, 350), QPointF(560, 350), QPointF(620, 350)});
    QCOMPARE(w.undoStack->count(), 1);
    QGraphicsItem* element = w.currentLayer()->childItems().constLast();
    QVERIFY(!element->isSelected());
    QPointF on;
    QPointF inward;
    if (tool == QLatin1String("toolButton_Rettangolo")) {
        // A quarter along the side, between a corner grip and the side's grip.
        const QRectF box = element->mapRectToScene(static_cast<QGraphicsRectItem*>(element)->rect());
        if (side == QLatin1String("top")) {
            on = QPointF(box.left() + box.width() / 4, box.top());
            inward = QPointF(0, 1);
        } else if (side == QLatin1String("bottom")) {
            on = QPointF(box.left() + box.width() / 4, box.bottom());
            inward = QPointF(0, -1);
        } else if (side == QLatin1String("left")) {
            on = QPointF(box.left(), box.top() + box.height() / 4);
            inward = QPointF(1, 0);
        } else {
            on = QPointF(box.right(), box.top() + box.height() / 4);
            inward = QPointF(-1, 0);
        }
    } else {
        // At 45 degrees, clear of the grips.
        inward = QPointF(-0.70710678, 0.70710678);
        on = QPointF(500, 350) - 120 * inward;
    }

    w.ui->toolButton_Freccia->click();
    // The pixel the side runs along, then that many pixels off it.
    const QPoint onPixel = w.view()->mapFromScene(on);
    const QPointF at = w.view()->mapToScene((QPointF(onPixel) + inward * pixels).toPoint());
    viewPressAt(&w, at);
    viewReleaseAt(&w, at);
    QCOMPARE(element->isSelected(), picked);
}

void TestOutlinePick::clickOnOutlineWithANewUsersSettings_data()
{
    QTest::addColumn<QString>("tool");
    // Where on the outline, as an angle about the circle's centre or a
    // fraction of the segment; in pixels off it.
    QTest::addColumn<qreal>("where");
    QTest::addColumn<int>("pixels");
    for (qreal angle : {45.0, 100.0, 200.0, 290.0})
        QTest::addRow("circle at %g", angle) << "toolButton_Cerchi" << angle << 0;
    for (qreal along : {0.2, 0.4, 0.6, 0.8})
        QTest::addRow("segment at %g", along) << "toolButton_Linea" << along << 0;
    QTest::newRow("circle, 2 px off") << "toolButton_Cerchi" << 45.0 << 2;
    QTest::newRow("segment, 2 px off") << "toolButton_Linea" << 0.3 << 2;
}

// The same in a new user's window, at its own zoom, with the grid and the
// snaps on: a click on the outline of a circle or a segment drawn with its
// tool picks it, as a band over it does.
void TestOutlinePick::clickOnOutlineWithANewUsersSettings()
{
    QFETCH(QString, tool);
    QFETCH(qreal, where);
    QFETCH(int, pixels);
    MainWindow w;
    w.resize(1400, 1000);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.gPOG.grigliaAttiva);
    GraphicsView* view = w.view();
    w.ui->toolButton_Disegna->click();
    w.findChild<QToolButton*>(tool)->click();
    // Drawn in the middle of the view, as the hand drags on screen.
    const QPoint centre = view->viewport()->rect().center();
    const QPoint from = centre + QPoint(-37, -23);
    const QPoint to = tool == QLatin1String("toolButton_Cerchi") ? from + QPoint(91, 67) : from + QPoint(213, 97);
    viewDragPath(&w, {view->mapToScene(from), view->mapToScene((from + to) / 2), view->mapToScene(to)});
    QCOMPARE(w.undoStack->count(), 1);
    QGraphicsItem* element = w.currentLayer()->childItems().constLast();
    // The arrow, its kind chosen again on the palette, a click on nothing.
    w.ui->toolButton_Freccia->click();
    w.findChild<QToolButton*>(tool)->click();
    const QPointF empty = view->mapToScene(centre + QPoint(300, 250));
    viewPressAt(&w, empty);
    viewReleaseAt(&w, empty);
    settlePaint();
    QVERIFY(!element->isSelected());
    QPointF on;
    QPointF off;
    if (auto* circle = qgraphicsitem_cast<CTipoEllisseRec*>(element)) {
        const QPointF c = circle->mapToScene(circle->rect().center());
        const qreal r = circle->mapRectToScene(circle->rect()).width() / 2;
        const qreal a = qDegreesToRadians(where);
        const QPointF u(std::cos(a), -std::sin(a));
        on = c + r * u;
        off = u;
    } else {
        const QLineF l = static_cast<QGraphicsLineItem*>(element)->line();
        const QLineF scene(element->mapToScene(l.p1()), element->mapToScene(l.p2()));
        on = scene.pointAt(where);
        off = QPointF(-scene.dy(), scene.dx()) / scene.length();
    }
    const QPoint onPixel = view->mapFromScene(on);
    const QPointF at = view->mapToScene((QPointF(onPixel) + off * pixels).toPoint());
    // As a hand does: the pointer brought there, then the click.
    viewMoveTo(&w, at);
    viewClickAt(&w, at);
    QVERIFY2(element->isSelected(), qPrintable(QStringLiteral("at (%1, %2), view scale %3")
                                                   .arg(at.x()).arg(at.y()).arg(view->transform().m11())));
}

void TestOutlinePick::clickNearThinWall_data()
{
    QTest::addColumn<double>("half");
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<int>("scale"); // the N of the view's 1:N
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("picked");
    const QLineF flat(0, 0, 400, 0);
    for (int n : {20, 50, 100}) {
        for (int px : {0, 2, -2})
            QTest::addRow("0.1 thick at 1:%d, %d px", n, px) << 0.05 << flat << n << px << true;
        QTest::addRow("0.1 thick at 1:%d, well away", n) << 0.05 << flat << n << 30 << false;
    }
    // Thicker than a hair yet under a pixel or two on screen: still the
    // few pixels round the axis that pick a segment.
    for (double thick : {0.5, 1.0, 2.0}) {
        for (int n : {50, 100, 200}) {
            for (int px : {2, 3, -3})
                QTest::addRow("%g thick at 1:%d, %d px", thick, n, px)
                    << thick / 2 << flat << n << px << true;
            QTest::addRow("%g thick at 1:%d, well away", thick, n) << thick / 2 << flat << n << 30 << false;
        }
    }
    const QLineF back(400, 0, 0, 0);
    QTest::newRow("1 thick right to left at 1:100, 3 px") << 0.5 << back << 100 << 3 << true;
    QTest::newRow("1 thick right to left at 1:100, -3 px") << 0.5 << back << 100 << -3 << true;
    QTest::newRow("a band, 0 px") << 15.0 << flat << 50 << 0 << true;
    QTest::newRow("no thickness, 2 px") << 0.0 << flat << 50 << 2 << true;
    QTest::newRow("slanting, 2 px") << 0.05 << QLineF(0, 0, 300, 200) << 50 << -2 << true;
    QTest::newRow("slanting, well away") << 0.05 << QLineF(0, 0, 300, 200) << 50 << 30 << false;
}

void TestOutlinePick::clickNearThinWall()
{
    QFETCH(double, half);
    QFETCH(QLineF, axis);
    QFETCH(int, scale);
    QFETCH(int, pixels);
    QFETCH(bool, picked);
    MainWindow w;
    QVERIFY(apri(w));
    CTipoMurRec* wall = addTestWall(w.currentLayer(), &w, axis, half);
    wall->setSelectableMovable();
    w.view()->setScala(w.pixelCm() / scale);
    w.view()->centerOn(axis.center());
    // Walls the kind the palette picks, in the selection state.
    w.ui->toolButton_Muri->click();
    w.ui->toolButton_Freccia->click();
    QVERIFY(!wall->isSelected());
    // Across the axis, a third of the way along, clear of the grips.
    const QPointF on = axis.pointAt(1.0 / 3);
    const QPointF across = QPointF(-axis.dy(), axis.dx()) / axis.length();
    const QPointF at = w.view()->mapToScene((w.view()->mapFromScene(on) + across * pixels).toPoint());
    viewPressAt(&w, at);
    viewReleaseAt(&w, at);
    QCOMPARE(wall->isSelected(), picked);
}

void TestOutlinePick::clickOnDrawnWall_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("along"); // where on the axis the click falls, 0 to 1
    QTest::addColumn<int>("pixels");   // across the axis
    QTest::addColumn<bool>("picked");
    QTest::addColumn<int>("scale");   // the N of the view's 1:N, 0 for a pixel a centimetre
    QTest::addColumn<double>("half"); // the wall's half thickness, 0 for the window's own
    const QPointF left(250, 300), right(650, 300), top(450, 150), bottom(450, 550);
    const struct
    {
        const char* name;
        QPointF from, to;
    } ways[] = {{"left to right", left, right},
                {"right to left", right, left},
                {"top to bottom", top, bottom},
                {"bottom to top", bottom, top},
                {"down to the left", QPointF(650, 150), QPointF(250, 450)},
                {"up to the left", QPointF(650, 450), QPointF(250, 150)}};
    for (double half : {0.0, 0.5}) {
        for (int n : {0, 100}) {
            for (const auto& way : ways) {
                const char* kind = half > 0 ? "1 cm" : "own";
                for (double t : {0.5, 0.3})
                    QTest::addRow("%s wall %s, at %.1f, 1:%d", kind, way.name, t, n)
                        << way.from << way.to << t << 0 << true << n << half;
                QTest::addRow("%s wall %s, 3 px off, 1:%d", kind, way.name, n)
                    << way.from << way.to << 0.5 << 3 << true << n << half;
                QTest::addRow("%s wall %s, well away, 1:%d", kind, way.name, n)
                    << way.from << way.to << 0.5 << 60 << false << n << half;
            }
        }
    }
}

void TestOutlinePick::clickOnDrawnWall()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(double, along);
    QFETCH(int, pixels);
    QFETCH(bool, picked);
    QFETCH(int, scale);
    QFETCH(double, half);
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    if (half > 0)
        w.defaultWall()->setSpessP(half, half);
    if (scale) {
        w.view()->setScala(w.pixelCm() / scale);
        w.view()->centerOn(QPointF(450, 300));
    }
    w.ui->toolButton_Disegna->click();
    w.ui->toolButton_Muri->click();
    viewDragPath(&w, {from, (from + to) / 2, to});
    QCOMPARE(w.undoStack->count(), 1);
    CTipoMurRec* wall = nullptr;
    for (QGraphicsItem* child : w.currentLayer()->childItems()) {
        if (child->type() == TYPE_WALL + QGraphicsItem::UserType)
            wall = static_cast<CTipoMurRec*>(child);
    }
    QVERIFY(wall);
    if (half > 0)
        QCOMPARE(wall->spessP(0), half);
    w.ui->toolButton_Freccia->click();
    // A click on nothing lets the new wall go.
    viewPressAt(&w, QPointF(450, 650));
    viewReleaseAt(&w, QPointF(450, 650));
    QVERIFY(!wall->isSelected());
    const QLineF axis = wall->getAxeScene();
    const QPointF across = QPointF(-axis.dy(), axis.dx()) / axis.length();
    const QPointF at = w.view()->mapToScene(
        (QPointF(w.view()->mapFromScene(axis.pointAt(along))) + across * pixels).toPoint());
    viewPressAt(&w, at);
    viewReleaseAt(&w, at);
    QCOMPARE(wall->isSelected(), picked);
}

void TestOutlinePick::clickOnStair_data()
{
    // Where the click falls, in parts of the stair's box (0,0 its top-left
    // corner, 1,1 its bottom-right), then that many pixels further out.
    QTest::addColumn<QPointF>("where");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("picked");
    const QPoint none(0, 0);
    // Clear of the centre, where the grip that moves the whole stair lies.
    QTest::newRow("middle of the flight") << QPointF(0.5, 0.35) << none << true;
    QTest::newRow("walking line, start") << QPointF(0.9, 0.5) << none << true;
    QTest::newRow("walking line, arrow end") << QPointF(0.55, 0.5) << none << true;
    QTest::newRow("between treads") << QPointF(0.6, 0.3) << none << true;
    QTest::newRow("end landing") << QPointF(0.1, 0.7) << none << true;
    QTest::newRow("past the cut") << QPointF(0.38, 0.2) << none << true;
    // A few pixels out of each side, as far as a rectangle's outline picks.
    QTest::newRow("on the outline") << QPointF(0.3, 1) << none << true;
    QTest::newRow("6 px right") << QPointF(1, 0.7) << QPoint(6, 0) << true;
    QTest::newRow("3 px above") << QPointF(0.3, 0) << QPoint(0, -3) << true;
    QTest::newRow("3 px below") << QPointF(0.3, 1) << QPoint(0, 3) << true;
    QTest::newRow("3 px left") << QPointF(0, 0.3) << QPoint(-3, 0) << true;
    QTest::newRow("3 px right") << QPointF(1, 0.3) << QPoint(3, 0) << true;
    QTest::newRow("well above") << QPointF(0.3, 0) << QPoint(0, -30) << false;
    QTest::newRow("well right") << QPointF(1, 0.3) << QPoint(30, 0) << false;
}

void TestOutlinePick::clickOnStair()
{
    QFETCH(QPointF, where);
    QFETCH(QPoint, offset);
    QFETCH(bool, picked);
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    w.ui->toolButton_Disegna->click();
    w.ui->toolButton_Scale->click();
    viewDragPath(&w, {QPointF(300, 250), QPointF(450, 400), QPointF(600, 500)});
    QCOMPARE(w.undoStack->count(), 1);
    CTipoScalaRec* stair = nullptr;
    for (QGraphicsItem* child : w.currentLayer()->childItems()) {
        if (child->type() == TYPE_STAIRS + QGraphicsItem::UserType)
            stair = static_cast<CTipoScalaRec*>(child);
    }
    QVERIFY(stair);
    w.ui->toolButton_Freccia->click();
    viewPressAt(&w, QPointF(450, 650));
    viewReleaseAt(&w, QPointF(450, 650));
    QVERIFY(!stair->isSelected());
    const QRectF box = stair->sceneBoundingRect();
    const QPointF in(box.left() + where.x() * box.width(), box.top() + where.y() * box.height());
    const QPointF at = w.view()->mapToScene(w.view()->mapFromScene(in) + offset);
    viewPressAt(&w, at);
    viewReleaseAt(&w, at);
    QCOMPARE(stair->isSelected(), picked);
}

VELTOCAD_TEST_MAIN(TestOutlinePick)
#include "tst_outlinepick.moc"
