// The options of a point-cloud import: the least distance shown in the
// user's unit and stored as it is left, a bad one keeping the dialog open
// with one message, and the other choices read back.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "Dialog/dialogimportazionecloud.h"
#include "core/myformatter.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "testenvironment.h"

namespace {

// The dialog shown, its distance replaced by text as a user types it.
QLineEdit* digita(DialogImportazioneCloud& dialog, const QString& text)
{
    // On the second call of a test the dialog is still up, so showing and waiting are skipped and
    // the typing goes on in the same open dialog.
    if (!dialog.isVisible()) {
        dialog.show();
        dialog.activateWindow();
        // QVERIFY returns void and cannot be used in a function that returns a pointer, so a
        // window that never appears is told by null; the callers check it with QVERIFY(field).
        if (!QTest::qWaitForWindowExposed(&dialog))
            return nullptr;
    }
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    field->setFocus();
    // Without the selection the keys would be inserted into the formatted distance already there
    // instead of replacing it.
    field->selectAll();
    QTest::keyClicks(field, text);
    return field;
}

} // namespace

// One window serves all the tests, and they write to its stored distance; only that distance is
// put back between them, while the unit chosen at the start holds for the whole run.
class TestDialogImportazioneCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void opensOnTheStoredDistanceInTheUserUnit();
    void leavingTheFieldStoresAndCancelKeeps();
    void okWithABadDistanceStaysOpen_data();
    void okWithABadDistanceStaysOpen();

private:
    MainWindow* m_w = nullptr;
};

void TestDialogImportazioneCloud::initTestCase()
{
    m_w = new MainWindow;
    // In kilometres the stored 2 is shown as a small fraction, so a dialog that skipped the
    // conversion and showed a plain 2 is told apart from a right one.
    m_w->FormatLunghezza()->setUnitaDiMisura(MyFormatter::kmetri);
    m_w->FormatLunghezza()->setNumeroDecimali(2);
}

void TestDialogImportazioneCloud::cleanupTestCase()
{
    delete m_w;
}

void TestDialogImportazioneCloud::init()
{
    // Runs before each data row too. The tests leave 5 or 3 behind, and the checks on a refused
    // distance count on finding 2.
    m_w->gPOE.distanzaMinimaCLoud = 2;
}

void TestDialogImportazioneCloud::opensOnTheStoredDistanceInTheUserUnit()
{
    DialogImportazioneCloud dialog(m_w);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Importazione Cloud"));
    const QString shown = dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->text();
    QCOMPARE(shown, m_w->FormatLunghezza()->formatReal(2));
    // The comparison above has the formatter on both sides and would hold in any unit; this one
    // fails if the kilometres did not take effect, since a plain 2 does not start with 0.
    QVERIFY2(shown.startsWith(QStringLiteral("0")) && shown.contains(QStringLiteral("02")), qPrintable(shown));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_unitadimisura"))->text(),
             m_w->FormatLunghezza()->unitaDiMisuraStr());
    QVERIFY(dialog.getOffsetActive());
    QVERIFY(!dialog.get8bitColor());
    QCOMPARE(dialog.getIndexUM(), 0);
    auto* units = dialog.findChild<QComboBox*>(QStringLiteral("comboBox_UM"));
    QCOMPARE(units->count(), 6);
    QCOMPARE(units->itemText(3), QStringLiteral("Pollici (\")"));
    dialog.setIndexUM(2);
    // The index set from code must reach the combo box as well as the getter: entry 2, counted
    // from 0, is metres.
    QCOMPARE(dialog.getIndexUM(), 2);
    QCOMPARE(units->currentText(), QStringLiteral("Metri (m)"));
    dialog.findChild<QCheckBox*>(QStringLiteral("checkBox_8bit_color"))->setChecked(true);
    QVERIFY(dialog.get8bitColor());
}

void TestDialogImportazioneCloud::leavingTheFieldStoresAndCancelKeeps()
{
    MessageRecord record;
    DialogImportazioneCloud dialog(m_w);
    // The text is built from 5 by the window's own formatter, so reading it back has to undo the
    // same unit and give 5.
    QLineEdit* field = digita(dialog, m_w->FormatLunghezza()->formatReal(5));
    QVERIFY(field);
    // The focus leaves the field, as a Tab takes it.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    // The event is delivered directly and handled before sendEvent returns, so the stored value
    // can be checked on the next line without waiting for a real focus change.
    QApplication::sendEvent(field, &out);
    QCOMPARE(m_w->gPOE.distanzaMinimaCLoud, 5.0);
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Cancel does not bring back the 2 set by init: the distance was stored when the field was
    // left, before the button was pressed.
    QCOMPARE(m_w->gPOE.distanzaMinimaCLoud, 5.0);
    QVERIFY(record.texts().isEmpty());
}

void TestDialogImportazioneCloud::okWithABadDistanceStaysOpen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The two rows fail at different steps: "due" cannot be read as an expression, while "1e12" is
    // a readable number that is out of range.
    QTest::newRow("not a number") << QStringLiteral("due") << QStringLiteral("errore espressione algebrica");
    QTest::newRow("too large") << QStringLiteral("1e12") << QStringLiteral("Valore troppo grande");
}

void TestDialogImportazioneCloud::okWithABadDistanceStaysOpen()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    MessageRecord record;
    DialogImportazioneCloud dialog(m_w);
    QLineEdit* field = digita(dialog, text);
    QVERIFY(field);
    // The pointer is used again for the second click, which works because the refused OK leaves
    // the dialog and its buttons in place.
    auto* ok = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    // The click takes the focus from the field first: one message all the same.
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(field, &out);
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    // Comparing the whole list checks text and number at once: a message from the lost focus and
    // another from OK would make two entries.
    QCOMPARE(record.texts(), QStringList{message});
    QCOMPARE(m_w->gPOE.distanzaMinimaCLoud, 2.0);

    // The same dialog must recover: a good distance now closes it and is stored, and the count of
    // messages stays at the one from before.
    digita(dialog, m_w->FormatLunghezza()->formatReal(3));
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_w->gPOE.distanzaMinimaCLoud, 3.0);
    QCOMPARE(record.texts().size(), 1);
}

VELTOCAD_TEST_MAIN(TestDialogImportazioneCloud)

#include "tst_dialogimportazionecloud.moc"
