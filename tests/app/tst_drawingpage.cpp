// The imported drawing in the window: its page lists the layers that hold
// something and switches them on and off, its 3D switch, and the press
// that picks it only while its palette button is down.
#include "elements/dxfgraphicsitem.h"

#include <OgreManualObject.h>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "firstelement.h"
#include "io/cserialize.h"
#include "documentload.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testdrawing.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "vistaregistrata.h"
#include "ui_mainwindow.h"

namespace {

// Works the imported drawing's page in one shown MainWindow that the tests share, while init and
// cleanup give each test a floor of its own. A test usually puts a drawing on that floor, selects
// it, fills the page with riempiPannello and clicks the real widgets, then checks the layers, the
// selection state or what a VistaRegistrata noted. When a test changes the drawing in code, it
// fills the page again before reading it. The table is read through boxOfRow, which gives null for
// a row without a check box, and headers. Saving and reading use two further windows, so that only
// the file links them.
QCheckBox* boxOfRow(QTableWidget* table, int row)
{
    return qobject_cast<QCheckBox*>(table->cellWidget(row, 0));
}

// A column without a header item adds an empty string, so comparing the list also checks the
// number of columns.
QStringList headers(QTableWidget* table)
{
    QStringList out;
    for (int c = 0; c < table->columnCount(); ++c)
        out << (table->horizontalHeaderItem(c) ? table->horizontalHeaderItem(c)->text() : QString());
    return out;
}

} // namespace

class TestDrawingPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Deleting is harmless even if the window was never made, since m_w starts as null.
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void pageListsLayersThatHoldSomething();
    void noneOrSeveralShowNoLayers_data();
    void noneOrSeveralShowNoLayers();
    void allTicksWaitForTheRefresh();
    void switch3D_data();
    void switch3D();
    void pressPicksOnlyWithItsButton_data();
    void pressPicksOnlyWithItsButton();
    void documentOpensWithItsDrawing();
    void selectionKind_data();
    void selectionKind();

private:
    DXFGraphicsItem* selectedDrawing();

    // Shared by all the tests, so a test that changes a setting of the window has to put it back.
    MainWindow* m_w = nullptr;
    // Valid from init to cleanup only; the drawings that the tests place on it must not be used
    // after that.
    CTipoLucRec* m_floor = nullptr;
};

void TestDrawingPage::initTestCase()
{
    m_w = new MainWindow;
    // A failure here keeps Qt Test from running the test functions at all.
    QVERIFY(showPlainPlanView(m_w, 500));
}

void TestDrawingPage::init()
{
    m_floor = addPointerTestFloor(m_w);
}

void TestDrawingPage::cleanup()
{
    // The recorder in switch3D is a local variable and is already gone when this runs, also after
    // a failed check. The window has to drop its pointer before the floor is removed.
    m_w->setVista3D(nullptr);
    removePointerTestFloor(m_w, m_floor);
}

// Selects before filling, because the page shows what is selected at the moment it is filled.
DXFGraphicsItem* TestDrawingPage::selectedDrawing()
{
    DXFGraphicsItem* drawing = addTestDrawing(m_floor, m_w);
    drawing->setSelected(true);
    m_w->riempiPannello(kDWGDXFPanel);
    return drawing;
}

void TestDrawingPage::pageListsLayersThatHoldSomething()
{
    Ui::MainWindow* ui = m_w->ui;
    DXFGraphicsItem* drawing = selectedDrawing();
    QVERIFY(drawing->isSelected());
    QTableWidget* table = ui->tableWidget;
    // The test drawing also has a layer "Vuoto", which documentOpensWithItsDrawing looks up; it
    // gets no row here.
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Muri"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Arredi"));
    QCOMPARE(headers(table), QStringList({"Vis", "Layer"}));
    QCOMPARE(ui->tiposelezione_dwgdxf->text(), m_w->stSingola);
    QVERIFY(ui->groupBox_separa->isEnabled());
    // Its two ways of taking it apart are offered.
    QVERIFY(ui->pushButton_pianoattuale->isEnabled());
    QVERIFY(ui->pushButton_pianidiversi->isEnabled());
    QVERIFY(!ui->checkBox_DXF_3D_Visibility->isChecked());
    // Both boxes are checked for null before use, as a failed QVERIFY leaves the test at once.
    QVERIFY(boxOfRow(table, 0) && boxOfRow(table, 1));
    QVERIFY(boxOfRow(table, 0)->isChecked());
    QVERIFY(boxOfRow(table, 1)->isChecked());

    CTipoLucRec* walls = layerOf(drawing, "Muri");
    CTipoLucRec* furniture = layerOf(drawing, "Arredi");
    // A click on a single box reaches its layer at once, unlike the buttons that tick all of them.
    QTest::mouseClick(boxOfRow(table, 1), Qt::LeftButton);
    QVERIFY(!furniture->isVisible());
    // isVisible is Qt's state of the item and visibile the layer's own; the click has to change
    // both.
    QVERIFY(!furniture->visibile());
    QVERIFY(walls->isVisible());
    QTest::mouseClick(boxOfRow(table, 1), Qt::LeftButton);
    QVERIFY(furniture->isVisible());

    // A hidden layer is listed unticked when the page is filled again.
    furniture->setVisibile(false);
    m_w->riempiPannello(kDWGDXFPanel);
    // A layer that is switched off still holds its elements and keeps its row; otherwise it could
    // not be switched on again from here.
    QCOMPARE(table->rowCount(), 2);
    QVERIFY(boxOfRow(table, 0)->isChecked());
    QVERIFY(!boxOfRow(table, 1)->isChecked());
}

void TestDrawingPage::noneOrSeveralShowNoLayers_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("caption");
    QTest::newRow("none") << 0 << QStringLiteral("predefinito");
    QTest::newRow("two") << 2 << QStringLiteral("multipla");
}

void TestDrawingPage::noneOrSeveralShowNoLayers()
{
    QFETCH(int, selected);
    QFETCH(QString, caption);
    Ui::MainWindow* ui = m_w->ui;
    DXFGraphicsItem* first = selectedDrawing();
    // The switch and the rows are first filled from a single drawing, so the empty page at the end
    // shows that they were cleared and not merely never set.
    first->setVisible3D(true);
    m_w->riempiPannello(kDWGDXFPanel);
    QVERIFY(ui->checkBox_DXF_3D_Visibility->isChecked());
    QCOMPARE(ui->tableWidget->rowCount(), 2);
    DXFGraphicsItem* second = addTestDrawing(m_floor, m_w);
    // The same test serves both rows: with 2 both drawings end up selected, with 0 neither, which
    // also deselects the first one.
    second->setSelected(selected == 2);
    first->setSelected(selected == 2);
    m_w->riempiPannello(kDWGDXFPanel);
    QCOMPARE(ui->tiposelezione_dwgdxf->text(), caption);
    QCOMPARE(ui->tableWidget->rowCount(), 0);
    QCOMPARE(headers(ui->tableWidget), QStringList({"Vis", "Layer"}));
    QVERIFY(!ui->groupBox_separa->isEnabled());
    QVERIFY(!ui->checkBox_DXF_3D_Visibility->isChecked());
}

void TestDrawingPage::allTicksWaitForTheRefresh()
{
    Ui::MainWindow* ui = m_w->ui;
    DXFGraphicsItem* drawing = selectedDrawing();
    CTipoLucRec* walls = layerOf(drawing, "Muri");
    CTipoLucRec* furniture = layerOf(drawing, "Arredi");
    QCOMPARE(ui->tableWidget->rowCount(), 2);
    QVERIFY(boxOfRow(ui->tableWidget, 0) && boxOfRow(ui->tableWidget, 1));
    // The button changes the ticks only. The layers follow when pushButton_aggiornalayers is
    // clicked, so both are checked after each step.
    QTest::mouseClick(ui->pushButton_tuttiinvisibili, Qt::LeftButton);
    QVERIFY(!boxOfRow(ui->tableWidget, 0)->isChecked());
    QVERIFY(!boxOfRow(ui->tableWidget, 1)->isChecked());
    QVERIFY(walls->isVisible());
    QVERIFY(furniture->isVisible());
    QTest::mouseClick(ui->pushButton_aggiornalayers, Qt::LeftButton);
    QVERIFY(!walls->isVisible());
    QVERIFY(!furniture->isVisible());
    QTest::mouseClick(ui->pushButton_tuttivisibili, Qt::LeftButton);
    // The boxes are ticked again, but the walls keep the hidden state of the last refresh.
    QVERIFY(!walls->isVisible());
    QTest::mouseClick(ui->pushButton_aggiornalayers, Qt::LeftButton);
    QVERIFY(walls->isVisible());
    QVERIFY(furniture->isVisible());
}

void TestDrawingPage::switch3D_data()
{
    QTest::addColumn<bool>("startShown");
    QTest::addColumn<bool>("built");
    QTest::newRow("switched on: built afresh") << false << true;
    QTest::newRow("switched off: its elements leave the 3D view") << true << false;
}

void TestDrawingPage::switch3D()
{
    QFETCH(bool, startShown);
    QFETCH(bool, built);
    // Stands in for the 3D view and notes which elements it is asked to remove and which drawings
    // to build.
    VistaRegistrata recorder;
    m_w->setVista3D(&recorder);
    DXFGraphicsItem* drawing = selectedDrawing();
    drawing->setVisible3D(startShown);
    // Filled after the start state is set, so that the box agrees with the drawing and one click
    // turns it to the opposite.
    m_w->riempiPannello(kDWGDXFPanel);
    // The segment sits inside a layer of the drawing, so the removal has to reach down to the
    // layers' elements.
    auto* segment = firstChildOf<CTipoSegRec>(layerOf(drawing, "Muri"));
    Ogre::ManualObject body("corpo di prova");
    // The segment gets a 3D body to stand for something already shown; the body stays owned by
    // this function.
    segment->setOgre3DModel(&body);
    QTest::mouseClick(m_w->ui->checkBox_DXF_3D_Visibility, Qt::LeftButton);
    QCOMPARE(drawing->visible3D(), !startShown);
    // What the drawing showed goes either way, so that a rebuild never
    // shows it twice.
    QVERIFY(recorder.removed.contains(segment));
    QCOMPARE(recorder.drawings.contains(drawing), built);
    // The body ends with this function, while the segment lives until cleanup, so the segment must
    // let go of it first.
    segment->setOgre3DModel(nullptr);
}

void TestDrawingPage::pressPicksOnlyWithItsButton_data()
{
    QTest::addColumn<bool>("drawingButton");
    QTest::newRow("segment tool: the segment beneath is picked") << false;
    QTest::newRow("drawing tool: the drawing is picked") << true;
}

void TestDrawingPage::pressPicksOnlyWithItsButton()
{
    QFETCH(bool, drawingButton);
    Ui::MainWindow* ui = m_w->ui;
    // Beneath the drawing's rectangle, clear of its own elements.
    auto* below = new CTipoSegRec(QLineF(60, -20, 240, -20), m_floor, m_w);
    below->setSelectableMovable();
    DXFGraphicsItem* drawing = addTestDrawing(m_floor, m_w);
    drawing->setSelectableMovable();
    // The drawing lies on top in both rows, so stacking order alone would pick it each time; the
    // button has to make the difference.
    drawing->setZValue(below->zValue() + 1);
    // Switched off for this test so that the chosen tool decides what a press may pick.
    m_w->selezionaTutto = false;
    // The segment tool starts drawing, so the arrow is clicked after it to leave that mode while
    // toolButton_dxf stays up. The drawing's button needs no arrow.
    QTest::mouseClick(drawingButton ? ui->toolButton_dxf : ui->toolButton_Linea, Qt::LeftButton);
    if (!drawingButton)
        QTest::mouseClick(ui->toolButton_Freccia, Qt::LeftButton);
    QVERIFY(!m_w->modoDisegno);
    QCOMPARE(ui->toolButton_dxf->isChecked(), drawingButton);

    // The point lies on the segment, 20 from its left end, and beneath the drawing's rectangle
    // too, so either could be picked.
    viewPressAt(m_w, QPointF(80, -20));
    viewReleaseAt(m_w, QPointF(80, -20));
    QCOMPARE(drawing->isSelected(), drawingButton);
    QCOMPARE(below->isSelected(), !drawingButton);
    if (drawingButton) {
        // Nothing here calls riempiPannello: the press itself has to bring up the page and fill
        // it.
        QCOMPARE(ui->stackedWidget->currentIndex(), int(kDWGDXFPanel));
        QCOMPARE(ui->tableWidget->rowCount(), 2);
        QCOMPARE(m_w->m_statoSelezione, kDXFDWG);
    }
    // Put back for the tests that follow in the same window.
    m_w->selezionaTutto = true;
}

void TestDrawingPage::documentOpensWithItsDrawing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("disegno.vltc"));
    {
        // The source window is gone before the target reads, so whatever arrives came through the
        // file.
        MainWindow source;
        DXFGraphicsItem* drawing = addTestDrawing(source.currentLayer(), &source);
        // The rotation and the opacity differ from an item's defaults, so losing either of them
        // would show.
        drawing->setTransform(QTransform().rotate(15));
        drawing->setOpacity(0.5);
        QString why;
        QVERIFY2(CSerialize::saveGraphics(path, &source, &why), qPrintable(why));
    }
    MainWindow target;
    bool ok = false;
    const QString why = readFailure(path, &target, &ok);
    QVERIFY2(ok, qPrintable(why));
    DXFGraphicsItem* read = firstElementOf<DXFGraphicsItem>(target);
    QVERIFY(read);
    QCOMPARE(read->transform(), QTransform().rotate(15));
    QCOMPARE(read->opacity(), 0.5);
    // The empty layer has to survive as well, although the page does not list it.
    QVERIFY(layerOf(read, "Muri") && layerOf(read, "Arredi") && layerOf(read, "Vuoto"));
    QVERIFY(firstChildOf<CTipoSegRec>(layerOf(read, "Muri")));
}

void TestDrawingPage::selectionKind_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("kind");
    QTest::newRow("alone") << 0 << true << int(kDXFDWG);
    QTest::newRow("beside a segment") << 1 << true << int(kMista);
    QTest::newRow("inside an object") << 2 << false << int(kNessuna);
}

void TestDrawingPage::selectionKind()
{
    QFETCH(int, before);
    QFETCH(bool, selected);
    QFETCH(int, kind);
    m_w->scene()->clearSelection();
    // Set by hand so that the kind checked below comes from this test's selection and not from an
    // earlier one.
    m_w->m_statoSelezione = kNessuna;
    DXFGraphicsItem* drawing = addTestDrawing(m_floor, m_w);
    if (before == 1) {
        auto* segment = new CTipoSegRec(QLineF(400, 0, 500, 0), m_floor, m_w);
        segment->setSelectableMovable();
        segment->setSelected(true);
        QVERIFY(segment->isSelected());
    } else if (before == 2) {
        QVERIFY(CTipoObjRec::createObjFromList(m_w, {drawing}, m_floor, false));
        // Qt ignores setSelected on an item without this flag. With the flag set, the refusal has
        // to come from the drawing being inside an object.
        drawing->setFlag(QGraphicsItem::ItemIsSelectable, true);
    }
    // Read after any grouping and just before selecting, so that only the selection can account
    // for a difference.
    const qreal z = drawing->zValue();
    drawing->setSelected(true);
    QCOMPARE(drawing->isSelected(), selected);
    QCOMPARE(int(m_w->m_statoSelezione), kind);
    QCOMPARE(m_w->m_list_currentSelection.contains(drawing), selected);
    // Lifted above the rest while selected, and back after.
    QCOMPARE(drawing->zValue(), selected ? z + 1000000 : z);
    drawing->setSelected(false);
    QCOMPARE(drawing->zValue(), z);
    // A pointer left in the list would outlive the drawing, which goes with its floor in cleanup.
    QVERIFY(!m_w->m_list_currentSelection.contains(drawing));
}

VELTOCAD_TEST_MAIN(TestDrawingPage)
#include "tst_drawingpage.moc"
