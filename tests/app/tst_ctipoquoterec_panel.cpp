// The dimension page of the element panel.
#include "elements/ctipoquoterec.h"

#include <QComboBox>
#include <QUndoStack>
#include <QDial>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "plainlengths.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"
#include "undorecord.h"

// The tests set up chains or the window's prototype dimension, have the panel filled, and read the
// widgets back. One test object serves the whole run, so m_fixture is shared between tests and
// m_floor is set afresh by init(). The prototype comes from the window rather than from chain(),
// so a test that changes it puts its values back at the end.
class TestCTipoQuoteRecPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shownChain_data();
    void shownChain();
    void twoChainsClearTheMeasures();
    void dimensionToolShowsThePrototype();
    void roundingAlreadyChosenIsNoStep_data();
    void roundingAlreadyChosenIsNoStep();

private:
    CTipoQuoteRec* chain(qreal y);

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
};

// Qt Test runs this before each data row, not once per function. The plain lengths have to be in
// place before the panel is filled, because the tests compare with fixed texts such as "25.0".
void TestCTipoQuoteRecPanel::init()
{
    m_floor = m_fixture.begin();
    MainWindow* w = m_fixture.window();
    w->selezionaTutto = true;
    usePlainLengths(w);
}

void TestCTipoQuoteRecPanel::cleanup()
{
    // Undoes what init() set. Qt Test calls cleanup() after a failed check too, so the flag does
    // not stay on for the next test.
    m_fixture.window()->selezionaTutto = false;
    m_fixture.end();
}

CTipoQuoteRec* TestCTipoQuoteRecPanel::chain(qreal y)
{
    // Three points on one horizontal line give two stretches, 50 and 70 long. Different y values,
    // such as 0 and 100, keep two chains apart.
    auto* dimension = new CTipoQuoteRec(QPolygonF({{0, y}, {50, y}, {120, y}}), m_floor);
    dimension->setMyDocument(m_fixture.window());
    dimension->setSelectableMovable();
    return dimension;
}

void TestCTipoQuoteRecPanel::shownChain_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("rounding");
    QTest::addColumn<int>("marker");
    // The expected row of markercomboBox for the marker; -1 is Qt's index for no current item.
    QTest::addColumn<int>("entry");
    QTest::newRow("one selected, to 5, arrows") << true << int(kArr5) << int(freccie) << 0;
    QTest::newRow("one selected, to 10, circles") << true << int(kArr10) << int(cerchio) << 4;
    QTest::newRow("one selected, crosses have no entry") << true << int(kArrNessuno) << int(croce) << -1;
    QTest::newRow("none selected: the prototype") << false << int(kArr10) << int(quadrato) << 3;
}

void TestCTipoQuoteRecPanel::shownChain()
{
    QFETCH(bool, selected);
    QFETCH(int, rounding);
    QFETCH(int, marker);
    QFETCH(int, entry);
    MainWindow* w = m_fixture.window();
    Ui::MainWindow* ui = w->ui;
    CTipoQuoteRec* prototype = w->defaultDimension();
    // Taken before the setters below, because without a selection they write straight into the
    // prototype.
    const QByteArray before = elementBytes(prototype);
    CTipoQuoteRec* shown = selected ? chain(0) : prototype;
    shown->setTrattini(25);
    shown->setDistanzaTesto(7.5);
    shown->setArrotondamento(rounding);
    shown->setMarker(MarkerType(marker));
    shown->setFont(QFont(QStringLiteral("Courier"), 13));
    shown->setSfondoOpaco(true);
    shown->setColorItem(QColor(200, 0, 0));
    shown->setColoreArea(QColor(0, 0, 200));
    shown->setOpacity(0.4);
    if (selected) {
        shown->setPos(30, -60);
        shown->setTransform(QTransform().rotate(-30));
        shown->setSelected(true);
    }
    // Filled after the setters and the selection, since the checks below expect the panel to show
    // both.
    w->riempiPannello(kQuotePanel);
    QCOMPARE(ui->lineEditDimensioneMarket->text(), QStringLiteral("25.0"));
    QCOMPARE(ui->lineEditDistanzaTesto->text(), QStringLiteral("7.5"));
    QCOMPARE(ui->markercomboBox->currentIndex(), entry);
    QCOMPARE(ui->radioButtonNessuno->isChecked(), rounding == kArrNessuno);
    QCOMPARE(ui->radioButton5->isChecked(), rounding == kArr5);
    QCOMPARE(ui->radioButton10->isChecked(), rounding == kArr10);
    QCOMPARE(ui->nomecarattere_quote->text(), QStringLiteral("Courier"));
    QCOMPARE(ui->sizecarattere_2->text().trimmed(), QStringLiteral("13"));
    QVERIFY(ui->checkBoxFondo->isChecked());
    QCOMPARE(ui->sceltaColore->color(), QColor(200, 0, 0));
    QCOMPARE(ui->sceltaColoreAree->color(), QColor(0, 0, 200));
    // The slider holds the opacity in percent: 0.4 becomes 40.
    QCOMPARE(ui->horizontalSliderTrasparenza->value(), 40);
    QCOMPARE(ui->tiposelezionequote->text(), selected ? w->stSingola : QStringLiteral("predefinito"));
    if (selected) {
        // Turned 30 degrees counter-clockwise on screen.
        QCOMPARE(ui->lineEditAngoloRotazione->text(), w->FormatAngle()->formatReal(30));
        // The dial stands at 270 for no rotation, so 30 degrees counter-clockwise gives 270 - 30 =
        // 240.
        QCOMPARE(ui->dial_Rotazione->value(), 240);
        QCOMPARE(ui->xassolute->text(), w->FormatCoordinate()->formatReal(30));
        // The scene's y axis points down and the panel's points up, so a position of -60 is shown
        // as 60.
        QCOMPARE(ui->yassolute->text(), w->FormatCoordinate()->formatReal(60));
    } else {
        QDataStream in(before);
        // The encoding of streamed Qt types such as QFont and QColor depends on the stream
        // version, so it is set before anything is read.
        in.setVersion(_DataStream_);
        prototype->deserialize(in);
    }
}

void TestCTipoQuoteRecPanel::twoChainsClearTheMeasures()
{
    MainWindow* w = m_fixture.window();
    Ui::MainWindow* ui = w->ui;
    CTipoQuoteRec* a = chain(0);
    CTipoQuoteRec* b = chain(100);
    a->setArrotondamento(kArr5);
    a->setMarker(cerchio);
    b->setMarker(cerchio);
    a->setSelected(true);
    b->setSelected(true);
    // Stale contents are put in first, so an empty field proves that filling the panel cleared it.
    // Button 5 is also chain a's own rounding, which would stay checked if the panel showed just
    // one of the two chains.
    ui->lineEditDimensioneMarket->setText(QStringLiteral("x"));
    ui->radioButton5->setChecked(true);
    w->riempiPannello(kQuotePanel);
    QVERIFY(ui->lineEditDimensioneMarket->text().isEmpty());
    QVERIFY(ui->lineEditDistanzaTesto->text().isEmpty());
    QVERIFY(!ui->radioButtonNessuno->isChecked());
    QVERIFY(!ui->radioButton5->isChecked());
    QVERIFY(!ui->radioButton10->isChecked());
    QCOMPARE(ui->tiposelezionequote->text(), w->stSelezione);
    QVERIFY(ui->nomecarattere_quote->text().isEmpty());
    // With two chains these widgets take neutral values: full opacity, and a dial at 270 for an
    // angle of 0.
    QCOMPARE(ui->horizontalSliderTrasparenza->value(), 100);
    QCOMPARE(ui->dial_Rotazione->value(), 270);
    QCOMPARE(ui->lineEditAngoloRotazione->text(), w->FormatAngle()->formatReal(0));
    // The marker list follows a selected chain, not the prototype.
    QCOMPARE(ui->markercomboBox->currentIndex(), 4);
}

void TestCTipoQuoteRecPanel::dimensionToolShowsThePrototype()
{
    MainWindow* w = m_fixture.window();
    CTipoQuoteRec* prototype = w->defaultDimension();
    const double size = prototype->trattini();
    prototype->setTrattini(31);
    // Emptied so that "31.0" can come from nothing but the click; this test does not call
    // riempiPannello() itself.
    w->ui->lineEditDimensioneMarket->clear();
    w->ui->toolButton_Dimension->click();
    QCOMPARE(w->ui->lineEditDimensioneMarket->text(), QStringLiteral("31.0"));
    QCOMPARE(w->ui->tiposelezionequote->text(), QStringLiteral("predefinito"));
    prototype->setTrattini(size);
}

void TestCTipoQuoteRecPanel::roundingAlreadyChosenIsNoStep_data()
{
    QTest::addColumn<int>("rounding");
    QTest::newRow("Nessuno") << int(kArrNessuno);
    QTest::newRow("5") << int(kArr5);
    QTest::newRow("10") << int(kArr10);
}

// The rounding the chain has, chosen again, changes nothing: no step; the
// next one is a step.
void TestCTipoQuoteRecPanel::roundingAlreadyChosenIsNoStep()
{
    QFETCH(int, rounding);
    MainWindow* w = m_fixture.window();
    Ui::MainWindow* ui = w->ui;
    CTipoQuoteRec* a = chain(0);
    a->setArrotondamento(rounding);
    a->setSelected(true);
    w->riempiPannello(kQuotePanel);
    // Cleared after the set-up, so that the counts below start from zero.
    w->undoStack->clear();
    QAbstractButton* buttons[] = {ui->radioButtonNessuno, ui->radioButton5, ui->radioButton10};
    // The index follows the order of buttons[]: kArr10 gives 2, and the other button is then (2 +
    // 1) % 3 = 0, Nessuno.
    const int chosen = rounding == kArrNessuno ? 0 : rounding == kArr5 ? 1 : 2;
    QVERIFY(buttons[chosen]->isChecked());
    // click() emits clicked() as a user's press does, even on a button that is already checked,
    // which setChecked() would not do.
    buttons[chosen]->click();
    QCOMPARE(w->undoStack->count(), 0);
    QCOMPARE(a->arrotondamento(), rounding);
    const int other = (chosen + 1) % 3;
    buttons[other]->click();
    QCOMPARE(w->undoStack->count(), 1);
    QVERIFY(a->arrotondamento() != rounding);
    // The new rounding chosen a second time adds no step either, so the single undo below is
    // enough to get back to the first one.
    buttons[other]->click();
    QCOMPARE(w->undoStack->count(), 1);
    w->undoStack->undo();
    QCOMPARE(a->arrotondamento(), rounding);
}

VELTOCAD_TEST_MAIN(TestCTipoQuoteRecPanel)
#include "tst_ctipoquoterec_panel.moc"
