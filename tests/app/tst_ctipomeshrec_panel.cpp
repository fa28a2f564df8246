// The mesh page of the element panel: what it shows of the selected mesh,
// of several, and of the default mesh, without editing any of them.
#include "elements/ctipomeshrec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "plainlengths.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "ui_mainwindow.h"
#include "undorecord.h"

// One fixture serves the whole class, while the floor is taken from begin() before each test and
// given up through end() after it. The tests set a mesh up through its setters and fields, call
// riempiPannello(kMeshPanel) themselves and then read the widgets back.
class TestCTipoMeshRecPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shownMesh_data();
    void shownMesh();
    void severalMeshesClearTheSizes();
    void fillingOnlyDisplays();

private:
    CTipoMeshRec* mesh(const QPointF& at);

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
};

void TestCTipoMeshRecPanel::init()
{
    m_floor = m_fixture.begin();
    MainWindow* w = m_fixture.window();
    // Stays on for the whole test, so the tests can select meshes with a plain setSelected;
    // cleanup() turns it off again.
    w->selezionaTutto = true;
    w->setFileVersion(serieDocumento);
    // The expected texts, such as 12.0 and -30.0, are compared letter for letter, so lengths,
    // angles, coefficients and coordinates all get plain formatting first.
    usePlainLengths(w);
    for (MyFormatter* f : {w->FormatAngle(), w->FormatCoefficienti(), w->FormatCoordinate()})
        usePlainFigures(f);
}

void TestCTipoMeshRecPanel::cleanup()
{
    m_fixture.window()->selezionaTutto = false;
    m_fixture.end();
}

// Builds a mesh 200 wide and 100 high from the default mesh. The quad starts at (0, 0) and the
// place is set on the item, so the panel's x and y come from the position alone. Selecting the
// mesh is left to the caller.
CTipoMeshRec* TestCTipoMeshRecPanel::mesh(const QPointF& at)
{
    MainWindow* w = m_fixture.window();
    const QPolygonF quad(
        QVector<QPointF>{QPointF(0, 0), QPointF(200, 0), QPointF(200, 100), QPointF(0, 100)});
    auto* m = new CTipoMeshRec(quad, w->defaultMesh(), m_floor);
    m->setMyDocument(w);
    m->setPos(at);
    m->createSelectionPolygon();
    m->setSelectableMovable();
    return m;
}

// The text shows the angle with its sign turned, and the dial stands at the angle plus 270,
// wrapped at 360: 30 gives 300, 120 gives 390 and so 30, and no rotation gives 270.
void TestCTipoMeshRecPanel::shownMesh_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<QString>("angleText");
    QTest::addColumn<int>("dial");
    QTest::addColumn<QString>("slopeText");
    QTest::newRow("rotated 30") << true << 30.0 << false << "-30.0" << 300 << "45.0";
    QTest::newRow("rotated 120") << true << 120.0 << false << "-120.0" << 30 << "45.0";
    // A slope of 45 degrees is 100 % of rise.
    QTest::newRow("slope in percent") << true << 0.0 << true << "0.0" << 270 << "100.0";
    // Nothing is selected here, so the panel has to fall back on the window's default mesh.
    QTest::newRow("default") << false << 0.0 << false << "0.0" << 270 << "45.0";
}

void TestCTipoMeshRecPanel::shownMesh()
{
    QFETCH(bool, selected);
    QFETCH(double, angle);
    QFETCH(bool, percent);
    QFETCH(QString, angleText);
    QFETCH(int, dial);
    QFETCH(QString, slopeText);
    MainWindow* w = m_fixture.window();
    Ui::MainWindow* ui = w->ui;
    CTipoMeshRec* def = w->defaultMesh();
    // Taken before any change, because the default row writes straight into the default mesh and
    // has to restore it at the end.
    const QByteArray before = elementBytes(def);
    // The mesh takes material 2, so at least three must exist, and the menus are refilled
    // afterwards to have an entry for it.
    ensureMaterials(w, 3);
    w->aggiornaMenuMateriali();
    CTipoMeshRec* shown = selected ? mesh(QPointF(50, 80)) : def;
    shown->setTransform(QTransform().rotate(angle));
    shown->m_meshQuota = 12;
    shown->pendenzaSol = 45;
    shown->setTipoPendenza(percent ? kPenPercent : kPenGradi);
    // Columns and rows differ, so a panel that mixed up the two fields would fail.
    shown->numPartiX = 7;
    shown->numPartiY = 3;
    shown->smussaSuperficie = false;
    shown->setBordiVisibili(false);
    shown->setReticoloVisibile(false);
    shown->tipoMappatura = 2;
    shown->setMateriale(w->materiale.value(2));
    shown->setOpacity(0.4);
    shown->setCodice(QStringLiteral("M-1"));
    shown->setTipoDiComputazione(kDueSuperfici);
    // The mesh combo shows the material only for a selected mesh.
    {
        // Set as a leftover of another page, not chosen: no material edit.
        const QSignalBlocker blocker(ui->comboBox_materialemesh);
        ui->comboBox_materialemesh->setCurrentIndex(1);
    }
    // Starts at 0: the default row must move it to material 2, while a selected mesh must leave it
    // where it is.
    ui->materiali->setCurrentIndex(0);
    if (selected)
        shown->setSelected(true);

    w->riempiPannello(kMeshPanel);
    QCOMPARE(ui->tiposelezionemesh->text(), selected ? w->stSingolo : QStringLiteral("predefinito"));
    QCOMPARE(ui->lineEditAngoloRotazione->text(), angleText);
    QCOMPARE(ui->dial_Rotazione->value(), dial);
    QCOMPARE(ui->lineEdit_quotamesh->text(), QStringLiteral("12.0"));
    QCOMPARE(ui->zassolute->text(), QStringLiteral("12.0"));
    QCOMPARE(ui->radioButton_percentualemesh->isChecked(), percent);
    QCOMPARE(ui->radioButtongradimesh->isChecked(), !percent);
    QCOMPARE(ui->lineEdit_meshpendenza->text(), slopeText);
    QCOMPARE(ui->lineEdit_numerocolonnemesh->text(), QStringLiteral("7"));
    QCOMPARE(ui->lineEdit_numerorighemesh->text(), QStringLiteral("3"));
    QVERIFY(!ui->checkBox_meshsmussa->isChecked());
    QVERIFY(!ui->checkBox_meshbordivisibili->isChecked());
    QVERIFY(!ui->checkBox_reticolovisibile->isChecked());
    QCOMPARE(ui->comboBox_mappaturamesh->currentIndex(), 2);
    // The two material combos work in opposition: a selected mesh moves this one from the leftover
    // 1 to 2, and the default mesh leaves it at 1 and moves the other.
    QCOMPARE(ui->comboBox_materialemesh->currentIndex(), selected ? 2 : 1);
    QCOMPARE(ui->materiali->currentIndex(), selected ? 0 : 2);
    // The slider counts opacity in percent, so 0.4 stands at 40.
    QCOMPARE(ui->horizontalSliderTrasparenza->value(), 40);
    QCOMPARE(ui->lineEdit_codice->text(), QStringLiteral("M-1"));
    QCOMPARE(ui->comboBox_computazione->currentIndex(), int(kDueSuperfici));
    if (selected) {
        // The panel counts y upwards and the scene downwards: a mesh at y 80 reads -80.0.
        QCOMPARE(ui->xassolute->text(), QStringLiteral("50.0"));
        QCOMPARE(ui->yassolute->text(), QStringLiteral("-80.0"));
    }
    // A surface has no length, perimeter, volume or content to measure.
    auto* model = qobject_cast<QStandardItemModel*>(ui->comboBox_computazione->model());
    QVERIFY(model);
    for (int row = 0; row < 13; ++row) {
        // Of the 13 entries, rows 2, 3, 11 and 12 must be off and the other nine on.
        const bool on = row <= 1 || (row >= 4 && row <= 10);
        QVERIFY2(model->item(row)->isEnabled() == on, qPrintable(QString::number(row)));
    }
    // Ties the row numbers above to the list: if an entry were added or removed before this one,
    // the text would no longer match.
    QCOMPARE(ui->comboBox_computazione->itemText(12), QStringLiteral("Contenuto"));

    shown->setSelected(false);
    if (!selected) {
        // Reads the snapshot back into the default mesh, so the values of this row do not reach
        // later meshes, which are built from it.
        QDataStream in(before);
        in.setVersion(_DataStream_);
        def->deserialize(in);
        def->setTransform(QTransform());
    }
}

// With two meshes selected the sizes go blank, while material, opacity, angle and dial fall back
// to neutral values instead of showing one mesh's own.
void TestCTipoMeshRecPanel::severalMeshesClearTheSizes()
{
    MainWindow* w = m_fixture.window();
    Ui::MainWindow* ui = w->ui;
    CTipoMeshRec* a = mesh(QPointF(0, 0));
    CTipoMeshRec* b = mesh(QPointF(400, 0));
    // The second mesh is turned and see-through, so the neutral angle and opacity checked below
    // cannot have come from it.
    b->setTransform(QTransform().rotate(45));
    b->setOpacity(0.3);
    // Moved off 0 beforehand, so the 0 expected later has to come from the filling.
    ui->comboBox_materialemesh->setCurrentIndex(1);
    a->setSelected(true);
    b->setSelected(true);
    w->riempiPannello(kMeshPanel);
    QCOMPARE(ui->tiposelezionemesh->text(), w->stSelezione);
    QVERIFY(ui->lineEdit_quotamesh->text().isEmpty());
    QVERIFY(ui->lineEdit_meshpendenza->text().isEmpty());
    QVERIFY(ui->lineEdit_numerorighemesh->text().isEmpty());
    QVERIFY(ui->lineEdit_numerocolonnemesh->text().isEmpty());
    QCOMPARE(ui->comboBox_materialemesh->currentIndex(), 0);
    QCOMPARE(ui->horizontalSliderTrasparenza->value(), 100);
    QCOMPARE(ui->lineEditAngoloRotazione->text(), QStringLiteral("0.0"));
    QCOMPARE(ui->dial_Rotazione->value(), 270);
}

void TestCTipoMeshRecPanel::fillingOnlyDisplays()
{
    MainWindow* w = m_fixture.window();
    Ui::MainWindow* ui = w->ui;
    ensureMaterials(w, 3);
    w->aggiornaMenuMateriali();
    CTipoMeshRec* m = mesh(QPointF(0, 0));
    m->m_meshQuota = 30;
    m->pendenzaSol = 10;
    m->smussaSuperficie = false;
    m->tipoMappatura = 1;
    m->setMateriale(w->materiale.value(1));
    m->setOpacity(0.5);
    m->setSelected(true);
    // Both snapshots come after the last setter and the selection; taken earlier, they would
    // differ through the test's own changes.
    const QByteArray before = elementBytes(m);
    const QByteArray defBefore = elementBytes(w->defaultMesh());
    // The setup may have left undo steps or the modified mark behind, so both are cleared right
    // before the call under test.
    w->undoStack->clear();
    w->setWindowModified(false);
    w->riempiPannello(kMeshPanel);
    // Every widget the filling set would have signalled an edit.
    QCOMPARE(ui->horizontalSliderTrasparenza->value(), 50);
    // Together with the slider, this shows that the panel really was filled; otherwise the
    // unchanged bytes below would prove nothing.
    QCOMPARE(ui->comboBox_mappaturamesh->currentIndex(), 1);
    QCOMPARE(elementBytes(m), before);
    QCOMPARE(elementBytes(w->defaultMesh()), defBefore);
    QCOMPARE(w->undoStack->count(), 0);
    QVERIFY(!w->isWindowModified());
}

VELTOCAD_TEST_MAIN(TestCTipoMeshRecPanel)
#include "tst_ctipomeshrec_panel.moc"
