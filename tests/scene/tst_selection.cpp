// The selection as the program works on it, and what lies inside a
// container element.
#include "scene/scene.h"

#include <QGraphicsPolygonItem>
#include <QtTest>

#include "document/documento.h"
#include "documentoprova.h"
#include "elements/camerahandle.h"
#include "elements/cameraitem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/labelgraphics.h"
#include "elements/mypuntographicitem.h"
#include "elements/nearfargraphiceement.h"
#include "elements/recthandle.h"
#include "testfloor.h"

namespace {

// Looks at direct children only and keeps the order of childItems(), which is the stacking order.
// Names such as "W#4" rest on that order, so restacking an element's grips would change which grip
// a row means.
QList<RectHandle*> gripsOf(QGraphicsItem* item)
{
    QList<RectHandle*> out;
    for (QGraphicsItem* child : item->childItems()) {
        // The cast goes by the item's type(), so labels, openings and other children of the
        // element drop out here.
        if (auto* grip = qgraphicsitem_cast<RectHandle*>(child))
            out.append(grip);
    }
    return out;
}

// Without this flag setSelected(true) has no effect, and the isSelected() checks in the tests
// would fail.
void selectable(QGraphicsItem* item)
{
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
}

} // namespace

// Qt Test calls init() and cleanup() round each data row, so each row works on freshly built
// elements in one shared document. Rows speak only in names: itemsNamed() turns them into items to
// select, and nameOf() or the keys of m_items turn the results back into names to compare.
class TestSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void listSelectedItem_data();
    void listSelectedItem();
    void lassoTestsTheElementsOwnShape_data();
    void lassoTestsTheElementsOwnShape();
    void deletionLeavesOut_data();
    void deletionLeavesOut();

private:
    // Names of the fixture's items; "W#all" is every grip of the wall, "W#0"
    // its first grip.
    QList<QGraphicsItem*> itemsNamed(const QStringList& names) const;
    QString nameOf(const QGraphicsItem* item) const;

    // Lives from initTestCase() to cleanupTestCase(); whatever a row changes in it must be put
    // back by cleanup().
    Documento* m_w = nullptr;
    // Made anew by init() for each row; most of the fixture's items are its children or lie deeper
    // below it.
    CTipoLucRec* m_floor = nullptr;
    // Owns nothing. It has to be emptied before the floor goes, or it would hold pointers to
    // removed items.
    QHash<QString, QGraphicsItem*> m_items;
};

void TestSelection::initTestCase()
{
    m_w = new DocumentoProva;
}

void TestSelection::cleanupTestCase()
{
    delete m_w;
}

void TestSelection::init()
{
    m_floor = addTestFloor(m_w);
    m_w->selezionaTutto = true;

    auto* wall = new CTipoMurRec(m_w->defaultWall(), m_floor);
    wall->setAxe(QPointF(0, 0), QPointF(400, 0));
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    wall->setSelectableMovable();
    // The rows index the wall's grips from W#0 to W#5 and treat six as the full set, so they
    // depend on how many grips the wall gets here.
    wall->addHandles();
    m_items.insert(QStringLiteral("W"), wall);
    CTipoAperturaRec* opening = wall->addOpeningNew(100, 90, m_w->defaultOpening());
    m_items.insert(QStringLiteral("A"), opening);
    auto* frame = new CTipoInfissoRec(opening, m_w);
    opening->setInfisso(frame);
    // The frame, the hole, the camera's segment and the overlay point are made selectable on
    // purpose: their absence from the list must come from the scene's rule and not from a
    // selection that never took place.
    selectable(frame);
    m_items.insert(QStringLiteral("F"), frame);

    auto* polygon = new CTipoSolSpezRec(
        QPolygonF({QPointF(0, 100), QPointF(200, 100), QPointF(200, 300), QPointF(0, 300)}), m_floor);
    polygon->setMyDocument(m_w);
    polygon->setSelectableMovable();
    polygon->addHandles();
    m_items.insert(QStringLiteral("P"), polygon);
    // The hole's parent is the polygon, not the floor, and its triangle lies within the polygon's
    // square.
    auto* hole =
        new CTipoSolSpezRec(QPolygonF({QPointF(50, 150), QPointF(100, 150), QPointF(100, 200)}), polygon);
    hole->setMyDocument(m_w);
    selectable(hole);
    m_items.insert(QStringLiteral("H"), hole);

    auto* seg = new CTipoSegRec(QLineF(300, 100, 400, 200), m_floor, m_w);
    seg->setSelectableMovable();
    m_items.insert(QStringLiteral("S"), seg);
    auto* label = new LabelGraphics(seg);
    label->setMyDocument(m_w);
    selectable(label);
    m_items.insert(QStringLiteral("L"), label);
    // An ordinary segment at this point; only listSelectedItem() marks it deleted, so the other
    // tests see it as live.
    auto* gone = new CTipoSegRec(QLineF(300, 300, 400, 300), m_floor, m_w);
    gone->setSelectableMovable();
    m_items.insert(QStringLiteral("D"), gone);

    // The plan camera's own segment, and a point of the overlay sheet.
    auto* cameraLine = new CTipoSegRec(QLineF(0, 0, 10, 10), m_w->mycamera, m_w);
    selectable(cameraLine);
    m_items.insert(QStringLiteral("C"), cameraLine);
    auto* overlayPoint = new MyPuntoGraphicItem(m_w->defaultPunto(), m_w->overlayLayer);
    overlayPoint->setMyDocument(m_w);
    selectable(overlayPoint);
    m_items.insert(QStringLiteral("O"), overlayPoint);
    auto* point = new MyPuntoGraphicItem(m_w->defaultPunto(), m_floor);
    point->setMyDocument(m_w);
    selectable(point);
    m_items.insert(QStringLiteral("T"), point);

    // A camera (the plan camera itself is never selected), and the plan
    // camera's grip and clipping plane.
    auto* camera = new cameraItem(QLineF(0, 400, 50, 400), m_floor);
    camera->setMyDocument(m_w);
    selectable(camera);
    m_items.insert(QStringLiteral("K"), camera);
    // These two come from the document's plan camera and are not created here, so cleanup() must
    // not delete them.
    QGraphicsItem* grip = m_w->mycamera->getHandleCamera();
    QGraphicsItem* plane = m_w->mycamera->getNear();
    selectable(grip);
    selectable(plane);
    m_items.insert(QStringLiteral("KH"), grip);
    m_items.insert(QStringLiteral("KN"), plane);
}

void TestSelection::cleanup()
{
    // The plan camera's parts outlive the row; left selected, they would count in the next row's
    // selection.
    m_w->scene()->clearSelection();
    // These two hang from the camera and the overlay layer, so removing the floor would leave them
    // behind. removeItem() hands each one over to the caller, who then deletes it.
    for (const QString& name : {QStringLiteral("C"), QStringLiteral("O")}) {
        QGraphicsItem* item = m_items.value(name);
        m_w->scene()->removeItem(item);
        delete item;
    }
    m_items.clear();
    m_w->selezionaTutto = false;
    removeTestFloor(m_w, m_floor);
}

// "W" gives the item, "W#all" each of its grips in order, "W#4" the grip at index 4. An unknown
// plain name or an index past the last grip gives a null entry, which is why the callers verify
// each item. A name with '#' must belong to the fixture, because gripsOf() dereferences the item.
QList<QGraphicsItem*> TestSelection::itemsNamed(const QStringList& names) const
{
    QList<QGraphicsItem*> out;
    for (const QString& name : names) {
        const QStringList parts = name.split(QLatin1Char('#'));
        QGraphicsItem* item = m_items.value(parts.first());
        if (parts.size() == 1) {
            out.append(item);
            continue;
        }
        const QList<RectHandle*> grips = gripsOf(item);
        if (parts.at(1) == QLatin1String("all")) {
            for (RectHandle* grip : grips)
                out.append(grip);
        } else {
            out.append(grips.value(parts.at(1).toInt(), nullptr));
        }
    }
    return out;
}

// The reverse of itemsNamed(): a wall's fifth grip comes back as "W#4". An item outside the
// fixture becomes "?", so it shows up in the comparison instead of being lost.
QString TestSelection::nameOf(const QGraphicsItem* item) const
{
    for (auto it = m_items.constBegin(); it != m_items.constEnd(); ++it) {
        if (it.value() == item)
            return it.key();
        const QList<RectHandle*> grips = gripsOf(it.value());
        for (int i = 0; i < grips.size(); ++i) {
            if (grips.at(i) == item)
                return it.key() + QLatin1Char('#') + QString::number(i);
        }
    }
    return QStringLiteral("?");
}

void TestSelection::listSelectedItem_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("openings");
    QTest::addColumn<bool>("grips");
    // Has to be written in sorted order, since the test sorts the names it gets: selecting W and A
    // is expected as A, W.
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("wall with all its grips")
        << QStringList({"W", "W#all"}) << true << true << QStringList({"W"});
    // The wall itself is not selected here; six grips of six are listed as the wall, while five of
    // six, below, stay five single grips.
    QTest::newRow("all grips stand for the wall")
        << QStringList({"W#all"}) << true << true << QStringList({"W"});
    QTest::newRow("all grips, grips not asked") << QStringList({"W#all"}) << true << false << QStringList();
    QTest::newRow("two of six wall grips")
        << QStringList({"W#0", "W#4"}) << true << true << QStringList({"W#0", "W#4"});
    QTest::newRow("five of six wall grips") << QStringList({"W#0", "W#1", "W#2", "W#3", "W#5"}) << true
                                            << true << QStringList({"W#0", "W#1", "W#2", "W#3", "W#5"});
    QTest::newRow("wall grips not asked") << QStringList({"W#0", "W#4"}) << true << false << QStringList();
    QTest::newRow("opening asked") << QStringList({"A"}) << true << false << QStringList({"A"});
    QTest::newRow("opening not asked") << QStringList({"A"}) << false << false << QStringList();
    QTest::newRow("wall and its opening")
        << QStringList({"W", "A"}) << true << false << QStringList({"A", "W"});
    // The test first checks that each of these is really selected, so the empty list is the work
    // of listSelectedItem() alone.
    QTest::newRow("never listed") << QStringList({"H", "C", "O", "D", "F"}) << true << true << QStringList();
    // The label is listed beside its segment here, whereas the deletion of the same selection
    // leaves it out.
    QTest::newRow("segment and its label")
        << QStringList({"S", "L"}) << true << false << QStringList({"L", "S"});
    QTest::newRow("polygon and a point")
        << QStringList({"P", "T"}) << false << false << QStringList({"P", "T"});
}

void TestSelection::listSelectedItem()
{
    QFETCH(QStringList, selected);
    QFETCH(bool, openings);
    QFETCH(bool, grips);
    QFETCH(QStringList, expected);
    // The map holds QGraphicsItem pointers, so the way to CTipiElementi goes through the item's
    // real class. The mark is set in each row, although only "never listed" selects this segment.
    static_cast<CTipiElementi*>(static_cast<CTipoSegRec*>(m_items.value(QStringLiteral("D"))))
        ->setOnlyDeleted(true);
    for (QGraphicsItem* item : itemsNamed(selected)) {
        QVERIFY(item);
        item->setSelected(true);
        // A refused selection would let the rows that expect an empty list pass for the wrong
        // reason.
        QVERIFY2(item->isSelected(), qPrintable(nameOf(item)));
    }
    const QList<CTipiElementi*> listed = m_w->scene()->listSelectedItem(openings, grips);
    QStringList names;
    for (CTipiElementi* e : listed)
        names << nameOf(dynamic_cast<QGraphicsItem*>(e));
    // Each element once.
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
    // The order in which the scene lists the elements is not part of the test.
    names.sort();
    QCOMPARE(names, expected);
    // Asked again, the same: the grip counts start over every time.
    QCOMPARE(m_w->scene()->listSelectedItem(openings, grips).size(), listed.size());
}

void TestSelection::lassoTestsTheElementsOwnShape_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QPointF>("children");
    QTest::addColumn<bool>("inside");

    // The container is the square (0,0)-(200,200); the segment's grips and
    // label are put at the children's point.
    QTest::newRow("inside, children outside") << QLineF(40, 40, 160, 160) << QPointF(900, 900) << true;
    // Grips and label at (100,100) lie inside the square, but the line itself does not, so they
    // must not pull the segment in.
    QTest::newRow("outside, children inside") << QLineF(500, 500, 700, 600) << QPointF(100, 100) << false;
    // The line runs from x = 100 to x = 400 over the edge at x = 200: lying partly inside is not
    // enough.
    QTest::newRow("across the edge") << QLineF(100, 100, 400, 100) << QPointF(100, 100) << false;
    QTest::newRow("inside with its children") << QLineF(40, 40, 160, 40) << QPointF(100, 100) << true;
}

void TestSelection::lassoTestsTheElementsOwnShape()
{
    QFETCH(QLineF, line);
    QFETCH(QPointF, children);
    QFETCH(bool, inside);
    auto* container = new QGraphicsPolygonItem(QPolygonF(QRectF(0, 0, 200, 200)));
    m_w->scene()->addItem(container);
    auto* seg = new CTipoSegRec(line, m_floor, m_w);
    seg->addHandles();
    seg->addLabels();
    // With no grips to move, the rows about children would prove nothing.
    QVERIFY(!gripsOf(seg).isEmpty());
    for (QGraphicsItem* child : seg->childItems()) {
        // A child's position is in its parent's coordinates, so the scene point is first mapped
        // into the segment.
        if (auto* e = dynamic_cast<CTipiElementi*>(child))
            e->setPosNoSignal(seg->mapFromScene(children));
    }
    QCOMPARE(m_w->scene()->myCollideItem(container, seg), inside);
    // The same without any children.
    auto* bare = new CTipoSegRec(line, m_floor, m_w);
    QCOMPARE(m_w->scene()->myCollideItem(container, bare), inside);
    // Looks for this segment only, since items of the fixture, such as the hole, lie in the same
    // square.
    QCOMPARE(m_w->scene()->myCollideItems(container).contains(seg), inside);
    // The container was added straight to the scene, so it is taken out here; both segments are
    // children of the floor and go with it.
    m_w->scene()->removeItem(container);
    delete container;
}

// What the deletion of the selection hands its command: the camera and its
// parts, labels, and grips that stand for no vertex stay; a grip of a
// vertex takes the vertex away; a selected element takes its children.
void TestSelection::deletionLeavesOut_data()
{
    QTest::addColumn<QStringList>("selected");
    // Whether the deletion pushes a command at all: a selection with nothing to delete must leave
    // the undo stack alone.
    QTest::addColumn<bool>("step");
    QTest::addColumn<QStringList>("deleted");

    QTest::newRow("camera") << QStringList({"K"}) << false << QStringList();
    QTest::newRow("camera's grip") << QStringList({"KH"}) << false << QStringList();
    QTest::newRow("camera's own segment") << QStringList({"C"}) << false << QStringList();
    QTest::newRow("clipping plane") << QStringList({"KN"}) << false << QStringList();
    QTest::newRow("label") << QStringList({"L"}) << false << QStringList();
    QTest::newRow("wall's grip") << QStringList({"W#0"}) << false << QStringList();
    // The polygon itself reads deleted() afterwards, but its hole H is not expected to.
    QTest::newRow("polygon's grip") << QStringList({"P#0"}) << true << QStringList({"P"});
    QTest::newRow("segment and its label") << QStringList({"S", "L"}) << true << QStringList({"S"});
    // Only W is expected, so the opening under the wall must not itself read deleted().
    QTest::newRow("wall and its grip") << QStringList({"W", "W#0"}) << true << QStringList({"W"});
    // The camera and its grip are passed over without stopping the segment's deletion.
    QTest::newRow("camera, its grip and a segment")
        << QStringList({"K", "KH", "S"}) << true << QStringList({"S"});
}

void TestSelection::deletionLeavesOut()
{
    QFETCH(QStringList, selected);
    QFETCH(bool, step);
    QFETCH(QStringList, deleted);
    for (QGraphicsItem* item : itemsNamed(selected)) {
        QVERIFY(item);
        item->setSelected(true);
        QVERIFY2(item->isSelected(), qPrintable(nameOf(item)));
    }
    // index() is used because a push first drops undone commands: after a row that ended in
    // undo(), the count could stay 1 while the index goes from 0 to 1.
    const int steps = m_w->undoStack->index();
    m_w->scene()->deleteSelectedElements();
    QCOMPARE(m_w->undoStack->index(), steps + (step ? 1 : 0));
    QStringList names;
    for (auto it = m_items.constBegin(); it != m_items.constEnd(); ++it) {
        const auto* e = dynamic_cast<const CTipiElementi*>(it.value());
        // Entries that are not CTipiElementi give a null cast and are skipped; the hash has no
        // fixed order, hence the sort below.
        if (e && e->deleted())
            names << it.key();
    }
    names.sort();
    QCOMPARE(names, deleted);
    // Brings the elements back before cleanup(). In a row without a step, undo() could only take
    // back something this row did not do.
    if (step)
        m_w->undoStack->undo();
}

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
