// The records of stairs and meshes, byte for byte: the digests below are of
// records written by earlier builds, so a change in how meshes are built,
// merged or held that reaches the files shows here.
#include <QCryptographicHash>
#include <QVector2D>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposcalarec.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "undorecord.h"

// Builds an element by name on a fresh floor, writes its record and compares the SHA-256 of the
// bytes with the digest in the test table. Each row names one way build() can go, and init() gives
// every row a new floor and fixes the file version first. The bytes depend on every number and on
// the order of calls in build(), so an edit there changes the digests too.
class TestRecordScaleMesh : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordsKeepTheirBytes_data();
    void recordsKeepTheirBytes();

private:
    CTipiElementi* build(const QString& what);

    FloorFixture m_fixture{FloorFixture::SenzaScena};
    CTipoLucRec* m_floor = nullptr;
};

void TestRecordScaleMesh::init()
{
    m_floor = m_fixture.begin();
    // Set before anything is built or written, as the digests hold for records of this file
    // version.
    m_fixture.document()->setFileVersion(serieDocumento);
}

void TestRecordScaleMesh::cleanup()
{
    m_fixture.end();
}

// The caller gets a new element on the floor. Names are tested in turn and the last branch takes
// any name that is none of the first three.
CTipiElementi* TestRecordScaleMesh::build(const QString& what)
{
    Documento* doc = m_fixture.document();
    if (what == QLatin1String("stair")) {
        auto* s = new CTipoScalaRec(m_floor, doc);
        s->setRect(QRectF(10, 20, 120, 480));
        // Called once the rectangle is set, so that it works on the final size.
        s->calcPedata();
        s->setPos(35, -12);
        return s;
    }
    const QPolygonF quad({QPointF(0, 0), QPointF(0, 100), QPointF(200, 100), QPointF(200, 0)});
    // Lends its division into 4 by 3 parts to the grid mesh. It has no floor and lives only until
    // build() returns.
    CTipoMeshRec prototype(nullptr, doc, kGridMesh);
    prototype.setNumPartiX(4);
    prototype.setNumPartiY(3);
    auto* mesh = new CTipoMeshRec(quad, &prototype, m_floor);
    mesh->setMeshQuota(15);
    if (what == QLatin1String("grid")) {
        mesh->createSelectionPolygon();
        return mesh;
    }
    if (what == QLatin1String("converted")) {
        // Converts the mesh in place, so the same object is returned.
        mesh->convertiMeshinTriMesh();
        return mesh;
    }
    // Triangles appended with shared corners and texture coordinates, a
    // quadrilateral, and the copies merged.
    auto* tri = new CTipoMeshRec(m_floor, doc, kTriMesh);
    // Thirty cells of 40 by 30 give two triangles each, sharing the side from b to c. Heights
    // follow i + 0.5 * j, so a corner gets the same height from every cell that touches it: (40,
    // 30) is 1.5 as d of the first cell and as a of the cell at i = 1, j = 1.
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 5; ++j) {
            const QPointF a(40.0 * j, 30.0 * i), b(40.0 * (j + 1), 30.0 * i);
            const QPointF c(40.0 * j, 30.0 * (i + 1)), d(40.0 * (j + 1), 30.0 * (i + 1));
            const double za = i + 0.5 * j, zb = i + 0.5 * (j + 1), zc = i + 1 + 0.5 * j,
                         zd = i + 1 + 0.5 * (j + 1);
            tri->addTriangToMeshUV(tri, a, b, c, za, zb, zc, a, c, b, QVector2D(j, i), QVector2D(j + 1, i),
                                   QVector2D(j, i + 1), true);
            tri->addTriangToMeshUV(tri, b, d, c, zb, zd, zc, b, d, c, QVector2D(j + 1, i),
                                   QVector2D(j + 1, i + 1), QVector2D(j, i + 1), true);
        }
    }
    // Lies on the first cell with the same corner heights, 0, 0.5, 1.5 and 1, so its corners are
    // further copies for the merge.
    tri->addQuadoMesh(tri, QPointF(0, 0), QPointF(40, 0), QPointF(40, 30), QPointF(0, 30), 0, 0.5, 1.5, 1,
                      QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1));
    // Has to come after the last append, as it merges only the points already there.
    tri->eliminaPuntiDoppiTrimesh();
    tri->createSelectionPolygon();
    tri->setPos(-7, 3);
    // The grid mesh made above serves the other two names only, so it is freed here before the
    // triangles are returned.
    delete mesh;
    return tri;
}

void TestRecordScaleMesh::recordsKeepTheirBytes_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("stair") << QStringLiteral("stair")
                           << QByteArray("ee030a1057c506ca2ec8c5b5ccf96da11fe09776df01721ecbe36b7b57795d86");
    QTest::newRow("grid mesh") << QStringLiteral(
        "grid") << QByteArray("dd3571d8c6d187b60c8db2637cd87c2c29b422a5cc4f10f68eadc5f76a063dee");
    QTest::newRow("grid turned into triangles")
        << QStringLiteral("converted")
        << QByteArray("6cc496777eb458ef31746199f10a29487d81b01c1f76a021ec464075debeb2ac");
    QTest::newRow("triangles appended and merged")
        << QStringLiteral("triangles")
        << QByteArray("7f5172a324490bf73daf51a0c1bcac0b9e08845d0f2983ffae5f091ebd7a9543");
}

void TestRecordScaleMesh::recordsKeepTheirBytes()
{
    QFETCH(QString, what);
    QFETCH(QByteArray, digest);
    CTipiElementi* element = build(what);
    QVERIFY(element);
    const QByteArray bytes = elementBytes(element);
    // toHex() writes lower-case letters, so the digests in the table must be lower case as well.
    QCOMPARE(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(), digest);
}

VELTOCAD_TEST_MAIN(TestRecordScaleMesh)
#include "tst_recordscalemesh.moc"
