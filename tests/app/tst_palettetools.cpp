// The palette's element tools draw: a click on a tool button puts the scene
// in that tool's mode, and a mouse gesture on the sheet then makes one
// element of the kind, in one undo step that the undo action names.
#include <algorithm>
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QUndoStack>

#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "filedialoganswer.h"
#include "mainwindow.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

// Drives a real main window with synthetic mouse and key events and checks three things after a
// gesture: the elements on the sheet, the mode of the scene and the undo stack. Most tests choose
// a tool by its button or menu action, play a press, move and release around one base point, then
// count live elements and undo steps. Tests with a _data partner run once per row of its table.
// Each test builds its own MainWindow, so tool settings and history do not carry over from one to
// the next. Where a tool applies its last drawing method a moment after the click, the event loop
// must run before the test goes on. Declaring Mode as a metatype lets it serve as a column type in
// those tables.
Q_DECLARE_METATYPE(Mode)

namespace {

// Starts a gesture, and is also the first half of a click. A click needs rilascia at the same
// point after it, or the scene still sees a gesture under way.
void premi(Scene* s, QPointF p)
{
    sendSceneMouse(s, QEvent::GraphicsSceneMousePress, p, Qt::LeftButton);
}
// A move with the left button held, which is what makes a gesture a drag. It differs from passa
// only in the button it passes.
void trascina(Scene* s, QPointF p)
{
    sendSceneMouse(s, QEvent::GraphicsSceneMouseMove, p, Qt::LeftButton);
}
// A move with no button held, as between the clicks of a two-click or three-point insertion, where
// the preview follows the pointer.
void passa(Scene* s, QPointF p)
{
    sendSceneMouse(s, QEvent::GraphicsSceneMouseMove, p, Qt::NoButton);
}
// Passes no button, because by the time of a release the left one is already up.
void rilascia(Scene* s, QPointF p)
{
    sendSceneMouse(s, QEvent::GraphicsSceneMouseRelease, p, Qt::NoButton);
}

// Base point of the gestures. Expected corners and centres are written as offsets from it, and the
// mesh test subtracts its y from the points to get their heights, so it can move without new
// numbers in the tables.
const QPointF O(600, 400);

// Elements of the kind on the floor, or above every floor (lights that
// shine on all of them).
int quanti(MainWindow& w, int code)
{
    // Looks at direct children alone, so grips and other items nested inside an element are not
    // counted. Elements flagged as deleted are skipped, so one that was undone does not count even
    // if it still hangs on its layer. A preview that already sits on the floor does count, and the
    // Escape tests rely on that.
    int n = 0;
    const QList<QGraphicsItem*> children = w.currentLayer()->childItems() + w.overlayLayer->childItems();
    for (QGraphicsItem* child : children) {
        // A cast across from the graphics item to the element interface. It gives null for
        // children that are not elements, and those are passed over.
        auto* e = dynamic_cast<CTipiElementi*>(child);
        if (e && !e->deleted() && child->type() == QGraphicsItem::UserType + code)
            ++n;
    }
    return n;
}

} // namespace

// Qt Test runs the private slots as test functions and pairs a slot with the one of the same name
// plus _data. A new test must therefore be declared here among the private slots, and its table
// must keep that suffix.
class TestPaletteTools : public QObject
{
    Q_OBJECT

private slots:
    void toolDraws_data();
    void toolDraws();
    void pencilClearsTheSelection();
    void arrowDropsThePolygonInProgress();
    void dimensionToolResetsThePolygonMode();
    void menuReachesTheTool_data();
    void menuReachesTheTool();
    void menuKindIsTheToolsOnly_data();
    void menuKindIsTheToolsOnly();
    void closedAndOpenPolygonsAreOneStep_data();
    void closedAndOpenPolygonsAreOneStep();
    void freeAndBoxedTextsAreOneStep();
    void undoActionsNameTheStep();
    void measureToolComesBack();
    void objectToolAsksForALibraryObject_data();
    void objectToolAsksForALibraryObject();
    void stretchButtonsWaitForTheStretchTool();
    void curveMethod_data();
    void curveMethod();
    void toolReappliesThreePoints_data();
    void toolReappliesThreePoints();
    void threePointCircle_data();
    void threePointCircle();
    void escapeDropsTheCurve_data();
    void escapeDropsTheCurve();
    void shapeByMethod_data();
    void shapeByMethod();
    void stairByMethod_data();
    void stairByMethod();
    void stairWithoutTreadsIsDropped();
    void escapeDropsTheStairWaitingForItsSecondClick();
    void escapeDropsTheWallBeingDrawn_data();
    void escapeDropsTheWallBeingDrawn();
    void meshByFourClicks_data();
    void meshByFourClicks();
    void meshKindButtons_data();
    void meshKindButtons();
    void arrowDropsTheMeshGuide();
};

// A row gives the button, the insertion style, the mode the click must lead to, the type code to
// count and the name of the undo step. An empty step name means that toolDraws does not compare
// the undo text.
void TestPaletteTools::toolDraws_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("twoClicks");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("step");

    // The same button leads to different modes: a drag starts from kDrawLine, while two-click
    // insertion starts from kSetClickMouseSeg_1, the wait for the first click.
    QTest::newRow("segment") << "toolButton_Linea" << false << kDrawLine << TYPE_SEGMENTI << "Aggiungi linea";
    QTest::newRow("segment, two clicks")
        << "toolButton_Linea" << true << kSetClickMouseSeg_1 << TYPE_SEGMENTI << "Aggiungi linea";
    QTest::newRow("wall") << "toolButton_Muri" << false << kDrawWall << TYPE_WALL << "Inserimento Muro";
    QTest::newRow("wall, two clicks")
        << "toolButton_Muri" << true << kSetClickMouseMur_1 << TYPE_WALL << "Inserimento Muro";
    QTest::newRow("polygon") << "toolButton_Poligoni" << false << kDrawPolygon << TYPE_POLYGON
                             << "Aggiungi elemento";
    // Two-click insertion leaves the text tool alone.
    QTest::newRow("text") << "toolButton_Testo" << true << kDrawText << TYPE_TEXT << "Aggiungi elemento";
    // Points and lights leave the step name empty, so for them the test asks only for one more
    // element and a history that is not empty.
    QTest::newRow("point") << "toolButton_Marker" << false << kDrawPunto << TYPE_PUNTO << "";
    QTest::newRow("light") << "toolButton_Luci" << false << kDrawLight << TYPE_LIGHT << "";
    QTest::newRow("stairs") << "toolButton_Scale" << false << kDrawStair << TYPE_STAIRS
                            << "Aggiungi elemento";
    QTest::newRow("stairs, two clicks")
        << "toolButton_Scale" << true << kSetClickMouseStair_1 << TYPE_STAIRS << "Aggiungi elemento";
    // Two-click insertion leaves the mesh tool alone too.
    QTest::newRow("mesh") << "toolButton_Mesh" << false << kDrawMesh << TYPE_MESH << "Aggiungi elemento";
    QTest::newRow("mesh, two clicks")
        << "toolButton_Mesh" << true << kDrawMesh << TYPE_MESH << "Aggiungi elemento";
}

// Clicks the tool, checks the mode, then picks the gesture that suits the kind: four clicks for a
// mesh, a free-hand drag for a polygon, two separate clicks where the row asks for them, and a
// plain drag for the rest.
void TestPaletteTools::toolDraws()
{
    QFETCH(QString, tool);
    QFETCH(bool, twoClicks);
    QFETCH(Mode, mode);
    QFETCH(int, code);
    QFETCH(QString, step);

    MainWindow w;
    quietDrawingWindow(w);
    w.gPOG.selUltimoElem = true;
    w.modoOperativo = modoSegmentoLibero;
    // Free hand is what lets a single drag make a whole polygon below. With modoPoligono the
    // corners would be clicked one at a time, as in arrowDropsThePolygonInProgress.
    w.modoOperativoPoligoni = modoManoLibera;
    // Set before the button is clicked, because the click chooses the scene mode from it.
    w.m_insert2Click = twoClicks;
    // Goes to the wall tool first, so that the click on the line tool is a real change of tool.
    if (tool == QLatin1String("toolButton_Linea"))
        QTest::mouseClick(w.ui->toolButton_Muri, Qt::LeftButton);
    // The button is looked up by object name inside the palette's group box. findChild gives null
    // for an unknown name, so the check below stops a mistyped row before the click.
    auto* button = w.ui->groupBox_3->findChild<QToolButton*>(tool);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    Scene* s = w.scene();
    QCOMPARE(s->sceneMode, mode);
    // The previous mode must follow too, since the scene keeps it apart from the current one.
    QCOMPARE(s->previousMode, mode);
    QVERIFY(w.modoDisegno);

    // Taken after the tool click and before the gesture, so the checks below measure what the
    // gesture alone adds.
    const int before = quanti(w, code);
    const int steps = w.undoStack->count();
    if (code == TYPE_MESH) {
        // Four corners, click by click.
        for (QPointF p : {O, O + QPointF(400, 0), O + QPointF(400, 300), O + QPointF(0, 300)}) {
            premi(s, p);
            rilascia(s, p);
        }
        // The mesh must add exactly one step over its four clicks: its corners leave no steps of
        // their own.
        QCOMPARE(w.undoStack->count(), steps + 1);
    } else if (code == TYPE_POLYGON) {
        // Free hand: the outline follows the drag.
        premi(s, O);
        for (QPointF p : {O + QPointF(400, 0), O + QPointF(400, 400), O + QPointF(0, 400)})
            trascina(s, p);
        // Released at the last dragged point, so the release adds no new corner to the outline.
        rilascia(s, O + QPointF(0, 400));
    } else if (twoClicks && code != TYPE_TEXT) {
        // The text row sets twoClicks and yet is drawn by a drag, so it is kept out of this branch
        // and falls through to the last one.
        premi(s, O);
        rilascia(s, O);
        passa(s, O + QPointF(300, 80));
        premi(s, O + QPointF(300, 80));
        rilascia(s, O + QPointF(300, 80));
    } else {
        premi(s, O);
        trascina(s, O + QPointF(300, 80));
        rilascia(s, O + QPointF(300, 80));
    }
    QCOMPARE(quanti(w, code), before + 1);
    QVERIFY(w.undoStack->count() >= 1);
    if (!step.isEmpty()) {
        QCOMPARE(w.undoStack->undoText(), step);
        // The menu action must show the same name as the stack, behind its own prefix: a wall
        // gives "Annulla Inserimento Muro".
        QCOMPARE(w.ui->actionAnnulla->text(), QStringLiteral("Annulla ") + step);
    }
}

// Picks a segment with the arrow, then turns to the pencil and checks that the selection is gone
// in each place that records it: the scene, the window's own list, the selection state and the
// label on the segment page.
void TestPaletteTools::pencilClearsTheSelection()
{
    MainWindow w;
    quietDrawingWindow(w);
    auto* seg = new CTipoSegRec(QLineF(600, 400, 900, 400), w.currentLayer(), &w);
    seg->setSelectableMovable();
    QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
    // The segment runs from x 600 to x 900 at y 400, so this click lands on its midpoint.
    sendSceneMouse(w.scene(), QEvent::GraphicsSceneMousePress, QPointF(750, 400), Qt::LeftButton);
    sendSceneMouse(w.scene(), QEvent::GraphicsSceneMouseRelease, QPointF(750, 400), Qt::NoButton);
    // Shows that the pick worked. Without it the checks after the pencil would also pass if
    // nothing had ever been selected.
    QCOMPARE(w.m_statoSelezione, kSegmento);

    QTest::mouseClick(w.ui->toolButton_Disegna, Qt::LeftButton);
    QVERIFY(w.modoDisegno);
    QVERIFY(w.scene()->selectedItems().isEmpty());
    QVERIFY(w.m_list_currentSelection.isEmpty());
    QCOMPARE(w.m_statoSelezione, kNessuna);
    // In drawing mode nothing may be picked.
    QVERIFY(!w.currentStateId(seg));
    // With nothing selected the page speaks for the default segment again, and its label says so.
    QCOMPARE(w.ui->tiposelezione_seg->text(), QStringLiteral("predefinito"));
}

// Leaves a polygon half drawn in two ways, by going to the arrow and by clicking the polygon tool
// again. Either way the outline must vanish and no polygon may stay on the floor.
void TestPaletteTools::arrowDropsThePolygonInProgress()
{
    for (const char* next : {"toolButton_Freccia", "toolButton_Poligoni"}) {
        // A fresh window for each button, so that the second pass does not start from what the
        // first one left.
        MainWindow w;
        quietDrawingWindow(w);
        w.modoOperativoPoligoni = modoPoligono;
        QTest::mouseClick(w.ui->toolButton_Poligoni, Qt::LeftButton);
        Scene* s = w.scene();
        premi(s, O);
        rilascia(s, O);
        // The hover moves the open side to the new corner before it is clicked, as a real pointer
        // would.
        passa(s, O + QPointF(200, 0));
        premi(s, O + QPointF(200, 0));
        rilascia(s, O + QPointF(200, 0));
        QGraphicsItem* inCorso = s->getPolyToDraw();
        // Proves that there is an outline to drop. The button's name is the message, so a failure
        // tells which pass of the loop it came from.
        QVERIFY2(inCorso, next);
        QTest::mouseClick(w.findChild<QToolButton*>(QLatin1String(next)), Qt::LeftButton);
        QVERIFY2(!s->getPolyToDraw(), next);
        QCOMPARE(quanti(w, TYPE_POLYGON), 0);
    }
}

void TestPaletteTools::dimensionToolResetsThePolygonMode()
{
    MainWindow w;
    // Starts from free hand, the mode that differs from the expected one, so the test cannot pass
    // without a change.
    w.modoOperativoPoligoni = modoManoLibera;
    QTest::mouseClick(w.ui->toolButton_Dimension, Qt::LeftButton);
    QCOMPARE(w.modoOperativoPoligoni, modoPoligono);
}

// The combo is the box on the tool's page that the menu entry must also set, with the index it
// must show. An empty name with -1 marks the entries that have no such box, and the test then
// skips that check.
void TestPaletteTools::menuReachesTheTool_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("index");
    QTest::newRow("Segmenti") << "actionSegmenti"
                              << "toolButton_Linea"
                              << "" << -1;
    QTest::newRow("Muri") << "actionMuri"
                          << "toolButton_Muri"
                          << "" << -1;
    QTest::newRow("Porte") << "actionPorte"
                           << "toolButton_Aperture"
                           << "comboBox_porta_fin" << 0;
    QTest::newRow("Finestre") << "actionFinestre"
                              << "toolButton_Aperture"
                              << "comboBox_porta_fin" << 1;
    QTest::newRow("Spezzate") << "actionSpezzate"
                              << "toolButton_Poligoni"
                              << "comboBox_Poligono" << 0;
    QTest::newRow("Solai") << "actionSolai"
                           << "toolButton_Poligoni"
                           << "comboBox_Poligono" << 1;
    QTest::newRow("Tetti") << "actionTetti"
                           << "toolButton_Poligoni"
                           << "comboBox_Poligono" << 2;
    QTest::newRow("Testi") << "actionTesti"
                           << "toolButton_Testo"
                           << "" << -1;
    // Names are looked up exactly as written, so this spelling has to match the object name of the
    // action.
    QTest::newRow("Cerchi") << "actionCerrchi"
                            << "toolButton_Cerchi"
                            << "comboBox" << 0;
    QTest::newRow("Cilindro") << "actionCilindro"
                              << "toolButton_Cerchi"
                              << "comboBox" << 1;
    QTest::newRow("Cono") << "actionCono"
                          << "toolButton_Cerchi"
                          << "comboBox" << 2;
    QTest::newRow("Rettangoli") << "actionRettangoli"
                                << "toolButton_Rettangolo"
                                << "comboBoxRettangolo" << 0;
    QTest::newRow("Parallelepipedo") << "actionParallelepipedo"
                                     << "toolButton_Rettangolo"
                                     << "comboBoxRettangolo" << 1;
    QTest::newRow("Piramide") << "actionPiramide"
                              << "toolButton_Rettangolo"
                              << "comboBoxRettangolo" << 2;
    QTest::newRow("Archi") << "actionArchi"
                           << "toolButton_Archi"
                           << "" << -1;
    QTest::newRow("Scale") << "actionScale"
                           << "toolButton_Scale"
                           << "" << -1;
    QTest::newRow("Mesh e TriMesh") << "actionMesh_e_TriMesh"
                                    << "toolButton_Mesh"
                                    << "" << -1;
}

// Checks a menu entry in two stages: the kind in the combo box changes at once, while the click on
// the tool button arrives later through the event loop.
void TestPaletteTools::menuReachesTheTool()
{
    QFETCH(QString, action);
    QFETCH(QString, button);
    QFETCH(QString, combo);
    QFETCH(int, index);

    MainWindow w;
    auto* a = w.findChild<QAction*>(action);
    auto* b = w.findChild<QToolButton*>(button);
    // Both pointers come from names in the table and are used right away, so they are checked
    // first.
    QVERIFY(a && b);
    QVERIFY(a->isEnabled());
    if (button == QLatin1String("toolButton_Linea"))
        QTest::mouseClick(w.ui->toolButton_Muri, Qt::LeftButton);
    // The spy must be attached before the trigger, or a click sent straight away would go unseen
    // and the check for zero clicks would prove nothing.
    QSignalSpy clicked(b, &QAbstractButton::clicked);
    a->trigger();
    if (!combo.isEmpty())
        QCOMPARE(w.findChild<QComboBox*>(combo)->currentIndex(), index);
    // The click comes a moment later, as the user would see it.
    QCOMPARE(clicked.count(), 0);
    // Runs the event loop until the button signals its click, or fails after two seconds. The
    // checks below hold only once that click has been handled.
    QVERIFY(clicked.wait(2000));
    QVERIFY(b->isChecked());
    // The window's record of the open page and the page that is really shown must agree.
    QCOMPARE(w.currentPanel, w.ui->stackedWidget->currentIndex());
}

// A menu entry that picks a tool with a kind changes nothing of the drawing:
// the kind goes to the tool's prototype and no step is left to undo. With
// an element of the kind selected the element changes, in one step.
void TestPaletteTools::menuKindIsTheToolsOnly_data()
{
    // An empty step means that the entry must leave the history and the modified flag alone. The
    // rows with a selected element expect the step "Tipo" instead.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("step");

    QTest::newRow("Cilindro") << "actionCilindro" << "toolButton_Cerchi" << false << "";
    QTest::newRow("Cono") << "actionCono" << "toolButton_Cerchi" << false << "";
    QTest::newRow("Parallelepipedo") << "actionParallelepipedo" << "toolButton_Rettangolo" << false << "";
    QTest::newRow("Piramide") << "actionPiramide" << "toolButton_Rettangolo" << false << "";
    QTest::newRow("Finestre") << "actionFinestre" << "toolButton_Aperture" << false << "";
    QTest::newRow("Porte after Finestre") << "actionPorte" << "toolButton_Aperture" << false << "";
    QTest::newRow("Cilindro on a selected circle") << "actionCilindro" << "toolButton_Cerchi" << true << "Tipo";
    QTest::newRow("Piramide on a selected rectangle")
        << "actionPiramide" << "toolButton_Rettangolo" << true << "Tipo";
}

// Triggers a menu entry with or without an element of its kind selected, then reads the kind back
// from the object that should have taken it: the selected element, or else the tool's prototype.
void TestPaletteTools::menuKindIsTheToolsOnly()
{
    QFETCH(QString, action);
    QFETCH(QString, button);
    QFETCH(bool, selected);
    QFETCH(QString, step);

    MainWindow w;
    quietDrawingWindow(w);
    // Puts the box on windows first, so that the entry for doors has something to change.
    if (action == QLatin1String("actionPorte"))
        w.ui->comboBox_porta_fin->setCurrentIndex(1);
    const bool circle = button == QLatin1String("toolButton_Cerchi");
    const bool rect = button == QLatin1String("toolButton_Rettangolo");
    // Stays null in the rows without a selection, and the checks further down take null to mean
    // the prototype.
    CTipiElementi* element = nullptr;
    if (selected && circle) {
        auto* c = new CTipoEllisseRec(0, 0, 100, 100, w.currentLayer());
        c->setMyDocument(&w);
        element = c;
    } else if (selected && rect) {
        auto* r = new CTipoRetRec(QRectF(0, 0, 100, 100), w.currentLayer());
        r->setMyDocument(&w);
        element = r;
    }
    // Casting a null pointer gives null, so this block is skipped when nothing was made. Otherwise
    // the cast goes across from the element interface to the graphics item, which has the
    // selection calls.
    if (auto* item = dynamic_cast<QGraphicsItem*>(element)) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        // The flag is raised just around the selection made by code, and lowered again before the
        // action under test runs. The other tests that select an element by code do the same.
        w.selezionaTutto = true;
        item->setSelected(true);
        w.selezionaTutto = false;
    }
    // Cleared after the setup and before the trigger, so the counts of 0 or 1 below belong to the
    // menu entry alone.
    w.undoStack->clear();
    w.finestra()->setModificato(false);
    auto* b = w.findChild<QToolButton*>(button);
    QSignalSpy clicked(b, &QAbstractButton::clicked);
    w.findChild<QAction*>(action)->trigger();
    // The entry's work is complete only when its delayed click has arrived, so the results are
    // read after this wait.
    QVERIFY(clicked.wait(2000));

    // What the entry chose, on the element or on the tool's prototype.
    const int wanted = action == QLatin1String("actionCilindro")         ? int(cilindro)
                       : action == QLatin1String("actionCono")           ? int(cono)
                       : action == QLatin1String("actionParallelepipedo") ? int(prisma)
                       : action == QLatin1String("actionPiramide")       ? int(piramide)
                       : action == QLatin1String("actionPorte")          ? 1
                                                                          : 0;
    int got = -1;
    if (circle)
        got = int(static_cast<CTipoEllisseRec*>(element ? element : w.defaultCircle())->tipoSolidoCorrente());
    else if (rect)
        got = int(static_cast<CTipoRetRec*>(element ? element : w.defaultRect())->tipoSolidoRet());
    else
        got = w.defaultOpening()->getPortaSI() ? 1 : 0;
    QCOMPARE(got, wanted);
    // Changing the prototype must leave no step and no modified drawing, while changing a selected
    // element must leave exactly one step.
    if (step.isEmpty()) {
        QCOMPARE(w.undoStack->count(), 0);
        QVERIFY(!w.finestra()->modificato());
    } else {
        QCOMPARE(w.undoStack->count(), 1);
        QCOMPARE(w.undoStack->undoText(), step);
    }
}

void TestPaletteTools::closedAndOpenPolygonsAreOneStep_data()
{
    QTest::addColumn<bool>("selected");
    QTest::newRow("selected polygon") << true;
    QTest::newRow("default polygon") << false;
}

// Opens and closes a polygon through the two buttons, once with an element selected and once with
// none. Only the polygon addressed may change, and only a change to an element goes into the
// history.
void TestPaletteTools::closedAndOpenPolygonsAreOneStep()
{
    QFETCH(bool, selected);
    MainWindow w;
    quietDrawingWindow(w);
    auto* polygon = new CTipoSolSpezRec(QPolygonF(QRectF(0, 0, 300, 300)), w.currentLayer());
    polygon->setMyDocument(&w);
    polygon->setPos(600, 900);
    polygon->setSelectableMovable();
    if (selected) {
        w.selezionaTutto = true;
        polygon->setSelected(true);
        w.selezionaTutto = false;
    }
    // The roles swap with the row: what the buttons must change is the target, and the other
    // polygon serves as a control that has to stay closed.
    CTipoSolSpezRec* target = selected ? polygon : w.defaultPolygon();
    CTipoSolSpezRec* other = selected ? w.defaultPolygon() : polygon;
    QVERIFY(target->chiuso());
    QVERIFY(other->chiuso());

    w.ui->toolButtonPoligonoAperto->click();
    QVERIFY(!target->chiuso());
    QVERIFY(other->chiuso());
    // The default polygon alone is a setting of the tool: no step.
    if (!selected) {
        QCOMPARE(w.undoStack->count(), 0);
        QVERIFY(!w.isWindowModified());
        w.ui->toolButtonPoligonoChiuso->click();
        QVERIFY(target->chiuso());
        QCOMPARE(w.undoStack->count(), 0);
        // The rest concerns undo and redo, and a change to the default polygon gives nothing to
        // undo.
        return;
    }
    QCOMPARE(w.undoStack->count(), 1);
    QVERIFY(w.isWindowModified());
    QCOMPARE(w.ui->actionAnnulla->text(), QStringLiteral("Annulla Poligono aperto"));

    // Undo and redo go through the window's actions and not straight to the stack, so their wiring
    // is tested along with the step itself.
    w.ui->actionAnnulla->trigger();
    QVERIFY(target->chiuso());
    QCOMPARE(w.ui->actionRipristina->text(), QStringLiteral("Ripeti Poligono aperto"));
    w.ui->actionRipristina->trigger();
    QVERIFY(!target->chiuso());
    w.ui->toolButtonPoligonoChiuso->click();
    QVERIFY(target->chiuso());
    // Closing is a second step of its own. It does not merge with the redone step for opening.
    QCOMPARE(w.undoStack->count(), 2);
}

// Switches a selected text between free and boxed, with undo and redo in between, then does it
// once more with nothing selected to see the default text take the setting.
void TestPaletteTools::freeAndBoxedTextsAreOneStep()
{
    MainWindow w;
    quietDrawingWindow(w);
    auto* text = new CTipoTxtRec(w.defaultText(), w.currentLayer());
    text->setMyDocument(&w);
    // The text has some content, so that the box made from it can be checked for not being empty.
    text->setPlainText(QStringLiteral("Una riga di testo"));
    text->setPos(600, 700);
    text->setSelectableMovable();
    w.selezionaTutto = true;
    text->setSelected(true);
    w.selezionaTutto = false;
    QVERIFY(!text->m_dimFix);

    w.ui->toolButton_testoinrettangolo->click();
    QCOMPARE(w.modoOperativoTesti, modoTestoRect);
    QVERIFY(text->m_dimFix);
    // While a text is selected the default one must keep its own setting.
    QVERIFY(!w.defaultText()->m_dimFix);
    QVERIFY(!text->rectDraw().isEmpty());
    QCOMPARE(w.undoStack->count(), 1);
    QVERIFY(w.isWindowModified());

    w.ui->actionAnnulla->trigger();
    QVERIFY(!text->m_dimFix);
    w.ui->actionRipristina->trigger();
    QVERIFY(text->m_dimFix);

    w.ui->toolButton_testo->click();
    QCOMPARE(w.modoOperativoTesti, modoTesto);
    QVERIFY(!text->m_dimFix);
    // Qt uses -1 for a text item without a set width, so this shows that the box is gone from the
    // layout and not just from the flag.
    QCOMPARE(text->textWidth(), -1.0);
    QCOMPARE(w.undoStack->count(), 2);

    // With no text selected the default text takes the choice.
    w.scene()->clearSelection();
    w.ui->toolButton_testoinrettangolo->click();
    QVERIFY(w.defaultText()->m_dimFix);
    // The text was set free by the last click while it was still selected, and must stay so now
    // that it is not.
    QVERIFY(!text->m_dimFix);
    // A setting of the tool: no step.
    QCOMPARE(w.undoStack->count(), 2);
}

// Follows the labels of the undo and redo actions through a whole cycle: untouched, one step,
// undone, redone and cleared.
void TestPaletteTools::undoActionsNameTheStep()
{
    MainWindow w;
    quietDrawingWindow(w);
    auto* polygon = new CTipoSolSpezRec(QPolygonF(QRectF(0, 0, 300, 300)), w.currentLayer());
    polygon->setMyDocument(&w);
    polygon->setSelectableMovable();
    w.selezionaTutto = true;
    polygon->setSelected(true);
    w.selezionaTutto = false;
    // Before the history first changes the form's own text shows.
    QCOMPARE(w.ui->actionAnnulla->text(), QStringLiteral("Annulla"));
    w.ui->toolButtonPoligonoAperto->click();
    QCOMPARE(w.ui->actionAnnulla->text(), QStringLiteral("Annulla Poligono aperto"));
    // With nothing to redo the step name is empty, which leaves the prefix with its trailing
    // space. The exact comparison depends on that space.
    QCOMPARE(w.ui->actionRipristina->text(), QStringLiteral("Ripeti "));
    w.ui->actionAnnulla->trigger();
    QCOMPARE(w.ui->actionAnnulla->text(), QStringLiteral("Annulla "));
    QCOMPARE(w.ui->actionRipristina->text(), QStringLiteral("Ripeti Poligono aperto"));
    w.ui->actionRipristina->trigger();
    QVERIFY(!polygon->chiuso());
    // Clearing the stack empties both names, and the labels keep their prefixes. They do not go
    // back to the text of the form.
    w.undoStack->clear();
    QCOMPARE(w.ui->actionAnnulla->text(), QStringLiteral("Annulla "));
    QCOMPARE(w.ui->actionRipristina->text(), QStringLiteral("Ripeti "));
}

// Turns the measuring tool on and off again, once from drawing and once from selecting. It must
// bring back both the scene mode and the drawing flag it found.
void TestPaletteTools::measureToolComesBack()
{
    for (bool drawing : {true, false}) {
        MainWindow w;
        QTest::mouseClick(w.ui->toolButton_Muri, Qt::LeftButton);
        // The arrow ends drawing but leaves the wall mode in the scene, which is why both passes
        // expect kDrawWall at the end.
        if (!drawing)
            QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
        w.ui->actionStrumento_misura->trigger();
        QVERIFY(w.ui->actionStrumento_misura->isChecked());
        QCOMPARE(w.scene()->sceneMode, kMisure_1);
        // Measuring counts as drawing while it is on, even when it was started from selecting.
        QVERIFY(w.modoDisegno);
        QVERIFY(w.scene()->label_Measure() && w.scene()->label_Measure()->isVisible());
        w.ui->actionStrumento_misura->trigger();
        QCOMPARE(w.scene()->sceneMode, kDrawWall);
        // The flag is what tells the two passes apart: it must be true again in the first and
        // false again in the second.
        QCOMPARE(w.modoDisegno, drawing);
        QVERIFY(!w.scene()->label_Measure()->isVisible());
    }
}

void TestPaletteTools::objectToolAsksForALibraryObject_data()
{
    QTest::addColumn<bool>("drawing");
    QTest::newRow("drawing") << true;
    QTest::newRow("selecting") << false;
}

// Drawing with objects is placing one from the library: the tool asks which;
// while selecting it only turns to the object page.
void TestPaletteTools::objectToolAsksForALibraryObject()
{
    QFETCH(bool, drawing);
    MainWindow w;
    quietDrawingWindow(w);
    // The drawing row clicks nothing here, because the window is already in drawing mode. Only the
    // selecting row has to leave it.
    if (!drawing)
        QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
    {
        // Must exist before the click, so that it is in place when the dialog opens. The inner
        // block ends its life before the remaining checks.
        FileDialogAnswer cancel{QString()};
        QTest::mouseClick(w.ui->toolButton_Oggetti, Qt::LeftButton);
        // The dialog has to appear when drawing and has to stay away when selecting, so what was
        // seen must equal the row's flag.
        QCOMPARE(cancel.seen(), drawing);
        if (drawing)
            QCOMPARE(cancel.title, QStringLiteral("Apri oggetto"));
    }
    // Both rows end in the same place: selecting, with the object page open.
    QCOMPARE(w.scene()->sceneMode, kSelectObject);
    QCOMPARE(w.currentPanel, int(kOggettoPanel));
    // Cancelled: nothing placed, nothing in the history.
    QCOMPARE(quanti(w, TYPE_OGGETTI), 0);
    QCOMPARE(w.undoStack->count(), 0);
}

void TestPaletteTools::stretchButtonsWaitForTheStretchTool()
{
    MainWindow w;
    // The buttons only run the stretch action: each leaves the sheet waiting
    // for the stretch line.
    QVERIFY(w.ui->actionStira_Piano_Attivo->isEnabled());
    for (QToolButton* button : {w.ui->toolButton_stiramento, w.ui->toolButton_stiramento_2}) {
        // Set again on each pass. Otherwise the second button would find the stretch mode left by
        // the first and pass without doing anything, and the previous mode would not be known.
        w.scene()->setMode(kSelectObject);
        QVERIFY(button->isEnabled());
        button->click();
        QCOMPARE(w.scene()->sceneMode, kSetStretch);
        QCOMPARE(w.scene()->previousMode, kSelectObject);
    }
}

namespace {

// An action or a tool button of the window, by object name, fired.
void attiva(MainWindow& w, const QString& name)
{
    if (auto* a = w.findChild<QAction*>(name))
        a->trigger();
    else if (auto* b = w.findChild<QToolButton*>(name))
        b->click();
    else
        QFAIL(qPrintable(name));
}

// Reads the checked state under the same naming rule as attiva. A name that matches neither an
// action nor a button counts as not checked.
bool spuntato(MainWindow& w, const QString& name)
{
    if (auto* a = w.findChild<QAction*>(name))
        return a->isChecked();
    auto* b = w.findChild<QToolButton*>(name);
    return b && b->isChecked();
}

// Gives the last live element of the kind in the order of childItems, which Qt sorts by stacking,
// so with several of them it is the topmost. It searches the current floor alone, unlike quanti,
// which also looks in the layer above. The result is null when there is none, or when that last
// one is not a T, so callers check it before use.
template <class T>
T* ultimo(MainWindow& w, int code)
{
    T* found = nullptr;
    for (QGraphicsItem* child : w.currentLayer()->childItems()) {
        auto* e = dynamic_cast<CTipiElementi*>(child);
        if (e && !e->deleted() && child->type() == QGraphicsItem::UserType + code)
            found = dynamic_cast<T*>(child);
    }
    return found;
}

} // namespace

// Each method appears once for drags and once for two clicks. A curve or an arc kind of -1 tells
// the test to leave that value unchecked, since the row is about the other one.
void TestPaletteTools::curveMethod_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("twoClicks");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("curve");
    QTest::addColumn<int>("arcKind");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("unchecked");

    // The menu action and the buttons on the arc and circle pages show one shared choice. These
    // three names must therefore be checked together, and cleared together when the other method
    // is chosen.
    const QStringList radius{"actionCentro_e_raggio", "toolButton_archiraggio", "toolButton_cerchiraggio"};
    const QStringList three{"actionTre_punti", "toolButton_archi3punti", "toolButton_cerchi3punti"};
    for (bool two : {false, true}) {
        const QString tag = two ? ", two clicks" : "";
        // qPrintable points into a temporary string that lives until the end of the statement.
        // That is long enough, because newRow copies the name.
        QTest::newRow(qPrintable("circle radius" + tag))
            << "toolButton_Cerchi"
            << "toolButton_cerchiraggio" << two << (two ? kSetClickMouseCircle_1 : kDrawCircle)
            << kcurvecentroraggio << -1 << radius << three;
        QTest::newRow(qPrintable("ellipse in rectangle" + tag))
            << "toolButton_Cerchi"
            << "toolButton_ellisserettangolo" << two << (two ? kSetClickMouseCircle_1 : kDrawCircle)
            << kcurverettangolo << -1 << QStringList{"toolButton_ellisserettangolo"}
            << QStringList{"toolButton_cerchiraggio"};
        QTest::newRow(qPrintable("ellipse by centre" + tag))
            << "toolButton_Cerchi"
            << "toolButton_ellisseraggio" << two << (two ? kSetClickMouseCircle_1 : kDrawCircle)
            << kcurvecentrorettangolo << -1 << QStringList{"toolButton_ellisseraggio"} << QStringList{};
        // Three points always go click by click, so the mode is kDrawCircle in both passes and
        // two-click insertion changes nothing here.
        QTest::newRow(qPrintable("circle three points" + tag))
            << "toolButton_Cerchi"
            << "toolButton_cerchi3punti" << two << kDrawCircle << kcurvetrepunti << -1 << three
            << QStringList{"actionCentro_e_raggio", "toolButton_cerchiraggio", "toolButton_archiraggio"};
        QTest::newRow(qPrintable("menu three points on circles" + tag))
            << "toolButton_Cerchi"
            << "actionTre_punti" << two << kDrawCircle << kcurvetrepunti << -1 << three
            << QStringList{"actionCentro_e_raggio", "toolButton_cerchiraggio"};
        QTest::newRow(qPrintable("menu radius on circles" + tag))
            << "toolButton_Cerchi"
            << "actionCentro_e_raggio" << two << (two ? kSetClickMouseCircle_1 : kDrawCircle)
            << kcurvecentroraggio << -1 << radius << three;
        QTest::newRow(qPrintable("arc three points" + tag))
            << "toolButton_Archi"
            << "toolButton_archi3punti" << two << kDrawArc << kcurvetrepunti << -1 << three
            << QStringList{"actionCentro_e_raggio", "toolButton_archiraggio"};
        QTest::newRow(qPrintable("menu three points on arcs" + tag))
            << "toolButton_Archi"
            << "actionTre_punti" << two << kDrawArc << kcurvetrepunti << -1 << three
            << QStringList{"actionCentro_e_raggio"};
        QTest::newRow(qPrintable("menu radius on arcs" + tag))
            << "toolButton_Archi"
            << "actionCentro_e_raggio" << two << (two ? kSetClickMouseArc_1 : kDrawArc) << kcurvecentroraggio
            << -1 << radius << three;
        // Sector and open arc set how the arc is closed and not how it is drawn, so the mode still
        // follows the insertion style and the curve is left out.
        QTest::newRow(qPrintable("menu sector" + tag))
            << "toolButton_Archi"
            << "actionSettore" << two << (two ? kSetClickMouseArc_1 : kDrawArc) << -1 << int(settore)
            << QStringList{"actionSettore", "toolButton_arcoconsettore"} << QStringList{"actionAperto"};
        QTest::newRow(qPrintable("menu open arc" + tag))
            << "toolButton_Archi"
            << "actionAperto" << two << (two ? kSetClickMouseArc_1 : kDrawArc) << -1 << int(arco)
            << QStringList{"actionAperto", "toolButton_arcoaperto"} << QStringList{"actionSettore"};
    }
}

// Starts from the opposite choice, applies the method and compares the mode, the scene's values
// and the check marks. It then goes to the arrow and back to the pencil to see that the choice
// lasts.
void TestPaletteTools::curveMethod()
{
    QFETCH(QString, tool);
    QFETCH(QString, method);
    QFETCH(bool, twoClicks);
    QFETCH(Mode, mode);
    QFETCH(int, curve);
    QFETCH(int, arcKind);
    QFETCH(QStringList, checked);
    QFETCH(QStringList, unchecked);

    MainWindow w;
    w.m_insert2Click = twoClicks;
    Scene* s = w.scene();
    // Start from the other method and kind, so that each row changes something.
    attiva(w, "toolButton_Archi");
    // A row for the open arc starts from the sector, and the other rows start from the open arc.
    attiva(w, arcKind == int(arco) ? "actionSettore" : "actionAperto");
    attiva(w, curve == kcurvetrepunti ? "toolButton_archiraggio" : "toolButton_archi3punti");
    attiva(w, tool);
    // Lets the tool apply its earlier method now. Left pending, that call could come after the
    // method under test and put the old one back.
    QCoreApplication::processEvents();
    attiva(w, method);
    QCOMPARE(s->sceneMode, mode);
    if (curve >= 0)
        QCOMPARE(s->tipoCurve(), curve);
    if (arcKind >= 0)
        QCOMPARE(int(s->tipoArco()), arcKind);
    for (const QString& name : checked)
        QVERIFY2(spuntato(w, name), qPrintable(name));
    for (const QString& name : unchecked)
        QVERIFY2(!spuntato(w, name), qPrintable(name));
    // Selecting and drawing again come back to the method chosen, not to
    // the mode the tool had before it.
    attiva(w, "toolButton_Freccia");
    // The arrow leaves the scene's mode as it is, and that is what the pencil comes back to.
    QCOMPARE(s->sceneMode, mode);
    attiva(w, "toolButton_Disegna");
    QCOMPARE(s->sceneMode, mode);
}

void TestPaletteTools::toolReappliesThreePoints_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("method");
    QTest::addColumn<Mode>("twoClickMode");
    QTest::addColumn<Mode>("threePointMode");
    QTest::newRow("arc") << "toolButton_Archi"
                         << "toolButton_archi3punti" << kSetClickMouseArc_1 << kDrawArc;
    QTest::newRow("circle") << "toolButton_Cerchi"
                            << "toolButton_cerchi3punti" << kSetClickMouseCircle_1 << kDrawCircle;
}

// Chooses three points, leaves for the line tool and returns. The click first sets the mode of
// two-click insertion, and the method that was chosen replaces it a moment later.
void TestPaletteTools::toolReappliesThreePoints()
{
    QFETCH(QString, tool);
    QFETCH(QString, method);
    QFETCH(Mode, twoClickMode);
    QFETCH(Mode, threePointMode);
    MainWindow w;
    w.m_insert2Click = true;
    Scene* s = w.scene();
    attiva(w, tool);
    attiva(w, method);
    // Another tool in between makes the next click a real return, so the method has to be applied
    // again.
    attiva(w, "toolButton_Linea");
    attiva(w, tool);
    QCOMPARE(s->sceneMode, twoClickMode);
    // The method is applied again once the click has been handled.
    QCoreApplication::processEvents();
    QCOMPARE(s->sceneMode, threePointMode);
    QCOMPARE(s->tipoCurve(), kcurvetrepunti);
    QVERIFY(w.ui->actionTre_punti->isChecked());
}

void TestPaletteTools::threePointCircle_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("twoClicks");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<QPointF>("c");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<qreal>("radius");
    // From O; a right angle at the second point puts the centre halfway
    // along the hypotenuse.
    for (bool two : {false, true}) {
        const QString tag = two ? ", two clicks" : "";
        // The right angle is at (80, 0), so the hypotenuse runs from (0, 0) to (80, 60) and is 100
        // long: the centre is (40, 30) and the radius 50.
        QTest::newRow(qPrintable("button" + tag)) << "toolButton_cerchi3punti" << two << QPointF(80, 0)
                                                  << QPointF(80, 60) << QPointF(40, 30) << 50.0;
        // These points turn the opposite way from those of the first row, so the result may not
        // depend on the order of rotation. The centre is halfway from (0, 0) to (200, 0), with a
        // radius of 100.
        QTest::newRow(qPrintable("menu, the other way round" + tag))
            << "actionTre_punti" << two << QPointF(100, 100) << QPointF(200, 0) << QPointF(100, 0) << 100.0;
    }
    // Chosen on the arc tool, the method holds for circles too.
    QTest::newRow("arc button") << "toolButton_archi3punti" << false << QPointF(30, -30) << QPointF(60, 0)
                                << QPointF(30, 0) << 30.0;
}

// Draws a circle through three clicks, checks the preview before the last one, then the finished
// element, its single step, and undo and redo.
void TestPaletteTools::threePointCircle()
{
    QFETCH(QString, method);
    QFETCH(bool, twoClicks);
    QFETCH(QPointF, b);
    QFETCH(QPointF, c);
    QFETCH(QPointF, centre);
    QFETCH(qreal, radius);
    MainWindow w;
    quietDrawingWindow(w);
    w.m_insert2Click = twoClicks;
    // The new element comes out selected.
    w.gPOG.selUltimoElem = true;
    Scene* s = w.scene();
    QVERIFY(w.ui->toolButton_cerchi3punti->isEnabled());
    const bool onArcs = method == QLatin1String("toolButton_archi3punti");
    attiva(w, onArcs ? "toolButton_Archi" : "toolButton_Cerchi");
    QCoreApplication::processEvents();
    attiva(w, method);
    if (onArcs) {
        // The method was chosen on the arc page, so going to the circle tool and letting the event
        // loop run must carry it over.
        attiva(w, "toolButton_Cerchi");
        QCoreApplication::processEvents();
    }
    QCOMPARE(s->sceneMode, kDrawCircle);
    QCOMPARE(s->tipoCurve(), kcurvetrepunti);
    QVERIFY(w.ui->toolButton_cerchi3punti->isChecked());

    // A whole click as a user makes it: the pointer arrives, the button goes down and comes up at
    // the same place.
    auto clic = [s](QPointF p) {
        passa(s, p);
        premi(s, p);
        rilascia(s, p);
    };
    // Goes through the item's own mapping, so the position of the item and its rectangle both
    // count in the result.
    auto centroDi = [](CTipoEllisseRec* e) { return e->mapToScene(e->rect().center()); };
    clic(O);
    clic(O + b);
    // From the second click the circle follows the cursor, outside the history.
    passa(s, O + c);
    auto* preview = ultimo<CTipoEllisseRec>(w, TYPE_CIRCLE);
    QVERIFY(preview);
    QVERIFY(QLineF(centroDi(preview), O + centre).length() < 1e-6);
    QVERIFY(std::fabs(preview->rect().width() / 2 - radius) < 1e-6);
    QCOMPARE(w.undoStack->count(), 0);
    // Pressed without another hover, because the pointer is already at the third point from the
    // preview check above.
    premi(s, O + c);
    rilascia(s, O + c);

    // One circle, one step; the guide outline is gone.
    QCOMPARE(quanti(w, TYPE_CIRCLE), 1);
    QCOMPARE(quanti(w, TYPE_POLYGON), 0);
    QCOMPARE(w.undoStack->count(), 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Aggiungi elemento"));
    auto* e = ultimo<CTipoEllisseRec>(w, TYPE_CIRCLE);
    QVERIFY(e);
    QVERIFY(!e->isTracing());
    QVERIFY(e->isSelected());
    QVERIFY(QLineF(centroDi(e), O + centre).length() < 1e-6);
    // The item's origin has to lie at the centre of the circle as well. The check on the
    // rectangle's centre alone would accept any position that the rectangle makes up for.
    QVERIFY(QLineF(e->scenePos(), O + centre).length() < 1e-6);
    // The three clicked points must lie on the outline. In the first row (0, 0), (80, 0) and (80,
    // 60) are each 50 away from (40, 30).
    for (const QPointF& p : {QPointF(), b, c})
        QVERIFY(std::fabs(QLineF(centroDi(e), O + p).length() - radius) < 1e-6);
    QVERIFY(std::fabs(e->radius() - radius) < 1e-6);
    QVERIFY(std::fabs(e->radius2() - radius) < 1e-6);
    w.undoStack->undo();
    QCOMPARE(quanti(w, TYPE_CIRCLE), 0);
    w.undoStack->redo();
    QCOMPARE(quanti(w, TYPE_CIRCLE), 1);
    // The tool starts again at the next click.
    QCOMPARE(s->sceneMode, kDrawCircle);
    QVERIFY(!s->getPolyToDraw());
}

// Rows come in two groups: with Escape the tool stays ready in the mode given, while with the
// arrow the mode is not compared and kNoMode just fills the column.
void TestPaletteTools::escapeDropsTheCurve_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("twoClicks");
    QTest::addColumn<int>("code");
    QTest::addColumn<Mode>("modeAfter");
    QTest::addColumn<bool>("arrow");
    QTest::newRow("circle, three points")
        << "toolButton_Cerchi"
        << "toolButton_cerchi3punti" << false << TYPE_CIRCLE << kDrawCircle << false;
    QTest::newRow("arc, three points") << "toolButton_Archi"
                                       << "toolButton_archi3punti" << false << TYPE_ARC << kDrawArc << false;
    QTest::newRow("arc, by its sweep") << "toolButton_Archi"
                                       << "toolButton_archiraggio" << false << TYPE_ARC << kDrawArc << false;
    QTest::newRow("arc, two clicks") << "toolButton_Archi"
                                     << "toolButton_archiraggio" << true << TYPE_ARC << kSetClickMouseArc_1
                                     << false;
    // The arrow drops them as well, on its way to selecting.
    QTest::newRow("circle, three points, arrow")
        << "toolButton_Cerchi"
        << "toolButton_cerchi3punti" << false << TYPE_CIRCLE << kNoMode << true;
    QTest::newRow("arc, three points, arrow")
        << "toolButton_Archi"
        << "toolButton_archi3punti" << false << TYPE_ARC << kNoMode << true;
    QTest::newRow("arc, by its sweep, arrow")
        << "toolButton_Archi"
        << "toolButton_archiraggio" << false << TYPE_ARC << kNoMode << true;
}

// Stops a curve just before its last point, drops it by Escape or by the arrow, and checks that
// neither the curve, its guide nor a step remains. After Escape the three-point tools must then
// draw a whole curve.
void TestPaletteTools::escapeDropsTheCurve()
{
    QFETCH(QString, tool);
    QFETCH(QString, method);
    QFETCH(bool, twoClicks);
    QFETCH(int, code);
    QFETCH(Mode, modeAfter);
    QFETCH(bool, arrow);
    MainWindow w;
    quietDrawingWindow(w);
    w.m_insert2Click = twoClicks;
    Scene* s = w.scene();
    attiva(w, tool);
    QCoreApplication::processEvents();
    attiva(w, method);
    // Asked of the scene and not taken from the row's name, so the gesture below follows the
    // method that is really in force.
    const bool threePoints = s->tipoCurve() == kcurvetrepunti;
    auto clic = [s](QPointF p) {
        passa(s, p);
        premi(s, p);
        rilascia(s, p);
    };
    // Stopped before its last point.
    if (threePoints) {
        clic(O);
        clic(O + QPointF(80, 0));
    } else if (twoClicks) {
        clic(O);
    } else {
        // For an arc by its sweep the drag gives the centre and the radius. After the release the
        // arc still waits for its angle, which the hover below begins to open.
        premi(s, O);
        trascina(s, O + QPointF(80, 0));
        rilascia(s, O + QPointF(80, 0));
    }
    passa(s, O + QPointF(80, 60));
    // The unfinished curve already sits on the floor and counts as one element, so the zero below
    // shows that it was really removed.
    QCOMPARE(quanti(w, code), 1);
    if (arrow) {
        attiva(w, "toolButton_Freccia");
    } else {
        // The event can live on the stack, because sendEvent delivers it before returning and does
        // not take ownership. Sent straight to the scene, it does not depend on which widget has
        // the focus.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(s, &escape);
    }
    // The curve and its guide go together; nothing is left in the history.
    QCOMPARE(quanti(w, code), 0);
    QCOMPARE(quanti(w, TYPE_POLYGON), 0);
    QVERIFY(!s->getPolyToDraw());
    QVERIFY(!s->getArcPathToDraw());
    QVERIFY(!s->circleToDraw);
    QVERIFY(!w.undoStack->canUndo());
    // The arrow ends drawing, so there is no mode to return to and no second curve to try.
    if (arrow)
        return;
    QCOMPARE(s->sceneMode, modeAfter);
    // and the next points draw a whole one again.
    if (threePoints) {
        for (const QPointF& p : {O, O + QPointF(80, 0), O + QPointF(80, 60)})
            clic(p);
        QCOMPARE(quanti(w, code), 1);
        QCOMPARE(w.undoStack->count(), 1);
    }
}

// One gesture gives a different size for each method. The table holds the size of the resulting
// rectangle, which tells the methods apart.
void TestPaletteTools::shapeByMethod_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("twoClicks");
    QTest::addColumn<QSizeF>("size");

    // From O to O + (300, 80).
    for (bool two : {false, true}) {
        const QString tag = two ? ", two clicks" : "";
        // The pointer ends on the outline, so the radius is the length of the gesture, about
        // 310.5, and both sides are twice that, about 621.
        QTest::newRow(qPrintable("circle by radius" + tag))
            << "toolButton_Cerchi"
            << "toolButton_cerchiraggio" << two << QSizeF(2 * std::hypot(300, 80), 2 * std::hypot(300, 80));
        QTest::newRow(qPrintable("ellipse in rectangle" + tag))
            << "toolButton_Cerchi"
            << "toolButton_ellisserettangolo" << two << QSizeF(300, 80);
        // The press marks the centre and the pointer a corner, so both sides double: 2 * 300 = 600
        // and 2 * 80 = 160.
        QTest::newRow(qPrintable("ellipse by centre" + tag))
            << "toolButton_Cerchi"
            << "toolButton_ellisseraggio" << two << QSizeF(600, 160);
        QTest::newRow(qPrintable("rectangle by diagonal" + tag))
            << "toolButton_Rettangolo"
            << "toolButton_rettangolodiagonale_2" << two << QSizeF(300, 80);
        QTest::newRow(qPrintable("rectangle from centre" + tag))
            << "toolButton_Rettangolo"
            << "toolButton_rettangolocentro" << two << QSizeF(600, 160);
    }
}

void TestPaletteTools::shapeByMethod()
{
    QFETCH(QString, tool);
    QFETCH(QString, method);
    QFETCH(bool, twoClicks);
    QFETCH(QSizeF, size);

    MainWindow w;
    quietDrawingWindow(w);
    w.m_insert2Click = twoClicks;
    Scene* s = w.scene();
    attiva(w, tool);
    // Lets the tool's delayed choice of method pass before the row's own method is set, so that
    // the row's method is the last to apply.
    QCoreApplication::processEvents();
    attiva(w, method);
    const QPointF end = O + QPointF(300, 80);
    if (twoClicks) {
        premi(s, O);
        rilascia(s, O);
        passa(s, end);
        premi(s, end);
        rilascia(s, end);
    } else {
        premi(s, O);
        trascina(s, end);
        rilascia(s, end);
    }
    const bool circle = tool == QLatin1String("toolButton_Cerchi");
    // The table has no column for the type: the circle tool makes circles here, and the remaining
    // rows make rectangles.
    const int code = circle ? TYPE_CIRCLE : TYPE_RECT;
    QCOMPARE(quanti(w, code), 1);
    QCOMPARE(w.undoStack->count(), 1);
    QRectF r;
    if (circle) {
        auto* e = ultimo<CTipoEllisseRec>(w, code);
        QVERIFY(e);
        r = e->rect();
    } else {
        auto* e = ultimo<CTipoRetRec>(w, code);
        QVERIFY(e);
        r = e->rect();
    }
    // Half a unit of tolerance still tells the methods apart, since their sizes differ by far more
    // than that.
    QVERIFY2(qAbs(r.width() - size.width()) < 0.5, qPrintable(QString::number(r.width())));
    QVERIFY2(qAbs(r.height() - size.height()) < 0.5, qPrintable(QString::number(r.height())));
}

void TestPaletteTools::stairByMethod_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("twoClicks");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("tread");
    QTest::addColumn<QPointF>("topRight");

    // From O to O + (300, 80), with the default stairs: 8 treads of 28, an
    // end landing of 100, width 100.
    const double d = std::hypot(300, 80);
    // The direction of the gesture as a unit vector, about (0.966, 0.258).
    const QPointF along = QPointF(300, 80) / d;
    for (bool two : {false, true}) {
        const QString tag = two ? ", two clicks" : "";
        // The treads share what the landing leaves of the length.
        QTest::newRow(qPrintable("diagonal" + tag)) << "toolButtonScaleRettangolo" << kScaleDiagonale << two
                                                    << QSizeF(300, 80) << 25.0 << O + QPointF(300, 0);
        // The flight keeps its length; the width runs from the press to the
        // pointer.
        QTest::newRow(qPrintable("variable width" + tag))
            << "toolButton_ScaleVariabile" << kScaleLarghezzavariabile << two << QSizeF(324, d) << 28.0
            << O + QPointF(300, 80);
        // Only turned towards the pointer.
        QTest::newRow(qPrintable("fixed width" + tag)) << "toolButtonScaleFissa" << kScaleLarghezzafissa
                                                       << two << QSizeF(324, 100) << 28.0 << O + 100 * along;
    }
}

// Draws one flight by each method and checks size, tread and placement, then that the committed
// stair is selected, shown on its page and undone as one step.
void TestPaletteTools::stairByMethod()
{
    QFETCH(QString, method);
    QFETCH(int, kind);
    QFETCH(bool, twoClicks);
    QFETCH(QSizeF, size);
    QFETCH(double, tread);
    QFETCH(QPointF, topRight);

    MainWindow w;
    quietDrawingWindow(w);
    w.m_insert2Click = twoClicks;
    w.gPOG.selUltimoElem = true;
    Scene* s = w.scene();
    // Another method first: the button under test sets its own.
    attiva(w, kind == kScaleDiagonale ? "toolButtonScaleFissa" : "toolButtonScaleRettangolo");
    attiva(w, "toolButton_Scale");
    QCOMPARE(w.ui->stackedWidget->currentIndex(), int(kScalaPanel));
    attiva(w, method);
    QCOMPARE(s->tipoScale(), kind);
    const QPointF end = O + QPointF(300, 80);
    if (twoClicks) {
        premi(s, O);
        rilascia(s, O);
        // Two-click insertion steps from the first stair mode to the second and back. Returning to
        // the first is what lets the next stairs begin with the next click.
        QCOMPARE(s->sceneMode, kSetClickMouseStair_2);
        passa(s, end);
        premi(s, end);
        rilascia(s, end);
        QCOMPARE(s->sceneMode, kSetClickMouseStair_1);
    } else {
        premi(s, O);
        trascina(s, end);
        rilascia(s, end);
    }
    QCOMPARE(quanti(w, TYPE_STAIRS), 1);
    QCOMPARE(w.undoStack->count(), 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Aggiungi elemento"));
    auto* stair = ultimo<CTipoScalaRec>(w, TYPE_STAIRS);
    QVERIFY(stair);
    // The scene must have let go of its working pointer once the stair belongs to the floor.
    QVERIFY(!s->stairToDraw);
    const QRectF r = stair->rect();
    QVERIFY2(qAbs(r.width() - size.width()) < 1e-6, qPrintable(QString::number(r.width())));
    QVERIFY2(qAbs(r.height() - size.height()) < 1e-6, qPrintable(QString::number(r.height())));
    QVERIFY2(qAbs(stair->pedata - tread) < 1e-9, qPrintable(QString::number(stair->pedata)));
    // The stair's own width must agree with the height of its rectangle. Both are set by the
    // gesture, and one could change without the other.
    QVERIFY(qAbs(stair->largScal - size.height()) < 1e-6);
    // Mapped to the scene, so the turn of the stair counts. The rectangle's size alone would not
    // show a wrong angle.
    const QPointF corner = stair->mapToScene(r.topRight());
    QVERIFY2(QLineF(corner, topRight).length() < 1e-6,
             qPrintable(QStringLiteral("%1 %2").arg(corner.x()).arg(corner.y())));
    // Committed as a stair of its own: picked, with its grips, and its page
    // showing it.
    QVERIFY(stair->isSelected());
    int grips = 0;
    for (QGraphicsItem* child : stair->childItems())
        grips += child->type() == QGraphicsItem::UserType + TYPE_HANDLE;
    QCOMPARE(grips, 9);
    QCOMPARE(w.ui->tiposelezione_scale->text(), w.stSingolo);
    w.undoStack->undo();
    QCOMPARE(quanti(w, TYPE_STAIRS), 0);
}

// A drag too short for the stairs must leave neither an element, a working pointer nor a step, and
// must not spoil the next drag.
void TestPaletteTools::stairWithoutTreadsIsDropped()
{
    MainWindow w;
    quietDrawingWindow(w);
    Scene* s = w.scene();
    attiva(w, "toolButton_Scale");
    attiva(w, "toolButtonScaleRettangolo");
    // Shorter than the end landing: no room for a tread.
    premi(s, O);
    trascina(s, O + QPointF(90, 60));
    rilascia(s, O + QPointF(90, 60));
    QCOMPARE(quanti(w, TYPE_STAIRS), 0);
    QVERIFY(!s->stairToDraw);
    QCOMPARE(w.undoStack->count(), 0);
    // The next stairs start afresh.
    premi(s, O);
    // Now 300 - 100 = 200 remain for the treads, so the same tool has to lay a stair.
    trascina(s, O + QPointF(300, 60));
    rilascia(s, O + QPointF(300, 60));
    QCOMPARE(quanti(w, TYPE_STAIRS), 1);
    QCOMPARE(w.undoStack->count(), 1);
}

// The first click alone already creates the working stair. Escape must remove it and go back to
// waiting for a first click, not leave the tool in its second stage.
void TestPaletteTools::escapeDropsTheStairWaitingForItsSecondClick()
{
    MainWindow w;
    quietDrawingWindow(w);
    w.m_insert2Click = true;
    Scene* s = w.scene();
    attiva(w, "toolButton_Scale");
    premi(s, O);
    rilascia(s, O);
    QCOMPARE(s->sceneMode, kSetClickMouseStair_2);
    QVERIFY(s->stairToDraw);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(s, &escape);
    QVERIFY(!s->stairToDraw);
    QCOMPARE(s->sceneMode, kSetClickMouseStair_1);
    QCOMPARE(quanti(w, TYPE_STAIRS), 0);
    QCOMPARE(w.undoStack->count(), 0);
}

void TestPaletteTools::escapeDropsTheWallBeingDrawn_data()
{
    QTest::addColumn<bool>("twoClicks");
    QTest::addColumn<Mode>("modeAfter");
    QTest::newRow("drag") << false << kDrawWall;
    QTest::newRow("two clicks") << true << kSetClickMouseMur_1;
}

// Presses Escape in the middle of a wall, once with the button still held and once between two
// clicks, then draws another wall with the same tool.
void TestPaletteTools::escapeDropsTheWallBeingDrawn()
{
    QFETCH(bool, twoClicks);
    QFETCH(Mode, modeAfter);
    MainWindow w;
    quietDrawingWindow(w);
    w.m_insert2Click = twoClicks;
    Scene* s = w.scene();
    attiva(w, "toolButton_Muri");
    premi(s, O);
    if (twoClicks) {
        rilascia(s, O);
        passa(s, O + QPointF(80, 0));
    } else {
        trascina(s, O + QPointF(80, 0));
    }
    // Makes sure that a wall is under way, so that the check after Escape means something.
    QVERIFY(s->getMurToDraw());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(s, &escape);
    QVERIFY(!s->getMurToDraw());
    QCOMPARE(s->sceneMode, modeAfter);
    // In a drag the button comes up after Escape. This late release must not finish the dropped
    // wall, so it is sent before the counts are made.
    if (!twoClicks)
        rilascia(s, O + QPointF(80, 0));
    // Nothing of it is left, in the floor, over it or in the history.
    int walls = 0;
    // Goes through the whole scene and not just the layers, and takes walls flagged as deleted
    // too. It is stricter than quanti, because the dropped wall has to be really gone.
    for (QGraphicsItem* item : s->items())
        walls += item->type() == QGraphicsItem::UserType + TYPE_WALL;
    QCOMPARE(walls, 0);
    QCOMPARE(w.undoStack->count(), 0);
    QVERIFY(!s->faseInserimento());

    // The tool draws the next wall as before.
    premi(s, O + QPointF(0, 100));
    if (twoClicks) {
        rilascia(s, O + QPointF(0, 100));
        passa(s, O + QPointF(80, 100));
        premi(s, O + QPointF(80, 100));
    } else {
        trascina(s, O + QPointF(80, 100));
    }
    // Ends both forms: it completes the second click, or lets go of the drag.
    rilascia(s, O + QPointF(80, 100));
    QCOMPARE(quanti(w, TYPE_WALL), 1);
    QCOMPARE(w.undoStack->count(), 1);
}

void TestPaletteTools::meshByFourClicks_data()
{
    QTest::addColumn<QString>("kindButton");
    // The column is short and the values are cast to it, because QFETCH and QCOMPARE need exactly
    // matching types and the mesh's kind is compared as a short.
    QTest::addColumn<short>("kind");
    QTest::newRow("grid") << "toolButton_GridMesh" << short(kGridMesh);
    QTest::newRow("triangles") << "toolButton_Trimesh" << short(kTriMesh);
}

// The fourth corner lays the mesh: one element, one undo step, the guide
// gone, the divisions and slope of the default mesh.
void TestPaletteTools::meshByFourClicks()
{
    // Sets up the default mesh, clicks the four corners and checks the result twice over: as one
    // element and one step, then point by point against the slope.
    QFETCH(QString, kindButton);
    QFETCH(short, kind);
    MainWindow w;
    quietDrawingWindow(w);
    w.gPOG.selUltimoElem = true;
    w.modoOperativoPoligoni = modoPoligono;
    CTipoMeshRec* def = w.defaultMesh();
    // The default mesh is changed before drawing, so the new one must copy these values. 4 by 3
    // parts give 5 * 4 = 20 points, and with two triangles to a cell 4 * 3 * 2 = 24 triangles.
    def->numPartiX = 4;
    def->numPartiY = 3;
    def->pendenzaSol = 45;
    def->m_meshQuota = 25;
    attiva(w, kindButton);
    QTest::mouseClick(w.ui->toolButton_Mesh, Qt::LeftButton);
    Scene* s = w.scene();
    QCOMPARE(s->sceneMode, kDrawMesh);
    QCOMPARE(w.currentPanel, int(kMeshPanel));

    const QVector<QPointF> corners{O, O + QPointF(400, 0), O + QPointF(400, 300), O + QPointF(0, 300)};
    for (int i = 0; i < 3; ++i) {
        premi(s, corners.at(i));
        rilascia(s, corners.at(i));
        passa(s, corners.at(i + 1));
        // After each of the first three corners there is a guide and still no mesh, so the mesh
        // cannot come too early.
        QVERIFY(s->getPolyToDraw());
        QCOMPARE(quanti(w, TYPE_MESH), 0);
    }
    premi(s, corners.at(3));
    rilascia(s, corners.at(3));

    QVERIFY(!s->getPolyToDraw());
    QCOMPARE(quanti(w, TYPE_POLYGON), 0);
    QCOMPARE(quanti(w, TYPE_MESH), 1);
    QCOMPARE(w.undoStack->count(), 1);
    auto* mesh = ultimo<CTipoMeshRec>(w, TYPE_MESH);
    QVERIFY(mesh);
    QCOMPARE(mesh->m_tipoMesh, kind);
    // The base height is carried over as a value of its own. It is not part of the point heights
    // below, which start from 0.
    QCOMPARE(mesh->m_meshQuota, 25.0);
    QVERIFY(mesh->isSelected());
    QCOMPARE(w.ui->tiposelezionemesh->text(), w.stSingolo);

    // Every point in the scene, with its height: rising at 45 degrees away
    // from the side of the first two corners.
    QVector<QPointF> points;
    QVector<double> heights;
    if (kind == kGridMesh) {
        // One row more than the parts in depth and one point more than the parts across: 4 rows of
        // 5 points.
        QCOMPARE(mesh->m_rigaGrid.size(), 4);
        for (const RigaGridQObject* row : mesh->m_rigaGrid) {
            QCOMPARE(row->poly.size(), 5);
            for (int j = 0; j < row->poly.size(); ++j) {
                points.append(mesh->mapToScene(row->poly.at(j)));
                heights.append(row->zgrid.at(j));
            }
        }
        // Row 0 runs from the second corner to the first.
        QCOMPARE(points.first(), corners.at(1));
        QCOMPARE(points.at(4), corners.at(0));
    } else {
        QCOMPARE(mesh->vertici.size(), 20);
        QCOMPARE(mesh->triMesh.size(), 24);
        // Points and heights are parallel lists in both kinds of mesh. Gathering them into the
        // same two vectors lets one check serve both.
        for (int i = 0; i < mesh->vertici.size(); ++i) {
            points.append(mesh->mapToScene(mesh->vertici.at(i)));
            heights.append(mesh->ztry.at(i));
        }
    }
    // The first side lies at O's y, and at 45 degrees the height equals the distance from it. A
    // point at y 500 is 100 away from y 400 and so must be 100 high.
    for (int i = 0; i < points.size(); ++i)
        QVERIFY2(qAbs(heights.at(i) - (points.at(i).y() - O.y())) < 1e-6, qPrintable(QString::number(i)));
    // The far side is 300 away, so the highest point is 300. This also rules out a mesh whose
    // points all lie on the first side.
    QCOMPARE(*std::max_element(heights.begin(), heights.end()), 300.0);

    w.ui->actionAnnulla->trigger();
    QCOMPARE(quanti(w, TYPE_MESH), 0);
    w.ui->actionRipristina->trigger();
    QCOMPARE(quanti(w, TYPE_MESH), 1);
}

// Each row presses the other kind first, so the second button has to make a change for the test to
// pass.
void TestPaletteTools::meshKindButtons_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<short>("kind");
    QTest::newRow("triangles") << "toolButton_GridMesh"
                               << "toolButton_Trimesh" << short(kTriMesh);
    QTest::newRow("grid") << "toolButton_Trimesh"
                          << "toolButton_GridMesh" << short(kGridMesh);
}

void TestPaletteTools::meshKindButtons()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(short, kind);
    MainWindow w;
    attiva(w, first);
    attiva(w, second);
    QCOMPARE(w.defaultMesh()->m_tipoMesh, kind);
    // Choosing a kind may not disable its own button or the mesh tool.
    QVERIFY(w.findChild<QToolButton*>(second)->isEnabled());
    QVERIFY(w.ui->toolButton_Mesh->isEnabled());
    // The kind is a setting: nothing to undo.
    QCOMPARE(w.undoStack->count(), 0);
}

// Corners clicked and the arrow chosen: no mesh, no guide, nothing to undo.
void TestPaletteTools::arrowDropsTheMeshGuide()
{
    MainWindow w;
    quietDrawingWindow(w);
    w.modoOperativoPoligoni = modoPoligono;
    QTest::mouseClick(w.ui->toolButton_Mesh, Qt::LeftButton);
    Scene* s = w.scene();
    // Three corners out of four: one more click would lay the mesh.
    for (QPointF p : {O, O + QPointF(300, 0), O + QPointF(300, 200)}) {
        premi(s, p);
        rilascia(s, p);
    }
    QVERIFY(s->getPolyToDraw());
    QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
    QVERIFY(!s->getPolyToDraw());
    QCOMPARE(quanti(w, TYPE_POLYGON), 0);
    QCOMPARE(quanti(w, TYPE_MESH), 0);
    QCOMPARE(w.undoStack->count(), 0);
}

// The moc output is included after this line because the Q_OBJECT class is defined in a source
// file and not in a header. Without it the slots would have no meta-object code and the link would
// fail.
VELTOCAD_TEST_MAIN(TestPaletteTools)
#include "tst_palettetools.moc"
