// The press by tool: what each drawing mode starts, the click-by-click
// outlines, the selection's move step and the elements dropped in progress.
#include <QGraphicsSceneMouseEvent>
#include <QToolButton>
#include <QUndoStack>

#include "elements/ctipoarcorec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"
#include "elements/recthandle.h"
#include "mainwindow.h"
#include "modalanswer.h"
#include "scene/addcommand.h"
#include "scene/graphicsview.h"
#include "scene/movecommand.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

// Lets Mode be used as a column type in the data tables and read back with QFETCH.
Q_DECLARE_METATYPE(Mode)

namespace {

// The value returned is what drawingModes() compares with its "accepted" column by way of press().
bool sendMouse(Scene* scene, QEvent::Type type, QPointF p, Qt::MouseButtons buttons, Qt::MouseButton button,
               Qt::KeyboardModifiers mods)
{
    return sendSceneMouse(scene, type, p, buttons, button, mods);
}

bool press(Scene* scene, QPointF p, Qt::KeyboardModifiers mods = Qt::NoModifier,
           Qt::MouseButton button = Qt::LeftButton)
{
    // The button is passed twice: as the one that caused the event and as the set held down, which
    // in Qt already includes it during a press.
    return sendMouse(scene, QEvent::GraphicsSceneMousePress, p, button, button, mods);
}

// A drag step from the press point from.
void move(Scene* scene, QPointF p, QPointF from)
{
    // As a hand's move: after the press's dead time.
    scene->m_firstClickTime = 0;
    // Built by hand because a drag needs its history: Qt drags a movable item by its distance from
    // the button-down position, so the last and button-down points are both set to from.
    // Successive calls with the same from therefore measure from the press, not from the previous
    // step.
    QGraphicsSceneMouseEvent ev(QEvent::GraphicsSceneMouseMove);
    ev.setScenePos(p);
    ev.setLastScenePos(from);
    ev.setButtonDownScenePos(Qt::LeftButton, from);
    ev.setButtons(Qt::LeftButton);
    // value(0) gives null for a scene without a view; the event then goes out without widget and
    // screen positions.
    if (QGraphicsView* view = scene->views().value(0)) {
        ev.setWidget(view->viewport());
        ev.setScreenPos(view->viewport()->mapToGlobal(view->mapFromScene(p)));
        ev.setButtonDownScreenPos(Qt::LeftButton, view->viewport()->mapToGlobal(view->mapFromScene(from)));
    }
    QApplication::sendEvent(scene, &ev);
}

void release(Scene* scene, QPointF p, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // On release the button is reported as the cause but is no longer among those held down.
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, p, Qt::NoButton, Qt::LeftButton, mods);
}

// A window whose snapping leaves the test's points alone.
void quiet(MainWindow& w)
{
    quietDrawingWindow(w);
}

// Elements (not grips, labels or markers) anywhere in the scene.
QList<QGraphicsItem*> elementsIn(Scene* scene)
{
    QList<QGraphicsItem*> out;
    const QList<QGraphicsItem*> all = scene->items();
    for (QGraphicsItem* item : all) {
        // Element kinds are numbered from QGraphicsItem::UserType. Qt's own item types lie below
        // it and give a code of 0 or less, so one subtraction serves for both tests below.
        const int code = item->type() - QGraphicsItem::UserType;
        if (code == TYPE_HANDLE || code == TYPE_LABEL || code == TYPE_MARKER || code == TYPE_PIANI
            || code <= 0)
            continue;
        // What is left may still be a helper with a code of its own; only items that are also
        // CTipiElementi count as elements.
        if (!dynamic_cast<CTipiElementi*>(item))
            continue;
        out.append(item);
    }
    return out;
}

QList<QGraphicsItem*> newElements(Scene* scene, const QList<QGraphicsItem*>& before)
{
    // Compares pointers only and dereferences nothing in before, so the list may name elements
    // that have been deleted since; those simply match nothing.
    QList<QGraphicsItem*> out = elementsIn(scene);
    for (QGraphicsItem* item : before)
        out.removeAll(item);
    return out;
}

// Looks at top-level commands only, so an add inside a macro is not counted. Steps already undone
// are still in the stack and are counted.
int addCommandsIn(const QUndoStack* stack)
{
    int n = 0;
    for (int i = 0; i < stack->count(); ++i)
        n += dynamic_cast<const AddCommand*>(stack->command(i)) ? 1 : 0;
    return n;
}

// As a function call, its parentheses keep the commas of a point list from splitting the arguments
// of QCOMPARE.
QPolygonF poly(const QVector<QPointF>& points)
{
    return QPolygonF(points);
}

// A polygon that snaps to the side of its first two vertices.
class SideSnappingPolygon : public CTipoSolSpezRec
{
public:
    using CTipoSolSpezRec::CTipoSolSpezRec;
    // Works only for a first side that is horizontal and runs left to right. The point must be
    // within eps of that side's y and between its two x values, and is then dropped onto it: with
    // the side from (0, 0) to (100, 0), the point (40, 1) gives (40, 0) when eps is at least 1.
    // When it returns false, kind, found and foundIndex are left as they were.
    bool findSnap(TipoSelezione& kind, QPointF point, QPointF& found, qreal eps) override
    {
        const QPolygonF s = getScenePolygon();
        if (std::abs(point.y() - s.at(0).y()) > eps || point.x() < s.at(0).x() || point.x() > s.at(1).x())
            return false;
        kind = kAsse;
        foundIndex = 0;
        found = QPointF(point.x(), s.at(0).y());
        return true;
    }
};

} // namespace

// Each test builds its own MainWindow, so the undo stack, the tool, the z order and the default
// elements start afresh and no cleanup is needed.
class TestMousePress : public QObject
{
    Q_OBJECT

private slots:
    void drawingModes_data();
    void drawingModes();
    void anyButtonStartsAnElement_data();
    void anyButtonStartsAnElement();
    void elementInProgressIsKept();
    void hiddenFloorRefusesDrawing();
    void middleButtonOnlyHandsOn();
    void textStandsOnThePressPoint();
    void lightIsOneUndoStep();
    void outlineClickByClick_data();
    void outlineClickByClick();
    void outlineOfOneClickLeavesNothing();
    void shiftAlignsOutlineVertices();
    void freeHandSpacingComesBack_data();
    void freeHandSpacingComesBack();
    void droppedElementTakesItsStepBack();
    void selectionMoveStep_data();
    void selectionMoveStep();
    void emptyPressOpensNoMoveStep();
    void gripDrag_data();
    void gripDrag();
    void shiftClickAddsLikeControl();
    void wallCopiesOnlyForARealDrag();
    void altControlClickAddsVertex();
};

void TestMousePress::drawingModes_data()
{
    // One row is one press at (120, -40) in a fresh window. The tools with two clicks have a row
    // for each: the first moves the mode from _1 to _2, the second from _2 back to _1. The
    // second-click rows start with nothing in progress, so they create nothing and only the mode
    // changes.
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("created");      // element type code, 0 for none
    QTest::addColumn<QString>("undoText"); // the step pushed by the press, empty for none
    QTest::addColumn<bool>("inserting");
    QTest::addColumn<Mode>("modeAfter");
    QTest::addColumn<bool>("accepted");

    const QString line = QStringLiteral("Aggiungi linea");
    const QString element = QStringLiteral("Aggiungi elemento");
    // A line is put in the history by the press itself, so it has both an undo text and the
    // inserting phase. The wall and outline rows are inserting without an undo text: their press
    // leaves the history empty.
    QTest::newRow("segment") << kDrawLine << TYPE_SEGMENTI << line << true << kDrawLine << false;
    QTest::newRow("cut line") << kTaglia << TYPE_SEGMENTI << line << true << kTaglia << false;
    QTest::newRow("cut line, active")
        << kTagliaAttivi << TYPE_SEGMENTI << line << true << kTagliaAttivi << false;
    QTest::newRow("diagonals base") << kIntersezioneDiagonali << TYPE_SEGMENTI << line << true
                                    << kIntersezioneDiagonali << false;
    QTest::newRow("wall") << kDrawWall << TYPE_WALL << QString() << true << kDrawWall << false;
    QTest::newRow("wall, first click")
        << kSetClickMouseMur_1 << TYPE_WALL << QString() << true << kSetClickMouseMur_2 << true;
    QTest::newRow("wall, second click")
        << kSetClickMouseMur_2 << 0 << QString() << false << kSetClickMouseMur_1 << true;
    QTest::newRow("segment, first click")
        << kSetClickMouseSeg_1 << TYPE_SEGMENTI << QString() << false << kSetClickMouseSeg_2 << true;
    QTest::newRow("segment, second click")
        << kSetClickMouseSeg_2 << 0 << QString() << false << kSetClickMouseSeg_1 << true;
    QTest::newRow("polygon") << kDrawPolygon << TYPE_POLYGON << QString() << true << kDrawPolygon << false;
    QTest::newRow("slab") << kDrawSlab << TYPE_POLYGON << QString() << true << kDrawSlab << false;
    // A dimension chain is traced as an outline first.
    QTest::newRow("dimension") << kDrawDimension << TYPE_POLYGON << QString() << true << kDrawDimension
                               << false;
    // A mesh's corners are clicked on a guide outline first.
    QTest::newRow("mesh") << kDrawMesh << TYPE_POLYGON << QString() << true << kDrawMesh << false;
    QTest::newRow("text") << kDrawText << TYPE_TEXT << element << false << kDrawText << false;
    QTest::newRow("point") << kDrawPunto << TYPE_PUNTO << element << false << kDrawPunto << false;
    QTest::newRow("light") << kDrawLight << TYPE_LIGHT << element << false << kDrawLight << false;
    // Off any wall the opening tools place nothing; the two-click one still
    // waits for its second click.
    QTest::newRow("opening off a wall") << kDrawOpening << 0 << QString() << false << kDrawOpening << false;
    QTest::newRow("opening, first click off a wall")
        << kSetClickMouseOpening_1 << 0 << QString() << false << kSetClickMouseOpening_2 << false;
    QTest::newRow("opening, second click")
        << kSetClickMouseOpening_2 << 0 << QString() << false << kSetClickMouseOpening_1 << true;
    // A circle is only traced on the press: the release adds it.
    QTest::newRow("circle") << kDrawCircle << TYPE_CIRCLE << QString() << true << kDrawCircle << false;
    QTest::newRow("circle, first click")
        << kSetClickMouseCircle_1 << TYPE_CIRCLE << QString() << true << kSetClickMouseCircle_2 << true;
    QTest::newRow("circle, second click")
        << kSetClickMouseCircle_2 << 0 << QString() << false << kSetClickMouseCircle_1 << true;
    // An arc is in the history from its press: the releases shape it.
    QTest::newRow("arc") << kDrawArc << TYPE_ARC << element << false << kDrawArc << false;
    QTest::newRow("arc, first click")
        << kSetClickMouseArc_1 << TYPE_ARC << element << false << kSetClickMouseArc_2 << false;
    QTest::newRow("arc, second click")
        << kSetClickMouseArc_2 << 0 << QString() << false << kSetClickMouseArc_1 << true;
    // A rectangle waits for the moves and the release: nothing in the history.
    QTest::newRow("rectangle") << kDrawRect << TYPE_RECT << QString() << false << kDrawRect << false;
    QTest::newRow("rectangle, first click")
        << kSetClickMouseRect_1 << TYPE_RECT << QString() << false << kSetClickMouseRect_2 << false;
    QTest::newRow("rectangle, second click")
        << kSetClickMouseRect_2 << 0 << QString() << false << kSetClickMouseRect_1 << true;
    // Stairs too wait for the moves and the release.
    QTest::newRow("stairs") << kDrawStair << TYPE_STAIRS << QString() << false << kDrawStair << false;
    QTest::newRow("stairs, first click")
        << kSetClickMouseStair_1 << TYPE_STAIRS << QString() << false << kSetClickMouseStair_2 << false;
    QTest::newRow("stairs, second click")
        << kSetClickMouseStair_2 << 0 << QString() << false << kSetClickMouseStair_1 << true;
    // Tools that draw nothing on a press.
    for (Mode m : {kSelectObject, kZoomWindow})
        QTest::newRow(qPrintable(QStringLiteral("mode %1").arg(int(m))))
            << m << 0 << QString() << false << m << false;
}

void TestMousePress::drawingModes()
{
    QFETCH(Mode, mode);
    QFETCH(int, created);
    QFETCH(QString, undoText);
    QFETCH(bool, inserting);
    QFETCH(Mode, modeAfter);
    QFETCH(bool, accepted);

    MainWindow w;
    quiet(w);
    Scene* scene = w.scene();
    scene->setMode(mode);
    // Elements already in a new window are noted first, so only what the press made is counted.
    const QList<QGraphicsItem*> before = elementsIn(scene);
    const double z = scene->zValueMassimo();

    // Both coordinates differ from 0 and from each other, so an element left at a default position
    // or with x and y exchanged would be noticed.
    QCOMPARE(press(scene, QPointF(120, -40)), accepted);

    const QList<QGraphicsItem*> added = newElements(scene, before);
    // A created code of 0 stands for no element; the other rows expect exactly one, with no helper
    // element beside it.
    QCOMPARE(added.size(), created ? 1 : 0);
    QCOMPARE(scene->faseInserimento(), inserting);
    QCOMPARE(scene->sceneMode, modeAfter);
    QCOMPARE(w.undoStack->count(), undoText.isEmpty() ? 0 : 1);
    QCOMPARE(w.isWindowModified(), !undoText.isEmpty());
    // Checked for the tools that draw nothing too: the press moves the origin and its marker
    // whatever the mode.
    QCOMPARE(scene->origPoint(), QPointF(120, -40));
    QCOMPARE(w.puntoOrigine()->scenePos(), QPointF(120, -40));
    // From here on the checks need an element to look at.
    if (!created)
        return;
    QGraphicsItem* item = added.first();
    QCOMPARE(item->type(), QGraphicsItem::UserType + created);
    if (!undoText.isEmpty())
        QCOMPARE(w.undoStack->undoText(), undoText);
    // Lights and the kind of the default point decide their own sheet; a
    // wall, and a line drawn by a drag, stand over their floor while drawn.
    const bool sopra = created == TYPE_WALL || (created == TYPE_SEGMENTI && mode == kDrawLine);
    if (created != TYPE_LIGHT && !sopra)
        QVERIFY(item->parentItem() == w.currentLayer() || item->parentItem() == w.overlayLayer);
    switch (created) {
    case TYPE_SEGMENTI:
        // Cast to QGraphicsItem so that both sides of the comparison have the same pointer type.
        QCOMPARE(static_cast<QGraphicsItem*>(scene->getSegToDraw()), item);
        QCOMPARE(item->scenePos(), QPointF(120, -40));
        // A new element raises the scene's highest z by 0.1, even when the line itself is drawn at
        // its floor's height for the moment.
        QCOMPARE(scene->zValueMassimo(), z + 0.1);
        if (sopra) {
            QVERIFY(!item->parentItem());
            QCOMPARE(item->zValue(), w.currentLayer()->zValue());
        } else {
            QCOMPARE(item->zValue(), z + 0.1);
        }
        QVERIFY(static_cast<CTipoSegRec*>(item)->isTracing());
        break;
    case TYPE_WALL:
        QCOMPARE(scene->getMurToDraw(), item);
        QVERIFY(!item->parentItem());
        QCOMPARE(item->scenePos(), QPointF(120, -40));
        // Over its floor, at the floor's height; the wall's copy has taken a
        // z of its own among the floor's elements for its release.
        QCOMPARE(item->zValue(), w.currentLayer()->zValue());
        QVERIFY(scene->zValueMassimo() > z);
        QCOMPARE(int(static_cast<CTipoMurRec*>(item)->m_currentIndex), 1);
        break;
    case TYPE_POLYGON:
        QCOMPARE(scene->getPolyToDraw(), item);
        // An outline starts with two vertices on the press point: the fixed one and the one that
        // follows the cursor.
        QCOMPARE(static_cast<CTipoSolSpezRec*>(item)->getScenePolygon(),
                 poly({QPointF(120, -40), QPointF(120, -40)}));
        QCOMPARE(scene->firstClick, QPointF(120, -40));
        break;
    case TYPE_ARC:
        QCOMPARE(static_cast<QGraphicsItem*>(scene->getArcPathToDraw()), item);
        QCOMPARE(item->scenePos(), QPointF(120, -40));
        QCOMPARE(item->zValue(), z + 0.1);
        QVERIFY(static_cast<CTipoArcoRec*>(item)->isTracing());
        break;
    case TYPE_STAIRS: {
        QCOMPARE(static_cast<QGraphicsItem*>(scene->stairToDraw), item);
        QCOMPARE(item->scenePos(), QPointF(120, -40));
        QCOMPARE(item->zValue(), z + 0.1);
        auto* stair = static_cast<CTipoScalaRec*>(item);
        QVERIFY(stair->isTracing());
        // The default stairs' flight, from the press point.
        QCOMPARE(stair->numPedate, w.defaultStairs()->numPedate);
        QCOMPARE(stair->dislivello, w.defaultStairs()->dislivello);
        QCOMPARE(stair->myDocument(), &w);
        break;
    }
    case TYPE_TEXT:
        QCOMPARE(static_cast<QGraphicsItem*>(scene->textToDraw), item);
        // Texts keep their own z; the next element goes above.
        QCOMPARE(scene->zValueMassimo(), z + 0.1);
        break;
    case TYPE_PUNTO:
        QCOMPARE(item->scenePos(), QPointF(120, -40));
        // Unlike the arc and the stairs, a point takes the highest z as it was, without the added
        // 0.1.
        QCOMPARE(item->zValue(), z);
        QVERIFY(item->flags() & QGraphicsItem::ItemIsMovable);
        break;
    case TYPE_LIGHT:
        QCOMPARE(item->scenePos(), QPointF(120, -40));
        QCOMPARE(item->rotation(), w.defaultLight()->angoloOrizzontale());
        // The parent depends on the kind of the default light: a directional one goes on the
        // overlay layer, the others on the current floor.
        QCOMPARE(item->parentItem(),
                 static_cast<QGraphicsItem*>(
                     w.defaultLight()->lightType() == kDirectionLight ? w.overlayLayer : w.currentLayer()));
        break;
    default: break;
    }
}

void TestMousePress::anyButtonStartsAnElement_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
}

void TestMousePress::anyButtonStartsAnElement()
{
    QFETCH(int, button);
    MainWindow w;
    quiet(w);
    w.scene()->setMode(kDrawWall);
    // Sent with no modifiers, so the button is the only difference between the rows.
    press(w.scene(), QPointF(10, 10), Qt::NoModifier, Qt::MouseButton(button));
    QVERIFY(w.scene()->getMurToDraw());
}

void TestMousePress::elementInProgressIsKept()
{
    MainWindow w;
    quiet(w);
    Scene* scene = w.scene();
    scene->setMode(kDrawLine);
    press(scene, QPointF(0, 0));
    CTipoSegRec* first = scene->getSegToDraw();
    const QList<QGraphicsItem*> before = elementsIn(scene);
    // A second press while the first line is in progress must neither replace it nor start
    // another, or the first would be left without an owner and the history would have two steps.
    press(scene, QPointF(50, 50));
    QCOMPARE(scene->getSegToDraw(), first);
    QVERIFY(newElements(scene, before).isEmpty());
    QCOMPARE(w.undoStack->count(), 1);
    // The origin still follows the press.
    QCOMPARE(scene->origPoint(), QPointF(50, 50));
}

void TestMousePress::hiddenFloorRefusesDrawing()
{
    MainWindow w;
    quiet(w);
    Scene* scene = w.scene();
    scene->setMode(kDrawLine);
    // Hidden after the tool is chosen, so it is the press that has to notice it.
    w.currentLayer()->setVisibile(false);
    const QList<QGraphicsItem*> before = elementsIn(scene);
    // Waits before the press is sent, since the press opens the message box and returns only once
    // it is answered.
    ModalAnswer answer(QMessageBox::Ok);
    QVERIFY(!press(scene, QPointF(30, 30)));
    QVERIFY(answer.seen());
    QCOMPARE(answer.text(),
             QStringLiteral("Occorre prima rendere visibile il piano attivo per poter disegnare!"));
    QVERIFY(newElements(scene, before).isEmpty());
    QVERIFY(!scene->getSegToDraw());
    QCOMPARE(w.undoStack->count(), 0);
}

void TestMousePress::middleButtonOnlyHandsOn()
{
    MainWindow w;
    quiet(w);
    Scene* scene = w.scene();
    scene->setMode(kSetClickMouseSeg_1);
    // The event goes straight to the scene and not through the view, so the scene's record of the
    // middle button is set by hand.
    scene->setMiddleButtonPressed(true);
    const QList<QGraphicsItem*> before = elementsIn(scene);
    press(scene, QPointF(30, 30), Qt::NoModifier, Qt::MiddleButton);
    QVERIFY(newElements(scene, before).isEmpty());
    // Had the press counted as a click, the mode would have gone on to kSetClickMouseSeg_2 and the
    // origin to (30, 30).
    QCOMPARE(scene->sceneMode, kSetClickMouseSeg_1);
    QCOMPARE(scene->origPoint(), QPointF());
}

void TestMousePress::textStandsOnThePressPoint()
{
    MainWindow w;
    quiet(w);
    Scene* scene = w.scene();
    scene->setMode(kDrawText);
    // Without rotation the text's offset from the press point is purely vertical, which the
    // computation of h relies on.
    w.defaultText()->setRotation(0);
    press(scene, QPointF(200, 100));
    CTipoTxtRec* text = scene->textToDraw;
    QVERIFY(text);
    // The item's position is its top left corner, so it stands above the press point by its height
    // plus the font's ascent: y is 100 - h and x stays 200.
    const qreal h = text->boundingRect().height() + QFontMetricsF(text->font()).ascent();
    QCOMPARE(text->scenePos(), QPointF(200, 100 - h));
    QVERIFY(text->textInteractionFlags() & Qt::TextEditable);
    QCOMPARE(text->defaultTextColor(), w.coloreAttuale);
    QCOMPARE(text->scale(), 100 / w.pixelCmLogical());
}

// The light tool makes one undoable step like every other element.
void TestMousePress::lightIsOneUndoStep()
{
    MainWindow w;
    quiet(w);
    Scene* scene = w.scene();
    scene->setMode(kDrawLight);
    const QList<QGraphicsItem*> before = elementsIn(scene);
    press(scene, QPointF(60, 60));
    const QList<QGraphicsItem*> added = newElements(scene, before);
    QCOMPARE(added.size(), 1);
    auto* light = static_cast<CTipoLuceRec*>(added.first());
    QVERIFY(w.isWindowModified());
    QCOMPARE(w.undoStack->count(), 1);
    w.undoStack->undo();
    // Undo hides the light and marks it as deleted but keeps the object, so the pointer stays
    // valid and redo can show the same light again.
    QVERIFY(!light->isVisible());
    QVERIFY(light->deleted());
    // With its only step undone the window is unmodified again.
    QVERIFY(!w.isWindowModified());
    w.undoStack->redo();
    QVERIFY(light->isVisible());
    QVERIFY(!light->deleted());
}

void TestMousePress::outlineClickByClick_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QList<QPointF>>("clicks");
    QTest::addColumn<QPolygonF>("vertices");

    const QList<QPointF> square{QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)};
    const QPolygonF expected = poly({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)});
    QTest::newRow("polygon") << kDrawPolygon << square << expected;
    QTest::newRow("slab") << kDrawSlab << square << expected;
    // Four clicks give three vertices, because the third falls on the vertex just placed.
    QTest::newRow("a second click on a vertex adds nothing")
        << kDrawPolygon << QList<QPointF>{QPointF(0, 0), QPointF(100, 0), QPointF(100, 0), QPointF(100, 100)}
        << expected;
    QTest::newRow("polyline of two") << kDrawPolygon << QList<QPointF>{QPointF(20, 20), QPointF(80, 40)}
                                     << poly({QPointF(20, 20), QPointF(80, 40)});
}

void TestMousePress::outlineClickByClick()
{
    QFETCH(Mode, mode);
    QFETCH(QList<QPointF>, clicks);
    QFETCH(QPolygonF, vertices);

    MainWindow w;
    quiet(w);
    // Switched on because the test later expects the finished outline to be selected.
    w.gPOG.selUltimoElem = true;
    Scene* scene = w.scene();
    scene->setMode(mode);
    for (const QPointF& p : clicks) {
        press(scene, p);
        release(scene, p);
    }
    // Kept in a local variable because getPolyToDraw() is null once polyEnd() has run, while the
    // outline lives on in the scene.
    auto* outline = dynamic_cast<CTipoSolSpezRec*>(scene->getPolyToDraw());
    QVERIFY(outline);
    // The fixed vertices and the one that follows the cursor.
    QCOMPARE(outline->polygon().size(), vertices.size() + 1);
    // However many clicks were made, the outline enters the history only when it is finished.
    QCOMPARE(w.undoStack->count(), 0);

    scene->polyEnd(Qt::NoModifier);
    QVERIFY(!scene->getPolyToDraw());
    QVERIFY(!scene->faseInserimento());
    QCOMPARE(outline->getScenePolygon(), vertices);
    // mz holds one entry per vertex and must shrink with the polygon when the vertex following the
    // cursor is dropped: after three clicks, from 4 points back to 3.
    QCOMPARE(outline->mz.size(), vertices.size());
    QCOMPARE(w.undoStack->count(), 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Aggiungi elemento"));
    QVERIFY(outline->isSelected());
    QVERIFY(!outline->isTracing());
    w.undoStack->undo();
    QVERIFY(!outline->isVisible());
}

void TestMousePress::outlineOfOneClickLeavesNothing()
{
    MainWindow w;
    quiet(w);
    Scene* scene = w.scene();
    scene->setMode(kDrawPolygon);
    const QList<QGraphicsItem*> before = elementsIn(scene);
    press(scene, QPointF(10, 10));
    QVERIFY(scene->getPolyToDraw());
    // Only one vertex is fixed, which is no outline, so finishing it discards it instead of adding
    // a step.
    scene->polyEnd(Qt::NoModifier);
    // Objects released with deleteLater() go only when their deferred delete event is handled. No
    // event loop runs here, so those events are sent by hand before counting what is left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!scene->getPolyToDraw());
    QVERIFY(!scene->faseInserimento());
    QVERIFY(newElements(scene, before).isEmpty());
    QCOMPARE(w.undoStack->count(), 0);
}

void TestMousePress::shiftAlignsOutlineVertices()
{
    MainWindow w;
    quiet(w);
    Scene* scene = w.scene();
    scene->setMode(kDrawPolygon);
    press(scene, QPointF(0, 0));
    // Alignment is measured from the last fixed vertex. From (0, 0) the step is 100 by 10, so y
    // stays 0 and the vertex is (100, 0). The next step starts from that aligned vertex, 10 by 80,
    // so x stays 100 and the vertex is (100, 80), not (90, 80).
    press(scene, QPointF(100, 10), Qt::ShiftModifier); // wider: horizontal
    press(scene, QPointF(90, 80), Qt::ShiftModifier);  // taller: vertical
    auto* outline = static_cast<CTipoSolSpezRec*>(scene->getPolyToDraw());
    const QPolygonF s = outline->getScenePolygon();
    // Only the clicked vertices are compared; the outline also carries the one that follows the
    // cursor.
    QCOMPARE(s.at(1), QPointF(100, 0));
    QCOMPARE(s.at(2), QPointF(100, 80));
}

void TestMousePress::freeHandSpacingComesBack_data()
{
    QTest::addColumn<int>("ending"); // 0 finished, 1 finished after one click, 2 and 3 dropped
    QTest::newRow("finished") << 0;
    QTest::newRow("one click") << 1;
    QTest::newRow("dropped") << 2;
    QTest::newRow("dropped by the selection tool") << 3;
}

// The spacing is saved once when the outline starts and comes back however
// it ends.
void TestMousePress::freeHandSpacingComesBack()
{
    QFETCH(int, ending);
    MainWindow w;
    quiet(w);
    Scene* scene = w.scene();
    scene->setMode(kDrawPolygon);
    w.modoOperativoPoligoni = modoManoLibera;
    w.lunghezzaManoLibera = 75;
    press(scene, QPointF(0, 0));
    const qreal scala = w.view()->scala();
    // While the outline is drawn, the user's 75 is replaced by a spacing that depends on the zoom,
    // which is why it has to be saved and put back.
    QCOMPARE(w.lunghezzaManoLibera, 0.5 / scala * w.pixelCm());
    if (ending != 1) {
        // More vertices must not save again: that would store the replaced spacing and lose the 75
        // for good.
        press(scene, QPointF(100, 0));
        press(scene, QPointF(100, 100));
        // Still the saved value, not the replaced one.
        QCOMPARE(scene->salvaLunghezzaMinima, 75.0);
    }
    // The two drops go through different calls: one names the outline, the other drops whatever is
    // pending. Endings 0 and 1 both finish with polyEnd() and differ only in the vertices placed
    // before.
    if (ending == 2)
        scene->scartaElementoInCorso(scene->getPolyToDraw());
    else if (ending == 3)
        scene->annullaElementiInSospeso();
    else
        scene->polyEnd(Qt::NoModifier);
    QCOMPARE(w.lunghezzaManoLibera, 75.0);
    QVERIFY(!scene->getPolyToDraw());
    QVERIFY(!scene->faseInserimento());

    // A second outline saves afresh.
    w.lunghezzaManoLibera = 40;
    // With 40 in place, a value saved once and then kept would bring back 75 at the end of this
    // outline.
    press(scene, QPointF(300, 0));
    scene->polyEnd(Qt::NoModifier);
    QCOMPARE(w.lunghezzaManoLibera, 40.0);
}

// A segment dropped while its add step is in the history takes the step
// back first: no command is left pointing at a freed item.
void TestMousePress::droppedElementTakesItsStepBack()
{
    MainWindow w;
    quiet(w);
    Scene* scene = w.scene();
    // An earlier step lies below the segment's, to show that dropping the segment takes back its
    // own step and no more.
    auto* kept = new CTipoSegRec(QLineF(0, 0, 10, 0), w.currentLayer(), &w);
    w.undoStack->push(new AddCommand(kept, scene, w.currentLayer()));
    scene->setMode(kDrawLine);
    press(scene, QPointF(40, 40));
    CTipoSegRec* seg = scene->getSegToDraw();
    QVERIFY(seg);
    QCOMPARE(w.undoStack->count(), 2);
    // A QPointer turns null when its object is destroyed, so it shows the deletion without
    // touching freed memory.
    QPointer<CTipiElementi> guard(seg);

    scene->scartaElementoInCorso(seg);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    QVERIFY(!scene->getSegToDraw());
    // The index shows where the history stands, not how many steps it holds: one step is applied,
    // and the only AddCommand left is the one for kept.
    QCOMPARE(w.undoStack->index(), 1);
    QCOMPARE(addCommandsIn(w.undoStack), 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Aggiungi linea"));
    // The empty step above does nothing; the earlier add still works.
    w.undoStack->redo();
    // The redo before this went over the empty step. The first undo goes back over it and the
    // second takes back the add of kept.
    w.undoStack->undo();
    w.undoStack->undo();
    QVERIFY(!kept->isVisible());
    w.undoStack->redo();
    QVERIFY(kept->isVisible());
}

void TestMousePress::selectionMoveStep_data()
{
    QTest::addColumn<bool>("drag");
    QTest::addColumn<int>("steps");
    QTest::newRow("click") << false << 0;
    QTest::newRow("drag") << true << 1;
}

void TestMousePress::selectionMoveStep()
{
    QFETCH(bool, drag);
    QFETCH(int, steps);
    MainWindow w;
    quiet(w);
    // With drawing switched off the press works on the selection, although the line tool is the
    // current mode.
    w.modoDisegno = false;
    Scene* scene = w.scene();
    scene->setMode(kDrawLine);
    auto* seg = new CTipoSegRec(QLineF(0, 0, 200, 0), w.currentLayer(), &w);
    seg->setSelectableMovable();
    w.selezionaTutto = true;
    seg->setSelected(true);
    w.selezionaTutto = false;

    // The press hits the middle of a segment that is already selected and opens a move step at
    // once, before it is known whether a drag will follow. The release closes it, and a plain
    // click must leave nothing behind.
    press(scene, QPointF(100, 0));
    QVERIFY(scene->undoEndMuoviElementi());
    QVERIFY(w.m_list_currentSelection.contains(seg));
    // The selection area did not change: a click, not a band.
    QVERIFY(!w.selezioneSenzaClick);
    if (drag)
        move(scene, QPointF(130, 40), QPointF(100, 0));
    release(scene, drag ? QPointF(130, 40) : QPointF(100, 0));
    QVERIFY(!scene->undoEndMuoviElementi());
    QCOMPARE(w.undoStack->count(), steps);
    // A step opened for a click and then taken back must not stay in the history as something to
    // redo.
    QVERIFY(!w.undoStack->canRedo());
    if (steps) {
        QCOMPARE(w.undoStack->undoText(), QStringLiteral("Muovi elementi"));
        // The whole drag is one macro, so one undo brings everything back; the move itself is its
        // first child.
        const QUndoCommand* macro = w.undoStack->command(0);
        QVERIFY(macro->childCount() >= 1);
        QVERIFY(dynamic_cast<const MoveCommand*>(macro->child(0)));
        // Undo puts the segment back where the press found it.
        QVERIFY(seg->scenePos() != QPointF(0, 0));
        w.undoStack->undo();
        QCOMPARE(seg->scenePos(), QPointF(0, 0));
        // Restores the step before the next push. A push discards undone steps, so without this
        // the count at the end would be 1 instead of steps + 1 = 2.
        w.undoStack->redo();
    }
    // No macro is left open: a new step stands on its own.
    w.undoStack->push(new AddCommand(new CTipoSegRec(QLineF(0, 50, 10, 50), w.currentLayer(), &w), scene,
                                     w.currentLayer()));
    // With a macro still open, the push would have gone inside it and the count would not have
    // grown.
    QCOMPARE(w.undoStack->count(), steps + 1);
}

void TestMousePress::emptyPressOpensNoMoveStep()
{
    MainWindow w;
    quiet(w);
    w.modoDisegno = false;
    Scene* scene = w.scene();
    // Nothing lies at (500, 500) and nothing is selected, so there is nothing a move step could
    // hold.
    press(scene, QPointF(500, 500));
    QVERIFY(!scene->undoEndMuoviElementi());
    release(scene, QPointF(500, 500));
    QCOMPARE(w.undoStack->count(), 0);
}

// A wall's grip commits its own edit, not a move of the selection; the
// grips of the other kinds are moved back by the move step.
void TestMousePress::gripDrag_data()
{
    QTest::addColumn<bool>("wall");
    QTest::addColumn<bool>("picked");
    QTest::newRow("segment end") << false << true;
    QTest::newRow("wall end") << true << true;
    // An end not picked first makes its grips as the press comes near it.
    QTest::newRow("segment end, not picked") << false << false;
    QTest::newRow("wall end, not picked") << true << false;
}

void TestMousePress::gripDrag()
{
    QFETCH(bool, wall);
    QFETCH(bool, picked);
    MainWindow w;
    quiet(w);
    w.modoDisegno = false;
    QToolButton* tool = wall ? w.ui->toolButton_Muri : w.ui->toolButton_Linea;
    // setChecked() has no effect on a button that is not checkable, so the order matters.
    tool->setCheckable(true);
    tool->setChecked(true);
    Scene* scene = w.scene();
    CTipiElementi* element = nullptr;
    if (wall) {
        auto* m = new CTipoMurRec(w.currentLayer(), &w);
        m->setAxe(QPointF(0, 0), QPointF(200, 0));
        m->setSpessP(10, 10);
        // Comes after the axis and the thickness, since the wall's outline depends on both.
        m->updateSelectionPolygon(CTipoMurRec::kCentrato);
        m->setSelectableMovable();
        element = m;
    } else {
        auto* seg = new CTipoSegRec(QLineF(0, 0, 200, 0), w.currentLayer(), &w);
        seg->setSelectableMovable();
        element = seg;
    }
    // CTipiElementi and QGraphicsItem are separate bases of the same object, so going from one to
    // the other takes a dynamic_cast.
    auto* item = dynamic_cast<QGraphicsItem*>(element);
    if (picked) {
        item->setSelected(true);
        // Creates the grips in advance. Index 1 belongs to the end at (200, 0), where the press
        // lands.
        element->ensureHandles();
        QVERIFY(element->getIndexHandle(1));
    } else {
        // Makes sure that the grip found after the press was made by the press.
        QVERIFY(!element->hasHandles());
    }
    const QRectF before = item->sceneBoundingRect();
    press(scene, QPointF(200, 0));
    // The grip must take the mouse, not the element beneath it: the moves that follow go to the
    // grabber, and the element would be shifted whole instead of having one end pulled.
    auto* grip = qgraphicsitem_cast<RectHandle*>(scene->mouseGrabberItem());
    QVERIFY(grip);
    QCOMPARE(grip->parentItem(), item);
    // A segment's grip opens the move step, a wall's does not: two edits for one drag would need
    // two undos.
    QCOMPARE(scene->undoEndMuoviElementi(), !wall);
    move(scene, QPointF(200, 60), QPointF(200, 0));
    release(scene, QPointF(200, 60));
    // The wall's own edit is not examined further; the checks below are for the move step of a
    // segment.
    if (wall) {
        QVERIFY(w.undoStack->undoText() != QStringLiteral("Muovi elementi"));
        return;
    }
    QCOMPARE(w.undoStack->count(), 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Muovi elementi"));
    QVERIFY(item->sceneBoundingRect() != before);
    w.undoStack->undo();
    // Both ends are compared: the pulled one has to return to (200, 0), and the other must not
    // have shifted.
    QCOMPARE(static_cast<CTipoSegRec*>(element)->getP2Scene(), QPointF(200, 0));
    QCOMPARE(static_cast<CTipoSegRec*>(element)->getP1Scene(), QPointF(0, 0));
}

// Shift adds to the selection as Control does, it does not start afresh.
void TestMousePress::shiftClickAddsLikeControl()
{
    MainWindow w;
    quiet(w);
    w.modoDisegno = false;
    // Clicks are to pick lines here, so the line kind is chosen; the button has to be checkable
    // before it can be checked.
    w.ui->toolButton_Linea->setCheckable(true);
    w.ui->toolButton_Linea->setChecked(true);
    Scene* scene = w.scene();
    auto* a = new CTipoSegRec(QLineF(0, 0, 200, 0), w.currentLayer(), &w);
    auto* b = new CTipoSegRec(QLineF(0, 100, 200, 100), w.currentLayer(), &w);
    a->setSelectableMovable();
    b->setSelectableMovable();
    press(scene, QPointF(100, 0));
    release(scene, QPointF(100, 0));
    QVERIFY(a->isSelected());
    // As with Control, the press keeps the selection; the release adds.
    press(scene, QPointF(100, 100), Qt::ShiftModifier);
    // Checked between press and release, because a press that started afresh would drop the first
    // segment right here.
    QVERIFY(a->isSelected());
    release(scene, QPointF(100, 100), Qt::ControlModifier);
    QVERIFY(a->isSelected() && b->isSelected());
    // A plain click starts afresh.
    press(scene, QPointF(100, 0));
    release(scene, QPointF(100, 0));
    QVERIFY(a->isSelected());
    QVERIFY(!b->isSelected());
}

// The hidden wall copies come with the first real drag step only and go
// without a trace when there is none.
void TestMousePress::wallCopiesOnlyForARealDrag()
{
    MainWindow w;
    quiet(w);
    w.modoDisegno = false;
    Scene* scene = w.scene();
    // Selecting with the wall kind chosen.
    w.ui->toolButton_Muri->setCheckable(true);
    w.ui->toolButton_Muri->setChecked(true);
    auto* wall = new CTipoMurRec(w.currentLayer(), &w);
    wall->setAxe(QPointF(0, 0), QPointF(300, 0));
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    wall->setSelectableMovable();
    w.selezionaTutto = true;
    wall->setSelected(true);
    w.selezionaTutto = false;
    // Copies would be children of the floor, so this number gives away any left behind, visible or
    // not.
    const int children = w.currentLayer()->childItems().size();
    QVERIFY(wall->isSelected());

    press(scene, QPointF(150, 0));
    // The press already opens the move step, yet makes no copies; they wait for a move.
    QVERIFY(scene->undoEndMuoviElementi());
    QVERIFY(scene->m_list_originWallSelection.isEmpty());
    QCOMPARE(w.currentLayer()->childItems().size(), children);
    release(scene, QPointF(150, 0));
    QVERIFY(scene->m_list_originWallSelection.isEmpty());
    QCOMPARE(w.currentLayer()->childItems().size(), children);

    press(scene, QPointF(150, 0));
    move(scene, QPointF(160, 20), QPointF(150, 0));
    // The second step must find the copies already made: one wall gives one copy, however many
    // moves the drag has.
    move(scene, QPointF(170, 40), QPointF(150, 0));
    QCOMPARE(scene->m_list_originWallSelection.size(), 1);
    CTipoMurRec* copy = scene->m_list_originWallSelection.first();
    // The copy is a separate wall with the same axis, marked as deleted and hidden, so it does not
    // show as a second wall during the drag.
    QVERIFY(copy != wall);
    QVERIFY(copy->deleted());
    QVERIFY(!copy->isVisible());
    QCOMPARE(copy->line(), wall->line());
    release(scene, QPointF(170, 40));

    // The next press starts without the copies of the last drag.
    QPointer<CTipiElementi> guard(copy);
    press(scene, QPointF(500, 500));
    QVERIFY(scene->m_list_originWallSelection.isEmpty());
    // The copies are released through deferred deletion, so the list is empty at once but the
    // object goes only when this event is handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
}

void TestMousePress::altControlClickAddsVertex()
{
    MainWindow w;
    quiet(w);
    w.modoDisegno = false;
    Scene* scene = w.scene();
    // Uses the test's own snapping, so the point found and the side it lies on are known in
    // advance.
    auto* polygon = new SideSnappingPolygon(w.currentLayer(), &w);
    polygon->setPolygon(poly({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)}));
    // Starts from an empty history, so the count below is of the added vertex alone.
    w.undoStack->clear();
    // The click at (40, 1) snaps to (40, 0) on side 0, so the new vertex goes between vertices 0
    // and 1 and the three become four. The inserted point is the snapped one, not the one clicked.
    press(scene, QPointF(40, 1), Qt::AltModifier | Qt::ControlModifier);
    release(scene, QPointF(40, 1));
    QCOMPARE(polygon->polygon(), poly({QPointF(0, 0), QPointF(40, 0), QPointF(100, 0), QPointF(100, 100)}));
    QCOMPARE(w.undoStack->count(), 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Aggiungi punto"));
    // One undo has to remove the added vertex and bring the polygon back to three.
    w.undoStack->undo();
    QCOMPARE(polygon->polygon().size(), 3);
}

VELTOCAD_TEST_MAIN(TestMousePress)
#include "tst_mousepress.moc"
