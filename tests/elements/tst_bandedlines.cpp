#include <QImage>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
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
    int m_minimum = BandedLines::minimumLines();

    static QImage background(QSize size = QSize(400, 300),
                             QImage::Format format = QImage::Format_ARGB32_Premultiplied)
    {
        // Noise, so that a blend onto the wrong pixel shows.
        QImage image(size, format);
        QRandomGenerator rng(3);
        for (int y = 0; y < image.height(); ++y) {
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
        for (int i = 0; i < 3000; ++i) {
            const QPointF a(rng.bounded(200.0) - 20, rng.bounded(140.0) - 20);
            // Most short, some across the whole image and past it.
            const qreal reach = i % 50 == 0 ? 400 : 12;
            lines.emplace_back(a,
                               a + QPointF(rng.bounded(2 * reach) - reach, rng.bounded(2 * reach) - reach));
        }
        lines.emplace_back(QPointF(40, 40), QPointF(40, 40));
        lines.emplace_back(QPointF(-1e7, 50), QPointF(1e7, 51));
        return lines;
    }

    static void paint(QImage& image, const QRegion& system, const QRect& clip, const QTransform& t,
                      const QPen& pen, qreal opacity, bool banded, bool* drew = nullptr)
    {
        const std::vector<QLineF> lines = someLines();
        image.paintEngine()->setSystemClip(system);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        if (!clip.isNull())
            p.setClipRect(clip);
        p.setWorldTransform(t);
        p.setOpacity(opacity);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const bool done = banded && BandedLines::draw(&p, lines.data(), int(lines.size()), clip);
        if (!banded)
            p.drawLines(lines.data(), int(lines.size()));
        if (drew)
            *drew = done;
        p.end();
        image.paintEngine()->setSystemClip(QRegion());
    }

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
        if (std::thread::hardware_concurrency() < 2)
            QSKIP("one processor: the lines are drawn in one call");
        m_minimum = BandedLines::minimumLines();
        BandedLines::setMinimumLines(1);
    }

    void cleanup() { BandedLines::setMinimumLines(m_minimum); }

    void samePixelsAsOneCall_data()
    {
        QTest::addColumn<QPen>("pen");
        QTest::addColumn<QTransform>("transform");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<QRegion>("system");
        QTest::addColumn<QRect>("clip");

        QPen hair(QColor(20, 40, 200));
        hair.setCosmetic(true);
        QPen read(Qt::black, 1.40607, Qt::SolidLine, Qt::SquareCap);
        read.setCosmetic(true);
        QPen flat(QColor(200, 30, 30), 0.8, Qt::SolidLine, Qt::FlatCap);
        QPen thin(Qt::darkGreen, 0.2, Qt::SolidLine, Qt::FlatCap);
        const QTransform scaled = QTransform::fromTranslate(7.25, 3.5).scale(2.5, 2.5);
        const QTransform turned = QTransform(scaled).rotate(30);
        const QRect box(37, 61, 250, 173);
        QTest::newRow("hairline") << hair << scaled << qreal(1) << QRegion() << QRect();
        QTest::newRow("a read segment's pen, faded") << read << scaled << qreal(0.2) << QRegion() << QRect();
        QTest::newRow("wide flat ends") << flat << scaled << qreal(1) << QRegion() << QRect();
        QTest::newRow("thin under the scale") << thin << scaled << qreal(0.6) << QRegion() << QRect();
        QTest::newRow("hairline turned") << hair << turned << qreal(1) << QRegion() << QRect();
        QTest::newRow("a paint event's area") << read << scaled << qreal(1) << QRegion(box) << QRect();
        QTest::newRow("clipped to a rectangle") << hair << scaled << qreal(0.2) << QRegion() << box;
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
        QVERIFY(one != background());
        QCOMPARE(differing(one, banded), 0);
    }

    // The bands' scratch images are kept from one call to the next: images
    // of other sizes and formats in turn, and two drawn at once from two
    // threads, each get the one call's pixels.
    void scratchKeptBetweenCalls()
    {
        QPen hair(QColor(20, 40, 200));
        hair.setCosmetic(true);
        const QTransform scaled = QTransform::fromTranslate(7.25, 3.5).scale(2.5, 2.5);
        auto same = [&](QSize size, QImage::Format format) {
            QImage one = background(size, format);
            QImage banded = one;
            paint(one, QRegion(), QRect(), scaled, hair, 1, false);
            bool drew = false;
            paint(banded, QRegion(), QRect(), scaled, hair, 1, true, &drew);
            return drew && differing(one, banded) == 0;
        };
        QVERIFY(same(QSize(400, 300), QImage::Format_ARGB32_Premultiplied));
        QVERIFY(same(QSize(320, 250), QImage::Format_ARGB32_Premultiplied));
        QVERIFY(same(QSize(320, 250), QImage::Format_RGB32));
        QVERIFY(same(QSize(400, 300), QImage::Format_ARGB32_Premultiplied));
        bool other = false;
        std::thread second([&] { other = same(QSize(360, 280), QImage::Format_RGB32); });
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
        QTest::newRow("a clip not told") << QRegion() << true << 1 << false;
        QTest::newRow("aliased") << QRegion() << false << 1 << true;
    }

    void leftToOneCall()
    {
        QFETCH(QRegion, system);
        QFETCH(bool, clipUnknown);
        QFETCH(int, minimum);
        QFETCH(bool, aliased);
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
        QCOMPARE(image, background());
    }
};

QTEST_MAIN(TestBandedLines)
#include "tst_bandedlines.moc"
