// A click on the thin outline of an unfilled rectangle or circle in the
// window's plan view picks it, a few pixels inside or outside on every side,
// as a click near a segment picks the segment; a click well inside picks
// nothing. A wall
// too thin to show a band is picked by its axis the same way.
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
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
    void clickNearThinWall_data();
    void clickNearThinWall();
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

VELTOCAD_TEST_MAIN(TestOutlinePick)
#include "tst_outlinepick.moc"
