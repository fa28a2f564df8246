// The photoreal buckets: surfaces kept by material in the order added, as
// copies, each kind of mesh in its own bucket, and emptied whole.
#include <QLoggingCategory>
#include <QtTest>

#include "geometry3d/ospbuckets.h"
#include "styles/ctipomateriale.h"

namespace {

osptri triangoloProva(float k)
{
    osptri t;
    for (int i = 0; i < 3; ++i) {
        t.position[i] = QVector3D(k + i, k * 2, k * 3 - i);
        t.texCoord[i] = QVector2D(k / 10 + i, 1 - k / 10);
    }
    return t;
}

bool uguali(const osptri& a, const osptri& b)
{
    for (int i = 0; i < 3; ++i)
        if (a.position[i] != b.position[i] || a.texCoord[i] != b.texCoord[i])
            return false;
    return true;
}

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

QStringList g_righe;

void registra(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_righe << text;
}

} // namespace

class TestOspBuckets : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearhashMat(); }
    void cleanupTestCase() { clearhashMat(); }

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
    addTriangle(&a, triangoloProva(1));
    addTriangle(&b, triangoloProva(10));
    addTriangle(&a, triangoloProva(2));
    addTriangle(nullptr, triangoloProva(20));
    addTriangle(&b, triangoloProva(11));
    addTriangle(&a, triangoloProva(3));

    QCOMPARE(hashMat.size(), 3);
    QVERIFY(hashMat.contains(&a) && hashMat.contains(&b) && hashMat.contains(nullptr));
    const QVector<float> attesiA{1, 2, 3}, attesiB{10, 11}, attesiNull{20};
    const QVector<std::pair<CTipoMateriale*, QVector<float>>> casi{
        {&a, attesiA}, {&b, attesiB}, {nullptr, attesiNull}};
    for (const auto& caso : casi) {
        const QVector<osptri>& list = hashMat.value(caso.first);
        QCOMPARE(list.size(), caso.second.size());
        for (int i = 0; i < list.size(); ++i)
            QVERIFY2(uguali(list.at(i), triangoloProva(caso.second.at(i))), qPrintable(QString::number(i)));
    }
    QVERIFY(hashMeshSmoothMat.isEmpty());
    QVERIFY(hashMeshFlatMat.isEmpty());
}

void TestOspBuckets::theSameTriangleTwiceIsStoredTwice()
{
    CTipoMateriale a;
    const osptri t = triangoloProva(5);
    addTriangle(&a, t);
    addTriangle(&a, t);
    QCOMPARE(hashMat.value(&a).size(), 2);
    QVERIFY(uguali(hashMat.value(&a).at(0), t));
    QVERIFY(uguali(hashMat.value(&a).at(1), t));
}

void TestOspBuckets::entriesAreCopies()
{
    CTipoMateriale a;
    osptri t = triangoloProva(1);
    ospmesh m = maglia(2);
    addTriangle(&a, t);
    addMeshSmooth(&a, m);
    t.position[0] = QVector3D(99, 99, 99);
    m.positions[0] = QVector3D(99, 99, 99);
    m.indices.clear();
    QVERIFY(uguali(hashMat.value(&a).first(), triangoloProva(1)));
    QCOMPARE(hashMeshSmoothMat.value(&a).first().positions, maglia(2).positions);
    QCOMPARE(hashMeshSmoothMat.value(&a).first().indices, maglia(2).indices);
}

void TestOspBuckets::clearEmptiesEveryBucket_data()
{
    QTest::addColumn<bool>("filled");
    QTest::newRow("filled") << true;
    QTest::newRow("already empty") << false;
}

void TestOspBuckets::clearEmptiesEveryBucket()
{
    QFETCH(bool, filled);
    CTipoMateriale a;
    if (filled) {
        addTriangle(&a, triangoloProva(1));
        addTriangle(nullptr, triangoloProva(2));
        addMeshSmooth(&a, maglia(1));
        addMeshFlat(nullptr, maglia(3));
    }
    clearhashMat();
    QVERIFY(hashMat.keys().isEmpty());
    QVERIFY(hashMeshSmoothMat.keys().isEmpty());
    QVERIFY(hashMeshFlatMat.keys().isEmpty());
    // Filled again, only what came after the clear is there.
    addTriangle(&a, triangoloProva(7));
    QCOMPARE(hashMat.value(&a).size(), 1);
}

void TestOspBuckets::smoothAndFlatMeshesNeverMix()
{
    CTipoMateriale a, b;
    addMeshFlat(&a, maglia(1));
    addMeshSmooth(&b, maglia(2));
    addMeshSmooth(&a, maglia(3));
    QCOMPARE(hashMeshFlatMat.size(), 1);
    QCOMPARE(hashMeshFlatMat.value(&a).size(), 1);
    QCOMPARE(hashMeshFlatMat.value(&a).first().indices.size(), 3);
    QVERIFY(!hashMeshFlatMat.contains(&b));
    QCOMPARE(hashMeshSmoothMat.size(), 2);
    QCOMPARE(hashMeshSmoothMat.value(&a).size(), 1);
    QCOMPARE(hashMeshSmoothMat.value(&a).first().indices.size(), 9);
    QCOMPARE(hashMeshSmoothMat.value(&b).first().indices.size(), 6);
    QVERIFY(hashMat.isEmpty());
}

void TestOspBuckets::dumpOfAMaterialWithoutTriangles()
{
    CTipoMateriale a, b;
    addTriangle(&b, triangoloProva(1));
    QLoggingCategory::setFilterRules(QStringLiteral("veltocad.trace=true"));
    g_righe.clear();
    const QtMessageHandler prima = qInstallMessageHandler(registra);
    printTriangles(&a);
    const QStringList senza = g_righe;
    g_righe.clear();
    printTriangles(&b);
    const QStringList con = g_righe;
    qInstallMessageHandler(prima);
    QLoggingCategory::setFilterRules(QString());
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
