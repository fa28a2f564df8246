// The texture preview tiles the image with the texture's real proportions:
// the widget is rendered and the tiles are found by the marks painted on
// the image's first column (red) and first row (green).
#include <QtTest>

#include <QImage>

#include "styles/ctipotexture.h"
#include "styles/texturepreviewwidget.h"
#include "testenvironment.h"

namespace {

const QColor kLeft(255, 0, 0);
const QColor kTop(0, 255, 0);
const QColor kInside(0, 0, 255);

// A blue image with a red left column and a green top row.
QImage marked(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(kInside);
    for (int y = 0; y < height; ++y)
        image.setPixelColor(0, y, kLeft);
    for (int x = 0; x < width; ++x)
        image.setPixelColor(x, 0, kTop);
    return image;
}

QImage shot(texturePreviewWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

struct Texture
{
    explicit Texture(const QImage& image)
        : texture(0, nullptr)
    {
        texture.hBitDiffuse = new QImage(image);
    }
    CtipoTexture texture;
};

} // namespace

class TestTexturePreview : public QObject
{
    Q_OBJECT

private slots:
    void tiles_data();
    void tiles();
    void oneWidthOffsetLooksTheSame();
    void repeatCount();
    void tinyTiles();
    void turned();
    void nothingToDraw_data();
    void nothingToDraw();
};

void TestTexturePreview::tiles_data()
{
    QTest::addColumn<bool>("repeatX");
    QTest::addColumn<bool>("repeatY");
    QTest::addColumn<qreal>("offsetX");
    QTest::addColumn<qreal>("offsetY");
    QTest::addColumn<QVector<QPoint>>("corners");
    QTest::addColumn<QVector<QPoint>>("empty");
    // 200 × 100 cm with a 64-pixel-high image: 128 × 64-pixel tiles.
    QTest::newRow("both ways") << true << true << 0.0 << 0.0
                               << QVector<QPoint>{{0, 0}, {128, 0}, {256, 0}, {0, 64}, {128, 128}}
                               << QVector<QPoint>{};
    // Half the width: 64 pixels on.
    QTest::newRow("both ways, half a width on")
        << true << true << 100.0 << 0.0 << QVector<QPoint>{{64, 0}, {192, 64}} << QVector<QPoint>{};
    QTest::newRow("across only") << true << false << 0.0 << 0.0 << QVector<QPoint>{{0, 0}, {128, 0}, {256, 0}}
                                 << QVector<QPoint>{{10, 70}, {140, 140}};
    // The column of tiles moves down by the offset, as it does both ways.
    QTest::newRow("down only, half a height down")
        << false << true << 0.0 << 50.0 << QVector<QPoint>{{0, 32}, {0, 96}} << QVector<QPoint>{{140, 40}};
    QTest::newRow("both ways, half a height down")
        << true << true << 0.0 << 50.0 << QVector<QPoint>{{0, 32}, {128, 96}} << QVector<QPoint>{};
    QTest::newRow("one tile") << false << false << 0.0 << 0.0 << QVector<QPoint>{{0, 0}}
                              << QVector<QPoint>{{140, 10}, {10, 70}};
}

void TestTexturePreview::tiles()
{
    QFETCH(bool, repeatX);
    QFETCH(bool, repeatY);
    QFETCH(qreal, offsetX);
    QFETCH(qreal, offsetY);
    QFETCH(QVector<QPoint>, corners);
    QFETCH(QVector<QPoint>, empty);
    Texture t(marked(32, 64));
    t.texture.larghezza = 200;
    t.texture.altezza = 100;
    t.texture.ripetiX = repeatX;
    t.texture.ripetiY = repeatY;
    t.texture.offsetX = offsetX;
    t.texture.offsetY = offsetY;
    texturePreviewWidget widget;
    widget.resize(300, 150);
    widget.setTexture(&t.texture);
    const QImage image = shot(widget);
    for (const QRect& tile : widget.tessere())
        QCOMPARE(tile.size(), QSize(128, 64));
    for (const QPoint& corner : corners) {
        // The corner is red and green; inside the tile blue.
        const QString where = QStringLiteral("(%1, %2)").arg(corner.x()).arg(corner.y());
        QVERIFY2(image.pixelColor(corner + QPoint(1, 10)) == kLeft, qPrintable(where));
        QVERIFY2(image.pixelColor(corner + QPoint(20, 0)) == kTop, qPrintable(where));
        QVERIFY2(image.pixelColor(corner + QPoint(20, 10)) == kInside, qPrintable(where));
        QVERIFY2(image.pixelColor(corner + QPoint(8, 10)) == kInside, qPrintable(where));
    }
    for (const QPoint& blank : empty)
        QCOMPARE(image.pixelColor(blank), QColor(Qt::white));
}

void TestTexturePreview::oneWidthOffsetLooksTheSame()
{
    Texture t(marked(32, 64));
    t.texture.larghezza = 200;
    t.texture.altezza = 100;
    texturePreviewWidget widget;
    widget.resize(300, 150);
    widget.setTexture(&t.texture);
    const QImage still = shot(widget);
    t.texture.offsetX = 200;
    QCOMPARE(shot(widget), still);
    t.texture.offsetX = 100;
    QVERIFY(shot(widget) != still);
}

// At half size a 50 × 100 widget with 50 × 50 tiles repeats them from -5
// to 4; of those only the ones it shows are drawn.
void TestTexturePreview::repeatCount()
{
    Texture t(marked(50, 50));
    t.texture.larghezza = 100;
    t.texture.altezza = 100;
    texturePreviewWidget widget;
    widget.resize(50, 100);
    widget.setTexture(&t.texture);
    widget.setScala(0.5);
    QCOMPARE(widget.ripetizioni(), 5);
    const QVector<QRect> tiles = widget.tessere();
    QCOMPARE(tiles.size(), 2 * 4);
    for (const QRect& tile : tiles) {
        QCOMPARE(tile.size(), QSize(50, 50));
        QVERIFY(tile.x() >= -5 * 50 && tile.x() <= 4 * 50);
        QVERIFY(tile.y() >= -5 * 50 && tile.y() <= 4 * 50);
    }
    const QImage image = shot(widget);
    for (const QPoint& p : {QPoint(0, 0), QPoint(49, 0), QPoint(25, 50), QPoint(0, 99), QPoint(49, 99)})
        QVERIFY(image.pixelColor(p) != QColor(Qt::white));
}

// Tiles far below a pixel: the preview still answers at once.
void TestTexturePreview::tinyTiles()
{
    Texture t(marked(1, 1));
    texturePreviewWidget widget;
    widget.resize(200, 100);
    widget.setTexture(&t.texture);
    widget.setScala(1e-4);
    QVERIFY(widget.ripetizioni() > 1000000);
    QVERIFY(widget.tessere().size() <= 200 * 100);
    shot(widget);
}

// Turned a quarter about the top-left corner, the widget is covered by the
// tiles of negative rows.
void TestTexturePreview::turned()
{
    Texture t(marked(64, 64));
    t.texture.angolo = 90;
    texturePreviewWidget widget;
    widget.resize(200, 100);
    widget.setTexture(&t.texture);
    const QImage image = shot(widget);
    for (const QPoint& p : {QPoint(5, 5), QPoint(100, 50), QPoint(195, 95)})
        QVERIFY(image.pixelColor(p) != QColor(Qt::white));
}

void TestTexturePreview::nothingToDraw_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("height");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("zero height") << 100.0 << 0.0 << QSize(64, 64) << 1.0;
    QTest::newRow("zero width") << 0.0 << 100.0 << QSize(64, 64) << 1.0;
    QTest::newRow("image of height 0") << 100.0 << 100.0 << QSize(64, 0) << 1.0;
    QTest::newRow("no image") << 100.0 << 100.0 << QSize() << 1.0;
    QTest::newRow("zero zoom") << 100.0 << 100.0 << QSize(64, 64) << 0.0;
    QTest::newRow("width past any pixel count") << 1e300 << 1.0 << QSize(64, 64) << 1.0;
}

// Nothing drawn, and at once: no tile is even counted.
void TestTexturePreview::nothingToDraw()
{
    QFETCH(qreal, width);
    QFETCH(qreal, height);
    QFETCH(QSize, image);
    QFETCH(qreal, zoom);
    CtipoTexture texture(0, nullptr);
    if (image.isValid())
        texture.hBitDiffuse = new QImage(image, QImage::Format_ARGB32);
    if (texture.hBitDiffuse && !texture.hBitDiffuse->isNull())
        texture.hBitDiffuse->fill(Qt::black);
    texture.larghezza = width;
    texture.altezza = height;
    texturePreviewWidget widget;
    widget.resize(200, 100);
    widget.setTexture(&texture);
    widget.setScala(zoom);
    QCOMPARE(widget.ripetizioni(), 0);
    QVERIFY(widget.tessere().isEmpty());
    QImage blank(widget.size(), QImage::Format_ARGB32);
    blank.fill(Qt::white);
    QCOMPARE(shot(widget), blank);
}

VELTOCAD_TEST_MAIN(TestTexturePreview)
#include "tst_texturepreviewwidget.moc"
