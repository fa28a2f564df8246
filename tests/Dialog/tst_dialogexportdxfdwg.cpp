// The export options dialog: where it opens, which formats can be chosen
// and what it answers.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QtTest>

#include "Dialog/dialogexportdxfdwg.h"
#include "testenvironment.h"

namespace {
// Both the type and the objectName have to match the form, or findChild gives null, so renaming a
// widget in the dialog means changing the string here too.
template <class T>
T* w(QDialog& d, const char* name)
{
    return d.findChild<T*>(QLatin1String(name));
}

QStringList voci(QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// The order counts as much as the names: voci() lists entries by index, and getVersione() answers
// with that index, so ACAD2007 is 5.
const QStringList kVersioni = {"ACAD12", "ACAD13", "ACAD14", "ACAD2000", "ACAD2004",
                               "ACAD2007", "ACAD2010", "ACAD2014", "ACAD2018"};
} // namespace

class TestDialogExportDxfDwg : public QObject
{
    Q_OBJECT

private slots:
    void aperturaPiano();
    void aperturaModello3D();
    void formatiNonScrivibili();
    void cambioFormato();
    void accettaSubito();
    void annulla();
};

void TestDialogExportDxfDwg::aperturaPiano()
{
    DialogExportDxfDwg d(nullptr, false);
    QCOMPARE(d.windowTitle(), QStringLiteral("Esporta DWG/DXF/DWF"));
    QCOMPARE(w<QComboBox>(d, "comboBox_Tipo")->currentText(), QStringLiteral("Dxf"));
    QCOMPARE(voci(w<QComboBox>(d, "comboBox_Tipo")), QStringList({"Dwg", "Dxf", "Dxb", "Dwf"}));
    QCOMPARE(voci(w<QComboBox>(d, "comboBox_Versione")), kVersioni);
    QCOMPARE(w<QComboBox>(d, "comboBox_Versione")->currentText(), QStringLiteral("ACAD2007"));
    QCOMPARE(w<QComboBox>(d, "comboBox_tipo_img")->currentText(), QStringLiteral("png"));
    QCOMPARE(w<QStackedWidget>(d, "stackedWidget")->currentIndex(), 0);
    // The dialog is never shown here, so isVisible() would be false for every widget; isHidden()
    // tells only whether this box was hidden on purpose.
    QVERIFY(!w<QGroupBox>(d, "groupBox_img_format")->isHidden());
}

void TestDialogExportDxfDwg::aperturaModello3D()
{
    DialogExportDxfDwg d(nullptr, true);
    QCOMPARE(w<QStackedWidget>(d, "stackedWidget")->currentIndex(), 1);
    QVERIFY(w<QRadioButton>(d, "radioButton_poligoni3d")->isChecked());
    QVERIFY(!d.getSplitFace());
    // getSplitFace() follows the radio button at once; the dialog need not be accepted for its
    // answer to change.
    w<QRadioButton>(d, "radioButton_splitFace")->click();
    QVERIFY(d.getSplitFace());
}

// DWG and DWF keep their places, so the numbers stay, but cannot be picked.
void TestDialogExportDxfDwg::formatiNonScrivibili()
{
    DialogExportDxfDwg d(nullptr, false);
    QComboBox* tipo = w<QComboBox>(d, "comboBox_Tipo");
    // The enabled state belongs to the items of the combo box's model, so it is read there and not
    // from the widget.
    auto* model = qobject_cast<QStandardItemModel*>(tipo->model());
    QVERIFY(model);
    QVERIFY(!model->item(0)->isEnabled());
    QVERIFY(model->item(1)->isEnabled());
    QVERIFY(model->item(2)->isEnabled());
    QVERIFY(!model->item(3)->isEnabled());
    QVERIFY(!tipo->itemData(0, Qt::ToolTipRole).toString().isEmpty());
    QVERIFY(!tipo->itemData(3, Qt::ToolTipRole).toString().isEmpty());
    // The keys walk past them.
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    tipo->setFocus();
    // The walk starts on Dxf, 1. Down goes to 2, and a second Down stays there because 3 is
    // disabled; Up returns to 1, and a second Up stays because 0 is disabled.
    QTest::keyClick(tipo, Qt::Key_Down);
    QCOMPARE(d.getTipo(), 2);
    QTest::keyClick(tipo, Qt::Key_Down);
    QCOMPARE(d.getTipo(), 2);
    QTest::keyClick(tipo, Qt::Key_Up);
    QTest::keyClick(tipo, Qt::Key_Up);
    QCOMPARE(d.getTipo(), 1);
}

void TestDialogExportDxfDwg::cambioFormato()
{
    DialogExportDxfDwg d(nullptr, false);
    QComboBox* tipo = w<QComboBox>(d, "comboBox_Tipo");
    QComboBox* versione = w<QComboBox>(d, "comboBox_Versione");
    // Setting the index from code ignores the disabled state, so the Dwf branch can still be
    // reached and its own version list checked.
    tipo->setCurrentIndex(3);
    QCOMPARE(voci(versione), QStringList({"v6.0", "Xps"}));
    QCOMPARE(d.getVersione(), 0);
    QVERIFY(w<QGroupBox>(d, "groupBox_img_format")->isHidden());
    // Coming back from Dwf refills the version list and lands on its first entry, ACAD12, not on
    // the ACAD2007 shown at opening.
    tipo->setCurrentIndex(2);
    QCOMPARE(voci(versione), kVersioni);
    QCOMPARE(versione->currentText(), QStringLiteral("ACAD12"));
    QVERIFY(!w<QGroupBox>(d, "groupBox_img_format")->isHidden());
    QCOMPARE(d.getTipo(), 2);
}

void TestDialogExportDxfDwg::accettaSubito()
{
    DialogExportDxfDwg d(nullptr, false);
    d.show();
    // There is no exec() here: click() runs the dialog's slots before it returns, so the result
    // can be read on the next line.
    w<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.getTipo(), 1);
    QCOMPARE(d.getVersione(), 5);
    QCOMPARE(d.getTipoImg(), QStringLiteral("png"));
    QVERIFY(!d.getSplitFace());
}

void TestDialogExportDxfDwg::annulla()
{
    DialogExportDxfDwg d(nullptr, false);
    d.show();
    w<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

VELTOCAD_TEST_MAIN(TestDialogExportDxfDwg)
#include "tst_dialogexportdxfdwg.moc"
