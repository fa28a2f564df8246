/*
 * Checks the conversion of polygons to Clipper's integer paths and back, then that a polygon with
 * one vertex out of measure still goes through a union. Each test takes its polygons from the rows
 * of its _data slot and runs once a row. Point count and signed area are compared on the path,
 * before it is turned back.
 */
#include <QtTest>

#include "core/poligoniclipper.h"

class TestPoligoniClipper : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void pastAnyMeasureStillClips_data();
    void pastAnyMeasureStillClips();
};

void TestPoligoniClipper::roundTrip_data()
{
    QTest::addColumn<QPolygonF>("poligono");
    QTest::addColumn<int>("punti");
    QTest::addColumn<double>("area");
    const QPolygonF quadrato(
        QVector<QPointF>{QPointF(0, 0), QPointF(30.5, 0), QPointF(30.5, 20), QPointF(0, 20)});
    QTest::newRow("aperto") << quadrato << 4 << 610.0;
    QTest::newRow("chiuso") << QPolygonF(QPolygonF(quadrato) << quadrato.first()) << 4 << 610.0;
    // The repeated start is dropped, so four points become three. The area keeps the sign of the
    // winding: the cross products add up to -100, half of which is -50.
    QTest::newRow("punti doppi") << QPolygonF(
        QVector<QPointF>{QPointF(0, 0), QPointF(0, 0), QPointF(-10, 10), QPointF(0, 10)})
                                 << 3 << -50.0;
    // The base is 0.99999 long, so the area is 0.499995. Rounding 0.00001 to zero would give 0.5,
    // off by 5e-6 and beyond the 1e-6 allowed.
    QTest::newRow("decimi di micron")
        << QPolygonF(QVector<QPointF>{QPointF(0.00001, 0), QPointF(1, 0), QPointF(1, 1)}) << 3 << 0.499995;
}

void TestPoligoniClipper::roundTrip()
{
    QFETCH(QPolygonF, poligono);
    QFETCH(int, punti);
    QFETCH(double, area);
    const ClipperLib::Path path = PoligoniClipper::aPath(poligono);
    QCOMPARE(int(path.size()), punti);
    QVERIFY(qAbs(PoligoniClipper::area(path) - area) < 1e-6);
    const QPolygonF ritorno = PoligoniClipper::daPath(path);
    // Points only have to be among the originals; how many there are was settled on the path.
    for (const QPointF& p : ritorno)
        QVERIFY(poligono.contains(p));
}

void TestPoligoniClipper::pastAnyMeasureStillClips_data()
{
    QTest::addColumn<QPointF>("lontano");
    QTest::newRow("1e20") << QPointF(1e20, 5);
    QTest::newRow("-1e15") << QPointF(3, -1e15);
    QTest::newRow("infinito") << QPointF(qInf(), 0);
    QTest::newRow("non un numero") << QPointF(qQNaN(), 2);
}

// A spline of an imported PDF far out of the drawing threw from Clipper
// while its area label was placed, and the whole import failed.
void TestPoligoniClipper::pastAnyMeasureStillClips()
{
    QFETCH(QPointF, lontano);
    const QPolygonF poligono(QVector<QPointF>{QPointF(0, 0), QPointF(10, 0), lontano, QPointF(0, 10)});
    ClipperLib::Clipper clipper;
    ClipperLib::Paths out;
    try {
        clipper.AddPaths(PoligoniClipper::aPaths({poligono}), ClipperLib::ptSubject, true);
        QVERIFY(clipper.Execute(ClipperLib::ctUnion, out, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd));
    } catch (const ClipperLib::clipperException& e) {
        QFAIL(e.what());
    }
    QVERIFY(!out.empty());
}

QTEST_APPLESS_MAIN(TestPoligoniClipper)
#include "tst_poligoniclipper.moc"
