/*
 * Checks the geometry helpers: the arc through three points, distance, polar conversion, sign, the
 * line type with extra data, and the search for a crossing near a point. The arc and crossing
 * tests run over data tables, and the others state their numbers directly. Functions that answer
 * through reference arguments are also checked for leaving them alone when they find nothing.
 */
#include "core/calcstatic.h"
#include "core/qlinefex.h"

#include <cmath>

#include <QtTest>

// A forward declaration is enough, because the tests only pass and compare pointers to this class.
class CTipiElementi;

// Lets QTest carry a list of these lines as a table column.
Q_DECLARE_METATYPE(QLineFEx)

namespace {

// Distinct element identities for the lines; never dereferenced.
CTipiElementi* owner(quintptr n)
{
    // Different n give different addresses, and multiples of 16 are aligned as an object's address
    // would be; owner(1) is address 16.
    return reinterpret_cast<CTipiElementi*>(n * 16);
}

} // namespace

class TestCalcStatic : public QObject
{
    Q_OBJECT

private slots:
    void arcThroughThreePoints_data();
    void arcThroughThreePoints();
    void collinearPointsHaveNoArc();
    void polarAndSign();
    void extendedLineDefaultsAndCopy();
    void findIntersection_data();
    void findIntersection();
};

// p1 and p2 are the ends and p3 is a point the arc passes through. Angles are in degrees and grow
// counter-clockwise on screen, where y points down, so (0, -5) seen from the origin lies at 90.
void TestCalcStatic::arcThroughThreePoints_data()
{
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<QPointF>("p3");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("sweep");
    // From 180 the arc passes (5, 5), which is at 270, and ends at 360: a sweep of +180. With the
    // control at (5, -5) it passes 90 instead and the sweep is -180.
    QTest::newRow("control below the chord")
        << QPointF(0, 0) << QPointF(10, 0) << QPointF(5, 5) << QPointF(5, 0) << 5.0 << 180.0 << 180.0;
    QTest::newRow("control above the chord")
        << QPointF(0, 0) << QPointF(10, 0) << QPointF(5, -5) << QPointF(5, 0) << 5.0 << 180.0 << -180.0;
    // Quarter from the right end to the top, through the upper right.
    const double s = 5 * std::sqrt(0.5);
    QTest::newRow("short way round") << QPointF(5, 0) << QPointF(0, -5) << QPointF(s, -s) << QPointF(0, 0)
                                     << 5.0 << 0.0 << 90.0;
    // Same ends as the row before. The control now lies at 225 degrees, so the arc runs backwards
    // from 0 to -270.
    QTest::newRow("long way round") << QPointF(5, 0) << QPointF(0, -5) << QPointF(-s, s) << QPointF(0, 0)
                                    << 5.0 << 0.0 << -270.0;
    // Ends straight above and below the centre.
    QTest::newRow("from the top through the right")
        << QPointF(0, -5) << QPointF(0, 5) << QPointF(5, 0) << QPointF(0, 0) << 5.0 << 90.0 << -180.0;
    QTest::newRow("from the top through the left")
        << QPointF(0, -5) << QPointF(0, 5) << QPointF(-5, 0) << QPointF(0, 0) << 5.0 << 90.0 << 180.0;
    // Control point exactly above the centre, a sub-picometre to its left.
    QTest::newRow("control straight above the centre")
        << QPointF(0, 0) << QPointF(10, 0) << QPointF(5 - 1e-13, -5) << QPointF(5, 0) << 5.0 << 180.0
        << -180.0;
}

void TestCalcStatic::arcThroughThreePoints()
{
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    QFETCH(QPointF, p3);
    QFETCH(QPointF, centre);
    QFETCH(double, radius);
    QFETCH(double, start);
    QFETCH(double, sweep);

    QPointF pc;
    double r = 0, a0 = 0, da = 0;
    QVERIFY(calcStatic::CalcolaArco3Pt(p1, p2, p3, pc, r, a0, da));
    QVERIFY(std::fabs(pc.x() - centre.x()) < 1e-6 && std::fabs(pc.y() - centre.y()) < 1e-6);
    QVERIFY(std::fabs(r - radius) < 1e-5);
    // Compared directly and not modulo 360, so a start of 360 in place of 0 would fail.
    QVERIFY2(std::fabs(a0 - start) < 1e-6, qPrintable(QString::number(a0)));
    QVERIFY2(std::fabs(da - sweep) < 1e-6, qPrintable(QString::number(da)));
}

void TestCalcStatic::collinearPointsHaveNoArc()
{
    // Values no calculation here would give, so the checks at the end show that a refusal writes
    // to none of the outputs.
    QPointF pc(7, 7);
    double r = -1, a0 = -1, da = -1;
    // The third point lies between the ends, then beyond them, then on a diagonal and on a
    // vertical line, where a slope would divide by zero.
    QVERIFY(!calcStatic::CalcolaArco3Pt(QPointF(0, 0), QPointF(10, 0), QPointF(5, 0), pc, r, a0, da));
    QVERIFY(!calcStatic::CalcolaArco3Pt(QPointF(0, 0), QPointF(10, 0), QPointF(20, 0), pc, r, a0, da));
    QVERIFY(!calcStatic::CalcolaArco3Pt(QPointF(1, 1), QPointF(3, 3), QPointF(2, 2), pc, r, a0, da));
    QVERIFY(!calcStatic::CalcolaArco3Pt(QPointF(0, 0), QPointF(0, 10), QPointF(0, 4), pc, r, a0, da));
    QCOMPARE(pc, QPointF(7, 7));
    QCOMPARE(r, -1.0);
    QCOMPARE(a0, -1.0);
    QCOMPARE(da, -1.0);
}

void TestCalcStatic::polarAndSign()
{
    QCOMPARE(calcStatic::Distanza(1, 1, 4, 5), 5.0);
    double x = 0, y = 0;
    // Three units from (1, 2) at angle pi lead to (-2, 2).
    calcStatic::PolarCart(1, 2, M_PI, 3, x, y);
    QVERIFY(std::fabs(x + 2) < 1e-12 && std::fabs(y - 2) < 1e-12);
    // Negative zero and NaN both count as 0, while a value as tiny as -1e-300 keeps its sign:
    // there is no tolerance.
    QCOMPARE(calcStatic::sgn(-0.0), 0);
    QCOMPARE(calcStatic::sgn(std::nan("")), 0);
    QCOMPARE(calcStatic::sgn(-1e-300), -1);
    QCOMPARE(calcStatic::sgn(2.5), 1);
}

void TestCalcStatic::extendedLineDefaultsAndCopy()
{
    QLineFEx empty;
    QCOMPARE(empty.parent(), nullptr);
    QCOMPARE(empty.getRGBColor(), 0xff000000u);
    QCOMPARE(empty.getSpes(), 0.0f);
    QCOMPARE(empty.m_aggiunto, false);
    QCOMPARE(empty.getLineF(), QLineF());

    QLineFEx joined(QLineF(1, 2, 3, 4), owner(1));
    joined.m_aggiunto = true;
    joined.setRGBColor(0xff112233u);
    joined.setSpes(2.5f);
    // Built empty and assigned afterwards, so the assignment must carry over the owner, colour and
    // flag as well as the coordinates.
    QLineFEx copy;
    copy = joined;
    QCOMPARE(copy.getLineF(), QLineF(1, 2, 3, 4));
    QCOMPARE(copy.parent(), owner(1));
    QCOMPARE(copy.getRGBColor(), 0xff112233u);
    QCOMPARE(copy.getSpes(), 2.5f);
    QVERIFY(copy.m_aggiunto);
    // Still a line for the toolkit.
    QCOMPARE(copy.length(), std::hypot(2.0, 2.0));

    // Without an owner argument the parent is null.
    const QLineFEx fromPoints(QPointF(0, 0), QPointF(1, 1));
    QCOMPARE(fromPoints.parent(), nullptr);
    const QLineFEx fromCoordinates(0, 0, 5, 0, owner(2));
    QCOMPARE(fromCoordinates.parent(), owner(2));
}

void TestCalcStatic::findIntersection_data()
{
    QTest::addColumn<QList<QLineFEx>>("lines");
    QTest::addColumn<QPointF>("probe");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QPointF>("result");

    const QLineFEx horizontal(QLineF(0, 0, 10, 0), owner(1));
    const QLineFEx vertical(QLineF(5, -5, 5, 5), owner(2));
    const QLineFEx verticalSame(QLineF(5, -5, 5, 5), owner(1));
    const QLineFEx farVertical(QLineF(20, -5, 20, 5), owner(2));
    // Crosses the horizontal at (7, 0). The probe at 6.2 is 0.8 from there and 1.2 from (5, 0);
    // both are within 1.5, so the order of the list decides.
    const QLineFEx second(QLineF(7, -5, 7, 5), owner(3));

    QTest::newRow("different elements")
        << QList<QLineFEx>{horizontal, vertical} << QPointF(5.3, 0.2) << true << QPointF(5, 0);
    // The crossing is 1.6 away, just over the limit of 1.5, and the probe comes back unchanged.
    QTest::newRow("outside the tolerance")
        << QList<QLineFEx>{horizontal, vertical} << QPointF(6.6, 0) << false << QPointF(6.6, 0);
    // The probe sits exactly on the crossing, so nothing but the shared owner can rule it out.
    QTest::newRow("same element skipped")
        << QList<QLineFEx>{horizontal, verticalSame} << QPointF(5, 0) << false << QPointF(5, 0);
    // The horizontal ends at x = 10, so the two would meet at (20, 0) only if it were prolonged.
    QTest::newRow("crossing on an extension")
        << QList<QLineFEx>{horizontal, farVertical} << QPointF(20, 0) << false << QPointF(20, 0);
    // The first pair in order wins, not the nearest crossing.
    QTest::newRow("first pair wins") << QList<QLineFEx>{horizontal, vertical, second} << QPointF(6.2, 0)
                                     << true << QPointF(5, 0);
    QTest::newRow("one line") << QList<QLineFEx>{horizontal} << QPointF(0, 0) << false << QPointF(0, 0);
}

void TestCalcStatic::findIntersection()
{
    QFETCH(QList<QLineFEx>, lines);
    QFETCH(QPointF, probe);
    QFETCH(bool, found);
    QFETCH(QPointF, result);
    QPointF p = probe;
    // The leading :: is needed, because the test method of the same name hides the free function.
    QCOMPARE(::findIntersection(&lines, p, 1.5), found);
    QCOMPARE(p, result);
}

QTEST_GUILESS_MAIN(TestCalcStatic)
#include "tst_calcstatic.moc"
