// The turn typed for an element on its page: every kind turns in place,
// its transform about its origin.
#include <functional>

#include <QtTest>

#include "document/documento.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/dxfgraphicsitem.h"
#include "scene/tabellaproprieta.h"
#include "testenvironment.h"
#include "testfloor.h"

// An element on the floor and a point of it in its own coordinates, whose
// place after the turn tells how it turned.
using ConPunto = std::function<QGraphicsItem*(CTipoLucRec*, Documento*, QPointF&)>;
Q_DECLARE_METATYPE(ConPunto)

class TestRotazioneDigitata : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { m_fixture.end(); }
    void turnsInPlace_data();
    void turnsInPlace();

private:
    FloorFixture m_fixture;
};

void TestRotazioneDigitata::turnsInPlace_data()
{
    QTest::addColumn<ConPunto>("make");
    // Where the point is in the scene after a turn of 90 degrees.
    QTest::addColumn<QPointF>("after");
    QTest::newRow("polygon") << ConPunto([](CTipoLucRec* f, Documento* d, QPointF& at) {
        auto* p = new CTipoSolSpezRec(QPolygonF({{10, 20}, {110, 20}, {110, 80}}), f);
        p->setMyDocument(d);
        at = QPointF(10, 20);
        return p;
    }) << QPointF(160, 120);
    QTest::newRow("arc") << ConPunto([](CTipoLucRec* f, Documento* d, QPointF& at) {
        auto* a = new CTipoArcoRec(f, d);
        a->setCenter(QPointF(50, 40));
        a->setRadius(30);
        a->setAngoloIniziale(0);
        a->setAngoloFinale(90);
        a->rebuildPath();
        at = QPointF(50, 40);
        return a;
    }) << QPointF(160, 150);
    QTest::newRow("drawing") << ConPunto([](CTipoLucRec* f, Documento* d, QPointF& at) {
        auto* drawing = new DXFGraphicsItem(f);
        drawing->setMyDocument(d);
        drawing->setRect(QRectF(20, 10, 100, 60));
        at = QPointF(20, 10);
        return drawing;
    }) << QPointF(190, 120);
    QTest::newRow("rectangle") << ConPunto([](CTipoLucRec* f, Documento* d, QPointF& at) {
        auto* r = new CTipoRetRec(QRectF(30, 30, 80, 40), f);
        r->setMyDocument(d);
        at = QPointF(0, 0);
        return r;
    }) << QPointF(150, 170);
}

void TestRotazioneDigitata::turnsInPlace()
{
    QFETCH(ConPunto, make);
    QFETCH(QPointF, after);
    CTipoLucRec* floor = m_fixture.begin();
    Documento* d = m_fixture.document();
    QPointF at;
    QGraphicsItem* item = make(floor, d, at);
    item->setPos(200, 100);
    QVERIFY(TabellaProprieta::dai<qreal>(Proprieta::RuotaImmagine, d, item, 90.0));
    QVERIFY(std::abs(item->transform().m11()) < 1e-9);
    const QPointF seen = item->mapToScene(at);
    QVERIFY2(QLineF(seen, after).length() < 1e-6,
             qPrintable(QStringLiteral("%1, %2").arg(seen.x()).arg(seen.y())));
}

VELTOCAD_TEST_MAIN(TestRotazioneDigitata)

#include "tst_rotazionedigitata.moc"
