// Fillets between two walls and the wall pieces laid along axes: where the
// walls end, the run of pieces on the arc and what they copy, the refusals
// that change nothing, the default wall and tracing mode left alone, and
// one undo that brings the walls back.
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/costruttoremuri.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "messagerecord.h"
#include "scene/raccordi.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"

namespace {

QList<CTipoMurRec*> muriSul(CTipoLucRec* floor)
{
    QList<CTipoMurRec*> out;
    for (QGraphicsItem* child : floor->childItems()) {
        auto* w = qgraphicsitem_cast<CTipoMurRec*>(child);
        if (w && !w->deleted() && child->isVisible())
            out << w;
    }
    return out;
}

bool stessoPunto(QPointF a, QPointF b, double tol = 1e-4)
{
    return QLineF(a, b).length() < tol;
}

// The live wall whose axis runs from a to b, either way.
CTipoMurRec* muroSu(CTipoLucRec* floor, QPointF a, QPointF b)
{
    for (CTipoMurRec* w : muriSul(floor)) {
        const QLineF l = w->getAxeScene();
        if ((stessoPunto(l.p1(), a) && stessoPunto(l.p2(), b))
            || (stessoPunto(l.p1(), b) && stessoPunto(l.p2(), a)))
            return w;
    }
    return nullptr;
}

} // namespace

class TestRaccordiMuri : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void raggioSullAngolo();
    void tangenteCorta();
    void tangenteRifiutaIncrocio();
    void spezzoneEstensione();
    void muriSuQuadrato();

private:
    // The pieces other than the two walls: their thickness and height, and
    // the axis ends on the circle about c of radius r.
    void verificaCurva(const QList<CTipoMurRec*>& pezzi, const CTipoMurRec* modello, QPointF c, double r);

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
};

void TestRaccordiMuri::init()
{
    m_w = m_fixture.window();
    m_floor = m_fixture.begin();
    m_w->selezionaTutto = true;
    m_w->undoStack->clear();
}

void TestRaccordiMuri::cleanup()
{
    m_w->selezionaTutto = false;
    m_fixture.end();
}

void TestRaccordiMuri::verificaCurva(const QList<CTipoMurRec*>& pezzi, const CTipoMurRec* modello, QPointF c,
                                     double r)
{
    // 39 sides of the guide, less none: the arc's points are all distinct
    // and none is in line with its neighbours.
    QCOMPARE(pezzi.size(), 39);
    for (const CTipoMurRec* p : pezzi) {
        QCOMPARE(p->spessP(0), modello->spessP(0));
        QCOMPARE(p->altezP(0), modello->altezP(0));
        const QLineF axis = p->getAxeScene();
        // A chord of 90/39 degrees: its middle is within 0.03 of the arc.
        const double mid = QLineF(c, axis.center()).length();
        QVERIFY2(mid > r - 0.1 && mid < r + 0.01, qPrintable(QString::number(mid)));
        QVERIFY(axis.length() < 2 * M_PI * r / 4 / 39 + 0.5);
    }
}

void TestRaccordiMuri::raggioSullAngolo()
{
    CTipoMurRec* a = addTestWall(m_floor, m_w, QLineF(0, 0, 400, 0), 10);
    CTipoMurRec* b = addTestWall(m_floor, m_w, QLineF(0, 0, 0, 400), 10);
    a->setAltezP(280, 280);
    CTipoMurRec* prototype = m_w->defaultWall();
    const double prototypeHalf = prototype->spessP(0);
    CTipoMurRec* mur[2] = {a, b};
    MessageRecord record;
    QVERIFY(SubGeneraRaccordoCircolareRaggio(mur, 100));
    QVERIFY(record.texts().isEmpty());
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Raccordo circolare"));

    CTipoMurRec* na = muroSu(m_floor, QPointF(100, 0), QPointF(400, 0));
    CTipoMurRec* nb = muroSu(m_floor, QPointF(0, 100), QPointF(0, 400));
    QVERIFY(na && nb);
    for (CTipoMurRec* w : {na, nb}) {
        QVERIFY(!w->getVis_Left());
        QVERIFY(!w->getVis_Right());
    }
    QList<CTipoMurRec*> pezzi = muriSul(m_floor);
    pezzi.removeAll(na);
    pezzi.removeAll(nb);
    verificaCurva(pezzi, a, QPointF(100, 100), 100);
    if (QTest::currentTestFailed())
        return;
    // The prototype of new walls and the tracing mode are as they were.
    QCOMPARE(m_w->defaultWall(), prototype);
    QCOMPARE(prototype->spessP(0), prototypeHalf);
    QCOMPARE(m_w->tipoTracciamentoMuro(), 0);

    m_w->undoStack->undo();
    const QList<CTipoMurRec*> back = muriSul(m_floor);
    QCOMPARE(back.size(), 2);
    QVERIFY(back.contains(a) && back.contains(b));
    QCOMPARE(a->getAxeScene(), QLineF(0, 0, 400, 0));
    QCOMPARE(b->getAxeScene(), QLineF(0, 0, 0, 400));
}

void TestRaccordiMuri::tangenteCorta()
{
    // Axes stopping 50 and 80 short of their corner: the 50 one keeps its
    // end, the other comes to 50 from the corner, the run has radius 50.
    CTipoMurRec* a = addTestWall(m_floor, m_w, QLineF(50, 0, 400, 0), 10);
    CTipoMurRec* b = addTestWall(m_floor, m_w, QLineF(0, 80, 0, 400), 10);
    CTipoMurRec* mur[2] = {a, b};
    QVERIFY(SubGeneraRaccordoCircolare(mur));
    QCOMPARE(m_w->undoStack->count(), 1);
    CTipoMurRec* na = muroSu(m_floor, QPointF(50, 0), QPointF(400, 0));
    CTipoMurRec* nb = muroSu(m_floor, QPointF(0, 50), QPointF(0, 400));
    QVERIFY(na && nb);
    QList<CTipoMurRec*> pezzi = muriSul(m_floor);
    pezzi.removeAll(na);
    pezzi.removeAll(nb);
    verificaCurva(pezzi, a, QPointF(50, 50), 50);
    if (QTest::currentTestFailed())
        return;
    m_w->undoStack->undo();
    const QList<CTipoMurRec*> back = muriSul(m_floor);
    QCOMPARE(back.size(), 2);
    QCOMPARE(b->getAxeScene(), QLineF(0, 80, 0, 400));
}

void TestRaccordiMuri::tangenteRifiutaIncrocio()
{
    CTipoMurRec* a = addTestWall(m_floor, m_w, QLineF(-100, 0, 400, 0), 10);
    CTipoMurRec* b = addTestWall(m_floor, m_w, QLineF(0, -100, 0, 400), 10);
    CTipoMurRec* mur[2] = {a, b};
    MessageRecord record;
    QVERIFY(!SubGeneraRaccordoCircolare(mur));
    QCOMPARE(record.texts(), (QStringList{QStringLiteral("Gli Elementi non devono intersecarsi"),
                                          QStringLiteral("Impossibile generare il raccordo")}));
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(muriSul(m_floor).size(), 2);
    QCOMPARE(a->getAxeScene(), QLineF(-100, 0, 400, 0));
}

void TestRaccordiMuri::spezzoneEstensione()
{
    // A document of its own: its first piece has no piece before it.
    MainWindow w;
    CTipoLucRec* floor = addActiveTestFloor(&w);
    QVERIFY(!CostruttoreMuri::muroPrecedente(&w));
    const CostruttoreMuri maker(&w, nullptr, CTipoMurRec::kCentrato);
    CTipoMurRec* first = maker.spezzone(QPointF(0, 0), QPointF(300, 0), QLineF(), 0, 0, false, false);
    QVERIFY(first);
    QCOMPARE(first->getEpsAgg(0), 35.0);
    QCOMPARE(first->getEpsAgg(1), 35.0);
    QCOMPARE(CostruttoreMuri::muroPrecedente(&w), first);
    CTipoMurRec* second =
        maker.spezzone(QPointF(300, 0), QPointF(300, 300), first->getAxeScene(), 0, 0, false, false);
    QVERIFY(second);
    QCOMPARE(second->getEpsAgg(0), 1.0);
    QCOMPARE(second->getEpsAgg(1), 1.0);
    QCOMPARE(second->spessP(0), w.defaultWall()->spessP(0));
    removeTestFloor(&w, floor);
}

void TestRaccordiMuri::muriSuQuadrato()
{
    auto* square =
        new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{{0, 0}, {300, 0}, {300, 300}, {0, 300}}), m_floor);
    square->setMyDocument(m_w);
    square->setChiuso(true);
    CostruttoreMuri::lungoPoligono(square, nullptr, CTipoMurRec::kCentrato);
    const QList<CTipoMurRec*> walls = muriSul(m_floor);
    QCOMPARE(walls.size(), 4);
    // Each corner is where two walls meet, their axes ending there.
    for (QPointF corner : {QPointF(0, 0), QPointF(300, 0), QPointF(300, 300), QPointF(0, 300)}) {
        int ends = 0;
        for (CTipoMurRec* wall : walls)
            ends +=
                stessoPunto(wall->getP1Scene(), corner, 1e-3) + stessoPunto(wall->getP2Scene(), corner, 1e-3);
        QCOMPARE(ends, 2);
    }
    // The square stays as it was.
    QCOMPARE(square->polygon().size(), 4);
}

VELTOCAD_TEST_MAIN(TestRaccordiMuri)
#include "tst_raccordimuri.moc"
