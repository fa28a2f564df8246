// The temporary meshes of a builder call leave their floor's children as
// they found them, numbered without gaps: a gap makes the toolkit number
// every child of the floor again at the next one added.
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QtTest>

#include <QtWidgets/private/qgraphicsitem_p.h>

#include "elements/ctipomeshrec.h"
#include "geometry3d/meshperparte.h"
#include "styles/ctipomateriale.h"
#include "testenvironment.h"

class TestMeshPerParte : public QObject
{
    Q_OBJECT

private slots:
    void leavesNoGap_data();
    void leavesNoGap();
};

void TestMeshPerParte::leavesNoGap_data()
{
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<int>("made");
    // Each asked entry is part * 10 + material.
    QTest::newRow("one part") << QList<int>{0, 0, 0} << 1;
    QTest::newRow("two parts") << QList<int>{0, 10, 0, 10} << 2;
    QTest::newRow("a part in two materials") << QList<int>{10, 11, 0, 10} << 3;
}

void TestMeshPerParte::leavesNoGap()
{
    QFETCH(QList<int>, asked);
    QFETCH(int, made);
    QGraphicsScene scene;
    auto* floor = new QGraphicsRectItem;
    scene.addItem(floor);
    QList<QGraphicsItem*> before;
    for (int i = 0; i < 5; ++i)
        before << new QGraphicsRectItem(floor);
    CTipoMateriale materials[2];
    {
        MeshPerParte parts(nullptr, floor);
        QSet<CTipoMeshRec*> meshes;
        for (int a : asked) {
            CTipoMeshRec* m = parts.mesh(a / 10, &materials[a % 10]);
            QCOMPARE(m->parentItem(), floor);
            QCOMPARE(m->materiale(), &materials[a % 10]);
            QVERIFY(!m->isVisible());
            meshes.insert(m);
        }
        QCOMPARE(meshes.size(), made);
        QSet<int> inPart1;
        for (int a : asked)
            if (a / 10 == 1)
                inPart1.insert(a);
        int seen = 0;
        parts.perParte(1, [&](CTipoMeshRec* m) {
            QVERIFY(meshes.contains(m));
            ++seen;
        });
        QCOMPARE(seen, inPart1.size());
        QCOMPARE(floor->childItems().size(), before.size() + made);
    }
    QCOMPARE(floor->childItems(), before);
    QVERIFY(!QGraphicsItemPrivate::get(floor)->holesInSiblingIndex);
    QCOMPARE(scene.items().size(), before.size() + 1);
}

VELTOCAD_TEST_MAIN(TestMeshPerParte)
#include "tst_meshperparte.moc"
