// The plan edits and copies of a mesh, on a grid and on a triangle mesh:
// where every point lands, that heights stay (or scale with the scaling),
// and that copies carry every field.
#include "elements/ctipomeshrec.h"

#include <cmath>
#include <functional>

#include <QBuffer>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/shapetransforms.h"
#include "styles/ctipofill.h"
#include "documentosenzascena.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmesh.h"
#include "testmaterials.h"
#include "undorecord.h"

namespace {

enum Kind { Grid, Tri };
// Travels through the test table as an int, like Kind, and is cast back for the switch in
// planEdits().
enum Op { Move, Scale, Mirror, RotoTranslate, Stretch, Rotate };

// Scene points and heights of every point of the mesh's own kind.
struct Punti
{
    // The two lists run in step: entry i of both belongs to the same point. They hold copies, so a
    // snapshot stays as it was when the mesh is edited.
    QVector<QPointF> scene;
    QVector<double> z;
};

// A triangle mesh is read through its vertices even if it still has rows, as a converted grid
// does. Grid points come row after row.
Punti punti(CTipoMeshRec* mesh)
{
    Punti out;
    if (mesh->m_tipoMesh == kTriMesh) {
        for (int i = 0; i < mesh->vertici.size(); ++i) {
            out.scene.append(mesh->mapToScene(mesh->vertici.at(i)));
            out.z.append(mesh->ztry.at(i));
        }
        return out;
    }
    // qAsConst keeps the loop from detaching the shared list and copying it.
    for (RigaGridQObject* row : qAsConst(mesh->m_rigaGrid)) {
        for (int j = 0; j < row->poly.size(); ++j) {
            out.scene.append(mesh->mapToScene(row->poly.at(j)));
            out.z.append(row->zgrid.at(j));
        }
    }
    return out;
}

// Tests each axis on its own with an absolute tolerance, so coordinates close to zero compare as
// well as large ones.
bool near(const QPointF& a, const QPointF& b, double tol = 1e-7)
{
    return std::abs(a.x() - b.x()) < tol && std::abs(a.y() - b.y()) < tol;
}

// In the mesh's own coordinates. The list must not be empty; the meshes made here have at least
// five points.
QPointF primo(CTipoMeshRec* mesh)
{
    return mesh->m_tipoMesh == kTriMesh ? mesh->vertici.first() : mesh->m_rigaGrid.first()->poly.first();
}

} // namespace

class TestMeshTransform : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void planEdits_data();
    void planEdits();
    void convertedMeshMovesItsRows();
    void scaleInsideAMovedObject();
    void gripIndexes_data();
    void gripIndexes();
    void copiesCarryEveryField_data();
    void copiesCarryEveryField();
    void copyKeepsTheSeriesBeingRead();
    void clipboardForm();

private:
    CTipoMeshRec* make(Kind kind, QGraphicsItem* parent = nullptr);

    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
    Documento* m_w = nullptr;
};

void TestMeshTransform::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.document();
}

void TestMeshTransform::cleanup()
{
    m_fixture.end();
}

CTipoMeshRec* TestMeshTransform::make(Kind kind, QGraphicsItem* parent)
{
    return addTestMesh(parent ? parent : m_floor, m_w, kind == Grid ? kGridMesh : kTriMesh);
}

void TestMeshTransform::planEdits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("op");
    QTest::addColumn<double>("heightFactor");
    const QVector<QPair<const char*, int>> ops = {{"move", Move},       {"scale", Scale},
                                                  {"mirror", Mirror},   {"roto-translate", RotoTranslate},
                                                  {"stretch", Stretch}, {"rotate", Rotate}};
    for (const auto& op : ops) {
        // Heights are multiplied in the scaling alone. The mirror uses the same call with a height
        // factor of 1, so its heights keep their sign.
        const double f = op.second == Scale ? 1.5 : 1.0;
        QTest::addRow("%s grid", op.first) << int(Grid) << op.second << f;
        QTest::addRow("%s triangles", op.first) << int(Tri) << op.second << f;
    }
}

void TestMeshTransform::planEdits()
{
    QFETCH(int, kind);
    QFETCH(int, op);
    QFETCH(double, heightFactor);
    CTipoMeshRec* mesh = make(Kind(kind));
    // Taken in the scene, because an edit may change the item's position, its transform or its
    // points. What counts is where each point ends up.
    const Punti before = punti(mesh);
    const QPointF c(60, 10);
    // Each case runs the edit and sets the rule for one scene point; one loop below then checks
    // every point whatever the edit.
    std::function<QPointF(QPointF)> expected;
    switch (Op(op)) {
    case Move:
        mesh->trasla(25, -15);
        expected = [](QPointF p) { return p + QPointF(25, -15); };
        break;
    case Scale:
        // The last three numbers scale x, y and height about c. A point at (130,90) lies (70,80)
        // from c, so it lands at (60 + 140, 10 + 240) = (200,250).
        mesh->deforma(c, Ogre::Vector3(0, 0, 0), 2, 3, 1.5);
        expected = [c](QPointF p) { return c + QPointF(2 * (p.x() - c.x()), 3 * (p.y() - c.y())); };
        break;
    case Mirror:
        // A factor of -1 on x reflects about the vertical line through c: x = 130 becomes 2 * 60 -
        // 130 = -10, and y stays.
        mesh->deforma(c, Ogre::Vector3(0, 0, 0), -1, 1, 1);
        expected = [c](QPointF p) { return QPointF(2 * c.x() - p.x(), p.y()); };
        break;
    case RotoTranslate: {
        // The expected transform comes from the shared helper, so this case checks that the mesh
        // follows it and not the helper's own arithmetic.
        const QTransform t = ShapeTransforms::rotoTraslazione(c, QPointF(100, 0), 30, 2);
        mesh->rototrasla(c, QPointF(100, 0), 30, 2);
        expected = [t](QPointF p) { return t.map(p); };
        break;
    }
    case Stretch:
        // A vertical cutting line at x = 150: points right of it move 40
        // right, those left of it 10 left.
        mesh->stretch(QLineF(150, -1000, 150, 1000), 10, 40);
        // The first distance applies to the left and the second to the right: x = 130 becomes 120
        // and x = 230 becomes 270. A point on the line itself counts as right here.
        expected = [](QPointF p) { return p + QPointF(p.x() >= 150 ? 40 : -10, 0); };
        break;
    case Rotate: {
        // The qualified name calls the base class's version directly, whatever a derived class
        // provides.
        mesh->CTipiElementi::ruota(c, 30, false, false);
        // QTransform applies the last call first: c goes to the origin, the turn follows, then c
        // goes back to its place.
        const QTransform r = QTransform().translate(c.x(), c.y()).rotate(30).translate(-c.x(), -c.y());
        expected = [r](QPointF p) { return r.map(p); };
        break;
    }
    }
    const Punti after = punti(mesh);
    // The loop reads both lists by the same index, so the sizes have to agree first.
    QCOMPARE(after.scene.size(), before.scene.size());
    for (int i = 0; i < before.scene.size(); ++i) {
        const QPointF want = expected(before.scene.at(i));
        if (!near(after.scene.at(i), want))
            QFAIL(qPrintable(QStringLiteral("point %1 at (%2, %3), expected (%4, %5)")
                                 .arg(i)
                                 .arg(after.scene.at(i).x())
                                 .arg(after.scene.at(i).y())
                                 .arg(want.x())
                                 .arg(want.y())));
        QCOMPARE(after.z.at(i), before.z.at(i) * heightFactor);
    }
    // The level follows the height factor too: 20 becomes 30 in the scaling and stays 20 in the
    // other edits.
    QCOMPARE(mesh->quotaElemento(), 20 * heightFactor);
    // The first point stays at the item's origin, and the item still tells
    // the scene of its moves.
    QVERIFY(near(mesh->mapToScene(primo(mesh)), mesh->scenePos()));
    // Without this flag Qt does not report position changes through itemChange().
    QVERIFY(mesh->flags() & QGraphicsItem::ItemSendsGeometryChanges);
    // The outline follows the points.
    const QRectF outline = mesh->shape().boundingRect();
    // The outline is in item coordinates, so the scene points are mapped back before the two
    // rectangles are compared.
    const QRectF want = mesh->mapFromScene(QPolygonF(after.scene)).boundingRect();
    QVERIFY2(std::abs(outline.left() - want.left()) < 1e-6 && std::abs(outline.right() - want.right()) < 1e-6
                 && std::abs(outline.top() - want.top()) < 1e-6
                 && std::abs(outline.bottom() - want.bottom()) < 1e-6,
             "outline not rebuilt");
}

void TestMeshTransform::scaleInsideAMovedObject()
{
    // In an object that is moved and turned, with its first point away from
    // its origin: every point still lands where the scaling puts it.
    auto* object = new CTipoObjRec(m_floor, m_w);
    object->setPos(500, -200);
    object->setTransform(QTransform().rotate(30));
    CTipoMeshRec* mesh = make(Tri, object);
    // The vertices are shifted directly while the item's position stays, which parts the first
    // point from the origin. After the scaling the two must coincide again, as the last check
    // asks.
    for (QPointF& v : mesh->vertici)
        v += QPointF(15, 25);
    const Punti before = punti(mesh);
    const QPointF c(100, 50);
    mesh->deforma(c, Ogre::Vector3(0, 0, 0), 2, 0.5, 1);
    const Punti after = punti(mesh);
    for (int i = 0; i < before.scene.size(); ++i) {
        const QPointF p = before.scene.at(i);
        QVERIFY(near(after.scene.at(i), c + QPointF(2 * (p.x() - c.x()), 0.5 * (p.y() - c.y())), 1e-6));
    }
    // The scaling may not take the mesh out of its object, even though its centre is given in the
    // scene.
    QCOMPARE(mesh->parentItem(), object);
    QVERIFY(near(mesh->mapToScene(primo(mesh)), mesh->scenePos(), 1e-6));
}

void TestMeshTransform::convertedMeshMovesItsRows()
{
    // A grid turned into triangles keeps its rows, which still snap: they
    // move with the vertices.
    CTipoMeshRec* mesh = make(Grid);
    QVERIFY(mesh->convertiMeshinTriMesh());
    // Rows and vertices are separate copies of the same points, so a scaling applied to one alone
    // would pull them apart.
    mesh->deforma(QPointF(30, 40), Ogre::Vector3(0, 0, 0), 2, 2, 1);
    QCOMPARE(mesh->m_rigaGrid.size(), 3);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j)
            QVERIFY(near(mesh->m_rigaGrid.at(i)->poly.at(j), mesh->vertici.at(i * 4 + j)));
    }
    TipoSelezione snap = kNulla;
    // Vertex 5 is row 1, point 1. The probe starts about 0.7 away from it, within the reach of 2
    // passed to findSnap(), which then moves the probe onto the point.
    QPointF probe = mesh->mapToScene(mesh->vertici.at(5)) + QPointF(0.5, 0.5);
    const bool wasOn = m_w->gPOG.aggancioVertici;
    m_w->gPOG.aggancioVertici = true;
    const bool snapped = mesh->findSnap(snap, QPointF(), probe, 2);
    // Put back before the first check, since a failing QVERIFY returns at once and would leave the
    // option on.
    m_w->gPOG.aggancioVertici = wasOn;
    QVERIFY(snapped);
    // The point lies (100,50) from the centre of scaling at (30,40); doubled, that is (200,100),
    // hence (230,140).
    QVERIFY(near(probe, QPointF(30 + 200, 40 + 100)));
}

void TestMeshTransform::gripIndexes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("total");
    // Rows of 4 points: index 7 is row 1, point 3.
    QTest::newRow("grid 7") << int(Grid) << 7 << 1 << 3 << 12;
    // The first and last handle bound the range: index / 4 gives the row and index % 4 the point,
    // so 11 is row 2, point 3.
    QTest::newRow("grid 0") << int(Grid) << 0 << 0 << 0 << 12;
    QTest::newRow("grid 11") << int(Grid) << 11 << 2 << 3 << 12;
    // A triangle mesh has no rows, so -1 is a filler and the index is the vertex itself.
    QTest::newRow("triangles 3") << int(Tri) << 3 << -1 << 3 << 5;
}

void TestMeshTransform::gripIndexes()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, total);
    CTipoMeshRec* mesh = make(Kind(kind));
    QCOMPARE(mesh->totalHandles(), total);
    const Punti before = punti(mesh);
    // The new place is given in the mesh's own coordinates, as the comparison right after shows.
    mesh->updateCustomItem(index, QPointF(-7, 9));
    if (kind == Grid)
        QCOMPARE(mesh->m_rigaGrid.at(row)->poly.at(column), QPointF(-7, 9));
    else
        QCOMPARE(mesh->vertici.at(column), QPointF(-7, 9));
    // No other point moves.
    const Punti after = punti(mesh);
    // Compared in the scene, so this also catches an item that shifts its origin when handle 0 is
    // dragged, which would carry the other points along.
    for (int i = 0; i < before.scene.size(); ++i) {
        if (i != index)
            QCOMPARE(after.scene.at(i), before.scene.at(i));
    }
}

void TestMeshTransform::copiesCarryEveryField_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("asNewElement");
    QTest::newRow("grid clone") << int(Grid) << false;
    QTest::newRow("grid new copy") << int(Grid) << true;
    QTest::newRow("triangles clone") << int(Tri) << false;
    QTest::newRow("triangles new copy") << int(Tri) << true;
}

void TestMeshTransform::copiesCarryEveryField()
{
    QFETCH(int, kind);
    QFETCH(bool, asNewElement);
    ensureMaterials(m_w, 3);
    CTipoMeshRec* mesh = make(Kind(kind));
    // A run of fields gets values of its own, so one that a copy leaves out shows up as a
    // difference in the record below.
    mesh->tipoMappatura = 2;
    mesh->pendenzaSol = 12.5;
    mesh->riservato = 3.25;
    mesh->numPartiX = 7;
    mesh->numPartiY = 5;
    mesh->setColoreArea(QColor(10, 20, 30));
    mesh->setOpacity(0.5);
    mesh->setTransform(QTransform().rotate(20));
    mesh->setColorItem(QColor(200, 100, 50));
    mesh->setMateriale(m_w->materiale.at(2));
    mesh->smussaSuperficie = false;
    mesh->setBordiVisibili(false);
    mesh->setReticoloVisibile(false);
    mesh->setCodice(QStringLiteral("M-12"));
    mesh->setInvisibileInStampa(true);
    // One texture point for each of the five vertices; the grid rows run without them.
    if (kind == Tri)
        mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0.5}};

    CTipoMeshRec* copy = nullptr;
    // The two ways differ: newclone() makes the copy and must give it parent, flags and document,
    // while clone() fills a mesh that already exists.
    if (asNewElement) {
        copy = dynamic_cast<CTipoMeshRec*>(mesh->newclone());
        QVERIFY(copy);
        QCOMPARE(copy->parentItem(), mesh->parentItem());
        QCOMPARE(copy->flags(), mesh->flags());
        QCOMPARE(copy->myDocument(), m_w);
    } else {
        // Created as a grid even when the source has triangles, so clone() has to replace the kind
        // as well.
        copy = new CTipoMeshRec(m_floor, m_w, kGridMesh);
        QCOMPARE(copy->clone(mesh), true);
    }
    // A copy read back is put on top; the z value is all that differs.
    copy->setZValue(mesh->zValue());
    // Compares the full records byte by byte. The checks after it name single fields, so a failure
    // there tells which one was lost.
    QCOMPARE(elementBytes(copy), elementBytes(mesh));
    QCOMPARE(copy->m_tipoMesh, mesh->m_tipoMesh);
    QCOMPARE(copy->materiale(), m_w->materiale.at(2));
    QCOMPARE(copy->uv, mesh->uv);
    QCOMPARE(copy->pos(), mesh->pos());
    QCOMPARE(copy->transform(), mesh->transform());
    QCOMPARE(copy->opacity(), 0.5);
    QCOMPARE(copy->invisibileInStamoa(), true);
    QCOMPARE(punti(copy).z, punti(mesh).z);
    QCOMPARE(copy->triMesh.size(), mesh->triMesh.size());
    // The copy owns points of its own.
    mesh->updateCustomItem(1, QPointF(999, 999));
    QVERIFY(punti(copy).scene != punti(mesh).scene);
}

void TestMeshTransform::copyKeepsTheSeriesBeingRead()
{
    // A copy made while an old document is read reads its own fresh record
    // (the opacity included) and leaves the document's series alone.
    CTipoMeshRec* mesh = make(Tri);
    mesh->setOpacity(0.25);
    // Any series other than the current one will do: the copy must neither read its fresh record
    // by this number nor leave another number behind.
    m_w->setFileVersion(111);
    auto* copy = new CTipoMeshRec(m_floor, m_w, kGridMesh);
    copy->clone(mesh);
    // Kept aside so the current series can be put back before a check can end the test.
    const int series = m_w->fileVersion();
    m_w->setFileVersion(serieDocumento);
    QCOMPARE(series, 111);
    QCOMPARE(copy->opacity(), 0.25);
}

void TestMeshTransform::clipboardForm()
{
    CTipoMeshRec* mesh = make(Grid);
    QByteArray bytes;
    {
        // The inner block ends the writing stream before the bytes are read.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        mesh->copia(out);
    }
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    qint32 type = 0;
    in >> type;
    QCOMPARE(type, 65555);
    // The type number is a qint32 and takes four bytes; what follows must be the element's plain
    // record with nothing added.
    QCOMPARE(bytes.mid(4), elementBytes(mesh));
}

VELTOCAD_TEST_MAIN(TestMeshTransform)
#include "tst_ctipomeshrec_transform.moc"
