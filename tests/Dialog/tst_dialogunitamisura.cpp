// The units dialog driven by mouse and keys: what it shows at opening, how
// its lists answer, what OK and Save apply and write, and what a new window
// reads back.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "Dialog/dialogunitamisura.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoquoterec.h"
#include "mainwindow.h"
#include "labelchildren.h"
#include "messagerecord.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "plainlengths.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// The one path shared by the tests that read the saved units, check that no file appeared, or
// block the saving.
QString unitsFile()
{
    return TestEnvironment::appDataDir() + QLatin1Char('/') + UNIT_SAVE;
}

// Gives null when no combo box has this object name. The callers dereference the result directly,
// so the names must match those in the dialog's form.
QComboBox* combo(QDialog& d, const char* name)
{
    return d.findChild<QComboBox*>(QLatin1String(name));
}

QLineEdit* field(QDialog& d, const char* name)
{
    return d.findChild<QLineEdit*>(QLatin1String(name));
}

QStringList items(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// The dialog shown and active, so keys and focus reach it as they do a user.
bool showActive(QDialog& d)
{
    d.show();
    d.activateWindow();
    if (!QTest::qWaitForWindowActive(&d))
        return false;
    // The main window may have claimed the activation meanwhile.
    QApplication::setActiveWindow(&d);
    // The outcome is returned and not checked here, so that the caller's QVERIFY stops the test
    // itself; a check in a helper would end only the helper.
    return QApplication::activeWindow() == &d;
}

// Moves a list by keys from where it stands to row.
void chooseByKeys(QComboBox* box, int row)
{
    // The box needs the focus for the keys, and at most one of the two loops moves it. Both are
    // limited by the item count, so a list that ignores keys ends in a failed comparison, not an
    // endless loop. Rows passed on the way become current and have their effects on other fields.
    box->setFocus();
    for (int i = 0; i < box->count() && box->currentIndex() < row; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    for (int i = 0; i < box->count() && box->currentIndex() > row; ++i)
        QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->currentIndex(), row);
}

// Types text over the field; leaving it with Tab checks it, as a click
// elsewhere does.
void typeInto(QLineEdit* edit, const QString& text, bool leave = true)
{
    // Selecting everything first makes the typed text replace the old value. With leave false the
    // focus stays in the field, for cases where a click on a button is what leaves it.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    if (leave)
        QTest::keyClick(edit, Qt::Key_Tab);
}

void click(QDialog& d, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which),
                      Qt::LeftButton);
}

// The row number is the number of decimals: row 2 is "xxx.XX". Tests therefore pass a precision
// straight to chooseByKeys as a row.
const QStringList kDecimals = {"xxx", "xxx.X", "xxx.XX", "xxx.XXX", "xxx.XXXX"};
// Takes the place of the decimals for fractional feet and inches, also with five rows, so a row
// stays valid when the titles change: row 1 turns from "xxx.X" into 1/4".
const QStringList kFractions = {"1/2\"", "1/4\"", "1/8\"", "1/16\"", "1/32\""};

} // namespace

class TestDialogUnitaMisura : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test and every data row. Emptying the folder keeps units saved by one case
    // from being read by the next window, and also removes the folder that one test puts in the
    // file's place.
    void cleanup()
    {
        QDir(TestEnvironment::appDataDir()).removeRecursively();
        QDir().mkpath(TestEnvironment::appDataDir());
    }

    void saveWritesTheRecord();
    void userUnitAfterRestart();
    void edgeCases_data();
    void edgeCases();
    void refusedLength_data();
    void refusedLength();
    void saveFailureShown();
    void commandAsksAboutDimensions_data();
    void commandAsksAboutDimensions();
};

// Follows a choice of metres from the list to the formatters, to the bytes on disk, and back into
// a second window and its dialog.
void TestDialogUnitaMisura::saveWritesTheRecord()
{
    {
        // The block ends the first window before the file is examined, so the second one can only
        // know the units from disk.
        MainWindow w;
        DialogUnitaMisura d(&w);
        QVERIFY(showActive(d));
        // The unit constants double as row numbers of the list, which is why one can be passed as
        // the row to reach.
        chooseByKeys(combo(d, "comboBoxLunghezza"), MyFormatter::kmetri);
        QCOMPARE(combo(d, "comboBoxLunghezza")->currentText(), QStringLiteral("Metri (m)"));
        // Metres bring two decimals with them.
        QCOMPARE(combo(d, "comboBoxdecimalilungh")->currentText(), QStringLiteral("xxx.XX"));
        QCOMPARE(combo(d, "comboBoxArea")->currentText(), QStringLiteral("Metri quadrati (mq)"));
        MessageRecord record;
        click(d, QDialogButtonBox::Save);
        QCOMPARE(record.texts(), QStringList());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(d.needUpdateDimension());
        QCOMPARE(w.FormatLunghezza()->unitaDiMisura(), MyFormatter::kmetri);
        // The coordinate format was not touched in the dialog; it takes its two decimals from the
        // length precision.
        QCOMPARE(w.FormatCoordinate()->numeroDecimali(), 2);
    }

    QByteArray expected;
    {
        QDataStream out(&expected, QIODevice::WriteOnly);
        // The stream version has to be the one the program writes with, since QDataStream may
        // encode the same values differently from version to version.
        out.setVersion(_DataStream_);
        // Types and order count as much as values: each qint32 takes four bytes, 1.0 goes out as a
        // double, and each string carries its length in front. A field added, moved or retyped in
        // the saved record changes the bytes compared below.
        out << qint32(100) << qint32(3) << qint32(2) << qint32(3) << qint32(2) << 1.0 << QStringLiteral("cm")
            << QStringLiteral("m2") << QStringLiteral("m3");
    }
    QFile file(unitsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
    file.close();

    MainWindow again;
    QCOMPARE(again.FormatLunghezza()->unitaDiMisura(), MyFormatter::kmetri);
    // Lengths are held in centimetres, so 254 divided by 100 reads 2.54 in metres.
    QCOMPARE(again.FormatLunghezza()->formatReal(254), QStringLiteral("2.54"));
    // This dialog is never shown: only its opening state is read, which needs neither keys nor
    // focus.
    DialogUnitaMisura d(&again);
    QCOMPARE(combo(d, "comboBoxLunghezza")->currentText(), QStringLiteral("Metri (m)"));
    QCOMPARE(combo(d, "comboBoxdecimalilungh")->currentText(), QStringLiteral("xxx.XX"));
    QCOMPARE(combo(d, "comboBoxArea")->currentText(), QStringLiteral("Metri quadrati (mq)"));
    QCOMPARE(combo(d, "comboBoxdecimaliarea")->currentText(), QStringLiteral("xxx.XX"));
    // Opening on stored units is not a change, so no update of the dimensions is called for.
    QVERIFY(!d.needUpdateDimension());
}

void TestDialogUnitaMisura::userUnitAfterRestart()
{
    {
        MainWindow w;
        DialogUnitaMisura d(&w);
        QVERIFY(showActive(d));
        // The factor is the size of the user unit in centimetres. With 2.54, a length of 254 reads
        // 254 / 2.54 = 100.
        typeInto(field(d, "lineEdit_lunghezzaum"), QStringLiteral("2.54"));
        typeInto(field(d, "lineEdit_nomeumlineare"), QStringLiteral("in"));
        // Factor and name are typed before the unit is selected, so they must survive the walk
        // through the list and be in force when Save is clicked.
        chooseByKeys(combo(d, "comboBoxLunghezza"), MyFormatter::KUMutente);
        MessageRecord record;
        click(d, QDialogButtonBox::Save);
        QCOMPARE(record.texts(), QStringList());
        // On its way up the list passed millimetres, which left no decimals.
        QCOMPARE(w.FormatLunghezza()->formatReal(254), QStringLiteral("100"));
    }
    // The next start reads the user unit with its factors, whatever the
    // area list shows (square metres here).
    MainWindow w;
    QCOMPARE(w.FormatLunghezza()->unitaDiMisura(), MyFormatter::KUMutente);
    QCOMPARE(w.nomeUMlineare, QStringLiteral("in"));
    QCOMPARE(w.FormatLunghezza()->formatReal(254), QStringLiteral("100"));
    QCOMPARE(w.FormatCoordinate()->formatReal(254), QStringLiteral("100"));
    QCOMPARE(w.FormatArea()->unitaDiMisura(), MyFormatter::kmetri);
    // The area format reports metres, yet the user factor is what applies, squared: 64516 / 6.4516
    // = 10000. For the volume it is cubed: 16387064 / 16.387064 = 1000000.
    QCOMPARE(w.FormatArea()->formatReal(254 * 254), QStringLiteral("10000.00"));
    QCOMPARE(w.FormatVolume()->formatReal(254 * 254 * 254), QStringLiteral("1000000.00"));
}

// What the user does in the dialog before OK: a length unit and precision
// chosen by keys (-1 leaves them), the area unit and precision likewise.
void TestDialogUnitaMisura::edgeCases_data()
{
    QTest::addColumn<int>("startUnit");
    QTest::addColumn<int>("startPrecision");
    // A list and not a single unit, so that a case can go through several units in turn and show
    // what each leaves behind.
    QTest::addColumn<QList<int>>("lengthUnits");
    QTest::addColumn<int>("lengthPrecision");
    QTest::addColumn<int>("areaUnit");
    QTest::addColumn<int>("areaPrecision");
    QTest::addColumn<QString>("shownUnit");
    QTest::addColumn<QString>("shownPrecision");
    QTest::addColumn<QStringList>("precisionItems");
    QTest::addColumn<bool>("update");

    QTest::newRow("opens as stored: metres, 3 decimals")
        << int(MyFormatter::kmetri) << 3 << QList<int>() << -1 << -1 << -1 << "Metri (m)"
        << "xxx.XXX" << kDecimals << false;
    // The precision row stays at 1 while its title changes to 1/4". The unit itself is new, so an
    // update is due.
    QTest::newRow("fractions retitle and keep the row")
        << int(MyFormatter::kpiedi) << 1 << QList<int>{MyFormatter::kpiediFraz} << -1 << -1 << -1
        << "Piedi/pollici frazionari" << QString(kFractions.at(1)) << kFractions << true;
    QTest::newRow("back to metres: decimals, two of them")
        << int(MyFormatter::kcentimetri) << 1 << QList<int>{MyFormatter::kpiediFraz, MyFormatter::kmetri}
        << -1 << -1 << -1 << "Metri (m)"
        << "xxx.XX" << kDecimals << true;
    QTest::newRow("millimetres bring no decimals")
        << int(MyFormatter::kcentimetri) << 1 << QList<int>{MyFormatter::kmillimetri} << -1 << -1 << -1
        << "Millimetri (mm)"
        << "xxx" << kDecimals << true;
    // Only the length settings decide whether dimensions need an update; a new area unit and
    // precision leave the answer at false.
    QTest::newRow("area only: no update") << int(MyFormatter::kcentimetri) << 1 << QList<int>() << -1
                                          << int(MyFormatter::kcentimetri) << 4 << "Centimetri (cm)"
                                          << "xxx.X" << kDecimals << false;
    QTest::newRow("length precision only: update")
        << int(MyFormatter::kcentimetri) << 1 << QList<int>() << 3 << -1 << -1 << "Centimetri (cm)"
        << "xxx.XXX" << kDecimals << true;
    // Going to metres sets two decimals and returning to centimetres sets one again. The end state
    // equals the opening one, so passing through another unit does not count as a change.
    QTest::newRow("there and back: no update")
        << int(MyFormatter::kcentimetri) << 1 << QList<int>{MyFormatter::kmetri, MyFormatter::kcentimetri}
        << -1 << -1 << -1 << "Centimetri (cm)"
        << "xxx.X" << kDecimals << false;
}

void TestDialogUnitaMisura::edgeCases()
{
    QFETCH(int, startUnit);
    QFETCH(int, startPrecision);
    QFETCH(QList<int>, lengthUnits);
    QFETCH(int, lengthPrecision);
    QFETCH(int, areaUnit);
    QFETCH(int, areaPrecision);
    QFETCH(QString, shownUnit);
    QFETCH(QString, shownPrecision);
    QFETCH(QStringList, precisionItems);
    QFETCH(bool, update);

    MainWindow w;
    // Set on the window before the dialog is built, because the dialog takes its opening state
    // from these formatters.
    w.FormatLunghezza()->setUnitaDiMisura(MyFormatter::UnitOfMeasure(startUnit));
    w.FormatLunghezza()->setNumeroDecimali(startPrecision);
    DialogUnitaMisura d(&w);
    QVERIFY(showActive(d));
    // Units come before precision, since choosing a unit also resets the decimals and would
    // overwrite a precision picked earlier.
    for (int unit : lengthUnits)
        chooseByKeys(combo(d, "comboBoxLunghezza"), unit);
    if (lengthPrecision >= 0)
        chooseByKeys(combo(d, "comboBoxdecimalilungh"), lengthPrecision);
    if (areaUnit >= 0)
        chooseByKeys(combo(d, "comboBoxArea"), areaUnit);
    if (areaPrecision >= 0)
        chooseByKeys(combo(d, "comboBoxdecimaliarea"), areaPrecision);

    QCOMPARE(combo(d, "comboBoxLunghezza")->currentText(), shownUnit);
    QCOMPARE(combo(d, "comboBoxdecimalilungh")->currentText(), shownPrecision);
    QCOMPARE(items(combo(d, "comboBoxdecimalilungh")), precisionItems);
    // The area list keeps its decimal titles even when the length is in fractions of an inch.
    QCOMPARE(items(combo(d, "comboBoxdecimaliarea")), kDecimals);
    MessageRecord record;
    click(d, QDialogButtonBox::Ok);
    QCOMPARE(record.texts(), QStringList());
    QCOMPARE(d.needUpdateDimension(), update);
    // After OK the formatters must agree with the rows on screen, again because row number and
    // unit constant are the same.
    QCOMPARE(int(w.FormatLunghezza()->unitaDiMisura()), combo(d, "comboBoxLunghezza")->currentIndex());
    QCOMPARE(w.FormatLunghezza()->numeroDecimali(), combo(d, "comboBoxdecimalilungh")->currentIndex());
    // The volume has no list of its own here: it follows the unit and precision chosen for the
    // area.
    QCOMPARE(int(w.FormatVolume()->unitaDiMisura()), combo(d, "comboBoxArea")->currentIndex());
    QCOMPARE(w.FormatVolume()->numeroDecimali(), combo(d, "comboBoxdecimaliarea")->currentIndex());
    // OK keeps nothing for the next start.
    QVERIFY(!QFile::exists(unitsFile()));
}

void TestDialogUnitaMisura::refusedLength_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QStringList>("messages");

    const QString small = QStringLiteral("Valore troppo piccolo");
    const QString big = QStringLiteral("Valore troppo grande");
    const QString notSaved = QStringLiteral("Errore: i dati non sono stati salvati");
    const QString notChanged = QStringLiteral("Errore: i dati non sono stati modificati");
    // Two messages are expected in this order: the field's own complaint about the value, then the
    // button's report that nothing was changed or saved. The second text is what differs between
    // OK and Save.
    QTest::newRow("0, OK") << "0" << false << QStringList{small, notChanged};
    QTest::newRow("0.00001, OK") << "0.00001" << false << QStringList{small, notChanged};
    QTest::newRow("100000001, OK") << "100000001" << false << QStringList{big, notChanged};
    // Save says it once: the accept path that follows adds nothing.
    QTest::newRow("0, Save") << "0" << true << QStringList{small, notSaved};
    QTest::newRow("100000001, Save") << "100000001" << true << QStringList{big, notSaved};
}

void TestDialogUnitaMisura::refusedLength()
{
    QFETCH(QString, typed);
    QFETCH(bool, save);
    QFETCH(QStringList, messages);

    MainWindow w;
    DialogUnitaMisura d(&w);
    QVERIFY(showActive(d));
    // The user unit is selected first, so that the typed factor is the one the dialog would have
    // to apply.
    chooseByKeys(combo(d, "comboBoxLunghezza"), MyFormatter::KUMutente);
    MessageRecord record;
    // The click on the button leaves the field, which checks it first.
    typeInto(field(d, "lineEdit_lunghezzaum"), typed, false);
    click(d, save ? QDialogButtonBox::Save : QDialogButtonBox::Ok);
    QCOMPARE(record.texts(), messages);
    // The dialog closes as accepted even though the value was refused, so its result does not tell
    // a caller whether the units changed.
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Nothing applied, nothing written.
    QCOMPARE(w.FormatLunghezza()->unitaDiMisura(), MyFormatter::kcentimetri);
    // A window starts in centimetres with a factor of 1.0; finding both unchanged shows that no
    // part of the refused choice got through.
    QCOMPARE(w.FormatLunghezza()->fattoreConversione(), 1.0);
    QCOMPARE(w.lughezzaUM, 1.0);
    QVERIFY(!QFile::exists(unitsFile()));
}

void TestDialogUnitaMisura::saveFailureShown()
{
    // A folder where the file should be: no one can write it, not even root.
    QVERIFY(QDir().mkpath(unitsFile()));
    MainWindow w;
    DialogUnitaMisura d(&w);
    QVERIFY(showActive(d));
    chooseByKeys(combo(d, "comboBoxLunghezza"), MyFormatter::kmetri);
    MessageRecord record;
    click(d, QDialogButtonBox::Save);
    // One message only: the failed save is not followed by a second complaint when the dialog
    // closes.
    QCOMPARE(record.texts().size(), 1);
    // Just the beginning is compared, which leaves the rest of the message free to vary.
    QVERIFY2(record.texts().first().startsWith(QStringLiteral("Impossibile salvare le unità di misura: ")),
             qPrintable(record.texts().first()));
    // Calls the save directly on a temporary dialog, to check that the failure is also returned
    // and not only shown.
    QVERIFY(!DialogUnitaMisura(&w).salvaParametriDefault());
    // The choice holds for this session all the same.
    QCOMPARE(w.FormatLunghezza()->unitaDiMisura(), MyFormatter::kmetri);
    // The failed save must not have replaced the folder with a file.
    QVERIFY(QFileInfo(unitsFile()).isDir());
}

void TestDialogUnitaMisura::commandAsksAboutDimensions_data()
{
    QTest::addColumn<int>("lengthUnit");
    QTest::addColumn<int>("areaUnit");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("texts");
    const QStringList inCm{"123.5", "126.5"};
    QTest::newRow("length changed, No: dimensions keep their texts")
        << int(MyFormatter::kmetri) << -1 << true << int(QMessageBox::No) << inCm;
    // With the layout used here, the spans are 123.46 and 250 - 123.46 = 126.54 centimetres. They
    // read 123.5 and 126.5 with one decimal, then 1.23 and 1.27 in metres with two.
    QTest::newRow("length changed, Yes: dimensions in metres")
        << int(MyFormatter::kmetri) << -1 << true << int(QMessageBox::Yes) << QStringList{"1.23", "1.27"};
    // The answer is never used in this case, because the question must not appear when only the
    // area unit changes.
    QTest::newRow("area changed: not asked")
        << -1 << int(MyFormatter::kcentimetri) << false << int(QMessageBox::Yes) << inCm;
}

void TestDialogUnitaMisura::commandAsksAboutDimensions()
{
    QFETCH(int, lengthUnit);
    QFETCH(int, areaUnit);
    QFETCH(bool, asked);
    QFETCH(int, answer);
    QFETCH(QStringList, texts);

    MainWindow w;
    usePlainLengths(&w);
    // Three points in a row make two spans, hence the two labels compared before and after the
    // command.
    auto* dimension = new CTipoQuoteRec(QPolygonF({{0, 0}, {123.46, 0}, {250, 0}}), w.currentLayer());
    dimension->setMyDocument(&w);
    dimension->addLabels();
    QCOMPARE(textsOf(dimension), QStringList({"123.5", "126.5"}));
    // Both helpers are set up before the command runs: this one works the units dialog, the next
    // one answers the question that may follow it.
    ModalWatch dialogWatch(DialogUnitaMisura::staticMetaObject, [&](QDialog* d) {
        if (lengthUnit >= 0)
            chooseByKeys(combo(*d, "comboBoxLunghezza"), lengthUnit);
        if (areaUnit >= 0)
            chooseByKeys(combo(*d, "comboBoxArea"), areaUnit);
        click(*d, QDialogButtonBox::Ok);
    });
    ModalAnswer question{QMessageBox::StandardButton(answer)};
    w.ui->actionUnit_di_misura->trigger();
    // Shows that the dialog really opened once; without this, the "not asked" case would also pass
    // if the command did nothing.
    QCOMPARE(dialogWatch.shown(), 1);
    QCOMPARE(question.seen(), asked);
    if (asked) {
        QCOMPARE(question.text(),
                 QStringLiteral("L'unità di misura delle lunghezze è cambiata. Vuoi aggiornare le quote?"));
        QCOMPARE(question.buttons(), QMessageBox::Yes | QMessageBox::No);
        // No is the default, so a hasty Enter leaves the existing dimension texts as they are.
        QCOMPARE(question.defaultButton(), QMessageBox::No);
    }
    QCOMPARE(textsOf(dimension), texts);
}

// As the Q_OBJECT class lives in this .cpp, its generated moc code has to be included at the end,
// after the class is complete.
VELTOCAD_TEST_MAIN(TestDialogUnitaMisura)
#include "tst_dialogunitamisura.moc"
