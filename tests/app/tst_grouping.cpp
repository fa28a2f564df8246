// "Raggruppa in oggetto" and "Separa oggetto" in the window: grouping puts
// copies of the selection in place into one new object and deletes the
// originals, separating gives an object's members back to its floor, each
// one undo step; what cannot be grouped is refused with the message.
#include <QAction>
#include <QPushButton>
#include <QUndoStack>
#include <QStatusBar>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctiporetrec.h"
#include "elements/recthandle.h"
#include "elements/ctipomeshrec.h"
#include "elements/elementkinds.h"
#include "elementodelgenere.h"
#include "finituraelemento.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "messagerecord.h"
#include "scene/scene.h"
#include "testfloor.h"
#include "testmesh.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

// Collects the direct children of parent that are visible and of kind K. qgraphicsitem_cast gives
// null for an item of another type, so those are passed over. Grandchildren are not searched: to
// look inside an object or a polygon, pass that item itself. Hidden children are left out, so a
// count made here tells what is shown, not what the parent still holds.
template <class K>
QList<K*> shownOn(const QGraphicsItem* parent)
{
    QList<K*> out;
    for (QGraphicsItem* child : parent->childItems()) {
        if (auto* k = qgraphicsitem_cast<K*>(child); k && k->isVisible())
            out.append(k);
    }
    return out;
}

// The kinds of the item's shown children, sorted, with those of each child
// that holds some in brackets.
QString kindsUnder(const QGraphicsItem* item)
{
    QStringList kinds;
    for (QGraphicsItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        // Element kinds are numbered from QGraphicsItem::UserType, so the subtraction leaves the
        // kind's own number for the lookup of its name.
        QString name = ElementKinds::nomeTipoSorgente(child->type() - QGraphicsItem::UserType);
        const QString inner = kindsUnder(child);
        // A child with nothing shown below it returns an empty string and gets no brackets; a wall
        // with one shown opening reads "muro(porta o finestra)".
        if (!inner.isEmpty())
            name += QStringLiteral("(%1)").arg(inner);
        kinds << name;
    }
    // Sorting frees the result from the order of childItems(), which follows stacking. Duplicates
    // are kept, so two labels give the same word twice.
    kinds.sort();
    return kinds.join(QLatin1Char(' '));
}

// Maps the box to scene coordinates, so that an element on the floor can be compared with its copy
// inside an object, whose parent is different.
QRectF sceneBox(const QGraphicsItem* item)
{
    return item->mapRectToScene(item->boundingRect());
}

} // namespace

// All the tests run in one window, but each gets a floor of its own and an empty undo stack from
// init(). A test puts elements on that floor, selects them, triggers the command, then reads the
// result from the undo stack, the shown children and the message given.
class TestGrouping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void groupsCopiesInPlace();
    void nothingToGroup_data();
    void nothingToGroup();
    void separatesAPolygonWithAHole();
    void nothingToSeparate_data();
    void nothingToSeparate();
    void groupTakesNoGripsNorLabels();
    void separatedElementsGetTheirFinish_data();
    void separatedElementsGetTheirFinish();

private:
    void select(const QList<QGraphicsItem*>& items);

    // Lives from initTestCase() to cleanupTestCase(), so an option changed by one test would still
    // be changed in the next.
    MainWindow* m_w = nullptr;
    // Parent of the elements the tests create. It is replaced for each test and each data row, so
    // pointers to its elements must not be kept from one to the next.
    CTipoLucRec* m_floor = nullptr;
};

void TestGrouping::initTestCase()
{
    m_w = new MainWindow;
    m_w->show();
    // A failure here makes Qt Test skip the test functions, which need a shown window for the
    // mouse click.
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
}

void TestGrouping::cleanupTestCase()
{
    delete m_w;
}

void TestGrouping::init()
{
    m_floor = addActiveTestFloor(m_w);
    // Cleared after the floor is added, so that the counts of 0 and 1 in the tests concern the
    // command alone.
    m_w->undoStack->clear();
}

// Also runs after a test that failed halfway. The selection and the undo steps go first, while the
// floor's elements still exist, so that no step outlives the floor it was made on.
void TestGrouping::cleanup()
{
    m_w->scene()->clearSelection();
    m_w->undoStack->clear();
    removeTestFloor(m_w, m_floor);
}

// Replaces the selection with the given items. setSelected(true) does not select an item that
// lacks ItemIsSelectable, so callers must make it selectable beforehand.
void TestGrouping::select(const QList<QGraphicsItem*>& items)
{
    m_w->scene()->clearSelection();
    // Raised just for the loop, in which the scene reports its selection changes, and lowered
    // again before the command under test runs.
    m_w->selezionaTutto = true;
    for (QGraphicsItem* item : items)
        item->setSelected(true);
    m_w->selezionaTutto = false;
}

void TestGrouping::groupsCopiesInPlace()
{
    CTipoMurRec* a = addTestWall(m_floor, m_w, QLineF(0, 0, 400, 0));
    CTipoMurRec* b = addTestWall(m_floor, m_w, QLineF(0, 300, 400, 300));
    auto* seg = new CTipoSegRec(QLineF(50, 150, 350, 150), m_floor, m_w);
    // The casts give the braced list one element type; from three different pointer types the loop
    // could not deduce it.
    for (CTipiElementi* e :
         {static_cast<CTipiElementi*>(a), static_cast<CTipiElementi*>(b), static_cast<CTipiElementi*>(seg)})
        e->setSelectableMovable();
    // The boxes and the duplication options are read before the click, to be compared with the
    // copies and with the options afterwards.
    const QRectF boxA = sceneBox(a), boxB = sceneBox(b), boxSeg = sceneBox(seg);
    const qreal offsetX = m_w->gPOG.dupOffXCm;
    const bool offsetOn = m_w->gPOG.offsetAttivo;
    const short repeat = m_w->gPOX.nRipetiOffset;
    select({a, b, seg});
    QTest::mouseClick(m_w->ui->pushButton_raggruppa_oggetto, Qt::LeftButton);

    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Raggruppa in oggetto"));
    const QList<CTipoObjRec*> objects = shownOn<CTipoObjRec>(m_floor);
    QCOMPARE(objects.size(), 1);
    CTipoObjRec* obj = objects.first();
    QVERIFY(obj->isSelected());
    const QList<CTipoMurRec*> walls = shownOn<CTipoMurRec>(obj);
    const QList<CTipoSegRec*> segs = shownOn<CTipoSegRec>(obj);
    QCOMPARE(walls.size(), 2);
    QCOMPARE(segs.size(), 1);
    // Pointers are compared, not shapes: the members must be new items, none of them an original.
    QVERIFY(!walls.contains(a) && !walls.contains(b) && segs.first() != seg);
    // The order of the two copies is not assumed, so each original is looked for in both. The
    // walls lie at y 0 and y 300, which keeps their top edges apart.
    QList<QRectF> wallBoxes = {sceneBox(walls[0]), sceneBox(walls[1])};
    QVERIFY(wallBoxes.contains(boxA) || std::abs(wallBoxes[0].top() - boxA.top()) < 1e-6
            || std::abs(wallBoxes[1].top() - boxA.top()) < 1e-6);
    QVERIFY(std::abs(wallBoxes[0].top() - boxB.top()) < 1e-6
            || std::abs(wallBoxes[1].top() - boxB.top()) < 1e-6);
    QVERIFY(QLineF(sceneBox(segs.first()).center(), boxSeg.center()).length() < 1e-6);
    for (CTipiElementi* e :
         {static_cast<CTipiElementi*>(a), static_cast<CTipiElementi*>(b), static_cast<CTipiElementi*>(seg)})
        QVERIFY(e->deleted());
    // The duplication options are the user's again.
    QCOMPARE(m_w->gPOG.dupOffXCm, offsetX);
    QCOMPARE(m_w->gPOG.offsetAttivo, offsetOn);
    QCOMPARE(m_w->gPOX.nRipetiOffset, repeat);

    m_w->undoStack->undo();
    QVERIFY(shownOn<CTipoObjRec>(m_floor).isEmpty());
    // The same pointers are used again after the undo: the originals were marked as deleted but
    // kept in memory, and undoing has to clear the mark as well as show them.
    for (QGraphicsItem* item :
         {static_cast<QGraphicsItem*>(a), static_cast<QGraphicsItem*>(b), static_cast<QGraphicsItem*>(seg)}) {
        QVERIFY(item->isVisible());
        QVERIFY(!dynamic_cast<CTipiElementi*>(item)->deleted());
    }
    // Exact counts, so a copy left showing on the floor beside its original would fail here.
    QCOMPARE(shownOn<CTipoMurRec>(m_floor).size(), 2);
    QCOMPARE(shownOn<CTipoSegRec>(m_floor).size(), 1);
}

void TestGrouping::nothingToGroup_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("light") << TYPE_LIGHT;
    QTest::newRow("cloud") << TYPE_CLOUD;
    QTest::newRow("camera") << TYPE_CAMERA;
    QTest::newRow("grip") << TYPE_HANDLE;
    // This row selects a rectangle that sits inside a frame, not the frame itself.
    QTest::newRow("part of a frame") << TYPE_INFISSO;
}

void TestGrouping::nothingToGroup()
{
    QFETCH(int, kind);
    QGraphicsItem* item = nullptr;
    if (kind == TYPE_LIGHT) {
        auto* light = new CTipoLuceRec(kPointLight, m_floor);
        light->setMyDocument(m_w);
        item = light;
    } else if (kind == TYPE_CLOUD) {
        auto* cloud = new CTipoCloudRec(m_floor);
        cloud->setMyDocument(m_w);
        item = cloud;
    } else if (kind == TYPE_HANDLE) {
        item = new RectHandle(m_floor);
    } else if (kind == TYPE_INFISSO) {
        // Builds the chain opening, frame, rectangle. The innermost item is the one selected, so
        // the case tests where a part hangs.
        auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(elementoDelGenere(TYPE_OPENING, m_floor, m_w, 0));
        QVERIFY(opening);
        auto* frame = new CTipoInfissoRec(opening, m_w);
        opening->setInfisso(frame);
        auto* part = new CTipoRetRec(QRectF(0, 0, 20, 10), frame);
        part->setMyDocument(m_w);
        item = part;
    } else {
        // The camera is the window's own item, not one created on the test floor.
        item = m_w->mycamera;
    }
    // Without this flag select() would leave the item unselected, and the test would pass for an
    // empty selection instead of a refused kind.
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    select({item});
    const int children = m_floor->childItems().size();
    MessageRecord record;
    m_w->ui->actionRaggruppa_in_oggetto->trigger();
    // The whole list is compared, so a second message would fail as well. The text says that
    // nothing is selected although one item is: items of these kinds do not count.
    QCOMPARE(record.texts(), QStringList{QStringLiteral("Attenzione! Non ci sono elementi selezionati!")});
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(m_floor->childItems().size(), children);
    // Refusing also drops the item from the selection, whereas a refused separation leaves the
    // selection alone.
    QVERIFY(!item->isSelected());
}

void TestGrouping::separatesAPolygonWithAHole()
{
    auto* outer = new CTipoSolSpezRec(QPolygonF({{0, 0}, {400, 0}, {400, 400}, {0, 400}}), m_floor);
    outer->setMyDocument(m_w);
    auto* hole = new CTipoSolSpezRec(QPolygonF({{100, 100}, {200, 100}, {200, 200}, {100, 200}}), m_floor);
    hole->setMyDocument(m_w);
    outer->addHole(hole);
    // The object is made directly and not through the command, so the undo stack is still empty
    // and the count of 1 below belongs to the separation.
    CTipoObjRec* obj = CTipoObjRec::createObjFromList(m_w, {outer}, m_floor, true);
    QVERIFY(obj);
    obj->setSelectableMovable();
    // One polygon, not two: the hole stays under its outer polygon and does not become a member of
    // the object.
    QCOMPARE(shownOn<CTipoSolSpezRec>(obj).size(), 1);
    select({obj});
    m_w->ui->actionSepara_oggetto->trigger();

    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Separa oggetto"));
    // The object is hidden, not destroyed; undo shows this same pointer again.
    QVERIFY(!obj->isVisible());
    const QList<CTipoSolSpezRec*> freed = shownOn<CTipoSolSpezRec>(m_floor);
    QCOMPARE(freed.size(), 1);
    // The freed polygon must still carry its hole, here and again after the undo.
    QCOMPARE(shownOn<CTipoSolSpezRec>(freed.first()).size(), 1);
    QCOMPARE(sceneBox(freed.first()), sceneBox(outer));

    m_w->undoStack->undo();
    QVERIFY(obj->isVisible());
    QVERIFY(shownOn<CTipoSolSpezRec>(m_floor).isEmpty());
    const QList<CTipoSolSpezRec*> inside = shownOn<CTipoSolSpezRec>(obj);
    QCOMPARE(inside.size(), 1);
    QCOMPARE(shownOn<CTipoSolSpezRec>(inside.first()).size(), 1);
    m_w->undoStack->redo();
    QVERIFY(!obj->isVisible());
    QCOMPARE(shownOn<CTipoSolSpezRec>(m_floor).size(), 1);
}

void TestGrouping::nothingToSeparate_data()
{
    QTest::addColumn<bool>("segmentSelected");
    QTest::newRow("nothing selected") << false;
    QTest::newRow("no object selected") << true;
}

void TestGrouping::nothingToSeparate()
{
    QFETCH(bool, segmentSelected);
    auto* seg = new CTipoSegRec(QLineF(50, 150, 350, 150), m_floor, m_w);
    seg->setSelectableMovable();
    select(segmentSelected ? QList<QGraphicsItem*>{seg} : QList<QGraphicsItem*>{});
    // Reset after the segment is created, so that a modified document at the end can come from the
    // command alone.
    m_w->finestra()->setModificato(false);
    const int children = m_floor->childItems().size();
    // An older message with the same text would otherwise satisfy the comparison below.
    m_w->statusBar()->clearMessage();
    m_w->ui->actionSepara_oggetto->trigger();
    // Nothing split, nothing to undo, and the user told why.
    QCOMPARE(m_w->statusBar()->currentMessage(),
             QStringLiteral("Seleziona un oggetto o un disegno importato da separare"));
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!m_w->finestra()->modificato());
    QCOMPARE(m_floor->childItems().size(), children);
    QCOMPARE(seg->isSelected(), segmentSelected);
}

// A wall with an opening and a segment: the object holds the two, the
// opening stays the wall's child, no grip nor label of theirs comes along.
void TestGrouping::groupTakesNoGripsNorLabels()
{
    // For TYPE_LABEL the helper returns a wall whose first child is an opening; the two checks
    // stop the test if that changes.
    auto* wall = qgraphicsitem_cast<CTipoMurRec*>(elementoDelGenere(TYPE_LABEL, m_floor, m_w, 0));
    QVERIFY(wall);
    auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(wall->childItems().first());
    QVERIFY(opening);
    auto* seg = new CTipoSegRec(QLineF(50, 150, 350, 150), m_floor, m_w);
    seg->setSelectableMovable();
    // The opening is selected along with the wall that holds it, yet it must not become a second
    // member beside that wall.
    select({wall, opening, seg});
    m_w->ui->actionRaggruppa_in_oggetto->trigger();
    QCOMPARE(m_w->undoStack->count(), 1);
    const QList<CTipoObjRec*> objects = shownOn<CTipoObjRec>(m_floor);
    QCOMPARE(objects.size(), 1);
    // The labels are the new object's own, the opening the wall's; its
    // grips are drawn, with no items.
    QVERIFY(objects.first()->isSelected());
    QCOMPARE(kindsUnder(objects.first()),
             QStringLiteral("etichetta etichetta muro(porta o finestra) segmento"));
}

// Each text is compared whole with what finituraElemento() returns, so a change in its wording
// affects all the rows.
void TestGrouping::separatedElementsGetTheirFinish_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("finish");
    QTest::newRow("segment") << TYPE_SEGMENTI << QStringLiteral("grips 1 labels 0");
    QTest::newRow("dimension") << TYPE_DIMENSION << QStringLiteral("grips 1 labels 0");
    QTest::newRow("mesh") << TYPE_MESH << QStringLiteral("grips 1 labels 0");
    QTest::newRow("text") << TYPE_TEXT << QStringLiteral("grips 0 labels 0 typing 19 focus 1");
    QTest::newRow("rectangle") << TYPE_RECT << QStringLiteral("grips 1 labels 3");
    QTest::newRow("wall") << TYPE_WALL << QStringLiteral("grips 1 labels 1");
}

// Each element an object gives back is placed, gripped and labelled as its
// kind is: a dimension gets no labels of its own.
void TestGrouping::separatedElementsGetTheirFinish()
{
    QFETCH(int, kind);
    QFETCH(QString, finish);
    QGraphicsItem* item = kind == TYPE_MESH ? addTestMesh(m_floor, m_w, kGridMesh)
                                            : elementoDelGenere(kind, m_floor, m_w, 0);
    QVERIFY(item);
    CTipoObjRec* obj = CTipoObjRec::createObjFromList(m_w, {item}, m_floor, true);
    QVERIFY(obj);
    obj->setSelectableMovable();
    select({obj});
    m_w->ui->actionSepara_oggetto->trigger();
    QCOMPARE(m_w->undoStack->count(), 1);
    // The element itself returns to the floor, not a copy: the pointer made at the start is the
    // one checked.
    QVERIFY(item->parentItem() == m_floor);
    QCOMPARE(finituraElemento(item), finish);
    // The cast is null for the other kinds, so the selection outline is required of the mesh row
    // alone.
    if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item))
        QVERIFY(!mesh->getSelectionPolygon().isEmpty());
}

QTEST_MAIN(TestGrouping)
#include "tst_grouping.moc"
