// The walk of a 3D model's scene into triangle meshes of the current floor:
// meshes and nodes, axes and units, textures and materials.
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <assimp/material.h>
#include <assimp/scene.h>

#include "document/finestradocumento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/tipotrymesh.h"
#include "exchange/modello3d.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"

#include "documentoprova.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {
// A mesh of one triangle at the given vertices (or none), with a material.
aiMesh* mesh(const QVector<aiVector3D>& punti, unsigned int materiale = 0)
{
    // The mesh is allocated with new and handed over: a Scena takes it, and aiScene's destructor
    // frees it with its arrays.
    auto* m = new aiMesh;
    m->mMaterialIndex = materiale;
    m->mNumVertices = unsigned(punti.size());
    // Without points the arrays stay null and both counts 0, which is the mesh without vertices
    // that meshDelNodo expects to be skipped.
    if (!punti.isEmpty()) {
        m->mVertices = new aiVector3D[punti.size()];
        std::copy(punti.begin(), punti.end(), m->mVertices);
        m->mNumFaces = 1;
        m->mFaces = new aiFace[1];
        m->mFaces[0].mNumIndices = 3;
        // Indices never pass the last point: three points give 0,1,2, two give 0,1,0 and one gives
        // 0,0,0. Tests can therefore use a single point to look at coordinates alone.
        m->mFaces[0].mIndices = new unsigned int[3]{0, unsigned(punti.size() > 1), unsigned(punti.size() > 2) * 2};
    }
    return m;
}

const QVector<aiVector3D> kTriangolo{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};

aiMaterial* materiale(const QStringList& diffuse = {})
{
    auto* m = new aiMaterial;
    // The i-th name becomes diffuse texture i. AddProperty stores its own copy of the string, so s
    // may end with each pass.
    for (int i = 0; i < diffuse.size(); ++i) {
        const aiString s(diffuse[i].toStdString());
        m->AddProperty(&s, AI_MATKEY_TEXTURE_DIFFUSE(i));
    }
    return m;
}

// A scene that owns meshes and materials, with an empty root node.
struct Scena
{
    // Deleting the aiScene also deletes its meshes, materials and node tree, so whatever is put in
    // it must come from new and belong to one scene only.
    aiScene* s = new aiScene;
    Scena(const QList<aiMesh*>& meshes, const QList<aiMaterial*>& materiali)
    {
        s->mRootNode = new aiNode;
        s->mNumMeshes = unsigned(meshes.size());
        // The extra slot keeps the allocation from being empty; it is not counted in mNumMeshes
        // and must not be read.
        s->mMeshes = new aiMesh*[meshes.size() + 1];
        std::copy(meshes.begin(), meshes.end(), s->mMeshes);
        s->mNumMaterials = unsigned(materiali.size());
        s->mMaterials = new aiMaterial*[materiali.size() + 1];
        std::copy(materiali.begin(), materiali.end(), s->mMaterials);
    }
    ~Scena() { delete s; }
};

void assegna(aiNode* nodo, const QVector<unsigned int>& meshes)
{
    // Meant for a node that has no meshes yet, since the earlier array is not released. The values
    // are indices into the scene's mMeshes, so several nodes may name the same mesh.
    nodo->mNumMeshes = unsigned(meshes.size());
    nodo->mMeshes = new unsigned int[meshes.size()];
    std::copy(meshes.begin(), meshes.end(), nodo->mMeshes);
}

aiNode* figlio(aiNode* genitore)
{
    auto* nodo = new aiNode;
    nodo->mParent = genitore;
    // The child array has no spare room, so it is replaced by one a slot longer. For the first
    // child prima is null: nothing is copied and delete[] does nothing.
    aiNode** prima = genitore->mChildren;
    genitore->mChildren = new aiNode*[genitore->mNumChildren + 1];
    std::copy(prima, prima + genitore->mNumChildren, genitore->mChildren);
    delete[] prima;
    genitore->mChildren[genitore->mNumChildren++] = nodo;
    return nodo;
}

QList<CTipoMeshRec*> meshDi(CTipoLucRec* floor)
{
    QList<CTipoMeshRec*> out;
    // childItems() returns stacking order, which for siblings of equal Z is the order of
    // insertion. The tests depend on this when they take meshes[0], meshes[1] and so on as the
    // order of import.
    for (QGraphicsItem* item : floor->childItems()) {
        if (auto* m = qgraphicsitem_cast<CTipoMeshRec*>(item))
            out << m;
    }
    return out;
}

// The plan points of a mesh on its floor (its own are kept from its first).
QVector<QPointF> pianta(const CTipoMeshRec* m)
{
    QVector<QPointF> out;
    // vertici are in the item's own coordinates; mapToParent adds the item's position, so the
    // results can be compared with plan coordinates.
    for (const QPointF& p : m->vertici)
        out << m->mapToParent(p);
    return out;
}

// Answers the texture question as told, counting how often it was asked.
class Domande : public FinestraDocumento
{
public:
    // By default a missing texture is declined, so a test that expects no question still has to
    // check that chieste is empty.
    RicercaTexture risposta = kNonCercareTexture;
    QString scelto;
    QStringList chieste;
    RicercaTexture chiediRicercaTexture(const QString& nome) override
    {
        chieste << nome;
        return risposta;
    }
    QString chiediFileTexture() override { return scelto; }
};
} // namespace

class TestModello3D : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void scenaVuota();
    void meshDelNodo();
    void assi_data();
    void assi();
    void trasformazioniNidificate();
    void facceCorte();
    void fuoriMisura();
    void texturePercorso();
    void textureNonImmagine();
    void textureAltrove();
    void opacita_data();
    void opacita();
    void coloreOltreUno();
    void maiCercare();
    void lucidoSenzaImmagine();
    void meshHasTexture_data();
    void meshHasTexture();
    void estensioni();

private:
    std::unique_ptr<DocumentoProva> m_doc;
    Domande m_domande;
    CTipoLucRec* m_floor = nullptr;
    // Shared by all the tests of this object, so files written by one are still there for the
    // next. Names must differ between tests, and a name used as a missing texture must not be
    // created by another.
    QTemporaryDir m_dir;
    // Only a path: the scene is built in memory and no test writes this file. Its folder is where
    // relative texture names are looked for.
    QString modello() const { return m_dir.filePath(QStringLiteral("modello.obj")); }
    // The walk starts at the root with an identity matrix. By default asse is 2 and one model unit
    // becomes 100 drawing units.
    void importa(Scena& scena, int asse = 2, qreal scala = 100, bool smussa = false)
    {
        recursive_render(scena.s, scena.s->mRootNode, aiMatrix4x4(), m_doc.get(), scala, asse, modello(), smussa);
    }
    void scriviPng(const QString& relativo, QColor colore)
    {
        const QString path = m_dir.filePath(relativo);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(colore);
        // A failed save ends this helper only; the test is marked as failed but continues without
        // the picture.
        QVERIFY(img.save(path));
    }
};

void TestModello3D::init()
{
    m_doc = std::make_unique<DocumentoProva>();
    // A fresh object clears the answer, the chosen file and the recorded questions of the previous
    // test. Its address does not change, so the pointer given to the document below stays valid.
    m_domande = Domande();
    m_doc->setFinestra(&m_domande);
    m_floor = addActiveTestFloor(m_doc.get());
    QCOMPARE(m_doc->currentLayer(), m_floor);
}

void TestModello3D::cleanup()
{
    // Removing the floor needs the document, so it comes before reset(). The window is detached as
    // well, since m_domande is a member here and outlives each document.
    removeTestFloor(m_doc.get(), m_floor);
    m_doc->setFinestra(nullptr);
    m_doc.reset();
}

void TestModello3D::scenaVuota()
{
    Scena scena({}, {materiale()});
    const int materiali = m_doc->materiale.size();
    importa(scena);
    QVERIFY(meshDi(m_floor).isEmpty());
    // The scene has a material but no mesh that uses it, and the document's list must not grow:
    // materials are not imported for their own sake.
    QCOMPARE(m_doc->materiale.size(), materiali);
}

void TestModello3D::meshDelNodo()
{
    // Three meshes and one without vertices on the root: three elements,
    // each with its own vertices and one triangle.
    Scena scena({mesh(kTriangolo), mesh({{5, 0, 0}, {6, 0, 0}, {5, 0, 1}}), mesh({}), mesh(kTriangolo)},
                {materiale()});
    assegna(scena.s->mRootNode, {0, 1, 2, 3});
    importa(scena);
    const QList<CTipoMeshRec*> meshes = meshDi(m_floor);
    // The third mesh has no vertices and leaves no element, so meshes[1] below is still the second
    // one of the scene.
    QCOMPARE(meshes.size(), 3);
    for (CTipoMeshRec* m : meshes) {
        QCOMPARE(m->m_tipoMesh, short(kTriMesh));
        QCOMPARE(m->vertici.size(), 3);
        QCOMPARE(m->ztry.size(), 3);
        QVERIFY(m->uv.isEmpty());
        QCOMPARE(m->triMesh.size(), 1);
        QVERIFY(m->materiale());
    }
    // With asse 2 the plan takes the model's x and z. The third point (5,0,1) at scale 100 becomes
    // (500,100).
    QCOMPARE(pianta(meshes[1]), (QVector<QPointF>{{500, 0}, {600, 0}, {500, 100}}));
}

void TestModello3D::assi_data()
{
    QTest::addColumn<int>("asse");
    QTest::addColumn<qreal>("scala");
    QTest::addColumn<QPointF>("punto");
    QTest::addColumn<double>("quota");
    // The model point is (1,2,3) in each row. Axis 2 puts x and z in the plan and y in height,
    // axis 1 puts y and x in the plan and z in height, axis 0 puts z and x in the plan and y in
    // height; the scale multiplies all three.
    QTest::newRow("Z, metri") << 2 << 100.0 << QPointF(100, 300) << 200.0;
    QTest::newRow("Y, metri") << 1 << 100.0 << QPointF(200, 100) << 300.0;
    QTest::newRow("X, metri") << 0 << 100.0 << QPointF(300, 100) << 200.0;
    QTest::newRow("Z, centimetri") << 2 << 1.0 << QPointF(1, 3) << 2.0;
}

void TestModello3D::assi()
{
    QFETCH(int, asse);
    QFETCH(qreal, scala);
    QFETCH(QPointF, punto);
    QFETCH(double, quota);
    Scena scena({mesh({{1, 2, 3}})}, {materiale()});
    assegna(scena.s->mRootNode, {0});
    importa(scena, asse, scala);
    const QList<CTipoMeshRec*> meshes = meshDi(m_floor);
    QCOMPARE(meshes.size(), 1);
    // value(0) gives a default point or 0 when the list is empty, and neither equals an expected
    // value, so an empty mesh fails the comparison instead of asserting.
    QCOMPARE(pianta(meshes[0]).value(0), punto);
    QCOMPARE(meshes[0]->ztry.value(0), quota);
}

void TestModello3D::trasformazioniNidificate()
{
    // The child's transform applies after its parent's: the shared mesh is
    // imported once per node, each time where its node puts it.
    Scena scena({mesh({{1, 0, 0}})}, {materiale()});
    aiNode* root = scena.s->mRootNode;
    aiMatrix4x4::Translation(aiVector3D(10, 0, 0), root->mTransformation);
    assegna(root, {0});
    aiNode* child = figlio(root);
    aiMatrix4x4::Scaling(aiVector3D(2, 2, 2), child->mTransformation);
    assegna(child, {0});
    importa(scena, 2, 1);
    const QList<CTipoMeshRec*> meshes = meshDi(m_floor);
    QCOMPARE(meshes.size(), 2);
    QCOMPARE(pianta(meshes[0]).value(0), QPointF(11, 0));
    // The point goes through the child's scaling first and the root's translation second: 1 * 2 +
    // 10 = 12. The opposite order would give (1 + 10) * 2 = 22.
    QCOMPARE(pianta(meshes[1]).value(0), QPointF(12, 0));
}

void TestModello3D::facceCorte()
{
    // A point and a line become degenerate triangles on their first index.
    aiMesh* m = mesh(kTriangolo);
    // The single face made by mesh() is replaced. Deleting the array also frees the old face's
    // indices through aiFace's destructor, and the new ones are freed the same way with the scene.
    delete[] m->mFaces;
    m->mNumFaces = 2;
    m->mFaces = new aiFace[2];
    m->mFaces[0].mNumIndices = 1;
    m->mFaces[0].mIndices = new unsigned int[1]{2};
    m->mFaces[1].mNumIndices = 2;
    m->mFaces[1].mIndices = new unsigned int[2]{1, 2};
    Scena scena({m}, {materiale()});
    assegna(scena.s->mRootNode, {0});
    importa(scena);
    const QList<CTipoMeshRec*> meshes = meshDi(m_floor);
    QCOMPARE(meshes.size(), 1);
    QCOMPARE(meshes[0]->triMesh.size(), 2);
    const int* a = meshes[0]->triMesh[0]->pointIndices;
    const int* b = meshes[0]->triMesh[1]->pointIndices;
    // The point face {2} is filled up to 2,2,2 and the line {1,2} to 1,2,1: missing corners repeat
    // the face's first index, not vertex 0.
    QCOMPARE(QVector<int>({a[0], a[1], a[2], b[0], b[1], b[2]}), QVector<int>({2, 2, 2, 1, 2, 1}));
}

void TestModello3D::fuoriMisura()
{
    // A mesh whose points lie beyond any drawing is left out; the others
    // of the node are imported.
    Scena scena({mesh({{1e30f, 0, 0}, {0, 0, 0}, {0, 1, 0}}), mesh(kTriangolo)}, {materiale()});
    assegna(scena.s->mRootNode, {0, 1});
    importa(scena);
    const QList<CTipoMeshRec*> meshes = meshDi(m_floor);
    QCOMPARE(meshes.size(), 1);
    QCOMPARE(pianta(meshes[0]).value(1), QPointF(100, 0));
}

void TestModello3D::texturePercorso()
{
    // ".\tex\a.png" is tex/a.png beside the model, found without asking;
    // the image keeps the name the material gave.
    scriviPng(QStringLiteral("tex/a.png"), Qt::green);
    aiMesh* m = mesh(kTriangolo);
    // The mesh owns this array and frees it, so it needs new[] and one entry per vertex.
    m->mTextureCoords[0] = new aiVector3D[3]{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m->mNumUVComponents[0] = 2;
    Scena scena({m}, {materiale({QStringLiteral(".\\tex\\a.png")})});
    assegna(scena.s->mRootNode, {0});
    importa(scena);
    QVERIFY(m_domande.chieste.isEmpty());
    const QList<CTipoMeshRec*> meshes = meshDi(m_floor);
    QCOMPARE(meshes.size(), 1);
    QCOMPARE(meshes[0]->uv, (QVector<QPointF>{{0, 0}, {1, 0}, {0, 1}}));
    CTipoMateriale* mat = meshes[0]->materiale();
    QVERIFY(mat && mat->textureDiffuse && mat->textureDiffuse->hBitDiffuse);
    QCOMPARE(mat->textureDiffuse->hBitDiffuse->pixelColor(1, 1), QColor(Qt::green));
    // Only the lookup uses the cleaned path; the name stored in the image keeps its backslashes
    // and leading dot.
    QCOMPARE(mat->textureDiffuse->hBitDiffuse->text(QStringLiteral("nametex")), QStringLiteral(".\\tex\\a.png"));
    // importa() passed false for smussa, so the flag was turned on by the texture and not by the
    // caller.
    QVERIFY(meshes[0]->smussaSuperficie);
}

void TestModello3D::textureNonImmagine()
{
    // A texture file that is no image: the colour alone, no question.
    QFile file(m_dir.filePath(QStringLiteral("rotta.png")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("non un'immagine");
    // Closing flushes the text to disk before the import opens the file.
    file.close();
    Scena scena({mesh(kTriangolo)}, {materiale({QStringLiteral("rotta.png")})});
    assegna(scena.s->mRootNode, {0});
    importa(scena);
    const QList<CTipoMeshRec*> meshes = meshDi(m_floor);
    QCOMPARE(meshes.size(), 1);
    QVERIFY(meshes[0]->materiale());
    QVERIFY(!meshes[0]->materiale()->textureDiffuse);
    // The file exists, so it does not count as missing; the question is for textures that are not
    // found.
    QVERIFY(m_domande.chieste.isEmpty());
}

void TestModello3D::textureAltrove()
{
    // A missing texture asked about: Yes with a file picked elsewhere uses
    // it; the question names the cleaned path.
    scriviPng(QStringLiteral("altrove/b.png"), Qt::red);
    m_domande.risposta = FinestraDocumento::kCercaTexture;
    m_domande.scelto = m_dir.filePath(QStringLiteral("altrove/b.png"));
    Scena scena({mesh(kTriangolo)}, {materiale({QStringLiteral("sub\\manca.png")})});
    assegna(scena.s->mRootNode, {0});
    importa(scena);
    // The backslash in the material's name has become a slash by the time the question is asked,
    // and one mesh leads to one question.
    QCOMPARE(m_domande.chieste, QStringList{QStringLiteral("sub/manca.png")});
    const QList<CTipoMeshRec*> meshes = meshDi(m_floor);
    QCOMPARE(meshes.size(), 1);
    CTipoMateriale* mat = meshes[0]->materiale();
    QVERIFY(mat && mat->textureDiffuse && mat->textureDiffuse->hBitDiffuse);
    QCOMPARE(mat->textureDiffuse->hBitDiffuse->pixelColor(0, 0), QColor(Qt::red));
}

void TestModello3D::opacita_data()
{
    QTest::addColumn<int>("opacita");      // -1: absent, else hundredths
    QTest::addColumn<int>("trasparenza");  // -1: absent, else hundredths
    QTest::addColumn<int>("alfaDiffuso");  // -1: three components
    QTest::addColumn<int>("alfa");
    // Alpha is the value times 255 with the fraction dropped: 1 - 0.25 gives 191.25 and so 191,
    // 0.5 gives 127, 0.4 gives 102. An opacity of 0 or 1 does not settle the matter: 0 alone ends
    // as opaque, and 1 leaves the choice to the transparency factor.
    QTest::newRow("opacity 0 is opaque") << 0 << -1 << -1 << 255;
    QTest::newRow("transparency 0.25") << -1 << 25 << -1 << 191;
    QTest::newRow("opacity first") << 50 << 25 << -1 << 127;
    QTest::newRow("opacity 1 then transparency") << 100 << 25 << -1 << 191;
    QTest::newRow("diffuse alpha last") << -1 << -1 << 40 << 102;
    QTest::newRow("nothing") << -1 << -1 << -1 << 255;
}

void TestModello3D::opacita()
{
    QFETCH(int, opacita);
    QFETCH(int, trasparenza);
    QFETCH(int, alfaDiffuso);
    QFETCH(int, alfa);
    aiMaterial* mat = materiale();
    // The same key holds four floats or three; only the longer form carries an alpha.
    if (alfaDiffuso >= 0) {
        const aiColor4D c(0.2f, 0.4f, 0.6f, alfaDiffuso / 100.0f);
        mat->AddProperty(&c, 1, AI_MATKEY_COLOR_DIFFUSE);
    } else {
        const aiColor3D c(0.2f, 0.4f, 0.6f);
        mat->AddProperty(&c, 1, AI_MATKEY_COLOR_DIFFUSE);
    }
    // A negative number leaves the property out altogether, which is not the same case as a
    // property of 0.
    if (opacita >= 0) {
        const float v = opacita / 100.0f;
        mat->AddProperty(&v, 1, AI_MATKEY_OPACITY);
    }
    if (trasparenza >= 0) {
        const float v = trasparenza / 100.0f;
        mat->AddProperty(&v, 1, AI_MATKEY_TRANSPARENCYFACTOR);
    }
    Scena scena({mesh(kTriangolo)}, {mat});
    assegna(scena.s->mRootNode, {0});
    importa(scena);
    const QList<CTipoMeshRec*> meshes = meshDi(m_floor);
    QCOMPARE(meshes.size(), 1);
    QVERIFY(meshes[0]->materiale());
    QCOMPARE(meshes[0]->materiale()->coloreMatRGB, QColor(51, 102, 153, alfa));
    // The material's colour keeps the alpha, while the element's own colour is expected opaque:
    // this QColor has alpha 255, and the comparison includes it.
    QCOMPARE(meshes[0]->getColorItem(), QColor(51, 102, 153));
}

void TestModello3D::coloreOltreUno()
{
    // Components above 1 are clamped: a valid colour, not one beyond 255.
    aiMaterial* mat = materiale();
    const aiColor3D c(1.5f, 0.5f, 0);
    mat->AddProperty(&c, 1, AI_MATKEY_COLOR_DIFFUSE);
    Scena scena({mesh(kTriangolo)}, {mat});
    assegna(scena.s->mRootNode, {0});
    importa(scena);
    const QList<CTipoMeshRec*> meshes = meshDi(m_floor);
    QCOMPARE(meshes.size(), 1);
    // 1.5 is limited to 1 and gives 255; 0.5 * 255 = 127.5 is cut to 127.
    QCOMPARE(meshes[0]->getColorItem(), QColor(255, 127, 0));
    QCOMPARE(meshes[0]->materiale()->coloreMatRGB, QColor(255, 127, 0));
}

void TestModello3D::maiCercare()
{
    // "No, mai" on the root's first mesh: its second mesh is not asked
    // about, the child node asks again once.
    m_domande.risposta = FinestraDocumento::kMaiCercareTexture;
    scriviPng(QStringLiteral("c.png"), Qt::blue);
    // The root uses meshes 0 and 1, the child uses mesh 2 twice, so four elements result. Material
    // 0 names a missing file and material 1 one that exists.
    Scena scena({mesh(kTriangolo, 0), mesh(kTriangolo, 1), mesh(kTriangolo, 0)},
                {materiale({QStringLiteral("manca1.png")}), materiale({QStringLiteral("c.png")})});
    assegna(scena.s->mRootNode, {0, 1});
    aiNode* child = figlio(scena.s->mRootNode);
    assegna(child, {2, 2});
    importa(scena);
    // One entry comes from the root's first mesh and one from the child's first. The child's
    // second mesh adds none, so the answer holds for the rest of a node and is not passed on to
    // its children.
    QCOMPARE(m_domande.chieste, (QStringList{QStringLiteral("manca1.png"), QStringLiteral("manca1.png")}));
    const QList<CTipoMeshRec*> meshes = meshDi(m_floor);
    QCOMPARE(meshes.size(), 4);
    // Once never is set, even a texture that is there is not looked for.
    QVERIFY(!meshes[1]->materiale()->textureDiffuse);
}

void TestModello3D::lucidoSenzaImmagine()
{
    aiMaterial* mat = materiale();
    const aiString s(std::string("lucido.png"));
    mat->AddProperty(&s, AI_MATKEY_TEXTURE_SPECULAR(0));
    Scena scena({mesh(kTriangolo), mesh(kTriangolo, 1)}, {mat, materiale()});
    assegna(scena.s->mRootNode, {0, 1});
    // With smussa false, the smoothing on the first mesh can come only from its specular texture;
    // the second mesh, with a plain material, shows the value staying false.
    importa(scena, 2, 100, false);
    const QList<CTipoMeshRec*> meshes = meshDi(m_floor);
    QCOMPARE(meshes.size(), 2);
    QVERIFY(meshes[0]->smussaSuperficie);
    QVERIFY(!meshes[0]->materiale()->textureDiffuse);
    QVERIFY(!meshes[1]->smussaSuperficie);
    // lucido.png does not exist either, yet no question follows: a specular texture is noticed but
    // its file is not searched for.
    QVERIFY(m_domande.chieste.isEmpty());
}

void TestModello3D::meshHasTexture_data()
{
    QTest::addColumn<int>("tipo"); // aiTextureType, 0 for none
    QTest::addColumn<int>("indiceMateriale");
    QTest::addColumn<bool>("atteso");
    QTest::newRow("diffuse") << int(aiTextureType_DIFFUSE) << 0 << true;
    QTest::newRow("normals") << int(aiTextureType_NORMALS) << 0 << true;
    QTest::newRow("shine") << int(aiTextureType_SPECULAR) << 0 << true;
    QTest::newRow("ambient only") << int(aiTextureType_AMBIENT) << 0 << false;
    QTest::newRow("none") << 0 << 0 << false;
    // The scene has one material, so index 1 is the first out of range. The answer must be false
    // even though that one material has a diffuse texture.
    QTest::newRow("material out of range") << int(aiTextureType_DIFFUSE) << 1 << false;
}

void TestModello3D::meshHasTexture()
{
    QFETCH(int, tipo);
    QFETCH(int, indiceMateriale);
    QFETCH(bool, atteso);
    aiMaterial* mat = materiale();
    // Type 0 adds no property, which leaves a material without textures.
    if (tipo) {
        const aiString s(std::string("t.png"));
        mat->AddProperty(&s, AI_MATKEY_TEXTURE(aiTextureType(tipo), 0));
    }
    Scena scena({mesh(kTriangolo, unsigned(indiceMateriale))}, {mat});
    // The leading :: is needed: inside this class the plain name finds the test slot, which hides
    // the global function.
    QCOMPARE(::meshHasTexture(scena.s->mMeshes[0], scena.s), atteso);
    QVERIFY(!::meshHasTexture(nullptr, scena.s));
    QVERIFY(!::meshHasTexture(scena.s->mMeshes[0], nullptr));
}

void TestModello3D::estensioni()
{
    // The list is one string of patterns separated by semicolons. Each entry is compared whole, so
    // "*.obj" is found only if no spaces surround it.
    const QStringList patterns = GetExtensionList().split(QLatin1Char(';'));
    QVERIFY2(patterns.size() > 40, qPrintable(GetExtensionList()));
    for (const QString& p : {QStringLiteral("*.obj"), QStringLiteral("*.ply"), QStringLiteral("*.stl"),
                             QStringLiteral("*.gltf"), QStringLiteral("*.dae")})
        QVERIFY2(patterns.contains(p), qPrintable(p));
}

VELTOCAD_TEST_MAIN(TestModello3D)
#include "tst_modello3d.moc"
