// The photoreal buckets: surfaces kept by material in the order added, as
// copies, each kind of mesh in its own bucket, and emptied whole.
#include <QLoggingCategory>
#include <QtTest>

#include "geometry3d/ospbuckets.h"
#include "styles/ctipomateriale.h"

namespace {

// The triangle depends on k alone, so a test can rebuild the expected one instead of keeping it.
// For k = 1 the positions are (1, 2, 3), (2, 2, 2) and (3, 2, 1), and the texture coordinates
// start at (0.1, 0.9).
osptri triangoloProva(float k)
{
    osptri t;
    for (int i = 0; i < 3; ++i) {
        t.position[i] = QVector3D(k + i, k * 2, k * 3 - i);
        t.texCoord[i] = QVector2D(k / 10 + i, 1 - k / 10);
    }
    return t;
}

// Corners are compared in their stored order, so the same triangle starting from another corner
// counts as different.
bool uguali(const osptri& a, const osptri& b)
{
    for (int i = 0; i < 3; ++i)
        if (a.position[i] != b.position[i] || a.texCoord[i] != b.texCoord[i])
            return false;
    return true;
}

// A strip of n triangles over n + 2 vertices, each sharing two vertices with the one before: n = 2
// gives the indices 0 1 2 1 2 3. The 3n indices tell meshes of different n apart.
ospmesh maglia(int n)
{
    ospmesh m;
    for (int i = 0; i < n + 2; ++i) {
        m.positions << QVector3D(i, 0, i * i);
        m.texCoords << QVector2D(i, -i);
    }
    for (int i = 0; i < n; ++i)
        m.indices << unsigned(i) << unsigned(i + 1) << unsigned(i + 2);
    return m;
}

// Held at namespace scope because a Qt message handler is a plain function pointer and cannot
// carry a list of its own.
QStringList g_righe;

// Messages of every type are kept, in order, and nothing is passed on to the previous handler.
void registra(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_righe << text;
}

} // namespace

class TestOspBuckets : public QObject
{
    Q_OBJECT

    OspBuckets m_b;

private slots:
    // The buckets are shared by all tests, and their keys are addresses of materials local to one
    // test. Left in place, a key would outlive its material and could match a new one at the same
    // address.
    void init() { m_b.clear(); }
    void cleanupTestCase() { m_b.clear(); }

    void trianglesGoByMaterialInOrder();
    void theSameTriangleTwiceIsStoredTwice();
    void entriesAreCopies();
    void clearEmptiesEveryBucket_data();
    void clearEmptiesEveryBucket();
    void smoothAndFlatMeshesNeverMix();
    void dumpOfAMaterialWithoutTriangles();
};

void TestOspBuckets::trianglesGoByMaterialInOrder()
{
    CTipoMateriale a, b;
    m_b.addTriangle(&a, triangoloProva(1));
    m_b.addTriangle(&b, triangoloProva(10));
    m_b.addTriangle(&a, triangoloProva(2));
    // A null material is a key like the others, with a list of its own.
    m_b.addTriangle(nullptr, triangoloProva(20));
    m_b.addTriangle(&b, triangoloProva(11));
    m_b.addTriangle(&a, triangoloProva(3));

    QCOMPARE(m_b.hashMat.size(), 3);
    QVERIFY(m_b.hashMat.contains(&a) && m_b.hashMat.contains(&b) && m_b.hashMat.contains(nullptr));
    const QVector<float> attesiA{1, 2, 3}, attesiB{10, 11}, attesiNull{20};
    // The additions above are interleaved, so each list must hold its own triangles in the order
    // they came: 1, 2, 3 for a, although b and null came in between.
    const QVector<std::pair<CTipoMateriale*, QVector<float>>> casi{
        {&a, attesiA}, {&b, attesiB}, {nullptr, attesiNull}};
    for (const auto& caso : casi) {
        // value() returns a copy, which the const reference keeps alive through the loop. Unlike
        // the index operator on a non-const hash, it adds no entry for a missing key.
        const QVector<osptri>& list = m_b.hashMat.value(caso.first);
        QCOMPARE(list.size(), caso.second.size());
        for (int i = 0; i < list.size(); ++i)
            QVERIFY2(uguali(list.at(i), triangoloProva(caso.second.at(i))), qPrintable(QString::number(i)));
    }
    QVERIFY(m_b.hashMeshSmoothMat.isEmpty());
    QVERIFY(m_b.hashMeshFlatMat.isEmpty());
}

void TestOspBuckets::theSameTriangleTwiceIsStoredTwice()
{
    CTipoMateriale a;
    const osptri t = triangoloProva(5);
    m_b.addTriangle(&a, t);
    m_b.addTriangle(&a, t);
    QCOMPARE(m_b.hashMat.value(&a).size(), 2);
    QVERIFY(uguali(m_b.hashMat.value(&a).at(0), t));
    QVERIFY(uguali(m_b.hashMat.value(&a).at(1), t));
}

void TestOspBuckets::entriesAreCopies()
{
    CTipoMateriale a;
    osptri t = triangoloProva(1);
    ospmesh m = maglia(2);
    m_b.addTriangle(&a, t);
    m_b.addMeshSmooth(&a, m);
    // From here the caller's triangle and mesh are changed, one by assignment and one also by
    // emptying its indices. The buckets must still match freshly built ones.
    t.position[0] = QVector3D(99, 99, 99);
    m.positions[0] = QVector3D(99, 99, 99);
    m.indices.clear();
    QVERIFY(uguali(m_b.hashMat.value(&a).first(), triangoloProva(1)));
    QCOMPARE(m_b.hashMeshSmoothMat.value(&a).first().positions, maglia(2).positions);
    QCOMPARE(m_b.hashMeshSmoothMat.value(&a).first().indices, maglia(2).indices);
}

void TestOspBuckets::clearEmptiesEveryBucket_data()
{
    QTest::addColumn<bool>("filled");
    QTest::newRow("filled") << true;
    // Clearing buckets that hold nothing must work too, since init() does so before the first
    // test.
    QTest::newRow("already empty") << false;
}

void TestOspBuckets::clearEmptiesEveryBucket()
{
    QFETCH(bool, filled);
    CTipoMateriale a;
    if (filled) {
        m_b.addTriangle(&a, triangoloProva(1));
        m_b.addTriangle(nullptr, triangoloProva(2));
        m_b.addMeshSmooth(&a, maglia(1));
        m_b.addMeshFlat(nullptr, maglia(3));
    }
    m_b.clear();
    // The keys themselves must be gone. A material left with an empty list would fail here.
    QVERIFY(m_b.hashMat.keys().isEmpty());
    QVERIFY(m_b.hashMeshSmoothMat.keys().isEmpty());
    QVERIFY(m_b.hashMeshFlatMat.keys().isEmpty());
    // Filled again, only what came after the clear is there.
    m_b.addTriangle(&a, triangoloProva(7));
    QCOMPARE(m_b.hashMat.value(&a).size(), 1);
}

void TestOspBuckets::smoothAndFlatMeshesNeverMix()
{
    CTipoMateriale a, b;
    m_b.addMeshFlat(&a, maglia(1));
    m_b.addMeshSmooth(&b, maglia(2));
    m_b.addMeshSmooth(&a, maglia(3));
    // The meshes have 1, 2 and 3 triangles, so the index counts 3, 6 and 9 below show which mesh
    // landed in which bucket. Material a has one in each kind, which must stay separate.
    QCOMPARE(m_b.hashMeshFlatMat.size(), 1);
    QCOMPARE(m_b.hashMeshFlatMat.value(&a).size(), 1);
    QCOMPARE(m_b.hashMeshFlatMat.value(&a).first().indices.size(), 3);
    QVERIFY(!m_b.hashMeshFlatMat.contains(&b));
    QCOMPARE(m_b.hashMeshSmoothMat.size(), 2);
    QCOMPARE(m_b.hashMeshSmoothMat.value(&a).size(), 1);
    QCOMPARE(m_b.hashMeshSmoothMat.value(&a).first().indices.size(), 9);
    QCOMPARE(m_b.hashMeshSmoothMat.value(&b).first().indices.size(), 6);
    QVERIFY(m_b.hashMat.isEmpty());
}

void TestOspBuckets::dumpOfAMaterialWithoutTriangles()
{
    CTipoMateriale a, b;
    // Only b gets a triangle, so the first dump asks for a material that is missing from buckets
    // that are not empty.
    m_b.addTriangle(&b, triangoloProva(1));
    // The dump goes to a trace category, which has to be switched on for its lines to reach the
    // handler.
    QLoggingCategory::setFilterRules(QStringLiteral("veltocad.trace=true"));
    g_righe.clear();
    // No check stands between this line and the one that puts the old handler back. A failing
    // check returns at once and would leave registra() installed for the rest of the run.
    const QtMessageHandler prima = qInstallMessageHandler(registra);
    m_b.printTriangles(&a);
    const QStringList senza = g_righe;
    g_righe.clear();
    m_b.printTriangles(&b);
    const QStringList con = g_righe;
    qInstallMessageHandler(prima);
    QLoggingCategory::setFilterRules(QString());
    // A material without triangles still gives one line, so an empty dump cannot be mistaken for
    // one that did not run.
    QCOMPARE(senza.size(), 1);
    QVERIFY2(senza.first().startsWith(QLatin1String("Nessun triangolo trovato per il materiale:")),
             qPrintable(senza.first()));
    // Header, one line for the triangle, a position and a coordinate a corner.
    QCOMPARE(con.size(), 1 + 1 + 6);
    QVERIFY(con.first().startsWith(QLatin1String("Materiale:")));
    QVERIFY(con.first().contains(QLatin1String("- Numero di triangoli: 1")));
}

QTEST_GUILESS_MAIN(TestOspBuckets)
#include "tst_ospbuckets.moc"
