// Hatching an outline: where the lines fall, which way they run, that
// nothing is drawn for an outline with no area or a step of nothing, that
// the lines are counted over what shows before any is drawn, and that the
// clip stays near the device.
#include <QtTest>

#include <cmath>
#include <limits>

#include "core/utility.h"
#include "recordingdevice.h"

class TestHatch : public QObject
{
    Q_OBJECT

private slots:
    void linesOfASquare_data();
    void linesOfASquare();
    void nothingToHatch_data();
    void nothingToHatch();
    void linesCountedBeforeDrawing_data();
    void linesCountedBeforeDrawing();
    void stateLeftAsFound();
    void clipKeptNearTheDevice_data();
    void clipKeptNearTheDevice();
};

namespace {

QList<QLineF> hatch(QPolygonF outline, double spacing, double offset, double angle,
                    const QTransform& world = QTransform())
{
    RecordingDevice device;
    QPainter p(&device);
    p.setWorldTransform(world);
    utility::Hatch_Poligon(p, outline, spacing, offset, 0, angle);
    p.end();
    QList<QLineF> out;
    for (const DrawnShape& s : device.engine.shapes) {
        if (s.kind == DrawnShape::Line)
            out << s.line;
    }
    return out;
}

bool same(const QLineF& a, const QLineF& b)
{
    return QLineF(a.p1(), b.p1()).length() < 1e-9 && QLineF(a.p2(), b.p2()).length() < 1e-9;
}

const QPolygonF kSquare({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});

} // namespace

void TestHatch::linesOfASquare_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QLineF>("first");
    QTest::addColumn<QLineF>("last");
    // The first ordinate is ymin - spacing^2 + offset: -95, then every 10.
    QTest::newRow("level") << 0.0 << QLineF(100, 5, 0, 5) << QLineF(100, 95, 0, 95);
    // Turned a quarter: the ordinates run along -x, so the lines stand
    // upright from x = 95 down to x = 5.
    QTest::newRow("quarter turn") << M_PI / 2 << QLineF(95, 100, 95, 0) << QLineF(5, 100, 5, 0);
}

void TestHatch::linesOfASquare()
{
    QFETCH(double, angle);
    QFETCH(QLineF, first);
    QFETCH(QLineF, last);
    const QList<QLineF> lines = hatch(kSquare, 10, 5, angle);
    QCOMPARE(lines.size(), 10);
    QVERIFY(same(lines.first(), first));
    QVERIFY(same(lines.last(), last));
}

void TestHatch::nothingToHatch_data()
{
    QTest::addColumn<QPolygonF>("outline");
    QTest::addColumn<double>("spacing");
    QTest::newRow("empty outline") << QPolygonF() << 10.0;
    QTest::newRow("no step") << kSquare << 0.0;
    QTest::newRow("negative step") << kSquare << -5.0;
}

void TestHatch::nothingToHatch()
{
    QFETCH(QPolygonF, outline);
    QFETCH(double, spacing);
    QVERIFY(hatch(outline, spacing, 0, 0).isEmpty());
}

void TestHatch::linesCountedBeforeDrawing_data()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QPolygonF huge({QPointF(0, 0), QPointF(1e9, 0), QPointF(1e9, 1e9), QPointF(0, 1e9)});
    QTest::addColumn<QPolygonF>("outline");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("offset");
    QTest::addColumn<QTransform>("world");
    QTest::addColumn<int>("lines");
    // The first ordinate lies 2^62 below: one step of 2^31 lands on 0.
    QTest::newRow("step 2147483648") << kSquare << 2147483648.0 << 5.0 << QTransform() << 1;
    QTest::newRow("a million lines") << kSquare << 1e-4 << 0.0 << QTransform() << 0;
    QTest::newRow("offset minus infinity") << kSquare << 10.0 << -inf << QTransform() << 0;
    QTest::newRow("offset infinity") << kSquare << 10.0 << inf << QTransform() << 0;
    QTest::newRow("offset NaN") << kSquare << 10.0 << nan << QTransform() << 0;
    QTest::newRow("step infinity") << kSquare << inf << 0.0 << QTransform() << 0;
    QTest::newRow("vertex NaN") << QPolygonF({QPointF(0, 0), QPointF(nan, 0), QPointF(100, 100)}) << 10.0
                                << 0.0 << QTransform() << 0;
    // Of an outline of 10^8 lines only those over the device's 100000
    // pixels are drawn: from y = 0 to y = 100000, every 10.
    QTest::newRow("huge outline, what shows") << huge << 10.0 << 0.0 << QTransform() << 10001;
    QTest::newRow("huge outline, all of it") << huge << 10.0 << 0.0 << QTransform::fromScale(1e-4, 1e-4) << 0;
    QTest::newRow("nothing shows") << kSquare << 10.0 << 5.0 << QTransform::fromScale(0, 0) << 0;
}

void TestHatch::linesCountedBeforeDrawing()
{
    QFETCH(QPolygonF, outline);
    QFETCH(double, spacing);
    QFETCH(double, offset);
    QFETCH(QTransform, world);
    QFETCH(int, lines);
    QCOMPARE(hatch(outline, spacing, offset, 0, world).size(), lines);
}

void TestHatch::stateLeftAsFound()
{
    RecordingDevice device;
    QPainter p(&device);
    const QPen pen(Qt::red, 3);
    p.setPen(pen);
    QPolygonF outline = kSquare;
    utility::Hatch_Poligon(p, outline, 10, 5, 4, 0.3);
    QCOMPARE(p.pen(), pen);
    QVERIFY(!p.hasClipping());
    p.end();
}

void TestHatch::clipKeptNearTheDevice_data()
{
    QTest::addColumn<QTransform>("world");
    QTest::addColumn<QRectF>("clip");
    // Within reach of the device the outline is the clip as it is.
    QTest::newRow("plain") << QTransform() << QRectF(0, 0, 100, 100);
    // Stretched a hundred million times down the device, the clip the
    // engine turns into a region is the part the device shows, a pixel round.
    QTest::newRow("stretched") << QTransform::fromScale(1, 1e8) << QRectF(0, 0, 100, 100001);
}

void TestHatch::clipKeptNearTheDevice()
{
    QFETCH(QTransform, world);
    QFETCH(QRectF, clip);
    RecordingDevice device;
    QPainter p(&device);
    p.setWorldTransform(world);
    QPolygonF outline = kSquare;
    // Upright lines, from x = 95 down to x = 5, all on the device.
    utility::Hatch_Poligon(p, outline, 10, 5, 0, M_PI / 2);
    p.end();
    int lines = 0;
    for (const DrawnShape& s : device.engine.shapes)
        lines += s.kind == DrawnShape::Line ? 1 : 0;
    QCOMPARE(lines, 10);
    QVERIFY(!device.engine.clips.isEmpty());
    const QRectF got = device.engine.clips.first().boundingRect();
    const auto near = [](qreal a, qreal b) { return std::fabs(a - b) < 0.01; };
    QVERIFY2(
        near(got.left(), clip.left()) && near(got.top(), clip.top()) && near(got.right(), clip.right())
            && near(got.bottom(), clip.bottom()),
        qPrintable(
            QStringLiteral("%1 %2 %3 %4").arg(got.left()).arg(got.top()).arg(got.right()).arg(got.bottom())));
}

QTEST_MAIN(TestHatch)
#include "tst_utility_hatch.moc"
