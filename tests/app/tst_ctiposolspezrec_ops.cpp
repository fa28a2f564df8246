/*
 * Builds polygon elements on a test floor and checks what their cutting, conversion, clean-up,
 * subdivision and measuring leave behind. Expected geometry is written in sheet coordinates:
 * makePolygon gives the element an offset, and a transform if asked, and maps the vertices back
 * through them. Results are read from child items by liveChildren, which skips those marked
 * deleted, since a cut or an undo hides items without freeing them at once. The pieces in runCut,
 * the segments and the length texts are matched to the expected lists by position, so their order
 * counts. The longer tests take their cases from a _data function, one run per row.
 */
#include "elements/ctiposolspezrec.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsView>
#include <QPainterPath>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/labelgraphics.h"
#include "elements/mypuntographicitem.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"

using Polygons = QList<QPolygonF>;
using Heights = QList<QVector<qreal>>;
Q_DECLARE_METATYPE(Polygons)
Q_DECLARE_METATYPE(Heights)

namespace {

// Compares each coordinate by itself against an absolute tolerance, strictly less. Points that
// went through a transform or an intersection carry rounding, which an exact comparison would
// reject.
bool near(QPointF a, QPointF b, qreal tol = 1e-6)
{
    return std::fabs(a.x() - b.x()) < tol && std::fabs(a.y() - b.y()) < tol;
}

// Vertices are compared index by index, so the same outline begun at another vertex or run the
// other way does not match. The expected pieces therefore also fix where a piece starts and its
// direction.
bool near(const QPolygonF& a, const QPolygonF& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!near(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

QString describe(const QPolygonF& p)
{
    QStringList out;
    for (const QPointF& v : p)
        out << QStringLiteral("(%1, %2)").arg(v.x()).arg(v.y());
    return out.join(QLatin1Char(' '));
}

QPolygonF P(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

QPolygonF square(qreal side)
{
    return P({QPointF(0, 0), QPointF(side, 0), QPointF(side, side), QPointF(0, side)});
}

QPolygonF box(qreal x, qreal y, qreal w, qreal h)
{
    return P({QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x, y + h)});
}

// What the element fills on the sheet: its contours, even-odd, less its
// holes, as its painting does.
QPainterPath painted(const CTipoSolSpezRec* p)
{
    // A QPainterPath fills odd-even by default, so a contour lying inside another one leaves a
    // gap. Both this path and the holes are in scene coordinates, whatever the position of each
    // item.
    QPainterPath outline;
    for (const QPolygonF& contour : p->getListPolygon(true)) {
        outline.addPolygon(contour);
        outline.closeSubpath();
    }
    QPainterPath holes;
    for (const CTipoSolSpezRec* hole : p->holes()) {
        holes.addPolygon(hole->mapToScene(hole->polygon()));
        holes.closeSubpath();
    }
    // Subtracting, rather than adding the holes to the odd-even outline, keeps a part of a hole
    // that sticks out of the outline from counting as filled.
    return outline.subtracted(holes);
}

// The exact type() match is what makes the static_cast valid, so T must have its own Type value
// and a deleted() method. The list keeps the order of childItems(), on which tests that compare by
// index depend. Passing except leaves out one item, such as the element being cut, whatever its
// state.
template <typename T>
QList<T*> liveChildren(QGraphicsItem* parent, const QGraphicsItem* except = nullptr)
{
    QList<T*> out;
    for (QGraphicsItem* child : parent->childItems()) {
        if (child == except || child->type() != T::Type)
            continue;
        auto* element = static_cast<T*>(child);
        if (!element->deleted())
            out.append(element);
    }
    return out;
}

} // namespace

// QtTest calls init and cleanup around each row of a data table, not only around each test
// function, so each row begins with a floor taken anew from the fixture.
class TestPolygonOps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cut_data();
    void cut();
    void cutATurnedElement_data();
    void cutATurnedElement();
    void cutIsOneUndoStep();
    void cutWithUndoSuspendedRemovesTheOriginal();
    void cutMissing();
    void cutSmoothedPieces();
    void cutGivesTheTruePieces_data();
    void cutGivesTheTruePieces();
    void uncutBetweenObjects_data();
    void uncutBetweenObjects();
    void alignedVertices_data();
    void alignedVertices();
    void slabPiece_data();
    void slabPiece();
    void segments_data();
    void segments();
    void linesForSnapping_data();
    void linesForSnapping();
    void divisionPoints_data();
    void divisionPoints();
    void measureText_data();
    void measureText();
    void lengthTexts_data();
    void lengthTexts();

private:
    CTipoSolSpezRec* makePolygon(const QPolygonF& sceneVertices, bool closed, QVector<qreal> heights = {},
                                 const QTransform& turn = {});
    void runCut(const QTransform& turn);

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
};

void TestPolygonOps::init()
{
    m_floor = m_fixture.begin();
    MainWindow* w = m_fixture.window();
    // linesForSnapping changes the view's zoom, and the lines it gets depend on that zoom, so each
    // test starts again at 1 to 1.
    w->view()->resetTransform();
    w->setSospendiUndoRedo(false);
}

void TestPolygonOps::cleanup()
{
    // A failing QVERIFY returns from the test at once and may skip the test's own reset, while
    // cleanup still runs.
    m_fixture.window()->setSospendiUndoRedo(false);
    m_fixture.end();
    m_floor = nullptr;
}

// Places the given scene outline on an element that has its own position and transform. Qt applies
// the transform first and the position after it, so the vertices are moved by -at and then mapped
// through the inverse: without a turn, (100, 0) is stored as (93, 3). turn must be invertible, and
// heights, if given, must have one value per vertex; an empty list means a flat outline. The
// offset makes code that mixes item and scene coordinates fail even in the unturned rows.
CTipoSolSpezRec* TestPolygonOps::makePolygon(const QPolygonF& sceneVertices, bool closed,
                                             QVector<qreal> heights, const QTransform& turn)
{
    const QPointF at(7, -3);
    auto* p = new CTipoSolSpezRec(m_floor, m_fixture.window());
    p->setPos(at);
    p->setTransform(turn);
    p->setPolygon(turn.inverted().map(sceneVertices.translated(-at)));
    if (heights.isEmpty())
        heights = QVector<qreal>(sceneVertices.size(), 0);
    p->mz = heights;
    p->setChiuso(closed);
    p->setSelectableMovable();
    return p;
}

void TestPolygonOps::cut_data()
{
    QTest::addColumn<QPolygonF>("poly");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QVector<qreal>>("heights");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<Polygons>("pieces");
    QTest::addColumn<Heights>("pieceHeights");
    QTest::addColumn<QList<bool>>("onSecond");

    // A piece right of the cut line, as seen y-up, goes to the first parent,
    // one on the left to the second.

    const QLineF x40(40, -50, 40, 150);
    // The line runs towards growing y. With y taken upwards, larger x is on its right, so the
    // piece from x = 40 to 100 stays with the first floor and the one from 0 to 40 goes to the
    // second. Each piece starts at a point where the outline crosses the line.
    QTest::newRow("closed square")
        << square(100) << true << QVector<qreal>{0, 0, 0, 0} << x40
        << Polygons{P({QPointF(40, 0), QPointF(100, 0), QPointF(100, 100), QPointF(40, 100)}),
                    P({QPointF(40, 100), QPointF(0, 100), QPointF(0, 0), QPointF(40, 0)})}
        << Heights{{0, 0, 0, 0}, {0, 0, 0, 0}} << QList<bool>{false, true};
    // From its other end the line has its sides the other way round.
    QTest::newRow("line the other way")
        << square(100) << true << QVector<qreal>{0, 0, 0, 0} << QLineF(40, 150, 40, -50)
        << Polygons{P({QPointF(40, 0), QPointF(100, 0), QPointF(100, 100), QPointF(40, 100)}),
                    P({QPointF(40, 100), QPointF(0, 100), QPointF(0, 0), QPointF(40, 0)})}
        << Heights{{0, 0, 0, 0}, {0, 0, 0, 0}} << QList<bool>{true, false};
    // An open outline has no side from (0, 100) back to (0, 0), so the first and the last run stay
    // two pieces, although both lie on the same side of the line.
    QTest::newRow("open, crossed twice")
        << square(100) << false << QVector<qreal>{0, 0, 0, 0} << QLineF(50, -50, 50, 150)
        << Polygons{P({QPointF(0, 0), QPointF(50, 0)}),
                    P({QPointF(50, 0), QPointF(100, 0), QPointF(100, 100), QPointF(50, 100)}),
                    P({QPointF(50, 100), QPointF(0, 100)})}
        << Heights{{0, 0}, {0, 0, 0, 0}, {0, 0}} << QList<bool>{true, false, true};
    // The cut meets the outline exactly at the vertices (0, 0) and (100, 100). Each of them
    // appears once in both pieces, with no zero-length side beside it.
    QTest::newRow("through two vertices")
        << square(100) << true << QVector<qreal>{0, 0, 0, 0} << QLineF(-10, -10, 110, 110)
        << Polygons{P({QPointF(100, 100), QPointF(0, 100), QPointF(0, 0)}),
                    P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)})}
        << Heights{{0, 0, 0}, {0, 0, 0}} << QList<bool>{true, false};
    // The new points take their height along the side they fall on: from 0 at x = 0 to 10 at x =
    // 100 the height at x = 40 is 0 + 0.4 * 10 = 4, and the same holds on the far side.
    QTest::newRow("heights interpolated")
        << square(100) << true << QVector<qreal>{0, 10, 10, 0} << x40
        << Polygons{P({QPointF(40, 0), QPointF(100, 0), QPointF(100, 100), QPointF(40, 100)}),
                    P({QPointF(40, 100), QPointF(0, 100), QPointF(0, 0), QPointF(40, 0)})}
        << Heights{{4, 10, 10, 4}, {4, 0, 0, 4}} << QList<bool>{false, true};
    QTest::newRow("flat slab")
        << square(100) << true << QVector<qreal>{7, 7, 7, 7} << x40
        << Polygons{P({QPointF(40, 0), QPointF(100, 0), QPointF(100, 100), QPointF(40, 100)}),
                    P({QPointF(40, 100), QPointF(0, 100), QPointF(0, 0), QPointF(40, 0)})}
        << Heights{{7, 7, 7, 7}, {7, 7, 7, 7}} << QList<bool>{false, true};
    // Across both prongs of a U: the base, closed along the cut under the
    // notch, and the two tips; heights rise with x.
    QTest::newRow("U across both prongs")
        << P({QPointF(0, 0), QPointF(30, 0), QPointF(30, 40), QPointF(70, 40), QPointF(70, 0),
              QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)})
        << true << QVector<qreal>{0, 3, 3, 7, 7, 10, 10, 0} << QLineF(-50, 20, 150, 20)
        << Polygons{P({QPointF(30, 20), QPointF(30, 40), QPointF(70, 40), QPointF(70, 20), QPointF(100, 20),
                       QPointF(100, 100), QPointF(0, 100), QPointF(0, 20)}),
                    P({QPointF(70, 20), QPointF(70, 0), QPointF(100, 0), QPointF(100, 20)}),
                    P({QPointF(0, 20), QPointF(0, 0), QPointF(30, 0), QPointF(30, 20)})}
        << Heights{{3, 3, 7, 7, 10, 10, 0, 0}, {7, 7, 10, 10}, {0, 0, 3, 3}}
        << QList<bool>{true, false, false};
}

void TestPolygonOps::cut()
{
    runCut(QTransform());
}

void TestPolygonOps::cutATurnedElement_data()
{
    cut_data();
}

// The cut line and its sides are the sheet's whatever the element's own
// transform; the pieces keep that transform.
void TestPolygonOps::cutATurnedElement()
{
    // This maps (x, y) to (-x, y), a mirror image. Left and right of the line are exchanged in the
    // element's own coordinates, so a cut that judged sides there would send the pieces to the
    // wrong floors.
    runCut(QTransform().rotate(180).scale(1, -1));
}

// Cuts one element and compares the pieces on both floors with the row. A failed check returns
// from this helper alone, so callers must have nothing after the call that relies on it.
void TestPolygonOps::runCut(const QTransform& turn)
{
    QFETCH(QPolygonF, poly);
    QFETCH(bool, closed);
    QFETCH(QVector<qreal>, heights);
    QFETCH(QLineF, line);
    QFETCH(Polygons, pieces);
    QFETCH(Heights, pieceHeights);
    QFETCH(QList<bool>, onSecond);

    CTipoLucRec* second = m_fixture.addFloor();
    CTipoSolSpezRec* p = makePolygon(poly, closed, heights, turn);
    QVERIFY(p->Taglia(m_floor, second, line));
    // The original is flagged and hidden, not freed, so it can still be read here and be brought
    // back by an undo.
    QVERIFY(p->deleted());
    QVERIFY(!p->isVisible());

    QList<CTipoSolSpezRec*> onA = liveChildren<CTipoSolSpezRec>(m_floor, p);
    QList<CTipoSolSpezRec*> onB = liveChildren<CTipoSolSpezRec>(second);
    QCOMPARE(onA.size() + onB.size(), pieces.size());
    for (int i = 0; i < pieces.size(); ++i) {
        // Each expected piece takes the first one left on its floor, so within a floor the
        // children must come in the row's order. The total was compared before, which rules out
        // surplus pieces.
        QList<CTipoSolSpezRec*>& from = onSecond.at(i) ? onB : onA;
        QVERIFY(!from.isEmpty());
        CTipoSolSpezRec* piece = from.takeFirst();
        QVERIFY2(near(piece->getScenePolygon(), pieces.at(i)),
                 qPrintable(describe(piece->getScenePolygon())));
        QCOMPARE(piece->mz.size(), pieceHeights.at(i).size());
        for (int k = 0; k < pieceHeights.at(i).size(); ++k)
            QVERIFY(std::fabs(piece->mz.at(k) - pieceHeights.at(i).at(k)) < 1e-9);
        QCOMPARE(piece->chiuso(), closed);
        QCOMPARE(piece->transform(), turn);
        QVERIFY(piece->isSelected());
    }
}

void TestPolygonOps::cutIsOneUndoStep()
{
    MainWindow* w = m_fixture.window();
    CTipoSolSpezRec* p = makePolygon(square(100), true);
    // Whatever Taglia pushes ends up in this macro, so count() is 1 and one undo takes back the
    // whole cut.
    w->undoStack->beginMacro(QStringLiteral("Taglia"));
    QVERIFY(p->Taglia(m_floor, m_floor, QLineF(40, -50, 40, 150)));
    w->undoStack->endMacro();
    QCOMPARE(w->undoStack->count(), 1);
    const QList<CTipoSolSpezRec*> pieces = liveChildren<CTipoSolSpezRec>(m_floor, p);
    QCOMPARE(pieces.size(), 2);

    w->undoStack->undo();
    QVERIFY(!p->deleted() && p->isVisible());
    QVERIFY(liveChildren<CTipoSolSpezRec>(m_floor, p).isEmpty());
    w->undoStack->redo();
    QVERIFY(p->deleted());
    // Redo has to bring back the very same objects: the lists compare pointers, so pieces cut
    // afresh would not match.
    QCOMPARE(liveChildren<CTipoSolSpezRec>(m_floor, p), pieces);
}

void TestPolygonOps::cutWithUndoSuspendedRemovesTheOriginal()
{
    MainWindow* w = m_fixture.window();
    CTipoSolSpezRec* p = makePolygon(square(100), true);
    w->setSospendiUndoRedo(true);
    QVERIFY(p->Taglia(m_floor, m_floor, QLineF(40, -50, 40, 150)));
    w->setSospendiUndoRedo(false);
    QCOMPARE(w->undoStack->count(), 0);
    // The pieces stand in its place: the original is gone, not beside them.
    QVERIFY(p->deleted());
    QVERIFY(!p->isVisible());
    // No item is excepted here, so the count of two also shows that the original has dropped out
    // of the live children.
    const QList<CTipoSolSpezRec*> pieces = liveChildren<CTipoSolSpezRec>(m_floor);
    QCOMPARE(pieces.size(), 2);
    for (CTipoSolSpezRec* piece : pieces)
        QVERIFY(piece->isVisible());
    // In no history, it is freed at the next save.
    QPointer<QObject> guard(p);
    w->emptyGarbage();
    // A deferred delete waits for an event loop, and none runs inside this test function. Sending
    // the posted DeferredDelete events carries it out now, so that guard can be checked; the
    // pieces must survive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    QCOMPARE(liveChildren<CTipoSolSpezRec>(m_floor), pieces);
}

void TestPolygonOps::cutMissing()
{
    MainWindow* w = m_fixture.window();
    CTipoSolSpezRec* p = makePolygon(square(100), true);
    const QPolygonF before = p->getScenePolygon();
    // The line at x = 200 passes clear of the square. The result is still true, so true does not
    // mean that anything was cut; false comes below for an element without vertices.
    QVERIFY(p->Taglia(m_floor, m_floor, QLineF(200, -50, 200, 150)));
    QCOMPARE(w->undoStack->count(), 0);
    QVERIFY(!p->deleted());
    QCOMPARE(p->parentItem(), static_cast<QGraphicsItem*>(m_floor));
    QVERIFY(near(p->getScenePolygon(), before));
    QCOMPARE(liveChildren<CTipoSolSpezRec>(m_floor, p).size(), 0);

    auto* empty = new CTipoSolSpezRec(m_floor, w);
    QVERIFY(!empty->Taglia(m_floor, m_floor, QLineF(0, 0, 10, 10)));
}

void TestPolygonOps::cutSmoothedPieces()
{
    CTipoSolSpezRec* p = makePolygon(square(100), true);
    p->setArrotonda(true);
    p->createSmothedPath();
    QVERIFY(p->Taglia(m_floor, m_floor, QLineF(40, -50, 40, 150)));
    const QList<CTipoSolSpezRec*> pieces = liveChildren<CTipoSolSpezRec>(m_floor, p);
    QCOMPARE(pieces.size(), 2);
    // Each piece's curve follows its own outline, not the whole square's.
    for (CTipoSolSpezRec* piece : pieces) {
        QVERIFY(piece->path());
        const QRectF curve = piece->mapToScene(*piece->path()).boundingRect();
        const QRectF outline = piece->getScenePolygon().boundingRect();
        // The margin of 1e-6 allows for rounding in the mapping to the scene. The pieces are 60
        // and 40 wide; a curve taken over from the whole square would reach beyond them.
        QVERIFY(outline.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(curve));
        QVERIFY(curve.width() < 100);
    }
}

void TestPolygonOps::cutGivesTheTruePieces_data()
{
    QTest::addColumn<QPolygonF>("poly");
    // Running vertex counts, one per contour: {4, 8} means that vertices 0 to 3 form the first
    // contour and 4 to 7 the second. Empty stands for a single contour.
    QTest::addColumn<QVector<int>>("contours");
    QTest::addColumn<Polygons>("holes");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QList<qreal>>("areas");
    QTest::addColumn<QList<int>>("holeCounts");

    // Smallest piece first, with the holes each piece keeps.
    const QLineF x30(30, -50, 30, 150);
    const QLineF y20(-50, 20, 150, 20);
    // A U open at the top of the sheet: a 40 x 40 notch in a 100 x 100 square.
    const QPolygonF u = P({QPointF(0, 0), QPointF(30, 0), QPointF(30, 40), QPointF(70, 40), QPointF(70, 0),
                           QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});
    // The strip left of x = 30 is 30 * 100 = 3000. The rest is 70 * 100 less the 20 * 20 hole,
    // 6600, and it alone keeps the hole.
    QTest::newRow("hole clear of the cut") << square(100) << QVector<int>() << Polygons{box(60, 40, 20, 20)}
                                           << x30 << QList<qreal>{3000, 6600} << QList<int>{0, 1};
    // The line halves the hole, 10 * 20 on each side, so each piece gets a hole of its own: 3000 -
    // 200 = 2800 and 7000 - 200 = 6800.
    QTest::newRow("hole crossed by the cut") << square(100) << QVector<int>() << Polygons{box(20, 40, 20, 20)}
                                             << x30 << QList<qreal>{2800, 6800} << QList<int>{1, 1};
    // The U covers 10000 - 40 * 40 = 8400. Each tip cut off by the line is 30 * 20 = 600, which
    // leaves 7200 for the base in one piece.
    QTest::newRow("U across both prongs")
        << u << QVector<int>() << Polygons() << y20 << QList<qreal>{600, 600, 7200} << QList<int>{0, 0, 0};
    QTest::newRow("U across both prongs, hole in the base")
        << u << QVector<int>() << Polygons{box(40, 60, 20, 20)} << y20 << QList<qreal>{600, 600, 6800}
        << QList<int>{0, 0, 1};
    // The line ends in the notch: the other prong stays whole.
    QTest::newRow("U across one prong") << u << QVector<int>() << Polygons() << QLineF(-50, 20, 50, 20)
                                        << QList<qreal>{600, 7800} << QList<int>{0, 0};
    // The line enters the base at y = 40 and ends inside it at y = 70, so it crosses the outline
    // once and separates nothing. The one piece expected is the whole U with its 8400.
    QTest::newRow("U down its notch into the base")
        << u << QVector<int>() << Polygons() << QLineF(50, -50, 50, 70) << QList<qreal>{8400}
        << QList<int>{0};
    // The inner contour is a gap under odd-even filling, so 10000 - 400 = 9600 is filled in all.
    // The line runs through that gap, which becomes a notch in the outline of each half: 5000 -
    // 200 = 4800 and no holes.
    QTest::newRow("contour inside a contour")
        << QPolygonF(square(100) + box(40, 40, 20, 20)) << QVector<int>{4, 8} << Polygons()
        << QLineF(50, -50, 50, 150) << QList<qreal>{4800, 4800} << QList<int>{0, 0};
}

// The pieces fill exactly what the element filled: their areas add up to
// its own and no point of the sheet is in two of them or in one only.
void TestPolygonOps::cutGivesTheTruePieces()
{
    QFETCH(QPolygonF, poly);
    QFETCH(QVector<int>, contours);
    QFETCH(Polygons, holes);
    QFETCH(QLineF, line);
    QFETCH(QList<qreal>, areas);
    QFETCH(QList<int>, holeCounts);

    MainWindow* w = m_fixture.window();
    CTipoSolSpezRec* p = makePolygon(poly, true);
    p->m_listCountour = contours;
    p->setIsSimple(contours.isEmpty());
    for (const QPolygonF& h : holes) {
        auto* hole = new CTipoSolSpezRec(m_floor, w);
        hole->setPolygon(h);
        hole->mz = QVector<qreal>(h.size(), 0);
        p->addHole(hole);
    }
    // areaPerimetro() comes before area() is read, here, in the sort and in the loop over the
    // pieces.
    p->areaPerimetro();
    const qreal whole = p->area();
    const QPainterPath before = painted(p);

    const QPolygonF vertices = p->getScenePolygon();
    QVERIFY(p->Taglia(m_floor, m_floor, line));
    // Taken without an exception: when the line separates nothing, the element itself is the one
    // live piece; after a real cut it is flagged deleted and drops out.
    QList<CTipoSolSpezRec*> pieces = liveChildren<CTipoSolSpezRec>(m_floor);
    // A point that is none of the element's vertices is a corner the cut
    // made, never one more point along an edge.
    for (const CTipoSolSpezRec* piece : qAsConst(pieces)) {
        const QPolygonF q = piece->getScenePolygon();
        for (int i = 0; i < q.size(); ++i) {
            if (std::any_of(vertices.begin(), vertices.end(), [&](QPointF v) { return near(v, q.at(i)); }))
                continue;
            // The cross product of the sides before and after the point is zero when they run in
            // line. With sides (30, 0) and (0, 100) it is 3000, a corner; a point halfway along a
            // straight side gives 0. The index wraps so that the first and last vertices are
            // covered too.
            const QPointF d1 = q.at(i) - q.at((i + q.size() - 1) % q.size());
            const QPointF d2 = q.at((i + 1) % q.size()) - q.at(i);
            QVERIFY2(std::fabs(d1.x() * d2.y() - d1.y() * d2.x()) > 1e-6, qPrintable(describe(q)));
        }
    }
    // The rows list areas in rising order. Pieces of equal area may come either way round, which
    // does not matter because their rows give them equal hole counts.
    std::sort(pieces.begin(), pieces.end(), [](CTipoSolSpezRec* a, CTipoSolSpezRec* b) {
        a->areaPerimetro();
        b->areaPerimetro();
        return a->area() < b->area();
    });
    QCOMPARE(pieces.size(), areas.size());
    qreal sum = 0;
    for (int i = 0; i < pieces.size(); ++i) {
        pieces.at(i)->areaPerimetro();
        QVERIFY2(std::fabs(pieces.at(i)->area() - areas.at(i)) < 1e-3,
                 qPrintable(QStringLiteral("piece %1: %2").arg(i).arg(pieces.at(i)->area())));
        QCOMPARE(pieces.at(i)->holes().size(), holeCounts.at(i));
        QCOMPARE(pieces.at(i)->mz.size(), pieces.at(i)->polygon().size());
        for (const CTipoSolSpezRec* hole : pieces.at(i)->holes())
            QCOMPARE(hole->mz.size(), hole->polygon().size());
        sum += pieces.at(i)->area();
    }
    QVERIFY2(std::fabs(sum - whole) < 1e-3, qPrintable(QString::number(sum)));

    QList<QPainterPath> after;
    for (const CTipoSolSpezRec* piece : qAsConst(pieces))
        after.append(painted(piece));
    const QRectF bounds = poly.boundingRect();
    // Samples sit at 2.5, 7.5, 12.5 and so on, while the rows put outlines, holes and cut lines on
    // multiples of 10. No sample then falls on an edge, where contains() could go either way; new
    // rows should keep to multiples of 5.
    for (qreal y = bounds.top() + 2.5; y < bounds.bottom(); y += 5) {
        for (qreal x = bounds.left() + 2.5; x < bounds.right(); x += 5) {
            const QPointF at(x, y);
            int covering = 0;
            for (const QPainterPath& piece : qAsConst(after))
                covering += piece.contains(at) ? 1 : 0;
            // A count of 2 is an overlap, 0 within the former area a gap, and 1 outside it a piece
            // that grew.
            QVERIFY2(covering == (before.contains(at) ? 1 : 0),
                     qPrintable(QStringLiteral("(%1, %2) in %3 pieces").arg(x).arg(y).arg(covering)));
        }
    }
}

void TestPolygonOps::uncutBetweenObjects_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<bool>("toFirst");
    // Seen y-up, the square lies left of the line going down the sheet.
    QTest::newRow("line down the sheet") << QLineF(200, -50, 200, 150) << false;
    QTest::newRow("line up the sheet") << QLineF(200, 150, 200, -50) << true;
}

void TestPolygonOps::uncutBetweenObjects()
{
    QFETCH(QLineF, line);
    QFETCH(bool, toFirst);
    MainWindow* w = m_fixture.window();
    auto* a = new CTipoObjRec(m_floor, w);
    auto* b = new CTipoObjRec(m_floor, w);
    // With b away from the origin, a change of parent has to shift the element by (-30, -40) in
    // its parent's coordinates, or it would jump on the sheet.
    b->setPos(30, 40);
    CTipoSolSpezRec* p = makePolygon(square(100), true);
    QVERIFY(p->Taglia(a, b, line));
    QCOMPARE(p->parentItem(), static_cast<QGraphicsItem*>(toFirst ? a : b));
    // It keeps its place on the sheet and stays whole.
    QVERIFY2(near(p->getScenePolygon(), square(100)), qPrintable(describe(p->getScenePolygon())));
    QVERIFY(!p->deleted());
    QCOMPARE(w->undoStack->count(), 0);

    // Between a floor and an object nothing moves.
    CTipoSolSpezRec* q = makePolygon(square(100), true);
    QVERIFY(q->Taglia(m_floor, b, line));
    QCOMPARE(q->parentItem(), static_cast<QGraphicsItem*>(m_floor));
}

void TestPolygonOps::alignedVertices_data()
{
    QTest::addColumn<QPolygonF>("poly");
    QTest::addColumn<QVector<qreal>>("heights");
    QTest::addColumn<QPolygonF>("expected");
    QTest::addColumn<QVector<qreal>>("expectedHeights");

    // The heights are all different so that the result shows which vertex went: 2 is missing, so
    // the middle vertex left together with its own height.
    QTest::newRow("on a horizontal run")
        << P({QPointF(0, 0), QPointF(5, 0), QPointF(10, 0), QPointF(10, 10)}) << QVector<qreal>{1, 2, 3, 4}
        << P({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)}) << QVector<qreal>{1, 3, 4};
    QTest::newRow("on a vertical run")
        << P({QPointF(0, 0), QPointF(0, 5), QPointF(0, 10), QPointF(10, 10)}) << QVector<qreal>{1, 2, 3, 4}
        << P({QPointF(0, 0), QPointF(0, 10), QPointF(10, 10)}) << QVector<qreal>{1, 3, 4};
    QTest::newRow("on a slanting run")
        << P({QPointF(0, 0), QPointF(5, 5), QPointF(10, 10), QPointF(20, 0)}) << QVector<qreal>{1, 2, 3, 4}
        << P({QPointF(0, 0), QPointF(10, 10), QPointF(20, 0)}) << QVector<qreal>{1, 3, 4};
    QTest::newRow("several in a row")
        << P({QPointF(0, 0), QPointF(2, 0), QPointF(4, 0), QPointF(10, 0), QPointF(10, 10)})
        << QVector<qreal>{1, 2, 3, 4, 5} << P({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)})
        << QVector<qreal>{1, 4, 5};
    // Of two equal neighbours the earlier one goes, with height 2, and the later one with 3 stays.
    QTest::newRow("repeated") << P({QPointF(0, 0), QPointF(10, 0), QPointF(10, 0), QPointF(10, 10)})
                              << QVector<qreal>{1, 2, 3, 4}
                              << P({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)})
                              << QVector<qreal>{1, 3, 4};
    // Here it is the later one that goes: the first vertex is an end and is kept, and its repeat
    // is dropped with height 2.
    QTest::newRow("repeating the first")
        << P({QPointF(0, 0), QPointF(0, 0), QPointF(10, 10), QPointF(20, 0)}) << QVector<qreal>{1, 2, 3, 4}
        << P({QPointF(0, 0), QPointF(10, 10), QPointF(20, 0)}) << QVector<qreal>{1, 3, 4};
    // The closing edge is not looked at: the ends stay.
    const QPolygonF ends = P({QPointF(0, 5), QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 10)});
    QTest::newRow("ends on a line") << ends << QVector<qreal>{1, 2, 3, 4, 5} << ends
                                    << QVector<qreal>{1, 2, 3, 4, 5};
    // Where the outline turns back the vertex is a corner.
    const QPolygonF back = P({QPointF(0, 0), QPointF(10, 0), QPointF(5, 0), QPointF(5, 10)});
    // (10, 0) is in line with its neighbours but not between them, so a test for collinearity
    // alone would drop it and cut the spike off.
    QTest::newRow("turning back") << back << QVector<qreal>{1, 2, 3, 4} << back << QVector<qreal>{1, 2, 3, 4};
    const QPolygonF up = P({QPointF(0, 0), QPointF(0, 10), QPointF(0, 5), QPointF(10, 5)});
    QTest::newRow("turning back upright")
        << up << QVector<qreal>{1, 2, 3, 4} << up << QVector<qreal>{1, 2, 3, 4};
    const QPolygonF corner = P({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)});
    QTest::newRow("corner") << corner << QVector<qreal>{1, 2, 3} << corner << QVector<qreal>{1, 2, 3};
    // With no vertex between the two ends there is nothing to remove, even though they coincide.
    const QPolygonF two = P({QPointF(0, 0), QPointF(0, 0)});
    QTest::newRow("two vertices") << two << QVector<qreal>{1, 2} << two << QVector<qreal>{1, 2};
}

void TestPolygonOps::alignedVertices()
{
    QFETCH(QPolygonF, poly);
    QFETCH(QVector<qreal>, heights);
    QFETCH(QPolygonF, expected);
    QFETCH(QVector<qreal>, expectedHeights);
    CTipoSolSpezRec* p = makePolygon(poly, false, heights);
    CTipoSolSpezRec::CompattaVerticiAllineati(p);
    QVERIFY2(near(p->getScenePolygon(), expected), qPrintable(describe(p->getScenePolygon())));
    QCOMPARE(p->mz, expectedHeights);
}

void TestPolygonOps::slabPiece_data()
{
    QTest::addColumn<QPolygonF>("poly");
    QTest::addColumn<QVector<qreal>>("heights");
    QTest::addColumn<QPolygonF>("expected");
    QTest::addColumn<QVector<qreal>>("expectedHeights");
    QTest::addColumn<bool>("result");

    // Repeats are dropped when both place and height agree, and so is a last vertex that repeats
    // the first: six vertices come down to three.
    QTest::newRow("repeats and closing repeat")
        << P({QPointF(0, 0), QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(10, 10), QPointF(0, 0)})
        << QVector<qreal>{0, 0, 1, 2, 2, 0} << P({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)})
        << QVector<qreal>{0, 1, 2} << true;
    // Two heights at one place form an upright step, so both vertices stay.
    QTest::newRow("same place, other height")
        << P({QPointF(0, 0), QPointF(0, 0), QPointF(10, 0)}) << QVector<qreal>{0, 5, 5}
        << P({QPointF(0, 0), QPointF(0, 0), QPointF(10, 0)}) << QVector<qreal>{0, 5, 5} << true;
    // 1 and 1 + 1e-14 count as one height. Two vertices are left and the result is still true.
    QTest::newRow("heights equal to the last digits")
        << P({QPointF(0, 0), QPointF(10, 0), QPointF(10, 0)}) << QVector<qreal>{0, 1, 1 + 1e-14}
        << P({QPointF(0, 0), QPointF(10, 0)}) << QVector<qreal>{0, 1} << true;
    // The result is false when the outline shrinks to a single place; one vertex with its height
    // remains.
    QTest::newRow("one place") << P({QPointF(5, 5), QPointF(5, 5), QPointF(5, 5)}) << QVector<qreal>{0, 0, 0}
                               << P({QPointF(5, 5)}) << QVector<qreal>{0} << false;
    QTest::newRow("nothing to do") << square(10) << QVector<qreal>{0, 0, 0, 0} << square(10)
                                   << QVector<qreal>{0, 0, 0, 0} << true;
}

void TestPolygonOps::slabPiece()
{
    QFETCH(QPolygonF, poly);
    QFETCH(QVector<qreal>, heights);
    QFETCH(QPolygonF, expected);
    QFETCH(QVector<qreal>, expectedHeights);
    QFETCH(bool, result);
    CTipoSolSpezRec* p = makePolygon(poly, true, heights);
    QCOMPARE(p->CompattaVerticiSolaio(p), result);
    QVERIFY2(near(p->getScenePolygon(), expected), qPrintable(describe(p->getScenePolygon())));
    QCOMPARE(p->mz, expectedHeights);
}

void TestPolygonOps::segments_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QList<QLineF>>("lines");
    // Each point holds a pair of heights, x for the start of the segment and y for its end.
    QTest::addColumn<QList<QPointF>>("heights");

    // Base height 5 and vertex heights 0, 1, 2, 3; each segment's ends are
    // put in order and keep their own heights.
    QTest::newRow("open") << false
                          << QList<QLineF>{QLineF(0, 0, 100, 0), QLineF(100, 0, 100, 100),
                                           QLineF(0, 100, 100, 100)}
                          << QList<QPointF>{QPointF(5, 6), QPointF(6, 7), QPointF(8, 7)};
    // The closing side runs from (0, 100), height 5 + 3 = 8, to (0, 0), height 5. Put in order it
    // starts at (0, 0), so its heights are swapped along with its ends: (5, 8).
    QTest::newRow("closed") << true
                            << QList<QLineF>{QLineF(0, 0, 100, 0), QLineF(100, 0, 100, 100),
                                             QLineF(0, 100, 100, 100), QLineF(0, 0, 0, 100)}
                            << QList<QPointF>{QPointF(5, 6), QPointF(6, 7), QPointF(8, 7), QPointF(5, 8)};
}

void TestPolygonOps::segments()
{
    QFETCH(bool, closed);
    QFETCH(QList<QLineF>, lines);
    QFETCH(QList<QPointF>, heights);

    MainWindow* w = m_fixture.window();
    CTipoLucRec* target = m_fixture.addFloor();
    CTipoSolSpezRec* p = makePolygon(square(100), closed, {0, 1, 2, 3});
    p->setQuotaELemento(5);
    p->setTratteggio(1);
    w->undoStack->beginMacro(QStringLiteral("Segmenti"));
    p->convertToSegments(target);
    w->undoStack->endMacro();

    const QList<CTipoSegRec*> segs = liveChildren<CTipoSegRec>(target);
    QCOMPARE(segs.size(), lines.size());
    for (int i = 0; i < segs.size(); ++i) {
        const QLineF l = segs.at(i)->getLineaScene();
        QVERIFY2(near(l.p1(), lines.at(i).p1()) && near(l.p2(), lines.at(i).p2()),
                 qPrintable(QStringLiteral("%1: (%2, %3) (%4, %5)")
                                .arg(i)
                                .arg(l.x1())
                                .arg(l.y1())
                                .arg(l.x2())
                                .arg(l.y2())));
        QCOMPARE(segs.at(i)->getQuotaSegP1(), heights.at(i).x());
        QCOMPARE(segs.at(i)->getQuotaSegP2(), heights.at(i).y());
        QCOMPARE(segs.at(i)->pen().color(), p->pen().color());
        QCOMPARE(segs.at(i)->tipoLineaIndex(), p->tipoLineaIndex());
        QCOMPARE(segs.at(i)->spessore(), p->spessore());
    }
    // The polygon stays; the conversion is one step.
    QVERIFY(!p->deleted());
    QCOMPARE(w->undoStack->count(), 1);
    w->undoStack->undo();
    QVERIFY(liveChildren<CTipoSegRec>(target).isEmpty());
}

void TestPolygonOps::linesForSnapping_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<int>("count");
    // Sides 100, 100, 4 and the closing one, 138.6.
    QTest::newRow("closed") << true << 1.0 << 3;
    QTest::newRow("open") << false << 1.0 << 2;
    // At zoom 2 the side of 4 is 8 long in the view and comes back into the list, while at zoom 1
    // it is left out. The shortest length accepted is thus measured in the view and lies between
    // the two.
    QTest::newRow("closed, zoomed in") << true << 2.0 << 4;
    QTest::newRow("open, zoomed in") << false << 2.0 << 3;
}

void TestPolygonOps::linesForSnapping()
{
    QFETCH(bool, closed);
    QFETCH(qreal, zoom);
    QFETCH(int, count);
    const QPolygonF poly = P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(96, 100)});
    CTipoSolSpezRec* p = makePolygon(poly, closed);
    m_fixture.window()->view()->setTransform(QTransform::fromScale(zoom, zoom));
    const QList<QLineFEx> lines = p->convertToLines();
    QCOMPARE(lines.size(), count);
    for (const QLineFEx& l : lines) {
        QCOMPARE(l.parent(), static_cast<CTipiElementi*>(p));
        bool edge = false;
        // A line must run from a vertex to the next one, the wrap to vertex 0 included. For an
        // open outline the check after the loop then refuses a line that starts at the last
        // vertex, which would be the closing side.
        for (int i = 0; i < poly.size() && !edge; ++i)
            edge = near(l.p1(), poly.at(i)) && near(l.p2(), poly.at((i + 1) % poly.size()));
        QVERIFY(edge);
        QVERIFY(closed || !near(l.p1(), poly.last()));
    }
}

void TestPolygonOps::divisionPoints_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("parts");
    QTest::addColumn<bool>("markers");
    QTest::addColumn<int>("count");
    // Each side gives parts - 1 points, its ends not counted: three sides by 3 make 9, and the
    // open outline has two sides, so 6.
    QTest::newRow("closed, 4") << true << 4 << true << 9;
    QTest::newRow("open, 4") << false << 4 << true << 6;
    QTest::newRow("closed, 2") << true << 2 << true << 3;
    QTest::newRow("one part") << true << 1 << true << 0;
    QTest::newRow("no markers") << true << 4 << false << 0;
}

void TestPolygonOps::divisionPoints()
{
    QFETCH(bool, closed);
    QFETCH(int, parts);
    QFETCH(bool, markers);
    QFETCH(int, count);

    MainWindow* w = m_fixture.window();
    // Another floor is the active one: the points go to the polygon's.
    CTipoLucRec* active = m_fixture.addFloor();
    w->pnAtt = w->mainHdl.indexOf(active);
    const QPolygonF triangle = P({QPointF(0, 0), QPointF(100, 0), QPointF(0, 100)});
    CTipoSolSpezRec* p = makePolygon(triangle, closed);
    w->gPOF.numPorzioni = parts;
    w->undoStack->beginMacro(QStringLiteral("Porzioni"));
    p->suddividiInPorzioni(markers);
    w->undoStack->endMacro();

    const QList<MyPuntoGraphicItem*> points = liveChildren<MyPuntoGraphicItem>(m_floor);
    QCOMPARE(points.size(), count);
    QVERIFY(liveChildren<MyPuntoGraphicItem>(active).isEmpty());
    if (count == 0)
        return;
    QCOMPARE(w->undoStack->count(), 1);
    const QUndoCommand* macro = w->undoStack->command(0);
    QCOMPARE(macro->childCount(), count);
    // Each at its place on an edge, k / parts of the way along.
    for (MyPuntoGraphicItem* point : points) {
        const QPointF at = point->scenePos();
        bool onEdge = false;
        for (int i = 0; i < triangle.size() && !onEdge; ++i) {
            QLineF e(triangle.at(i), triangle.at((i + 1) % triangle.size()));
            // The last index stands for the closing side, which an open outline lacks; a point on
            // it then counts as misplaced.
            if (!closed && i == triangle.size() - 1)
                break;
            for (int k = 1; k < parts && !onEdge; ++k)
                onEdge = near(at, e.pointAt(qreal(k) / parts), 1e-6);
        }
        QVERIFY2(onEdge, qPrintable(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y())));
    }
    w->undoStack->undo();
    QVERIFY(liveChildren<MyPuntoGraphicItem>(m_floor).isEmpty());
}

// One text centred on the element with the measure of its computation
// kind; a slab measures its surface along the slope where the kind asks
// for surface, its plan where it asks for the footprint.
void TestPolygonOps::measureText_data()
{
    QTest::addColumn<int>("solid");
    QTest::addColumn<QVector<qreal>>("heights");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("unit"); // 0 none, 1 length, 2 area, 3 volume
    QTest::addColumn<double>("value");
    // 100 x 40, the far side raised 30: 50 along the slope.
    const QVector<qreal> flat{0, 0, 0, 0};
    // The far side stands 30 high over a depth of 40, so the slope is sqrt(40 * 40 + 30 * 30) = 50
    // and the surface 100 * 50 = 5000, against 4000 in plan.
    const QVector<qreal> pitch{0, 0, 30, 30};
    const int slab = int(solaio), plain = int(dueDim);
    QTest::newRow("count") << slab << pitch << int(kNumero) << 0 << 0.0;
    QTest::newRow("footprint of a pitch") << slab << pitch << int(kSupImpronta) << 2 << 4000.0;
    QTest::newRow("surface of a pitch") << slab << pitch << int(kNiente) << 2 << 5000.0;
    QTest::newRow("top of a pitch") << slab << pitch << int(kSupSuperiore) << 2 << 5000.0;
    QTest::newRow("two faces of a pitch") << slab << pitch << int(kDueSuperfici) << 2 << 10000.0;
    // Both faces and the sides, 280 round and 20 thick.
    QTest::newRow("whole of a pitch") << slab << pitch << int(kSuperficieTotale) << 2 << 15600.0;
    QTest::newRow("sides of a slab") << slab << flat << int(kSuperficiFianchi) << 2 << 5600.0;
    QTest::newRow("volume of a slab") << slab << flat << int(kVolume) << 3 << 80000.0;
    // The thickness set on the element is not used for a plain polygon: volume and sides come out
    // as 0, but the text is still made. Its whole surface is the two faces, 2 * 4000.
    QTest::newRow("volume of a plain polygon") << plain << flat << int(kVolume) << 3 << 0.0;
    QTest::newRow("sides of a plain polygon") << plain << flat << int(kSuperficiFianchi) << 2 << 0.0;
    QTest::newRow("whole of a plain polygon") << plain << flat << int(kSuperficieTotale) << 2 << 8000.0;
    QTest::newRow("heights of a plain polygon unused")
        << plain << pitch << int(kUnaSuperficie) << 2 << 4000.0;
    QTest::newRow("perimeter") << plain << flat << int(kPerimetro) << 1 << 280.0;
}

void TestPolygonOps::measureText()
{
    QFETCH(int, solid);
    QFETCH(QVector<qreal>, heights);
    QFETCH(int, kind);
    QFETCH(int, unit);
    QFETCH(double, value);
    MainWindow* w = m_fixture.window();
    // The element is turned by 90 degrees, yet its outline on the sheet stays 100 by 40 at (30,
    // 60); neither the measure nor the text's place may depend on the turn.
    CTipoSolSpezRec* p = makePolygon(box(30, 60, 100, 40), true, heights, QTransform().rotate(90));
    p->setTipo3D(tipoSolido(solid));
    p->spessoreSolaio = 20;
    p->setTipoDiComputazione(TipoComputazione(kind));
    const QPolygonF before = p->getScenePolygon();
    const int undo = w->undoStack->count();

    p->convertAttrToText();

    const QList<CTipoTxtRec*> texts = liveChildren<CTipoTxtRec>(m_floor);
    QCOMPARE(texts.size(), unit == 0 ? 0 : 1);
    QCOMPARE(p->getScenePolygon(), before);
    QCOMPARE(w->undoStack->count(), undo);
    if (unit == 0)
        return;
    MyFormatter* f = unit == 1 ? w->FormatLunghezza() : unit == 2 ? w->FormatArea() : w->FormatVolume();
    const QString unitText = unit == 1   ? f->unitaDiMisuraStr()
                             : unit == 2 ? f->unitaDiMisuraStrArea()
                                         : f->unitaDiMisuraStrVolume();
    CTipoTxtRec* text = texts.first();
    QCOMPARE(text->toPlainText(), f->formatReal(value) + QLatin1Char(' ') + unitText);
    QVERIFY(!(text->textInteractionFlags() & Qt::TextEditable));
    QVERIFY(text->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(text->flags() & QGraphicsItem::ItemIsMovable);
    // The centre of the text is compared, not its position, which is merely the origin of its own
    // coordinates.
    const QPointF centre = text->mapToScene(text->boundingRect().center());
    QVERIFY2(near(centre, p->getBox().center(), 1e-6),
             qPrintable(QStringLiteral("%1 %2").arg(centre.x()).arg(centre.y())));
}

// One length text per side, the closing side of a closed outline too, each
// on its side and turned as the element's own side label is.
void TestPolygonOps::lengthTexts_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QTransform>("turn");
    QTest::addColumn<QVector<qreal>>("lengths");
    const QVector<qreal> four{100, 40, 100, 40};
    QTest::newRow("closed") << true << QTransform() << four;
    QTest::newRow("closed, turned") << true << QTransform().rotate(150) << four;
    QTest::newRow("open") << false << QTransform() << four.mid(0, 3);
}

void TestPolygonOps::lengthTexts()
{
    QFETCH(bool, closed);
    QFETCH(QTransform, turn);
    QFETCH(QVector<qreal>, lengths);
    MyFormatter* f = m_fixture.window()->FormatLunghezza();
    QStringList expected;
    for (qreal l : lengths)
        expected << f->formatReal(l) + QLatin1Char(' ') + f->unitaDiMisuraStr();
    // The box is turned here and makePolygon maps it back by the same turn, so the element stores
    // an upright box and the lengths stay 100 and 40.
    const QPolygonF outline = turn.map(box(30, 60, 100, 40));
    CTipoSolSpezRec* p = makePolygon(outline, closed, {}, turn);
    p->setTipoDiComputazione(kLunghezza);
    p->areaPerimetro();
    // The labels serve as a reference for the texts: for the side of the line they stand on and,
    // unturned, for their angle.
    p->addLabels();
    QMap<int, LabelGraphics*> labels;
    for (QGraphicsItem* child : p->childItems()) {
        if (auto* label = qgraphicsitem_cast<LabelGraphics*>(child))
            labels.insert(label->index(), label);
    }

    p->convertAttrToText();

    const QList<CTipoTxtRec*> texts = liveChildren<CTipoTxtRec>(m_floor);
    QStringList got;
    for (CTipoTxtRec* text : texts)
        got << text->toPlainText();
    QCOMPARE(got, expected);
    for (int i = 0; i < texts.size(); ++i) {
        const QLineF side(outline.at(i), outline.at((i + 1) % outline.size()));
        const QPointF mid = side.pointAt(0.5);
        CTipoTxtRec* text = texts.at(i);
        // Labels are numbered from 1 and sides from 0. value() gives a null pointer for a missing
        // index, hence the check.
        LabelGraphics* label = labels.value(i + 1);
        QVERIFY(label);
        // Upright on the floor; unturned, reading as the label of that side.
        const QLineF textAxis = text->sceneTransform().map(QLineF(0, 0, 1, 0));
        // angle() runs from 0 to 360, so readable text lies within 90 degrees of 0 on either side:
        // 0 to 90 or 270 to 360. Texts along upright sides sit right at that limit, and the extra
        // degree keeps rounding from failing them.
        QVERIFY2(textAxis.angle() <= 91 || textAxis.angle() >= 269,
                 qPrintable(QStringLiteral("%1: %2").arg(i).arg(textAxis.angle())));
        if (turn.isIdentity()) {
            const QLineF labelAxis = label->sceneTransform().map(QLineF(0, 0, 1, 0));
            // remainder brings the difference into -180 to 180, so that 359.9999999 counts as
            // almost 0.
            QVERIFY2(std::fabs(std::remainder(textAxis.angleTo(labelAxis), 360)) < 1e-6,
                     qPrintable(
                         QStringLiteral("%1: %2 / %3").arg(i).arg(textAxis.angle()).arg(labelAxis.angle())));
        }
        // Centred on the side, on the label's side of it, just clear of it.
        const QRectF b = text->boundingRect();
        const QPointF centre = text->mapToScene(b.center());
        const QPointF labelCentre = label->mapToScene(label->boundingRect().center());
        const QLineF across(mid, centre);
        // The sign of the cross product tells on which side of the line a point lies. The product
        // of the two is positive only if text and label are on the same side, and 0, a centre on
        // the line, fails.
        const qreal cross = side.dx() * (centre.y() - mid.y()) - side.dy() * (centre.x() - mid.x());
        const qreal labelCross =
            side.dx() * (labelCentre.y() - mid.y()) - side.dy() * (labelCentre.x() - mid.x());
        QVERIFY2(cross * labelCross > 0, qPrintable(QString::number(i)));
        // scale() turns the text's own height into sheet units. A centre half that height away
        // from the middle of the side puts the text's edge just on the line: a height of 20 at
        // scale 0.5 gives a distance of 5.
        const qreal halfHeight = text->scale() * b.height() / 2;
        QVERIFY2(std::fabs(across.length() - halfHeight) < 1e-6,
                 qPrintable(QStringLiteral("%1: %2 / %3").arg(i).arg(across.length()).arg(halfHeight)));
    }
}

VELTOCAD_TEST_MAIN(TestPolygonOps)
#include "tst_ctiposolspezrec_ops.moc"
