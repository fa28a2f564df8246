// Outlines traced through scattered points: the cases of the section tool,
// and clouds with ties and dropped points checked against the plain
// step-by-step rule (scan every point left, in x order, at every step).
#include "core/catenepunti.h"

#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <limits>

#include "testenvironment.h"

namespace {

// The rule as the section tool states it, one full scan per step.
QVector<QPolygonF> passoPerPasso(QVector<QPointF> list, double minDistance, double maxGap)
{
    QVector<QPolygonF> out;
    if (list.isEmpty())
        return out;
    std::stable_sort(list.begin(), list.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    QPointF current = list.takeFirst();
    QPolygonF chain(QVector<QPointF>{current});
    while (!list.isEmpty()) {
        double best = std::numeric_limits<double>::max();
        QPointF nearest(0, 0);
        int at = -1;
        for (int i = 0; i < list.size();) {
            const double dx = list.at(i).x() - current.x();
            const double dy = list.at(i).y() - current.y();
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d < minDistance) {
                list.remove(i);
                continue;
            }
            if (d < best) {
                best = d;
                nearest = list.at(i);
                at = i;
            }
            ++i;
        }
        current = nearest;
        if (best < maxGap) {
            chain.append(current);
            list.remove(at);
        } else {
            if (chain.size() > 1)
                out.append(chain);
            chain = QPolygonF(QVector<QPointF>{current});
            if (at >= 0)
                list.remove(at);
        }
    }
    if (chain.size() > 1)
        out.append(chain);
    return out;
}

QString testo(const QVector<QPolygonF>& chains)
{
    QStringList parts;
    for (const QPolygonF& c : chains) {
        QStringList points;
        for (QPointF p : c)
            points << QStringLiteral("(%1 %2)").arg(p.x()).arg(p.y());
        parts << points.join(QLatin1Char(' '));
    }
    return parts.join(QStringLiteral(" | "));
}

} // namespace

class TestCatenePunti : public QObject
{
    Q_OBJECT

private slots:
    void sectionCases_data();
    void sectionCases();
    void sameAsTheStepRule_data();
    void sameAsTheStepRule();
};

void TestCatenePunti::sectionCases_data()
{
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::addColumn<QString>("chains");
    QTest::newRow("one point: nothing") << QVector<QPointF>{{5, 5}} << QString();
    QTest::newRow("two points 10 apart: one outline")
        << QVector<QPointF>{{10, 0}, {0, 0}} << QStringLiteral("(0 0) (10 0)");
    QTest::newRow("a point closer than 2 is dropped, not joined")
        << QVector<QPointF>{{0, 0}, {1, 0}, {10, 0}} << QStringLiteral("(0 0) (10 0)");
    QTest::newRow("two groups more than 30 apart: two outlines")
        << QVector<QPointF>{{0, 0}, {110, 0}, {10, 0}, {100, 0}}
        << QStringLiteral("(0 0) (10 0) | (100 0) (110 0)");
    // From (0, 0) both (0, 10) and (0, -10) are 10 away: the first in x
    // order, which keeps the given order for equal x, is taken.
    QTest::newRow("equal distances: the first wins")
        << QVector<QPointF>{{0, 0}, {0, 10}, {0, -10}} << QStringLiteral("(0 0) (0 10) (0 -10)");
    QTest::newRow("every point left dropped ends the outline")
        << QVector<QPointF>{{0, 0}, {10, 0}, {10.5, 0}, {11, 0}} << QStringLiteral("(0 0) (10 0)");
}

void TestCatenePunti::sectionCases()
{
    QFETCH(QVector<QPointF>, points);
    QFETCH(QString, chains);
    QCOMPARE(testo(CatenePunti::traccia(points, 2, 30)), chains);
}

void TestCatenePunti::sameAsTheStepRule_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("spread");
    QTest::addColumn<double>("minDistance");
    QTest::addColumn<double>("maxGap");
    QTest::addColumn<quint32>("seed");
    // Whole coordinates on a small field give many equal distances and
    // repeated points; a wide field gives many outlines.
    QTest::newRow("dense, ties") << 400 << 30 << 2.0 << 5.0 << 1u;
    QTest::newRow("dense, long steps") << 400 << 30 << 0.0 << 1e9 << 2u;
    QTest::newRow("sparse, many outlines") << 600 << 2000 << 2.0 << 30.0 << 3u;
    QTest::newRow("most points dropped") << 300 << 40 << 9.0 << 30.0 << 4u;
    QTest::newRow("repeats only") << 200 << 3 << 0.5 << 30.0 << 5u;
}

void TestCatenePunti::sameAsTheStepRule()
{
    QFETCH(int, count);
    QFETCH(int, spread);
    QFETCH(double, minDistance);
    QFETCH(double, maxGap);
    QFETCH(quint32, seed);
    QRandomGenerator rng(seed);
    QVector<QPointF> points;
    for (int i = 0; i < count; ++i)
        points.append(QPointF(rng.bounded(spread), rng.bounded(spread)));
    const QVector<QPolygonF> expected = passoPerPasso(points, minDistance, maxGap);
    const QVector<QPolygonF> traced = CatenePunti::traccia(points, minDistance, maxGap);
    QCOMPARE(testo(traced), testo(expected));
}

VELTOCAD_TEST_MAIN(TestCatenePunti)
#include "tst_catenepunti.moc"
