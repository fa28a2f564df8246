// The options of a PDF page placed as a picture: what the dialog offers,
// what OK answers, and the resolutions and scales it refuses while it stays
// open.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "Dialog/dialogimportpdf.h"
#include "app/mainwindow.h"
#include "messagerecord.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// The name must be that of a combo box in the form: a wrong one gives null, which the callers use
// without a check.
QComboBox* campo(QDialog& d, const char* name)
{
    return d.findChild<QComboBox*>(QLatin1String(name));
}

} // namespace

// The fixture is begun and ended around every data row, so each dialog gets its window from a
// fresh begin() and no row relies on an earlier one.
class TestDialogImportPdf : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fixture.begin(); }
    void cleanup() { m_fixture.end(); }

    void offered()
    {
        DialogImportPdf d(m_fixture.window(), 150, 100, 1);
        QCOMPARE(d.windowTitle(), QStringLiteral("Importa Pdf"));
        QCOMPARE(campo(d, "comboBox_risoluzione")->currentText(), QStringLiteral("150"));
        QCOMPARE(campo(d, "comboBox_scala_rif")->currentText(), QStringLiteral("100"));
        // The fifth resolution is the empty one.
        QCOMPARE(campo(d, "comboBox_risoluzione")->count(), 5);
        // Entries count from 0, so index 4 is the fifth. Choosing it leaves the resolution without
        // a number, a case that ok() covers by typing an empty text.
        QCOMPARE(campo(d, "comboBox_risoluzione")->itemText(4), QString());
        auto* page = d.findChild<QSpinBox*>(QStringLiteral("spinBox"));
        QCOMPARE(page->value(), 1);
        QCOMPARE(page->minimum(), 1);
        QCOMPARE(page->maximum(), 9999);
        QVERIFY(!d.findChild<QCheckBox*>(QStringLiteral("checkBox_background"))->isChecked());
    }

    void ok_data()
    {
        QTest::addColumn<QString>("res");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<QString>("focus");
        QTest::newRow("300 dpi at 1:50") << "300" << "50" << QString() << QString();
        // 65535, the largest unsigned 16-bit number, is still accepted; the 70000 row lies above
        // the limit and must be refused, not cut down to fit.
        QTest::newRow("highest") << "65535" << "100" << QString() << QString();
        // The empty fifth item divided by zero.
        QTest::newRow("empty resolution") << "" << "100" << "Valore troppo piccolo"
                                          << "comboBox_risoluzione";
        QTest::newRow("0 dpi") << "0" << "100" << "Valore troppo piccolo"
                               << "comboBox_risoluzione";
        QTest::newRow("70000 dpi") << "70000" << "100" << "Valore troppo grande"
                                   << "comboBox_risoluzione";
        // Only whole resolutions pass here: 150.5 is refused and not rounded. Its message is the
        // bare word, and the test compares the full text, so a longer one would fail.
        QTest::newRow("fraction") << "150.5" << "100" << "errore"
                                  << "comboBox_risoluzione";
        QTest::newRow("scale 0") << "150" << "0" << "Valore troppo piccolo"
                                 << "comboBox_scala_rif";
        QTest::newRow("no scale") << "150" << "cento" << "errore espressione algebrica"
                                  << "comboBox_scala_rif";
    }
    void ok()
    {
        QFETCH(QString, res);
        QFETCH(QString, scale);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        DialogImportPdf d(m_fixture.window(), 150, 100, 1);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        campo(d, "comboBox_risoluzione")->setEditText(res);
        campo(d, "comboBox_scala_rif")->setEditText(scale);
        // Page 3 and the ticked box differ from the opening state, page 1 and unticked, so the
        // getters can only give them by reading the controls.
        d.findChild<QSpinBox*>(QStringLiteral("spinBox"))->setValue(3);
        d.findChild<QCheckBox*>(QStringLiteral("checkBox_background"))->setChecked(true);
        // Starts recording after the fields are set, so the count below concerns OK alone.
        MessageRecord record;
        d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        if (message.isEmpty()) {
            QCOMPARE(record.messages.size(), 0);
            QCOMPARE(d.result(), int(QDialog::Accepted));
            // QCOMPARE wants the same type on both sides, hence the casts; toInt also suits the
            // rows accepted, whose resolutions are all whole.
            QCOMPARE(int(d.getRes()), res.toInt());
            QCOMPARE(d.getScalaRef(), scale.toDouble());
            QCOMPARE(int(d.getNumPag()), 3);
            QVERIFY(d.getBackground());
            return;
        }
        QCOMPARE(record.messages.size(), 1);
        QCOMPARE(record.messages.first().text, message);
        QVERIFY(d.isVisible());
        // After a refusal the resolution reads 0, not the 150 the dialog was opened with, even in
        // the rows where only the scale was bad.
        QCOMPARE(int(d.getRes()), 0);
        // The focus column names the offending field: the rows with a bad scale must leave the
        // resolution alone and send the user to the scale.
        QVERIFY(campo(d, focus.toLatin1().constData())->lineEdit()->hasFocus());
    }

private:
    FloorFixture m_fixture{true};
};

VELTOCAD_TEST_MAIN(TestDialogImportPdf)
#include "tst_dialogimportpdf.moc"
