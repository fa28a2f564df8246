// A library object fitted into the box of each kind of element: scaled to
// the box along and across its first edge, turned along it, its application
// point on the box's centre and its heights on the element's; and a frame's
// body fitted again to an opening made anew with another width.
#include "scene/applicaoggetto.h"

#include <QUndoStack>
#include <QtTest>
#include <cmath>

#include "core/globaliunit.h"
#include "core/streamio.h"

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "testfloor.h"
#include "testwall.h"

namespace {

// The comparison is strict and on the distance, so a coordinate that is not a number makes it
// false and the calling check fails, as it should.
bool near(QPointF a, QPointF b, double tolerance = 1e-6)
{
    return QLineF(a, b).length() < tolerance;
}

// Every point of a has one of b near it, and the other way round.
bool sameCorners(const QPolygonF& a, const QPolygonF& b)
{
    // One direction of the match: each point of p must have a partner in q within 1e-4. The order
    // of the corners and the one they start from don't matter, so a copy turned by a half turn
    // still matches.
    const auto inside = [](const QPolygonF& p, const QPolygonF& q) {
        return std::all_of(p.cbegin(), p.cend(), [&q](QPointF x) {
            return std::any_of(q.cbegin(), q.cend(), [x](QPointF y) { return near(x, y, 1e-4); });
        });
    };
    // Both directions are needed. Four points collapsed onto one corner of b would pass inside(a,
    // b), and only inside(b, a) would show the other three corners unmatched. The size test also
    // means that a closed polygon of five points never equals an open one of four.
    return a.size() == b.size() && inside(a, b) && inside(b, a);
}

// The four corners of r.
QPolygonF quad(const QRectF& r)
{
    // Built point by point because QPolygonF(QRectF) adds a fifth point that repeats the first,
    // and sameCorners() would then refuse it against the four of sceneCorners().
    return QPolygonF(QVector<QPointF>{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

QString corners(const QPolygonF& p)
{
    QStringList out;
    for (QPointF x : p)
        out << QStringLiteral("(%1, %2)").arg(x.x()).arg(x.y());
    return out.join(QLatin1Char(' '));
}

// The marker rectangles of object, in child order.
QList<CTipoRetRec*> markers(CTipoObjRec* object)
{
    // Child order is kept because laterMarkerDecides() picks the second marker by its index.
    QList<CTipoRetRec*> out;
    for (QGraphicsItem* child : object->childItems()) {
        auto* r = qgraphicsitem_cast<CTipoRetRec*>(child);
        if (r && r->getAREF() == kAREFRAPP)
            out << r;
    }
    return out;
}

QPolygonF sceneCorners(CTipoRetRec* r)
{
    // A rectangle mapped to the scene comes back closed, its fifth point equal to the first; that
    // point is dropped to leave the four corners the comparisons expect.
    QPolygonF p = r->mapToScene(r->rect());
    if (p.size() == 5)
        p.removeLast();
    return p;
}

} // namespace

// Each test builds its items on m_floor, hands an object to an ApplicaOggetto and measures the
// copy in scene coordinates. Slots ending in _data supply the rows which the slot of the same name
// fetches by column name.
class TestApplicaOggetto : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and again for each data row, so no row sees the
    // items or undo steps of the one before.
    void init() { m_floor = m_fixture.begin(); }
    void cleanup() { m_fixture.end(); }

    void fitsTheBox_data();
    void fitsTheBox();
    void wholeBoundingRectWithoutMarker();
    void laterMarkerDecides();
    void markerOfAlmostNothingScalesByNothing_data();
    void markerOfAlmostNothingScalesByNothing();
    void flatMarkerTakesTheObjectsHeights();
    void selectionKeepsItsKinds();
    void rotatedRectangleHelpers();
    void refitFollowsTheNewWidth();
    void refitLeavesOtherFramesAlone();

private:
    // A library object: a marker rectangle of 100 x 40, solid from 0 to 50
    // (or flat), beside a segment that stands out of it.
    CTipoObjRec* library(bool solid = true);
    CTipoAperturaRec* window(CTipoMurRec* wall, double start, double width);

    // Owns the document and the floor the tests work on. m_floor is its floor, set again by each
    // init() and not cleared by cleanup(), so it is to be used within a test and not kept beyond
    // it.
    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
};

CTipoObjRec* TestApplicaOggetto::library(bool solid)
{
    Documento* w = m_fixture.document();
    // Placed away from the origin, so that a fit which forgets to subtract the marker's own
    // position lands in the wrong place.
    auto* marker = new CTipoRetRec(QRectF(200, 300, 100, 40), m_floor);
    marker->setMyDocument(w);
    marker->setAREF(kAREFRAPP);
    if (solid) {
        marker->setTipo3D(prisma);
        marker->setQuota(0);
        marker->setAltezza(50);
    }
    // The segment runs from x 180 to 330, which makes the whole object at least 150 wide against
    // the marker's 100. A fit measured on the whole object would therefore miss the box.
    auto* seg = new CTipoSegRec(QLineF(180, 290, 330, 290), m_floor, w);
    return CTipoObjRec::createObjFromList(w, {marker, seg}, m_floor, false);
}

CTipoAperturaRec* TestApplicaOggetto::window(CTipoMurRec* wall, double start, double width)
{
    // start is measured along the wall from its first end: 50 in a wall that begins at x 100 puts
    // the opening at x 150. The third argument is the opening to take after, none here; the refit
    // tests pass one.
    CTipoAperturaRec* o = wall->addOpeningNew(start, width, nullptr);
    o->setPortaSI(false);
    o->setDavanzale(85);
    o->setAltezza(140);
    wall->updateOpening();
    return o;
}

void TestApplicaOggetto::fitsTheBox_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QPolygonF>("box");
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("height"); // negative: the copy's own 50

    // The rotation acts on the point first and the translation after it, so corner (200, 0) goes
    // to about (673.2, 500). This matches the target, which has its position at (500, 400) and a
    // transform of 30 degrees.
    const QTransform turned = QTransform().translate(500, 400).rotate(30);
    QTest::newRow("rectangle 200 x 80 at 30 degrees")
        << "rect" << turned.map(QPolygonF(QRectF(0, 0, 200, 80))) << 10.0 << 120.0;
    // The box runs 15 to each side of the axis. The two ends differ in base (0 and 20) and in
    // height (300 and 270); the row expects base 0 and height 300, so values taken from the second
    // end would show.
    QTest::newRow("wall 400 x 30, bases 0 and 20")
        << "wall" << QPolygonF(QRectF(100, -15, 400, 30)) << 0.0 << 300.0;
    QTest::newRow("window with sill 85 in a wall 30 thick")
        << "window" << QPolygonF(QRectF(150, -15, 120, 30)) << 85.0 << 140.0;
    // The size of a text depends on the font, so the test reads this box from the item itself.
    QTest::newRow("text") << "text" << QPolygonF() << 0.0 << -1.0;
    QTest::newRow("segment") << "segment" << QPolygonF(QRectF(40, 70, 160, 90)) << 0.0 << -1.0;
}

void TestApplicaOggetto::fitsTheBox()
{
    QFETCH(QString, kind);
    QFETCH(QPolygonF, box);
    QFETCH(double, base);
    QFETCH(double, height);
    Documento* w = m_fixture.document();
    QGraphicsItem* target = nullptr;
    if (kind == QLatin1String("rect")) {
        auto* r = new CTipoRetRec(QRectF(0, 0, 200, 80), m_floor);
        r->setMyDocument(w);
        r->setPos(500, 400);
        r->setTransform(QTransform().rotate(30));
        r->setTipo3D(prisma);
        r->setQuota(10);
        r->setAltezza(120);
        target = r;
    } else if (kind == QLatin1String("wall") || kind == QLatin1String("window")) {
        CTipoMurRec* wall = addTestWall(m_floor, w, QLineF(100, 0, 500, 0), 15);
        wall->setQuotaP(0, 20);
        wall->setAltezP(300, 270);
        target = wall;
        if (kind == QLatin1String("window")) {
            // Levels the wall's base, so that the expected 85 is the sill alone over a base of 0.
            wall->setQuotaP(0, 0);
            target = window(wall, 50, 120);
        }
    } else if (kind == QLatin1String("text")) {
        auto* t = new CTipoTxtRec(QStringLiteral("Porta"), m_floor);
        t->setMyDocument(w);
        t->setPos(70, 30);
        target = t;
        // Mapped from the item's own bounding rectangle. The closing point goes at once, which
        // leaves four points, and the check for five further down then passes it by.
        box = t->mapToScene(t->boundingRect());
        box.removeLast();
    } else {
        target = new CTipoSegRec(QLineF(40, 160, 200, 70), m_floor, w);
        // Taken from the item, so that any margin its bounding rectangle keeps around the line is
        // part of the expected box.
        box = QPolygonF(target->sceneBoundingRect());
    }
    // Boxes made from a QRectF arrive closed, with five points.
    if (box.size() == 5)
        box.removeLast();

    ApplicaOggetto tool(w);
    tool.setOggetto(library());
    // Counted after setOggetto(), so that the difference of one step belongs to applicaOggetto()
    // alone.
    const int steps = w->undoStack->count();
    QCOMPARE(tool.applicaOggetto({target}), 1);
    CTipoObjRec* copy = tool.ultimoOggetto();
    QVERIFY(copy);
    QCOMPARE(w->undoStack->count(), steps + 1);
    // The copy hangs from the floor and not from its target, even when that is an opening inside a
    // wall.
    QCOMPARE(copy->parentItem(), static_cast<QGraphicsItem*>(m_floor));
    QCOMPARE(markers(copy).size(), 1);
    CTipoRetRec* marker = markers(copy).first();
    const QPolygonF got = sceneCorners(marker);
    QVERIFY2(sameCorners(got, box), qPrintable(corners(got) + " against " + corners(box)));
    // For a turned rectangle the centre of the upright bounding rectangle is still its own centre,
    // by symmetry. In the 30 degree row it is about (566.6, 484.6).
    const QPointF centre = QPolygonF(box).boundingRect().center();
    QVERIFY(near(marker->mapToScene(marker->rect().center()), centre, 1e-4));
    QCOMPARE(copy->quotaElemento(), base);
    QCOMPARE(marker->altezza(), height < 0 ? 50.0 : height);
    // Turned along the first edge, not stretched askew: the marker's sides
    // stay square.
    const QLineF a(got.at(0), got.at(1));
    const QLineF b(got.at(1), got.at(2));
    // The scalar product of the unit vectors along two adjacent sides, which is 0 when they are
    // square. Unit vectors keep the tolerance independent of the box's size.
    QVERIFY(qAbs(QLineF::fromPolar(1, a.angle()).p2().x() * QLineF::fromPolar(1, b.angle()).p2().x()
                 + QLineF::fromPolar(1, a.angle()).p2().y() * QLineF::fromPolar(1, b.angle()).p2().y())
            < 1e-6);
    // QLineF::angle() grows counter-clockwise while the y axis points down, so a rotation of 30
    // reads as 330. Modulo 90 that leaves 60, whichever corner the outline starts from.
    if (kind == QLatin1String("rect"))
        QVERIFY(qAbs(std::fmod(a.angle() + 360.0, 90.0) - 60.0) < 1e-6);
    // The library object is the tool's: it goes with the command.
    tool.rilasciaOggetto();
    QCOMPARE(m_floor->childItems().count(copy), 1);
    // The copy is hidden by the undo and not deleted, which is why its pointer can still be read
    // on the next line.
    w->undoStack->undo();
    QVERIFY(!copy->isVisible());
}

// With no marker the object is measured whole. Its 60 x 20 reach goes into 240 x 60, a factor of 4
// along and 3 across: x -30 becomes -120 from the centre at 1120, which is 1000.
void TestApplicaOggetto::wholeBoundingRectWithoutMarker()
{
    Documento* w = m_fixture.document();
    QList<QGraphicsItem*> items;
    const QRectF r(-30, -10, 60, 20);
    items << new CTipoSegRec(QLineF(r.topLeft(), r.topRight()), m_floor, w)
          << new CTipoSegRec(QLineF(r.topRight(), r.bottomRight()), m_floor, w)
          << new CTipoSegRec(QLineF(r.bottomRight(), r.bottomLeft()), m_floor, w);
    CTipoObjRec* object = CTipoObjRec::createObjFromList(w, items, m_floor, false);
    CTipoRetRec* target = new CTipoRetRec(QRectF(1000, 500, 240, 60), m_floor);
    target->setMyDocument(w);
    ApplicaOggetto tool(w);
    tool.setOggetto(object);
    QCOMPARE(tool.puntoApplicazione(), QPointF(0, 0));
    QCOMPARE(tool.applicaOggetto({target}), 1);
    CTipoObjRec* copy = tool.ultimoOggetto();
    // Gathered from the end points of the lines, because the bounding rectangles of the items may
    // include the pen. A line flat in one direction still counts in the union, since QRectF is
    // null only when both its sizes are 0.
    QRectF reach;
    for (QGraphicsItem* child : copy->childItems()) {
        if (auto* s = qgraphicsitem_cast<CTipoSegRec*>(child)) {
            const QLineF l(s->mapToScene(s->line().p1()), s->mapToScene(s->line().p2()));
            reach |= QRectF(l.p1(), l.p2()).normalized();
        }
    }
    const QRectF expected(1000, 500, 240, 60);
    QVERIFY2(near(reach.topLeft(), expected.topLeft(), 1e-4) && near(reach.bottomRight(), expected.bottomRight(), 1e-4),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(reach.x()).arg(reach.y()).arg(reach.width()).arg(reach.height())));
    // The object's own origin is its application point.
    QVERIFY(near(copy->mapToScene(QPointF(0, 0)), expected.center(), 1e-4));
}

// With two markers the last in child order sets the scale: 200 / 50 = 4 along and 60 / 20 = 3
// across. The first would give 2 and 1.5, and the second marker would then not fill the box.
void TestApplicaOggetto::laterMarkerDecides()
{
    Documento* w = m_fixture.document();
    auto* first = new CTipoRetRec(QRectF(0, 0, 100, 40), m_floor);
    auto* later = new CTipoRetRec(QRectF(300, 0, 50, 20), m_floor);
    for (CTipoRetRec* r : {first, later}) {
        r->setMyDocument(w);
        r->setAREF(kAREFRAPP);
    }
    CTipoObjRec* object = CTipoObjRec::createObjFromList(w, {first, later}, m_floor, false);
    auto* target = new CTipoRetRec(QRectF(0, 1000, 200, 60), m_floor);
    target->setMyDocument(w);
    ApplicaOggetto tool(w);
    tool.setOggetto(object);
    QCOMPARE(tool.applicaOggetto({target}), 1);
    const QList<CTipoRetRec*> got = markers(tool.ultimoOggetto());
    QCOMPARE(got.size(), 2);
    const QPolygonF box(QRectF(0, 1000, 200, 60));
    QVERIFY2(sameCorners(sceneCorners(got.at(1)), QPolygonF(box.mid(0, 4))), qPrintable(corners(sceneCorners(got.at(1)))));
}

// In the first three rows a size is so small that dividing by it leaves the range of a double: 200
// / 1e-309 would be 2e311, above the limit of about 1.8e308. In the height row the copy therefore
// keeps its own 1e-309 and not the target's 300.
void TestApplicaOggetto::markerOfAlmostNothingScalesByNothing_data()
{
    QTest::addColumn<QRectF>("marker");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("targetHeight");
    QTest::addColumn<double>("copyHeight");
    QTest::newRow("larghezza") << QRectF(0, 0, 1e-309, 40) << 50.0 << 300.0 << 300.0;
    QTest::newRow("profondità") << QRectF(0, 0, 100, 2e-308) << 50.0 << 300.0 << 300.0;
    QTest::newRow("altezza") << QRectF(0, 0, 100, 40) << 1e-309 << 300.0 << 1e-309;
    // A target of no height still flattens the copy.
    QTest::newRow("bersaglio piatto") << QRectF(0, 0, 100, 40) << 50.0 << 0.0 << 0.0;
}

// A marker of almost no size, as a damaged library file gives, scaled the
// copy past any measure and its place came out as not a number: that axis
// keeps the object's own size.
void TestApplicaOggetto::markerOfAlmostNothingScalesByNothing()
{
    QFETCH(QRectF, marker);
    QFETCH(double, height);
    QFETCH(double, targetHeight);
    QFETCH(double, copyHeight);
    Documento* w = m_fixture.document();
    auto* r = new CTipoRetRec(marker, m_floor);
    r->setMyDocument(w);
    r->setAREF(kAREFRAPP);
    r->setTipo3D(prisma);
    r->setAltezza(height);
    // Gives the object a body of ordinary size beside the marker, so that there is something to be
    // thrown out of place by a bad factor.
    auto* line = new CTipoSegRec(QLineF(0, 0, 100, 40), m_floor, w);
    CTipoObjRec* object = CTipoObjRec::createObjFromList(w, {r, line}, m_floor, false);
    auto* target = new CTipoRetRec(QRectF(0, 1000, 200, 60), m_floor);
    target->setMyDocument(w);
    target->setTipo3D(prisma);
    target->setAltezza(targetHeight);
    ApplicaOggetto tool(w);
    tool.setOggetto(object);
    QCOMPARE(tool.applicaOggetto({target}), 1);
    CTipoObjRec* copy = tool.ultimoOggetto();
    // An infinite factor spreads: infinity times a coordinate of 0 is not a number. So the
    // transform, the outlines, the heights and each child are checked separately.
    QVERIFY(StreamIO::misuraValida(copy->sceneTransform()));
    QVERIFY(StreamIO::misuraValida(copy->sceneBoundingRect()));
    QVERIFY(StreamIO::misuraValida(copy->altezza()));
    for (CTipoRetRec* m : markers(copy)) {
        QVERIFY(StreamIO::misuraValida(m->quota()));
        QCOMPARE(m->altezza(), copyHeight);
    }
    for (QGraphicsItem* child : copy->childItems())
        QVERIFY(StreamIO::misuraValida(child->sceneBoundingRect()));
}

// A marker without a solid has no heights to offer, so the range comes from the object: base 5 and
// height 80 give 5 to 85. The rectangle is still the marker's, not widened by the segment beside
// it.
void TestApplicaOggetto::flatMarkerTakesTheObjectsHeights()
{
    Documento* w = m_fixture.document();
    CTipoObjRec* object = library(false);
    object->setAltezza(80);
    object->setQuotaELemento(5);
    QRectF rect;
    double zmin = 0, zmax = 0;
    QPointF point;
    ApplicaOggetto::CalcolaRectApplicazObj(object, rect, zmin, zmax, point);
    QCOMPARE(rect, QRectF(200, 300, 100, 40));
    QCOMPARE(zmin, 5.0);
    QCOMPARE(zmax, 85.0);
    ApplicaOggetto tool(w);
    tool.setOggetto(object);
    // The tool's object starts from a base of 0, whatever height it was given before. The
    // calculation above comes before setOggetto() and so still sees the 5.
    QCOMPARE(tool.oggetto()->quotaElemento(), 0.0);
}

// The frame is dropped from the targets and the rest keep the order of the selection; it is put
// first so that its removal has to shift the others. The second filter lets through openings
// alone.
void TestApplicaOggetto::selectionKeepsItsKinds()
{
    Documento* w = m_fixture.document();
    CTipoMurRec* wall = addTestWall(m_floor, w, QLineF(0, 0, 300, 0), 15);
    CTipoAperturaRec* o = window(wall, 50, 100);
    auto* seg = new CTipoSegRec(QLineF(0, 50, 10, 60), m_floor, w);
    auto* other = new CTipoObjRec(m_floor, w);
    auto* frame = new CTipoInfissoRec(o, w);
    const QList<QGraphicsItem*> kept = ApplicaOggetto::bersagliValidi({frame, wall, seg, o, other});
    QCOMPARE(kept, (QList<QGraphicsItem*>{wall, seg, o, other}));
    QCOMPARE(ApplicaOggetto::apertureValide({wall, o, seg}), QList<CTipoAperturaRec*>{o});
}

void TestApplicaOggetto::rotatedRectangleHelpers()
{
    ApplicaOggetto tool(m_fixture.document());
    tipoRectRuotDbl r{QPointF(10, 0), QPointF(10, 20), QPointF(0, 20), QPointF(0, 0)};
    // Shifts the corners by 5 and -5, so p1 goes from (10, 0) to (15, -5) and p3 from (0, 20) to
    // (5, 15). The turn that follows is about the origin, not about the rectangle's centre.
    ApplicaOggetto::OffsetRectRuotato(r, 5, -5);
    QCOMPARE(r.p1, QPointF(15, -5));
    tool.RuotaRectRuotato(r, M_PI / 2);
    // Turned by minus a quarter turn: (x, y) becomes (y, -x).
    QVERIFY(near(r.p1, QPointF(-5, -15)));
    QVERIFY(near(r.p3, QPointF(15, -5)));
    double xmin, xmax, ymin, ymax;
    // The turn has swapped the sides: the 10 x 20 rectangle now spans 20 in x, from -5 to 15, and
    // 10 in y, from -15 to -5.
    ApplicaOggetto::CalcolaMinMaxRectRuotato(r, xmin, xmax, ymin, ymax);
    QVERIFY(qAbs(xmin + 5) < 1e-9 && qAbs(xmax - 15) < 1e-9 && qAbs(ymin + 15) < 1e-9 && qAbs(ymax + 5) < 1e-9);
    // An upright QRectF is accepted as well: x from 1 to 4 and y from 2 to 6.
    ApplicaOggetto::CalcolaMinMaxRectRuotato(QRectF(1, 2, 3, 4), xmin, xmax, ymin, ymax);
    QCOMPARE(QRectF(QPointF(xmin, ymin), QPointF(xmax, ymax)), QRectF(1, 2, 3, 4));
}

void TestApplicaOggetto::refitFollowsTheNewWidth()
{
    Documento* w = m_fixture.document();
    CTipoMurRec* wall = addTestWall(m_floor, w, QLineF(0, 0, 600, 0), 15);
    CTipoAperturaRec* o = window(wall, 100, 120);
    ApplicaOggetto tool(w);
    // Unlike applicaOggetto(), applicaInfisso() puts the body in a frame that belongs to the
    // opening. The 100 x 40 marker is scaled by 1.2 and 0.75 to fill 120 x 30.
    tool.setOggetto(library());
    QCOMPARE(tool.applicaInfisso({o}), 1);
    CTipoInfissoRec* frame = o->infisso();
    QVERIFY(frame && frame->tipo() == CTipoInfissoRec::kApplicaInfisso);
    QCOMPARE(markers(frame->idOggetto()).size(), 1);
    QVERIFY2(sameCorners(sceneCorners(markers(frame->idOggetto()).first()), quad(QRectF(100, -15, 120, 30))),
             qPrintable(corners(sceneCorners(markers(frame->idOggetto()).first()))));

    // The wall makes the opening anew, 180 wide, its frame copied with it.
    CTipoAperturaRec* made = wall->addOpeningNew(100, 180, o);
    // Called with the old opening first and the new one second, once the new one has its copy of
    // the frame.
    QVERIFY(ApplicaOggetto::AggiornaApplicaInfisso(o, made));
    CTipoInfissoRec* refit = made->infisso();
    QVERIFY(refit && refit != frame && refit->tipo() == CTipoInfissoRec::kApplicaInfisso);
    QCOMPARE(refit->idOggetto()->parentItem(), static_cast<QGraphicsItem*>(refit));
    // Collects the objects under the frame to prove that there is one body alone: a copy of the
    // old one left beside the refitted one would appear here.
    QList<CTipoObjRec*> bodies;
    for (QGraphicsItem* child : refit->childItems()) {
        if (auto* b = qgraphicsitem_cast<CTipoObjRec*>(child))
            bodies << b;
    }
    QCOMPARE(bodies, QList<CTipoObjRec*>{refit->idOggetto()});
    CTipoRetRec* marker = markers(refit->idOggetto()).first();
    QVERIFY2(sameCorners(sceneCorners(marker), quad(QRectF(100, -15, 180, 30))),
             qPrintable(corners(sceneCorners(marker))));
    // made was given just a start and a width, so the sill of 85 and the height of 140 have
    // reached it from o.
    QCOMPARE(refit->idOggetto()->quotaElemento(), 85.0);
    QCOMPARE(marker->altezza(), 140.0);
    // The old opening keeps its own.
    QCOMPARE(o->infisso(), frame);
}

// A frame that was not made by applying an object has no body to fit, and an opening may have no
// frame at all. Both cases count as success and change nothing.
void TestApplicaOggetto::refitLeavesOtherFramesAlone()
{
    Documento* w = m_fixture.document();
    CTipoMurRec* wall = addTestWall(m_floor, w, QLineF(0, 0, 600, 0), 15);
    CTipoAperturaRec* o = window(wall, 100, 120);
    auto* frame = new CTipoInfissoRec(o, w);
    frame->SetTipo(CTipoInfissoRec::kParametrico);
    o->setInfisso(frame);
    CTipoAperturaRec* made = wall->addOpeningNew(100, 180, o);
    // Remembered before the call, to show that the frame already copied is neither replaced nor
    // given a body.
    CTipoInfissoRec* copied = made->infisso();
    QVERIFY(ApplicaOggetto::AggiornaApplicaInfisso(o, made));
    QCOMPARE(made->infisso(), copied);
    QVERIFY(!copied->idOggetto());
    // Starts at 400, clear of the other openings, which end at 280 at the furthest.
    CTipoAperturaRec* bare = window(wall, 400, 100);
    CTipoAperturaRec* bareMade = wall->addOpeningNew(400, 120, bare);
    QVERIFY(ApplicaOggetto::AggiornaApplicaInfisso(bare, bareMade));
    QVERIFY(!bareMade->infisso());
}

// Supplies main() with the application object that items with text and fonts need. The moc include
// has to follow because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestApplicaOggetto)
#include "tst_applicaoggetto.moc"
