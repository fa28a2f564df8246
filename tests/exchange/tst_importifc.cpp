// The IFC import below the window: the shells IFC++'s helper hands over
// become meshes of the current floor with their colours and materials, the
// contexts drawn, the failures told, and the export's own files read back.
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <limits>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "exchange/exportifc.h"
#include "exchange/importifc.h"
#include "exchange/odgiconveyorgeometrydumper.h"
#include "ifcletto.h"
#include "messagerecord.h"
#include "platform/ifckit/odifcfile.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"

namespace {

// Plays the document's window without a screen: the test sets the answers in the fields
// beforehand, and the counters tell how often the import asked for a file or refreshed the
// material menu. It must stay alive while the document points to it, hence it is a member of the
// test class.
class Risposte : public FinestraDocumento
{
public:
    bool chiediVersioneIfc(int& v) override
    {
        v = versione;
        return true;
    }
    QString chiediFileIfc() override { return file; }
    QString chiediFileIfcDaImportare() override
    {
        ++domande;
        return daImportare;
    }
    void mostraNuoviMateriali() override { ++menuRiempiti; }
    // The timer is armed before esegui(), as a zero timer fires only when events are next
    // processed, here while the helper is being waited for. Armed afterwards, it would come too
    // late to interrupt anything.
    ProcessoAiutante::Esito eseguiAiutante(ProcessoAiutante& aiutante, const QString&) override
    {
        // The program ends while the helper works.
        if (fermaKit)
            QTimer::singleShot(0, [] { deinitializeIFC(); });
        return aiutante.esegui();
    }
    QString versioneProgramma() const override { return QStringLiteral("prova"); }

    // The schema the export is told to write, by the numbers of andataERitorno_data: 0 is IFC2X3,
    // 1 is IFC4, 2 is IFC4X3.
    int versione = 1;
    QString file;
    // Left unset it plays a dialogue closed without a choice; dialogoAnnullato relies on that
    // first and only then fills it in.
    QString daImportare;
    bool fermaKit = false;
    int domande = 0;
    int menuRiempiti = 0;
};

// A bounding box that starts inside out, so that the first point sets both corners. With no point
// at all lo stays above hi, and a comparison with real bounds fails.
struct Limiti
{
    double lo[3] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                    std::numeric_limits<double>::max()};
    // The negated max(), not min(): for a double, min() is the smallest positive normal value, and
    // a box lying wholly below zero would keep a wrong upper corner.
    double hi[3] = {-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                    -std::numeric_limits<double>::max()};
};

// Bounds in plan coordinates: x and y go through mapToScene, since the vertices are kept in the
// mesh's own system, while the height comes from ztry, which runs parallel to vertici.
Limiti limiti(const CTipoMeshRec* mesh)
{
    Limiti l;
    for (int i = 0; i < mesh->vertici.size(); ++i) {
        const QPointF p = mesh->mapToScene(mesh->vertici[i]);
        const double c[3] = {p.x(), p.y(), mesh->ztry.value(i)};
        for (int k = 0; k < 3; ++k) {
            l.lo[k] = std::min(l.lo[k], c[k]);
            l.hi[k] = std::max(l.hi[k], c[k]);
        }
    }
    return l;
}

// Text for failure messages, lower corner first, so that a failed check on the bounds shows the
// numbers found.
QString scrivi(const Limiti& l)
{
    return QStringLiteral("(%1, %2, %3)-(%4, %5, %6)")
        .arg(l.lo[0]).arg(l.lo[1]).arg(l.lo[2]).arg(l.hi[0]).arg(l.hi[1]).arg(l.hi[2]);
}

// A shell of the stream in the helper's words.
QByteArray guscio(int contesto, const QByteArray& colore, const QByteArray& identificatore,
                  const QVector<QVector<double>>& vertici, const QVector<QVector<int>>& facce)
{
    // The header announces the counts of vertices and faces that follow, taken from the vectors so
    // that they cannot disagree with the lines below. For a triangle in context 20 without colour
    // it reads "S 20 3 1 - Body".
    QByteArray s = "S " + QByteArray::number(contesto) + ' ' + QByteArray::number(vertici.size()) + ' ' +
                   QByteArray::number(facce.size()) + ' ' + colore + ' ' + identificatore + '\n';
    // Seventeen significant digits bring a double back unchanged, so the tests can compare
    // coordinates exactly.
    for (const QVector<double>& v : vertici)
        s += "v " + QByteArray::number(v[0], 'g', 17) + ' ' + QByteArray::number(v[1], 'g', 17) + ' ' +
             QByteArray::number(v[2], 'g', 17) + '\n';
    // Each face gives its number of corners and then their indices, counted from 0 in this shell's
    // own vertices: a triangle is "3 0 1 2", a quadrilateral "4 0 1 2 3".
    for (const QVector<int>& f : facce) {
        s += QByteArray::number(f.size());
        for (int i : f)
            s += ' ' + QByteArray::number(i);
        s += '\n';
    }
    return s;
}

// The smallest complete shell. Its x, y and z all differ, so that a swapped axis shows, and the
// third vertex lies half a metre higher than the others, so that the heights are tested one by
// one.
QByteArray unTriangolo(int contesto, const QByteArray& colore = "-", const QByteArray& identificatore = "Body",
                     double x = 1.5)
{
    return guscio(contesto, colore, identificatore, {{x, 2.0, 3.0}, {x + 1, 2.0, 3.0}, {x, 3.0, 3.5}}, {{0, 1, 2}});
}

} // namespace

// Every test gets a fresh floor from init() and a window with default answers. Most replace
// IFC++'s helper with a shell script that prints a prepared stream; those that set no fake go
// through the real helper.
class TestImportIfc : public QObject
{
    Q_OBJECT

private:
    Documento* doc() { return m_fixture.document(); }
    CTipoLucRec* piano() { return doc()->currentLayer(); }
    // Writes the current document to a new file in m_dir and returns its path. The document's
    // window must be m_risposte at that moment, as the export gets its answers there.
    QString esporta(int versione);
    // A helper that writes corpo and then does what coda says (a shell
    // command), in place of IFC++.
    void aiutanteFinto(const QByteArray& corpo, const QByteArray& coda = "exit 0");
    // The meshes that are direct children of the current floor, in stacking order, which for equal
    // heights is the order they were added in; coloriEMateriali indexes them that way.
    QList<CTipoMeshRec*> meshes() const;
    // The file the fake helper pretends to read, and its model context.
    QString m_vuoto;
    // The number this context has in m_vuoto. A shell that names a number not in the file is not
    // drawn, so fake streams must use this one.
    int m_contesto = 0;

    QTemporaryDir m_dir;
    FloorFixture m_fixture;
    Risposte m_risposte;
    // Numbers the files written by esporta() and aiutanteFinto(). It is never reset, so no test
    // overwrites m_vuoto or an earlier script.
    int m_file = 0;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void puntoDelKit();
    void unaMeshPerGuscio();
    void coloriEMateriali();
    void facciaQuadrata();
    void contesti_data();
    void contesti();
    void guasti_data();
    void guasti();
    void aiutanteUcciso();
    void fileRotto();
    void poligoniFuoriDaiGusci();
    void formeDopoIlPrimoGuscio_data();
    void formeDopoIlPrimoGuscio();
    void areaConBuco();
    void insiemiDiFacce();
    void ignoteAIfcpp();
    void dialogoAnnullato();
    void fineProgrammaFermaLAiutante();
    void andataERitorno_data();
    void andataERitorno();
};

// Exports an empty document once and reads it back to learn the number of its geometric context,
// since the fake streams must cite it. The fixture is begun and ended here on its own because
// init() begins it anew for each test.
void TestImportIfc::initTestCase()
{
    m_fixture.begin();
    doc()->setFinestra(&m_risposte);
    m_vuoto = esporta(1);
    IfcLetto letto(m_vuoto);
    QVERIFY2(letto.ok, qPrintable(letto.errore));
    QVERIFY(!letto.di("IFCGEOMETRICREPRESENTATIONCONTEXT").isEmpty());
    m_contesto = int(letto.file->fileName(letto.di("IFCGEOMETRICREPRESENTATIONCONTEXT").first()));
    QVERIFY(m_contesto > 0);
    // The window is taken away before the fixture ends, the same order as in cleanup(), so that
    // the document is not closed with a test window attached.
    doc()->setFinestra(nullptr);
    m_fixture.end();
}

void TestImportIfc::init()
{
    m_fixture.begin();
    // The answers are overwritten in place: the object keeps its address, while counters and
    // flags, such as fermaKit from an earlier test, go back to their defaults.
    m_risposte = Risposte();
    doc()->setFinestra(&m_risposte);
    OdIfcFile::setHelperProgram(QString());
}

// Qt Test calls this after a failed test too, so a fake helper never reaches the next one.
void TestImportIfc::cleanup()
{
    OdIfcFile::setHelperProgram(QString());
    doc()->setFinestra(nullptr);
    m_fixture.end();
}

QString TestImportIfc::esporta(int versione)
{
    // ExportIFC is handed only the document; version and path reach it through the window's
    // answers, so both must be set before start(). The first file is casa0.ifc, the next number
    // goes to whatever is written next.
    m_risposte.versione = versione;
    m_risposte.file = m_dir.path() + QStringLiteral("/casa%1.ifc").arg(m_file++);
    ExportIFC(doc()).start();
    return m_risposte.file;
}

void TestImportIfc::aiutanteFinto(const QByteArray& corpo, const QByteArray& coda)
{
    // The stream lies in a file of its own, which the script prints with cat, so corpo can hold
    // quotes or an unfinished line without passing through the shell's syntax. Both files carry
    // the same number, as m_file grows only on the second name.
    const QString flusso = m_dir.path() + QStringLiteral("/flusso%1").arg(m_file);
    const QString programma = m_dir.path() + QStringLiteral("/aiutante%1.sh").arg(m_file++);
    QFile f(flusso);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(corpo);
    f.close();
    QFile p(programma);
    QVERIFY(p.open(QIODevice::WriteOnly));
    p.write("#!/bin/sh\ncat '" + flusso.toUtf8() + "'\n" + coda + "\n");
    // Closing writes out the buffer, and it has to come before the run: Linux refuses to execute a
    // file that is still open for writing.
    p.close();
    // A file made by QFile has no execute permission; without this step the helper could not be
    // started.
    QVERIFY(p.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    OdIfcFile::setHelperProgram(programma);
}

QList<CTipoMeshRec*> TestImportIfc::meshes() const
{
    QList<CTipoMeshRec*> out;
    // piano() is not const, hence the cast; nothing is changed here. The floor can have children
    // of other types, such as the wall of andataERitorno, which the dynamic_cast leaves out.
    for (QGraphicsItem* child : const_cast<TestImportIfc*>(this)->piano()->childItems()) {
        if (auto* mesh = dynamic_cast<CTipoMeshRec*>(child))
            out.append(mesh);
    }
    return out;
}

void TestImportIfc::puntoDelKit()
{
    aiutanteFinto("VELTOCADIFC 1\n" + unTriangolo(m_contesto) + "FINE 0\n");
    // Made before the import, so that the messages raised during it are collected here rather than
    // shown.
    MessageRecord record;
    QVERIFY(importIFC(doc(), m_vuoto));
    QVERIFY2(record.texts().isEmpty(), qPrintable(record.texts().join('\n')));
    const QList<CTipoMeshRec*> made = meshes();
    QCOMPARE(made.size(), 1);
    CTipoMeshRec* mesh = made.first();
    QCOMPARE(mesh->m_tipoMesh, short(kTriMesh));
    QCOMPARE(mesh->triMesh.size(), 1);
    QCOMPARE(mesh->vertici.size(), 3);
    // The kit's metres are centimetres, and the plan's y runs the other way.
    QCOMPARE(mesh->mapToScene(mesh->vertici[0]), QPointF(150, -200));
    // Only y changes sign. The first vertex (1.5, 2, 3) lands at (150, -200) with height 300, the
    // third (1.5, 3, 3.5) at (150, -300) with height 350.
    QCOMPARE(mesh->ztry[0], 300.0);
    QCOMPARE(mesh->mapToScene(mesh->vertici[2]), QPointF(150, -300));
    QCOMPARE(mesh->ztry[2], 350.0);
    QVERIFY(!mesh->bordiVisibili());
    QVERIFY(mesh->reticoloVisibile());
    // No style: no material, a surface without one in 3D.
    QVERIFY(!mesh->materiale());
}

// The two shells are identical on purpose: equal geometry and equal colour must still give two
// meshes, not one.
void TestImportIfc::unaMeshPerGuscio()
{
    // Two shells of two triangles each.
    const QByteArray due = guscio(m_contesto, "10,20,30,255", "Body",
                                  {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}});
    aiutanteFinto("VELTOCADIFC 1\n" + due + due + "FINE 0\n");
    QVERIFY(importIFC(doc(), m_vuoto));
    const QList<CTipoMeshRec*> made = meshes();
    QCOMPARE(made.size(), 2);
    for (CTipoMeshRec* mesh : made) {
        QCOMPARE(mesh->triMesh.size(), 2);
        // Three new vertices for every triangle: none shared.
        QCOMPARE(mesh->vertici.size(), 6);
        // rgb() reports an opaque colour, as qRgb() does, so the comparison looks at red, green
        // and blue alone.
        QCOMPARE(mesh->getColorItem().rgb(), qRgb(10, 20, 30));
    }
}

void TestImportIfc::coloriEMateriali()
{
    // An unusual current colour, which must be found again at the end: the import gives its meshes
    // other colours and must not leave one of them as the user's choice.
    doc()->coloreAttuale = QColor(1, 2, 3);
    const int prima = doc()->materiale.size();
    // Two shells of one colour, a half transparent one and one with no style. The order matters,
    // as the checks below take the meshes by position.
    aiutanteFinto("VELTOCADIFC 1\n" + unTriangolo(m_contesto, "200,10,10,255") + unTriangolo(m_contesto, "200,10,10,255") +
                  unTriangolo(m_contesto, "10,200,10,128") + unTriangolo(m_contesto, "-") + "FINE 0\n");
    QVERIFY(importIFC(doc(), m_vuoto));
    const QList<CTipoMeshRec*> made = meshes();
    QCOMPARE(made.size(), 4);
    QCOMPARE(made[0]->getColorItem().rgb(), qRgb(200, 10, 10));
    // One colour, one material.
    QCOMPARE(made[0]->materiale(), made[1]->materiale());
    QVERIFY(made[2]->materiale() != made[0]->materiale());
    // The alpha of 128 in the stream does not show here, since rgb() leaves it out.
    QCOMPARE(made[2]->getColorItem().rgb(), qRgb(10, 200, 10));
    // No style: colour index 7, drawn black rather than white.
    QCOMPARE(made[3]->getColorItem().rgb(), qRgb(0, 0, 0));
    // and made of no material: not a black one in 3D.
    QVERIFY(!made[3]->materiale());
    QVERIFY(made[2]->materiale());
    QVERIFY2(doc()->materiale.size() >= prima + 1, qPrintable(QString::number(doc()->materiale.size() - prima)));
    // The material menu is refreshed once for the whole import, not once per shell or per new
    // material.
    QCOMPARE(m_risposte.menuRiempiti, 1);
    QCOMPARE(doc()->coloreAttuale, QColor(1, 2, 3));
}

// A face of more than three corners is cut into triangles: the four corners give two, all at the
// height of 1 metre, hence 100.
void TestImportIfc::facciaQuadrata()
{
    aiutanteFinto("VELTOCADIFC 1\n" +
                  guscio(m_contesto, "-", "Body", {{0, 0, 1}, {2, 0, 1}, {2, 1, 1}, {0, 1, 1}}, {{0, 1, 2, 3}}) +
                  "FINE 0\n");
    QVERIFY(importIFC(doc(), m_vuoto));
    const QList<CTipoMeshRec*> made = meshes();
    QCOMPARE(made.size(), 1);
    QCOMPARE(made.first()->triMesh.size(), 2);
    for (double z : made.first()->ztry)
        QCOMPARE(z, 100.0);
    const Limiti l = limiti(made.first());
    // In the stream y goes from 0 to 1 metre. Turned round it goes from -100 to 0, so the edge
    // that was uppermost is now the lowest.
    QVERIFY2(l.lo[0] == 0 && l.hi[0] == 200 && l.lo[1] == -100 && l.hi[1] == 0, qPrintable(scrivi(l)));
}

// attese is the number of meshes expected. altroContesto is 1 for a context that the file does not
// contain, 0 for the right one.
void TestImportIfc::contesti_data()
{
    QTest::addColumn<QByteArray>("identificatore");
    QTest::addColumn<int>("altroContesto");
    QTest::addColumn<int>("attese");
    QTest::newRow("body") << QByteArray("Body") << 0 << 1;
    QTest::newRow("no identifier") << QByteArray() << 0 << 1;
    QTest::newRow("axis") << QByteArray("Axis") << 0 << 0;
    QTest::newRow("footprint") << QByteArray("FootPrint") << 0 << 0;
    QTest::newRow("box") << QByteArray("Box") << 0 << 0;
    QTest::newRow("a context not in the file") << QByteArray("Body") << 1 << 0;
}

void TestImportIfc::contesti()
{
    QFETCH(QByteArray, identificatore);
    QFETCH(int, altroContesto);
    QFETCH(int, attese);
    // The shift of 100000 goes far beyond the numbers of a nearly empty file: with context 20 the
    // shell would cite 100020.
    aiutanteFinto("VELTOCADIFC 1\n" + unTriangolo(m_contesto + altroContesto * 100000, "-", identificatore) +
                  "FINE 0\n");
    // The result is not looked at, since some rows rightly draw nothing; the count of meshes
    // decides.
    importIFC(doc(), m_vuoto);
    QCOMPARE(meshes().size(), attese);
}

void TestImportIfc::guasti_data()
{
    // corpo is the helper's output, with @T@ standing for a good triangle and @C@ for the context
    // number, both filled in by guasti(). coda is how the script ends, attese the meshes that must
    // remain, detto a piece of the message.
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<QByteArray>("coda");
    QTest::addColumn<int>("attese");
    QTest::addColumn<QString>("detto");
    const QByteArray t = unTriangolo(0);
    // No stream at all: the message must carry what the helper wrote to its error output.
    QTest::newRow("helper fails") << QByteArray() << QByteArray("echo 'niente da fare' >&2; exit 1") << 0
                                  << "niente da fare";
    // The shell is complete but FINE never comes. The mesh already made stays, and the user is
    // told that the import was cut short.
    QTest::newRow("no closing line") << QByteArray("VELTOCADIFC 1\n") + "@T@" << QByteArray("exit 0") << 1
                                     << "interrotte";
    // A second header with too few fields: the shell before it is kept.
    QTest::newRow("broken after a shell") << QByteArray("VELTOCADIFC 1\n") + "@T@" + "S 1 2\n"
                                          << QByteArray("exit 0") << 1 << "danneggiati";
    // Three vertices have indices 0 to 2, so the 3 in the face points past the end. The shell is
    // refused whole and leaves no mesh.
    QTest::newRow("index out of range")
        << QByteArray("VELTOCADIFC 1\nS @C@ 3 1 - Body\nv 0 0 0\nv 1 0 0\nv 0 1 0\n3 0 1 3\nFINE 0\n")
        << QByteArray("exit 0") << 0 << "danneggiati";
    QTest::newRow("not a stream") << QByteArray("ciao\n") << QByteArray("exit 0") << 0 << "danneggiati";
    // The warning (W) is not counted, the two errors (E) are, and the first of them is quoted.
    // They do not prevent the mesh from being made.
    QTest::newRow("library errors counted")
        << QByteArray("VELTOCADIFC 1\nM W attenzione\nM E primo guaio\nM E secondo guaio\n") + "@T@" + "FINE 0\n"
        << QByteArray("exit 0") << 1 << "2 errori della libreria, il primo: primo guaio";
    Q_UNUSED(t)
}

void TestImportIfc::guasti()
{
    QFETCH(QByteArray, corpo);
    QFETCH(QByteArray, coda);
    QFETCH(int, attese);
    QFETCH(QString, detto);
    corpo.replace("@T@", unTriangolo(m_contesto));
    corpo.replace("@C@", QByteArray::number(m_contesto));
    aiutanteFinto(corpo, coda);
    MessageRecord record;
    importIFC(doc(), m_vuoto);
    QCOMPARE(meshes().size(), attese);
    // One message per import, even when meshes were made as well.
    QCOMPARE(record.texts().size(), 1);
    QVERIFY2(record.texts().first().startsWith(QStringLiteral("Errore IFC: ")), qPrintable(record.texts().first()));
    QVERIFY2(record.texts().first().contains(detto), qPrintable(record.texts().first()));
}

void TestImportIfc::aiutanteUcciso()
{
    // The first product's shell is out when the helper dies on the second.
    aiutanteFinto("VELTOCADIFC 1\n" + unTriangolo(m_contesto) + "S " + QByteArray::number(m_contesto) + " 3 1 - Body\nv 0",
                  "kill -9 $$");
    // In the script $$ is the shell's own process number, so the helper ends by a signal instead
    // of an exit code. Its last shell promises three vertices and stops in the middle of the
    // first.
    MessageRecord record;
    importIFC(doc(), m_vuoto);
    QCOMPARE(meshes().size(), 1);
    // A single triangle: nothing of the unfinished shell was added to the good one.
    QCOMPARE(meshes().first()->triMesh.size(), 1);
    QCOMPARE(record.texts().size(), 1);
    QVERIFY2(record.texts().first().startsWith(QStringLiteral("Errore IFC: ")), qPrintable(record.texts().first()));
}

void TestImportIfc::fileRotto()
{
    QFile sano(m_vuoto);
    QVERIFY(sano.open(QIODevice::ReadOnly));
    QByteArray testo = sano.readAll();
    const int dati = testo.indexOf("DATA;");
    QVERIFY(dati > 0);
    // If n line breaks come before "DATA;", that word stands on line n + 1 and the text inserted
    // after it on line n + 2. With 7 breaks before it, the bad line is the ninth.
    const int riga = testo.left(dati).count('\n') + 2;
    // A string where a coordinate must be a number: well formed as text, wrong by type.
    testo.insert(testo.indexOf('\n', dati) + 1, "#999999=IFCCARTESIANPOINT((0.,'x'));\n");
    const QString rotto = m_dir.path() + QStringLiteral("/rotto.ifc");
    QFile f(rotto);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(testo);
    f.close();
    // A helper that would make a mesh, were it asked.
    aiutanteFinto("VELTOCADIFC 1\n" + unTriangolo(m_contesto) + "FINE 0\n");
    MessageRecord record;
    // The fake helper has a good triangle ready, so the empty floor shows that the error in the
    // file itself stops the import.
    QVERIFY(!importIFC(doc(), rotto));
    QVERIFY(meshes().isEmpty());
    QCOMPARE(record.texts().size(), 1);
    QVERIFY2(record.texts().first().startsWith(QStringLiteral("Errore IFC: ")), qPrintable(record.texts().first()));
    // The message must name the line of the bad instance, so that the user can find it.
    QVERIFY2(record.texts().first().contains(QString::number(riga)), qPrintable(record.texts().first()));
}

void TestImportIfc::poligoniFuoriDaiGusci()
{
    OdGiConveyorGeometryDumper conveyor(doc());
    const OdGePoint3d tri[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const qint32 faccia[] = {3, 0, 1, 2};
    // Before any shell a filled polygon has no mesh to join; lines add nothing.
    conveyor.polygonProc(3, tri);
    conveyor.polylineProc(3, tri);
    QVERIFY(meshes().isEmpty());
    // The 4 is the length of the face list, not a number of vertices: the leading 3 counts as an
    // entry, and the three indices follow it.
    conveyor.shellProc(3, tri, 4, faccia);
    QCOMPARE(meshes().size(), 1);
    CTipoMeshRec* mesh = conveyor.mesh();
    QCOMPARE(mesh->triMesh.size(), 1);
    // After it, the polygon's triangles join the last mesh.
    conveyor.polygonProc(3, tri);
    QCOMPARE(mesh->triMesh.size(), 2);
    // A shell with no triangle opens nothing: the next triangle opens the next mesh.
    const qint32 rotta[] = {3, 0, 1, 7};
    // Index 7 does not exist among three vertices, so the face is dropped and the shell ends up
    // without triangles.
    conveyor.shellProc(3, tri, 4, rotta);
    QCOMPARE(meshes().size(), 1);
    // The request for a new mesh stays pending after the empty shell. The next polygon therefore
    // opens the second mesh, and the first keeps its two triangles.
    QVERIFY(conveyor.newMesh());
    conveyor.polygonProc(3, tri);
    QCOMPARE(meshes().size(), 2);
    QCOMPARE(mesh->triMesh.size(), 2);
}

// What the simplifier breaks into triangles joins the last shell's mesh,
// nothing before the first shell; lines, points, texts add nothing.
void TestImportIfc::formeDopoIlPrimoGuscio_data()
{
    // forma picks the case in the switch of formeDopoIlPrimoGuscio(), so the two must be kept in
    // step. triangoli is what the form adds to the mesh; 0 marks those that have no filled
    // surface.
    QTest::addColumn<int>("forma");
    QTest::addColumn<int>("triangoli");
    QTest::newRow("grid mesh 3 x 2") << 0 << 4;
    QTest::newRow("filled sector") << 1 << 1;
    QTest::newRow("arc") << 2 << 0;
    QTest::newRow("circle") << 3 << 0;
    QTest::newRow("ellipse filled to its chord") << 4 << 1;
    QTest::newRow("NURBS curve") << 5 << 0;
    QTest::newRow("text") << 6 << 0;
    QTest::newRow("shape") << 7 << 0;
    QTest::newRow("xline and ray") << 8 << 0;
    QTest::newRow("points") << 9 << 0;
    QTest::newRow("filled area of edges") << 10 << 2;
    QTest::newRow("polyline") << 11 << 0;
    QTest::newRow("quadrilateral") << 12 << 2;
}

void TestImportIfc::formeDopoIlPrimoGuscio()
{
    QFETCH(int, forma);
    QFETCH(int, triangoli);
    OdGiConveyorGeometryDumper conveyor(doc());
    // One lambda for both calls, so that the same form is drawn before and after the shell and
    // only the moment differs.
    const auto disegna = [&conveyor, forma] {
        const OdGePoint3d griglia[6] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 2, 0}, {1, 2, 0}};
        const OdGeVector3d z(0, 0, 1);
        switch (forma) {
        case 0:
            // Three rows of two points make two cells, and each cell two triangles: the 4 of the
            // table.
            conveyor.meshProc(3, 2, griglia);
            break;
        // The sweep of pi / 32 is 1/64 of a full turn. The arc is a single chord, and the sector
        // joins its two ends to the centre: one triangle.
        case 1:
            // A quarter of a turn in a single chord's worth: a 64th.
            conveyor.circularArcProc(OdGePoint3d(0, 0, 0), 1, z, OdGeVector3d(1, 0, 0), 3.14159265358979 / 32,
                                     kOdGiArcSector);
            break;
        case 2:
            conveyor.circularArcProc(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 0), OdGePoint3d(2, 0, 0));
            break;
        case 3:
            conveyor.circleProc(OdGePoint3d(0, 0, 0), 1, z);
            break;
        // Twice the sweep of the sector above gives three points on the arc, and closing them with
        // the chord leaves one triangle.
        case 4:
            // Two chords' worth: a triangle.
            conveyor.ellipArcProc(OdGePoint3d(0, 0, 0), OdGeVector3d(2, 0, 0), OdGeVector3d(0, 1, 0), 0,
                                  3.14159265358979 / 16, kOdGiArcChord);
            break;
        case 5:
            // Degree 1 with three control points needs 3 + 1 + 1 = 5 knots; the empty last list
            // means no weights.
            conveyor.nurbsProc(1, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {0, 0, 1, 2, 2}, {});
            break;
        case 6:
            conveyor.textProc(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0), "Testo", 5);
            break;
        case 7:
            conveyor.shapeProc(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0), 1);
            break;
        case 8:
            conveyor.xlineProc(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
            conveyor.rayProc(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 1, 0));
            break;
        case 9:
            conveyor.polypointProc(3, griglia);
            break;
        // An edge is given by its start alone: it ends where the next one starts, and the last
        // returns to the first. The four make a unit square, hence two triangles.
        case 10: {
            OdGiEdge2d a, b, c, d;
            a.inizio = OdGePoint2d(0, 0);
            b.inizio = OdGePoint2d(1, 0);
            c.inizio = OdGePoint2d(1, 1);
            d.inizio = OdGePoint2d(0, 1);
            conveyor.edgeProc({{a, b, c, d}}, 2);
            break;
        }
        case 11:
            conveyor.polylineProc(4, griglia);
            break;
        case 12: {
            const OdGePoint3d quadrato[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
            conveyor.polygonProc(4, quadrato);
            break;
        }
        }
    };
    disegna();
    QVERIFY(meshes().isEmpty());
    const OdGePoint3d tri[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const qint32 faccia[] = {3, 0, 1, 2};
    conveyor.shellProc(3, tri, 4, faccia);
    QCOMPARE(meshes().size(), 1);
    CTipoMeshRec* mesh = conveyor.mesh();
    disegna();
    QCOMPARE(meshes().size(), 1);
    // The 1 is the triangle of the shell itself, which opened the mesh.
    QCOMPARE(mesh->triMesh.size(), 1 + triangoli);
}

// A filled area with a hole: the triangles cover the ring only.
void TestImportIfc::areaConBuco()
{
    OdGiConveyorGeometryDumper conveyor(doc());
    const OdGePoint3d tri[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const qint32 faccia[] = {3, 0, 1, 2};
    // The shell is there only to open a mesh: without one the filled area would have nothing to
    // join, as the test above shows.
    conveyor.shellProc(3, tri, 4, faccia);
    CTipoMeshRec* mesh = conveyor.mesh();
    QVERIFY(mesh);
    const auto lato = [](double x, double y) {
        OdGiEdge2d e;
        e.inizio = OdGePoint2d(x, y);
        return e;
    };
    // The outer loop runs counterclockwise, the hole clockwise.
    conveyor.edgeProc({{lato(0, 0), lato(4, 0), lato(4, 4), lato(0, 4)}, {lato(1, 1), lato(1, 3), lato(3, 3), lato(3, 1)}},
                      0);
    // In plan centimetres: 400 x 400 less 200 x 200.
    double area = 0;
    // Starts at 1 to skip the triangle of the opening shell, which is not part of the area.
    for (int t = 1; t < mesh->triMesh.size(); ++t) {
        QPointF p[3];
        for (int k = 0; k < 3; ++k)
            p[k] = mesh->mapToScene(mesh->vertici[mesh->triMesh[t]->pointIndices[k]]);
        // Half the cross product of two sides. The absolute value makes the turning sense
        // irrelevant, which matters as the plan's y is reversed; areas add up without cancelling,
        // so triangles laid over the hole would make the sum too large.
        area += std::abs((p[1].x() - p[0].x()) * (p[2].y() - p[0].y()) - (p[2].x() - p[0].x()) * (p[1].y() - p[0].y())) / 2;
    }
    QVERIFY2(std::abs(area - 120000) < 1e-6, qPrintable(QString::number(area)));
}

// A file of IFC4's tessellated forms, read by IFC++: a triangulated
// tetrahedron and a cube of quadrilaterals, each its own mesh where it
// stands.
void TestImportIfc::insiemiDiFacce()
{
    const QString path = m_dir.path() + QStringLiteral("/facce.ifc");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Both forms count their points from 1, unlike the helper's stream, which counts from 0. The
    // cube's points start at the origin; only its placement, #47, moves it 3 metres along x.
    f.write("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [ReferenceView]'),'2;1');\n"
            "FILE_NAME('facce.ifc','2027-01-03T00:00:00',(''),(''),'','','');\nFILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n"
            "#1=IFCPROJECT('0YvctVUKr0kugbFTf53O9L',$,'Progetto',$,$,$,$,(#20),#10);\n"
            "#10=IFCUNITASSIGNMENT((#11));\n"
            "#11=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);\n"
            "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#21,$);\n"
            "#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n"
            "#22=IFCCARTESIANPOINT((0.,0.,0.));\n"
            "#30=IFCBUILDINGELEMENTPROXY('1YvctVUKr0kugbFTf53O9L',$,'Tetraedro',$,$,#31,#33,$,$);\n"
            "#31=IFCLOCALPLACEMENT($,#21);\n"
            "#33=IFCPRODUCTDEFINITIONSHAPE($,$,(#34));\n"
            "#34=IFCSHAPEREPRESENTATION(#20,'Body','Tessellation',(#35));\n"
            "#35=IFCTRIANGULATEDFACESET(#36,$,.T.,((1,3,2),(1,2,4),(2,3,4),(3,1,4)),$);\n"
            "#36=IFCCARTESIANPOINTLIST3D(((0.,0.,0.),(1.,0.,0.),(0.,1.,0.),(0.,0.,1.)));\n"
            "#40=IFCBUILDINGELEMENTPROXY('2YvctVUKr0kugbFTf53O9L',$,'Cubo',$,$,#41,#43,$,$);\n"
            "#41=IFCLOCALPLACEMENT($,#42);\n"
            "#42=IFCAXIS2PLACEMENT3D(#47,$,$);\n"
            "#47=IFCCARTESIANPOINT((3.,0.,0.));\n"
            "#43=IFCPRODUCTDEFINITIONSHAPE($,$,(#44));\n"
            "#44=IFCSHAPEREPRESENTATION(#20,'Body','Tessellation',(#45));\n"
            "#45=IFCPOLYGONALFACESET(#46,.T.,(#50,#51,#52,#53,#54,#55),$);\n"
            "#46=IFCCARTESIANPOINTLIST3D(((0.,0.,0.),(1.,0.,0.),(1.,1.,0.),(0.,1.,0.),(0.,0.,1.),(1.,0.,1.),"
            "(1.,1.,1.),(0.,1.,1.)));\n"
            "#50=IFCINDEXEDPOLYGONALFACE((1,4,3,2));\n"
            "#51=IFCINDEXEDPOLYGONALFACE((5,6,7,8));\n"
            "#52=IFCINDEXEDPOLYGONALFACE((1,2,6,5));\n"
            "#53=IFCINDEXEDPOLYGONALFACE((2,3,7,6));\n"
            "#54=IFCINDEXEDPOLYGONALFACE((3,4,8,7));\n"
            "#55=IFCINDEXEDPOLYGONALFACE((4,1,5,8));\n"
            "ENDSEC;\nEND-ISO-10303-21;\n");
    f.close();
    MessageRecord record;
    QVERIFY2(importIFC(doc(), path), qPrintable(record.texts().join('\n')));
    QVERIFY2(record.texts().isEmpty(), qPrintable(record.texts().join('\n')));
    QList<CTipoMeshRec*> made = meshes();
    QCOMPARE(made.size(), 2);
    // Sorted by number of triangles, so that the checks do not depend on the order in which the
    // helper hands over the products.
    std::sort(made.begin(), made.end(),
              [](CTipoMeshRec* a, CTipoMeshRec* b) { return a->triMesh.size() < b->triMesh.size(); });
    // Four triangles; six quadrilaterals of two triangles each.
    QCOMPARE(made[0]->triMesh.size(), 4);
    QCOMPARE(made[1]->triMesh.size(), 12);
    // For each mesh the lower corner, then the upper, in centimetres. The cube goes from 3 to 4
    // metres in x, hence 300 to 400; y from 0 to 1 becomes -100 to 0 for both.
    const double attesi[2][2][3] = {{{0, -100, 0}, {100, 0, 100}}, {{300, -100, 0}, {400, 0, 100}}};
    for (int m = 0; m < 2; ++m) {
        const Limiti l = limiti(made[m]);
        for (int k = 0; k < 3; ++k) {
            QVERIFY2(std::abs(l.lo[k] - attesi[m][0][k]) < 1e-6 && std::abs(l.hi[k] - attesi[m][1][k]) < 1e-6,
                     qPrintable(scrivi(l)));
        }
    }
}

void TestImportIfc::ignoteAIfcpp()
{
    // An IFC4X3 file with an entity IFC++'s IFC4 does not have.
    const QString path = esporta(2);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray testo = f.readAll();
    f.close();
    const int dati = testo.indexOf("DATA;");
    QVERIFY(dati > 0);
    // Put right after the line of "DATA;", so that it is an instance like the others, under a
    // number high enough not to meet those of the export.
    testo.insert(testo.indexOf('\n', dati) + 1, "#999999=IFCALIGNMENTFINTO('x');\n");
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(testo);
    f.close();
    MessageRecord record;
    importIFC(doc(), path);
    // The whole list is compared: the unknown entity is counted once, and any further message
    // would fail the test.
    QCOMPARE(record.texts(), QStringList({"IFC: 1 entità non note a IFC++ sono state tralasciate"}));
}

void TestImportIfc::fineProgrammaFermaLAiutante()
{
    // The stream is complete, down to FINE, but the process lives on. With exec, sleep takes the
    // place of the shell, so stopping the helper stops sleep itself and leaves no child holding
    // the output open.
    aiutanteFinto("VELTOCADIFC 1\n" + unTriangolo(m_contesto) + "FINE 0\n", "exec sleep 60");
    m_risposte.fermaKit = true;
    MessageRecord record;
    QVERIFY(!importIFC(doc(), m_vuoto));
    // Even the shell already received is given up, and nothing is said: the end of the program is
    // not an error to report.
    QVERIFY(meshes().isEmpty());
    QVERIFY(record.texts().isEmpty());
}

void TestImportIfc::dialogoAnnullato()
{
    aiutanteFinto("VELTOCADIFC 1\n" + unTriangolo(m_contesto) + "FINE 0\n");
    MessageRecord record;
    // Without a path the import asks the window for one. A dialogue closed without a choice makes
    // no mesh and no message, though the helper is ready; the second call, with a path, proves
    // that it was.
    importIFC(doc());
    QCOMPARE(m_risposte.domande, 1);
    QVERIFY(meshes().isEmpty());
    QVERIFY(record.texts().isEmpty());
    m_risposte.daImportare = m_vuoto;
    importIFC(doc());
    QCOMPARE(meshes().size(), 1);
}

void TestImportIfc::andataERitorno_data()
{
    // These are the numbers Risposte::versione hands to the export.
    QTest::addColumn<int>("versione");
    QTest::newRow("IFC2X3") << 0;
    QTest::newRow("IFC4") << 1;
    QTest::newRow("IFC4X3") << 2;
}

void TestImportIfc::andataERitorno()
{
    QFETCH(int, versione);
    // Off the axis, so that a mirrored import shows.
    CTipoMurRec* wall = addTestWall(piano(), doc(), QLineF(0, 100, 500, 100), 15);
    auto* opening = new CTipoAperturaRec(200, 90, doc()->defaultOpening(), doc(), wall);
    opening->setDist_abs_extr_1(200);
    opening->setTipoVisibilita(1);
    opening->setDavSoglia(85);
    // Called once the opening has its position, sill and visibility, and before the export, so
    // that the wall has the window cut out by then.
    wall->updateOpening();
    const QString path = esporta(versione);
    // The original goes before the import, so that whatever is found on the floor afterwards comes
    // from the file.
    delete wall;
    QVERIFY(meshes().isEmpty());

    MessageRecord record;
    QVERIFY(importIFC(doc(), path));
    const QList<CTipoMeshRec*> made = meshes();
    QVERIFY2(!made.isEmpty(), qPrintable(record.texts().join('\n')));
    // The wall's body, the largest: the window cut out adds triangles to a box's 12.
    CTipoMeshRec* body = made.first();
    // The wall and its window may come back as several meshes; the one with the most triangles is
    // taken, the first of them if two are equal.
    for (CTipoMeshRec* mesh : made) {
        if (mesh->triMesh.size() > body->triMesh.size())
            body = mesh;
    }
    QVERIFY2(body->triMesh.size() > 12, qPrintable(QString::number(body->triMesh.size())));
    const Limiti l = limiti(body);
    // The wall's line is at y = 100 with 15 on either side, so 85 to 115. Export and import each
    // turn y round and the two cancel; a single turn would give -115 to -85.
    const double atteso[2][3] = {{0, 85, 0}, {500, 115, 290}};
    for (int k = 0; k < 3; ++k) {
        // The tolerance is 0.1 centimetres, as the coordinates have been through the file as text
        // and through the geometry library.
        QVERIFY2(std::abs(l.lo[k] - atteso[0][k]) <= 0.1 && std::abs(l.hi[k] - atteso[1][k]) <= 0.1,
                 qPrintable(scrivi(l)));
    }
    // An IFC4X3 file may bring the notice on entities unknown to IFC++, as ignoteAIfcpp shows, so
    // silence is asked of the other two versions only.
    if (versione != 2)
        QVERIFY2(record.texts().isEmpty(), qPrintable(record.texts().join('\n')));
}

// The moc file is included at the end because the class with Q_OBJECT is declared in this source
// and not in a header; its generated code needs the full declaration above it.
VELTOCAD_TEST_MAIN(TestImportIfc)
#include "tst_importifc.moc"
