// What a mesh hands on: its body to the 3D view, its settings through the
// default mesh, its material as one undo step, its area as a text and its
// edges as lines and segments.
#include "elements/ctipomeshrec.h"

#include <memory>

#include <OgreManualObject.h>
#include <QUndoStack>
#include <QtTest>

#include "document/documento.h"
#include "core/myformatter.h"
#include "core/qlinefex.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "geometry3d/ogre3dwin.h"
#include "documentosenzascena.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "undorecord.h"
#include "riaperturaverificata.h"

namespace {

// Looks at the floor's direct children and not at items nested in objects. The cast goes by the
// item's type number and gives null for another type; items flagged as deleted are passed over
// although they are still children of the floor.
template <class T>
QList<T*> onFloor(const QGraphicsItem* floor)
{
    QList<T*> out;
    for (QGraphicsItem* child : floor->childItems()) {
        auto* e = qgraphicsitem_cast<T*>(child);
        if (e && !e->deleted())
            out.append(e);
    }
    return out;
}

// Restores the view the tests set, whatever they end in.
struct VistaDiProva
{
    // Keeps plain pointers, so the document and the view must outlive the guard. Declare it after
    // the view: locals are destroyed in reverse order, and the document then lets go of the view
    // before the view is destroyed.
    VistaDiProva(Documento* document, Ogre3DWin* view)
        : m_document(document)
    {
        m_document->setVista3D(view);
    }
    // Runs on an early return too, which is how a failing QCOMPARE leaves the test. The view goes
    // back to null and not to an earlier one.
    ~VistaDiProva() { m_document->setVista3D(nullptr); }
    Documento* m_document;
};

} // namespace

class TestCTipoMeshRecProperties : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void handOverTo3D_data();
    void handOverTo3D();
    void copyKeepsTheSettingsOnly();
    void pasteLeavesTheSurface();
    void materialIsOneStep();
    void areaText_data();
    void areaText();
    void linesOfTheEdges_data();
    void linesOfTheEdges();
    void segmentsCarryTheHeights_data();
    void segmentsCarryTheHeights();

private:
    // Laid over the rectangle at the origin, with nx by ny cells.
    CTipoMeshRec* mesh(short kind, double w, double h, int nx, int ny);

    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
    // Record of the default mesh as init() found it. Tests write to that shared mesh, directly or
    // through copiaProprieta(), and cleanup() reads this back.
    QByteArray m_default;
};

void TestCTipoMeshRecProperties::init()
{
    m_floor = m_fixture.begin();
    Documento* w = m_fixture.document();
    // The series is set ahead of the snapshot, so the record is written and, in cleanup(), read
    // back with the document at serieDocumento.
    w->setFileVersion(serieDocumento);
    m_default = elementBytes(w->defaultMesh());
}

// QtTest calls this after a failed row as well, so a test that stops halfway still hands a
// restored default mesh to the next one.
void TestCTipoMeshRecProperties::cleanup()
{
    Documento* w = m_fixture.document();
    // The default mesh goes back as the window had it.
    CTipoMeshRec* def = w->defaultMesh();
    QDataStream in(m_default);
    // Must be the stream version the record was written with, or the fields are read wrongly.
    in.setVersion(_DataStream_);
    def->deserialize(in);
    // The transform is cleared apart from the record, so the default mesh ends with the identity
    // whatever was read.
    def->setTransform(QTransform());
    // Undoes the suspension set by segmentsCarryTheHeights(). It has to come before end(), while
    // the document is still in use.
    w->setSospendiUndoRedo(false);
    m_fixture.end();
}

// The constructor takes kind and cell counts from the default mesh, so they are lent to it for the
// call and put back straight after. The other settings of the default mesh reach the new one too,
// so a test that changes the default must build its mesh first. With nx = 3 and ny = 2 a grid has
// 3 rows of 4 points.
CTipoMeshRec* TestCTipoMeshRecProperties::mesh(short kind, double w, double h, int nx, int ny)
{
    Documento* win = m_fixture.document();
    CTipoMeshRec* def = win->defaultMesh();
    const short kindBefore = def->m_tipoMesh;
    const int xBefore = def->numPartiX, yBefore = def->numPartiY;
    def->m_tipoMesh = kind;
    def->numPartiX = nx;
    def->numPartiY = ny;
    const QPolygonF quad(QVector<QPointF>{QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)});
    auto* m = new CTipoMeshRec(quad, def, m_floor);
    // Put back before anything can fail, so the default mesh leaves this helper with its own kind
    // and cell counts.
    def->m_tipoMesh = kindBefore;
    def->numPartiX = xBefore;
    def->numPartiY = yBefore;
    m->setMyDocument(win);
    m->createSelectionPolygon();
    return m;
}

void TestCTipoMeshRecProperties::handOverTo3D_data()
{
    QTest::addColumn<short>("kind");
    QTest::addColumn<bool>("view");
    QTest::addColumn<bool>("held");
    // QTest demands the exact column type in each row, hence the casts to short.
    for (short kind : {short(kGridMesh), short(kTriMesh)}) {
        const QString k = kind == kGridMesh ? "grid" : "triangles";
        QTest::newRow(qPrintable(k + ", no view")) << kind << false << false;
        QTest::newRow(qPrintable(k + ", no view, held")) << kind << false << true;
        QTest::newRow(qPrintable(k + ", view not set up")) << kind << true << false;
        QTest::newRow(qPrintable(k + ", view, held")) << kind << true << true;
    }
}

void TestCTipoMeshRecProperties::handOverTo3D()
{
    QFETCH(short, kind);
    QFETCH(bool, view);
    QFETCH(bool, held);
    // Constructed but not set up, so it stands for a view that exists and cannot build a body yet.
    Ogre3DWin window3D(m_fixture.document());
    VistaDiProva guard(m_fixture.document(), view ? &window3D : nullptr);
    // A local object the mesh merely points to; comparing addresses with it tells whether the mesh
    // kept its body or took another.
    Ogre::ManualObject body("corpo di prova");
    CTipoMeshRec* m = mesh(kind, 300, 200, 3, 2);
    if (held)
        m->setOgre3DModel(&body);

    Ogre::MovableObject* answer = m->add3D();
    // Without a view nothing is built; a view that is not set up builds
    // nothing either; a rebuild that cannot run leaves the one object held.
    QCOMPARE(answer, view && held ? static_cast<Ogre::MovableObject*>(&body) : nullptr);
    // Held and answered differ in one case: without a view add3D() answers null, yet a body handed
    // over earlier stays with the mesh.
    QCOMPARE(m->get3DOgreModel(), held ? static_cast<Ogre::MovableObject*>(&body) : nullptr);
    m->update3D();
    QCOMPARE(m->get3DOgreModel(), held ? static_cast<Ogre::MovableObject*>(&body) : nullptr);
    // The mesh lives on the floor until cleanup() while the body ends with this function, so the
    // mesh must let go of it here.
    m->setOgre3DModel(nullptr);
}

void TestCTipoMeshRecProperties::copyKeepsTheSettingsOnly()
{
    Documento* w = m_fixture.document();
    // The test reads the material at index 2, so the list needs three entries.
    ensureMaterials(w, 3);
    CTipoMeshRec* source = mesh(kGridMesh, 300, 200, 3, 2);
    source->m_meshQuota = 40;
    source->setMateriale(w->materiale.at(2));
    source->pendenzaSol = 12;
    source->setTransform(QTransform().rotate(30));
    source->setPos(100, 50);
    // Cleared first, so the number checked below can only come from copiaProprieta().
    w->setTipoCopiaProprieta(0);

    source->copiaProprieta();
    CTipoMeshRec* def = w->defaultMesh();
    QCOMPARE(w->tipoCopiaProprieta(), 65555);
    // Settings travel and geometry does not: rows, vertices, heights, texture points and triangles
    // are all empty in the default mesh, and the source's 30 degree turn is not taken over.
    QVERIFY(def->m_rigaGrid.isEmpty());
    QVERIFY(def->vertici.isEmpty() && def->ztry.isEmpty() && def->uv.isEmpty() && def->triMesh.isEmpty());
    QVERIFY(def->transform().isIdentity());
    QCOMPARE(def->m_meshQuota, 40.0);
    QCOMPARE(def->materiale(), w->materiale.at(2));
    QCOMPARE(def->pendenzaSol, 12.0);
    // The source keeps its surface.
    QCOMPARE(source->m_rigaGrid.size(), 3);
}

void TestCTipoMeshRecProperties::pasteLeavesTheSurface()
{
    Documento* w = m_fixture.document();
    ensureMaterials(w, 3);
    CTipoMeshRec* def = w->defaultMesh();
    // Built before the default mesh is changed. Built afterwards, it would take the new settings
    // at construction and the paste would prove nothing.
    CTipoMeshRec* target = mesh(kTriMesh, 200, 100, 2, 1);
    def->tipoMappatura = 2;
    def->pendenzaSol = 20;
    def->riservato = 7;
    def->setPen(QPen(Qt::red));
    def->setMateriale(w->materiale.at(1));
    def->setBordiVisibili(false);
    def->setOpacity(0.25);
    def->m_meshQuota = 90;
    def->smussaSuperficie = false;
    def->setColoreArea(Qt::blue);

    // Level and area colour differ from those of the default mesh (5 against 90, green against
    // blue), so a paste that carried them over would show.
    target->m_meshQuota = 5;
    target->setColoreArea(Qt::green);
    // Taken before the paste; the later comparison covers each vertex, while for the triangles the
    // count is enough.
    const QVector<QPointF> points = target->vertici;
    const int triangles = target->triMesh.size();

    target->incollaProprieta();
    QCOMPARE(target->tipoMappatura, 2);
    QCOMPARE(target->pendenzaSol, 20.0);
    QCOMPARE(target->riservato, 7.0);
    QCOMPARE(target->pen().color(), QColor(Qt::red));
    QCOMPARE(target->materiale(), w->materiale.at(1));
    QVERIFY(!target->bordiVisibili());
    QCOMPARE(target->opacity(), 0.25);
    // Surface, kind, level, area colour and smoothing stay the mesh's own.
    QCOMPARE(target->vertici, points);
    QCOMPARE(target->triMesh.size(), triangles);
    QCOMPARE(target->m_tipoMesh, short(kTriMesh));
    QCOMPARE(target->m_meshQuota, 5.0);
    QCOMPARE(target->coloreArea(), QColor(Qt::green));
    QVERIFY(target->smussaSuperficie);
}

void TestCTipoMeshRecProperties::materialIsOneStep()
{
    Documento* w = m_fixture.document();
    ensureMaterials(w, 3);
    CTipoMeshRec* m = mesh(kGridMesh, 100, 100, 1, 1);
    m->setMateriale(w->materiale.at(1));
    // Counted after the first material is set, so the difference is due to modificaMateriali()
    // alone. Its argument is an index into the document's material list.
    const int before = w->undoStack->count();
    m->modificaMateriali(2);
    QCOMPARE(w->undoStack->count(), before + 1);
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Materiale"));
    QCOMPARE(m->materiale(), w->materiale.at(2));
    // Undo must bring back material 1, set just before the step, and redo must reach material 2
    // again.
    w->undoStack->undo();
    QCOMPARE(m->materiale(), w->materiale.at(1));
    w->undoStack->redo();
    QCOMPARE(m->materiale(), w->materiale.at(2));
    // The default mesh is not the one changed.
    QVERIFY(w->defaultMesh()->materiale() != w->materiale.at(2));
}

void TestCTipoMeshRecProperties::areaText_data()
{
    QTest::addColumn<short>("kind");
    QTest::addColumn<int>("measure");
    QTest::addColumn<double>("area");
    for (short kind : {short(kGridMesh), short(kTriMesh)}) {
        const QString k = kind == kGridMesh ? "grid, " : "triangles, ";
        // The mesh measures 300 by 200, hence 60000; the rows for two surfaces and for the total
        // surface expect double that.
        QTest::newRow(qPrintable(k + "one surface")) << kind << int(kUnaSuperficie) << 60000.0;
        QTest::newRow(qPrintable(k + "nothing measured")) << kind << int(kNiente) << 60000.0;
        QTest::newRow(qPrintable(k + "two surfaces")) << kind << int(kDueSuperfici) << 120000.0;
        QTest::newRow(qPrintable(k + "total surface")) << kind << int(kSuperficieTotale) << 120000.0;
        // A negative area marks the row in which no text may appear.
        QTest::newRow(qPrintable(k + "counted")) << kind << int(kNumero) << -1.0;
    }
}

void TestCTipoMeshRecProperties::areaText()
{
    QFETCH(short, kind);
    QFETCH(int, measure);
    QFETCH(double, area);
    Documento* w = m_fixture.document();
    CTipoMeshRec* m = mesh(kind, 300, 200, 3, 2);
    // Moved off the origin so that item and scene coordinates differ: a text placed without
    // mapping would miss the centre by (500,400).
    m->setPos(500, 400);
    m->setTipoDiComputazione(TipoComputazione(measure));
    // The text is added without an undo step, so this count must be the same afterwards.
    const int steps = w->undoStack->count();

    m->convertAttrToText();
    const QList<CTipoTxtRec*> texts = onFloor<CTipoTxtRec>(m_floor);
    QCOMPARE(w->undoStack->count(), steps);
    if (area < 0) {
        QVERIFY(texts.isEmpty());
        return;
    }
    QCOMPARE(texts.size(), 1);
    // The expected text goes through the document's own formatter, so the test does not depend on
    // its unit or number of decimals.
    MyFormatter* f = w->FormatArea();
    QCOMPARE(texts.first()->toPlainText(),
             f->formatReal(area) + QLatin1Char(' ') + f->unitaDiMisuraStrArea());
    // Centred on the mesh.
    const QPointF centre = texts.first()->sceneBoundingRect().center();
    const QPointF meshCentre = m->mapToScene(m->boundingRect().center());
    QVERIFY2(QLineF(centre, meshCentre).length() < 0.5,
             qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
}

void TestCTipoMeshRecProperties::linesOfTheEdges_data()
{
    QTest::addColumn<short>("kind");
    QTest::addColumn<int>("nx");
    QTest::addColumn<int>("ny");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<int>("lines");
    // Two triangles: the shared edge once for each.
    QTest::newRow("two triangles") << short(kTriMesh) << 1 << 1 << false << 6;
    // Three lines for each triangle with nothing merged: 4 x 3 = 12.
    QTest::newRow("four triangles") << short(kTriMesh) << 2 << 1 << false << 12;
    // 3 rows of 4 points: 3 x 3 along the rows, then 2 x 4 across.
    QTest::newRow("grid 3x4") << short(kGridMesh) << 3 << 2 << false << 17;
    // A corner past the vertex list (a damaged record) drops its triangle.
    QTest::newRow("damaged triangle") << short(kTriMesh) << 1 << 1 << true << 3;
}

void TestCTipoMeshRecProperties::linesOfTheEdges()
{
    QFETCH(short, kind);
    QFETCH(int, nx);
    QFETCH(int, ny);
    QFETCH(bool, damaged);
    QFETCH(int, lines);
    CTipoMeshRec* m = mesh(kind, 300, 200, nx, ny);
    m->setPos(1000, 500);
    // The pen's alpha of 40 must not reach the lines, which are expected with the same colour at
    // alpha 255.
    m->setPen(QPen(QColor(10, 20, 30, 40)));
    if (damaged) {
        // Damaged on purpose: its reader refuses it.
        RiaperturaVerificata::esenta(m->myDocument());
        // An index equal to the size is the first one out of range. The last triangle is damaged
        // and the first kept whole, since the checks below read its corners.
        m->triMesh.last()->pointIndices[1] = m->vertici.size();
    }

    const QList<QLineFEx> got = m->convertToLines();
    // Checked before the fixed positions below are read; a wrong count ends the test here.
    QCOMPARE(got.size(), lines);
    for (const QLineFEx& l : got) {
        QCOMPARE(l.getRGBColor(), qRgba(10, 20, 30, 255));
        QCOMPARE(l.parent(), static_cast<CTipiElementi*>(m));
    }
    if (kind == kTriMesh) {
        // In scene coordinates, corner 0 to 1, 1 to 2, 0 to 2.
        const TipoTryMesh* t = m->triMesh.first();
        const QPointF a = m->mapToScene(m->vertici.at(t->pointIndices[0]));
        const QPointF b = m->mapToScene(m->vertici.at(t->pointIndices[1]));
        const QPointF c = m->mapToScene(m->vertici.at(t->pointIndices[2]));
        QCOMPARE(got.at(0).getLineF(), QLineF(a, b));
        QCOMPARE(got.at(1).getLineF(), QLineF(b, c));
        QCOMPARE(got.at(2).getLineF(), QLineF(a, c));
    } else {
        const RigaGridQObject* first = m->m_rigaGrid.first();
        const RigaGridQObject* second = m->m_rigaGrid.at(1);
        QCOMPARE(got.at(0).getLineF(),
                 QLineF(m->mapToScene(first->poly.at(0)), m->mapToScene(first->poly.at(1))));
        // The three rows give 3 lines each, at positions 0 to 8, so position 9 is the first line
        // across, from row 0 to row 1.
        QCOMPARE(got.at(9).getLineF(),
                 QLineF(m->mapToScene(first->poly.at(0)), m->mapToScene(second->poly.at(0))));
    }
}

void TestCTipoMeshRecProperties::segmentsCarryTheHeights_data()
{
    QTest::addColumn<short>("kind");
    QTest::addColumn<bool>("suspended");
    QTest::newRow("grid") << short(kGridMesh) << false;
    QTest::newRow("triangles") << short(kTriMesh) << false;
    QTest::newRow("grid, undo suspended") << short(kGridMesh) << true;
}

void TestCTipoMeshRecProperties::segmentsCarryTheHeights()
{
    QFETCH(short, kind);
    QFETCH(bool, suspended);
    Documento* w = m_fixture.document();
    CTipoMeshRec* m = mesh(kind, 100, 100, 1, 1);
    // A segment end carries level plus point height: 100 + 20 = 120 at the raised point and 100 at
    // the others.
    m->m_meshQuota = 100;
    // One point at height 20: the first point of the first row, vertex 0.
    if (kind == kGridMesh)
        m->m_rigaGrid.first()->zgrid[0] = 20;
    else
        m->ztry[0] = 20;
    const QPointF raised =
        m->mapToScene(kind == kGridMesh ? m->m_rigaGrid.first()->poly.at(0) : m->vertici.at(0));
    // Suspended after the mesh is made, so the conversion is what runs without undo; cleanup()
    // switches it back.
    w->setSospendiUndoRedo(suspended);
    const int steps = w->undoStack->count();

    m->convertToSegments(m_floor);
    const QList<CTipoSegRec*> segments = onFloor<CTipoSegRec>(m_floor);
    // The two triangles share their diagonal: the compaction that follows
    // keeps it once, in a step of its own after the six added.
    QCOMPARE(segments.size(), kind == kGridMesh ? 4 : 5);
    // A step is counted for each segment added: 4 for the grid, 6 plus the compaction for the
    // triangles, and 0 while undo is suspended.
    QCOMPARE(w->undoStack->count(), steps + (suspended ? 0 : kind == kGridMesh ? 4 : 7));
    int atRaised = 0;
    for (CTipoSegRec* s : segments) {
        const QLineF l = s->getLineaScene();
        for (const auto& [end, height] :
             {std::pair{l.p1(), s->getQuotaSegP1()}, std::pair{l.p2(), s->getQuotaSegP2()}}) {
            // Ends are recognised by position, because neither the order of the segments nor their
            // direction is part of the check.
            if (QLineF(end, raised).length() < 1e-6) {
                ++atRaised;
                QCOMPARE(height, 120.0);
            } else {
                QCOMPARE(height, 100.0);
            }
        }
    }
    // Without this the loop would also pass if no segment touched the raised point. Two edges at
    // least meet in a corner, and a third does if the diagonal starts there.
    QVERIFY(atRaised >= 2);
    // The mesh itself stays.
    QCOMPARE(onFloor<CTipoMeshRec>(m_floor).size(), 1);
}

VELTOCAD_TEST_MAIN(TestCTipoMeshRecProperties)
#include "tst_ctipomeshrec_properties.moc"
