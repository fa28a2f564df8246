// The progress box of a sheet being recorded: its meter's text and the busy
// indicator.
#include <QLabel>
#include <QProgressBar>
#include <QtTest>

#include "print/dialogstostampando.h"

class TestDialogStoStampando : public QObject
{
    Q_OBJECT

private slots:
    void meter_data();
    void meter();
    void busy();
};

void TestDialogStoStampando::meter_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    // -1 means the setter is not called, so this row shows the meter as built: value 0 out of 10.
    QTest::newRow("new") << -1 << -1 << "0/10";
    QTest::newRow("2 of 3") << 3 << 2 << "2/3";
}

void TestDialogStoStampando::meter()
{
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QString, shown);
    DialogStoStampando dialog;
    if (maximum >= 0)
        dialog.setMeterMax(maximum);
    if (value >= 0)
        dialog.setMeterValue(value);
    // The text goes to label_2 only; the fixed heading in label must stay as it was.
    dialog.setTesto(QStringLiteral("Piano terra"));
    auto* bar = dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    QCOMPARE(bar->text(), shown);
    QVERIFY(bar->isTextVisible());
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_2"))->text(), QStringLiteral("Piano terra"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Preparazione tavola ..."));
}

void TestDialogStoStampando::busy()
{
    DialogStoStampando dialog;
    dialog.setUndefprogressBar();
    auto* bar = dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    // A range from 0 to 0 is how QProgressBar is told to show a busy indicator instead of
    // progress.
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 0);
    QVERIFY(!bar->isTextVisible());
    // Busy mode hides the text, but does not lock it: the caller can turn it on again afterwards.
    dialog.setTextVisible(true);
    QVERIFY(bar->isTextVisible());
}

QTEST_MAIN(TestDialogStoStampando)
#include "tst_dialogstostampando.moc"
