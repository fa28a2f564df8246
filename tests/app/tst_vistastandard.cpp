// The standard views of the 3D model's box: the fitting distance of each
// view, the centre and radius of an empty box, the fallback distance, the
// axonometric width and the clip distances they leave on the camera.
#include <QtTest>

#include <cmath>

#include "app/vistastandard.h"

namespace {

VistaStandard::Camera cameraDiPartenza()
{
    VistaStandard::Camera c;
    c.occhio = QPointF(-700, 400);
    c.osservato = QPointF(-700, -600);
    c.altezzaOcchio = 900;
    c.altezzaOsservato = 100;
    c.minima = 5;
    c.massima = 20000;
    c.ampiezza = 2000;
    return c;
}

bool vicini(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 0.02;
}

QByteArray testo(QPointF p)
{
    return QByteArray::number(p.x()) + ", " + QByteArray::number(p.y());
}

} // namespace

class TestVistaStandard : public QObject
{
    Q_OBJECT

private slots:
    void fittingDistance_data();
    void fittingDistance();
    void emptyBoxLooksAtEyeHeight();
    void axonometryWidth_data();
    void axonometryWidth();
    void autocentreKeepsTheOffset();
    void otherViewsChangeNothing_data();
    void otherViewsChangeNothing();
};

void TestVistaStandard::fittingDistance_data()
{
    QTest::addColumn<QVector3D>("minimo");
    QTest::addColumn<QVector3D>("massimo");
    QTest::addColumn<int>("view");
    QTest::addColumn<double>("fov");
    QTest::addColumn<double>("d");
    // The eye's plan offset from the target (scene y down) and its height
    // above it, per unit of d.
    QTest::addColumn<QPointF>("verso");
    QTest::addColumn<double>("alto");

    // 3 m wide, 2 m high, 10 m deep.
    const QVector3D lo(100, 0, -400), hi(400, 200, 600);
    QTest::newRow("Fronte 90") << lo << hi << 0 << 90.0 << 650.0 << QPointF(0, 1) << 0.0;
    QTest::newRow("Sinistra 90") << lo << hi << 1 << 90.0 << 800.0 << QPointF(-1, 0) << 0.0;
    QTest::newRow("Destra 90") << lo << hi << 2 << 90.0 << 800.0 << QPointF(1, 0) << 0.0;
    QTest::newRow("Retro 90") << lo << hi << 3 << 90.0 << 650.0 << QPointF(0, -1) << 0.0;
    QTest::newRow("Sopra 90") << lo << hi << 4 << 90.0 << 600.0 << QPointF(0, 0) << 1.0;
    QTest::newRow("Sotto 90") << lo << hi << 5 << 90.0 << 600.0 << QPointF(0, 0) << -1.0;
    // A narrower angle stands further back: tan 60 for a field of 60.
    QTest::newRow("Fronte 60") << lo << hi << 0 << 60.0 << 500 + 150 * std::sqrt(3.0) << QPointF(0, 1) << 0.0;
    const double diagonale = std::sqrt(300.0 * 300 + 200 * 200 + 1000 * 1000);
    QTest::newRow("Obliquo") << lo << hi << 6 << 90.0 << diagonale << QPointF(0.5, 0.5) << 0.5;
    // 2 + 2 cm is no distance: the camera stands 10 m off.
    QTest::newRow("4 cm") << QVector3D(0, 0, 0) << QVector3D(4, 4, 4) << 0 << 90.0 << 1000.0 << QPointF(0, 1)
                          << 0.0;
}

void TestVistaStandard::fittingDistance()
{
    QFETCH(QVector3D, minimo);
    QFETCH(QVector3D, massimo);
    QFETCH(int, view);
    QFETCH(double, fov);
    QFETCH(double, d);
    QFETCH(QPointF, verso);
    QFETCH(double, alto);
    const VistaStandard vista(minimo, massimo);
    const QVector3D centro = (minimo + massimo) / 2;
    const double r = double((massimo - minimo).length()) / 2;
    VistaStandard::Camera c = cameraDiPartenza();
    QVERIFY(vista.colloca(view, fov, false, 100, c));

    const QPointF target(centro.x(), centro.z());
    QVERIFY2(vicini(c.osservato, target), testo(c.osservato).constData());
    QCOMPARE(c.altezzaOsservato, double(centro.y()));
    // Seen from above or below the eye stands a hair south of the target.
    const QPointF scarto = verso.isNull() ? QPointF(0, 0.01) : QPointF(0, 0);
    QVERIFY2(vicini(c.occhio, target + verso * d + scarto), testo(c.occhio).constData());
    QVERIFY(qAbs(c.altezzaOcchio - (centro.y() + alto * d)) < 1e-3);
    QVERIFY(qAbs(c.massima - (2 * r + d)) < 1e-3);
    QVERIFY(qAbs(c.minima - std::max(1.0, (d - r) / 10)) < 1e-3);
    // In "Prospettiva" the width stays.
    QCOMPARE(c.ampiezza, 2000.0);
}

void TestVistaStandard::emptyBoxLooksAtEyeHeight()
{
    const QVector3D punto(30, 40, 50);
    const VistaStandard vista(punto, punto);
    QCOMPARE(vista.centro(), QVector3D(0, 180, 0));
    QCOMPARE(vista.raggio(), 1000.0);
    VistaStandard::Camera c = cameraDiPartenza();
    QVERIFY(vista.colloca(4, 90, false, 100, c));
    QVERIFY(vicini(c.osservato, QPointF(0, 0)));
    QCOMPARE(c.altezzaOsservato, 180.0);
    QCOMPARE(c.altezzaOcchio, 1180.0);
    QCOMPARE(c.massima, 3000.0);
    QCOMPARE(c.minima, 1.0);
}

void TestVistaStandard::axonometryWidth_data()
{
    QTest::addColumn<double>("lato");
    QTest::addColumn<bool>("assonometria");
    QTest::addColumn<double>("ampiezza");
    // At 1:100 the limit is 100 m of radius.
    QTest::newRow("radius 50 m") << 10000.0 << true << 10000.0;
    QTest::newRow("radius 150 m") << 30000.0 << true << 2000.0;
    QTest::newRow("Prospettiva") << 10000.0 << false << 2000.0;
}

void TestVistaStandard::axonometryWidth()
{
    QFETCH(double, lato);
    QFETCH(bool, assonometria);
    QFETCH(double, ampiezza);
    const VistaStandard vista(QVector3D(0, 0, 0), QVector3D(float(lato), 0, 0));
    for (int view = 0; view < 8; ++view) {
        VistaStandard::Camera c = cameraDiPartenza();
        QVERIFY(vista.colloca(view, 90, assonometria, 100, c));
        QCOMPARE(c.ampiezza, ampiezza);
    }
}

void TestVistaStandard::autocentreKeepsTheOffset()
{
    const VistaStandard vista(QVector3D(100, 0, -400), QVector3D(400, 200, 600));
    VistaStandard::Camera c = cameraDiPartenza();
    const double d0 = std::sqrt(1000.0 * 1000 + 800 * 800);
    QVERIFY(vista.colloca(7, 90, false, 100, c));
    QVERIFY2(vicini(c.osservato, QPointF(250, 100)), testo(c.osservato).constData());
    QVERIFY2(vicini(c.occhio, QPointF(250, 1100)), testo(c.occhio).constData());
    QCOMPARE(c.altezzaOsservato, 100.0);
    QCOMPARE(c.altezzaOcchio, 900.0);
    // The near distance from the old eye's distance; the far one stays.
    QVERIFY(qAbs(c.minima - (d0 - vista.raggio()) / 10) < 1e-6);
    QCOMPARE(c.massima, 20000.0);
}

void TestVistaStandard::otherViewsChangeNothing_data()
{
    QTest::addColumn<int>("view");
    QTest::newRow("saved") << 8;
    QTest::newRow("negative") << -1;
}

void TestVistaStandard::otherViewsChangeNothing()
{
    QFETCH(int, view);
    const VistaStandard vista(QVector3D(100, 0, -400), QVector3D(400, 200, 600));
    VistaStandard::Camera c = cameraDiPartenza();
    QVERIFY(!vista.colloca(view, 90, true, 100, c));
    const VistaStandard::Camera prima = cameraDiPartenza();
    QCOMPARE(c.occhio, prima.occhio);
    QCOMPARE(c.osservato, prima.osservato);
    QCOMPARE(c.altezzaOcchio, prima.altezzaOcchio);
    QCOMPARE(c.ampiezza, prima.ampiezza);
    QCOMPARE(c.minima, prima.minima);
}

QTEST_APPLESS_MAIN(TestVistaStandard)
#include "tst_vistastandard.moc"
