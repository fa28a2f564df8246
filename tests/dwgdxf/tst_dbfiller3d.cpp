// The 3D model in the drawing database: faces as 3D faces or closed 3D
// polylines, their heights and colours, one layer per floor shown in 3D,
// grid and triangle meshes (split when 16-bit face numbers would not reach),
// what is left out, and the files as our reader and an independent one see
// them.
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/myformatter.h"
#include "document/documento.h"
#include "dwgdxf/contestoconversione.h"
#include "dwgdxf/costruttorefacce3d.h"
#include "dwgdxf/dbfiller.h"
#include "dwgdxf/exprotocolextension.h"
#include "dwgdxf/oddbentity_dumper.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "geometry3d/cspliface.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/dwgkit/odrxclass.h"
#include "platform/dwgkit/odwrfilebuf.h"
#include "styles/ctipomateriale.h"

#include "ezdxflettura.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmesh.h"
#include "testrect.h"
#include "testwall.h"
#include "riaperturaverificata.h"

namespace {
// Opens the object and casts it in one step. The result is null when the object is of another
// class, and letto() relies on that to tell face records from vertices. The pointer is borrowed,
// so no caller here deletes it.
template <class T>
T* apri(OdDbObjectId id)
{
    return T::cast(id.openObject());
}

OdDbBlockTableRecord* modello(OdDbDatabase* db)
{
    return apri<OdDbBlockTableRecord>(db->getModelSpaceId());
}

// Keeps the order of the model space. Tests that take value(0) or pair entities by index after a
// round trip depend on this.
template <class T>
QList<T*> di(OdDbDatabase* db)
{
    QList<T*> out;
    for (const OdDbObjectId& id : modello(db)->entities()) {
        if (auto* e = T::cast(id.openObject()))
            out << e;
    }
    return out;
}

// The exact class names, each listed once and sorted, so a comparison with a one-name list also
// proves that no entity of another class was written.
QStringList classi(OdDbDatabase* db)
{
    QStringList out;
    for (const OdDbObjectId& id : modello(db)->entities())
        out << apri<OdDbEntity>(id)->isA()->name();
    out.removeDuplicates();
    out.sort();
    return out;
}

// Layer "0" is skipped because it belongs to the database and not to a floor. The rest keep the
// table's order, which nomiLayer() compares as it stands.
QStringList layers(OdDbDatabase* db)
{
    QStringList out;
    const auto* table = apri<OdDbSymbolTable>(db->getLayerTableId());
    for (const OdDbObjectId& id : table->records()) {
        const QString name = apri<OdDbSymbolTableRecord>(id)->getName().toQString();
        if (name != QLatin1String("0"))
            out << name;
    }
    return out;
}

OdGePoint3d vertice(const OdDbFace* f, int i)
{
    OdGePoint3d p;
    f->getVertexAt(i, p);
    return p;
}

// Compares each coordinate on its own with a strict limit, so a difference of exactly eps already
// counts as different.
bool vicino(const OdGePoint3d& a, const OdGePoint3d& b, double eps = 1e-9)
{
    return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.z - b.z) < eps;
}

QString testo(const OdGePoint3d& p)
{
    return QStringLiteral("(%1, %2, %3)").arg(p.x, 0, 'g', 12).arg(p.y, 0, 'g', 12).arg(p.z, 0, 'g', 12);
}

// The area of a planar polygon in space (Newell).
double area(const QVector<OdGePoint3d>& p)
{
    // Each sum is twice the polygon's area projected on one coordinate plane. For a 100 x 100
    // square at height 0, nx and ny stay 0 and nz reaches 20000, which gives 10000. The root drops
    // the sign, so the direction in which the corners run doesn't matter.
    double nx = 0, ny = 0, nz = 0;
    for (int i = 0; i < p.size(); ++i) {
        const OdGePoint3d& a = p.at(i);
        // The modulo joins the last point to the first, so the points must not repeat the first
        // one to close the outline.
        const OdGePoint3d& b = p.at((i + 1) % p.size());
        nx += (a.y - b.y) * (a.z + b.z);
        ny += (a.z - b.z) * (a.x + b.x);
        nz += (a.x - b.x) * (a.y + b.y);
    }
    return std::sqrt(nx * nx + ny * ny + nz * nz) / 2;
}

QVector<OdGePoint3d> puntiPolilinea(const OdDb3dPolyline* p)
{
    QVector<OdGePoint3d> out;
    for (const OdDbObjectId& id : p->vertexIterator())
        out << apri<OdDbVertex>(id)->position();
    return out;
}

QVector<OdGePoint3d> puntiFaccia(const OdDbFace* f)
{
    QVector<OdGePoint3d> out;
    for (int i = 0; i < 4; ++i)
        out << vertice(f, i);
    // A triangle repeats its third corner.
    if (vicino(out[3], out[2]))
        out.removeLast();
    return out;
}

// The vertices and face records of a polyface, in file order.
struct Polyface
{
    QVector<OdGePoint3d> vertici;
    // Vertex numbers as stored in the file: they count from 1 within their own polyface, and a
    // triangle has 0 in the fourth place.
    QVector<std::array<int, 4>> facce;
};

// The iterator returns vertices and face records in one sequence. Whatever doesn't cast to a face
// record is taken as a vertex, so the two lists keep their own order but lose how they were
// interleaved.
Polyface letto(const OdDbPolyFaceMesh* pf)
{
    Polyface out;
    for (const OdDbObjectId& id : pf->vertexIterator()) {
        if (auto* r = apri<OdDbFaceRecord>(id))
            out.facce << std::array<int, 4>{r->getVertexAt(0), r->getVertexAt(1), r->getVertexAt(2), r->getVertexAt(3)};
        else
            out.vertici << apri<OdDbVertex>(id)->position();
    }
    return out;
}

// Coordinates are rounded to a millionth, so the same point reached by two calculations gives the
// same text and can be looked up in a set.
QString chiave(const OdGePoint3d& p)
{
    return QStringLiteral("%1 %2 %3").arg(std::round(p.x * 1e6)).arg(std::round(p.y * 1e6)).arg(std::round(p.z * 1e6));
}

// The face has one base height plus one offset per point, so quote needs as many entries as punti.
// Without a material the face takes the default grey that colori() checks.
Faccia3D faccia(const QVector<QPointF>& punti, double quota, const QVector<double>& quote,
                CTipoMateriale* mat = nullptr)
{
    Faccia3D f;
    f.punti = punti;
    f.base = quota;
    f.quote = quote;
    f.mat = mat;
    return f;
}
} // namespace

// QtTest calls init() and cleanup() around each test function and again for each data row, so
// every row starts with an empty database, a fresh floor and a unit factor of 1. Tests change the
// shared document freely and leave the restoring to cleanup().
class TestDbFiller3D : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void facceDelMuro_data();
    void facceDelMuro();
    void triangoloEQuadrilatero_data();
    void triangoloEQuadrilatero();
    void quote_data();
    void quote();
    void quoteDelParallelepipedo();
    void nomiLayer_data();
    void nomiLayer();
    void grigliaMesh();
    void meshTriangoli();
    void meshOltre16Bit();
    void triangoloFuoriMesh();
    void colori();
    void filtro_data();
    void filtro();
    void fileLetti_data();
    void fileLetti();
    void facceImportateDiNuovo();
    void solaioDiUnPunto_data();
    void solaioDiUnPunto();

private:
    Documento* doc() { return m_fixture.document(); }
    CTipoMurRec* muroConFinestra(CTipoLucRec* floor, int forma = CTipoAperturaRec::kPFnormale);
    CTipoRetRec* parallelepipedo(QGraphicsItem* parent);
    QString scrivi(OdDbDatabase* db, const QString& name, OdDb::DwgVersion version = OdDb::vAC32);
    void esporta(bool facce);
    // A filler writing on the layer "Piano".
    DbFiller conLayer();

    FloorFixture m_fixture;
    // Converters are given a pointer to this context, so it is a member and not a local: it has to
    // outlive the calls that use it.
    ContestoConversione m_contesto;
    CTipoLucRec* m_floor = nullptr;
    ExHostAppServices m_services;
    OdDbDatabasePtr m_db;
    // One folder serves the whole run. Rows of the same test write to the same file name, so a
    // file must be read before the next row replaces it.
    QTemporaryDir m_dir;
    double m_fattore = 1;
    // Document settings as they were before the test, kept here so that cleanup() can put them
    // back even when a check has ended the test early.
    QHash<CTipoLucRec*, bool> m_vis3D;
    bool m_soloAttivo = false;
};

void TestDbFiller3D::init()
{
    // Only the test's floors are shown in 3D.
    for (CTipoLucRec* floor : doc()->mainHdl) {
        m_vis3D.insert(floor, floor->getLcVis3D());
        floor->setLcVis3D(false);
    }
    m_soloAttivo = doc()->gPOF.visSoloPnAtt3D;
    doc()->gPOF.visSoloPnAtt3D = false;
    // The floor is created after the loop above, so it is neither hidden by it nor recorded in
    // m_vis3D, and it has to be switched on by hand.
    m_floor = m_fixture.begin();
    m_floor->setLcVis3D(true);
    m_floor->setNomeLuc(QStringLiteral("Piano"));
    m_fattore = doc()->FormatLunghezza()->fattoreConversione();
    // With factor 1 the file's coordinates equal the drawing's, so most tests can compare plain
    // numbers. Tests about units set their own factor afterwards.
    doc()->FormatLunghezza()->setFattoreConversione(1);
    m_db = m_services.createDatabase(true, OdDb::kEnglish);
}

void TestDbFiller3D::cleanup()
{
    // The database is released first, then the floors of the test go, and only then do the
    // document's own floors get their visibility back.
    m_db = OdDbDatabasePtr();
    doc()->FormatLunghezza()->setFattoreConversione(m_fattore);
    m_fixture.end();
    for (auto it = m_vis3D.begin(); it != m_vis3D.end(); ++it)
        it.key()->setLcVis3D(it.value());
    m_vis3D.clear();
    doc()->gPOF.visSoloPnAtt3D = m_soloAttivo;
}

// A wall 400 long and 300 high with one window. The sill is at 85 and the opening is 145 high, so
// it ends at 230, well inside the wall. The opening is created with the wall as its parent.
CTipoMurRec* TestDbFiller3D::muroConFinestra(CTipoLucRec* floor, int forma)
{
    CTipoMurRec* wall = addTestWall(floor, doc(), QLineF(100, 50, 500, 50), 15);
    wall->setAltezP(300, 300);
    wall->setQuotaP(0, 0);
    auto* o = new CTipoAperturaRec(150, 120, doc()->defaultOpening(), doc(), wall);
    o->setDist_abs_extr_1(150);
    o->setDavSoglia(85);
    o->setAltezza(145);
    o->setTipoPF(CTipoAperturaRec::kPFnoMazzette);
    o->setFormaPF(forma);
    o->setTipoVisibilita(0);
    // This comes last so that the wall takes in the opening with its final sill, height and shape.
    wall->updateOpening();
    return wall;
}

// A box on base 30 with height 80, so it spans 30 to 110 above its floor. It is created on the
// floor and then moved under the given parent, which may be the floor itself or an object. Its
// position is refreshed after the move.
CTipoRetRec* TestDbFiller3D::parallelepipedo(QGraphicsItem* parent)
{
    CTipoRetRec* r = addTestRectangle(m_floor, doc(), QRectF(0, 0, 100, 60));
    r->setParentItem(parent);
    r->aggiornaPos();
    r->setTipo3D(prisma);
    r->setQuota(30);
    r->setAltezza(80);
    return r;
}

// Returns the path for the readers. The buffer is a local, so it is already destroyed when the
// caller opens the file. The default version is the one the tests label ACAD2018.
QString TestDbFiller3D::scrivi(OdDbDatabase* db, const QString& name, OdDb::DwgVersion version)
{
    const QString path = m_dir.filePath(name);
    OdWrFileBuf buf;
    buf.open(OdString(path));
    odDbSetDWGCODEPAGE(*db, CP_ANSI_1252);
    db->writeFile(&buf, OdDb::kDxf, version, true, 16);
    return path;
}

// Tests that call the single save methods skip fillDatabase3D(), which otherwise provides the
// layer for each floor. Here the layer is created and set by hand so that the entities have one to
// go on.
DbFiller TestDbFiller3D::conLayer()
{
    DbFiller filler;
    filler.m_exportLayerId = DbFiller::addLayer(m_db.get(), OdString("Piano"), 7, OdString("CONTINUOUS"));
    return filler;
}

// True writes surfaces as 3D faces, false as closed 3D polylines. Meshes are not affected: they
// come out as polygon or polyface meshes either way.
void TestDbFiller3D::esporta(bool facce)
{
    DbFiller filler;
    filler.setSplitter(facce);
    filler.fillDatabase3D(m_db.get(), doc(), QStringLiteral("modello.dxf"));
}

void TestDbFiller3D::facceDelMuro_data()
{
    QTest::addColumn<bool>("facce");
    QTest::addColumn<int>("forma");
    QTest::newRow("Facce") << true << int(CTipoAperturaRec::kPFnormale);
    QTest::newRow("Poligoni 3D") << false << int(CTipoAperturaRec::kPFnormale);
    QTest::newRow("Facce, arco") << true << int(CTipoAperturaRec::kPFarcoSemicircolare);
    QTest::newRow("Poligoni 3D, arco") << false << int(CTipoAperturaRec::kPFarcoSemicircolare);
}

// Compares total areas, because a polygon may be cut into several triangles and quadrilaterals.
// The sum stays the same however it is cut, while a lost, doubled or overlapping piece changes it.
void TestDbFiller3D::facceDelMuro()
{
    QFETCH(bool, facce);
    QFETCH(int, forma);
    CTipoMurRec* wall = muroConFinestra(m_floor, forma);
    esporta(facce);

    // The surface the wall and its window show, from the plain polygons.
    CSpliFace builder(0, false);
    const QVector<tipoPolyRec> poligoni = builder.splitWallToFace(wall, false);
    // A plain wall is a box with six sides, so more than six polygons shows that the window really
    // took part.
    QVERIFY(poligoni.size() > 6);
    double attesa = 0;
    QList<int> lati;
    for (const tipoPolyRec& f : poligoni) {
        QVector<OdGePoint3d> p;
        // Mirrors y as the export does and adds each point's own offset to the base height, with
        // value() giving 0 where an offset is absent. The floor's level is left out, since moving
        // a polygon doesn't change its area.
        for (int i = 0; i < f.polygon().size(); ++i)
            p << OdGePoint3d(f.polygon().at(i).x(), -f.polygon().at(i).y(), f.quota() + f.qtVert.value(i));
        attesa += area(p);
        lati << f.polygon().size();
    }

    double scritta = 0;
    if (facce) {
        QCOMPARE(classi(m_db.get()), QStringList{QStringLiteral("OdDbFace")});
        for (OdDbFace* f : di<OdDbFace>(m_db.get())) {
            const QVector<OdGePoint3d> p = puntiFaccia(f);
            QVERIFY(p.size() == 3 || p.size() == 4);
            scritta += area(p);
        }
    } else {
        QCOMPARE(classi(m_db.get()), QStringList{QStringLiteral("OdDb3dPolyline")});
        QList<int> scritti;
        for (OdDb3dPolyline* p : di<OdDb3dPolyline>(m_db.get())) {
            QVERIFY(p->isClosed());
            scritti << int(p->vertexIterator().size());
            scritta += area(puntiPolilinea(p));
        }
        // Both lists are sorted because only the set of point counts matters, not the order in
        // which the polygons were written.
        std::sort(lati.begin(), lati.end());
        std::sort(scritti.begin(), scritti.end());
        // One polyline per face, each with the face's points.
        QCOMPARE(scritti, lati);
        // The arch's faces follow its curve.
        if (forma != CTipoAperturaRec::kPFnormale)
            QVERIFY(scritti.last() > 4);
    }
    // The tolerance is one millionth of the expected area, so it suits large and small surfaces
    // alike.
    QVERIFY2(std::abs(scritta - attesa) < 1e-6 * attesa, qPrintable(QStringLiteral("%1 %2").arg(scritta).arg(attesa)));
}

void TestDbFiller3D::triangoloEQuadrilatero_data()
{
    QTest::addColumn<QVector<QPointF>>("punti");
    QTest::addColumn<int>("invisibili"); // DXF group 70 as ezdxf reads it
    // The value is a bit mask with one bit per edge: 8 is the fourth bit, so only the fourth edge
    // is hidden. A quadrilateral hides none and gives 0.
    QTest::newRow("triangolo") << QVector<QPointF>{{0, 0}, {100, 0}, {100, 100}} << 8;
    QTest::newRow("quadrilatero") << QVector<QPointF>{{0, 0}, {100, 0}, {100, 100}, {0, 100}} << 0;
}

// Checks the face twice, first in memory and then in the written file through ezdxf, so an error
// in the writer can't hide behind a correct object.
void TestDbFiller3D::triangoloEQuadrilatero()
{
    QFETCH(QVector<QPointF>, punti);
    QFETCH(int, invisibili);
    DbFiller filler = conLayer();
    filler.save3Dface(faccia(punti, 0, QVector<double>(punti.size(), 10)), m_floor, doc(), m_db.get());
    const QList<OdDbFace*> f = di<OdDbFace>(m_db.get());
    QCOMPARE(f.size(), 1);
    for (int i = 0; i < punti.size(); ++i)
        QVERIFY(vicino(vertice(f[0], i), OdGePoint3d(punti[i].x(), -punti[i].y(), 10)));
    if (punti.size() == 3)
        QVERIFY(vicino(vertice(f[0], 3), vertice(f[0], 2)));
    for (int i = 0; i < 3; ++i)
        QVERIFY(f[0]->isEdgeVisibleAt(i));
    // Only this edge depends on the shape: it is hidden for a triangle and visible for a
    // quadrilateral. The first three are visible in both cases.
    QCOMPARE(f[0]->isEdgeVisibleAt(3), invisibili == 0);
    QCOMPARE(f[0]->layer().toQString(), QStringLiteral("Piano"));

    const EzdxfLettura lettura = leggiConEzdxf({scrivi(m_db.get(), QStringLiteral("faccia.dxf"))});
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    const QJsonObject file = lettura.files.at(0).toObject();
    QCOMPARE(file.value(QStringLiteral("errors")).toInt(), 0);
    const QJsonObject e = file.value(QStringLiteral("entities")).toArray().at(0).toObject();
    QCOMPARE(e.value(QStringLiteral("type")).toString(), QStringLiteral("3DFACE"));
    QCOMPARE(e.value(QStringLiteral("invisible")).toInt(), invisibili);
}

void TestDbFiller3D::quote_data()
{
    QTest::addColumn<bool>("facce");
    QTest::addColumn<double>("fattore");
    QTest::addColumn<double>("z");
    // The floor is at 300 and the face's base at 20, with no offsets. So z is 320 times the
    // factor: 3.2 with 0.01, 320 with 1 and 3200 with 10.
    QTest::newRow("Facce in metri") << true << 0.01 << 3.2;
    QTest::newRow("Poligoni in metri") << false << 0.01 << 3.2;
    QTest::newRow("Facce in centimetri") << true << 1.0 << 320.0;
    QTest::newRow("Poligoni in millimetri") << false << 10.0 << 3200.0;
}

// The two writers get the floor's level in different ways, save3Dface() from the floor and
// DXFSalvaPoly3D() as a number. Both must add it before the unit factor is applied, otherwise z
// comes out wrong in metres and millimetres.
void TestDbFiller3D::quote()
{
    QFETCH(bool, facce);
    QFETCH(double, fattore);
    QFETCH(double, z);
    doc()->FormatLunghezza()->setFattoreConversione(fattore);
    m_floor->setQuotaLuc(300);
    const QVector<QPointF> punti{{100, 50}, {200, 50}, {200, 150}};
    DbFiller filler = conLayer();
    const Faccia3D f = faccia(punti, 20, {0, 0, 0});
    QVector<OdGePoint3d> scritti;
    if (facce) {
        filler.save3Dface(f, m_floor, doc(), m_db.get());
        scritti = puntiFaccia(di<OdDbFace>(m_db.get()).value(0));
    } else {
        filler.DXFSalvaPoly3D(f, m_db.get(), doc(), m_floor->getQuotaLuc());
        scritti = puntiPolilinea(di<OdDb3dPolyline>(m_db.get()).value(0));
    }
    QCOMPARE(scritti.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const OdGePoint3d atteso(punti[i].x() * fattore, -punti[i].y() * fattore, z);
        // The tolerance grows with the factor, because larger numbers carry larger rounding
        // errors: 1e-8 for factor 10, and still 1e-9 for factors up to 1.
        QVERIFY2(vicino(scritti[i], atteso, 1e-9 * std::max(1.0, fattore)),
                 qPrintable(testo(scritti[i]) + QLatin1Char(' ') + testo(atteso)));
    }
}

void TestDbFiller3D::quoteDelParallelepipedo()
{
    // The whole walk: floor level, the box's base and its height.
    doc()->FormatLunghezza()->setFattoreConversione(0.01);
    m_floor->setQuotaLuc(300);
    parallelepipedo(m_floor);
    esporta(true);
    // The starting values lie outside any real height, so the first corner replaces both.
    double basso = 1e99, alto = -1e99;
    const QList<OdDbFace*> f = di<OdDbFace>(m_db.get());
    QVERIFY(f.size() >= 6);
    for (OdDbFace* face : f) {
        for (const OdGePoint3d& p : puntiFaccia(face)) {
            basso = std::min(basso, p.z);
            alto = std::max(alto, p.z);
        }
    }
    // The bottom is (300 + 30) x 0.01 = 3.3 and the top (300 + 110) x 0.01 = 4.1. Looking at the
    // extremes leaves the test independent of how many faces the box is split into.
    QVERIFY2(std::abs(basso - 3.3) < 1e-9 && std::abs(alto - 4.1) < 1e-9,
             qPrintable(QStringLiteral("%1 %2").arg(basso).arg(alto)));
}

// The rows fix the naming rules: a repeated name gets "_1", a floor hidden in 3D gets no layer at
// all, a character such as "+" becomes "_", and an empty name becomes "layer". The last row shows
// that the repeat rule also applies to that substitute name.
void TestDbFiller3D::nomiLayer_data()
{
    QTest::addColumn<QStringList>("nomi");
    QTest::addColumn<QList<bool>>("visibili");
    QTest::addColumn<QStringList>("layer");
    QTest::newRow("stesso nome") << QStringList{"Piano", "Piano"} << QList<bool>{true, true}
                                 << QStringList{"Piano", "Piano_1"};
    QTest::newRow("non in 3D") << QStringList{"Terra", "Primo", "Secondo"} << QList<bool>{true, false, true}
                               << QStringList{"Terra", "Secondo"};
    QTest::newRow("caratteri e vuoto") << QStringList{"++", ""} << QList<bool>{true, true}
                                       << QStringList{"__", "layer"};
    QTest::newRow("due vuoti") << QStringList{"", ""} << QList<bool>{true, true}
                               << QStringList{"layer", "layer_1"};
}

void TestDbFiller3D::nomiLayer()
{
    QFETCH(QStringList, nomi);
    QFETCH(QList<bool>, visibili);
    QFETCH(QStringList, layer);
    QList<CTipoLucRec*> piani{m_floor};
    // Floors are added until there is one for each name, starting from the one made in init().
    // Each gets its own box below, so a missing layer can't be explained by an empty floor.
    while (piani.size() < nomi.size())
        piani << m_fixture.addFloor();
    for (int i = 0; i < piani.size(); ++i) {
        piani[i]->setNomeLuc(nomi[i]);
        piani[i]->setLcVis3D(visibili[i]);
        CTipoRetRec* r = addTestRectangle(piani[i], doc(), QRectF(0, 0, 100, 60));
        r->setTipo3D(prisma);
        r->setAltezza(80);
    }
    esporta(true);
    QCOMPARE(layers(m_db.get()), layer);
    // Every floor shown writes its box on its own layer, the others nothing.
    QHash<QString, int> perLayer;
    for (OdDbFace* f : di<OdDbFace>(m_db.get()))
        ++perLayer[f->layer().toQString()];
    // Equal counts mean that no face sits on an unexpected layer. Together with the loop below,
    // which wants at least a box's six faces on each expected layer, this covers hidden floors
    // too.
    QCOMPARE(perLayer.size(), layer.size());
    for (const QString& l : layer)
        QVERIFY2(perLayer.value(l) >= 6, qPrintable(l));
}

void TestDbFiller3D::grigliaMesh()
{
    CTipoMeshRec* mesh = addTestMesh(m_floor, doc(), kGridMesh);
    // The list holds plain pointers, so the rows must be deleted before clear(), which would only
    // forget them.
    qDeleteAll(mesh->m_rigaGrid);
    mesh->m_rigaGrid.clear();
    for (int i = 0; i < 5; ++i) {
        auto* row = new RigaGridQObject;
        for (int j = 0; j < 7; ++j) {
            row->poly.append(QPointF(100 * j, 50 * i));
            // The height encodes the place in the grid: row 2, point 3 gets 23. No two points
            // share a height, so swapped rows and columns would show up.
            row->zgrid.append(10 * i + j);
        }
        mesh->m_rigaGrid.append(row);
    }
    m_floor->setQuotaLuc(300);
    doc()->FormatLunghezza()->setFattoreConversione(0.01);
    esporta(false);
    const QList<OdDbPolygonMesh*> m = di<OdDbPolygonMesh>(m_db.get());
    QCOMPARE(m.size(), 1);
    QCOMPARE(classi(m_db.get()).size(), 1);
    // M counts the rows and N the points in a row. The sizes 5 and 7 differ on purpose of the
    // check: an exchange of the two would fail here.
    QCOMPARE(m[0]->mSize(), 5);
    QCOMPARE(m[0]->nSize(), 7);
    QCOMPARE(int(m[0]->vertexIterator().size()), 35);
    // Row 2, point 3: (300, 100) in the mesh at (30, 40), height 23 above
    // the mesh's 20 and the floor's 300.
    const OdGePoint3d p = apri<OdDbVertex>(m[0]->vertexIterator().at(2 * 7 + 3))->position();
    QVERIFY2(vicino(p, OdGePoint3d(3.3, -1.4, 3.43)), qPrintable(testo(p)));

    const EzdxfLettura lettura = leggiConEzdxf({scrivi(m_db.get(), QStringLiteral("griglia.dxf"))});
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    const QJsonObject file = lettura.files.at(0).toObject();
    QCOMPARE(file.value(QStringLiteral("errors")).toInt(), 0);
    const QJsonObject e = file.value(QStringLiteral("entities")).toArray().at(0).toObject();
    QCOMPARE(e.value(QStringLiteral("mode")).toString(), QStringLiteral("AcDbPolygonMesh"));
    QCOMPARE(e.value(QStringLiteral("m")).toInt(), 5);
    QCOMPARE(e.value(QStringLiteral("n")).toInt(), 7);
}

void TestDbFiller3D::meshTriangoli()
{
    CTipoMeshRec* mesh = addTestMesh(m_floor, doc(), kTriMesh);
    qDeleteAll(mesh->triMesh);
    mesh->triMesh.clear();
    mesh->vertici = {{0, 0}, {100, 0}, {100, 80}, {0, 80}};
    mesh->ztry = {0, 10, 20, 30};
    // Two triangles share the diagonal from 0 to 2. The file must hold four vertices and not six,
    // so shared corners are written once.
    addTriangles(mesh, {{0, 1, 2}, {0, 2, 3}});
    esporta(true);
    const QList<OdDbPolyFaceMesh*> m = di<OdDbPolyFaceMesh>(m_db.get());
    QCOMPARE(m.size(), 1);
    QCOMPARE(classi(m_db.get()).size(), 1);
    const Polyface pf = letto(m[0]);
    QCOMPARE(pf.vertici.size(), 4);
    // Vertex 2 is (100, 80) with height 20. The mesh stands at (30, 40) on height 20, which gives
    // x 130, y -(80 + 40) = -120 and z 40.
    QVERIFY2(vicino(pf.vertici[2], OdGePoint3d(130, -120, 40)), qPrintable(testo(pf.vertici[2])));
    QCOMPARE(pf.facce.size(), 2);
    // Indices count from 0 in the mesh and from 1 in the file, so {0, 1, 2} becomes 1, 2, 3 with 0
    // marking the unused fourth corner.
    QCOMPARE(pf.facce[0], (std::array<int, 4>{1, 2, 3, 0}));
    QCOMPARE(pf.facce[1], (std::array<int, 4>{1, 3, 4, 0}));
}

// The mesh has 40000 vertices, more than the 32767 a signed 16-bit face number can reach, so it
// has to be written as several polyfaces. The test then checks that together they hold exactly the
// original triangles.
void TestDbFiller3D::meshOltre16Bit()
{
    // 200 x 200 vertices joined in 2 x 199 x 199 triangles.
    const int lato = 200;
    CTipoMeshRec* mesh = addTestMesh(m_floor, doc(), kTriMesh);
    qDeleteAll(mesh->triMesh);
    mesh->triMesh.clear();
    mesh->vertici.clear();
    mesh->ztry.clear();
    for (int i = 0; i < lato; ++i) {
        for (int j = 0; j < lato; ++j) {
            mesh->vertici << QPointF(10 * j, 10 * i);
            mesh->ztry << (i * 7 + j * 3) % 50;
        }
    }
    QSet<QString> attesi;
    // Works out where a vertex must land in the file, independently of the exporter: the mesh's
    // offset of 30, 40 and 20 is added and y is mirrored.
    const auto punto = [&](int k) {
        return OdGePoint3d(mesh->vertici[k].x() + 30, -(mesh->vertici[k].y() + 40), mesh->ztry[k] + 20);
    };
    for (int i = 0; i + 1 < lato; ++i) {
        for (int j = 0; j + 1 < lato; ++j) {
            // The four corners of one grid cell. The first cell has a = 0, b = 1, c = 200 and d =
            // 201, and is cut along a-d into (0, 1, 201) and (0, 201, 200).
            const int a = i * lato + j, b = a + 1, c = a + lato, d = c + 1;
            for (const std::array<int, 3>& t : {std::array<int, 3>{a, b, d}, std::array<int, 3>{a, d, c}}) {
                auto* tri = new TipoTryMesh(mesh);
                std::copy(t.begin(), t.end(), tri->pointIndices);
                mesh->triMesh << tri;
                // Triangles are identified by coordinates, because each polyface numbers its
                // vertices afresh and the original indices are gone. The corners keep their order,
                // so a reversed or rotated triangle also counts as different.
                attesi << chiave(punto(t[0])) + QLatin1Char('|') + chiave(punto(t[1])) + QLatin1Char('|')
                              + chiave(punto(t[2]));
            }
        }
    }
    QCOMPARE(mesh->vertici.size(), 40000);
    esporta(true);

    const QList<OdDbPolyFaceMesh*> m = di<OdDbPolyFaceMesh>(m_db.get());
    QVERIFY(m.size() >= 2);
    QSet<QString> scritti;
    int facce = 0;
    for (OdDbPolyFaceMesh* p : m) {
        const Polyface pf = letto(p);
        QVERIFY(pf.vertici.size() <= 32767);
        for (const std::array<int, 4>& f : pf.facce) {
            QCOMPARE(f[3], 0);
            for (int c = 0; c < 3; ++c)
                QVERIFY(f[size_t(c)] >= 1 && f[size_t(c)] <= pf.vertici.size());
            scritti << chiave(pf.vertici[f[0] - 1]) + QLatin1Char('|') + chiave(pf.vertici[f[1] - 1])
                           + QLatin1Char('|') + chiave(pf.vertici[f[2] - 1]);
            ++facce;
        }
    }
    // The count is needed besides the set: a triangle written in two polyfaces would vanish in the
    // set but raise this number above 79202.
    QCOMPARE(facce, 2 * 199 * 199);
    QCOMPARE(scritti, attesi);

    const EzdxfLettura lettura = leggiConEzdxf({scrivi(m_db.get(), QStringLiteral("grande.dxf"))});
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    const QJsonObject file = lettura.files.at(0).toObject();
    QCOMPARE(file.value(QStringLiteral("errors")).toInt(), 0);
    int letti = 0;
    for (const QJsonValue& v : file.value(QStringLiteral("entities")).toArray()) {
        const QJsonObject e = v.toObject();
        QCOMPARE(e.value(QStringLiteral("mode")).toString(), QStringLiteral("AcDbPolyFaceMesh"));
        QVERIFY(e.value(QStringLiteral("vertices")).toArray().size() <= 32767);
        letti += e.value(QStringLiteral("faces")).toArray().size();
    }
    QCOMPARE(letti, 2 * 199 * 199);
}

void TestDbFiller3D::triangoloFuoriMesh()
{
    // A triangle naming a vertex the mesh lacks is left out. Damaged on
    // purpose: its reader refuses it.
    RiaperturaVerificata::esenta(doc());
    CTipoMeshRec* mesh = addTestMesh(m_floor, doc(), kTriMesh);
    qDeleteAll(mesh->triMesh);
    mesh->triMesh.clear();
    // The test mesh has five vertices, so 4 is the last valid index. The triangles naming 9 and -1
    // must go, while the first and the last stay.
    addTriangles(mesh, {{0, 1, 4}, {1, 2, 9}, {-1, 0, 1}, {2, 3, 4}});
    esporta(true);
    const Polyface pf = letto(di<OdDbPolyFaceMesh>(m_db.get()).value(0));
    QCOMPARE(pf.vertici.size(), 5);
    QCOMPARE(pf.facce.size(), 2);
    // The last triangle directly follows the first in the file, with its indices 2, 3, 4 written
    // as 3, 4, 5. Leaving out the two between them must not shift the vertex numbers.
    QCOMPARE(pf.facce[1], (std::array<int, 4>{3, 4, 5, 0}));
}

// Covers each kind of entity: 3D face, 3D polyline, polyface and polygon mesh. Those with the red
// material must carry its colour, those without must carry grey.
void TestDbFiller3D::colori()
{
    CTipoMateriale rosso;
    rosso.coloreMatRGB = QColor(200, 10, 10);
    DbFiller filler = conLayer();
    const QVector<QPointF> punti{{0, 0}, {100, 0}, {100, 100}};
    filler.save3Dface(faccia(punti, 0, {0, 0, 0}, &rosso), m_floor, doc(), m_db.get());
    filler.save3Dface(faccia(punti, 0, {0, 0, 0}), m_floor, doc(), m_db.get());
    filler.DXFSalvaPoly3D(faccia(punti, 0, {0, 0, 0}, &rosso), m_db.get(), doc(), 0);
    CTipoMeshRec* mesh = addTestMesh(m_floor, doc(), kTriMesh);
    mesh->setMateriale(&rosso);
    filler.SalvaTrimeshDXF3D(doc(), mesh, m_db.get());
    filler.SalvaGridmeshDXF3D(doc(), addTestMesh(m_floor, doc(), kGridMesh), m_db.get());

    const EzdxfLettura lettura = leggiConEzdxf({scrivi(m_db.get(), QStringLiteral("colori.dxf"))});
    // The material is a local of this function while the mesh outlives it. The link is cut before
    // the first check, because a failing check returns at once and would leave the mesh with a
    // dangling pointer.
    mesh->setMateriale(nullptr);
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    const QJsonObject file = lettura.files.at(0).toObject();
    QCOMPARE(file.value(QStringLiteral("errors")).toInt(), 0);
    const QJsonArray e = file.value(QStringLiteral("entities")).toArray();
    QCOMPARE(e.size(), 5);
    // A true colour packs red, green and blue into one number, eight bits each with red on top, so
    // (200, 10, 10) is 13109770 and the grey is 12632256.
    const int r = (200 << 16) | (10 << 8) | 10, grigio = (192 << 16) | (192 << 8) | 192;
    // Follows the order of the save calls above, since entities are read back in the order they
    // were written.
    const QList<int> attesi{r, grigio, r, r, grigio};
    for (int i = 0; i < e.size(); ++i)
        QCOMPARE(e.at(i).toObject().value(QStringLiteral("trueColor")).toInt(), attesi[i]);
}

// The name in the first column selects what filtro() builds. The rows cover visibility in 3D,
// nesting, deletion and elements that have no 3D form.
void TestDbFiller3D::filtro_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<bool>("scritto");
    QTest::newRow("oggetto nascosto in 3D") << QStringLiteral("nascosto") << false;
    QTest::newRow("oggetto visibile") << QStringLiteral("visibile") << true;
    QTest::newRow("oggetto in oggetto") << QStringLiteral("annidato") << true;
    QTest::newRow("segmento") << QStringLiteral("segmento") << false;
    QTest::newRow("testo") << QStringLiteral("testo") << false;
    QTest::newRow("poligono 2D") << QStringLiteral("poligono") << false;
    QTest::newRow("rettangolo 2D") << QStringLiteral("rettangolo") << false;
    QTest::newRow("parallelepipedo cancellato") << QStringLiteral("cancellato") << false;
}

void TestDbFiller3D::filtro()
{
    QFETCH(QString, caso);
    QFETCH(bool, scritto);
    if (caso == QLatin1String("nascosto") || caso == QLatin1String("visibile")) {
        auto* object = new CTipoObjRec(m_floor, doc());
        object->setVisible3D(caso == QLatin1String("visibile"));
        parallelepipedo(object);
    } else if (caso == QLatin1String("annidato")) {
        // A box two objects deep: the export must descend through nested objects and not stop at
        // the floor's direct children.
        auto* object = new CTipoObjRec(m_floor, doc());
        parallelepipedo(new CTipoObjRec(object, doc()));
    } else if (caso == QLatin1String("segmento")) {
        new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, doc());
    } else if (caso == QLatin1String("testo")) {
        auto* t = new CTipoTxtRec(m_floor, doc());
        t->setPlainText(QStringLiteral("Prova"));
    } else if (caso == QLatin1String("poligono")) {
        auto* p = new CTipoSolSpezRec(QPolygonF(QRectF(0, 0, 100, 60)), m_floor);
        p->setMyDocument(doc());
        // One height per point of the outline. A polygon made from a rectangle is closed and has
        // five points, so the size is taken from the polygon and not written as 4.
        p->mz = QVector<double>(p->polygon().size(), 0);
    } else if (caso == QLatin1String("rettangolo")) {
        addTestRectangle(m_floor, doc(), QRectF(0, 0, 100, 60));
    } else if (caso == QLatin1String("cancellato")) {
        parallelepipedo(m_floor)->setDeleted(true);
    }
    for (bool facce : {true, false}) {
        // Exporting adds to the database, so each pass needs a new one. Otherwise the second count
        // would include the entities of the first.
        m_db = m_services.createDatabase(true, OdDb::kEnglish);
        esporta(facce);
        const int n = int(modello(m_db.get())->entities().size());
        // A box gives at least six entities in either mode. What is filtered out must leave
        // nothing at all, not merely less.
        QVERIFY2(scritto ? n >= 6 : n == 0, qPrintable(QString::number(n)));
    }
}

void TestDbFiller3D::fileLetti_data()
{
    QTest::addColumn<bool>("facce");
    QTest::addColumn<int>("versione");
    QTest::newRow("Facce ACAD12") << true << int(OdDb::vAC09);
    QTest::newRow("Facce ACAD2018") << true << int(OdDb::vAC32);
    QTest::newRow("Poligoni 3D ACAD12") << false << int(OdDb::vAC09);
    QTest::newRow("Poligoni 3D ACAD2018") << false << int(OdDb::vAC32);
}

// Puts one element of each tested kind on the floor, including both meshes, and sends the result
// through both readers. The old and the new file version have to give the same entities.
void TestDbFiller3D::fileLetti()
{
    QFETCH(bool, facce);
    QFETCH(int, versione);
    doc()->FormatLunghezza()->setFattoreConversione(0.01);
    m_floor->setQuotaLuc(280);
    muroConFinestra(m_floor);
    auto* slab = new CTipoSolSpezRec(QPolygonF(QRectF(0, 100, 300, 200)), m_floor);
    slab->setMyDocument(doc());
    slab->setTipo3D(solaio);
    slab->mz = QVector<double>(slab->polygon().size(), 0);
    parallelepipedo(m_floor);
    auto* c = new CTipoEllisseRec(QRectF(-40, -40, 80, 80), m_floor);
    c->setMyDocument(doc());
    c->setRadius(40);
    c->setRadius2(40);
    c->setTipo3D(cilindro);
    c->setAltezza(100);
    // The ellipse is drawn around its own origin and then moved, so this point is the cylinder's
    // axis.
    c->setPos(600, 300);
    new CTipoScalaRec(m_floor, doc());
    addTestMesh(m_floor, doc(), kGridMesh);
    addTestMesh(m_floor, doc(), kTriMesh);
    esporta(facce);

    const QString path = scrivi(m_db.get(), QStringLiteral("modello.dxf"), OdDb::DwgVersion(versione));
    // Our reader: the same entities, the faces' corners to 1e-9.
    OdDbDatabasePtr riletto = m_services.readFile(OdString(path));
    QVERIFY(riletto);
    QCOMPARE(modello(riletto.get())->entities().size(), modello(m_db.get())->entities().size());
    QCOMPARE(classi(riletto.get()), classi(m_db.get()));
    const QList<OdDbFace*> prima = di<OdDbFace>(m_db.get()), dopo = di<OdDbFace>(riletto.get());
    QCOMPARE(dopo.size(), prima.size());
    // There are faces in one mode only. In polyline mode both lists are empty and the loop below
    // has nothing to compare, which this line makes explicit.
    QCOMPARE(prima.isEmpty(), !facce);
    for (int i = 0; i < prima.size(); ++i) {
        for (int k = 0; k < 4; ++k) {
            QVERIFY(vicino(vertice(prima[i], k), vertice(dopo[i], k)));
            QCOMPARE(dopo[i]->isEdgeVisibleAt(k), prima[i]->isEdgeVisibleAt(k));
        }
    }

    const EzdxfLettura lettura = leggiConEzdxf({path});
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    const QJsonObject file = lettura.files.at(0).toObject();
    QCOMPARE(file.value(QStringLiteral("errors")).toInt(), 0);
    QStringList tipi;
    for (const QJsonValue& v : file.value(QStringLiteral("entities")).toArray()) {
        const QJsonObject e = v.toObject();
        QCOMPARE(e.value(QStringLiteral("layer")).toString(), QStringLiteral("Piano"));
        // Type and mode are joined because the polyline and both kinds of mesh are all POLYLINE in
        // the file. A 3D face has no mode, hence the trailing space in "3DFACE " in the expected
        // list.
        tipi << e.value(QStringLiteral("type")).toString() + QLatin1Char(' ')
                    + e.value(QStringLiteral("mode")).toString();
    }
    tipi.removeDuplicates();
    tipi.sort();
    const QStringList attesi = facce ? QStringList{"3DFACE ", "POLYLINE AcDbPolyFaceMesh", "POLYLINE AcDbPolygonMesh"}
                                     : QStringList{"POLYLINE AcDb3dPolyline", "POLYLINE AcDbPolyFaceMesh",
                                                   "POLYLINE AcDbPolygonMesh"};
    QCOMPARE(tipi, attesi);
}

void TestDbFiller3D::solaioDiUnPunto_data()
{
    QTest::addColumn<bool>("facce");
    QTest::newRow("Facce") << true;
    QTest::newRow("Poligoni 3D") << false;
}

void TestDbFiller3D::solaioDiUnPunto()
{
    QFETCH(bool, facce);
    // A stray click with the slab tool: nothing of it is written.
    auto* slab = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{{120, 80}}), m_floor);
    slab->setMyDocument(doc());
    slab->setTipo3D(solaio);
    // A single height for the single point, so the slab is consistent in itself and only its lack
    // of an area can keep it out.
    slab->mz = QVector<double>{0};
    esporta(facce);
    QCOMPARE(int(modello(m_db.get())->entities().size()), 0);
}

// The "Facce" file read back in the same unit: each face a 3D polygon on
// its corners.
void TestDbFiller3D::facceImportateDiNuovo()
{
    m_floor->setQuotaLuc(280);
    muroConFinestra(m_floor, CTipoAperturaRec::kPFarcoSemicircolare);
    parallelepipedo(m_floor);
    esporta(true);
    const QString path = scrivi(m_db.get(), QStringLiteral("facce.dxf"));
    OdDbDatabasePtr riletto = m_services.readFile(OdString(path));
    QVERIFY(riletto);
    const QList<OdDbFace*> facce = di<OdDbFace>(riletto.get());
    QVERIFY(facce.size() > 10);

    // The converters have to be registered before convertitoreDi() can be asked for one, and they
    // are removed again at the end of the test.
    ExProtocolExtension registro;
    registro.initialize();
    // The file was written with factor 1, so reading it at scale 1 has to bring back the same
    // coordinates.
    m_contesto.scala = 1;
    m_contesto.azzeraContestoEreditato();
    CTipoLucRec* destinazione = m_fixture.addFloor();
    int confrontate = 0;
    for (OdDbFace* f : facce) {
        // The importer hands nothing back here, so the new polygon is found by comparing the
        // floor's children before and after the call.
        const QList<QGraphicsItem*> prima = destinazione->childItems();
        convertitoreDi(f)->contesto = &m_contesto;
        convertitoreDi(f)->dump(f, 0, destinazione);
        CTipoSolSpezRec* p = nullptr;
        for (QGraphicsItem* c : destinazione->childItems()) {
            if (!prima.contains(c))
                p = dynamic_cast<CTipoSolSpezRec*>(c);
        }
        QVERIFY2(p, qPrintable(testo(vertice(f, 0))));
        // Four points are expected for triangles too: the repeated third corner is imported as a
        // point of its own, which lets the loop compare all four corners alike.
        QCOMPARE(p->polygon().size(), 4);
        QCOMPARE(p->mz.size(), 4);
        for (int k = 0; k < 4; ++k) {
            // The polygon's points are in the item's own coordinates, so they are mapped to the
            // floor before the comparison. The heights in mz are compared directly, and they
            // include the level of 280 the faces were exported with.
            const QPointF q = p->mapToParent(p->polygon().at(k));
            // The export turns y over, the import turns it back.
            QVERIFY2(vicino(OdGePoint3d(q.x(), -q.y(), p->mz.at(k)), vertice(f, k)),
                     qPrintable(testo(vertice(f, k))));
        }
        ++confrontate;
    }
    // Shows that the loop reached each face in the file and wasn't left early.
    QCOMPARE(confrontate, facce.size());
    registro.uninitialize();
}

VELTOCAD_TEST_MAIN(TestDbFiller3D)
#include "tst_dbfiller3d.moc"
