// The common part of the elements: finding it from the item.
#include "elements/ctipielementi.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QtTest>

#include <memory>
#include <vector>

#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "documentosenzascena.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// A segment's type code on a class that lays its two parts out the other
// way round from the element classes.
class SegmentoRovescio : public QGraphicsLineItem, public CTipiElementi
{
public:
    int type() const override { return UserType + TYPE_SEGMENTI; }
};

} // namespace

class TestCTipiElementi : public QObject
{
    Q_OBJECT

private slots:
    void elementOfAnItemAsTheCast();
    void placedWhereAsked_data();
    void placedWhereAsked();
};

// More classes than are kept, met in turn and again: each answer is the
// cross-cast's, for elements, plain items and a class sharing a kind's code,
// and each element reaches the item it came from.
void TestCTipiElementi::elementOfAnItemAsTheCast()
{
    DocumentoSenzaScena doc;
    CTipoLucRec* floor = addTestFloor(&doc);
    std::vector<std::unique_ptr<QGraphicsItem>> items;
    items.emplace_back(new CTipoSegRec(QLineF(0, 0, 10, 10), floor, &doc));
    items.emplace_back(new SegmentoRovescio);
    items.emplace_back(new CTipoTxtRec(floor, &doc));
    items.emplace_back(new QGraphicsRectItem);
    items.emplace_back(new CTipoEllisseRec(floor, &doc));
    items.emplace_back(new QGraphicsLineItem);
    items.emplace_back(new CTipoRetRec(floor, &doc));
    items.emplace_back(new QGraphicsEllipseItem);
    items.emplace_back(new QGraphicsSimpleTextItem);
    items.emplace_back(new CTipoSegRec(QLineF(5, 0, 10, 10), floor, &doc));
    items.emplace_back(new SegmentoRovescio);
    QVERIFY(items.size() > 8);
    int elements = 0;
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < items.size(); ++i) {
            // Forwards, then backwards, then every other one.
            const size_t at = round == 1 ? items.size() - 1 - i : round == 2 ? (i * 2) % items.size() : i;
            QGraphicsItem* item = items.at(at).get();
            QCOMPARE(CTipiElementi::di(item), dynamic_cast<CTipiElementi*>(item));
            elements += CTipiElementi::di(item) != nullptr;
            // And back from the element to its item, for two objects of
            // each class: the element places the item it came from.
            if (CTipiElementi* element = CTipiElementi::di(item)) {
                const QPointF at{double(i), double(round)};
                element->setPosNoSignal(at);
                QCOMPARE(item->pos(), at);
            }
        }
    }
    QCOMPARE(elements, 3 * 7);
    QCOMPARE(CTipiElementi::di(static_cast<QGraphicsItem*>(nullptr)), nullptr);
    // The elements go before their floor.
    items.clear();
}

void TestCTipiElementi::placedWhereAsked_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::newRow("lontano") << QPointF(0, 0) << QPointF(120.5, -3);
    QTest::newRow("vicino all'origine") << QPointF(0, 0) << QPointF(3e-13, -1e-14);
    QTest::newRow("subnormale") << QPointF(0, 0) << QPointF(-3.475e-310, 0);
    QTest::newRow("all'origine") << QPointF(1e-13, 0) << QPointF(0, 0);
    QTest::newRow("stesso punto") << QPointF(7, 7) << QPointF(7, 7);
    QTest::newRow("dove è già") << QPointF(-0.0, 0) << QPointF(0, -0.0);
}

// A place within the toolkit's rounding of the old one is still taken:
// a cloud centred by a last digit near the origin was read back at it.
void TestCTipiElementi::placedWhereAsked()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    DocumentoSenzaScena doc;
    CTipoLucRec* floor = addTestFloor(&doc);
    auto* rect = new CTipoRetRec(floor, &doc);
    rect->setPosNoSignal(from);
    rect->setPosNoSignal(to);
    QVERIFY(rect->pos().x() == to.x() && rect->pos().y() == to.y());
    // Moved or not, it tells of its moves from then on.
    QVERIFY(rect->flags() & QGraphicsItem::ItemSendsGeometryChanges);
}

VELTOCAD_TEST_MAIN(TestCTipiElementi)
#include "tst_ctipielementi.moc"
