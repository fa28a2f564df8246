// The paint bucket's settings dialog: what it shows for each stored mode,
// what OK stores and what a refused radius or Cancel leaves, and the bucket
// running in the mode chosen.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include "Dialog/dialogparametrisecchiello.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// The four settings the dialog edits, in the order the braces of the tests fill them: mode,
// radius, slab switch, polygon switch. store writes them and expectStored compares them.
struct Impostazioni
{
    int modo;
    double raggio;
    bool solaio;
    bool poligono;
};

// Finds a widget by its object name and its type together. A miss ends the whole run through
// qFatal, so callers can use the result without testing it for null.
template <typename T>
T* child(QDialog& d, const char* name)
{
    T* found = d.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// A radio button or check box takes a click on its mark, not anywhere in its row.
void spunta(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

// Clicks the real button, so the dialog goes through its own OK or Cancel handling. The button box
// must contain the button asked for, since button() returns null otherwise.
void premi(QDialog& d, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(d, "buttonBox")->button(which), Qt::LeftButton);
}

} // namespace

// All the tests share one MainWindow, whose gPOF and gPOX hold the settings. init puts the same
// four values there before each test, and every test opens a dialog of its own, so what one test
// stores does not reach the next.
class TestDialogParametriSecchiello : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_w = new MainWindow; }
    void cleanupTestCase() { delete m_w; }
    // This starting state is also what the refused radius and Cancel must leave: click mode,
    // radius 1000, both switches off.
    void init() { store({kSecchielloClickNum, 1000, false, false}); }

    void radiusShownByMode_data();
    void radiusShownByMode();
    void switchesExcludeEachOther_data();
    void switchesExcludeEachOther();
    void okStores_data();
    void okStores();
    void badRadiusKeepsTheDialogOpen_data();
    void badRadiusKeepsTheDialogOpen();
    void cancelChangesNothing();
    void bucketRunsInTheChosenMode_data();
    void bucketRunsInTheChosenMode();

private:
    void store(const Impostazioni& s)
    {
        m_w->gPOF.modoSecchiello = s.modo;
        m_w->gPOF.raggioRiempConSpez = s.raggio;
        m_w->gPOX.generaSolaioMuriAlti = s.solaio;
        m_w->gPOX.generaPoligonoMuriAlti = s.poligono;
    }
    // A failed comparison returns from this function and not from the test. The tests therefore
    // call it as their last step.
    void expectStored(const Impostazioni& s)
    {
        QCOMPARE(m_w->gPOF.modoSecchiello, s.modo);
        QCOMPARE(m_w->gPOF.raggioRiempConSpez, s.raggio);
        QCOMPARE(m_w->gPOX.generaSolaioMuriAlti, s.solaio);
        QCOMPARE(m_w->gPOX.generaPoligonoMuriAlti, s.poligono);
    }

    MainWindow* m_w = nullptr;
};

// Stored modes run from 0 to 2. The 7 stands for a value outside them, which the dialog shows as
// "both", with the radius visible.
void TestDialogParametriSecchiello::radiusShownByMode_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("shown");
    QTest::newRow("click") << 0 << "radioButton_singoloclick" << true;
    QTest::newRow("rectangle") << 1 << "radioButton_rettangoloinclusione" << false;
    QTest::newRow("both") << 2 << "radioButton_entrambi" << true;
    QTest::newRow("unknown") << 7 << "radioButton_entrambi" << true;
}

void TestDialogParametriSecchiello::radiusShownByMode()
{
    QFETCH(int, stored);
    QFETCH(QString, checked);
    QFETCH(bool, shown);
    // 250 differs from the radius set by init, so the text compared below can only come from this
    // store.
    store({stored, 250, false, false});
    DialogParametriSecchiello d(m_w);
    d.show();
    QVERIFY(d.findChild<QRadioButton*>(checked)->isChecked());
    // isVisible is true only when the window is shown as well, so this check needs the show()
    // above.
    QCOMPARE(child<QLineEdit>(d, "lineEdit_raggio")->isVisible(), shown);
    QCOMPARE(child<QLabel>(d, "label")->isVisible(), shown);
    // "Entrambi" brings the radius back with the stored value.
    spunta(child<QRadioButton>(d, "radioButton_entrambi"));
    QVERIFY(child<QLineEdit>(d, "lineEdit_raggio")->isVisible());
    QCOMPARE(child<QLineEdit>(d, "lineEdit_raggio")->text(), m_w->FormatLunghezza()->formatReal(250));
    spunta(child<QRadioButton>(d, "radioButton_rettangoloinclusione"));
    QVERIFY(!child<QLineEdit>(d, "lineEdit_raggio")->isVisible());
}

// Both orders are tried, since each box has to clear the other one.
void TestDialogParametriSecchiello::switchesExcludeEachOther_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("slab then polygon") << "checkBox_generasolaio" << "checkBox_generapoligono";
    QTest::newRow("polygon then slab") << "checkBox_generapoligono" << "checkBox_generasolaio";
}

void TestDialogParametriSecchiello::switchesExcludeEachOther()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    DialogParametriSecchiello d(m_w);
    d.show();
    // Both switches start off. The first click sets one, and the second click must set the other
    // and clear the first.
    spunta(d.findChild<QCheckBox*>(first));
    spunta(d.findChild<QCheckBox*>(second));
    QVERIFY(!d.findChild<QCheckBox*>(first)->isChecked());
    QVERIFY(d.findChild<QCheckBox*>(second)->isChecked());
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The expected flags follow from the box clicked last: for "slab then polygon" the slab flag
    // is false and the polygon flag true.
    QCOMPARE(m_w->gPOX.generaSolaioMuriAlti, second == QLatin1String("checkBox_generasolaio"));
    QCOMPARE(m_w->gPOX.generaPoligonoMuriAlti, second == QLatin1String("checkBox_generapoligono"));
}

// An empty text means the radius field is left alone. The rectangle row thus keeps 1000, and
// "100+50" is worked out and stored as 150.
void TestDialogParametriSecchiello::okStores_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("modo");
    QTest::addColumn<double>("raggio");
    QTest::newRow("rectangle keeps the radius") << "radioButton_rettangoloinclusione" << "" << 1 << 1000.0;
    QTest::newRow("both with a new radius") << "radioButton_entrambi" << "400" << 2 << 400.0;
    QTest::newRow("click with an expression") << "radioButton_singoloclick" << "100+50" << 0 << 150.0;
}

void TestDialogParametriSecchiello::okStores()
{
    QFETCH(QString, mode);
    QFETCH(QString, typed);
    QFETCH(int, modo);
    QFETCH(double, raggio);
    // Starting from "both" keeps the radius field in view when the dialog opens, and makes two of
    // the three rows change the mode as well.
    store({kSecchielloEntrambiNum, 1000, false, false});
    DialogParametriSecchiello d(m_w);
    d.show();
    spunta(d.findChild<QRadioButton*>(mode));
    if (!typed.isEmpty()) {
        QLineEdit* field = child<QLineEdit>(d, "lineEdit_raggio");
        // Selecting first makes the typed text replace the old radius; otherwise the digits would
        // be added to it.
        field->selectAll();
        QTest::keyClicks(field, typed);
    }
    MessageRecord record;
    premi(d, QDialogButtonBox::Ok);
    QVERIFY(record.messages.isEmpty());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    expectStored({modo, raggio, false, false});
}

// Three ways to fail: text that is no number, an expression that breaks off, and a number that is
// well formed but too large.
void TestDialogParametriSecchiello::badRadiusKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("no number") << "abc";
    QTest::newRow("broken expression") << "10+*";
    QTest::newRow("too large") << "1e100";
}

void TestDialogParametriSecchiello::badRadiusKeepsTheDialogOpen()
{
    QFETCH(QString, typed);
    DialogParametriSecchiello d(m_w);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The mode and the slab switch are changed too, so a dialog that stored them before it looked
    // at the radius would be caught by expectStored at the end.
    spunta(child<QRadioButton>(d, "radioButton_entrambi"));
    spunta(child<QCheckBox>(d, "checkBox_generasolaio"));
    QLineEdit* field = child<QLineEdit>(d, "lineEdit_raggio");
    field->selectAll();
    QTest::keyClicks(field, typed);
    MessageRecord record;
    premi(d, QDialogButtonBox::Ok);
    // The formatter's own message, once, and the dialog still open on the field.
    QCOMPARE(record.messages.size(), 1);
    QVERIFY(!record.texts().join(' ').contains(QStringLiteral("Errore nel raggio")));
    QVERIFY(d.isVisible());
    // QDialog::Rejected is 0 as well, so this value alone does not tell an open dialog from a
    // cancelled one; the visibility check above does.
    QCOMPARE(d.result(), 0);
    // The whole refused entry is selected, so the next key typed replaces it.
    QCOMPARE(field->selectedText(), typed);
    expectStored({kSecchielloClickNum, 1000, false, false});
}

void TestDialogParametriSecchiello::cancelChangesNothing()
{
    DialogParametriSecchiello d(m_w);
    d.show();
    spunta(child<QRadioButton>(d, "radioButton_entrambi"));
    spunta(child<QCheckBox>(d, "checkBox_generapoligono"));
    QLineEdit* field = child<QLineEdit>(d, "lineEdit_raggio");
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("77"));
    // Tab leaves the field and so ends the edit. Even a finished, valid entry must not be stored
    // without OK.
    QTest::keyClick(field, Qt::Key_Tab);
    premi(d, QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    expectStored({kSecchielloClickNum, 1000, false, false});
}

// The scene has mode values of its own, apart from the stored numbers whose names end in Num. This
// table ties each radio button to the scene's value.
void TestDialogParametriSecchiello::bucketRunsInTheChosenMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("sceneMode");
    QTest::newRow("click") << "radioButton_singoloclick" << int(kSecchielloClick);
    QTest::newRow("rectangle") << "radioButton_rettangoloinclusione" << int(kSecchielloRettangolo);
    QTest::newRow("both") << "radioButton_entrambi" << int(kSecchielloEntrambi);
}

void TestDialogParametriSecchiello::bucketRunsInTheChosenMode()
{
    QFETCH(QString, mode);
    QFETCH(int, sceneMode);
    // Starts from a mode other than the one to be chosen: "both" when click is expected, click in
    // the other two cases. Without this the click row would pass even if OK stored nothing.
    store({sceneMode == int(kSecchielloClick) ? kSecchielloEntrambiNum : kSecchielloClickNum, 1000, false,
           false});
    // trigger() does nothing on a disabled action, so this is checked before the dialog is
    // expected.
    QVERIFY(m_w->ui->actionPreferenze_secchiello->isEnabled());
    // The function runs while trigger() below is still waiting for the modal dialog, which is why
    // the watch is set up first. It takes its own copy of mode.
    ModalWatch watch(DialogParametriSecchiello::staticMetaObject, [mode](QDialog* dialog) {
        spunta(dialog->findChild<QRadioButton*>(mode));
        premi(*dialog, QDialogButtonBox::Ok);
    });
    m_w->ui->actionPreferenze_secchiello->trigger();
    QCOMPARE(watch.shown(), 1);
    // The button starts the bucket after the dialog has closed, so the scene's mode shows that the
    // stored setting is really used.
    m_w->ui->toolButton_secchiello->click();
    QCOMPARE(int(m_w->scene()->sceneMode), sceneMode);
    // The window is shared, so the scene is taken out of the bucket before the next row runs.
    m_w->scene()->sceneMode = kSelectObject;
}

VELTOCAD_TEST_MAIN(TestDialogParametriSecchiello)
#include "tst_dialogparametrisecchiello.moc"
