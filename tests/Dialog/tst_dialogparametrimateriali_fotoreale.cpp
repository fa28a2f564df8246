// The photoreal page of the materials table: the page follows the row and
// its kind, each "Conferma" writes the page into the current row's set.
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

#include <limits>

#include "Dialog/dialogparametrimateriali.h"
#include "core/myformatter.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "styles/cmatglasslosp.h"
#include "styles/cmatliminousosp.h"
#include "styles/cmatmetalosp.h"
#include "styles/cmatthinglasslosp.h"
#include "styles/colorbutton.h"
#include "styles/ctipomateriale.h"
#include "testenvironment.h"
#include "ui_dialogparametrimateriali.h"

namespace {

// visualRect gives a rectangle in viewport coordinates, so the click has to go to the viewport and
// not to the table itself. It is a real mouse press, which makes the cell current just as a user's
// click does.
void clickCell(QTableWidget* table, int row, int column)
{
    const QPoint centre = table->visualRect(table->model()->index(row, column)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
}

// The row's kind list moved by keys, as a user steps through it.
void chooseKind(QTableWidget* table, int row, int kind)
{
    // Column 8 is the kind column: its cell widget is the list, and the item of the same cell
    // carries the set that setOf reads. The QVERIFY below returns from this helper alone, so after
    // a failure the calling test still runs on.
    auto* combo = qobject_cast<QComboBox*>(table->cellWidget(row, 8));
    QVERIFY(combo);
    combo->setFocus();
    // At most one of the two loops runs. The list index is compared with the kind directly, so the
    // entries must stand in the order of the TipoMatOsp values, and kind must be an index the list
    // has, or the keys stop moving it and the loop does not end. Kinds in between are selected on
    // the way.
    while (combo->currentIndex() < kind)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > kind)
        QTest::keyClick(combo, Qt::Key_Up);
}

// Ctrl+A selects the old text so that the first typed character replaces it. Neither Enter nor Tab
// is sent, so the tests that use this helper rely on the confirm button to read the field.
void typeField(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

// Home goes to the slider's minimum and each Right adds one step, so the result equals value only
// on a slider that starts at 0 and steps by 1. A value of 25 takes 25 presses.
void slideTo(QSlider* slider, int value)
{
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Home);
    for (int i = 0; i < value; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
}

// The item keeps the set as a bare void*, so its type is lost. It is taken back as a QObject
// first, and qobject_cast then tests the real class: asking for CMatMetalOsp on a row that holds a
// glass gives null instead of a wrongly typed pointer.
template <typename T>
T* setOf(QTableWidget* table, int row)
{
    return qobject_cast<T*>(static_cast<QObject*>(table->item(row, 8)->data(Qt::UserRole).value<void*>()));
}

} // namespace

// One MainWindow serves all the tests because the dialog reads its materials and formatters from
// it. Two things carry over from test to test: the units, which init sets again, and the material
// list, which each test rebuilds through library before it opens its own dialog.
class TestDialogParametriMaterialiFotoreale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_win = new MainWindow; }
    void cleanupTestCase() { delete m_win; }
    // Needed before each test because thinGlassDistanceInMetres switches the first unit to metres.
    // The other tests expect a distance to be shown and read as the number stored, which holds in
    // centimetres.
    void init() { m_win->impostaUnitaMisura(MyFormatter::kcentimetri, 2, MyFormatter::kmetri, 2); }

    void goldConfirmsTheMetalTable();
    void kindChoiceGivesANewSet();
    void baseHidesThePageAndLeavesNoSet();
    void pagesShowTheirSet();
    // Qt Test pairs the two slots by name: the one ending in _data fills the table, and the other
    // runs once for each row.
    void damagedSharesShownAtTheEnds_data();
    void damagedSharesShownAtTheEnds();
    void glassIndexRange_data();
    void glassIndexRange();
    void thinGlassDistanceInMetres();
    void nothingWithoutACurrentRow();

private:
    // The library becomes one material per kind given, named M0, M1 ...
    QList<CTipoMateriale*> library(const QList<TipoMatOsp>& kinds);
    // Expected texts go through the window's own formatter, so they follow its number of decimals
    // instead of repeating it here.
    QString coefficient(double value) const { return m_win->FormatCoefficienti()->formatReal(value); }
    MainWindow* m_win = nullptr;
};

// Entry 0 of the window's list is kept and the rest replaced, so the new materials begin at index
// 1 while the table shows them from row 0: made[1] is row 1 and entry 2 of the list. At least one
// kind must be given, as the current material is set to the first one made.
QList<CTipoMateriale*> TestDialogParametriMaterialiFotoreale::library(const QList<TipoMatOsp>& kinds)
{
    CTipoMateriale* zero = m_win->materiale.value(0, nullptr);
    m_win->materiale = {zero};
    QList<CTipoMateriale*> made;
    for (TipoMatOsp kind : kinds) {
        auto* m = new CTipoMateriale(m_win);
        // The size is read before the append below, so the first name is M0.
        m->nomeMateriale = QStringLiteral("M%1").arg(made.size());
        m->coloreTrasparenzaRGB = Qt::white;
        // matOsp is the kind and matOSP the set of values for it; the names differ only in case.
        // The two must agree, because the tests cast matOSP to a class chosen by the kind.
        m->matOsp = kind;
        m->matOSP = CTipoMaterialeOspRay::NewMaterialeOSP(kind, m);
        m_win->materiale.append(m);
        made << m;
    }
    // The count includes entry 0: two kinds make it 3.
    m_win->numMateriali = m_win->materiale.size();
    m_win->materialeAttuale = made.value(0);
    m_win->indexMaterialeAttuale = 1;
    return made;
}

// Takes one confirm from the click to the stored values: the metal list supplies eta and k, the
// slider supplies the roughness, and the row that is not current must stay as it was.
void TestDialogParametriMaterialiFotoreale::goldConfirmsTheMetalTable()
{
    const auto made = library({GLASS, METAL});
    auto* own = static_cast<CMatMetalOsp*>(made[1]->matOSP);
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    // Filling the table leaves the page on the last row. Visiting row 0 first moves it to the
    // glass, so the metal page seen afterwards is due to the second click.
    clickCell(d.ui->tableWidgetMateriali, 0, 0);
    clickCell(d.ui->tableWidgetMateriali, 1, 0);
    // The page numbers used in these tests are 1 for metal, 2 for glass, 3 for luminous and 4 for
    // thin glass.
    QCOMPARE(d.ui->stackedWidget_ospray->currentIndex(), 1);
    QVERIFY(d.ui->stackedWidget_ospray->isVisible());
    QComboBox* metal = d.ui->comboBox;
    metal->setFocus();
    QTest::keyClick(metal, Qt::Key_Down); // Alluminio to Oro
    QCOMPARE(metal->currentText(), QStringLiteral("Oro"));
    slideTo(d.ui->horizontalSlider_ruvidita, 25);
    QTest::mouseClick(d.ui->pushButton_metallo, Qt::LeftButton);
    // A row filled from the library edits the material's own set.
    QCOMPARE(own->tipoMetal, ORO);
    // The slider counts hundredths, so 25 is stored as 0.25.
    QCOMPARE(own->roughness, 0.25f);
    // Neither vector was typed: both come with the choice of Oro, one number per colour channel.
    QCOMPARE(own->eta, QVector3D(0.07f, 0.37f, 1.5f));
    QCOMPARE(own->k, QVector3D(3.7f, 2.3f, 1.7f));
    // The glass of row 0 was current for a moment, yet the confirm left it alone. Its index is
    // still the 1.0 it had from library.
    QCOMPARE(static_cast<CMatGlasslOsp*>(made[0]->matOSP)->eta, 1.0f);
}

void TestDialogParametriMaterialiFotoreale::kindChoiceGivesANewSet()
{
    const auto made = library({METAL, GLASS});
    auto* glass = static_cast<CMatGlasslOsp*>(made[1]->matOSP);
    // These values differ from those of a new glass (1.5, white, 1), so the checks further down
    // can tell a fresh set from the old one brought back.
    glass->eta = 2.5f;
    glass->attenuationColor = QVector3D(1, 0, 0);
    glass->attenuationDistance = 7;
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    QTableWidget* table = d.ui->tableWidgetMateriali;
    clickCell(table, 0, 0);
    clickCell(table, 1, 0);
    QCOMPARE(d.ui->lineEdit_indicerifrazione->text(), coefficient(2.5));
    // Going to metal and back makes a new set on each choice. The metal starts at Alluminio with
    // the slider at 10, a roughness of 0.1.
    chooseKind(table, 1, METAL);
    QCOMPARE(d.ui->stackedWidget_ospray->currentIndex(), 1);
    QCOMPARE(d.ui->comboBox->currentText(), QStringLiteral("Alluminio"));
    QCOMPARE(d.ui->horizontalSlider_ruvidita->value(), 10);
    QVERIFY(setOf<CMatMetalOsp>(table, 1));
    chooseKind(table, 1, GLASS);
    // The new-set values, not the glass the row had before.
    QCOMPARE(d.ui->stackedWidget_ospray->currentIndex(), 2);
    QCOMPARE(d.ui->lineEdit_indicerifrazione->text(), coefficient(1.5));
    QCOMPARE(d.ui->lineEdit_distanzaattenuazione->text(), coefficient(1));
    QCOMPARE(d.ui->sceltaColoreAttenuazione->color(), QColor(Qt::white));
    CMatGlasslOsp* fresh = setOf<CMatGlasslOsp>(table, 1);
    QVERIFY(fresh && fresh != glass);
    // Until the table is written back the library keeps its own set.
    QCOMPARE(glass->eta, 2.5f);
    // OK hands the row's set over by pointer: the library afterwards holds the very object the
    // table item carried. The old glass is last read before this click, since the library then no
    // longer points to it.
    QTest::mouseClick(d.ui->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(made[1]->matOsp, GLASS);
    QCOMPARE(made[1]->matOSP, static_cast<CTipoMaterialeOspRay*>(fresh));
    QCOMPARE(fresh->eta, 1.5f);
}

void TestDialogParametriMaterialiFotoreale::baseHidesThePageAndLeavesNoSet()
{
    const auto made = library({METAL, GLASS});
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    QTableWidget* table = d.ui->tableWidgetMateriali;
    // Row 1 is made current, and row 0 is then changed through its list without a click on the
    // row. The page must follow the list that was moved, not the cell clicked last.
    clickCell(table, 1, 0);
    // The first row works like any other.
    chooseKind(table, 0, OBJ);
    QVERIFY(d.ui->stackedWidget_ospray->isHidden());
    // 0 is QTableWidgetItem::Type, the type of a plain item, expected here for a row that has no
    // set.
    QCOMPARE(table->item(0, 8)->type(), 0);
    QTest::mouseClick(d.ui->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(made[0]->matOsp, OBJ);
    // With the kind OBJ the set pointer is null, so code that reads matOSP has to test it first.
    QVERIFY(!made[0]->matOSP);
}

void TestDialogParametriMaterialiFotoreale::pagesShowTheirSet()
{
    const auto made = library({LUMINOUS, GLASS});
    auto* light = static_cast<CMatLiminousOsp*>(made[0]->matOSP);
    light->transparency = 0.3f;
    light->color = QVector3D(1, 0.5f, 0);
    light->intensity = 4;
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    QTableWidget* table = d.ui->tableWidgetMateriali;
    clickCell(table, 1, 0);
    clickCell(table, 0, 0);
    QCOMPARE(d.ui->stackedWidget_ospray->currentIndex(), 3);
    QCOMPARE(d.ui->horizontalSlidertrasparenza->value(), 30);
    // Channels are scaled by 255 and cut, not rounded: 0.5 gives 127.5 and is shown as 127.
    QCOMPARE(d.ui->sceltaColoreAEmesso->color(), QColor(255, 127, 0));
    QCOMPARE(d.ui->lineEdit_intensita->text(), coefficient(4));

    // The colour is the dialog's choice, which only "Conferma" stores.
    ModalWatch chooser(QColorDialog::staticMetaObject, [](QDialog* box) {
        static_cast<QColorDialog*>(box)->setCurrentColor(QColor(0, 0, 255));
        box->accept();
    });
    QTest::mouseClick(d.ui->sceltaColoreAEmesso, Qt::LeftButton);
    QCOMPARE(chooser.shown(), 1);
    QCOMPARE(light->color, QVector3D(1, 0.5f, 0));
    slideTo(d.ui->horizontalSlidertrasparenza, 60);
    // One press stores the whole page: the new colour, with blue 255 becoming 1.0, the slider's 60
    // as 0.6, and the untouched intensity, which stays 4.
    QTest::mouseClick(d.ui->pushButton_acettaluminous, Qt::LeftButton);
    QCOMPARE(light->color, QVector3D(0, 0, 1));
    QCOMPARE(light->transparency, 0.6f);
    QCOMPARE(light->intensity, 4.0f);
}

// One share is put into the roughness, the transparency and the red of the colour. The two sliders
// end at different values, 99 for roughness and 100 for transparency, so 7.0 gives a different
// number on each. NaN lies on neither side and is expected at 0.
void TestDialogParametriMaterialiFotoreale::damagedSharesShownAtTheEnds_data()
{
    QTest::addColumn<float>("share");
    QTest::addColumn<int>("roughness");
    QTest::addColumn<int>("transparency");
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("in range") << 0.25f << 25 << 25;
    QTest::newRow("below") << -3.0f << 0 << 0;
    QTest::newRow("above") << 7.0f << 99 << 100;
    QTest::newRow("infinite") << inf << 99 << 100;
    QTest::newRow("minus infinite") << -inf << 0 << 0;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0 << 0;
}

// A material file may hold any float: the sliders show it at their nearer
// end, and a colour that is no colour shows none.
void TestDialogParametriMaterialiFotoreale::damagedSharesShownAtTheEnds()
{
    QFETCH(float, share);
    QFETCH(int, roughness);
    QFETCH(int, transparency);
    const auto made = library({METAL, LUMINOUS});
    static_cast<CMatMetalOsp*>(made[0]->matOSP)->roughness = share;
    auto* light = static_cast<CMatLiminousOsp*>(made[1]->matOSP);
    light->transparency = share;
    // Green and blue are in range, so whether the colour is valid depends on the share alone.
    light->color = QVector3D(share, 0.5f, 0);
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    QTableWidget* table = d.ui->tableWidgetMateriali;
    clickCell(table, 0, 0);
    QCOMPARE(d.ui->horizontalSlider_ruvidita->value(), roughness);
    clickCell(table, 1, 0);
    QCOMPARE(d.ui->horizontalSlidertrasparenza->value(), transparency);
    // Both comparisons are false for NaN, so it counts as no colour, as do the two infinities and
    // the values outside 0 to 1. Of the rows above only 0.25 passes.
    const bool colour = share >= 0 && share <= 1;
    QCOMPARE(d.ui->sceltaColoreAEmesso->color().isValid(), colour);
}

// An empty message marks an entry that is accepted. The refused rows expect 1.25, the index that
// glassIndexRange stores before it types.
void TestDialogParametriMaterialiFotoreale::glassIndexRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("eta");
    QTest::addColumn<QString>("message");
    QTest::newRow("window glass") << "1.5" << 1.5f << QString();
    QTest::newRow("diamond-like") << "2.4" << 2.4f << QString();
    QTest::newRow("below one") << "0.5" << 1.25f << "Valore troppo piccolo";
    QTest::newRow("above three") << "3.5" << 1.25f << "Valore troppo grande";
    QTest::newRow("not a number") << "vetro" << 1.25f << "errore espressione algebrica";
}

void TestDialogParametriMaterialiFotoreale::glassIndexRange()
{
    QFETCH(QString, typed);
    QFETCH(float, eta);
    QFETCH(QString, message);
    const auto made = library({METAL, GLASS});
    auto* glass = static_cast<CMatGlasslOsp*>(made[1]->matOSP);
    glass->eta = 1.25f;
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    QTableWidget* table = d.ui->tableWidgetMateriali;
    clickCell(table, 0, 0);
    clickCell(table, 1, 0);
    typeField(d.ui->lineEdit_distanzaattenuazione, QStringLiteral("12"));
    typeField(d.ui->lineEdit_indicerifrazione, typed);
    // Created just before the click, so it holds only the messages of this confirm.
    MessageRecord record;
    QTest::mouseClick(d.ui->pushButton_vetro, Qt::LeftButton);
    QCOMPARE(glass->eta, eta);
    // The other values are written whatever became of the index.
    QCOMPARE(glass->attenuationDistance, 12.0f);
    if (message.isEmpty()) {
        QVERIFY(record.messages.isEmpty());
    } else {
        QVERIFY(!record.messages.isEmpty());
        // Several messages may come, and each one must carry the expected words, in its main text
        // or in the informative part.
        for (const MessageHook::Message& shown : qAsConst(record.messages))
            QVERIFY2(QString(shown.text + shown.informative).contains(message), qPrintable(shown.text));
    }
}

// Lengths are stored in centimetres whatever unit is shown, so a distance of 1 appears as 0.01 in
// metres and a typed 0.05 is stored as 5. The virtual thickness is not converted: 3 typed is 3
// stored.
void TestDialogParametriMaterialiFotoreale::thinGlassDistanceInMetres()
{
    m_win->impostaUnitaMisura(MyFormatter::kmetri, 2, MyFormatter::kmetri, 2);
    const auto made = library({METAL, THINGLASS});
    auto* thin = static_cast<CMatThinGlasslOsp*>(made[1]->matOSP);
    thin->attenuationDistance = 1;
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    QTableWidget* table = d.ui->tableWidgetMateriali;
    clickCell(table, 0, 0);
    clickCell(table, 1, 0);
    QCOMPARE(d.ui->stackedWidget_ospray->currentIndex(), 4);
    QCOMPARE(d.ui->lineEdit_distanzaattenuazione_vs->text(), QStringLiteral("0.01"));
    typeField(d.ui->lineEdit_spessorevirtuale, QStringLiteral("3"));
    typeField(d.ui->lineEdit_indicerifrazione_vs, QStringLiteral("1.2"));
    QTest::mouseClick(d.ui->pushButton_vetro_2, Qt::LeftButton);
    // The distance was not edited, yet the confirm reads its field too: the shown 0.01 must turn
    // back into 1.
    QCOMPARE(thin->attenuationDistance, 1.0f);
    QCOMPARE(thin->thickness, 3.0f);
    QCOMPARE(thin->eta, 1.2f);
    typeField(d.ui->lineEdit_distanzaattenuazione_vs, QStringLiteral("0.05"));
    QTest::mouseClick(d.ui->pushButton_vetro_2, Qt::LeftButton);
    QCOMPARE(thin->attenuationDistance, 5.0f);
}

void TestDialogParametriMaterialiFotoreale::nothingWithoutACurrentRow()
{
    // Right after filling, the page shows the last row while the user has
    // chosen none: "Conferma" writes nowhere.
    const auto made = library({METAL, METAL, METAL});
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    QCOMPARE(d.ui->stackedWidget_ospray->currentIndex(), 1);
    d.ui->comboBox->setFocus();
    // Moves the list off Alluminio, so that a write to one of the three rows would show up in the
    // loop below.
    QTest::keyClick(d.ui->comboBox, Qt::Key_Down);
    QTest::mouseClick(d.ui->pushButton_metallo, Qt::LeftButton);
    for (CTipoMateriale* m : made)
        QCOMPARE(static_cast<CMatMetalOsp*>(m->matOSP)->tipoMetal, ALLUMINIO);
}

// The Q_OBJECT class is declared in a .cpp, so the moc output has to be included below it.
VELTOCAD_TEST_MAIN(TestDialogParametriMaterialiFotoreale)
#include "tst_dialogparametrimateriali_fotoreale.moc"
