// What an object does with what it holds: lists and changes its materials,
// hands itself to the 3D view, passes on its not-printed flag, is cut into
// two objects along a segment, and traces outlines through its 3D points.
#include "elements/ctipoobjrec.h"

#include <functional>

#include <OgreManualObject.h>
#include <QUndoStack>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/labelgraphics.h"
#include "elements/mypuntographicitem.h"
#include "oggettivisibili.h"
#include "scene/update3dcommand.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "testmesh.h"
#include "testwall.h"
#include "vistaregistrata.h"

// An element under test on the floor, its slots given from the two materials.
using ConSlot = std::function<QGraphicsItem*(CTipoLucRec*, Documento*, CTipoMateriale*, CTipoMateriale*)>;
// The data table keeps its cells in QVariant, so the function type has to be known to Qt's meta
// type system before addColumn and QFETCH can use it. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(ConSlot)

namespace {

// The limit is absolute and belongs to the range: with the default, 80 and 81.5 count as near, 80
// and 81.6 do not. It leaves room for line widths in boxes measured after a cut.
bool vicino(qreal a, qreal b, qreal tolerance = 1.5)
{
    return std::fabs(a - b) <= tolerance;
}

} // namespace

// m_floor and m_w point to what the fixture owns and are set anew by init for each row, so no test
// may keep them or what hangs on them beyond its end.
class TestObjectOps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void materialList_data();
    void materialList();
    void replacingTakesTheKindsSlots_data();
    void replacingTakesTheKindsSlots();
    void replacingSkipsNestedContents();
    void notPrintedReachesDirectChildrenOnly();
    void materialIsOneStep();
    void hiddenObjectLeavesThe3DView_data();
    void hiddenObjectLeavesThe3DView();
    void cutGivesTwoRecentredHalves_data();
    void cutGivesTwoRecentredHalves();
    void eachKindInACutObject_data();
    void eachKindInACutObject();
    void nestedCopiesGetNoGrips();
    void nestedObjectLeftWholeGoesToItsSide();
    void cutWithUndoSuspended();
    void outlinesThroughPoints_data();
    void outlinesThroughPoints();

private:
    // The floor is the parent and therefore owns the segment until a grouping takes it over.
    CTipoSegRec* seg(QPointF a, QPointF b) { return new CTipoSegRec(QLineF(a, b), m_floor, m_w); }
    // The floor serves as parent of the new object. The result is null when nothing in the list
    // can be grouped, which is why callers check it before use.
    CTipoObjRec* group(const QList<QGraphicsItem*>& items)
    {
        return CTipoObjRec::createObjFromList(m_w, items, m_floor, true);
    }
    // The rectangle (0, 0, 200, 100) of segments and the test triangle mesh.
    CTipoObjRec* segmentsAndMesh();

    FloorFixture m_fixture;
    // Both pointers are null until init has run and are not deleted here.
    CTipoLucRec* m_floor = nullptr;
    Documento* m_w = nullptr;
};

void TestObjectOps::init()
{
    // begin has to come first, since the document asked for in the next line belongs to the floor
    // it sets up.
    m_floor = m_fixture.begin();
    m_w = m_fixture.document();
    m_w->setFileVersion(serieDocumento);
    // The tests reach for materials by index from 0 to 3, so four of them must exist.
    ensureMaterials(m_w, 4);
}

void TestObjectOps::cleanup()
{
    // cutWithUndoSuspended leaves undo switched off, and a failed check can leave any test early,
    // so the switch is put back here and not in the test.
    m_w->setSospendiUndoRedo(false);
    // The recorder used as 3D view lives on the stack of its test and is gone by now. The document
    // must let go of it before the fixture takes the floor down.
    m_w->setVista3D(nullptr);
    m_fixture.end();
}

// Gives an object with five children, the four sides and the mesh, on which the undo check of the
// cut relies. Sides and mesh go into the list in this order.
CTipoObjRec* TestObjectOps::segmentsAndMesh()
{
    QList<QGraphicsItem*> items{seg({0, 0}, {200, 0}), seg({200, 0}, {200, 100}), seg({200, 100}, {0, 100}),
                                seg({0, 100}, {0, 0})};
    items << addTestMesh(m_floor, m_w, kTriMesh);
    return group(items);
}

void TestObjectOps::materialList_data()
{
    QTest::addColumn<int>("layout");
    // The expected numbers are positions in the document's list of materials, in the order in
    // which the object is to list them.
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("a nested 3D box is listed, a flat rectangle adds nothing") << 0 << QList<int>{2};
    QTest::newRow("a material of two walls is listed once") << 1 << QList<int>{1};
    QTest::newRow("a mesh, then the faces of a wall") << 2 << QList<int>{3, 1};
    QTest::newRow("a stair's treads, risers, sides, underside") << 3 << QList<int>{1, 2, 0, 3};
    QTest::newRow("a wall, then its opening's outer and inner sides") << 4 << QList<int>{1, 3, 2};
}

// Builds one of five layouts, has the object collect its materials and turns them into indexes for
// the comparison.
void TestObjectOps::materialList()
{
    QFETCH(int, layout);
    QFETCH(QList<int>, expected);
    // This points into the storage of the list, so no material may be added while m is in use.
    CTipoMateriale* const* m = m_w->materiale.constData();
    CTipoObjRec* object = nullptr;
    // Makes a wall with all five faces in material 1, so that a material used many times can be
    // told from one listed many times.
    const auto wall = [&](QLineF axis) {
        CTipoMurRec* w = addTestWall(m_floor, m_w, axis);
        for (int i = 0; i < 5; ++i)
            w->setMuroMat(i, m[1]);
        return w;
    };
    if (layout == 0) {
        // The flat rectangle has material 1 but no 3D shape, so 1 must not appear. The box is a
        // prism inside a nested object and its 2 must, which shows that the listing goes down into
        // nested objects.
        auto* flat = new CTipoRetRec(QRectF(0, 0, 50, 50), m_floor);
        flat->setMyDocument(m_w);
        flat->setMateriale(m[1]);
        auto* box = new CTipoRetRec(QRectF(100, 0, 50, 50), m_floor);
        box->setMyDocument(m_w);
        box->setTipo3D(prisma);
        box->setMateriale(m[2]);
        CTipoObjRec* inner = group({box});
        QVERIFY(inner);
        object = group({flat, inner});
    } else if (layout == 1) {
        object = group({wall(QLineF(0, 0, 300, 0)), wall(QLineF(0, 200, 300, 200))});
    } else if (layout == 2) {
        // The mesh comes first in the group, so its 3 is expected before the wall's 1.
        CTipoMeshRec* mesh = addTestMesh(m_floor, m_w, kTriMesh);
        mesh->setMateriale(m[3]);
        object = group({mesh, wall(QLineF(0, 300, 300, 300))});
    } else if (layout == 3) {
        // Each of the four parts has a material of its own, which makes the order visible: the
        // sides with 0 are listed before the underside with 3, although they are set after it.
        auto* stair = new CTipoScalaRec(QRectF(0, 0, 300, 100), m_floor);
        stair->setMyDocument(m_w);
        stair->setScalMat(m[1]);
        stair->setScalAlzateMat(m[2]);
        stair->setScalInfMat(m[3]);
        stair->setScalFianchiMat(m[0]);
        object = group({stair});
    } else {
        CTipoMurRec* w = wall(QLineF(0, 0, 300, 0));
        auto* opening = new CTipoAperturaRec(100, 90, m_w->defaultOpening(), m_w, w);
        // Slot 0 has material 2 and slot 1 has material 3. The expected 1, 3, 2 means that slot 1
        // is listed before slot 0.
        opening->setMateriale(0, m[2]);
        opening->setMateriale(1, m[3]);
        object = group({w});
    }
    QVERIFY(object);
    // The list is a state kept by the object, so it is emptied before the walk that is to be
    // checked. creaListaMateriali is given the object to start from.
    object->clearMaterialList();
    object->creaListaMateriali(object);
    QList<int> found;
    // indexOf gives -1 for a pointer that is not in the document, so a stray or null material
    // would fail the comparison.
    for (CTipoMateriale* material : object->materialList())
        found << m_w->materiale.indexOf(material);
    QCOMPARE(found, expected);
}

// Each row supplies a function that makes one element on the floor with materials a and c in its
// slots. The elements cannot be made here, because the floor and the materials of a row exist only
// once init has run for it.
void TestObjectOps::replacingTakesTheKindsSlots_data()
{
    QTest::addColumn<ConSlot>("make");
    // What slotsUnder reads after a is replaced by b: "a", "b" or "c" a slot.
    QTest::addColumn<QString>("after");
    // Sets document and shape on an element of any class that has these two setters and hands the
    // same pointer back, so it can be used while the element is being created.
    const auto shaped = [](auto* element, Documento* d, tipoSolido shape) {
        element->setMyDocument(d);
        element->setTipo3D(shape);
        return element;
    };
    // The loop makes two rows of the same element, one solid and one flat. Replacing is expected
    // to reach the solid one and leave the a of the flat one as it is.
    for (tipoSolido shape : {cilindro, dueDim})
        QTest::newRow(shape == dueDim ? "flat circle" : "cylinder")
            << ConSlot([=](CTipoLucRec* f, Documento* d, CTipoMateriale* a, CTipoMateriale*) {
                   auto* e = shaped(new CTipoEllisseRec(QRectF(0, 0, 50, 50), f), d, shape);
                   e->setMateriale(a);
                   return e;
               })
            << QString(shape == dueDim ? "a" : "b");
    for (tipoSolido shape : {prisma, dueDim})
        QTest::newRow(shape == dueDim ? "flat rectangle" : "box")
            << ConSlot([=](CTipoLucRec* f, Documento* d, CTipoMateriale* a, CTipoMateriale*) {
                   auto* r = shaped(new CTipoRetRec(QRectF(0, 0, 50, 50), f), d, shape);
                   r->setMateriale(a);
                   return r;
               })
            << QString(shape == dueDim ? "a" : "b");
    // The slots hold a, c, a. In the slab they become b, c, b: only the slots with the replaced
    // material change, and c keeps its place. In the flat polygon all three stay.
    for (tipoSolido shape : {solaio, dueDim})
        QTest::newRow(shape == dueDim ? "flat polygon" : "slab")
            << ConSlot([=](CTipoLucRec* f, Documento* d, CTipoMateriale* a, CTipoMateriale* c) {
                   auto* p = shaped(new CTipoSolSpezRec(QPolygonF({{0, 0}, {80, 0}, {80, 80}}), f), d, shape);
                   p->setSolaioMat(0, a);
                   p->setSolaioMat(1, c);
                   p->setSolaioMat(2, a);
                   return p;
               })
            << QString(shape == dueDim ? "aca" : "bcb");
    // Two slots get a and two get c, and only the first pair is to change.
    QTest::newRow("stair") << ConSlot([](CTipoLucRec* f, Documento* d, CTipoMateriale* a, CTipoMateriale* c) {
        auto* s = new CTipoScalaRec(QRectF(0, 0, 300, 100), f);
        s->setMyDocument(d);
        s->setScalMat(a);
        s->setScalAlzateMat(c);
        s->setScalInfMat(a);
        s->setScalFianchiMat(c);
        return s;
    }) << QStringLiteral("bcbc");
    // The faces of the wall hold a, c, a, c, a and the opening holds c, a. Replacing a gives b, c,
    // b, c, b and c, b, which read together make the expected string.
    QTest::newRow("wall and opening")
        << ConSlot([](CTipoLucRec* f, Documento* d, CTipoMateriale* a, CTipoMateriale* c) {
               CTipoMurRec* w = addTestWall(f, d, QLineF(0, 0, 300, 0));
               for (int i = 0; i < 5; ++i)
                   w->setMuroMat(i, i % 2 ? c : a);
               auto* opening = new CTipoAperturaRec(100, 90, d->defaultOpening(), d, w);
               opening->setMateriale(0, c);
               opening->setMateriale(1, a);
               return w;
           })
        << QStringLiteral("bcbcbcb");
    QTest::newRow("mesh") << ConSlot([](CTipoLucRec* f, Documento* d, CTipoMateriale* a, CTipoMateriale*) {
        CTipoMeshRec* mesh = addTestMesh(f, d, kTriMesh);
        mesh->setMateriale(a);
        return mesh;
    }) << QStringLiteral("b");
}

// Makes the element of the row, groups it, replaces a by b through the object and spells out all
// slots as letters, so that one string shows the changed and the untouched ones.
void TestObjectOps::replacingTakesTheKindsSlots()
{
    QFETCH(ConSlot, make);
    QFETCH(QString, after);
    CTipoMateriale* a = m_w->materiale.at(1);
    CTipoMateriale* b = m_w->materiale.at(2);
    CTipoMateriale* c = m_w->materiale.at(3);
    CTipoObjRec* object = group({make(m_floor, m_w, a, c)});
    QVERIFY(object);
    // As the object page leaves it.
    object->clearMaterialList();
    object->creaListaMateriali(object);
    object->sostituisciMateriale(a, b);
    QString seen;
    // Any other material, or an empty slot, is written as a question mark and cannot be taken for
    // one of the three.
    for (CTipoMateriale* m : slotsUnder(object))
        seen += m == a   ? QLatin1Char('a')
                : m == b ? QLatin1Char('b')
                : m == c ? QLatin1Char('c')
                         : QLatin1Char('?');
    QCOMPARE(seen, after);
}

// Replacing works on the object's direct contents. The mesh of the nested object keeps a, even
// though creaListaMateriali does list the materials of nested objects.
void TestObjectOps::replacingSkipsNestedContents()
{
    CTipoMateriale* a = m_w->materiale.at(1);
    CTipoMateriale* b = m_w->materiale.at(2);
    CTipoMeshRec* outerMesh = addTestMesh(m_floor, m_w, kTriMesh);
    CTipoMeshRec* innerMesh = addTestMesh(m_floor, m_w, kTriMesh);
    outerMesh->setMateriale(a);
    innerMesh->setMateriale(a);
    CTipoObjRec* inner = group({innerMesh});
    CTipoObjRec* outer = group({outerMesh, inner});
    QVERIFY(outer);
    outer->clearMaterialList();
    outer->creaListaMateriali(outer);
    outer->sostituisciMateriale(a, b);
    QCOMPARE(outerMesh->materiale(), b);
    QCOMPARE(innerMesh->materiale(), a);
}

// The flag goes one level down: the segment and the inner object receive it, while the segment
// held by the inner object keeps its own value.
void TestObjectOps::notPrintedReachesDirectChildrenOnly()
{
    CTipoSegRec* innerSeg = seg({0, 0}, {10, 0});
    CTipoSegRec* outerSeg = seg({0, 50}, {10, 50});
    CTipoObjRec* inner = group({innerSeg});
    CTipoObjRec* outer = group({outerSeg, inner});
    QVERIFY(outer);
    outer->setInvisibileInStampa(true);
    QVERIFY(outer->invisibileInStamoa());
    QVERIFY(outerSeg->invisibileInStamoa());
    QVERIFY(inner->invisibileInStamoa());
    QVERIFY(!innerSeg->invisibileInStamoa());
    // Labels and grips are the object's own, not printed content.
    for (QGraphicsItem* child : outer->childItems()) {
        if (auto* l = qgraphicsitem_cast<LabelGraphics*>(child))
            QVERIFY(!l->invisibileInStamoa());
    }
}

// Gives a box, a mesh and a wall different materials, sets one material for the whole object and
// checks that a single undo brings every slot back to its own earlier value.
void TestObjectOps::materialIsOneStep()
{
    CTipoMateriale* const* m = m_w->materiale.constData();
    auto* box = new CTipoRetRec(QRectF(0, 0, 50, 50), m_floor);
    box->setMyDocument(m_w);
    box->setTipo3D(prisma);
    box->setMateriale(m[1]);
    CTipoMeshRec* mesh = addTestMesh(m_floor, m_w, kTriMesh);
    mesh->setMateriale(m[2]);
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(0, 200, 300, 200));
    wall->setMuroMat(0, m[1]);
    wall->setMuroMat(3, m[2]);
    CTipoObjRec* object = group({box, mesh, wall});
    QVERIFY(object);
    // Emptying the stack first makes the count below speak for modificaMateriali alone.
    m_w->undoStack->clear();

    // The argument is the index of the material in the document's list, as the check against m[3]
    // shows.
    object->modificaMateriali(3);
    QCOMPARE(m_w->undoStack->count(), 1);
    const QUndoCommand* step = m_w->undoStack->command(0);
    QVERIFY(step->childCount() > 1);
    // QUndoCommand runs its children forwards on redo and backwards on undo. The first child is
    // therefore undone last, after the materials have been put back.
    QVERIFY(dynamic_cast<const Update3DCommand*>(step->child(0)));
    const auto all = [&](CTipoMateriale* want) {
        bool same = box->materiale() == want && mesh->materiale() == want;
        for (int i = 0; i < 5; ++i)
            same = same && wall->muroMat(i) == want;
        return same;
    };
    QVERIFY(all(m[3]));
    m_w->undoStack->undo();
    QCOMPARE(box->materiale(), m[1]);
    QCOMPARE(mesh->materiale(), m[2]);
    QCOMPARE(wall->muroMat(0), m[1]);
    // A face that had no material must be without one again, not left with the new one.
    QCOMPARE(wall->muroMat(1), static_cast<CTipoMateriale*>(nullptr));
    QCOMPARE(wall->muroMat(3), m[2]);
    m_w->undoStack->redo();
    QVERIFY(all(m[3]));
}

// The row names tell the outcome. An entity is reported as removed only if there is a view to
// remove it from and the object is switched off in 3D.
void TestObjectOps::hiddenObjectLeavesThe3DView_data()
{
    QTest::addColumn<bool>("view");
    QTest::addColumn<bool>("visible3D");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<bool>("kept");
    QTest::newRow("switched off in 3D: the entity is removed") << true << false << true << false;
    QTest::newRow("no 3D view: the entity is let go") << false << true << false << false;
    QTest::newRow("shown in 3D: the entity stays") << true << true << false << true;
}

void TestObjectOps::hiddenObjectLeavesThe3DView()
{
    QFETCH(bool, view);
    QFETCH(bool, visible3D);
    QFETCH(bool, removed);
    QFETCH(bool, kept);
    VistaRegistrata recorder;
    m_w->setVista3D(view ? &recorder : nullptr);
    CTipoObjRec* object = group({seg({0, 0}, {10, 0})});
    QVERIFY(object);
    Ogre::ManualObject body("corpo di prova");
    // The object is handed a body that the test owns, so it can be told afterwards whether the
    // object still points to it.
    object->setOgre3DModel(&body);
    object->setVisible3D(visible3D);
    object->update3D();
    // The recorder stands in for the 3D view and notes what it is told to remove. Without a view
    // it is not connected, and its list stays empty.
    QCOMPARE(recorder.removed.contains(object), removed);
    QCOMPARE(object->get3DOgreModel() == &body, kept);
    // body goes out of scope here, while the object lives on until cleanup. The pointer is taken
    // back so that the object does not refer to a body that no longer exists.
    object->setOgre3DModel(nullptr);
}

void TestObjectOps::cutGivesTwoRecentredHalves_data()
{
    QTest::addColumn<qreal>("turn");
    QTest::newRow("as drawn") << 0.0;
    QTest::newRow("turned a quarter") << 90.0;
}

// Cuts an object along an upright line and checks place, size and contents of the halves, then
// undo and redo. Turning the object first shows that the cut works in scene coordinates.
void TestObjectOps::cutGivesTwoRecentredHalves()
{
    QFETCH(qreal, turn);
    CTipoObjRec* object = segmentsAndMesh();
    QVERIFY(object);
    if (turn != 0)
        object->ruota(object->scenePos(), turn);
    // The box is measured after the turn, and the cutting line is placed from it, 80 to the right
    // of its left edge. The same steps thus serve both rows.
    const QRectF box = object->getBox();
    const qreal x = box.left() + 80;
    m_w->undoStack->clear();
    // The line reaches 50 beyond the box above and below, so it crosses the object completely.
    CTipoSegRec* cutter = seg({x, box.top() - 50}, {x, box.bottom() + 50});

    CTipoObjRec::ritaglia(m_w, m_floor, m_floor, m_floor, cutter, true);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Ritaglia selezione"));
    // The cut object is marked as deleted and not destroyed. Undo needs it again, and the test
    // goes on using the pointer.
    QVERIFY(object->deleted());
    QList<CTipoObjRec*> halves = oggettiVisibili(m_floor);
    QCOMPARE(halves.size(), 2);
    // The order in which the halves are found is not relied on; sorting by the left edge makes
    // index 0 the left one.
    std::sort(halves.begin(), halves.end(),
              [](CTipoObjRec* a, CTipoObjRec* b) { return a->getBox().left() < b->getBox().left(); });
    const QRectF left = halves.at(0)->getBox();
    const QRectF right = halves.at(1)->getBox();
    QVERIFY2(vicino(left.left(), box.left()) && vicino(left.right(), x),
             qPrintable(QString::number(left.right())));
    QVERIFY2(vicino(right.left(), x) && vicino(right.right(), box.right()),
             qPrintable(QString::number(right.left())));
    QVERIFY(vicino(left.top(), box.top()) && vicino(right.bottom(), box.bottom()));
    for (CTipoObjRec* half : halves) {
        // Each half is placed on the centre of what it holds.
        QVERIFY(QLineF(half->scenePos(), half->getBox().center()).length() < 1e-6);
        QVERIFY(contenutiVisibili(half) > 0);
    }

    m_w->undoStack->undo();
    // The same object must come back, not a copy, with its four segments and its mesh and with the
    // box it had before the cut.
    QCOMPARE(oggettiVisibili(m_floor), QList<CTipoObjRec*>{object});
    QCOMPARE(contenutiVisibili(object), 5);
    QCOMPARE(object->getBox(), box);
    m_w->undoStack->redo();
    QCOMPARE(oggettiVisibili(m_floor).size(), 2);
    QVERIFY(object->deleted());
}

void TestObjectOps::eachKindInACutObject_data()
{
    // kind is the TYPE_ number by which eachKindInACutObject chooses the element to build.
    QTest::addColumn<int>("kind");
    // The halves left to right, each the kinds it holds; what goes whole
    // makes one object, with no empty one beside it.
    QTest::addColumn<QString>("halves");
    // Both halves hold a piece of the segment, hence its kind on each side of the bar. The wall in
    // the next row is not divided, so there is one object and no bar.
    QTest::newRow("segment") << TYPE_SEGMENTI << "4 | 4";
    QTest::newRow("wall") << TYPE_WALL << "24";
    QTest::newRow("arc") << TYPE_ARC << "9";
    QTest::newRow("circle") << TYPE_CIRCLE << "8";
    QTest::newRow("rectangle") << TYPE_RECT << "17";
    // The polygon has the same outline as the rectangle of the row above, yet it is cut in two
    // while the rectangle stays whole.
    QTest::newRow("polygon") << TYPE_POLYGON << "7 | 7";
    QTest::newRow("mesh") << TYPE_MESH << "19 | 19";
    QTest::newRow("object") << TYPE_OGGETTI << "2 | 2";
}

// An object cut in two cuts what it holds by kind: curves, rectangles and
// walls go whole to one side.
void TestObjectOps::eachKindInACutObject()
{
    QFETCH(int, kind);
    QFETCH(QString, halves);
    QGraphicsItem* item = nullptr;
    switch (kind) {
    case TYPE_SEGMENTI: item = seg({0, 50}, {200, 50}); break;
    case TYPE_WALL: item = addTestWall(m_floor, m_w, QLineF(0, 50, 200, 50)); break;
    case TYPE_ARC: {
        auto* arc = new CTipoArcoRec(m_floor, m_w);
        arc->setCenter(QPointF(100, 50));
        arc->setRadius(60);
        arc->setAngoloIniziale(200);
        arc->setAngoloFinale(340);
        // The path is rebuilt after centre, radius and both angles are set, so that it follows the
        // final values.
        arc->rebuildPath();
        item = arc;
        break;
    }
    case TYPE_CIRCLE: {
        // The rectangle is centred on the circle's own origin and the circle is then placed at
        // (100, 50), so it covers x from 60 to 140.
        auto* circle = new CTipoEllisseRec(QRectF(-40, -40, 80, 80), m_floor);
        circle->setMyDocument(m_w);
        circle->setPos(100, 50);
        item = circle;
        break;
    }
    case TYPE_RECT: {
        auto* rect = new CTipoRetRec(QRectF(40, 20, 120, 60), m_floor);
        rect->setMyDocument(m_w);
        item = rect;
        break;
    }
    case TYPE_POLYGON: {
        auto* polygon = new CTipoSolSpezRec(QPolygonF({{40, 20}, {160, 20}, {160, 80}, {40, 80}}), m_floor);
        polygon->setMyDocument(m_w);
        item = polygon;
        break;
    }
    case TYPE_MESH: item = addTestMesh(m_floor, m_w, kTriMesh); break;
    // The segment is grouped here and the result is grouped once more below, which gives an object
    // within an object.
    case TYPE_OGGETTI: item = group({seg({0, 50}, {200, 50})}); break;
    default: break;
    }
    QVERIFY(item);
    CTipoObjRec* object = group({item});
    QVERIFY(object);
    const QRectF box = item->sceneBoundingRect();
    m_w->undoStack->clear();
    // The line runs through the middle of the element, so both sides get a share of whatever can
    // be divided.
    CTipoSegRec* cutter = seg({box.center().x(), box.top() - 50}, {box.center().x(), box.bottom() + 50});
    CTipoObjRec::ritaglia(m_w, m_floor, m_floor, m_floor, cutter, true);
    QCOMPARE(m_w->undoStack->count(), 1);
    QList<CTipoObjRec*> found = oggettiVisibili(m_floor);
    std::sort(found.begin(), found.end(),
              [](CTipoObjRec* a, CTipoObjRec* b) { return a->getBox().left() < b->getBox().left(); });
    QStringList seen;
    for (CTipoObjRec* half : qAsConst(found)) {
        QStringList kinds;
        for (CTipiElementi* element : half->listItem()) {
            // Elements marked as deleted are still children of the half and are left out.
            // Subtracting UserType gives back the TYPE_ number used in the expected text.
            if (!element->deleted())
                kinds << QString::number(element->type() - QGraphicsItem::UserType);
        }
        seen << kinds.join(QLatin1Char(' '));
    }
    // An additional empty object would add a bar with nothing behind it, so this comparison also
    // shows that none is left over.
    QCOMPARE(seen.join(QStringLiteral(" | ")), halves);
}

// Cuts an object that contains another one. The outer halves get their label, while the copies of
// the inner object inside them must have no corner grips and must not be selected.
void TestObjectOps::nestedCopiesGetNoGrips()
{
    CTipoObjRec* inner = group({seg({0, 0}, {100, 0}), seg({0, 50}, {100, 50})});
    QVERIFY(inner);
    CTipoObjRec* outer = group({inner, seg({0, 100}, {100, 100})});
    QVERIFY(outer);
    CTipoObjRec::ritaglia(m_w, m_floor, m_floor, m_floor, seg({50, -50}, {50, 150}), true);
    const QList<CTipoObjRec*> halves = oggettiVisibili(m_floor);
    QCOMPARE(halves.size(), 2);
    int nested = 0;
    for (CTipoObjRec* half : halves) {
        QVERIFY(half->label(0));
        for (QGraphicsItem* child : half->childItems()) {
            auto* copy = qgraphicsitem_cast<CTipoObjRec*>(child);
            if (!copy || copy->deleted())
                continue;
            ++nested;
            // The corners are numbered from 1 to 4.
            for (int i = 1; i <= 4; ++i)
                QVERIFY(!copy->cornerHandle(i));
            QVERIFY(!copy->isSelected());
        }
    }
    // One copy in each half is expected. Without this count the checks in the loop could pass by
    // not being reached.
    QCOMPARE(nested, 2);
}

// An inner object whose cut would leave one side empty is not cut: it goes
// whole into the outer object's half on its side, as any whole element does.
void TestObjectOps::nestedObjectLeftWholeGoesToItsSide()
{
    // A wall is not divided by a cut, so cutting this inner object at x = 100 would leave one of
    // its sides without contents.
    CTipoObjRec* inner = group({addTestWall(m_floor, m_w, QLineF(0, 50, 200, 50))});
    QVERIFY(inner);
    // The segment does cross the line at x = 100, so the outer object still falls into two halves.
    CTipoObjRec* outer = group({inner, seg({0, 100}, {200, 100})});
    QVERIFY(outer);
    m_w->undoStack->clear();
    CTipoObjRec::ritaglia(m_w, m_floor, m_floor, m_floor, seg({100, -50}, {100, 150}), true);
    QCOMPARE(m_w->undoStack->count(), 1);
    QVERIFY(outer->deleted());
    const QList<CTipoObjRec*> halves = oggettiVisibili(m_floor);
    QCOMPARE(halves.size(), 2);
    int inners = 0;
    for (CTipoObjRec* half : halves) {
        for (QGraphicsItem* child : half->childItems()) {
            auto* copy = qgraphicsitem_cast<CTipoObjRec*>(child);
            if (!copy || copy->deleted())
                continue;
            ++inners;
            QCOMPARE(contenutiVisibili(copy), 1);
        }
    }
    // The inner object turns up in one half only, and with its wall, so it was neither doubled nor
    // emptied.
    QCOMPARE(inners, 1);
    m_w->undoStack->undo();
    QCOMPARE(oggettiVisibili(m_floor), QList<CTipoObjRec*>{outer});
    QCOMPARE(contenutiVisibili(outer), 2);
}

// Cuts with undo suspended: the halves appear as usual, but nothing is put on the stack.
void TestObjectOps::cutWithUndoSuspended()
{
    CTipoObjRec* object = segmentsAndMesh();
    QVERIFY(object);
    m_w->undoStack->clear();
    m_w->setSospendiUndoRedo(true);
    // Taglia is called on the object to be cut and reports success, whereas ritaglia is static and
    // receives no object.
    QVERIFY(object->Taglia(m_floor, m_floor, seg({80, -50}, {80, 200})));
    QCOMPARE(m_w->undoStack->count(), 0);
    // The cut object is gone: only its halves are drawn.
    QVERIFY(object->deleted() && !object->isVisible());
    QCOMPARE(oggettiVisibili(m_floor).size(), 2);
}

void TestObjectOps::outlinesThroughPoints_data()
{
    QTest::addColumn<QVector<QPointF>>("points");
    // outlines gives the number of points of each expected outline, in order. An empty list means
    // that no object may be created.
    QTest::addColumn<QList<int>>("outlines");
    QTest::newRow("one point creates nothing") << QVector<QPointF>{{0, 0}} << QList<int>{};
    // The distance of 10 lies between the two limits passed below, 2 and 30: the points are far
    // enough apart to be kept and near enough to be joined.
    QTest::newRow("two points 10 apart: one outline") << QVector<QPointF>{{0, 0}, {10, 0}} << QList<int>{2};
    QTest::newRow("a point closer than 2 is dropped")
        << QVector<QPointF>{{0, 0}, {1, 0}, {10, 0}} << QList<int>{2};
    // The gaps are 10, 10, 80 and 10. Only 80 exceeds 30, so the row splits there into three
    // points and two.
    QTest::newRow("groups farther apart than 30: two outlines")
        << QVector<QPointF>{{0, 0}, {10, 0}, {20, 0}, {100, 0}, {110, 0}} << QList<int>{3, 2};
}

// Hangs the points on an object, has outlines drawn through them and checks their sizes, their
// start and the single undo step.
void TestObjectOps::outlinesThroughPoints()
{
    QFETCH(QVector<QPointF>, points);
    QFETCH(QList<int>, outlines);
    auto* cloud = new CTipoObjRec(m_floor, m_w);
    // With the cloud away from the origin its own coordinates differ from those of the scene: the
    // point (0, 0) stands at (500, 300). An outline drawn without this shift would fail the check
    // of its start.
    cloud->setPos(500, 300);
    for (QPointF p : points)
        new MyPuntoGraphicItem(0, asterisco, p, cloud);
    m_w->undoStack->clear();
    m_w->undoStack->setClean();

    CTipoObjRec* result = cloud->createSectionPolygon(1, Qt::black, 2, 30);
    // With too few points the result is null and the undo stack stays empty, so there is no step
    // that would undo nothing.
    if (outlines.isEmpty()) {
        QVERIFY(!result);
        QCOMPARE(m_w->undoStack->count(), 0);
        return;
    }
    QVERIFY(result);
    QCOMPARE(m_w->undoStack->count(), 1);
    QVERIFY(!m_w->undoStack->isClean());
    // The outlines go to the current layer and not into the object whose points were used.
    QCOMPARE(result->parentItem(), static_cast<QGraphicsItem*>(m_w->currentLayer()));
    QList<int> sizes;
    QList<QPointF> starts;
    for (QGraphicsItem* child : result->childItems()) {
        // The cast gives null for children of another class, so only the outlines are counted.
        auto* line = qgraphicsitem_cast<CTipoSolSpezRec*>(child);
        if (!line)
            continue;
        sizes << line->polygon().size();
        starts << line->mapToScene(line->polygon().first());
        QVERIFY(!line->chiuso());
        QCOMPARE(line->pen().color(), QColor(Qt::black));
    }
    QCOMPARE(sizes, outlines);
    // The first outline starts on the leftmost point, where it stands.
    QCOMPARE(starts.first(), cloud->mapToScene(points.first()));
    // Undo takes the outlines out of sight but may not destroy them, because the step stays on the
    // stack for redo.
    m_w->undoStack->undo();
    QVERIFY(!result->isVisible());
}

VELTOCAD_TEST_MAIN(TestObjectOps)
#include "tst_ctipoobjrec_ops.moc"
