// The photoreal scene of a real 3D model: a wall with a door, built by the
// 3D view, becomes renderer geometry of the same area as its buckets.
#include <QtTest>

#include "geometricmodel.h"
#include <ospray/ospray_cpp.h>

#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "geometry3d/ogre3dwin.h"
#include "geometry3d/ospbuckets.h"
#include "geometry3d/ospgruppi.h"
#include "mainwindow.h"
#include "testfloor.h"
#include "testwall.h"
#include "vista3dprova.h"

namespace {

// Half the length of the cross product of two sides, in the square of whatever unit the points
// use. A triangle with its corners in line counts as 0.
double area(const QVector3D& a, const QVector3D& b, const QVector3D& c)
{
    return 0.5 * double(QVector3D::crossProduct(b - a, c - a).length());
}

QVector3D punto(const rkcommon::math::vec3f& v)
{
    return QVector3D(v.x, v.y, v.z);
}

// Adds up the loose triangles and the indexed meshes, where three indices in a row make one
// triangle.
double areaBuckets(const OspBuckets& buckets)
{
    double cm2 = 0;
    for (const QVector<osptri>& lista : qAsConst(buckets.hashMat))
        for (const osptri& t : lista)
            cm2 += area(t.position[0], t.position[1], t.position[2]);
    for (const auto* bucket : {&buckets.hashMeshSmoothMat, &buckets.hashMeshFlatMat})
        for (const QVector<ospmesh>& lista : *bucket)
            for (const ospmesh& m : lista)
                for (int i = 0; i + 2 < m.indices.size(); i += 3)
                    cm2 += area(m.positions[m.indices[i]], m.positions[m.indices[i + 1]],
                                m.positions[m.indices[i + 2]]);
    // Bucket positions are in centimetres. A 500 x 300 face is 150000 cm², hence 15 m².
    return cm2 * 1e-4;
}

// The same sum over the renderer's models, whose points are already in metres, so no factor is
// applied.
double areaModelli(const std::vector<ospray::cpp::GeometricModel>& modelli)
{
    double m2 = 0;
    for (const auto& m : modelli) {
        // The handle is turned back into the renderer's internal object, which is how the test
        // reaches the triangles behind the public interface.
        const auto* dentro =
            static_cast<const photorender::GeometricModel*>(reinterpret_cast<photorender::RenderObject*>(m.handle()));
        const auto mesh = dentro->mesh();
        // The test macros return without a value and can't be used in a function that returns a
        // double, so the run is aborted instead.
        if (!mesh)
            qFatal("a model without its mesh");
        for (const auto& t : mesh->triangoli)
            m2 += area(punto(mesh->posizione(t.x)), punto(mesh->posizione(t.y)), punto(mesh->posizione(t.z)));
    }
    return m2;
}

} // namespace

// Compares total areas before and after the conversion, so a lost, doubled or wrongly scaled
// triangle shows without comparing the geometry piece by piece.
class TestGlOspScena : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RICHIEDE_GL();
        // The library has to be started before the case below builds its first renderer object.
        QCOMPARE(ospInit(), OSP_NO_ERROR);
        m_w = m_fixture.window();
        QVERIFY(avviaVista3D(m_w));
    }

    void muroConPorta()
    {
        CTipoLucRec* floor = m_fixture.begin();
        floor->setQuotaLuc(0);
        floor->setLcVis3D(true);
        CTipoMurRec* wall = addTestWall(floor, m_w, QLineF(0, 0, 500, 0), 15);
        wall->setAltezP(300, 300);
        wall->setQuotaP(0, 0);
        auto* door = new CTipoAperturaRec(200, 90, m_w->defaultOpening(), m_w, wall);
        door->setDist_abs_extr_1(200);
        door->setAltezza(210);
        door->setDavSoglia(0);
        // Called once the door has its place and size, so that the wall takes them over before the
        // model is built.
        wall->updateOpening();
        Ogre3DWin* view = m_w->ogre3D();
        view->clear3DModel();
        view->create3DModel();

        // A reference into the view, not a copy: it is read before the view's model is cleared at
        // the end.
        const OspBuckets& buckets = view->ospBuckets();
        QVERIFY(!buckets.hashMat.isEmpty());
        // The bound checked next is 2 x (15 - 1.89) = 26.22 m².
        const double attesa = areaBuckets(buckets);
        // The wall's two faces alone, less the door, are well over 25 m².
        QVERIFY2(attesa > 2 * (5 * 3 - 0.9 * 2.1), QByteArray::number(attesa).constData());
        std::vector<ospray::cpp::GeometricModel> modelli = buildGroup(buckets);
        for (auto* costruisci : {&buildGroupMeshSmooth, &buildGroupMeshFlat})
            for (auto& m : costruisci(buckets))
                modelli.push_back(m);
        // One model for each entry of the three tables, however many triangles or meshes the entry
        // holds.
        QCOMPARE(modelli.size(), size_t(buckets.hashMat.size() + buckets.hashMeshSmoothMat.size()
                                        + buckets.hashMeshFlatMat.size()));
        const double ottenuta = areaModelli(modelli);
        // The tolerance is relative, as going from centimetres to metres in floats rounds a
        // little: for 26 m² it is about 2.6 cm².
        QVERIFY2(std::abs(ottenuta - attesa) < 1e-5 * attesa,
                 qPrintable(QStringLiteral("%1 m² in the groups, %2 in the buckets").arg(ottenuta).arg(attesa)));

        // The floor goes first, so that the model built again no longer has this wall; then the
        // buckets are emptied too.
        m_fixture.end();
        view->clear3DModel();
        view->create3DModel();
        view->ospBuckets().clear();
    }

private:
    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
};

QTEST_MAIN(TestGlOspScena)
#include "tst_gl_ospscena.moc"
