// The triangle buffers of a builder call: one per part and material, in the
// order of first use.
#include <QtTest>

#include "geometry3d/meshperparte.h"
#include "styles/ctipomateriale.h"
#include "testenvironment.h"

class TestMeshPerParte : public QObject
{
    Q_OBJECT

private slots:
    void onePerPartAndMaterial_data();
    void onePerPartAndMaterial();
};

void TestMeshPerParte::onePerPartAndMaterial_data()
{
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<int>("made");
    // Each asked entry is part * 10 + material.
    QTest::newRow("one part") << QList<int>{0, 0, 0} << 1;
    QTest::newRow("two parts") << QList<int>{0, 10, 0, 10} << 2;
    QTest::newRow("a part in two materials") << QList<int>{10, 11, 0, 10} << 3;
}

void TestMeshPerParte::onePerPartAndMaterial()
{
    QFETCH(QList<int>, asked);
    QFETCH(int, made);
    CTipoMateriale materials[2];
    MeshPerParte parts;
    QList<const Triangoli3D*> meshes;
    for (int a : asked) {
        const Triangoli3D* m = &parts.mesh(a / 10, &materials[a % 10]);
        QCOMPARE(m->materiale(), &materials[a % 10]);
        QVERIFY(m->vuoto());
        if (!meshes.contains(m))
            meshes << m;
    }
    QCOMPARE(meshes.size(), made);
    // Part 1's buffers in the order they were first asked for.
    QList<const Triangoli3D*> inPart1;
    for (int a : asked)
        if (a / 10 == 1 && !inPart1.contains(&parts.mesh(1, &materials[a % 10])))
            inPart1 << &parts.mesh(1, &materials[a % 10]);
    QList<const Triangoli3D*> seen;
    parts.perParte(1, [&](const Triangoli3D& m) { seen << &m; });
    QCOMPARE(seen, inPart1);
}

VELTOCAD_TEST_MAIN(TestMeshPerParte)
#include "tst_meshperparte.moc"
