// The removal pass: two boxes seen through the plan camera, and faces in
// view space for the cases: an empty model, a result that stands, faces
// seen edge-on, translucent, wholly hidden or too small, shared edges on
// the drawing copy, the sections with an island in a hole, a pass started
// from its own events, the face just in front met first, a pass that runs
// out of memory, and rows of walls with windows behind each other and a row
// of rooms against what a point-by-point search sees.
#include <QtTest>

#include <cmath>
#include <functional>

#include "document/documento.h"
#include "elements/cameraitem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "geometry3d/hiddenlinekernel.h"
#include "geometry3d/hiddenlineunit.h"
#include "hiddenlinefaces.h"
#include "hiddenlinesamples.h"
#include "documentoprova.h"
#include "messagerecord.h"
#include "testfloor.h"
#include "testrect.h"
#include "testwall.h"

namespace {

struct Square
{
    double x0, y0, x1, y1, z;
    float alpha = 1;
};

// The model as the preparation leaves it: faces in view space, the orders
// in identity, nothing to rebuild.
void setModel(HiddenLineUnit& hl, const QVector<Square>& squares)
{
    hl.deinitializeModel();
    hl.deinitializeView();
    const int n = squares.size();
    hl.pListPolygonStart = new gpc_polygon[std::size_t(std::max(n, 1))];
    for (int i = 0; i < n; ++i) {
        gpc_polygon& p = hl.pListPolygonStart[i];
        zeroPol(&p);
        const Square& s = squares[i];
        hiddentest::square(p, s.x0, s.y0, s.x1, s.y1, s.z);
        p.red = 0.2f * float(i % 5);
        p.alpha = s.alpha;
        p.sequence = i + 1;
        p.tag = i;
    }
    hl.nTotPoly = n;
    for (qint32** order : {&hl.ordZ, &hl.ordXLeft, &hl.ordYTop, &hl.ordXRight, &hl.ordYBottom}) {
        *order = new qint32[std::size_t(std::max(n, 1))];
        for (int k = 0; k < n; ++k)
            (*order)[k] = k;
    }
    hl.forceCreateModel = false;
    hl.forceRemoval = true;
}

double area(const gpc_polygon& p)
{
    return calculateArea(&p);
}

// The piece of the face with that number, or null.
const gpc_polygon* pieceOf(HiddenLineUnit& hl, qint32 sequence)
{
    for (qint32 i = 0; i < hl.nPolDraw; ++i)
        if (hl.pListPolDraw[i].sequence == sequence)
            return &hl.pListPolDraw[i];
    return nullptr;
}

void setSegments(HiddenLineUnit& hl, const QVector<QLineF>& lines)
{
    delete[] hl.listSegm;
    hl.listSegm = new tipoSeg[std::size_t(lines.size())];
    hl.nTotSegSez = lines.size();
    hl.memSegAlloc = lines.size();
    for (int i = 0; i < lines.size(); ++i) {
        hl.listSegm[i] = tipoSeg();
        hl.listSegm[i].x1 = lines[i].x1();
        hl.listSegm[i].y1 = lines[i].y1();
        hl.listSegm[i].x2 = lines[i].x2();
        hl.listSegm[i].y2 = lines[i].y2();
        hl.listSegm[i].tag = 4;
    }
}

QVector<QLineF> squareEdges(double x0, double y0, double side)
{
    const QPointF a(x0, y0), b(x0 + side, y0), c(x0 + side, y0 + side), d(x0, y0 + side);
    return {QLineF(a, b), QLineF(b, c), QLineF(c, d), QLineF(d, a)};
}

int flaggedEdges(const gpc_polygon& p)
{
    int n = 0;
    for (int c = 0; c < p.contour_count; ++c)
        for (int v = 0; v < p.contours[c].vertex_count; ++v)
            n += p.contours[c].vertices[v].edge_flag == 0 ? 1 : 0;
    return n;
}

// A wall 500 long from at, 30 thick and 300 high, with a rectangular window
// 60 from its start and an arched one at 300, 90 wide, sill 85, 145 high.
void wallWithWindows(CTipoLucRec* floor, Documento* doc, QPointF at, QPointF along = QPointF(500, 0))
{
    CTipoMurRec* wall = addTestWall(floor, doc, QLineF(at, at + along), 15);
    wall->setAltezP(300, 300);
    for (int shape : {int(CTipoAperturaRec::kPFnormale), int(CTipoAperturaRec::kPFarcoSemicircolare)}) {
        const double dist = shape == CTipoAperturaRec::kPFnormale ? 60 : 300;
        auto* o = new CTipoAperturaRec(dist, 90, doc->defaultOpening(), doc, wall);
        o->setDist_abs_extr_1(dist);
        o->setPortaSI(false);
        o->setDavSoglia(85);
        o->setAltezza(145);
        o->setTipoPF(CTipoAperturaRec::kPFMazzRette);
        o->setFormaPF(shape);
        o->setTipoVisibilita(1);
    }
    wall->updateOpening();
}

// A document of its own with prisms on one floor, seen by its camera: the
// near plane through the last prism, in parallel or central projection.
struct SideDocument
{
    DocumentoProva doc;
    CTipoLucRec* floor = nullptr;

    SideDocument(const QVector<QRectF>& prisms, int projection, const QLineF& eye)
    {
        for (CTipoLucRec* f : qAsConst(doc.mainHdl))
            f->setLcVis3D(false);
        floor = addActiveTestFloor(&doc);
        floor->setLcVis3D(true);
        for (const QRectF& r : prisms) {
            CTipoRetRec* b = addTestRectangle(floor, &doc, r);
            b->setTipo3D(prisma);
            b->setQuota(0);
            b->setAltezza(100);
        }
        cameraItem* camera = doc.mycamera;
        camera->setLine(eye);
        camera->setAltezzaCamera(150);
        camera->setAltezzaOsservato(20);
        camera->setDistanzaMinima(QLineF(eye.p1(), prisms.last().center()).length());
        camera->setDistanzaMassima(20000);
        camera->setTipoProiezione(projection);
    }
    ~SideDocument() { removeTestFloor(&doc, floor); }
    SideDocument(const SideDocument&) = delete;
    SideDocument& operator=(const SideDocument&) = delete;

    HiddenLineUnit& unit() { return HiddenLineUnit::di(&doc); }
    // The refresh with the faces joined, step by step.
    void request()
    {
        unit().deinitializeView();
        unit().removeOK = 2;
        unit().forceCreateModel = true;
        unit().forceRemoval = true;
        unit().forceUnion = true;
    }
    bool model() { return unit().createModel(&doc); }
    void removal() { unit().startRemoval(&doc); }
    void joining() { unit().joinFace(&doc); }
    // The view as the document writes it, with the removal's comparisons.
    QByteArray written()
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        unit().saveVR(&doc, out);
        out << qint64(unit().hiddenLineComparisons()) << unit().nTotPoly << unit().nPolDraw
            << unit().nTotPolSezSmall;
        return bytes;
    }
};

} // namespace

class TestHiddenLineRimozione : public QObject
{
    Q_OBJECT

    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
    Documento* w() { return m_fixture.document(); }

private slots:
    void init()
    {
        HiddenLineUnit& hl = HiddenLineUnit::di(w());
        defaultParametriVR();
        for (CTipoLucRec* f : qAsConst(w()->mainHdl))
            f->setLcVis3D(false);
        m_floor = m_fixture.begin();
        m_floor->setLcVis3D(true);
        hl.hiddenLineFailAllocationAfter(-1);
        hl.perspectiveOn = false;
        hl.removeOK = 0;
    }
    void cleanup()
    {
        HiddenLineUnit& hl = HiddenLineUnit::di(w());
        hl.hiddenLineFailAllocationAfter(-1);
        hl.hiddenLinePlainScan(false);
        hl.deinitializeView();
        hl.deinitializeModel();
        m_fixture.end();
    }
    void twoBoxesOneBehindTheOther();
    void emptyModelDoesNothing();
    void resultStandsWithoutForce();
    void edgeOnFaceTakesNoPart();
    void translucentFaceHidesNothingAndComesLast();
    void wholyHiddenFaceIsFlagged();
    void tooSmallFaceHasNoPiece();
    void sharedEdgeMarkedOnTheLowerPiece();
    void sectionsWithAnIslandInAHole();
    void withoutSegmentsSectionsStay();
    void secondRunFromAnEvent();
    void eventsOncePerPercentagePoint();
    void indexOfOccludersChangesNothing_data();
    void indexOfOccludersChangesNothing();
    void faceJustInFrontComparedFirst();
    void outOfMemory_data();
    void outOfMemory();
    void twoRemovalsSideBySide();
    void piecesAsThePointsSeeThem_data();
    void piecesAsThePointsSeeThem();
};

void TestHiddenLineRimozione::twoBoxesOneBehindTheOther()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    cameraItem* camera = w()->mycamera;
    camera->setLine(QLineF(QPointF(0, 1000), QPointF(0, 0)));
    camera->setAltezzaCamera(50);
    camera->setAltezzaOsservato(50);
    camera->setDistanzaMinima(5);
    camera->setDistanzaMassima(20000);
    camera->setTipoProiezione(1);
    for (const QRectF& r : {QRectF(-50, 0, 100, 100), QRectF(-50, 300, 100, 100)}) {
        CTipoRetRec* b = addTestRectangle(m_floor, w(), r);
        b->setTipo3D(prisma);
        b->setQuota(0);
        b->setAltezza(100);
    }
    QVERIFY(hl.createModel(w()));
    QCOMPARE(hl.nTotPoly, 12);
    hl.forceRemoval = true;
    QVERIFY(!hl.startRemoval(w()));
    QCOMPARE(hl.removeOK, qint16(1));
    QVERIFY(!hl.forceRemoval);

    // View depth is the drawing's y less 1000: the rear box's front face
    // stands at -900, the front box's at -600.
    const auto at = [&hl](double depth) {
        for (qint32 i = 0; i < hl.nTotPoly; ++i) {
            const gpc_polygon& p = hl.pListPolygonStart[i];
            if (std::fabs(p.min_z - depth) < 1e-6 && std::fabs(p.max_z - depth) < 1e-6)
                return i;
        }
        return -1;
    };
    const int rearFront = at(-900), frontFront = at(-600);
    QVERIFY(rearFront >= 0 && frontFront >= 0);
    QVERIFY(hl.pListPolygonStart[rearFront].degenerate);
    QVERIFY(!hl.pListPolygonStart[frontFront].degenerate);
    // Sides, tops and bottoms are seen edge-on; of the fronts and backs
    // only the front box's front stays, whole.
    QCOMPARE(hl.nPolDraw, 1);
    QCOMPARE(hl.pListPolDraw[0].sequence, hl.pListPolygonStart[frontFront].sequence);
    QVERIFY(std::fabs(area(hl.pListPolDraw[0]) - 10000) < 1e-3);
    QVERIFY(std::fabs(hl.pListPolDraw[0].alpha - 1.0f) < 0.01f);
    QCOMPARE(hl.nPolDrawInit, 1);
}

void TestHiddenLineRimozione::emptyModelDoesNothing()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    setModel(hl, {});
    hl.removeOK = 2;
    QVERIFY(hl.startRemoval(w()));
    QCOMPARE(hl.removeOK, qint16(2));
    QVERIFY(hl.forceRemoval);
    QVERIFY(!hl.pListPolDraw);
}

void TestHiddenLineRimozione::resultStandsWithoutForce()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    setModel(hl, {{0, 0, 10, 10, -5}, {20, 0, 30, 10, -5}});
    QVERIFY(!hl.startRemoval(w()));
    QCOMPARE(hl.nPolDraw, 2);
    const gpc_polygon* draw = hl.pListPolDraw;
    const gpc_polygon* init = hl.pListInit;
    hl.removeOK = 0;
    QVERIFY(!hl.startRemoval(w()));
    QCOMPARE(hl.removeOK, qint16(1));
    QCOMPARE(hl.pListPolDraw, draw);
    QCOMPARE(hl.pListInit, init);
    QCOMPARE(hl.nPolDraw, 2);
}

void TestHiddenLineRimozione::edgeOnFaceTakesNoPart()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    setModel(hl, {{0, 0, 100, 100, -50}});
    // A face along the view direction, in front across the square.
    gpc_polygon& side = hl.pListPolygonStart[0];
    gpc_polygon behind = side;
    zeroPol(&side);
    hiddentest::makeFace(side, {QVector3D(50, -10, -10), QVector3D(50, 110, -10), QVector3D(50, 110, -40),
                                QVector3D(50, -10, -40)});
    side.sequence = 1;
    QVERIFY(std::fabs(side.plane.c) <= 1e-7);
    // Two faces: the square behind at index 1.
    auto* list = new gpc_polygon[2];
    list[0] = side;
    list[1] = behind;
    list[1].sequence = 2;
    delete[] hl.pListPolygonStart;
    hl.pListPolygonStart = list;
    hl.nTotPoly = 2;
    for (qint32** order : {&hl.ordZ, &hl.ordXLeft, &hl.ordYTop, &hl.ordXRight, &hl.ordYBottom}) {
        delete[] *order;
        *order = new qint32[2]{0, 1};
    }
    QVERIFY(!hl.startRemoval(w()));
    QCOMPARE(hl.nPolDraw, 1);
    QCOMPARE(hl.pListPolDraw[0].sequence, 2);
    QVERIFY(std::fabs(area(hl.pListPolDraw[0]) - 10000) < 1e-6);
    // Never offered as an occluder: a copy of it would have been found too
    // small and flagged.
    QCOMPARE(hl.pListPolygonStart[0].degenerate, qint16(0));
}

void TestHiddenLineRimozione::translucentFaceHidesNothingAndComesLast()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    // The translucent face is visited first; a small opaque face in front
    // of it covers a quarter of it; a large opaque face lies behind both.
    setModel(hl, {{-100, -100, 100, 100, -100}, {0, 0, 10, 10, -5}, {0, 0, 20, 20, -50, 0.5f}});
    QVERIFY(!hl.startRemoval(w()));
    QCOMPARE(hl.nPolDraw, 3);
    QCOMPARE(hl.pListPolDraw[2].sequence, 3);
    QCOMPARE(hl.pListPolDraw[2].alpha, 0.5f);
    for (int i = 0; i < 2; ++i)
        QVERIFY(std::fabs(hl.pListPolDraw[i].alpha - 1.0f) < 0.01f);
    QVERIFY2(std::fabs(area(*pieceOf(hl, 3)) - 300) < 1e-6,
             qPrintable(QString::number(area(*pieceOf(hl, 3)))));
    // The large face loses only what the small opaque one covers.
    QVERIFY(std::fabs(area(*pieceOf(hl, 1)) - (40000 - 100)) < 1e-6);
}

void TestHiddenLineRimozione::wholyHiddenFaceIsFlagged()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    setModel(hl, {{10, 10, 20, 20, -100}, {0, 0, 50, 50, -10}});
    QVERIFY(!hl.startRemoval(w()));
    QVERIFY(hl.pListPolygonStart[0].degenerate);
    QVERIFY(!hl.pListPolygonStart[1].degenerate);
    QCOMPARE(hl.nPolDraw, 1);
    QCOMPARE(hl.pListPolDraw[0].sequence, 2);
}

void TestHiddenLineRimozione::tooSmallFaceHasNoPiece()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    // 0.5 x 0.6 = 0.3, below the default 0.5, in front of a larger face.
    setModel(hl, {{0, 0, 0.5, 0.6, -1}, {-10, -10, 10, 10, -50}});
    QVERIFY(!hl.startRemoval(w()));
    QCOMPARE(hl.nPolDraw, 1);
    QCOMPARE(hl.pListPolDraw[0].sequence, 2);
    QVERIFY(std::fabs(area(hl.pListPolDraw[0]) - 400) < 1e-6);
    // Offered to the face behind, it was found too small for good.
    QVERIFY(hl.pListPolygonStart[0].degenerate);
}

void TestHiddenLineRimozione::sharedEdgeMarkedOnTheLowerPiece()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    setModel(hl, {{0, 0, 10, 10, -5}, {10, 0, 20, 10, -5}, {40, 0, 50, 10, -5}});
    QVERIFY(!hl.startRemoval(w()));
    QCOMPARE(hl.nPolDrawInit, 3);
    for (qint32 i = 0; i < hl.nPolDraw; ++i)
        QCOMPARE(flaggedEdges(hl.pListPolDraw[i]), 0);
    // Visited from the last face: the copy holds faces 3, 2, 1.
    QCOMPARE(hl.pListInit[1].sequence, 2);
    QCOMPARE(flaggedEdges(hl.pListInit[0]), 0);
    QCOMPARE(flaggedEdges(hl.pListInit[1]), 1);
    QCOMPARE(flaggedEdges(hl.pListInit[2]), 0);
    // The marked edge is the shared side x = 10, from its start vertex.
    const gpc_contour& c = hl.pListInit[1].contours[0];
    for (int v = 0; v < c.vertex_count; ++v)
        if (c.vertices[v].edge_flag == 0) {
            QCOMPARE(c.vertices[v].x, 10.0);
            QCOMPARE(c.vertices[(v + 1) % c.vertex_count].x, 10.0);
        }
}

void TestHiddenLineRimozione::sectionsWithAnIslandInAHole()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    setModel(hl, {{0, 0, 10, 10, -5}});
    setSegments(hl, squareEdges(0, 0, 100) + squareEdges(20, 20, 60) + squareEdges(40, 40, 20));
    QVector<double> before;
    for (qint32 i = 0; i < hl.nTotSegSez; ++i)
        before << hl.listSegm[i].x1 << hl.listSegm[i].y1 << hl.listSegm[i].x2 << hl.listSegm[i].y2;
    QVERIFY(!hl.startRemoval(w()));
    QCOMPARE(hl.nTotPolSez, 3);
    QVector<double> areas;
    for (qint32 i = 0; i < hl.nTotPolSezSmall; ++i) {
        const gpc_polygon& p = hl.pListPolSezSmall[i];
        if (p.degenerate)
            continue;
        double a = 0;
        for (int c = 0; c < p.contour_count; ++c)
            a += (p.holes[c] ? -1 : 1) * std::fabs(calculateAreaCountour(&p.contours[c]));
        areas << a;
    }
    std::sort(areas.begin(), areas.end());
    // The frame round the hole, and the island in it, both drawn.
    QCOMPARE(areas.size(), 2);
    QVERIFY(std::fabs(areas[0] - 400) < 1e-6);
    QVERIFY(std::fabs(areas[1] - 6400) < 1e-6);
    QCOMPARE(hl.lastObjAdvancedLines, 0);
    // The model's segments are left as they were for the next pass.
    QVector<double> after;
    for (qint32 i = 0; i < hl.nTotSegSez; ++i)
        after << hl.listSegm[i].x1 << hl.listSegm[i].y1 << hl.listSegm[i].x2 << hl.listSegm[i].y2;
    QCOMPARE(after, before);
    hl.forceRemoval = true;
    QVERIFY(!hl.startRemoval(w()));
    QCOMPARE(hl.nTotPolSez, 3);
}

void TestHiddenLineRimozione::withoutSegmentsSectionsStay()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    setModel(hl, {{0, 0, 10, 10, -5}});
    hl.pListPolSez = new gpc_polygon[1];
    zeroPol(&hl.pListPolSez[0]);
    hiddentest::square(hl.pListPolSez[0], 0, 0, 5, 5, 0);
    hl.nTotPolSez = 1;
    const gpc_polygon* kept = hl.pListPolSez;
    QVERIFY(!hl.startRemoval(w()));
    QCOMPARE(hl.pListPolSez, kept);
    QCOMPARE(hl.nTotPolSez, 1);
    QCOMPARE(hl.pListPolSez[0].contours[0].vertex_count, 4);
}

void TestHiddenLineRimozione::secondRunFromAnEvent()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    setModel(hl, {{0, 0, 10, 10, -5}, {5, 5, 20, 20, -50}});
    int tries = 0;
    bool again = true, model = true, reset = true;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            ++tries;
            QVERIFY(hl.hiddenLineRunning());
            hl.forceRemoval = true;
            again = hl.startRemoval(w());
            model = hl.createModel(w());
            reset = hl.deinitializeView();
            hl.forceRemoval = false;
        },
        Qt::QueuedConnection);
    QVERIFY(!hl.startRemoval(w()));
    QCOMPARE(tries, 1);
    QVERIFY(!again);
    QVERIFY(!model);
    QVERIFY(!reset);
    QVERIFY(!hl.hiddenLineRunning());
    QCOMPARE(hl.nPolDraw, 2);
    QCOMPARE(hl.nTotPoly, 2);
    QVERIFY(std::fabs(area(*pieceOf(hl, 2)) - (225 - 25)) < 1e-6);
}

void TestHiddenLineRimozione::eventsOncePerPercentagePoint()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    QVector<Square> squares;
    for (int i = 0; i < 300; ++i)
        squares.append({20.0 * i, 0, 20.0 * i + 10, 10, -5});
    setModel(hl, squares);
    // Counts the passes through the event loop: each lets one such event
    // through, which queues the next.
    int passes = 0;
    std::function<void()> count;
    count = [&] {
        if (++passes < 1000 && hl.hiddenLineRunning())
            QMetaObject::invokeMethod(qApp, count, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(qApp, count, Qt::QueuedConnection);
    QVERIFY(!hl.startRemoval(w()));
    QCOMPARE(hl.nPolDraw, 300);
    // 300 faces: the integer percentage takes each value from 0 to 99 once.
    QCOMPARE(passes, 100);
    QCoreApplication::processEvents();
}

void TestHiddenLineRimozione::indexOfOccludersChangesNothing_data()
{
    QTest::addColumn<int>("projection");
    QTest::addColumn<QLineF>("eye");
    QTest::newRow("front, parallel") << 1 << QLineF(QPointF(200, 3000), QPointF(200, 0));
    QTest::newRow("oblique, parallel") << 1 << QLineF(QPointF(-1500, 2500), QPointF(400, 300));
    QTest::newRow("oblique, central") << 0 << QLineF(QPointF(-1500, 2500), QPointF(400, 300));
}

void TestHiddenLineRimozione::indexOfOccludersChangesNothing()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    QFETCH(int, projection);
    QFETCH(QLineF, eye);
    cameraItem* camera = w()->mycamera;
    camera->setLine(QLineF(camera->mapFromScene(eye.p1()), camera->mapFromScene(eye.p2())));
    camera->setAltezzaCamera(400);
    camera->setAltezzaOsservato(50);
    camera->setDistanzaMinima(5);
    camera->setDistanzaMassima(20000);
    camera->setTipoProiezione(projection);
    // Rows of boxes of many sizes and heights: long candidate lists.
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            const double w = 20 + (row * 7 + col * 13) % 60, d = 15 + (row * 11 + col * 5) % 40;
            CTipoRetRec* b = addTestRectangle(m_floor, this->w(), QRectF(col * 90.0 - row * 17, row * 80.0, w, d));
            b->setTipo3D(prisma);
            b->setQuota((row + col) % 3 * 20);
            b->setAltezza(60 + (row * col) % 5 * 40);
        }
    // Every piece's number, outline and flags, as the drawing reads them.
    const auto pieces = [&](bool plain) {
        hl.hiddenLinePlainScan(plain);
        hl.forceCreateModel = true;
        hl.forceRemoval = true;
        if (!hl.createModel(w()) || hl.startRemoval(w()))
            return QVector<double>{-1};
        QVector<double> out{double(hl.nPolDraw)};
        for (qint32 i = 0; i < hl.nPolDraw; ++i) {
            const gpc_polygon& p = hl.pListPolDraw[i];
            out << p.sequence << p.contour_count << double(p.degenerate);
            for (int c = 0; c < p.contour_count; ++c)
                for (int v = 0; v < p.contours[c].vertex_count; ++v)
                    out << p.contours[c].vertices[v].x << p.contours[c].vertices[v].y
                        << p.contours[c].vertices[v].edge_flag;
        }
        return out;
    };
    const QVector<double> plain = pieces(true);
    const QVector<double> index = pieces(false);
    QVERIFY(plain.size() > 1 && plain.first() > 50);
    QCOMPARE(index, plain);
}

void TestHiddenLineRimozione::faceJustInFrontComparedFirst()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    // Far in front, 200 strips each over the bottom edge of a face and of
    // its cover, as the rooms of a long row seen along it; just in front of
    // the face, its cover hides it whole.
    QVector<Square> model;
    const int strips = 200;
    for (int k = 0; k < strips; ++k)
        model.push_back({-5, -2, 15, 0.5, double(-k)});
    model.push_back({-1, -1, 11, 11, -500});
    model.push_back({0, 0, 10, 10, -501});
    setModel(hl, model);
    QVERIFY(!hl.startRemoval(w()));
    QVERIFY(hl.pListPolygonStart[strips + 1].degenerate);
    QVERIFY(!hl.pListPolygonStart[strips].degenerate);
    // From the front, each strip meets the front one and is gone, so the
    // strips between are no candidates for it; the cover meets the front
    // strip and stays, and the face meets its cover first and is gone: one
    // comparison a strip, and one more. Met after the front strip, the
    // cover would make it two more; from the eye's side the face met every
    // strip too.
    const long made = hl.hiddenLineComparisons();
    QCOMPARE(made, long(strips + 1));
}

void TestHiddenLineRimozione::outOfMemory_data()
{
    QTest::addColumn<bool>("withSections");
    QTest::newRow("faces") << false;
    QTest::newRow("faces and sections") << true;
}

void TestHiddenLineRimozione::outOfMemory()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    QFETCH(bool, withSections);
    // Every allocation of the pass in turn, until one pass needs no more.
    int failing = 1;
    for (; failing < 1000; ++failing) {
        setModel(hl, {{0, 0, 10, 10, -5}, {5, 5, 20, 20, -50}, {30, 0, 40, 10, -5}});
        if (withSections)
            setSegments(hl, squareEdges(0, 0, 100) + squareEdges(100, 0, 50));
        MessageRecord messages;
        hl.hiddenLineFailAllocationAfter(failing);
        hl.removeOK = 0;
        QVERIFY(!hl.startRemoval(w()));
        if (messages.texts().isEmpty())
            break;
        const QString at = QString("allocation %1").arg(failing);
        QVERIFY2(messages.texts() == QStringList{"Memoria insufficiente per la vista vettoriale"}, qPrintable(at));
        QVERIFY2(!hl.hiddenLineRunning(), qPrintable(at));
        QVERIFY2(!hl.pListPolDraw && !hl.pListInit && hl.nPolDraw == 0 && hl.nPolDrawInit == 0,
                 qPrintable(at));
        QVERIFY2(hl.nTotPolSez == 0 && hl.nTotPolSezSmall == 0 && !hl.advancedLines, qPrintable(at));
        QVERIFY2(!hl.pSchema1 && !hl.polAttributeSchema1, qPrintable(at));
        QVERIFY2(hl.removeOK == 0, qPrintable(at));
        // The model stays, and the next pass does the whole work.
        QVERIFY2(hl.nTotPoly == 3 && hl.forceRemoval, qPrintable(at));
        hl.hiddenLineFailAllocationAfter(-1);
        QVERIFY(!hl.startRemoval(w()));
        QVERIFY2(hl.nPolDraw == 3 && hl.nPolDrawInit == 3, qPrintable(at));
        QVERIFY2(hl.nTotPolSezSmall == (withSections ? 1 : 0), qPrintable(at));
    }
    hl.hiddenLineFailAllocationAfter(-1);
    QVERIFY(failing > 10);
    QVERIFY(failing < 1000);
    QCOMPARE(hl.removeOK, qint16(1));
    QCOMPARE(hl.nPolDraw, 3);
}

// Two documents' removals taken step by step in turn leave each what it
// leaves alone: each document's unit keeps its own model and lists.
void TestHiddenLineRimozione::twoRemovalsSideBySide()
{
    SideDocument a({QRectF(-50, 0, 100, 100), QRectF(-50, 300, 100, 100)}, 1,
                   QLineF(QPointF(0, 1000), QPointF(0, 0)));
    SideDocument b({QRectF(0, 0, 300, 40), QRectF(100, 200, 60, 60), QRectF(-200, 100, 80, 300)}, 0,
                   QLineF(QPointF(-900, 1400), QPointF(0, 150)));
    QByteArray alone[2];
    int i = 0;
    for (SideDocument* side : {&a, &b}) {
        side->request();
        QVERIFY(side->model());
        side->removal();
        side->joining();
        alone[i++] = side->written();
    }
    QCOMPARE(a.unit().removeOK, qint16(2));
    QVERIFY(a.unit().nPolDraw > 0 && b.unit().nPolDraw > 0);
    QVERIFY(a.unit().nTotPolSezSmall > 0 && b.unit().nTotPolSezSmall > 0);
    QVERIFY(alone[0] != alone[1]);

    a.request();
    b.request();
    QVERIFY(a.model());
    QVERIFY(b.model());
    a.removal();
    b.removal();
    a.joining();
    b.joining();
    QCOMPARE(a.written(), alone[0]);
    QCOMPARE(b.written(), alone[1]);
}

void TestHiddenLineRimozione::piecesAsThePointsSeeThem_data()
{
    QTest::addColumn<bool>("rooms");
    QTest::addColumn<int>("projection");
    QTest::addColumn<QLineF>("eye");
    QTest::addColumn<double>("height");
    QTest::newRow("rows behind rows, front, parallel") << false << 1 << QLineF(900, 3000, 900, 300) << 150.0;
    QTest::newRow("rows behind rows, oblique, parallel") << false << 1 << QLineF(-1500, 2500, 900, 300) << 900.0;
    QTest::newRow("rows behind rows, oblique, central") << false << 0 << QLineF(-1500, 2500, 900, 300) << 900.0;
    QTest::newRow("row of rooms, oblique, central") << true << 0 << QLineF(-2000, 2000, 1000, 200) << 1500.0;
}

// Every point of the view shows on the piece of the face a search point by
// point finds nearest there, on the walls with windows in rows behind each
// other, where each face's visible part is found against few others, and
// on rooms in a row, where many a face is hidden by several.
void TestHiddenLineRimozione::piecesAsThePointsSeeThem()
{
    QFETCH(bool, rooms);
    QFETCH(int, projection);
    QFETCH(QLineF, eye);
    QFETCH(double, height);
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    if (rooms) {
        for (int k = 0; k < 4; ++k) {
            const QPointF at(k * 530.0, 0);
            wallWithWindows(m_floor, w(), at);
            for (const QLineF& side :
                 {QLineF(0, 400, 500, 400), QLineF(0, 0, 0, 400), QLineF(500, 0, 500, 400)})
                addTestWall(m_floor, w(), side.translated(at), 15)->setAltezP(300, 300);
        }
    } else {
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                wallWithWindows(m_floor, w(), QPointF(column * 600.0, row * 300.0));
    }
    cameraItem* camera = w()->mycamera;
    camera->setLine(QLineF(camera->mapFromScene(eye.p1()), camera->mapFromScene(eye.p2())));
    camera->setAltezzaCamera(height);
    camera->setAltezzaOsservato(150);
    camera->setDistanzaMinima(100);
    camera->setDistanzaMassima(100000);
    camera->setAngoloCampo(60);
    camera->setTipoProiezione(projection);
    QVERIFY(hl.createModel(w()));
    const HiddenLineSamples samples(hl, getMinValue());
    QVERIFY2(samples.faces() > 100, qPrintable(QString::number(samples.faces())));
    hl.forceRemoval = true;
    QVERIFY(!hl.startRemoval(w()));
    QVERIFY(hl.nPolDraw > 20);
    const HiddenLineSamples::Result seen = samples.compare(hl, 300, 200);
    QVERIFY2(seen.compared > 0.9 * seen.points,
             qPrintable(QStringLiteral("%1 of %2").arg(seen.compared).arg(seen.points)));
    QVERIFY2(seen.disagreements.isEmpty(),
             qPrintable(QStringLiteral("%1 points: ").arg(seen.disagreements.size())
                        + QStringList(seen.disagreements.mid(0, 5)).join(QStringLiteral("; "))));
}

QTEST_MAIN(TestHiddenLineRimozione)
#include "tst_hiddenlineunit_rimozione.moc"
