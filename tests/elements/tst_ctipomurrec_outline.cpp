// The wall's plan drawing with its doors and windows cut in: pieces, face
// stretches, boundary records and voids, on a wall along x from 0 to 1000,
// 30 thick (front face y = 15, back face y = -15).
#include "elements/ctipomurrec.h"

#include <algorithm>

#include <QtTest>

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "documentosenzascena.h"
#include "testfloor.h"
#include "puntivicini.h"

using Lines = QVector<QLineF>;
using Points = QVector<QPointF>;
// Both aliases are used as column types in the data tables, and QFETCH_ looks them up by metatype
// id, so they have to be known to Qt's metatype system.
Q_DECLARE_METATYPE(Lines)
Q_DECLARE_METATYPE(Points)

namespace {

bool samePoints(const QVector<QPointF>& a, const QVector<QPointF>& b)
{
    return puntiVicini(a, b, 1e-9);
}

// Compares lines index by index and hands over start and end points in the same order, so the
// sequence of the stretches counts. The size check comes first because the loop indexes both lists
// with the same i.
bool sameLines(const Lines& a, const Lines& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!samePoints({a.at(i).p1(), a.at(i).p2()}, {b.at(i).p1(), b.at(i).p2()}))
            return false;
    }
    return true;
}

// Used only for failure messages, where it prints the lines actually found so that they can be set
// against the table.
QString show(const Lines& lines)
{
    QStringList out;
    for (const QLineF& l : lines)
        out << QStringLiteral("(%1,%2)->(%3,%4)").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
    return out.join(QLatin1Char(' '));
}

// A piece as the set of its corners (the order inside a piece is free); a
// closing point repeated by the path is dropped.
QVector<QPointF> corners(QPolygonF piece)
{
    // Subpath polygons come back closed, with the first point repeated at the end. The size test
    // keeps a polygon of a single point from being emptied, since its first and last points are
    // the same.
    if (piece.size() > 1 && piece.first() == piece.last())
        piece.removeLast();
    QVector<QPointF> out;
    for (const QPointF& p : piece) {
        // Corners that coincide are kept once, so a piece drawn with a doubled point equals the
        // same shape listed without it.
        if (!out.contains(p))
            out << p;
    }
    // Sorting by x and then by y gives both sides of a comparison the same order, wherever the
    // path began and whichever way it runs round.
    std::sort(out.begin(), out.end(),
              [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    return out;
}

} // namespace

// Fetches a data column where a local of that name would shadow it.
#define QFETCH_(Type, name) (*static_cast<Type*>(QTest::qData(#name, ::qMetaTypeId<Type>())))

// The tests share one wall and one set of opening sizes, so the expected coordinates can be worked
// out by hand from addOpening(). Each checks some of what getListDrawPolygon() gives: the returned
// path with the pieces, and the four lists it fills with front stretches, back stretches, boundary
// records and voids.
class TestWallOutline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_w = new DocumentoSenzaScena; }
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void withoutOpenings();
    void oneOpening_data();
    void oneOpening();
    void startPieceOfEachKind_data();
    void startPieceOfEachKind();
    void twoOpeningsSplitTheGap();
    void threeOpeningsGiveGroupsOfSix_data();
    void threeOpeningsGiveGroupsOfSix();
    void visibilityFollowsTheKindOfOpening_data();
    void visibilityFollowsTheKindOfOpening();
    void capsOffTheFaceEnds();

private:
    CTipoMurRec* makeWall();
    CTipoAperturaRec* addOpening(CTipoMurRec* wall, double dist, double width, int kind, bool bi = false,
                                 bool door = false);

    Documento* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

// The drawing options are reset for each test and each data row, because
// visibilityFollowsTheKindOfOpening() changes them on the shared document.
void TestWallOutline::init()
{
    m_floor = addActiveTestFloor(m_w);
    m_w->gPOF = tipoPOF();
}

void TestWallOutline::cleanup()
{
    removeTestFloor(m_w, m_floor);
}

CTipoMurRec* TestWallOutline::makeWall()
{
    auto* wall = new CTipoMurRec(m_floor, m_w);
    wall->setAxe(QPointF(0, 0), QPointF(1000, 0));
    // Half of the thickness lies on each side of the axis, which puts the faces at y = 15 and y =
    // -15.
    wall->setSpessP(15, 15);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    return wall;
}

// The sizes explain the numbers in the tables. For an opening from 100 to 190 the jamb depth of 8
// gives 92 and 198, the splay of 7 widens that to 85 and 205, and the thickness of 12 puts the
// rebate at -15 + 12 = -3, or at 15 - 12 = 3 with the faces swapped.
CTipoAperturaRec* TestWallOutline::addOpening(CTipoMurRec* wall, double dist, double width, int kind, bool bi,
                                              bool door)
{
    auto* o = new CTipoAperturaRec(dist, width, m_w->defaultOpening(), m_w, wall);
    o->setDist_abs_extr_1(dist);
    o->setTipoPF(kind);
    o->setBiPF(bi);
    o->setPortaSI(door);
    // Automatic sizing is switched off so that the fixed sizes below take effect; oneOpening()
    // switches it on again for the row that needs it.
    o->setDimAutoPF(false);
    o->setDimMazzPF(0, 8);
    o->setDimMazzPF(1, 8);
    o->setAmpMazzPF(0, 7);
    o->setAmpMazzPF(1, 7);
    o->setSpessDavPF(12);
    QPen p = o->pen();
    // Red differs from the black expected on the other records, so a test can tell which of them
    // took their colour from the opening's pen.
    p.setColor(Qt::red);
    o->setPen(p);
    // The layout runs after each addition, so a wall with several openings has its gaps up to date
    // before it is drawn.
    wall->updateOpening();
    return o;
}

// The plain case: one stretch per face over the full length, no records, no voids, and a single
// piece equal to the wall's own polygon.
void TestWallOutline::withoutOpenings()
{
    CTipoMurRec* wall = makeWall();
    Lines front, back;
    QVector<CColorLineF> records;
    QVector<QPolygonF> voids;
    const QPainterPath area = wall->getListDrawPolygon(front, back, records, voids);
    QVERIFY2(sameLines(front, {QLineF(0, 15, 1000, 15)}), qPrintable(show(front)));
    QVERIFY2(sameLines(back, {QLineF(0, -15, 1000, -15)}), qPrintable(show(back)));
    QVERIFY(records.isEmpty());
    QVERIFY(voids.isEmpty());
    const QList<QPolygonF> pieces = area.toSubpathPolygons();
    QCOMPARE(pieces.size(), 1);
    QVERIFY(samePoints(pieces.first(), wall->getDrawPolygon()));
}

// Each row has one opening from 100 to 190 and lists the records of its start side apart from
// those of its end side. The end side mirrors the start about x = 145, the middle of the opening.
void TestWallOutline::oneOpening_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("bi");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<Lines>("front");
    QTest::addColumn<Lines>("back");
    QTest::addColumn<Lines>("startRecords");
    QTest::addColumn<Lines>("endRecords");
    QTest::addColumn<Points>("voidPoints");

    // The front face stops at 92 and the back face at 100, because the jamb cuts 8 deeper into the
    // wall on the front. The step between them lies at y = -3.
    QTest::newRow("jambs") << 2 << false << false << Lines{{0, 15, 92, 15}, {198, 15, 1000, 15}}
                           << Lines{{0, -15, 100, -15}, {190, -15, 1000, -15}}
                           << Lines{{100, -15, 100, -3}, {100, -3, 92, -3}, {92, 15, 92, -3}}
                           << Lines{{190, -15, 190, -3}, {190, -3, 198, -3}, {198, 15, 198, -3}}
                           << Points{{92, 15},   {92, -3},  {100, -3}, {100, -15},
                                     {190, -15}, {190, -3}, {198, -3}, {198, 15}};
    // Only the front corners differ from the row above: the splay moves them from 92 to 85 and
    // from 198 to 205, while the rebate stays at 92 and 198.
    QTest::newRow("oblique jambs") << 3 << false << false << Lines{{0, 15, 85, 15}, {205, 15, 1000, 15}}
                                   << Lines{{0, -15, 100, -15}, {190, -15, 1000, -15}}
                                   << Lines{{100, -15, 100, -3}, {100, -3, 92, -3}, {85, 15, 92, -3}}
                                   << Lines{{190, -15, 190, -3}, {190, -3, 198, -3}, {205, 15, 198, -3}}
                                   << Points{{85, 15},   {92, -3},  {100, -3}, {100, -15},
                                             {190, -15}, {190, -3}, {198, -3}, {205, 15}};
    // With the faces swapped the step goes to the other side: the back face is now the one cut
    // back to 92 and 198, and the rebate lies at y = 3.
    QTest::newRow("jambs, faces swapped")
        << 2 << true << false << Lines{{0, 15, 100, 15}, {190, 15, 1000, 15}}
        << Lines{{0, -15, 92, -15}, {198, -15, 1000, -15}}
        << Lines{{92, -15, 92, 3}, {100, 3, 92, 3}, {100, 15, 100, 3}}
        << Lines{{198, -15, 198, 3}, {190, 3, 198, 3}, {190, 15, 190, 3}}
        << Points{{92, -15}, {92, 3}, {100, 3}, {100, 15}, {190, 15}, {190, 3}, {198, 3}, {198, -15}};
    // With automatic sizing the rebate falls on the axis, y = 0, and not at -3. The jamb depth
    // still gives 92 and 198.
    QTest::newRow("jambs, automatic sizes")
        << 2 << false << true << Lines{{0, 15, 92, 15}, {198, 15, 1000, 15}}
        << Lines{{0, -15, 100, -15}, {190, -15, 1000, -15}}
        << Lines{{100, -15, 100, 0}, {100, 0, 92, 0}, {92, 15, 92, 0}}
        << Lines{{190, -15, 190, 0}, {190, 0, 198, 0}, {198, 15, 198, 0}}
        << Points{{92, 15}, {92, 0}, {100, 0}, {100, -15}, {190, -15}, {190, 0}, {198, 0}, {198, 15}};
    // There is no step here, but the void keeps its eight points: the two rebate corners of each
    // side fall together at y = 0. The three records of a side all run along the same cut.
    QTest::newRow("straight cut") << 1 << false << false << Lines{{0, 15, 100, 15}, {190, 15, 1000, 15}}
                                  << Lines{{0, -15, 100, -15}, {190, -15, 1000, -15}}
                                  << Lines{{100, -15, 100, 15}, {100, -15, 100, 15}, {100, 15, 100, -15}}
                                  << Lines{{190, -15, 190, 15}, {190, -15, 190, 15}, {190, 15, 190, -15}}
                                  << Points{{100, 15},  {100, 0}, {100, 0}, {100, -15},
                                            {190, -15}, {190, 0}, {190, 0}, {190, 15}};
    // The faces and the void are those of the straight cut, but no boundary records come out at
    // all, so the record count drops to zero.
    QTest::newRow("invisible cut") << 6 << false << false << Lines{{0, 15, 100, 15}, {190, 15, 1000, 15}}
                                   << Lines{{0, -15, 100, -15}, {190, -15, 1000, -15}} << Lines{} << Lines{}
                                   << Points{{100, 15},  {100, 0}, {100, 0}, {100, -15},
                                             {190, -15}, {190, 0}, {190, 0}, {190, 15}};
    // The niche does not go right through: a strip from y = -15 to y = -3 stays behind it. The
    // records of the two sides meet at x = 145, halfway between 100 and 190.
    QTest::newRow("niche") << 4 << false << false << Lines{{0, 15, 100, 15}, {190, 15, 1000, 15}}
                           << Lines{{0, -15, 100, -15}, {190, -15, 1000, -15}}
                           << Lines{{100, -15, 145, -15}, {100, 15, 100, -3}, {100, -3, 145, -3}}
                           << Lines{{190, -15, 145, -15}, {190, 15, 190, -3}, {190, -3, 145, -3}}
                           << Points{{100, 15},  {100, -3}, {100, -3}, {100, -15},
                                     {190, -15}, {190, -3}, {190, -3}, {190, 15}};
    // The front corners lie 15 outside the opening, the depth of 8 plus the splay of 7. The
    // slanted side then runs straight to the inner corner at 100.
    QTest::newRow("oblique niche") << 5 << false << false << Lines{{0, 15, 85, 15}, {205, 15, 1000, 15}}
                                   << Lines{{0, -15, 100, -15}, {190, -15, 1000, -15}}
                                   << Lines{{100, -15, 145, -15}, {85, 15, 100, -3}, {100, -3, 145, -3}}
                                   << Lines{{190, -15, 145, -15}, {205, 15, 190, -3}, {190, -3, 145, -3}}
                                   << Points{{85, 15},   {100, -3}, {100, -3}, {100, -15},
                                             {190, -15}, {190, -3}, {190, -3}, {205, 15}};
}

void TestWallOutline::oneOpening()
{
    QFETCH(int, kind);
    QFETCH(bool, bi);
    QFETCH(bool, automatic);
    QFETCH(Lines, startRecords);
    QFETCH(Lines, endRecords);
    CTipoMurRec* wall = makeWall();
    CTipoAperturaRec* o = addOpening(wall, 100, 90, kind, bi);
    // This has to come after addOpening(), which sets automatic sizing to false.
    o->setDimAutoPF(automatic);
    Lines front, back;
    QVector<CColorLineF> records;
    QVector<QPolygonF> voids;
    wall->getListDrawPolygon(front, back, records, voids);
    // The expected columns are read in place because locals named front and back already hold the
    // results.
    QVERIFY2(sameLines(front, QFETCH_(Lines, front)), qPrintable(show(front)));
    QVERIFY2(sameLines(back, QFETCH_(Lines, back)), qPrintable(show(back)));
    QCOMPARE(voids.size(), 1);
    QVERIFY(samePoints(voids.first(), QFETCH_(Points, voidPoints)));
    // This count also guards the loop below: on a mismatch the test returns here, before an index
    // could run past the end of either expected list.
    QCOMPARE(records.size(), startRecords.size() + endRecords.size());
    const bool jambsOrStraight = kind >= 1 && kind <= 3;
    for (int i = 0; i < records.size(); ++i) {
        // Records come in groups of three, the start side first, so record 4 is compared with
        // endRecords.at(1).
        const bool start = i < 3;
        const QLineF expected = start ? startRecords.at(i) : endRecords.at(i - 3);
        const CColorLineF& r = records.at(i);
        QVERIFY2(sameLines({QLineF(r.m_p1, r.m_p2)}, {expected}),
                 qPrintable(QStringLiteral("record %1: %2").arg(i).arg(show({QLineF(r.m_p1, r.m_p2)}))));
        // Only the start side colours and shows; the plain cut's middle
        // record never shows.
        const bool shows = start && jambsOrStraight && !(kind == 1 && i == 1);
        QCOMPARE(r.m_visible, shows);
        // Niches, kinds 4 and 5, are expected black and hidden on both sides. For kind 6 there are
        // no records, and the loop does not run.
        QCOMPARE(r.m_color, QColor(start && jambsOrStraight ? Qt::red : Qt::black));
    }
}

// Each piece is listed as a set of corners, so the order within a row does not matter. The start
// piece reaches the wall's first end at x = 0, and the end piece reaches x = 1000.
void TestWallOutline::startPieceOfEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("bi");
    QTest::addColumn<Points>("startPiece");
    QTest::addColumn<Points>("endPiece");
    QTest::newRow("jambs") << 2 << false
                           << Points{{0, 15}, {92, 15}, {92, -3}, {100, -3}, {100, -15}, {0, -15}}
                           << Points{{1000, 15}, {198, 15}, {198, -3}, {190, -3}, {190, -15}, {1000, -15}};
    // A niche piece has seven corners, since it includes its half of the strip left behind the
    // niche, up to x = 145. The two pieces therefore touch there.
    QTest::newRow("niche") << 4 << false << Points{{100, -15}, {145, -15}, {145, -3}, {100, -3},
                                                   {100, 15},  {0, 15},    {0, -15}}
                           << Points{{190, -15}, {145, -15}, {145, -3},  {190, -3},
                                     {190, 15},  {1000, 15}, {1000, -15}};
    // The strip now lies along the front, between y = 3 and y = 15, and the niche opens towards
    // the back face.
    QTest::newRow("niche, faces swapped")
        << 4 << true << Points{{100, 15}, {145, 15}, {145, 3}, {100, 3}, {100, -15}, {0, 15}, {0, -15}}
        << Points{{190, 15}, {145, 15}, {145, 3}, {190, 3}, {190, -15}, {1000, 15}, {1000, -15}};
    QTest::newRow("straight cut") << 1 << false << Points{{0, 15}, {100, 15}, {100, -15}, {0, -15}}
                                  << Points{{1000, 15}, {190, 15}, {190, -15}, {1000, -15}};
}

void TestWallOutline::startPieceOfEachKind()
{
    QFETCH(int, kind);
    QFETCH(bool, bi);
    QFETCH(Points, startPiece);
    QFETCH(Points, endPiece);
    CTipoMurRec* wall = makeWall();
    addOpening(wall, 100, 90, kind, bi);
    Lines front, back;
    QVector<CColorLineF> records;
    QVector<QPolygonF> voids;
    const QList<QPolygonF> pieces = wall->getListDrawPolygon(front, back, records, voids).toSubpathPolygons();
    // One opening cuts the wall into two pieces. The path has to give the start piece first, as
    // the next two checks go by index.
    QCOMPARE(pieces.size(), 2);
    QCOMPARE(corners(pieces.at(0)), corners(startPiece));
    QCOMPARE(corners(pieces.at(1)), corners(endPiece));
}

// The wall between two openings is drawn as two pieces, one belonging to each, so two openings
// give four pieces. The openings differ in kind and in face, so the ends of the gap differ on the
// front and on the back.
void TestWallOutline::twoOpeningsSplitTheGap()
{
    CTipoMurRec* wall = makeWall();
    addOpening(wall, 100, 90, 1);
    // The door spans 390 to 470. With its faces swapped the jamb cuts into the back, at 382 and
    // 478, while the front stops at 390 and 470.
    addOpening(wall, 390, 80, 2, true, true);
    Lines front, back;
    QVector<CColorLineF> records;
    QVector<QPolygonF> voids;
    const QList<QPolygonF> pieces = wall->getListDrawPolygon(front, back, records, voids).toSubpathPolygons();
    QCOMPARE(pieces.size(), 4);
    // The split is slanted, from (286,15) to (290,-15): 286 lies halfway between 190 and 382, and
    // 290 halfway between 190 and 390. Both pieces must share these two corners, or a sliver would
    // show between them.
    QCOMPARE(corners(pieces.at(1)), corners(Points{{190, 15}, {286, 15}, {290, -15}, {190, -15}}));
    QCOMPARE(corners(pieces.at(2)),
             corners(Points{{390, 15}, {390, 3}, {382, 3}, {382, -15}, {290, -15}, {286, 15}}));
    QVERIFY2(
        sameLines(front, {{0, 15, 100, 15}, {190, 15, 286, 15}, {286, 15, 390, 15}, {470, 15, 1000, 15}}),
        qPrintable(show(front)));
    QVERIFY2(
        sameLines(back,
                  {{0, -15, 100, -15}, {190, -15, 290, -15}, {290, -15, 382, -15}, {478, -15, 1000, -15}}),
        qPrintable(show(back)));
    // Three records for each of the two sides of both openings.
    QCOMPARE(records.size(), 12);
    QCOMPARE(voids.size(), 2);
    for (const QPolygonF& v : voids)
        QCOMPARE(v.size(), 8);
    // The door's void: its swapped rebate lies at y = 3.
    QVERIFY(samePoints(
        voids.at(1), {{382, -15}, {382, 3}, {390, 3}, {390, 15}, {470, 15}, {470, 3}, {478, 3}, {478, -15}}));
}

// An opening that shows its cut brings six records, so three give 18. The invisible kind brings
// none, which leaves 12.
void TestWallOutline::threeOpeningsGiveGroupsOfSix_data()
{
    QTest::addColumn<int>("middleKind");
    QTest::addColumn<int>("records");
    QTest::newRow("all cut") << 3 << 18;
    QTest::newRow("middle invisible") << 6 << 12;
}

void TestWallOutline::threeOpeningsGiveGroupsOfSix()
{
    QFETCH(int, middleKind);
    QFETCH(int, records);
    CTipoMurRec* wall = makeWall();
    addOpening(wall, 100, 90, 2);
    addOpening(wall, 400, 90, middleKind);
    addOpening(wall, 700, 90, 5);
    Lines front, back;
    QVector<CColorLineF> out;
    QVector<QPolygonF> voids;
    const QPainterPath area = wall->getListDrawPolygon(front, back, out, voids);
    QCOMPARE(out.size(), records);
    // The invisible opening still counts here: its void and its pieces exist, and only its records
    // are missing.
    QCOMPARE(voids.size(), 3);
    QCOMPARE(area.toSubpathPolygons().size(), 6);
    // Two stretches per opening on each face, the one before it and the one after it, each
    // stopping at the middle of a gap or at an end of the wall.
    QCOMPARE(front.size(), 6);
    QCOMPARE(back.size(), 6);
    // Consecutive stretches join end to end at each gap's middle.
    QVERIFY(front.at(1).p2() == front.at(2).p1());
    // Stretches 1 and 2 meet in the first gap, 3 and 4 in the second, so the two checks cover one
    // gap on the front and the other on the back.
    QVERIFY(back.at(3).p2() == back.at(4).p1());
}

// Doors follow one switch and windows the other. The two are set to opposite values in all rows,
// so reading the wrong switch would turn the result round.
void TestWallOutline::visibilityFollowsTheKindOfOpening_data()
{
    QTest::addColumn<bool>("door");
    QTest::addColumn<bool>("doorsShown");
    QTest::addColumn<bool>("windowsShown");
    QTest::addColumn<bool>("visible");
    QTest::newRow("door, doors shown") << true << true << false << true;
    QTest::newRow("door, windows shown") << true << false << true << false;
    QTest::newRow("window, windows shown") << false << false << true << true;
    QTest::newRow("window, doors shown") << false << true << false << false;
}

void TestWallOutline::visibilityFollowsTheKindOfOpening()
{
    QFETCH(bool, door);
    QFETCH(bool, doorsShown);
    QFETCH(bool, windowsShown);
    QFETCH(bool, visible);
    // Set before the drawing is asked for, since the visibility is read from the records it
    // returns. init() puts the options back for the next row.
    m_w->gPOF.bdPorteVis = doorsShown;
    m_w->gPOF.bdFinVis = windowsShown;
    CTipoMurRec* wall = makeWall();
    addOpening(wall, 100, 90, 2, false, door);
    Lines front, back;
    QVector<CColorLineF> records;
    QVector<QPolygonF> voids;
    wall->getListDrawPolygon(front, back, records, voids);
    // The records are still there when hidden; the switch changes their flag and not their number.
    QCOMPARE(records.size(), 6);
    // Only the start side is checked, because the end side is expected hidden in any case, as
    // oneOpening() asserts.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(records.at(i).m_visible, visible);
}

void TestWallOutline::capsOffTheFaceEnds()
{
    CTipoMurRec* wall = makeWall();
    // The cap at the first end is moved 5 beyond the wall and made 1 longer on each side, so its
    // ends no longer coincide with the ends of the faces.
    wall->setOutlineLine(CTipoMurRec::kRight, QPointF(-5, 16), QPointF(-5, -16));
    addOpening(wall, 100, 90, 1);
    Lines front, back;
    QVector<CColorLineF> records;
    QVector<QPolygonF> voids;
    const QList<QPolygonF> pieces = wall->getListDrawPolygon(front, back, records, voids).toSubpathPolygons();
    // Both the face ends at x = 0 and the cap corners at x = -5 must appear, which gives six
    // corners where a straight cut with an unmoved cap gives four.
    QCOMPARE(corners(pieces.first()),
             corners(Points{{100, -15}, {100, 15}, {0, 15}, {-5, 16}, {-5, -16}, {0, -15}}));
}

// Supplies main() for this test class. The moc output follows because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(TestWallOutline)
#include "tst_ctipomurrec_outline.moc"
