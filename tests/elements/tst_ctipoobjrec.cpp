/*
 * Checks, as Qt Test cases, how CTipoObjRec elements are written and read back, copied, built from
 * other items, moved, scaled and given a level. The cases build elements on the floor that init
 * renews, run an operation and compare the outcome with figures worked out by hand. Storage is
 * tried along two routes: elementBytes with deserialize in memory, and CSerialize with a library
 * file on disk. Grouping goes through createObjFromList, which takes the items over, or
 * createNewObjFromList, which copies them. A slot ending in _data fills the rows that its namesake
 * fetches.
 */
#include <QBuffer>
#include <QDataStream>
#include <QGraphicsRectItem>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <memory>
#include <QtTest>

#include "document/documento.h"
#include "documentfixture.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/dxfgraphicsitem.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "io/cserialize.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmesh.h"
#include "testwall.h"
#include "undorecord.h"

namespace {

// An object that counts how often it was taken out of the 3D view.
class OggettoContato : public CTipoObjRec
{
public:
    using CTipoObjRec::CTipoObjRec;
    // Stays 0 as long as nobody takes this object out of the 3D view. groupingPicksKinds reads it
    // to prove that an object refused by the grouping was not removed, not even for a moment.
    int tolti = 0;
    void removeFrom3D() override
    {
        // The call is counted and then handed to the base class, so the object behaves as an
        // ordinary one while it is being watched.
        ++tolti;
        CTipoObjRec::removeFrom3D();
    }
};

// Adds an opening to the wall at dist and lets the wall update itself. The opening becomes a child
// of the wall, which therefore owns it, and the same dist goes to the constructor and to the
// setter before updateOpening runs.
CTipoAperturaRec* addTestOpening(CTipoMurRec* wall, double dist)
{
    // The document is taken from the wall, so the wall must already belong to one.
    Documento* w = wall->myDocument();
    auto* opening = new CTipoAperturaRec(dist, 90, w->defaultOpening(), w, wall);
    opening->setDist_abs_extr_1(dist);
    wall->updateOpening();
    return opening;
}

} // namespace

// The object element's record, copies and grouping.
class TestCTipoObjRec : public QObject
{
    Q_OBJECT

    // Each test works on a fresh floor of one shared window.
    FloorFixture m_fixture;

private slots:
    // Qt Test runs init before each test function and again before each data row, and cleanup
    // after it, even when a check has failed. Every row therefore starts on a new floor, and that
    // is why names such as Obj_1 can be expected literally.
    void init() { m_fixture.begin(); }
    void cleanup() { m_fixture.end(); }
    void recordRoundTrip();
    void emptyObject();
    void damagedRecordStops_data();
    void damagedRecordStops();
    void copyDuplicatesChildren();
    void groupingKeepsPlaceAndNames();
    void cloneReplacesContents();
    void transforms_data();
    void transforms();
    void levelsAndHeights();
    void levelFollowsItsHolder_data();
    void levelFollowsItsHolder();
    void nestedLevelsSurviveLibraryFile();
    void groupingPicksKinds_data();
    void groupingPicksKinds();
    void newObjectHoldsCopiesOutsideScenes();
    void childLists();

private:
    // Segments outlining the rectangle r on the floor, grouped.
    CTipoObjRec* groupedRect(const QRectF& r);
};

// Draws the outline as separate segments and returns what createObjFromList makes of them, which
// callers check for null. For (0, 0, 200, 100) the object ends up at the centre, (100, 50). A
// rectangle without height, such as (0, 0, 200, 0), gives one segment.
CTipoObjRec* TestCTipoObjRec::groupedRect(const QRectF& r)
{
    Documento& w = *m_fixture.document();
    CTipoLucRec* floor = w.currentLayer();
    QList<QGraphicsItem*> items;
    items << new CTipoSegRec(QLineF(r.topLeft(), r.topRight()), floor, &w);
    // Without height the bottom side would lie on the top one and the two upright sides would have
    // no length, so the top side alone stands for the flat shape.
    if (r.height() > 0) {
        items << new CTipoSegRec(QLineF(r.topRight(), r.bottomRight()), floor, &w);
        items << new CTipoSegRec(QLineF(r.bottomRight(), r.bottomLeft()), floor, &w);
        items << new CTipoSegRec(QLineF(r.bottomLeft(), r.topLeft()), floor, &w);
    }
    return CTipoObjRec::createObjFromList(&w, items, floor, false);
}

// Writes an object that holds a segment and a second object, reads the bytes into a new object and
// compares field by field. The two rectangles differ from each other, as do the two points, so
// reading them in the wrong order shows up.
void TestCTipoObjRec::recordRoundTrip()
{
    Documento& w = *m_fixture.document();
    CTipoLucRec* floor = w.currentLayer();
    auto* source = new CTipoObjRec(floor, &w);
    // The segment is created before the inner object. Children are expected back in this order,
    // which is what lets the checks below use index 0 for the segment and index 1 for the object.
    new CTipoSegRec(QLineF(0, 0, 10, 20), source, &w);
    auto* inner = new CTipoObjRec(source, &w);
    new CTipoSegRec(QLineF(5, 5, 50, 5), inner, &w);
    // Inner and outer names differ, so a name given to the wrong level of the nesting is noticed.
    inner->setNomeObj(QStringLiteral("interno"));
    source->setNomeObj(QStringLiteral("esterno"));
    source->setQuotaELemento(120);
    source->setCollegati(false);
    source->setVisible3D(false);
    source->setInvisibileInStampa(true);
    source->setOpacity(0.5);
    source->setPos(30, 40);
    source->setTransform(QTransform().rotate(30));
    source->setBoundingRect(QRectF(-5, -5, 60, 30));
    source->setboundinginit(QRectF(-1, -2, 3, 4));
    source->setInitCenter(QPointF(7, 8));
    const QByteArray bytes = elementBytes(source);

    auto* copy = new CTipoObjRec(floor, &w);
    QDataStream in(bytes);
    // The way QDataStream lays out its types depends on the version set, so the reader sets it
    // before the first value is taken from the stream.
    in.setVersion(_DataStream_);
    copy->deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // A status of Ok alone would not show a field that was written and then not read. Standing at
    // the end proves that reader and writer agree on the length of the whole record, nested child
    // included.
    QVERIFY(in.atEnd());
    QCOMPARE(copy->getNomeObj(), QStringLiteral("esterno"));
    QCOMPARE(copy->quotaElemento(), 120.0);
    QVERIFY(!copy->collegati());
    QVERIFY(!copy->visible3D());
    QVERIFY(copy->invisibileInStamoa());
    QCOMPARE(copy->opacity(), 0.5);
    QCOMPARE(copy->pos(), QPointF(30, 40));
    QCOMPARE(copy->transform(), source->transform());
    QCOMPARE(copy->boundingRect(), QRectF(-5, -5, 60, 30));
    QCOMPARE(copy->boundinginit(), QRectF(-1, -2, 3, 4));
    QCOMPARE(copy->initCenter(), QPointF(7, 8));
    const QList<CTipiElementi*> children = copy->listItem();
    QCOMPARE(children.size(), 2);
    // An element's type is its TYPE_ number added to QGraphicsItem::UserType, the first value that
    // Qt leaves to applications.
    QCOMPARE(children.at(0)->type(), QGraphicsItem::UserType + TYPE_SEGMENTI);
    auto* nested = dynamic_cast<CTipoObjRec*>(children.at(1));
    QVERIFY(nested);
    QCOMPARE(nested->getNomeObj(), QStringLiteral("interno"));
    // The nested object has to bring its own segment along, so the record is followed down more
    // than one level.
    QCOMPARE(nested->listItem().size(), 1);
    // The copy comes back on top of the scene.
    QVERIFY(copy->zValue() > source->zValue());
}

void TestCTipoObjRec::emptyObject()
{
    Documento& w = *m_fixture.document();
    // Both objects live on the stack without a parent or a scene, so they are destroyed at the end
    // of the function and no floor may own them.
    CTipoObjRec source(nullptr, &w);
    const QByteArray bytes = elementBytes(&source);
    CTipoObjRec copy(nullptr, &w);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    copy.deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(copy.listItem().isEmpty());
    QCOMPARE(copy.altezza(), 0.0);
    // The range without content is upside down, the minimum at 1e99 and the maximum at -1e99, so
    // that the first real height would replace both. The height is given as 0 and not as the
    // difference of the two.
    QCOMPARE(copy.minZ(), 1e99);
    QCOMPARE(copy.maxZ(), -1e99);
    QVERIFY(copy.visible3D());
}

void TestCTipoObjRec::damagedRecordStops_data()
{
    // The number picks the damage: 0 cuts the record short, 1 overwrites the kind of the child, 2
    // overwrites the number of children.
    QTest::addColumn<int>("damage");
    QTest::newRow("truncated") << 0;
    QTest::newRow("unknown child kind") << 1;
    QTest::newRow("impossible child count") << 2;
}

// Damages the bytes of an object with one segment in one of three ways and reads them. The rule
// under test is that the reader comes back and leaves the stream in a state other than Ok; what
// the half-read object holds is not checked.
void TestCTipoObjRec::damagedRecordStops()
{
    QFETCH(int, damage);
    Documento& w = *m_fixture.document();
    CTipoObjRec source(nullptr, &w);
    new CTipoSegRec(QLineF(0, 0, 10, 20), &source, &w);
    QByteArray bytes = elementBytes(&source);
    // Mark, 3 doubles, 2 rects, point, transform, point, transform, 2 doubles,
    // 2 doubles, bool, opacity: then the child count.
    const int countAt = 4 + 3 * 8 + 2 * 32 + 16 + 72 + 16 + 72 + 16 + 16 + 1 + 8;
    {
        // The sum above gives byte 309. Reading the count there first makes the test fail here if
        // the layout of the record changes, instead of letting the patches below land on some
        // other field. No version is set, because a qint32 is written alike in every one.
        QDataStream check(bytes);
        check.device()->seek(countAt);
        qint32 count = 0;
        check >> count;
        QCOMPARE(count, 1);
    }
    if (damage == 0)
        bytes.chop(bytes.size() / 2);
    // The kind of the first child follows the four bytes of the count, so it starts at 309 + 4 =
    // 313.
    if (damage == 1) {
        // The stream writes straight into bytes: four of them are replaced and the length of the
        // record stays the same. The inner block ends the stream before bytes is read again.
        QDataStream patch(&bytes, QIODevice::ReadWrite);
        patch.device()->seek(countAt + 4);
        patch << qint32(QGraphicsItem::UserType + 99);
    }
    if (damage == 2) {
        QDataStream patch(&bytes, QIODevice::ReadWrite);
        patch.device()->seek(countAt);
        // This is 2147483632, only 15 below the largest qint32. It is positive, so a test for
        // negative counts would let it through, while the record really holds one child.
        patch << qint32(0x7ffffff0);
    }
    // The object has no parent, so it is destroyed on return together with any child it had read
    // before the damage.
    CTipoObjRec copy(nullptr, &w);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    copy.deserialize(in);
    QVERIFY(in.status() != QDataStream::Ok);
}

// newclone has to give an object of the same class, on the same parent and in the same document,
// with copies of the children and not the children themselves.
void TestCTipoObjRec::copyDuplicatesChildren()
{
    Documento& w = *m_fixture.document();
    CTipoLucRec* floor = w.currentLayer();
    auto* source = new CTipoObjRec(floor, &w);
    new CTipoSegRec(QLineF(0, 0, 10, 20), source, &w);
    source->setNomeObj(QStringLiteral("tavolo"));
    auto* copy = dynamic_cast<CTipoObjRec*>(source->newclone());
    QVERIFY(copy);
    // QCOMPARE wants one type on both sides, so the floor is cast to the pointer type that
    // parentItem returns. The same cast recurs in other checks for this reason.
    QCOMPARE(copy->parentItem(), static_cast<QGraphicsItem*>(floor));
    QCOMPARE(copy->myDocument(), &w);
    QCOMPARE(copy->getNomeObj(), QStringLiteral("tavolo"));
    QCOMPARE(copy->listItem().size(), 1);
    // Equal counts could also come from one shared segment, so the pointers are compared too. The
    // next check makes sure that the source has not given its segment away.
    QVERIFY(copy->listItem().at(0) != source->listItem().at(0));
    QCOMPARE(source->listItem().size(), 1);
}

// Groups the same two segments three times on one floor and checks the name, the place and the new
// parent each time. Then it tries an item that is not an element and expects nothing to change.
void TestCTipoObjRec::groupingKeepsPlaceAndNames()
{
    Documento& w = *m_fixture.document();
    CTipoLucRec* floor = w.currentLayer();
    // The objects of earlier rounds stay on the floor, so the names must run Obj_1, Obj_2, Obj_3.
    for (int round = 1; round <= 3; ++round) {
        auto* a = new CTipoSegRec(QLineF(100, 100, 300, 100), floor, &w);
        auto* b = new CTipoSegRec(QLineF(300, 100, 300, 400), floor, &w);
        // The end point is noted in scene coordinates before the grouping. Afterwards the segment
        // has another parent and its own coordinates are counted from there, so only the scene
        // position can be compared.
        const QPointF end = b->mapToScene(b->line().p2());
        CTipoObjRec* object = CTipoObjRec::createObjFromList(&w, {a, b}, floor, false);
        QVERIFY(object);
        QCOMPARE(object->getNomeObj(), QStringLiteral("Obj_%1").arg(round));
        // The segments span x from 100 to 300 and y from 100 to 400. The object is placed on the
        // middle of that area, (200, 250).
        QCOMPARE(object->pos(), QPointF(200, 250));
        QCOMPARE(b->mapToScene(b->line().p2()), end);
        QCOMPARE(a->parentItem(), static_cast<QGraphicsItem*>(object));
    }
    // Nothing groupable: no object.
    auto* plain = new QGraphicsRectItem(0, 0, 10, 10, floor);
    // The count is read before the failing call and compared after it, since a refused grouping
    // may not leave a counted object behind.
    const int objects = floor->totObj();
    QCOMPARE(CTipoObjRec::createObjFromList(&w, {plain}, floor, false), static_cast<CTipoObjRec*>(nullptr));
    QCOMPARE(floor->totObj(), objects);
    QCOMPARE(plain->parentItem(), static_cast<QGraphicsItem*>(floor));
}

// clone fills an object that already has contents. The target starts with two segments and must
// end with the one of the source, so its old children are replaced and not added to.
void TestCTipoObjRec::cloneReplacesContents()
{
    Documento& w = *m_fixture.document();
    CTipoLucRec* floor = w.currentLayer();
    auto* source = new CTipoObjRec(floor, &w);
    new CTipoSegRec(QLineF(0, 0, 10, 20), source, &w);
    auto* target = new CTipoObjRec(floor, &w);
    new CTipoSegRec(QLineF(0, 0, 50, 50), target, &w);
    new CTipoSegRec(QLineF(0, 0, 60, 60), target, &w);
    QVERIFY(target->clone(source));
    const QList<CTipiElementi*> children = target->listItem();
    QCOMPARE(children.size(), 1);
    // The line tells which segment is left: (10, 20) is the end of the source's line, while the
    // old ones ended at (50, 50) and (60, 60).
    QCOMPARE(static_cast<CTipoSegRec*>(children.at(0))->line(), QLineF(0, 0, 10, 20));
    // Twice is still one copy.
    QVERIFY(target->clone(source));
    QCOMPARE(target->listItem().size(), 1);
}

// Each case on the object grouped from the rectangle (0, 0, 200, 100), or
// from a flat line of 200 (flat): where its centre and its far corner
// land, and its scales.
void TestCTipoObjRec::transforms_data()
{
    // op selects a case of the switch in transforms. Two rows may share an op and differ in flat,
    // as the two rows with op 8 do.
    QTest::addColumn<int>("op");
    QTest::addColumn<bool>("flat");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QPointF>("corner");
    QTest::addColumn<qreal>("sx");
    QTest::addColumn<qreal>("sy");
    // Before each operation the centre is at (100, 50) and the far corner at (200, 100). Both
    // factors are -1 here, so both points change sign in x and y.
    QTest::newRow("deforma -1/-1 about the origin: a half turn")
        << 0 << false << QPointF(-100, -50) << QPointF(-200, -100) << -1.0 << -1.0;
    QTest::newRow("deforma -1/1: x mirrored only")
        << 1 << false << QPointF(-100, 50) << QPointF(-200, 100) << -1.0 << 1.0;
    // The place is scaled, the shape only mirrored.
    QTest::newRow("deforma -2/1: only the mirror")
        << 2 << false << QPointF(-200, 50) << QPointF(-300, 100) << -2.0 << 1.0;
    // A mirror at x = 300 sends x to 600 - x: the centre goes from 100 to 500 and the corner from
    // 200 to 400. The y values stay.
    QTest::newRow("inverti x about x = 300")
        << 3 << false << QPointF(500, 50) << QPointF(400, 100) << -1.0 << 1.0;
    // The second mirror undoes the first, and the scales come back to 1 as the product of -1 and
    // -1.
    QTest::newRow("inverti twice") << 4 << false << QPointF(100, 50) << QPointF(200, 100) << 1.0 << 1.0;
    // The first point of the call is (40, 40), but without a turn it has no say: both points just
    // move by (30, -20).
    QTest::newRow("rototrasla by (30, -20), no turn, no scale")
        << 5 << false << QPointF(130, 30) << QPointF(230, 80) << 1.0 << 1.0;
    // With y pointing down, 90 degrees takes (x, y) to (-y, x), so (100, 50) lands on (-50, 100)
    // and (200, 100) on (-100, 200).
    QTest::newRow("rototrasla a quarter turn about the origin")
        << 6 << false << QPointF(-50, 100) << QPointF(-100, 200) << 1.0 << 1.0;
    QTest::newRow("espandiRiduci (0, 0)")
        << 7 << false << QPointF(100, 50) << QPointF(200, 100) << 1.0 << 1.0;
    // The width grows from 200 to 400, which is a factor of 2. The centre stays at x = 100, so the
    // corner goes from 100 to 200 units away from it, to x = 300.
    QTest::newRow("espandiRiduci (200, 0): twice as wide about the centre")
        << 8 << false << QPointF(100, 50) << QPointF(300, 100) << 2.0 << 1.0;
    // The call is the same as in the row above, but an object without height is expected to stay
    // as it is, scales included.
    QTest::newRow("espandiRiduci on a flat object")
        << 8 << true << QPointF(100, 0) << QPointF(200, 0) << 1.0 << 1.0;
    // Unlike the row with factor -2, positive factors stretch the shape as well as the place: the
    // corner goes from (200, 100) to (400, 300).
    QTest::newRow("deforma 2/3 about the origin")
        << 9 << false << QPointF(200, 150) << QPointF(400, 300) << 2.0 << 3.0;
}

// Runs one operation and follows two points through it. The corner is turned into the object's own
// coordinates before the operation and mapped back to the scene afterwards, so the check sees
// position, turn and scale together.
void TestCTipoObjRec::transforms()
{
    QFETCH(int, op);
    QFETCH(bool, flat);
    CTipoObjRec* object = groupedRect(flat ? QRectF(0, 0, 200, 0) : QRectF(0, 0, 200, 100));
    QVERIFY(object);
    // The far corner of the contents, in the object's own coordinates.
    const QPointF local = object->mapFromScene(flat ? QPointF(200, 0) : QPointF(200, 100));
    const Ogre::Vector3 none(0, 0, 0);
    switch (op) {
    case 0: object->deforma(QPointF(0, 0), none, -1, -1, 1); break;
    case 1: object->deforma(QPointF(0, 0), none, -1, 1, 1); break;
    // The centre moves to x = -200. The corner was 100 to its right and ends 100 to its left, at
    // -300 and not at -400, although scaleX then reports -2.
    case 2: object->deforma(QPointF(0, 0), none, -2, 1, 1); break;
    case 3: object->inverti(QPointF(300, 0), none, true, false); break;
    case 4:
        object->inverti(QPointF(300, 0), none, true, true);
        object->inverti(QPointF(300, 0), none, true, true);
        break;
    case 5: object->rototrasla(QPointF(40, 40), QPointF(30, -20), 0, 1); break;
    case 6: object->rototrasla(QPointF(0, 0), QPointF(0, 0), 90, 1); break;
    case 7: object->espandiRiduci(QPointF(0, 0)); break;
    case 8: object->espandiRiduci(QPointF(200, 0)); break;
    case 9: object->deforma(QPointF(0, 0), none, 2, 3, 1); break;
    }
    QFETCH(QPointF, pos);
    QFETCH(QPointF, corner);
    QFETCH(qreal, sx);
    QFETCH(qreal, sy);
    const QPointF at = object->mapToScene(local);
    // The length of the line between the two points is their distance. Holding it to 1e-9 covers x
    // and y in one check and lets rounding pass.
    QVERIFY2(QLineF(object->pos(), pos).length() < 1e-9,
             qPrintable(QStringLiteral("pos %1 %2").arg(object->pos().x()).arg(object->pos().y())));
    QVERIFY2(QLineF(at, corner).length() < 1e-9,
             qPrintable(QStringLiteral("corner %1 %2").arg(at.x()).arg(at.y())));
    QCOMPARE(object->scaleX(), sx);
    QCOMPARE(object->scaleY(), sy);
    // The reference frame follows the object.
    QVERIFY(QLineF(object->boundinginit().center(), object->pos()).length() < 1e-9);
}

// Puts a mesh into an object and that object into another, then follows levels and heights through
// the nesting. Levels add up along the chain of holders; heights come from the contents.
void TestCTipoObjRec::levelsAndHeights()
{
    Documento& w = *m_fixture.document();
    CTipoLucRec* floor = w.currentLayer();
    floor->setQuotaLuc(300);
    CTipoMeshRec* mesh = addTestMesh(floor, &w, kGridMesh);
    CTipoObjRec* inner = CTipoObjRec::createObjFromList(&w, {mesh}, floor, false);
    QVERIFY(inner);
    // Heights 20 + 0 ... 20 + 23 above the object.
    QCOMPARE(inner->minZ(), mesh->minZ());
    QCOMPARE(inner->maxZ(), mesh->maxZ());
    const qreal height = mesh->maxZ() - mesh->minZ();
    // A height above 0 shows that the mesh has a real range, so the comparison that follows is not
    // one of two empty ones.
    QVERIFY(height > 0);
    QCOMPARE(inner->altezza(), height);
    inner->setQuotaELemento(10);
    CTipoObjRec* outer = CTipoObjRec::createObjFromList(&w, {inner}, floor, false);
    QVERIFY(outer);
    outer->setQuotaELemento(20);
    // The floor gives 300, the outer object 20 and the inner one 10, together 330. Without the
    // floor 30 are left, and the mesh adds 20 of its own to reach 350.
    QCOMPARE(inner->getAbsoluteQuote(), 330.0);
    QCOMPARE(inner->getAbsoluteQuoteNoLayer(), 30.0);
    QCOMPARE(outer->getAbsoluteQuote(), 320.0);
    QCOMPARE(mesh->getAbsoluteQuote(), 330.0 + 20);
    QCOMPARE(CTipoObjRec::getLayer(mesh), floor);
    // The search goes on past the inner object to the outermost one. Asked about the outermost
    // object itself it gives null, since an object does not count as its own holder.
    QCOMPARE(CTipoObjRec::finddFirsObj(mesh), outer);
    QCOMPARE(CTipoObjRec::finddFirsObj(outer), static_cast<CTipoObjRec*>(nullptr));

    // traslaZ: the level and the cached range move, the height stays.
    const qreal low = inner->zMin();
    // The level goes from 10 to 25 and the lower bound rises by the same 15. Both bounds must move
    // together or the height would change.
    inner->traslaZ(15, false);
    QCOMPARE(inner->quotaElemento(), 25.0);
    QCOMPARE(inner->zMin(), low + 15);
    QCOMPARE(inner->altezza(), height);

    // No content, no range.
    CTipoObjRec empty(nullptr, &w);
    empty.calcolaAltezza();
    QCOMPARE(empty.altezza(), 0.0);
    QCOMPARE(empty.minZ(), 1e99);
    QCOMPARE(empty.zMax(), -1e99);
    // Without a holder there is no floor to count from, and the level is 0.
    QCOMPARE(empty.getAbsoluteQuote(), 0.0);
}

void TestCTipoObjRec::levelFollowsItsHolder_data()
{
    // The holder is named by a string that levelFollowsItsHolder turns into a parent item. The
    // other columns are the level with the floor's 300 and without it.
    QTest::addColumn<QString>("holder");
    QTest::addColumn<double>("absolute");
    QTest::addColumn<double>("withoutFloor");
    // The floor is at 300, the object 7 above its holder.
    QTest::newRow("a floor") << "floor" << 307.0 << 7.0;
    // Here 300 + 20 + 7 makes 327, and 27 without the floor.
    QTest::newRow("an object 20 above the floor") << "object" << 327.0 << 27.0;
    QTest::newRow("a frame in a wall's opening") << "frame" << 307.0 << 7.0;
    // Under a block, a segment or no parent at all, both results are 0: not even the object's own
    // 7 is counted.
    QTest::newRow("a drawing block") << "block" << 0.0 << 0.0;
    QTest::newRow("a segment") << "segment" << 0.0 << 0.0;
    QTest::newRow("nothing") << "none" << 0.0 << 0.0;
}

// An object's level is its holder's, as each kind of holder gives it.
void TestCTipoObjRec::levelFollowsItsHolder()
{
    QFETCH(QString, holder);
    QFETCH(double, absolute);
    QFETCH(double, withoutFloor);
    Documento& w = *m_fixture.document();
    CTipoLucRec* floor = w.currentLayer();
    floor->setQuotaLuc(300);
    QGraphicsItem* parent = nullptr;
    if (holder == QLatin1String("floor")) {
        parent = floor;
    } else if (holder == QLatin1String("object")) {
        auto* outer = new CTipoObjRec(floor, &w);
        outer->setQuotaELemento(20);
        parent = outer;
    } else if (holder == QLatin1String("frame")) {
        // The chain is floor, wall, opening, frame, object. The opening must also be told of its
        // frame through setInfisso, as being the parent item is a separate link.
        CTipoMurRec* wall = addTestWall(floor, &w, QLineF(0, 0, 400, 0));
        CTipoAperturaRec* opening = wall->addOpeningNew(50, 120, w.defaultOpening());
        QVERIFY(opening);
        auto* frame = new CTipoInfissoRec(opening, &w);
        opening->setInfisso(frame);
        parent = frame;
    } else if (holder == QLatin1String("block")) {
        parent = new DXFGraphicsItem(floor);
    } else if (holder == QLatin1String("segment")) {
        parent = new CTipoSegRec(QLineF(0, 0, 10, 0), floor, &w);
    }
    auto* object = new CTipoObjRec(parent, &w);
    // A parent deletes the object along with its other children. Without one nobody would, so the
    // guard does it, also when a failed QCOMPARE leaves the function early.
    const auto forget = qScopeGuard([object, parent] {
        if (!parent)
            delete object;
    });
    object->setQuotaELemento(7);
    QCOMPARE(object->getAbsoluteQuote(), absolute);
    QCOMPARE(object->getAbsoluteQuoteNoLayer(), withoutFloor);
}

// Saves an object within an object to a library file, loads it and compares both levels.
// Beforehand the outer object gets flags, an opacity, a mirror and a turn, so that plain starting
// values cannot pass for restored ones.
void TestCTipoObjRec::nestedLevelsSurviveLibraryFile()
{
    Documento& w = *m_fixture.document();
    CTipoLucRec* floor = w.currentLayer();
    floor->setQuotaLuc(300);
    auto* stair = new CTipoScalaRec(floor, &w);
    stair->setRect(QRectF(0, 0, 300, 100));
    stair->calcPedata();
    CTipoMeshRec* mesh = addTestMesh(floor, &w, kTriMesh);
    CTipoObjRec* inner = CTipoObjRec::createObjFromList(&w, {stair, mesh}, floor, false);
    QVERIFY(inner);
    QCOMPARE(inner->getNomeObj(), QStringLiteral("Obj_1"));
    inner->setQuotaELemento(10);
    CTipoObjRec* outer = CTipoObjRec::createObjFromList(&w, {inner}, floor, false);
    QVERIFY(outer);
    outer->setQuotaELemento(20);
    QCOMPARE(inner->getAbsoluteQuote(), 330.0);
    outer->setCollegati(false);
    outer->setVisible3D(false);
    outer->setInvisibileInStampa(true);
    outer->setOpacity(0.75);
    // The mirror and the turn use the object's own position as their centre, so it stays in place
    // while its transform, scale and angle change.
    outer->inverti(outer->pos(), Ogre::Vector3(0, 0, 0), false, true);
    outer->rototrasla(outer->pos(), QPointF(0, 0), 30, 1);
    // The heights are noted after the levels and the transforms are set, because this is the state
    // that goes into the file.
    const qreal innerHeight = inner->altezza();
    const qreal outerHeight = outer->altezza();
    QVERIFY(outerHeight > 0);

    // The directory and the file in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gruppo.vlto"));
    QVERIFY(CSerialize::saveLibraryObject(path, outer, &w, nullptr));
    // The highest z on the floor is found before loading. Afterwards the loaded object would be
    // among the children and could not be above itself.
    qreal top = -1e99;
    for (QGraphicsItem* item : floor->childItems())
        top = qMax(top, item->zValue());
    QGraphicsItem* read = CSerialize::loadLibraryObject(path, w.scene());
    auto* back = dynamic_cast<CTipoObjRec*>(read);
    QVERIFY(back);
    QCOMPARE(back->getNomeObj(), outer->getNomeObj());
    QCOMPARE(back->quotaElemento(), 20.0);
    QCOMPARE(back->altezza(), outerHeight);
    QVERIFY(!back->collegati());
    QVERIFY(!back->visible3D());
    QVERIFY(back->invisibileInStamoa());
    QCOMPARE(back->opacity(), 0.75);
    QCOMPARE(back->transform(), outer->transform());
    QCOMPARE(back->initTrans(), outer->initTrans());
    QCOMPARE(back->initCenter(), outer->initCenter());
    QCOMPARE(back->boundinginit(), outer->boundinginit());
    QCOMPARE(back->boundingRect(), outer->boundingRect());
    QCOMPARE(back->rotationAngle(), outer->rotationAngle());
    QCOMPARE(back->scaleX(), outer->scaleX());
    QCOMPARE(back->scaleY(), outer->scaleY());
    QVERIFY(back->zValue() > top);
    const QList<CTipiElementi*> kids = back->listItem();
    QCOMPARE(kids.size(), 1);
    auto* innerBack = dynamic_cast<CTipoObjRec*>(kids.at(0));
    QVERIFY(innerBack);
    QCOMPARE(innerBack->getNomeObj(), QStringLiteral("Obj_1"));
    QCOMPARE(innerBack->quotaElemento(), 10.0);
    QCOMPARE(innerBack->altezza(), innerHeight);
    // The inner level is compared with that of the object read back and not with a fixed 330, so
    // the check holds wherever the loader puts the outer one.
    QCOMPARE(innerBack->getAbsoluteQuote(), back->getAbsoluteQuote() + 10);
    const QList<CTipiElementi*> inside = innerBack->listItem();
    QCOMPARE(inside.size(), 2);
    // Stair and mesh must keep the order in which they were grouped. The enum value is cast to int
    // to match what type returns.
    QCOMPARE(inside.at(0)->type(), int(CTipoScalaRec::Type));
    QCOMPARE(inside.at(1)->type(), int(CTipoMeshRec::Type));
}

void TestCTipoObjRec::groupingPicksKinds_data()
{
    // selection chooses the items handed over; grouped is 1 where an object is expected and 0
    // where the result must be null.
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("grouped");
    QTest::newRow("a wall with its two openings") << 0 << 1;
    QTest::newRow("a light and a segment") << 1 << 1;
    QTest::newRow("only openings and lights") << 2 << 0;
    QTest::newRow("an object of a frame and a segment") << 3 << 1;
}

// Builds the same wall, openings, light and segment in every row and passes a choice of them to
// the grouping. Openings and lights must stay with their holders, whatever else is selected.
void TestCTipoObjRec::groupingPicksKinds()
{
    QFETCH(int, selection);
    QFETCH(int, grouped);
    Documento& w = *m_fixture.document();
    CTipoLucRec* floor = w.currentLayer();
    CTipoMurRec* wall = addTestWall(floor, &w, QLineF(0, 0, 600, 0));
    CTipoAperturaRec* a = addTestOpening(wall, 150);
    CTipoAperturaRec* b = addTestOpening(wall, 400);
    auto* light = new CTipoLuceRec(floor);
    auto* seg = new CTipoSegRec(QLineF(0, 300, 100, 300), floor, &w);
    QList<QGraphicsItem*> items;
    QGraphicsItem* expected = nullptr;
    if (selection == 0) {
        // One opening stands before its wall in the list and one after it, so the result cannot
        // depend on meeting the wall first. The openings come along as children of the wall, not
        // of the object.
        items = {a, wall, b};
        expected = wall;
    } else if (selection == 1) {
        items = {light, seg};
        expected = seg;
    } else if (selection == 3) {
        // An object that is part of a frame stays in the frame.
        auto* frame = new CTipoInfissoRec(a, &w);
        a->setInfisso(frame);
        auto* part = new OggettoContato(frame, &w);
        new CTipoSegRec(QLineF(0, 0, 10, 0), part, &w);
        items = {part, seg};
        expected = seg;
    } else {
        items = {a, light, b};
    }
    // The light's position is noted in every row, including those in which it is not selected, and
    // may not change.
    const QPointF lightAt = light->scenePos();
    CTipoObjRec* object = CTipoObjRec::createObjFromList(&w, items, floor, false);
    QCOMPARE(light->parentItem(), static_cast<QGraphicsItem*>(floor));
    QCOMPARE(light->scenePos(), lightAt);
    QCOMPARE(a->parentItem(), static_cast<QGraphicsItem*>(wall));
    QCOMPARE(b->parentItem(), static_cast<QGraphicsItem*>(wall));
    if (!grouped) {
        QCOMPARE(object, static_cast<CTipoObjRec*>(nullptr));
        return;
    }
    QVERIFY(object);
    const QList<CTipiElementi*> children = object->listItem();
    QCOMPARE(children.size(), 1);
    QCOMPARE(dynamic_cast<QGraphicsItem*>(children.at(0)), expected);
    // The frame's object stays in the frame and in the 3D view.
    if (auto* part = dynamic_cast<OggettoContato*>(items.first())) {
        // Only selection 3 has an OggettoContato as its first item; elsewhere the cast gives null
        // and these checks are skipped.
        QCOMPARE(part->parentItem(), static_cast<QGraphicsItem*>(a->infisso()));
        QCOMPARE(part->tolti, 0);
    }
}

// createNewObjFromList leaves the selected items alone and returns an object that holds copies and
// is in no scene. The plain rectangle in the list has no copy.
void TestCTipoObjRec::newObjectHoldsCopiesOutsideScenes()
{
    Documento& w = *m_fixture.document();
    CTipoLucRec* floor = w.currentLayer();
    auto* a = new CTipoSegRec(QLineF(100, 100, 300, 100), floor, &w);
    auto* b = new CTipoSegRec(QLineF(300, 100, 300, 400), floor, &w);
    auto* plain = new QGraphicsRectItem(0, 0, 10, 10, floor);
    // Two empty objects already on the floor make the next free name Obj_3.
    new CTipoObjRec(floor, &w);
    new CTipoObjRec(floor, &w);
    const int onFloor = floor->childItems().size();
    // The object has neither a parent nor a scene to own it, so the unique_ptr deletes it and its
    // copies.
    std::unique_ptr<CTipoObjRec> object(CTipoObjRec::createNewObjFromList(&w, {a, plain, b}, floor));
    QVERIFY(object);
    QCOMPARE(object->scene(), static_cast<QGraphicsScene*>(nullptr));
    QCOMPARE(object->objectName(), QStringLiteral("Obj_3"));
    // The originals stay where they were, untouched.
    QCOMPARE(floor->childItems().size(), onFloor);
    QCOMPARE(a->parentItem(), static_cast<QGraphicsItem*>(floor));
    QCOMPARE(a->line(), QLineF(100, 100, 300, 100));
    const QList<CTipiElementi*> copies = object->listItem();
    QCOMPARE(copies.size(), 2);
    QVERIFY(copies.at(0) != a && copies.at(1) != b);
    // Bare geometry while tracing: a line is given a tenth of width.
    QVERIFY(QLineF(object->pos(), QPointF(200, 250)).length() <= 0.1);
    // The plain rectangle between a and b is skipped without leaving a gap, so the copy of b has
    // index 1.
    auto* copyB = static_cast<CTipoSegRec*>(copies.at(1));
    QCOMPARE(copyB->mapToScene(copyB->line().p2()), QPointF(300, 400));
    const QRectF frame = object->mapRectToScene(object->boundingRect());
    QVERIFY(QLineF(frame.topLeft(), QPointF(100, 100)).length() <= 0.1);
    QVERIFY(QLineF(frame.bottomRight(), QPointF(300, 400)).length() <= 0.2);
    // The tracing phase is a state of the scene that others share, so it must be over when the
    // call returns.
    QVERIFY(!w.scene()->faseTracRect());
}

// Fills an object with a segment, a light and a wall with an opening, and checks what createChild
// lists and what the bounding box covers.
void TestCTipoObjRec::childLists()
{
    Documento& w = *m_fixture.document();
    CTipoLucRec* floor = w.currentLayer();
    auto* object = new CTipoObjRec(floor, &w);
    auto* seg = new CTipoSegRec(QLineF(0, 0, 10, 0), object, &w);
    auto* light = new CTipoLuceRec(object);
    auto* wall = addTestWall(floor, &w, QLineF(0, 50, 300, 50));
    CTipoAperturaRec* opening = addTestOpening(wall, 100);
    // The wall gets its opening on the floor and is moved into the object afterwards. The opening
    // follows as the wall's child, so it is not a direct child of the object.
    wall->setParentItem(object);
    object->addLabels();
    const QList<CTipiElementi*> faces = object->createChild();
    QCOMPARE(faces.size(), 2);
    QCOMPARE(faces.at(0), static_cast<CTipiElementi*>(seg));
    QCOMPARE(faces.at(1), static_cast<CTipiElementi*>(wall));
    QVERIFY(!faces.contains(light));
    QVERIFY(!faces.contains(opening));
    // Labels and lights make no part of the frame.
    const QRectF box = object->calculateBoundingBox();
    QVERIFY(box.contains(QPointF(0, 0)) || box.top() <= 0);
    // The wall runs to x = 300 while the segment stops at 10, so this holds only if the wall is
    // part of the box.
    QVERIFY(box.right() >= 300);
    CTipoObjRec bare(nullptr, &w);
    // An object without contents has an empty rectangle at the origin, unlike its height range,
    // which is upside down when empty.
    QCOMPARE(bare.calculateBoundingBox(), QRectF(0, 0, 0, 0));
}

VELTOCAD_TEST_MAIN(TestCTipoObjRec)
#include "tst_ctipoobjrec.moc"
