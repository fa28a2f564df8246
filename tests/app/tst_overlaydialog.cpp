// The overlay dialog: its floor and colour choices and what its OK refuses.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "app/mainwindow.h"
#include "Dialog/dialogsovrapposto.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// Only trims, so a window that starts with fewer than n floors stays as it is. The data row with
// ten floors therefore needs a new MainWindow to start with at least ten.
void keepFloors(MainWindow& w, int n)
{
    while (w.mainHdl.size() > n) {
        CTipoLucRec* floor = w.mainHdl.takeLast();
        // removeItem hands ownership of the floor back to the caller, and takeLast has already
        // dropped it from mainHdl, so the delete leaves no stale pointer in the list or the scene.
        if (floor->scene())
            floor->scene()->removeItem(floor);
        delete floor;
    }
    // The active floor is an index into mainHdl and could point past the shortened list, so it
    // goes back to 0 before aggiornaPiani runs.
    w.pnAtt = 0;
    w.aggiornaPiani(true);
}

// Gives null when no combo box has that object name. The callers use the result unchecked, so the
// names must match those in the dialog's form.
QComboBox* combo(QDialog& dialog, const char* name)
{
    return dialog.findChild<QComboBox*>(QLatin1String(name));
}

QStringList entries(QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// Presses the button itself instead of calling accept(), so whatever the dialog checks on OK is
// part of the test.
void clickOk(QDialog& dialog)
{
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

} // namespace

// The tests share no state. Each builds its own MainWindow and trims it with keepFloors before the
// dialog is made, because the dialog's lists and starting choices are read straight after
// construction.
class TestOverlayDialog : public QObject
{
    Q_OBJECT

private slots:
    void floorsAreListedWithTheirMark();
    void startingChoices_data();
    void startingChoices();
    void equalFloorsAreRefused();
    void badPrecisionKeepsTheDialogOpen_data();
    void badPrecisionKeepsTheDialogOpen();
    void okMakesTheOverlayFloorActive();
    void shortFavouriteListKeepsTheDefaults();
    void menuOpensTheDialog();
};

void TestOverlayDialog::floorsAreListedWithTheirMark()
{
    MainWindow w;
    keepFloors(w, 3);
    // A visible segment on floor 1, a hidden one on floor 2.
    new CTipoSegRec(QLineF(0, 0, 100, 0), w.mainHdl.at(0), &w);
    // Floor 2 holds an element but a hidden one, so it must get the same blank mark as floor 3.
    // Only floor 1, with a visible segment, gets the star.
    auto* hidden = new CTipoSegRec(QLineF(0, 0, 100, 0), w.mainHdl.at(1), &w);
    hidden->setVisible(false);
    DialogSovrapposto dialog(&w);
    const QStringList expected{"*Piano 1", " Piano 2", " Piano 3"};
    for (const char* name :
         {"comboBox_pianooriginale", "comboBox_pianomodificato", "comboBox_pianosovrapposto"})
        QCOMPARE(entries(combo(dialog, name)), expected);
}

// The numbers are combo box indexes from 0. With two floors the modified and overlay choices both
// stay at 0; from three floors on they are 1 and 2, and the row with ten shows that they do not
// move with the count.
void TestOverlayDialog::startingChoices_data()
{
    QTest::addColumn<int>("floors");
    QTest::addColumn<int>("modified");
    QTest::addColumn<int>("overlay");
    QTest::newRow("one floor") << 1 << 0 << 0;
    QTest::newRow("two floors") << 2 << 0 << 0;
    QTest::newRow("three floors") << 3 << 1 << 2;
    QTest::newRow("ten floors") << 10 << 1 << 2;
}

void TestOverlayDialog::startingChoices()
{
    QFETCH(int, floors);
    QFETCH(int, modified);
    QFETCH(int, overlay);
    MainWindow w;
    keepFloors(w, floors);
    DialogSovrapposto dialog(&w);
    QCOMPARE(combo(dialog, "comboBox_pianooriginale")->currentIndex(), 0);
    QCOMPARE(combo(dialog, "comboBox_pianomodificato")->currentIndex(), modified);
    QCOMPARE(combo(dialog, "comboBox_pianosovrapposto")->currentIndex(), overlay);
    QCOMPARE(combo(dialog, "comboBox_demolizioni")->currentText(), QStringLiteral("Giallo"));
    QCOMPARE(combo(dialog, "comboBox_Ricostruzioni")->currentText(), QStringLiteral("Rosso"));
    // Ties the entry's colour swatch to the favourite colour at index 6, so a name paired with
    // another colour fails even when the text is right.
    QCOMPARE(combo(dialog, "comboBox_demolizioni")->currentData(Qt::DecorationRole).value<QColor>(),
             w.coloriPreferiti.at(6));
}

void TestOverlayDialog::equalFloorsAreRefused()
{
    MainWindow w;
    keepFloors(w, 3);
    // The active floor is 1 so that an unchanged value can be told from both the usual start and
    // the overlay index chosen below, which are 0.
    w.pnAtt = 1;
    w.aggiornaPiani(true);
    DialogSovrapposto dialog(&w);
    dialog.show();
    // Three floors start as 0, 1 and 2. Moving the overlay to 0 makes it equal to the original
    // floor.
    combo(dialog, "comboBox_pianosovrapposto")->setCurrentIndex(0);
    MessageRecord record;
    clickOk(dialog);
    QCOMPARE(record.texts(), QStringList({"I piani non sono diversi. Imposta piani diversi"}));
    QCOMPARE(w.pnAtt, 1);
    QCOMPARE(dialog.pianoSovrapposto, nullptr);
}

void TestOverlayDialog::badPrecisionKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a number") << QStringLiteral("1,,5") << QStringLiteral("errore espressione algebrica");
    QTest::newRow("negative") << QStringLiteral("-2") << QStringLiteral("Valore troppo piccolo");
    QTest::newRow("too large") << QStringLiteral("1e12") << QStringLiteral("Valore troppo grande");
}

void TestOverlayDialog::badPrecisionKeepsTheDialogOpen()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    MainWindow w;
    keepFloors(w, 3);
    DialogSovrapposto dialog(&w);
    dialog.show();
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit_precisione"));
    // Selecting first makes the typed text replace the current value instead of being added to it.
    field->selectAll();
    QTest::keyClicks(field, text);
    MessageRecord record;
    clickOk(dialog);
    QVERIFY(dialog.isVisible());
    QCOMPARE(record.texts().value(0), message);
    QCOMPARE(record.messages.size(), 1);
    // A refused value must not be stored: the precision keeps its starting 1.0 and the active
    // floor stays 0.
    QCOMPARE(dialog.precisione, 1.0);
    QCOMPARE(w.pnAtt, 0);
    // Put right, the same OK goes through.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("0.5"));
    clickOk(dialog);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.precisione, 0.5);
    // With three floors the overlay starts at index 2, so the accepted OK moves the active floor
    // from 0 to 2.
    QCOMPARE(w.pnAtt, 2);
}

void TestOverlayDialog::okMakesTheOverlayFloorActive()
{
    MainWindow w;
    keepFloors(w, 4);
    DialogSovrapposto dialog(&w);
    dialog.show();
    combo(dialog, "comboBox_pianosovrapposto")->setCurrentIndex(3);
    combo(dialog, "comboBox_demolizioni")->setCurrentIndex(0);
    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.pianoOriginale, w.mainHdl.at(0));
    QCOMPARE(dialog.pianoModificato, w.mainHdl.at(1));
    QCOMPARE(dialog.pianoSovrapposto, w.mainHdl.at(3));
    QCOMPARE(dialog.coloreDemolizioni, w.coloriPreferiti.at(0));
    // The rebuilding colour was not touched, so this checks the starting choice, which is the
    // favourite at index 1.
    QCOMPARE(dialog.coloreRicostruzioni, w.coloriPreferiti.at(1));
    QCOMPARE(w.pnAtt, 3);
    // The button counts from 1, so index 3 reads as 4.
    QCOMPARE(w.ui->toolButton_pnAtt->text(), QStringLiteral("4"));
    QCOMPARE(w.ui->toolButton_pnAtt->toolTip(), QStringLiteral("Piano 4"));
}

void TestOverlayDialog::shortFavouriteListKeepsTheDefaults()
{
    MainWindow w;
    keepFloors(w, 3);
    // Names and colours are matched by index, so both lists are cut together. One entry leaves
    // only index 0, while the starting choices sit at 6 and 1; both boxes then show -1 and OK
    // falls back to plain yellow and red.
    w.coloriPreferiti.resize(1);
    w.nomiColoriPreferiti.resize(1);
    DialogSovrapposto dialog(&w);
    dialog.show();
    QCOMPARE(combo(dialog, "comboBox_demolizioni")->currentIndex(), -1);
    QCOMPARE(combo(dialog, "comboBox_Ricostruzioni")->currentIndex(), -1);
    clickOk(dialog);
    QCOMPARE(dialog.coloreDemolizioni, QColor(Qt::yellow));
    QCOMPARE(dialog.coloreRicostruzioni, QColor(Qt::red));
    QCOMPARE(w.pnAtt, 2);
}

void TestOverlayDialog::menuOpensTheDialog()
{
    MainWindow w;
    keepFloors(w, 3);
    // The watch has to exist before the action is triggered, since its handler is what rejects the
    // dialog and its count is read as soon as the trigger returns.
    ModalWatch watch(DialogSovrapposto::staticMetaObject, [](QDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Genera sovrapposto"));
        dialog->reject();
    });
    w.ui->actionGenera_Stato_Sovrapposto->trigger();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(w.pnAtt, 0);
}

VELTOCAD_TEST_MAIN(TestOverlayDialog)
#include "tst_overlaydialog.moc"
