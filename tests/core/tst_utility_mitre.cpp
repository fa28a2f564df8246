// The mitre point of two lines, as every sweep joins its edges with it.
#include <QtTest>

#include <cmath>

#include "core/globaliunit.h"
#include "core/utility.h"

Q_DECLARE_METATYPE(tPunto)

class TestUtilityMitre : public QObject
{
    Q_OBJECT

private slots:
    void crossing_data();
    void crossing();
    void parallelLeavesResult_data();
    void parallelLeavesResult();
};

namespace {

tPunto p(double x, double y, double z = 0)
{
    return {x, y, z};
}

} // namespace

void TestUtilityMitre::crossing_data()
{
    QTest::addColumn<tPunto>("a");
    QTest::addColumn<tPunto>("b");
    QTest::addColumn<tPunto>("c");
    QTest::addColumn<tPunto>("d");
    QTest::addColumn<tPunto>("expected");

    QTest::newRow("right angle") << p(0, 0) << p(1, 0) << p(2, -1) << p(2, 1) << p(2, 0);
    // The crossing lies beyond both segments: the lines count, not the ends.
    QTest::newRow("beyond the ends") << p(0, 0) << p(1, 1) << p(10, 0) << p(9, 1) << p(5, 5);
    // z runs along each line (by y on the first, by x on the second, which
    // is horizontal) and the two are averaged.
    QTest::newRow("heights averaged")
        << p(0, 0, 0) << p(0, 10, 10) << p(-5, 4, 2) << p(5, 4, 2) << p(0, 4, 3);
    QTest::newRow("slanted") << p(0, 0, 1) << p(2, 2, 1) << p(0, 4, 1) << p(4, 0, 1) << p(2, 2, 1);
}

void TestUtilityMitre::crossing()
{
    QFETCH(tPunto, a);
    QFETCH(tPunto, b);
    QFETCH(tPunto, c);
    QFETCH(tPunto, d);
    QFETCH(tPunto, expected);
    tPunto r = p(99, 99, 99);
    QVERIFY(utility::TrovaIntersezione(a, b, c, d, r));
    QVERIFY2(std::fabs(r.x - expected.x) < 1e-9 && std::fabs(r.y - expected.y) < 1e-9
                 && std::fabs(r.z - expected.z) < 1e-9,
             qPrintable(QStringLiteral("(%1, %2, %3)").arg(r.x).arg(r.y).arg(r.z)));
}

void TestUtilityMitre::parallelLeavesResult_data()
{
    QTest::addColumn<tPunto>("a");
    QTest::addColumn<tPunto>("b");
    QTest::addColumn<tPunto>("c");
    QTest::addColumn<tPunto>("d");

    QTest::newRow("parallel") << p(0, 0) << p(1, 0) << p(0, 1) << p(1, 1);
    QTest::newRow("doubling back") << p(0, 0) << p(5, 0) << p(5, 0) << p(2, 0);
    QTest::newRow("one line a point") << p(3, 3) << p(3, 3) << p(0, 1) << p(1, 0);
}

void TestUtilityMitre::parallelLeavesResult()
{
    QFETCH(tPunto, a);
    QFETCH(tPunto, b);
    QFETCH(tPunto, c);
    QFETCH(tPunto, d);
    tPunto r = p(7, 8, 9);
    QVERIFY(!utility::TrovaIntersezione(a, b, c, d, r));
    QCOMPARE(r.x, 7.0);
    QCOMPARE(r.y, 8.0);
    QCOMPARE(r.z, 9.0);
}

QTEST_APPLESS_MAIN(TestUtilityMitre)
#include "tst_utility_mitre.moc"
