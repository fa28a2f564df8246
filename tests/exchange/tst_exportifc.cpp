// The IFC export: its questions, the storeys it writes for the floors, its
// helpers, the wall and face bodies and the material layer sets, each file
// read back by our strict reader and by two independent ones (IFC++ through
// ifccontrollo, assimp for IFC2X3).
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <limits>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "exchange/exportifc.h"
#include "geometry3d/tipopolyrec.h"
#include "ifcassimp.h"
#include "ifccontrollo.h"
#include "ifcletto.h"
#include "messagerecord.h"
#include "platform/ifckit/odifchostappservices.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"

namespace {

using Istanza = OdDAI::ApplicationInstance;

// The window's answers to the export's questions.
class Risposte : public FinestraDocumento
{
public:
    // Counts the question before looking at the answer, so a refused question is counted too. On
    // refusal v keeps the value the caller gave it.
    bool chiediVersioneIfc(int& v) override
    {
        ++domande;
        if (!accetta)
            return false;
        v = versione;
        return true;
    }
    // The empty string, which is the default of file, stands for a cancelled file dialog. The
    // count lets a test tell "asked and cancelled" from "not asked at all".
    QString chiediFileIfc() override
    {
        ++domandeFile;
        return file;
    }
    // Leaves a trace that the export got past its questions. cancelledWritesNothing wants it
    // unset, choiceGivesSchema wants it set.
    void segnaAvvioKitIfc() override { avviato = true; }
    // The dashes and double spaces are deliberate test data: fixedPart expects the very same text
    // in the application's version, so trimming or tidying it on the way to the file would show.
    QString versioneProgramma() const override { return QStringLiteral("-  26.2.0  -"); }

    bool accetta = true;
    // This is the id of the choice in the dialog, one less than the schema id used by
    // preparaModello and IfcSchema: 1 here is IFC4, whose schema id is 2.
    int versione = 1;
    QString file;
    int domande = 0;
    int domandeFile = 0;
    bool avviato = false;
};

// The outline and the heights run in parallel, one height for each plan point. Plan points,
// heights and base are in centimetres, and a vertex ends up at base plus height: base 100 with
// height 50 is written as z 1.5 m.
tipoPolyRec faccia(const QVector<QPointF>& outline, const QVector<double>& heights, double base)
{
    tipoPolyRec face;
    face.setPolygon(outline);
    face.setQtVert(heights);
    face.setQuota(base);
    return face;
}

// A cube's six faces in plan coordinates, side lato, from the origin.
QVector<tipoPolyRec> cubo(double lato)
{
    // A vertical side has no area in plan, so its four points are two plan points given twice,
    // told apart by their heights. The order of the points matters: each edge is run through in
    // opposite directions by the two faces that share it, for example a to b in the bottom face
    // and b to a where the first side closes. Swapping points in a single face would break this.
    const QPointF a(0, 0), b(lato, 0), c(lato, lato), d(0, lato);
    QVector<tipoPolyRec> faces;
    faces.append(faccia({a, b, c, d}, {0, 0, 0, 0}, 0));
    faces.append(faccia({a, d, c, b}, {lato, lato, lato, lato}, 0));
    faces.append(faccia({a, a, b, b}, {0, lato, lato, 0}, 0));
    faces.append(faccia({b, b, c, c}, {0, lato, lato, 0}, 0));
    faces.append(faccia({c, c, d, d}, {0, lato, lato, 0}, 0));
    faces.append(faccia({d, d, a, a}, {0, lato, lato, 0}, 0));
    return faces;
}

// Turns a JSON array of numbers into doubles. A value that is absent or not an array gives an
// empty vector, and an entry that is not a number gives 0.
QVector<double> vettore(const QJsonValue& v)
{
    QVector<double> out;
    for (const QJsonValue& c : v.toArray())
        out.append(c.toDouble());
    return out;
}

} // namespace

// The tests come in two kinds. Some run the whole export with start() on the fixture's document,
// with m_risposte playing the user. The others call preparaModello() and then single helpers, so
// that they can look at the instances in memory before writing the file. In both kinds a written
// file goes back through IfcLetto, which checks it against its schema.
class TestExportIfc : public QObject
{
    Q_OBJECT

private:
    QString percorso(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    // start() on the fixture's document with the answers; the file it wrote.
    QString esportaDocumento(int versione = 1, const QString& name = QStringLiteral("casa.ifc"));
    // The fixed part, one storey, a wall as extrusion with its material and
    // a cube as faces, written in schema: the file's path.
    QString modelloCompleto(int schema, const QString& name);

    // Lives as long as the test object, so files of earlier tests are still there when a later one
    // runs. Hence each test uses file names of its own, or compares the directory with a listing
    // taken beforehand.
    QTemporaryDir m_dir;
    FloorFixture m_fixture;
    // The document holds a plain pointer to this member between init() and cleanup(). init()
    // assigns new values to it and does not replace the object, so its address stays the same.
    Risposte m_risposte;

private slots:
    void init();
    void cleanup();

    // Qt Test pairs a function with its data by name: the slot ending in _data fills the table,
    // then the test runs once for each row.
    void cancelledWritesNothing_data();
    void cancelledWritesNothing();
    void choiceGivesSchema_data();
    void choiceGivesSchema();

    void fixedPart();
    void projectNameAndStoreyLevel();
    void storeysOfFloors_data();
    void storeysOfFloors();
    void failedWriteKeepsEarlierFile_data();
    void failedWriteKeepsEarlierFile();

    void unitsAndPoints();
    void spatialChildren();

    void wallExtrusion();
    void facesAsBrep();
    void noFacesOnlyPlacement();

    void materialLayerSet();
    void materialNames_data();
    void materialNames();

    void readersAgree_data();
    void readersAgree();
    void ifc4x3ReadAsIfc4();
};

// Qt Test runs this before each test function and before each data row, so the counters and
// answers of one row do not leak into the next.
void TestExportIfc::init()
{
    m_fixture.begin();
    m_risposte = Risposte();
    m_fixture.document()->setFinestra(&m_risposte);
}

// Also runs after a failed test. A failing QVERIFY or QCOMPARE returns at once from the test
// function, so the flag that storeysOfFloors sets is taken back here and not at the end of that
// test.
void TestExportIfc::cleanup()
{
    // The window is detached before the fixture ends, so the document is not left pointing at the
    // answers while it is being closed down.
    m_fixture.document()->setFinestra(nullptr);
    m_fixture.document()->gPOF.visSoloPnAtt3D = false;
    m_fixture.end();
}

// Returns the path that was asked for, whether or not a file came out of it. Callers find out by
// opening it with IfcLetto and checking ok. The number passed is the dialog's choice (0, 1, 2),
// not the schema id.
QString TestExportIfc::esportaDocumento(int versione, const QString& name)
{
    m_risposte.versione = versione;
    m_risposte.file = percorso(name);
    // The exporter is a temporary, destroyed at the end of this statement, so the caller reads the
    // file when nothing of the export is alive any more.
    ExportIFC(m_fixture.document()).start();
    return m_risposte.file;
}

void TestExportIfc::cancelledWritesNothing_data()
{
    // domandeFile is the number of times the file name must have been asked for. Once the schema
    // question is refused the second question must not come, hence 0; with an empty name it was
    // asked and left unanswered, hence 1.
    QTest::addColumn<bool>("accetta");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("domandeFile");
    QTest::newRow("schema cancelled") << false << "casa.ifc" << 0;
    QTest::newRow("empty name") << true << "" << 1;
}

void TestExportIfc::cancelledWritesNothing()
{
    QFETCH(bool, accetta);
    QFETCH(QString, name);
    QFETCH(int, domandeFile);
    // Gives the export something to write, so that an unchanged directory is due to the answer and
    // not to an empty drawing.
    addTestWall(m_fixture.document()->currentLayer(), m_fixture.document(), QLineF(0, 0, 300, 0));
    m_risposte.accetta = accetta;
    // An empty name has to stay empty. Through percorso() it would become the directory's path
    // with a slash at the end, which is an answer and not a cancellation.
    m_risposte.file = name.isEmpty() ? QString() : percorso(name);
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    ExportIFC(m_fixture.document()).start();
    QCOMPARE(m_risposte.domande, 1);
    QCOMPARE(m_risposte.domandeFile, domandeFile);
    // Neither row may reach the start of the kit: it is flagged after both questions have been
    // answered.
    QVERIFY(!m_risposte.avviato);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);

    // With no window nobody is asked and nothing is written.
    Documento alone;
    ExportIFC(&alone).start();
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
}

void TestExportIfc::choiceGivesSchema_data()
{
    // The schema id is the choice plus one, so choice 0 gives schema 1 (IFC2X3) and choice 2 gives
    // schema 3. The name in the header is not always the plain schema name: the third row expects
    // IFC4X3_ADD2.
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("schema");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("Ifc2x3") << 0 << 1 << QByteArray("FILE_SCHEMA(('IFC2X3'));");
    QTest::newRow("Ifc4") << 1 << 2 << QByteArray("FILE_SCHEMA(('IFC4'));");
    QTest::newRow("Ifc4x3") << 2 << 3 << QByteArray("FILE_SCHEMA(('IFC4X3_ADD2'));");
}

void TestExportIfc::choiceGivesSchema()
{
    QFETCH(int, version);
    QFETCH(int, schema);
    QFETCH(QByteArray, line);
    // The export of the choice's id, read back by the strict reader.
    addTestWall(m_fixture.document()->currentLayer(), m_fixture.document(), QLineF(0, 0, 300, 0));
    const QString path = esportaDocumento(version);
    QVERIFY(m_risposte.avviato);
    IfcLetto letto(path);
    QVERIFY2(letto.ok, qPrintable(letto.errore));
    // Two separate checks: the id shows what our reader makes of the file, while the raw bytes
    // below pin down the header line as other programs will see it.
    QCOMPARE(letto.file->schemaId(), schema);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains(line));
    // What IFC2X3 makes mandatory and the later schemas leave optional is
    // written for IFC2X3 only.
    const bool ifc2x3 = schema == 1;
    const QVector<Istanza*> projects = letto.di("IFCPROJECT");
    QCOMPARE(projects.size(), 1);
    // The whole lists are compared: in IFC2X3 the project must refer to exactly the contexts in
    // the file, in the other schemas to none.
    QCOMPARE(ifcRifs(projects[0], "representationcontexts"),
             ifc2x3 ? letto.di("IFCGEOMETRICREPRESENTATIONCONTEXT") : QVector<Istanza*>());
    for (const char* type : {"IFCSITE", "IFCBUILDING", "IFCBUILDINGSTOREY"}) {
        QCOMPARE(letto.di(type).size(), 1);
        QCOMPARE(ifcTesto(letto.di(type)[0], "compositiontype"), ifc2x3 ? QStringLiteral("ELEMENT") : QString());
    }
    // The two booleans must be equal for each relation: present in IFC2X3, absent otherwise. An
    // owner history written in IFC4 would fail here just as a lacking one in IFC2X3.
    for (const Istanza* rel : letto.di("IFCRELAGGREGATES"))
        QCOMPARE(rel->testAttr("ownerhistory"), ifc2x3);
}

// Looks at what a file holds whatever is drawn: organization, application, units, context, style
// and the spatial tree. The wall is there so that the floor gets its storey, since a floor with
// nothing on it is left out.
void TestExportIfc::fixedPart()
{
    addTestWall(m_fixture.document()->currentLayer(), m_fixture.document(), QLineF(0, 0, 300, 0));
    IfcLetto letto(esportaDocumento(1));
    QVERIFY2(letto.ok, qPrintable(letto.errore));
    // The file names its own author, not the kit's.
    QCOMPARE(letto.di("IFCORGANIZATION").size(), 1);
    QCOMPARE(ifcTesto(letto.di("IFCORGANIZATION")[0], "name"), QStringLiteral("Calvestra"));
    const Istanza* application = letto.di("IFCAPPLICATION").value(0);
    QCOMPARE(ifcTesto(application, "applicationfullname"), QStringLiteral("Velto.Cad"));
    QCOMPARE(ifcTesto(application, "applicationidentifier"), QStringLiteral("Velto.Cad"));
    QCOMPARE(ifcTesto(application, "version"), QStringLiteral("-  26.2.0  -"));
    // Compares addresses, not contents: the developer must be the very organization instance in
    // the file, not a second one of the same name.
    QCOMPARE(ifcRif(application, "applicationdeveloper"), letto.di("IFCORGANIZATION")[0]);
    // Units in order, none with a prefix.
    QStringList units;
    for (const Istanza* unit : ifcRifs(letto.di("IFCUNITASSIGNMENT").value(0), "units")) {
        units.append(ifcTesto(unit, "unittype") + QLatin1Char(' ') + ifcTesto(unit, "name"));
        QVERIFY(!unit->testAttr("prefix"));
    }
    QCOMPARE(units, QStringList({"LENGTHUNIT METRE", "PLANEANGLEUNIT RADIAN", "AREAUNIT SQUARE_METRE",
                                 "VOLUMEUNIT CUBIC_METRE"}));
    const Istanza* context = letto.di("IFCGEOMETRICREPRESENTATIONCONTEXT").value(0);
    QCOMPARE(ifcTesto(context, "contexttype"), QStringLiteral("Model"));
    QCOMPARE(ifcReale(context, "precision"), 1e-05);
    QCOMPARE(ifcTesto(letto.di("IFCSURFACESTYLE").value(0), "name"), QStringLiteral("Style for columns"));
    // Site in the project, building in the site, storey in the building.
    const Istanza* project = letto.di("IFCPROJECT").value(0);
    const Istanza* site = letto.di("IFCSITE").value(0);
    const Istanza* building = letto.di("IFCBUILDING").value(0);
    // Holds (parent, child) for each aggregation in the order the file lists them. The order is
    // part of the check: the project's relation comes first, then the site's, then the building's.
    QVector<QPair<const Istanza*, const Istanza*>> pairs;
    for (const Istanza* rel : letto.di("IFCRELAGGREGATES")) {
        QCOMPARE(ifcRifs(rel, "relatedobjects").size(), 1);
        pairs.append(qMakePair<const Istanza*, const Istanza*>(ifcRif(rel, "relatingobject"),
                                                               ifcRifs(rel, "relatedobjects")[0]));
    }
    // One floor is exported, so there are three links: project to site, site to building, building
    // to storey.
    QCOMPARE(pairs.size(), 3);
    QCOMPARE(pairs[0], qMakePair(project, site));
    QCOMPARE(pairs[1], qMakePair(site, building));
    QCOMPARE(pairs[2].first, building);
    QCOMPARE(pairs[2].second->typeName(), QByteArray("IFCBUILDINGSTOREY"));
    // Every GlobalId of the file is its own.
    QSet<QString> guids;
    // A set drops duplicates while count does not, so the two differ as soon as two instances
    // share a GlobalId.
    int count = 0;
    const OdDAI::ModelPtr model = letto.file->getModel();
    for (size_t i = 0; i < model->instanceCount(); ++i) {
        if (model->instanceAt(i)->testAttr("globalid")) {
            guids.insert(ifcTesto(model->instanceAt(i), "globalid"));
            ++count;
        }
    }
    QCOMPARE(guids.size(), count);
    // Seven is the least such a file can have: project, site, building and storey, plus the three
    // relations that link them. It also keeps the comparison above from passing on a file with no
    // ids at all.
    QVERIFY(count >= 7);
}

void TestExportIfc::projectNameAndStoreyLevel()
{
    CTipoLucRec* floor = m_fixture.document()->currentLayer();
    // Levels are in centimetres in the document and in metres in the file: 300 becomes z 3.0
    // below.
    floor->setQuotaLuc(300);
    floor->setNomeLuc(QStringLiteral("Primo"));
    addTestWall(floor, m_fixture.document(), QLineF(0, 0, 300, 0));
    // The name has two dots to show where the project name is cut: at the first one, giving
    // "plan", not at the last, which would give "plan.final".
    IfcLetto letto(esportaDocumento(1, QStringLiteral("plan.final.ifc")));
    QVERIFY2(letto.ok, qPrintable(letto.errore));
    QCOMPARE(ifcTesto(letto.di("IFCPROJECT").value(0), "name"), QStringLiteral("plan"));
    const QVector<Istanza*> storeys = letto.di("IFCBUILDINGSTOREY");
    QCOMPARE(storeys.size(), 1);
    QCOMPARE(ifcTesto(storeys[0], "name"), QStringLiteral("Primo"));
    const QVector<double> z = ifcPosizione(ifcRif(storeys[0], "objectplacement"));
    QVERIFY2(ifcVicini(z, {0, 0, 3.0}), qPrintable(ifcScrivi(z)));
    // The storey's placement refers to no parent, so the 3.0 is its level in the model and not an
    // offset from the building.
    QVERIFY(!ifcRif(storeys[0], "objectplacement")->testAttr("placementrelto"));
}

void TestExportIfc::storeysOfFloors_data()
{
    QTest::addColumn<QString>("caso");
    QTest::newRow("two of one name") << "twins";
    QTest::newRow("current floor only") << "current";
    QTest::newRow("deleted, empty, hidden") << "skipped";
}

// Three floors with a wall each are set up in the same way for each row. Then the row changes one
// thing, and the storey names in the file are compared, in order, with those expected.
void TestExportIfc::storeysOfFloors()
{
    QFETCH(QString, caso);
    Documento* doc = m_fixture.document();
    CTipoLucRec* first = doc->currentLayer();
    CTipoLucRec* second = m_fixture.addFloor();
    CTipoLucRec* third = m_fixture.addFloor();
    for (CTipoLucRec* floor : {first, second, third})
        floor->setNomeLuc(QStringLiteral("Piano"));
    // Renames the middle floor, so the first and third share the name "Piano" while the second can
    // be told from both.
    second->setNomeLuc(QStringLiteral("Secondo"));
    addTestWall(first, doc, QLineF(0, 0, 300, 0));
    addTestWall(second, doc, QLineF(0, 0, 300, 0));
    addTestWall(third, doc, QLineF(0, 0, 300, 0));
    QStringList expected;
    if (caso == QLatin1String("twins")) {
        // Floors of one name must not be merged: both appear, each in its place in the order of
        // the floors.
        expected = QStringList{"Piano", "Secondo", "Piano"};
    } else if (caso == QLatin1String("current")) {
        doc->gPOF.visSoloPnAtt3D = true;
        // pnAtt is an index into mainHdl, so the second floor has to be looked up there. The first
        // and third also have walls, and are left out because of the flag alone.
        doc->pnAtt = doc->mainHdl.indexOf(second);
        expected = QStringList{"Secondo"};
    } else {
        // Each of three floors is left out for a reason of its own: deleted, switched off in 3D,
        // or without elements. The first two do have a wall, so it is their state that excludes
        // them and not emptiness.
        second->setDeleted(true);
        third->setLcVis3D(false);
        CTipoLucRec* empty = m_fixture.addFloor();
        empty->setNomeLuc(QStringLiteral("Vuoto"));
        expected = QStringList{"Piano"};
    }
    IfcLetto letto(esportaDocumento(1));
    QVERIFY2(letto.ok, qPrintable(letto.errore));
    QStringList names;
    QSet<QString> guids;
    for (const Istanza* storey : letto.di("IFCBUILDINGSTOREY")) {
        names.append(ifcTesto(storey, "name"));
        guids.insert(ifcTesto(storey, "globalid"));
    }
    QCOMPARE(names, expected);
    // As many different ids as storeys: two floors of the same name must still get a GlobalId
    // each.
    QCOMPARE(guids.size(), letto.di("IFCBUILDINGSTOREY").size());
}

void TestExportIfc::failedWriteKeepsEarlierFile_data()
{
    QTest::addColumn<bool>("directory");
    QTest::newRow("path not writable") << true;
    QTest::newRow("model refused by the writer") << false;
}

// Makes the export fail in one of two places, at the target path or on a value in the model, and
// checks that the user gets one message and that whatever stood at the path is still there.
void TestExportIfc::failedWriteKeepsEarlierFile()
{
    QFETCH(bool, directory);
    CTipoLucRec* floor = m_fixture.document()->currentLayer();
    addTestWall(floor, m_fixture.document(), QLineF(0, 0, 300, 0));
    // The first four letters of the row's name keep the two targets apart in the shared directory:
    // "pathfallito.ifc" and "modefallito.ifc".
    const QString path = percorso(QString::fromLatin1(QTest::currentDataTag()).left(4) + QStringLiteral("fallito.ifc"));
    if (directory) {
        // A directory standing at the target path means that no file can be opened for writing
        // there.
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("prima");
        earlier.close();
        // A level no file can hold.
        floor->setQuotaLuc(std::numeric_limits<double>::infinity());
    }
    // Has to exist before start(), since the message it is to catch comes up during that call.
    MessageRecord record;
    m_risposte.file = path;
    ExportIFC(m_fixture.document()).start();
    QCOMPARE(record.messages.size(), 1);
    QVERIFY2(record.texts().value(0).startsWith(QStringLiteral("Errore nella scrittura del file: ")),
             qPrintable(record.texts().value(0)));
    if (directory) {
        QVERIFY(QFileInfo(path).isDir());
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("prima"));
    }
    // Looks for leftovers carrying the target's name, hidden ones included, such as a partly
    // written temporary file. The single file expected in the second row is the earlier one; in
    // the first row the target is a directory, which QDir::Files does not list, hence 0.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("fallito")).size(),
             directory ? 0 : 1);
}

void TestExportIfc::unitsAndPoints()
{
    // No document is needed here: preparaModello() sets up the model with its fixed part, and the
    // helpers called below append to that model. The 2 is the schema id of IFC4.
    ExportIFC esportazione(nullptr);
    OdIfcFilePtr file = esportazione.preparaModello(2, QStringLiteral("prova"));
    const OdDAIObjectId withPrefix = esportazione.appendIfcSiUnit("LENGTHUNIT", "MILLI", "METRE");
    const OdDAIObjectId radian = esportazione.appendIfcSiUnit("PLANEANGLEUNIT", nullptr, "RADIAN");
    // A null prefix must leave the attribute unset, not set to an empty text.
    QVERIFY(!radian.instance()->testAttr("prefix"));
    QCOMPARE(radian.instance()->attr("name")->text, QStringLiteral("RADIAN"));
    QCOMPARE(withPrefix.instance()->attr("prefix")->text, QStringLiteral("MILLI"));
    // Two arguments make a point with two coordinates, without a third one of 0. Outlines and axes
    // in plan rely on this, being two-dimensional.
    QCOMPARE(ifcCoordinate(esportazione.appendCartesianPoint(1.5, -2.0).instance()), QVector<double>({1.5, -2.0}));
    QCOMPARE(ifcCoordinate(esportazione.appendCartesianPoint(1.5, -2.0, 3.25).instance()),
             QVector<double>({1.5, -2.0, 3.25}));
    QCOMPARE(ifcCoordinate(esportazione.appendCartesianPoint(OdArray<double>{4.0, 5.0}).instance()),
             QVector<double>({4.0, 5.0}));
    const OdDAIObjectId direction = esportazione.appendDirection(OdArray<double>{0.0, 0.0, -1.0});
    QCOMPARE(direction.instance()->typeName(), QByteArray("IFCDIRECTION"));
    QCOMPARE(direction.instance()->attr("directionratios")->list.size(), size_t(3));
    QCOMPARE(direction.instance()->attr("directionratios")->list[2].real, -1.0);
    const QString path = percorso(QStringLiteral("unita.ifc"));
    // The instances appended above are referred to by nothing else in the model. Writing and
    // reading them back shows that they are still valid in a file.
    QCOMPARE(file->writeFile(path), eOk);
    IfcLetto letto(path);
    QVERIFY2(letto.ok, qPrintable(letto.errore));
}

void TestExportIfc::spatialChildren()
{
    ExportIFC esportazione(nullptr);
    OdIfcFilePtr file = esportazione.preparaModello(2, QStringLiteral("prova"));
    const OdDAIObjectId building = esportazione.edificioId();
    // Counts the instances of the fixed part. The helpers append at the end, so positions from
    // here on belong to this test.
    const size_t before = esportazione.model()->instanceCount();

    OdIfc::OdIfcEntityPtr kept(esportazione.model()->createEntityInstance("ifcbuildingstorey"));
    const OdIfcGUID guid = OdIfcGUID::generate();
    // Set before the call on purpose: an id already present has to survive, while the second
    // storey, which has none, must receive one.
    kept->putAttr("globalid", guid);
    const OdDAIObjectId keptId = esportazione.appendSpatialChild(building, kept.get(), esportazione.ownerHistoryId());
    // The id returned leads to the same object that was passed in, so the caller can go on filling
    // the entity through its own pointer after it has been appended.
    QCOMPARE(keptId.instance(), static_cast<Istanza*>(kept.get()));
    QCOMPARE(kept->attr("globalid")->text, QString::fromLatin1(guid.toString()));

    OdIfc::OdIfcEntityPtr fresh(esportazione.model()->createEntityInstance("ifcbuildingstorey"));
    // With a null owner history the attribute stays unset, which is how the optional one is left
    // out in the later schemas.
    esportazione.appendSpatialChild(building, fresh.get(), OdDAIObjectId());
    QVERIFY(OdIfcGUID::isValid(fresh->attr("globalid")->text.toLatin1()));
    QVERIFY(!fresh->testAttr("ownerhistory"));
    QCOMPARE(ifcRif(kept.get(), "ownerhistory"), esportazione.ownerHistoryId().instance());

    // One relation before each child, each naming only that child.
    const OdDAI::ModelPtr model = esportazione.model();
    // Two calls, each adding a relation and a child: relations at before and before + 2, children
    // at before + 1 and before + 3.
    QCOMPARE(model->instanceCount(), before + 4);
    for (size_t i : {before, before + 2}) {
        const Istanza* rel = model->instanceAt(i);
        QCOMPARE(rel->typeName(), QByteArray("IFCRELAGGREGATES"));
        QCOMPARE(ifcRif(rel, "relatingobject"), building.instance());
        QCOMPARE(ifcRifs(rel, "relatedobjects"), QVector<Istanza*>({model->instanceAt(i + 1)}));
    }
    QVERIFY(ifcTesto(model->instanceAt(before), "globalid") != ifcTesto(model->instanceAt(before + 2), "globalid"));

    // An element in a storey, and the two faults that make nothing.
    OdIfc::OdIfcEntityPtr proxy(model->createEntityInstance("ifcbuildingelementproxy"));
    const OdDAIObjectId proxyId = esportazione.appendContained(keptId, proxy.get(), esportazione.ownerHistoryId());
    // The proxy is the last instance and its relation stands just before it, hence the 2.
    const Istanza* contained = model->instanceAt(model->instanceCount() - 2);
    QCOMPARE(contained->typeName(), QByteArray("IFCRELCONTAINEDINSPATIALSTRUCTURE"));
    QCOMPARE(ifcRif(contained, "relatingstructure"), keptId.instance());
    QCOMPARE(ifcRifs(contained, "relatedelements"), QVector<Istanza*>({proxyId.instance()}));
    // Taken before the refused calls: a refusal must return a null id and also leave no stray
    // relation or element behind.
    const size_t count = model->instanceCount();
    // The proxy already has its place in the model and in a storey, so appending it a second time
    // is refused.
    QVERIFY(esportazione.appendContained(keptId, proxy.get(), esportazione.ownerHistoryId()).isNull());
    OdIfc::OdIfcEntityPtr orphan(model->createEntityInstance("ifcbuildingelementproxy"));
    QVERIFY(esportazione.appendContained(OdDAIObjectId(), orphan.get(), esportazione.ownerHistoryId()).isNull());
    QCOMPARE(model->instanceCount(), count);

    const QString path = percorso(QStringLiteral("figli.ifc"));
    QCOMPARE(file->writeFile(path), eOk);
    IfcLetto letto(path);
    QVERIFY2(letto.ok, qPrintable(letto.errore));
}

// Takes one wall from its data in centimetres to the instances in metres: placement, extruded
// body, axis and outline. It calls the helper directly, so no storey is involved.
void TestExportIfc::wallExtrusion()
{
    Documento* doc = m_fixture.document();
    CTipoLucRec* floor = doc->currentLayer();
    floor->setQuotaLuc(300);
    CTipoMurRec* wall = addTestWall(floor, doc, QLineF(0, 0, 500, 0), 15);
    // Two different heights show how the single depth of the extrusion comes about: the mean of
    // 300 and 300.06 is 300.03 cm, written as 3.0003 m. Taking either end alone would give 3 or
    // 3.0006.
    wall->setAltezP(300, 300.06);
    wall->setQuotaP(20, 20);
    ExportIFC esportazione(doc);
    OdIfcFilePtr file = esportazione.preparaModello(2, QStringLiteral("muro"));
    OdIfc::OdIfcEntityPtr entity(esportazione.model()->createEntityInstance("ifcwall"));
    entity->putAttr("globalid", OdIfcGUID::generate());
    esportazione.model()->appendEntityInstance(entity);
    esportazione.createIFCStandardWall(esportazione.contesto(), wall, entity);

    const QVector<double> base = ifcPosizione(ifcRif(entity.get(), "objectplacement"));
    // Floor level 300 plus the wall's own 20 is 320 cm, so z is 3.2 m. The placement has no
    // parent, as the next check shows, and therefore has to include the floor's level itself.
    QVERIFY2(ifcVicini(base, {0, 0, 3.2}), qPrintable(ifcScrivi(base)));
    QVERIFY(!ifcRif(entity.get(), "objectplacement")->testAttr("placementrelto"));
    const QVector<Istanza*> representations = ifcRifs(ifcRif(entity.get(), "representation"), "representations");
    QCOMPARE(representations.size(), 2);
    QCOMPARE(ifcTesto(representations[0], "representationidentifier"), QStringLiteral("Body"));
    QCOMPARE(ifcTesto(representations[0], "representationtype"), QStringLiteral("SweptSolid"));
    QCOMPARE(ifcTesto(representations[1], "representationidentifier"), QStringLiteral("Axis"));
    QCOMPARE(ifcTesto(representations[1], "representationtype"), QStringLiteral("Curve2D"));
    const Istanza* solid = ifcRifs(representations[0], "items").value(0);
    QCOMPARE(ifcReale(solid, "depth"), 3.0003);

    // The axis with y negated, so that the plan is not mirrored: (500, 0)
    // to (5, 0), and the outline's points likewise, in reverse order.
    QVector<QVector<double>> axis;
    for (const Istanza* p : ifcRifs(ifcRifs(representations[1], "items").value(0), "points"))
        axis.append(ifcCoordinate(p));
    QCOMPARE(axis.size(), 2);
    QVERIFY(ifcVicini(axis[0], {0, 0}));
    QVERIFY(ifcVicini(axis[1], {5, 0}));
    // The outline closes on its first point: five points, none added.
    const QVector<QPointF> footprint = wall->getFootprintPolygon();
    QCOMPARE(footprint.size(), 5);
    QCOMPARE(footprint.first(), footprint.last());
    const QVector<Istanza*> outline = ifcRifs(ifcRif(ifcRif(solid, "sweptarea"), "outercurve"), "points");
    QCOMPARE(outline.size(), footprint.size());
    for (int i = 0; i < footprint.size(); ++i) {
        // Counts back from the end: point 0 written is the last of the footprint. Negating y alone
        // would turn the outline the other way round, and reversing the order restores its
        // direction. Coordinates are also scaled by 0.01, from centimetres to metres.
        const QPointF p = footprint[footprint.size() - 1 - i];
        QVERIFY2(ifcVicini(ifcCoordinate(outline[i]), {p.x() * 0.01, -p.y() * 0.01}),
                 qPrintable(ifcScrivi(ifcCoordinate(outline[i]))));
    }
    const QString path = percorso(QStringLiteral("muro.ifc"));
    QCOMPARE(file->writeFile(path), eOk);
    IfcLetto letto(path);
    QVERIFY2(letto.ok, qPrintable(letto.errore));
}

// Three faces, each for a different rule: a closed outline that repeats its first point, a
// vertical face with a base of its own, and a triangle away from the axes, where negated y and
// reversed order can be seen.
void TestExportIfc::facesAsBrep()
{
    ExportIFC esportazione(nullptr);
    OdIfcFilePtr file = esportazione.preparaModello(2, QStringLiteral("facce"));
    OdIfc::OdIfcEntityPtr entity(esportazione.model()->createEntityInstance("ifcbuildingelementproxy"));
    entity->putAttr("globalid", OdIfcGUID::generate());
    esportazione.model()->appendEntityInstance(entity);
    QVector<tipoPolyRec> faces;
    // A five-point outline closing on its first point keeps its five.
    faces.append(faccia({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}, {0, 0, 0, 0, 0}, 0));
    faces.append(faccia({{0, 0}, {200, 0}, {200, 0}, {0, 0}}, {0, 0, 50, 50}, 100));
    // All points differ in x or y and have the same height, so a loop in the wrong order or with y
    // unchanged cannot pass for the right one.
    faces.append(faccia({{200, 150}, {300, 150}, {300, 250}}, {10, 10, 10}, 0));
    OdArray<OdDAIObjectId> items;
    OdDAI::ApplicationInstancePtr representation =
        esportazione.createBrep(items, esportazione.contestoId(), 2.5, &faces, entity);
    QVERIFY(representation);
    // The number 0 shows that the representation has not been appended yet, which is left to the
    // caller, as done further down. The solid is different: its id is already in items.
    QCOMPARE(representation->number(), 0u);
    QCOMPARE(ifcTesto(representation.get(), "representationtype"), QStringLiteral("Brep"));
    QCOMPARE(items.size(), size_t(1));
    QCOMPARE(ifcRifs(representation.get(), "items"), QVector<Istanza*>({items[0].instance()}));
    const Istanza* solid = items[0].instance();
    QCOMPARE(solid->typeName(), QByteArray("IFCFACETEDBREP"));
    const QVector<Istanza*> shellFaces = ifcRifs(ifcRif(solid, "outer"), "cfsfaces");
    QCOMPARE(shellFaces.size(), 3);
    QVector<QVector<QVector<double>>> loops;
    for (const Istanza* face : shellFaces) {
        const QVector<Istanza*> bounds = ifcRifs(face, "bounds");
        QCOMPARE(bounds.size(), 1);
        QCOMPARE(bounds[0]->typeName(), QByteArray("IFCFACEOUTERBOUND"));
        // The boolean is kept as an integer here, so 1 means true: the bound is used in the
        // direction of its loop.
        QCOMPARE(bounds[0]->attr("orientation")->integer, 1LL);
        QVector<QVector<double>> loop;
        for (const Istanza* p : ifcRifs(ifcRif(bounds[0], "bound"), "polygon"))
            loop.append(ifcCoordinate(p));
        loops.append(loop);
    }
    QCOMPARE(loops[0].size(), 5);
    // Base 100 with heights 0, 0, 50, 50: z 1, 1, 1.5, 1.5 (in reverse:
    // the loop runs backward, y being negated).
    QVector<double> z;
    for (const QVector<double>& p : qAsConst(loops[1]))
        z.append(p.value(2));
    QCOMPARE(z, QVector<double>({1.5, 1.5, 1.0, 1.0}));
    // (200, 150) is written (2, -1.5), the loop reversed.
    QCOMPARE(loops[2].size(), 3);
    // The loop is reversed, so index 2 is the first point of the outline and index 0 the last:
    // (300, 250) with height 10 gives (3, -2.5, 0.1).
    QVERIFY2(ifcVicini(loops[2][2], {2.0, -1.5, 0.1}), qPrintable(ifcScrivi(loops[2][2])));
    QVERIFY2(ifcVicini(loops[2][0], {3.0, -2.5, 0.1}), qPrintable(ifcScrivi(loops[2][0])));
    // The placement at the elevation as given, not scaled again.
    const QVector<double> at = ifcPosizione(ifcRif(entity.get(), "objectplacement"));
    // Two units meet in createBrep(): the points of the faces are in centimetres, the elevation is
    // in metres. Passing 250 for this level would put the body at 250 m.
    QVERIFY2(ifcVicini(at, {0, 0, 2.5}), qPrintable(ifcScrivi(at)));

    OdIfc::OdIfcEntityPtr product(esportazione.model()->createEntityInstance("ifcproductdefinitionshape"));
    // createBrep() stops at the representation, so the caller has to append it, wrap it in a
    // product shape and hang that on the entity. The order follows from the ids: each step needs
    // the id made by the one before.
    const OdDAIObjectId representationId = esportazione.model()->appendEntityInstance(representation);
    product->putAttr("representations", OdArray<OdDAIObjectId>{representationId});
    entity->putAttr("representation", esportazione.model()->appendEntityInstance(product));
    const QString path = percorso(QStringLiteral("facce.ifc"));
    QCOMPARE(file->writeFile(path), eOk);
    IfcLetto letto(path);
    QVERIFY2(letto.ok, qPrintable(letto.errore));
}

// An empty list of faces is no error: the representation comes back null and items stays empty,
// but the entity still gets its placement. A caller therefore has to check for null before
// appending the result.
void TestExportIfc::noFacesOnlyPlacement()
{
    ExportIFC esportazione(nullptr);
    OdIfcFilePtr file = esportazione.preparaModello(2, QStringLiteral("vuoto"));
    OdIfc::OdIfcEntityPtr entity(esportazione.model()->createEntityInstance("ifcbuildingelementproxy"));
    entity->putAttr("globalid", OdIfcGUID::generate());
    esportazione.model()->appendEntityInstance(entity);
    // Taken after the entity has been appended, so the instances listed below are those made by
    // createBrep() alone.
    const size_t before = esportazione.model()->instanceCount();
    QVector<tipoPolyRec> faces;
    OdArray<OdDAIObjectId> items;
    QVERIFY(esportazione.createBrep(items, esportazione.contestoId(), 1.0, &faces, entity).isNull());
    QVERIFY(items.empty());
    QVERIFY(ifcVicini(ifcPosizione(ifcRif(entity.get(), "objectplacement")), {0, 0, 1.0}));
    QStringList made;
    for (size_t i = before; i < esportazione.model()->instanceCount(); ++i)
        made.append(QString::fromLatin1(esportazione.model()->instanceAt(i)->typeName()));
    // The exact list rules out an empty shell or solid left in the model. It also fixes the order,
    // in which an instance comes after those it refers to.
    QCOMPARE(made, QStringList({"IFCDIRECTION", "IFCDIRECTION", "IFCCARTESIANPOINT", "IFCAXIS2PLACEMENT3D",
                                "IFCLOCALPLACEMENT"}));
    const QString path = percorso(QStringLiteral("vuoto.ifc"));
    QCOMPARE(file->writeFile(path), eOk);
    IfcLetto letto(path);
    QVERIFY2(letto.ok, qPrintable(letto.errore));
}

void TestExportIfc::materialLayerSet()
{
    ExportIFC esportazione(nullptr);
    OdIfcFilePtr file = esportazione.preparaModello(2, QStringLiteral("materiali"));
    OdIfc::OdIfcEntityPtr wall(esportazione.model()->createEntityInstance("ifcwall"));
    wall->putAttr("globalid", OdIfcGUID::generate());
    const OdDAIObjectId wallId = esportazione.model()->appendEntityInstance(wall);
    const size_t before = esportazione.model()->instanceCount();
    // The thickness is in metres, unlike the wall's own data. The name goes through
    // getNomeUNI11552() first, which turns "brick|B1" into "brick".
    esportazione.addMaterialLayerSet(OdArray<OdDAIObjectId>{wallId}, QStringLiteral("AXIS2"), 0.3,
                                     ExportIFC::getNomeUNI11552(QStringLiteral("brick|B1")));
    const OdDAI::ModelPtr model = esportazione.model();
    // One call adds five instances, each referring to the one before it: material, layer, layer
    // set, usage, association. The indexes below rest on this order.
    QCOMPARE(model->instanceCount(), before + 5);
    QStringList order;
    for (size_t i = before; i < before + 5; ++i)
        order.append(QString::fromLatin1(model->instanceAt(i)->typeName()));
    QCOMPARE(order, QStringList({"IFCMATERIAL", "IFCMATERIALLAYER", "IFCMATERIALLAYERSET",
                                 "IFCMATERIALLAYERSETUSAGE", "IFCRELASSOCIATESMATERIAL"}));
    const Istanza* material = model->instanceAt(before);
    const Istanza* layer = model->instanceAt(before + 1);
    const Istanza* set = model->instanceAt(before + 2);
    const Istanza* usage = model->instanceAt(before + 3);
    const Istanza* association = model->instanceAt(before + 4);
    QCOMPARE(ifcTesto(material, "name"), QStringLiteral("brick"));
    QCOMPARE(ifcTesto(layer, "name"), QStringLiteral("brick"));
    QCOMPARE(ifcTesto(layer, "category"), QStringLiteral("CATEGORIA"));
    QCOMPARE(ifcReale(layer, "layerthickness"), 0.3);
    QCOMPARE(ifcRif(layer, "material"), material);
    QCOMPARE(ifcTesto(set, "layersetname"), QStringLiteral("brick"));
    QCOMPARE(ifcRifs(set, "materiallayers"), QVector<Istanza*>({const_cast<Istanza*>(layer)}));
    QCOMPARE(ifcRif(usage, "forlayerset"), set);
    QCOMPARE(ifcTesto(usage, "layersetdirection"), QStringLiteral("AXIS2"));
    QCOMPARE(ifcTesto(usage, "directionsense"), QStringLiteral("POSITIVE"));
    // Half the thickness: 0.3 gives 0.15, and 0.2 in the second call gives 0.1.
    QCOMPARE(ifcReale(usage, "offsetfromreferenceline"), 0.15);
    // The association leads to the usage, not straight to the material. Name and thickness are
    // reached from there through the layer set and its layer.
    QCOMPARE(ifcRif(association, "relatingmaterial"), usage);
    QCOMPARE(ifcRifs(association, "relatedobjects"), QVector<Istanza*>({wallId.instance()}));
    QCOMPARE(ifcRif(association, "ownerhistory"), esportazione.ownerHistoryId().instance());
    QCOMPARE(ifcTesto(association, "name"), QStringLiteral("IFCRELASSOCIATESMATERIAL"));

    // A second call shares nothing with the first.
    esportazione.addMaterialLayerSet(OdArray<OdDAIObjectId>{wallId}, QStringLiteral("AXIS3"), 0.2,
                                     ExportIFC::nomeMaterialeIfc(nullptr));
    // Five more instances, even for the same wall: the second material is at before + 5, its usage
    // at before + 8 and its association at before + 9.
    QCOMPARE(model->instanceCount(), before + 10);
    // Without a material, nomeMaterialeIfc() gives a fixed name, so the file still has one and not
    // an empty text.
    QCOMPARE(ifcTesto(model->instanceAt(before + 5), "name"), QStringLiteral("NotAssigned"));
    QCOMPARE(ifcReale(model->instanceAt(before + 8), "offsetfromreferenceline"), 0.1);
    QVERIFY(ifcTesto(model->instanceAt(before + 9), "globalid") != ifcTesto(association, "globalid"));
    const QString path = percorso(QStringLiteral("materiali.ifc"));
    QCOMPARE(file->writeFile(path), eOk);
    IfcLetto letto(path);
    QVERIFY2(letto.ok, qPrintable(letto.errore));
}

// The name is what stands before the first bar, and the whole text if there is none. A bar in
// first place therefore gives an empty name, and the second part does not step in for it.
void TestExportIfc::materialNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "brick" << "brick";
    QTest::newRow("first part") << "a|b|c" << "a";
    QTest::newRow("bar first") << "|x" << "";
    QTest::newRow("empty") << "" << "";
}

void TestExportIfc::materialNames()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    QCOMPARE(ExportIFC::getNomeUNI11552(name), written);
}

// Builds with the helpers what the readers are to compare, in place of going through start(). Each
// step uses ids of the one before: the storey hangs on the building, wall and cube on the storey,
// and the bodies and the material on those. Returns an empty string if the file could not be
// written.
QString TestExportIfc::modelloCompleto(int schema, const QString& name)
{
    Documento* doc = m_fixture.document();
    // With 15 on each side of the axis the wall is 30 cm thick, which is the 0.3 m given to the
    // material layer further down.
    CTipoMurRec* wall = addTestWall(doc->currentLayer(), doc, QLineF(0, 0, 400, 0), 15);
    wall->setAltezP(300, 300);
    ExportIFC esportazione(doc);
    OdIfcFilePtr file = esportazione.preparaModello(schema, name);
    const OdDAI::ModelPtr model = esportazione.model();
    OdIfc::OdIfcEntityPtr storey(model->createEntityInstance("ifcbuildingstorey"));
    storey->putAttr("name", "Terra");
    // CompositionType is mandatory in IFC2X3 and optional from IFC4 on, so without this line the
    // IFC2X3 file would lack a required value.
    if (schema == 1)
        storey->putAttr("compositiontype", "ELEMENT");
    const OdDAIObjectId storeyId =
        esportazione.appendSpatialChild(esportazione.edificioId(), storey.get(), esportazione.ownerHistoryId());

    OdIfc::OdIfcEntityPtr ifcWall(model->createEntityInstance("ifcwall"));
    ifcWall->putAttr("name", "wall_0");
    const OdDAIObjectId wallId = esportazione.appendContained(storeyId, ifcWall.get(), esportazione.ownerHistoryId());
    esportazione.createIFCStandardWall(esportazione.contesto(), wall, ifcWall);
    esportazione.addMaterialLayerSet(OdArray<OdDAIObjectId>{wallId}, QStringLiteral("AXIS2"), 0.3,
                                     QStringLiteral("brick"));

    // A 1 m cube beside the wall, from plan (600, 0) to (700, 100), 1 m up.
    OdIfc::OdIfcEntityPtr proxy(model->createEntityInstance("ifcbuildingelementproxy"));
    proxy->putAttr("name", "mesh_0");
    esportazione.appendContained(storeyId, proxy.get(), esportazione.ownerHistoryId());
    // The side is 100 cm. The faces go from z 0 to 1 m, and the 1.0 passed to createBrep() as
    // placement lifts them to between 1 and 2 m.
    QVector<tipoPolyRec> faces = cubo(100);
    for (tipoPolyRec& face : faces) {
        // The outline is changed in a local copy and set back. The plan alone moves: heights and
        // base stay as cubo() made them.
        QVector<QPointF> outline = face.polygon();
        for (QPointF& p : outline)
            p += QPointF(600, 0);
        face.setPolygon(outline);
    }
    OdArray<OdDAIObjectId> items;
    OdDAI::ApplicationInstancePtr body = esportazione.createBrep(items, esportazione.contestoId(), 1.0, &faces, proxy);
    OdIfc::OdIfcEntityPtr shape(model->createEntityInstance("ifcproductdefinitionshape"));
    // The body returned by createBrep() is not in the model yet. It has to be appended here to get
    // the id that the shape refers to.
    shape->putAttr("representations", OdArray<OdDAIObjectId>{model->appendEntityInstance(body)});
    proxy->putAttr("representation", model->appendEntityInstance(shape));
    const QString path = percorso(name + QStringLiteral(".ifc"));
    if (file->writeFile(path) != eOk)
        return QString();
    return path;
}

void TestExportIfc::readersAgree_data()
{
    QTest::addColumn<int>("schema");
    QTest::newRow("IFC2X3") << 1;
    QTest::newRow("IFC4") << 2;
}

void TestExportIfc::readersAgree()
{
    QFETCH(int, schema);
    const QString path = modelloCompleto(schema, QStringLiteral("completo%1").arg(schema));
    QVERIFY(!path.isEmpty());
    IfcLetto letto(path);
    QVERIFY2(letto.ok, qPrintable(letto.errore));
    // The wall from (0, 0) to (400, 0), 15 cm each side, 3 m high; the
    // cube from (6, 0) to (7, 1) in plan, which is y 0 to -1, z 1 to 2.
    if (schema == 1) {
        const IfcAssimp assimp = leggiIfcAssimp(path);
        QVERIFY2(assimp.letto, qPrintable(assimp.errore));
        QCOMPARE(assimp.meshes, 2);
        // Two boxes of six rectangular faces, two triangles each: 2 x 12.
        QCOMPARE(assimp.triangoli, 24);
        // assimp turns z up into y up: (x, z, -y).
        const QVector<double> lo{assimp.minimo.x(), assimp.minimo.y(), assimp.minimo.z()};
        const QVector<double> hi{assimp.massimo.x(), assimp.massimo.y(), assimp.massimo.z()};
        // The limits enclose both bodies. x runs from the wall's 0 to the cube's 7, and up to the
        // wall's height of 3. The last axis is -y: the wall takes it from -0.15 to 0.15 and the
        // cube from 0 to 1, hence -0.15 and 1.
        QVERIFY2(ifcVicini(lo, {0, 0, -0.15}, 1e-5) && ifcVicini(hi, {7, 3, 1}, 1e-5),
                 qPrintable(ifcScrivi(lo) + ifcScrivi(hi)));
        return;
    }
    const QJsonObject esito = controllaIfcpp(path);
    QVERIFY2(erroriIfcpp(esito).isEmpty(), qPrintable(erroriIfcpp(esito).join(QLatin1Char('\n'))));
    QCOMPARE(esito.value(QStringLiteral("schema")).toString(), QStringLiteral("IFC4"));
    const QJsonObject wall = prodottoIfcpp(esito, QStringLiteral("wall_0"));
    const QJsonObject cube = prodottoIfcpp(esito, QStringLiteral("mesh_0"));
    QCOMPARE(wall.value(QStringLiteral("class")).toString(), QStringLiteral("IfcWall"));
    // The id as IFC++ reads it must match the one our own reader finds, so both are looking at the
    // same wall.
    QCOMPARE(wall.value(QStringLiteral("globalid")).toString(), ifcTesto(letto.di("IFCWALL").value(0), "globalid"));
    // Twelve is the least for a box. A reader may split the extruded body more finely, so the wall
    // has a lower limit, while the cube, whose six faces are given one by one, must have exactly
    // twelve.
    QVERIFY(wall.value(QStringLiteral("triangles")).toInt() >= 12);
    QVERIFY2(ifcVicini(vettore(wall.value(QStringLiteral("min"))), {0, -0.15, 0}, 1e-6) &&
                 ifcVicini(vettore(wall.value(QStringLiteral("max"))), {4, 0.15, 3}, 1e-6),
             qPrintable(QJsonDocument(wall).toJson()));
    QCOMPARE(cube.value(QStringLiteral("triangles")).toInt(), 12);
    QVERIFY2(ifcVicini(vettore(cube.value(QStringLiteral("min"))), {6, -1, 1}, 1e-6) &&
                 ifcVicini(vettore(cube.value(QStringLiteral("max"))), {7, 0, 2}, 1e-6),
             qPrintable(QJsonDocument(cube).toJson()));
}

// Takes two steps: it first shows that the entity types used are declared alike in both schemas,
// then changes the schema name in the header and lets IFC++ read the copy as IFC4.
void TestExportIfc::ifc4x3ReadAsIfc4()
{
    const QString path = modelloCompleto(3, QStringLiteral("completo3"));
    QVERIFY(!path.isEmpty());
    IfcLetto letto(path);
    QVERIFY2(letto.ok, qPrintable(letto.errore));
    // Every entity written has the same attributes in both schemas, so
    // the file means the same read as IFC4.
    const IfcSchema* ifc4 = IfcSchema::forId(2);
    const IfcSchema* ifc4x3 = IfcSchema::forId(3);
    const OdDAI::ModelPtr model = letto.file->getModel();
    QSet<QByteArray> types;
    for (size_t i = 0; i < model->instanceCount(); ++i)
        types.insert(model->instanceAt(i)->typeName());
    for (const QByteArray& type : qAsConst(types)) {
        const IfcSchema::Entity* a = ifc4->entity(type);
        const IfcSchema::Entity* b = ifc4x3->entity(type);
        // Both pointers are used right below, so a type unknown to one of the schemas has to stop
        // the test here, naming the type.
        QVERIFY2(a && b, type.constData());
        // Attributes in an IFC file are told apart by their position, so number and order must
        // agree, not just the names. This check also keeps the index k within both lists.
        QCOMPARE(a->attributes.size(), b->attributes.size());
        for (size_t k = 0; k < a->attributes.size(); ++k) {
            QCOMPARE(a->attributes[k].name, b->attributes[k].name);
            QCOMPARE(a->attributes[k].optional, b->attributes[k].optional);
        }
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    // replace() does nothing if the text is not found. Without this check the copy could go to
    // IFC++ under its old schema name.
    QVERIFY(bytes.contains("FILE_SCHEMA(('IFC4X3_ADD2'));"));
    bytes.replace("FILE_SCHEMA(('IFC4X3_ADD2'));", "FILE_SCHEMA(('IFC4'));");
    const QString comeIfc4 = percorso(QStringLiteral("come4.ifc"));
    QFile out(comeIfc4);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    // Closed before the check so that the bytes still in the buffer are on disk when the file is
    // read.
    out.close();
    const QJsonObject esito = controllaIfcpp(comeIfc4);
    QVERIFY2(erroriIfcpp(esito).isEmpty(), qPrintable(erroriIfcpp(esito).join(QLatin1Char('\n'))));
    QCOMPARE(prodottoIfcpp(esito, QStringLiteral("mesh_0")).value(QStringLiteral("triangles")).toInt(), 12);
}

VELTOCAD_TEST_MAIN(TestExportIfc)
#include "tst_exportifc.moc"
