// Hatching an outline: where the lines fall, which way they run, and that
// nothing is drawn for an outline with no area or a step of nothing.
#include <QtTest>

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
    void stateLeftAsFound();
};

namespace {

QList<QLineF> hatch(QPolygonF outline, double spacing, double offset, double angle)
{
    RecordingDevice device;
    QPainter p(&device);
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

QTEST_MAIN(TestHatch)
#include "tst_utility_hatch.moc"
