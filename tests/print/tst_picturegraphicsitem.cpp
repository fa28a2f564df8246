// The floor picture of a print sheet as it paints: nothing without a
// picture, the origin axes only across the rectangle, the red alignment
// frame on screen but not while printing, and the same pixels from its
// screen image as from its vectors.
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QtTest>

#include "document/documento.h"
#include "print/picturegraphicsitem.h"

namespace {

QPicture rectangle(const QRectF& r)
{
    QPicture picture;
    QPainter p(&picture);
    // A pen of width 0 is cosmetic: the line stays one pixel wide at any scale.
    p.setPen(QPen(Qt::black, 0));
    p.drawRect(r);
    return picture;
}

// The item painted at scale into an image, shifted by offset.
QImage painted(PictureGraphicsItem& item, QPointF offset, qreal scale = 1, bool asPicture = false)
{
    QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Shifting before scaling keeps the offset in image pixels: at offset (3, 7) and scale 0.75,
    // the item's point (100, 0) lands on (78, 7).
    painter.translate(offset);
    painter.scale(scale, scale);
    if (asPicture) {
        // Through a picture: the vectors, as output gets them.
        QPicture recorded;
        QPainter p(&recorded);
        item.paint(&p, nullptr, nullptr);
        // The recording must be ended before it is played, or the picture would not be complete.
        p.end();
        recorded.play(&painter);
    } else {
        item.paint(&painter, nullptr, nullptr);
    }
    return image;
}

// Green over white, even where antialiasing halves a line over two rows.
bool greenish(QRgb c)
{
    // White, black and greys have equal channels and give 0, while green half blended over white,
    // about (128, 255, 128), gives 127 and passes.
    return qGreen(c) - qRed(c) > 40 && qGreen(c) - qBlue(c) > 40;
}

// Counts exact matches, alpha included; blended edge pixels are left out.
int count(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    }
    return n;
}

} // namespace

class TestPictureGraphicsItem : public QObject
{
    Q_OBJECT

private slots:
    void withoutPicture();
    void axes_data();
    void axes();
    void alignmentFrame_data();
    void alignmentFrame();
    void screenImageMatchesVectors();
};

void TestPictureGraphicsItem::withoutPicture()
{
    PictureGraphicsItem item;
    QVERIFY(item.boundingRect().isEmpty());
    // The number is QGraphicsItem::UserType (65536) plus 20, inside the range Qt leaves to an
    // application's own items.
    QCOMPARE(item.type(), 65556);
    const QImage image = painted(item, QPointF(60, 60));
    QCOMPARE(count(image, qRgb(255, 255, 255)), image.width() * image.height());
}

void TestPictureGraphicsItem::axes_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    // An axis is drawn only when it runs strictly inside the rectangle. Here y 0 is the upper
    // edge, so there is no horizontal axis, while x 0 lies between -10 and 30 and gives the
    // vertical one.
    QTest::newRow("from y 0") << QRectF(-10, 0, 40, 10) << false << true;
    QTest::newRow("y -1 to 9") << QRectF(5, -1, 40, 10) << true << false;
    QTest::newRow("across both") << QRectF(-20, -20, 40, 40) << true << true;
    QTest::newRow("touching x 0") << QRectF(0, 10, 40, 10) << false << false;
}

void TestPictureGraphicsItem::axes()
{
    QFETCH(QRectF, rect);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    QPicture picture = rectangle(rect);
    PictureGraphicsItem item;
    item.setPicture(&picture);
    const QRectF r = item.boundingRect();
    QImage image = painted(item, QPointF(60, 60));
    // The axis runs along row 60 (column 60) of the image, inside the
    // rectangle; antialiasing may spread it over the row before.
    int onRow = 0, onColumn = 0;
    for (int i = 0; i < image.width(); ++i) {
        onRow += greenish(image.pixel(i, 60)) || greenish(image.pixel(i, 59));
        onColumn += greenish(image.pixel(60, i)) || greenish(image.pixel(59, i));
    }
    // The other axis may cross this row and add a few green pixels, so more than half the
    // rectangle's width, about 20 of 40, is asked for.
    QCOMPARE(onRow > r.width() / 2, horizontal);
    QCOMPARE(onColumn > r.height() / 2, vertical);
    // The picture itself is black, so with the axes off no green may remain anywhere.
    item.assiVisibili = false;
    image = painted(item, QPointF(60, 60));
    int anyGreen = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            anyGreen += greenish(image.pixel(x, y));
    }
    QCOMPARE(anyGreen, 0);
}

void TestPictureGraphicsItem::alignmentFrame_data()
{
    QTest::addColumn<bool>("printing");
    QTest::addColumn<bool>("framed");
    QTest::newRow("on screen") << false << true;
    QTest::newRow("printing") << true << false;
}

void TestPictureGraphicsItem::alignmentFrame()
{
    QFETCH(bool, printing);
    QFETCH(bool, framed);
    Documento document;
    document.setStoStampando(printing);
    QPicture picture = rectangle(QRectF(10, 10, 60, 60));
    // Declared after the document and the picture it is given pointers to, the item is destroyed
    // before them.
    PictureGraphicsItem item;
    item.setMyDocument(&document);
    item.setPicture(&picture);
    item.allineato = true;
    const QImage image = painted(item, QPointF(10, 10));
    // The sides of a 60 by 60 frame come to about 240 pixels, so 100 leaves room for blended ones
    // that are not pure red.
    QCOMPARE(count(image, qRgb(255, 0, 0)) > 100, framed);
}

void TestPictureGraphicsItem::screenImageMatchesVectors()
{
    QPicture picture;
    {
        // The inner block ends the painter, which completes the recording before the item receives
        // it.
        QPainter p(&picture);
        p.setPen(QPen(Qt::blue, 0));
        for (int i = 0; i < 20; ++i)
            p.drawLine(QLineF(i * 7, 0, 140 - i * 3, 100));
    }
    PictureGraphicsItem item;
    item.assiVisibili = false;
    item.setPicture(&picture);
    const QImage cached = painted(item, QPointF(3, 7), 0.75);
    const QImage vectors = painted(item, QPointF(3, 7), 0.75, true);
    int differing = 0;
    for (int y = 0; y < cached.height(); ++y) {
        for (int x = 0; x < cached.width(); ++x) {
            const QColor a = cached.pixelColor(x, y), b = vectors.pixelColor(x, y);
            // A blue line on white changes red from 255 to 0, so a line missing from one image
            // counts, while slight differences in antialiasing stay under 120.
            differing += std::abs(a.blue() - b.blue()) + std::abs(a.red() - b.red()) > 120;
        }
    }
    QVERIFY2(differing < 40, qPrintable(QString::number(differing)));
    // Two blank images would agree perfectly, so something must have been drawn for the comparison
    // to mean anything.
    QVERIFY(count(cached, qRgb(255, 255, 255)) < cached.width() * cached.height());
}

QTEST_MAIN(TestPictureGraphicsItem)
#include "tst_picturegraphicsitem.moc"
