// Where a placed floor's picture stands: the lower-left corner of its
// bounds, once scaled, on the sheet's origin.
#include <QtTest>

#include "print/dialogaggiungipianoimpaginazione.h"

class TestDialogAggiungiPianoImpaginazione : public QObject
{
    Q_OBJECT

private slots:
    void position_data();
    void position();
};

void TestDialogAggiungiPianoImpaginazione::position_data()
{
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<double>("k");
    QTest::addColumn<QPointF>("pos");
    // Natural scale 100 at 38 pixels per cm.
    QTest::newRow("x 100-600, y 0-300") << QRectF(100, 0, 500, 300) << 0.38 << QPointF(-38, -114);
    QTest::newRow("below the origin") << QRectF(-200, -500, 100, 100) << 0.5 << QPointF(100, 200);
    QTest::newRow("scale 1") << QRectF(10, 20, 30, 40) << 1.0 << QPointF(-10, -60);
}

void TestDialogAggiungiPianoImpaginazione::position()
{
    QFETCH(QRectF, bounds);
    QFETCH(double, k);
    QFETCH(QPointF, pos);
    const QPointF got = DialogAggiungiPianoImpaginazione::posizione(bounds, k);
    QVERIFY2(qAbs(got.x() - pos.x()) < 1e-9 && qAbs(got.y() - pos.y()) < 1e-9,
             qPrintable(QString("%1 %2").arg(got.x()).arg(got.y())));
}

QTEST_APPLESS_MAIN(TestDialogAggiungiPianoImpaginazione)
#include "tst_dialogaggiungipianoimpaginazione.moc"
