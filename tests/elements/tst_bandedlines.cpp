/*
 * Paints the same shapes twice over the same noise, once with a plain QPainter and once through
 * BandedLines, and asks for equal pixels; other tests check that BandedLines refuses a paint and
 * leaves the image as it was. Lines go through paint() and separate pieces through paintPieces(),
 * each with a switch between the two ways, and differing() counts the pixels that disagree. Fixed
 * random seeds make both runs see the same input. The minimum count of lines is static state of
 * BandedLines: init() lowers it to 1, two tests set their own, and cleanup() puts the first value
 * back.
 */
#include <QImage>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <QRandomGenerator>
#include <QRegion>
#include <QtTest>

#include <thread>
#include <vector>

#include "elements/bandedlines.h"

// Lines drawn on threads band by band must give the pixels of the one
// drawLines call, wherever a line crosses a band's edge or the clip's.
class TestBandedLines : public QObject
{
    Q_OBJECT

private:
    // Read here as well as in init(), so that cleanup() has the real threshold to write back even
    // if init() stops at its QSKIP.
    int m_minimum = BandedLines::minimumLines();

    static QImage background(QSize size = QSize(400, 300),
                             QImage::Format format = QImage::Format_ARGB32_Premultiplied)
    {
        // Noise, so that a blend onto the wrong pixel shows.
        QImage image(size, format);
        // The seed is fixed, so two calls with the same size and format give equal images; the
        // tests use a fresh background() as the picture of an unpainted image.
        QRandomGenerator rng(3);
        for (int y = 0; y < image.height(); ++y) {
            // Rows are written as QRgb, so the format must have 32 bits a pixel. The alpha from
            // qRgb is 255, which keeps the values valid in the premultiplied format too.
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                row[x] = qRgb(int(rng.bounded(256)), int(rng.bounded(256)), int(rng.bounded(256)));
        }
        return image;
    }

    static std::vector<QLineF> someLines()
    {
        std::vector<QLineF> lines;
        QRandomGenerator rng(11);
        // Every fiftieth line, 60 of the 3000, may reach up to 400 units each way; the others stay
        // within 12.
        for (int i = 0; i < 3000; ++i) {
            const QPointF a(rng.bounded(200.0) - 20, rng.bounded(140.0) - 20);
            // Most short, some across the whole image and past it.
            const qreal reach = i % 50 == 0 ? 400 : 12;
            lines.emplace_back(a,
                               a + QPointF(rng.bounded(2 * reach) - reach, rng.bounded(2 * reach) - reach));
        }
        // Two extremes close the list: a line with both ends at one point, and one 2e7 units long
        // that rises by a single unit, whose ends lie far outside any image used here.
        lines.emplace_back(QPointF(40, 40), QPointF(40, 40));
        lines.emplace_back(QPointF(-1e7, 50), QPointF(1e7, 51));
        return lines;
    }

    static void paint(QImage& image, const QRegion& system, const QRect& clip, const QTransform& t,
                      const QPen& pen, qreal opacity, bool banded, bool* drew = nullptr)
    {
        const std::vector<QLineF> lines = someLines();
        // The system clip stands for the area of a paint event. It belongs to the image's paint
        // engine and not to the painter, so p.end() does not remove it and it is reset by hand
        // below.
        image.paintEngine()->setSystemClip(system);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Set before the world transform, so the rectangle is in image pixels, as it is when
        // passed to draw(). After a scale of 2.5 and a shift of 7.25, a left edge of 37 would land
        // at 99.75.
        if (!clip.isNull())
            p.setClipRect(clip);
        p.setWorldTransform(t);
        p.setOpacity(opacity);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // When draw() refuses, nothing is painted in its place: the caller learns it from drew,
        // and a fallback cannot hide it.
        const bool done = banded && BandedLines::draw(&p, lines.data(), int(lines.size()), clip);
        if (!banded)
            p.drawLines(lines.data(), int(lines.size()));
        if (drew)
            *drew = done;
        p.end();
        image.paintEngine()->setSystemClip(QRegion());
    }

    // Small triangles, some across the image and past it, in the
    // coordinates scaledPieces() maps; or squares' places in pixels.
    static std::vector<QPolygonF> somePieces()
    {
        // The 4000 triangles include 50 large ones, one in every 80, to cross several bands. When
        // squares are drawn, only a triangle's first point is used, as the square's place.
        std::vector<QPolygonF> pieces;
        QRandomGenerator rng(5);
        for (int i = 0; i < 4000; ++i) {
            const QPointF a(rng.bounded(180.0) - 10, rng.bounded(130.0) - 10);
            const qreal reach = i % 80 == 0 ? 300 : 4;
            QPolygonF triangle;
            triangle << a;
            for (int k = 0; k < 2; ++k)
                triangle << a + QPointF(rng.bounded(2 * reach) - reach, rng.bounded(2 * reach) - reach);
            pieces.push_back(triangle);
        }
        return pieces;
    }

    // The scale acts first and the shift after it: the point (10, 10) goes to (32.25, 28.5). The
    // square lambda in paintPieces() repeats this sum by hand, so the two must change together.
    static QTransform scaledPieces() { return QTransform::fromTranslate(7.25, 3.5).scale(2.5, 2.5); }

    // The pieces drawn by one painter, or on bands: triangles' outlines
    // under the painter's transform, or squares each under its own, as a
    // selected mesh paints its wire and its grips.
    static void paintPieces(QImage& image, const QRegion& system, bool squares, qreal opacity,
                            bool antialiased, bool banded, bool* drew = nullptr)
    {
        const std::vector<QPolygonF> pieces = somePieces();
        image.paintEngine()->setSystemClip(system);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, antialiased);
        p.setOpacity(opacity);
        // Both pens are partly transparent, so a pixel painted twice, or by pieces in another
        // order, can come out different. Width 0 is a hairline that stays one pixel wide under the
        // scale.
        QPen hair(QColor(200, 20, 20, 150), 0);
        p.setPen(squares ? QPen(QColor(0, 0, 0, 100)) : hair);
        p.setBrush(Qt::NoBrush);
        const QTransform world = scaledPieces();
        p.setWorldTransform(world);
        // A square's transform: its place, a few turned.
        const auto square = [](const QPolygonF& piece, int i) {
            QTransform t =
                QTransform::fromTranslate(piece.first().x() * 2.5 + 7.25, piece.first().y() * 2.5 + 3.5);
            if (i % 7 == 0)
                t.rotate(20);
            return t;
        };
        const QRectF rect(-4, -4, 8, 8);
        // The bounds, in image pixels, of everything to be drawn, pen width not counted;
        // drawBands() takes them along with the number of pieces.
        QRectF reach;
        for (int i = 0; i < int(pieces.size()); ++i)
            reach |= squares ? square(pieces[size_t(i)], i).mapRect(rect)
                             : world.mapRect(pieces[size_t(i)].boundingRect());
        // Shared by both ways of painting, so the pieces keep their order in each. Pieces whose
        // mapped bounds miss the given rows are skipped. Bands may run it on several threads at
        // once, so it must only read what it captures.
        const auto draw = [&](QPainter* on, const QRectF& rows, const BandedLines::Band* band) {
            for (int i = 0; i < int(pieces.size()); ++i) {
                const QPolygonF& piece = pieces[size_t(i)];
                if (squares) {
                    const QTransform t = square(piece, i);
                    if (!t.mapRect(rect).intersects(rows))
                        continue;
                    // In a band the transform is set through the band and not on its painter; t is
                    // in whole image pixels in both cases. Triangles set none and count on the
                    // painter already having the world transform.
                    if (band)
                        band->setWorldTransform(t);
                    else
                        on->setWorldTransform(t);
                    on->drawRect(rect);
                } else if (world.mapRect(piece.boundingRect()).intersects(rows)) {
                    on->drawPolygon(piece);
                }
            }
        };
        // Large enough to meet every piece, so the single painter skips none.
        const QRectF everything(-1e9, -1e9, 2e9, 2e9);
        const bool done =
            banded
            && BandedLines::drawBands(&p, reach, int(pieces.size()), [&](const BandedLines::Band& band) {
                   draw(band.painter, band.rows, &band);
               });
        if (!banded)
            draw(&p, everything, nullptr);
        if (drew)
            *drew = done;
        p.end();
        image.paintEngine()->setSystemClip(QRegion());
    }

    // Expects two images of one size, as it walks the width and height of a. A count tells more in
    // a failed QCOMPARE than a plain unequal would.
    static int differing(const QImage& a, const QImage& b)
    {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }

private slots:
    void init()
    {
        // The standard lets hardware_concurrency() return 0 when the number is not known, and that
        // skips the tests too.
        if (std::thread::hardware_concurrency() < 2)
            QSKIP("one processor: the lines are drawn in one call");
        m_minimum = BandedLines::minimumLines();
        BandedLines::setMinimumLines(1);
    }

    // The threshold outlives a test, so the 100000 set by some rows must not reach the next one.
    void cleanup() { BandedLines::setMinimumLines(m_minimum); }

    void samePixelsAsOneCall_data()
    {
        QTest::addColumn<QPen>("pen");
        QTest::addColumn<QTransform>("transform");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<QRegion>("system");
        QTest::addColumn<QRect>("clip");

        // Cosmetic pens keep their width in pixels under the transform, the others grow with it:
        // at 2.5 the flat pen of 0.8 is 2 pixels wide and the thin one of 0.2 half a pixel.
        QPen hair(QColor(20, 40, 200));
        hair.setCosmetic(true);
        QPen read(Qt::black, 1.40607, Qt::SolidLine, Qt::SquareCap);
        read.setCosmetic(true);
        QPen flat(QColor(200, 30, 30), 0.8, Qt::SolidLine, Qt::FlatCap);
        QPen thin(Qt::darkGreen, 0.2, Qt::SolidLine, Qt::FlatCap);
        const QTransform scaled = QTransform::fromTranslate(7.25, 3.5).scale(2.5, 2.5);
        // The turn applies to the lines before the scale and the shift, so their slopes change but
        // not their lengths.
        const QTransform turned = QTransform(scaled).rotate(30);
        const QRect box(37, 61, 250, 173);
        QTest::newRow("hairline") << hair << scaled << qreal(1) << QRegion() << QRect();
        QTest::newRow("a read segment's pen, faded") << read << scaled << qreal(0.2) << QRegion() << QRect();
        QTest::newRow("wide flat ends") << flat << scaled << qreal(1) << QRegion() << QRect();
        QTest::newRow("thin under the scale") << thin << scaled << qreal(0.6) << QRegion() << QRect();
        QTest::newRow("hairline turned") << hair << turned << qreal(1) << QRegion() << QRect();
        QTest::newRow("a paint event's area") << read << scaled << qreal(1) << QRegion(box) << QRect();
        QTest::newRow("clipped to a rectangle") << hair << scaled << qreal(0.2) << QRegion() << box;
        // The region and the clip differ, so what shows is their overlap: columns 37 to 286 and
        // rows 61 to 199.
        QTest::newRow("both") << flat << scaled << qreal(1) << QRegion(0, 0, 300, 200) << box;
    }

    void samePixelsAsOneCall()
    {
        QFETCH(QPen, pen);
        QFETCH(QTransform, transform);
        QFETCH(qreal, opacity);
        QFETCH(QRegion, system);
        QFETCH(QRect, clip);
        QImage one = background();
        QImage banded = background();
        paint(one, system, clip, transform, pen, opacity, false);
        bool drew = false;
        paint(banded, system, clip, transform, pen, opacity, true, &drew);
        QVERIFY(drew);
        // Without this, two images on which nothing was painted would pass as equal.
        QVERIFY(one != background());
        QCOMPARE(differing(one, banded), 0);
    }

    void piecesSamePixelsAsOnePainter_data()
    {
        QTest::addColumn<bool>("squares");
        QTest::addColumn<QRegion>("system");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<bool>("antialiased");
        const QRegion box(37, 61, 250, 173);
        QTest::newRow("triangles") << false << QRegion() << qreal(1) << true;
        QTest::newRow("triangles in a paint event's area, faded") << false << box << qreal(0.6) << true;
        QTest::newRow("triangles aliased") << false << QRegion() << qreal(1) << false;
        QTest::newRow("squares") << true << QRegion() << qreal(1) << true;
        QTest::newRow("squares in a paint event's area, faded") << true << box << qreal(0.6) << true;
        // Pieces are expected on bands without antialiasing too, whereas the lines of
        // leftToOneCall() are refused in that case.
        QTest::newRow("squares aliased") << true << box << qreal(1) << false;
        // A paint of a few places apart: each band's image clipped alike.
        const QRegion two = QRegion(20, 30, 120, 90) + QRegion(150, 100, 200, 60) + QRegion(60, 200, 30, 30);
        // The first two rectangles share rows 100 to 119 with a gap between them, and rows 160 to
        // 199 lie in none, so a band can meet two rectangles, one or nothing.
        QTest::newRow("triangles in an area of three rectangles") << false << two << qreal(1) << true;
        QTest::newRow("squares in an area of three rectangles") << true << two << qreal(0.6) << true;
    }

    // Pieces each drawn by itself on threads, band by band: the pixels of
    // the one painter, wherever a piece crosses a band's edge or the
    // paint's.
    void piecesSamePixelsAsOnePainter()
    {
        QFETCH(bool, squares);
        QFETCH(QRegion, system);
        QFETCH(qreal, opacity);
        QFETCH(bool, antialiased);
        QImage one = background();
        QImage banded = background();
        paintPieces(one, system, squares, opacity, antialiased, false);
        bool drew = false;
        paintPieces(banded, system, squares, opacity, antialiased, true, &drew);
        QVERIFY(drew);
        QVERIFY(one != background());
        QCOMPARE(differing(one, banded), 0);
    }

    // A painter that clips, or too few pieces, are left to the one painter.
    void piecesLeftToOnePainter_data()
    {
        QTest::addColumn<bool>("clipped");
        QTest::addColumn<int>("minimum");
        // Each row leaves one reason to refuse: here the minimum of 1 is met and the clip decides,
        // while in the next there is no clip and 10000 pieces fall short of 100000.
        QTest::newRow("a clip") << true << 1;
        QTest::newRow("too few pieces") << false << 100000;
    }

    void piecesLeftToOnePainter()
    {
        QFETCH(bool, clipped);
        QFETCH(int, minimum);
        BandedLines::setMinimumLines(minimum);
        int called = 0;
        QImage image = background();
        QPainter p(&image);
        if (clipped)
            p.setClipRect(QRect(10, 10, 200, 200));
        // A refusal must come before the callback is first run; a band already painted could not
        // be taken back.
        QVERIFY(!BandedLines::drawBands(&p, QRectF(0, 0, 400, 300), 10000,
                                        [&called](const BandedLines::Band&) { ++called; }));
        p.end();
        QCOMPARE(called, 0);
        QCOMPARE(image, background());
    }

    // The bands' scratch images are kept from one call to the next: images
    // of other sizes and formats in turn, and two drawn at once from two
    // threads, each get the one call's pixels.
    void scratchKeptBetweenCalls()
    {
        QPen hair(QColor(20, 40, 200));
        hair.setCosmetic(true);
        const QTransform scaled = QTransform::fromTranslate(7.25, 3.5).scale(2.5, 2.5);
        // Returns a bool in place of using QVERIFY, which would only leave the lambda, and which
        // should not be run from the second thread.
        auto same = [&](QSize size, QImage::Format format) {
            QImage one = background(size, format);
            QImage banded = one;
            paint(one, QRegion(), QRect(), scaled, hair, 1, false);
            bool drew = false;
            paint(banded, QRegion(), QRect(), scaled, hair, 1, true, &drew);
            return drew && differing(one, banded) == 0;
        };
        // The order matters: a smaller image after a larger one, then the same size in another
        // format, then the first size again, so that an image kept from the call before does not
        // fit as it is.
        QVERIFY(same(QSize(400, 300), QImage::Format_ARGB32_Premultiplied));
        QVERIFY(same(QSize(320, 250), QImage::Format_ARGB32_Premultiplied));
        QVERIFY(same(QSize(320, 250), QImage::Format_RGB32));
        QVERIFY(same(QSize(400, 300), QImage::Format_ARGB32_Premultiplied));
        bool other = false;
        std::thread second([&] { other = same(QSize(360, 280), QImage::Format_RGB32); });
        // Kept in a variable and checked after join(): a QVERIFY that failed here would leave the
        // method with the thread still joinable, and its destructor would end the program. The
        // join also makes it right to read other.
        const bool mine = same(QSize(400, 300), QImage::Format_ARGB32_Premultiplied);
        second.join();
        QVERIFY(mine);
        QVERIFY(other);
    }

    // What the bands cannot give alike is left to the one call, untouched.
    void leftToOneCall_data()
    {
        QTest::addColumn<QRegion>("system");
        QTest::addColumn<bool>("clipUnknown");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<bool>("aliased");
        QTest::newRow("too few lines") << QRegion() << false << 100000 << false;
        QTest::newRow("an area of two rectangles")
            << (QRegion(0, 0, 100, 100) + QRegion(150, 150, 100, 100)) << false << 1 << false;
        // The painter has a clip, but draw() is called without its clip argument;
        // samePixelsAsOneCall() passes the same kind of clip and expects it to be drawn.
        QTest::newRow("a clip not told") << QRegion() << true << 1 << false;
        QTest::newRow("aliased") << QRegion() << false << 1 << true;
    }

    void leftToOneCall()
    {
        QFETCH(QRegion, system);
        QFETCH(bool, clipUnknown);
        QFETCH(int, minimum);
        QFETCH(bool, aliased);
        // Overrides the 1 set by init(). The 3002 lines pass a minimum of 1, so in the rows with
        // that value something else must cause the refusal.
        BandedLines::setMinimumLines(minimum);
        const std::vector<QLineF> lines = someLines();
        QImage image = background();
        image.paintEngine()->setSystemClip(system);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, !aliased);
        if (clipUnknown)
            p.setClipRect(QRect(10, 10, 200, 200));
        p.setPen(Qt::black);
        QVERIFY(!BandedLines::draw(&p, lines.data(), int(lines.size())));
        p.end();
        image.paintEngine()->setSystemClip(QRegion());
        // The noise must be intact to the last pixel, so that a caller can still make the one call
        // on it after a refusal.
        QCOMPARE(image, background());
    }
};

QTEST_MAIN(TestBandedLines)
#include "tst_bandedlines.moc"
