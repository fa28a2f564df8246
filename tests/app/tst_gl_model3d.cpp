// The 3D model follows the plan in the real window under X: walls, a slab,
// a stair, a box and a cone drawn with the mouse, moved, reshaped by a grip,
// deleted, undone and redone, a floor hidden, only the active floor shown,
// the rebuild button.
// After each step the 3D window shows what a full rebuild shows, and the
// model matches the plan.
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>

#include "elements/cameraitem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/recthandle.h"
#include "filedialoganswer.h"
#include "geometry3d/lotti3d.h"
#include "geometry3d/ogre3dwin.h"
#include "io/cserialize.h"
#include "mainwindow.h"
#include "menuclick.h"
#include "modello3daudit.h"
#include "planscreen.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"
#include "vista3dprova.h"

namespace {

// Looks at the floor's direct children only, so a box held by an object or a frame held by an
// opening is not returned. An element whose deleted() is true may still be a child item, so it is
// skipped here. qgraphicsitem_cast compares type() with T::Type, so another kind of item gives
// null. The list is a copy made at the call: fetch it again after an edit, an undo or a redo.
template <typename T>
QList<T*> vivi(CTipoLucRec* floor)
{
    QList<T*> out;
    for (QGraphicsItem* item : floor->childItems())
        if (auto* e = qgraphicsitem_cast<T*>(item); e && !e->deleted())
            out << e;
    return out;
}

} // namespace

// One window serves all the tests, while each test gets its own floor from init() and loses it in
// cleanup(). The edits go in through the plan, and the result is read twice: from the model by
// verificaModello3D and from the screen by grab3D.
class TestModel3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void editsInThePlanShowAsARebuild();
    void stairsAndSolidsShowAsARebuild();
    void objectsAndFramesShowAsARebuild();
    void libraryObjectPlacedMovedAndTurned_data();
    void libraryObjectPlacedMovedAndTurned();
    void floorsShownFollowTheDialogOptions();
    void rebuildButtonGivesTheSameModel();
    void savedAndReopenedKeepsTheNames();

private:
    void premi(const char* name);
    void disegnaMuro(QPointF a, QPointF b);
    // Corners are in scene coordinates and are clicked in order; the first one is not repeated at
    // the end.
    void disegnaSolaio(const QList<QPointF>& corners);
    QImage grab3D();
    // After the pending updates: the 3D window shows what a full rebuild
    // shows, and the model matches the plan.
    void comeRicostruito(const char* step);

    MainWindow* m_w = nullptr;
    // Obtained from m_w and not deleted here.
    Ogre3DWin* m_view = nullptr;
    // Null while a saved file is being read in place of the window's floors, so cleanup() tests it
    // before removing the floor.
    CTipoLucRec* m_floor = nullptr;
};

void TestModel3D::initTestCase()
{
    RICHIEDE_GL();
    m_w = new MainWindow;
    QVERIFY(avviaVista3D(m_w));
    QVERIFY(showPlainPlanView(m_w, 500));
    m_view = m_w->ogre3D();
}

void TestModel3D::cleanupTestCase()
{
    // Deleting null does nothing, so this also holds when initTestCase() stopped before the window
    // was made.
    delete m_w;
}

void TestModel3D::init()
{
    m_floor = addPointerTestFloor(m_w);
    // Drops the steps left by earlier work, so that an undo() in a test reaches only what that
    // test did.
    m_w->undoStack->clear();
    quietDrawingWindow(*m_w);
    mostraIn3DSolo(m_w, m_floor);
    guardaDaSudOvest(m_w);
    // The floor to show and the camera are settled first, then the model is built, and last the
    // view takes the camera.
    m_w->aggiornaModello3D();
    m_view->setCameraUpdate(m_w->mycamera);
}

void TestModel3D::cleanup()
{
    // An outline the polygon tool still holds goes before its floor does.
    if (QGraphicsItem* inCorso = m_w->scene()->getPolyToDraw())
        m_w->scene()->scartaElementoInCorso(inCorso);
    // floorsShownFollowTheDialogOptions() sets this, and a check failing halfway would leave it on
    // for the next test.
    m_w->gPOF.visSoloPnAtt3D = false;
    // After a failed read of a saved file there is no floor of ours left to remove.
    if (m_floor)
        removePointerTestFloor(m_w, m_floor);
    mostraIn3DTutti(m_w);
    m_w->aggiornaModello3D();
}

// Finds the button by its object name and presses it as a user would, so the tool starts through
// the button's own signal. A name that matches nothing fails the check with that name as the
// message.
void TestModel3D::premi(const char* name)
{
    auto* button = m_w->findChild<QToolButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    button->click();
    quietDrawingWindow(*m_w);
}

// Press, two moves and release draw the wall in one drag: from (0, 0) to (300, 0) the pointer
// passes through (150, 0). The mode goes back to kSelectObject, so that the next drag picks or
// moves instead of drawing another wall.
void TestModel3D::disegnaMuro(QPointF a, QPointF b)
{
    m_w->scene()->setMode(kDrawWall);
    viewPressAt(m_w, a);
    viewDragTo(m_w, (a + b) / 2);
    viewDragTo(m_w, b);
    viewReleaseAt(m_w, b);
    m_w->scene()->setMode(kSelectObject);
}

// Draws the slab with the polygon tool: one click for each corner, then a double click on the last
// to finish the outline. The default polygon's kind is solaio only while drawing and is left at
// dueDim, whatever it was before.
void TestModel3D::disegnaSolaio(const QList<QPointF>& corners)
{
    m_w->defaultPolygon()->setTipo3D(solaio);
    auto* button = m_w->findChild<QToolButton*>(QStringLiteral("toolButton_Poligoni"));
    QVERIFY(button);
    button->click();
    quietDrawingWindow(*m_w);
    for (int i = 0; i < corners.size(); ++i) {
        viewPressAt(m_w, corners.at(i));
        viewReleaseAt(m_w, corners.at(i));
    }
    QWidget* viewport = m_w->view()->viewport();
    const QPoint at = m_w->view()->mapFromScene(corners.last());
    // The press and release on the last corner have already gone out in the loop, so only the
    // double click is sent here, at the same point. The release after it leaves no button held.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(viewport, &dbl);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    // The tool's next polygon, begun by the last click, goes.
    for (int i = 0; i < 2; ++i) {
        // Sent straight to the scene, so it arrives whichever widget has the focus.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(m_w->scene(), &esc);
    }
    m_w->scene()->setMode(kSelectObject);
    m_w->defaultPolygon()->setTipo3D(dueDim);
}

QImage TestModel3D::grab3D()
{
    // Pending updates are let through before the frame is drawn, otherwise the picture could show
    // the model as it was before the edit.
    settlePaint();
    m_view->renderNow();
    QWindow* window = m_w->mainOgre3D();
    // Read from the screen and not from a render target, so the picture is what the user would
    // see.
    return window->screen()->grabWindow(window->winId()).toImage();
}

// The order matters. The model as the edits left it is checked and grabbed first; only then does
// the rebuild replace it, which would hide a body the edits forgot or left behind. Afterwards the
// model is a freshly built one, so the next step in a test starts from there, and mesh names read
// before the call may no longer hold.
void TestModel3D::comeRicostruito(const char* step)
{
    const QStringList faults = verificaModello3D(m_view);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(step), faults.join("; "))));
    const QImage shown = grab3D();
    m_w->aggiornaModello3D();
    const QImage fresh = grab3D();
    const QString mismatch = differenzeDentro3D(shown, fresh, QStringLiteral("model3d"), QLatin1String(step));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // The rebuilt model is checked too: two equal pictures would not show that both are wrong in
    // the same way.
    QVERIFY2(verificaModello3D(m_view).isEmpty(), step);
}

void TestModel3D::editsInThePlanShowAsARebuild()
{
    // The view before anything is drawn, to compare the first walls with.
    const QImage empty = grab3D();
    disegnaMuro(QPointF(0, 0), QPointF(300, 0));
    disegnaMuro(QPointF(300, 100), QPointF(300, 300));
    QCOMPARE(vivi<CTipoMurRec>(m_floor).size(), 2);
    // Drawn, each wall is in the 3D view at once.
    for (CTipoMurRec* wall : vivi<CTipoMurRec>(m_floor))
        QVERIFY(wall->get3DOgreModel());
    // Without this, comparing an empty window with an empty window would pass all the steps that
    // follow.
    QVERIFY(differingPixels(empty, grab3D()) > 100);
    comeRicostruito("drawing walls");
    disegnaSolaio({{0, 100}, {200, 100}, {200, 250}, {0, 250}});
    QCOMPARE(vivi<CTipoSolSpezRec>(m_floor).size(), 1);
    QVERIFY(vivi<CTipoSolSpezRec>(m_floor).first()->get3DOgreModel());
    comeRicostruito("drawing a slab");

    // Picked by a rubber band, moved by dragging it.
    CTipoMurRec* first = vivi<CTipoMurRec>(m_floor).first();
    m_w->findChild<QToolButton*>(QStringLiteral("toolButton_Freccia"))->click();
    quietDrawingWindow(*m_w);
    // The margin of 40 makes the drag begin on empty paper beside the wall, so it opens a rubber
    // band; a press on the wall itself would pick it or drag it.
    const QRectF band = first->sceneBoundingRect().adjusted(-40, -40, 40, 40);
    viewDragPath(m_w, {band.topLeft(), band.center(), band.bottomRight()});
    QVERIFY2(first->isSelected(), qPrintable(QStringLiteral("%1 %2 %3 %4").arg(band.left()).arg(band.top()).arg(band.right()).arg(band.bottom())));
    // Taken by its middle, the wall goes up by 80. The check asks only that its first end, from y
    // = 0, passes -40, half the way.
    viewDragPath(m_w, {QPointF(150, 0), QPointF(150, -40), QPointF(150, -80)});
    QVERIFY2(first->getAxeScene().p1().y() < -40, qPrintable(QString::number(first->getAxeScene().p1().y())));
    comeRicostruito("moving a wall");

    // Its end dragged by the grip.
    const QPointF end = first->getAxeScene().p2();
    // The path starts exactly on the axis end, where the grip is. The pointer travels (50, -60),
    // about 78, and the check asks for more than 10.
    viewDragPath(m_w, {end, end + QPointF(20, -30), end + QPointF(50, -60)});
    QVERIFY(QLineF(first->getAxeScene().p2(), end).length() > 10);
    comeRicostruito("dragging a grip");

    // Deleted, undone and redone: only the elements involved change.
    const QString second = nomeMesh3D(vivi<CTipoMurRec>(m_floor).last());
    first = vivi<CTipoMurRec>(m_floor).first();
    // A click on empty paper, then one on the wall.
    viewPressAt(m_w, QPointF(-200, -400));
    viewReleaseAt(m_w, QPointF(-200, -400));
    QVERIFY(!first->isSelected());
    // Three tenths along the axis, clear of the end grips, so that the click picks the wall.
    const QPointF middle = first->getAxeScene().pointAt(0.3);
    viewPressAt(m_w, middle);
    viewReleaseAt(m_w, middle);
    QVERIFY(first->isSelected());
    QTest::keyClick(m_w->view()->viewport(), Qt::Key_Delete);
    QCOMPARE(vivi<CTipoMurRec>(m_floor).size(), 1);
    QCOMPARE(nomeMesh3D(vivi<CTipoMurRec>(m_floor).last()), second);
    // Only the check of the model, not comeRicostruito(): a rebuild here would replace the bodies
    // whose survival the undo is about to be tested on.
    QVERIFY(verificaModello3D(m_view).isEmpty());
    const size_t before = meshCorpi3D(m_view);
    m_w->undoStack->undo();
    QCOMPARE(vivi<CTipoMurRec>(m_floor).size(), 2);
    // One body more and no others: the undo brings back the deleted wall's.
    QCOMPARE(meshCorpi3D(m_view), before + 1);
    comeRicostruito("undoing the delete");
    // Read again, because comeRicostruito() has rebuilt the model since the last name was taken.
    const QString kept = nomeMesh3D(vivi<CTipoMurRec>(m_floor).last());
    m_w->undoStack->redo();
    QCOMPARE(nomeMesh3D(vivi<CTipoMurRec>(m_floor).last()), kept);
    comeRicostruito("redoing the delete");
}

void TestModel3D::stairsAndSolidsShowAsARebuild()
{
    const bool twoClicks = m_w->m_insert2Click;
    const tipoSolido rectKind = m_w->defaultRect()->tipoSolidoRet();
    const tipoSolido circleKind = m_w->defaultCircle()->tipoSolidoCorrente();
    m_w->m_insert2Click = false;
    m_w->defaultRect()->setTipo3D(prisma);
    m_w->defaultCircle()->setTipo3D(cono);
    // Runs on every way out, including the early return of a failed check, so the window shared
    // with the other tests gets its own settings back.
    const auto restore = qScopeGuard([&] {
        m_w->m_insert2Click = twoClicks;
        m_w->defaultRect()->setTipo3D(rectKind);
        m_w->defaultCircle()->setTipo3D(circleKind);
    });
    const QImage empty = grab3D();

    premi("toolButton_Scale");
    // The stair, like the box and the cone below, is drawn by a single drag, which is why
    // m_insert2Click is off here.
    viewDragPath(m_w, {QPointF(0, 0), QPointF(60, 60), QPointF(120, 150)});
    m_w->scene()->setMode(kSelectObject);
    QCOMPARE(vivi<CTipoScalaRec>(m_floor).size(), 1);
    QVERIFY(vivi<CTipoScalaRec>(m_floor).first()->get3DOgreModel());
    QVERIFY(differingPixels(empty, grab3D()) > 100);
    comeRicostruito("drawing a stair");

    premi("toolButton_Rettangolo");
    viewDragPath(m_w, {QPointF(200, 0), QPointF(250, 40), QPointF(300, 80)});
    m_w->scene()->setMode(kSelectObject);
    QCOMPARE(vivi<CTipoRetRec>(m_floor).size(), 1);
    CTipoRetRec* box = vivi<CTipoRetRec>(m_floor).first();
    QCOMPARE(box->tipoSolidoRet(), prisma);
    QVERIFY(box->get3DOgreModel());
    comeRicostruito("drawing a box");

    premi("toolButton_Cerchi");
    viewDragPath(m_w, {QPointF(100, 250), QPointF(130, 250), QPointF(160, 250)});
    m_w->scene()->setMode(kSelectObject);
    QCOMPARE(vivi<CTipoEllisseRec>(m_floor).size(), 1);
    QVERIFY(vivi<CTipoEllisseRec>(m_floor).first()->get3DOgreModel());
    comeRicostruito("drawing a cone");

    // The box picked by a click on its side, away from the grips, and
    // dragged by it.
    premi("toolButton_Freccia");
    viewPressAt(m_w, QPointF(-200, -400));
    viewReleaseAt(m_w, QPointF(-200, -400));
    const QRectF outline = box->mapRectToScene(box->rect());
    // A quarter along the top side: for a box from (200, 0) to (300, 80) that is (225, 0). rect()
    // is used because a bounding rectangle may be larger than the outline to be clicked.
    const QPointF side(outline.left() + outline.width() / 4, outline.top());
    viewPressAt(m_w, side);
    viewReleaseAt(m_w, side);
    QVERIFY(box->isSelected());
    // Works out the centre anew at each call, so the same expression gives the place before and
    // after the drag.
    const auto at = [&] { return box->mapRectToScene(box->rect()).center(); };
    const QPointF before = at();
    viewDragPath(m_w, {side, side + QPointF(0, 40), side + QPointF(0, 90)});
    QVERIFY(QLineF(at(), before).length() > 40);
    comeRicostruito("moving a box");
}

void TestModel3D::objectsAndFramesShowAsARebuild()
{
    const bool twoClicks = m_w->m_insert2Click;
    const tipoSolido rectKind = m_w->defaultRect()->tipoSolidoRet();
    m_w->m_insert2Click = false;
    m_w->defaultRect()->setTipo3D(prisma);
    const auto restore = qScopeGuard([&] {
        m_w->m_insert2Click = twoClicks;
        m_w->defaultRect()->setTipo3D(rectKind);
    });

    // Two boxes drawn, picked and grouped.
    premi("toolButton_Rettangolo");
    viewDragPath(m_w, {QPointF(0, 0), QPointF(50, 40), QPointF(100, 80)});
    premi("toolButton_Rettangolo");
    viewDragPath(m_w, {QPointF(200, 0), QPointF(250, 60), QPointF(280, 120)});
    m_w->scene()->setMode(kSelectObject);
    premi("toolButton_Freccia");
    QCOMPARE(vivi<CTipoRetRec>(m_floor).size(), 2);
    viewPressAt(m_w, QPointF(-200, -400));
    viewReleaseAt(m_w, QPointF(-200, -400));
    // On the top side of the first box, a quarter of its 100 width from the corner.
    viewPressAt(m_w, QPointF(25, 0));
    viewReleaseAt(m_w, QPointF(25, 0));
    QCOMPARE(m_w->scene()->selectedItems().size(), 1);
    // The second joins the selection as the arrow's shift-click adds it.
    for (CTipoRetRec* box : vivi<CTipoRetRec>(m_floor))
        box->setSelected(true);
    QCOMPARE(m_w->scene()->selectedItems().size(), 2);
    auto* group = m_w->findChild<QPushButton*>(QStringLiteral("pushButton_raggruppa_oggetto"));
    QVERIFY(group);
    QTest::mouseClick(group, Qt::LeftButton);
    QCOMPARE(vivi<CTipoObjRec>(m_floor).size(), 1);
    CTipoObjRec* object = vivi<CTipoObjRec>(m_floor).first();
    // The name's prefix shows that the object has a body of its own.
    QVERIFY(nomeMesh3D(object).startsWith(QLatin1String("obj")));
    // Grouped, the boxes are no longer live children of the floor, which is all that vivi()
    // counts.
    QVERIFY(vivi<CTipoRetRec>(m_floor).isEmpty());
    comeRicostruito("grouping into an object");
    m_w->undoStack->undo();
    QVERIFY(vivi<CTipoObjRec>(m_floor).isEmpty());
    QCOMPARE(vivi<CTipoRetRec>(m_floor).size(), 2);
    comeRicostruito("undoing the grouping");
    m_w->undoStack->redo();
    QCOMPARE(vivi<CTipoObjRec>(m_floor).size(), 1);
    // Fetched again after the redo, since the earlier pointer need not be the item now on the
    // floor.
    object = vivi<CTipoObjRec>(m_floor).first();
    QVERIFY(object->get3DOgreModel());
    comeRicostruito("redoing the grouping");
    // Selected as the grouping leaves it, and dragged by its first box's
    // side.
    object->setSelected(true);
    // The object is followed by its own position, which the drag of one of its boxes must move as
    // a whole.
    const QPointF before = object->scenePos();
    viewDragPath(m_w, {QPointF(25, 0), QPointF(25, 40), QPointF(25, 90)});
    QVERIFY2(QLineF(object->scenePos(), before).length() > 40, qPrintable(QString::number(object->scenePos().y())));
    comeRicostruito("moving the object");
    // Deleted with its key and the delete undone.
    QVERIFY(object->isSelected());
    // The key goes to the plan's viewport and acts on the selection, hence the check just above.
    QTest::keyClick(m_w->view()->viewport(), Qt::Key_Delete);
    QVERIFY(vivi<CTipoObjRec>(m_floor).isEmpty());
    comeRicostruito("deleting the object");
    m_w->undoStack->undo();
    QCOMPARE(vivi<CTipoObjRec>(m_floor).size(), 1);
    QVERIFY(vivi<CTipoObjRec>(m_floor).first()->get3DOgreModel());
    comeRicostruito("undoing the delete");

    // A wall with a framed window; the wall turned a quarter and back.
    quietDrawingWindow(*m_w);
    disegnaMuro(QPointF(0, 300), QPointF(400, 300));
    QCOMPARE(vivi<CTipoMurRec>(m_floor).size(), 1);
    CTipoMurRec* wall = vivi<CTipoMurRec>(m_floor).first();
    // The parents form a chain: wall, opening, frame, body, bar. The wall's update3D() comes after
    // the last link, and the check after it shows that the frame's body is built along with the
    // wall.
    auto* opening = new CTipoAperturaRec(150, 90, m_w->defaultOpening(), m_w, wall);
    opening->setDist_abs_extr_1(150);
    opening->setAltezza(145);
    opening->setDavSoglia(85);
    wall->updateOpening();
    auto* frame = new CTipoInfissoRec(opening, m_w);
    auto* body = new CTipoObjRec(frame, m_w);
    // The bar runs from -45 to 45 around the body's origin, so at 45 it covers 0 to 90, the
    // opening's width. Its base at 85 and height of 145 repeat the opening's sill and height.
    body->setPos(45, 0);
    body->setQuotaELemento(85);
    auto* bar = new CTipoRetRec(QRectF(-45, -20, 90, 40), body);
    bar->setMyDocument(m_w);
    bar->setTipo3D(prisma);
    bar->setAltezza(145);
    frame->setIdOggetto(body);
    opening->setInfisso(frame);
    wall->update3D();
    QVERIFY(body->get3DOgreModel());
    comeRicostruito("a framed window");
    wall->ruota(wall->getAxeScene().p1(), 90, true, true);
    // The turn is followed by an explicit update, while the undo below is not: the undo must bring
    // the model up to date by itself.
    wall->update3D();
    comeRicostruito("turning the framed wall");
    m_w->undoStack->undo();
    comeRicostruito("undoing the wall");
}

// An object from the library, opened from the menu, dragged and turned a
// quarter by the strip's button.
void TestModel3D::libraryObjectPlacedMovedAndTurned_data()
{
    // The test never fetches this value; it tells the rows apart by their tags.
    QTest::addColumn<bool>("unused");
    QTest::newRow("arrow") << true;
    // The pencil with the object tool still lets the object be dragged.
    QTest::newRow("pencil") << true;
}

void TestModel3D::libraryObjectPlacedMovedAndTurned()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("armadio.vlto"));
    {
        // A second window, gone at the end of the block, makes the file, so the object tested
        // later comes from the file alone.
        MainWindow a;
        CTipoLucRec* floor = a.currentLayer();
        auto* box = new CTipoRetRec(QRectF(-300, -150, 600, 300), floor);
        box->setMyDocument(&a);
        box->setTipo3D(prisma);
        box->setAltezza(200);
        CTipoObjRec* object = CTipoObjRec::createObjFromList(&a, {box}, floor, false);
        QVERIFY(object);
        QVERIFY(CSerialize::saveLibraryObject(file, object, &a, nullptr, Qt::white));
    }
    {
        // Set up before the menu is clicked, because the file dialog is answered while the click
        // is still being handled. seen() then proves that the dialog did appear.
        FileDialogAnswer answer(file);
        clickInMenu(m_w->ui->actionApri_oggetto);
        QVERIFY(answer.seen());
    }
    // Placed, the object is selected with the arrow tool on.
    QVERIFY(!m_w->modoDisegno);
    QCOMPARE(vivi<CTipoObjRec>(m_floor).size(), 1);
    CTipoObjRec* object = vivi<CTipoObjRec>(m_floor).first();
    QVERIFY(object->isSelected());
    QVERIFY(object->get3DOgreModel());
    comeRicostruito("placing a library object");
    // Comparing with a QByteArray compares the text of the tag, not the pointers.
    if (QTest::currentDataTag() == QByteArray("pencil"))
        m_w->setDisegna();
    // With a box of 600 by 300, the point 150 right and 60 below the centre is still inside the
    // outline.
    const QPointF at = object->sceneBoundingRect().center();
    // By the box's side, away from the object's own grip at its middle.
    const QPointF side = at + QPointF(150, 60);
    const int steps = m_w->undoStack->index();
    viewDragPath(m_w, {side, side + QPointF(0, 40), side + QPointF(0, 90)});
    // value(0) gives null for an empty list, where first() would assert, so a lost object shows as
    // a failed check.
    object = vivi<CTipoObjRec>(m_floor).value(0);
    QVERIFY(object);
    const QPointF moved = object->sceneBoundingRect().center();
    QVERIFY2(QLineF(moved, at).length() > 40, qPrintable(QString::number(moved.y() - at.y())));
    comeRicostruito("moving the library object");
    // The drag is one step: undone, the object is back where it was placed.
    QCOMPARE(m_w->undoStack->index(), steps + 1);
    m_w->undoStack->undo();
    QVERIFY(QLineF(vivi<CTipoObjRec>(m_floor).value(0)->sceneBoundingRect().center(), at).length() < 1);
    comeRicostruito("undoing the move");
    m_w->undoStack->redo();
    object = vivi<CTipoObjRec>(m_floor).value(0);
    QVERIFY(QLineF(object->sceneBoundingRect().center(), moved).length() < 1);
    // The strip's button turns the selection, which the undo and redo may have changed.
    object->setSelected(true);
    const QSizeF before = object->sceneBoundingRect().size();
    const int beforeTurn = m_w->undoStack->index();
    QTest::mouseClick(m_w->ui->toolButton_orario, Qt::LeftButton);
    QCOMPARE(vivi<CTipoObjRec>(m_floor).size(), 1);
    const QSizeF turned = vivi<CTipoObjRec>(m_floor).first()->sceneBoundingRect().size();
    // A quarter turn swaps the sides, 600 by 300 becoming 300 by 600, so each side is compared
    // with the other one from before, within 1.
    QVERIFY2(std::abs(turned.width() - before.height()) < 1 && std::abs(turned.height() - before.width()) < 1,
             qPrintable(QStringLiteral("%1 x %2").arg(turned.width()).arg(turned.height())));
    comeRicostruito("turning the library object");
    QCOMPARE(m_w->undoStack->index(), beforeTurn + 1);
    m_w->undoStack->undo();
    const QSizeF back = vivi<CTipoObjRec>(m_floor).first()->sceneBoundingRect().size();
    QVERIFY(std::abs(back.width() - before.width()) < 1 && std::abs(back.height() - before.height()) < 1);
    comeRicostruito("undoing the turn");
}

void TestModel3D::floorsShownFollowTheDialogOptions()
{
    disegnaMuro(QPointF(0, 0), QPointF(300, 0));
    CTipoLucRec* other = addTestFloor(m_w);
    // Entered among the window's floors by hand, so that the rebuild takes it in, and taken out
    // again at the end of the test.
    m_w->mainHdl.append(other);
    other->setLcVis3D(true);
    addTestWall(other, m_w, QLineF(0, 300, 300, 300), 15);
    m_w->aggiornaModello3D();
    comeRicostruito("two floors");
    m_w->gPOF.visSoloPnAtt3D = true;
    m_w->aggiornaModello3D();
    comeRicostruito("only the active floor");
    m_w->gPOF.visSoloPnAtt3D = false;
    m_floor->setLcVis3D(false);
    // Changing the flags does not by itself bring the model up to date here: each change is
    // followed by a rebuild before anything is checked.
    m_w->aggiornaModello3D();
    for (CTipoMurRec* w : vivi<CTipoMurRec>(m_floor))
        QVERIFY(!w->get3DOgreModel());
    comeRicostruito("a floor hidden");
    m_floor->setLcVis3D(true);
    // Out of the list and rebuilt first, deleted last, so that the model holds no body of the
    // floor when it goes.
    m_w->mainHdl.removeAll(other);
    m_w->aggiornaModello3D();
    removeTestFloor(m_w, other);
}

void TestModel3D::rebuildButtonGivesTheSameModel()
{
    disegnaMuro(QPointF(0, 0), QPointF(300, 0));
    disegnaSolaio({{0, 100}, {200, 100}, {200, 250}, {0, 250}});
    const size_t before = meshCorpi3D(m_view);
    const QImage shown = grab3D();
    m_w->ui->toolButton->click();
    QCOMPARE(meshCorpi3D(m_view), before);
    // A rebuild numbers the bodies from 1 for each kind, so the only wall and the only slab both
    // get 1.
    QCOMPARE(nomeMesh3D(vivi<CTipoMurRec>(m_floor).first()), QStringLiteral("wall1.mesh"));
    QCOMPARE(nomeMesh3D(vivi<CTipoSolSpezRec>(m_floor).first()), QStringLiteral("slab1.mesh"));
    const QString mismatch = differenzeDentro3D(shown, grab3D(), QStringLiteral("model3d"), QStringLiteral("button"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY(verificaModello3D(m_view).isEmpty());

    // A hundred edits leave as many meshes as there were.
    CTipoMurRec* wall = vivi<CTipoMurRec>(m_floor).first();
    // Each round changes the height, from 200 up to 299, and builds the wall's body again. A mesh
    // left behind by each update would add a hundred to the count.
    for (int i = 0; i < 100; ++i) {
        wall->setAltezP(200 + i, 200 + i);
        wall->update3D();
    }
    QCOMPARE(meshCorpi3D(m_view), before);
    QVERIFY(verificaModello3D(m_view).isEmpty());
}

void TestModel3D::savedAndReopenedKeepsTheNames()
{
    disegnaMuro(QPointF(0, 0), QPointF(300, 0));
    disegnaMuro(QPointF(0, 200), QPointF(300, 200));
    disegnaSolaio({{0, 50}, {200, 50}, {200, 150}, {0, 150}});
    // Goes through all the window's floors instead of m_floor, which is null once the file is
    // read. Sorting makes the two lists comparable even if floors or elements come back in another
    // order.
    const auto names = [this] {
        QStringList out;
        for (CTipoLucRec* floor : qAsConst(m_w->mainHdl)) {
            for (CTipoMurRec* w : vivi<CTipoMurRec>(floor))
                out << nomeMesh3D(w);
            for (CTipoSolSpezRec* s : vivi<CTipoSolSpezRec>(floor))
                out << nomeMesh3D(s);
        }
        out.sort();
        return out;
    };
    // The rebuild gives the names their numbers from 1, so the exact list below can be expected
    // however the elements were drawn.
    m_w->aggiornaModello3D();
    const QStringList before = names();
    QCOMPARE(before, QStringList({"slab1.mesh", "wall1.mesh", "wall2.mesh"}));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("modello.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, m_w));
    const size_t count = meshCorpi3D(m_view);
    // Read back, the window's floors are the file's.
    m_floor = nullptr;
    // The pointer is cleared before the read, so that cleanup() does not touch a replaced floor if
    // a check from here on fails.
    QVERIFY(m_w->loadFile(file));
    QCOMPARE(names(), before);
    QCOMPARE(meshCorpi3D(m_view), count);
    QVERIFY(verificaModello3D(m_view).isEmpty());
    // A new floor of ours, for cleanup() to remove as after any other test.
    m_floor = addPointerTestFloor(m_w);
}

QTEST_MAIN(TestModel3D)
#include "tst_gl_model3d.moc"
