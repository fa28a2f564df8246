// The options of a 3D model import: its defaults and what each unit means.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QtTest>

#include "Dialog/dialogimport3dmodel.h"

#include "testenvironment.h"

// Makes the 3D import options dialog without showing it, sets its widgets from code and reads the
// answers straight from the getters, with no OK in between. The row of the unit box decides the
// conversion factor, which is the number of centimetres in one unit. Each test makes its own
// dialog, so the opening values hold at the start of every one.
class TestDialogImport3DModel : public QObject
{
    Q_OBJECT

private slots:
    void predefiniti();
    void unita_data();
    void unita();
    void scelte();
};

void TestDialogImport3DModel::predefiniti()
{
    DialogImport3DModel d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Importa Modello 3D"));
    QCOMPARE(d.size(), QSize(392, 183));
    auto* um = d.findChild<QComboBox*>(QStringLiteral("comboBox_UM"));
    auto* asse = d.findChild<QComboBox*>(QStringLiteral("comboBox_asse_verticale"));
    QVERIFY(um && asse);
    QCOMPARE(um->count(), 7);
    QCOMPARE(um->currentText(), QStringLiteral("Metri (m)"));
    QCOMPARE(asse->count(), 3);
    QCOMPARE(asse->currentText(), QStringLiteral("Z"));
    QCOMPARE(d.getFatConv(), 100.0);
    // The axis is answered as the row of its box, so 2 stands for the Z shown above.
    QCOMPARE(d.getAsseVerticale(), 2);
    QVERIFY(!d.getSmussaBordi());
    QVERIFY(d.getOttimizza());
    auto* buttons = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

// The row number is what the dialog works with, and the text beside it guards the order: a unit
// moved in the list fails by name, not only by factor. A model 2 m long becomes 2 * 100 = 200.
void TestDialogImport3DModel::unita_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<double>("fattore");
    QTest::newRow("mm") << 0 << QStringLiteral("Millimetri (mm)") << 0.1;
    QTest::newRow("cm") << 1 << QStringLiteral("Centimetri (cm)") << 1.0;
    QTest::newRow("m") << 2 << QStringLiteral("Metri (m)") << 100.0;
    QTest::newRow("km") << 3 << QStringLiteral("Chilometri (km)") << 100000.0;
    QTest::newRow("inch") << 4 << QStringLiteral("Pollici (\")") << 2.54;
    QTest::newRow("feet") << 5 << QStringLiteral("Piedi (')") << 30.48;
    // Fractional feet keep the formatter's initial factor: centimetres.
    QTest::newRow("fractional feet") << 6 << QStringLiteral("Piedi Frazionari") << 1.0;
}

void TestDialogImport3DModel::unita()
{
    QFETCH(int, indice);
    QFETCH(QString, testo);
    QFETCH(double, fattore);
    DialogImport3DModel d;
    auto* um = d.findChild<QComboBox*>(QStringLiteral("comboBox_UM"));
    um->setCurrentIndex(indice);
    QCOMPARE(um->currentText(), testo);
    // The tolerance is relative because the factors run from 0.1 to 100000: it allows 0.1 for
    // kilometres but only 1e-7 for millimetres.
    QVERIFY2(std::abs(d.getFatConv() - fattore) < fattore * 1e-6, qPrintable(QString::number(d.getFatConv(), 'g', 12)));
}

void TestDialogImport3DModel::scelte()
{
    DialogImport3DModel d;
    // Each value set here differs from the opening one (axis 2 to 0, one box on, the other off),
    // so a getter that gave a fixed answer would fail.
    d.findChild<QComboBox*>(QStringLiteral("comboBox_asse_verticale"))->setCurrentIndex(0);
    d.findChild<QCheckBox*>(QStringLiteral("checkBox_smussaBordi"))->setChecked(true);
    d.findChild<QCheckBox*>(QStringLiteral("checkBox_ottimizza"))->setChecked(false);
    QCOMPARE(d.getAsseVerticale(), 0);
    QVERIFY(d.getSmussaBordi());
    QVERIFY(!d.getOttimizza());
    // A new dialog remembers nothing.
    DialogImport3DModel nuovo;
    QCOMPARE(nuovo.getAsseVerticale(), 2);
    QVERIFY(!nuovo.getSmussaBordi());
}

VELTOCAD_TEST_MAIN(TestDialogImport3DModel)
#include "tst_dialogimport3dmodel.moc"
