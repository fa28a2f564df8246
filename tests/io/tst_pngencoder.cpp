/*
 * Encodes images to PNG and has Qt's own reader decode them, comparing pixels, alpha and
 * resolution. The stream case also puts the encoded bytes between other values, where the decoder
 * must stop exactly at the picture's end.
 */
#include "io/pngencoder.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QtTest>

#include "testenvironment.h"

class TestPngEncoder : public QObject
{
    Q_OBJECT

private slots:
    void readsBackTheSamePixels_data();
    void readsBackTheSamePixels();
    void seeThroughPixelsKeepTheirAlpha();
    void streamGoesOnAfterTheImage();
    void nullImageGivesNothing();
};

namespace {

// Every pixel different in each channel, so that a swapped channel, a
// skipped row or a lost column shows.
QImage pattern(const QSize& size, QImage::Format format)
{
    // Colours are opaque and wrap at 256: pixel (0, 0) is 0, 0, 91 and pixel (1, 1) is 8, 16, 92.
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) & 0xff, (y * 13 + x * 3) & 0xff, (x * y + 91) & 0xff));
    return image;
}

} // namespace

void TestPngEncoder::readsBackTheSamePixels_data()
{
    // Widths of 1, 3 and 17 give rows of unlike length; the large size makes the encoder handle a
    // good amount of data.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("format");
    QTest::newRow("one pixel") << QSize(1, 1) << int(QImage::Format_RGB32);
    QTest::newRow("odd width") << QSize(3, 2) << int(QImage::Format_RGB32);
    QTest::newRow("a preview's size") << QSize(1000, 847) << int(QImage::Format_RGB32);
    QTest::newRow("opaque with alpha channel") << QSize(17, 5) << int(QImage::Format_ARGB32);
}

void TestPngEncoder::readsBackTheSamePixels()
{
    QFETCH(QSize, size);
    QFETCH(int, format);
    const QImage source = pattern(size, QImage::Format(format));
    const QByteArray png = PngEncoder::encode(source);
    QImage back;
    QVERIFY(back.loadFromData(png, "PNG"));
    QCOMPARE(back.size(), size);
    // Both sides are brought to one format first, because the reader picks its own and images of
    // different formats do not compare equal.
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), source.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(back.dotsPerMeterX(), source.dotsPerMeterX());
}

// A transparent preview stays transparent where it is and opaque elsewhere.
void TestPngEncoder::seeThroughPixelsKeepTheirAlpha()
{
    QImage source = pattern(QSize(9, 4), QImage::Format_ARGB32);
    // One fully transparent and one half transparent pixel, at opposite corners. The first keeps
    // its colour 10, 20, 30 even though nothing of it shows.
    source.setPixel(0, 0, qRgba(10, 20, 30, 0));
    source.setPixel(8, 3, qRgba(200, 100, 50, 128));
    QImage back;
    QVERIFY(back.loadFromData(PngEncoder::encode(source), "PNG"));
    QVERIFY(back.hasAlphaChannel());
    QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), source);
}

// A document holds the picture inside its stream: the stream's image reader
// stops at the picture's end and the next value reads as written.
void TestPngEncoder::streamGoesOnAfterTheImage()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    // Qt's stream form of an image is a 1 for "not null" followed by the PNG bytes. The picture is
    // written raw to the buffer, since streaming it as a byte array would put a length in front.
    out << qint32(1);
    buffer.write(PngEncoder::encode(pattern(QSize(40, 30), QImage::Format_RGB32)));
    out << qint32(0x5a5a1234) << QStringLiteral("dopo");
    buffer.close();

    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    QImage image;
    in >> image;
    QCOMPARE(image.size(), QSize(40, 30));
    qint32 magic = 0;
    QString text;
    in >> magic >> text;
    // A decoder that read ahead, or left the tail of the PNG behind, would make this number come
    // out wrong.
    QCOMPARE(magic, qint32(0x5a5a1234));
    QCOMPARE(text, QStringLiteral("dopo"));
    QCOMPARE(in.status(), QDataStream::Ok);
}

void TestPngEncoder::nullImageGivesNothing()
{
    QVERIFY(PngEncoder::encode(QImage()).isEmpty());
}

VELTOCAD_TEST_MAIN(TestPngEncoder)
#include "tst_pngencoder.moc"
