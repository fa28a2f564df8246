// The 3D export's face builder: set for the drawing export as the library
// loads, the builder's faces handed on with their base and material, and a
// large face cut into triangles that stay at its base.
#include <QtTest>

#include <cmath>

#include "dwgdxf/costruttorefacce3d.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "geometry3d/cspliface.h"
#include "io/facce3dspliface.h"
#include "styles/ctipomateriale.h"

#include "testenvironment.h"
#include "testfloor.h"
#include "testrect.h"

// Checks the builder that CostruttoreFacce3D::attuale() returns: its type, its faces against those
// CSpliFace gives for the same prism, and its triangles for a flat hexagon. None of the tests sets
// that builder; they use what is already in place. QtTest runs init and cleanup around each test
// function and each data row, so m_floor is set again before every one.
class TestFacce3DSpliFace : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_floor = m_fixture.begin(); }
    void cleanup() { m_fixture.end(); }

    void impostatoAlCaricamento();
    void facceDelCostruttore_data();
    void facceDelCostruttore();
    void triangoliAllaBase();

private:
    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
};

void TestFacce3DSpliFace::impostatoAlCaricamento()
{
    // The cast gives null both for no builder and for one of another type, so either fails here.
    QVERIFY(dynamic_cast<const Facce3DSpliFace*>(CostruttoreFacce3D::attuale()));
}

void TestFacce3DSpliFace::facceDelCostruttore_data()
{
    QTest::addColumn<int>("modo");
    QTest::newRow("poligoni") << 0;
    QTest::newRow("triangoli") << 2;
}

void TestFacce3DSpliFace::facceDelCostruttore()
{
    QFETCH(int, modo);
    CTipoRetRec* r = addTestRectangle(m_floor, m_fixture.document(), QRectF(0, 0, 100, 60));
    r->setTipo3D(prisma);
    r->setQuota(30);
    r->setAltezza(80);
    // The reference faces come from the same rectangle and mode, and are compared index by index,
    // so their order counts too.
    CSpliFace b(short(modo), false);
    const QVector<tipoPolyRec> attese = b.splitCubeToFace(r);
    const QVector<Faccia3D> facce = CostruttoreFacce3D::attuale()->facce(r, Solido3D::Cubo, short(modo));
    // Must come before the loop: a mismatch returns here, which keeps attese[i] within range.
    QCOMPARE(facce.size(), attese.size());
    for (int i = 0; i < facce.size(); ++i) {
        QCOMPARE(facce[i].punti, attese[i].polygon());
        QCOMPARE(facce[i].quote, attese[i].qtVert);
        QCOMPARE(facce[i].base, attese[i].quota());
        QCOMPARE(facce[i].mat, attese[i].getMat());
    }
    // Another kind's builder gives a box nothing.
    QVERIFY(CostruttoreFacce3D::attuale()->facce(r, Solido3D::Muro, short(modo)).isEmpty());
}

void TestFacce3DSpliFace::triangoliAllaBase()
{
    CTipoMateriale mat;
    Faccia3D f;
    // A flat hexagon 20 above its base of 150.
    for (int i = 0; i < 6; ++i) {
        // Corners lie 60 degrees apart at radius 100: i = 0 gives (100, 0), i = 1 about (50,
        // 86.6).
        f.punti << QPointF(100 * std::cos(i * M_PI / 3), 100 * std::sin(i * M_PI / 3));
        f.quote << 20;
    }
    f.base = 150;
    f.mat = &mat;
    const QVector<Faccia3D> t = CostruttoreFacce3D::attuale()->triangoli(f);
    // Cutting a convex polygon at its corners alone gives n - 2 triangles, here 6 - 2 = 4.
    QCOMPARE(t.size(), 4);
    double area = 0;
    for (const Faccia3D& tri : t) {
        QCOMPARE(tri.punti.size(), 3);
        QCOMPARE(tri.base, 150.0);
        QCOMPARE(tri.quote, (QVector<double>{20, 20, 20}));
        QCOMPARE(tri.mat, &mat);
        // Half the cross product of two edges is the triangle's area; the absolute value makes the
        // winding irrelevant.
        const QPointF a = tri.punti[1] - tri.punti[0], b = tri.punti[2] - tri.punti[0];
        area += std::abs(a.x() * b.y() - a.y() * b.x()) / 2;
    }
    // A regular hexagon of radius 100 covers about 25980.76, so a triangle lost or counted twice
    // would change the sum.
    QVERIFY(std::abs(area - 3 * std::sqrt(3.0) / 2 * 100 * 100) < 1e-6);
}

VELTOCAD_TEST_MAIN(TestFacce3DSpliFace)
#include "tst_facce3dspliface.moc"
