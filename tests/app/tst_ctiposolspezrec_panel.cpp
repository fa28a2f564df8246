// The polygon page of the element panel.
#include "elements/ctiposolspezrec.h"

#include <QComboBox>
#include <QDial>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolBox>
#include <QToolButton>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "styles/ctipomateriale.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "ui_mainwindow.h"

namespace {

// Four corners with no repeat of the first, which is why a polygon built from it is expected to
// report 4 vertices rather than 5.
QPolygonF square(qreal x, qreal y, qreal side)
{
    return QPolygonF(
        {QPointF(x, y), QPointF(x + side, y), QPointF(x + side, y + side), QPointF(x, y + side)});
}

} // namespace

// Each test builds its elements on the current floor, selects them, calls
// riempiPannello(kPoligonoPanel) and then reads the widgets. Qt Test runs every private slot as a
// test apart from the reserved names initTestCase, init, cleanup and the _data functions, so
// helpers must stay outside the slots section.
class TestPolygonPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void severalPolygonsClearTheSlabFields();
    void slopeAsShown_data();
    void slopeAsShown();
    void onePolygonAmongOtherElements();
    void nothingSelectedShowsTheDefault();
    void rotationOfTheTransform();
    void fillingChangesNothing();

private:
    CTipoSolSpezRec* make(tipoSolido kind);
    void select(QGraphicsItem* item);

    // Built together with the test object, which QTEST_MAIN creates after the application object,
    // so widgets can exist by then.
    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    // Set again by init() before every test, and for each data row too.
    CTipoLucRec* m_floor = nullptr;
};

// Runs once, so the window is shared by all tests. The tests index materiale up to 3, hence four
// materials, and the menus are refreshed afterwards because the tests expect combo indexes to
// match positions in that list.
void TestPolygonPanel::initTestCase()
{
    m_w = m_fixture.window();
    ensureMaterials(m_w, 4);
    m_w->aggiornaMenuMateriali();
}

void TestPolygonPanel::init()
{
    m_floor = m_fixture.begin();
    m_w->selezionaTutto = true;
}

// Resets the flag on the shared window before the fixture ends the test.
void TestPolygonPanel::cleanup()
{
    m_w->selezionaTutto = false;
    m_fixture.end();
}

CTipoSolSpezRec* TestPolygonPanel::make(tipoSolido kind)
{
    auto* p = new CTipoSolSpezRec(square(0, 0, 200), m_floor);
    p->setMyDocument(m_w);
    p->setTipo3D(kind);
    return p;
}

// The flag has to come first: QGraphicsItem ignores setSelected(true) on an item that is not
// selectable.
void TestPolygonPanel::select(QGraphicsItem* item)
{
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setSelected(true);
}

// With more than one polygon the panel shows neutral values even where the polygons agree. All
// three share thickness 33, opacity 0.3 and a 40 degree rotation, yet the fields are empty, the
// slider reads 100 and the angle reads 0.
void TestPolygonPanel::severalPolygonsClearTheSlabFields()
{
    Ui::MainWindow* ui = m_w->ui;
    for (int i = 0; i < 3; ++i) {
        CTipoSolSpezRec* p = make(i == 0 ? tetto : solaio);
        p->setOpacity(0.3);
        p->setTransform(QTransform().rotate(40));
        p->spessoreSolaio = 33;
        select(p);
    }
    m_w->riempiPannello(kPoligonoPanel);
    QCOMPARE(ui->tiposelezione_poligoni->text(), m_w->stSelezione);
    QVERIFY(ui->lineEdit_spessoresolaio->text().isEmpty());
    QVERIFY(ui->lineEdit_quotasolaio->text().isEmpty());
    QVERIFY(ui->lineEdit_solaiopendenza->text().isEmpty());
    QCOMPARE(ui->horizontalSliderTrasparenza->value(), 100);
    // The dial's zero is offset: an angle of 0 sits at 270.
    QCOMPARE(ui->dial_Rotazione->value(), 270);
    QCOMPARE(ui->lineEditAngoloRotazione->text(), m_w->FormatAngle()->formatReal(0));
    QVERIFY(!ui->toolButtonscorrimeno->isEnabled());
    QVERIFY(!ui->toolButtonscorripiu->isEnabled());
}

void TestPolygonPanel::slopeAsShown_data()
{
    // The enums travel as int, which Qt Test can store without a metatype declaration for them.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<bool>("roofPage");
    QTest::addColumn<int>("choice");
    QTest::newRow("roof in percent") << int(tetto) << int(kPenPercent) << true << true << 2;
    QTest::newRow("roof in degrees") << int(tetto) << int(kPenGradi) << false << true << 2;
    QTest::newRow("slab") << int(solaio) << int(kPenPercent) << false << false << 1;
}

// Runs once per row. A roof shows its slope in its own unit: 45 degrees stays 45, or becomes 100
// in percent since tan 45 = 1. A slab shows 0 although pendenzaSol is 45 there as well.
void TestPolygonPanel::slopeAsShown()
{
    QFETCH(int, kind);
    QFETCH(int, unit);
    QFETCH(bool, percent);
    QFETCH(bool, roofPage);
    QFETCH(int, choice);
    Ui::MainWindow* ui = m_w->ui;
    CTipoSolSpezRec* p = make(tipoSolido(kind));
    p->pendenzaSol = 45;
    p->getTipoPendenza = tipoPendenza(unit);
    select(p);
    m_w->riempiPannello(kPoligonoPanel);
    QString expected;
    if (kind != tetto)
        expected = m_w->FormatAngle()->formatReal(0);
    else if (percent)
        expected = m_w->FormatCoefficienti()->formatReal(100);
    else
        expected = m_w->FormatAngle()->formatReal(45);
    QCOMPARE(ui->lineEdit_solaiopendenza->text(), expected);
    // The unit button is compared for roofs only; in the slab row the percent column decides
    // nothing.
    if (kind == tetto)
        QCOMPARE(ui->radioButton_percentuale->isChecked(), percent);
    QCOMPARE(ui->page_Tetto->isEnabled(), roofPage);
    QCOMPARE(ui->comboBox_Poligono->currentIndex(), choice);
    // isHidden() reports the widget's own hidden state, so the check does not depend on whether
    // its parents or the window are on screen.
    QVERIFY(!ui->toolBox_Poligono3D->isHidden());
    QVERIFY(ui->groupBox_docfa->isHidden());
}

// The segment is selected too, but the panel must count polygons only: it reports a single
// selection of kind kSolspez and fills the fields from the polygon.
void TestPolygonPanel::onePolygonAmongOtherElements()
{
    Ui::MainWindow* ui = m_w->ui;
    auto* seg = new CTipoSegRec(QLineF(0, 0, 50, 50), m_floor, m_w);
    select(seg);
    CTipoSolSpezRec* p = make(dueDim);
    p->setPos(120, -80);
    p->quota = 15;
    p->setCodice(QStringLiteral("P7"));
    p->tipologia = 3;
    p->setSolaioMat(1, m_w->materiale.at(3));
    select(p);
    m_w->riempiPannello(kPoligonoPanel);
    QCOMPARE(ui->tiposelezione_poligoni->text(), m_w->stSingolo);
    QCOMPARE(m_w->m_statoSelezione, kSolspez);
    QVERIFY(ui->toolButtonscorrimeno->isEnabled());
    QVERIFY(!ui->frame_4->isHidden());
    // A count, not a measure: "4", never "4,000".
    QCOMPARE(ui->numeroVertici->text(), QStringLiteral("4"));
    QCOMPARE(ui->comboBox_Poligono->currentIndex(), 0);
    QVERIFY(!ui->groupBox_docfa->isHidden());
    QVERIFY(ui->toolBox_Poligono3D->isHidden());
    QCOMPARE(ui->comboBox_tipologia->currentIndex(), 3);
    QCOMPARE(ui->lineEdit_codice->text(), QStringLiteral("P7"));
    // Material slot 1 feeds this combo; slot 0 feeds comboBox_materialesolaiosopra, as the default
    // polygon test checks.
    QCOMPARE(ui->comboBox_materialesolaiofianchi->currentIndex(), 3);
    MyFormatter* c = m_w->FormatCoordinate();
    QCOMPARE(ui->xassolute->text(), c->formatReal(120));
    // Scene y grows downwards while the panel shows it growing upwards, so -80 reads as 80.
    QCOMPARE(ui->yassolute->text(), c->formatReal(80));
    QCOMPARE(ui->zassolute->text(), c->formatReal(15));
    // Checks a fixed position in the list, so an entry inserted before index 12 makes this fail.
    QCOMPARE(ui->comboBox_computazione->itemText(12), QStringLiteral("Stratigrafia"));
}

// The default polygon belongs to the shared window, not to the floor of this test, so its
// thickness is put back and material slot 0 is cleared at the end.
void TestPolygonPanel::nothingSelectedShowsTheDefault()
{
    Ui::MainWindow* ui = m_w->ui;
    CTipoSolSpezRec* def = m_w->defaultPolygon();
    const qreal thickness = def->spessoreSolaio;
    def->spessoreSolaio = 27;
    def->setSolaioMat(0, m_w->materiale.at(2));
    m_w->riempiPannello(kPoligonoPanel);
    QCOMPARE(ui->tiposelezione_poligoni->text(), QStringLiteral("predefinito"));
    QCOMPARE(m_w->m_statoSelezione, kNessuna);
    QVERIFY(!ui->toolButtonscorrimeno->isEnabled());
    QVERIFY(!ui->toolButtonscorripiu->isEnabled());
    QVERIFY(ui->frame_4->isHidden());
    QCOMPARE(ui->lineEdit_spessoresolaio->text(), m_w->FormatLunghezza()->formatReal(27));
    QCOMPARE(ui->materiali->currentIndex(), 2);
    QCOMPARE(ui->comboBox_materialesolaiosopra->currentIndex(), 2);
    def->spessoreSolaio = thickness;
    def->setSolaioMat(0, nullptr);
}

// The panel's angle runs opposite to QTransform, so rotate(30) reads as -30, while the dial adds
// it to its zero: 270 + 30 = 300.
void TestPolygonPanel::rotationOfTheTransform()
{
    Ui::MainWindow* ui = m_w->ui;
    CTipoSolSpezRec* p = make(dueDim);
    p->setTransform(QTransform().rotate(30));
    select(p);
    m_w->riempiPannello(kPoligonoPanel);
    QCOMPARE(ui->lineEditAngoloRotazione->text(), m_w->FormatAngle()->formatReal(-30));
    QCOMPARE(ui->dial_Rotazione->value(), 300);
}

void TestPolygonPanel::fillingChangesNothing()
{
    Ui::MainWindow* ui = m_w->ui;
    CTipoSolSpezRec* p = make(tetto);
    p->pendenzaSol = 20;
    p->setChiuso(false);
    p->setOpacity(0.4);
    select(p);
    // The spies are attached after the setup and selection, so they record only what the filling
    // emits. Edits reach the polygon through such widgets, and a signal here could write a
    // displayed value back.
    QSignalSpy kind(ui->comboBox_Poligono, QOverload<int>::of(&QComboBox::currentIndexChanged));
    QSignalSpy slope(ui->lineEdit_solaiopendenza, &QLineEdit::textChanged);
    QSignalSpy opacity(ui->horizontalSliderTrasparenza, &QSlider::valueChanged);
    QSignalSpy open(ui->toolButtonPoligonoAperto, &QToolButton::toggled);
    m_w->riempiPannello(kPoligonoPanel);
    // Counts cannot be negative, so a zero sum means each spy stayed silent.
    QCOMPARE(kind.count() + slope.count() + opacity.count() + open.count(), 0);
    // Silence alone is not enough: the slider must also show opacity 0.4 as 40.
    QCOMPARE(ui->horizontalSliderTrasparenza->value(), 40);
    QCOMPARE(p->pendenzaSol, 20.0);
    QVERIFY(!p->chiuso());
}

QTEST_MAIN(TestPolygonPanel)
#include "tst_ctiposolspezrec_panel.moc"
