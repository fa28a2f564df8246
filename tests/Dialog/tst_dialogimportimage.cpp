// The resolution and scale dialog of pictures: what it offers, the pixels
// and memory it announces with the window's separator, and the checks of OK.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "Dialog/dialogimportimage.h"
#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "messagerecord.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// Gives null when no combo box has that object name, and the callers use the result at once, so
// the names must match those in the dialog's form.
QComboBox* campo(QDialog& d, const char* name)
{
    return d.findChild<QComboBox*>(QLatin1String(name));
}

// click() works on the button itself and returns when its handlers are done, so the result can be
// read straight after; it needs no mouse position or exposed window.
void clickOk(QDialog& d)
{
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

} // namespace

class TestDialogImportImage : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture.begin();
        // The separator belongs to the window's formatter and pixels() overwrites it, so it is
        // saved before each row.
        m_separatore = m_fixture.window()->FormatCoefficienti()->separatoreDecimale;
    }
    void cleanup()
    {
        // Put back before the fixture ends, because the window is reached through the fixture.
        // QtTest calls cleanup after a failed check too, so a failing row does not pass its
        // separator on.
        m_fixture.window()->FormatCoefficienti()->separatoreDecimale = m_separatore;
        m_fixture.end();
    }

    void offered_data();
    void offered();
    void pixels_data();
    void pixels();
    void okChecks_data();
    void okChecks();

private:
    FloorFixture m_fixture{true};
    QChar m_separatore;
};

// Resolutions from 1 to 99999 are offered as whole numbers, 299.7 becoming 300; the values
// outside, 0, -150 and 100000, fall back to 72.
void TestDialogImportImage::offered_data()
{
    QTest::addColumn<double>("res");
    QTest::addColumn<QString>("shown");
    QTest::newRow("150") << 150.0 << "150";
    QTest::newRow("fraction rounded") << 299.7 << "300";
    QTest::newRow("lowest") << 1.0 << "1";
    QTest::newRow("highest") << 99999.0 << "99999";
    QTest::newRow("unreadable file") << 0.0 << "72";
    QTest::newRow("beyond") << 100000.0 << "72";
    QTest::newRow("negative") << -150.0 << "72";
}

void TestDialogImportImage::offered()
{
    QFETCH(double, res);
    QFETCH(QString, shown);
    MainWindow* w = m_fixture.window();
    DialogImportImage d(w, res, 200);
    QCOMPARE(d.windowTitle(), QStringLiteral("Importa immagine"));
    QCOMPARE(campo(d, "comboBox_risoluzione")->currentText(), shown);
    QCOMPARE(campo(d, "comboBox_scala_rif")->currentText(), QStringLiteral("200"));
    // Accepted as offered.
    d.show();
    clickOk(d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The answer is the number shown and not the one passed in: for 299.7 the dialog gives back
    // 300.
    QCOMPARE(d.getRes(), shown.toDouble());
    QCOMPARE(d.getScalaRef(), 200.0);
}

void TestDialogImportImage::pixels_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("res");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("shown"); // empty: the group is hidden
    // At 1:100, 2000 x 1000 cm become 20 x 10 cm on paper; 20 / 2.54 * 150 = 1181.1 and 10 / 2.54
    // * 150 = 590.6, shown as 1181 x 591. The memory is 4 bytes a pixel over 1048576, taken from
    // the unrounded sides: with 1181 x 591 it would come to 2.6626 and not 2.6608.
    QTest::newRow("20 x 10 m at 150 dpi and 1:100, comma")
        << 2000.0 << 1000.0 << "150" << "100" << QChar(QLatin1Char(',')) << "1181 x 591 (2,6608 MB)";
    QTest::newRow("the same with a dot")
        << 2000.0 << 1000.0 << "150" << "100" << QChar(QLatin1Char('.')) << "1181 x 591 (2.6608 MB)";
    // 254 / 50 = 5.08 cm, or 2 inches, gives 600 pixels at 300 dpi, and half of it gives 300; 600
    // * 300 * 4 / 1048576 = 0.6866.
    QTest::newRow("typed 300 dpi at 1:50")
        << 254.0 << 127.0 << "300" << "50" << QChar(QLatin1Char('.')) << "600 x 300 (0.6866 MB)";
    // The width is known here, so the group stays visible and only its label is empty.
    QTest::newRow("no number typed") << 254.0 << 127.0 << "" << "100" << QChar(QLatin1Char('.')) << "";
    QTest::newRow("no width") << 0.0 << 0.0 << "150" << "100" << QChar(QLatin1Char(',')) << QString();
}

void TestDialogImportImage::pixels()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QString, res);
    QFETCH(QString, scale);
    QFETCH(QChar, separator);
    QFETCH(QString, shown);
    MainWindow* w = m_fixture.window();
    // Set before the dialog is built, so that a text written by the constructor already uses it.
    w->FormatCoefficienti()->separatoreDecimale = separator;
    DialogImportImage d(w, 150, 100, width, height);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // No button is pressed in this test: the label has to follow the edited text by itself.
    campo(d, "comboBox_risoluzione")->setEditText(res);
    campo(d, "comboBox_scala_rif")->setEditText(scale);
    auto* group = d.findChild<QGroupBox*>(QStringLiteral("groupBox"));
    // A child counts as visible only when its window is shown, so this check needs the show()
    // above even for the rows that expect the group.
    QCOMPARE(group->isVisible(), width != 0);
    if (width != 0)
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("label_width"))->text(), shown);
}

void TestDialogImportImage::okChecks_data()
{
    QTest::addColumn<QString>("res");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<QString>("focus");   // the field given back
    QTest::newRow("accepted") << "300" << "50" << QString() << QString();
    QTest::newRow("0 dpi") << "0" << "100" << "Valore troppo piccolo"
                           << "comboBox_risoluzione";
    QTest::newRow("no dpi") << "abc" << "100" << "errore espressione algebrica"
                            << "comboBox_risoluzione";
    // A zero scale made a picture of no size, a negative one a mirror.
    QTest::newRow("scale 0") << "150" << "0" << "Valore troppo piccolo"
                             << "comboBox_scala_rif";
    QTest::newRow("scale negative") << "150" << "-100" << "Valore troppo piccolo"
                                    << "comboBox_scala_rif";
    // Both fields are bad here: a single message comes, and the focus tells that the scale was the
    // one looked at.
    QTest::newRow("scale checked first") << "0" << "0" << "Valore troppo piccolo"
                                         << "comboBox_scala_rif";
}

void TestDialogImportImage::okChecks()
{
    QFETCH(QString, res);
    QFETCH(QString, scale);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    DialogImportImage d(m_fixture.window(), 150, 100, 254, 127);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    campo(d, "comboBox_risoluzione")->setEditText(res);
    campo(d, "comboBox_scala_rif")->setEditText(scale);
    // Made after the fields are filled, just before OK, so that what it holds comes from the
    // click.
    MessageRecord record;
    clickOk(d);
    if (message.isEmpty()) {
        QCOMPARE(record.messages.size(), 0);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.getRes(), res.toDouble());
        QCOMPARE(d.getScalaRef(), scale.toDouble());
        return;
    }
    QCOMPARE(record.messages.size(), 1);
    QCOMPARE(record.messages.first().text, message);
    QVERIFY(d.isVisible());
    // Rejected is 0, the value a dialog's result has until it is closed; with the visibility check
    // above it means still open, not cancelled.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // What OK refused is not answered.
    QCOMPARE(d.getRes(), 150.0);
    // 150 and 100 are the values the dialog was built with, so neither refused text has reached
    // the getters, not even the field that was good.
    QCOMPARE(d.getScalaRef(), 100.0);
    // In an editable combo box the keyboard focus sits on the inner line edit, so that is the
    // widget to ask.
    QVERIFY(campo(d, focus.toLatin1().constData())->lineEdit()->hasFocus());
}

VELTOCAD_TEST_MAIN(TestDialogImportImage)
#include "tst_dialogimportimage.moc"
