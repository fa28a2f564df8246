// The cut along a line on a floor that keeps a record of its children looks
// only at the children near the line, and leaves what a walk over every
// child leaves: the same pieces, in the same stacking order, in as many
// undo steps, and undo gives both floors back as they were.
#include <QUndoStack>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/floorpainteffect.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"

namespace {

// One element of a case: a segment ('s'), a segment with its length label
// ('l'), a hidden segment ('h'), a polygon ('p', its vertices) or a wall
// ('w', its axis), at height z.
struct Pezzo
{
    char kind;
    QPolygonF points;
    qreal z = 0;
};

Pezzo seg(QLineF l, qreal z = 0)
{
    return Pezzo{'s', QPolygonF(QVector<QPointF>{l.p1(), l.p2()}), z};
}

Pezzo pz(char kind, QLineF l, qreal z = 0)
{
    return Pezzo{kind, QPolygonF(QVector<QPointF>{l.p1(), l.p2()}), z};
}

Pezzo quadrello(QPointF at, qreal side, qreal z = 0)
{
    return Pezzo{'p',
                 QPolygonF(QVector<QPointF>{at, at + QPointF(side, 0), at + QPointF(side, side), at + QPointF(0, side)}),
                 z};
}

void posa(const QVector<Pezzo>& pezzi, CTipoLucRec* floor, Documento* doc)
{
    for (const Pezzo& p : pezzi) {
        QGraphicsItem* item = nullptr;
        const QLineF l = p.points.size() >= 2 ? QLineF(p.points.at(0), p.points.at(1)) : QLineF();
        if (p.kind == 'w') {
            item = addTestWall(floor, doc, l);
        } else if (p.kind == 'p') {
            auto* polygon = new CTipoSolSpezRec(floor, doc);
            polygon->setPolygon(p.points);
            polygon->mz = QVector<qreal>(p.points.size(), 0);
            polygon->aggiornaPos();
            polygon->setSelectableMovable();
            item = polygon;
        } else {
            auto* s = new CTipoSegRec(l, floor, doc);
            s->setSelectableMovable();
            if (p.kind == 'l')
                s->addLabels();
            if (p.kind == 'h')
                s->setVisible(false);
            item = s;
        }
        item->setZValue(p.z);
    }
}

QString punti(const QPolygonF& poly)
{
    QStringList out;
    for (QPointF p : poly)
        out << QStringLiteral("%1,%2").arg(p.x(), 0, 'f', 3).arg(p.y(), 0, 'f', 3);
    return out.join(QLatin1Char(' '));
}

// The floor's elements in stacking order (only the live ones with
// soloVivi), each by its kind, state, height and place.
QStringList descrivi(CTipoLucRec* floor, bool soloVivi = false)
{
    QStringList out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* item : children) {
        auto* e = dynamic_cast<CTipiElementi*>(item);
        if (!e || (soloVivi && (!item->isVisible() || e->deleted())))
            continue;
        QString where;
        if (auto* s = qgraphicsitem_cast<CTipoSegRec*>(item)) {
            const QLineF l = s->getLineaScene();
            where = punti(QPolygonF(QVector<QPointF>{l.p1(), l.p2()}));
        } else if (auto* w = qgraphicsitem_cast<CTipoMurRec*>(item)) {
            const QLineF l = w->getAxeScene();
            where = punti(QPolygonF(QVector<QPointF>{l.p1(), l.p2()}));
        } else if (auto* p = qgraphicsitem_cast<CTipoSolSpezRec*>(item)) {
            where = punti(p->mapToScene(p->polygon()));
        } else {
            where = punti(QPolygonF(item->sceneBoundingRect()));
        }
        out << QStringLiteral("%1 %2%3 z%4 %5")
                   .arg(item->type() - QGraphicsItem::UserType)
                   .arg(item->isVisible() ? QLatin1Char('v') : QLatin1Char('-'))
                   .arg(e->deleted() ? QLatin1Char('d') : QLatin1Char('-'))
                   .arg(item->zValue())
                   .arg(where);
    }
    return out;
}

int vivi(CTipoLucRec* floor)
{
    int n = 0;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* item : children) {
        auto* e = dynamic_cast<CTipiElementi*>(item);
        n += e && item->isVisible() && !e->deleted();
    }
    return n;
}

// A grid of side x side cells of 100, a segment and a square by turns.
QVector<Pezzo> griglia(int side)
{
    QVector<Pezzo> out;
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            const QPointF at(100 * i, 100 * j);
            if ((i + j) % 2)
                out << seg(QLineF(at + QPointF(10, 50), at + QPointF(90, 50)), (i * j) % 3);
            else
                out << quadrello(at + QPointF(20, 20), 60, (i + j) % 4);
        }
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(QVector<Pezzo>)

class TestDocumentoRitaglia : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void comeOgniFiglio_data();
    void comeOgniFiglio();

private:
    FloorFixture m_fixture;
};

void TestDocumentoRitaglia::init()
{
    m_fixture.begin();
}

void TestDocumentoRitaglia::cleanup()
{
    m_fixture.end();
}

void TestDocumentoRitaglia::comeOgniFiglio_data()
{
    QTest::addColumn<QVector<Pezzo>>("pezzi");
    QTest::addColumn<QLineF>("taglio");
    // Live elements the cut adds on one floor, and its undo steps.
    QTest::addColumn<int>("aggiunti");
    QTest::addColumn<int>("passi");
    // Whether the record leaves out the segments away from the cut.
    QTest::addColumn<bool>("scelti");
    const QLineF lungo(0, 0, 200, 0);
    QTest::newRow("a segment crossed") << QVector<Pezzo>{seg(lungo)} << QLineF(100, -50, 100, 50) << 1 << 1 << false;
    QTest::newRow("short of a segment")
        << QVector<Pezzo>{seg(lungo), seg(QLineF(0, 300, 200, 300))} << QLineF(100, 1, 100, 80) << 0 << 0 << false;
    QTest::newRow("crossing nothing")
        << QVector<Pezzo>{seg(lungo), quadrello(QPointF(500, 500), 100)} << QLineF(300, -50, 300, 50) << 0 << 0 << false;
    QTest::newRow("a polygon crossed, the others far")
        << QVector<Pezzo>{quadrello(QPointF(0, 0), 100), quadrello(QPointF(1000, 0), 100), seg(QLineF(0, 900, 900, 900))}
        << QLineF(50, -50, 50, 150) << 1 << 1 << false;
    QTest::newRow("from inside a polygon")
        << QVector<Pezzo>{quadrello(QPointF(0, 0), 100)} << QLineF(50, 50, 50, 150) << 0 << 0 << false;
    QTest::newRow("stacked by height, a hidden one left")
        << QVector<Pezzo>{seg(QLineF(0, 10, 200, 10), 3), seg(QLineF(0, 20, 200, 20), 1),
                          pz('h', QLineF(0, 30, 200, 30), 2), seg(QLineF(0, 40, 200, 40), 2),
                          seg(QLineF(0, 50, 200, 50), 1)}
        << QLineF(100, 0, 100, 60) << 4 << 1 << false;
    // Both cut: the wall too is split in two.
    QTest::newRow("a labelled segment and a wall")
        << QVector<Pezzo>{pz('l', lungo), pz('w', QLineF(0, 100, 200, 100)), seg(QLineF(0, 400, 200, 400))}
        << QLineF(100, -50, 100, 150) << 2 << 1 << false;
    QTest::newRow("a short cut across a large floor") << griglia(30) << QLineF(1005, 1005, 1295, 1195) << 2 << 1 << true;
}

// The same drawing on two floors, one keeping its record of its children
// and one without it (cut by a walk over every child): the same cut leaves
// both alike.
void TestDocumentoRitaglia::comeOgniFiglio()
{
    QFETCH(QVector<Pezzo>, pezzi);
    QFETCH(QLineF, taglio);
    QFETCH(int, aggiunti);
    QFETCH(int, passi);
    Documento* doc = m_fixture.document();
    CTipoLucRec* conRecord = doc->currentLayer();
    CTipoLucRec* senza = m_fixture.addFloor();
    senza->setGraphicsEffect(nullptr);
    posa(pezzi, conRecord, doc);
    posa(pezzi, senza, doc);
    auto* cutterA = new CTipoSegRec(taglio, conRecord, doc);
    auto* cutterB = new CTipoSegRec(taglio, senza, doc);
    QVector<QGraphicsItem*> near;
    QVERIFY(!FloorPaintEffect::childrenNear(senza, QRectF(taglio.p1(), taglio.p2()).normalized(), near));
    QVERIFY(FloorPaintEffect::childrenNear(conRecord, QRectF(taglio.p1(), taglio.p2()).normalized(), near));
    // The record leaves the far children out, so the two floors are cut
    // by different walks.
    QFETCH(bool, scelti);
    if (scelti)
        QVERIFY(near.size() < conRecord->childItems().size() * 6 / 10);
    const QStringList prima = descrivi(conRecord, true);
    QCOMPARE(descrivi(senza), descrivi(conRecord));
    const int viviPrima = vivi(conRecord);

    QUndoStack* stack = doc->undoStack;
    stack->clear();
    CTipoObjRec::ritaglia(doc, conRecord, conRecord, conRecord, cutterA, true);
    const int passiA = stack->count();
    CTipoObjRec::ritaglia(doc, senza, senza, senza, cutterB, true);
    QCOMPARE(stack->count() - passiA, passiA);
    QCOMPARE(passiA, passi);
    QCOMPARE(vivi(conRecord) - viviPrima, aggiunti);
    QCOMPARE(descrivi(conRecord), descrivi(senza));

    while (stack->canUndo())
        stack->undo();
    QCOMPARE(descrivi(conRecord, true), descrivi(senza, true));
    QCOMPARE(descrivi(conRecord, true), prima);
}

VELTOCAD_TEST_MAIN(TestDocumentoRitaglia)
#include "tst_documento_ritaglia.moc"
