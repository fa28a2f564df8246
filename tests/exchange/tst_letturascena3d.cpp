// The scene stream the model reader writes, read back: what the reader
// writes for a real model, and streams that are broken in any one place.
#include <QDataStream>
#include <QTemporaryDir>
#include <QtTest>

#include <assimp/material.h>
#include <assimp/scene.h>

#include "exchange/letturascena3d.h"
#include "platform/installpaths.h"
#include "platform/modello3d/formatoscena3d.h"
#include "platform/processoaiutante.h"

#include "testenvironment.h"

namespace {
// A stream written field by field, as the reader writes it.
struct Flusso
{
    // Must stay declared before out: members are initialised in declaration order, and out takes
    // the address of this array.
    QByteArray dati;
    QDataStream out{&dati, QIODevice::WriteOnly};
    Flusso()
    {
        // These settings decide the width and order of every number. Without SinglePrecision a
        // float would be written as an eight-byte double, and without LittleEndian the integers
        // would come out big-endian.
        out.setVersion(QDataStream::Qt_5_15);
        out.setByteOrder(QDataStream::LittleEndian);
        out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    }
};

// Each value but Nessuno selects one deviation in scena(). The values pass through the data table
// as int, which QFETCH can read without registering a metatype.
enum Guasto {
    Nessuno,
    Magia,
    Versione,
    IndiceFaccia,
    IndiceMesh,
    IndiceMateriale,
    VerticeNaN,
    FacciaQuattro,
    CodaInPiu,
    ComponentiColore,
    TroppiVertici,
    Profondo
};

// One material with a diffuse texture, one triangle mesh, a root node with
// the mesh and one child node; guasto breaks one field.
QByteArray scena(Guasto guasto)
{
    Flusso f;
    QDataStream& o = f.out;
    o << (guasto == Magia ? 0x12345678u : formatoscena3d::kMagia)
      << (guasto == Versione ? 9u : formatoscena3d::kVersione);
    o << 1u; // materials
    // The component count goes before the components. The broken case announces two while four
    // floats follow.
    o << (guasto == ComponentiColore ? 2u : 3u) << 0.5f << 0.25f << 1.0f;
    if (guasto == ComponentiColore)
        o << 0.0f;
    // Each optional value is a presence byte followed by a float, and the float is written even
    // when absent. Here opacity is present with 0.75 and the transparency factor is absent, so
    // scenaIntera expects AI_FAILURE for the latter.
    o << quint8(1) << 0.75f << quint8(0) << 0.0f;
    // Three texture lists in fixed order, diffuse, normals and specular, each a count followed by
    // that many paths. The normals list is empty, so only its zero count is written.
    o << 1u << QByteArray("tex/a.png") << 0u << 1u << QByteArray("lucido.png");
    o << 1u; // meshes
    // With one material the only valid index is 0, so 1 is the first value out of range.
    o << (guasto == IndiceMateriale ? 1u : 0u);
    // The broken count promises a million vertices while the data for three follows, so the count
    // cannot be believed before it is compared with the bytes left.
    o << (guasto == TroppiVertici ? 1000000u : 3u);
    // Vertices (0,0,0), (1,0,0) and (0,1,0); the fault lands in the y of the third. qQNaN()
    // returns a double, which makes the whole conditional a double, but the stream's single
    // precision still writes it in four bytes.
    o << 0.0f << 0.0f << 0.0f << 1.0f << 0.0f << 0.0f << 0.0f << (guasto == VerticeNaN ? qQNaN() : 1.0f) << 0.0f;
    // A presence byte, then two floats per vertex. The reader's third texture component is
    // expected to be 0, as scenaIntera checks with (1,0,0).
    o << quint8(1) << 0.0f << 0.0f << 1.0f << 0.0f << 0.0f << 1.0f;
    o << 1u << quint8(guasto == FacciaQuattro ? 4 : 3) << 0u << 1u << (guasto == IndiceFaccia ? 3u : 2u);
    // The fourth index is really written, so the bytes agree with the count and only the size of
    // the face is at fault.
    if (guasto == FacciaQuattro)
        o << 0u;
    const auto identita = [&o]() {
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c)
                o << (r == c ? 1.0f : 0.0f);
        }
    };
    identita();
    o << 1u << (guasto == IndiceMesh ? 1u : 0u);
    // The loop builds a chain, not siblings: each pass writes the child count of the node before
    // it, then the new node's transform and mesh list. Profondo makes the chain one level longer
    // than kProfonditaMassima.
    const int figli = guasto == Profondo ? formatoscena3d::kProfonditaMassima + 1 : 1;
    for (int i = 0; i < figli; ++i) {
        o << 1u; // one child
        identita();
        o << 1u << 0u;
    }
    o << 0u; // the last child has none
    if (guasto == CodaInPiu)
        o << quint8(0);
    return f.dati;
}

QString esegui(const QString& modello, QByteArray& uscita)
{
    // An empty return means success. On failure uscita is left as the caller passed it.
    ProcessoAiutante p(InstallPaths::modello3dExecutable(), {modello});
    if (p.esegui() != ProcessoAiutante::Riuscito)
        return p.errore();
    uscita = p.uscita();
    return QString();
}

void scrivi(const QString& path, const QByteArray& testo)
{
    QFile file(path);
    // QVERIFY returns from this helper only, so on failure the calling test records the error but
    // goes on. The file is closed, and its content flushed, when the helper returns and before any
    // reader process starts.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(testo);
}
} // namespace

// scenaIntera is the base of the others: the refusals in guasti and troncamenti mean something
// only because the same stream, unbroken, is accepted there.
class TestLetturaScena3D : public QObject
{
    Q_OBJECT

private slots:
    void scenaIntera();
    void guasti_data();
    void guasti();
    void troncamenti();
    void dalLettore();
    void lettoreSuFileRotto();
};

void TestLetturaScena3D::scenaIntera()
{
    QString errore;
    const std::unique_ptr<aiScene> s = LetturaScena3D::leggi(scena(Nessuno), errore);
    QVERIFY2(s, qPrintable(errore));
    QVERIFY(errore.isEmpty());
    QCOMPARE(s->mNumMaterials, 1u);
    QCOMPARE(s->mNumMeshes, 1u);
    aiColor3D c;
    QCOMPARE(s->mMaterials[0]->Get(AI_MATKEY_COLOR_DIFFUSE, c), AI_SUCCESS);
    QCOMPARE(c, aiColor3D(0.5f, 0.25f, 1.0f));
    float opacita = 0;
    QCOMPARE(s->mMaterials[0]->Get(AI_MATKEY_OPACITY, opacita), AI_SUCCESS);
    QCOMPARE(opacita, 0.75f);
    float fattore = 0;
    QCOMPARE(s->mMaterials[0]->Get(AI_MATKEY_TRANSPARENCYFACTOR, fattore), AI_FAILURE);
    aiString t;
    QCOMPARE(s->mMaterials[0]->GetTexture(aiTextureType_DIFFUSE, 0, &t), AI_SUCCESS);
    QCOMPARE(QByteArray(t.C_Str()), QByteArray("tex/a.png"));
    QCOMPARE(s->mMaterials[0]->GetTextureCount(aiTextureType_NORMALS), 0u);
    QCOMPARE(s->mMaterials[0]->GetTextureCount(aiTextureType_SPECULAR), 1u);
    const aiMesh* m = s->mMeshes[0];
    QCOMPARE(m->mNumVertices, 3u);
    QCOMPARE(m->mVertices[2], aiVector3D(0, 1, 0));
    QVERIFY(m->HasTextureCoords(0));
    QCOMPARE(m->mTextureCoords[0][1], aiVector3D(1, 0, 0));
    QCOMPARE(m->mNumFaces, 1u);
    QCOMPARE(m->mFaces[0].mNumIndices, 3u);
    QCOMPARE(m->mFaces[0].mIndices[2], 2u);
    QCOMPARE(s->mRootNode->mNumMeshes, 1u);
    QCOMPARE(s->mRootNode->mNumChildren, 1u);
    // The stream holds no parent links, so the reader has to set them while it builds the tree.
    QCOMPARE(s->mRootNode->mChildren[0]->mParent, s->mRootNode);
    QVERIFY(s->mRootNode->mTransformation.IsIdentity());
}

void TestLetturaScena3D::guasti_data()
{
    QTest::addColumn<int>("guasto");
    QTest::newRow("magic") << int(Magia);
    QTest::newRow("version") << int(Versione);
    QTest::newRow("face index beyond the vertices") << int(IndiceFaccia);
    QTest::newRow("node's mesh beyond the meshes") << int(IndiceMesh);
    QTest::newRow("material beyond the materials") << int(IndiceMateriale);
    QTest::newRow("vertex not a number") << int(VerticeNaN);
    QTest::newRow("face of four") << int(FacciaQuattro);
    QTest::newRow("bytes after the root") << int(CodaInPiu);
    QTest::newRow("colour of two components") << int(ComponentiColore);
    QTest::newRow("more vertices than bytes") << int(TroppiVertici);
    QTest::newRow("tree too deep") << int(Profondo);
}

void TestLetturaScena3D::guasti()
{
    QFETCH(int, guasto);
    QString errore;
    QVERIFY(!LetturaScena3D::leggi(scena(Guasto(guasto)), errore));
    // Every kind of damage gives the same message, so a new fault needs only a value in Guasto,
    // its place in scena() and a row in the table.
    QCOMPARE(errore, QStringLiteral("Dati del modello danneggiati"));
}

void TestLetturaScena3D::troncamenti()
{
    // Every shorter stream is refused.
    const QByteArray intero = scena(Nessuno);
    // Starts at 0 to include the empty stream and stops before the full size, which is the one
    // valid length. A failure prints the length that was accepted.
    for (int n = 0; n < intero.size(); ++n) {
        QString errore;
        QVERIFY2(!LetturaScena3D::leggi(intero.left(n), errore), qPrintable(QString::number(n)));
        QVERIFY(!errore.isEmpty());
    }
}

void TestLetturaScena3D::dalLettore()
{
    // A quad and a triangle in OBJ, with an MTL: the reader triangulates,
    // and the materials carry the MTL's colour and texture.
    QTemporaryDir dir;
    scrivi(dir.filePath(QStringLiteral("m.mtl")),
           "newmtl rosso\nKd 1 0 0\nd 0.5\nmap_Kd tex/r.png\n");
    // Face entries are position/texture pairs counted from 1. The quad splits into two triangles
    // and the second face is already one, which gives the three faces expected below.
    scrivi(dir.filePath(QStringLiteral("m.obj")),
           "mtllib m.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 0 1\n"
           "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nusemtl rosso\nf 1/1 2/2 3/3 4/4\nf 1/1 2/2 5/3\n");
    QByteArray flusso;
    const QString errore = esegui(dir.filePath(QStringLiteral("m.obj")), flusso);
    QVERIFY2(errore.isEmpty(), qPrintable(errore));
    QString lettura;
    const std::unique_ptr<aiScene> s = LetturaScena3D::leggi(flusso, lettura);
    QVERIFY2(s, qPrintable(lettura));
    unsigned int facce = 0;
    const aiMaterial* rosso = nullptr;
    // The number of meshes is not fixed by the test, so faces are summed over all of them. rosso
    // ends as the material of the last mesh and stays null if there are none.
    for (unsigned int i = 0; i < s->mNumMeshes; ++i) {
        facce += s->mMeshes[i]->mNumFaces;
        QVERIFY(s->mMeshes[i]->HasTextureCoords(0));
        rosso = s->mMaterials[s->mMeshes[i]->mMaterialIndex];
    }
    QCOMPARE(facce, 3u);
    QVERIFY(rosso);
    aiColor3D c;
    QCOMPARE(rosso->Get(AI_MATKEY_COLOR_DIFFUSE, c), AI_SUCCESS);
    QCOMPARE(c, aiColor3D(1, 0, 0));
    float d = 0;
    QCOMPARE(rosso->Get(AI_MATKEY_OPACITY, d), AI_SUCCESS);
    QCOMPARE(d, 0.5f);
    aiString t;
    QCOMPARE(rosso->GetTexture(aiTextureType_DIFFUSE, 0, &t), AI_SUCCESS);
    QCOMPARE(QByteArray(t.C_Str()), QByteArray("tex/r.png"));
}

void TestLetturaScena3D::lettoreSuFileRotto()
{
    // A file that is no model: the library's own reason, no stream.
    QTemporaryDir dir;
    scrivi(dir.filePath(QStringLiteral("x.obj")), QByteArray("\x01\x02", 2));
    QByteArray flusso;
    QVERIFY(!esegui(dir.filePath(QStringLiteral("nessuno.obj")), flusso).isEmpty());
    QVERIFY(flusso.isEmpty());
}

VELTOCAD_TEST_MAIN(TestLetturaScena3D)
#include "tst_letturascena3d.moc"
