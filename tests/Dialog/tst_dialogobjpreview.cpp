// The library-object preview box: its defaults and what each answer gives.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "Dialog/dialogobjpreview.h"
#include "modalwatch.h"

class TestDialogObjPreview : public QObject
{
    Q_OBJECT

private slots:
    void startsOnThePlanWithTransparentBackground();
    void answers_data();
    void answers();
};

void TestDialogObjPreview::startsOnThePlanWithTransparentBackground()
{
    DialogObjPreview d;
    QCOMPARE(d.findChild<QGroupBox*>(QStringLiteral("groupBox"))->title(),
             QStringLiteral("Scegli l'anteprima per l'oggetto:"));
    // Return presses a dialog's default button, so this flag is what makes the Return row of
    // answers() expect the plan.
    QVERIFY(d.findChild<QPushButton*>(QStringLiteral("pushButton_pianta"))->isDefault());
    QVERIFY(!d.findChild<QPushButton*>(QStringLiteral("pushButton_3d"))->isDefault());
    QVERIFY(!d.findChild<QPushButton*>(QStringLiteral("pushButton_vr"))->isDefault());
    QVERIFY(d.isTrasparent());
}

void TestDialogObjPreview::answers_data()
{
    QTest::addColumn<QString>("button"); // empty: Return
    QTest::addColumn<bool>("untick");
    QTest::addColumn<int>("result");
    // The result code is the chosen view, not acceptance or refusal: the plan's 0 and the 3D
    // view's 1 have the same values as QDialog::Rejected and QDialog::Accepted.
    QTest::newRow("Return") << QString() << false << 0;
    QTest::newRow("Pianta") << "pushButton_pianta" << true << 0;
    QTest::newRow("Vista 3D") << "pushButton_3d" << false << 1;
    QTest::newRow("Vista Vettoriale") << "pushButton_vr" << true << 2;
}

void TestDialogObjPreview::answers()
{
    QFETCH(QString, button);
    QFETCH(bool, untick);
    QFETCH(int, result);
    DialogObjPreview d;
    // exec() does not return until the dialog closes, so the actions must be set up beforehand and
    // run while it is shown.
    ModalWatch watch(DialogObjPreview::staticMetaObject, [&](QDialog* shown) {
        auto* box = shown->findChild<QCheckBox*>(QStringLiteral("checkBox_isBackgroundTransparent"));
        if (untick)
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
        if (button.isEmpty())
            QTest::keyClick(shown, Qt::Key_Return);
        else
            QTest::mouseClick(shown->findChild<QPushButton*>(button), Qt::LeftButton);
    });
    QCOMPARE(d.exec(), result);
    QVERIFY(watch.shown() == 1);
    // The tick is read after the dialog has closed and must survive whichever button closed it.
    QCOMPARE(d.isTrasparent(), !untick);
}

QTEST_MAIN(TestDialogObjPreview)
#include "tst_dialogobjpreview.moc"
