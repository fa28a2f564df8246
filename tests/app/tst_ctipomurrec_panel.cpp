// The wall page of the element panel, and copying one wall into another.
#include "elements/ctipomurrec.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostratigrafia.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "testwall.h"
#include "ui_mainwindow.h"

// Fills the wall page through riempiPannello(kMuroPanel) and reads the widgets back, then copies
// one wall onto another with operator= and reads the copy. One MainWindow serves the whole run,
// while init and cleanup give each test its own active floor. What a test changes on the window
// itself, such as the default wall or the pen table, outlives that test unless the test puts it
// back.
class TestWallPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void nothingSelectedShowsTheDefaultWall();
    void oneWallAmongOtherElements();
    void twoWallsClearTheMeasures();
    void angleFromTheEndThatStays_data();
    void angleFromTheEndThatStays();
    void thicknessIndexOutsideTheTable();
    void wallsToolShowsTheDefaultWall();
    void assignmentCopiesEveryProperty();
    void assignmentTakesOffTheSelectionLift();

private:
    CTipoMurRec* makeWall(QLineF sceneAxis);
    void select(QGraphicsItem* item);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

// The materials come first, so that the menus are refreshed from a list that already holds them.
// Tests below index materiale up to 2 without checking its size.
void TestWallPanel::initTestCase()
{
    m_w = new MainWindow;
    ensureMaterials(m_w, 4);
    m_w->aggiornaMenuMateriali();
}

void TestWallPanel::init()
{
    m_floor = addActiveTestFloor(m_w);
    // Lets select() take walls and segments alike, whatever the selection filter. It stays on for
    // the whole test and cleanup turns it off.
    m_w->selezionaTutto = true;
}

void TestWallPanel::cleanup()
{
    m_w->selezionaTutto = false;
    // The selection is dropped while the selected items still exist; the floor they belong to goes
    // last.
    m_w->scene()->clearSelection();
    removeTestFloor(m_w, m_floor);
}

CTipoMurRec* TestWallPanel::makeWall(QLineF sceneAxis)
{
    return addTestWall(m_floor, m_w, sceneAxis);
}

// The flag has to come first, because QGraphicsItem ignores setSelected(true) on an item that is
// not selectable. Nothing else is deselected, so repeated calls build up a multiple selection.
void TestWallPanel::select(QGraphicsItem* item)
{
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setSelected(true);
}

void TestWallPanel::nothingSelectedShowsTheDefaultWall()
{
    Ui::MainWindow* ui = m_w->ui;
    CTipoMurRec* def = m_w->defaultWall();
    // The two half thicknesses add up to the 24 expected in the thickness field. The heights
    // differ per end, so a page that swapped the ends or showed one of them twice would fail.
    def->setSpessP(12, 12);
    def->setAltezP(280, 300);
    // Entry 2 of the list has to come back as row 2 in both material boxes: their rows follow the
    // order of materiale.
    def->setMuroMat(1, m_w->materiale.at(2));
    def->setVis_Back(false);
    // The spies have to exist before the fill, or its signals would go uncounted. A changed index
    // is what would make the page treat the fill as a user's edit.
    QSignalSpy thickness(ui->comboBox_spessoreMuro, QOverload<int>::of(&QComboBox::currentIndexChanged));
    QSignalSpy material(ui->materiali, QOverload<int>::of(&QComboBox::currentIndexChanged));
    m_w->riempiPannello(kMuroPanel);
    QCOMPARE(ui->tiposelezione_muri->text(), QStringLiteral("predefinito"));
    // Length, angle and the end to move only make sense for a wall placed in the drawing, so they
    // are locked for the default one.
    QVERIFY(!ui->lineEdit_lunghezzamuro->isEnabled());
    QVERIFY(!ui->lineEdit_angolomuro->isEnabled());
    QVERIFY(!ui->comboBox_estremodamodificare->isEnabled());
    MyFormatter* f = m_w->FormatLunghezza();
    QCOMPARE(ui->lineEdit_spessoreMuro->text(), f->formatReal(24));
    QCOMPARE(ui->lineEdit_altezzaMuro_1->text(), f->formatReal(280));
    QCOMPARE(ui->lineEdit_altezzaMuro_2->text(), f->formatReal(300));
    QCOMPARE(ui->comboBox_materialeMuroSopra->currentIndex(), 2);
    QCOMPARE(ui->materiali->currentIndex(), 2);
    QVERIFY(!ui->checkBox_vis_esterno->isChecked());
    QVERIFY(ui->checkBox_vis_interno->isChecked());
    QCOMPARE(ui->comboBox_computazione->itemText(12), QStringLiteral("Stratigrafia"));
    // Filled quietly: no edit ran.
    QCOMPARE(thickness.count() + material.count(), 0);
    // The default wall is shared by the tests through m_w, so the material and the hidden face are
    // put back.
    def->setMuroMat(1, nullptr);
    def->setVis_Back(true);
}

void TestWallPanel::oneWallAmongOtherElements()
{
    Ui::MainWindow* ui = m_w->ui;
    // From x = 10 to x = 310 the length is 300. The scene's y of -20 is shown as 20, because scene
    // y points down and the shown coordinate points up.
    CTipoMurRec* wall = makeWall(QLineF(QPointF(10, -20), QPointF(310, -20)));
    wall->setQuotaP(15, 15);
    wall->setCodice(QStringLiteral("M1"));
    // A selected segment must not count: if it did, the page would report a multiple selection
    // instead of a single wall.
    auto* seg = new CTipoSegRec(QLineF(0, 0, 50, 50), m_floor, m_w);
    select(seg);
    select(wall);
    m_w->riempiPannello(kMuroPanel);
    QCOMPARE(ui->tiposelezione_muri->text(), m_w->stSingolo);
    QVERIFY(ui->lineEdit_lunghezzamuro->isEnabled());
    QVERIFY(ui->lineEdit_angolomuro->isEnabled());
    QCOMPARE(ui->lineEdit_lunghezzamuro->text(), m_w->FormatLunghezza()->formatReal(300));
    QCOMPARE(ui->lineEdit_codice->text(), QStringLiteral("M1"));
    // Along +x: -90, brought above zero.
    QCOMPARE(ui->dial_Rotazione->value(), 270);
    MyFormatter* c = m_w->FormatCoordinate();
    QCOMPARE(ui->xassolute->text(), c->formatReal(10));
    QCOMPARE(ui->yassolute->text(), c->formatReal(20));
    QCOMPARE(ui->zassolute->text(), c->formatReal(15));
}

void TestWallPanel::twoWallsClearTheMeasures()
{
    Ui::MainWindow* ui = m_w->ui;
    CTipoMurRec* a = makeWall(QLineF(0, 0, 300, 0));
    // Both walls are 300 long, so the empty length field also shows that a value the walls share
    // is cleared.
    CTipoMurRec* b = makeWall(QLineF(0, 100, 0, 400));
    select(a);
    m_w->riempiPannello(kMuroPanel);
    // The box's state after the first fill is remembered and both walls then get the opposite one.
    // A second fill that wrote to the box would flip it and fail the last comparison.
    const bool high = ui->checkBox_muro_alto->isChecked();
    a->setAlto(!high);
    b->setAlto(!high);
    select(b);
    m_w->riempiPannello(kMuroPanel);
    QCOMPARE(ui->tiposelezione_muri->text(), m_w->stSelezione);
    for (QLineEdit* edit :
         {ui->lineEdit_spessoreMuro, ui->lineEdit_quotaMuro_1, ui->lineEdit_quotaMuro_2,
          ui->lineEdit_altezzaMuro_1, ui->lineEdit_altezzaMuro_2, ui->lineEdit_distMaxAggancio_1,
          ui->lineEdit_distMaxAggancio_2, ui->lineEdit_distMaxIntersezione_1,
          ui->lineEdit_distMaxIntersezione_2, ui->lineEdit_lunghezzamuro, ui->lineEdit_angolomuro})
        QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    QVERIFY(!ui->lineEdit_lunghezzamuro->isEnabled());
    QVERIFY(!ui->lineEdit_angolomuro->isEnabled());
    // The check boxes keep what they showed.
    QCOMPARE(ui->checkBox_muro_alto->isChecked(), high);
}

// The index names the end that will move, and the angle is measured from the other one. Seen from
// the first end the wall points at 350 degrees; seen from the second it is 350 - 180 = 170.
void TestWallPanel::angleFromTheEndThatStays_data()
{
    QTest::addColumn<int>("end");
    QTest::addColumn<double>("shown");
    QTest::newRow("Estremo 2") << 1 << 350.0;
    QTest::newRow("Estremo 1") << 0 << 170.0;
}

void TestWallPanel::angleFromTheEndThatStays()
{
    QFETCH(int, end);
    QFETCH(double, shown);
    Ui::MainWindow* ui = m_w->ui;
    CTipoMurRec* wall = makeWall(QLineF::fromPolar(200, 350).translated(50, 50));
    select(wall);
    // Chosen before the fill, which has to take the choice into account.
    ui->comboBox_estremodamodificare->setCurrentIndex(end);
    m_w->riempiPannello(kMuroPanel);
    QCOMPARE(ui->lineEdit_angolomuro->text(), m_w->FormatAngle()->formatReal(shown));
    // The rotation field does not depend on the chosen end: it shows 350 for both rows.
    QCOMPARE(ui->lineEditAngoloRotazione->text(), m_w->FormatAngle()->formatReal(350));
}

// Swaps in a pen table of known size, so that index 7 surely lies beyond its five entries. It must
// land on row 2, the remainder of 7 divided by 5; clamping to the last row would give 4.
void TestWallPanel::thicknessIndexOutsideTheTable()
{
    Ui::MainWindow* ui = m_w->ui;
    const QVector<CSpessoreLinee*> kept = m_w->m_listSpessorePenne;
    QVector<CSpessoreLinee*> five;
    for (int i = 0; i < 5; ++i)
        five.append(new CSpessoreLinee(m_w));
    m_w->m_listSpessorePenne = five;
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 300, 0));
    wall->setSpessore(7);
    select(wall);
    {
        // Stale rows left by an earlier page, not a user's choice of pen.
        const QSignalBlocker quiet(ui->comboBox_spessoreMuro);
        ui->comboBox_spessoreMuro->setCurrentIndex(0);
    }
    // Both boxes start at row 0, so the 2 can only come from the fill.
    ui->spessori->setCurrentIndex(0);
    m_w->riempiPannello(kMuroPanel);
    QCOMPARE(ui->comboBox_spessoreMuro->currentIndex(), 2);
    QCOMPARE(ui->spessori->currentIndex(), 2);
    // The window gets its own table back before the five pens are deleted, so its list does not
    // point at deleted objects.
    m_w->m_listSpessorePenne = kept;
    qDeleteAll(five);
}

void TestWallPanel::wallsToolShowsTheDefaultWall()
{
    Ui::MainWindow* ui = m_w->ui;
    m_w->defaultWall()->setSpessP(7, 7);
    // Emptied so that the 14, which is 7 + 7, has to come from the click: the tool must open the
    // page and fill it as well.
    ui->lineEdit_spessoreMuro->clear();
    ui->toolButton_Muri->click();
    QCOMPARE(ui->stackedWidget->currentIndex(), int(kMuroPanel));
    QCOMPARE(ui->lineEdit_spessoreMuro->text(), m_w->FormatLunghezza()->formatReal(14));
    // Later tests share this default wall, so its half thicknesses go back to 15.
    m_w->defaultWall()->setSpessP(15, 15);
}

// Sets the source's properties one by one, assigns, and checks the copy. A property added to the
// wall needs a line in both halves here, or an assignment that forgets it goes unnoticed.
void TestWallPanel::assignmentCopiesEveryProperty()
{
    CTipoMurRec* src = makeWall(QLineF(QPointF(10, 10), QPointF(210, 60)));
    src->setSpessP(11, 11);
    src->setAltezP(250, 260);
    src->setQuotaP(5, 6);
    // The first argument is the end, 0 or 1. The check after the copy reads the same end that was
    // set here.
    src->setEpsAgg(0, 20);
    src->setDistMaxInters(1, 70);
    src->setVis_Left(false);
    src->setVis_up(false);
    src->setMuroMat(3, m_w->materiale.at(1));
    src->setColoreArea(Qt::green);
    src->setSpessore(3);
    src->setColorItem(Qt::blue);
    src->toccatoDaFusione = true;
    src->m_agganciaAsse[1] = true;
    src->m_ptAggancia[1] = QPointF(3, 4);
    src->setCodice(QStringLiteral("W-07"));
    src->setClasseIFC(QStringLiteral("IfcWall"));
    src->setTipoDiComputazione(TipoComputazione(3));
    src->setCategoria(2);
    src->setInsieme(1);
    src->setInvisibileInStampa(true);
    src->setVisibileSoloInStampa(true);
    src->setOpacity(0.4);
    src->setZValue(12.5);
    src->setInizioStratigrafia(1);
    src->setAuxLine(QLineF(1, 2, 3, 4));
    src->setAngolo3D(33);
    // The list may be empty, and first() must not be called on an empty list.
    if (!m_w->stratigrafia.isEmpty())
        src->setStratigrafia(m_w->stratigrafia.first());

    CTipoMurRec* dst = makeWall(QLineF(0, 300, 100, 300));
    // One opening per wall, made before the copy, so that the last two checks can tell whether dst
    // lost its own or took over the source's.
    CTipoAperturaRec* own = new CTipoAperturaRec(20, 60, m_w->defaultOpening(), m_w, dst);
    auto* theirs = new CTipoAperturaRec(40, 60, m_w->defaultOpening(), m_w, src);
    *dst = *src;
    QCOMPARE(dst->getAxeScene(), src->getAxeScene());
    // A face is compared besides the axis because a join can move a face's corner while the axis
    // stays.
    QCOMPARE(dst->lineScene(CTipoMurRec::kFront), src->lineScene(CTipoMurRec::kFront));
    QCOMPARE(dst->spessP(0), 11.0);
    QCOMPARE(dst->altezP(1), 260.0);
    QCOMPARE(dst->quotaP(0), 5.0);
    QCOMPARE(dst->getEpsAgg(0), 20.0);
    QCOMPARE(dst->distMaxInters(1), 70.0);
    QVERIFY(!dst->getVis_Left() && !dst->getVis_up());
    QCOMPARE(dst->muroMat(3), m_w->materiale.at(1));
    QCOMPARE(dst->coloreArea(), QColor(Qt::green));
    QCOMPARE(dst->spessore(), src->spessore());
    QCOMPARE(dst->getColorItem(), QColor(Qt::blue));
    QVERIFY(dst->toccatoDaFusione);
    QVERIFY(dst->m_agganciaAsse[1]);
    QCOMPARE(dst->m_ptAggancia[1], QPointF(3, 4));
    // What the piece of a split or joined wall used to lose.
    QCOMPARE(dst->codice(), QStringLiteral("W-07"));
    QCOMPARE(dst->classeIFC(), QStringLiteral("IfcWall"));
    QCOMPARE(int(dst->tipoDiComputazione()), 3);
    // QCOMPARE wants the same type on both sides, hence the casts to short.
    QCOMPARE(dst->categoria(), short(2));
    QCOMPARE(dst->insieme(), short(1));
    QVERIFY(dst->invisibileInStamoa());
    QVERIFY(dst->visibileSoloInStampa());
    QCOMPARE(dst->opacity(), 0.4);
    QCOMPARE(dst->zValue(), 12.5);
    QCOMPARE(dst->inizioStratigrafia(), 1);
    QCOMPARE(dst->auxLine(), QLineF(1, 2, 3, 4));
    QCOMPARE(dst->angolo3D(), 33.0);
    QCOMPARE(dst->getStratigrafia(), src->getStratigrafia());
    // The openings stay each wall's own.
    QCOMPARE(dst->getListOpening(), QVector<CTipoAperturaRec*>({own}));
    QCOMPARE(src->getListOpening(), QVector<CTipoAperturaRec*>({theirs}));
}

void TestWallPanel::assignmentTakesOffTheSelectionLift()
{
    CTipoMurRec* src = makeWall(QLineF(0, 0, 100, 0));
    CTipoMurRec* dst = makeWall(QLineF(0, 100, 100, 100));
    // The lift is added by hand to a plain height of 4. The copy must end at 4, or it would stay
    // drawn above its neighbours as if it were selected.
    src->setZValue(4 + kzValueInAlto);
    select(src);
    *dst = *src;
    QCOMPARE(dst->zValue(), 4.0);
}

VELTOCAD_TEST_MAIN(TestWallPanel)
#include "tst_ctipomurrec_panel.moc"
