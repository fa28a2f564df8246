// Join and cut of two segments and of two walls: where each ends, which
// pieces are made and selected, the door that goes back into the piece under
// it, the direction and faces the rebuilt walls keep, the refusals that
// change nothing, and one undo that brings everything back.
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "messagerecord.h"
#include "scene/congiungitaglia.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "testwall.h"

Q_DECLARE_METATYPE(QVector<QLineF>)

namespace {

bool vicine(const QLineF& a, const QLineF& b)
{
    return QLineF(a.p1(), b.p1()).length() < 1e-6 && QLineF(a.p2(), b.p2()).length() < 1e-6;
}

QString testo(const QVector<QLineF>& lines)
{
    QStringList out;
    for (const QLineF& l : lines)
        out << QStringLiteral("(%1,%2)-(%3,%4)").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
    return out.join(QLatin1Char(' '));
}

// The same lines, each either way round, in any order.
bool stesseLinee(const QVector<QLineF>& got, QVector<QLineF> want)
{
    if (got.size() != want.size())
        return false;
    for (const QLineF& g : got) {
        const auto match = std::find_if(want.begin(), want.end(), [&](const QLineF& w) {
            return vicine(g, w) || vicine(QLineF(g.p2(), g.p1()), w);
        });
        if (match == want.end())
            return false;
        want.erase(match);
    }
    return true;
}

template <typename T>
QList<T*> viviSul(CTipoLucRec* floor)
{
    QList<T*> out;
    for (QGraphicsItem* child : floor->childItems()) {
        T* e = qgraphicsitem_cast<T*>(child);
        if (e && !e->deleted() && child->isVisible())
            out << e;
    }
    return out;
}

} // namespace

class TestCongiungiTaglia : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void segmenti_data();
    void segmenti();
    void segmentiParalleli();
    void muriAT();
    void aperturaCheNonEntra();
    void muriParalleli();

private:
    CTipoSegRec* segmento(QLineF l, const QColor& colour);
    QVector<QLineF> lineeSegmenti() const;

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
};

void TestCongiungiTaglia::init()
{
    m_w = m_fixture.window();
    m_floor = m_fixture.begin();
    m_w->selezionaTutto = true;
    m_w->undoStack->clear();
}

void TestCongiungiTaglia::cleanup()
{
    m_w->selezionaTutto = false;
    m_fixture.end();
}

CTipoSegRec* TestCongiungiTaglia::segmento(QLineF l, const QColor& colour)
{
    auto* s = new CTipoSegRec(l, m_floor, m_w);
    QPen pen = s->pen();
    pen.setColor(colour);
    s->setPen(pen);
    s->setSelectableMovable();
    return s;
}

QVector<QLineF> TestCongiungiTaglia::lineeSegmenti() const
{
    QVector<QLineF> out;
    for (CTipoSegRec* s : viviSul<CTipoSegRec>(m_floor))
        out << s->getLineaScene();
    return out;
}

void TestCongiungiTaglia::segmenti_data()
{
    QTest::addColumn<QLineF>("a");
    QTest::addColumn<QLineF>("b");
    QTest::addColumn<bool>("cancella");
    QTest::addColumn<QVector<QLineF>>("after");
    QTest::addColumn<int>("made");

    const QLineF across(-50, 0, 50, 0);
    const QLineF down(0, -30, 0, 70);
    QTest::newRow("X split in four")
        << across << down << false
        << QVector<QLineF>{{-50, 0, 0, 0}, {0, 0, 50, 0}, {0, -30, 0, 0}, {0, 0, 0, 70}} << 2;
    // Equal halves keep the one from X to the second end.
    QTest::newRow("X longer halves") << across << down << true
                                     << QVector<QLineF>{{0, 0, 50, 0}, {0, 0, 0, 70}} << 0;
    QTest::newRow("X longer halves, reversed") << QLineF(50, 0, -50, 0) << QLineF(0, 70, 0, -30) << true
                                               << QVector<QLineF>{{-50, 0, 0, 0}, {0, 0, 0, 70}} << 0;
    QTest::newRow("L not touching") << QLineF(10, 0, 100, 0) << QLineF(0, 100, 0, 20) << false
                                    << QVector<QLineF>{{0, 0, 100, 0}, {0, 100, 0, 0}} << 0;
    // A first end 0.05 from X: the segment becomes X to its second end.
    QTest::newRow("first end near X") << QLineF(-0.05, 0, 50, 0) << down << false
                                      << QVector<QLineF>{{0, 0, 50, 0}, {0, -30, 0, 0}, {0, 0, 0, 70}} << 1;
    // A leftover of 0.005 beyond X makes no segment.
    QTest::newRow("tiny leftover") << QLineF(-50, 0, 0.005, 0) << down << false
                                   << QVector<QLineF>{{-50, 0, 0, 0}, {0, -30, 0, 0}, {0, 0, 0, 70}} << 1;
}

void TestCongiungiTaglia::segmenti()
{
    QFETCH(QLineF, a);
    QFETCH(QLineF, b);
    QFETCH(bool, cancella);
    QFETCH(QVector<QLineF>, after);
    QFETCH(int, made);

    CTipoSegRec* seg[2] = {segmento(a, Qt::red), segmento(b, Qt::blue)};
    const QVector<QLineF> before = lineeSegmenti();
    MessageRecord record;
    QVERIFY(SubCongiungiTaglia(seg, cancella, m_w));
    QVERIFY(record.texts().isEmpty());
    QVERIFY2(stesseLinee(lineeSegmenti(), after), qPrintable(testo(lineeSegmenti())));
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Congiungi e taglia"));

    // The pieces made are selected and carry their source's pen.
    int selected = 0;
    for (CTipoSegRec* s : viviSul<CTipoSegRec>(m_floor)) {
        if (s == seg[0] || s == seg[1])
            continue;
        QVERIFY(s->isSelected());
        ++selected;
        // In every row the first segment lies across, the second down.
        const bool fromFirst = qFuzzyIsNull(s->getLineaScene().dy());
        QCOMPARE(s->pen().color(), fromFirst ? QColor(Qt::red) : QColor(Qt::blue));
    }
    QCOMPARE(selected, made);

    m_w->undoStack->undo();
    QVERIFY2(stesseLinee(lineeSegmenti(), before), qPrintable(testo(lineeSegmenti())));
}

void TestCongiungiTaglia::segmentiParalleli()
{
    CTipoSegRec* seg[2] = {segmento(QLineF(0, 0, 100, 0), Qt::red), segmento(QLineF(0, 20, 80, 20), Qt::red)};
    MessageRecord record;
    QVERIFY(!SubCongiungiTaglia(seg, false, m_w));
    QCOMPARE(record.texts(),
             QStringList{QStringLiteral("L'intersezione tra i due segmenti è indeterminata")});
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(stesseLinee(lineeSegmenti(), {{0, 0, 100, 0}, {0, 20, 80, 20}}));
}

void TestCongiungiTaglia::muriAT()
{
    // A crossbar with a door on its right half and a stem that stops 50
    // short of it; the crossbar's faces wear two different materials.
    ensureMaterials(m_w, 3);
    CTipoMurRec* bar = addTestWall(m_floor, m_w, QLineF(-200, 0, 200, 0), 10);
    CTipoMurRec* stem = addTestWall(m_floor, m_w, QLineF(0, 300, 0, 50), 10);
    bar->setMuroMat(0, m_w->materiale.at(1));
    bar->setMuroMat(2, m_w->materiale.at(2));
    auto* door = new CTipoAperturaRec(250, 90, m_w->defaultOpening(), m_w, bar);
    door->setDist_abs_extr_1(250);
    bar->updateOpening();
    bar->setSelectableMovable();
    stem->setSelectableMovable();
    const QPointF doorAt = door->scenePos();

    CTipoMurRec* mur[2] = {bar, stem};
    MessageRecord record;
    QVERIFY(SubCongiungiTaglia(mur, false, m_w));
    QVERIFY(record.texts().isEmpty());
    QCOMPARE(m_w->undoStack->count(), 1);

    const QList<CTipoMurRec*> walls = viviSul<CTipoMurRec>(m_floor);
    QCOMPARE(walls.size(), 3);
    CTipoMurRec* left = nullptr;
    CTipoMurRec* right = nullptr;
    CTipoMurRec* newStem = nullptr;
    for (CTipoMurRec* w : walls) {
        const QLineF axis = w->getAxeScene();
        if (qFuzzyIsNull(axis.dx()))
            newStem = w;
        else if (axis.center().x() < 0)
            left = w;
        else
            right = w;
    }
    QVERIFY(left && right && newStem);
    // Each piece runs the way its wall ran, so its faces keep their sides.
    QVERIFY(vicine(left->getAxeScene(), QLineF(-200, 0, 0, 0)));
    QVERIFY(vicine(right->getAxeScene(), QLineF(0, 0, 200, 0)));
    QVERIFY(vicine(newStem->getAxeScene(), QLineF(0, 300, 0, 0)));
    for (CTipoMurRec* w : {left, right}) {
        QCOMPARE(w->muroMat(0), m_w->materiale.at(1));
        QCOMPARE(w->muroMat(2), m_w->materiale.at(2));
    }
    // The door is back in the piece under it, where it stood.
    QCOMPARE(left->getListOpening().size(), 0);
    QCOMPARE(right->getListOpening().size(), 1);
    const CTipoAperturaRec* back = right->getListOpening().first();
    QVERIFY(QLineF(back->scenePos(), doorAt).length() < 1e-6);
    QCOMPARE(back->larghezza(), 90.0);
    QVERIFY(m_w->statusBar()->currentMessage().isEmpty());

    // One undo: the two walls and the door as they were.
    m_w->undoStack->undo();
    const QList<CTipoMurRec*> again = viviSul<CTipoMurRec>(m_floor);
    QCOMPARE(again.size(), 2);
    QVERIFY(again.contains(bar) && again.contains(stem));
    QVERIFY(vicine(bar->getAxeScene(), QLineF(-200, 0, 200, 0)));
    QVERIFY(vicine(stem->getAxeScene(), QLineF(0, 300, 0, 50)));
    QCOMPARE(bar->getListOpening().size(), 1);
    QCOMPARE(bar->getListOpening().first(), door);
}

void TestCongiungiTaglia::aperturaCheNonEntra()
{
    // A window across the crossing: neither piece holds it. It goes, in the
    // same step, and the status bar says so.
    CTipoMurRec* bar = addTestWall(m_floor, m_w, QLineF(-200, 0, 200, 0), 10);
    CTipoMurRec* stem = addTestWall(m_floor, m_w, QLineF(0, 300, 0, 50), 10);
    auto* window = new CTipoAperturaRec(170, 60, m_w->defaultOpening(), m_w, bar);
    window->setDist_abs_extr_1(170);
    bar->updateOpening();
    CTipoMurRec* mur[2] = {bar, stem};
    QVERIFY(SubCongiungiTaglia(mur, false, m_w));
    QCOMPARE(m_w->undoStack->count(), 1);
    int openings = 0;
    for (CTipoMurRec* w : viviSul<CTipoMurRec>(m_floor))
        openings += w->getListOpening().size();
    QCOMPARE(openings, 0);
    QCOMPARE(m_w->statusBar()->currentMessage(),
             QStringLiteral("Un'apertura non entra nei muri risultanti ed è stata rimossa"));
    m_w->undoStack->undo();
    QCOMPARE(bar->getListOpening().size(), 1);
}

void TestCongiungiTaglia::muriParalleli()
{
    CTipoMurRec* a = addTestWall(m_floor, m_w, QLineF(0, 0, 300, 0), 10);
    CTipoMurRec* b = addTestWall(m_floor, m_w, QLineF(0, 100, 300, 100), 10);
    CTipoMurRec* mur[2] = {a, b};
    MessageRecord record;
    QVERIFY(!SubCongiungiTaglia(mur, true, m_w));
    QCOMPARE(record.texts(),
             QStringList{QStringLiteral("L'intersezione tra i due segmenti è indeterminata")});
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(viviSul<CTipoMurRec>(m_floor).size(), 2);
}

VELTOCAD_TEST_MAIN(TestCongiungiTaglia)
#include "tst_congiungitaglia.moc"
