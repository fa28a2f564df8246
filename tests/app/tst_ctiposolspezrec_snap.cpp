/*
 * Exercises one CTipoSolSpezRec polygon in three ways: how it pulls a cursor or a traced line onto
 * its vertices, centroid and edges, how edits move its outline, and what an offset does to
 * heights, holes and further contours. Data slots hold the cases and the slot of the same name
 * runs them. Inputs and expected results are mainly scene coordinates, which makePolygon converts
 * for an element that does not sit at the origin. Snap options live in the window's gPOG, shared
 * by the tests, so init resets them before a test switches on what it needs. The edits are named
 * by strings that applyOp turns into calls.
 */
#include "elements/ctiposolspezrec.h"

#include <cmath>

#include <QGraphicsView>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "messagerecord.h"
#include "outlinechecks.h"
#include "modalanswer.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"

// Lets TipoSelezione travel through a QVariant, which addColumn and QFETCH need for the "kind"
// columns. It has to stand at global scope and before the first use of those templates.
Q_DECLARE_METATYPE(TipoSelezione)

namespace {

QPolygonF P(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

bool near(QPointF a, QPointF b, qreal tol = 1e-3)
{
    return std::fabs(a.x() - b.x()) < tol && std::fabs(a.y() - b.y()) < tol;
}

// Compares vertex by vertex in order, so the same shape starting at another vertex or running the
// other way counts as different. The expected outlines below therefore also fix the order of the
// vertices an edit gives back.
bool near(const QPolygonF& a, const QPolygonF& b, qreal tol = 1e-3)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!near(a.at(i), b.at(i), tol))
            return false;
    }
    return true;
}

QPolygonF square(qreal side)
{
    return P({QPointF(0, 0), QPointF(side, 0), QPointF(side, side), QPointF(0, side)});
}

QPolygonF box(qreal x, qreal y, qreal w, qreal h)
{
    return P({QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x, y + h)});
}

QString describe(const QPolygonF& p)
{
    QStringList out;
    for (const QPointF& v : p)
        out << QStringLiteral("(%1, %2)").arg(v.x()).arg(v.y());
    return out.join(QLatin1Char(' '));
}

// Bits for the "snaps" column, combined with | and unpacked into gPOG by findSnap. The trailing
// underscore keeps two of them apart from kBaricentro and kAsse, which the rows use as
// TipoSelezione results; likewise kOrtogonale is an option here and kOrthogonal a kind of snap.
enum Snaps { kVertici = 1, kBaricentro_ = 2, kAsse_ = 4, kOrtogonale = 8 };

// Bounds of the contours taken together; an empty list gives a null rectangle.
QRectF boxOf(const QVector<QPolygonF>& contours)
{
    QRectF box;
    for (const QPolygonF& c : contours)
        box = box.isNull() ? c.boundingRect() : box.united(c.boundingRect());
    return box;
}

// The element's outline becomes its first contour, more follow it.
CTipoSolSpezRec* withContours(CTipoSolSpezRec* p, const QVector<QPolygonF>& more)
{
    if (!more.isEmpty()) {
        // The vertex count of the outline is read before addContour runs, while the polygon still
        // holds the outline alone. With no further contours this block is skipped and the element
        // stays as makePolygon left it.
        p->setListCountour({p->polygon().size()});
        p->setIsSimple(false);
    }
    for (const QPolygonF& c : more)
        p->addContour(p->mapFromScene(c));
    // Sized again because makePolygon counted the vertices of the outline alone: mz needs one
    // height for every vertex of the polygon, those of the added contours included.
    p->mz = QVector<qreal>(p->polygon().size(), 0);
    return p;
}

const QString kCoincidenti =
    QStringLiteral("Alcuni vertici consecutivi sono coincidenti. Impossibile eseguire l'operazione.");
// Compared word for word with what the element reports, so a change to the wording there has to be
// made here too.
const QString kNienteRimasto =
    QStringLiteral("Ridotto di tanto, il poligono non avrebbe più superficie: resta com'era.");

// 50 wide arms; a notch 20 wide, 60 deep; two 100 squares joined by a bar
// 20 wide.
const QPolygonF kElle =
    P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 50), QPointF(50, 50), QPointF(50, 100), QPointF(0, 100)});
const QPolygonF kU = P({QPointF(0, 0), QPointF(50, 0), QPointF(50, 60), QPointF(70, 60), QPointF(70, 0),
                        QPointF(120, 0), QPointF(120, 100), QPointF(0, 100)});
const QPolygonF kManubrio = P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 40), QPointF(150, 40),
                               QPointF(150, 0), QPointF(250, 0), QPointF(250, 100), QPointF(150, 100),
                               QPointF(150, 60), QPointF(100, 60), QPointF(100, 100), QPointF(0, 100)});

} // namespace

// QTest fills the table from the _data slot first, then runs init, the test and cleanup once per
// row. A failing QCOMPARE or QVERIFY returns from the function it stands in, so restoring shared
// state belongs in cleanup and not at the end of a test.
class TestPolygonSnap : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void findSnap_data();
    void findSnap();
    void insideWallNeverSnaps();
    void theSceneSnapsOnIt_data();
    void theSceneSnapsOnIt();
    void edgeIndexIsThisSnaps();
    void findFromSnap_data();
    void findFromSnap();
    void tracingMeetsAnotherElement();
    void attachPoint_data();
    void attachPoint();
    void queries();
    void transforms_data();
    void transforms();
    void transformsOfATurnedElement_data();
    void transformsOfATurnedElement();
    void offsetDropsSuperfluousHeights();
    void holesAndContoursFollow_data();
    void holesAndContoursFollow();
    void offsetOutlines_data();
    void offsetOutlines();
    void offsetHeights_data();
    void offsetHeights();
    void offsetMovesHolesTheOtherWay_data();
    void offsetMovesHolesTheOtherWay();

private:
    // A polygon under the test floor with the given scene vertices, placed
    // away from the origin so that item and scene coordinates differ.
    CTipoSolSpezRec* makePolygon(const QPolygonF& sceneVertices, bool closed, const QTransform& turn = {});
    void runTransform(const QTransform& turn);
    static void applyOp(CTipoSolSpezRec* p, const QString& op);

    FloorFixture m_fixture{true};
    // Valid from init to cleanup; the elements that the tests build hang below it.
    CTipoLucRec* m_floor = nullptr;
};

void TestPolygonSnap::init()
{
    m_floor = m_fixture.begin();
    MainWindow* w = m_fixture.window();
    // A fresh tipoPOG() drops the options an earlier row has set. Tests that set no option, such
    // as edgeIndexIsThisSnaps, run on these defaults and so depend on them.
    w->gPOG = tipoPOG();
    w->view()->resetTransform();
    w->scene()->setPolyToDraw(nullptr);
    w->scene()->setSegToDraw(nullptr);
}

void TestPolygonSnap::cleanup()
{
    // findSnap hands the scene a polygon that hangs below the floor. The scene lets go of it
    // before the fixture ends.
    m_fixture.window()->scene()->setPolyToDraw(nullptr);
    m_fixture.end();
    m_floor = nullptr;
}

CTipoSolSpezRec* TestPolygonSnap::makePolygon(const QPolygonF& sceneVertices, bool closed,
                                              const QTransform& turn)
{
    const QPointF at(7, -3);
    auto* p = new CTipoSolSpezRec(m_floor, m_fixture.window());
    p->setPos(at);
    p->setTransform(turn);
    // Undoes the item's mapping in reverse order: the position comes off first, then the inverse
    // of the turn is applied. Without a turn the scene vertex (0, 0) is stored as (-7, 3). The
    // turn must be invertible, or the outline would not come back to the given vertices.
    p->setPolygon(turn.inverted().map(sceneVertices.translated(-at)));
    p->mz = QVector<qreal>(sceneVertices.size(), 0);
    p->setChiuso(closed);
    // Comes after the outline is set, as the measures are worked out from it.
    p->areaPerimetro();
    return p;
}

// In these rows "point" is where the cursor must end up, which is the cursor itself when nothing
// is found, and "edge" is the expected foundIndex, with -1 for a snap that is not on an edge. The
// tolerance is 5 throughout.
void TestPolygonSnap::findSnap_data()
{
    QTest::addColumn<QPolygonF>("poly");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("snaps");
    QTest::addColumn<bool>("drawing");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<bool>("found");
    QTest::addColumn<TipoSelezione>("kind");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("edge");

    const int all = kVertici | kBaricentro_ | kAsse_;
    // A start far from the shapes, for rows in which nothing is being drawn.
    const QPointF none(-1000, -1000);
    // The cursor is 1 from edge 0 but about 2.24 from the corner: a vertex within the tolerance
    // wins over a nearer edge.
    QTest::newRow("vertex before edge") << square(100) << true << all << false << none << QPointF(2, 1)
                                        << true << kEstremo1 << QPointF(0, 0) << -1;
    const QPolygonF close =
        P({QPointF(0, 0), QPointF(3, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});
    // The cursor is about 1.68 from (0, 0) and 1.49 from (3, 0). Both are within the tolerance,
    // and the lower index wins, not the smaller distance.
    QTest::newRow("lower vertex first") << close << true << all << false << none << QPointF(1.6, 0.5) << true
                                        << kEstremo1 << QPointF(0, 0) << -1;
    QTest::newRow("centroid") << square(100) << true << all << false << none << QPointF(52, 47) << true
                              << kBaricentro << QPointF(50, 50) << -1;
    // The same cursor as above, about 3.6 from the centre, must stay where it is once the option
    // is off, because the edges are out of reach.
    QTest::newRow("centroid off") << square(100) << true << (kVertici | kAsse_) << false << none
                                  << QPointF(52, 47) << false << kNulla << QPointF(52, 47) << -1;
    QTest::newRow("edge") << square(100) << true << all << false << none << QPointF(60, 2) << true << kAsse
                          << QPointF(60, 0) << 0;
    // Edge 3 runs from the last vertex (0, 100) back to the first, so an edge is numbered by the
    // vertex it starts from.
    QTest::newRow("closing edge") << square(100) << true << all << false << none << QPointF(1, 60) << true
                                  << kAsse << QPointF(0, 60) << 3;
    QTest::newRow("edge snap off") << square(100) << true << (kVertici | kBaricentro_) << false << none
                                   << QPointF(60, 2) << false << kNulla << QPointF(60, 2) << -1;
    // The cursor is 3 from edge 0, inside the tolerance, yet it lies outside the outline's bounds
    // and so finds nothing.
    QTest::newRow("outside the bounds") << square(100) << true << all << false << none << QPointF(60, -3)
                                        << false << kNulla << QPointF(60, -3) << -1;
    // An open polyline has no closing edge.
    const QPolygonF ell = P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)});
    QTest::newRow("open, no closing edge") << ell << false << all << false << none << QPointF(52, 50) << false
                                           << kNulla << QPointF(52, 50) << -1;
    // Edge 2 runs from (100, 100) to (0, 0). The foot of (52, 50) on it is (51, 51), about 1.41
    // away.
    QTest::newRow("closed, closing edge")
        << ell << true << all << false << none << QPointF(52, 50) << true << kAsse << QPointF(51, 51) << 2;
    // Near the line of edge 2 beyond its end: edge 5 takes it.
    const QPolygonF el = P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 10), QPointF(10, 10),
                            QPointF(10, 100), QPointF(0, 100)});
    // Edge 2 runs along y = 10 from x = 100 to x = 10. Its line is 1.5 from the cursor, but the
    // foot would be at x = 4, past the end. Edge 5 along x = 0 is 4 away and takes the snap; the
    // vertex (10, 10), about 6.2 away, is out of reach.
    QTest::newRow("foot beyond the edge")
        << el << true << all << false << none << QPointF(4, 11.5) << true << kAsse << QPointF(0, 11.5) << 5;
    // Both edges of a corner are measured from the cursor: the nearer wins
    // and the cursor is not carried into the corner.
    QTest::newRow("nearest edge from the cursor")
        << square(100) << true << (kBaricentro_ | kAsse_) << false << none << QPointF(98, 3) << true << kAsse
        << QPointF(100, 3) << 1;
    // The perpendicular from the start (30, -60) meets edge 0 at (30, 0). That foot is about 2.83
    // from the cursor, so it wins over the plain projection (32, 0), which the next two rows get.
    QTest::newRow("square to the edge while drawing")
        << square(100) << true << (all | kOrtogonale) << true << QPointF(30, -60) << QPointF(32, 2) << true
        << kOrthogonal << QPointF(30, 0) << 0;
    QTest::newRow("square snap needs drawing")
        << square(100) << true << (all | kOrtogonale) << false << QPointF(30, -60) << QPointF(32, 2) << true
        << kAsse << QPointF(32, 0) << 0;
    QTest::newRow("square snap off") << square(100) << true << all << true << QPointF(30, -60)
                                     << QPointF(32, 2) << true << kAsse << QPointF(32, 0) << 0;
    // Here the foot (30, 0) is about 10.2 from the cursor, beyond the tolerance, so the cursor is
    // simply projected onto the edge.
    QTest::newRow("far from the square")
        << square(100) << true << (all | kOrtogonale) << true << QPointF(30, -60) << QPointF(40, 2) << true
        << kAsse << QPointF(40, 0) << 0;
}

void TestPolygonSnap::findSnap()
{
    QFETCH(QPolygonF, poly);
    QFETCH(bool, closed);
    QFETCH(int, snaps);
    QFETCH(bool, drawing);
    QFETCH(QPointF, start);
    QFETCH(QPointF, cursor);
    QFETCH(bool, found);
    QFETCH(TipoSelezione, kind);
    QFETCH(QPointF, point);
    QFETCH(int, edge);

    MainWindow* w = m_fixture.window();
    // The four options are written in every row, so a bit missing from the row's value turns its
    // snap off whatever the default is.
    w->gPOG.aggancioVertici = snaps & kVertici;
    w->gPOG.aggancioBaricentro = snaps & kBaricentro_;
    w->gPOG.aggancioAsse = snaps & kAsse_;
    w->gPOG.aggancioOrtogonale = snaps & kOrtogonale;
    CTipoSolSpezRec* p = makePolygon(poly, closed);
    CTipoSolSpezRec* drawn = nullptr;
    // What makes the scene count as drawing is a polygon set as the one to draw; the element
    // itself is given no vertices.
    if (drawing) {
        drawn = new CTipoSolSpezRec(m_floor, w);
        w->scene()->setPolyToDraw(drawn);
    }
    TipoSelezione got = kNulla;
    // findSnap takes the point by reference and moves it onto the snap, so it works on a copy and
    // the row's cursor stays as it was.
    QPointF at = cursor;
    QCOMPARE(p->findSnap(got, start, at, 5), found);
    QCOMPARE(int(got), int(kind));
    QVERIFY2(near(at, point), qPrintable(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y())));
    if (edge >= 0) {
        QCOMPARE(p->foundIndex, edge);
        // An edge snap also leaves the edge in the scene's selectedLine, with its ends in the
        // order of the outline. The modulo brings the closing edge back to vertex 0: for edge 3 of
        // a square the end is vertex 4 % 4 = 0.
        const QLineF e(poly.at(edge), poly.at((edge + 1) % poly.size()));
        QVERIFY(near(w->scene()->selectedLine().p1(), e.p1())
                && near(w->scene()->selectedLine().p2(), e.p2()));
    } else {
        QCOMPARE(p->foundIndex, -1);
    }
}

void TestPolygonSnap::theSceneSnapsOnIt_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("crossings");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<QPointF>("point");
    QTest::newRow("vertex") << true << false << QPointF(98, 2) << QPointF(100, 0);
    QTest::newRow("edge") << true << false << QPointF(60, 97) << QPointF(60, 100);
    QTest::newRow("closing edge") << true << false << QPointF(2, 60) << QPointF(0, 60);
    QTest::newRow("open, no closing edge") << false << false << QPointF(2, 60) << QPointF(2, 60);
    // Where another outline crosses one of its edges.
    QTest::newRow("crossing") << true << true << QPointF(51, 98) << QPointF(50, 100);
    // The crossing outline runs along y = 50 through the left side. With a closing edge the two
    // meet at (0, 50); without one there is no crossing, and in the next row the cursor drops
    // straight onto the other outline at (2, 50).
    QTest::newRow("crossing the closing edge") << true << true << QPointF(2, 51) << QPointF(0, 50);
    QTest::newRow("open, no closing edge to cross") << false << true << QPointF(2, 51) << QPointF(2, 50);
}

// The scene's own snapping reaches the polygon through the element base.
void TestPolygonSnap::theSceneSnapsOnIt()
{
    QFETCH(bool, closed);
    QFETCH(bool, crossings);
    QFETCH(QPointF, cursor);
    QFETCH(QPointF, point);
    MainWindow* w = m_fixture.window();
    // The grid is switched off so that it cannot move the point, and crossings are set in every
    // row, because the expected point of "edge" or "crossing" holds for that one kind of snap.
    w->gPOG.grigliaAttiva = false;
    w->gPOG.aggancioIntersezioni = crossings;
    w->modoDisegno = false;
    w->scene()->sceneMode = kSelectObject;
    // Away from the origin, whose axes the scene snaps to as well.
    const QPointF away(300, 200);
    CTipoSolSpezRec* p = makePolygon(square(100).translated(away), closed);
    p->setFlag(QGraphicsItem::ItemIsSelectable, true);
    if (crossings) {
        // An open outline across the square along x = 50, and along y = 50
        // over its left side.
        CTipoSolSpezRec* cross = makePolygon(
            P({QPointF(50, -20), QPointF(50, 120), QPointF(20, 50), QPointF(-20, 50)}).translated(away),
            false);
        cross->setFlag(QGraphicsItem::ItemIsSelectable, true);
    }
    TipoSelezione kind = kNulla;
    // The scene returns the adjusted point instead of moving an argument. Only that point is
    // checked; the kind is left to findSnap's own rows.
    const QPointF at = w->scene()->aggiustaPunto(cursor + away, cursor + away, kind, nullptr, 1);
    QVERIFY2(near(at, point + away), qPrintable(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y())));
}

// The cursor lies about 1.41 from a corner and the tracing start is on edge 0, so both calls are
// given something within reach. It is the wall as parent that must make them return false and
// leave the point alone. makePolygon is not used because it places its polygons below the floor.
void TestPolygonSnap::insideWallNeverSnaps()
{
    MainWindow* w = m_fixture.window();
    auto* wall = new CTipoMurRec(m_floor, w);
    auto* p = new CTipoSolSpezRec(wall, w);
    p->setPolygon(square(100));
    p->areaPerimetro();
    TipoSelezione kind = kNulla;
    QPointF at(1, 1);
    QVERIFY(!p->findSnap(kind, QPointF(), at, 5));
    QVERIFY(!p->findFromSnap(kind, QPointF(50, 0), at, 5));
    QCOMPARE(at, QPointF(1, 1));
}

// foundIndex says on which edge a vertex would be inserted, so it must describe the latest
// findSnap call and not keep the edge of an earlier one.
void TestPolygonSnap::edgeIndexIsThisSnaps()
{
    CTipoSolSpezRec* p = makePolygon(square(100), true);
    TipoSelezione kind = kNulla;
    QPointF at(60, 98);
    QVERIFY(p->findSnap(kind, QPointF(), at, 5));
    QCOMPARE(p->foundIndex, 2);
    // A vertex snap, and then no snap at all, leave no edge to insert on.
    at = QPointF(99, 1);
    QVERIFY(p->findSnap(kind, QPointF(), at, 5));
    QCOMPARE(int(kind), int(kEstremo1));
    QCOMPARE(p->foundIndex, -1);
    // Puts edge 2 back into foundIndex first; otherwise the -1 checked at the end could be left
    // over from the vertex snap. The assignment yields at itself, which findSnap can then move.
    QVERIFY(p->findSnap(kind, QPointF(), at = QPointF(60, 98), 5));
    at = QPointF(50, 30);
    QVERIFY(!p->findSnap(kind, QPointF(), at, 5));
    QCOMPARE(p->foundIndex, -1);
}

// Tracing starts from a point on an edge and straightens the line from there to the cursor along
// the edge or square to it. The length is kept, so the result is a turn about the start and not a
// projection.
void TestPolygonSnap::findFromSnap_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("orthogonal");
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<bool>("found");
    QTest::addColumn<TipoSelezione>("kind");
    QTest::addColumn<QPointF>("point");

    // The outline is the square of side 100; edge 0 runs along y = 0.
    const qreal d30 = std::hypot(30.0, 1.0);
    const qreal d40 = std::hypot(1.0, 40.0);
    QTest::newRow("along the edge") << true << true << true << QPointF(50, 0) << QPointF(80, -1) << true
                                    << kAsseTrac << QPointF(50 + d30, 0);
    QTest::newRow("back along the edge") << true << true << true << QPointF(50, 0) << QPointF(20, 1) << true
                                         << kAsseTrac << QPointF(50 - d30, 0);
    // The cursor is about 2.9 degrees off the edge and is left alone, while the rows before it,
    // about 1.9 degrees off, are pulled in.
    QTest::newRow("357 degrees") << true << false << true << QPointF(50, 0) << QPointF(80, 1.5) << false
                                 << kNulla << QPointF(80, 1.5);
    QTest::newRow("parallel off") << true << false << false << QPointF(50, 0) << QPointF(80, -1) << false
                                  << kNulla << QPointF(80, -1);
    QTest::newRow("square, outside") << true << true << true << QPointF(50, 0) << QPointF(51, -40) << true
                                     << kOrthogonal << QPointF(50, -d40);
    QTest::newRow("square, inside") << true << true << true << QPointF(50, 0) << QPointF(51, 40) << true
                                    << kOrthogonal << QPointF(50, d40);
    // The start is 20 away from the nearest edge, so there is no direction to trace along,
    // although the cursor itself would be nearly square to edge 0.
    QTest::newRow("start off the edges")
        << true << true << true << QPointF(50, 20) << QPointF(51, -40) << false << kNulla << QPointF(51, -40);
    // The closing edge of the square runs along x = 0.
    QTest::newRow("closing edge") << true << true << true << QPointF(0, 50) << QPointF(-40, 51) << true
                                  << kOrthogonal << QPointF(-d40, 50);
    QTest::newRow("open, no closing edge")
        << false << true << true << QPointF(0, 50) << QPointF(-40, 51) << false << kNulla << QPointF(-40, 51);
}

void TestPolygonSnap::findFromSnap()
{
    QFETCH(bool, closed);
    QFETCH(bool, orthogonal);
    QFETCH(bool, parallel);
    QFETCH(QPointF, start);
    QFETCH(QPointF, cursor);
    QFETCH(bool, found);
    QFETCH(TipoSelezione, kind);
    QFETCH(QPointF, point);

    MainWindow* w = m_fixture.window();
    w->gPOG.tracciamentoOrtogonale = orthogonal;
    w->gPOG.tracciamentoParallelo = parallel;
    CTipoSolSpezRec* p = makePolygon(square(100), closed);
    TipoSelezione got = kNulla;
    QPointF at = cursor;
    QCOMPARE(p->findFromSnap(got, start, at, 5), found);
    QCOMPARE(int(got), int(kind));
    QVERIFY2(near(at, point), qPrintable(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y())));
}

// Square to edge 0 the traced point would be about (50, -40.012). The other element's edge at y =
// -40.5 is about 0.49 from it, so the point goes on along the traced line to meet that edge, and
// the kind becomes kAsse instead of kOrthogonal.
void TestPolygonSnap::tracingMeetsAnotherElement()
{
    MainWindow* w = m_fixture.window();
    w->gPOG.tracciamentoOrtogonale = true;
    CTipoSolSpezRec* p = makePolygon(square(100), true);
    // Its lower edge lies 40.5 above the square's first edge.
    CTipoSolSpezRec* other =
        makePolygon(P({QPointF(0, -80), QPointF(100, -80), QPointF(100, -40.5), QPointF(0, -40.5)}), true);
    other->setFlag(QGraphicsItem::ItemIsSelectable, true);
    TipoSelezione kind = kNulla;
    QPointF at(51, -40);
    QVERIFY(p->findFromSnap(kind, QPointF(50, 0), at, 5));
    QCOMPARE(int(kind), int(kAsse));
    QVERIFY2(near(at, QPointF(50, -40.5)), qPrintable(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y())));
}

// The line runs from the traced start to the cursor, and the attach point is where it meets an
// edge close to the cursor end. The outline is the triangle (0, 0), (100, 0), (100, 100).
void TestPolygonSnap::attachPoint_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QLineF>("traced");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QPointF>("point");
    // The line stops 2 short of the edge and is carried on to it. Two rows below it stops 20
    // short, which is too far.
    QTest::newRow("crossing an edge") << true << QLineF(50, -50, 50, -2) << true << QPointF(50, 0);
    // The line overruns y = 0 by 3. It crosses after 50 of its 53 units of height, at x = 30 + 10
    // * 50 / 53 = 2090 / 53, about 39.43.
    QTest::newRow("beyond the edge") << true << QLineF(30, -50, 40, 3) << true << QPointF(2090 / 53.0, 0);
    QTest::newRow("no edge near") << true << QLineF(50, -50, 50, -20) << false << QPointF();
    QTest::newRow("parallel to the edge") << true << QLineF(0, -2, 50, -2) << false << QPointF();
    // With x = 60 - 12t and y = 50t the line meets x = y at t = 60 / 62, so both coordinates are
    // 3000 / 62, about 48.39.
    QTest::newRow("closing edge") << true << QLineF(60, 0, 48, 50) << true
                                  << QPointF(3000 / 62.0, 3000 / 62.0);
    // The start (60, 0) lies on edge 0, yet nothing is found: that meeting point is over 51 from
    // the cursor end, and the edge near that end exists just for a closed outline.
    QTest::newRow("open, no closing edge") << false << QLineF(60, 0, 48, 50) << false << QPointF();
}

void TestPolygonSnap::attachPoint()
{
    QFETCH(bool, closed);
    QFETCH(QLineF, traced);
    QFETCH(bool, found);
    QFETCH(QPointF, point);
    const QPolygonF ell = P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)});
    CTipoSolSpezRec* p = makePolygon(ell, closed);
    QPointF out(-1, -1);
    QCOMPARE(p->findAttachPoint(traced.p1(), traced.p2(), out), found);
    if (found)
        QVERIFY2(near(out, point), qPrintable(QStringLiteral("(%1, %2)").arg(out.x()).arg(out.y())));
}

void TestPolygonSnap::queries()
{
    CTipoSolSpezRec* p =
        makePolygon(P({QPointF(10, 20), QPointF(110, 20), QPointF(110, 70), QPointF(10, 70)}), true);
    QVERIFY(near(p->getCenter(), QPointF(60, 45)));
    // The box is that of the vertices in scene coordinates, with no margin for the pen.
    QCOMPARE(p->getBox(), QRectF(10, 20, 100, 50));
    // Item coordinates: the outline's band, not its inside.
    QVERIFY(p->containsPoint(p->mapFromScene(QPointF(60, 20))));
    QVERIFY(!p->containsPoint(p->mapFromScene(QPointF(60, 45))));
}

// Used by both transforms and transformsOfATurnedElement, so "expected" must not depend on how the
// element is turned. The numbers follow from the arguments in applyOp, and a new op needs a branch
// there.
void TestPolygonSnap::transforms_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QPolygonF>("poly");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QPolygonF>("expected");

    const QPolygonF r = P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 50), QPointF(0, 50)});
    QTest::newRow("trasla") << "trasla" << r << true << r.translated(5, -3);
    // Scaled about (10, 20) by 2 and 0.5: x becomes 2x - 10 and y becomes 0.5y + 10, so (100, 50)
    // goes to (190, 35).
    QTest::newRow("deforma") << "deforma" << r << true
                             << P({QPointF(-10, 10), QPointF(190, 10), QPointF(190, 35), QPointF(-10, 35)});
    // Mirrored about x = 50, x becomes 100 - x. The vertices keep their indices, so the outline
    // now runs the other way round.
    QTest::newRow("inverti x") << "invertiX" << r << true
                               << P({QPointF(100, 0), QPointF(0, 0), QPointF(0, 50), QPointF(100, 50)});
    QTest::newRow("inverti y") << "invertiY" << r << true
                               << P({QPointF(0, 100), QPointF(100, 100), QPointF(100, 50), QPointF(0, 50)});
    QTest::newRow("inverti neither") << "invertiNo" << r << true << r;
    // The shift comes before the turn: (100, 0) moves to (110, 0), and 90 degrees about (0, 0)
    // takes it to (0, 110).
    QTest::newRow("rototrasla") << "rototrasla" << r << true
                                << P({QPointF(0, 10), QPointF(0, 110), QPointF(-50, 110), QPointF(-50, 10)});
    // Here too the shift is first: (100, 50) moves to (110, 60), and doubling about (10, 10) gives
    // (210, 110). Scaling first would give (200, 100).
    QTest::newRow("rototrasla scaled")
        << "rototraslaScala" << r << true
        << P({QPointF(10, 10), QPointF(210, 10), QPointF(210, 110), QPointF(10, 110)});
    // What lies left of the axis x = 50 moves out by 5 and what lies right of it by 10. Across,
    // the axis is y = 25 and the distances are 4 and 6.
    QTest::newRow("stretch") << "stretch" << r << true
                             << P({QPointF(-5, 0), QPointF(110, 0), QPointF(110, 50), QPointF(-5, 50)});
    QTest::newRow("stretch across") << "stretchY" << r << true
                                    << P({QPointF(0, -4), QPointF(100, -4), QPointF(100, 56),
                                          QPointF(0, 56)});
    QTest::newRow("expand") << "espandi" << r << true
                            << P({QPointF(-10, -10), QPointF(110, -10), QPointF(110, 60), QPointF(-10, 60)});
    QTest::newRow("shrink") << "riduci" << r << true
                            << P({QPointF(10, 10), QPointF(90, 10), QPointF(90, 40), QPointF(10, 40)});
    QTest::newRow("parallel") << "parallelo" << r << true
                              << P({QPointF(-10, -10), QPointF(110, -10), QPointF(110, 60),
                                    QPointF(-10, 60)});
    // Closed is what the element says: its first vertex need not come back.
    const QPolygonF ell = P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)});
    // Pushed out by 10, the side y = x becomes y = x + 10 * sqrt(2). It meets y = -10 and x = 110
    // in the two far corners.
    QTest::newRow("expand closed triangle") << "espandi" << ell << true
                                            << P({QPointF(-10 - 10 * std::sqrt(2.0), -10), QPointF(110, -10),
                                                  QPointF(110, 110 + 10 * std::sqrt(2.0))});
    // The ends of an open polyline move square to their own edge and are not lengthened: (0, 0)
    // goes to (0, -10), not to a mitred corner.
    QTest::newRow("expand open polyline")
        << "espandi" << ell << false << P({QPointF(0, -10), QPointF(110, -10), QPointF(110, 100)});
    QTest::newRow("parallel open polyline")
        << "parallelo" << ell << false << P({QPointF(0, -10), QPointF(110, -10), QPointF(110, 100)});
    // Ends that meet do not close an open polyline.
    const QPolygonF loop = P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 0)});
    const qreal h = 10 / std::sqrt(2.0);
    // The first vertex moves with the first edge to (0, -10) and the last with the diagonal to
    // (-h, h), h being about 7.07. The ends part instead of being joined in a corner.
    QTest::newRow("expand, ends meeting")
        << "espandi" << loop << false
        << P({QPointF(0, -10), QPointF(110, -10), QPointF(110, 110 + 2 * h), QPointF(-h, h)});
    QTest::newRow("parallel, ends meeting")
        << "parallelo" << loop << false
        << P({QPointF(0, -10), QPointF(110, -10), QPointF(110, 110 + 2 * h), QPointF(-h, h)});
}

void TestPolygonSnap::transforms()
{
    runTransform(QTransform());
}

void TestPolygonSnap::transformsOfATurnedElement_data()
{
    transforms_data();
}

// The rotation and mirroring of an element live in its item transform: the
// edits give the same outline on the sheet and keep that transform.
void TestPolygonSnap::transformsOfATurnedElement()
{
    // This takes the item point (x, y) to (-y, -x) on the sheet, a mirroring. A shift of (5, -3)
    // applied to item coordinates would show as (3, -5), and an offset that judged the side by the
    // item's own sense of travel would go the wrong way.
    runTransform(QTransform().rotate(90).scale(-1, 1));
}

// A failing check returns from this helper but not from the slot that called it. Both callers end
// with this call, so nothing runs on after a failure.
void TestPolygonSnap::runTransform(const QTransform& turn)
{
    QFETCH(QString, op);
    QFETCH(QPolygonF, poly);
    QFETCH(bool, closed);
    QFETCH(QPolygonF, expected);

    CTipoSolSpezRec* p = makePolygon(poly, closed, turn);
    // Checks the set-up: the turned element must show the given outline before the edit is judged.
    QVERIFY(near(p->getScenePolygon(), poly));
    // Has to exist before the edit so that it can answer a message box raised meanwhile; none of
    // these rows may raise one.
    ModalAnswer answer(QMessageBox::Ok);
    applyOp(p, op);
    QVERIFY2(near(p->getScenePolygon(), expected), qPrintable(describe(p->getScenePolygon())));
    QVERIFY(!answer.seen());
    QCOMPARE(p->transform(), turn);
}

// A name without a branch does nothing, and its row then fails unless the expected outline is the
// one it began with, as it is for invertiNo. For espandiRiduci the distance is the x of the point;
// the y of 99 must have no effect.
void TestPolygonSnap::applyOp(CTipoSolSpezRec* p, const QString& op)
{
    const Ogre::Vector3 v(0, 0, 0);
    if (op == "trasla")
        p->trasla(5, -3);
    else if (op == "deforma")
        p->deforma(QPointF(10, 20), v, 2, 0.5, 1);
    else if (op == "invertiX")
        p->inverti(QPointF(50, 20), v, true, false);
    else if (op == "invertiY")
        p->inverti(QPointF(20, 50), v, false, true);
    else if (op == "invertiNo")
        p->inverti(QPointF(20, 50), v, false, false);
    else if (op == "rototrasla")
        p->rototrasla(QPointF(0, 0), QPointF(10, 0), 90, 1);
    else if (op == "rototraslaScala")
        p->rototrasla(QPointF(10, 10), QPointF(10, 10), 0, 2);
    else if (op == "stretch")
        p->stretch(QLineF(50, -100, 50, 100), 5, 10);
    else if (op == "stretchY")
        p->stretch(QLineF(-100, 25, 200, 25), 4, 6);
    else if (op == "espandi")
        p->espandiRiduci(QPointF(10, 99));
    else if (op == "riduci")
        p->espandiRiduci(QPointF(-10, 99));
    else if (op == "parallelo")
        p->elaboraParallelo(10, false);
}

void TestPolygonSnap::offsetDropsSuperfluousHeights()
{
    const QPolygonF five =
        P({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});
    CTipoSolSpezRec* p = makePolygon(five, true);
    // Vertex 1 lies in the middle of a straight side. When the offset drops it, its height has to
    // go with it, or the heights 2 and 3 would slide onto the wrong corners.
    p->mz = {1, 1, 1, 2, 3};
    p->espandiRiduci(QPointF(10, 0));
    QVERIFY2(near(p->getScenePolygon(),
                  P({QPointF(-10, -10), QPointF(110, -10), QPointF(110, 110), QPointF(-10, 110)})),
             qPrintable(describe(p->getScenePolygon())));
    QCOMPARE(p->mz, QVector<qreal>({1, 1, 2, 3}));

    // The parallel keeps every vertex; the aligned one cannot move.
    CTipoSolSpezRec* q = makePolygon(five, true);
    ModalAnswer answer(QMessageBox::Ok);
    q->elaboraParallelo(10, false);
    QCOMPARE(q->polygon().size(), 5);
    QVERIFY(near(q->getScenePolygon().at(1), QPointF(50, 0)));
    QCOMPARE(answer.text(), QStringLiteral("Alcuni dei bordi sono paralleli!"));
}

// A hole and a second contour go where the outline goes: the map is what
// the outline's own rows above show for each edit where both lie.
void TestPolygonSnap::holesAndContoursFollow_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QTransform>("map");
    QTest::newRow("trasla") << "trasla" << QTransform::fromTranslate(5, -3);
    QTest::newRow("deforma") << "deforma" << QTransform(2, 0, 0, 0.5, -10, 10);
    QTest::newRow("inverti x") << "invertiX" << QTransform(-1, 0, 0, 1, 100, 0);
    QTest::newRow("inverti y") << "invertiY" << QTransform(1, 0, 0, -1, 0, 100);
    // Gives x' = -y and y' = x + 10, so the hole's corner (60, 30) goes to (-30, 70).
    QTest::newRow("rototrasla") << "rototrasla" << QTransform(0, 1, -1, 0, 0, 10);
    QTest::newRow("rototrasla scaled") << "rototraslaScala" << QTransform(2, 0, 0, 2, 10, 10);
    // Both lie beyond the stretch axes.
    QTest::newRow("stretch") << "stretch" << QTransform::fromTranslate(10, 0);
    QTest::newRow("stretch across") << "stretchY" << QTransform::fromTranslate(0, 6);
}

void TestPolygonSnap::holesAndContoursFollow()
{
    QFETCH(QString, op);
    QFETCH(QTransform, map);
    const QPolygonF r = P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 50), QPointF(0, 50)});
    // The hole starts at x = 60 and y = 30, past both stretch axes (x = 50 and y = 25), as does
    // the contour. They therefore move as a whole and are not deformed.
    const QPolygonF holeAt = P({QPointF(60, 30), QPointF(90, 30), QPointF(90, 45), QPointF(60, 45)});
    const QPolygonF contourAt = P({QPointF(200, 30), QPointF(250, 30), QPointF(250, 45), QPointF(200, 45)});
    CTipoSolSpezRec* p = withContours(makePolygon(r, true), {contourAt});
    CTipoSolSpezRec* hole = makePolygon(holeAt, true);
    p->addHole(hole);
    // Becoming a child of the polygon must not move the hole on the sheet.
    QVERIFY(near(hole->getScenePolygon(), holeAt));

    applyOp(p, op);
    QVERIFY2(near(hole->getScenePolygon(), map.map(holeAt)), qPrintable(describe(hole->getScenePolygon())));
    QCOMPARE(hole->parentItem(), p);
    // The list holds the outline first and then the contour; the hole is a separate child element
    // and is not counted in it.
    const QVector<QPolygonF> contours = p->getListPolygon(true);
    QCOMPARE(contours.size(), 2);
    QVERIFY2(near(contours.at(1), map.map(contourAt)), qPrintable(describe(contours.at(1))));
}

// Offsets give simple outlines in the sense of the original: one, several
// where the shape splits, none where it vanishes (the shape then stays and
// the user is told). Each contour is offset on its own, a contour inside
// another the other way.
void TestPolygonSnap::offsetOutlines_data()
{
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<QVector<QPolygonF>>("contours");
    QTest::addColumn<qreal>("d");
    QTest::addColumn<QVector<qreal>>("areas");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QVector<QPolygonF>>("exact");
    QTest::addColumn<QString>("message");

    using V = QVector<QPolygonF>;
    using A = QVector<qreal>;
    for (bool parallel : {false, true}) {
        const char* how = parallel ? "parallel" : "expand";
        // Returns the new row by reference so that the values can be streamed into it, and puts
        // the method in front of the name to keep the names of the two passes apart.
        auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(how, name)));
        };
        // The arms are 50 wide and lose 30 on either side, so nothing remains. At 20 a strip of 10
        // is left: 60 * 10 + 10 * 50 = 1100.
        row("L shrunk by 30 vanishes")
            << parallel << V{kElle} << -30.0 << A{} << kElle.boundingRect() << V{kElle} << kNienteRimasto;
        row("L shrunk by 20 keeps its vertices")
            << parallel << V{kElle} << -20.0 << A{1100} << QRectF(20, 20, 60, 60)
            << V{P({QPointF(20, 20), QPointF(80, 20), QPointF(80, 30), QPointF(30, 30), QPointF(30, 80),
                    QPointF(20, 80)})}
            << QString();
        // The notch is 20 wide and each side moves in by 15, so it fills up and the plain
        // rectangle of 150 by 130 remains.
        row("U grown by 15 closes its notch")
            << parallel << V{kU} << 15.0 << A{150 * 130} << QRectF(-15, -15, 150, 130) << V{} << QString();
        // The bar is 20 high and would lose 30, so it disappears, and the squares remain with
        // sides of 100 - 30 = 70, 4900 each.
        row("dumbbell shrunk by 15 splits") << parallel << V{kManubrio} << -15.0 << A{4900, 4900}
                                            << QRectF(15, 15, 220, 70) << V{} << QString();
        row("square shrunk past its middle") << parallel << V{square(100)} << -60.0 << A{}
                                             << QRectF(0, 0, 100, 100) << V{square(100)} << kNienteRimasto;
        const QPolygonF second = square(100).translated(200, 0);
        row("two contours, each on its own")
            << parallel << V{square(100), second} << 10.0 << A{14400, 14400} << QRectF(-10, -10, 320, 120)
            << V{square(120).translated(-10, -10), square(120).translated(190, -10)} << QString();
        // The outer square grows from 200 to 220 and the inner one shrinks from 100 to 80, so the
        // ring between them widens on both sides.
        row("a contour inside another shrinks")
            << parallel << V{square(200), square(100).translated(50, 50)} << 10.0 << A{48400, 6400}
            << QRectF(-10, -10, 220, 220)
            << V{square(220).translated(-10, -10), square(80).translated(60, 60)} << QString();
        // The small square of side 20 cannot lose 30 and is dropped without a message, as the
        // other contour is still there.
        row("one of two contours vanishes")
            << parallel << V{square(100), square(20).translated(200, 0)} << -15.0 << A{4900}
            << QRectF(15, 15, 70, 70) << V{square(70).translated(15, 15)} << QString();
    }
}

void TestPolygonSnap::offsetOutlines()
{
    QFETCH(bool, parallel);
    QFETCH(QVector<QPolygonF>, contours);
    QFETCH(qreal, d);
    QFETCH(QVector<qreal>, areas);
    QFETCH(QRectF, box);
    QFETCH(QVector<QPolygonF>, exact);
    QFETCH(QString, message);

    CTipoSolSpezRec* p = withContours(makePolygon(contours.first(), true), contours.mid(1));
    MessageRecord record;
    if (parallel)
        p->elaboraParallelo(d, false);
    else
        p->espandiRiduci(QPointF(d, 0));
    // Also catches a message that the row does not expect, since an empty message asks for an
    // empty list.
    QCOMPARE(record.texts(), message.isEmpty() ? QStringList() : QStringList{message});

    const QVector<QPolygonF> out = p->getListPolygon(true);
    QCOMPARE(p->mz.size(), p->polygon().size());
    // A shape given with more than one contour stays non-simple even if one vanishes, and a single
    // outline becomes non-simple when it splits. One that vanishes is left as it was, hence <= 1.
    QCOMPARE(p->isSimple(), contours.size() == 1 && areas.size() <= 1);
    QVector<qreal> got;
    for (const QPolygonF& c : out) {
        QVERIFY2(isSimpleOutline(c), qPrintable(describe(c)));
        got << std::fabs(signedArea(c));
    }
    // Outer outlines run as the shape did: none is turned inside out.
    for (const QPolygonF& c : out) {
        bool inside = false;
        // Both loops run over the same const vector, so comparing addresses is enough to skip the
        // contour itself. A contour whose first vertex lies in another one may run either way and
        // is left out of the check.
        for (const QPolygonF& other : out)
            inside = inside || (&other != &c && other.containsPoint(c.first(), Qt::OddEvenFill));
        if (!inside)
            QVERIFY2(signedArea(c) * signedArea(contours.first()) > 0, qPrintable(describe(c)));
    }
    std::sort(got.begin(), got.end(), std::greater<qreal>());
    // When the shape vanishes "areas" is empty, but the element must still have the contours it
    // started with.
    QCOMPARE(got.size(), message.isEmpty() ? areas.size() : contours.size());
    for (int i = 0; i < areas.size(); ++i)
        QVERIFY2(std::fabs(got.at(i) - areas.at(i)) < 1e-2, qPrintable(QString::number(got.at(i))));
    const QRectF b = boxOf(out);
    QVERIFY2(near(b.topLeft(), box.topLeft()) && near(b.bottomRight(), box.bottomRight()),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height())));
    if (!exact.isEmpty()) {
        QCOMPARE(out.size(), exact.size());
        for (int i = 0; i < out.size(); ++i)
            QVERIFY2(near(out.at(i), exact.at(i)), qPrintable(describe(out.at(i))));
    }
}

// An outline the offset draws anew takes its heights from the old one: a
// flat slab stays flat, a pitch stays on its plane.
void TestPolygonSnap::offsetHeights_data()
{
    QTest::addColumn<qreal>("level");
    QTest::addColumn<qreal>("slope");
    QTest::newRow("flat") << 5.0 << 0.0;
    QTest::newRow("pitch") << 0.0 << 0.5;
}

// The dumbbell splits, so the new corners, such as (15, 15), are not among the old vertices and
// need heights of their own. On the pitch a corner at y = 15 must get 7.5 and one at y = 85 must
// get 42.5. The heights of both contours share the one mz, in the order of the vertices.
void TestPolygonSnap::offsetHeights()
{
    QFETCH(qreal, level);
    QFETCH(qreal, slope);
    CTipoSolSpezRec* p = makePolygon(kManubrio, true);
    p->setTipo3D(solaio);
    const QPolygonF before = p->getScenePolygon();
    for (int i = 0; i < before.size(); ++i)
        p->mz[i] = level + slope * before.at(i).y();
    p->espandiRiduci(QPointF(-15, 0));
    const QPolygonF after = p->getScenePolygon();
    QCOMPARE(p->getListPolygon(true).size(), 2);
    QCOMPARE(p->mz.size(), after.size());
    for (int i = 0; i < after.size(); ++i)
        QVERIFY2(std::fabs(p->mz.at(i) - (level + slope * after.at(i).y())) < 1e-6,
                 qPrintable(QStringLiteral("%1: %2").arg(i).arg(p->mz.at(i))));
}

// A hole is a gap of the shape: an offset widens it as the outline shrinks
// and narrows it as the outline grows, and the area is what is left between
// them, even where the widened hole reaches past the outline.
void TestPolygonSnap::offsetMovesHolesTheOtherWay_data()
{
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<QPolygonF>("hole");
    QTest::addColumn<qreal>("d");
    QTest::addColumn<QRectF>("holeAfter"); // null when the hole closes up
    QTest::addColumn<qreal>("area");
    const QPolygonF middle = box(40, 40, 20, 20);
    const QPolygonF nearEdge = box(5, 40, 20, 20);
    for (bool parallel : {false, true}) {
        const char* how = parallel ? "parallel" : "expand";
        auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(how, name)));
        };
        // The products start from a double because QTest checks the type of a streamed value
        // against its column, and this column holds qreal. Here 80 * 80 - 40 * 40 leaves 4800.
        row("shrunk by 10 widens the hole")
            << parallel << middle << -10.0 << QRectF(30, 30, 40, 40) << 80.0 * 80 - 40 * 40;
        // The hole loses 5 on each side and goes from 20 to 10, while the outline goes from 100 to
        // 110.
        row("grown by 5 narrows the hole")
            << parallel << middle << 5.0 << QRectF(45, 45, 10, 10) << 110.0 * 110 - 10 * 10;
        // The outline runs 12 to 88, the hole -7 to 37 across 28 to 72.
        row("shrunk by 12 the hole reaches past the outline")
            << parallel << nearEdge << -12.0 << QRectF(-7, 28, 44, 44) << 76.0 * 76 - 25 * 44;
    }
    // The side of 20 would lose 30, so no gap is left and the area is that of the full square of
    // 130.
    QTest::newRow("expand: grown by 15 the hole closes up")
        << false << middle << 15.0 << QRectF() << 130.0 * 130;
}

void TestPolygonSnap::offsetMovesHolesTheOtherWay()
{
    QFETCH(bool, parallel);
    QFETCH(QPolygonF, hole);
    QFETCH(qreal, d);
    QFETCH(QRectF, holeAfter);
    QFETCH(qreal, area);
    CTipoSolSpezRec* p = makePolygon(square(100), true);
    CTipoSolSpezRec* gap = makePolygon(hole, true);
    p->addHole(gap);
    MessageRecord record;
    if (parallel)
        p->elaboraParallelo(d, false);
    else
        p->espandiRiduci(QPointF(d, 0));
    QCOMPARE(record.texts(), QStringList());
    // A hole that has closed up stays in the list as an element without vertices; it is neither
    // removed nor replaced.
    QCOMPARE(p->holes(), QList<CTipoSolSpezRec*>{gap});
    const QRectF got = gap->getScenePolygon().boundingRect();
    if (holeAfter.isNull()) {
        QVERIFY2(gap->polygon().isEmpty(), qPrintable(describe(gap->getScenePolygon())));
    } else {
        QVERIFY2(near(got.topLeft(), holeAfter.topLeft()) && near(got.bottomRight(), holeAfter.bottomRight()),
                 qPrintable(describe(gap->getScenePolygon())));
        QCOMPARE(gap->mz.size(), gap->polygon().size());
    }
    // Works the area out again for the new outline and holes before it is read.
    p->areaPerimetro();
    QVERIFY2(std::fabs(p->area() - area) < 1e-3, qPrintable(QString::number(p->area())));
}

// The class is declared in this .cpp file, so the moc output included below has to follow it; that
// holds the meta-object through which QTest finds the slots.
VELTOCAD_TEST_MAIN(TestPolygonSnap)
#include "tst_ctiposolspezrec_snap.moc"
