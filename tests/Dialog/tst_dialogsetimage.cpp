// The image-size dialog: what it opens with, how the real, print and pixel
// sizes follow one another, that a refused value keeps it open, and what
// accepting stores.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Dialog/dialogsetimage.h"
#include "core/myformatter.h"
#include "elements/cameraitem.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "testenvironment.h"

namespace {

// Looks a field up by its object name and gives null if there is none, so the names used in the
// tests must be those of the form.
QLineEdit* campo(QDialog& d, const char* name)
{
    return d.findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Typed as a user does, then the field left with Tab.
void scrivi(QDialog& d, const char* name, const QString& text)
{
    QLineEdit* edit = campo(d, name);
    // Keyboard focus needs an active window, and leaving the field is what finishes the edit.
    QApplication::setActiveWindow(&d);
    edit->setFocus();
    // The field already holds a number; with all of it selected, the typed text replaces it
    // instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);

}

// Shown and active, so that leaving a field with Tab finishes its edit.
void mostra(QDialog& d)
{
    d.show();
    QApplication::setActiveWindow(&d);
    // A failure here returns from this helper alone, so the calling test is marked failed but
    // still runs on.
    QVERIFY(QTest::qWaitForWindowActive(&d));
}

// Clicks OK with the mouse. The dialog should be shown first, as every caller does through mostra.
void premiOk(QDialog& d)
{
    QTest::mouseClick(d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}

} // namespace

class TestDialogSetImage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void opensFromTheDefaults_data();
    void opensFromTheDefaults();
    void pixelsGiveTheRealSize();
    void resolutionComboScalesThePixels();
    void linkedPrintSizesKeepTheirRatio();
    void printScaleChangesOnlyThePrint();
    void refusedValueKeepsItOpen();
    void acceptStoresTheValues();

private:
    // A new window for each test, since the tests change its camera. It is passed to the dialogs
    // as a plain pointer and must outlive them; they are locals of the tests, so it does.
    std::unique_ptr<MainWindow> m_w;
    // The settings that an accepted dialog writes to. They are reset in init, so a test can tell
    // stored values from the defaults of 20.0 and 2000.
    ImpostazioniImmagine m_impostazioni;
};

void TestDialogSetImage::init()
{
    m_w = std::make_unique<MainWindow>();
    // Centimetres with two decimals and a scale of 1:100 are fixed here because the typed values
    // and the expected texts depend on them.
    m_w->impostaUnitaMisura(MyFormatter::kcentimetri, 2, MyFormatter::kcentimetri, 2);
    m_w->gPOF.scalaNaturale = 100;
    m_impostazioni = ImpostazioniImmagine();
}

// The pixel heights follow from the print height at 150 dpi. In perspective 30 / 2.54 x 150 =
// 1771.65, cut to 1771. In axonometry 2000 / 1.5 = 1333.33 real, 13.33 in print, and so 787.4, cut
// to 787.
void TestDialogSetImage::opensFromTheDefaults_data()
{
    QTest::addColumn<int>("proiezione");
    QTest::addColumn<double>("realeX");
    QTest::addColumn<double>("realeY");
    QTest::addColumn<int>("pixelY");
    QTest::addColumn<bool>("cornice");
    // Aspect 1.5; in perspective the print height of 30 cm at 1:100.
    QTest::newRow("perspective") << 0 << 4500.0 << 3000.0 << 1771 << false;
    // In axonometry the camera's field, 2000 cm wide.
    QTest::newRow("axonometry") << 1 << 2000.0 << 2000.0 / 1.5 << 787 << true;
}

void TestDialogSetImage::opensFromTheDefaults()
{
    QFETCH(int, proiezione);
    QFETCH(double, realeX);
    QFETCH(double, realeY);
    QFETCH(int, pixelY);
    QFETCH(bool, cornice);
    QVERIFY(m_w->mycamera);
    // Projection and field width are set before the dialog is built, because its starting sizes
    // come from the camera.
    m_w->mycamera->setTipoProiezione(proiezione);
    m_w->mycamera->setAmpiezzaCampo(2000);
    DialogSetImage d(m_w.get(), m_impostazioni, 1.5);
    mostra(d);
    QCOMPARE(d.windowTitle(), QStringLiteral("Dimensioni immagine"));
    QVERIFY(qAbs(d.realWidth() - realeX) < 1e-9);
    QVERIFY(qAbs(d.realHeight() - realeY) < 1e-9);
    QCOMPARE(d.pixelHeight(), pixelY);
    QCOMPARE(d.dpi(), 150);
    QCOMPARE(d.scalaStampa(), 100.0);
    QVERIFY(qAbs(d.printHeight() - realeY / 100) < 1e-9);
    // The print size fields show in axonometry and are hidden in perspective. isVisible can tell
    // this only because the dialog itself is shown.
    QCOMPARE(d.findChild<QFrame*>(QStringLiteral("frame_dimensioniinstampa"))->isVisible(), cornice);
    // The print scale row stays in either projection.
    QVERIFY(campo(d, "lineEdit_scalastampa")->isVisible());
    QVERIFY(d.isBackgroundTransparent());
    QCOMPARE(campo(d, "lineEdit_pixelY")->text(), QString::number(pixelY));
}

// A typed pixel count is worked back to the real size: 300 / 150 x 2.54 = 5.08 cm in print, and
// 508 at 1:100. The pixel height does not follow the width and stays at 1771, which the megapixel
// label confirms.
void TestDialogSetImage::pixelsGiveTheRealSize()
{
    DialogSetImage d(m_w.get(), m_impostazioni, 1.5);
    mostra(d);
    MessageRecord record;
    scrivi(d, "lineEdit_pixelX", QStringLiteral("300"));
    QCOMPARE(record.texts(), QStringList());
    QCOMPARE(d.pixelWidth(), 300);
    QVERIFY(qAbs(d.realWidth() - 508) < 1e-9);
    QVERIFY(qAbs(d.printWidth() - 5.08) < 1e-9);
    QCOMPARE(campo(d, "lineEdit_dimensioneX")->text(), QStringLiteral("508.00"));
    // 300 x 1771 pixels.
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("label_megapixel"))->text(),
             m_w->FormatCoefficienti()->formatReal(300.0 * 1771 / 1048576));
}

void TestDialogSetImage::resolutionComboScalesThePixels()
{
    DialogSetImage d(m_w.get(), m_impostazioni, 1.5);
    mostra(d);
    const int x = d.pixelWidth();
    const int y = d.pixelHeight();
    const double rx = d.realWidth();
    const double ry = d.realHeight();
    auto* combo = d.findChild<QComboBox*>(QStringLiteral("comboBox_risoluzione"));
    QCOMPARE(combo->itemText(5), QStringLiteral("300"));
    // Only the activation counts, as a user picks it.
    combo->setCurrentIndex(5);
    // setCurrentIndex does not emit activated, so the resolution must still be the old one here.
    QCOMPARE(d.dpi(), 150);
    // Raises the signal a user's pick would send, with the index of the 300 entry.
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 5));
    QCOMPARE(d.dpi(), 300);
    // Both counts are cut to whole numbers, so doubling may be off by one. The height goes from
    // 1771.65 to 3543.30, that is from 1771 to 3543, while twice 1771 is 3542.
    QVERIFY(qAbs(d.pixelWidth() - 2 * x) <= 1);
    QVERIFY(qAbs(d.pixelHeight() - 2 * y) <= 1);
    QCOMPARE(d.realWidth(), rx);
    QCOMPARE(d.realHeight(), ry);
    QCOMPARE(campo(d, "lineEdit_risoluzione")->text(), QStringLiteral("300"));
}

// While the box is checked, a new print width scales the height by the same factor. Going from 20
// to 40 doubles it, the real width becomes 40 x 100 = 4000, and the pixels 40 / 2.54 x 150 = 2362.
void TestDialogSetImage::linkedPrintSizesKeepTheirRatio()
{
    m_w->mycamera->setTipoProiezione(1);
    m_w->mycamera->setAmpiezzaCampo(2000);
    DialogSetImage d(m_w.get(), m_impostazioni, 1.5);
    mostra(d);
    QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("checkBox"))->isChecked());
    const double h = d.printHeight();
    QCOMPARE(d.printWidth(), 20.0);
    scrivi(d, "lineEdit_dimensioneX_stampa", QStringLiteral("40"));
    QCOMPARE(d.printWidth(), 40.0);
    QVERIFY(qAbs(d.printHeight() - 2 * h) < 1e-9);
    QVERIFY(qAbs(d.realWidth() - 4000) < 1e-9);
    QCOMPARE(d.pixelWidth(), int(40 / 2.54 * 150));
    // Unlinked, the height stays.
    QTest::mouseClick(d.findChild<QCheckBox*>(QStringLiteral("checkBox")), Qt::LeftButton);
    // From 40 down to 10 would take a linked height to a quarter, so an unchanged height shows
    // that the link is off.
    scrivi(d, "lineEdit_dimensioneX_stampa", QStringLiteral("10"));
    QVERIFY(qAbs(d.printHeight() - 2 * h) < 1e-9);
}

// The scale divides the real size to give the print size, and nothing else moves: 4500 / 200 =
// 22.50 and 3000 / 200 = 15.00, while pixels and real width stay.
void TestDialogSetImage::printScaleChangesOnlyThePrint()
{
    DialogSetImage d(m_w.get(), m_impostazioni, 1.5);
    mostra(d);
    const int x = d.pixelWidth();
    const double rx = d.realWidth();
    scrivi(d, "lineEdit_scalastampa", QStringLiteral("200"));
    QCOMPARE(d.scalaStampa(), 200.0);
    QVERIFY(qAbs(d.printWidth() - rx / 200) < 1e-9);
    QCOMPARE(d.pixelWidth(), x);
    QCOMPARE(d.realWidth(), rx);
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("label_dimensionstampa"))->text(),
             QStringLiteral(" X: 22.50  Y: 15.00"));
}

void TestDialogSetImage::refusedValueKeepsItOpen()
{
    DialogSetImage d(m_w.get(), m_impostazioni, 1.5);
    mostra(d);
    const double rx = d.realWidth();
    {
        // This record lives in its own block, so the one made after it collects just the messages
        // of the corrected value.
        MessageRecord record;
        scrivi(d, "lineEdit_dimensioneX", QStringLiteral("0.005"));
        QVERIFY(!record.messages.isEmpty());
        QCOMPARE(record.messages.first().text, QStringLiteral("Valore troppo piccolo"));
        // The refused 0.005 must not replace the last good width, even though the dialog now
        // counts as not valid.
        QCOMPARE(d.realWidth(), rx);
        QVERIFY(!d.valido());
        premiOk(d);
        // Kept open, nothing stored.
        QVERIFY(d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(m_impostazioni.dimensioneX, 20.0);
        QCOMPARE(m_impostazioni.pixelX, 2000);
    }
    MessageRecord record;
    scrivi(d, "lineEdit_dimensioneX", QStringLiteral("900"));
    QCOMPARE(record.texts(), QStringList());
    premiOk(d);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // What is stored is the print size, not the real one: 900 / 100 = 9.0.
    QCOMPARE(m_impostazioni.dimensioneX, 9.0);
}

// The order of the edits matters. The pixels are typed at 150 dpi and fix the real size; the later
// change to 72 dpi keeps that size and recomputes the pixels, so 640 becomes 307 and 480 becomes
// 230.
void TestDialogSetImage::acceptStoresTheValues()
{
    DialogSetImage d(m_w.get(), m_impostazioni, 1.5);
    mostra(d);
    MessageRecord record;
    scrivi(d, "lineEdit_pixelX", QStringLiteral("640"));
    scrivi(d, "lineEdit_pixelY", QStringLiteral("480"));
    scrivi(d, "lineEdit_risoluzione", QStringLiteral("72"));
    // The box starts checked, so this click clears it, and the stored flag must be false.
    QTest::mouseClick(d.findChild<QCheckBox*>(QStringLiteral("checkBox_sfondotrasparente")), Qt::LeftButton);
    // The real sizes followed the pixels at 150 dpi; 72 dpi recomputed the pixels.
    QCOMPARE(d.pixelWidth(), int(std::floor(640.0 / 150 * 72 + 1e-9)));
    premiOk(d);
    QCOMPARE(record.texts(), QStringList());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The stored size still comes from the typed 640 at 150 dpi, about 10.84 cm; at 72 dpi the
    // same 640 would give a larger one.
    QVERIFY(qAbs(m_impostazioni.dimensioneX - 640.0 / 150 * 2.54) < 1e-9);
    QVERIFY(qAbs(m_impostazioni.dimensioneY - 480.0 / 150 * 2.54) < 1e-9);
    QCOMPARE(m_impostazioni.pixelX, d.pixelWidth());
    QCOMPARE(m_impostazioni.pixelY, d.pixelHeight());
    QCOMPARE(m_impostazioni.risoluzione, 72);
    QCOMPARE(m_impostazioni.fondoTrasparente, false);
    // A cancelled dialog stores nothing.
    ImpostazioniImmagine altre;
    // Uses settings of its own, because m_impostazioni already holds the values accepted above and
    // could not show the defaults surviving.
    DialogSetImage annullato(m_w.get(), altre, 1.5);
    mostra(annullato);
    scrivi(annullato, "lineEdit_pixelX", QStringLiteral("100"));
    QTest::mouseClick(annullato.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel),
                      Qt::LeftButton);
    QCOMPARE(annullato.result(), int(QDialog::Rejected));
    QCOMPARE(altre.pixelX, 2000);
    QCOMPARE(altre.dimensioneX, 20.0);
}

VELTOCAD_TEST_MAIN(TestDialogSetImage)
#include "tst_dialogsetimage.moc"
