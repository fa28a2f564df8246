// What the element page shows for elements drawn with their tool in the
// window's plan view: the kind chosen on the page before placing, and the
// element's own values once it is picked, not the prototype's.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "core/myformatter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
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

// The fixed size gives the plan view the same extent on every run, and the wait for exposure comes
// before any mouse event is sent to it.
void mostra(MainWindow& w)
{
    w.resize(1400, 1000);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    quietDrawingWindow(w);
}

// Leaves out openings that are still on the wall's list but flagged deleted, so the size of the
// result is the number of openings standing.
QList<CTipoAperturaRec*> aperture(CTipoMurRec* wall)
{
    QList<CTipoAperturaRec*> out;
    for (CTipoAperturaRec* o : wall->getListOpening())
        if (!o->deleted())
            out.append(o);
    return out;
}

} // namespace

class TestDrawnPages : public QObject
{
    Q_OBJECT

private slots:
    void openingKindChosenOnThePage_data();
    void openingKindChosenOnThePage();
    void pickedCircleFillsItsPage_data();
    void pickedCircleFillsItsPage();
};

// Index 0 of the combo box is the door and 1 the window; "first" is the other index, "chosen" the
// one under test.
void TestDrawnPages::openingKindChosenOnThePage_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("door");
    QTest::newRow("Porta") << 1 << 0 << true;
    QTest::newRow("Finestra") << 0 << 1 << false;
}

void TestDrawnPages::openingKindChosenOnThePage()
{
    QFETCH(int, first);
    QFETCH(int, chosen);
    QFETCH(bool, door);
    MainWindow w;
    mostra(w);
    // The axis runs from x 300 to 1100 at y 400, so the drag from 600 to 700 starts and ends well
    // inside the wall.
    CTipoMurRec* wall = addTestWall(w.currentLayer(), &w, QLineF(300, 400, 1100, 400), 15);
    w.ui->toolButton_Aperture->click();
    QCOMPARE(w.scene()->sceneMode, kDrawOpening);
    // Chosen as the user does: the other kind first, then this one.
    w.ui->comboBox_porta_fin->setCurrentIndex(first);
    // Coming from the other index makes this a real change: QComboBox sends no change signal when
    // the index set is the current one.
    w.ui->comboBox_porta_fin->setCurrentIndex(chosen);
    QCOMPARE(w.defaultOpening()->getPortaSI(), door);

    viewDragPath(&w, {QPointF(600, 400), QPointF(650, 400), QPointF(700, 400)});
    const QList<CTipoAperturaRec*> placed = aperture(wall);
    QCOMPARE(placed.size(), 1);
    QCOMPARE(placed.first()->getPortaSI(), door);
    // Picked as the last element drawn is.
    w.scene()->clearSelection();
    w.gPOG.selUltimoElem = true;
    placed.first()->setSelectedAll();
    QVERIFY(placed.first()->isSelected());
    QCOMPARE(w.ui->tiposelezione_aperture->text(), w.stSingolo);
    QCOMPARE(w.ui->comboBox_porta_fin->currentText(), QString::fromLatin1(door ? "Porta" : "Finestra"));
}

void TestDrawnPages::pickedCircleFillsItsPage_data()
{
    QTest::addColumn<bool>("band");
    QTest::newRow("rubber band") << true;
    QTest::newRow("click on the outline") << false;
}

void TestDrawnPages::pickedCircleFillsItsPage()
{
    QFETCH(bool, band);
    MainWindow w;
    mostra(w);
    w.ui->toolButton_Cerchi->click();
    const QPointF c(600, 400);
    viewDragPath(&w, {c, c + QPointF(60, 0), c + QPointF(120, 0)});
    QCOMPARE(w.undoStack->count(), 1);
    CTipoEllisseRec* circle = nullptr;
    for (QGraphicsItem* child : w.currentLayer()->childItems())
        if (auto* e = qgraphicsitem_cast<CTipoEllisseRec*>(child))
            circle = e;
    QVERIFY(circle);
    // Not selected by the drawing itself, so the selection seen further down can only come from
    // the pick.
    QVERIFY(!circle->isSelected());

    w.ui->toolButton_Freccia->click();
    if (band) {
        // The band reaches 200 from the centre each way, the circle 120, so it encloses the
        // outline with 80 to spare.
        viewDragPath(&w, {c + QPointF(-200, -200), c, c + QPointF(200, 200)});
    } else {
        // At 45 degrees, clear of the grips.
        const QPointF on = c + QPointF(120, 0) * 0.70710678 + QPointF(0, -120) * 0.70710678;
        // The point is 84.85 right of the centre and 84.85 above it, about (684.85, 315.15): 120
        // from the centre, on the outline.
        viewPressAt(&w, on);
        viewReleaseAt(&w, on);
    }
    QVERIFY(circle->isSelected());
    QCOMPARE(w.ui->tiposelezione_poligoni_2->text(), w.stSingolo);
    const QString r = w.FormatLunghezza()->formatReal(circle->raggioXScena());
    // The drag asked for 120. This bound keeps the two text checks from passing on a tiny or empty
    // circle whose fields would agree just as well.
    QVERIFY(circle->raggioXScena() > 100);
    QCOMPARE(w.ui->lineEditRaggioX->text(), r);
    QCOMPARE(w.ui->lineEditRaggioY->text(), r);
}

VELTOCAD_TEST_MAIN(TestDrawnPages)
#include "tst_drawnpages.moc"
