// The duplication offsets' dialog under an Italian locale (a comma for the
// decimal point): what it shows and gives back unchanged, what it refuses
// and on which tab, and the two offset switches of the window's menu.
#include <memory>

#include <QAction>
#include <QLineEdit>
#include <QTabWidget>

#include "Dialog/dialogimpostazioneoffset.h"
#include "core/myformatter.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "testenvironment.h"
#include "typedfield.h"
#include "ui_mainwindow.h"

// All tests share one window. The stored offsets are set again before each row, but the checked
// state of the menu's switches carries over from one row to the next.
class TestDialogImpostazioneOffset : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void acceptedUnchangedKeepsEveryValue();
    void opensOnTheModeTab_data();
    void opensOnTheModeTab();
    void refusedField_data();
    void refusedField();
    void offsetSwitches_data();
    void offsetSwitches();

private:
    // Stays null if the locale check in initTestCase fails; deleting null in cleanupTestCase does
    // nothing.
    MainWindow* m_w = nullptr;
};

void TestDialogImpostazioneOffset::initTestCase()
{
    // A precondition of the whole class: where the Italian locale is not installed the decimal
    // point stays a dot, and the run stops here instead of failing later on every text with a
    // comma.
    QCOMPARE(QLocale::system().decimalPoint(), QLatin1Char(','));
    m_w = new MainWindow;
    // With centimetres as the unit a typed length is stored as the same figure: "7,25" becomes
    // 7.25.
    m_w->FormatLunghezza()->setUnitaDiMisura(MyFormatter::kcentimetri);
    m_w->FormatAngle()->setUnitaAngoli(MyFormatter::ksessadecimali);
}

void TestDialogImpostazioneOffset::cleanupTestCase()
{
    delete m_w;
}

// The values differ from one another and one is negative, so two fields swapped on the way through
// the dialog, or a lost sign, would show up in the comparisons.
void TestDialogImpostazioneOffset::init()
{
    m_w->gPOG.dupOffXCm = 100;
    m_w->gPOG.dupOffYCm = -30;
    m_w->gPOG.dupOffZCm = 15;
    m_w->gPOG.dupOffAng = 12.5;
    m_w->gPOF.dupOffParalleloCm = 50;
    m_w->gPOF.elaboraParallelo = false;
    m_w->gPOX.nRipetiOffset = 3;
}

void TestDialogImpostazioneOffset::acceptedUnchangedKeepsEveryValue()
{
    QString angleShown;
    // The watch must exist before the action is triggered: the dialog is modal, so trigger()
    // returns only after this callback has pressed OK. The text is copied out because the field
    // belongs to the dialog.
    auto watch = std::make_unique<ModalWatch>(DialogImpostazioneOffset::staticMetaObject, [&](QDialog* d) {
        angleShown = child<QLineEdit>(*d, "lineEdit_ang_rot")->text();
        clickOk(*d);
    });
    m_w->ui->actionImpostazioni_Offset->trigger();
    QCOMPARE(watch->shown(), 1);
    // Only the start is compared, which leaves the number of decimals free but still requires the
    // comma.
    QVERIFY2(angleShown.startsWith(QStringLiteral("12,5")), qPrintable(angleShown));
    // Each value has gone to text and back, so a field read with the wrong separator or unit would
    // no longer match what init() stored.
    QCOMPARE(m_w->gPOG.dupOffXCm, 100.0);
    QCOMPARE(m_w->gPOG.dupOffYCm, -30.0);
    QCOMPARE(m_w->gPOG.dupOffZCm, 15.0);
    QCOMPARE(m_w->gPOG.dupOffAng, 12.5);
    QCOMPARE(m_w->gPOF.dupOffParalleloCm, 50.0);
    QCOMPARE(m_w->gPOX.nRipetiOffset, short(3));
    QVERIFY(!m_w->gPOF.elaboraParallelo);

    // What is typed, in the locale's own figures, is what is stored.
    auto typed = std::make_unique<ModalWatch>(DialogImpostazioneOffset::staticMetaObject, [](QDialog* d) {
        typeInto(child<QLineEdit>(*d, "lineEdit_tras_X"), "7,25");
        // 0 is the lowest number of repetitions OK accepts; -1 is among the refused rows further
        // on.
        typeInto(child<QLineEdit>(*d, "lineEdit_N_rip"), "0");
        clickOk(*d);
    });
    m_w->ui->actionImpostazioni_Offset->trigger();
    QCOMPARE(typed->shown(), 1);
    QCOMPARE(m_w->gPOG.dupOffXCm, 7.25);
    QCOMPARE(m_w->gPOX.nRipetiOffset, short(0));
}

void TestDialogImpostazioneOffset::opensOnTheModeTab_data()
{
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("focus");
    QTest::newRow("coordinates") << false << "tab_1" << "lineEdit_tras_X";
    QTest::newRow("parallel") << true << "tab_2" << "lineEdit_tras_parallela";
}

void TestDialogImpostazioneOffset::opensOnTheModeTab()
{
    QFETCH(bool, parallel);
    QFETCH(QString, tab);
    QFETCH(QString, focus);
    DialogImpostazioneOffset d(m_w, 1, 0, 0, 0, 0, 50, parallel);
    d.show();
    QCOMPARE(child<QTabWidget>(d, "tabWidget")->currentWidget()->objectName(), tab);
    // focusWidget() gives the child chosen to hold the focus within the dialog, so the check does
    // not need the window to be active on the desktop.
    QCOMPARE(d.focusWidget()->objectName(), focus);
}

void TestDialogImpostazioneOffset::refusedField_data()
{
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("message");
    // The bad field sits on the tab that is not showing, so OK must check both tabs and then bring
    // the right one forward.
    QTest::newRow("X from the parallel tab") << true << "lineEdit_tras_X" << "3+*" << "tab_1"
                                             << "errore espressione algebrica";
    QTest::newRow("angle") << false << "lineEdit_ang_rot" << "1e200" << "tab_1" << "Valore troppo grande";
    // A short ends at 32767; 40000 forced into it would turn into -25536, so the range has to be
    // checked before the conversion.
    QTest::newRow("repetitions over the short") << false << "lineEdit_N_rip" << "40000" << "tab_1"
                                                << "Valore troppo grande";
    QTest::newRow("repetitions below 0") << false << "lineEdit_N_rip" << "-1" << "tab_1" << "Valore troppo piccolo";
    QTest::newRow("parallel distance from the coordinates tab")
        << false << "lineEdit_tras_parallela" << "2+" << "tab_2" << "errore espressione algebrica";
}

void TestDialogImpostazioneOffset::refusedField()
{
    QFETCH(bool, parallel);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, tab);
    QFETCH(QString, message);
    // Repetitions 2 and X 10 are the opening values looked for at the end, when the refused text
    // must have changed nothing.
    DialogImpostazioneOffset d(m_w, 2, 10, 20, 30, 40, 50, parallel);
    d.show();
    auto* tabs = child<QTabWidget>(d, "tabWidget");
    auto* edit = child<QLineEdit>(d, field.toLatin1().constData());
    // OK pressed with the dialog on the tab it opened on.
    edit->setText(text);
    MessageRecord record;
    clickOk(d);
    QVERIFY(d.isVisible());
    QCOMPARE(d.result(), 0);
    QCOMPARE(record.texts().size(), 1);
    // Only the beginning has to match, so the message may go on after the expected words; all the
    // recorded texts are printed on a failure.
    QVERIFY2(record.texts().first().startsWith(message), qPrintable(record.texts().join('|')));
    QCOMPARE(tabs->currentWidget()->objectName(), tab);
    // The whole refused text is selected, so the next key typed replaces it.
    QCOMPARE(edit->selectedText(), text);
    // Nothing read is given back.
    QCOMPARE(d.tras_x(), 10.0);
    QCOMPARE(d.getN_rip(), short(2));
}

void TestDialogImpostazioneOffset::offsetSwitches_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("parallel");
    QTest::newRow("coordinates") << "actionOffset_Coordinate" << false;
    QTest::newRow("parallel") << "actionOffset_Parallelo" << true;
}

void TestDialogImpostazioneOffset::offsetSwitches()
{
    QFETCH(QString, action);
    QFETCH(bool, parallel);
    auto* on = m_w->findChild<QAction*>(action);
    // The opposite switch of the pair: each row tests one direction of the exclusion.
    QAction* other = parallel ? m_w->ui->actionOffset_Coordinate : m_w->ui->actionOffset_Parallelo;
    QVERIFY(on->isEnabled());
    // The other one is on first: switching this one on turns it off.
    if (other->isChecked() != true)
        other->trigger();
    // The start state is checked and not assumed, since the window keeps the switches as the
    // previous row left them.
    QVERIFY(other->isChecked());
    QVERIFY(!on->isChecked());
    on->trigger();
    QVERIFY(on->isChecked());
    QVERIFY(!other->isChecked());
    QVERIFY(m_w->gPOG.offsetAttivo);
    QCOMPARE(m_w->gPOF.elaboraParallelo, parallel);
    // Switching off clears only the offset's active flag. The mode is remembered: after the
    // parallel row elaboraParallelo is still true with both switches off.
    on->trigger();
    QVERIFY(!on->isChecked());
    QVERIFY(!m_w->gPOG.offsetAttivo);
    QCOMPARE(m_w->gPOF.elaboraParallelo, parallel);
}

// A main of its own leaves room to set the environment first: LC_ALL overrides LANG and the single
// LC_ variables, so the result does not depend on the machine's settings, provided the locale is
// installed.
int main(int argc, char** argv)
{
    // The locale is read when the application starts.
    qputenv("LC_ALL", "it_IT.UTF-8");
    TestEnvironment environment;
    QApplication app(argc, argv);
    TestEnvironment::nameApplication();
    TestDialogImpostazioneOffset tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_dialogimpostazioneoffset.moc"
