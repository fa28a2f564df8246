// Pixel operations of the toolbox: transparency from a colour, contrast,
// brightness, the transparency test and fill patterns.
#include "core/utility.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

#include "testenvironment.h"

// Checks pixel operations on images of a few pixels, small enough for every expected value to be
// worked out by hand. Most tests pair a _data slot, which fills a table, with a slot that builds
// an image from one row, calls utility and reads the pixels back; the last two build their single
// case themselves. Transparency and contrast change the image they are given, while brightness and
// the fill pattern return a new one, and the checks follow that difference.
Q_DECLARE_METATYPE(QImage::Format)

class TestUtilityImages : public QObject
{
    Q_OBJECT

private slots:
    // Sizes go in as centimetres and come out as pixels: divided by the scale and by 2.54, times
    // the dpi. In the second row 254 / 100 / 2.54 * 150 = 150 and 508 gives 300.
    void calculateDimImage_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("expectedH");
        QTest::addColumn<double>("expectedW");
        QTest::newRow("one inch by two at 300 dpi") << 300.0 << 1.0 << 2.54 << 5.08 << 300.0 << 600.0;
        QTest::newRow("2.54 m by 5.08 m at 1:100, 150 dpi")
            << 150.0 << 100.0 << 254.0 << 508.0 << 150.0 << 300.0;
        QTest::newRow("nothing") << 300.0 << 50.0 << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void calculateDimImage()
    {
        QFETCH(double, dpi);
        QFETCH(double, scale);
        QFETCH(double, h);
        QFETCH(double, w);
        QFETCH(double, expectedH);
        QFETCH(double, expectedW);
        // h and w are both input and result: the call overwrites the local copies made by QFETCH.
        utility::calculateDimImage(dpi, scale, h, w);
        QCOMPARE(h, expectedH);
        QCOMPARE(w, expectedW);
    }

    void creaTrasparenzaImmegine_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("tol");
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QColor>("pixel");
        QTest::addColumn<int>("otherAlpha");   // alpha of the second pixel before
        QTest::addColumn<bool>("transparent"); // the first pixel after
        QTest::addColumn<int>("otherAfter");   // alpha of the second pixel after

        const QColor white(255, 255, 255);
        // The tolerance holds for each channel and includes its limit: 255 - 254 = 1 matches, the
        // 2 of the next row does not. An RGB32 image cannot store alpha, so for the pixel to read
        // back as transparent the call has to leave the image in a format that can.
        QTest::newRow("one off, within 1")
            << white << 1 << QImage::Format_RGB32 << QColor(254, 255, 255) << 255 << true << 255;
        QTest::newRow("two off, beyond 1")
            << white << 1 << QImage::Format_RGB32 << QColor(253, 255, 255) << 255 << false << 255;
        QTest::newRow("exact, tolerance 0")
            << white << 0 << QImage::Format_RGB32 << white << 255 << true << 255;
        // Red and green are equal, but blue is 36 - 30 = 6 away, over the tolerance of 5: one
        // channel out of range is enough to refuse the pixel.
        QTest::newRow("off in blue only")
            << QColor(10, 20, 30) << 5 << QImage::Format_RGB32 << QColor(10, 20, 36) << 255 << false << 255;
        // A match makes every other pixel opaque: earlier transparency goes.
        QTest::newRow("match drops earlier alpha")
            << white << 1 << QImage::Format_ARGB32 << white << 60 << true << 255;
        // No match: the image is left as it was, its own alpha included.
        QTest::newRow("no match keeps alpha")
            << white << 1 << QImage::Format_ARGB32 << QColor(0, 0, 0) << 60 << false << 60;
    }
    void creaTrasparenzaImmegine()
    {
        QFETCH(QColor, colour);
        QFETCH(int, tol);
        QFETCH(QImage::Format, format);
        QFETCH(QColor, pixel);
        QFETCH(int, otherAlpha);
        QFETCH(bool, transparent);
        QFETCH(int, otherAfter);

        QImage image(2, 1, format);
        image.setPixel(0, 0, pixel.rgb());
        // At least 80 away from either searched colour in some channel, so this pixel does not
        // match in any row and shows only the side effects on the rest of the image.
        image.setPixel(1, 0, qRgba(90, 40, 200, otherAlpha));
        utility::creaTrasparenzaImmegine(image, colour, tol);
        QCOMPARE(qAlpha(image.pixel(0, 0)), transparent ? 0 : 255);
        QCOMPARE(qAlpha(image.pixel(1, 0)), otherAfter);
        // Colours stay.
        QCOMPARE(qRed(image.pixel(1, 0)), 90);
        QCOMPARE(qBlue(image.pixel(1, 0)), 200);
    }

    // Each channel becomes (c - 128) * factor + 128, held within 0 to 255 and cut to a whole
    // number; alpha always ends at 255.
    void adjustContrast_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QColor>("before");
        QTest::addColumn<QColor>("after");
        QTest::newRow("1 keeps, makes opaque") << 1.0 << QColor(10, 200, 30, 100) << QColor(10, 200, 30, 255);
        QTest::newRow("0 gives mid grey") << 0.0 << QColor(10, 200, 30, 255) << QColor(128, 128, 128, 255);
        // 10 gives -108 and is held at 0, 200 gives 272 and is held at 255, 140 gives 152.
        QTest::newRow("2 clamps both ends") << 2.0 << QColor(10, 200, 140, 255) << QColor(0, 255, 152, 255);
        // (11 - 128) * 0.5 + 128 = 69.5 and (201 - 128) * 0.5 + 128 = 164.5.
        QTest::newRow("0.5 truncates") << 0.5 << QColor(11, 201, 128, 255) << QColor(69, 164, 128, 255);
        // The products are around 1e14, far beyond an int, so the limits have to be applied before
        // the conversion to a whole number. 128 stays put because its distance from the middle is
        // 0.
        QTest::newRow("huge factor stays in range")
            << 1e12 << QColor(0, 255, 128, 255) << QColor(0, 255, 128, 255);
    }
    void adjustContrast()
    {
        QFETCH(double, factor);
        QFETCH(QColor, before);
        QFETCH(QColor, after);
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(before.rgba());
        utility::adjustContrast(image, factor);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixelColor(x, y), after);

        // A null image has no pixels to visit and has to come back null.
        QImage none;
        utility::adjustContrast(none, factor);
        QVERIFY(none.isNull());
    }

    void changeBrightness_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QColor>("before");
        QTest::addColumn<QColor>("after");
        // Offsets larger than the whole range are allowed: the channels stop at 255 or 0 instead
        // of wrapping round.
        QTest::newRow("+300 whitens") << 300 << QColor(10, 200, 30) << QColor(255, 255, 255);
        QTest::newRow("-300 blackens") << -300 << QColor(10, 200, 30) << QColor(0, 0, 0);
        QTest::newRow("grey +28") << 28 << QColor(100, 100, 100) << QColor(128, 128, 128);
        QTest::newRow("transparent comes out opaque")
            << 300 << QColor(10, 20, 30, 0) << QColor(255, 255, 255);
    }
    void changeBrightness()
    {
        QFETCH(int, offset);
        QFETCH(QColor, before);
        QFETCH(QColor, after);
        QImage image(2, 2, QImage::Format_ARGB32);
        image.fill(before.rgba());
        // Shares its pixels with image until one of them is written to. A write to image would
        // detach it and leave the old pixels here, so the comparison below would notice.
        const QImage original = image;
        const QImage result = utility::changeBrightness(image, offset);
        QCOMPARE(result.size(), image.size());
        QCOMPARE(result.pixelColor(1, 1), after);
        // A copy: the source is left alone.
        QCOMPARE(image, original);
        QVERIFY(utility::changeBrightness(QImage(), offset).isNull());
    }

    void hasTransparency_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<bool>("expected");
        // RGB32 drops the alpha of 0 given to the pixel, so there is nothing transparent to find.
        QTest::newRow("no alpha channel") << QImage::Format_RGB32 << 0 << false;
        QTest::newRow("all opaque") << QImage::Format_ARGB32 << 255 << false;
        // 254 is the smallest step away from opaque, and one such pixel is enough.
        QTest::newRow("one pixel 254") << QImage::Format_ARGB32 << 254 << true;
        QTest::newRow("premultiplied clear") << QImage::Format_ARGB32_Premultiplied << 0 << true;
    }
    void hasTransparency()
    {
        QFETCH(QImage::Format, format);
        QFETCH(int, alpha);
        QFETCH(bool, expected);
        QImage image(4, 4, format);
        image.fill(QColor(50, 60, 70));
        // The pixel lies in the last row, so a scan that stops early would miss it.
        image.setPixelColor(2, 3, QColor(50, 60, 70, alpha));
        QCOMPARE(utility::hasTransparency(image), expected);
    }

    void coloraTrasparenzaImmegine()
    {
        QImage image(2, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(1, 2, 3, 0));
        // Alpha 1 is the nearest value to fully clear: only alpha 0 is painted over, and it comes
        // out opaque.
        image.setPixel(1, 0, qRgba(1, 2, 3, 1));
        utility::coloraTrasparenzaImmegine(image, QColor(200, 100, 50));
        QCOMPARE(image.pixelColor(0, 0), QColor(200, 100, 50));
        QCOMPARE(qAlpha(image.pixel(1, 0)), 1);
    }

    void bitMap2pixMap()
    {
        // A diagonal of set bits in an 8 x 8 pattern.
        QBitmap pattern(8, 8);
        // A new QBitmap has undefined contents, so the bits are cleared before the diagonal is
        // drawn.
        pattern.clear();
        {
            // The block ends the painter before the bitmap is converted; the drawing has to be
            // finished by then.
            QPainter painter(&pattern);
            painter.setPen(Qt::color1);
            for (int i = 0; i < 8; ++i)
                painter.drawPoint(i, i);
        }
        const QImage out = utility::bitMap2pixMap(pattern, QColor(10, 120, 250)).toImage();
        QCOMPARE(out.size(), QSize(8, 8));
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const QColor c = out.pixelColor(x, y);
                // Set bits take the colour. For the others only alpha is checked, since the colour
                // under a clear pixel cannot be seen.
                if (x == y)
                    QCOMPARE(c, QColor(10, 120, 250));
                else
                    QCOMPARE(c.alpha(), 0);
            }
        }
    }
};

// QPixmap and QBitmap, unlike QImage, need a GUI application to exist before they are created.
VELTOCAD_TEST_MAIN(TestUtilityImages)
#include "tst_utility_images.moc"
