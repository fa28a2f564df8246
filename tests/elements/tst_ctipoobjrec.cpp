#include <QBuffer>
#include <QDataStream>
#include <QGraphicsRectItem>
#include <QtTest>

#include "document/documento.h"
#include "documentfixture.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "undorecord.h"

// The object element's record, copies and grouping.
class TestCTipoObjRec : public QObject
{
    Q_OBJECT

    // Each test works on a fresh floor of one shared window.
    FloorFixture m_fixture;

private slots:
    void init() { m_fixture.begin(); }
    void cleanup() { m_fixture.end(); }
    void recordRoundTrip();
    void emptyObject();
    void damagedRecordStops_data();
    void damagedRecordStops();
    void copyDuplicatesChildren();
    void groupingKeepsPlaceAndNames();
};

void TestCTipoObjRec::recordRoundTrip()
{
    Documento& w = *m_fixture.document();
    CTipoLucRec* floor = w.currentLayer();
    auto* source = new CTipoObjRec(floor, &w);
    new CTipoSegRec(QLineF(0, 0, 10, 20), source, &w);
    auto* inner = new CTipoObjRec(source, &w);
    new CTipoSegRec(QLineF(5, 5, 50, 5), inner, &w);
    inner->setNomeObj(QStringLiteral("interno"));
    source->setNomeObj(QStringLiteral("esterno"));
    source->setQuotaELemento(120);
    source->setCollegati(false);
    source->setVisible3D(false);
    source->setInvisibileInStampa(true);
    source->setOpacity(0.5);
    source->setPos(30, 40);
    source->setTransform(QTransform().rotate(30));
    source->setBoundingRect(QRectF(-5, -5, 60, 30));
    source->setboundinginit(QRectF(-1, -2, 3, 4));
    source->setInitCenter(QPointF(7, 8));
    const QByteArray bytes = elementBytes(source);

    auto* copy = new CTipoObjRec(floor, &w);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    copy->deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(copy->getNomeObj(), QStringLiteral("esterno"));
    QCOMPARE(copy->quotaElemento(), 120.0);
    QVERIFY(!copy->collegati());
    QVERIFY(!copy->visible3D());
    QVERIFY(copy->invisibileInStamoa());
    QCOMPARE(copy->opacity(), 0.5);
    QCOMPARE(copy->pos(), QPointF(30, 40));
    QCOMPARE(copy->transform(), source->transform());
    QCOMPARE(copy->boundingRect(), QRectF(-5, -5, 60, 30));
    QCOMPARE(copy->boundinginit(), QRectF(-1, -2, 3, 4));
    QCOMPARE(copy->initCenter(), QPointF(7, 8));
    const QList<CTipiElementi*> children = copy->listItem();
    QCOMPARE(children.size(), 2);
    QCOMPARE(children.at(0)->type(), QGraphicsItem::UserType + TYPE_SEGMENTI);
    auto* nested = dynamic_cast<CTipoObjRec*>(children.at(1));
    QVERIFY(nested);
    QCOMPARE(nested->getNomeObj(), QStringLiteral("interno"));
    QCOMPARE(nested->listItem().size(), 1);
    // The copy comes back on top of the scene.
    QVERIFY(copy->zValue() > source->zValue());
}

void TestCTipoObjRec::emptyObject()
{
    Documento& w = *m_fixture.document();
    CTipoObjRec source(nullptr, &w);
    const QByteArray bytes = elementBytes(&source);
    CTipoObjRec copy(nullptr, &w);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    copy.deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(copy.listItem().isEmpty());
    QCOMPARE(copy.altezza(), 0.0);
    QCOMPARE(copy.minZ(), 1e99);
    QCOMPARE(copy.maxZ(), -1e99);
    QVERIFY(copy.visible3D());
}

void TestCTipoObjRec::damagedRecordStops_data()
{
    QTest::addColumn<int>("damage");
    QTest::newRow("truncated") << 0;
    QTest::newRow("unknown child kind") << 1;
    QTest::newRow("impossible child count") << 2;
}

void TestCTipoObjRec::damagedRecordStops()
{
    QFETCH(int, damage);
    Documento& w = *m_fixture.document();
    CTipoObjRec source(nullptr, &w);
    new CTipoSegRec(QLineF(0, 0, 10, 20), &source, &w);
    QByteArray bytes = elementBytes(&source);
    // Mark, 3 doubles, 2 rects, point, transform, point, transform, 2 doubles,
    // 2 doubles, bool, opacity: then the child count.
    const int countAt = 4 + 3 * 8 + 2 * 32 + 16 + 72 + 16 + 72 + 16 + 16 + 1 + 8;
    {
        QDataStream check(bytes);
        check.device()->seek(countAt);
        qint32 count = 0;
        check >> count;
        QCOMPARE(count, 1);
    }
    if (damage == 0)
        bytes.chop(bytes.size() / 2);
    if (damage == 1) {
        QDataStream patch(&bytes, QIODevice::ReadWrite);
        patch.device()->seek(countAt + 4);
        patch << qint32(QGraphicsItem::UserType + 99);
    }
    if (damage == 2) {
        QDataStream patch(&bytes, QIODevice::ReadWrite);
        patch.device()->seek(countAt);
        patch << qint32(0x7ffffff0);
    }
    CTipoObjRec copy(nullptr, &w);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    copy.deserialize(in);
    QVERIFY(in.status() != QDataStream::Ok);
}

void TestCTipoObjRec::copyDuplicatesChildren()
{
    Documento& w = *m_fixture.document();
    CTipoLucRec* floor = w.currentLayer();
    auto* source = new CTipoObjRec(floor, &w);
    new CTipoSegRec(QLineF(0, 0, 10, 20), source, &w);
    source->setNomeObj(QStringLiteral("tavolo"));
    auto* copy = dynamic_cast<CTipoObjRec*>(source->newclone());
    QVERIFY(copy);
    QCOMPARE(copy->parentItem(), static_cast<QGraphicsItem*>(floor));
    QCOMPARE(copy->myDocument(), &w);
    QCOMPARE(copy->getNomeObj(), QStringLiteral("tavolo"));
    QCOMPARE(copy->listItem().size(), 1);
    QVERIFY(copy->listItem().at(0) != source->listItem().at(0));
    QCOMPARE(source->listItem().size(), 1);
}

void TestCTipoObjRec::groupingKeepsPlaceAndNames()
{
    Documento& w = *m_fixture.document();
    CTipoLucRec* floor = w.currentLayer();
    for (int round = 1; round <= 3; ++round) {
        auto* a = new CTipoSegRec(QLineF(100, 100, 300, 100), floor, &w);
        auto* b = new CTipoSegRec(QLineF(300, 100, 300, 400), floor, &w);
        const QPointF end = b->mapToScene(b->line().p2());
        CTipoObjRec* object = w.createObjFromList({a, b}, floor, false);
        QVERIFY(object);
        QCOMPARE(object->getNomeObj(), QStringLiteral("Obj_%1").arg(round));
        QCOMPARE(object->pos(), QPointF(200, 250));
        QCOMPARE(b->mapToScene(b->line().p2()), end);
        QCOMPARE(a->parentItem(), static_cast<QGraphicsItem*>(object));
    }
    // Nothing groupable: no object.
    auto* plain = new QGraphicsRectItem(0, 0, 10, 10, floor);
    const int objects = floor->totObj();
    QCOMPARE(w.createObjFromList({plain}, floor, false), static_cast<CTipoObjRec*>(nullptr));
    QCOMPARE(floor->totObj(), objects);
    QCOMPARE(plain->parentItem(), static_cast<QGraphicsItem*>(floor));
}

VELTOCAD_TEST_MAIN(TestCTipoObjRec)
#include "tst_ctipoobjrec.moc"
