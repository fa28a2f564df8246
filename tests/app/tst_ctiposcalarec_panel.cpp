// The stair page of the element panel: filled from the selected stair, from
// the default stair, or emptied for several, changing no stair.
#include "elements/ctiposcalarec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "plainlengths.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "undorecord.h"
#include "ui_mainwindow.h"

// The tests fill the stair page for one selected stair, for none and for two. None of them edits
// through the page; what they check is what a fill shows and that it leaves the elements alone.
class TestCTipoScalaRecPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shownStair_data();
    void shownStair();
    void defaultStairShowsTheConstructionValues();
    void severalStairsEmptyThePage();
    void fillingChangesNoStair();

private:
    CTipoScalaRec* stair(QPointF at);

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
};

void TestCTipoScalaRecPanel::init()
{
    m_floor = m_fixture.begin();
    MainWindow* w = m_fixture.window();
    w->selezionaTutto = true;
    w->setFileVersion(serieDocumento);
    usePlainLengths(w);
    usePlainFigures(w->FormatAngle());
}

void TestCTipoScalaRecPanel::cleanup()
{
    m_fixture.window()->selezionaTutto = false;
    m_fixture.end();
}

// calcPedata() has to follow setRect(), as it derives the tread depth from the rectangle: 400 less
// the end landing of 100, over the 8 treads a new stair has, is 37.5. setSelectableMovable() is
// needed as well, because Qt ignores setSelected() on an item that is not selectable.
CTipoScalaRec* TestCTipoScalaRecPanel::stair(QPointF at)
{
    auto* s = new CTipoScalaRec(m_floor, m_fixture.window());
    s->setRect(QRectF(0, 0, 400, 120));
    s->setPos(at);
    s->calcPedata();
    s->setSelectableMovable();
    return s;
}

// The dial is the angle less 90 within one turn: 30 gives -60 and so 300, 120 gives 30. The slider
// holds whole percents, cut and not rounded, so the opacity 0.555 shows as 55.
void TestCTipoScalaRecPanel::shownStair_data()
{
    QTest::addColumn<bool>("withWall");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<QString>("angleText");
    QTest::addColumn<int>("dial");
    QTest::addColumn<int>("slider");
    QTest::newRow("turned by 30") << false << 30.0 << 1.0 << "-30.0" << 300 << 100;
    QTest::newRow("turned by 120, with a wall") << true << 120.0 << 0.555 << "-120.0" << 30 << 55;
}

void TestCTipoScalaRecPanel::shownStair()
{
    QFETCH(bool, withWall);
    QFETCH(double, angle);
    QFETCH(double, opacity);
    QFETCH(QString, angleText);
    QFETCH(int, dial);
    QFETCH(int, slider);
    MainWindow* w = m_fixture.window();
    Ui::MainWindow* ui = w->ui;
    // Materials 1 to 4 are given to the stair below, so at least five must exist, and the menus
    // are refreshed after that so that their rows can be shown.
    ensureMaterials(w, 5);
    w->aggiornaMenuMateriali();
    CTipoScalaRec* s = stair(QPointF(150, 60));
    s->numPedate = 10;
    // Repeated because the tread count changed after stair() had worked with 8: now (400 - 100) /
    // 10 = 30.
    s->calcPedata();
    s->pedateVis = 4;
    s->scalaQuota = 35;
    // With a riser of 18 this makes eleven risers, one more than the ten treads, just as the
    // default stair has 162 / 18 = 9 for its 8.
    s->dislivello = 198;
    s->alzata = 18;
    s->pianerottoloIniziale = 0;
    s->ventaglio = 2;
    s->ventaglioIniziale = 1;
    s->frecciaVisibile = false;
    s->mostraStruttura = false;
    // Four different materials, so a combo box filled from the wrong one shows the wrong row.
    s->setScalMat(w->materiale.at(1));
    s->setScalAlzateMat(w->materiale.at(2));
    s->setScalFianchiMat(w->materiale.at(3));
    s->setScalInfMat(w->materiale.at(4));
    s->setCodice(QStringLiteral("SC-1"));
    s->setTransform(QTransform().rotate(angle));
    s->setOpacity(opacity);
    // A wall selected along with the stair must not count: the page still calls the selection
    // single and shows the stair's own values.
    if (withWall) {
        auto* wall = new CTipoMurRec(m_floor, w);
        wall->setAxe(QPointF(0, 0), QPointF(300, 0));
        wall->setSpessP(15, 15);
        wall->setSelectableMovable();
        wall->setSelected(true);
    }
    s->setSelected(true);
    w->riempiPannello(kScalaPanel);
    QCOMPARE(ui->tiposelezione_scale->text(), w->stSingolo);
    QCOMPARE(ui->lineEdit_numeropedate->text(), QStringLiteral("10"));
    QCOMPARE(ui->lineEdit_pedatevisibili->text(), QStringLiteral("4"));
    QCOMPARE(ui->lineEdit_pedata->text(), QStringLiteral("30.0"));
    QCOMPARE(ui->lineEdit_quotainiziale->text(), QStringLiteral("35.0"));
    QCOMPARE(ui->lineEdit_dislivello->text(), QStringLiteral("198.0"));
    QCOMPARE(ui->lineEdit_alzata->text(), QStringLiteral("18.0"));
    QCOMPARE(ui->lineEdit_largezza->text(), QStringLiteral("120.0"));
    QCOMPARE(ui->lineEdit_pianerottolofine->text(), QStringLiteral("100.0"));
    QCOMPARE(ui->comboBox_ventagliofinale->currentIndex(), 2);
    QCOMPARE(ui->comboBox_ventaglioiniziale->currentIndex(), 1);
    QVERIFY(!ui->checkBox_mostrafreccia->isChecked());
    QVERIFY(!ui->checkBox_mostrastruttura->isChecked());
    QCOMPARE(ui->comboBox_materialepedate->currentIndex(), 1);
    QCOMPARE(ui->comboBox_materialealzate->currentIndex(), 2);
    QCOMPARE(ui->comboBox_materialefianchi->currentIndex(), 3);
    QCOMPARE(ui->comboBox_materialeinferiore->currentIndex(), 4);
    QCOMPARE(ui->lineEdit_codice->text(), QStringLiteral("SC-1"));
    QCOMPARE(ui->lineEditAngoloRotazione->text(), angleText);
    QCOMPARE(ui->dial_Rotazione->value(), dial);
    QCOMPARE(ui->horizontalSliderTrasparenza->value(), slider);
    // The coordinates of the one stair, y upwards, its level as z.
    MyFormatter* coord = w->FormatCoordinate();
    QCOMPARE(ui->xassolute->text(), coord->formatReal(150));
    QCOMPARE(ui->yassolute->text(), coord->formatReal(-60));
    QCOMPARE(ui->zassolute->text(), coord->formatReal(35));
    QCOMPARE(ui->comboBox_computazione->itemText(12), QStringLiteral("Contenuto"));
}

// No stair is made, so the page falls back to the default stair. Its tread depth of 28 fits a
// flight 324 long: (324 - 100) / 8.
void TestCTipoScalaRecPanel::defaultStairShowsTheConstructionValues()
{
    MainWindow* w = m_fixture.window();
    Ui::MainWindow* ui = w->ui;
    // What the coordinates showed stays: no stair is placed.
    ui->xassolute->setText(QStringLiteral("tenuto"));
    w->riempiPannello(kScalaPanel);
    QCOMPARE(ui->tiposelezione_scale->text(), QStringLiteral("predefinito"));
    QCOMPARE(ui->lineEdit_numeropedate->text(), QStringLiteral("8"));
    QCOMPARE(ui->lineEdit_pedata->text(), QStringLiteral("28.0"));
    QCOMPARE(ui->lineEdit_pedatevisibili->text(), QStringLiteral("6"));
    QCOMPARE(ui->lineEdit_dislivello->text(), QStringLiteral("162.0"));
    QCOMPARE(ui->lineEdit_alzata->text(), QStringLiteral("18.0"));
    QCOMPARE(ui->lineEdit_pianerottolofine->text(), QStringLiteral("100.0"));
    QCOMPARE(ui->lineEdit_largezza->text(), QStringLiteral("100.0"));
    QCOMPARE(ui->lineEdit_spessoresoletta->text(), QStringLiteral("12.0"));
    QCOMPARE(ui->lineEdit_spessorepedata->text(), QStringLiteral("3.0"));
    QCOMPARE(ui->lineEdit_aggettopedata->text(), QStringLiteral("3.0"));
    QVERIFY(ui->checkBox_mostrafreccia->isChecked());
    QVERIFY(ui->checkBox_mostrastruttura->isChecked());
    QCOMPARE(ui->xassolute->text(), QStringLiteral("tenuto"));
    // The page stands for the default stair: the general material is its
    // tread material.
    QCOMPARE(ui->materiali->currentIndex(), 0);
}

void TestCTipoScalaRecPanel::severalStairsEmptyThePage()
{
    MainWindow* w = m_fixture.window();
    Ui::MainWindow* ui = w->ui;
    CTipoScalaRec* a = stair(QPointF(0, 0));
    CTipoScalaRec* b = stair(QPointF(0, 500));
    // Alone, this stair would give the dial 45 - 90 + 360 = 315 and the slider 30. The neutral 270
    // and 100 expected below show that the page does not take the values of one of the two.
    b->setTransform(QTransform().rotate(45));
    b->setOpacity(0.3);
    a->setSelected(true);
    b->setSelected(true);
    // Put there to see that a fill for several stairs leaves the code field as it is, while the
    // measures are emptied.
    ui->lineEdit_codice->setText(QStringLiteral("tenuto"));
    w->riempiPannello(kScalaPanel);
    QCOMPARE(ui->tiposelezione_scale->text(), w->stSelezione);
    // The object name goes into the message, as the line number alone would not tell which of the
    // fields kept its text.
    for (QLineEdit* field :
         {ui->lineEdit_numeropedate, ui->lineEdit_pedatevisibili, ui->lineEdit_pedata,
          ui->lineEdit_quotainiziale, ui->lineEdit_alzata, ui->lineEdit_dislivello,
          ui->lineEdit_pianerottolofine, ui->lineEdit_pianerottoloiniziale, ui->lineEdit_spessoresoletta,
          ui->lineEdit_spessorepedata, ui->lineEdit_aggettopedata, ui->lineEdit_largezza})
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
    QVERIFY(!ui->checkBox_mostrafreccia->isChecked());
    QCOMPARE(ui->comboBox_materialepedate->currentIndex(), 0);
    QCOMPARE(ui->horizontalSliderTrasparenza->value(), 100);
    QCOMPARE(ui->dial_Rotazione->value(), 270);
    QCOMPARE(ui->lineEditAngoloRotazione->text(), QStringLiteral("0.0"));
    QCOMPARE(ui->lineEdit_codice->text(), QStringLiteral("tenuto"));
}

void TestCTipoScalaRecPanel::fillingChangesNoStair()
{
    MainWindow* w = m_fixture.window();
    Ui::MainWindow* ui = w->ui;
    ensureMaterials(w, 3);
    CTipoScalaRec* winders = stair(QPointF(0, 0));
    // Values unlike those of the plain stair and of the default, so the page has to change from
    // one fill to the next, and a fill that signalled would write them into a stair.
    winders->ventaglio = 1;
    winders->ventaglioIniziale = 2;
    winders->pianerottoloIniziale = 60;
    winders->setScalMat(w->materiale.at(2));
    CTipoScalaRec* plain = stair(QPointF(0, 500));
    const QByteArray before = elementBytes(winders) + elementBytes(plain);
    const QByteArray defaultBefore = elementBytes(w->defaultStairs());
    // Making the stairs may have marked the document, so the mark is cleared and the undo count
    // noted only now.
    w->setWindowModified(false);
    const int steps = w->undoStack->count();
    // Connected before the first fill. The overload is named because in Qt 5 the signal also
    // exists with a QString.
    QSignalSpy winder(ui->comboBox_ventagliofinale, qOverload<int>(&QComboBox::currentIndexChanged));
    QSignalSpy material(ui->comboBox_materialepedate, qOverload<int>(&QComboBox::currentIndexChanged));
    // One, then both, then none selected: each fill only shows.
    winders->setSelected(true);
    w->riempiPannello(kScalaPanel);
    QCOMPARE(ui->comboBox_ventagliofinale->currentIndex(), 1);
    plain->setSelected(true);
    w->riempiPannello(kScalaPanel);
    // With nothing selected the last fill shows the default stair, whose bytes are compared below
    // too.
    w->scene()->clearSelection();
    w->riempiPannello(kScalaPanel);
    // The winder list did move to row 1 in the first fill, so a count of 0 means that its signals
    // were held back, not that nothing changed.
    QCOMPARE(winder.count(), 0);
    QCOMPARE(material.count(), 0);
    QCOMPARE(elementBytes(winders) + elementBytes(plain), before);
    QCOMPARE(elementBytes(w->defaultStairs()), defaultBefore);
    QCOMPARE(w->undoStack->count(), steps);
    QVERIFY(!w->isWindowModified());
}

VELTOCAD_TEST_MAIN(TestCTipoScalaRecPanel)
#include "tst_ctiposcalarec_panel.moc"
