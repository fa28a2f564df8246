// The resolution and scale dialog of images: the size in pixels follows
// what is typed, and the accepted values are the ones answered.
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "Dialog/dialogimportimage.h"
#include "testenvironment.h"

namespace {

void typeInto(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

} // namespace

class TestDialogImportImage : public QObject
{
    Q_OBJECT

private slots:
    void pixelsFollowTheFields_data()
    {
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("pixels");
        // 2.54 m by 1.27 m of drawing.
        QTest::newRow("as opened") << QString() << QString() << "150 x 75 pixel";
        QTest::newRow("300 dpi") << "300" << QString() << "300 x 150 pixel";
        QTest::newRow("1:50") << QString() << "50"
                              << "300 x 150 pixel";
        QTest::newRow("72 dpi at 1:200") << "72"
                                         << "200"
                                         << "36 x 18 pixel";
    }
    void pixelsFollowTheFields()
    {
        QFETCH(QString, resolution);
        QFETCH(QString, scale);
        QFETCH(QString, pixels);
        DialogImportImage dialog(nullptr, 150, 100, 254, 127);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* res = dialog.findChild<QSpinBox*>(QStringLiteral("spinRisoluzione"));
        auto* sc = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("spinScala"));
        if (!resolution.isEmpty())
            typeInto(res, resolution);
        if (!scale.isEmpty())
            typeInto(sc, scale);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("labelPixel"))->text(), pixels);
        dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.getRes(), resolution.isEmpty() ? 150.0 : resolution.toDouble());
        QCOMPARE(dialog.getScalaRef(), scale.isEmpty() ? 100.0 : scale.toDouble());
    }
};

VELTOCAD_TEST_MAIN(TestDialogImportImage)
#include "tst_dialogimportimage.moc"
