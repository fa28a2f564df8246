// The cadastral sheet dialog: its starting answers, a typed scale, and a
// scale that is no number above 0, which keeps it open.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "Dialog/dialogdocfa.h"
#include "messagerecord.h"
#include "testenvironment.h"

namespace {
QComboBox* scala(QDialog& d)
{
    return d.findChild<QComboBox*>(QStringLiteral("comboBox_Scala"));
}

// Replaces whatever the scale editor holds by sending real key events. The Backspace deletes the
// selected old text, so an empty text leaves the field empty instead of leaving the previous scale
// in place.
void scrivi(QDialog& d, const QString& text)
{
    // A combo box has a line edit only while it is editable, which intatto() checks.
    QLineEdit* edit = scala(d)->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void ok(QDialog& d)
{
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}
} // namespace

// Each test builds its own dialog, so no answer carries over. Where messages matter, a
// MessageRecord is created just before OK is pressed and is read afterwards.
class TestDialogDocfa : public QObject
{
    Q_OBJECT

private slots:
    void intatto();
    void foglioA3();
    void scalaScritta_data();
    void scalaScritta();
    void scalaNonValida_data();
    void scalaNonValida();
    void annulla();
};

// Accepting the untouched dialog has to give sheet 0 and scale 200 without raising a message.
void TestDialogDocfa::intatto()
{
    DialogDocfa d;
    QCOMPARE(d.windowTitle(), QStringLiteral("DOCFA"));
    QVERIFY(scala(d)->isEditable());
    d.show();
    MessageRecord record;
    ok(d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.getSheet(), 0);
    QCOMPARE(d.getScale(), 200.f);
    QVERIFY(record.messages.isEmpty());
}

void TestDialogDocfa::foglioA3()
{
    DialogDocfa d;
    d.findChild<QComboBox*>(QStringLiteral("comboBox_Foglio"))->setCurrentIndex(1);
    QCOMPARE(d.getSheet(), 1);
}

void TestDialogDocfa::scalaScritta_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<float>("attesa");
    QTest::newRow("fuori lista") << "250" << 250.f;
    // Comma and point both count as the decimal mark: "250,5" has to read as 250.5 and "12.5" as
    // 12.5.
    QTest::newRow("virgola") << "250,5" << 250.5f;
    QTest::newRow("punto") << "12.5" << 12.5f;
}

void TestDialogDocfa::scalaScritta()
{
    QFETCH(QString, testo);
    QFETCH(float, attesa);
    DialogDocfa d;
    d.show();
    // The window has to be on screen before scrivi() gives the editor the focus and types into it.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    scrivi(d, testo);
    MessageRecord record;
    ok(d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.getScale(), attesa);
    QVERIFY(record.messages.isEmpty());
}

void TestDialogDocfa::scalaNonValida_data()
{
    QTest::addColumn<QString>("testo");
    QTest::newRow("lettere") << "abc";
    QTest::newRow("zero") << "0";
    QTest::newRow("negativa") << "-100";
    // With an empty text keyClicks sends nothing, so only the Backspace in scrivi() acts and the
    // field ends up blank.
    QTest::newRow("vuota") << "";
}

void TestDialogDocfa::scalaNonValida()
{
    QFETCH(QString, testo);
    DialogDocfa d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    scrivi(d, testo);
    MessageRecord record;
    ok(d);
    // QDialog::Rejected is 0, the same as the result of a dialog that has not finished, so
    // visibility is what shows that OK left it open.
    QVERIFY(d.isVisible());
    QCOMPARE(d.result(), 0);
    QCOMPARE(record.texts(), QStringList({"Valore non valido"}));
    // A refused scale reads as 0, also for "-100", and not as the typed number or the starting
    // 200.
    QCOMPARE(d.getScale(), 0.f);
}

void TestDialogDocfa::annulla()
{
    DialogDocfa d;
    d.show();
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

VELTOCAD_TEST_MAIN(TestDialogDocfa)
#include "tst_dialogdocfa.moc"
