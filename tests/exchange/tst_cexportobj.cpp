// The program's own OBJ and MTL writer: the files line by line, shared
// vertices, material entries and their use, units, and every model read
// back by assimp.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

#include "core/myformatter.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "exchange/cexportobj.h"
#include "geometry3d/tipopolyrec.h"
#include "messagerecord.h"
#include "modelloassimp.h"
#include "styles/ctipomateriale.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmesh.h"
#include "testrect.h"

namespace {

// Stands in for the document's window, so an export runs without a dialog: the file question is
// answered with the path set beforehand, and each call is counted. An empty path plays the part of
// a cancelled dialog.
class Risposte : public FinestraDocumento
{
public:
    QString chiediFileObj() override
    {
        ++chiesto;
        return file;
    }
    QString file;
    int chiesto = 0;
};

// Returns the file's lines without their CRLF. Failures come back as a one-element list holding a
// message, so a comparison against the expected lines fails and shows the reason.
QStringList righe(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<unreadable>")};
    const QByteArray all = f.readAll();
    if (!all.endsWith("\r\n"))
        return {QStringLiteral("<no CRLF at the end>")};
    // Only the final CRLF is cut, so an empty last line survives: "a\r\n\r\n" gives {"a", ""}. The
    // OBJ tests rely on this, since they expect an empty entry at the end.
    QStringList out = QString::fromUtf8(all.left(all.size() - 2)).split(QStringLiteral("\r\n"));
    return out;
}

tipoPolyRec faccia(const QVector<QPointF>& points, CTipoMateriale* mat, double quota = 0)
{
    tipoPolyRec face;
    face.setPolygon(points);
    // One height per point, all zero, which leaves the face flat; the lists must have the same
    // length.
    face.setQtVert(QVector<double>(points.size(), 0));
    face.setQuota(quota);
    face.setMat(mat);
    return face;
}

// Returns the neighbouring float by adding one to the bit pattern. For a positive finite value
// that is the next larger one: 100 becomes about 100.0000076. The bytes are copied with memcpy
// because reading a float through an integer pointer is undefined behaviour.
float piuUnBit(float v)
{
    quint32 b;
    std::memcpy(&b, &v, sizeof(b));
    ++b;
    std::memcpy(&v, &b, sizeof(v));
    return v;
}

} // namespace

// The tests drive the exporter in two ways. Some run the whole export through esporta(); others
// call createMtlFile, DXFSalvaPoly3DObj and scrivi themselves, which fixes the order of the faces
// and lets the vertex and face lists be read between steps.
class TestCExportObj : public QObject
{
    Q_OBJECT

private:
    Documento* doc() { return m_fixture.document(); }
    CTipoLucRec* piano() { return doc()->currentLayer(); }
    CTipoMateriale* materiale(const QString& name, QColor c);
    QString esporta(const QString& name);

    // Shared by all tests of the run, so files stay behind from one test to the next; give a new
    // test its own file names.
    QTemporaryDir m_dir;
    FloorFixture m_fixture;
    Risposte m_risposte;
    // 3D visibility of each floor before the test, in the order of mainHdl.
    QList<bool> m_vis3D;
    // Length of the material list before the test; whatever lies beyond it was added by the test
    // and is deleted in cleanup().
    int m_materialiPrima = 0;

private slots:
    void init();
    void cleanup();

    void emptyDrawing();
    void mtlEntries();
    void sharedVertices();
    void usemtlOnChange();
    void equalNamesApart();
    void unknownMaterialGrey();
    void metres();
    void libraryBesideModel_data();
    void libraryBesideModel();
    void unwritable();
    void readBack();
};

void TestCExportObj::init()
{
    m_fixture.begin();
    m_risposte = Risposte();
    doc()->setFinestra(&m_risposte);
    // Just the current floor stays visible in 3D, so that vertex counts don't depend on the other
    // floors.
    for (CTipoLucRec* floor : doc()->mainHdl) {
        m_vis3D.append(floor->getLcVis3D());
        floor->setLcVis3D(floor == piano());
    }
    m_materialiPrima = doc()->materiale.size();
}

// Qt Test also runs this after a failed check, so the visibility, the unit factor and the material
// list are restored even when a test stops halfway.
void TestCExportObj::cleanup()
{
    doc()->setFinestra(nullptr);
    for (int i = 0; i < m_vis3D.size() && i < doc()->mainHdl.size(); ++i)
        doc()->mainHdl[i]->setLcVis3D(m_vis3D[i]);
    m_vis3D.clear();
    doc()->FormatLunghezza()->setFattoreConversione(1);
    m_fixture.end();
    // readBack gives one of these materials to a box on the fixture's floor, so they are deleted
    // only after the fixture has ended. Taking from the end leaves the earlier entries at their
    // index.
    while (doc()->materiale.size() > m_materialiPrima)
        delete doc()->materiale.takeLast();
}

// The new material goes to the end of the document's list, so its entry is the last in the
// library. The tests don't delete it themselves; cleanup() does.
CTipoMateriale* TestCExportObj::materiale(const QString& name, QColor c)
{
    auto* m = new CTipoMateriale;
    m->nomeMateriale = name;
    m->coloreMatRGB = c;
    doc()->materiale.append(m);
    return m;
}

// Runs the export as the user would, with the path supplied through m_risposte. The path is
// returned whether or not a file was written.
QString TestCExportObj::esporta(const QString& name)
{
    m_risposte.file = m_dir.filePath(name);
    CExportObj(doc()).start();
    return m_risposte.file;
}

void TestCExportObj::emptyDrawing()
{
    const QString path = esporta(QStringLiteral("vuoto.obj"));
    QCOMPARE(m_risposte.chiesto, 1);
    QCOMPARE(righe(path), QStringList({"mtllib vuoto.mtl", ""}));
    // The library still has the grey entry and every material.
    const QStringList mtl = righe(m_dir.filePath(QStringLiteral("vuoto.mtl")));
    QCOMPARE(mtl.mid(0, 6), QStringList({"newmtl materialGray", "Ka 0.6 0.6 0.6", "Kd 0.6 0.6 0.6",
                                         "Ks 0.6 0.6 0.6", "Ns 32", "d 1"}));
    // Six lines per entry, and as many entries as materials: the grey one takes the place of slot
    // 0 and does not add to the count.
    QCOMPARE(mtl.size(), 6 * doc()->materiale.size());
    QCOMPARE(mtl.filter(QStringLiteral("newmtl ")).size(), doc()->materiale.size());
}

void TestCExportObj::mtlEntries()
{
    // The expected entry follows from these values: 51/255 is 0.2, 102/255 is 0.4 and the opacity
    // 204/255 is 0.8. In the entry's name the space turns into an underscore and the colour
    // follows in hex.
    CTipoMateriale* m = materiale(QStringLiteral("Pietra serena"), QColor(51, 102, 255));
    m->coloreSpeculareRGB = QColor(255, 0, 0);
    m->setOpacita(204);
    m->controlloSpeculare = 0.5;
    esporta(QStringLiteral("voci.obj"));
    const QStringList mtl = righe(m_dir.filePath(QStringLiteral("voci.mtl")));
    QCOMPARE(mtl.mid(mtl.size() - 6), QStringList({"newmtl Pietra_serena#3366ff", "Ka 0.2 0.4 1", "Kd 0.2 0.4 1",
                                                    "Ks 1 0 0", "Ns 64", "d 0.8"}));
    QCOMPARE(CExportObj::getCodMat(m), QStringLiteral("Pietra_serena#3366ff"));
}

void TestCExportObj::sharedVertices()
{
    CExportObj w(doc());
    w.createMtlFile(m_dir.filePath(QStringLiteral("v.obj")));
    // Two triangles sharing an edge, then one a last bit away.
    w.DXFSalvaPoly3DObj(faccia({{0, 0}, {100, 0}, {0, 100}}, nullptr), doc(), 0);
    w.DXFSalvaPoly3DObj(faccia({{100, 0}, {100, 100}, {0, 100}}, nullptr), doc(), 0);
    // Widening a float to double is exact, so the one-bit difference reaches the face.
    const double x = double(piuUnBit(100.0f));
    w.DXFSalvaPoly3DObj(faccia({{x, 0}, {0, 0}, {0, -100}}, nullptr), doc(), 0);
    QCOMPARE(w.vertici().size(), 6);
    // Indices count from 1 and -1 closes a face. The second triangle reuses 2 and 3 and adds only
    // 4; the third reuses the origin as 1, but its x just above 100 gets the new vertex 5.
    QCOMPARE(w.facce(), QVector<int>({1, 2, 3, -1, 2, 4, 3, -1, 5, 1, 6, -1}));
    // -0 is the same vertex as +0.
    w.DXFSalvaPoly3DObj(faccia({{-0.0, 0}, {100, -0.0}, {0, 100}}, nullptr), doc(), -0.0);
    // The two zeros differ in their sign bit, so matching on raw bits would add vertices here. The
    // first three faces fill twelve entries, hence the mid(12) below.
    QCOMPARE(w.vertici().size(), 6);
    QCOMPARE(w.facce().mid(12), QVector<int>({1, 2, 3, -1}));
}

void TestCExportObj::usemtlOnChange()
{
    CTipoMateriale* a = materiale(QStringLiteral("a"), QColor(255, 0, 0));
    CTipoMateriale* b = materiale(QStringLiteral("b"), QColor(0, 255, 0));
    const QString path = m_dir.filePath(QStringLiteral("uso.obj"));
    CExportObj w(doc());
    w.createMtlFile(path);
    w.DXFSalvaPoly3DObj(faccia({{0, 0}, {1, 0}, {0, 1}}, a), doc(), 0);
    w.DXFSalvaPoly3DObj(faccia({{1, 0}, {1, 1}, {0, 1}}, a), doc(), 0);
    w.DXFSalvaPoly3DObj(faccia({{2, 0}, {3, 0}, {2, 1}}, b), doc(), 0);
    w.DXFSalvaPoly3DObj(faccia({{3, 0}, {3, 1}, {2, 1}}, a), doc(), 0);
    w.DXFSalvaPoly3DObj(faccia({{4, 0}, {5, 0}, {4, 1}}, nullptr), doc(), 0);
    QVERIFY(w.scrivi(path));
    const QStringList lines = righe(path);
    // Skips the mtllib line and one line per vertex.
    const QStringList faces = lines.mid(1 + w.vertici().size());
    // A usemtl line holds until the next one, so the second face needs none, while the return to
    // the first material must name it again. Vertices are shared across materials: the fourth face
    // reuses 6 and 7 from the face before it.
    QCOMPARE(faces, QStringList({"usemtl a#ff0000", "f 1 2 3 ", "f 2 4 3 ", "usemtl b#00ff00", "f 5 6 7 ",
                                 "usemtl a#ff0000", "f 6 8 7 ", "usemtl materialGray", "f 9 10 11 ", ""}));
    const ModelloAssimp letto = leggiModelloAssimp(path);
    QVERIFY2(letto.letto, qPrintable(letto.errore));
    QCOMPARE(letto.triangoli, 5);
    QCOMPARE(letto.posizioni, 11);
}

void TestCExportObj::equalNamesApart()
{
    // Equal names and colours: two entries, each face its own.
    CTipoMateriale* a = materiale(QStringLiteral("x"), QColor(1, 2, 3));
    CTipoMateriale* b = materiale(QStringLiteral("x"), QColor(1, 2, 3));
    const QString path = m_dir.filePath(QStringLiteral("uguali.obj"));
    CExportObj w(doc());
    QVERIFY(w.createMtlFile(path));
    QCOMPARE(w.nomiMateriali().mid(w.nomiMateriali().size() - 2), QStringList({"x#010203", "x#010203_2"}));
    w.DXFSalvaPoly3DObj(faccia({{0, 0}, {1, 0}, {0, 1}}, a), doc(), 0);
    w.DXFSalvaPoly3DObj(faccia({{1, 0}, {1, 1}, {0, 1}}, b), doc(), 0);
    QVERIFY(w.scrivi(path));
    // The faces must be told apart by the material object, since name and colour would send both
    // to the first entry.
    QCOMPARE(righe(path).filter(QStringLiteral("usemtl")), QStringList({"usemtl x#010203", "usemtl x#010203_2"}));
    QCOMPARE(righe(m_dir.filePath(QStringLiteral("uguali.mtl"))).filter(QStringLiteral("newmtl x")),
             QStringList({"newmtl x#010203", "newmtl x#010203_2"}));
    const ModelloAssimp letto = leggiModelloAssimp(path);
    QVERIFY2(letto.letto, qPrintable(letto.errore));
    QVERIFY(letto.materiali.contains(QStringLiteral("x#010203")) && letto.materiali.contains(QStringLiteral("x#010203_2")));
}

void TestCExportObj::unknownMaterialGrey()
{
    // A material outside the document's list, and slot 0's.
    CTipoMateriale outside;
    const QString path = m_dir.filePath(QStringLiteral("fuori.obj"));
    CExportObj w(doc());
    w.createMtlFile(path);
    w.DXFSalvaPoly3DObj(faccia({{0, 0}, {1, 0}, {0, 1}}, &outside), doc(), 0);
    w.DXFSalvaPoly3DObj(faccia({{1, 0}, {1, 1}, {0, 1}}, doc()->materiale.value(0)), doc(), 0);
    QVERIFY(w.scrivi(path));
    // Both faces fall back to grey, and as the name doesn't change between them it is written
    // once.
    QCOMPARE(righe(path).filter(QStringLiteral("usemtl")), QStringList({"usemtl materialGray"}));
}

void TestCExportObj::metres()
{
    // With 0.01 per drawing unit the box measures 2.5 by 1, and its height runs from 3 (300) to
    // 4.2 (300 + 120). The file has y pointing up, so the plan's y becomes z: the far top corner
    // is "v 2.5 4.2 1".
    doc()->FormatLunghezza()->setFattoreConversione(0.01);
    piano()->setQuotaLuc(300);
    CTipoRetRec* box = addTestRectangle(piano(), doc(), QRectF(0, 0, 250, 100));
    box->setTipo3D(prisma);
    box->setAltezza(120);
    const QString path = esporta(QStringLiteral("metri.obj"));
    const QStringList v = righe(path).filter(QRegularExpression(QStringLiteral("^v ")));
    QCOMPARE(v.size(), 8);
    for (const char* corner : {"v 0 3 0", "v 2.5 4.2 1", "v 2.5 3 0", "v 0 4.2 1"})
        QVERIFY2(v.contains(QString::fromLatin1(corner)), qPrintable(v.join(QStringLiteral(" | "))));
    const ModelloAssimp letto = leggiModelloAssimp(path);
    QVERIFY2(letto.letto, qPrintable(letto.errore));
    QCOMPARE(letto.posizioni, 8);
    QVERIFY(qAbs(letto.massimo.y() - 4.2f) < 1e-5f && qAbs(letto.minimo.y() - 3) < 1e-5f);
}

void TestCExportObj::libraryBesideModel_data()
{
    QTest::addColumn<QString>("modello");
    QTest::addColumn<QString>("libreria");
    QTest::newRow("casa.obj") << "casa.obj" << "casa.mtl";
    QTest::newRow("no suffix") << "casa" << "casa.mtl";
    // Only the last suffix is replaced.
    QTest::newRow("two dots") << "casa.v2.obj" << "casa.v2.mtl";
}

void TestCExportObj::libraryBesideModel()
{
    QFETCH(QString, modello);
    QFETCH(QString, libreria);
    QCOMPARE(CExportObj::percorsoMtl(QStringLiteral("/a/b/") + modello), QStringLiteral("/a/b/") + libreria);
    const QString path = esporta(modello);
    QCOMPARE(righe(path).value(0), QStringLiteral("mtllib ") + libreria);
    QVERIFY(QFileInfo::exists(m_dir.filePath(libreria)));
}

void TestCExportObj::unwritable()
{
    MessageRecord record;
    // The folder "manca" doesn't exist, so neither file can be created. Both messages are
    // expected: a failed library does not keep the model from being tried.
    esporta(QStringLiteral("manca/casa.obj"));
    QCOMPARE(record.texts(),
             QStringList({"Non posso creare il file dei materiali", "Non posso creare il file obj"}));
    // Cancelled: nothing asked beyond the file, nothing written.
    MessageRecord none;
    m_risposte.file.clear();
    CExportObj(doc()).start();
    QCOMPARE(none.texts(), QStringList());
    // One question for each of the two exports.
    QCOMPARE(m_risposte.chiesto, 2);
}

void TestCExportObj::readBack()
{
    doc()->FormatLunghezza()->setFattoreConversione(0.01);
    CTipoMateriale* m = materiale(QStringLiteral("Rosso"), QColor(255, 0, 0));
    CTipoRetRec* box = addTestRectangle(piano(), doc(), QRectF(0, 0, 200, 100));
    box->setTipo3D(prisma);
    box->setAltezza(100);
    box->setMateriale(m);
    addTestMesh(piano(), doc(), kTriMesh);
    auto* hidden = new CTipoObjRec(piano(), doc());
    addTestMesh(hidden, doc(), kTriMesh);
    // Hidden by its own flag, on a floor that is visible.
    hidden->setVisible3D(false);
    auto* shown = new CTipoObjRec(piano(), doc());
    // Deleted inside a parent that is still shown, so the parent's state can't be what keeps it
    // out.
    auto* gone = new CTipoObjRec(shown, doc());
    addTestMesh(gone, doc(), kGridMesh);
    gone->setDeleted(true);
    const QString path = esporta(QStringLiteral("letto.obj"));
    const ModelloAssimp letto = leggiModelloAssimp(path);
    QVERIFY2(letto.letto, qPrintable(letto.errore));
    // The box's eight corners and the mesh's five points; faces of one
    // material one mesh.
    QCOMPARE(letto.posizioni, 8 + 5);
    QVERIFY(letto.materiali.contains(QStringLiteral("Rosso#ff0000")));
    QVERIFY2(qAbs(letto.minimo.x()) < 1e-5f && qAbs(letto.minimo.y()) < 1e-5f, qPrintable(path));
    QVERIFY(qAbs(letto.massimo.x() - 2) < 1e-5f);
    QVERIFY(qAbs(letto.massimo.y() - 1) < 1e-5f);
}

VELTOCAD_TEST_MAIN(TestCExportObj)
#include "tst_cexportobj.moc"
