// The candidate grid of the removal: the orders and their leading runs, the
// three grids, the choice of the smallest set, the cell lists with their
// growth and failure, and the linked lists.
#include <QtTest>

#include <cstdlib>
#include <new>

#include "geometry3d/hiddenlinekernel.h"
#include "geometry3d/hiddenlineunit.h"
#include "hiddenlinefaces.h"

namespace {

// x0, x1, y0, y1, z0, z1 of one face's box.
using Box = QVector<double>;

// The model list made of one square per box (its depth tilted so that the
// box's z range is its own), with its five orders 0, 1, 2 ...
void setModel(HiddenLineUnit& hl, const QVector<Box>& boxes)
{
    hl.freeScheme();
    hl.deinitializeView();
    hl.deinitializeModel();
    hl.nTotPoly = boxes.size();
    hl.pListPolygonStart = new gpc_polygon[std::size_t(boxes.size())];
    for (int i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        gpc_polygon& p = hl.pListPolygonStart[i];
        zeroPol(&p);
        hiddentest::makeFace(p, {QVector3D(float(b[0]), float(b[2]), float(b[4])),
                                 QVector3D(float(b[1]), float(b[2]), float(b[4])),
                                 QVector3D(float(b[1]), float(b[3]), float(b[5])),
                                 QVector3D(float(b[0]), float(b[3]), float(b[5]))});
    }
    for (qint32** order : {&hl.ordZ, &hl.ordXLeft, &hl.ordYTop, &hl.ordXRight, &hl.ordYBottom}) {
        *order = new qint32[std::size_t(std::max(1, hl.nTotPoly))];
        for (int k = 0; k < hl.nTotPoly; ++k)
            (*order)[k] = k;
    }
}

} // namespace

class TestHiddenLineGriglia : public QObject
{
    Q_OBJECT

    HiddenLineUnit m_hl;

private slots:
    void cleanup()
    {
        HiddenLineUnit& hl = m_hl;
        hl.hiddenLineFailAllocationAfter(-1);
        hl.freeScheme();
        hl.deinitializeView();
        hl.deinitializeModel();
    }
    void gridSizes_data();
    void gridSizes();
    void stableOrders();
    void leadingRuns_data();
    void leadingRuns();
    void candidates_data();
    void candidates();
    void candidatesOfTheChosenSet();
    void droppedFacesStayOutOfTheGrids();
    void cellListGrows();
    void cellThatCannotGrowFailsTheRun();
    void linkedList();
};

void TestHiddenLineGriglia::gridSizes_data()
{
    QTest::addColumn<int>("faces");
    QTest::addColumn<QVector<int>>("sizes");
    QTest::newRow("100 faces") << 100 << QVector<int>{66, 13, 6};
    QTest::newRow("one face") << 1 << QVector<int>{20, 4, 2};
    QTest::newRow("1000 faces") << 1000 << QVector<int>{89, 17, 8};
}

void TestHiddenLineGriglia::gridSizes()
{
    HiddenLineUnit& hl = m_hl;
    QFETCH(int, faces);
    QFETCH(QVector<int>, sizes);
    QVector<Box> boxes;
    for (int i = 0; i < faces; ++i)
        boxes << Box{double(i % 10) * 20, double(i % 10) * 20 + 5, double(i / 10) * 20, double(i / 10) * 20 + 5, 0, 1};
    setModel(hl, boxes);
    hl.buildScheme();
    QCOMPARE((QVector<int>{hl.sizeSchema1, hl.sizeSchema2, hl.sizeSchema3}), sizes);
    // Every face is in each grid, and counts every cell it went into.
    for (int i = 0; i < faces; ++i) {
        const int counts[3] = {hl.polAttributeSchema1[i].count, hl.polAttributeSchema2[i].count,
                               hl.polAttributeSchema3[i].count};
        for (int c : counts)
            QVERIFY(c >= 1);
        QCOMPARE(hl.pListPolygonStart[i].cells, counts[0] + counts[1] + counts[2]);
    }
}

void TestHiddenLineGriglia::stableOrders()
{
    HiddenLineUnit& hl = m_hl;
    // Equal keys keep the order of the faces' numbers.
    setModel(hl, {{0, 1, 5, 6, 0, 9},
                  {0, 2, 3, 4, 0, 3},
                  {0, 1, 5, 6, 0, 9},
                  {-1, 1, 0, 9, 0, 3},
                  {0, 2, 5, 6, 0, 9}});
    hl.buildScheme();
    QCOMPARE(QVector<qint32>(hl.ordZ, hl.ordZ + 5), (QVector<qint32>{0, 2, 4, 1, 3}));
    QCOMPARE(QVector<qint32>(hl.ordXLeft, hl.ordXLeft + 5), (QVector<qint32>{3, 0, 1, 2, 4}));
    QCOMPARE(QVector<qint32>(hl.ordYTop, hl.ordYTop + 5), (QVector<qint32>{3, 1, 0, 2, 4}));
    QCOMPARE(QVector<qint32>(hl.ordXRight, hl.ordXRight + 5), (QVector<qint32>{1, 4, 0, 2, 3}));
    QCOMPARE(QVector<qint32>(hl.ordYBottom, hl.ordYBottom + 5), (QVector<qint32>{3, 0, 2, 4, 1}));
    // The three-way comparisons of the table.
    const gpc_polygon& a = hl.pListPolygonStart[0];
    const gpc_polygon& b = hl.pListPolygonStart[1];
    QCOMPARE(compareZmax(a, b), -1);
    QCOMPARE(compareZmax(b, a), 1);
    QCOMPARE(compareZmax(a, a), 0);
    QCOMPARE(compareXmin(a, b), 0);
    QCOMPARE(compareYmin(a, b), 1);
}

void TestHiddenLineGriglia::leadingRuns_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<double>("key");
    QTest::addColumn<int>("run");
    // maxZ descending 40, 30, 30, 10; minX ascending 0, 10, 10, 30.
    QTest::newRow("z: key above the first") << 0 << 50.0 << 0;
    QTest::newRow("z: key at the first") << 0 << 40.0 << 0;
    QTest::newRow("z: equal keys not counted") << 0 << 30.0 << 1;
    QTest::newRow("z: between") << 0 << 20.0 << 3;
    QTest::newRow("z: at the last, all") << 0 << 10.0 << 4;
    QTest::newRow("z: below the last") << 0 << 5.0 << 4;
    QTest::newRow("x: key at the first") << 1 << 0.0 << 0;
    QTest::newRow("x: equal keys not counted") << 1 << 10.0 << 1;
    QTest::newRow("x: between") << 1 << 20.0 << 3;
    QTest::newRow("x: at the last, all") << 1 << 30.0 << 4;
}

void TestHiddenLineGriglia::leadingRuns()
{
    HiddenLineUnit& hl = m_hl;
    QFETCH(int, which);
    QFETCH(double, key);
    QFETCH(int, run);
    setModel(hl, {{10, 15, 0, 1, 0, 30}, {0, 5, 0, 1, 0, 40}, {30, 35, 0, 1, 0, 10}, {10, 12, 0, 1, 0, 30}});
    hl.buildScheme();
    const int got = which == 0 ? getIndexZMax(hl.ordZ, hl.pListPolygonStart, key, hl.nTotPoly - 1)
                               : getIndexXMin(hl.ordXLeft, hl.pListPolygonStart, key, hl.nTotPoly - 1);
    QCOMPARE(got, run);
}

void TestHiddenLineGriglia::candidates_data()
{
    QTest::addColumn<QVector<Box>>("boxes");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("schema");
    // Face 0 is the one examined.
    QTest::newRow("alone in its cell of grid 1") << QVector<Box>{{0, 1, 0, 1, 0, 10}, {90, 99, 90, 99, 0, 10}} << 0
                                                  << -1;
    // Face 0 spans two cells of every grid; face 3 alone passes the test
    // of ordXRight with it.
    QTest::newRow("served by the smallest order")
        << QVector<Box>{{30, 40, 30, 40, 0, 10}, {0, 10, 50, 60, 20, 30}, {0, 10, 0, 10, 20, 30}, {50, 99, 0, 99, 20, 30}}
        << 2 << 3;
    QTest::newRow("ties go to ordZ") << QVector<Box>{{30, 40, 30, 40, 0, 10}, {30, 40, 30, 40, 5, 15}} << 2 << 0;
    QTest::newRow("nothing in front") << QVector<Box>{{30, 40, 30, 40, 50, 60}, {30, 40, 30, 40, 0, 10}} << 0 << -1;
    QTest::newRow("one face") << QVector<Box>{{30, 40, 30, 40, 0, 10}} << 0 << -1;
    // Face 0 is flat in depth: the one face in front of it is a candidate.
    QTest::newRow("flat face, one in front")
        << QVector<Box>{{30, 40, 30, 40, 5, 5}, {30, 40, 30, 40, 10, 20}, {30, 40, 30, 40, 0, 1}} << 1 << 0;
}

void TestHiddenLineGriglia::candidates()
{
    HiddenLineUnit& hl = m_hl;
    QFETCH(QVector<Box>, boxes);
    QFETCH(int, count);
    QFETCH(int, schema);
    setModel(hl, boxes);
    hl.buildScheme();
    hl.pickSchema = -1;
    QCOMPARE(hl.pickScheme(0), count);
    QCOMPARE(hl.pickSchema, schema);
}

void TestHiddenLineGriglia::candidatesOfTheChosenSet()
{
    HiddenLineUnit& hl = m_hl;
    // Four faces in one corner cell of every grid, the others far away.
    setModel(hl, {{0, 4, 0, 4, 0, 1},
                  {1, 3, 1, 3, 5, 6},
                  {0, 2, 0, 2, 2, 3},
                  {0, 1, 0, 1, 3, 4},
                  {90, 99, 0, 3, 0, 1},
                  {0, 3, 90, 99, 0, 1},
                  {90, 99, 90, 99, 0, 1},
                  {50, 60, 50, 60, 0, 1}});
    hl.buildScheme();
    QCOMPARE(hl.sizeSchema3, 4);
    // Face 3 (z 3 to 4) shares its cell of each grid with faces 0 to 2, but
    // only faces 1 and 3 reach in front of its back: ordZ serves it.
    const int n = hl.pickScheme(3);
    QCOMPARE(hl.pickSchema, 0);
    QCOMPARE(n, 2);
    QCOMPARE(hl.getPolFromScheme(0, 3), &hl.pListPolygonStart[1]);
    QCOMPARE(hl.getPolFromScheme(1, 3), &hl.pListPolygonStart[3]);

    // A grid chosen: its candidates are the face's one cell, in entry order.
    hl.pickSchema = 7;
    QCOMPARE(hl.getValueSchema3(3), 4);
    for (int j = 0; j < 4; ++j)
        QCOMPARE(hl.getPolFromScheme(j, 3), &hl.pListPolygonStart[j]);
    hl.pickSchema = 8;
    QVERIFY(!hl.getPolFromScheme(0, 3));
}

void TestHiddenLineGriglia::droppedFacesStayOutOfTheGrids()
{
    HiddenLineUnit& hl = m_hl;
    // A dropped face keeps a box from before the projection, far larger
    // than the view: it would make every cell hold the whole view.
    setModel(hl, {{0, 10, 0, 10, 0, 1}, {-1e6, 1e6, -1e6, 1e6, 0, 1}});
    hl.pListPolygonStart[1].degenerate = 1;
    hl.buildScheme();
    QCOMPARE(hl.pListPolygonStart[1].cells, 0);
    QCOMPARE(hl.polAttributeSchema3[1].count, 0);
    // Grid 3 of two faces is 2 x 2 cells of 6 over the other face alone.
    QCOMPARE(hl.sizeSchema3, 2);
    QCOMPARE(hl.polAttributeSchema3[0].count, 4);
}

void TestHiddenLineGriglia::cellListGrows()
{
    HiddenLineUnit& hl = m_hl;
    qint32* list = nullptr;
    for (int i = 0; i < 8; ++i)
        list = hl.addElem(list, 100 + i);
    QCOMPARE(list[0], 8);
    QCOMPARE(list[1], 10);
    list = hl.addElem(list, 108);
    QCOMPARE(list[0], 9);
    QCOMPARE(list[1], 20);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(list[2 + i], 100 + i);
    for (int i = 9; i < 19; ++i)
        list = hl.addElem(list, 100 + i);
    QCOMPARE(list[0], 19);
    QCOMPARE(list[1], 30);
    QCOMPARE(list[2 + 18], 118);
    std::free(list);
}

void TestHiddenLineGriglia::cellThatCannotGrowFailsTheRun()
{
    HiddenLineUnit& hl = m_hl;
    // Nine faces in one cell: the ninth entry needs the list to grow.
    QVector<Box> boxes;
    for (int i = 0; i < 9; ++i)
        boxes << Box{0, 1, 0, 1, double(i), double(i) + 1};
    boxes << Box{500, 501, 500, 501, 0, 1};
    setModel(hl, boxes);
    qint32* list = nullptr;
    for (int i = 0; i < 8; ++i)
        list = hl.addElem(list, i);
    hl.hiddenLineFailAllocationAfter(1);
    QVERIFY(!hl.addElem(list, 8));
    // The list is still whole for whoever frees it.
    QCOMPARE(list[0], 8);
    QCOMPARE(list[9], 7);
    std::free(list);

    // In a pass, the failure ends it instead of leaving the cell empty.
    int failing = 0;
    bool failed = false;
    do {
        ++failing;
        hl.hiddenLineFailAllocationAfter(failing);
        failed = false;
        try {
            hl.buildScheme();
        } catch (const std::bad_alloc&) {
            failed = true;
        }
        hl.freeScheme();
        QVERIFY(!hl.pSchema1 && !hl.pSchema2 && !hl.pSchema3 && !hl.polAttributeSchema1);
    } while (failed && failing < 100);
    hl.hiddenLineFailAllocationAfter(-1);
    // Every allocation of the pass up to the last one failed it.
    QVERIFY(failing > 20);
    hl.buildScheme();
    QCOMPARE(hl.getValueSchema3(0), 9);
    QCOMPARE(hl.getValueSchema1(9), 1);
}

void TestHiddenLineGriglia::linkedList()
{
    HiddenLineUnit& hl = m_hl;
    StructLista* list = reinterpret_cast<StructLista*>(0x1);
    InitLista(&list);
    QVERIFY(!list);
    StructLista** link = &list;
    QCOMPARE(GetIteratorLista(&link), -1);
    QCOMPARE(link, &list);
    for (int v : {3, 5, 8})
        QCOMPARE(hl.InserisciTestaLista(&list, v)->value, v);
    link = &list;
    QVector<qint32> values;
    for (qint32 v = GetIteratorLista(&link); v >= 0; v = GetIteratorLista(&link))
        values << v;
    QCOMPARE(values, (QVector<qint32>{8, 5, 3}));
    QCOMPARE(GetIteratorLista(&link), -1);
    libera_lista(&list);
    QVERIFY(!list);
}

QTEST_MAIN(TestHiddenLineGriglia)
#include "tst_hiddenlineunit_griglia.moc"
