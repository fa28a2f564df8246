// The converters of 2D solids, 3D faces, polygon meshes and polyface meshes
// on entities read from DXF groups, and the kinds the kit cannot take apart
// (3D solids, regions, proxies), which are counted instead.
#include <QtTest>

#include "document/documento.h"
#include "dwgdxf/contestoconversione.h"
#include "dwgdxf/exprotocolextension.h"
#include "dwgdxf/oddbentity_dumper.h"
#include "dxfcampioni.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipomateriale.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {
using Gruppi = DxfCampioni::Gruppi;

ExHostAppServices& servizi()
{
    static ExHostAppServices services;
    return services;
}

// Enough digits for a double to come back exactly, which the whole-polygon comparisons below lean
// on.
QByteArray n(double v)
{
    return QByteArray::number(v, 'g', 17);
}

// Groups of the corners 10..13 of a solid or a face.
Gruppi angoli(const QVector<QVector3D>& corners)
{
    // Corner i takes the groups 10 + i, 20 + i and 30 + i, so the third corner is written as 12,
    // 22, 32.
    Gruppi g;
    for (int i = 0; i < corners.size(); ++i) {
        g.push_back({10 + i, n(corners[i].x())});
        g.push_back({20 + i, n(corners[i].y())});
        g.push_back({30 + i, n(corners[i].z())});
    }
    return g;
}

// A drawing of these entities, each "0 KIND" with its groups.
QByteArray disegno(const QVector<QPair<QByteArray, Gruppi>>& entities)
{
    Gruppi g = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                {0, "SECTION"}, {2, "ENTITIES"}};
    // Every record takes the next handle, the vertices and the SEQEND of a polyline included.
    int handle = 0x100;
    // The records keep the order of the list. A polyline needs this: its vertices must follow it
    // directly, up to the SEQEND that closes it.
    for (const auto& e : entities) {
        g.push_back({0, e.first});
        g.push_back({5, QByteArray::number(handle++, 16).toUpper()});
        g.push_back({8, "Prova"});
        g.insert(g.end(), e.second.begin(), e.second.end());
    }
    g.insert(g.end(), {{0, "ENDSEC"}, {0, "EOF"}});
    return DxfCampioni::ascii(g);
}

// A polygon mesh of m rows of n points, point (i, j) at (10 j, 20 i, i + j).
QVector<QPair<QByteArray, Gruppi>> mesh(int m, int nn, int flags = 0)
{
    QVector<QPair<QByteArray, Gruppi>> out;
    // Flag 16 marks a polygon mesh; the tests add 1 to close it in M and 32 to close it in N.
    // Groups 71 and 72 give the rows and the points in each row.
    out.append({"POLYLINE", {{66, "1"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, QByteArray::number(16 | flags)},
                             {71, QByteArray::number(m)}, {72, QByteArray::number(nn)}}});
    // Vertices carry no row or column number, only their place in the sequence, so j must run
    // fastest.
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < nn; ++j)
            out.append({"VERTEX", {{10, n(10 * j)}, {20, n(20 * i)}, {30, n(i + j)}, {70, "64"}}});
    }
    out.append({"SEQEND", Gruppi()});
    return out;
}

// A face as the file states it: vertex numbers count from 1, 0 marks an unused place and a minus
// sign an invisible edge.
struct Faccia
{
    int a, b, c, d;
    // Colour 256 means by layer and 0 by block. Coming last with a default, it can be left out of
    // a face's brace list.
    int colore = 256;
};
} // namespace
// The macro specialises a Qt template and so must stand outside the unnamed namespace, which is
// closed before it and opened again after. QTest needs it for the columns that hold faces.
Q_DECLARE_METATYPE(QVector<Faccia>)
namespace {

// A polyface of the four corners of the unit square (times 10) and faces.
QVector<QPair<QByteArray, Gruppi>> polyface(const QVector<Faccia>& faces)
{
    QVector<QPair<QByteArray, Gruppi>> out;
    // Flag 64 makes the polyline a polyface, with the vertex count in 71 and the face count in 72.
    out.append({"POLYLINE", {{66, "1"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "64"}, {71, "4"},
                             {72, QByteArray::number(faces.size())}}});
    // The corners come before the faces, because a face refers to them by position. Their height
    // is 5 throughout, and 192 tells them from the face records, which carry 128 alone.
    for (QPointF p : {QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 10)})
        out.append({"VERTEX", {{10, n(p.x())}, {20, n(p.y())}, {30, "5"}, {70, "192"}}});
    for (const Faccia& f : faces)
        out.append({"VERTEX", {{62, QByteArray::number(f.colore)}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "128"},
                               {71, QByteArray::number(f.a)}, {72, QByteArray::number(f.b)},
                               {73, QByteArray::number(f.c)}, {74, QByteArray::number(f.d)}}});
    out.append({"SEQEND", Gruppi()});
    return out;
}

QVector<double> quoteDi(const CTipoSolSpezRec* p)
{
    return p->mz;
}

// Writes the triangles as text such as "0 1 2, 0 2 3", so a single comparison covers their number,
// their order and the order of the corners in each. Indices here count from 0.
QString triangoli(const CTipoMeshRec* m)
{
    QStringList out;
    for (const TipoTryMesh* t : m->triMesh)
        out << QStringLiteral("%1 %2 %3").arg(t->pointIndices[0]).arg(t->pointIndices[1]).arg(t->pointIndices[2]);
    return out.join(QLatin1String(", "));
}
} // namespace

// Tests build a drawing with disegno(), pass it to converti() and pick the results off the floor
// with fatti(). Floor, context and registry are set up again for each test.
class TestOdDbSolidDumper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void solidGoesRoundItsCorners_data();
    void solidGoesRoundItsCorners();
    void faceKeepsItsOrder();
    void tiltedSolidLiesInItsPlane();

    void gridMeshRows();
    void closedGridMeshDeletesCleanly();
    void meshTooNarrowOrHiddenMakesNothing();
    void meshPenWidthFromTheThicknessTable_data();
    void meshPenWidthFromTheThicknessTable();

    void polyfaceTriangles_data();
    void polyfaceTriangles();
    void polyfaceTakesTheLastFaceColour();
    void byBlockFaceTakesTheBlockColour();

    void kindsTheKitCannotTakeApartAreCounted();

private:
    // Reads the drawing and converts each model-space entity onto the floor.
    void converti(const QByteArray& dxf);
    template <class T>
    QList<T*> fatti() const;

    FloorFixture m_fixture;
    ContestoConversione m_contesto;
    CTipoLucRec* m_floor = nullptr;
    ExProtocolExtension m_registro;
    // Keeps the databases read during a test until cleanup(), since converti() would otherwise
    // drop each one on return.
    QVector<OdDbDatabasePtr> m_letti;
};

void TestOdDbSolidDumper::init()
{
    m_floor = m_fixture.begin();
    m_registro.initialize();
    m_contesto.scala = 1;
    m_contesto.azzeraContestoEreditato();
    // The value that the solid and grid mesh tests expect back from zValue().
    m_contesto.zval = 3;
}

// Runs after a failing test too. The databases are released last, once the registry is closed and
// the floor is ended.
void TestOdDbSolidDumper::cleanup()
{
    m_registro.uninitialize();
    m_fixture.end();
    m_letti.clear();
    m_contesto.scala = 1;
}

// Returns nothing, and repeated calls add to the same floor: meshPenWidthFromTheThicknessTable()
// converts two drawings and then expects two meshes.
void TestOdDbSolidDumper::converti(const QByteArray& dxf)
{
    OdDbDatabasePtr db = servizi().readBuffer(dxf);
    OdDbObjectIdArray ids;
    OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject())->getSortentsTable(true)->getFullDrawOrder(ids);
    for (const OdDbObjectId& id : ids) {
        auto* e = OdDbEntity::cast(id.openObject());
        // Set before dump(), which runs with whatever context the converter holds.
        convertitoreDi(e)->contesto = &m_contesto;
        convertitoreDi(e)->dump(e, 0, m_floor);
    }
    m_letti.append(std::move(db));
}

// Looks at the floor's direct children only. The dynamic_cast also accepts classes derived from T,
// so the number found is that of the whole family.
template <class T>
QList<T*> TestOdDbSolidDumper::fatti() const
{
    QList<T*> out;
    for (QGraphicsItem* c : m_floor->childItems()) {
        if (auto* t = dynamic_cast<T*>(c))
            out.append(t);
    }
    return out;
}

void TestOdDbSolidDumper::solidGoesRoundItsCorners_data()
{
    QTest::addColumn<QVector<QVector3D>>("corners");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QPolygonF>("polygon");
    QTest::addColumn<QVector<double>>("heights");
    // The file's corners run in a Z; the polygon goes round.
    QTest::newRow("square") << QVector<QVector3D>{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}} << 1.0
                            << QPolygonF({{0, 0}, {10, 0}, {10, -10}, {0, -10}}) << QVector<double>{0, 0, 0, 0};
    // Three distinct corners: the third and fourth are one, repeated last.
    QTest::newRow("triangle") << QVector<QVector3D>{{0, 0, 2}, {10, 0, 2}, {5, 8, 2}, {5, 8, 2}} << 100.0
                              << QPolygonF({{0, 0}, {1000, 0}, {500, -800}, {500, -800}})
                              << QVector<double>{200, 200, 200, 200};
}

void TestOdDbSolidDumper::solidGoesRoundItsCorners()
{
    QFETCH(QVector<QVector3D>, corners);
    QFETCH(double, factor);
    QFETCH(QPolygonF, polygon);
    QFETCH(QVector<double>, heights);
    // Must be set before the conversion. It scales the heights as well: z = 2 at a factor of 100
    // gives 200, just as (5, 8) gives (500, -800).
    m_contesto.scala = factor;
    Gruppi g = angoli(corners);
    g.push_back({62, "1"});
    converti(disegno({{"SOLID", g}}));
    const QList<CTipoSolSpezRec*> made = fatti<CTipoSolSpezRec>();
    // A failed check leaves the test function at once, so first() below is not reached on an empty
    // list.
    QCOMPARE(made.size(), 1);
    CTipoSolSpezRec* p = made.first();
    QCOMPARE(p->polygon(), polygon);
    QCOMPARE(quoteDi(p), heights);
    QCOMPARE(p->tipo3D(), treDim);
    QVERIFY(p->chiuso());
    // Filled solid in the pen's colour, which is also its material's.
    Documento* d = m_fixture.document();
    QVERIFY(p->fill());
    // The fill is the very object that stands first in the document's list, not a copy of it.
    QCOMPARE(p->fill(), static_cast<CTipoFill*>(d->bitmapFill.first()));
    QCOMPARE(p->pen().color(), QColor(Qt::red));
    QCOMPARE(p->coloreArea(), QColor(Qt::red));
    QVERIFY(p->solaioMat(0));
    QCOMPARE(p->solaioMat(0)->coloreMatRGB, QColor(Qt::red));
    // Of the three parts asked about, only part 0 is shown, the one that was given the material.
    QVERIFY(p->parteVisibile(0));
    QVERIFY(!p->parteVisibile(1));
    QVERIFY(!p->parteVisibile(2));
    QCOMPARE(p->zValue(), 3.0);
}

void TestOdDbSolidDumper::faceKeepsItsOrder()
{
    // Each corner has a height of its own, so a swapped pair would show in the heights as well as
    // in the polygon.
    Gruppi g = angoli({{0, 0, 1}, {10, 0, 2}, {0, 10, 3}, {10, 10, 4}});
    g.push_back({62, "3"});
    converti(disegno({{"3DFACE", g}}));
    const QList<CTipoSolSpezRec*> made = fatti<CTipoSolSpezRec>();
    QCOMPARE(made.size(), 1);
    CTipoSolSpezRec* p = made.first();
    // Unlike a SOLID, the third and fourth corners are not exchanged: (0, 10) stays third as (0,
    // -10), and (10, 10) stays fourth.
    QCOMPARE(p->polygon(), QPolygonF({{0, 0}, {10, 0}, {0, -10}, {10, -10}}));
    QCOMPARE(quoteDi(p), (QVector<double>{1, 2, 3, 4}));
    // No fill, no area colour of its own, but the pen's material on top.
    QVERIFY(!p->fill());
    QVERIFY(p->coloreArea() != QColor(Qt::green));
    QCOMPARE(p->pen().color(), QColor(Qt::green));
    QVERIFY(p->solaioMat(0));
    QCOMPARE(p->solaioMat(0)->coloreMatRGB, QColor(Qt::green));
    QCOMPARE(p->tipo3D(), treDim);
    QVERIFY(p->parteVisibile(0));
    QVERIFY(!p->parteVisibile(1));
}

void TestOdDbSolidDumper::tiltedSolidLiesInItsPlane()
{
    // Normal -Z: the arbitrary axis rule turns x round, so plane (x, y, z)
    // is world (-x, y, -z).
    Gruppi g = angoli({{0, 0, 5}, {10, 0, 5}, {0, 10, 5}, {10, 10, 5}});
    // Groups 210, 220 and 230 hold the normal, here (0, 0, -1).
    g.insert(g.end(), {{210, "0"}, {220, "0"}, {230, "-1"}});
    converti(disegno({{"SOLID", g}}));
    const QList<CTipoSolSpezRec*> made = fatti<CTipoSolSpezRec>();
    QCOMPARE(made.size(), 1);
    // Corner (10, 0, 5) lies at (-10, 0, -5) in the world. The usual change of y sign and exchange
    // of the last two corners then follow, and the height becomes -5.
    QCOMPARE(made.first()->polygon(), QPolygonF({{0, 0}, {-10, 0}, {-10, -10}, {0, -10}}));
    QCOMPARE(quoteDi(made.first()), (QVector<double>{-5, -5, -5, -5}));
    QVERIFY(made.first()->fill());
}

void TestOdDbSolidDumper::gridMeshRows()
{
    converti(disegno(mesh(3, 4)));
    const QList<CTipoMeshRec*> made = fatti<CTipoMeshRec>();
    QCOMPARE(made.size(), 1);
    CTipoMeshRec* m = made.first();
    QCOMPARE(m->m_tipoMesh, short(kGridMesh));
    // Parts are the gaps between points: four points in a row give 3 in X, and three rows give 2
    // in Y.
    QCOMPARE(m->getNumPartiX(), 3);
    QCOMPARE(m->getNumPartiY(), 2);
    QCOMPARE(m->m_rigaGrid.size(), 3);
    // Row i lies at y = -20 i with heights starting at i, so the last row has y = -40 and heights
    // 2, 3, 4, 5.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(m->m_rigaGrid[i]->poly, QPolygonF({{0, -20.0 * i}, {10, -20.0 * i}, {20, -20.0 * i}, {30, -20.0 * i}}));
        QCOMPARE(m->m_rigaGrid[i]->zgrid, (QVector<double>{double(i), i + 1.0, i + 2.0, i + 3.0}));
    }
    QVERIFY(m->materiale());
    QCOMPARE(m->zValue(), 3.0);
}

void TestOdDbSolidDumper::closedGridMeshDeletesCleanly()
{
    // Closed in M and in N: the first row comes again, each row its first point.
    converti(disegno(mesh(3, 4, 1 | 32)));
    const QList<CTipoMeshRec*> made = fatti<CTipoMeshRec>();
    QCOMPARE(made.size(), 1);
    CTipoMeshRec* m = made.first();
    // Three rows become four and four points become five, because closing repeats the first of
    // each.
    QCOMPARE(m->m_rigaGrid.size(), 4);
    // The count of parts stays at 2, the same as for the open mesh of this size, although four
    // rows are now stored.
    QCOMPARE(m->getNumPartiY(), 2);
    // The repeated row must be an object of its own with equal contents; were it the same pointer,
    // deleting the mesh would free that row twice.
    QVERIFY(m->m_rigaGrid[3] != m->m_rigaGrid[0]);
    QCOMPARE(m->m_rigaGrid[3]->poly, m->m_rigaGrid[0]->poly);
    QCOMPARE(m->m_rigaGrid[0]->poly.size(), 5);
    QCOMPARE(m->m_rigaGrid[0]->poly.last(), m->m_rigaGrid[0]->poly.first());
    QCOMPARE(m->m_rigaGrid[0]->zgrid.last(), m->m_rigaGrid[0]->zgrid.first());
    // Each row is freed once.
    m_floor->scene()->removeItem(m);
    // removeItem() hands the mesh over to the caller and takes it off its parent, so the test has
    // to delete it and the floor no longer lists it.
    delete m;
    QVERIFY(fatti<CTipoMeshRec>().isEmpty());
}

// All three conversions share one floor, so each check also covers the ones before it.
void TestOdDbSolidDumper::meshTooNarrowOrHiddenMakesNothing()
{
    converti(disegno(mesh(3, 1)));
    QVERIFY(fatti<CTipoMeshRec>().isEmpty());
    // A mesh of 2 by 2 is large enough to be made, so the invisibility set by group 60 on its
    // POLYLINE record is the only cause for getting nothing.
    auto hidden = mesh(2, 2);
    hidden[0].second.push_back({60, "1"});
    converti(disegno(hidden));
    QVERIFY(fatti<CTipoMeshRec>().isEmpty());
    // N = 1 closed in M and N too.
    converti(disegno(mesh(2, 1, 1 | 32)));
    // Closing in N repeats the single point, which gives a row two points but no width, and still
    // no mesh is made.
    QVERIFY(fatti<CTipoMeshRec>().isEmpty());
}

void TestOdDbSolidDumper::meshPenWidthFromTheThicknessTable_data()
{
    QTest::addColumn<QVector<int>>("pixels");
    QTest::addColumn<double>("width"); // times the document's pixels per cm
    // The second entry; with fewer, the last, or 0.25 mm.
    QTest::newRow("three entries") << QVector<int>{1, 6, 9} << 6 / 28.0;
    // The only entry is the last one, so 14 pixels give 14 / 28 = 0.5 cm, which the test
    // multiplies by pixelCm().
    QTest::newRow("one entry") << QVector<int>{14} << 14 / 28.0;
    QTest::newRow("empty table") << QVector<int>{} << 0.025;
}

void TestOdDbSolidDumper::meshPenWidthFromTheThicknessTable()
{
    QFETCH(QVector<int>, pixels);
    QFETCH(double, width);
    Documento* d = m_fixture.document();
    QVector<CSpessoreLinee*> table;
    for (int p : pixels) {
        table.append(new CSpessoreLinee);
        table.last()->setSpesorePixel(p);
    }
    // Lends the test's table to the document and holds the document's own in the local variable
    // meanwhile.
    std::swap(d->m_listSpessorePenne, table);
    converti(disegno(mesh(2, 2)));
    // A grid mesh and a polyface are both converted, so the width is checked for the two kinds of
    // mesh.
    converti(disegno(polyface({{1, 2, 3, 4}})));
    // Swapped back before any check can leave the function. The local variable then holds the
    // test's entries again, so qDeleteAll() frees those and not the document's.
    std::swap(d->m_listSpessorePenne, table);
    qDeleteAll(table);
    const QList<CTipoMeshRec*> made = fatti<CTipoMeshRec>();
    QCOMPARE(made.size(), 2);
    for (const CTipoMeshRec* m : made)
        QVERIFY2(qAbs(m->pen().widthF() - width * d->pixelCm()) < 1e-9, qPrintable(QString::number(m->pen().widthF())));
}

void TestOdDbSolidDumper::polyfaceTriangles_data()
{
    QTest::addColumn<QVector<Faccia>>("faces");
    QTest::addColumn<QString>("triangles");
    // A face of four is cut as a fan from its first corner: 1 2 3 and 1 3 4, less one for indices
    // that start at 0.
    QTest::newRow("quad") << QVector<Faccia>{{1, 2, 3, 4}} << "0 1 2, 0 2 3";
    // The sign is dropped, so -2 is vertex 2, and the 0 in fourth place leaves a single triangle.
    QTest::newRow("invisible edge, three corners") << QVector<Faccia>{{1, -2, 3, 0}} << "0 1 2";
    QTest::newRow("invisible fourth") << QVector<Faccia>{{1, 2, 3, -4}} << "0 1 2, 0 2 3";
    // The first face has two corners and yields nothing, but the one after it is still read: 1 3 4
    // gives 0 2 3.
    QTest::newRow("two numbers only") << QVector<Faccia>{{1, 2, 0, 0}, {1, 3, 4, 0}} << "0 2 3";
    // Numbers past the four vertices are left out one by one. 99 leaves the first face two corners
    // and no triangle; 5 leaves the second 1 2 3, which is still one.
    QTest::newRow("beyond the vertices") << QVector<Faccia>{{1, 2, 99, 0}, {1, 2, 3, 5}} << "0 1 2";
    // A repeated corner counts once: 1 1 3 falls to two corners and is dropped, while 2 3 3 4
    // becomes 2 3 4, that is 1 2 3.
    QTest::newRow("repeated number") << QVector<Faccia>{{1, 1, 3, 0}, {2, 3, 3, 4}} << "1 2 3";
    QTest::newRow("all zero") << QVector<Faccia>{{0, 0, 0, 0}} << "";
}

void TestOdDbSolidDumper::polyfaceTriangles()
{
    QFETCH(QVector<Faccia>, faces);
    QFETCH(QString, triangles);
    converti(disegno(polyface(faces)));
    const QList<CTipoMeshRec*> made = fatti<CTipoMeshRec>();
    // Without a single triangle no item is made at all, not an empty mesh.
    if (triangles.isEmpty()) {
        QVERIFY(made.isEmpty());
        return;
    }
    QCOMPARE(made.size(), 1);
    CTipoMeshRec* m = made.first();
    QCOMPARE(m->m_tipoMesh, short(kTriMesh));
    QCOMPARE(triangoli(m), triangles);
    // All four vertices are kept with y turned over, even where a row's faces use only three of
    // them.
    QCOMPARE(m->vertici, (QVector<QPointF>{{0, 0}, {10, 0}, {10, -10}, {0, -10}}));
    QCOMPARE(m->ztry, (QVector<double>{5, 5, 5, 5}));
    // Every index names a vertex: the 3D view reads them unchecked.
    for (const TipoTryMesh* t : m->triMesh) {
        for (int i : t->pointIndices)
            QVERIFY(i >= 0 && i < m->vertici.size());
    }
}

void TestOdDbSolidDumper::polyfaceTakesTheLastFaceColour()
{
    // The first face is red (1) and the second blue (5), so the blue expected below can only come
    // from the last face.
    auto groups = polyface({{1, 2, 3, 0, 1}, {1, 3, 4, 0, 5}});
    // Entry 0 is the POLYLINE record. It is given green so that its own colour, too, is seen to
    // give way to the face's.
    groups[0].second.push_back({62, "3"});
    converti(disegno(groups));
    const QList<CTipoMeshRec*> made = fatti<CTipoMeshRec>();
    QCOMPARE(made.size(), 1);
    CTipoMeshRec* m = made.first();
    QCOMPARE(m->coloreArea(), QColor(Qt::blue));
    QCOMPARE(m->pen().color(), QColor(Qt::blue));
    QVERIFY(m->materiale());
    QCOMPARE(m->materiale()->coloreMatRGB, QColor(Qt::blue));
}

void TestOdDbSolidDumper::byBlockFaceTakesTheBlockColour()
{
    // Red becomes the colour inherited from the block. It must be in the context before the
    // conversion, because a face of colour 0 takes its colour from there.
    m_contesto.coloreCorrente.setColor(OdCmEntityColor::fromIndex(1));
    converti(disegno(polyface({{1, 2, 3, 0, 0}})));
    const QList<CTipoMeshRec*> made = fatti<CTipoMeshRec>();
    QCOMPARE(made.size(), 1);
    QCOMPARE(made.first()->coloreArea(), QColor(Qt::red));
    QCOMPARE(made.first()->materiale()->coloreMatRGB, QColor(Qt::red));
}

void TestOdDbSolidDumper::kindsTheKitCannotTakeApartAreCounted()
{
    // The kinds are mixed and a line stands among them, so the counts must be kept per kind, and
    // an entity that cannot be converted must not stop those after it.
    converti(disegno({{"3DSOLID", {{70, "1"}}},
                      {"LINE", {{10, "0"}, {20, "0"}, {11, "5"}, {21, "0"}}},
                      {"3DSOLID", {{70, "1"}}},
                      {"REGION", {{70, "1"}}},
                      {"ACAD_PROXY_ENTITY", {{90, "499"}}},
                      {"ACAD_PROXY_ENTITY", {{90, "499"}}},
                      {"ACAD_PROXY_ENTITY", {{90, "499"}}},
                      {"ACAD_PROXY_ENTITY", {{90, "499"}}}}));
    // The wording follows each count: "1 regione" in the singular beside "2 solidi 3D". It is read
    // before cleanup() closes the registry.
    QCOMPARE(m_registro.nonImportati(), QStringLiteral("Non importati: 2 solidi 3D, 1 regione, 4 entità proxy"));
    // The rest is converted.
    QCOMPARE(m_floor->childItems().size(), 1);
}

VELTOCAD_TEST_MAIN(TestOdDbSolidDumper)
#include "tst_oddbsolid_dumper.moc"
