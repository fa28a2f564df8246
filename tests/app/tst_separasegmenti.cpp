// Splitting the selection into segments: the listed kinds give way to
// their segments on the current floor as one undo step, every segment made
// recorded in it, and the menu action follows the selection.
#include "scene/scene.h"

#include <QAction>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"
#include "undorecord.h"

namespace {

// A polygon whose tracing forgets the add step of its one segment.
class PoligonoSenzaPasso : public CTipoSolSpezRec
{
public:
    using CTipoSolSpezRec::CTipoSolSpezRec;
    // Creates a segment on the floor and pushes nothing on the history. The split must find it all
    // the same, or undo would leave it standing.
    void convertToSegments(CTipoLucRec* floor) override
    {
        new CTipoSegRec(QLineF(0, 0, 70, 0), floor, myDocument());
    }
};

// The data rows carry these values as int and splitIsOneStep() casts them back. SlabElsewhere
// builds the same slab as Slab, but on m_other.
enum What { Wall, Text, Slab, SlabElsewhere, Opening, Object, Forgetful, Circle };

// Looks at direct children alone: segments inside an object are not counted until the split has
// put their like on the floor itself.
int liveSegments(QGraphicsItem* floor)
{
    int n = 0;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child);
        n += seg && !seg->deleted() && seg->isVisible() ? 1 : 0;
    }
    return n;
}

} // namespace

class TestSeparaSegmenti : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void splitIsOneStep_data();
    void splitIsOneStep();
    void suspendedAppliesDirectly();
    void wallWithDoorTracesEachLineOnce();
    void actionFollowsSelection();

private:
    // Builds one element, selectable but not yet selected, and returns it as a child of its floor
    // or, for an opening, of its wall.
    QGraphicsItem* make(What what);

    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // A second floor that must never receive segments: a slab standing here gives its four to
    // m_floor.
    CTipoLucRec* m_other = nullptr;
};

void TestSeparaSegmenti::init()
{
    m_floor = m_fixture.begin();
    m_other = m_fixture.addFloor();
    m_w = m_fixture.window();
    // The fixture's own setup may not count as a step, since the tests compare the history's
    // length with 0 or 1.
    m_w->undoStack->clear();
    m_w->selezionaTutto = true;
}

void TestSeparaSegmenti::cleanup()
{
    m_w->selezionaTutto = false;
    // Undo recording is switched on again even if suspendedAppliesDirectly() stopped while it was
    // suspended. The fixture ends last because m_w is still used here.
    m_w->setSospendiUndoRedo(false);
    m_fixture.end();
}

QGraphicsItem* TestSeparaSegmenti::make(What what)
{
    QGraphicsItem* item = nullptr;
    switch (what) {
    case Wall: item = addTestWall(m_floor, m_w, QLineF(0, 0, 300, 0), 10); break;
    case Text: {
        auto* text = new CTipoTxtRec(QStringLiteral("Nota"), m_floor);
        text->setMyDocument(m_w);
        text->setPos(50, 80);
        item = text;
        break;
    }
    case Slab:
    case SlabElsewhere: {
        const QPolygonF outline({{0, 0}, {120, 0}, {120, 60}, {0, 60}});
        auto* slab = new CTipoSolSpezRec(outline, what == Slab ? m_floor : m_other);
        slab->setMyDocument(m_w);
        slab->setTipo3D(solaio);
        slab->setPos(20, 200);
        item = slab;
        break;
    }
    case Opening: {
        CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(0, 400, 400, 400), 10);
        // The call at the end of make() reaches just the returned item, here the opening, so its
        // wall is made selectable separately; the door test selects that wall.
        wall->setSelectableMovable();
        auto* opening = new CTipoAperturaRec(100, 90, m_w->defaultOpening(), m_w, wall);
        opening->setDist_abs_extr_1(150);
        // Called once the distance of 150 is set, so that the wall is updated with the opening in
        // its final place.
        wall->updateOpening();
        item = opening;
        break;
    }
    case Object: {
        auto* object = new CTipoObjRec(m_floor, m_w);
        object->setPos(-100, 50);
        // Both segments have the object as parent, so liveSegments() gives 0 for the floor before
        // the split and 2 after it.
        new CTipoSegRec(QLineF(0, 0, 80, 30), object, m_w);
        new CTipoSegRec(QLineF(0, 30, 80, 30), object, m_w);
        item = object;
        break;
    }
    case Circle: {
        auto* circle = new CTipoEllisseRec(QRectF(-40, -40, 80, 80), m_floor);
        circle->setMyDocument(m_w);
        circle->setPos(300, 300);
        item = circle;
        break;
    }
    case Forgetful: {
        auto* p = new PoligonoSenzaPasso(QPolygonF({{0, 0}, {50, 0}, {50, 50}}), m_floor);
        p->setMyDocument(m_w);
        item = p;
        break;
    }
    }
    // Elements reach QGraphicsItem and CTipiElementi through different bases, hence the dynamic
    // cast.
    if (auto* e = dynamic_cast<CTipiElementi*>(item))
        e->setSelectableMovable();
    return item;
}

void TestSeparaSegmenti::splitIsOneStep_data()
{
    QTest::addColumn<QList<int>>("selected");
    // A negative number means that no exact count is expected. In the first row the wall and the
    // slab give 4 each and the text none, so 8.
    QTest::addColumn<int>("segments");
    // A lone wall traces its two faces and its two ends; a closed four
    // vertex slab its four sides.
    QTest::newRow("wall, text and slab") << QList<int>{Wall, Text, Slab} << 8;
    QTest::newRow("slab of another floor") << QList<int>{SlabElsewhere} << 4;
    QTest::newRow("opening alone") << QList<int>{Opening} << 1;
    QTest::newRow("object's members") << QList<int>{Object} << 2;
    QTest::newRow("segment made without a step") << QList<int>{Forgetful} << 1;
    // Nothing is split here, yet the test still expects one step on the history, as in the other
    // rows.
    QTest::newRow("text only") << QList<int>{Text} << 0;
    // As many sides as the curve's approximation takes.
    QTest::newRow("circle") << QList<int>{Circle} << -1;
}

void TestSeparaSegmenti::splitIsOneStep()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, segments);
    QList<QGraphicsItem*> items;
    for (int what : selected)
        items.append(make(What(what)));
    // Both floors are recorded after the elements are built and before they are selected, since
    // selection changes the order the record would show.
    const QByteArray before = floorRecord(m_floor);
    const QByteArray otherBefore = floorRecord(m_other);
    const int segmentsBefore = liveSegments(m_floor);
    for (QGraphicsItem* item : qAsConst(items))
        item->setSelected(true);

    m_w->scene()->separaSelezioneInSegmenti();
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Separa in segmenti"));
    if (segments >= 0)
        QCOMPARE(liveSegments(m_floor) - segmentsBefore, segments);
    else
        QVERIFY(liveSegments(m_floor) - segmentsBefore > 2);
    QCOMPARE(liveSegments(m_other), 0);
    for (QGraphicsItem* item : qAsConst(items)) {
        // The scene's own rule decides what to expect of each item: a listed kind must be deleted
        // and hidden, another such as the text must be neither.
        const bool listed = Scene::separabileInSegmenti(item);
        QCOMPARE(dynamic_cast<CTipiElementi*>(item)->deleted(), listed);
        QCOMPARE(item->isVisible(), !listed);
    }
    // What is left selected is lifted above the others: compared unselected.
    m_w->scene()->clearSelection();
    const QByteArray after = floorRecord(m_floor);
    const QByteArray otherAfter = floorRecord(m_other);

    // The second round starts from the state redo left behind, so a redo that restores the drawing
    // but not what undo needs is caught too.
    for (int round = 0; round < 2; ++round) {
        m_w->undoStack->undo();
        QCOMPARE(floorRecord(m_floor), before);
        QCOMPARE(floorRecord(m_other), otherBefore);
        QCOMPARE(liveSegments(m_floor), segmentsBefore);
        QVERIFY(deletedAreHidden(m_floor));
        m_w->undoStack->redo();
        QCOMPARE(floorRecord(m_floor), after);
        QCOMPARE(floorRecord(m_other), otherAfter);
        QVERIFY(deletedAreHidden(m_floor));
    }
}

void TestSeparaSegmenti::suspendedAppliesDirectly()
{
    QGraphicsItem* slab = make(Slab);
    slab->setSelected(true);
    // Suspended around the command alone. The split must still take full effect, with four
    // segments and the slab deleted, while the history stays empty.
    m_w->setSospendiUndoRedo(true);
    m_w->scene()->separaSelezioneInSegmenti();
    m_w->setSospendiUndoRedo(false);
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(liveSegments(m_floor), 4);
    QVERIFY(dynamic_cast<CTipiElementi*>(slab)->deleted());
    QVERIFY(deletedAreHidden(m_floor));
}

// A door's jambs and the lines across it are each one segment, as the
// wall shows them once.
void TestSeparaSegmenti::wallWithDoorTracesEachLineOnce()
{
    QVERIFY(showPlainPlanView(m_w, 500));
    QGraphicsItem* door = make(Opening);
    // The static cast relies on make(Opening) returning the opening and not its wall.
    auto* wall = static_cast<CTipoAperturaRec*>(door)->parentWall();
    QVERIFY(wall);
    m_w->view()->centerOn(wall->sceneBoundingRect().center());
    settlePaint();
    // Just the wall is selected; the door's line must come out of the split along with it.
    wall->setSelected(true);
    // Triggering a disabled action does nothing, so the check that the wall is deleted also shows
    // that the selection had enabled it.
    m_w->ui->actionSepara_in_segmenti->trigger();
    QVERIFY(wall->deleted());
    settlePaint();
    const QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("separa"), QStringLiteral("door"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QList<QLineF> lines;
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child);
        // Taken in scene coordinates, so that lines of different segments can be compared whatever
        // the position of each item.
        if (seg && !seg->deleted() && seg->isVisible())
            lines.append(seg->getLineaScene());
    }
    // Two pieces of each face, two caps, two jambs, the two lines across
    // the door and the door's own.
    QCOMPARE(lines.size(), 11);
    const auto same = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 0.001; };
    for (int i = 0; i < lines.size(); ++i) {
        // Starting at i + 1 compares each pair once and no line with itself: 55 pairs for 11
        // lines.
        for (int j = i + 1; j < lines.size(); ++j) {
            const QLineF a = lines.at(i), b = lines.at(j);
            // A line drawn from B to A covers the same ink as one from A to B, so both directions
            // count as a repeat, within 0.001 at each end.
            const bool twice = (same(a.p1(), b.p1()) && same(a.p2(), b.p2()))
                               || (same(a.p1(), b.p2()) && same(a.p2(), b.p1()));
            QVERIFY2(!twice, qPrintable(QStringLiteral("(%1, %2) - (%3, %4) twice")
                                            .arg(a.x1()).arg(a.y1()).arg(a.x2()).arg(a.y2())));
        }
    }
}

void TestSeparaSegmenti::actionFollowsSelection()
{
    QAction* action = m_w->ui->actionSepara_in_segmenti;
    QGraphicsItem* text = make(Text);
    QGraphicsItem* slab = make(Slab);
    // Called by hand after each change of selection, so that the action's state is up to date when
    // it is read.
    m_w->verificaSelezione(false, false);
    QVERIFY(!action->isEnabled());
    text->setSelected(true);
    m_w->verificaSelezione(false, false);
    QVERIFY(!action->isEnabled());
    // The text stays selected: one separable element is enough to enable the action, even beside
    // one that is not.
    slab->setSelected(true);
    m_w->verificaSelezione(false, false);
    QVERIFY(action->isEnabled());
    action->trigger();
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Separa in segmenti"));
    QVERIFY(dynamic_cast<CTipiElementi*>(slab)->deleted());
    // The four sides of the slab; the selected text adds none.
    QCOMPARE(liveSegments(m_floor), 4);
}

VELTOCAD_TEST_MAIN(TestSeparaSegmenti)
#include "tst_separasegmenti.moc"
