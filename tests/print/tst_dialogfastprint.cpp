// The direct-print confirmation: its title, size, the three values it is
// given in their labels, and OK and Cancel as its result.
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "print/dialogfastprint.h"

class TestDialogFastPrint : public QObject
{
    Q_OBJECT

private slots:
    void showsWhatWillBeUsed();
    void buttons_data();
    void buttons();
};

void TestDialogFastPrint::showsWhatWillBeUsed()
{
    // The three texts differ from one another, so a value shown in the wrong label would be
    // noticed.
    DialogFastPrint dialog(nullptr, QStringLiteral("Ufficio"), QStringLiteral("A4"), QStringLiteral("Verticale"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Stampa diretta"));
    QCOMPARE(dialog.size(), QSize(265, 150));
    // The labels are found by object name; renaming one in the dialog needs the same change here,
    // since findChild returns null for an unknown name.
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_namePrinter"))->text(), QStringLiteral("Ufficio"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_namePage"))->text(), QStringLiteral("A4"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_namePrinter_Orientation"))->text(),
             QStringLiteral("Verticale"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Stampante:"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_2"))->text(), QStringLiteral("Foglio:"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_3"))->text(), QStringLiteral("Orientamento:"));
}

void TestDialogFastPrint::buttons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    // Buttons and results travel through the table as plain int, and the test casts the button
    // back to its enum.
    QTest::newRow("OK") << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
}

void TestDialogFastPrint::buttons()
{
    QFETCH(int, button);
    QFETCH(int, result);
    DialogFastPrint dialog(nullptr, QString(), QString(), QString());
    // A new dialog's result is already 0, the value of Rejected, so Cancel would pass even if its
    // button did nothing. -1 is neither Accepted nor Rejected.
    dialog.setResult(-1);
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // click() works on a dialog that was never shown and runs the connected slots before
    // returning, so the result can be read straight away.
    box->button(QDialogButtonBox::StandardButton(button))->click();
    QCOMPARE(dialog.result(), result);
}

QTEST_MAIN(TestDialogFastPrint)
#include "tst_dialogfastprint.moc"
