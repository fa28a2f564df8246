// Fillets between two segments: where the segments end, the arc or polyline
// built between them, the refusals that change nothing, and one undo.
#include <cmath>

#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "messagerecord.h"
#include "scene/raccordi.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// The tolerance is an absolute 1e-4 scene units, wide enough for end points that come out of
// square roots and angles, and far below the whole-number distances these tests work with. The
// comparison is strict, so a distance of exactly 1e-4 counts as different.
bool stessoPunto(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 1e-4;
}

// Looks at the direct children of the floor and keeps those whose item type is T. Children marked
// deleted or hidden are left out, so after an undo the result is the same whether the item was
// taken off the floor or merely flagged. The order is that of childItems(), so a caller with
// several results must tell them apart by a property such as the radius.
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

// The arc's two ends, in either order, are a and b.
bool estremiArco(const CTipoArcoRec* arc, QPointF a, QPointF b)
{
    const QPointF s = arc->getStartPointScene();
    const QPointF e = arc->getEndPointScene();
    return (stessoPunto(s, a) && stessoPunto(e, b)) || (stessoPunto(s, b) && stessoPunto(e, a));
}

} // namespace

// Each test builds its elements straight on the floor, calls one of the fillet functions and then
// checks geometry, messages and history together. A fillet changes several items but must count as
// one undo step, while a refusal must leave the segments, the list of arcs and the history as they
// were.
class TestRaccordi : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sweep_data();
    void sweep();
    void tangenteAdL();
    void tangenteRifiuta_data();
    void tangenteRifiuta();
    void raggio_data();
    void raggio();
    void raggioTroppoGrande_data();
    void raggioTroppoGrande();
    void parabolico();
    void parabolicoSenzaVertici();
    void parabolicoSuUnSegmento();
    void paralleli();
    void arcoSegmento_data();
    void arcoSegmento();
    void arcoSegmentoLontano();

private:
    CTipoSegRec* segmento(QLineF l);
    CTipoArcoRec* arco(QPointF centre, double radius, double from, double to);

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
};

// The history is emptied last, so nothing done while the floor is set up is counted. The elements
// the tests build afterwards push no command of their own, which is why a count of 1 means the
// fillet and 0 means a refusal.
void TestRaccordi::init()
{
    m_w = m_fixture.window();
    m_floor = m_fixture.begin();
    m_w->selezionaTutto = true;
    m_w->undoStack->clear();
}

void TestRaccordi::cleanup()
{
    m_w->selezionaTutto = false;
    m_fixture.end();
}

CTipoSegRec* TestRaccordi::segmento(QLineF l)
{
    auto* s = new CTipoSegRec(l, m_floor, m_w);
    s->setSelectableMovable();
    return s;
}

// Angles are in degrees and grow counter-clockwise as seen on screen, where y points down: radius
// 100 from 0 to 90 runs from (100, 0) to (0, -100). The path is rebuilt after centre, radius and
// both angles are set, since it has to be drawn from all four.
CTipoArcoRec* TestRaccordi::arco(QPointF centre, double radius, double from, double to)
{
    auto* a = new CTipoArcoRec(m_floor, m_w);
    a->setCenter(centre);
    a->setRadius(radius);
    a->setAngoloIniziale(from);
    a->setAngoloFinale(to);
    a->rebuildPath();
    a->setSelectableMovable();
    return a;
}

// A sweep longer than half a turn is replaced by the one that goes the other way round: 270
// becomes 270 - 360 = -90, and -200 becomes -200 + 360 = 160. The sign gives the direction, so -90
// is not turned into 90. At exactly 180 both ways are equally long and the value stays.
void TestRaccordi::sweep_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("sweep");
    QTest::newRow("270 the short way") << 0.0 << 270.0 << -90.0;
    QTest::newRow("-200 the short way") << 0.0 << -200.0 << 160.0;
    QTest::newRow("90 stays") << 10.0 << 100.0 << 90.0;
    QTest::newRow("-90 stays") << 180.0 << 90.0 << -90.0;
    QTest::newRow("180 stays") << 0.0 << 180.0 << 180.0;
}

void TestRaccordi::sweep()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, sweep);
    QCOMPARE(sweepRaccordo(start, end), sweep);
}

// The two tangent points of a circle in a corner are equally far from the corner, so the nearer
// end, at 10, fixes both. In a right angle the radius is 10 * tan(45°) = 10, which puts the centre
// on (10, 10).
void TestRaccordi::tangenteAdL()
{
    // Near ends 10 and 30 from the corner: the 10 one stays, the arc starts
    // there and the other segment comes to 10 from the corner.
    CTipoSegRec* seg[2] = {segmento(QLineF(10, 0, 100, 0)), segmento(QLineF(0, 30, 0, 100))};
    MessageRecord record;
    QVERIFY(SubGeneraRaccordoCircolare(seg));
    QVERIFY(record.texts().isEmpty());
    QCOMPARE(seg[0]->getLineaScene(), QLineF(10, 0, 100, 0));
    QVERIFY(stessoPunto(seg[1]->getLineaScene().p1(), QPointF(0, 10)));
    QVERIFY(stessoPunto(seg[1]->getLineaScene().p2(), QPointF(0, 100)));
    const QList<CTipoArcoRec*> arcs = viviSul<CTipoArcoRec>(m_floor);
    QCOMPARE(arcs.size(), 1);
    QCOMPARE(arcs.first()->radius(), 10.0);
    QVERIFY(stessoPunto(arcs.first()->mapToScene(arcs.first()->center()), QPointF(10, 10)));
    QVERIFY(estremiArco(arcs.first(), QPointF(10, 0), QPointF(0, 10)));
    QCOMPARE(arcs.first()->span(), 90.0);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Raccordo circolare"));

    // Moving the segment and adding the arc are a single step, so one undo has to reverse both.
    m_w->undoStack->undo();
    QCOMPARE(seg[1]->getLineaScene(), QLineF(0, 30, 0, 100));
    QVERIFY(viviSul<CTipoArcoRec>(m_floor).isEmpty());
}

// In both rows the segments meet at (0, 0), once inside both and once at their ends. That leaves
// no gap between near ends from which a fillet without a given radius could take its size. The
// same two layouts are accepted when a radius is given, as the rows of raggio_data show.
void TestRaccordi::tangenteRifiuta_data()
{
    QTest::addColumn<QLineF>("a");
    QTest::addColumn<QLineF>("b");
    QTest::newRow("crossing") << QLineF(-50, 0, 100, 0) << QLineF(0, -50, 0, 100);
    QTest::newRow("shared corner") << QLineF(0, 0, 100, 0) << QLineF(0, 0, 0, 100);
}

void TestRaccordi::tangenteRifiuta()
{
    QFETCH(QLineF, a);
    QFETCH(QLineF, b);
    CTipoSegRec* seg[2] = {segmento(a), segmento(b)};
    for (int kind = 0; kind < 2; ++kind) {
        // A new record for each kind, so that each refusal is seen to give its message exactly
        // once.
        MessageRecord record;
        QVERIFY(kind == 0 ? !SubGeneraRaccordoCircolare(seg) : !SubGeneraRaccordoParabolico(seg, 10));
        QCOMPARE(record.texts(), QStringList{QStringLiteral("Gli Elementi non devono intersecarsi")});
    }
    QCOMPARE(seg[0]->getLineaScene(), a);
    QCOMPARE(seg[1]->getLineaScene(), b);
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(viviSul<CTipoArcoRec>(m_floor).isEmpty());
}

// In a right angle the tangent points lie 20 / tan(45°) = 20 from the corner, so whatever the
// input, the segments end on (20, 0) and (0, 20). An end beyond or nearer than that is cut back,
// as from 5 to 20, and one that falls short is extended, as from 60 to 20.
void TestRaccordi::raggio_data()
{
    QTest::addColumn<QLineF>("a");
    QTest::addColumn<QLineF>("b");
    QTest::addColumn<QLineF>("afterA");
    QTest::addColumn<QLineF>("afterB");
    // Radius 20 in every row: a quarter arc on (20, 20).
    QTest::newRow("shared corner") << QLineF(0, 0, 100, 0) << QLineF(0, 0, 0, 100) << QLineF(20, 0, 100, 0)
                                   << QLineF(0, 20, 0, 100);
    // Where the segments cross, the longer side of each is kept: 100 against 50. The second one is
    // given from its far end, so here it is p2 that moves and the direction of the segment must
    // survive.
    QTest::newRow("crossing, cut back")
        << QLineF(-50, 0, 100, 0) << QLineF(0, 100, 0, -50) << QLineF(20, 0, 100, 0) << QLineF(0, 100, 0, 20);
    QTest::newRow("short of the corner")
        << QLineF(60, 0, 100, 0) << QLineF(0, 5, 0, 100) << QLineF(20, 0, 100, 0) << QLineF(0, 20, 0, 100);
}

void TestRaccordi::raggio()
{
    QFETCH(QLineF, a);
    QFETCH(QLineF, b);
    QFETCH(QLineF, afterA);
    QFETCH(QLineF, afterB);
    CTipoSegRec* seg[2] = {segmento(a), segmento(b)};
    MessageRecord record;
    QVERIFY(SubGeneraRaccordoCircolareRaggio(seg, 20));
    QVERIFY(record.texts().isEmpty());
    for (int i = 0; i < 2; ++i) {
        const QLineF want = i ? afterB : afterA;
        QVERIFY(stessoPunto(seg[i]->getLineaScene().p1(), want.p1()));
        QVERIFY(stessoPunto(seg[i]->getLineaScene().p2(), want.p2()));
    }
    const QList<CTipoArcoRec*> arcs = viviSul<CTipoArcoRec>(m_floor);
    QCOMPARE(arcs.size(), 1);
    CTipoArcoRec* arc = arcs.first();
    QCOMPARE(arc->radius(), 20.0);
    QVERIFY(stessoPunto(arc->mapToScene(arc->center()), QPointF(20, 20)));
    // Both angles are the arc's: rebuilt from them, it is the same arc.
    QVERIFY(estremiArco(arc, QPointF(20, 0), QPointF(0, 20)));
    QCOMPARE(arc->span(), 90.0);
    const QRectF drawn = arc->path().boundingRect();
    arc->rebuildPath();
    QVERIFY(QLineF(arc->path().boundingRect().topLeft(), drawn.topLeft()).length() < 1e-6);
    QVERIFY(QLineF(arc->path().boundingRect().bottomRight(), drawn.bottomRight()).length() < 1e-6);

    QCOMPARE(m_w->undoStack->count(), 1);
    m_w->undoStack->undo();
    QCOMPARE(seg[0]->getLineaScene(), a);
    QCOMPARE(seg[1]->getLineaScene(), b);
    QVERIFY(viviSul<CTipoArcoRec>(m_floor).isEmpty());
}

// With a right angle the tangent length equals the radius. At 150 the tangent points would lie
// past the far ends at 100; at 100 they would fall on them and leave segments of no length, so
// this limit is refused as well. A radius of zero or less is refused without a message.
void TestRaccordi::raggioTroppoGrande_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<QString>("message");
    QTest::newRow("past the far ends")
        << 150.0 << QStringLiteral("Raggio troppo grande per gli elementi selezionati");
    QTest::newRow("onto the far ends")
        << 100.0 << QStringLiteral("Raggio troppo grande per gli elementi selezionati");
    QTest::newRow("zero") << 0.0 << QString();
    QTest::newRow("negative") << -5.0 << QString();
}

void TestRaccordi::raggioTroppoGrande()
{
    QFETCH(double, radius);
    QFETCH(QString, message);
    const QLineF a(0, 0, 100, 0), b(0, 0, 0, 100);
    CTipoSegRec* seg[2] = {segmento(a), segmento(b)};
    MessageRecord record;
    QVERIFY(!SubGeneraRaccordoCircolareRaggio(seg, radius));
    // An empty message stands for no message at all. A list holding one empty string would not
    // equal the empty list of the record.
    QCOMPARE(record.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(seg[0]->getLineaScene(), a);
    QCOMPARE(seg[1]->getLineaScene(), b);
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(viviSul<CTipoArcoRec>(m_floor).isEmpty());
}

// The last argument is the number of vertices of the polyline, both ends included, and not a size.
// Unlike the circular fillet, this one joins the near ends where they are, 10 and 30 from the
// corner, so neither segment moves and one undo has just the polyline to take away.
void TestRaccordi::parabolico()
{
    const QLineF a(10, 0, 100, 0), b(0, 30, 0, 100);
    CTipoSegRec* seg[2] = {segmento(a), segmento(b)};
    QVERIFY(SubGeneraRaccordoParabolico(seg, 10));
    QCOMPARE(seg[0]->getLineaScene(), a);
    QCOMPARE(seg[1]->getLineaScene(), b);
    const QList<CTipoSolSpezRec*> polys = viviSul<CTipoSolSpezRec>(m_floor);
    QCOMPARE(polys.size(), 1);
    const QPolygonF v = polys.first()->mapToScene(polys.first()->polygon());
    QCOMPARE(v.size(), 10);
    QVERIFY(!polys.first()->chiuso());
    QVERIFY(stessoPunto(v.first(), QPointF(10, 0)));
    QVERIFY(stessoPunto(v.last(), QPointF(0, 30)));
    // The curve stays inside the corner's triangle and turns one way.
    for (int i = 1; i + 1 < v.size(); ++i) {
        // The first and last vertices are skipped because they lie on the axes and on the chord.
        // The chord from (10, 0) to (0, 30) is where x/10 + y/30 is 1, and the corner gives 0, so
        // each vertex between must lie strictly between the chord and the corner.
        QVERIFY(v[i].x() > 0 && v[i].y() > 0);
        QVERIFY(v[i].x() / 10 + v[i].y() / 30 < 1);
    }
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Raccordo parabolico"));
    m_w->undoStack->undo();
    QVERIFY(viviSul<CTipoSolSpezRec>(m_floor).isEmpty());
}

// One vertex cannot join two ends, so the request is refused and nothing reaches the floor or the
// history.
void TestRaccordi::parabolicoSenzaVertici()
{
    CTipoSegRec* seg[2] = {segmento(QLineF(10, 0, 100, 0)), segmento(QLineF(0, 30, 0, 100))};
    QVERIFY(!SubGeneraRaccordoParabolico(seg, 1));
    QVERIFY(viviSul<CTipoSolSpezRec>(m_floor).isEmpty());
    QCOMPARE(m_w->undoStack->count(), 0);
}

// The axes meet at (0, 0), inside the first segment but 20 short of the second. The segments do
// not touch, so the refusal is a different one from that for elements that intersect.
void TestRaccordi::parabolicoSuUnSegmento()
{
    // A T: the crossing lies on the crossbar only.
    CTipoSegRec* seg[2] = {segmento(QLineF(-50, 0, 50, 0)), segmento(QLineF(0, 20, 0, 100))};
    MessageRecord record;
    QVERIFY(!SubGeneraRaccordoParabolico(seg, 10));
    QCOMPARE(record.texts(), QStringList{QStringLiteral(
                                 "L'intersezione degli assi deve essere esterna a entrambi gli Elementi")});
    QCOMPARE(m_w->undoStack->count(), 0);
}

// The lines y = 0 and y = 30 have no common point, and all three kinds of fillet need one as their
// corner. They must refuse with the same message.
void TestRaccordi::paralleli()
{
    const QLineF a(0, 0, 100, 0), b(0, 30, 100, 30);
    CTipoSegRec* seg[2] = {segmento(a), segmento(b)};
    for (int kind = 0; kind < 3; ++kind) {
        MessageRecord record;
        const bool built = kind == 0   ? SubGeneraRaccordoCircolare(seg)
                           : kind == 1 ? SubGeneraRaccordoCircolareRaggio(seg, 20)
                                       : SubGeneraRaccordoParabolico(seg, 10);
        QVERIFY(!built);
        QCOMPARE(record.texts(),
                 QStringList{QStringLiteral("L'intersezione tra i due segmenti è indeterminata")});
    }
    QCOMPARE(seg[0]->getLineaScene(), a);
    QCOMPARE(seg[1]->getLineaScene(), b);
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestRaccordi::arcoSegmento_data()
{
    // Arcs of the circle of radius 100 on the origin from (100, 0); radius
    // 10 in every row.
    QTest::addColumn<double>("arcEnd");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QLineF>("after");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QPointF>("touch");
    QTest::addColumn<QPointF>("kept");
    QTest::addColumn<double>("span");
    // The fillet touches the circle from outside, so its centre is 100 + 10 = 110 from the origin.
    // It is also 10 from the line x = 50, hence at x = 60, and its height is the root of 110² -
    // 60² = 8500, about 92.2. The touching point is the centre scaled by 100/110, which gives
    // 600/11 for x.
    const double h = std::sqrt(8500.0);
    // The direction of the fillet's centre seen from the origin, about 56.9 degrees. The touching
    // point lies in the same direction, so this is also the span left to an arc that starts at 0.
    const double a = qRadiansToDegrees(std::atan2(h, 60.0));
    // A quarter arc to (0, -100). The line x = 50 meets it nearer its end:
    // the start stays, and the fillet lies on the arc's outer side.
    QTest::newRow("near the end") << 90.0 << QLineF(50, -300, 50, -150) << QLineF(50, -300, 50, -h)
                                  << QPointF(60, -h) << QPointF(600 / 11.0, -h * 10 / 11) << QPointF(100, 0)
                                  << a;
    // Mirrored in y = -x, the segment's near end first: the end stays.
    QTest::newRow("near the start") << 90.0 << QLineF(150, -50, 300, -50) << QLineF(h, -50, 300, -50)
                                    << QPointF(h, -60) << QPointF(h * 10 / 11, -600 / 11.0) << QPointF(0, -100)
                                    << a;
    // Three quarters to (0, 100): the part kept is more than half of the
    // circle, and still the arc's own.
    const double g = std::sqrt(10500.0);
    // The line meets the circle at 60 degrees, nearer the start than the end at 270, so the end is
    // kept. The fillet now lies on the other side of the line, at x = 40, with height the root of
    // 110² - 40² = 10500. What remains is 270 - 68.7, about 201.3 degrees, which a shortcut to the
    // smaller sweep would get wrong.
    QTest::newRow("more than half kept")
        << 270.0 << QLineF(50, -300, 50, -150) << QLineF(50, -300, 50, -g) << QPointF(40, -g)
        << QPointF(400 / 11.0, -g * 10 / 11) << QPointF(0, 100) << 270 - qRadiansToDegrees(std::atan2(g, 40.0));
}

void TestRaccordi::arcoSegmento()
{
    QFETCH(double, arcEnd);
    QFETCH(QLineF, line);
    QFETCH(QLineF, after);
    QFETCH(QPointF, centre);
    QFETCH(QPointF, touch);
    QFETCH(QPointF, kept);
    QFETCH(double, span);
    CTipoSegRec* seg = segmento(line);
    CTipoArcoRec* old = arco(QPointF(0, 0), 100, 0, arcEnd);
    // A pen unlike the default, so that the remaining part can be seen to take over the look of
    // the arc it replaces.
    old->setPen(QPen(Qt::red, 3));
    MessageRecord record;
    QVERIFY(SubGeneraRaccordoArcoSeg(seg, old, 10));
    QVERIFY(record.texts().isEmpty());
    const QLineF moved = seg->getLineaScene();
    QVERIFY(stessoPunto(moved.p1(), after.p1()));
    QVERIFY(stessoPunto(moved.p2(), after.p2()));
    // One end of the segment stays put and the other moves to the fillet. The end that differs
    // from the input is the foot: p2 in the rows where the far end is given first, p1 in the
    // mirrored row.
    const QPointF foot = moved.p1() == line.p1() ? moved.p2() : moved.p1();

    // The arc's part from the fillet to its far end, and the fillet from
    // the segment to it.
    const QList<CTipoArcoRec*> arcs = viviSul<CTipoArcoRec>(m_floor);
    QCOMPARE(arcs.size(), 2);
    QVERIFY(!arcs.contains(old));
    // The radii are 100 and 10, so any limit between them tells the two arcs apart without relying
    // on their order on the floor.
    CTipoArcoRec* resto = arcs[0]->radius() > 50 ? arcs[0] : arcs[1];
    CTipoArcoRec* raccordo = resto == arcs[0] ? arcs[1] : arcs[0];
    QCOMPARE(resto->radius(), 100.0);
    QVERIFY(stessoPunto(resto->mapToScene(resto->center()), QPointF(0, 0)));
    QVERIFY(estremiArco(resto, touch, kept));
    QVERIFY(qAbs(resto->span() - span) < 1e-6);
    QCOMPARE(resto->pen(), QPen(Qt::red, 3));
    QCOMPARE(raccordo->radius(), 10.0);
    QVERIFY(stessoPunto(raccordo->mapToScene(raccordo->center()), centre));
    QVERIFY(estremiArco(raccordo, foot, touch));
    QVERIFY(raccordo->span() < 180);
    for (CTipoArcoRec* e : arcs)
        QVERIFY(e->flags() & QGraphicsItem::ItemIsSelectable);

    // One step: the old arc comes back whole.
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Raccordo circolare"));
    m_w->undoStack->undo();
    QCOMPARE(seg->getLineaScene(), line);
    // The comparison is by pointer: undo must bring back the very arc that was replaced, not an
    // equal copy, so the command has to keep it alive meanwhile.
    QCOMPARE(viviSul<CTipoArcoRec>(m_floor), QList<CTipoArcoRec*>{old});
    QVERIFY(estremiArco(old, QPointF(100, 0), old->mapToScene(old->puntoAngolo(arcEnd))));
    QCOMPARE(old->span(), arcEnd);
    m_w->undoStack->redo();
    QCOMPARE(viviSul<CTipoArcoRec>(m_floor).size(), 2);
    QVERIFY(stessoPunto(seg->getLineaScene().p2(), after.p2()));
}

// The line x = 200 passes 200 from the centre of a circle of radius 100, so even extended it
// misses it. In the accepted rows the segment itself also ends outside the circle, at 150, but its
// extension crosses; the test is on the whole line, not on the drawn piece.
void TestRaccordi::arcoSegmentoLontano()
{
    const QLineF line(200, -300, 200, -150);
    CTipoSegRec* seg = segmento(line);
    CTipoArcoRec* old = arco(QPointF(0, 0), 100, 0, 90);
    MessageRecord record;
    QVERIFY(!SubGeneraRaccordoArcoSeg(seg, old, 10));
    QCOMPARE(record.texts(), QStringList{QStringLiteral(
                                 "Raccordo impossibile: il 'cerchio' dell'Arco NON interseca la 'retta' del Segmento")});
    QCOMPARE(seg->getLineaScene(), line);
    QCOMPARE(viviSul<CTipoArcoRec>(m_floor), QList<CTipoArcoRec*>{old});
    QCOMPARE(old->span(), 90.0);
    QCOMPARE(m_w->undoStack->count(), 0);
}

VELTOCAD_TEST_MAIN(TestRaccordi)
#include "tst_raccordi.moc"
