// The 3D model export through assimp: the scene it builds from the floors
// (meshes by material, heights, what is left out), its materials and
// texture files, its failures, and every file read back by assimp.
#include <QDir>
#include <QRegularExpression>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <assimp/Exporter.hpp>
#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include "core/myformatter.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "exchange/cexportassimp3d.h"
#include "geometry3d/tipopolyrec.h"
#include "messagerecord.h"
#include "modelloassimp.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmesh.h"
#include "testrect.h"
#include "testwall.h"

namespace {

// Answers the export's file question with a path and the filter of a
// format id, and keeps what it was offered.
class Risposte : public FinestraDocumento
{
public:
    // Called by the export's start(). It records what was offered, hands back the prepared filter
    // through chosen and returns the prepared path; an empty path stands for a cancelled dialog.
    QString chiediFileModello3D(const QStringList& f, const QString& pre, QString& chosen) override
    {
        ++chiesto;
        filtri = f;
        preselezionato = pre;
        chosen = filtro;
        return file;
    }
    // Empty unless a test sets it, so a fresh Risposte cancels the export.
    QString file;
    QString filtro;
    QStringList filtri;
    QString preselezionato;
    // Counts the questions, to show that start() asks exactly once.
    int chiesto = 0;
};

// Finds the format by assimp's id and returns the text the export itself builds for it, so the
// answer matches an offered filter exactly. An id that is not in the list gives an empty string.
QString filtroDi(const char* id)
{
    Assimp::Exporter exporter;
    for (size_t i = 0; i < exporter.GetExportFormatCount(); ++i) {
        const aiExportFormatDesc* format = exporter.GetExportFormatDescription(i);
        if (qstrcmp(format->id, id) == 0)
            return CExportAssimp3D::filterText(format);
    }
    return QString();
}

QString testo(const aiMaterial* m, const char* key, unsigned type = 0, unsigned index = 0)
{
    aiString s;
    if (m->Get(key, type, index, s) != AI_SUCCESS)
        return QStringLiteral("<none>");
    return QString::fromUtf8(s.C_Str());
}

// Starts from -1 in each channel, so a property that is missing cannot pass for a real colour such
// as black.
QVector3D colore(const aiMaterial* m, const char* key, unsigned type, unsigned index)
{
    aiColor3D c(-1, -1, -1);
    m->Get(key, type, index, c);
    return QVector3D(c.r, c.g, c.b);
}

// Returns -1 for a property that is not set; materialProperties() relies on this to show that one
// is absent.
float numero(const aiMaterial* m, const char* key, unsigned type, unsigned index)
{
    float v = -1;
    if (m->Get(key, type, index, v) != AI_SUCCESS)
        return -1;
    return v;
}

// Compares the length of the difference, not each component, so errors in several components add
// up.
bool vicini(const QVector3D& a, const QVector3D& b, float eps = 1e-4f)
{
    return (a - b).length() < eps;
}

QString scrivi(const QVector3D& v)
{
    return QStringLiteral("(%1, %2, %3)").arg(double(v.x())).arg(double(v.y())).arg(double(v.z()));
}

// A right triangle with legs of 10, flat at height 0. Its x is the mark by which a test finds the
// face again in the gathered vertices: faccetta(m, 60) puts 60 in its first vertex.
tipoPolyRec faccetta(CTipoMateriale* mat, double x)
{
    tipoPolyRec face;
    face.setPolygon({QPointF(x, 0), QPointF(x + 10, 0), QPointF(x, 10)});
    face.setQtVert({0, 0, 0});
    face.setMat(mat);
    return face;
}

} // namespace

// Most tests build elements on the fixture's floor, run the export through esporta() with the file
// question answered by m_risposte, and then look at the gathered records, the assimp scene or the
// file read back. A few feed faces or items to the exporter directly and skip the dialog.
// Materials, answers and floor visibility are shared members that init() and cleanup() reset
// around each data row.
class TestCExportAssimp3D : public QObject
{
    Q_OBJECT

private:
    Documento* doc() { return m_fixture.document(); }
    CTipoLucRec* piano() { return doc()->currentLayer(); }
    // Only the test's own floor shown in 3D.
    void soloPiano();
    // An invalid colour, the default, means a material without a texture.
    CTipoMateriale* materiale(const QString& name, QColor texture = QColor());
    CTipoRetRec* scatola(QGraphicsItem* parent, const QRectF& r, CTipoMateriale* mat = nullptr);
    // The frame is handed back only to a caller that passes a pointer for it.
    CTipoMurRec* muroConPorta(CTipoMateriale* frameMat, CTipoInfissoRec** frame = nullptr);
    // A box, a wall with a door and a slab of a blue texture, of three
    // materials "a", "b" and "c".
    void modelloDiProva();
    // The scene as start leaves it for path and the format id.
    bool esporta(CExportAssimp3D& e, const QString& path, const char* id = "obj");

    // Lives as long as the test object, so files from earlier tests are still in it. Tests that
    // list a folder or reuse a file name make a subfolder of their own.
    QTemporaryDir m_dir;
    FloorFixture m_fixture;
    Risposte m_risposte;
    // The materials are owned here and not by the elements that point to them; cleanup() deletes
    // them.
    QList<CTipoMateriale*> m_materiali;
    // The 3D visibility each floor had before the test, in the order of the document's mainHdl.
    QList<bool> m_vis3D;

private slots:
    void init();
    void cleanup();

    void formatsOffered();
    void cancelAndUnknownFilter();
    void emptyScene_data();
    void emptyScene();
    void heightsInMetres();
    void oneMaterialTwoMeshes();
    void latestMeshOfMaterial();
    void uvStayWithVertices();
    void materialProperties();
    void textureFiles_data();
    void textureFiles();
    void doorFrameOpensMesh();
    void dispatchOfOneItem();
    void leftOut_data();
    void leftOut();
    void wallOptionKept_data();
    void wallOptionKept();
    void failedWriteTold();
    void readBack_data();
    void readBack();
    void everyFormatWrites_data();
    void everyFormatWrites();
    void minimalGlb();
    void solidsWoundOutward();
};

// The fixture begins first, since doc() and piano() both go through it.
void TestCExportAssimp3D::init()
{
    m_fixture.begin();
    // Assigned in place, so the object keeps its address while the path, the filter and the count
    // of the last test are wiped.
    m_risposte = Risposte();
    // The document keeps a pointer to this member, and the export asks its file question through
    // it. cleanup() takes it away again.
    doc()->setFinestra(&m_risposte);
    soloPiano();
}

// Undoes init() in an order that matters: the window and the floors are restored while the
// document can still be reached, then the fixture ends, then the materials go.
void TestCExportAssimp3D::cleanup()
{
    doc()->setFinestra(nullptr);
    // Matches floors to saved values by position. Both bounds are tested, as init() may have saved
    // fewer values than there are floors now.
    for (int i = 0; i < m_vis3D.size() && i < doc()->mainHdl.size(); ++i)
        doc()->mainHdl[i]->setLcVis3D(m_vis3D[i]);
    m_vis3D.clear();
    // Some tests set the factor to 0.01. Resetting it here also covers a test that left early on a
    // failed check.
    doc()->FormatLunghezza()->setFattoreConversione(1);
    m_fixture.end();
    // After the fixture has ended, because the elements on the floor were given plain pointers to
    // these materials. qDeleteAll leaves the list itself filled, hence the clear().
    qDeleteAll(m_materiali);
    m_materiali.clear();
}

// Hides the floors of the document other than the test's own, so that their elements do not add
// meshes to the counts. The old values are appended in floor order for cleanup() to put back.
void TestCExportAssimp3D::soloPiano()
{
    for (CTipoLucRec* floor : doc()->mainHdl) {
        m_vis3D.append(floor->getLcVis3D());
        floor->setLcVis3D(floor == piano());
    }
}

// Makes a material with a fixed base colour and, for a valid colour, an active diffuse texture.
CTipoMateriale* TestCExportAssimp3D::materiale(const QString& name, QColor texture)
{
    auto* m = new CTipoMateriale;
    m->nomeMateriale = name;
    m->coloreMatRGB = QColor(200, 100, 50);
    if (texture.isValid()) {
        m->textureDiffuse = new CtipoTexture(m->m_serieDocMat, m);
        // A picture of one plain colour: any pixel read back from the exported file tells which
        // material it came from.
        m->textureDiffuse->hBitDiffuse = new QImage(4, 4, QImage::Format_RGB32);
        m->textureDiffuse->hBitDiffuse->fill(texture);
        m->textureAttiva = true;
    }
    // Registered at once, so cleanup() deletes the material even if the test stops early.
    m_materiali.append(m);
    return m;
}

// A box 100 high on the given rectangle. Without a material its faces go to the neutral one.
CTipoRetRec* TestCExportAssimp3D::scatola(QGraphicsItem* parent, const QRectF& r, CTipoMateriale* mat)
{
    CTipoRetRec* box = addTestRectangle(piano(), doc(), r);
    // addTestRectangle puts the box on the floor; this moves it under the given parent, and from
    // then on its coordinates are relative to that parent.
    box->setParentItem(parent);
    box->setTipo3D(prisma);
    box->setAltezza(100);
    box->setMateriale(mat);
    return box;
}

// A wall 500 long with a door in it, nested as wall, opening, frame, object and mesh. Only the
// innermost mesh carries frameMat; the wall's own materials are left to the caller.
CTipoMurRec* TestCExportAssimp3D::muroConPorta(CTipoMateriale* frameMat, CTipoInfissoRec** out)
{
    CTipoMurRec* wall = addTestWall(piano(), doc(), QLineF(0, 0, 500, 0), 15);
    auto* opening = new CTipoAperturaRec(200, 90, doc()->defaultOpening(), doc(), wall);
    opening->setDist_abs_extr_1(200);
    opening->setPortaSI(true);
    opening->setTipoVisibilita(1);
    // The opening's distance, door flag and visibility are set before the wall is told to update
    // its openings.
    wall->updateOpening();
    auto* frame = new CTipoInfissoRec(opening, doc());
    auto* body = new CTipoObjRec(frame, doc());
    addTestMesh(body, doc(), kTriMesh)->setMateriale(frameMat);
    // The body is made as a child of the frame, then named as the frame's object, and the frame in
    // turn is named as the opening's. Both the parent links and these references are set.
    frame->setIdOggetto(body);
    opening->setInfisso(frame);
    if (out)
        *out = frame;
    return wall;
}

// The model for the tests that go through many formats. Only "c" has a texture, so an export of it
// must leave one picture, c_diffuse.png.
void TestCExportAssimp3D::modelloDiProva()
{
    scatola(piano(), QRectF(0, 100, 100, 100), materiale(QStringLiteral("a")));
    muroConPorta(materiale(QStringLiteral("b")));
    auto* slab = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{{0, 0}, {400, 0}, {400, 300}, {0, 300}}), piano());
    slab->setMyDocument(doc());
    slab->setTipo3D(solaio);
    slab->setSolaioMat(0, materiale(QStringLiteral("c"), Qt::blue));
}

// Prepares the two answers, runs the whole export and reports whether a file stands at path. The
// format follows from the id's filter, not from the suffix of path.
bool TestCExportAssimp3D::esporta(CExportAssimp3D& e, const QString& path, const char* id)
{
    m_risposte.file = path;
    m_risposte.filtro = filtroDi(id);
    e.start();
    return QFileInfo::exists(path);
}

// No answer is prepared, so start() asks, gets an empty path and ends. What it offered has been
// recorded by then.
void TestCExportAssimp3D::formatsOffered()
{
    CExportAssimp3D e(doc());
    e.start();
    QCOMPARE(m_risposte.chiesto, 1);
    // One filter per format the writer has, glTF 2 binary among them.
    Assimp::Exporter exporter;
    // Counted against assimp's own list, so the test holds for whatever writers the library was
    // built with.
    QCOMPARE(m_risposte.filtri.size(), int(exporter.GetExportFormatCount()));
    QVERIFY(m_risposte.filtri.contains(filtroDi("glb2")));
    QVERIFY2(m_risposte.preselezionato.endsWith(QStringLiteral("(*.obj)")), qPrintable(m_risposte.preselezionato));
    QCOMPARE(m_risposte.preselezionato, filtroDi("obj"));
}

// Two ways for an export to end without a file: a cancelled dialog, without a message, and a
// filter that matches no format, with one.
void TestCExportAssimp3D::cancelAndUnknownFilter()
{
    scatola(piano(), QRectF(0, 0, 100, 100));
    {
        // This record is confined to the block, so the second half starts with a record of its
        // own.
        MessageRecord record;
        CExportAssimp3D e(doc());
        QVERIFY(!esporta(e, QString()));
        QCOMPARE(record.texts(), QStringList());
    }
    // The file name's suffix does not choose: an unknown filter ends it.
    MessageRecord record;
    CExportAssimp3D e(doc());
    // Both the file name and the filter text speak of .obj, and still nothing may be written, as
    // the filter is not one of those offered.
    m_risposte.file = m_dir.filePath(QStringLiteral("ignoto.obj"));
    m_risposte.filtro = QStringLiteral("Nessuno (*.obj)");
    e.start();
    QCOMPARE(record.texts(), QStringList({"Unkonwn format"}));
    QVERIFY(!QFileInfo::exists(m_risposte.file));
}

// Both rows leave the scene without a mesh: in one the only solid stands on a hidden floor, in the
// other the floor is shown but holds only flat elements.
void TestCExportAssimp3D::emptyScene_data()
{
    QTest::addColumn<bool>("mostrato");
    QTest::newRow("no floor shown in 3D") << false;
    QTest::newRow("only flat elements") << true;
}

void TestCExportAssimp3D::emptyScene()
{
    QFETCH(bool, mostrato);
    if (mostrato) {
        // No setTipo3D here, unlike in scatola(), so neither the rectangle nor the polygon has a
        // body.
        addTestRectangle(piano(), doc(), QRectF(0, 0, 100, 100));
        auto* flat = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{{0, 0}, {100, 0}, {100, 100}}), piano());
        flat->setMyDocument(doc());
    } else {
        // A real solid this time, so only the floor's visibility can keep it out.
        scatola(piano(), QRectF(0, 0, 100, 100));
        piano()->setLcVis3D(false);
    }
    MessageRecord record;
    CExportAssimp3D e(doc());
    QVERIFY(!esporta(e, m_dir.filePath(QStringLiteral("vuoto.obj"))));
    QCOMPARE(record.texts(), QStringList({"Errore: nessuna mesh nella scena"}));
}

void TestCExportAssimp3D::heightsInMetres()
{
    doc()->FormatLunghezza()->setFattoreConversione(0.01);
    piano()->setQuotaLuc(300);
    // A flat slab 20 thick from base 0: its top face 20 above.
    auto* slab = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{{0, 0}, {400, 0}, {400, 300}, {0, 300}}), piano());
    slab->setMyDocument(doc());
    slab->setTipo3D(solaio);
    slab->quota = 20;
    slab->spessoreSolaio = 20;
    CExportAssimp3D e(doc());
    QVERIFY(esporta(e, m_dir.filePath(QStringLiteral("metri.obj"))));
    // Started beyond any coordinate of the model, so the first vertex replaces both values.
    float top = -1e9f, bottom = 1e9f;
    QVector3D lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
    for (const CExportAssimp3D::MeshData* m : e.meshRecords()) {
        for (const aiVector3t<float>& v : m->vertici) {
            top = qMax(top, v.y);
            bottom = qMin(bottom, v.y);
            lo = QVector3D(qMin(lo.x(), v.x), qMin(lo.y(), v.y), qMin(lo.z(), v.z));
            hi = QVector3D(qMax(hi.x(), v.x), qMax(hi.y(), v.y), qMax(hi.z(), v.z));
        }
    }
    QCOMPARE(top, 3.2f);
    QCOMPARE(bottom, 3.0f);
    // Plan x and y become the model's X and Z, in metres.
    QVERIFY2(vicini(QVector3D(lo.x(), 0, lo.z()), QVector3D(0, 0, 0)), qPrintable(scrivi(lo)));
    QVERIFY2(vicini(QVector3D(hi.x(), 0, hi.z()), QVector3D(4, 0, 3)), qPrintable(scrivi(hi)));
    // The gathered vertices could be right and the written file wrong, so the maximum corner is
    // checked again on what assimp reads.
    const ModelloAssimp letto = leggiModelloAssimp(e.outputPath());
    QVERIFY2(letto.letto, qPrintable(letto.errore));
    QVERIFY2(vicini(letto.massimo, QVector3D(4, 3.2f, 3)), qPrintable(scrivi(letto.massimo)));
}

// Two elements of one material share a single aiMaterial but keep a mesh each.
void TestCExportAssimp3D::oneMaterialTwoMeshes()
{
    CTipoMateriale* m = materiale(QStringLiteral("Intonaco"));
    scatola(piano(), QRectF(0, 0, 100, 100), m);
    scatola(piano(), QRectF(200, 0, 100, 100), m);
    CExportAssimp3D e(doc());
    QVERIFY(esporta(e, m_dir.filePath(QStringLiteral("due.obj"))));
    const aiScene* s = e.scene();
    QCOMPARE(s->mNumMaterials, 1u);
    // One mesh per box: sharing a material does not merge the elements.
    QCOMPARE(s->mNumMeshes, 2u);
    // On the root's one child, which every writer writes.
    QCOMPARE(s->mRootNode->mNumMeshes, 0u);
    QCOMPARE(s->mRootNode->mNumChildren, 1u);
    const aiNode* model = s->mRootNode->mChildren[0];
    QCOMPARE(model->mParent, s->mRootNode);
    QCOMPARE(model->mNumMeshes, 2u);
    for (unsigned i = 0; i < 2; ++i) {
        QCOMPARE(model->mMeshes[i], i);
        QCOMPARE(s->mMeshes[i]->mMaterialIndex, 0u);
        QCOMPARE(s->mMeshes[i]->mPrimitiveTypes, unsigned(aiPrimitiveType_TRIANGLE));
        // Triangles do not share vertices, so there are three for each face.
        QCOMPARE(s->mMeshes[i]->mNumVertices, 3 * s->mMeshes[i]->mNumFaces);
        // A box has 6 sides of at least 2 triangles each.
        QVERIFY(s->mMeshes[i]->mNumFaces >= 12);
        // Normals are left out of the scene, so programs that read the file depend on the order of
        // each triangle's indices.
        QVERIFY(!s->mMeshes[i]->mNormals);
    }
    QCOMPARE(testo(s->mMaterials[0], AI_MATKEY_NAME), QStringLiteral("Intonaco"));
}

// Shows which mesh a face joins. The last argument true opens a new mesh even if the material
// already has one; false takes the material's latest mesh, or opens one if there is none.
void TestCExportAssimp3D::latestMeshOfMaterial()
{
    // A: M1, M2; B: M2, M1. B opens a new M2 mesh; its M1 face joins A's.
    CTipoMateriale* m1 = materiale(QStringLiteral("M1"));
    CTipoMateriale* m2 = materiale(QStringLiteral("M2"));
    CExportAssimp3D e(doc());
    // Five faces give four records: x 0 opens M1's, 20 opens the first of M2, 40 opens a second of
    // M2, 60 joins M1's and 80 opens one without a material.
    e.assimpAggiungiPoly3D(faccetta(m1, 0), doc(), 0, true);
    e.assimpAggiungiPoly3D(faccetta(m2, 20), doc(), 0, false);
    e.assimpAggiungiPoly3D(faccetta(m2, 40), doc(), 0, true);
    e.assimpAggiungiPoly3D(faccetta(m1, 60), doc(), 0, false);
    e.assimpAggiungiPoly3D(faccetta(nullptr, 80), doc(), 0, false);
    // Turns the gathered records into the assimp scene, so scene() is looked at only after this
    // call.
    e.finalizeScene();
    const QVector<CExportAssimp3D::MeshData*>& r = e.meshRecords();
    QCOMPARE(r.size(), 4);
    QCOMPARE(r[0]->materiale, m1);
    QCOMPARE(r[1]->materiale, m2);
    QCOMPARE(r[2]->materiale, m2);
    QCOMPARE(r[3]->materiale, nullptr);
    QCOMPARE(r[0]->vertici.size(), 6);
    // Vertices 0 to 2 are the face at x 0; vertex 3 is the first corner of the face at x 60,
    // appended behind them.
    QCOMPARE(r[0]->vertici[3].x, 60.f);
    QCOMPARE(r[0]->indici, QVector<unsigned>({0, 1, 2, 3, 4, 5}));
    QCOMPARE(r[1]->vertici.size(), 3);
    QCOMPARE(r[2]->vertici[0].x, 40.f);
    // Materials in the order of first use, the neutral one last.
    QCOMPARE(e.materials().size(), 3);
    QCOMPARE(testo(e.materials()[2], AI_MATKEY_NAME), QStringLiteral("Neutral"));
    // A record without a material points to the neutral entry: M1 is 0, M2 is 1, neutral is 2.
    QCOMPARE(r[3]->indiceMateriale, 2);
    // The scene handed over: one mesh per record, in order.
    const aiScene* s = e.scene();
    QCOMPARE(s->mNumMeshes, 4u);
    QCOMPARE(s->mNumMaterials, 3u);
    QCOMPARE(s->mMeshes[0]->mNumFaces, 2u);
    // The second face of the mesh counts on from the vertices already there: 3, 4, 5.
    QCOMPARE(s->mMeshes[0]->mFaces[1].mIndices[0], 3u);
    QCOMPARE(s->mMeshes[2]->mMaterialIndex, 1u);
    QCOMPARE(s->mMeshes[3]->mMaterialIndex, 2u);
    // None of these materials has a texture, so no coordinates are written.
    QVERIFY(!s->mMeshes[0]->mTextureCoords[0]);
}

// Three faces of one textured material end up in a single mesh; only the middle one has usable
// coordinates.
void TestCExportAssimp3D::uvStayWithVertices()
{
    // A face of a textured material without coordinates, then one with:
    // each pair stays with its own vertex, the missing ones (0, 0).
    CTipoMateriale* m = materiale(QStringLiteral("tex"), Qt::red);
    CExportAssimp3D e(doc());
    // start() is not run here, so the output path is given by hand.
    e.setOutputPath(m_dir.filePath(QStringLiteral("uv.obj")));
    e.assimpAggiungiPoly3D(faccetta(m, 0), doc(), 0, true);
    tipoPolyRec with = faccetta(m, 20);
    with.uv = {QVector2D(0.5f, 0.25f), QVector2D(1, 0), QVector2D(0, 1)};
    e.assimpAggiungiPoly3D(with, doc(), 0, false);
    // Coordinates of a count other than the points': none taken.
    tipoPolyRec odd = faccetta(m, 40);
    odd.uv = {QVector2D(1, 1)};
    e.assimpAggiungiPoly3D(odd, doc(), 0, false);
    e.finalizeScene();
    const aiMesh* mesh = e.scene()->mMeshes[0];
    // Vertices 0 to 2 come from the face without coordinates, 3 to 5 from the face with them, 6 to
    // 8 from the face with the wrong count.
    QCOMPARE(mesh->mNumVertices, 9u);
    QVERIFY(mesh->mTextureCoords[0]);
    QCOMPARE(mesh->mNumUVComponents[0], 2u);
    // The odd face offers one pair for three points; its (1, 1) is dropped and not given to the
    // first vertex.
    for (unsigned v : {0u, 1u, 2u, 6u, 7u, 8u})
        QCOMPARE(mesh->mTextureCoords[0][v], aiVector3D(0, 0, 0));
    // The pairs are passed on as they are: (0.5, 0.25) arrives as (0.5, 0.25), with neither axis
    // turned round.
    QCOMPARE(mesh->mTextureCoords[0][3], aiVector3D(0.5f, 0.25f, 0));
    QCOMPARE(mesh->mTextureCoords[0][5], aiVector3D(0, 1, 0));
}

// Checks the conversion of a single material without building a scene, then the neutral material
// and the shortening of long names.
void TestCExportAssimp3D::materialProperties()
{
    CTipoMateriale* m = materiale(QStringLiteral("Vetro blu"));
    // Chosen to divide evenly by 255: 51 gives 0.2, 102 gives 0.4, 255 gives 1, and the alpha of
    // 153 gives 0.6.
    m->coloreMatRGB = QColor(51, 102, 255, 153);
    m->coloreSpeculareRGB = QColor(255, 0, 51);
    m->coefficienteAmbientale = 0.5;
    m->controlloSpeculare = 0.25;
    CExportAssimp3D e(doc());
    e.setOutputPath(m_dir.filePath(QStringLiteral("prop.obj")));
    // The returned material belongs to the caller, so it is held in a unique_ptr.
    std::unique_ptr<aiMaterial> a(e.createAssimpMaterialFromQt(m));
    QVERIFY(vicini(colore(a.get(), AI_MATKEY_COLOR_DIFFUSE), QVector3D(0.2f, 0.4f, 1)));
    // The diffuse colour times the ambient coefficient: (0.2, 0.4, 1) by 0.5.
    QVERIFY(vicini(colore(a.get(), AI_MATKEY_COLOR_AMBIENT), QVector3D(0.1f, 0.2f, 0.5f)));
    QVERIFY(vicini(colore(a.get(), AI_MATKEY_COLOR_SPECULAR), QVector3D(1, 0, 0.2f)));
    QCOMPARE(numero(a.get(), AI_MATKEY_SHININESS), 32.f);
    QVERIFY(qAbs(numero(a.get(), AI_MATKEY_OPACITY) - 0.6f) < 1e-6f);
    // The transparency factor is the complement of the opacity: 1 - 0.6 = 0.4.
    QVERIFY(qAbs(numero(a.get(), AI_MATKEY_TRANSPARENCYFACTOR) - 0.4f) < 1e-6f);
    QCOMPARE(testo(a.get(), AI_MATKEY_NAME), QStringLiteral("Vetro_blu"));
    // A material without a texture must not carry an empty texture entry either.
    QCOMPARE(testo(a.get(), AI_MATKEY_TEXTURE_DIFFUSE(0)), QStringLiteral("<none>"));

    std::unique_ptr<aiMaterial> n(CExportAssimp3D::createAssimpMaterialNeutral());
    QVERIFY(vicini(colore(n.get(), AI_MATKEY_COLOR_DIFFUSE), QVector3D(0.3f, 0.3f, 0.3f)));
    QVERIFY(vicini(colore(n.get(), AI_MATKEY_COLOR_AMBIENT), QVector3D(0.3f, 0.3f, 0.3f)));
    QVERIFY(vicini(colore(n.get(), AI_MATKEY_COLOR_SPECULAR), QVector3D(1, 1, 1)));
    QCOMPARE(numero(n.get(), AI_MATKEY_SHININESS), 32.f);
    QCOMPARE(numero(n.get(), AI_MATKEY_OPACITY), 1.f);
    // Here -1 is the helper's answer for a missing property: the neutral material sets an opacity
    // but no transparency factor.
    QCOMPARE(numero(n.get(), AI_MATKEY_TRANSPARENCYFACTOR), -1.f);
    QCOMPARE(testo(n.get(), AI_MATKEY_NAME), QStringLiteral("Neutral"));

    // A name of more than 1023 bytes is cut on a whole character.
    m->nomeMateriale = QString(600, QChar(0xe8));
    // The character takes 2 bytes in UTF-8, so 600 of them make 1200. A cut at 1023 would split
    // one; 511 whole characters make 1022.
    QCOMPARE(CExportAssimp3D::getCodMat(m).toUtf8().size(), 1022);
}

// Three lists side by side, one entry per material: the name it is given, the name it has in the
// model and the file its texture is written to.
void TestCExportAssimp3D::textureFiles_data()
{
    QTest::addColumn<QStringList>("nomi");
    QTest::addColumn<QStringList>("nomiModello");
    QTest::addColumn<QStringList>("file");
    QTest::newRow("spaces") << QStringList{"Mattone rosso"} << QStringList{"Mattone_rosso"}
                            << QStringList{"Mattone_rosso_diffuse.png"};
    // A repeated name gets a number in both the model and the file, so the second picture does not
    // overwrite the first.
    QTest::newRow("two of one name") << QStringList{"x", "x"} << QStringList{"x", "x_2"}
                                     << QStringList{"x_diffuse.png", "x_2_diffuse.png"};
    // The model keeps such a name as it is, but in the file name each dot and slash becomes an
    // underscore: "../x" turns into "___x". The picture therefore stays inside the texture folder.
    QTest::newRow("a name out of the folder") << QStringList{"../x", "/etc/y"} << QStringList{"../x", "/etc/y"}
                                              << QStringList{"___x_diffuse.png", "_etc_y_diffuse.png"};
    // The second "a" would become "a_2", which another material already has, so the count moves on
    // to "a_3".
    QTest::newRow("a repeat taken") << QStringList{"a", "a_2", "a"} << QStringList{"a", "a_2", "a_3"}
                                    << QStringList{"a_diffuse.png", "a_2_diffuse.png", "a_3_diffuse.png"};
}

void TestCExportAssimp3D::textureFiles()
{
    QFETCH(QStringList, nomi);
    QFETCH(QStringList, nomiModello);
    QFETCH(QStringList, file);
    // A folder for each data row, named after it with underscores for spaces, so that the listings
    // below see only this row's files.
    const QString sub = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(QDir().mkpath(sub));
    // One colour for each possible material; no row has more than three names.
    const QColor colori[] = {Qt::red, Qt::green, Qt::blue};
    // The boxes stand 200 apart and are added in the order of the names. The checks below count on
    // the materials coming out in that same order.
    for (int i = 0; i < nomi.size(); ++i)
        scatola(piano(), QRectF(200 * i, 0, 100, 100), materiale(nomi[i], colori[i]));
    CExportAssimp3D e(doc());
    QVERIFY(esporta(e, sub + QStringLiteral("/casa.obj")));
    QCOMPARE(e.materials().size(), nomi.size());
    // The texture folder sits beside the model and is named after it without the suffix: casa.obj
    // goes with textures_casa.
    const QString folder = sub + QStringLiteral("/textures_casa");
    QStringList onDisk = QDir(folder).entryList(QDir::Files, QDir::Name);
    QStringList expected = file;
    // The folder is listed by name, so the expected files are put in the same order.
    expected.sort();
    QCOMPARE(onDisk, expected);
    // Nothing beside the folder but the model and its library.
    QCOMPARE(QDir(sub).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             QStringList({"casa.mtl", "casa.obj", "textures_casa"}));
    for (int i = 0; i < nomi.size(); ++i) {
        const aiMaterial* m = e.scene()->mMaterials[i];
        QCOMPARE(testo(m, AI_MATKEY_NAME), nomiModello[i]);
        // The path in the model is relative, so model and folder can be moved together.
        QCOMPARE(testo(m, AI_MATKEY_TEXTURE_DIFFUSE(0)), QStringLiteral("textures_casa/") + file[i]);
        // Each file holds its own material's picture.
        const QImage image(folder + QLatin1Char('/') + file[i]);
        // With two materials named "x", the red picture must be in the first file and the green
        // one in the second.
        QCOMPARE(image.pixelColor(1, 1), colori[i]);
    }
    // Read back, each material keeps its own name and texture file.
    const ModelloAssimp letto = leggiModelloAssimp(e.outputPath());
    QVERIFY2(letto.letto, qPrintable(letto.errore));
    for (int i = 0; i < nomi.size(); ++i) {
        // Looked up by name, so the order in which the reader returns the materials does not
        // matter.
        const int at = letto.materiali.indexOf(nomiModello[i]);
        QVERIFY2(at >= 0, qPrintable(letto.materiali.join('|')));
        QCOMPARE(letto.textures[at], QStringLiteral("textures_casa/") + file[i]);
    }
}

// Exports the same wall twice, first with the frame marked deleted and then with it back, and
// compares the two lists of records.
void TestCExportAssimp3D::doorFrameOpensMesh()
{
    // The frame in the wall's own material still opens a mesh after the
    // wall's.
    CTipoMateriale* m = materiale(QStringLiteral("Legno"));
    CTipoInfissoRec* frame = nullptr;
    CTipoMurRec* wall = muroConPorta(m, &frame);
    // Gives the wall's five material slots the frame's material; with different ones the frame
    // would get its own mesh anyway and the test would show nothing.
    for (int i = 0; i < 5; ++i)
        wall->setMuroMat(i, m);
    frame->setDeleted(true);
    CExportAssimp3D without(doc());
    QVERIFY(esporta(without, m_dir.filePath(QStringLiteral("senza.obj"))));
    const QVector<CExportAssimp3D::MeshData*>& w = without.meshRecords();
    // Guards against an empty first export, with which the loop below would compare nothing.
    QVERIFY(!w.isEmpty());

    frame->setDeleted(false);
    CExportAssimp3D e(doc());
    QVERIFY(esporta(e, m_dir.filePath(QStringLiteral("porta.obj"))));
    const QVector<CExportAssimp3D::MeshData*>& r = e.meshRecords();
    QCOMPARE(r.size(), w.size() + 1);
    // The wall's records must be unchanged vertex by vertex, so no triangle of the frame has
    // slipped into them.
    for (int i = 0; i < w.size(); ++i)
        QCOMPARE(r[i]->vertici, w[i]->vertici);
    // The test mesh's four triangles, from 20 to 60 above its parent.
    QCOMPARE(r.last()->materiale, m);
    // Four triangles of three vertices each, as vertices are not shared.
    QCOMPARE(r.last()->vertici.size(), 12);
    float lo = 1e9f, hi = -1e9f;
    for (const aiVector3t<float>& v : r.last()->vertici) {
        lo = qMin(lo, v.y);
        hi = qMax(hi, v.y);
    }
    // Only the difference is compared, so the height at which the door stands does not enter.
    QCOMPARE(hi - lo, 40.f);
}

// Calls the two entry points for a single item without start(), so no file question, no file and
// no finalizeScene() are involved.
void TestCExportAssimp3D::dispatchOfOneItem()
{
    // One item handed over directly: an object with a box and a cone, a
    // hidden object in it, and a text that has no body.
    auto* object = new CTipoObjRec(piano(), doc());
    scatola(object, QRectF(0, 0, 100, 100), materiale(QStringLiteral("a")));
    // The cone gets no material and must still be exported, as the second record with a null
    // material.
    auto* cone = new CTipoEllisseRec(-50, -50, 100, 100, object);
    cone->setMyDocument(doc());
    cone->setRadius(50);
    cone->setRadius2(50);
    cone->setTipo3D(cono);
    cone->setAltezza(100);
    auto* hidden = new CTipoObjRec(object, doc());
    // A real solid inside the hidden object; if hiding did not reach an object's children, it
    // would appear as a third record.
    scatola(hidden, QRectF(400, 0, 100, 100));
    hidden->setVisible3D(false);
    // The outcome must be the same for either value of the last argument.
    for (bool flag : {false, true}) {
        CExportAssimp3D e(doc());
        e.create3DModelElementObj(object, piano(), flag);
        QCOMPARE(e.meshRecords().size(), 2);
        QCOMPARE(e.meshRecords()[1]->materiale, nullptr);
        CExportAssimp3D f(doc());
        f.create3DModelElementAssimp3D(object, piano(), flag);
        QCOMPARE(f.meshRecords().size(), 2);
        // Both entry points must yield the same vertices in the same order.
        QCOMPARE(f.meshRecords()[0]->vertici, e.meshRecords()[0]->vertici);
    }
}

// The row's name is also the value that leftOut() branches on, so a new case needs an entry here
// and a branch there.
void TestCExportAssimp3D::leftOut_data()
{
    QTest::addColumn<QString>("caso");
    for (const char* c : {"2D polygon", "sphere", "deleted element", "hidden object", "deleted object inside"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

// Each case adds something the export must skip beside a box it must keep. Skipped parts mostly
// carry the material "escluso", so a leak shows as a second material as well as an extra mesh.
void TestCExportAssimp3D::leftOut()
{
    QFETCH(QString, caso);
    // One box that is always there, and the case beside it.
    CTipoMateriale* kept = materiale(QStringLiteral("tenuto"));
    CTipoMateriale* gone = materiale(QStringLiteral("escluso"));
    scatola(piano(), QRectF(0, 0, 100, 100), kept);
    if (caso == QLatin1String("2D polygon")) {
        auto* flat = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{{0, 0}, {100, 0}, {100, 100}}), piano());
        flat->setMyDocument(doc());
        flat->setTipo3D(dueDim);
        // Three of the polygon's material slots are filled, so any face it produced through them
        // would bring in the excluded material.
        flat->setSolaioMat(0, gone);
        flat->setSolaioMat(1, gone);
        flat->setSolaioMat(2, gone);
    } else if (caso == QLatin1String("sphere")) {
        // The ball has no material of its own; if exported, it would add a record with a null
        // material and so fail the comparison with the kept one.
        auto* ball = new CTipoEllisseRec(-50, -50, 100, 100, piano());
        ball->setMyDocument(doc());
        ball->setTipo3D(sfera);
        ball->setAltezza(100);
    } else if (caso == QLatin1String("deleted element")) {
        scatola(piano(), QRectF(300, 0, 100, 100), gone)->setDeleted(true);
    } else if (caso == QLatin1String("hidden object")) {
        // The object holds both a box and a mesh, so hiding must cover children of either kind.
        auto* object = new CTipoObjRec(piano(), doc());
        scatola(object, QRectF(300, 0, 100, 100), gone);
        addTestMesh(object, doc(), kTriMesh)->setMateriale(gone);
        object->setVisible3D(false);
    } else {
        // The outer object is in order and its box must stay; only the inner object is deleted,
        // together with the mesh under it.
        auto* object = new CTipoObjRec(piano(), doc());
        scatola(object, QRectF(300, 0, 100, 100), kept);
        auto* inner = new CTipoObjRec(object, doc());
        addTestMesh(inner, doc(), kTriMesh)->setMateriale(gone);
        inner->setDeleted(true);
    }
    CExportAssimp3D e(doc());
    QVERIFY(esporta(e, m_dir.filePath(QStringLiteral("fuori.obj"))));
    QCOMPARE(e.materials().size(), 1);
    for (const CExportAssimp3D::MeshData* m : e.meshRecords())
        QCOMPARE(m->materiale, kept);
    // In the last case the box inside the outer object counts too. Both boxes share one material
    // but belong to separate elements, hence two records.
    const int boxes = caso == QLatin1String("deleted object inside") ? 2 : 1;
    QCOMPARE(e.meshRecords().size(), boxes);
}

// The two settings of the option before the export: it must be the same afterwards, and the model
// must not depend on it.
void TestCExportAssimp3D::wallOptionKept_data()
{
    QTest::addColumn<bool>("prima");
    QTest::newRow("off") << false;
    QTest::newRow("on") << true;
}

// The wall's top and bottom faces are exported in either case, and the document's option is found
// unchanged.
void TestCExportAssimp3D::wallOptionKept()
{
    QFETCH(bool, prima);
    muroConPorta(nullptr);
    doc()->gPOX.SFancheInfSupMuri = prima;
    CExportAssimp3D e(doc());
    QVERIFY(esporta(e, m_dir.filePath(QStringLiteral("opzione.obj"))));
    QCOMPARE(doc()->gPOX.SFancheInfSupMuri, prima);
    // Top and bottom are in the model whatever the option: triangles
    // flat at the wall's foot and at its top.
    const CExportAssimp3D::MeshData* wall = e.meshRecords()[0];
    float lo = 1e9f, hi = -1e9f;
    for (const aiVector3t<float>& v : wall->vertici) {
        lo = qMin(lo, v.y);
        hi = qMax(hi, v.y);
    }
    // A triangle counts as lying at the foot or the top if all three of its corners have exactly
    // the lowest or highest y. Corners taken from one level hold the same float, so no tolerance
    // is used.
    int bottom = 0, top = 0;
    for (int t = 0; t + 2 < wall->indici.size(); t += 3) {
        const float a = wall->vertici[int(wall->indici[t])].y, b = wall->vertici[int(wall->indici[t + 1])].y,
                    c = wall->vertici[int(wall->indici[t + 2])].y;
        bottom += a == lo && b == lo && c == lo ? 1 : 0;
        top += a == hi && b == hi && c == hi ? 1 : 0;
    }
    // Two triangles are the least that cover a four-sided face.
    QVERIFY2(bottom >= 2 && top >= 2, qPrintable(QStringLiteral("%1 %2").arg(bottom).arg(top)));
    // The option belongs to the document and not to this test, so it is switched off again at the
    // end.
    doc()->gPOX.SFancheInfSupMuri = false;
}

// The box has a texture, so the export has a picture to write as well as a model when it meets the
// impossible path.
void TestCExportAssimp3D::failedWriteTold()
{
    scatola(piano(), QRectF(0, 0, 100, 100), materiale(QStringLiteral("t"), Qt::red));
    // A folder under a plain file can be made by no one.
    QFile plain(m_dir.filePath(QStringLiteral("file")));
    // Opened and closed only to create an empty file, which then stands where the path below
    // expects a folder.
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    {
        MessageRecord record;
        CExportAssimp3D e(doc());
        QVERIFY(!esporta(e, plain.fileName() + QStringLiteral("/casa.obj")));
        QCOMPARE(record.texts().size(), 1);
        // One message in all: a fixed first line, then the reason on the next.
        QVERIFY2(record.texts()[0].startsWith(QStringLiteral("Errore durante l'esportazione:\n")),
                 qPrintable(record.texts()[0]));
        // Longer than the prefix alone, so some reason is given; its wording is left open, as it
        // depends on the library and the system.
        QVERIFY(record.texts()[0].size() > QStringLiteral("Errore durante l'esportazione:\n").size());
    }
    // And the program goes on: the next export writes.
    MessageRecord record;
    // A new exporter on the same document and the same elements, so the failure must not have left
    // anything behind in them.
    CExportAssimp3D e(doc());
    QVERIFY(esporta(e, m_dir.filePath(QStringLiteral("dopo.obj"))));
    QCOMPARE(record.texts(), QStringList());
}

// Six formats are listed by hand as exact. The rest are added from assimp's own list, so their
// number follows the library in use.
void TestCExportAssimp3D::readBack_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("esatto"); // the same triangles and positions read back
    QTest::addColumn<bool>("zSu");    // read back Z up: (x, z, -y)
    QTest::newRow("OBJ") << "obj" << "m.obj" << true << false;
    QTest::newRow("glTF 2") << "gltf2" << "m.gltf" << true << false;
    QTest::newRow("glTF 2 binary") << "glb2" << "m.glb" << true << false;
    QTest::newRow("DAE") << "collada" << "m.dae" << true << false;
    QTest::newRow("STL") << "stl" << "m.stl" << true << false;
    QTest::newRow("PLY") << "ply" << "m.ply" << true << false;
    // Every other format offered that assimp reads again: the model's box.
    // Its readers do not take back its own STEP (only IFC), X3D (texture
    // addresses) and FBX (block offsets).
    const QStringList fatti{"obj", "gltf2", "glb2", "collada", "stl", "ply", "stp", "x3d", "fbx"};
    Assimp::Exporter exporter;
    Assimp::Importer importer;
    for (size_t i = 0; i < exporter.GetExportFormatCount(); ++i) {
        const aiExportFormatDesc* f = exporter.GetExportFormatDescription(i);
        const QString id = QString::fromLatin1(f->id);
        // A format without a reader for its suffix cannot be read back, so it gets no row here;
        // everyFormatWrites() still writes it.
        if (fatti.contains(id) || !importer.IsExtensionSupported(f->fileExtension))
            continue;
        // Added rows compare only the bounding box, not the count of triangles and positions. Of
        // these, 3ds alone is expected with Z up.
        QTest::newRow(f->id) << id << QStringLiteral("m.") + QString::fromLatin1(f->fileExtension) << false
                             << (id == QLatin1String("3ds"));
    }
}

// Gathers triangle count, distinct positions and bounding box from the exporter's records, then
// compares them with what assimp reads from the file.
void TestCExportAssimp3D::readBack()
{
    QFETCH(QString, id);
    QFETCH(QString, nome);
    QFETCH(bool, esatto);
    QFETCH(bool, zSu);
    // A box, a wall with a door and a textured slab, in metres.
    doc()->FormatLunghezza()->setFattoreConversione(0.01);
    piano()->setQuotaLuc(300);
    modelloDiProva();
    // A folder for each format id: gltf2 and glb2, for one, would otherwise both write to the same
    // texture folder.
    const QString sub = m_dir.filePath(id);
    QVERIFY(QDir().mkpath(sub));
    CExportAssimp3D e(doc());
    QVERIFY(esporta(e, sub + QLatin1Char('/') + nome, id.toLatin1().constData()));

    int triangles = 0;
    QSet<QString> positions;
    QVector3D lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
    for (const CExportAssimp3D::MeshData* m : e.meshRecords()) {
        triangles += m->indici.size() / 3;
        for (const aiVector3t<float>& v : m->vertici) {
            lo = QVector3D(qMin(lo.x(), v.x), qMin(lo.y(), v.y), qMin(lo.z(), v.z));
            hi = QVector3D(qMax(hi.x(), v.x), qMax(hi.y(), v.y), qMax(hi.z(), v.z));
            // Rounds to a ten-thousandth of a metre, so tiny float differences do not turn one
            // corner into two: 3.20001 and 3.2 both give 32000.
            const auto r = [](float c) { return qlonglong(std::llround(double(c) * 1e4)); };
            positions.insert(QStringLiteral("%1 %2 %3").arg(r(v.x)).arg(r(v.y)).arg(r(v.z)));
        }
    }
    const ModelloAssimp letto = leggiModelloAssimp(e.outputPath());
    QVERIFY2(letto.letto, qPrintable(letto.errore));
    QVERIFY(letto.triangoli > 0);
    if (esatto) {
        // Exact formats must neither lose nor split triangles; positions are compared as a count
        // of distinct points, since readers may join equal vertices.
        QCOMPARE(letto.triangoli, triangles);
        QCOMPARE(letto.posizioni, positions.size());
    }
    // The box is turned like the points, (x, y, z) to (x, z, -y). The sign swaps the ends of the
    // old Y range: heights from 3 to 5 become -5 to -3, so the new minimum takes the old maximum.
    if (zSu) {
        const QVector3D a = lo, b = hi;
        lo = QVector3D(a.x(), a.z(), -b.y());
        hi = QVector3D(b.x(), b.z(), -a.y());
    }
    // A wider tolerance than the usual 1e-4, as some formats keep fewer digits.
    QVERIFY2(vicini(letto.minimo, lo, 1e-3f), qPrintable(scrivi(letto.minimo) + scrivi(lo)));
    QVERIFY2(vicini(letto.massimo, hi, 1e-3f), qPrintable(scrivi(letto.massimo) + scrivi(hi)));
    // The suffix is dropped from the folder's name, so every format of this model writes to
    // textures_m.
    QVERIFY(QFileInfo::exists(sub + QStringLiteral("/textures_m/c_diffuse.png")));
}

// One row for each writer the library offers, named by its id, without a list to keep up to date
// here.
void TestCExportAssimp3D::everyFormatWrites_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("nome");
    Assimp::Exporter exporter;
    for (size_t i = 0; i < exporter.GetExportFormatCount(); ++i) {
        const aiExportFormatDesc* f = exporter.GetExportFormatDescription(i);
        QTest::newRow(f->id) << QString::fromLatin1(f->id)
                             << QStringLiteral("m.") + QString::fromLatin1(f->fileExtension);
    }
}

// Whatever the user picks in the list writes a file, and a file that
// assimp has a reader for reads back with the model's triangles.
void TestCExportAssimp3D::everyFormatWrites()
{
    QFETCH(QString, id);
    QFETCH(QString, nome);
    modelloDiProva();
    // The prefix keeps these folders apart from those of readBack(), which are named by the bare
    // id in the same temporary folder.
    const QString sub = m_dir.filePath(QStringLiteral("ogni_") + id);
    QVERIFY(QDir().mkpath(sub));
    MessageRecord record;
    CExportAssimp3D e(doc());
    QVERIFY(esporta(e, sub + QLatin1Char('/') + nome, id.toLatin1().constData()));
    // The export must have gone through without telling the user anything.
    QCOMPARE(record.texts(), QStringList());
    QVERIFY(QFileInfo(e.outputPath()).size() > 0);
    // Texture names in the written file are relative, so they are looked up from the model's own
    // folder.
    const QDir accanto = QFileInfo(e.outputPath()).absoluteDir();
    if (id == QLatin1String("pbrt")) {
        // No reader of assimp's: the scene's shapes, and every file it
        // names beside it.
        QFile file(e.outputPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString scena = QString::fromUtf8(file.readAll());
        QVERIFY(scena.contains(QStringLiteral("WorldBegin")));
        // One shape for each gathered record, so no mesh has been dropped or merged.
        QCOMPARE(scena.count(QStringLiteral("Shape \"trianglemesh\"")), e.meshRecords().size());
        // Captures what stands between the quotes after the "string filename" parameter, which is
        // how the scene names its texture files.
        const QRegularExpression nomi(QStringLiteral("\"string filename\" \"([^\"]+)\""));
        int nominati = 0;
        for (auto m = nomi.globalMatch(scena); m.hasNext(); ++nominati) {
            const QString nome = m.next().captured(1);
            QVERIFY2(accanto.exists(nome), qPrintable(nome));
        }
        // Without a single match the loop would check nothing; "c" has a texture, so at least one
        // file must be named.
        QVERIFY(nominati > 0);
        return;
    }
    Assimp::Importer importer;
    // Its STEP is read back by no reader of assimp's (only IFC's); Debian's
    // readers take no texture address of its own X3D and refuse the block
    // offsets in its binary FBX's header.
    if (id == QLatin1String("stp") || id == QLatin1String("x3d") || id == QLatin1String("fbx")
        || !importer.IsExtensionSupported(QFileInfo(nome).suffix().toLatin1().constData()))
        return;
    const ModelloAssimp letto = leggiModelloAssimp(e.outputPath());
    QVERIFY2(letto.letto, qPrintable(letto.errore));
    QVERIFY(letto.triangoli > 0);
    // Materials "a" and "b" have no texture and give an empty name; a name that is given must lead
    // to a file on disk.
    for (const QString& texture : letto.textures)
        QVERIFY2(texture.isEmpty() || accanto.exists(texture), qPrintable(texture));
}

// A static helper that needs neither document nor dialog: it writes a unit cube, with 12 triangles
// on 8 distinct corners from (0, 0, 0) to (1, 1, 1).
void TestCExportAssimp3D::minimalGlb()
{
    const QString path = m_dir.filePath(QStringLiteral("output_minimal.glb"));
    QVERIFY(CExportAssimp3D::createMinimalGLBScene(path));
    const ModelloAssimp letto = leggiModelloAssimp(path);
    QVERIFY2(letto.letto, qPrintable(letto.errore));
    QCOMPARE(letto.meshes, 1);
    QCOMPARE(letto.triangoli, 12);
    QCOMPARE(letto.posizioni, 8);
    QVERIFY(vicini(letto.minimo, QVector3D(0, 0, 0)));
    QVERIFY(vicini(letto.massimo, QVector3D(1, 1, 1)));
    // A folder that cannot be written: false, nothing thrown.
    QVERIFY(!CExportAssimp3D::createMinimalGLBScene(path + QStringLiteral("/no/x.glb")));
}

// Each triangle written for a box, a cylinder and a slab faces out of its
// solid by the right-hand rule of its indices, as other programs light it.
void TestCExportAssimp3D::solidsWoundOutward()
{
    // The three solids stand well apart and each has its own material, so that each forms its own
    // mesh.
    scatola(piano(), QRectF(0, 100, 100, 100), materiale(QStringLiteral("a")));
    auto* cylinder = new CTipoEllisseRec(QRectF(-50, -30, 100, 60), piano());
    cylinder->setMyDocument(doc());
    // Unequal radii, so the side of the cylinder is tested as an ellipse and not just as a circle.
    cylinder->setRadius(50);
    cylinder->setRadius2(30);
    cylinder->setTipo3D(cilindro);
    cylinder->setAltezza(120);
    cylinder->setPos(400, 400);
    cylinder->setMateriale(materiale(QStringLiteral("b")));
    auto* slab = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{{0, 600}, {400, 600}, {400, 900}, {0, 900}}), piano());
    slab->setMyDocument(doc());
    slab->setTipo3D(solaio);
    slab->spessoreSolaio = 20;
    CTipoMateriale* stone = materiale(QStringLiteral("c"));
    // The slab takes one material in each of its three slots; with several it would be split into
    // open parts, and the test below needs a closed solid.
    for (int i = 0; i < 3; ++i)
        slab->setSolaioMat(i, stone);
    CExportAssimp3D e(doc());
    QVERIFY(esporta(e, m_dir.filePath(QStringLiteral("fuori.obj"))));
    // One material a solid: each mesh is one convex solid.
    QCOMPARE(e.meshRecords().size(), 3);
    for (const CExportAssimp3D::MeshData* m : e.meshRecords()) {
        // Reads corners through the index list, since the order of the indices is what gives a
        // triangle its facing.
        auto at = [&](int i) {
            const aiVector3t<float>& v = m->vertici.at(int(m->indici.at(i)));
            return QVector3D(v.x, v.y, v.z);
        };
        QVector3D lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
        for (const aiVector3t<float>& v : m->vertici) {
            lo = QVector3D(qMin(lo.x(), v.x), qMin(lo.y(), v.y), qMin(lo.z(), v.z));
            hi = QVector3D(qMax(hi.x(), v.x), qMax(hi.y(), v.y), qMax(hi.z(), v.z));
        }
        // The middle of the bounding box lies inside each of these solids, which is all the test
        // below asks of it.
        const QVector3D centre = (lo + hi) / 2;
        // At least 12 triangles, as many as a plain box needs, so the loop cannot pass on an empty
        // mesh.
        QVERIFY(m->indici.size() >= 12 * 3);
        for (int t = 0; t + 2 < m->indici.size(); t += 3) {
            const QVector3D a = at(t), b = at(t + 1), c = at(t + 2);
            const QVector3D normal = QVector3D::crossProduct(b - a, c - a);
            // On a convex solid the way from an inner point to a triangle's middle agrees with the
            // outward normal, so the product is positive. An inward triangle gives a negative
            // value, and one without area gives 0; both fail.
            QVERIFY2(QVector3D::dotProduct(normal, (a + b + c) / 3 - centre) > 0,
                     qPrintable(QStringLiteral("triangle %1 of %2").arg(t / 3).arg(m->materiale->nomeMateriale)));
        }
    }
}

VELTOCAD_TEST_MAIN(TestCExportAssimp3D)
#include "tst_cexportassimp3d.moc"
