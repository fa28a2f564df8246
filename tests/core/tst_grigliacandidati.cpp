// The grid the overlay draws its candidates from: never misses a rectangle
// a query touches, points and far-off queries included.
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <vector>

#include "core/grigliacandidati.h"

class TestGrigliaCandidati : public QObject
{
    Q_OBJECT

private slots:
    void findsEveryTouchedRectangle_data();
    void findsEveryTouchedRectangle();
    void emptyAndOutside();
    void addedRectangles();
};

void TestGrigliaCandidati::findsEveryTouchedRectangle_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("origin");
    QTest::newRow("points") << 500 << 0.0 << 0.0;
    QTest::newRow("small boxes") << 500 << 5.0 << 0.0;
    QTest::newRow("large boxes") << 200 << 400.0 << 0.0;
    QTest::newRow("survey coordinates") << 500 << 3.0 << 1e8;
}

void TestGrigliaCandidati::findsEveryTouchedRectangle()
{
    QFETCH(int, count);
    QFETCH(double, size);
    QFETCH(double, origin);
    QRandomGenerator rng(7);
    QVector<QRectF> rects;
    for (int i = 0; i < count; ++i)
        rects.append(QRectF(origin + rng.bounded(1000.0), origin + rng.bounded(1000.0),
                            rng.bounded(size + 1e-9), rng.bounded(size + 1e-9)));
    // Repeats share a place.
    rects.append(rects.first());
    const GrigliaCandidati grid(rects);
    for (int q = 0; q < 200; ++q) {
        const QRectF query = q < count
                                 ? QRectF(rects.at(q).topLeft(), QSizeF(0, 0))
                                 : QRectF(origin + rng.bounded(1000.0), origin + rng.bounded(1000.0), 20, 20);
        const double margin = 0.5;
        const std::vector<int> found = grid.candidati(query, margin);
        QVERIFY(std::is_sorted(found.begin(), found.end()));
        const QRectF wide = query.adjusted(-margin, -margin, margin, margin);
        for (int i = 0; i < rects.size(); ++i) {
            const QRectF& r = rects.at(i);
            const bool touches = r.left() <= wide.right() && r.right() >= wide.left()
                                 && r.top() <= wide.bottom() && r.bottom() >= wide.top();
            if (touches)
                QVERIFY2(std::binary_search(found.begin(), found.end(), i), qPrintable(QString::number(i)));
        }
    }
}

void TestGrigliaCandidati::emptyAndOutside()
{
    const GrigliaCandidati empty{QVector<QRectF>()};
    QVERIFY(empty.candidati(QRectF(0, 0, 10, 10), 1).empty());
    const GrigliaCandidati one({QRectF(QPointF(5, 5), QSizeF(0, 0))});
    QCOMPARE(one.candidati(QRectF(QPointF(5.5, 5), QSizeF(0, 0)), 1), std::vector<int>({0}));
    QVERIFY(one.candidati(QRectF(QPointF(50, 5), QSizeF(0, 0)), 1).empty());
}

// What is added after the grid was made, inside its first bounds or beyond
// them, is met like the rest, under the next index.
void TestGrigliaCandidati::addedRectangles()
{
    GrigliaCandidati grid({QRectF(0, 0, 10, 10), QRectF(90, 90, 10, 10)});
    QCOMPARE(grid.aggiungi(QRectF(40, 40, 2, 2)), 2);
    QCOMPARE(grid.aggiungi(QRectF(500, 500, 1, 1)), 3);
    QCOMPARE(grid.aggiungi(QRectF(-300, 20, 1, 1)), 4);
    const auto has = [&](const QRectF& q, int i) {
        const std::vector<int> found = grid.candidati(q, 0.5);
        return std::binary_search(found.begin(), found.end(), i);
    };
    QVERIFY(has(QRectF(41, 41, 0, 0), 2));
    QVERIFY(has(QRectF(500.5, 500.5, 0, 0), 3));
    QVERIFY(has(QRectF(-299.5, 20.5, 0, 0), 4));
}

QTEST_MAIN(TestGrigliaCandidati)
#include "tst_grigliacandidati.moc"
