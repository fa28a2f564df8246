// Chains of loose segments and open polylines whose ends meet: which pieces
// join, in which order the vertices come, and that every joined end keeps
// its height.
#include <QtTest>

#include "core/utility.h"

using Tratto = utility::TrattoDaCongiungere;
using Spezzata = utility::SpezzataDaCongiungere;

// QTest::addColumn and QFETCH carry the cells through Qt's meta-type system, so the list types
// used as columns are declared to it before the tests that use them.
Q_DECLARE_METATYPE(QVector<Tratto>)
Q_DECLARE_METATYPE(QVector<Spezzata>)
Q_DECLARE_METATYPE(QVector<double>)
Q_DECLARE_METATYPE(QVector<int>)
Q_DECLARE_METATYPE(QVector<QPolygonF>)
Q_DECLARE_METATYPE(QVector<QVector<double>>)
Q_DECLARE_METATYPE(QVector<QVector<int>>)

class TestUtilityJoin : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs the slots by name: segments_data fills the table and segments runs once for
    // each of its rows. Renaming one without the other breaks the pair.
    void segments_data();
    void segments();
    void polylines_data();
    void polylines();
    void longChainInAnyOrder();
};

namespace {

// Builds a segment from its two ends, in drawing order, with heights that default to 0. z1 belongs
// to the first end and z2 to the second, so a segment drawn backwards needs its heights swapped
// too.
Tratto t(double x1, double y1, double x2, double y2, double z1 = 0, double z2 = 0)
{
    Tratto s;
    s.p1 = QPointF(x1, y1);
    s.p2 = QPointF(x2, y2);
    s.z1 = z1;
    s.z2 = z2;
    return s;
}

// Builds a polyline, open unless told otherwise. Without heights it gets one 0 per vertex, because
// quote runs parallel to vertici; heights passed in have to be as many as the points.
Spezzata s(QVector<QPointF> points, QVector<double> heights = {}, bool closed = false)
{
    Spezzata p;
    p.vertici = QPolygonF(points);
    p.quote = heights.isEmpty() ? QVector<double>(points.size(), 0) : heights;
    p.chiusa = closed;
    return p;
}

// Gives a brace list of points its type, so the rows can write vertices as plain pairs.
QPolygonF poly(QVector<QPointF> points)
{
    return QPolygonF(points);
}

} // namespace

// In each row used holds the indexes of the input pieces: first those joined at the front, then
// those at the back, and last the base the chain grew from. In the U, base 0 takes 1 and then 2,
// hence 1, 2, 0. A joint keeps the height of the piece already in the chain, and the new piece
// adds only its far end: of the heights 1 to 6, the 3 and the 5 are dropped.
void TestUtilityJoin::segments_data()
{
    QTest::addColumn<QVector<Tratto>>("input");
    QTest::addColumn<int>("maxChains");
    QTest::addColumn<QVector<QPolygonF>>("vertices");
    QTest::addColumn<QVector<QVector<double>>>("heights");
    QTest::addColumn<QVector<QVector<int>>>("used");
    QTest::addColumn<QVector<int>>("style");
    QTest::addColumn<double>("tolerance");

    // Tolerance 0.1 cm unless a row says otherwise, the natural scale 100.
    QTest::newRow("three in a U") << QVector<Tratto>{t(0, 0, 10, 0, 1, 2), t(10, 0, 10, 10, 3, 4),
                                                     t(10, 10, 0, 10, 5, 6)}
                                  << -1 << QVector<QPolygonF>{poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}})}
                                  << QVector<QVector<double>>{{1, 2, 4, 6}}
                                  << QVector<QVector<int>>{{1, 2, 0}} << QVector<int>{0} << 0.1;
    // The base runs from x = 10 to x = 0 and is turned round, heights included: 8 at x = 0, 7 at x
    // = 10. The second segment then adds x = 20 with height 2, and its own height of 1 at the
    // joint is lost.
    QTest::newRow("base drawn right to left")
        << QVector<Tratto>{t(10, 0, 0, 0, 7, 8), t(10, 0, 20, 0, 1, 2)} << -1
        << QVector<QPolygonF>{poly({{0, 0}, {10, 0}, {20, 0}})} << QVector<QVector<double>>{{8, 7, 2}}
        << QVector<QVector<int>>{{1, 0}} << QVector<int>{0} << 0.1;
    // Piece 1 goes in front of the base and piece 2 behind it, so the vertices run from 0 to 30
    // although the base covers 10 to 20.
    QTest::newRow("grown at both ends of the base")
        << QVector<Tratto>{t(10, 0, 20, 0, 2, 3), t(0, 0, 10, 0, 1, 2), t(20, 0, 30, 0, 3, 4)} << -1
        << QVector<QPolygonF>{poly({{0, 0}, {10, 0}, {20, 0}, {30, 0}})}
        << QVector<QVector<double>>{{1, 2, 3, 4}} << QVector<QVector<int>>{{1, 2, 0}} << QVector<int>{0}
        << 0.1;
    // A gap, however small, keeps the end out of the next segment's box.
    QTest::newRow("small gap") << QVector<Tratto>{t(0, 0, 10, 0), t(10.05, 0, 20, 0)} << -1
                               << QVector<QPolygonF>{} << QVector<QVector<double>>{}
                               << QVector<QVector<int>>{} << QVector<int>{} << 0.1;
    // 10 and 9.95 are 0.05 apart, within the tolerance, and here the segments overlap. The joint
    // stays at 10, the end of the base; it is neither moved to 9.95 nor averaged.
    QTest::newRow("small overlap") << QVector<Tratto>{t(0, 0, 10, 0), t(9.95, 0, 20, 0)} << -1
                                   << QVector<QPolygonF>{poly({{0, 0}, {10, 0}, {20, 0}})}
                                   << QVector<QVector<double>>{{0, 0, 0}} << QVector<QVector<int>>{{1, 0}}
                                   << QVector<int>{0} << 0.1;
    // The isolated first segment still gives the style.
    QTest::newRow("first segment isolated")
        << QVector<Tratto>{t(500, 500, 600, 500), t(0, 0, 10, 0), t(10, 0, 10, 10)} << -1
        << QVector<QPolygonF>{poly({{0, 0}, {10, 0}, {10, 10}})} << QVector<QVector<double>>{{0, 0, 0}}
        << QVector<QVector<int>>{{2, 1}} << QVector<int>{0} << 0.1;
    // At a fork the latest segment of the list is taken.
    QTest::newRow("fork") << QVector<Tratto>{t(0, 0, 10, 0), t(10, 0, 10, 10), t(10, 0, 20, 0)} << -1
                          << QVector<QPolygonF>{poly({{0, 0}, {10, 0}, {20, 0}})}
                          << QVector<QVector<double>>{{0, 0, 0}} << QVector<QVector<int>>{{2, 0}}
                          << QVector<int>{0} << 0.1;
    // Two pairs far apart, used by the next two rows to compare a run without a limit with a run
    // of one pass.
    const QVector<Tratto> two{t(0, 0, 10, 0), t(10, 0, 20, 0), t(100, 0, 110, 0), t(110, 0, 110, 10)};
    // A limit of -1 lets the passes go on until nothing more joins. The second chain has base 2,
    // which is also the piece that gives its style.
    QTest::newRow("two chains") << two << -1
                                << QVector<QPolygonF>{poly({{0, 0}, {10, 0}, {20, 0}}),
                                                      poly({{100, 0}, {110, 0}, {110, 10}})}
                                << QVector<QVector<double>>{{0, 0, 0}, {0, 0, 0}}
                                << QVector<QVector<int>>{{1, 0}, {3, 2}} << QVector<int>{0, 2} << 0.1;
    // A limit of 1 stops after the first chain, although pieces 2 and 3 would still join.
    QTest::newRow("one pass") << two << 1 << QVector<QPolygonF>{poly({{0, 0}, {10, 0}, {20, 0}})}
                              << QVector<QVector<double>>{{0, 0, 0}} << QVector<QVector<int>>{{1, 0}}
                              << QVector<int>{0} << 0.1;
    // Every end of a star meets every other; each pass takes the latest.
    QTest::newRow("six at one point")
        << QVector<Tratto>{t(0, 10, 10, 10), t(10, 10, 20, 10), t(10, 10, 10, 20),
                           t(10, 0, 10, 10), t(20, 20, 10, 10), t(0, 0, 10, 10)}
        << -1
        << QVector<QPolygonF>{poly({{0, 10}, {10, 10}, {0, 0}}), poly({{20, 20}, {10, 10}, {20, 10}}),
                              poly({{10, 0}, {10, 10}, {10, 20}})}
        << QVector<QVector<double>>{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}
        << QVector<QVector<int>>{{5, 0}, {4, 1}, {3, 2}} << QVector<int>{0, 1, 2} << 0.1;
    // The base is turned to run from 10 to 20, with heights 1 and 2. Piece 2 is reversed in front
    // of it and adds x = 0 with height 0; piece 1 is reversed behind it and adds x = 30 with
    // height 3.
    QTest::newRow("every piece drawn backwards")
        << QVector<Tratto>{t(20, 0, 10, 0, 2, 1), t(30, 0, 20, 0, 3, 2), t(10, 0, 0, 0, 1, 0)} << -1
        << QVector<QPolygonF>{poly({{0, 0}, {10, 0}, {20, 0}, {30, 0}})}
        << QVector<QVector<double>>{{0, 1, 2, 3}} << QVector<QVector<int>>{{2, 1, 0}} << QVector<int>{0}
        << 0.1;
    // With a tolerance of 0.5 the ends fall in different cells of any grid
    // of that side; exactly the tolerance apart is not closer than it.
    QTest::newRow("just inside the tolerance, across cells")
        << QVector<Tratto>{t(0, 0, 10, 0), t(9.625, 0, 20, 0), t(-0.375, 0, 5, 5)} << -1
        << QVector<QPolygonF>{poly({{5, 5}, {0, 0}, {10, 0}, {20, 0}})}
        << QVector<QVector<double>>{{0, 0, 0, 0}} << QVector<QVector<int>>{{2, 1, 0}} << QVector<int>{0}
        << 0.5;
    // Both candidate joints are exactly 0.5 apart, 10 against 9.5 and 0 against -0.5. These values
    // are exact in binary, so no rounding can tip the comparison, which is a strict less-than.
    QTest::newRow("exactly the tolerance apart")
        << QVector<Tratto>{t(0, 0, 10, 0), t(9.5, 0, 20, 0), t(0, -0.5, 0, 10)} << -1 << QVector<QPolygonF>{}
        << QVector<QVector<double>>{} << QVector<QVector<int>>{} << QVector<int>{} << 0.5;
    // Ends are compared in single precision: 100 km from the origin its
    // step is 1 cm, so ends 0.4 cm apart meet and ends 0.04 cm apart across
    // a step do not.
    QTest::newRow("far away, one in single precision")
        << QVector<Tratto>{t(1e7, 0, 1e7 + 10, 0), t(9999990, 0, 10000000.4, 0)} << -1
        << QVector<QPolygonF>{poly({{9999990, 0}, {1e7, 0}, {1e7 + 10, 0}})}
        << QVector<QVector<double>>{{0, 0, 0}} << QVector<QVector<int>>{{1, 0}} << QVector<int>{0} << 0.1;
    // In single precision 9999999.52 becomes 10000000 and 9999999.48 becomes 9999999. The ends are
    // then 1 apart, well over the tolerance of 0.1, although their true distance is 0.04.
    QTest::newRow("far away, apart in single precision")
        << QVector<Tratto>{t(9999999.52, 0, 9999980, 0), t(9999999.48, 0, 10000005, 0)} << -1
        << QVector<QPolygonF>{} << QVector<QVector<double>>{} << QVector<QVector<int>>{} << QVector<int>{}
        << 0.1;
}

// Compares every chain with its row, in the order the chains were made. vertices, heights, used
// and style are parallel lists, so a new row has to give all four the same length.
void TestUtilityJoin::segments()
{
    QFETCH(QVector<Tratto>, input);
    QFETCH(int, maxChains);
    QFETCH(QVector<QPolygonF>, vertices);
    QFETCH(QVector<QVector<double>>, heights);
    QFETCH(QVector<QVector<int>>, used);
    QFETCH(QVector<int>, style);
    QFETCH(double, tolerance);
    const QVector<utility::Catena> chains = utility::catenaTratti(input, tolerance, false, maxChains);
    // QCOMPARE leaves the test when the counts differ, so the loop below does not index past the
    // end of the expected lists.
    QCOMPARE(chains.size(), vertices.size());
    for (int i = 0; i < chains.size(); ++i) {
        QCOMPARE(chains.at(i).vertici, vertices.at(i));
        QCOMPARE(chains.at(i).quote, heights.at(i));
        QCOMPARE(chains.at(i).usati, used.at(i));
        QCOMPARE(chains.at(i).stile, style.at(i));
    }
    // Nothing meets within no tolerance.
    QVERIFY(utility::catenaTratti(input, 0, false).isEmpty());
}

// Polylines follow the same rules for joints and for used as segments, with a tolerance of 1 in
// all rows. There is no style column, since polylines() does not check the style.
void TestUtilityJoin::polylines_data()
{
    QTest::addColumn<QVector<Spezzata>>("input");
    QTest::addColumn<int>("maxChains");
    QTest::addColumn<QVector<QPolygonF>>("vertices");
    QTest::addColumn<QVector<QVector<double>>>("heights");
    QTest::addColumn<QVector<QVector<int>>>("used");

    // The usual base of these rows. Its end height of 2 differs from the 3 of the piece in the
    // first row, which shows whose height survives at the joint.
    const Spezzata a = s({{0, 0}, {10, 0}}, {1, 2});
    // A gap of 0.5 is bridged here, unlike the small gap between segments. The joint stays at x =
    // 10 with height 2; the vertex at 10.5 and its height of 3 disappear.
    QTest::newRow("ends 0.5 apart") << QVector<Spezzata>{a, s({{10.5, 0}, {20, 0}, {20, 10}}, {3, 4, 5})}
                                    << -1 << QVector<QPolygonF>{poly({{0, 0}, {10, 0}, {20, 0}, {20, 10}})}
                                    << QVector<QVector<double>>{{1, 2, 4, 5}}
                                    << QVector<QVector<int>>{{1, 0}};
    // A distance equal to the tolerance does not join.
    QTest::newRow("ends 1 apart") << QVector<Spezzata>{a, s({{11, 0}, {20, 0}})} << -1 << QVector<QPolygonF>{}
                                  << QVector<QVector<double>>{} << QVector<QVector<int>>{};
    // The first vertex lies exactly on the end of the base, so only the closed flag keeps this
    // polyline out.
    QTest::newRow("closed by its flag")
        << QVector<Spezzata>{a, s({{10, 0}, {20, 0}, {20, 10}}, {}, true)} << -1 << QVector<QPolygonF>{}
        << QVector<QVector<double>>{} << QVector<QVector<int>>{};
    // The flag is not set, but the first and last vertices coincide, and that alone makes it
    // closed. Both of its ends touch the base and still nothing joins.
    QTest::newRow("closed by its ends")
        << QVector<Spezzata>{a, s({{10, 0}, {20, 0}, {20, 10}, {10, 0}})} << -1 << QVector<QPolygonF>{}
        << QVector<QVector<double>>{} << QVector<QVector<int>>{};
    // Entry 0 finds no partner and is passed over; entry 1 becomes the base, so it comes last in
    // used.
    QTest::newRow("first touches nothing")
        << QVector<Spezzata>{s({{500, 0}, {600, 0}}), a, s({{10, 0}, {20, 0}}, {2, 3})} << -1
        << QVector<QPolygonF>{poly({{0, 0}, {10, 0}, {20, 0}})} << QVector<QVector<double>>{{1, 2, 3}}
        << QVector<QVector<int>>{{2, 1}};
    // A-B-C in one pass; the result, appended to the list, is not joined again.
    QTest::newRow("three in a row") << QVector<Spezzata>{a, s({{10, 0}, {20, 0}}, {2, 3}),
                                                         s({{20, 0}, {30, 0}}, {3, 4})}
                                    << 1 << QVector<QPolygonF>{poly({{0, 0}, {10, 0}, {20, 0}, {30, 0}})}
                                    << QVector<QVector<double>>{{1, 2, 3, 4}}
                                    << QVector<QVector<int>>{{1, 2, 0}};
    // The front half takes a polyline that starts at the base, reversed;
    // the back half one that ends there, reversed too.
    QTest::newRow("both halves, both ways")
        << QVector<Spezzata>{s({{10, 0}, {20, 0}}, {7, 8}), s({{10, 0}, {5, 5}, {0, 5}}, {1, 2, 3}),
                             s({{40, 0}, {30, 0}, {20, 0}}, {4, 5, 6})}
        << -1 << QVector<QPolygonF>{poly({{0, 5}, {5, 5}, {10, 0}, {20, 0}, {30, 0}, {40, 0}})}
        << QVector<QVector<double>>{{3, 2, 7, 8, 5, 4}} << QVector<QVector<int>>{{1, 2, 0}};
    // This piece already ends where the base starts, so it goes in front without being reversed.
    // Its last height, 3, gives way to the 7 of the base.
    QTest::newRow("front half, matched at its end")
        << QVector<Spezzata>{s({{10, 0}, {20, 0}}, {7, 8}), s({{0, 5}, {0, 0}, {10, 0}}, {1, 2, 3})} << -1
        << QVector<QPolygonF>{poly({{0, 5}, {0, 0}, {10, 0}, {20, 0}})}
        << QVector<QVector<double>>{{1, 2, 7, 8}} << QVector<QVector<int>>{{1, 0}};
    // A polyline made by one pass is the base of the next: entry 3 is the
    // first chain.
    QTest::newRow("made polyline joins again")
        << QVector<Spezzata>{s({{100, 0}, {110, 0}}), s({{0, 0}, {10, 0}}), s({{110, 0}, {120, 0}}),
                             s({{10, 0}, {20, 0}})}
        << -1 << QVector<QPolygonF>{poly({{100, 0}, {110, 0}, {120, 0}}), poly({{0, 0}, {10, 0}, {20, 0}})}
        << QVector<QVector<double>>{{0, 0, 0}, {0, 0, 0}} << QVector<QVector<int>>{{2, 0}, {3, 1}};
}

void TestUtilityJoin::polylines()
{
    QFETCH(QVector<Spezzata>, input);
    QFETCH(int, maxChains);
    QFETCH(QVector<QPolygonF>, vertices);
    QFETCH(QVector<QVector<double>>, heights);
    QFETCH(QVector<QVector<int>>, used);
    // The fixed tolerance of 1 is what the distances in the rows are chosen for; changing it would
    // alter which of them join.
    const QVector<utility::Catena> chains = utility::catenaSpezzate(input, 1, false, maxChains);
    QCOMPARE(chains.size(), vertices.size());
    for (int i = 0; i < chains.size(); ++i) {
        QCOMPARE(chains.at(i).vertici, vertices.at(i));
        QCOMPARE(chains.at(i).quote, heights.at(i));
        QCOMPARE(chains.at(i).usati, used.at(i));
    }
}

void TestUtilityJoin::longChainInAnyOrder()
{
    // One zig-zag of 2,000 pieces, listed shuffled and drawn either way:
    // a single chain through every end, whatever the order.
    QVector<Tratto> pieces;
    // Neighbouring points are about 11.2 apart and all others at least 20, far over the tolerance
    // of 0.1, so each inner end has exactly one partner and no fork can arise.
    QVector<QPointF> points;
    for (int i = 0; i <= 2000; ++i)
        points << QPointF(i * 10.0, i % 2 ? 5.0 : 0.0);
    for (int i = 0; i < 2000; ++i) {
        // Every third piece is drawn backwards. Its heights are swapped with its ends, so point i
        // has height i whichever way the piece runs.
        pieces << (i % 3 ? t(points[i].x(), points[i].y(), points[i + 1].x(), points[i + 1].y(), i, i + 1)
                         : t(points[i + 1].x(), points[i + 1].y(), points[i].x(), points[i].y(), i + 1, i));
    }
    // The fixed seed repeats the same shuffle on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 rng(3);
    std::shuffle(pieces.begin(), pieces.end(), rng);
    const QVector<utility::Catena> chains = utility::catenaTratti(pieces, 0.1, false);
    QCOMPARE(chains.size(), 1);
    // One chain alone would not prove that nothing was left out; the count shows that all 2,000
    // pieces went into it.
    QCOMPARE(chains.first().usati.size(), 2000);
    QPolygonF expected(points);
    QVector<double> expectedHeights;
    for (int i = 0; i <= 2000; ++i)
        expectedHeights << i;
    // The chain starts at whichever end its front half reached.
    QPolygonF got = chains.first().vertici;
    QVector<double> gotHeights = chains.first().quote;
    // Either direction is a correct answer, so the result is turned to match the expected one.
    // Vertices and heights have to be reversed together, or each height would end up at the wrong
    // point.
    if (got.first() != expected.first()) {
        std::reverse(got.begin(), got.end());
        std::reverse(gotHeights.begin(), gotHeights.end());
    }
    QCOMPARE(got, expected);
    // The heights have to read 0, 1, 2 up to 2000. A piece joined the wrong way round, or a height
    // taken from the wrong end, would break the sequence.
    QCOMPARE(gotHeights, expectedHeights);
}

// Polygons and points are plain values that need no GUI application, so the test also runs without
// a display.
QTEST_GUILESS_MAIN(TestUtilityJoin)
#include "tst_utility_join.moc"
