// The record of an element's place and shape that a transform takes first:
// for every kind, a scale and a mirror change what it records, and putting
// it back gives the element, its shape and its members as they were.
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/elementkinds.h"
#include "scene/geometrysnapshot.h"
#include "elementodelgenere.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmesh.h"

namespace {

// What a user sees of an element and its members: where it is and its shape.
QStringList aspetto(QGraphicsItem* item)
{
    QStringList out;
    const QPainterPath shape = item->sceneTransform().map(item->shape());
    const QRectF box = shape.boundingRect();
    out << QStringLiteral("%1 %2 %3 %4 %5 n%6")
               .arg(item->type() - QGraphicsItem::UserType)
               .arg(box.x(), 0, 'f', 6)
               .arg(box.y(), 0, 'f', 6)
               .arg(box.width(), 0, 'f', 6)
               .arg(box.height(), 0, 'f', 6)
               .arg(shape.elementCount());
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children) {
        if (dynamic_cast<CTipiElementi*>(child) && !ElementKinds::hasTrait(child, ElementKinds::FollowsOwner))
            out << aspetto(child);
    }
    return out;
}

} // namespace

class TestGeometrySnapshot : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void aTransformAndItsReturn_data();
    void aTransformAndItsReturn();

private:
    FloorFixture m_fixture{FloorFixture::InUnaFinestra};
};

void TestGeometrySnapshot::cleanup()
{
    m_fixture.end();
}

void TestGeometrySnapshot::aTransformAndItsReturn_data()
{
    QTest::addColumn<int>("kind");
    // A mesh of this maker has no points: a grid of its own is the mesh row.
    for (int kind : {TYPE_SEGMENTI, TYPE_ARC, TYPE_CIRCLE, TYPE_SECTOR, TYPE_RECT, TYPE_POLYGON, TYPE_STAIRS,
                     TYPE_DIMENSION, TYPE_PUNTO, TYPE_LIGHT, TYPE_WALL, TYPE_TEXT, TYPE_OPENING, TYPE_OGGETTI,
                     TYPE_IMMAGINI, TYPE_MESH})
        QTest::newRow(ElementKinds::of(QGraphicsItem::UserType + kind)->className) << kind;
}

void TestGeometrySnapshot::aTransformAndItsReturn()
{
    QFETCH(int, kind);
    CTipoLucRec* floor = m_fixture.begin();
    MainWindow* w = m_fixture.window();
    QGraphicsItem* item =
        kind == TYPE_MESH ? addTestMesh(floor, w, kGridMesh) : elementoDelGenere(kind, floor, w, 100);
    QVERIFY(item);
    auto* element = dynamic_cast<CTipiElementi*>(item);
    const QStringList seen = aspetto(item);
    const GeometrySnapshot before(item);
    QVERIFY(GeometrySnapshot(item) == before);

    element->deforma(QPointF(10, 20), Ogre::Vector3::ZERO, 2, 3, 2);
    element->inverti(QPointF(-30, 0), Ogre::Vector3::ZERO, true, false);
    QVERIFY(GeometrySnapshot(item) != before);

    before.restore();
    QVERIFY(GeometrySnapshot(item) == before);
    QCOMPARE(aspetto(item), seen);
}

VELTOCAD_TEST_MAIN(TestGeometrySnapshot)

#include "tst_geometrysnapshot.moc"
