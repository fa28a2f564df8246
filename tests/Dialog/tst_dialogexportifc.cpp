// The IFC export's schema dialog: the choices it shows and what each answers.
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "Dialog/dialogexportifc.h"
#include "testenvironment.h"

// Shows the IFC schema dialog without exec(), drives it with mouse events and compares its
// buttons, getVersion() and result() with fixed values. One test looks at the dialog as it opens;
// the other runs once for each row of its data function. Every run makes a new dialog, so no
// choice carries over to the next.
class TestDialogExportIfc : public QObject
{
    Q_OBJECT

private slots:
    void shownChoices();
    void choiceAnswers_data();
    void choiceAnswers();
};

void TestDialogExportIfc::shownChoices()
{
    DialogExportIFC dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Esporta IFC"));
    QCOMPARE(dialog.findChild<QGroupBox*>()->title(), QStringLiteral("Versione"));
    QStringList shown;
    QString checked;
    // A hidden button is left out of shown but would still be caught by checked. The labels are
    // compared in child order, and the space after "Ifc2x3" is part of the text.
    for (QRadioButton* b : dialog.findChildren<QRadioButton*>()) {
        if (b->isVisible())
            shown.append(b->text());
        if (b->isChecked())
            checked = b->text();
    }
    QCOMPARE(shown, QStringList({"Ifc2x3 ", "Ifc4", "Ifc4x3"}));
    QCOMPARE(checked, QStringLiteral("Ifc4"));
    QCOMPARE(dialog.getVersion(), 1);
}

void TestDialogExportIfc::choiceAnswers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("result");
    QTest::newRow("Ifc2x3") << "radioButton_version1" << true << 0 << int(QDialog::Accepted);
    QTest::newRow("Ifc4") << "radioButton_version2" << true << 1 << int(QDialog::Accepted);
    QTest::newRow("Ifc4x3") << "radioButton_version3" << true << 2 << int(QDialog::Accepted);
    // Cancel does not put the choice back: getVersion() still gives 2, so only result() tells a
    // caller that the user declined.
    QTest::newRow("cancelled") << "radioButton_version3" << false << 2 << int(QDialog::Rejected);
}

void TestDialogExportIfc::choiceAnswers()
{
    QFETCH(QString, button);
    QFETCH(bool, ok);
    QFETCH(int, version);
    QFETCH(int, result);
    DialogExportIFC dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QRadioButton* choice = dialog.findChild<QRadioButton*>(button);
    // A radio button reacts on its indicator and label, not over its whole width, so the click
    // goes near the left edge instead of the centre.
    QTest::mouseClick(choice, Qt::LeftButton, Qt::NoModifier, QPoint(8, choice->height() / 2));
    QVERIFY(choice->isChecked());
    auto* box = dialog.findChild<QDialogButtonBox*>();
    QTest::mouseClick(box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(dialog.result(), result);
    QCOMPARE(dialog.getVersion(), version);
}

VELTOCAD_TEST_MAIN(TestDialogExportIfc)
#include "tst_dialogexportifc.moc"
