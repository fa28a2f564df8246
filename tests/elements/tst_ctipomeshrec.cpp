/*
 * Checks the mesh element in its two kinds: a grid, which keeps rows of points with heights, and a
 * triangle mesh, which keeps vertices, heights and corner indices. Meshes are laid over a
 * four-sided outline from a prototype that supplies kind, divisions and look. They then go through
 * element records, whole documents, a floor file or the clipboard, and are compared by value on
 * the other side. Several tests edit the written bytes or the mesh itself to play older series or
 * damaged records. A fresh floor is prepared for each test by the fixture, and the file series is
 * reset with it.
 */
#include "elements/ctipomeshrec.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/elementkinds.h"
#include "io/cserialize.h"
#include "scene/scene.h"
#include "styles/ctipofill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipomateriale.h"
#include "documentoprova.h"
#include "documentload.h"
#include "firstelement.h"
#include "riaperturaverificata.h"
#include "streambytes.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "undorecord.h"

namespace {

using Triangles = QVector<QVector<int>>;

// The corner order matters, because rows are laid along the side from the second corner to the
// first. Listing the same corners in another order would give other rows and triangles.
const QPolygonF kQuad({QPointF(0, 0), QPointF(0, 100), QPointF(200, 100), QPointF(200, 0)});

// Turns the triangle objects into plain index triples, so that two meshes can be compared by
// content; the pointers themselves differ between any two meshes.
QVector<QVector<int>> trianglesOf(const CTipoMeshRec& mesh)
{
    QVector<QVector<int>> out;
    for (const TipoTryMesh* t : mesh.triMesh)
        out.append({t->pointIndices[0], t->pointIndices[1], t->pointIndices[2]});
    return out;
}

QVector<QPolygonF> rowsOf(const CTipoMeshRec& mesh)
{
    QVector<QPolygonF> out;
    for (const RigaGridQObject* row : mesh.m_rigaGrid)
        out.append(row->poly);
    return out;
}

// A prototype with the given kind and divisions.
void prepare(CTipoMeshRec& prototype, short kind, int nx, int ny)
{
    prototype.m_tipoMesh = kind;
    prototype.setNumPartiX(nx);
    prototype.setNumPartiY(ny);
}

// Builds the closing block of a record: reals, integers, booleans and strings, in that order, with
// the string list left empty. seriesGates uses it to find and cut such a block out of real bytes.
QByteArray lists(const QVector<qreal>& reals, const QVector<int>& ints, const QVector<bool>& bools)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    out << reals << ints << bools << QVector<QString>();
    return bytes;
}

// Reads bytes as a record of series into a new mesh of window.
QDataStream::Status readBack(Documento* window, const QByteArray& bytes, int series, CTipoMeshRec& into)
{
    // The series is set for this one read and put back before returning, so that later writes and
    // reads in the same test work with the current one.
    window->setFileVersion(series);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    into.deserialize(in);
    window->setFileVersion(serieDocumento);
    // Unread bytes are turned into an error too. Without this, a reader that skipped a field at
    // the end would still report Ok.
    return in.status() == QDataStream::Ok && !in.atEnd() ? QDataStream::ReadPastEnd : in.status();
}

} // namespace

class TestCTipoMeshRec : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newMeshDefaults();
    void kindRowBuildsTheClass();
    void layingOverAQuadrilateral_data();
    void layingOverAQuadrilateral();
    void roundTripThroughDocument_data();
    void roundTripThroughDocument();
    void seriesGates_data();
    void seriesGates();
    void gridWritesNoVertices();
    void materialAndFillReferences_data();
    void materialAndFillReferences();
    void damagedRecordsAreRefused_data();
    void damagedRecordsAreRefused();
    void everyShortenedRecordIsRefused();
    void copyKeepsItsIfcClass();
    void copyReplacesThePointsItHad();
    void readingPutsTheMeshOnTop();
    void setIndexFillByKind();
    void prototypeThroughDefaultsBlock();
    void stylesThroughFloorFileAndClipboard_data();
    void stylesThroughFloorFileAndClipboard();

private:
    CTipoMeshRec* laid(short kind, int nx, int ny, const QPolygonF& quad = kQuad);

    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
    QTemporaryDir m_dir;
};

void TestCTipoMeshRec::init()
{
    m_floor = m_fixture.begin();
    m_fixture.document()->setFileVersion(serieDocumento);
}

void TestCTipoMeshRec::cleanup()
{
    m_fixture.end();
}

// Lays a mesh from a prototype that lives just for this call, so whatever the mesh needs later
// must have been taken over from it. The mesh belongs to the test's floor. Its selection polygon
// is built here because some tests compare it or the shape.
CTipoMeshRec* TestCTipoMeshRec::laid(short kind, int nx, int ny, const QPolygonF& quad)
{
    CTipoMeshRec prototype(nullptr, m_fixture.document(), kind);
    prepare(prototype, kind, nx, ny);
    auto* mesh = new CTipoMeshRec(quad, &prototype, m_floor);
    mesh->createSelectionPolygon();
    return mesh;
}

void TestCTipoMeshRec::newMeshDefaults()
{
    CTipoMeshRec m(nullptr, m_fixture.document(), kTriMesh);
    // QGraphicsItem::UserType is 65536, so the type is 65555, the same number that
    // copyKeepsItsIfcClass expects at the front of clipboard bytes.
    QCOMPARE(m.type(), QGraphicsItem::UserType + 19);
    QCOMPARE(m.m_tipoMesh, short(kTriMesh));
    QCOMPARE(m.getNumPartiX(), 10);
    QCOMPARE(m.getNumPartiY(), 10);
    QCOMPARE(m.quotaElemento(), 0.0);
    QVERIFY(m.smussaSuperficie);
    QVERIFY(m.bordiVisibili());
    QVERIFY(m.reticoloVisibile());
    QCOMPARE(m.coloreArea(), QColor(Qt::black));
    QVERIFY(!m.fill());
    QVERIFY(!m.materiale());
    QCOMPARE(m.classeIFC(), QStringLiteral("IfcMember"));
    QCOMPARE(m.toolTip(), QStringLiteral("Mesh"));
    QVERIFY(m.flags() & QGraphicsItem::ItemSendsGeometryChanges);
    QCOMPARE(m.tipoDiPendenza(), kPenGradi);
    QCOMPARE(m.totalHandles(), 0);
}

void TestCTipoMeshRec::kindRowBuildsTheClass()
{
    const ElementKinds::Kind* kind = ElementKinds::of(CTipoMeshRec::Type);
    QVERIFY(kind);
    QCOMPARE(QByteArray(kind->className), QByteArray("CTipoMeshRec"));
    QVERIFY(ElementKinds::canRead(CTipoMeshRec::Type));
    Documento* w = m_fixture.document();
    // The kind table must hand out the document's own default mesh, not a new one; otherwise
    // settings made on the default would not reach the user of the table.
    QCOMPARE(kind->prototype(w), static_cast<CTipiElementi*>(w->defaultMesh()));
    QCOMPARE(ElementKinds::ofPrototypeSlot(ElementKinds::ProtoMesh), kind);
    QCOMPARE(w->defaultMesh()->m_tipoMesh, short(kGridMesh));
    QCOMPARE(w->defaultMesh()->objectName(), QStringLiteral("Default"));
    // A mesh built directly reports its geometry changes, as newMeshDefaults checks, while the
    // document's prototype is expected not to.
    QVERIFY(!(w->defaultMesh()->flags() & QGraphicsItem::ItemSendsGeometryChanges));
}

void TestCTipoMeshRec::layingOverAQuadrilateral_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("nx");
    QTest::addColumn<int>("ny");
    QTest::addColumn<QVector<QPolygonF>>("rows");
    QTest::addColumn<QVector<QPointF>>("vertices");
    QTest::addColumn<Triangles>("triangles");
    // Corners P0 (0,0), P1 (0,100), P2 (200,100), P3 (200,0): row 0 runs
    // from P1 to P0, the last row from P2 to P3.
    const QPolygonF row0({QPointF(0, 100), QPointF(0, 50), QPointF(0, 0)});
    const QPolygonF row1({QPointF(200, 100), QPointF(200, 50), QPointF(200, 0)});
    // The first division splits each row and the second sets how many strips of cells lie between
    // rows. For 2 x 1, a row from (0, 100) to (0, 0) gets 3 points and there are 2 rows.
    QTest::newRow("grid 2 x 1") << int(kGridMesh) << 2 << 1 << QVector<QPolygonF>{row0, row1}
                                << QVector<QPointF>() << Triangles();
    // Vertices are the rows one after the other, so point c of row r has index 3r + c here. The
    // first cell has corners 0, 1, 3 and 4 and gives the triangles 0-1-3 and 1-4-3; the second is
    // the same moved on by one.
    QTest::newRow("triangles 2 x 1") << int(kTriMesh) << 2 << 1 << QVector<QPolygonF>()
                                     << QVector<QPointF>(row0 + row1)
                                     << Triangles{{0, 1, 3}, {1, 4, 3}, {1, 2, 4}, {2, 5, 4}};
    const QPolygonF half(QVector<QPointF>{QPointF(100, 100), QPointF(100, 0)});
    QTest::newRow("grid 1 x 2")
        << int(kGridMesh) << 1 << 2
        << QVector<QPolygonF>{QPolygonF(QVector<QPointF>{QPointF(0, 100), QPointF(0, 0)}), half,
                              QPolygonF(QVector<QPointF>{QPointF(200, 100), QPointF(200, 0)})}
        << QVector<QPointF>() << Triangles();
}

void TestCTipoMeshRec::layingOverAQuadrilateral()
{
    QFETCH(int, kind);
    QFETCH(int, nx);
    QFETCH(int, ny);
    QFETCH(QVector<QPolygonF>, rows);
    QFETCH(QVector<QPointF>, vertices);
    QFETCH(Triangles, triangles);
    Documento* w = m_fixture.document();
    CTipoMeshRec prototype(nullptr, w, short(kind));
    prepare(prototype, short(kind), nx, ny);
    auto* material = new CTipoMateriale(w->oggetto());
    prototype.setMateriale(material);
    // From here on the prototype gets values unlike the defaults, so that the checks after the
    // laying can tell copied values from fresh ones.
    prototype.setColoreArea(QColor(1, 2, 3));
    prototype.setMeshQuota(40);
    prototype.pendenzaSol = 12;
    prototype.tipoMappatura = 2;
    prototype.smussaSuperficie = false;
    prototype.setReticoloVisibile(false);
    prototype.setBordiVisibili(false);
    prototype.setColorItem(QColor(9, 8, 7));
    // Laid without a parent, the mesh must still know the document that the prototype was made
    // with.
    CTipoMeshRec mesh(kQuad, &prototype, nullptr);
    QCOMPARE(rowsOf(mesh), rows);
    for (const RigaGridQObject* row : mesh.m_rigaGrid)
        QCOMPARE(row->zgrid, QVector<double>(row->poly.size(), 0.0));
    QCOMPARE(mesh.vertici, vertices);
    QCOMPARE(mesh.ztry, QVector<double>(vertices.size(), 0.0));
    QVERIFY(mesh.uv.isEmpty());
    QCOMPARE(trianglesOf(mesh), triangles);
    // One handle for each point, whichever kind holds them: 2 x 1 gives 3 x 2 = 6 and 1 x 2 gives
    // 2 x 3 = 6.
    QCOMPARE(mesh.totalHandles(), (nx + 1) * (ny + 1));
    QCOMPARE(mesh.materiale(), material);
    QCOMPARE(mesh.coloreArea(), QColor(1, 2, 3));
    QCOMPARE(mesh.quotaElemento(), 40.0);
    QCOMPARE(mesh.pendenzaSol, 12.0);
    QCOMPARE(mesh.tipoMappatura, 2);
    QVERIFY(!mesh.smussaSuperficie);
    QVERIFY(!mesh.reticoloVisibile());
    QVERIFY(!mesh.bordiVisibili());
    QCOMPARE(mesh.getColorItem(), QColor(9, 8, 7));
    QCOMPARE(mesh.myDocument(), w);
    QCOMPARE(mesh.classeIFC(), QStringLiteral("IfcMember"));
}

void TestCTipoMeshRec::roundTripThroughDocument_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withUV");
    QTest::newRow("grid") << int(kGridMesh) << false;
    QTest::newRow("triangles") << int(kTriMesh) << false;
    QTest::newRow("triangles with texture") << int(kTriMesh) << true;
}

void TestCTipoMeshRec::roundTripThroughDocument()
{
    QFETCH(int, kind);
    QFETCH(bool, withUV);
    DocumentoProva source;
    auto* material = new CTipoMateriale(source.oggetto());
    source.materiale.append(material);
    // The separate count has to follow the list by hand. The material must be in the list in the
    // first place, because a mesh record refers to it by position.
    source.numMateriali = source.materiale.size();
    CTipoMeshRec prototype(nullptr, &source, short(kind));
    prepare(prototype, short(kind), 3, 2);
    auto* m = new CTipoMeshRec(kQuad, &prototype, source.mainHdl.at(0));
    if (kind == kGridMesh) {
        // Heights depend on both the place in the row and the x of the row, so that swapped points
        // or rows would be noticed. Point 2 of the row at x = 100 gets 20 + 100 = 120.
        for (RigaGridQObject* row : m->m_rigaGrid)
            for (int j = 0; j < row->zgrid.size(); ++j)
                row->zgrid[j] = 10 * j + row->poly.at(j).x();
    } else {
        for (int i = 0; i < m->ztry.size(); ++i)
            m->ztry[i] = 3.5 * i;
        if (withUV)
            for (int i = 0; i < m->vertici.size(); ++i)
                m->uv.append(QPointF(i * 0.1, 1 - i * 0.1));
    }
    m->setPos(30, -20);
    m->setTransform(QTransform().rotate(25));
    m->setOpacity(0.4);
    m->tipoMappatura = 1;
    m->pendenzaSol = 7.25;
    m->riservato = 3.5;
    m->setMeshQuota(-15);
    m->smussaSuperficie = false;
    m->setBordiVisibili(false);
    m->setColoreArea(QColor(10, 200, 30));
    m->setColorItem(QColor(200, 10, 30));
    m->setMateriale(material);
    m->setIndexFill(2, bitmap);
    m->setInvisibileInStampa(true);
    m->setCodice(QStringLiteral("M-1"));
    m->setClasseIFC(QStringLiteral("IfcSlab"));
    // The polygon is rebuilt once the geometry is final, as it is compared with that of the mesh
    // read back.
    m->createSelectionPolygon();

    const QString file = m_dir.filePath(QStringLiteral("mesh.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &source));
    // Reading goes into a second document, so that nothing found there can be left over from the
    // source.
    DocumentoProva target;
    QVERIFY(readsInto(file, &target));
    CTipoMeshRec* read = firstElementOf<CTipoMeshRec>(target);
    QVERIFY(read);
    QCOMPARE(read->m_tipoMesh, short(kind));
    QCOMPARE(rowsOf(*read), rowsOf(*m));
    // The rows were compared just above, and a mismatch would have ended the test, so indexing the
    // rows of the read mesh cannot run past their end.
    for (int i = 0; i < m->m_rigaGrid.size(); ++i)
        QCOMPARE(read->m_rigaGrid.at(i)->zgrid, m->m_rigaGrid.at(i)->zgrid);
    QCOMPARE(read->vertici, m->vertici);
    QCOMPARE(read->ztry, m->ztry);
    QCOMPARE(read->uv, m->uv);
    QCOMPARE(trianglesOf(*read), trianglesOf(*m));
    QCOMPARE(read->pos(), m->pos());
    QCOMPARE(read->transform(), m->transform());
    QCOMPARE(read->opacity(), 0.4);
    QCOMPARE(read->tipoMappatura, 1);
    QCOMPARE(read->pendenzaSol, 7.25);
    QCOMPARE(read->riservato, 3.5);
    QCOMPARE(read->getNumPartiX(), 3);
    QCOMPARE(read->getNumPartiY(), 2);
    QCOMPARE(read->quotaElemento(), -15.0);
    QVERIFY(!read->smussaSuperficie);
    QVERIFY(!read->bordiVisibili());
    QCOMPARE(read->coloreArea(), QColor(10, 200, 30));
    QCOMPARE(read->getColorItem(), QColor(200, 10, 30));
    QCOMPARE(read->pen(), m->pen());
    QVERIFY(read->materiale());
    // The two documents have material objects of their own, so pointers cannot be equal. What must
    // agree is the position in each list.
    QCOMPARE(target.materiale.indexOf(read->materiale()), source.materiale.indexOf(material));
    QCOMPARE(read->indexFill(), 2);
    QCOMPARE(read->tipoFill(), int(bitmap));
    QVERIFY(read->invisibileInStamoa());
    QCOMPARE(read->codice(), QStringLiteral("M-1"));
    QCOMPARE(read->classeIFC(), QStringLiteral("IfcSlab"));
    QCOMPARE(read->getSelectionPolygon(), m->getSelectionPolygon());
}

void TestCTipoMeshRec::seriesGates_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<bool>("withOpacity");
    QTest::addColumn<bool>("withUV");
    // The rows sit on either side of the two limits: opacity is read from series 112 on and
    // texture points from 120 on.
    QTest::newRow("111: neither") << 111 << false << false;
    QTest::newRow("112: opacity") << 112 << true << false;
    QTest::newRow("119: no texture") << 119 << true << false;
    QTest::newRow("120: texture") << 120 << true << true;
}

void TestCTipoMeshRec::seriesGates()
{
    QFETCH(int, series);
    QFETCH(bool, withOpacity);
    QFETCH(bool, withUV);
    Documento* w = m_fixture.document();
    CTipoMeshRec* m = laid(kTriMesh, 1, 1);
    m->setOpacity(0.375);
    // A 1 x 1 triangle mesh has four vertices, so four texture points are given. All are different
    // from one another and from the opacity, as both values are later looked up by their bytes.
    m->uv = {QPointF(0.125, 0.25), QPointF(0.5, 0.625), QPointF(0.75, 0.875), QPointF(0.0625, 0.9375)};
    m->setInvisibileInStampa(true);
    QByteArray bytes = elementBytes(m);
    // Records of these series have no base lists before the element's own,
    // and carry only what their series had.
    const QByteArray base = lists({}, {}, {false});
    const QByteArray own = lists({}, {}, {true});
    QVERIFY(bytes.endsWith(base + own));
    // Cuts out the block before the last. Its start is the total length less both blocks, so the
    // mesh's own block moves up and becomes the end of the record.
    bytes.remove(bytes.size() - own.size() - base.size(), base.size());
    if (!withOpacity)
        QVERIFY(removeOnlyCopy(bytes, written(0.375)));
    if (!withUV)
        QVERIFY(removeOnlyCopy(bytes, written(m->uv)));

    CTipoMeshRec read(nullptr, w, kGridMesh);
    QCOMPARE(readBack(w, bytes, series, read), QDataStream::Ok);
    // A field that its series did not have must be left at the default, opacity 1 or no texture
    // points, and the reader must not try to take it from the bytes.
    QCOMPARE(read.opacity(), withOpacity ? 0.375 : 1.0);
    QCOMPARE(read.uv, withUV ? m->uv : QVector<QPointF>());
    QCOMPARE(read.vertici, m->vertici);
    QCOMPARE(trianglesOf(read), trianglesOf(*m));
    QVERIFY(read.invisibileInStamoa());
}

void TestCTipoMeshRec::gridWritesNoVertices()
{
    CTipoMeshRec* m = laid(kGridMesh, 1, 1);
    const QByteArray bytes = elementBytes(m);
    // R = 2 rows, V = 0, T = 0, then the rows themselves.
    QByteArray counts;
    {
        // A 1 x 1 grid has two rows, so the header reads 2, 0, 0. Adding the first row's points
        // makes the search specific enough, since small numbers alone could turn up elsewhere in
        // the record.
        QDataStream out(&counts, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        out << qint32(2) << qint32(0) << qint32(0) << m->m_rigaGrid.at(0)->poly;
    }
    QVERIFY(bytes.contains(counts));
    // A triangle mesh that keeps its grid rows writes them too.
    CTipoMeshRec* kept = laid(kGridMesh, 1, 1);
    // The kind is changed after the rows were laid, so this mesh holds both rows and vertices. The
    // writer must go by what is there and not by the kind alone.
    kept->m_tipoMesh = kTriMesh;
    kept->vertici = {QPointF(0, 0), QPointF(1, 0), QPointF(0, 1)};
    kept->ztry = {0, 0, 0};
    kept->triMesh.append(new TipoTryMesh());
    kept->triMesh.last()->pointIndices[1] = 1;
    kept->triMesh.last()->pointIndices[2] = 2;
    CTipoMeshRec read(nullptr, m_fixture.document(), kGridMesh);
    QCOMPARE(readBack(m_fixture.document(), elementBytes(kept), serieDocumento, read), QDataStream::Ok);
    QCOMPARE(rowsOf(read), rowsOf(*kept));
    QCOMPARE(read.vertici, kept->vertici);
    QCOMPARE(trianglesOf(read), (Triangles{{0, 1, 2}}));
}

void TestCTipoMeshRec::materialAndFillReferences_data()
{
    QTest::addColumn<int>("material");
    QTest::addColumn<int>("expectedMaterial"); // -1: none
    QTest::addColumn<int>("fillIndex");
    QTest::addColumn<int>("fillKind");
    QTest::addColumn<int>("expectedKind");
    QTest::newRow("no-material slot") << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("negative counts as 0") << -4 << 0 << 1 << int(bitmap) << int(bitmap);
    // The 99 is a mark, not an index: the test swaps it for the length of the material list, the
    // first position that is no longer valid.
    QTest::newRow("one past the list") << 99 << -1 << 0 << 0 << 0;
    QTest::newRow("negative fill index") << 1 << 1 << -1 << int(bitmap) << 0;
    QTest::newRow("negative fill kind") << 1 << 1 << 2 << -3 << 0;
    // Kinds past the known ones read as no fill (a damaged file gave one).
    QTest::newRow("fill kind past the last") << 1 << 1 << 2 << int(gradiente) + 1 << 0;
    QTest::newRow("fill kind far past the last") << 1 << 1 << 2 << 4194304 << 0;
}

void TestCTipoMeshRec::materialAndFillReferences()
{
    QFETCH(int, material);
    QFETCH(int, expectedMaterial);
    QFETCH(int, fillIndex);
    QFETCH(int, fillKind);
    QFETCH(int, expectedKind);
    Documento* w = m_fixture.document();
    // Position 1 has to exist for the rows that expect it.
    while (w->materiale.size() < 2)
        w->materiale.append(new CTipoMateriale(w->oggetto()));
    if (material == 99)
        material = w->materiale.size();
    CTipoMeshRec* m = laid(kGridMesh, 1, 1);
    QByteArray bytes = elementBytes(m);
    // Fields 12 to 14 follow the first pen.
    QByteArray stored;
    {
        QDataStream out(&stored, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // A mesh just laid has no material and no fill, and this rebuilds what it wrote for them:
        // the pen followed by three zeros. The pen's bytes give the search a fixed point that
        // zeros alone would not.
        out << m->pen() << qint32(0) << qint32(0) << qint32(0);
    }
    const int at = bytes.indexOf(stored);
    QVERIFY(at > 0);
    QByteArray changed;
    {
        QDataStream out(&changed, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        out << m->pen() << qint32(material) << qint32(fillIndex) << qint32(fillKind);
    }
    // The new values have the same width as the old, so the rest of the record stays where it was
    // and only these references change.
    bytes.replace(at, stored.size(), changed);
    CTipoMeshRec read(nullptr, w, kGridMesh);
    QCOMPARE(readBack(w, bytes, serieDocumento, read), QDataStream::Ok);
    QCOMPARE(read.materiale(), expectedMaterial < 0 ? nullptr : w->materiale.at(expectedMaterial));
    QCOMPARE(read.tipoFill(), expectedKind);
    if (expectedKind == 0)
        QVERIFY(!read.fill());
    // The index outlives a fill that could not be set: a kind past the last leaves no fill but
    // keeps index 2. A negative index is the exception and becomes 0.
    QCOMPARE(read.indexFill(), fillIndex < 0 ? 0 : fillIndex);
}

void TestCTipoMeshRec::damagedRecordsAreRefused_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("corner past the vertices") << "corner";
    QTest::newRow("negative corner") << "negative";
    QTest::newRow("height list shorter") << "heights";
    QTest::newRow("rows of unequal length") << "rows";
    QTest::newRow("row heights shorter") << "rowheights";
}

void TestCTipoMeshRec::damagedRecordsAreRefused()
{
    QFETCH(QString, damage);
    Documento* w = m_fixture.document();
    // Damaged on purpose, for its reader to refuse.
    RiaperturaVerificata::esenta(w);
    // The damage names that start with "row" need a grid and the others need triangles, as the
    // lists to be spoilt exist in one kind only.
    CTipoMeshRec* m = laid(damage.startsWith(QLatin1String("row")) ? kGridMesh : kTriMesh, 2, 1);
    // A 2 x 1 mesh has six vertices, so the highest valid corner is 5 and the length of the list,
    // 6, is the first that must be refused.
    if (damage == QLatin1String("corner"))
        m->triMesh.last()->pointIndices[2] = m->vertici.size();
    else if (damage == QLatin1String("negative"))
        m->triMesh.first()->pointIndices[0] = -1;
    else if (damage == QLatin1String("heights"))
        m->ztry.removeLast();
    else if (damage == QLatin1String("rows")) {
        // Points and heights are shortened together, so the row agrees with itself and the one
        // thing wrong is that it has two points where the other has three.
        m->m_rigaGrid.last()->poly.removeLast();
        m->m_rigaGrid.last()->zgrid.removeLast();
    } else
        m->m_rigaGrid.first()->zgrid.removeLast();
    QByteArray bytes = elementBytes(m);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    QVERIFY(!CTipoMeshRec::readRecord(in, m_floor, w));
    // A null result is not enough: the stream must be marked as failed as well, so that a caller
    // reading further elements from it can tell.
    QVERIFY(in.status() != QDataStream::Ok);
}

void TestCTipoMeshRec::everyShortenedRecordIsRefused()
{
    Documento* w = m_fixture.document();
    CTipoMeshRec* m = laid(kTriMesh, 2, 2);
    m->uv = QVector<QPointF>(m->vertici.size(), QPointF(0.5, 0.5));
    const QByteArray bytes = elementBytes(m);
    {
        // The whole record is read first as a control. If it were refused too, the refusals in the
        // loop would prove nothing about the cuts.
        QDataStream in(bytes);
        in.setVersion(_DataStream_);
        QGraphicsItem* whole = CTipoMeshRec::readRecord(in, m_floor, w);
        QVERIFY(whole);
        QVERIFY(in.atEnd());
    }
    // Tries each cut from an empty record to one that lacks a single byte. A reader that checked
    // the stream just at some points would let one of these through.
    for (int n = 0; n < bytes.size(); ++n) {
        QDataStream in(bytes.left(n));
        in.setVersion(_DataStream_);
        QVERIFY2(!CTipoMeshRec::readRecord(in, m_floor, w), qPrintable(QString::number(n)));
    }
}

void TestCTipoMeshRec::copyKeepsItsIfcClass()
{
    Documento* w = m_fixture.document();
    CTipoMeshRec* m = laid(kTriMesh, 2, 1);
    m->setClasseIFC(QStringLiteral("IfcWall"));
    m->setCodice(QStringLiteral("C-7"));
    m->setZValue(4);
    // Puts the document into the state it has while an old file is being read. The copy must still
    // take everything from its source, although 111 is a series without opacity and texture
    // points.
    w->setFileVersion(111);
    CTipoMeshRec copy(m, nullptr);
    // The series of the document being read comes back after the copy.
    QCOMPARE(w->fileVersion(), 111);
    w->setFileVersion(serieDocumento);
    // The IFC export names the copy as it names its source.
    QCOMPARE(copy.classeIFC(), QStringLiteral("IfcWall"));
    QCOMPARE(copy.codice(), QStringLiteral("C-7"));
    QCOMPARE(copy.vertici, m->vertici);
    QCOMPARE(trianglesOf(copy), trianglesOf(*m));
    QCOMPARE(copy.toolTip(), QStringLiteral("Mesh"));
    QCOMPARE(copy.shape(), m->shape());
    QVERIFY(copy.flags() & QGraphicsItem::ItemSendsGeometryChanges);
    CTipiElementi* other = m->newclone();
    auto* item = dynamic_cast<CTipoMeshRec*>(other);
    QVERIFY(item);
    // A clone goes under the same floor as its source, while the copy above was given no parent
    // and stays loose.
    QCOMPARE(item->parentItem(), static_cast<QGraphicsItem*>(m_floor));
    QCOMPARE(item->getSelectionPolygon(), m->getSelectionPolygon());
    QCOMPARE(item->flags(), m->flags());
    QByteArray clip;
    {
        QDataStream out(&clip, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        m->copia(out);
    }
    QVERIFY(clip.startsWith(written(qint32(65555))));
}

void TestCTipoMeshRec::copyReplacesThePointsItHad()
{
    CTipoMeshRec* grid = laid(kGridMesh, 2, 2);
    CTipoMeshRec* triangles = laid(kTriMesh, 1, 1);
    // Copies in both directions, grid to triangles and back. The points of the kind a mesh had
    // before must go, or it would hold two geometries and write them both.
    grid->clone(triangles);
    QVERIFY(grid->m_rigaGrid.isEmpty());
    QCOMPARE(grid->vertici, triangles->vertici);
    QCOMPARE(trianglesOf(*grid), trianglesOf(*triangles));
    triangles->clone(laid(kGridMesh, 1, 1));
    QVERIFY(triangles->vertici.isEmpty());
    QVERIFY(triangles->triMesh.isEmpty());
    QCOMPARE(triangles->m_rigaGrid.size(), 2);
}

void TestCTipoMeshRec::readingPutsTheMeshOnTop()
{
    Documento* w = m_fixture.document();
    CTipoMeshRec* m = laid(kGridMesh, 1, 1);
    m->setZValue(123456789);
    const QByteArray bytes = elementBytes(m);
    // Reading must ignore the stored 123456789 and place the mesh just over the highest value
    // known to the scene: 50 gives 50.1.
    w->scene()->setzValueMassimo(50);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    QGraphicsItem* read = CTipoMeshRec::readRecord(in, m_floor, w);
    QVERIFY(read);
    QCOMPARE(read->zValue(), 50.1);
}

void TestCTipoMeshRec::setIndexFillByKind()
{
    Documento* w = m_fixture.document();
    QVERIFY(w->bitmapFill.size() > 1);
    CTipoMeshRec m(nullptr, w, kGridMesh);
    m.setIndexFill(1, bitmap);
    QCOMPARE(m.fill(), static_cast<CTipoFill*>(w->bitmapFill.at(1)));
    // An index outside the list keeps the fill; the index is kept.
    m.setIndexFill(w->bitmapFill.size(), bitmap);
    QCOMPARE(m.fill(), static_cast<CTipoFill*>(w->bitmapFill.at(1)));
    QCOMPARE(m.indexFill(), w->bitmapFill.size());
    m.setIndexFill(0, undefined);
    QVERIFY(!m.fill());
    QCOMPARE(m.tipoFill(), 0);
    // Set by hand to look up to date, so that the test can see setColoreArea mark the image as
    // stale.
    m.immagineAggiornata = true;
    m.setColoreArea(Qt::red);
    QVERIFY(!m.immagineAggiornata);
}

void TestCTipoMeshRec::prototypeThroughDefaultsBlock()
{
    DocumentoProva source;
    source.defaultMesh()->setNumPartiX(7);
    source.defaultMesh()->setNumPartiY(3);
    source.defaultMesh()->pendenzaSol = 4.5;
    source.defaultMesh()->setColoreArea(QColor(1, 2, 3));
    const QString file = m_dir.filePath(QStringLiteral("defaults.vltc"));
    // The default mesh lies on no floor, so its values can reach the target only through the part
    // of the file that holds the defaults.
    QVERIFY(CSerialize::saveGraphics(file, &source));
    DocumentoProva target;
    QVERIFY(readsInto(file, &target));
    QCOMPARE(target.defaultMesh()->getNumPartiX(), 7);
    QCOMPARE(target.defaultMesh()->getNumPartiY(), 3);
    QCOMPARE(target.defaultMesh()->pendenzaSol, 4.5);
    QCOMPARE(target.defaultMesh()->coloreArea(), QColor(1, 2, 3));
    // Reading must change the prototype and not put it into the scene, where it would appear as an
    // element of the drawing.
    QVERIFY(!target.defaultMesh()->scene());
}

void TestCTipoMeshRec::stylesThroughFloorFileAndClipboard_data()
{
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<int>("fillKind");
    QTest::newRow("floor file, bitmap") << false << int(bitmap);
    QTest::newRow("floor file, diagonals") << false << int(diagonali);
    QTest::newRow("clipboard, bitmap") << true << int(bitmap);
    QTest::newRow("clipboard, hatch") << true << int(autocad);
}

void TestCTipoMeshRec::stylesThroughFloorFileAndClipboard()
{
    QFETCH(bool, clipboard);
    QFETCH(int, fillKind);
    DocumentoProva source;
    auto* material = new CTipoMateriale(source.oggetto());
    // The target has materials of its own, and the one brought over may land at another position
    // there, so the name is what the final check compares.
    material->nomeMateriale = QStringLiteral("Terreno della mesh");
    source.materiale.append(material);
    source.numMateriali = source.materiale.size();
    CTipoMeshRec prototype(nullptr, &source, kTriMesh);
    prepare(prototype, kTriMesh, 2, 1);
    auto* m = new CTipoMeshRec(kQuad, &prototype, source.mainHdl.at(0));
    m->setIndexFill(1, typefill(fillKind));
    // Makes sure that index 1 exists for this kind of fill. Otherwise the mesh would start without
    // a fill and the test would not say why.
    QVERIFY(m->fill());
    m->setMateriale(material);
    DocumentoProva target;
    CTipoMeshRec* read = nullptr;
    if (clipboard) {
        const QByteArray record = CSerialize::copiaAppunti({m}, &source);
        QList<QGraphicsItem*> pasted;
        QVERIFY(CSerialize::incollaAppunti(record, &target, pasted));
        // Pasting fills a list of items and the mesh is picked out by its type. If none is there,
        // read stays null and the check after both branches fails.
        for (QGraphicsItem* item : pasted) {
            if (auto* found = qgraphicsitem_cast<CTipoMeshRec*>(item))
                read = found;
        }
    } else {
        const QString file = m_dir.filePath(QStringLiteral("mesh.vltl"));
        // The 0 selects the first floor, the one the mesh was made on above.
        QVERIFY(CSerialize::saveLayer(file, 0, &source));
        QGraphicsItem* floor = CSerialize::loadLayer(file, target.scene());
        QVERIFY(floor);
        read = firstChildOf<CTipoMeshRec>(floor);
    }
    QVERIFY(read);
    QVERIFY(read->fill());
    QCOMPARE(read->tipoFill(), fillKind);
    QVERIFY(read->materiale());
    QCOMPARE(read->materiale()->nomeMateriale, material->nomeMateriale);
    QCOMPARE(trianglesOf(*read), trianglesOf(*m));
}

VELTOCAD_TEST_MAIN(TestCTipoMeshRec)
#include "tst_ctipomeshrec.moc"
