// A click on the thin outline of an unfilled rectangle or circle in the
// window's plan view picks it, a few pixels inside or outside, as a click
// near a segment picks the segment; a click well inside picks nothing.
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "elements/ctipolucrec.h"
#include "mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

class TestOutlinePick : public QObject
{
    Q_OBJECT

private slots:
    void clickOnOutline_data();
    void clickOnOutline();
};

void TestOutlinePick::clickOnOutline_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("picked");
    // Off the outline towards the outside (negative) or the inside, in pixels.
    for (const char* tool : {"toolButton_Rettangolo", "toolButton_Cerchi"}) {
        for (int px : {0, 3, -3, -5})
            QTest::addRow("%s %d px", tool, px) << QString::fromLatin1(tool) << px << true;
        QTest::addRow("%s well outside", tool) << QString::fromLatin1(tool) << -30 << false;
    }
}

void TestOutlinePick::clickOnOutline()
{
    QFETCH(QString, tool);
    QFETCH(int, pixels);
    QFETCH(bool, picked);
    MainWindow w;
    w.resize(1400, 1000);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    quietDrawingWindow(w);
    w.findChild<QToolButton*>(tool)->click();
    QPointF on;
    QPointF inward;
    if (tool == QLatin1String("toolButton_Rettangolo")) {
        viewDragPath(&w, {QPointF(400, 300), QPointF(500, 350), QPointF(600, 400)});
        // On the top side, between a corner grip and the side's grip.
        on = QPointF(450, 0);
        inward = QPointF(0, 1);
    } else {
        viewDragPath(&w, {QPointF(500, 350), QPointF(560, 350), QPointF(620, 350)});
        // At 45 degrees, clear of the grips.
        inward = QPointF(-0.70710678, 0.70710678);
        on = QPointF(500, 350) - 120 * inward;
    }
    QCOMPARE(w.undoStack->count(), 1);
    QGraphicsItem* element = w.currentLayer()->childItems().constLast();
    if (on.y() == 0)
        on.setY(element->sceneBoundingRect().top());
    QVERIFY(!element->isSelected());

    w.ui->toolButton_Freccia->click();
    const QPointF at = w.view()->mapToScene(
        (w.view()->mapFromScene(on) + inward * pixels).toPoint());
    viewPressAt(&w, at);
    viewReleaseAt(&w, at);
    QCOMPARE(element->isSelected(), picked);
}

VELTOCAD_TEST_MAIN(TestOutlinePick)
#include "tst_outlinepick.moc"
