// The triangle buffer of the 3D builders: corners appended with their
// texture coordinates, equal vertices shared only when asked, triangles
// that collapse left out, coordinates kept one a vertex or none.
#include <QtTest>

#include "geometry3d/triangoli3d.h"
#include "styles/ctipomateriale.h"
#include "testenvironment.h"

class TestTriangoli3D : public QObject
{
    Q_OBJECT

private slots:
    void sharesEqualVerticesWhenAsked_data();
    void sharesEqualVerticesWhenAsked();
    void coordinatesStayOneAVertex();
};

namespace {

void aggiungi(Triangoli3D& t, QPointF a, QPointF b, QPointF c, double za, double zb, double zc, bool reuse)
{
    const QPointF p[3] = {a, b, c};
    const double z[3] = {za, zb, zc};
    const QVector2D uv[3] = {QVector2D(float(a.x()), 0), QVector2D(float(b.x()), 0), QVector2D(float(c.x()), 0)};
    t.aggiungiTriangolo(p, z, uv, reuse);
}

} // namespace

void TestTriangoli3D::sharesEqualVerticesWhenAsked_data()
{
    QTest::addColumn<bool>("reuse");
    QTest::addColumn<double>("shift");
    QTest::addColumn<int>("vertices");
    QTest::addColumn<std::vector<int>>("corners");
    // Two triangles on the edge (1, 0) - (0, 1), the second one's corners
    // moved by shift.
    QTest::newRow("apart") << false << 0.0 << 6 << std::vector<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("shared") << true << 0.0 << 4 << std::vector<int>{0, 1, 2, 1, 3, 2};
    QTest::newRow("within the tolerance") << true << 5e-12 << 4 << std::vector<int>{0, 1, 2, 1, 3, 2};
    QTest::newRow("beyond it") << true << 5e-11 << 6 << std::vector<int>{0, 1, 2, 3, 4, 5};
}

void TestTriangoli3D::sharesEqualVerticesWhenAsked()
{
    QFETCH(bool, reuse);
    QFETCH(double, shift);
    QFETCH(int, vertices);
    QFETCH(std::vector<int>, corners);
    CTipoMateriale material;
    Triangoli3D t(&material);
    QCOMPARE(t.materiale(), &material);
    QVERIFY(t.vuoto());
    aggiungi(t, {0, 0}, {1, 0}, {0, 1}, 0, 5, 7, reuse);
    aggiungi(t, {1 + shift, 0}, {1, 1}, {0, 1 + shift}, 5, 9, 7, reuse);
    QCOMPARE(t.punti().size(), vertices);
    QCOMPARE(t.quote().size(), vertices);
    QCOMPARE(t.uv().size(), vertices);
    QCOMPARE(t.angoli(), corners);
    // A shared vertex keeps the first one's place and height.
    QCOMPARE(t.quote().at(1), 5.0);
    // A vertex at another height is another vertex.
    aggiungi(t, {0, 0}, {1, 0}, {0, 1}, 1, 5, 7, reuse);
    QCOMPARE(t.punti().size(), vertices + (reuse ? 1 : 3));
    QCOMPARE(t.angoli().size(), corners.size() + 3);
    // One that collapses onto two equal corners adds no triangle.
    aggiungi(t, {3, 3}, {3, 3}, {4, 3}, 0, 0, 0, reuse);
    QCOMPARE(t.angoli().size(), corners.size() + (reuse ? 3 : 6));
}

void TestTriangoli3D::coordinatesStayOneAVertex()
{
    Triangoli3D t;
    QVERIFY(!t.materiale());
    t.aggiungiVertice({0, 0}, 1);
    t.aggiungiVertice({1, 0}, 2);
    QVERIFY(t.uv().isEmpty());
    t.aggiungiVertice({1, 1}, 3, {0.5, 0.25});
    t.aggiungiIndici(0, 1, 2);
    QCOMPARE(t.uv(), QVector<QPointF>({{}, {}, {0.5, 0.25}}));
    QCOMPARE(t.angoli(), std::vector<int>({0, 1, 2}));
    QVERIFY(!t.vuoto());
    QCOMPARE(t.mappatura(), 0);
    t.setMappatura(2);
    QCOMPARE(t.mappatura(), 2);
}

VELTOCAD_TEST_MAIN(TestTriangoli3D)
#include "tst_triangoli3d.moc"
