// The parallel shift of polygons over a whole selection: an outline stored
// with its first vertex repeated at the end is offset as the closed outline
// it is and keeps the repeat; truly coincident consecutive vertices are
// refused, told once for the command however many polygons refuse.
#include <QUndoStack>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "messagerecord.h"
#include "scene/trasformaselezione.h"
#include "testfloor.h"
#include "puntivicini.h"

Q_DECLARE_METATYPE(QPolygonF)

namespace {

const QString kCoincidenti =
    QStringLiteral("Alcuni vertici consecutivi sono coincidenti. Impossibile eseguire l'operazione.");

QString testo(const QPolygonF& p)
{
    QStringList out;
    for (const QPointF& v : p)
        out << QStringLiteral("(%1,%2)").arg(v.x()).arg(v.y());
    return out.join(QLatin1Char(' '));
}

} // namespace

class TestParalleloPoligoni : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void contorni_data();
    void contorni();

private:
    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
};

void TestParalleloPoligoni::init()
{
    m_floor = m_fixture.begin();
}

void TestParalleloPoligoni::cleanup()
{
    m_fixture.end();
}

void TestParalleloPoligoni::contorni_data()
{
    QTest::addColumn<QPolygonF>("outline");
    QTest::addColumn<QPolygonF>("expected");
    QTest::addColumn<int>("told");

    const QPolygonF grown({{-10, -10}, {110, -10}, {110, 110}, {-10, 110}});
    QTest::newRow("closing vertex not repeated")
        << QPolygonF({{0, 0}, {100, 0}, {100, 100}, {0, 100}}) << grown << 0;
    QTest::newRow("closing vertex repeated")
        << QPolygonF({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}) << QPolygonF(grown + QPolygonF({grown.first()})) << 0;
    QTest::newRow("triangle, closing vertex repeated")
        << QPolygonF({{0, 0}, {100, 0}, {0, 100}, {0, 0}})
        << QPolygonF({{-10, -10}, {124.142136, -10}, {-10, 124.142136}, {-10, -10}}) << 0;
    const QPolygonF coincident({{0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}});
    QTest::newRow("consecutive vertices coincident") << coincident << coincident << 1;
}

void TestParalleloPoligoni::contorni()
{
    QFETCH(QPolygonF, outline);
    QFETCH(QPolygonF, expected);
    QFETCH(int, told);

    Documento* doc = m_fixture.document();
    QVERIFY(doc->undoStack);
    // Several of the same in one selection: a refusal is still told once.
    QList<CTipiElementi*> list;
    for (int i = 0; i < 3; ++i) {
        auto* p = new CTipoSolSpezRec(outline, m_floor);
        p->setMyDocument(doc);
        p->setPos(0, 1000 * i);
        list << p;
    }
    MessageRecord record;
    elaBoraParalleloSelezioneCm(list, 10, false);
    QCOMPARE(record.dialogs(), 0);
    QCOMPARE(record.texts().count(kCoincidenti), told);
    QCOMPARE(record.messages.size(), told);

    int found = 0;
    for (CTipiElementi* e : m_floor->listItem()) {
        auto* p = dynamic_cast<CTipoSolSpezRec*>(e);
        if (!p || p->deleted())
            continue;
        ++found;
        QPolygonF local = p->polygon();
        local.translate(p->pos());
        local.translate(0, -1000 * qRound(p->pos().y() / 1000));
        QVERIFY2(puntiVicini(local, expected), qPrintable(testo(local) + QStringLiteral(" != ") + testo(expected)));
    }
    QCOMPARE(found, 3);

    // One undo gives the originals back, vertex for vertex.
    doc->undoStack->undo();
    int back = 0;
    for (CTipiElementi* e : m_floor->listItem()) {
        auto* p = dynamic_cast<CTipoSolSpezRec*>(e);
        if (!p || p->deleted())
            continue;
        ++back;
        QVERIFY(list.contains(p));
        QVERIFY2(puntiVicini(p->polygon(), outline), qPrintable(testo(p->polygon())));
    }
    QCOMPARE(back, 3);
}

QTEST_MAIN(TestParalleloPoligoni)
#include "tst_parallelopoligoni.moc"
