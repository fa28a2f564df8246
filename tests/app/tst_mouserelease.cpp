// The release by tool: each drawing gesture leaves one undo step, walls
// join the floor, elements that came out too small leave nothing, and the
// element in progress follows the pointer on the way.
#include <QComboBox>
#include <QGraphicsSceneMouseEvent>
#include <QTextCursor>
#include <QUndoStack>

#include "elements/manigliedipinte.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"
#include "undorecord.h"

// Plays mouse gestures on a MainWindow's scene and checks what the release leaves on the undo
// stack, on the floor and in the selection. Each test builds its own window and settles it with
// quiet(); it then runs a whole gesture through gesture(), or sends press, drag and release itself
// when it must look at the element midway. Tests with rows take them from the _data slot of the
// same name, and the two metatypes declared here let modes travel in those rows. Several tests
// record the floor as bytes first, so that what an undo or a discarded gesture leaves can be
// compared with it exactly.
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(tipoModoOperativo)

namespace {

// A window whose snapping leaves the test's points alone.
void quiet(MainWindow& w)
{
    quietDrawingWindow(w);
    // drawnWallIsTheSelection() rests on this setting; newWallJoinsTheFloor() has to clear the
    // selection it leaves between two walls.
    w.gPOG.selUltimoElem = true;
    // With the free sub-mode a segment ends where the pointer is. A test that wants another
    // sub-mode sets it after quiet(), or this line would overwrite it.
    w.modoOperativo = modoSegmentoLibero;
    w.modoOperativoPoligoni = modoPoligono;
    w.modoOperativoTesti = modoTesto;
}

// The plan camera's grips stand near the origin; the gestures keep away.
const QPointF O(600, 400);

// The gesture of a tool: a drag, or two clicks for the two-click tools.
void gesture(Scene* s, Mode mode, const QList<QPointF>& points)
{
    s->setMode(mode);
    const bool twoClicks = mode == kSetClickMouseSeg_1 || mode == kSetClickMouseMur_1;
    // For points p0, p1, p2 a drag tool gets press p0, drag p1, drag p2, release p2. A two-click
    // tool gets press and release at p0, hovers over p1 and p2, then press and release at p2. The
    // list must not be empty.
    pressAt(s, points.first());
    if (twoClicks)
        releaseAt(s, points.first());
    // Starts at the second point, so a list of one point is a plain click: press and release in
    // the same place, as the text row needs.
    for (int i = 1; i < points.size(); ++i) {
        if (twoClicks)
            hoverAt(s, points.at(i));
        else
            dragTo(s, points.at(i));
    }
    if (twoClicks)
        pressAt(s, points.last());
    releaseAt(s, points.last());
}

qreal pixel(MainWindow& w)
{
    // One view pixel in scene units: at a scale of 2 it is 0.5. Tests that need an offset below a
    // pixel take half of it, so they hold at whatever scale the window opens with.
    return 1 / w.view()->scala();
}

} // namespace

// Qt Test runs the private slots in the order declared, calling a _data slot before its test.
// Q_OBJECT in a .cpp file is why moc's output is included at the end.
class TestMouseRelease : public QObject
{
    Q_OBJECT

private slots:
    void oneStepPerElement_data();
    void oneStepPerElement();
    void tooSmallLeavesNothing_data();
    void tooSmallLeavesNothing();
    void newWallJoinsTheFloor();
    void untouchedWallsGetNoGrips();
    void drawnWallIsTheSelection_data();
    void drawnWallIsTheSelection();
    void wallAxisIsTheCentreLine_data();
    void wallAxisIsTheCentreLine();
    void snappedElementKeepsItsColour();
    void segmentFollowsTheSubMode_data();
    void segmentFollowsTheSubMode();
    void emptyTextGetsAPlaceholder();
    void clickOnSelectionIsNotCounted();
};

void TestMouseRelease::oneStepPerElement_data()
{
    // Column names and types must match the QFETCH lines of the test, hence the int() casts on the
    // element kinds in the rows.
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("freeHand");
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");

    // The middle point is halfway along the straight line from first to last, so the stroke has
    // one direction and only its ends matter to the checks.
    const QList<QPointF> stroke{O + QPointF(0, 0), O + QPointF(150, 40), O + QPointF(300, 80)};
    QTest::newRow("segment") << kDrawLine << false << stroke << int(TYPE_SEGMENTI) << "Aggiungi linea";
    QTest::newRow("segment, two clicks")
        << kSetClickMouseSeg_1 << false << stroke << int(TYPE_SEGMENTI) << "Aggiungi linea";
    QTest::newRow("wall") << kDrawWall << false << stroke << int(TYPE_WALL) << "Inserimento Muro";
    QTest::newRow("wall, two clicks")
        << kSetClickMouseMur_1 << false << stroke << int(TYPE_WALL) << "Inserimento Muro";
    QTest::newRow("polygon, free hand")
        << kDrawPolygon << true
        << QList<QPointF>{O + QPointF(0, 0), O + QPointF(400, 0), O + QPointF(400, 400), O + QPointF(0, 400)}
        << int(TYPE_POLYGON) << "Aggiungi elemento";
    QTest::newRow("text") << kDrawText << false << QList<QPointF>{O + QPointF(50, 50)} << int(TYPE_TEXT)
                          << "Aggiungi elemento";
}

void TestMouseRelease::oneStepPerElement()
{
    QFETCH(Mode, mode);
    QFETCH(bool, freeHand);
    QFETCH(QList<QPointF>, points);
    QFETCH(int, kind);
    QFETCH(QString, text);

    MainWindow w;
    quiet(w);
    if (freeHand)
        w.modoOperativoPoligoni = modoManoLibera;
    Scene* scene = w.scene();
    CTipoLucRec* floor = w.currentLayer();
    const QByteArray before = floorRecord(floor);
    // The counter is compared as a difference, so the test doesn't depend on what opening the
    // window has already counted.
    const int operations = w.m_numOperazioni;

    gesture(scene, mode, points);

    QCOMPARE(w.undoStack->count(), 1);
    QCOMPARE(w.undoStack->index(), 1);
    QCOMPARE(w.undoStack->undoText(), text);
    QVERIFY(w.isWindowModified());
    // One operation toward the autosave: a two-click tool's first release
    // is not one.
    QCOMPARE(w.m_numOperazioni - operations, 1);
    // Once the release is done the scene must hold no element in progress, whichever tool was
    // used.
    QVERIFY(!scene->getSegToDraw());
    QVERIFY(!scene->getMurToDraw());
    QVERIFY(!scene->getPolyToDraw());
    QVERIFY(!scene->textToDraw);
    QVERIFY(!scene->faseInserimento());

    QList<CTipiElementi*> made;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        // The cast gives null for floor children that are not elements. Deleted elements are
        // passed over because they stay on the floor as children, which is what lets undo and redo
        // bring the same object back.
        auto* e = dynamic_cast<CTipiElementi*>(child);
        if (e && !e->deleted() && child->type() == QGraphicsItem::UserType + kind)
            made.append(e);
    }
    QCOMPARE(made.size(), 1);
    QVERIFY(!made.first()->isTracing());
    auto* item = dynamic_cast<QGraphicsItem*>(made.first());
    QVERIFY(item->flags() & QGraphicsItem::ItemIsSelectable);
    if (kind == TYPE_SEGMENTI) {
        // The static casts here and below rely on the type() comparison that filled the list.
        const QLineF l = static_cast<CTipoSegRec*>(item)->getLineaScene();
        QCOMPARE(l.p1(), points.first());
        QCOMPARE(l.p2(), points.last());
    }
    if (kind == TYPE_WALL) {
        const QLineF axis = static_cast<CTipoMurRec*>(item)->getAxeScene();
        // Only the length is compared, not the ends: depending on the tracing chosen, the axis may
        // run beside the drawn line, as wallAxisIsTheCentreLine() checks.
        QVERIFY(qAbs(axis.length() - QLineF(points.first(), points.last()).length()) < 1e-6);
    }
    if (kind == TYPE_POLYGON)
        QVERIFY(static_cast<CTipoSolSpezRec*>(item)->polygon().size() >= 3);

    w.undoStack->undo();
    QCOMPARE(floorRecord(floor), before);
    QVERIFY(deletedAreHidden(floor));
    // The pointer is still good after the undo, since the element was only marked deleted; the
    // redo has to revive that same object, not build another.
    w.undoStack->redo();
    QVERIFY(!made.first()->deleted());
}

void TestMouseRelease::tooSmallLeavesNothing_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("redo"); // the empty entry left when the press's step is taken back
    QTest::newRow("segment") << kDrawLine << 1;
    QTest::newRow("segment, cut") << kTaglia << 1;
    QTest::newRow("wall") << kDrawWall << 0;
    QTest::newRow("wall, two clicks") << kSetClickMouseMur_1 << 0;
}

void TestMouseRelease::tooSmallLeavesNothing()
{
    QFETCH(Mode, mode);
    QFETCH(int, redo);
    MainWindow w;
    quiet(w);
    Scene* scene = w.scene();
    CTipoLucRec* floor = w.currentLayer();
    const QByteArray before = floorRecord(floor);
    // Counts all children, deleted ones included, so an element that was merely hidden would show
    // up as one too many.
    const int items = floor->childItems().size();
    const QPointF a = O + QPointF(10, 10);
    // Half a pixel long: at a scale of 2 that is 0.25 scene units.
    gesture(scene, mode, {a, a + QPointF(0.5 * pixel(w), 0)});

    QCOMPARE(w.undoStack->index(), 0);
    // Undoing moves the index back but keeps the entry, so a segment leaves index 0 with count 1.
    // A wall leaves index 0 with count 0.
    QCOMPARE(w.undoStack->count(), redo);
    if (redo)
        QCOMPARE(w.undoStack->redoText(), QString());
    QVERIFY(!scene->getSegToDraw());
    QVERIFY(!scene->getMurToDraw());
    QVERIFY(!scene->faseInserimento());
    QCOMPARE(floor->childItems().size(), items);
    QCOMPARE(floorRecord(floor), before);
}

void TestMouseRelease::newWallJoinsTheFloor()
{
    MainWindow w;
    quiet(w);
    Scene* scene = w.scene();
    CTipoLucRec* floor = w.currentLayer();
    gesture(scene, kDrawWall, {O + QPointF(0, 0), O + QPointF(400, 0)});
    QCOMPARE(w.undoStack->count(), 1);
    // As the next press leaves it: drawing starts with nothing selected.
    scene->clearSelection();
    const QByteArray one = floorRecord(floor);
    CTipoMurRec* first = nullptr;
    for (QGraphicsItem* child : floor->childItems()) {
        if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(child); wall && !wall->deleted())
            first = wall;
    }
    QVERIFY(first);

    // A corner at the first wall's end: the fusion replaces what it changes.
    gesture(scene, kDrawWall, {O + QPointF(400, 0), O + QPointF(400, 300)});
    QCOMPARE(w.undoStack->count(), 2);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Inserimento Muro"));
    const QUndoCommand* macro = w.undoStack->command(1);
    // More than one child shows that the drawing and the changes to the floor were gathered in a
    // single step, which one undo can take back whole.
    QVERIFY(macro->childCount() > 1);
    QVERIFY(first->deleted());
    int live = 0;
    for (QGraphicsItem* child : floor->childItems()) {
        if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(child); wall && !wall->deleted())
            ++live;
    }
    // Since the first wall is now deleted, the two live ones are its replacement and the new wall.
    QCOMPARE(live, 2);

    w.undoStack->undo();
    QCOMPARE(floorRecord(floor), one);
    QVERIFY(!first->deleted());
    QVERIFY(deletedAreHidden(floor));
}

void TestMouseRelease::untouchedWallsGetNoGrips()
{
    // Grips cost nothing until they are shown: drawing a wall gives grips
    // to the walls the fusion put in place, not to every wall of the floor.
    MainWindow w;
    quiet(w);
    Scene* scene = w.scene();
    CTipoLucRec* floor = w.currentLayer();
    // Built directly on the floor, without a gesture, so it adds no undo step and the count of 1
    // below belongs to the drawn wall alone.
    auto* far = new CTipoMurRec(w.defaultWall(), floor);
    // 2000 units from the wall drawn later, so that the two have no point in common and the fusion
    // has no cause to replace this one.
    far->setPos(O + QPointF(0, 2000));
    far->setAxe(QPointF(), QPointF(400, 0));
    far->updateSelectionPolygon(CTipoMurRec::kCentrato);
    far->setSelectableMovable();
    // Being selectable and movable must not be enough to create grips; otherwise the check after
    // the gesture would prove nothing.
    QVERIFY(!far->hasHandles());

    gesture(scene, kDrawWall, {O + QPointF(0, 0), O + QPointF(400, 0)});
    QCOMPARE(w.undoStack->count(), 1);
    QVERIFY(!far->hasHandles());
    int live = 0;
    for (QGraphicsItem* child : floor->childItems()) {
        if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(child); wall && !wall->deleted() && wall != far) {
            ++live;
            QVERIFY(ManiglieDipinte::mostrate(wall));
        }
    }
    QCOMPARE(live, 1);
}

void TestMouseRelease::drawnWallIsTheSelection_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    // The first wall runs from (0, 0) to (400, 0) relative to O. The rows place the second one
    // clear of it, at its end, starting from its middle, and passing through its middle.
    QTest::newRow("alone") << O + QPointF(0, 600) << O + QPointF(400, 600);
    QTest::newRow("corner") << O + QPointF(400, 0) << O + QPointF(400, 300);
    QTest::newRow("T-joint") << O + QPointF(200, 0) << O + QPointF(200, 300);
    QTest::newRow("crossing") << O + QPointF(200, -200) << O + QPointF(200, 200);
}

void TestMouseRelease::drawnWallIsTheSelection()
{
    // With the last element drawn selected, the window's selection is the
    // drawn wall, or the first piece of it the fusion left selected.
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    MainWindow w;
    quiet(w);
    // Traced by the axis, so that the walls meet on the lines drawn.
    w.ui->comboBox_tipoTracciamentoMuro->setCurrentIndex(1);
    Scene* scene = w.scene();
    CTipoLucRec* floor = w.currentLayer();
    gesture(scene, kDrawWall, {O + QPointF(0, 0), O + QPointF(400, 0)});
    scene->clearSelection();
    // The window's own list is emptied as well as the scene's selection, so whatever it holds
    // afterwards was put there by the second gesture.
    w.m_list_currentSelection.clear();

    gesture(scene, kDrawWall, {from, to});
    QCOMPARE(w.undoStack->count(), 2);
    QList<CTipiElementi*> selected;
    for (QGraphicsItem* child : floor->childItems()) {
        if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(child);
            wall && !wall->deleted() && wall->isSelected())
            selected.append(wall);
    }
    QVERIFY(!selected.isEmpty());
    // With several selected pieces, the window's list must hold just one: the first in the order
    // of the floor's children.
    QCOMPARE(w.m_list_currentSelection, QList<CTipiElementi*>{selected.first()});
    // It lies on the drawn line.
    auto* wall = dynamic_cast<CTipoMurRec*>(selected.first());
    const QLineF drawn(from, to);
    for (const QPointF& end : {wall->getP1Scene(), wall->getP2Scene()}) {
        const QPointF d = drawn.p2() - drawn.p1();
        // Cross product over length gives the distance from the drawn line. For the crossing, d is
        // (0, 400); an end 3 units to the side gives 400 * 3 / 400 = 3. A piece shorter than the
        // drawn wall passes too, since only the distance from the line counts.
        const qreal off = qAbs(d.x() * (end.y() - from.y()) - d.y() * (end.x() - from.x())) / drawn.length();
        QVERIFY2(off < 1e-6, qPrintable(QString::number(off)));
    }
}

void TestMouseRelease::wallAxisIsTheCentreLine_data()
{
    QTest::addColumn<int>("tracing");
    // The number is the index set in the tracing combo box.
    QTest::newRow("right") << 0;
    QTest::newRow("centred") << 1;
    QTest::newRow("left") << 2;
}

void TestMouseRelease::wallAxisIsTheCentreLine()
{
    QFETCH(int, tracing);
    MainWindow w;
    quiet(w);
    w.ui->comboBox_tipoTracciamentoMuro->setCurrentIndex(tracing);
    Scene* scene = w.scene();
    // The pointer strays through (200, 100) on the way, but the wall must run straight from the
    // first point to the last: 300 long, not the length of the path.
    gesture(scene, kDrawWall, {O + QPointF(0, 0), O + QPointF(200, 100), O + QPointF(300, 0)});
    auto* wall = [&]() -> CTipoMurRec* {
        for (QGraphicsItem* child : w.currentLayer()->childItems()) {
            if (auto* m = qgraphicsitem_cast<CTipoMurRec*>(child); m && !m->deleted())
                return m;
        }
        return nullptr;
    }();
    QVERIFY(wall);
    const QLineF axis = wall->getAxeScene();
    QVERIFY(qAbs(axis.length() - 300) < 1e-6);
    // Both faces as far from the axis.
    const qreal t = wall->spessP(0);
    // Distances are taken from the middle of the axis to the line through each face. Each must
    // equal t, so the faces stand 2t apart with the axis halfway.
    const QPointF mid = axis.center();
    for (const QLineF& face : {wall->lineScene(CTipoMurRec::kFront), wall->lineScene(CTipoMurRec::kBack)}) {
        const QPointF d = face.p2() - face.p1();
        const qreal dist =
            qAbs(d.x() * (mid.y() - face.p1().y()) - d.y() * (mid.x() - face.p1().x())) / face.length();
        QVERIFY2(qAbs(dist - t) < 1e-6, qPrintable(QString::number(dist)));
    }
    // The drawn line is a face or the axis, by the tracing chosen.
    const qreal shift = qAbs(axis.p1().y() - O.y());
    // The drawn line is horizontal at O.y(), so the difference in y is the distance of the axis
    // from it: 0 when centred, t otherwise. The absolute value lets right and left share one
    // expectation.
    QVERIFY(qAbs(shift - (tracing == 1 ? 0 : t)) < 1e-6);
}

void TestMouseRelease::snappedElementKeepsItsColour()
{
    MainWindow w;
    quiet(w);
    // quiet() comes first, then snapping to vertices is switched on, as this test needs the press
    // to catch the red segment.
    w.gPOG.aggancioVertici = true;
    Scene* scene = w.scene();
    auto* red = new CTipoSegRec(QLineF(O, O + QPointF(100, 0)), w.currentLayer(), &w);
    red->setSelectableMovable();
    red->setColorItem(Qt::red);
    scene->setMode(kDrawLine);
    // Half a pixel off the red segment's end: close enough to snap, yet not on the vertex itself.
    pressAt(scene, O + QPointF(100, 0.5 * pixel(w)));
    QCOMPARE(scene->getItemFromSnap(), static_cast<QGraphicsItem*>(red));
    dragTo(scene, O + QPointF(100, 200));
    releaseAt(scene, O + QPointF(100, 200));
    QCOMPARE(w.undoStack->count(), 1);
    // Read after the release, when the scene has let go of the snapped item: the colour must be
    // the one set before the gesture.
    QCOMPARE(red->getColorItem(), QColor(Qt::red));
    QVERIFY(!scene->getItemFromSnap());
}

void TestMouseRelease::segmentFollowsTheSubMode_data()
{
    QTest::addColumn<tipoModoOperativo>("subMode");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<QPointF>("end");
    // The larger offset decides the axis. At (100, 30) x wins and y is flattened, giving (100, 0);
    // at (30, 100) y wins, giving (0, 100).
    QTest::newRow("orthogonal, wide") << modoSegOrtog << O + QPointF(100, 30) << O + QPointF(100, 0);
    QTest::newRow("orthogonal, tall") << modoSegOrtog << O + QPointF(30, 100) << O + QPointF(0, 100);
    QTest::newRow("free") << modoSegmentoLibero << O + QPointF(100, 30) << O + QPointF(100, 30);
}

void TestMouseRelease::segmentFollowsTheSubMode()
{
    QFETCH(tipoModoOperativo, subMode);
    QFETCH(QPointF, cursor);
    QFETCH(QPointF, end);
    MainWindow w;
    quiet(w);
    w.modoOperativo = subMode;
    Scene* scene = w.scene();
    scene->setMode(kDrawLine);
    pressAt(scene, O + QPointF(0, 0));
    dragTo(scene, cursor);
    // Kept in a local because the release clears the scene's pointer, while the finished segment
    // lives on and is checked again below.
    CTipoSegRec* seg = scene->getSegToDraw();
    QVERIFY(seg);
    QCOMPARE(seg->getLineaScene().p2(), end);
    releaseAt(scene, cursor);
    // The release arrives at the raw cursor position, so it has to apply the sub-mode again;
    // otherwise the end would jump away from where the drag showed it.
    QCOMPARE(seg->getLineaScene().p2(), end);
    QCOMPARE(scene->origPoint(), end);
}

void TestMouseRelease::emptyTextGetsAPlaceholder()
{
    MainWindow w;
    quiet(w);
    Scene* scene = w.scene();
    scene->setMode(kDrawText);
    pressAt(scene, O + QPointF(10, 10));
    // Taken between press and release, for the release resets textToDraw to null.
    CTipoTxtRec* text = scene->textToDraw;
    QVERIFY(text);
    releaseAt(scene, O + QPointF(10, 10));
    QCOMPARE(text->toPlainText(), QStringLiteral("Testo"));
    // The placeholder is left selected, so the first text typed replaces it.
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("Testo"));
}

// A click on the selection without a drag is not an operation.
void TestMouseRelease::clickOnSelectionIsNotCounted()
{
    MainWindow w;
    quiet(w);
    // Out of drawing mode, a drag that starts on the selected segment moves it instead of drawing
    // a new one.
    w.modoDisegno = false;
    Scene* scene = w.scene();
    auto* seg = new CTipoSegRec(QLineF(O, O + QPointF(200, 0)), w.currentLayer(), &w);
    seg->setSelectableMovable();
    w.selezionaTutto = true;
    seg->setSelected(true);
    w.selezionaTutto = false;
    const int operations = w.m_numOperazioni;
    pressAt(scene, O + QPointF(100, 0));
    releaseAt(scene, O + QPointF(100, 0));
    QCOMPARE(w.m_numOperazioni, operations);
    QCOMPARE(w.undoStack->count(), 0);
    pressAt(scene, O + QPointF(100, 0));
    dragTo(scene, O + QPointF(130, 40));
    releaseAt(scene, O + QPointF(130, 40));
    // Still measured from the count before the first click, so the click added nothing and the
    // drag exactly one.
    QCOMPARE(w.m_numOperazioni, operations + 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Muovi elementi"));
}

VELTOCAD_TEST_MAIN(TestMouseRelease)
#include "tst_mouserelease.moc"
