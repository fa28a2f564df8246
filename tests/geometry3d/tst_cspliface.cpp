// The circle through three points: its centre and radius, and no circle
// where the points cannot give one.
#include <cmath>
#include <limits>

#include <QtTest>

#include "geometry3d/cspliface.h"

// Runs rows of three points through CalcolaCerchio3Punti and checks both outcomes. Qt Test calls
// the body of a test once per row of the _data method that shares its name. Rows with a circle
// compare centre and radius, then measure the points back against the result; rows without one
// expect false and untouched outputs.
class TestCSpliFace : public QObject
{
    Q_OBJECT

private slots:
    void cerchio3Punti_data();
    void cerchio3Punti();
    void nessunCerchio_data();
    void nessunCerchio();
};

void TestCSpliFace::cerchio3Punti_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<QPointF>("c");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius");
    QTest::newRow("unit circle") << QPointF(1, 0) << QPointF(0, 1) << QPointF(-1, 0) << QPointF(0, 0) << 1.0;
    QTest::newRow("clockwise order") << QPointF(-1, 0) << QPointF(0, 1) << QPointF(1, 0) << QPointF(0, 0)
                                     << 1.0;
    // The right angle is at (80, 0), so the opposite side from (0, 0) to (80, 60) is a diameter:
    // length 100, middle (40, 30), radius 50.
    QTest::newRow("right angle: centre on the hypotenuse")
        << QPointF(0, 0) << QPointF(80, 0) << QPointF(80, 60) << QPointF(40, 30) << 50.0;
    QTest::newRow("off the origin, large") << QPointF(1050, -2000) << QPointF(1000, -1950)
                                           << QPointF(950, -2000) << QPointF(1000, -2000) << 50.0;
    // The centre is (x, 0) with x² = (10 - x)² + 25, which gives x = 6.25.
    QTest::newRow("a vertical chord")
        << QPointF(10, -5) << QPointF(10, 5) << QPointF(0, 0) << QPointF(6.25, 0) << 6.25;
    // Three points close together on a large circle: the radius still
    // comes out whole.
    const double r = 10000;
    // Neighbouring points are about 10 apart and the arc bulges by only 10000 · (1 - cos 0.001) =
    // 0.005, so rounding weighs heavily here.
    const double t = 0.001;
    QTest::newRow("a short arc of a large circle")
        << QPointF(r * std::cos(-t), r * std::sin(-t)) << QPointF(r, 0)
        << QPointF(r * std::cos(t), r * std::sin(t)) << QPointF(0, 0) << r;
}

void TestCSpliFace::cerchio3Punti()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(QPointF, c);
    QFETCH(QPointF, centre);
    QFETCH(double, radius);
    // No row expects these start values, so a call that returns true without writing its outputs
    // fails.
    QPointF pc(-1, -1);
    double r = -1;
    QVERIFY(CSpliFace::CalcolaCerchio3Punti(a, b, c, pc, r));
    // The tolerance grows with the circle: 1e-6 up to radius 1, but 0.01 for radius 10000.
    const double tol = 1e-6 * std::max(1.0, radius);
    QVERIFY2(std::fabs(pc.x() - centre.x()) < tol && std::fabs(pc.y() - centre.y()) < tol,
             qPrintable(QStringLiteral("%1 %2").arg(pc.x()).arg(pc.y())));
    QVERIFY2(std::fabs(r - radius) < tol, qPrintable(QString::number(r)));
    // Each point lies on the circle found.
    for (const QPointF& p : {a, b, c})
        QVERIFY(std::fabs(std::hypot(p.x() - pc.x(), p.y() - pc.y()) - r) < tol);
}

void TestCSpliFace::nessunCerchio_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<QPointF>("c");
    QTest::newRow("in line") << QPointF(0, 0) << QPointF(50, 50) << QPointF(100, 100);
    QTest::newRow("in line, the middle one outside") << QPointF(0, 0) << QPointF(-30, 0) << QPointF(100, 0);
    QTest::newRow("in line, vertical") << QPointF(7, 0) << QPointF(7, 10) << QPointF(7, -300);
    QTest::newRow("the last on the second") << QPointF(0, 0) << QPointF(40, 10) << QPointF(40, 10);
    QTest::newRow("the last back on the first") << QPointF(0, 0) << QPointF(40, 10) << QPointF(0, 0);
    QTest::newRow("all three the same") << QPointF(3, 4) << QPointF(3, 4) << QPointF(3, 4);
    // Comparisons with NaN are false, so a guard that merely asks whether a value is too small
    // would let this row through.
    QTest::newRow("not a number") << QPointF(0, 0) << QPointF(nan, 10) << QPointF(20, 0);
}

void TestCSpliFace::nessunCerchio()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(QPointF, c);
    // What the caller held is left as it was.
    QPointF pc(12, 34);
    double r = 56;
    QVERIFY(!CSpliFace::CalcolaCerchio3Punti(a, b, c, pc, r));
    QCOMPARE(pc, QPointF(12, 34));
    QCOMPARE(r, 56.0);
}

QTEST_GUILESS_MAIN(TestCSpliFace)
#include "tst_cspliface.moc"
