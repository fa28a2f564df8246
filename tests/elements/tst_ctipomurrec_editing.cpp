// Editing a wall: corner and end grips, the length label and the end
// markers, snapping to the wall, and its own selection and press handling.
#include "elements/ctipomurrec.h"

#include <cmath>

#include <QGraphicsSceneMouseEvent>
#include <QtTest>

#include "document/documento.h"
#include "core/myformatter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/labelgraphics.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/recthandle.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "documentoprova.h"
#include "testfloor.h"
#include "testwall.h"

namespace {

// Compares by straight-line distance, strictly below the tolerance. The default 1e-6 lets rounding
// in rotated or mapped coordinates pass, but not a real displacement.
bool near(QPointF a, QPointF b, qreal tol = 1e-6)
{
    return QLineF(a, b).length() < tol;
}

QString show(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// Hands a mouse event straight to one item through the scene, without a view and without hit
// testing, so the item gets it whatever lies above it. The button-down point is set to the same
// place as the event, also for a release, so an item that compares the two sees no travel.
void send(QGraphicsScene* scene, QGraphicsItem* item, QEvent::Type type, QPointF at)
{
    QGraphicsSceneMouseEvent event(type);
    event.setButton(Qt::LeftButton);
    // On a release Qt reports the released button in button() but no longer in buttons(), which
    // lists what is still held. The item sees the same pair here as from a real mouse.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    event.setScenePos(at);
    // Positions inside the item are in its own coordinates, so the scene point has to be mapped. A
    // wall that isn't at the scene origin would otherwise get the wrong local point.
    event.setPos(item->mapFromScene(at));
    event.setButtonDownScenePos(Qt::LeftButton, at);
    event.setAccepted(true);
    scene->sendEvent(item, &event);
}

} // namespace

// One document serves the whole run, while Qt Test calls init and cleanup around each test and
// each data row. Every test therefore starts with a fresh active floor and default options, and
// must leave nothing selected that belongs to the old floor.
class TestWallEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_w = new DocumentoProva; }
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void cornerGrip_data();
    void cornerGrip();
    void cornerGripWithOthersSelected();
    void firstEndGripKeepsOpeningsAndMarkers();
    void lengthLabel_data();
    void lengthLabel();
    void snapping_data();
    void snapping();
    void snappingOutsideAScene();
    void selectionRaisesAndLists();
    void noSelectionChangeDuringAGripDrag();
    void refusedGripPressLeavesTheGripsFree();
    void pressGroupEndsAtRelease();
    void doubleClickActivatesTheFloor();

private:
    CTipoMurRec* makeWall(QLineF axis, CTipoLucRec* floor = nullptr);
    RectHandle* grip(CTipoMurRec* wall, int index);

    Documento* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestWallEditing::init()
{
    // The options and the scene mode are set again each time because the snapping rows change
    // them. The opening row, for one, leaves the scene in kDrawOpening.
    m_floor = addActiveTestFloor(m_w);
    m_w->gPOG = tipoPOG();
    m_w->gPOE = tipoPOE();
    m_w->selezionaTutto = true;
    m_w->scene()->sceneMode = kSelectObject;
}

void TestWallEditing::cleanup()
{
    m_w->selezionaTutto = false;
    // The selection and both lists are emptied while the floor still exists. An entry kept past
    // removeTestFloor would refer to an element of a floor that is gone.
    m_w->scene()->clearSelection();
    m_w->listaSelezionata.clear();
    m_w->m_list_currentSelection.clear();
    removeTestFloor(m_w, m_floor);
}

// Adds a wall with 15 on each side of the axis, 30 in all, to the given floor or, without one, to
// the active floor. The flags matter: Qt ignores setSelected(true) on an item that lacks
// ItemIsSelectable.
CTipoMurRec* TestWallEditing::makeWall(QLineF axis, CTipoLucRec* floor)
{
    CTipoMurRec* wall = addTestWall(floor ? floor : m_floor, m_w, axis, 15);
    wall->setFlag(QGraphicsItem::ItemIsSelectable, true);
    wall->setFlag(QGraphicsItem::ItemIsMovable, true);
    return wall;
}

// Finds a grip by its index among the wall's children, creating the grips first if there are none,
// and gives nullptr if no child matches. Index 0 is the first end. The corners are 3 and 2 on the
// front face, at the first and second end, and 4 and 5 on the back face, at the first and second
// end.
RectHandle* TestWallEditing::grip(CTipoMurRec* wall, int index)
{
    if (!wall->hasHandles())
        wall->addHandles();
    for (QGraphicsItem* child : wall->childItems()) {
        auto* g = qgraphicsitem_cast<RectHandle*>(child);
        if (g && g->index() == index)
            return g;
    }
    return nullptr;
}

void TestWallEditing::cornerGrip_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<double>("half");
    QTest::addColumn<QPointF>("gripAt");
    QTest::addColumn<double>("openingAt");
    // Wall (0,0)-(100,0), 30 thick, a window at 20 from the first end.
    QTest::newRow("front corner at the first end")
        << 3 << QPointF(-10, 25) << QLineF(-10, 5, 100, 5) << 20.0 << QPointF(-10, 25) << 30.0;
    // Here the front face stays at y = 15 and the back one goes to -25: 40 thick again, with the
    // axis at y = -5. Only the second end moves along x, so the distance of 20, measured from the
    // first end, stays.
    QTest::newRow("back corner at the second end")
        << 5 << QPointF(120, -25) << QLineF(0, -5, 120, -5) << 20.0 << QPointF(120, -25) << 20.0;
    // The back face is at y = -15, so a front corner at y = -20 would turn the wall inside out.
    // Nothing changes, and the grip itself goes back to (100, 15).
    QTest::newRow("past the back face is refused")
        << 2 << QPointF(100, -20) << QLineF(0, 0, 100, 0) << 15.0 << QPointF(100, 15) << 20.0;
    QTest::newRow("onto its own face changes nothing")
        << 4 << QPointF(0, -15) << QLineF(0, 0, 100, 0) << 15.0 << QPointF(0, -15) << 20.0;
}

void TestWallEditing::cornerGrip()
{
    QFETCH(int, index);
    QFETCH(QPointF, to);
    QFETCH(QLineF, axis);
    QFETCH(double, half);
    QFETCH(QPointF, gripAt);
    QFETCH(double, openingAt);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    auto* o = new CTipoAperturaRec(20, 40, m_w->defaultOpening(), m_w, wall);
    // The distance runs from the wall's first end. updateOpening then places the window on the
    // axis, so it has to come before the scene position is recorded.
    o->setDist_abs_extr_1(20);
    wall->updateOpening();
    const QPointF openingScene = o->scenePos();
    RectHandle* g = grip(wall, index);
    QVERIFY(g);
    // The grip must be the sole selected item. With another element selected as well, the same
    // drag leaves the wall alone, as the next test checks.
    m_w->scene()->clearSelection();
    g->setSelected(true);
    g->setCanMove(false);
    wall->handlePositionChange(QPointF(), to, g);

    QVERIFY2(near(wall->getP1Scene(), axis.p1()), qPrintable(show(wall->getP1Scene())));
    QVERIFY2(near(wall->getP2Scene(), axis.p2()), qPrintable(show(wall->getP2Scene())));
    // Both halves are compared because the axis is centred again after the drag. One face moves,
    // yet the two sides end up equally thick.
    QCOMPARE(wall->spessP(0), half);
    QCOMPARE(wall->spessP(1), half);
    QVERIFY2(near(g->scenePos(), gripAt), qPrintable(show(g->scenePos())));
    QCOMPARE(o->dist_abs_extr_1(), openingAt);
    // The window keeps its place along x, on the axis wherever that went.
    QVERIFY2(std::fabs(o->scenePos().x() - openingScene.x()) < 1e-6, qPrintable(show(o->scenePos())));
    QVERIFY(std::fabs(o->scenePos().y() - axis.y1()) < 1e-6);
}

// Repeats the first row of the corner data, the drag to (-10, 25), with a segment selected next to
// the grip. The wall must keep both its end and its thickness.
void TestWallEditing::cornerGripWithOthersSelected()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    auto* other = new CTipoSegRec(QLineF(0, 200, 100, 200), m_floor, m_w);
    other->setFlag(QGraphicsItem::ItemIsSelectable, true);
    RectHandle* g = grip(wall, 3);
    g->setSelected(true);
    other->setSelected(true);
    g->setCanMove(false);
    wall->handlePositionChange(QPointF(), QPointF(-10, 25), g);
    QVERIFY(near(wall->getP1Scene(), QPointF(0, 0)));
    QCOMPARE(wall->spessP(0), 15.0);
}

// Moving the first end shifts the origin of the distances. From x = 0 to x = -50 the opening's
// distance grows from 100 to 150, which leaves it at x = 100 in the scene. Each marker stays with
// its own end, and the label reads the new length, 350.
void TestWallEditing::firstEndGripKeepsOpeningsAndMarkers()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 300, 0));
    auto* o = new CTipoAperturaRec(100, 80, m_w->defaultOpening(), m_w, wall);
    o->setDist_abs_extr_1(100);
    wall->updateOpening();
    auto* first = new MyMarkerGraphicItem(0, asterisco, QPointF(), wall);
    auto* second = new MyMarkerGraphicItem(1, asterisco, QPointF(), wall);
    RectHandle* g = grip(wall, 0);
    m_w->scene()->clearSelection();
    g->setSelected(true);
    g->setCanMove(false);
    wall->handlePositionChange(QPointF(300, 0), QPointF(-50, 0), g);
    QVERIFY(near(wall->getP1Scene(), QPointF(-50, 0)));
    QCOMPARE(o->dist_abs_extr_1(), 150.0);
    QVERIFY2(near(o->scenePos(), QPointF(100, 0)), qPrintable(show(o->scenePos())));
    QVERIFY(near(first->scenePos(), QPointF(-50, 0)));
    QVERIFY(near(second->scenePos(), QPointF(300, 0)));
    // The test never calls addLabels itself. By the time the drag is done the wall must have a
    // label that shows the new length.
    QVERIFY(wall->getLabel());
    QCOMPARE(wall->getLabel()->toPlainText(), m_w->FormatLunghezza()->formatReal(350));
}

// The turn is the label's rotation as its matrix gives it, clockwise on screen because y points
// down, while QLineF counts angles the other way. That is why a wall at 30 degrees expects -30.
void TestWallEditing::lengthLabel_data()
{
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<double>("turn");
    QTest::newRow("along x") << QLineF(0, 0, 200, 0) << 0.0;
    QTest::newRow("rising at 30 degrees") << QLineF(QPointF(0, 0), QLineF::fromPolar(200, 30).p2()) << -30.0;
    // Running right to left it would read upside down: turned back.
    QTest::newRow("right to left") << QLineF(200, 0, 0, 0) << 0.0;
    // fromPolar puts the second end at about (-100, -173), which is -120 in the label's sense.
    // Text at that angle would be upside down, so half a turn is added: -120 + 180 = 60.
    QTest::newRow("down at 120 degrees") << QLineF(QPointF(0, 0), QLineF::fromPolar(200, 120).p2()) << 60.0;
}

void TestWallEditing::lengthLabel()
{
    QFETCH(QLineF, axis);
    QFETCH(double, turn);
    CTipoMurRec* wall = makeWall(axis);
    // Called twice on purpose: the second call must reuse or replace the label, so that the count
    // below is 1 and not 2.
    wall->addLabels();
    wall->addLabels();
    int labels = 0;
    for (QGraphicsItem* child : wall->childItems())
        labels += qgraphicsitem_cast<LabelGraphics*>(child) ? 1 : 0;
    QCOMPARE(labels, 1);
    LabelGraphics* label = wall->getLabel();
    QVERIFY(label);
    QCOMPARE(label->toPlainText(), m_w->FormatLunghezza()->formatReal(200));
    const QTransform t = label->transform();
    // With a pure rotation m11 is the cosine and m12 the sine, so atan2 gives the signed angle and
    // tells 60 from -120, which a plain arctangent could not.
    const double angle = std::atan2(t.m12(), t.m11()) * 180 / M_PI;
    QVERIFY2(std::fabs(angle - turn) < 1e-6, qPrintable(QString::number(angle)));
    // Centred on the axis, above the face on the label's own up side.
    const QRectF r = label->boundingRect();
    // The middle of the text's lower edge, mapped to the wall's coordinates, has to lie 15 from
    // the middle of the axis, which is half the thickness.
    const QPointF centre = label->mapToParent(QPointF(r.width() / 2, r.height()));
    QVERIFY(std::fabs(QLineF(centre, wall->line().center()).length() - 15) < 1e-6);
}

// A found point wins over a nearer line: at (0.5, 0.2) the axis is only 0.2 away, yet the end is
// reported. A row that finds nothing expects the cursor back unchanged.
void TestWallEditing::snapping_data()
{
    QTest::addColumn<bool>("vertices");
    QTest::addColumn<bool>("centre");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("point");
    // Wall (0,0)-(400,0), 30 thick; a window with jambs from 100 to 190.
    QTest::newRow("first end before the axis")
        << true << true << int(kSelectObject) << QPointF(0.5, 0.2) << true << int(kEstremo1) << QPointF(0, 0);
    QTest::newRow("second end") << true << true << int(kSelectObject) << QPointF(399.5, 0) << true
                                << int(kEstremo2) << QPointF(400, 0);
    // The corner follows from the opening set up in the test: the jamb at 100 less the 8 of
    // setDimMazzPF gives x = 92, and the back face at -15 plus the 12 of setSpessDavPF gives y =
    // -3.
    QTest::newRow("corner of the window's void") << true << true << int(kSelectObject) << QPointF(92.4, -2.6)
                                                 << true << int(kEstremo1) << QPointF(92, -3);
    QTest::newRow("face corner at the second end")
        << true << true << int(kSelectObject) << QPointF(399.6, 14.7) << true << int(kEstremo2)
        << QPointF(400, 15);
    QTest::newRow("middle") << true << true << int(kSelectObject) << QPointF(200.3, 0.4) << true
                            << int(kBaricentro) << QPointF(200, 0);
    // Vertices and centre are switched off so that just the lines can answer. The cursor is 1.5
    // from the axis here and 2 from the face in the next row, both more than the 1 passed to
    // findSnap, and both still snap.
    QTest::newRow("axis") << false << false << int(kSelectObject) << QPointF(300, 1.5) << true << int(kAsse)
                          << QPointF(300, 0);
    QTest::newRow("front face") << false << false << int(kSelectObject) << QPointF(300, 13) << true
                                << int(kFrontEdge) << QPointF(300, 15);
    // Same cursor as in the axis row, with the axis option still on. The mode alone makes the
    // difference.
    QTest::newRow("axis while placing an opening") << false << false << int(kDrawOpening) << QPointF(300, 1.5)
                                                   << false << int(kNulla) << QPointF(300, 1.5);
}

void TestWallEditing::snapping()
{
    QFETCH(bool, vertices);
    QFETCH(bool, centre);
    QFETCH(int, mode);
    QFETCH(QPointF, cursor);
    QFETCH(bool, found);
    QFETCH(int, kind);
    QFETCH(QPointF, point);
    m_w->gPOG.aggancioVertici = vertices;
    m_w->gPOG.aggancioBaricentro = centre;
    m_w->gPOG.aggancioAsse = true;
    m_w->scene()->sceneMode = Mode(mode);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    auto* o = new CTipoAperturaRec(100, 90, m_w->defaultOpening(), m_w, wall);
    o->setDist_abs_extr_1(100);
    o->setTipoPF(CTipoAperturaRec::kPFMazzRette);
    o->setDimAutoPF(false);
    o->setDimMazzPF(0, 8);
    o->setDimMazzPF(1, 8);
    o->setSpessDavPF(12);
    wall->updateOpening();
    TipoSelezione got = kNulla;
    // findSnap writes its result here. Starting from the cursor lets the row without a snap prove
    // that the point was left alone.
    QPointF p = cursor;
    QCOMPARE(wall->findSnap(got, cursor, p, 1), found);
    QCOMPARE(int(got), kind);
    QVERIFY2(near(p, point), qPrintable(show(p)));
}

// The wall has no parent and was never added to a scene. The cursor is 0.2 from its first end,
// within the tolerance of 1, but findSnap must return false and leave both outputs as they were.
// The same variable serves as cursor and result.
void TestWallEditing::snappingOutsideAScene()
{
    CTipoMurRec wall(nullptr, m_w);
    wall.setAxe(QPointF(0, 0), QPointF(100, 0));
    wall.updateSelectionPolygon(CTipoMurRec::kCentrato);
    TipoSelezione kind = kNulla;
    QPointF p(0.2, 0);
    QVERIFY(!wall.findSnap(kind, p, p, 1));
    QCOMPARE(p, QPointF(0.2, 0));
    QCOMPARE(int(kind), int(kNulla));
}

void TestWallEditing::selectionRaisesAndLists()
{
    CTipoMurRec* a = makeWall(QLineF(0, 0, 100, 0));
    CTipoMurRec* b = makeWall(QLineF(0, 100, 100, 100));
    // Not a round number: raising and lowering must give it back exactly.
    a->setZValue(0.1 + 0.2);
    // This wall is high enough already: selecting it must not raise it further.
    b->setZValue(200000);
    a->setSelected(true);
    QCOMPARE(a->zValue(), 0.1 + 0.2 + kzValueInAlto);
    QCOMPARE(m_w->m_statoSelezione, kMuro);
    b->setSelected(true);
    QCOMPARE(b->zValue(), 200000.0);
    // Two walls already count as a mixed selection; kMuro stands for a single one.
    QCOMPARE(m_w->m_statoSelezione, kMista);
    QCOMPARE(m_w->m_list_currentSelection.size(), 2);
    a->setSelected(false);
    // Compared with == because QCOMPARE treats doubles as equal when they are merely very close.
    QVERIFY(a->zValue() == 0.1 + 0.2);
    QCOMPARE(m_w->m_list_currentSelection.size(), 1);
    b->setSelected(false);
    QCOMPARE(m_w->m_statoSelezione, kNessuna);
    // A selected wall is stored without its raise.
    a->setSelected(true);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        a->serialize(out);
    }
    a->setSelected(false);
    CTipoMurRec copy(nullptr, m_w);
    QDataStream in(bytes);
    copy.deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(copy.zValue() < kZValueInAltoCfr);
}

void TestWallEditing::noSelectionChangeDuringAGripDrag()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    // While this flag is set the wall turns the selection down. The second half repeats the call
    // with the flag cleared, which shows that the flag, and not a missing item flag, caused the
    // refusal.
    wall->m_noChange = true;
    wall->setSelected(true);
    QVERIFY(!wall->isSelected());
    wall->m_noChange = false;
    wall->setSelected(true);
    QVERIFY(wall->isSelected());
}

// A grip that refuses the press (while drawing) is not in use, so the grips
// go when the wall is not picked.
void TestWallEditing::refusedGripPressLeavesTheGripsFree()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    RectHandle* end = grip(wall, 1);
    QVERIFY(end);
    m_w->selezionaTutto = false;
    // The flag is put back before the checks, since a failing QVERIFY leaves the function at once
    // and init doesn't reset it. The event is marked accepted beforehand, so the grip has to
    // refuse it actively.
    m_w->modoDisegno = true;
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    press.setScenePos(end->scenePos());
    press.setAccepted(true);
    m_w->scene()->sendEvent(end, &press);
    m_w->modoDisegno = false;
    QVERIFY(!press.isAccepted());
    QVERIFY(!wall->handlesInUse());
}

// After the release, a move of the wall (an edit, an undo) must not drag the
// elements of the last press along.
void TestWallEditing::pressGroupEndsAtRelease()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    auto* other = new CTipoSegRec(QLineF(0, 200, 100, 200), m_floor, m_w);
    other->setFlag(QGraphicsItem::ItemIsSelectable, true);
    other->setFlag(QGraphicsItem::ItemIsMovable, true);
    wall->setSelected(true);
    other->setSelected(true);
    QGraphicsScene* scene = m_w->scene();
    send(scene, wall, QEvent::GraphicsSceneMousePress, QPointF(50, 0));
    QVERIFY(wall->mousePressedNow());
    QCOMPARE(m_w->listaSelezionata.size(), 2);
    // With the press still held, a plain setPos on the wall carries the other selected element
    // along by the same 10. No move event is involved.
    wall->setPos(wall->pos() + QPointF(10, 0));
    QVERIFY2(near(other->scenePos(), QPointF(10, 0)), qPrintable(show(other->scenePos())));
    send(scene, wall, QEvent::GraphicsSceneMouseRelease, QPointF(60, 0));
    QVERIFY(!wall->mousePressedNow());
    // The wall moves by 30 more, but the segment has to stay at 10. If the group outlived the
    // release it would stand at 40.
    wall->setPos(wall->pos() + QPointF(30, 0));
    QVERIFY2(near(other->scenePos(), QPointF(10, 0)), qPrintable(show(other->scenePos())));
}

void TestWallEditing::doubleClickActivatesTheFloor()
{
    CTipoLucRec* second = addTestFloor(m_w);
    m_w->mainHdl.append(second);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0), second);
    // The first floor is made active although the wall is on the second. The double click must
    // then switch the active index to the wall's floor and select the wall. Indices are looked up,
    // as the list may hold other floors.
    m_w->pnAtt = m_w->mainHdl.indexOf(m_floor);
    send(m_w->scene(), wall, QEvent::GraphicsSceneMouseDoubleClick, QPointF(50, 0));
    QCOMPARE(m_w->pnAtt, m_w->mainHdl.indexOf(second));
    QVERIFY(wall->isSelected());
    removeTestFloor(m_w, second);
}

// Supplies main with a QApplication, which the graphics items need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestWallEditing)
#include "tst_ctipomurrec_editing.moc"
