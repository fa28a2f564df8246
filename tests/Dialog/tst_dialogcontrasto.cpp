// Brightness and contrast: the adjusted preview follows the two sliders
// from the unchanged source whenever one is released, and the zoom buttons
// turn both previews together.
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QPushButton>
#include <QSlider>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogcontrasto.h"
#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"

// The tables check the two static functions by themselves, the contrast factor and the adjusted
// image; the last two tests then drive a real dialog through its widgets. Each test gets a floor
// of its own from the fixture.
class TestDialogContrasto : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void factor_data();
    void factor();
    void channels_data();
    void channels();
    void lightness_data();
    void lightness();
    void previewFollowsTheRelease();
    void zoomBothWays();

private:
    CTipoPixmapRec* picture(const QImage& image);

    FloorFixture m_fixture{true};
    // Both pointers belong to the fixture and are set again by init for each test; nothing here
    // deletes them.
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestDialogContrasto::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
}

void TestDialogContrasto::cleanup()
{
    m_w->selezionaTutto = false;
    m_fixture.end();
}

// The dialog is handed nothing but the window, so the picture reaches it through the selection:
// call this before building the dialog.
CTipoPixmapRec* TestDialogContrasto::picture(const QImage& image)
{
    auto* p = new CTipoPixmapRec(QPixmap::fromImage(image), m_floor);
    p->setMyDocument(m_w);
    p->setSelectableMovable();
    // The flag is raised just around setSelected, so that the document lets the selection through,
    // and lowered at once so that later selections meet the usual rule.
    m_w->selezionaTutto = true;
    p->setSelected(true);
    m_w->selezionaTutto = false;
    return p;
}

void TestDialogContrasto::factor_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("factor");
    // The rows fit value / 100 up to 100 and 100 / (200 - value) above it: 150 gives 100 / 50 = 2
    // and 199 gives 100 / 1 = 100.
    QTest::newRow("0") << 0 << 0.0;
    QTest::newRow("50") << 50 << 0.5;
    QTest::newRow("100") << 100 << 1.0;
    QTest::newRow("150") << 150 << 2.0;
    QTest::newRow("199") << 199 << 100.0;
}

void TestDialogContrasto::factor()
{
    QFETCH(int, value);
    QFETCH(double, factor);
    // An absolute tolerance, because the relative comparison QCOMPARE makes on doubles is of no
    // use around the expected 0.
    QVERIFY(qAbs(DialogContrasto::fattoreContrasto(value) - factor) < 1e-9);
}

void TestDialogContrasto::channels_data()
{
    QTest::addColumn<int>("contrast");
    QTest::addColumn<QList<int>>("in");
    QTest::addColumn<QList<int>>("out");
    QTest::newRow("contrast 0: mid grey") << 0 << QList<int>{0, 127, 255} << QList<int>{128, 128, 128};
    QTest::newRow("contrast 100: unchanged") << 100 << QList<int>{0, 127, 255} << QList<int>{0, 127, 255};
    // The factor here is 100 and levels move away from 128: 127 falls to 128 - 100 = 28, while 126
    // and 130 run past the ends and are clamped to 0 and 255. 129 gives 227, not 228, so the row
    // also pins the rounding.
    QTest::newRow("contrast 199") << 199 << QList<int>{126, 127, 128, 129, 130}
                                  << QList<int>{0, 28, 128, 227, 255};
}

void TestDialogContrasto::channels()
{
    QFETCH(int, contrast);
    QFETCH(QList<int>, in);
    QFETCH(QList<int>, out);
    QImage image(in.size(), 1, QImage::Format_ARGB32);
    for (int i = 0; i < in.size(); ++i)
        image.setPixel(i, 0, qRgba(in[i], in[i], in[i], 255));
    // 150 is the neutral brightness, so contrast alone acts on the levels.
    const QImage result = DialogContrasto::regola(QPixmap::fromImage(image), contrast, 150);
    for (int i = 0; i < in.size(); ++i) {
        const QRgb p = result.pixel(i, 0);
        QCOMPARE(qRed(p), out[i]);
        QCOMPARE(qGreen(p), out[i]);
        QCOMPARE(qBlue(p), out[i]);
    }
}

// The shift is brightness - 150, clamped to 0..255: at 0, 200 becomes 50; at 300, 105 becomes
// exactly 255 and 100 stops at 250.
void TestDialogContrasto::lightness_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("grey");
    QTest::addColumn<int>("expected");
    // The lightness of a grey is its level.
    QTest::newRow("0: 150 turns black") << 0 << 150 << 0;
    QTest::newRow("0: 200 goes down by 150") << 0 << 200 << 50;
    QTest::newRow("300: 105 turns white") << 300 << 105 << 255;
    QTest::newRow("300: 100 goes up by 150") << 300 << 100 << 250;
    QTest::newRow("150: unchanged") << 150 << 77 << 77;
}

void TestDialogContrasto::lightness()
{
    QFETCH(int, brightness);
    QFETCH(int, grey);
    QFETCH(int, expected);
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(grey, grey, grey, 255));
    // Same grey with alpha 0, so the second pixel tells how transparency is treated.
    image.setPixel(1, 0, qRgba(grey, grey, grey, 0));
    const QImage result = DialogContrasto::regola(QPixmap::fromImage(image), 100, brightness);
    QCOMPARE(qRed(result.pixel(0, 0)), expected);
    // A transparent pixel comes back opaque.
    QCOMPARE(qAlpha(result.pixel(1, 0)), 255);
}

void TestDialogContrasto::previewFollowsTheRelease()
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(qRgba(127, 127, 127, 255));
    // The transparent corner shows whether the preview is the bare source, alpha 0, or an image
    // that went through the adjustment, which comes back opaque.
    image.setPixel(3, 3, qRgba(0, 0, 0, 0));
    picture(image);
    DialogContrasto d(m_w);
    d.show();
    d.initDialog();
    QVERIFY(d.anteprima());
    QCOMPARE(d.anteprima()->pixmap().toImage().pixel(0, 0), qRgba(127, 127, 127, 255));
    QCOMPARE(qAlpha(d.anteprima()->pixmap().toImage().pixel(3, 3)), 0);
    auto* contrast = d.findChild<QSlider*>(QStringLiteral("horizontalSlider"));
    auto* brightness = d.findChild<QSlider*>(QStringLiteral("horizontalSlider_luminosita"));
    // Both sliders start at their neutral values, the ones the tables above show to leave levels
    // unchanged.
    QCOMPARE(contrast->value(), 100);
    QCOMPARE(brightness->value(), 150);
    // Moving alone changes nothing yet.
    contrast->setValue(199);
    QCOMPARE(d.anteprima()->pixmap().toImage().pixel(0, 0), qRgba(127, 127, 127, 255));
    // setValue does not emit sliderReleased, so the test emits it in place of the mouse. The
    // result matches the contrast table: 127 becomes 28.
    emit contrast->sliderReleased();
    QCOMPARE(d.anteprima()->pixmap().toImage().pixel(0, 0), qRgba(28, 28, 28, 255));
    QCOMPARE(qAlpha(d.anteprima()->pixmap().toImage().pixel(3, 3)), 255);
    // Each release starts again from the source.
    contrast->setValue(100);
    brightness->setValue(300);
    // From the source, 127 + 150 passes 255 and gives white. Had the release worked on the earlier
    // result, 28 + 150 = 178 would show instead.
    emit brightness->sliderReleased();
    QCOMPARE(d.anteprima()->pixmap().toImage().pixel(0, 0), qRgba(255, 255, 255, 255));
}

void TestDialogContrasto::zoomBothWays()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    picture(image);
    DialogContrasto d(m_w);
    d.show();
    d.initDialog();
    auto* original = d.findChild<QGraphicsView*>(QStringLiteral("graphicsView_originale"));
    auto* adjusted = d.findChild<QGraphicsView*>(QStringLiteral("graphicsView_modificato"));
    // A copy taken after initDialog, so the clicks are measured against whatever scale the dialog
    // starts with.
    const QTransform start = original->transform();
    // Each click scales by the square root of 2, so two clicks double the size. The second button
    // undoes one step, compared with a tolerance because the two factors multiply to 1 only up to
    // rounding.
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
    QVERIFY(qAbs(original->transform().m11() - start.m11() * M_SQRT2) < 1e-12);
    QCOMPARE(adjusted->transform(), original->transform());
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("pushButton_2")), Qt::LeftButton);
    QVERIFY(qAbs(original->transform().m11() - start.m11()) < 1e-12);
    QVERIFY(qAbs(adjusted->transform().m22() - start.m22()) < 1e-12);
}

VELTOCAD_TEST_MAIN(TestDialogContrasto)
#include "tst_dialogcontrasto.moc"
