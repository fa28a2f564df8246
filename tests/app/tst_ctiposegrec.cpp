/*
 * Exercises the segment item CTipoSegRec inside a real MainWindow, from geometry edits, snapping,
 * cutting and splitting to stream records, selection, painting and the property panel. One window
 * serves the whole run, while init() gives every test its own floor item and an empty undo stack,
 * and cleanup() takes both away again. Most tests build segments with makeSegment(), call one
 * operation and then compare scene coordinates, undo counts or child items. Record tests go
 * through writeRecord() and readRecord(), which have to agree on the stream version. Settings held
 * by the window outlive a test, so the tests that change them mostly put them back by hand.
 */
#include "elements/ctiposegrec.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QSplitter>
#include <QPainterPathStroker>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/labelgraphics.h"
#include "elements/mypuntographicitem.h"
#include "elements/recthandle.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"
#include "modalanswer.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

namespace {

// Compares the two axes separately with a strict limit, so it is a square around b and not a
// circle. Results that went through trigonometry are checked with a wider tolerance than the
// default.
bool near(QPointF a, QPointF b, qreal tol = 1e-6)
{
    return std::fabs(a.x() - b.x()) < tol && std::fabs(a.y() - b.y()) < tol;
}

QByteArray writeRecord(CTipoSegRec& seg)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    // QDataStream encodes Qt types such as QPen by version, so this has to match the version set
    // in readRecord().
    out.setVersion(_DataStream_);
    out << seg;
    return bytes;
}

// Reads a record back and checks that the stream neither failed nor, when whole is true, left
// bytes over. Leftover bytes would mean that the writer and the reader disagree about a field.
// Pass false for a record that is expected to be read only in part. A failed check leaves only
// this helper, though QtTest still marks the running test as failed.
void readRecord(const QByteArray& bytes, CTipoSegRec& seg, bool whole = true)
{
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    in >> seg;
    QCOMPARE(in.status(), QDataStream::Ok);
    if (whole)
        QVERIFY(in.atEnd());
}

} // namespace

// QtTest runs the private slots as tests in the order of declaration, except the three fixture
// slots and the ones ending in _data, which supply the rows for the slot of the same name. A new
// test must therefore be a private slot, and helpers must stay outside that section.
class TestCTipoSegRec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void transforms_data();
    void transforms();
    void parallelOrdersEnds();
    void undoableSettersHonourSuspension();

    void findSnap_data();
    void findSnap();
    void snapOnCameraLine();
    void tracking_data();
    void tracking();
    void attachPoint();

    void cutCrossing();
    void cutParallel();
    void splitIntoPortions();
    void splitIntoPoints_data();
    void splitIntoPoints();
    void lineTypeDashes_data();
    void lineTypeDashes();

    void recordRoundTrip();
    void recordSeries111HasNoOpacity();
    void recordZeroLength();
    void recordKeepsZAndRaisesBound();
    void recordResourcePositions();
    void unknownTerminatorReset();
    void selectionBookkeeping();
    void labelReadsLeftToRight_data();
    void labelReadsLeftToRight();
    void panelFilling();
    void terminatorRows_data();
    void terminatorRows();
    void doubleClickOpensNarrowPanel();
    void haloOnlyForSmallSelections();
    void lengthAsText();
    void boundsIgnoreZoom_data();
    void boundsIgnoreZoom();
    void itemsAfterZoom();
    void pressBesideSegmentPicksIt_data();
    void pressBesideSegmentPicksIt();
    void cleaningTerminators();

private:
    CTipoSegRec* makeSegment(QLineF sceneLine);

    // Shared by all tests. init() resets only the undo stack, gPOG and the view's transform, so a
    // change to another setting is carried into the next test unless the test undoes it.
    MainWindow* m_w = nullptr;
    // Parent of most segments built here, and through Qt's item ownership also their owner:
    // deleting it in cleanup() deletes them, so tests don't delete such segments themselves.
    CTipoLucRec* m_floor = nullptr;
};

void TestCTipoSegRec::initTestCase()
{
    m_w = new MainWindow;
    // The record tests use width indices up to 3. Four appended entries make sure the list has
    // those positions, however many it held before.
    for (int i = 0; i < 4; ++i) {
        auto* t = new CSpessoreLinee(m_w);
        m_w->m_listSpessorePenne.append(t);
    }
}

void TestCTipoSegRec::init()
{
    m_floor = addActiveTestFloor(m_w);
    // Cleared after the floor is added, so the counts the tests compare start from zero.
    m_w->undoStack->clear();
    // The snap tests switch these options on and off; a fresh value keeps one test's choice from
    // reaching the next.
    m_w->gPOG = tipoPOG();
    // The zoom tests leave the view scaled, which would otherwise change pixel distances for later
    // tests.
    m_w->view()->resetTransform();
}

void TestCTipoSegRec::cleanup()
{
    // Goes first because the commands on the stack refer to segments that die with the floor
    // below.
    m_w->undoStack->clear();
    m_w->mainHdl.removeAll(m_floor);
    m_w->scene()->clearSelection();
    m_w->m_list_currentSelection.clear();
    // removeItem() hands the ownership back to the caller, which is why the floor is deleted
    // explicitly afterwards, with its child segments.
    m_w->scene()->removeItem(m_floor);
    m_w->m_garbageCollector.clear();
    delete m_floor;
    m_floor = nullptr;
}

// Builds a segment the way the tests expect it: the local line starts at the origin and the item's
// position carries P1. For (90, 0)-(0, 0) the position is (90, 0) and the local line (0, 0)-(-90,
// 0). The floor is the parent, so the result needs no delete.
CTipoSegRec* TestCTipoSegRec::makeSegment(QLineF sceneLine)
{
    auto* seg = new CTipoSegRec(m_floor, m_w);
    seg->setLine(QLineF(QPointF(), sceneLine.p2() - sceneLine.p1()));
    seg->setPos(sceneLine.p1());
    return seg;
}

// Rows give the operation's name, the start and the expected line in scene coordinates, with y
// pointing down. In the rotation row P1 (10, 0) first becomes (10, 0) again after adding b - a,
// turns to (0, 10) and ends at (10, 10) after adding a; P2 (20, 0) turns to (0, 20) and ends at
// (10, 20).
void TestCTipoSegRec::transforms_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QLineF>("start");
    QTest::addColumn<QLineF>("expected");

    QTest::newRow("trasla") << "trasla" << QLineF(0, 0, 10, 0) << QLineF(5, -3, 15, -3);
    // Mirroring maps x to 2 * 20 - x, so 0 becomes 40 and 10 becomes 30, while y stays. The ends
    // keep their order, leaving P1 on the right.
    QTest::newRow("inverti about x=20") << "invertiX" << QLineF(0, 0, 10, 5) << QLineF(40, 0, 30, 5);
    QTest::newRow("inverti about y=20") << "invertiY" << QLineF(0, 0, 10, 5) << QLineF(0, 40, 10, 35);
    // Only x is scaled: 1 becomes 2 and 3 becomes 6.
    QTest::newRow("deforma x2 about origin") << "deforma" << QLineF(1, 1, 3, 2) << QLineF(2, 1, 6, 2);
    // p' = a + s * R(angle)(p + b - a), with a = (10, 0), b = (10, 0)
    QTest::newRow("rototrasla 90") << "rototrasla" << QLineF(10, 0, 20, 0) << QLineF(10, 10, 10, 20);
    // The amount is the change in total length, shared by both ends: 4 moves each end out by 2, so
    // the length goes from 10 to 14. A negative amount shortens in the same way.
    QTest::newRow("espandi 4") << "espandi" << QLineF(0, 0, 10, 0) << QLineF(-2, 0, 12, 0);
    QTest::newRow("riduci 4") << "riduci" << QLineF(0, 0, 10, 0) << QLineF(2, 0, 8, 0);
    // Sideways means towards negative y for a horizontal segment, which is up on the screen.
    QTest::newRow("parallel sideways") << "parallelo" << QLineF(0, 0, 10, 0) << QLineF(0, -10, 10, -10);
    // The offset of 10 is applied along the segment's own direction, so with a length of 10 the
    // result begins where the start line ended.
    QTest::newRow("parallel along") << "lungo" << QLineF(0, 0, 10, 0) << QLineF(10, 0, 20, 0);
    // Only P2 lies to the right of the vertical line x = 5, so it alone moves by 3 and the segment
    // grows from 10 to 13.
    QTest::newRow("stretch right of x=5") << "stretch" << QLineF(0, 0, 10, 0) << QLineF(0, 0, 13, 0);
}

// The op string picks the call. In all rows the expected line differs from the start line, so a
// name with no branch here fails instead of passing unnoticed.
void TestCTipoSegRec::transforms()
{
    QFETCH(QString, op);
    QFETCH(QLineF, start);
    QFETCH(QLineF, expected);

    CTipoSegRec* seg = makeSegment(start);
    const Ogre::Vector3 v(0, 0, 0);
    if (op == "trasla")
        seg->trasla(5, -3);
    else if (op == "invertiX")
        seg->inverti(QPointF(20, 20), v, true, false);
    else if (op == "invertiY")
        seg->inverti(QPointF(20, 20), v, false, true);
    else if (op == "deforma")
        seg->deforma(QPointF(0, 0), v, 2, 1, 1);
    else if (op == "rototrasla")
        seg->rototrasla(QPointF(10, 0), QPointF(10, 0), 90, 1);
    else if (op == "espandi")
        seg->espandiRiduci(QPointF(4, 0));
    else if (op == "riduci")
        seg->espandiRiduci(QPointF(-4, 0));
    else if (op == "parallelo")
        seg->elaboraParallelo(10, false);
    else if (op == "lungo")
        seg->elaboraParallelo(10, true);
    else if (op == "stretch")
        seg->stretch(QLineF(5, -100, 5, 100), 0, 3);

    // Read in scene coordinates, so it doesn't matter whether an operation changed the item's
    // position, its transform or its local line.
    const QLineF got = seg->getLineaScene();
    QVERIFY2(
        near(got.p1(), expected.p1(), 1e-4) && near(got.p2(), expected.p2(), 1e-4),
        qPrintable(
            QStringLiteral("got (%1,%2)-(%3,%4)").arg(got.x1()).arg(got.y1()).arg(got.x2()).arg(got.y2())));
}

void TestCTipoSegRec::parallelOrdersEnds()
{
    // Drawn right to left, it moves as the left-to-right segment does.
    CTipoSegRec* a = makeSegment(QLineF(0, 0, 10, 0));
    // Same place as a, opposite direction. The shift is upwards for both, and b comes out with its
    // ends swapped: P1 at (0, -10) and P2 at (10, -10).
    CTipoSegRec* b = makeSegment(QLineF(10, 0, 0, 0));
    a->elaboraParallelo(10, false);
    b->elaboraParallelo(10, false);
    QVERIFY(near(b->getLineaScene().p1(), QPointF(0, -10)));
    QVERIFY(near(b->getLineaScene().p2(), QPointF(10, -10)));
    // One command per call, even though both ends change.
    QCOMPARE(m_w->undoStack->count(), 2);
    // Undo takes back b's edit, the latest one, and must restore the drawn direction as well: P1
    // returns to (10, 0), not to the left end.
    m_w->undoStack->undo();
    QVERIFY(near(b->getP1Scene(), QPointF(10, 0)));
}

// The twin gets the same edits with the history running and serves as the reference, so the
// expected coordinates need not be worked out by hand. The stack is then cleared, and whatever is
// counted later comes from seg.
void TestCTipoSegRec::undoableSettersHonourSuspension()
{
    // Suspended, the edits still apply: only the history is left out.
    CTipoSegRec* twin = makeSegment(QLineF(0, 0, 10, 0));
    twin->setP2Scene(QPointF(50, 50));
    twin->elaboraParallelo(10, false);
    m_w->undoStack->clear();
    CTipoSegRec* seg = makeSegment(QLineF(0, 0, 10, 0));
    // Lowered beforehand so that the flag found raised later can only come from the suspended
    // edits.
    m_w->setWindowModified(false);
    m_w->setSospendiUndoRedo(true);
    seg->setP2Scene(QPointF(50, 50));
    seg->elaboraParallelo(10, false);
    m_w->setSospendiUndoRedo(false);
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(near(seg->getP1Scene(), twin->getP1Scene()));
    QVERIFY(near(seg->getP2Scene(), twin->getP2Scene()));
    QVERIFY(m_w->isWindowModified());

    // The parallel move shifted P2 away from (50, 50), so setting it again is a real change. With
    // the suspension lifted it makes exactly one command.
    seg->setP2Scene(QPointF(50, 50));
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->text(0), QStringLiteral("Modifica linea"));
    QVERIFY(near(seg->getP2Scene(), QPointF(50, 50)));
}

// All rows are tested with a tolerance of 5. Where no snap is expected, the snapped column repeats
// the cursor, which shows that the point is left alone.
void TestCTipoSegRec::findSnap_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<bool>("optionsOn");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("snapped");

    QTest::newRow("near P1") << QLineF(0, 0, 100, 0) << QPointF(1, 1) << true << true << int(kEstremo1)
                             << QPointF(0, 0);
    QTest::newRow("near P2") << QLineF(0, 0, 100, 0) << QPointF(99, -1) << true << true << int(kEstremo2)
                             << QPointF(100, 0);
    // Both ends are 1 away from the cursor, and the cursor lies exactly on the midpoint, yet P2 is
    // the expected answer. The row fixes the order of precedence for segments shorter than the
    // tolerance.
    QTest::newRow("short segment gives P2")
        << QLineF(0, 0, 2, 0) << QPointF(1, 0) << true << true << int(kEstremo2) << QPointF(2, 0);
    // The cursor is about 2.2 from the midpoint and also 2 from the axis; the midpoint wins over
    // the axis.
    QTest::newRow("midpoint") << QLineF(0, 0, 100, 0) << QPointF(51, 2) << true << true << int(kBaricentro)
                              << QPointF(50, 0);
    // Ends and midpoint are out of reach here, so the answer is the foot of the perpendicular:
    // (30, 4) drops to (30, 0).
    QTest::newRow("axis") << QLineF(0, 0, 100, 0) << QPointF(30, 4) << true << true << int(kAsse)
                          << QPointF(30, 0);
    QTest::newRow("outside pick band")
        << QLineF(0, 0, 100, 0) << QPointF(30, 20) << true << false << int(kNulla) << QPointF(30, 20);
    // The cursor is only 1 away from the axis, well within the tolerance, so the refusal comes
    // from the options.
    QTest::newRow("options off") << QLineF(0, 0, 100, 0) << QPointF(30, 1) << false << false << int(kNulla)
                                 << QPointF(30, 1);
}

void TestCTipoSegRec::findSnap()
{
    QFETCH(QLineF, line);
    QFETCH(QPointF, cursor);
    QFETCH(bool, optionsOn);
    QFETCH(bool, answer);
    QFETCH(int, kind);
    QFETCH(QPointF, snapped);

    CTipoSegRec* seg = makeSegment(line);
    // The four options go on or off together; the rows don't cover mixed settings.
    m_w->gPOG.aggancioOrtogonale = optionsOn;
    m_w->gPOG.aggancioVertici = optionsOn;
    m_w->gPOG.aggancioBaricentro = optionsOn;
    m_w->gPOG.aggancioAsse = optionsOn;
    TipoSelezione got = kNulla;
    // Starts as the cursor because findSnap() writes its result here only if it finds one.
    QPointF p = cursor;
    QCOMPARE(seg->findSnap(got, cursor, p, 5), answer);
    QCOMPARE(int(got), kind);
    QVERIFY(near(p, snapped));
}

void TestCTipoSegRec::snapOnCameraLine()
{
    // The camera's lines are children of the camera and offer no snap.
    struct CameraLike : public QGraphicsRectItem
    {
        using QGraphicsRectItem::QGraphicsRectItem;
        // The type code alone marks this rectangle as a camera.
        int type() const override { return QGraphicsItem::UserType + TYPE_CAMERA; }
    };
    // A child of the floor, so the camera and its line are deleted with it in cleanup().
    auto* cam = new CameraLike(m_floor);
    auto* line = new CTipoSegRec(QLineF(0, 0, 100, 0), cam, m_w);
    TipoSelezione kind = kNulla;
    QPointF p(1, 0);
    QVERIFY(!line->findSnap(kind, p, p, 5));
}

// The limit for following a segment's direction lies somewhere between these two angles.
void TestCTipoSegRec::tracking_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<bool>("answer");

    QTest::newRow("3 degrees") << 3.0 << true;
    QTest::newRow("6 degrees") << 6.0 << false;
}

void TestCTipoSegRec::tracking()
{
    QFETCH(double, degrees);
    QFETCH(bool, answer);

    CTipoSegRec* seg = makeSegment(QLineF(0, 0, 100, 0));
    // The segment is horizontal, so orthogonal tracking would lead along the same line. With it
    // off, an answer has to come from the segment itself.
    m_w->gPOG.tracciamentoOrtogonale = false;
    const QPointF start(100, 0);
    const qreal r = 50;
    const qreal a = degrees * M_PI / 180;
    // Traced onwards from P2, slightly off the segment's direction (y down).
    QPointF p(start.x() + r * std::cos(a), start.y() - r * std::sin(a));
    TipoSelezione kind = kNulla;
    QCOMPARE(seg->findFromSnap(kind, start, p, 5), answer);
    if (answer) {
        QCOMPARE(int(kind), int(kAsseTrac));
        // The distance from the start is kept, not the projection: dropping the cursor at 3
        // degrees onto the axis would give x of about 149.93, outside this tolerance, while 150 is
        // the start plus the full 50.
        QVERIFY(near(p, QPointF(150, 0), 1e-3));
    }
}

void TestCTipoSegRec::attachPoint()
{
    CTipoSegRec* seg = makeSegment(QLineF(0, 10, 100, 10));
    QPointF out;
    // The two points only give a direction. They stop at y = -40, well short of the segment, and
    // the line through them is prolonged to meet it at (50, 10).
    QVERIFY(seg->findAttachPoint(QPointF(50, -50), QPointF(50, -40), out));
    QVERIFY(near(out, QPointF(50, 10)));
    // A line parallel to the segment has no meeting point, so the answer is false.
    QVERIFY(!seg->findAttachPoint(QPointF(0, 0), QPointF(10, 0), out));
}

// Cuts a segment with a line that crosses it at x = 40 and shares the pieces between two parents.
// The original isn't destroyed, only marked deleted and hidden, so that undo can bring it back.
void TestCTipoSegRec::cutCrossing()
{
    CTipoSegRec* seg = makeSegment(QLineF(0, 0, 100, 0));
    // Set on P2 so that the test can tell which piece inherits it: the one that keeps the old P2.
    seg->setTerminatore2(triangolo);
    // A second parent beside the floor. cleanup() doesn't know about it, so this test has to
    // remove and delete it.
    auto* other = new CTipoLucRec;
    other->setMyDocument(m_w);
    m_w->scene()->addItem(other);
    const int before = m_floor->childItems().size();
    QVERIFY(seg->Taglia(m_floor, other, QLineF(40, -50, 40, 50)));
    // Two pieces added and one segment deleted make three commands.
    QCOMPARE(m_w->undoStack->count(), 3);
    QVERIFY(seg->deleted());
    QVERIFY(!seg->isVisible());

    CTipoSegRec* onA = nullptr;
    CTipoSegRec* onB = nullptr;
    // Each piece is told by its parent. The original is skipped, since it is still a child of the
    // floor.
    for (QGraphicsItem* c : m_floor->childItems())
        if (c != seg && c->type() == QGraphicsItem::UserType + TYPE_SEGMENTI)
            onA = static_cast<CTipoSegRec*>(c);
    for (QGraphicsItem* c : other->childItems())
        if (c->type() == QGraphicsItem::UserType + TYPE_SEGMENTI)
            onB = static_cast<CTipoSegRec*>(c);
    QVERIFY(onA && onB);
    // Only one more child, as the original still counts among them and the other piece went to the
    // second parent.
    QCOMPARE(m_floor->childItems().size(), before + 1);
    // Seen y-up, P1 (0, 0) lies left of (40,-50)->(40,50): the first piece
    // goes to the second parent.
    const bool p1Right = false;
    CTipoSegRec* first = p1Right ? onA : onB;
    CTipoSegRec* second = p1Right ? onB : onA;
    QVERIFY(near(first->getP1Scene(), QPointF(0, 0)));
    QVERIFY(near(first->getP2Scene(), QPointF(40, 0)));
    QVERIFY(near(second->getP1Scene(), QPointF(40, 0)));
    QVERIFY(near(second->getP2Scene(), QPointF(100, 0)));
    QCOMPARE(second->getTerminatore2(), triangolo);
    QVERIFY(first->isSelected() && second->isSelected());

    // The cut isn't grouped into one step, so three undos are needed to get back to the uncut
    // segment. The pieces stay allocated and are marked deleted in turn.
    m_w->undoStack->undo();
    m_w->undoStack->undo();
    m_w->undoStack->undo();
    QVERIFY(!seg->deleted());
    QVERIFY(seg->isVisible());
    QVERIFY(onA->deleted() && onB->deleted());
    // The stack must be emptied before the second parent is deleted, because its commands refer to
    // the piece that is deleted with it.
    m_w->undoStack->clear();
    m_w->scene()->clearSelection();
    m_w->scene()->removeItem(other);
    delete other;
}

// A cut line that never meets the segment is refused before anything changes: no command is
// recorded and the segment stays. The same floor is passed as both parents.
void TestCTipoSegRec::cutParallel()
{
    CTipoSegRec* seg = makeSegment(QLineF(0, 0, 100, 0));
    QVERIFY(!seg->Taglia(m_floor, m_floor, QLineF(0, 10, 100, 10)));
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!seg->deleted());
}

void TestCTipoSegRec::splitIntoPortions()
{
    // Drawn from right to left. The expected starts 0, 30 and 60 show that the pieces run left to
    // right; pieces keeping the drawn direction would start at 30, 60 and 90.
    CTipoSegRec* seg = makeSegment(QLineF(90, 0, 0, 0));
    QPen pen(Qt::blue);
    pen.setWidthF(2);
    seg->setPen(pen);
    // Held by the window and not reset in init(), so the last line sets it back to 2.
    m_w->gPOF.numPorzioni = 3;
    // As in selection mode with the line filter on.
    m_w->selezionaTutto = true;
    seg->suddividiInPorzioni(false);
    m_w->selezionaTutto = false;
    // Two end changes and one addition per piece, then the deletion.
    QCOMPARE(m_w->undoStack->count(), 10);
    QVERIFY(seg->deleted());
    QList<CTipoSegRec*> pieces;
    for (QGraphicsItem* c : m_floor->childItems())
        if (c != seg && c->type() == QGraphicsItem::UserType + TYPE_SEGMENTI)
            pieces.append(static_cast<CTipoSegRec*>(c));
    QCOMPARE(pieces.size(), 3);
    QList<qreal> starts;
    for (CTipoSegRec* piece : pieces) {
        QVERIFY(piece->isSelected());
        QCOMPARE(piece->pen().color(), QColor(Qt::blue));
        QVERIFY(qFuzzyCompare(piece->getLineaScene().length(), 30.0));
        starts.append(piece->getP1Scene().x());
    }
    // Sorted because the order of the floor's children isn't part of what is checked.
    std::sort(starts.begin(), starts.end());
    QCOMPARE(starts, QList<qreal>({0, 30, 60}));
    m_w->gPOF.numPorzioni = 2;
}

// A division into n portions has n - 1 inner points. The segment is 80 long, so 4 portions give
// points at 20, 40 and 60, 2 give only 40, and 1 gives none.
void TestCTipoSegRec::splitIntoPoints_data()
{
    QTest::addColumn<int>("portions");
    QTest::addColumn<QList<qreal>>("xs");
    QTest::newRow("4 portions") << 4 << QList<qreal>{20, 40, 60};
    QTest::newRow("2 portions") << 2 << QList<qreal>{40};
    QTest::newRow("1 portion") << 1 << QList<qreal>{};
}

// Points at the inner division points, each recorded once, by the scene's
// add; the segment stays, and so does the point tool's kind.
void TestCTipoSegRec::splitIntoPoints()
{
    QFETCH(int, portions);
    QFETCH(QList<qreal>, xs);
    CTipoSegRec* seg = makeSegment(QLineF(80, 10, 0, 10));
    m_w->gPOF.numPorzioni = portions;
    // Points go to the overlay layer and not to the floor, and that layer lives on between tests.
    // The snapshot separates the new points from older ones.
    const QList<QGraphicsItem*> before = m_w->overlayLayer->childItems();
    const MarkerType kind = m_w->defaultPunto()->markerType();
    seg->suddividiInPorzioni(true);
    QCOMPARE(m_w->defaultPunto()->markerType(), kind);
    m_w->gPOF.numPorzioni = 2;
    QList<qreal> found;
    for (QGraphicsItem* c : m_w->overlayLayer->childItems()) {
        if (before.contains(c) || c->type() != QGraphicsItem::UserType + TYPE_PUNTO)
            continue;
        auto* point = static_cast<MyPuntoGraphicItem*>(c);
        QCOMPARE(point->markerType(), attacco);
        QCOMPARE(point->scenePos().y(), 10.0);
        found.append(point->scenePos().x());
    }
    std::sort(found.begin(), found.end());
    QCOMPARE(found, xs);
    // One command per point, and so none at all for a single portion.
    QCOMPARE(m_w->undoStack->count(), xs.size());
    QVERIFY(!seg->deleted());
    // Undo takes every point away again.
    while (m_w->undoStack->canUndo())
        m_w->undoStack->undo();
    // An undone point may remain a child of the layer, so the check looks at its visibility and
    // not at its absence.
    for (QGraphicsItem* c : m_w->overlayLayer->childItems()) {
        if (!before.contains(c) && c->type() == QGraphicsItem::UserType + TYPE_PUNTO)
            QVERIFY(!c->isVisible());
    }
}

// The test installs a table of two line types, index 0 without dashes and index 1 with them. The
// last two rows fall just outside it, at -1 and at 2, and must leave the pen and the index
// untouched.
void TestCTipoSegRec::lineTypeDashes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("solid");
    QTest::newRow("dashed, width 0") << 1 << 0.0 << true << false;
    QTest::newRow("dashed, width 2") << 1 << 2.0 << true << false;
    QTest::newRow("no dashes") << 0 << 1.0 << true << true;
    QTest::newRow("negative") << -1 << 1.0 << false << false;
    QTest::newRow("past the table") << 2 << 1.0 << false << false;
}

void TestCTipoSegRec::lineTypeDashes()
{
    QFETCH(int, index);
    QFETCH(qreal, width);
    QFETCH(bool, applied);
    QFETCH(bool, solid);
    // The table is replaced by pointers to two local objects. It has to be put back before this
    // function returns, which is why that happens ahead of the checks and their early exits.
    const QVector<CTipoLinea*> saved = m_w->m_listTipoLinea;
    CTipoLinea plain;
    CTipoLinea dashed;
    *dashed.dashPattern() = {10, 5};
    m_w->m_listTipoLinea = {&plain, &dashed};

    CTipoSegRec* seg = makeSegment(QLineF(0, 0, 50, 0));
    QPen pen = seg->pen();
    pen.setWidthF(width);
    // A dotted pen is neither solid nor custom dashed, so it reveals both a call that did nothing
    // and a call that changed the style.
    pen.setStyle(Qt::DotLine);
    seg->setPen(pen);
    seg->setTipoLineaIndex(0);
    seg->setTratteggio(index);
    m_w->m_listTipoLinea = saved;

    if (!applied) {
        QCOMPARE(seg->pen().style(), Qt::DotLine);
        QCOMPARE(seg->tipoLineaIndex(), 0);
        return;
    }
    QCOMPARE(seg->tipoLineaIndex(), index);
    if (solid) {
        QCOMPARE(seg->pen().style(), Qt::SolidLine);
        return;
    }
    QCOMPARE(seg->pen().style(), Qt::CustomDashLine);
    // Qt measures dash patterns in multiples of the pen width, so the length in pixels is divided
    // by the width. At width 2 the dashes 10 and 5 become 5 and 2.5 times getPixelCm(). A width of
    // 0 can't be a divisor, so there the factor is getPixelCm() alone.
    const qreal factor = width == 0 ? m_w->getPixelCm() : m_w->getPixelCm() / width;
    const QVector<qreal> dashes = seg->pen().dashPattern();
    QCOMPARE(dashes.size(), 2);
    QVERIFY(qFuzzyCompare(dashes.at(0), 10 * factor));
    QVERIFY(qFuzzyCompare(dashes.at(1), 5 * factor));
}

// Sets the fields to values that mostly differ from one another, so that two fields swapped
// between writing and reading show up. The segments have no parent and are on the stack, because
// nothing here needs a scene.
void TestCTipoSegRec::recordRoundTrip()
{
    CTipoSegRec seg(nullptr, m_w);
    seg.setLine(QLineF(1, 2, 30, -40));
    QPen pen(QColor(10, 20, 30), 3);
    pen.setStyle(Qt::DashLine);
    seg.setPen(pen);
    seg.setPos(5, 6);
    seg.setTransform(QTransform().rotate(30));
    seg.setQuotaSegP1(11);
    seg.setQuotaSegP2(12);
    seg.setExtraPoint(QPointF(7, 8));
    seg.setExtraValue(-9);
    seg.setPenSpessore(3);
    seg.setZ1(101);
    seg.setZ2(102);
    seg.setTerminatore1(freccie);
    seg.setTerminatore2(puntino);
    seg.setTerminatoreSize(22);
    seg.setOpacity(0.5);
    seg.setInvisibileInStampa(true);
    seg.setCodice(QStringLiteral("S-1"));
    const QByteArray bytes = writeRecord(seg);

    CTipoSegRec back(nullptr, m_w);
    readRecord(bytes, back);
    QCOMPARE(back.line(), seg.line());
    QCOMPARE(back.pen().color(), pen.color());
    QCOMPARE(back.pen().style(), seg.pen().style());
    QCOMPARE(back.pen().dashPattern(), seg.pen().dashPattern());
    // The pen given above has a width of 3 and isn't cosmetic; the one read back is.
    QVERIFY(back.pen().isCosmetic());
    QCOMPARE(back.pos(), QPointF(5, 6));
    QCOMPARE(back.transform(), seg.transform());
    QCOMPARE(back.getQuotaSegP1(), 11.0);
    QCOMPARE(back.getQuotaSegP2(), 12.0);
    QCOMPARE(back.getExtraPoint(), QPointF(7, 8));
    QCOMPARE(back.getExtraValue(), -9);
    QCOMPARE(back.spessore(), 3);
    QCOMPARE(back.z1(), 101.0);
    QCOMPARE(back.z2(), 102.0);
    QCOMPARE(back.getTerminatore1(), freccie);
    QCOMPARE(back.getTerminatore2(), puntino);
    QCOMPARE(back.terminatoreSize(), 22.0);
    QCOMPARE(back.opacity(), 0.5);
    QVERIFY(back.invisibileInStamoa());
    QCOMPARE(back.codice(), QStringLiteral("S-1"));
}

// Builds an older record by cutting the opacity out of a current one. The field counts as absent,
// so the segment read back must keep its own opacity of 1.0 and not take 0.3 from the full record.
void TestCTipoSegRec::recordSeries111HasNoOpacity()
{
    CTipoSegRec seg(nullptr, m_w);
    seg.setLine(QLineF(0, 0, 10, 0));
    seg.setOpacity(0.3);
    const QByteArray full = writeRecord(seg);

    // A series-111 record has no opacity field: rebuild one without it.
    CTipoSegRec probe(nullptr, m_w);
    probe.setLine(QLineF(0, 0, 10, 0));
    QByteArray head;
    {
        QBuffer b(&head);
        b.open(QIODevice::WriteOnly);
        QDataStream out(&b);
        out.setVersion(_DataStream_);
        // These fields repeat, in order and type, what the segment writes ahead of its opacity.
        // Only the total size matters for the cut, but the values are read back too, so a field
        // added before the opacity has to be added here as well.
        out << probe.line() << probe.pen() << probe.pos() << probe.transform() << 0.0 << 0.0 << QPointF()
            << qint32(0) << qint32(0) << qint32(1) << 0.0 << 0.0 << qint32(nessuno) << qint32(nessuno) << 15.0
            << 0.0;
    }
    // Skips the head's length and then one double, the opacity, so the tail begins at the field
    // after it.
    const QByteArray tail = full.mid(head.size() + int(sizeof(double)));
    // The reader picks its layout by the window's file version, so this must be set before reading
    // and put back afterwards, or later record tests would read with the old layout.
    m_w->setFileVersion(111);
    CTipoSegRec back(nullptr, m_w);
    // The newer common record is left partly unread by the old series.
    readRecord(head + tail, back, false);
    m_w->setFileVersion(serieDocumento);
    QCOMPARE(back.opacity(), 1.0);
}

// A segment whose ends coincide doesn't come back as it was: reading moves P2 by 0.01 on both
// axes, from (3, 4) to (3.01, 4.01), and leaves P1 in place.
void TestCTipoSegRec::recordZeroLength()
{
    CTipoSegRec seg(nullptr, m_w);
    seg.setLine(QLineF(3, 4, 3, 4));
    CTipoSegRec back(nullptr, m_w);
    readRecord(writeRecord(seg), back);
    QCOMPARE(back.line().p1(), QPointF(3, 4));
    QVERIFY(near(back.line().p2(), QPointF(3.01, 4.01), 1e-12));
}

void TestCTipoSegRec::recordKeepsZAndRaisesBound()
{
    CTipoSegRec seg(nullptr, m_w);
    seg.setLine(QLineF(0, 0, 10, 0));
    // Higher than the scene's current bound, so that reading the record has to raise it.
    seg.setZValue(m_w->scene()->zValueMassimo() + 50);
    const qreal stored = seg.zValue();
    const QByteArray bytes = writeRecord(seg);

    // Created under the floor, unlike the segment written, because it must belong to the scene
    // whose bound is checked.
    auto* back = new CTipoSegRec(m_floor, m_w);
    readRecord(bytes, *back);
    QCOMPARE(back->zValue(), stored);
    QVERIFY(m_w->scene()->zValueMassimo() >= stored);

    // A lower stored value stays lower and leaves the bound alone.
    const qreal bound = m_w->scene()->zValueMassimo();
    seg.setZValue(1);
    auto* low = new CTipoSegRec(m_floor, m_w);
    readRecord(writeRecord(seg), *low);
    QCOMPARE(low->zValue(), 1.0);
    QCOMPARE(m_w->scene()->zValueMassimo(), bound);
}

// In this mode line type and width travel as positions in the window's two index lists, not as
// plain indices. An index missing from its list can't be expressed, and the reader then keeps the
// values it already had: type 2 isn't in {5} and width 3 isn't in {0}, so 4 and 1 remain.
void TestCTipoSegRec::recordResourcePositions()
{
    CTipoSegRec seg(nullptr, m_w);
    seg.setLine(QLineF(0, 0, 10, 0));
    seg.setPenSpessore(3);
    seg.setTipoLineaIndex(2);
    m_w->salvaApriOggetto = true;
    m_w->indiceTipiLinea = {5};
    m_w->indiceSpessori = {0};
    const QByteArray bytes = writeRecord(seg);

    CTipoSegRec back(nullptr, m_w);
    back.setPenSpessore(1);
    back.setTipoLineaIndex(4);
    readRecord(bytes, back);
    QCOMPARE(back.tipoLineaIndex(), 4);
    QCOMPARE(back.spessore(), 1);

    // Type 2 is at position 1 and width 3 at position 0. Reading looks the same positions up in
    // other lists, {7, 1} and {2}, and so ends with type 1 and width 2.
    m_w->indiceTipiLinea = {5, 2};
    m_w->indiceSpessori = {3};
    const QByteArray mapped = writeRecord(seg);
    m_w->indiceTipiLinea = {7, 1};
    m_w->indiceSpessori = {2};
    readRecord(mapped, back);
    QCOMPARE(back.tipoLineaIndex(), 1);
    QCOMPARE(back.spessore(), 2);
    // The mode changes the meaning of all later records, so it has to be off again before the next
    // test.
    m_w->salvaApriOggetto = false;
    m_w->indiceTipiLinea.clear();
    m_w->indiceSpessori.clear();
}

// quotasolaio is a terminator that a segment end doesn't draw. addMarkers() resets it to nessuno
// and makes no marker for it, which leaves just the one for the filled arrows at P2.
void TestCTipoSegRec::unknownTerminatorReset()
{
    auto* seg = makeSegment(QLineF(0, 0, 50, 0));
    seg->setTerminatore1(quotasolaio);
    seg->setTerminatore2(frecciepiene);
    seg->addMarkers();
    QCOMPARE(seg->getTerminatore1(), nessuno);
    int markers = 0;
    for (QGraphicsItem* c : seg->childItems())
        markers += c->type() == QGraphicsItem::UserType + TYPE_MARKER;
    QCOMPARE(markers, 1);
}

void TestCTipoSegRec::selectionBookkeeping()
{
    auto* a = makeSegment(QLineF(0, 0, 50, 0));
    auto* b = makeSegment(QLineF(0, 10, 50, 10));
    a->setFlag(QGraphicsItem::ItemIsSelectable);
    b->setFlag(QGraphicsItem::ItemIsSelectable);
    // While drawing, with selection of everything switched off, the item refuses to become
    // selected.
    m_w->selezionaTutto = false;
    m_w->modoDisegno = true;
    a->setSelected(true);
    QVERIFY(!a->isSelected());

    m_w->selezionaTutto = true;
    // Taken before the selection, because selecting raises the item by 1000000 to bring it to the
    // front and deselecting has to give back exactly this value.
    const qreal z = a->zValue();
    a->setSelected(true);
    QCOMPARE(m_w->m_statoSelezione, kSegmento);
    b->setSelected(true);
    // A second item makes the state mixed, even though both are segments.
    QCOMPARE(m_w->m_statoSelezione, kMista);
    QCOMPARE(a->zValue(), z + 1000000);
    a->setSelected(false);
    b->setSelected(false);
    QCOMPARE(m_w->m_statoSelezione, kNessuna);
    QCOMPARE(a->zValue(), z);
    QVERIFY(m_w->m_list_currentSelection.isEmpty());
    m_w->selezionaTutto = false;
}

// Angles are in degrees with y down, so a line going up the screen reads at -90. The segment at
// 180 expects 0, not 180: its text must not stand upside down.
void TestCTipoSegRec::labelReadsLeftToRight_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<qreal>("rotation");

    QTest::newRow("angle 0") << QLineF(0, 0, 100, 0) << 0.0;
    QTest::newRow("angle 180") << QLineF(100, 0, 0, 0) << 0.0;
    QTest::newRow("angle 90") << QLineF(0, 0, 0, -100) << -90.0;
    QTest::newRow("angle 270") << QLineF(0, -100, 0, 0) << 90.0;
}

void TestCTipoSegRec::labelReadsLeftToRight()
{
    QFETCH(QLineF, line);
    QFETCH(qreal, rotation);

    // Uses the constructor that takes the line directly, so the item stays at the origin and its
    // local coordinates equal those of the row.
    auto* seg = new CTipoSegRec(line, m_floor, m_w);
    seg->addLabels();
    QVERIFY(seg->haEtichetta());
    const QTransform t = seg->trasformaEtichetta();
    // Recovers the rotation from the matrix: for a pure rotation m11 is the cosine and m12 the
    // sine of the angle.
    const qreal got = std::atan2(t.m12(), t.m11()) * 180 / M_PI;
    QVERIFY2(std::fabs(got - rotation) < 1e-6, qPrintable(QString::number(got)));
    // Above the midpoint: the label's bottom centre sits on it.
    const QSizeF r = LabelGraphics::misura(m_w, seg->testoEtichetta());
    const QPointF bottomCentre = t.map(QPointF(r.width() / 2, r.height()));
    QVERIFY(near(bottomCentre, (line.p1() + line.p2()) / 2, 1e-6));
    QVERIFY(seg->testoEtichetta().contains(QLatin1Char('1')));
    // Painted by the segment: no text item stands for it.
    const QList<QGraphicsItem*> children = seg->childItems();
    QVERIFY(std::none_of(children.cbegin(), children.cend(),
                         [](QGraphicsItem* c) { return qgraphicsitem_cast<LabelGraphics*>(c) != nullptr; }));
}

// Fills the panel for the three cases it tells apart: several segments selected, one selected, and
// none, when it shows the default segment.
void TestCTipoSegRec::panelFilling()
{
    Ui::MainWindow* ui = m_w->ui;
    m_w->selezionaTutto = true;
    auto* a = makeSegment(QLineF(0, 0, 100, 0));
    auto* b = makeSegment(QLineF(0, 10, 0, 60));
    a->setFlag(QGraphicsItem::ItemIsSelectable);
    b->setFlag(QGraphicsItem::ItemIsSelectable);
    a->setSelected(true);
    b->setSelected(true);
    // Leftover text, so that the empty field afterwards proves that it was cleared.
    ui->lineEdit_lunghezzasegmento->setText(QStringLiteral("x"));
    m_w->riempiPannello(kSegmentiPanel);
    QCOMPARE(ui->tiposelezione_seg->text(), m_w->stSelezione);
    QVERIFY(ui->lineEdit_lunghezzasegmento->text().isEmpty());
    QVERIFY(!ui->lineEdit_lunghezzasegmento->isEnabled());
    QVERIFY(!ui->lineEdit_angolosegmento->isEnabled());
    QCOMPARE(ui->dial_Rotazione->value(), 270);

    b->setSelected(false);
    // The rotation is put into the item's transform and not into its line. Filling the panel must
    // move it into the line, so P2 goes from (100, 0) to (0, -100) and the angle shown is 90.
    a->setTransform(QTransform().rotate(-90));
    a->setTerminatore1(frecciepiene);
    a->setTerminatore2(cerchio);
    QVERIFY(m_w->coloriPreferiti.size() >= 4);
    QPen pen = a->pen();
    pen.setColor(m_w->coloriPreferiti.at(3));
    a->setPen(pen);
    // Set away from row 3 before the spy is attached, so that filling the panel really changes the
    // row.
    ui->colori->setCurrentIndex(0);
    QSignalSpy favourite(ui->colori, QOverload<int>::of(&QComboBox::currentIndexChanged));
    QSignalSpy end1(ui->comboBox_terminatore1, QOverload<int>::of(&QComboBox::currentIndexChanged));
    m_w->riempiPannello(kSegmentiPanel);
    QCOMPARE(ui->comboBox_terminatore1->currentIndex(), 2);
    QCOMPARE(ui->comboBox_terminatore2->currentIndex(), 5);
    QCOMPARE(ui->colori->currentIndex(), 3);
    // Both rows changed, yet neither combo box may signal it: filling the panel must not look like
    // a choice made by the user.
    QCOMPARE(favourite.count() + end1.count(), 0);
    QCOMPARE(ui->tiposelezione_seg->text(), m_w->stSingolo);
    QVERIFY(ui->lineEdit_lunghezzasegmento->isEnabled());
    // The rotation is baked into the line.
    QVERIFY(a->transform().isIdentity());
    QVERIFY(near(a->getP2Scene(), QPointF(0, -100), 1e-9));
    QCOMPARE(ui->lineEdit_lunghezzasegmento->text(), m_w->FormatLunghezza()->formatReal(100));
    QCOMPARE(ui->lineEditAngoloRotazione->text(), m_w->FormatAngle()->formatReal(90));

    a->setSelected(false);
    // With the selection empty the rows come from these default values, nessuno at row 0 and
    // trattino at row 3.
    m_w->defaultSegment()->setTerminatore1(nessuno);
    m_w->defaultSegment()->setTerminatore2(trattino);
    m_w->riempiPannello(kSegmentiPanel);
    QCOMPARE(ui->comboBox_terminatore1->currentIndex(), 0);
    QCOMPARE(ui->comboBox_terminatore2->currentIndex(), 3);
    QCOMPARE(ui->tiposelezione_seg->text(), QStringLiteral("predefinito"));
    QVERIFY(!ui->lineEdit_lunghezzasegmento->isEnabled());
    m_w->selezionaTutto = false;
}

void TestCTipoSegRec::terminatorRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::newRow("none") << int(nessuno) << 0;
    QTest::newRow("arrows") << int(freccie) << 1;
    QTest::newRow("filled arrows") << int(frecciepiene) << 2;
    QTest::newRow("tick") << int(trattino) << 3;
    QTest::newRow("square") << int(quadrato) << 4;
    QTest::newRow("circle") << int(cerchio) << 5;
    // A valid terminator the combo boxes do not list.
    QTest::newRow("cross") << int(croce) << 0;
    QTest::newRow("asterisk") << int(asterisco) << 0;
    QTest::newRow("slab level") << int(quotasolaio) << 0;
}

// Row 0 stands for no listed terminator and has no kind to look up. For the others the kind is
// kept one place lower, so row 2 is compared with the data of item 1.
void TestCTipoSegRec::terminatorRows()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QCOMPARE(utility::getIndexFromterminator(MarkerType(kind)), row);
    // The row shows the kind the combo box keeps for it.
    if (row > 0)
        QCOMPARE(m_w->ui->comboBox_terminatore1->itemData(row - 1, Qt::UserRole).toInt(), kind);
}

void TestCTipoSegRec::doubleClickOpensNarrowPanel()
{
    CTipoSegRec* seg = makeSegment(QLineF(0, 0, 100, 0));
    QSplitter* splitter = m_w->ui->splitter;
    const QList<int> saved = splitter->sizes();
    // The panel may be on either side of the splitter, so its index is worked out and the other
    // pane is 1 - panel.
    const int panel = m_w->posizionePannelloElementi == 0 ? 0 : 1;
    QList<int> squeezed = saved;
    // The width taken from the panel goes to the other pane, so the total is unchanged. With sizes
    // 250 and 750 and the panel first, they become 60 and 940.
    squeezed[1 - panel] += squeezed.at(panel) - 60;
    squeezed[panel] = 60;
    splitter->setSizes(squeezed);
    // The splitter may correct the sizes asked for, so the test first makes sure the panel really
    // is narrow.
    QVERIFY(splitter->sizes().at(panel) < 120);
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseDoubleClick);
    event.setButton(Qt::LeftButton);
    event.setButtons(Qt::LeftButton);
    // Sent straight to the item, so no view position or hit test is involved.
    m_w->scene()->sendEvent(seg, &event);
    QCOMPARE(splitter->sizes().at(panel), 220);
    QVERIFY(!m_w->selezionaTutto);
    splitter->setSizes(saved);
}

// Paints the segment by hand and inspects two pixels, one on the line and one 4 pixels above it,
// where only the halo reaches. With one entry in the selection list the halo is there and the line
// stays black; with ten there is no halo and the line itself changes colour.
void TestCTipoSegRec::haloOnlyForSmallSelections()
{
    auto* seg = makeSegment(QLineF(-40, 0, 40, 0));
    QPen pen(Qt::black, 0);
    seg->setPen(pen);
    // Needed only for setSelected() to be accepted.
    m_w->selezionaTutto = true;
    seg->setFlag(QGraphicsItem::ItemIsSelectable);
    seg->setSelected(true);
    m_w->selezionaTutto = false;
    auto paintOnce = [seg] {
        QImage image(100, 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The line runs from -40 to 40 at y = 0, so this centres it in the image, on row 20.
        painter.translate(50 + 0, 20);
        seg->paint(&painter, nullptr, nullptr);
        return image;
    };
    // Within the selection halo, above the line.
    QImage few = paintOnce();
    QVERIFY(few.pixel(50, 16) != qRgb(255, 255, 255));
    QCOMPARE(few.pixel(50, 20), qRgb(0, 0, 0));

    // The same segment is appended again and again, since the painting goes by the length of the
    // list. cleanup() empties it.
    while (m_w->m_list_currentSelection.size() < 10)
        m_w->m_list_currentSelection.append(seg);
    QImage many = paintOnce();
    QCOMPARE(many.pixel(50, 16), qRgb(255, 255, 255));
    QCOMPARE(many.pixel(50, 20), qRgb(215, 131, 255));
}

// Turns the segment's length into a text item on the floor. With kNumero nothing is added; with
// kNiente the text holds the formatted length, a space and the unit. The undo stack remains empty.
void TestCTipoSegRec::lengthAsText()
{
    auto* seg = makeSegment(QLineF(0, 0, 100, 0));
    seg->setTipoDiComputazione(kNumero);
    const int before = m_floor->childItems().size();
    seg->convertAttrToText();
    QCOMPARE(m_floor->childItems().size(), before);

    seg->setTipoDiComputazione(kNiente);
    seg->convertAttrToText();
    QCOMPARE(m_floor->childItems().size(), before + 1);
    CTipoTxtRec* text = nullptr;
    for (QGraphicsItem* c : m_floor->childItems())
        if (c->type() == QGraphicsItem::UserType + TYPE_TEXT)
            text = static_cast<CTipoTxtRec*>(c);
    QVERIFY(text);
    const MyFormatter* f = m_w->FormatLunghezza();
    QCOMPARE(text->toPlainText(), f->formatReal(100) + QLatin1Char(' ') + f->unitaDiMisuraStr());
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestCTipoSegRec::boundsIgnoreZoom_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<qreal>("penWidth");
    QTest::newRow("slanted") << QLineF(10, 20, 310, -180) << 0.0;
    QTest::newRow("horizontal thick") << QLineF(-50, 5, 50, 5) << 3.0;
    QTest::newRow("vertical") << QLineF(0, 0, 0, 90) << 1.0;
    QTest::newRow("zero length") << QLineF(4, 4, 4, 4) << 1.0;
    QTest::newRow("slanted thick") << QLineF(-30, 40, 170, -110) << 7.5;
    // Coordinates this large leave few digits for the fraction, which shows up as rounding error
    // in a narrow shape.
    QTest::newRow("steep thin, far away") << QLineF(2e7, -3e7, 2e7 + 1, -3e7 + 400) << 0.25;
}

// The bounds are the line and its pen at every zoom: the scene's index keeps
// them, so a zoom that changed them would leave it holding stale ones.
void TestCTipoSegRec::boundsIgnoreZoom()
{
    QFETCH(QLineF, line);
    QFETCH(qreal, penWidth);
    GraphicsView* view = m_w->view();
    CTipoSegRec* seg = makeSegment(line);
    QPen pen = seg->pen();
    pen.setWidthF(penWidth);
    seg->setPen(pen);
    QPainterPathStroker stroker;
    // The stroker doesn't take 0 as a hairline, so a tiny positive width is used instead.
    stroker.setWidth(std::max(penWidth, 1e-9));
    QPainterPath path;
    path.moveTo(seg->line().p1());
    path.lineTo(seg->line().p2());
    const QRectF painted = stroker.createStroke(path).controlPointRect();
    QList<QRectF> seen;
    // The zooms span a factor of 4000, so a margin that depended on the view could not go
    // unnoticed.
    for (qreal zoom : {0.01, 1.0, 40.0}) {
        view->setTransform(QTransform::fromScale(zoom, zoom));
        seen << seg->boundingRect();
    }
    QCOMPARE(seen.at(0), seen.at(1));
    QCOMPARE(seen.at(1), seen.at(2));
    // A QRectF without width or height contains no point, not even its own corners. The small
    // growth gives horizontal, vertical and zero-length lines an area for the checks below.
    const QRectF b = seen.first().adjusted(-1e-9, -1e-9, 1e-9, 1e-9);
    auto text = [](const QRectF& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QVERIFY2(b.contains(painted) || penWidth == 0 || line.length() == 0, qPrintable(text(b)));
    // And no wider than the stroke: every pass over the floor's items culls
    // by them.
    if (penWidth > 0 && line.length() > 0) {
        // The allowance grows with the coordinates, as rounding does: 1e-9 near the origin, but
        // about 0.05 in the row with 2e7 and 3e7.
        const qreal slack = 1e-9 * std::max(1.0, std::abs(line.x1()) + std::abs(line.y1()));
        QVERIFY2(painted.adjusted(-slack, -slack, slack, slack).contains(seen.first()),
                 qPrintable(text(b) + QStringLiteral(" past ") + text(painted)));
    }
    QVERIFY(b.contains(seg->line().p1()) && b.contains(seg->line().p2()));
}

// Zoomed far out the pick band is wide in drawing units, zoomed in narrow;
// the index must still hand out every segment a rectangle meets.
void TestCTipoSegRec::itemsAfterZoom()
{
    QList<CTipoSegRec*> segs;
    for (int i = 0; i < 40; ++i)
        segs << makeSegment(QLineF(i * 50, (i % 7) * 30, i * 50 + 35, (i % 7) * 30 + 20));
    const QRectF query(300, 0, 700, 120);
    GraphicsView* view = m_w->view();
    // Jumps far in both directions and passes through 1.0 twice, so bounds kept from an earlier
    // zoom would give a wrong answer later on.
    for (qreal zoom : {0.002, 1.0, 0.05, 25.0, 1.0}) {
        view->setTransform(QTransform::fromScale(zoom, zoom));
        // Lets the view and the scene handle the zoom's pending events before the query.
        QCoreApplication::processEvents();
        const QList<QGraphicsItem*> found = m_w->scene()->items(query, Qt::IntersectsItemBoundingRect);
        for (CTipoSegRec* seg : qAsConst(segs)) {
            const bool meets = seg->sceneBoundingRect().intersects(query);
            QCOMPARE(found.contains(seg), meets);
        }
    }
}

// A press a few pixels beside a thin segment picks it, at any zoom.
void TestCTipoSegRec::pressBesideSegmentPicksIt_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("natural") << 1.0;
    QTest::newRow("zoomed out") << 0.05;
    QTest::newRow("zoomed in") << 20.0;
}

void TestCTipoSegRec::pressBesideSegmentPicksIt()
{
    QFETCH(qreal, zoom);
    GraphicsView* view = m_w->view();
    view->setTransform(QTransform::fromScale(zoom, zoom));
    // The length is divided by the zoom, so the segment is always 200 pixels long on screen: 4000
    // units at 0.05 and 10 units at 20. The click distances are in pixels too.
    CTipoSegRec* seg = makeSegment(QLineF(0, 0, 200 / zoom, 0));
    seg->setFlag(QGraphicsItem::ItemIsSelectable, true);
    // Every kind may be picked, whatever the tool. Picking is the selection
    // state's: a press while drawing starts an element of the tool.
    m_w->selezionaTutto = true;
    const bool drawing = m_w->modoDisegno;
    m_w->modoDisegno = false;
    // QVERIFY returns from the function on failure, so the flags are restored by a guard, which
    // also runs on that way out.
    const auto restore = qScopeGuard([this, drawing] {
        m_w->selezionaTutto = false;
        m_w->modoDisegno = drawing;
    });
    view->centerOn(seg->getCenter());
    QCoreApplication::processEvents();
    const QPoint onLine = view->mapFromScene(seg->getCenter());
    // 4 pixels off the line still selects it, while the second click at 30 pixels must not.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, onLine + QPoint(0, 4));
    QVERIFY(seg->isSelected());
    // The second click has to start from an unselected segment, or its check would fail for the
    // wrong reason.
    m_w->scene()->clearSelection();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, onLine + QPoint(0, 30));
    QVERIFY(!seg->isSelected());
}

// Only terminator kinds a segment end can carry survive the cleaning;
// grips and the length label are never touched.
void TestCTipoSegRec::cleaningTerminators()
{
    CTipoSegRec* seg = makeSegment(QLineF(0, 0, 100, 0));
    // addMarkers() does build a marker for this kind, but it isn't one of those a segment end may
    // carry, so the cleaning has exactly one to remove.
    seg->setTerminatore1(asterisco);
    seg->setTerminatore2(freccie);
    seg->addMarkers();
    seg->addHandles();
    seg->addLabels();
    auto count = [seg](int code) {
        int n = 0;
        for (QGraphicsItem* c : seg->childItems())
            n += c->type() == QGraphicsItem::UserType + code;
        return n;
    };
    QCOMPARE(count(TYPE_MARKER), 2);
    // How many grips and labels there are doesn't matter here, only that the cleaning leaves the
    // numbers as they are.
    const int grips = count(TYPE_HANDLE);
    const int labels = count(TYPE_LABEL);
    {
        // The cleaning itself opens no box: it answers the count.
        ModalAnswer none(QMessageBox::Ok);
        QCOMPARE(utility::checkTerminator(m_w->scene()), 1);
        QVERIFY(!none.seen());
    }
    QCOMPARE(count(TYPE_MARKER), 1);
    QCOMPARE(count(TYPE_HANDLE), grips);
    QCOMPARE(count(TYPE_LABEL), labels);

    // From the menu, the window tells the count.
    seg->setTerminatore1(asterisco);
    // Brings the removed marker back. The count of 2 also shows that the arrow marker at P2 isn't
    // doubled by a second call.
    seg->addMarkers();
    QCOMPARE(count(TYPE_MARKER), 2);
    // Has to exist before trigger(), which runs the menu action, message box included, before it
    // returns.
    ModalAnswer answer(QMessageBox::Ok);
    m_w->findChild<QAction*>(QStringLiteral("actionOgre3D"))->trigger();
    QVERIFY(answer.seen());
    QCOMPARE(answer.text(), QStringLiteral("Totali terminatori cancellati:1"));
    QCOMPARE(count(TYPE_MARKER), 1);
    QVERIFY(utility::checkTerminatorSeg(trattino));
    // No terminator isn't accepted as a kind either, although it is the normal value of a plain
    // end.
    QVERIFY(!utility::checkTerminatorSeg(nessuno));
}

// The moc output is included below because the Q_OBJECT class is defined in this source and not in
// a header.
VELTOCAD_TEST_MAIN(TestCTipoSegRec)
#include "tst_ctiposegrec.moc"
