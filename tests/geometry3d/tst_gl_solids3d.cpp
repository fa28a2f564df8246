// Stairs, boxes, pyramids, cylinders and cones in the 3D view under X: the
// submeshes of a stair's parts in their order, once or twice with cast
// shadows; what a face of no part does; the names and the counter the
// solids share with the slabs; heights, fans and vertex sharing of the
// pointed solids; what gets nothing; rebuilds by the solid kind; solids
// built without touching the plan's scene.
#include <cstring>

#include <QtTest>

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include "core/globaliunit.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/ogre3dwin.h"
#include "geometry3d/ospbuckets.h"
#include "geometry3d/tipopolyrec.h"
#include "scene/scene.h"
#include "mainwindow.h"
#include "modello3daudit.h"
#include "styles/ctipomateriale.h"
#include "testfloor.h"
#include "testrect.h"
#include "vista3dprova.h"

namespace {

// Through the declaration: once a view has had stencil shadows, OGRE moves
// the positions of every new mesh into a buffer of their own.
std::vector<Ogre::Vector3> posizioni(const Ogre::SubMesh* sub)
{
    const Ogre::VertexData* data = sub->vertexData;
    const Ogre::VertexElement* element = data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    const Ogre::HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(element->getSource());
    const size_t stride = buffer->getVertexSize();
    std::vector<unsigned char> raw(data->vertexCount * stride);
    buffer->readData(0, raw.size(), raw.data());
    std::vector<Ogre::Vector3> out;
    for (size_t i = 0; i < data->vertexCount; ++i) {
        float p[3];
        std::memcpy(p, raw.data() + i * stride + element->getOffset(), sizeof p);
        out.emplace_back(p[0], p[1], p[2]);
    }
    return out;
}

std::vector<Ogre::uint32> indici(const Ogre::SubMesh* sub)
{
    std::vector<Ogre::uint32> out(sub->indexData->indexCount);
    sub->indexData->indexBuffer->readData(0, out.size() * sizeof(Ogre::uint32), out.data());
    return out;
}

bool vicino(const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    return a.distance(b) < Ogre::Real(1e-3);
}

QByteArray testo(const Ogre::Vector3& v)
{
    return QByteArray::number(v.x) + ", " + QByteArray::number(v.y) + ", " + QByteArray::number(v.z);
}

QStringList materiali(const Ogre::MeshPtr& mesh)
{
    QStringList out;
    for (const Ogre::SubMesh* sub : mesh->getSubMeshes())
        out << QString::fromStdString(sub->getMaterialName());
    return out;
}

QString nome(const CTipoMateriale* material)
{
    return QString::fromStdString(Ogre3DWin::nomeMateriale3D(material));
}

tipoPolyRec faccia(QVector<QPointF> points, QVector<double> heights, const QString& role, CTipoMateriale* mat)
{
    tipoPolyRec f;
    f.setPolygon(points);
    f.setQtVert(heights);
    f.parte = role;
    f.setMat(mat);
    return f;
}

} // namespace

class TestSolids3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stairPartsInOrder_data();
    void stairPartsInOrder();
    void stairStandsAtItsOrigin();
    void mixedTreadsGiveASubmeshAMaterial();
    void otherRolesWidenTheBoundsOnly();
    void prototypeStairGetsNoNumber();
    void solidsShareTheSlabCounter_data();
    void solidsShareTheSlabCounter();
    void pyramidOnARaisedFloor();
    void fanClosesOnTheFirstPoint_data();
    void fanClosesOnTheFirstPoint();
    void bevelledConeSharesVertices_data();
    void bevelledConeSharesVertices();
    void flatRectangleGetsNothing_data();
    void flatRectangleGetsNothing();
    void rebuildFollowsTheSolidKind();
    void elementsBuildThroughTheirOwnHooks();
    void solidsBuildOutsideThePlan();

private:
    CTipoScalaRec* scala(QPointF at);
    CTipoRetRec* rettangolo(QPointF at, const QRectF& r, tipoSolido kind);
    CTipoEllisseRec* ellisse(QPointF at, double radius, tipoSolido kind);
    CTipoMateriale* materiale(const QString& name);
    void ombre(bool on);
    // The mesh built after a fresh model, so that the numbers start at 1.
    void modelloVuoto();

    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
    CTipoLucRec* m_floor = nullptr;
    QList<CTipoMateriale*> m_materiali;
    bool m_ombre = true;
};

void TestSolids3D::initTestCase()
{
    RICHIEDE_GL();
    m_w = m_fixture.window();
    QVERIFY(avviaVista3D(m_w));
    m_view = m_w->ogre3D();
    m_ombre = m_w->gPOG.proiettaOmbre3D;
}

void TestSolids3D::init()
{
    m_floor = m_fixture.begin();
    m_floor->setQuotaLuc(0);
    m_floor->setLcVis3D(true);
    m_view->ospBuckets().clear();
}

void TestSolids3D::cleanup()
{
    m_fixture.end();
    m_view->clear3DModel();
    m_view->create3DModel();
    for (CTipoMateriale* material : qAsConst(m_materiali)) {
        m_w->materiale.removeAll(material);
        delete material;
    }
    m_materiali.clear();
    ombre(m_ombre);
    m_view->ospBuckets().clear();
}

void TestSolids3D::ombre(bool on)
{
    m_w->gPOG.proiettaOmbre3D = on;
    m_view->sceneManager()->setShadowTechnique(on ? Ogre::SHADOWTYPE_STENCIL_ADDITIVE : Ogre::SHADOWTYPE_NONE);
    m_view->createList3DMaterial();
    m_view->enableTwoSided(!on);
}

void TestSolids3D::modelloVuoto()
{
    m_view->clear3DModel();
    m_view->create3DModel();
    m_view->ospBuckets().clear();
}

CTipoScalaRec* TestSolids3D::scala(QPointF at)
{
    // Two treads of 30 rising 17 to 51, 100 wide, with the structure.
    auto* s = new CTipoScalaRec(m_floor, m_w);
    s->setRect(QRectF(0, 0, 60, 100));
    s->setLargScal(100);
    s->setNumPedate(2);
    s->setPedata(30);
    s->setAlzata(17);
    s->setDislivello(51);
    s->setSpessorePedata(4);
    s->setAggettoPedata(3);
    s->setSoletta(15);
    s->setMostraStruttura(true);
    s->setScalaQuota(0);
    s->setPos(at);
    return s;
}

CTipoRetRec* TestSolids3D::rettangolo(QPointF at, const QRectF& r, tipoSolido kind)
{
    CTipoRetRec* rect = addTestRectangle(m_floor, m_w, r);
    rect->setTipo3D(kind);
    rect->setOrigine(r.center());
    rect->setPos(at);
    return rect;
}

CTipoEllisseRec* TestSolids3D::ellisse(QPointF at, double radius, tipoSolido kind)
{
    auto* e = new CTipoEllisseRec(-radius, -radius, 2 * radius, 2 * radius, m_floor);
    e->setMyDocument(m_w);
    e->setRadius(radius);
    e->setCenter(QPointF(0, 0));
    e->setTipo3D(kind);
    e->setPos(at);
    return e;
}

CTipoMateriale* TestSolids3D::materiale(const QString& name)
{
    auto* material = new CTipoMateriale(m_w);
    material->nomeMateriale = name;
    material->coloreMatRGB = QColor(40 * (m_materiali.size() + 1) % 255, 90, 60);
    m_w->materiale.append(material);
    m_materiali << material;
    m_view->addMaterial3D(material);
    return material;
}

// --- stairs ---

void TestSolids3D::stairPartsInOrder_data()
{
    QTest::addColumn<bool>("shadows");
    QTest::newRow("shadows off") << false;
    QTest::newRow("shadows on") << true;
}

void TestSolids3D::stairPartsInOrder()
{
    QFETCH(bool, shadows);
    ombre(shadows);
    CTipoScalaRec* stair = scala(QPointF(0, 0));
    CTipoMateriale* parts[4] = {materiale("pedate"), materiale("alzate"), materiale("fianchi"),
                                materiale("sotto")};
    stair->setScalMat(parts[0]);
    stair->setScalAlzateMat(parts[1]);
    stair->setScalFianchiMat(parts[2]);
    stair->setScalInfMat(parts[3]);
    Ogre::Entity* entity = m_view->addStairs(stair);
    QVERIFY(entity);
    QStringList want;
    for (CTipoMateriale* m : parts) {
        want << nome(m);
        if (shadows)
            want << nome(m);
    }
    QCOMPARE(materiali(entity->getMesh()), want);
    QCOMPARE(entity->getMesh()->isEdgeListBuilt(), shadows);
    if (shadows) {
        // The copy faces the other way: each triangle's last two corners swap.
        for (unsigned i = 0; i < 8; i += 2) {
            const std::vector<Ogre::uint32> front = indici(entity->getMesh()->getSubMesh(i));
            const std::vector<Ogre::uint32> back = indici(entity->getMesh()->getSubMesh(i + 1));
            QCOMPARE(back.size(), front.size());
            QCOMPARE(back[1], front[2]);
            QCOMPARE(back[2], front[1]);
        }
    }
    QVERIFY2(verificaModello3D(m_view).isEmpty(), qPrintable(verificaModello3D(m_view).join('\n')));
}

void TestSolids3D::stairStandsAtItsOrigin()
{
    ombre(false);
    modelloVuoto();
    m_floor->setQuotaLuc(100);
    CTipoScalaRec* stair = scala(QPointF(200, 50));
    Ogre::Entity* entity = m_view->addStairs(stair);
    QVERIFY(entity);
    QCOMPARE(entity->getMesh()->getName(), std::string("stair1.mesh"));
    QCOMPARE(m_view->stairCount(), quint64(1));
    QCOMPARE(static_cast<Ogre::MovableObject*>(entity), stair->get3DOgreModel());
    QCOMPARE(Ogre::any_cast<CTipiElementi*>(entity->getUserObjectBindings().getUserAny()),
             static_cast<CTipiElementi*>(stair));
    Ogre::SceneNode* node = entity->getParentSceneNode();
    QCOMPARE(node->getParentSceneNode(), m_view->sceneManager()->getRootSceneNode());
    QVERIFY2(vicino(node->getPosition(), Ogre::Vector3(200, 0, 50)), testo(node->getPosition()).constData());

    // Every vertex, moved by the node, is a corner of a photoreal triangle
    // in scene coordinates, and the other way round; the floor's level lifts
    // them all.
    QVector<Ogre::Vector3> photo;
    for (const QVector<osptri>& list : qAsConst(m_view->ospBuckets().hashMat))
        for (const osptri& t : list)
            for (const QVector3D& p : t.position)
                photo << Ogre::Vector3(p.x(), p.y(), p.z());
    QVERIFY(!photo.isEmpty());
    QVector<Ogre::Vector3> mesh;
    for (const Ogre::SubMesh* sub : entity->getMesh()->getSubMeshes())
        for (const Ogre::Vector3& v : posizioni(sub))
            mesh << v + node->getPosition();
    for (const Ogre::Vector3& v : qAsConst(mesh))
        QVERIFY2(std::any_of(photo.begin(), photo.end(), [&](const Ogre::Vector3& p) { return vicino(p, v); }),
                 testo(v).constData());
    for (const Ogre::Vector3& p : qAsConst(photo))
        QVERIFY2(std::any_of(mesh.begin(), mesh.end(), [&](const Ogre::Vector3& v) { return vicino(p, v); }),
                 testo(p).constData());
    // The bounds hold just those corners, in the node's frame; the top
    // tread at the rise of 51 above the floor at 100.
    Ogre::AxisAlignedBox corners;
    for (const Ogre::Vector3& p : qAsConst(photo))
        corners.merge(p - node->getPosition());
    const Ogre::AxisAlignedBox box = entity->getMesh()->getBounds();
    QVERIFY2(vicino(box.getMinimum(), corners.getMinimum()), testo(box.getMinimum()).constData());
    QVERIFY2(vicino(box.getMaximum(), corners.getMaximum()), testo(box.getMaximum()).constData());
    QVERIFY2(std::abs(box.getMaximum().y - 151) < 1e-3f, testo(box.getMaximum()).constData());
    QVERIFY2(verificaModello3D(m_view).isEmpty(), qPrintable(verificaModello3D(m_view).join('\n')));
}

void TestSolids3D::mixedTreadsGiveASubmeshAMaterial()
{
    ombre(false);
    CTipoScalaRec* stair = scala(QPointF(0, 0));
    CTipoMateriale* oak = materiale("rovere");
    CTipoMateriale* stone = materiale("pietra");
    CTipoMateriale* riser = materiale("alzata");
    const QVector<tipoPolyRec> faces{
        faccia({{0, 0}, {30, 0}, {30, 100}}, {17, 17, 17}, SCAL_MAT, oak),
        faccia({{30, 0}, {60, 0}, {60, 100}}, {34, 34, 34}, SCAL_MAT, stone),
        faccia({{30, 0}, {30, 100}, {30, 0}}, {0, 0, 17}, SCAL_ALZATE_MAT, riser),
        faccia({{0, 0}, {30, 100}, {0, 100}}, {17, 17, 17}, SCAL_MAT, oak),
    };
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("misti.mesh", Ogre::RGN_DEFAULT);
    m_view->addStairsFacce(stair, faces, mesh, false);
    // Treads first, each material its own, in the order they came; a tread
    // keeps its own colour whatever came last.
    QCOMPARE(materiali(mesh), QStringList({nome(oak), nome(stone), nome(riser)}));
    QCOMPARE(int(mesh->getSubMesh(0)->indexData->indexCount), 6);
    QCOMPARE(int(mesh->getSubMesh(1)->indexData->indexCount), 3);
    QCOMPARE(m_view->ospBuckets().hashMat.value(oak).size(), 2);
    QCOMPARE(m_view->ospBuckets().hashMat.value(stone).size(), 1);
    Ogre::MeshManager::getSingleton().remove(mesh);
}

void TestSolids3D::otherRolesWidenTheBoundsOnly()
{
    ombre(false);
    CTipoScalaRec* stair = scala(QPointF(0, 0));
    CTipoMateriale* tread = materiale("pedata");
    CTipoMateriale* other = materiale("altro");
    const QVector<tipoPolyRec> faces{
        faccia({{0, 0}, {30, 0}, {30, 100}}, {17, 17, 17}, SCAL_MAT, tread),
        // Near misses of the names count as other roles.
        faccia({{0, 0}, {500, 0}, {0, 300}}, {0, 0, 400}, QStringLiteral("scal_mat"), other),
        faccia({{-200, 0}, {0, 0}, {0, 10}}, {0, 0, 0}, SLAB_TOP, other),
    };
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("ruoli.mesh", Ogre::RGN_DEFAULT);
    m_view->addStairsFacce(stair, faces, mesh, false);
    QCOMPARE(materiali(mesh), QStringList({nome(tread)}));
    QVERIFY(!m_view->ospBuckets().hashMat.contains(other));
    QCOMPARE(m_view->ospBuckets().hashMat.value(tread).size(), 1);
    const Ogre::AxisAlignedBox box = mesh->getBounds();
    QVERIFY2(vicino(box.getMinimum(), Ogre::Vector3(-200, 0, 0)), testo(box.getMinimum()).constData());
    QVERIFY2(vicino(box.getMaximum(), Ogre::Vector3(500, 400, 300)), testo(box.getMaximum()).constData());
    Ogre::MeshManager::getSingleton().remove(mesh);
}

void TestSolids3D::prototypeStairGetsNoNumber()
{
    modelloVuoto();
    CTipoScalaRec* prototype = scala(QPointF(0, 0));
    prototype->setObjectName(QStringLiteral("Default"));
    QVERIFY(!m_view->addStairs(prototype));
    CTipoLucRec* hidden = m_fixture.addFloor();
    hidden->setLcVis3D(false);
    auto* away = new CTipoScalaRec(hidden, m_w);
    away->setRect(QRectF(0, 0, 60, 100));
    QVERIFY(!m_view->addStairs(away));
    QCOMPARE(m_view->stairCount(), quint64(0));
    Ogre::Entity* entity = m_view->addStairs(scala(QPointF(0, 300)));
    QVERIFY(entity);
    QCOMPARE(entity->getMesh()->getName(), std::string("stair1.mesh"));
    QVERIFY2(verificaModello3D(m_view).isEmpty(), qPrintable(verificaModello3D(m_view).join('\n')));
}

// --- solids ---

void TestSolids3D::solidsShareTheSlabCounter_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("box") << int(prisma) << "cube2.mesh";
    QTest::newRow("pyramid") << int(piramide) << "pyramid2.mesh";
    QTest::newRow("cylinder") << int(cilindro) << "cilinder2.mesh";
    QTest::newRow("cone") << int(cono) << "cone2.mesh";
}

void TestSolids3D::solidsShareTheSlabCounter()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    ombre(false);
    modelloVuoto();
    QPolygonF outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    auto* slab = new CTipoSolSpezRec(outline, m_floor);
    slab->setMyDocument(m_w);
    slab->setTipo3D(solaio);
    slab->spessoreSolaio = 20;
    slab->setChiuso(true);
    Ogre::Entity* first = m_view->addSlab(slab);
    QVERIFY(first);
    QCOMPARE(first->getMesh()->getName(), std::string("slab1.mesh"));
    const tipoSolido solid = tipoSolido(kind);
    Ogre::Entity* second = nullptr;
    if (solid == prisma || solid == piramide) {
        CTipoRetRec* rect = rettangolo(QPointF(300, 0), QRectF(-50, -30, 100, 60), solid);
        second = solid == prisma ? m_view->addCube(rect) : m_view->addPiramide(rect);
    } else {
        CTipoEllisseRec* e = ellisse(QPointF(300, 0), 40, solid);
        second = solid == cilindro ? m_view->addCilinder(e) : m_view->addCono(e);
    }
    QVERIFY(second);
    QCOMPARE(QString::fromStdString(second->getMesh()->getName()), name);
    QCOMPARE(m_view->solidCount(), quint64(2));
    QVERIFY(vicino(second->getParentSceneNode()->getPosition(), Ogre::Vector3(300, 0, 0)));
    QVERIFY2(verificaModello3D(m_view).isEmpty(), qPrintable(verificaModello3D(m_view).join('\n')));
}

void TestSolids3D::pyramidOnARaisedFloor()
{
    ombre(false);
    m_floor->setQuotaLuc(300);
    CTipoRetRec* rect = rettangolo(QPointF(100, 100), QRectF(-50, -40, 100, 80), piramide);
    rect->setQuota(20);
    rect->setAltezza(150);
    Ogre::Entity* entity = m_view->addPiramide(rect);
    QVERIFY(entity);
    const Ogre::MeshPtr mesh = entity->getMesh();
    std::vector<Ogre::Vector3> all;
    for (const Ogre::SubMesh* sub : mesh->getSubMeshes())
        for (const Ogre::Vector3& v : posizioni(sub))
            all.push_back(v);
    QVERIFY(!all.empty());
    // Base and the lower ends of the sides at 320, the apex over the
    // centre at 470, nothing else.
    int apex = 0;
    for (const Ogre::Vector3& v : all) {
        if (vicino(v, Ogre::Vector3(0, 470, 0))) {
            ++apex;
            continue;
        }
        QVERIFY2(std::abs(v.y - 320) < 1e-3f, testo(v).constData());
        QVERIFY2(std::abs(std::abs(v.x) - 50) < 1e-3f || std::abs(std::abs(v.z) - 40) < 1e-3f,
                 testo(v).constData());
    }
    // One apex corner per side triangle.
    QCOMPARE(apex, 4);
    const Ogre::AxisAlignedBox box = mesh->getBounds();
    QVERIFY2(vicino(box.getMinimum(), Ogre::Vector3(-50, 320, -40)), testo(box.getMinimum()).constData());
    QVERIFY2(vicino(box.getMaximum(), Ogre::Vector3(50, 470, 40)), testo(box.getMaximum()).constData());

    // A grip moved off the centre leans it; the base stays.
    rect->setOrigine(QPointF(30, 10));
    Ogre::Entity* leaning = m_view->addPiramide(rect);
    QVERIFY(leaning);
    int moved = 0;
    for (const Ogre::SubMesh* sub : leaning->getMesh()->getSubMeshes())
        for (const Ogre::Vector3& v : posizioni(sub)) {
            if (v.y < 321)
                continue;
            QVERIFY2(vicino(v, Ogre::Vector3(30, 470, 10)), testo(v).constData());
            ++moved;
        }
    QCOMPARE(moved, 4);
}

void TestSolids3D::fanClosesOnTheFirstPoint_data()
{
    QTest::addColumn<bool>("cone");
    QTest::addColumn<int>("sides");
    QTest::newRow("cone") << true << 40;
    QTest::newRow("pyramid") << false << 4;
}

void TestSolids3D::fanClosesOnTheFirstPoint()
{
    QFETCH(bool, cone);
    QFETCH(int, sides);
    ombre(false);
    Ogre::Entity* entity = nullptr;
    QPolygonF outline;
    const double height = 200;
    if (cone) {
        CTipoEllisseRec* e = ellisse(QPointF(0, 0), 50, cono);
        e->setAltezza(height);
        outline = e->contorno(40);
        entity = m_view->addCono(e);
    } else {
        const QRectF r(-50, -30, 100, 60);
        CTipoRetRec* rect = rettangolo(QPointF(0, 0), r, piramide);
        rect->setAltezza(height);
        outline = QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
        entity = m_view->addPiramide(rect);
    }
    QVERIFY(entity);
    // The sides come last, after the base's plate.
    const Ogre::MeshPtr mesh = entity->getMesh();
    const Ogre::SubMesh* fan = mesh->getSubMesh(unsigned(mesh->getNumSubMeshes() - 1));
    const std::vector<Ogre::Vector3> v = posizioni(fan);
    const std::vector<Ogre::uint32> index = indici(fan);
    QCOMPARE(int(index.size()), 3 * sides);
    // Every side of the outline, the closing one too, has one triangle to
    // the apex.
    const auto at = [](QPointF p) { return Ogre::Vector3(Ogre::Real(p.x()), 0, Ogre::Real(p.y())); };
    for (int i = 0; i < sides; ++i) {
        const Ogre::Vector3 a = at(outline.at(i)), b = at(outline.at((i + 1) % sides));
        int found = 0;
        for (size_t k = 0; k < index.size(); k += 3) {
            bool hasA = false, hasB = false, hasApex = false;
            for (size_t j = 0; j < 3; ++j) {
                const Ogre::Vector3& c = v[index[k + j]];
                hasA = hasA || vicino(c, a);
                hasB = hasB || vicino(c, b);
                hasApex = hasApex || vicino(c, Ogre::Vector3(0, Ogre::Real(height), 0));
            }
            found += hasA && hasB && hasApex;
        }
        QVERIFY2(found == 1, qPrintable(QStringLiteral("side %1: %2 triangles").arg(i).arg(found)));
    }
}

void TestSolids3D::bevelledConeSharesVertices_data()
{
    QTest::addColumn<bool>("bevel");
    QTest::addColumn<int>("vertices");
    QTest::newRow("bevelled") << true << 41;
    QTest::newRow("sharp") << false << 120;
}

void TestSolids3D::bevelledConeSharesVertices()
{
    QFETCH(bool, bevel);
    QFETCH(int, vertices);
    ombre(false);
    CTipoEllisseRec* e = ellisse(QPointF(0, 0), 50, cono);
    e->setSmussa(bevel);
    Ogre::Entity* entity = m_view->addCono(e);
    QVERIFY(entity);
    const Ogre::MeshPtr mesh = entity->getMesh();
    const Ogre::SubMesh* fan = mesh->getSubMesh(unsigned(mesh->getNumSubMeshes() - 1));
    QCOMPARE(int(fan->vertexData->vertexCount), vertices);
    QCOMPARE(int(fan->indexData->indexCount), 120);
    // The base is never bevelled: its top has a corner of its own per
    // triangle whichever the flag.
    const Ogre::SubMesh* top = mesh->getSubMesh(0);
    QCOMPARE(top->vertexData->vertexCount, top->indexData->indexCount);
}

void TestSolids3D::flatRectangleGetsNothing_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<int>("kind");
    QTest::newRow("box of width 0") << QRectF(0, 0, 0, 50) << int(prisma);
    QTest::newRow("box of height 0") << QRectF(0, 0, 50, 0) << int(prisma);
    QTest::newRow("pyramid of width 0") << QRectF(0, 0, 0, 50) << int(piramide);
}

void TestSolids3D::flatRectangleGetsNothing()
{
    QFETCH(QRectF, rect);
    QFETCH(int, kind);
    const quint64 before = m_view->solidCount();
    CTipoRetRec* r = rettangolo(QPointF(0, 0), rect, tipoSolido(kind));
    QVERIFY(!(kind == prisma ? m_view->addCube(r) : m_view->addPiramide(r)));
    QVERIFY(!r->get3DOgreModel());
    QCOMPARE(m_view->solidCount(), before);
    QVERIFY2(verificaModello3D(m_view).isEmpty(), qPrintable(verificaModello3D(m_view).join('\n')));
}

void TestSolids3D::rebuildFollowsTheSolidKind()
{
    ombre(false);
    modelloVuoto();
    CTipoRetRec* rect = rettangolo(QPointF(0, 0), QRectF(-50, -30, 100, 60), prisma);
    QVERIFY(m_view->updateRet(rect));
    QCOMPARE(dynamic_cast<Ogre::Entity*>(rect->get3DOgreModel())->getMesh()->getName(), std::string("cube1.mesh"));
    rect->setTipo3D(piramide);
    QVERIFY(m_view->updateRet(rect));
    QCOMPARE(dynamic_cast<Ogre::Entity*>(rect->get3DOgreModel())->getMesh()->getName(),
             std::string("pyramid2.mesh"));
    // Flat again: the old body goes and nothing replaces it.
    rect->setTipo3D(dueDim);
    QVERIFY(!m_view->updateRet(rect));
    QVERIFY(!rect->get3DOgreModel());

    CTipoEllisseRec* e = ellisse(QPointF(300, 0), 30, cilindro);
    QVERIFY(m_view->updateEllisse(e));
    e->setTipo3D(cono);
    QVERIFY(m_view->updateEllisse(e));
    QCOMPARE(dynamic_cast<Ogre::Entity*>(e->get3DOgreModel())->getMesh()->getName(), std::string("cone4.mesh"));
    e->setTipo3D(dueDim);
    QVERIFY(!m_view->updateEllisse(e));
    QVERIFY(!e->get3DOgreModel());
    QVERIFY2(verificaModello3D(m_view).isEmpty(), qPrintable(verificaModello3D(m_view).join('\n')));
}

void TestSolids3D::elementsBuildThroughTheirOwnHooks()
{
    ombre(false);
    modelloVuoto();
    CTipoScalaRec* stair = scala(QPointF(0, 0));
    CTipoRetRec* box = rettangolo(QPointF(200, 0), QRectF(-20, -20, 40, 40), prisma);
    CTipoEllisseRec* cylinder = ellisse(QPointF(400, 0), 20, cilindro);
    QVERIFY(stair->add3D());
    QVERIFY(box->add3D());
    QVERIFY(cylinder->add3D());
    // A change rebuilds: a new number for the same element, the old mesh gone.
    box->setAltezza(300);
    box->update3D();
    auto* renewed = dynamic_cast<Ogre::Entity*>(box->get3DOgreModel());
    QVERIFY(renewed);
    QCOMPARE(renewed->getMesh()->getName(), std::string("cube3.mesh"));
    QVERIFY(std::abs(renewed->getMesh()->getBounds().getMaximum().y - 300) < 1e-3f);
    stair->update3D();
    QCOMPARE(dynamic_cast<Ogre::Entity*>(stair->get3DOgreModel())->getMesh()->getName(),
             std::string("stair2.mesh"));
    QVERIFY2(verificaModello3D(m_view).isEmpty(), qPrintable(verificaModello3D(m_view).join('\n')));

    // The whole model holds one entity each, as built by the same builders.
    m_view->clear3DModel();
    m_view->create3DModel();
    QVERIFY(stair->get3DOgreModel() && box->get3DOgreModel() && cylinder->get3DOgreModel());
    QVERIFY2(verificaModello3D(m_view).isEmpty(), qPrintable(verificaModello3D(m_view).join('\n')));
}

void TestSolids3D::solidsBuildOutsideThePlan()
{
    ombre(false);
    m_floor->setQuotaLuc(100);
    rettangolo(QPointF(0, 0), QRectF(-20, -20, 40, 40), prisma)->setAltezza(50);
    ellisse(QPointF(200, 0), 20, cilindro)->setAltezza(80);
    // The pointed ones too, their sides faceted and smooth.
    rettangolo(QPointF(0, 200), QRectF(-20, -20, 40, 40), piramide)->setAltezza(50);
    CTipoEllisseRec* cone = ellisse(QPointF(200, 200), 20, cono);
    cone->setAltezza(80);
    cone->setSmussa(true);
    ellisse(QPointF(300, 200), 20, cono)->setAltezza(60);
    // A box in an object raised 30, in an object raised 40.
    auto* outer = new CTipoObjRec(m_floor, m_w);
    outer->setMyDocument(m_w);
    outer->setPos(400, 0);
    outer->setQuotaELemento(40);
    auto* inner = new CTipoObjRec(outer, m_w);
    inner->setMyDocument(m_w);
    inner->setPos(10, 10);
    inner->setQuotaELemento(30);
    auto* nested = new CTipoRetRec(QRectF(0, 0, 20, 20), inner);
    nested->setMyDocument(m_w);
    nested->setTipo3D(prisma);
    nested->setAltezza(25);
    nested->setQuotaELemento(5);
    // A rebuild neither puts nor leaves anything in the plan, which would
    // have it repainted whole.
    QCOMPARE(ricostruzioneNelPiano(m_w), QString());
    QVERIFY2(verificaModello3D(m_view).isEmpty(), qPrintable(verificaModello3D(m_view).join('\n')));
    // The nested box stands on both objects and the floor.
    Ogre::MovableObject* object = outer->get3DOgreModel();
    QVERIFY(object);
    const Ogre::AxisAlignedBox box = object->getWorldBoundingBox(true);
    QVERIFY2(std::abs(box.getMaximum().y - 200) < 1e-3f, qPrintable(QString::number(double(box.getMaximum().y))));
    QVERIFY2(std::abs(box.getMinimum().y - 175) < 1e-3f, qPrintable(QString::number(double(box.getMinimum().y))));
    QVERIFY(std::abs(box.getMinimum().x - 410) < 1e-3f && std::abs(box.getMaximum().z - 30) < 1e-3f);
}

QTEST_MAIN(TestSolids3D)
#include "tst_gl_solids3d.moc"
