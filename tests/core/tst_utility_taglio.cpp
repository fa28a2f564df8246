// Lines cut to the area a paint reaches, as long walls are drawn.
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPicture>
#include <QtTest>

#include "core/utility.h"

// QtTest calls the private slots in the order they are declared. A slot whose name ends in _data
// runs before the slot it is named after and fills a table, and the test then runs once for each
// row. The slots go from the parts to the whole: one line cut, a list cut, the area to cut to,
// then the painted pixels; the last three do the same for the pen with changed caps.
class TestUtilityTaglio : public QObject
{
    Q_OBJECT

private slots:
    void cut_data();
    void cut();
    void listKeepsWhatMeets();
    void areaFollowsPainterAndPen_data();
    void areaFollowsPainterAndPen();
    void cutLinesPaintAsWhole();
    void fasterPenOnlyWhereCapsLookAlike_data();
    void fasterPenOnlyWhereCapsLookAlike();
    void squareCapsPaintAsRound();
};

void TestUtilityTaglio::cut_data()
{
    // Column names and types have to match the QFETCH calls in cut(), since the fetch looks them
    // up by name at run time.
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QLineF>("expected");
    // The area is (0, 0) to (100, 50).
    QTest::newRow("inside, exact") << QLineF(10.1, 20.3, 90.7, 30.9) << true
                                   << QLineF(10.1, 20.3, 90.7, 30.9);
    QTest::newRow("across, both ends cut") << QLineF(-100, 25, 200, 25) << true << QLineF(0, 25, 100, 25);
    QTest::newRow("one end out") << QLineF(50, 25, 50, 500) << true << QLineF(50, 25, 50, 50);
    // The cut keeps the line's direction: the start at x = 200 moves to 100 and stays the start.
    QTest::newRow("backwards") << QLineF(200, 25, 50, 25) << true << QLineF(100, 25, 50, 25);
    // On y = x the line enters at (0, 0) and leaves where y reaches 50, well before x reaches 100.
    QTest::newRow("diagonal through a corner") << QLineF(-10, -10, 110, 110) << true << QLineF(0, 0, 50, 50);
    QTest::newRow("outside") << QLineF(-10, 60, 110, 60) << false << QLineF();
    // The line's bounding box overlaps the area, yet the line misses it: at y = 0 it is already at
    // x = 110. A test on boxes alone would wrongly keep it.
    QTest::newRow("past a corner") << QLineF(90, -20, 120, 10) << false << QLineF();
    // The area's border belongs to it, so a line running along y = 50 is kept.
    QTest::newRow("on the edge") << QLineF(-5, 50, 105, 50) << true << QLineF(0, 50, 100, 50);
    // A line of zero length has no direction to cut along; it is kept or dropped by where its
    // point lies.
    QTest::newRow("a point inside") << QLineF(5, 5, 5, 5) << true << QLineF(5, 5, 5, 5);
    QTest::newRow("a point outside") << QLineF(500, 5, 500, 5) << false << QLineF();
}

void TestUtilityTaglio::cut()
{
    QFETCH(QLineF, line);
    QFETCH(bool, kept);
    QFETCH(QLineF, expected);
    const QRectF area(0, 0, 100, 50);
    QLineF l = line;
    // The line is cut in place and the return value says whether a part of it is left. After false
    // the test makes no demand on what l holds.
    QCOMPARE(utility::tagliaLinea(l, area), kept);
    if (!kept)
        return;
    // Ends inside stay exactly where they were.
    QCOMPARE(l.p1(), expected.p1());
    QCOMPARE(l.p2(), expected.p2());
}

void TestUtilityTaglio::listKeepsWhatMeets()
{
    QVector<QLineF> lines{QLineF(-50, 10, 150, 10), QLineF(0, 500, 10, 500), QLineF(20, 20, 30, 30)};
    QVector<QLineF> whole = lines;
    // A null area means "do not cut", the answer areaLinee gives for pens whose lines must be
    // drawn whole. Taking it as an empty area would drop the lines.
    utility::tagliaLinee(whole, QRectF());
    QCOMPARE(whole, lines);
    // The line at y = 500 leaves the list, which shrinks to two while the others keep their order.
    utility::tagliaLinee(lines, QRectF(0, 0, 100, 50));
    QCOMPARE(lines, (QVector<QLineF>{QLineF(0, 10, 100, 10), QLineF(20, 20, 30, 30)}));
}

void TestUtilityTaglio::areaFollowsPainterAndPen_data()
{
    QTest::addColumn<QPen>("pen");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("cut");
    // How far past the device the area reaches, in device pixels.
    QTest::addColumn<qreal>("reach");
    QPen cosmetic(Qt::black, 0);
    cosmetic.setCosmetic(true);
    QTest::newRow("cosmetic hairline") << cosmetic << qreal(1) << true << qreal(5);
    // Without the cosmetic flag the width grows with the painter's scale: 3 units at scale 4 cover
    // 12 device pixels, so the reach has to be larger than for a hairline.
    QTest::newRow("wide pen, zoomed in") << QPen(Qt::black, 3) << qreal(4) << true << qreal(16);
    // A dash pattern starts at the line's first point, so moving that point would shift the
    // dashes.
    QTest::newRow("dashed: drawn whole") << QPen(Qt::black, 1, Qt::DashLine) << qreal(1) << false << qreal(0);
    QTest::newRow("no pen: drawn whole") << QPen(Qt::NoPen) << qreal(1) << false << qreal(0);
}

void TestUtilityTaglio::areaFollowsPainterAndPen()
{
    QFETCH(QPen, pen);
    QFETCH(qreal, scale);
    QFETCH(bool, cut);
    QFETCH(qreal, reach);
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // The area comes back in the painter's own coordinates, so it has to undo this shift and the
    // scale. At scale 4 and reach 16 the device's x range of -16 to 216 becomes -6.5 to 51.5.
    painter.translate(10, 20);
    painter.scale(scale, scale);
    const QRectF area = utility::areaLinee(painter, pen);
    QCOMPARE(!area.isNull(), cut);
    if (!cut)
        return;
    const QRectF onDevice = painter.deviceTransform().mapRect(area);
    QCOMPARE(onDevice, QRectF(image.rect()).adjusted(-reach, -reach, reach, reach));
}

// Lines far longer than the image, cut, paint the pixels they paint whole.
void TestUtilityTaglio::cutLinesPaintAsWhole()
{
    QImage whole(300, 200, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::white);
    QImage cut = whole;
    // At scale 1.5 the image spans 200 by about 133 units, so each of these lines crosses it and
    // sticks out at both ends.
    const QVector<QLineF> lines{QLineF(-5000.3, 40.2, 6000.1, 130.7), QLineF(150.5, -9000, 160.25, 9000),
                                QLineF(-20, 120, 320, 121.5)};
    const QPen pens[] = {QPen(Qt::darkRed, 0), QPen(Qt::blue, 2.5)};
    // Both painters end with each pass, which frees the images for the next pair and completes the
    // drawing before the pixels are read.
    for (const QPen& pen : pens) {
        QPainter a(&whole);
        a.setRenderHint(QPainter::Antialiasing);
        a.scale(1.5, 1.5);
        a.setPen(pen);
        a.drawLines(lines);
        QPainter b(&cut);
        b.setRenderHint(QPainter::Antialiasing);
        b.scale(1.5, 1.5);
        b.setPen(pen);
        QVector<QLineF> cutLines = lines;
        // The area depends on b's transform, so it is asked for after the scale is set.
        utility::tagliaLinee(cutLines, utility::areaLinee(b, pen));
        QVERIFY(cutLines.size() == lines.size());
        // Proves that something was cut; with unchanged lines the pixel comparison below would
        // pass without testing anything. The equal sizes checked before let both lists share the
        // index.
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY(cutLines.at(i).length() < lines.at(i).length());
        b.drawLines(cutLines);
    }
    // The raster engine may antialias a cut line's pixels a level or two
    // apart; anything missing differs by far more.
    int apart = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb p = whole.pixel(x, y), q = cut.pixel(x, y);
            apart += std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2
                     || std::abs(qBlue(p) - qBlue(q)) > 2;
        }
    }
    QCOMPARE(apart, 0);
}

void TestUtilityTaglio::fasterPenOnlyWhereCapsLookAlike_data()
{
    QTest::addColumn<QPen>("pen");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("square");
    QPen wall(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    wall.setCosmetic(true);
    QPen wide = wall;
    wide.setWidthF(3);
    QPen dashed = wall;
    dashed.setStyle(Qt::DashLine);
    QPen flat = wall;
    flat.setCapStyle(Qt::FlatCap);
    const QPen scaled(Qt::black, 0.5, Qt::SolidLine, Qt::RoundCap);
    // A cosmetic pen stays 2 pixels wide at scale 3, so it still gets the square caps.
    QTest::newRow("wall's pen") << wall << qreal(3) << false << true;
    QTest::newRow("three pixels") << wide << qreal(1) << false << false;
    QTest::newRow("dashed") << dashed << qreal(1) << false << false;
    QTest::newRow("flat cap kept") << flat << qreal(1) << false << false;
    // Here the width follows the scale: 0.5 times 4 is 2 pixels, still accepted, while 0.5 times 5
    // in the next row is 2.5 and keeps the round caps.
    QTest::newRow("scaled to two pixels") << scaled << qreal(4) << false << true;
    QTest::newRow("scaled past two pixels") << scaled << qreal(5) << false << false;
    // A QPicture stores commands instead of pixels and can be replayed on another device, so the
    // same pen keeps its caps.
    QTest::newRow("recorded") << wall << qreal(1) << true << false;
}

void TestUtilityTaglio::fasterPenOnlyWhereCapsLookAlike()
{
    QFETCH(QPen, pen);
    QFETCH(qreal, scale);
    QFETCH(bool, picture);
    QFETCH(bool, square);
    QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
    QPicture recording;
    // Declared after both devices, so it is destroyed first, while the one it paints on still
    // exists.
    QPainter painter;
    if (picture)
        painter.begin(&recording);
    else
        painter.begin(&image);
    painter.scale(scale, scale);
    const QPen faster = utility::pennaLinee(painter, pen);
    QCOMPARE(faster.capStyle(), square ? Qt::SquareCap : pen.capStyle());
    // With the cap put back the pen must equal the one passed in, which shows that nothing but the
    // cap was changed.
    QPen back = faster;
    back.setCapStyle(pen.capStyle());
    QCOMPARE(back, pen);
}

// A wall's outline and loose lines at several angles, antialiased, with the
// faster pen: the pixels of the round caps but for a few levels at corners.
void TestUtilityTaglio::squareCapsPaintAsRound()
{
    QPen round(QColor(20, 40, 160), 2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    round.setCosmetic(true);
    QImage a(240, 240, QImage::Format_ARGB32_Premultiplied);
    a.fill(Qt::white);
    QImage b = a;
    QVector<QLineF> lines;
    // Twelve spokes from 7.5 to 172.5 degrees, none level or upright. Each starts at 30 percent of
    // its length, so they do not pile up at the centre.
    for (int k = 0; k < 12; ++k) {
        const QLineF l = QLineF::fromPolar(70 + 3 * k, 15 * k + 7.5).translated(120.3, 119.6);
        lines << QLineF(l.pointAt(0.3), l.p2());
    }
    // A QPolygonF made from a rectangle repeats its first corner as a fifth point, so i + 1 stays
    // in range for the four sides.
    const QPolygonF outline = QTransform().rotate(23).map(QPolygonF(QRectF(-40.2, -8.1, 80.5, 16.3)));
    for (int i = 0; i < 4; ++i)
        lines << QLineF(outline.at(i), outline.at(i + 1)).translated(120, 120);
    {
        // The block ends both painters before the images are read.
        QPainter pa(&a), pb(&b);
        pa.setRenderHint(QPainter::Antialiasing);
        pb.setRenderHint(QPainter::Antialiasing);
        pa.setPen(round);
        pa.drawLines(lines);
        const QPen faster = utility::pennaLinee(pb, round);
        QCOMPARE(faster.capStyle(), Qt::SquareCap);
        pb.setPen(faster);
        pb.drawLines(lines);
    }
    // The two ways antialias an edge pixel differently, by up to a third of
    // the ink; a line missing, wider or moved differs by far more.
    qint64 inkA = 0, inkB = 0;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int p = qRed(a.pixel(x, y)), q = qRed(b.pixel(x, y));
            inkA += 255 - p;
            inkB += 255 - q;
            worst = std::max(worst, std::abs(p - q));
        }
    }
    QVERIFY2(worst <= 80, qPrintable(QString::number(worst)));
    // The total ink may differ by less than half a percent. Blank images fail too, as 0 < 0 is
    // false.
    QVERIFY2(std::abs(inkA - inkB) * 200 < inkA, qPrintable(QStringLiteral("%1 %2").arg(inkA).arg(inkB)));
}

QTEST_MAIN(TestUtilityTaglio)
#include "tst_utility_taglio.moc"
