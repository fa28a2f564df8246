// The plan parameters dialog driven by mouse and keys: the scale list, the
// checks of OK, what it stores and the opening labels it rebuilds.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "Dialog/dialogparampiante.h"
#include "core/myformatter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/labelgraphics.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "plainlengths.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"
#include "typedfield.h"

namespace {

struct Plain
{
    explicit Plain(MainWindow& w)
    {
        usePlainLengths(&w);
        usePlainFigures(w.FormatCoefficienti());
    }
};

int labelsOf(QGraphicsItem* item)
{
    int n = 0;
    for (QGraphicsItem* c : item->childItems())
        n += c->type() == LabelGraphics::Type;
    return n;
}

} // namespace

class TestDialogParamPiante : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheValues();
    void scaleListFillsTheField_data();
    void scaleListFillsTheField();
    void threshold_data();
    void threshold();
    void storesOnOk();
    void rebuildsOpeningLabelsOfEveryFloor();
    void commandRunsTheDialog();
};

void TestDialogParamPiante::opensWithTheValues()
{
    MainWindow w;
    Plain plain(w);
    w.gPOE.hMaxMurBassi = 180;
    w.gPOF.hlPorVis = true;
    w.gPOF.hlFinVis = false;
    w.m_stampaStratigrafia = false;
    DialogParamPiante d(&w);
    QCOMPARE(child<QLineEdit>(d, "lineEdit")->text(), QStringLiteral("180.0"));
    // The cross-over of the form: the doors' box holds the doors' switch.
    QVERIFY(child<QCheckBox>(d, "checkBox_larghezzaaltezzaporte")->isChecked());
    QVERIFY(!child<QCheckBox>(d, "checkBox_larghezzaazltezzafinestre")->isChecked());
    QVERIFY(!child<QCheckBox>(d, "checkBox_stampastratigrafia")->isChecked());
    QCOMPARE(child<QLineEdit>(d, "lineEdit_scalastratigrafia")->text(), QStringLiteral("200.0"));
    QCOMPARE(child<QComboBox>(d, "comboScalaminima")->currentText(), QStringLiteral("1:10"));
    QCOMPARE(child<QComboBox>(d, "comboScalaminima")->count(), 29);
    // The group follows the wall page's own.
    QCOMPARE(child<QGroupBox>(d, "groupBox_stratigrafie")->isVisibleTo(&d),
             w.ui->groupBox_stratigrafiamuro->isVisibleTo(w.ui->page_muro));
}

void TestDialogParamPiante::scaleListFillsTheField_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("number");
    QTest::newRow("first") << 0 << "1:10"
                           << "10";
    QTest::newRow("1:500") << 6 << "1:500"
                           << "500";
    QTest::newRow("feet") << 11 << "1\"=1' - 1:12"
                          << "12";
    QTest::newRow("half mile") << 27 << "1\"=1/2 mi - 1:31680"
                               << "31680";
    QTest::newRow("mile") << 28 << "1\"=1mi - 1:63360"
                          << "63360";
}

void TestDialogParamPiante::scaleListFillsTheField()
{
    QFETCH(int, index);
    QFETCH(QString, item);
    QFETCH(QString, number);
    MainWindow w;
    DialogParamPiante d(&w);
    d.show();
    auto* list = child<QComboBox>(d, "comboScalaminima");
    QCOMPARE(list->itemText(index), item);
    list->setFocus();
    // Down from the first item to index, then back and forth on it: the
    // field shows the last choice.
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    if (index == 0) {
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Up);
    }
    QCOMPARE(child<QLineEdit>(d, "lineEdit_scalastratigrafia")->text(), number);
    // Nothing stored before OK.
    QCOMPARE(w.m_scalaVediStratigrafia, 200.0);
}

void TestDialogParamPiante::threshold_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("zero") << "0"
                          << "Valore troppo piccolo";
    QTest::newRow("negative") << "-5"
                              << "Valore troppo piccolo";
    QTest::newRow("letters") << "abc"
                             << "errore espressione algebrica";
    QTest::newRow("smallest") << "0.001"
                              << "";
}

void TestDialogParamPiante::threshold()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    MainWindow w;
    Plain plain(w);
    DialogParamPiante d(&w);
    d.show();
    typeInto(child<QLineEdit>(d, "lineEdit"), QStringLiteral("150"));
    typeInto(child<QLineEdit>(d, "lineEdit_scalastratigrafia"), typed);
    QTest::mouseClick(child<QCheckBox>(d, "checkBox_bdPorteVis"), Qt::LeftButton, {}, QPoint(5, 5));
    const bool doors = w.gPOF.bdPorteVis;
    MessageRecord record;
    clickOk(d);
    if (message.isEmpty()) {
        QCOMPARE(record.texts(), QStringList());
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), 1);
        QCOMPARE(w.m_scalaVediStratigrafia, 0.001);
        QCOMPARE(w.gPOE.hMaxMurBassi, 150.0);
        QCOMPARE(w.gPOF.bdPorteVis, !doors);
        return;
    }
    QCOMPARE(record.texts(), QStringList{message});
    QVERIFY(d.isVisible());
    // Neither field is stored: the valid height waits for a valid threshold.
    QCOMPARE(w.m_scalaVediStratigrafia, 200.0);
    QCOMPARE(w.gPOE.hMaxMurBassi, 230.0);
    QCOMPARE(w.gPOF.bdPorteVis, doors);
}

void TestDialogParamPiante::storesOnOk()
{
    MainWindow w;
    Plain plain(w);
    w.gPOF.bdPorteVis = true;
    w.gPOF.bdFinVis = true;
    w.gPOF.hlPorVis = false;
    w.gPOF.hlFinVis = false;
    w.gPOE.dsPorFinVis = false;
    DialogParamPiante d(&w);
    d.show();
    for (const char* name : {"checkBox_bdPorteVis", "checkBox_bdFinVis", "checkBox_larghezzaaltezzaporte",
                             "checkBox_davanzalearea", "checkBox_vedi", "checkBox_stampastratigrafia"})
        QTest::mouseClick(child<QCheckBox>(d, name), Qt::LeftButton, {}, QPoint(5, 5));
    typeInto(child<QLineEdit>(d, "lineEdit_scalastratigrafia"), QStringLiteral("200"));
    child<QCheckBox>(d, "checkBox_vedi")->setChecked(true);
    clickOk(d);
    QVERIFY(!w.gPOF.bdPorteVis);
    QVERIFY(!w.gPOF.bdFinVis);
    // The doors' box is the doors' switch, the windows' stays off.
    QVERIFY(w.gPOF.hlPorVis);
    QVERIFY(!w.gPOF.hlFinVis);
    QVERIFY(w.gPOE.dsPorFinVis);
    QVERIFY(!w.m_stampaStratigrafia);
    // Strata show on screen at 1:100 but not at 1:200; in print they follow
    // the print switch.
    QVERIFY(w.dettaglioStratigrafie(100, false));
    QVERIFY(!w.dettaglioStratigrafie(200, false));
    QVERIFY(!w.dettaglioStratigrafie(100, true));
}

void TestDialogParamPiante::rebuildsOpeningLabelsOfEveryFloor()
{
    MainWindow w;
    w.gPOF.hlFinVis = false;
    w.gPOF.hlPorVis = false;
    w.gPOE.dsPorFinVis = false;
    QList<CTipoAperturaRec*> openings;
    for (int f = 0; f < 2; ++f) {
        CTipoLucRec* floor = w.mainHdl.at(f);
        auto* wall = new CTipoMurRec(floor, &w);
        wall->setAxe(QPointF(0, 0), QPointF(400, 0));
        wall->setSpessP(15, 15);
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        auto* opening = new CTipoAperturaRec(100, 90, w.defaultOpening(), &w, wall);
        opening->setDist_abs_extr_1(100);
        opening->setPortaSI(false);
        wall->updateOpening();
        opening->addLabels();
        openings << opening;
    }
    w.mainHdl.at(1)->setVisible(false);
    QList<QPointer<QObject>> before;
    for (CTipoAperturaRec* opening : qAsConst(openings)) {
        for (QGraphicsItem* c : opening->childItems()) {
            if (c->type() == LabelGraphics::Type)
                before << QPointer<QObject>(static_cast<QGraphicsTextItem*>(static_cast<LabelGraphics*>(c)));
        }
    }
    QVERIFY(!before.isEmpty());

    DialogParamPiante d(&w);
    d.show();
    QTest::mouseClick(child<QCheckBox>(d, "checkBox_larghezzaazltezzafinestre"), Qt::LeftButton, {},
                      QPoint(5, 5));
    QTest::mouseClick(child<QCheckBox>(d, "checkBox_davanzalearea"), Qt::LeftButton, {}, QPoint(5, 5));
    clickOk(d);
    QVERIFY(w.gPOF.hlFinVis);
    // Every opening has labels again, none of the old ones, hidden floor too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QObject>& old : qAsConst(before))
        QVERIFY(old.isNull());
    for (CTipoAperturaRec* opening : qAsConst(openings))
        QVERIFY(labelsOf(opening) > 0);
}

void TestDialogParamPiante::commandRunsTheDialog()
{
    MainWindow w;
    Plain plain(w);
    QVERIFY(w.ui->actionParametri_Piante->isEnabled());
    ModalWatch watch(DialogParamPiante::staticMetaObject, [](QDialog* d) {
        typeInto(child<QLineEdit>(*d, "lineEdit"), QStringLiteral("120"));
        clickOk(*d);
    });
    w.ui->actionParametri_Piante->trigger();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(w.gPOE.hMaxMurBassi, 120.0);
}

VELTOCAD_TEST_MAIN(TestDialogParamPiante)
#include "tst_dialogparampiante.moc"
