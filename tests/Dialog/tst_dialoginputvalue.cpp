// The value dialog: what it shows in the length unit, what it answers in
// centimetres, and that only a valid value closes it.
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Dialog/dialoginputvalue.h"
#include "core/myformatter.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "testenvironment.h"

namespace {

QLineEdit* valueField(QDialog& d)
{
    // The lookup goes by object name, so the dialog's field must keep the name lineEdit_value; the
    // callers dereference the result at once.
    return d.findChild<QLineEdit*>(QStringLiteral("lineEdit_value"));
}

void typeValue(QDialog& d, const QString& text)
{
    QLineEdit* edit = valueField(d);
    edit->setFocus();
    // Selecting everything first makes the typed keys replace the text the dialog starts with.
    // Without it "1.2" would be mixed into "0.50" and the tests would read another number.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void clickButton(QDialog& d, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which),
                      Qt::LeftButton);
}

} // namespace

class TestDialogInputValue : public QObject
{
    Q_OBJECT

private slots:
    void showsInTheLengthUnit();
    void answersInCentimetres_data();
    void answersInCentimetres();
    void refusedInputKeepsItOpen_data();
    void refusedInputKeepsItOpen();
    void cancelKeepsTheStartValue();
};

void TestDialogInputValue::showsInTheLengthUnit()
{
    MainWindow w;
    w.impostaUnitaMisura(MyFormatter::kmetri, 2, MyFormatter::kmetri, 2);
    // The start value is passed in centimetres whatever the display unit: with metres and two
    // decimals 50 has to read 0.50, while getvalue() still answers 50.
    DialogInputValue d(&w, QStringLiteral("Raggio Raccordo"), 50);
    QCOMPARE(valueField(d)->text(), QStringLiteral("0.50"));
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("label_title"))->text(), QStringLiteral("Raggio Raccordo"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Input Value"));
    QCOMPARE(d.getvalue(), 50.0);
}

void TestDialogInputValue::answersInCentimetres_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("cm");
    QTest::newRow("1.2 m") << "1.2" << 120.0;
    // The field takes an arithmetic expression: 2*0.5 gives 1 m, which is answered as 100 cm.
    QTest::newRow("expression") << "2*0.5" << 100.0;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("negative") << "-0.3" << -30.0;
}

void TestDialogInputValue::answersInCentimetres()
{
    QFETCH(QString, typed);
    QFETCH(double, cm);
    MainWindow w;
    w.impostaUnitaMisura(MyFormatter::kmetri, 2, MyFormatter::kmetri, 2);
    DialogInputValue d(&w, QStringLiteral("Raggio Raccordo"), 50);
    d.show();
    typeValue(d, typed);
    // The record has to exist before Return is pressed, since it is there to catch what that key
    // press brings up. An empty list means the value was taken without a message.
    MessageRecord record;
    QTest::keyClick(valueField(d), Qt::Key_Return);
    QCOMPARE(record.texts(), QStringList());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.isVisible());
    // The tolerance absorbs the rounding of the conversion from metres, as 1.2 has no exact binary
    // form.
    QVERIFY(qAbs(d.getvalue() - cm) < 1e-9);
}

void TestDialogInputValue::refusedInputKeepsItOpen_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters") << "abc"
                             << "errore espressione algebrica";
    // 1e120 is a well-formed number, so it must pass as an expression and be stopped by its size,
    // with a message of its own.
    QTest::newRow("too large") << "1e120"
                               << "Valore troppo grande";
}

void TestDialogInputValue::refusedInputKeepsItOpen()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    MainWindow w;
    w.impostaUnitaMisura(MyFormatter::kmetri, 2, MyFormatter::kmetri, 2);
    DialogInputValue d(&w, QStringLiteral("Raggio Raccordo"), 50);
    d.show();
    typeValue(d, typed);
    MessageRecord record;
    clickButton(d, QDialogButtonBox::Ok);
    QCOMPARE(record.messages.size(), 1);
    QCOMPARE(record.messages.first().text, message);
    QVERIFY(d.isVisible());
    // The refused text must not reach the answer: the value is still the 50 the dialog was opened
    // with.
    QCOMPARE(d.getvalue(), 50.0);
    // A valid value afterwards is taken.
    typeValue(d, QStringLiteral("0.75"));
    clickButton(d, QDialogButtonBox::Ok);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.getvalue(), 75.0);
}

void TestDialogInputValue::cancelKeepsTheStartValue()
{
    // No unit is set here because none matters: whatever 7 would convert to, Cancel must leave the
    // starting 50.
    MainWindow w;
    DialogInputValue d(&w, QStringLiteral("Raggio Raccordo"), 50);
    d.show();
    typeValue(d, QStringLiteral("7"));
    clickButton(d, QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(d.getvalue(), 50.0);
}

VELTOCAD_TEST_MAIN(TestDialogInputValue)
#include "tst_dialoginputvalue.moc"
