// The polygon page's fields, boxes and buttons: each hands its value to the
// selected roof as one undo step, and undo gives the roof back.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QUndoStack>
#include <QtMath>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "styles/ctipomateriale.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "ui_mainwindow.h"
#include "undorecord.h"

namespace {

using Action = void (*)(MainWindow*);
using Check = bool (*)(MainWindow*, CTipoSolSpezRec*);

void type(QLineEdit* edit, const QString& text)
{
    // As typed: the field is modified, as the page's fields require.
    edit->setText(text);
    // Set after setText, which clears the modified flag. The signal is then emitted by hand, as
    // there is no key press to cause it.
    edit->setModified(true);
    emit edit->editingFinished();
}

// Reads the text with the window's own length format, so the expected value follows the unit in
// force and is not tied to a fixed number.
qreal length(MainWindow* w, const QString& text)
{
    double value = 0;
    w->FormatLunghezza()->stringToReal(text, value);
    return value;
}

} // namespace

// A table drives one test: each row has an action on a control, a check on the roof and the label
// expected in the history.
class TestPolygonPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlIsOneStep_data();
    void controlIsOneStep();

private:
    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
};

void TestPolygonPage::init()
{
    m_floor = m_fixture.begin();
    MainWindow* w = m_fixture.window();
    // The material rows choose entries 1, 2 and 3 of the boxes, so the materials have to exist
    // first and the menus be refilled after them. The history is cleared last, since the test
    // expects it empty.
    ensureMaterials(w, 4);
    w->aggiornaMenuMateriali();
    w->undoStack->clear();
    w->selezionaTutto = true;
}

void TestPolygonPage::cleanup()
{
    m_fixture.window()->selezionaTutto = false;
    m_fixture.end();
}

void TestPolygonPage::controlIsOneStep_data()
{
    // Function pointers travel as void*, a type QVariant already knows. The lambdas capture
    // nothing, so they turn into plain pointers in the struct below; the test has to cast them
    // back to exactly Action and Check.
    QTest::addColumn<void*>("action");
    QTest::addColumn<void*>("check");
    QTest::addColumn<QString>("text");
    const struct
    {
        const char* name;
        Action act;
        Check check;
        const char* text;
    } rows[] = {
        {"thickness", [](MainWindow* w) { type(w->ui->lineEdit_spessoresolaio, QStringLiteral("35")); },
         [](MainWindow* w, CTipoSolSpezRec* p) {
             return p->spessoreSolaio == length(w, QStringLiteral("35"));
         },
         "Spessore solaio"},
        {"level", [](MainWindow* w) { type(w->ui->lineEdit_quotasolaio, QStringLiteral("-12")); },
         [](MainWindow* w, CTipoSolSpezRec* p) { return p->quota == length(w, QStringLiteral("-12")); },
         "Quota solaio"},
        {"slope in degrees",
         [](MainWindow* w) {
             // Uses setChecked and not click: the click in the unit row is a step of its own,
             // while here the typed slope has to be the single step.
             w->ui->radioButtongradi->setChecked(true);
             type(w->ui->lineEdit_solaiopendenza, QStringLiteral("20"));
         },
         [](MainWindow*, CTipoSolSpezRec* p) { return qFuzzyCompare(p->pendenzaSol, 20.0); }, "Angolo tetto"},
        {"slope in percent",
         [](MainWindow* w) {
             w->ui->radioButton_percentuale->setChecked(true);
             // The roof stores its slope in degrees whatever the unit: 100 percent is a rise equal
             // to the run, so 45 is expected.
             type(w->ui->lineEdit_solaiopendenza, QStringLiteral("100"));
         },
         [](MainWindow*, CTipoSolSpezRec* p) { return qFuzzyCompare(p->pendenzaSol, 45.0); }, "Angolo tetto"},
        {"kind", [](MainWindow* w) { emit w->ui->comboBox_Poligono->activated(1); },
         [](MainWindow*, CTipoSolSpezRec* p) { return p->tipo3D() == solaio; }, "Tipo di poligono"},
        {"unit", [](MainWindow* w) { w->ui->radioButton_percentuale->click(); },
         [](MainWindow*, CTipoSolSpezRec* p) { return p->getTipoPendenza == kPenPercent; },
         "Tipo di pendenza"},
        {"top", [](MainWindow* w) { w->ui->checkBox_solaiosopra->click(); },
         [](MainWindow*, CTipoSolSpezRec* p) { return !p->parteVisibile(0); }, "Visibilità parte solaio"},
        {"sides", [](MainWindow* w) { w->ui->checkBox_solaiofianchi->click(); },
         [](MainWindow*, CTipoSolSpezRec* p) { return !p->parteVisibile(1); }, "Visibilità parte solaio"},
        {"bottom", [](MainWindow* w) { w->ui->checkBox_solaiosotto->click(); },
         [](MainWindow*, CTipoSolSpezRec* p) { return !p->parteVisibile(2); }, "Visibilità parte solaio"},
        {"chamfer", [](MainWindow* w) { w->ui->checkBox_solaiosmussa->click(); },
         [](MainWindow*, CTipoSolSpezRec* p) { return p->getMsmussa(); }, "Smussa Solaio"},
        {"coplanar", [](MainWindow* w) { w->ui->checkBox_complaneritavertici->click(); },
         [](MainWindow*, CTipoSolSpezRec* p) { return p->complanare(); }, "Complanareità solaio"},
        {"top material", [](MainWindow* w) { w->ui->comboBox_materialesolaiosopra->setCurrentIndex(2); },
         [](MainWindow* w, CTipoSolSpezRec* p) { return p->solaioMat(0) == w->materiale.at(2); },
         "Materiale Solaio"},
        {"sides material", [](MainWindow* w) { w->ui->comboBox_materialesolaiofianchi->setCurrentIndex(3); },
         [](MainWindow* w, CTipoSolSpezRec* p) { return p->solaioMat(1) == w->materiale.at(3); },
         "Materiale Solaio"},
        {"bottom material", [](MainWindow* w) { w->ui->comboBox_solaiosotto->setCurrentIndex(1); },
         [](MainWindow* w, CTipoSolSpezRec* p) { return p->solaioMat(2) == w->materiale.at(1); },
         "Materiale Solaio"},
        {"shift", [](MainWindow* w) { w->ui->toolButtonscorrimeno->click(); },
         [](MainWindow*, CTipoSolSpezRec* p) { return p->polygon().first() == QPointF(0, 90); },
         "Scorrimento vertici"},
        {"shift back", [](MainWindow* w) { w->ui->toolButtonscorripiu->click(); },
         [](MainWindow*, CTipoSolSpezRec* p) { return p->polygon().first() == QPointF(120, 0); },
         "Scorrimento vertici"},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << reinterpret_cast<void*>(r.act) << reinterpret_cast<void*>(r.check)
                              << QString::fromUtf8(r.text);
}

void TestPolygonPage::controlIsOneStep()
{
    QFETCH(void*, action);
    QFETCH(void*, check);
    QFETCH(QString, text);
    MainWindow* w = m_fixture.window();
    // A roof: the page enables its slope controls for roofs only.
    auto* roof = new CTipoSolSpezRec(m_floor, w);
    // Four different corners, so the first vertex tells which way a shift went: scorrimeno brings
    // the last one, (0,90), to the front, scorripiu the second, (120,0).
    roof->setPolygon(QPolygonF({{0, 0}, {120, 0}, {120, 90}, {0, 90}}));
    roof->setTipo3D(tetto);
    // Starts off because the coplanar row clicks the box once and expects it on.
    roof->setComplanare(false);
    roof->mz = {0, 0, 0, 0};
    roof->createSelectionPolygon();
    roof->setFlag(QGraphicsItem::ItemIsSelectable, true);
    roof->setSelected(true);
    // Filled after the roof is selected, so the controls show its values. A click flips what the
    // box shows, and a box out of step with the roof would hand over the value it already has.
    w->riempiPannello(kPoligonoPanel);
    // Filling the page must not count as editing: a step here would mean that the controls sent
    // their values back while being set.
    QCOMPARE(w->undoStack->count(), 0);
    // Taken after the page is filled, so the comparison at the end covers the control's own change
    // alone.
    const QByteArray before = elementRecord(roof);

    reinterpret_cast<Action>(action)(w);
    // Exactly one: none would mean the control is not connected, two that it sends its value
    // twice.
    QCOMPARE(w->undoStack->count(), 1);
    QCOMPARE(w->undoStack->text(0), text);
    QVERIFY(reinterpret_cast<Check>(check)(w, roof));
    w->undoStack->undo();
    QCOMPARE(elementRecord(roof), before);
    w->undoStack->clear();
}

QTEST_MAIN(TestPolygonPage)
#include "tst_polygonpage.moc"
