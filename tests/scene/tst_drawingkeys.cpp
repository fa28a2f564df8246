// Escape takes back the element in progress step by step; Return and Space
// end an outline as one undo step.
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QUndoStack>

#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "document/documento.h"
#include "documentoprova.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "undorecord.h"

// Drives a document's scene with synthetic clicks, hovers and key presses, then checks the scene
// mode, the element in progress and the undo stack. Registering Mode with the meta-type system
// lets the data tables carry it to QFETCH. A record of the floor taken before drawing is the
// baseline that a cancelled or undone element must restore.
Q_DECLARE_METATYPE(Mode)

namespace {

// Away from the plan camera's grips at the origin.
const QPointF O(600, 400);

void mouse(Scene* scene, QEvent::Type type, QPointF p, Qt::MouseButtons buttons)
{
    sendSceneMouse(scene, type, p, buttons);
}

// The release carries no buttons because the event reports those still held, not the one that was
// let go.
void click(Scene* scene, QPointF p)
{
    mouse(scene, QEvent::GraphicsSceneMousePress, p, Qt::LeftButton);
    mouse(scene, QEvent::GraphicsSceneMouseRelease, p, Qt::NoButton);
}

// Returns whether the scene handled the key. A new event starts out accepted, so the flag is
// cleared first; otherwise an untouched event would read as handled.
bool key(Scene* scene, int k)
{
    QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier);
    ev.setAccepted(false);
    QApplication::sendEvent(scene, &ev);
    return ev.isAccepted();
}

void quiet(Documento& w)
{
    quietDrawingWindow(w);
    w.modoOperativoPoligoni = modoPoligono;
}

} // namespace

class TestDrawingKeys : public QObject
{
    Q_OBJECT

private slots:
    void escapeDropsTheSecondClick_data();
    void escapeDropsTheSecondClick();
    void escapeTakesBackVertices();
    void returnEndsTheOutline_data();
    void returnEndsTheOutline();
};

// Each row pairs the mode that waits for the first click with the one the scene must be in after
// it.
void TestDrawingKeys::escapeDropsTheSecondClick_data()
{
    QTest::addColumn<Mode>("first");
    QTest::addColumn<Mode>("second");
    QTest::newRow("segment") << kSetClickMouseSeg_1 << kSetClickMouseSeg_2;
    QTest::newRow("wall") << kSetClickMouseMur_1 << kSetClickMouseMur_2;
}

void TestDrawingKeys::escapeDropsTheSecondClick()
{
    QFETCH(Mode, first);
    QFETCH(Mode, second);
    DocumentoProva w;
    quiet(w);
    Scene* scene = w.scene();
    CTipoLucRec* floor = w.currentLayer();
    const QByteArray before = floorRecord(floor);
    const int children = floor->childItems().size();
    // The mode that the second Escape is expected to fall back to.
    scene->previousMode = kSelectObject;
    scene->setMode(first);
    click(scene, O);
    hoverAt(scene, O + QPointF(200, 50));
    QCOMPARE(scene->sceneMode, second);
    // One check serves both rows: the segment row fills the first pointer, the wall row the
    // second.
    QVERIFY(scene->getSegToDraw() || scene->getMurToDraw());

    QVERIFY(key(scene, Qt::Key_Escape));
    QCOMPARE(scene->sceneMode, first);
    QVERIFY(!scene->getSegToDraw());
    QVERIFY(!scene->getMurToDraw());
    // The half-drawn element must be gone from the floor's children too, not just forgotten by the
    // scene.
    QCOMPARE(floor->childItems().size(), children);
    QCOMPARE(floorRecord(floor), before);
    QCOMPARE(w.undoStack->count(), 0);

    // Nothing left in progress: the tool is left.
    QVERIFY(key(scene, Qt::Key_Escape));
    QCOMPARE(scene->sceneMode, kSelectObject);
}

void TestDrawingKeys::escapeTakesBackVertices()
{
    DocumentoProva w;
    quiet(w);
    Scene* scene = w.scene();
    scene->setMode(kDrawPolygon);
    for (const QPointF& p : {O, O + QPointF(100, 0), O + QPointF(100, 100)})
        click(scene, p);
    auto* outline = dynamic_cast<CTipoSolSpezRec*>(scene->getPolyToDraw());
    QVERIFY(outline);
    // Three fixed vertices and the moving one.
    QCOMPARE(outline->polygon().size(), 4);
    // Each Escape takes one vertex: 4, then 3, then 2, which is one fixed vertex and the moving
    // one. The third has no shorter outline to leave, so it drops the element but keeps the
    // polygon tool active.
    key(scene, Qt::Key_Escape);
    QCOMPARE(outline->polygon().size(), 3);
    key(scene, Qt::Key_Escape);
    QCOMPARE(outline->polygon().size(), 2);
    key(scene, Qt::Key_Escape);
    QVERIFY(!scene->getPolyToDraw());
    QVERIFY(!scene->faseInserimento());
    QCOMPARE(scene->sceneMode, kDrawPolygon);
    QCOMPARE(w.undoStack->count(), 0);
}

void TestDrawingKeys::returnEndsTheOutline_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("key");
    QTest::newRow("polygon, Return") << kDrawPolygon << int(Qt::Key_Return);
    QTest::newRow("slab, Space") << kDrawSlab << int(Qt::Key_Space);
}

void TestDrawingKeys::returnEndsTheOutline()
{
    QFETCH(Mode, mode);
    // This local hides the helper of the same name, hence the ::key calls below.
    QFETCH(int, key);
    DocumentoProva w;
    quiet(w);
    Scene* scene = w.scene();
    CTipoLucRec* floor = w.currentLayer();
    const QByteArray before = floorRecord(floor);
    scene->setMode(mode);
    const QPolygonF square(QVector<QPointF>{O, O + QPointF(100, 0), O + QPointF(100, 100)});
    for (const QPointF& p : square)
        click(scene, p);
    // Moves the loose vertex away from the last click. The finished outline must hold the three
    // clicked points only, without this one.
    hoverAt(scene, O + QPointF(30, 160));
    auto* outline = dynamic_cast<CTipoSolSpezRec*>(scene->getPolyToDraw());
    QVERIFY(outline);
    QCOMPARE(w.undoStack->count(), 0);

    QVERIFY(::key(scene, key));
    QVERIFY(!scene->getPolyToDraw());
    QCOMPARE(w.undoStack->count(), 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Aggiungi elemento"));
    QCOMPARE(outline->getScenePolygon(), square);
    w.undoStack->undo();
    QCOMPARE(floorRecord(floor), before);

    // Nothing in progress: Return is no command.
    scene->setMode(kDrawLine);
    ::key(scene, key);
    // The undone command is still on the stack, so its count would stay at 1. The index is 0 after
    // the undo and would rise to 1 if Return pushed anything.
    QCOMPARE(w.undoStack->index(), 0);
}

VELTOCAD_TEST_MAIN(TestDrawingKeys)
#include "tst_drawingkeys.moc"
