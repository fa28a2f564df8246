// The parallel shift of Shift+arrow, expand/shrink, "Duplica" and "Elabora"
// with their forms onto another floor, in the real window: keys on the plan
// view, actions from the menu, dialogs answered as a user does; what ends
// where, in how many undo steps, and that the plan shows it as a fresh
// render does.
#include <cmath>
#include <memory>

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogduplicaelementi.h"
#include "Dialog/dialogespandiriduci.h"
#include "core/globaliunit.h"
#include "core/messagehook.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/dxfgraphicsitem.h"
#include "elements/mypuntographicitem.h"
#include "elementodelgenere.h"
#include "finituraelemento.h"
#include "mainwindow.h"
#include "menuclick.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "plainlengths.h"
#include "planscreen.h"
#include "repaintrecorder.h"
#include "savedpreview.h"
#include "scene/deletecommand.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmesh.h"
#include "testwall.h"
#include "typedfield.h"
#include "undorecord.h"
#include "ui_mainwindow.h"

namespace {

// The floor's live elements of kind T.
template <typename T>
QList<T*> live(const QGraphicsItem* floor)
{
    // Looks at direct children only. The openings of a wall are its children, not the floor's, so
    // the tests pass the wall itself to get them.
    QList<T*> out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        auto* e = qgraphicsitem_cast<T*>(child);
        // Elements that a command replaced, or that undo took back, can still be children of the
        // floor. The deleted flag and the visibility together tell those from the ones the user
        // sees.
        if (e && !e->deleted() && e->isVisible())
            out.append(e);
    }
    return out;
}

// A line with its ends in sorted order, so that direction does not count.
QLineF sorted(QLineF l)
{
    // The end with the smaller x comes first, and the smaller y when x is equal: (200,0)-(0,0)
    // becomes (0,0)-(200,0).
    if (std::make_pair(l.x2(), l.y2()) < std::make_pair(l.x1(), l.y1()))
        return QLineF(l.p2(), l.p1());
    return l;
}

// Compares end with end after sorting, each within a thousandth of a scene unit, so neither the
// drawing direction nor rounding in a shift and its undo counts.
bool sameLine(QLineF a, QLineF b)
{
    a = sorted(a);
    b = sorted(b);
    return QLineF(a.p1(), b.p1()).length() < 1e-3 && QLineF(a.p2(), b.p2()).length() < 1e-3;
}

QString describe(QLineF l)
{
    return QStringLiteral("(%1,%2)-(%3,%4)").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
}

QString describe(const QList<QLineF>& lines)
{
    QStringList out;
    for (const QLineF& l : lines)
        out << describe(l);
    return out.join(' ');
}

// The wall's four outline sides, scene coordinates.
QList<QLineF> sides(const CTipoMurRec* w)
{
    // The four lines are read in scene coordinates, so walls can be compared wherever their own
    // origins lie.
    return {w->lineScene(CTipoMurRec::kFront), w->lineScene(CTipoMurRec::kBack),
            w->lineScene(CTipoMurRec::kRight), w->lineScene(CTipoMurRec::kLeft)};
}

// Every live wall's four outline sides, in a stable order.
QList<QLineF> outlines(const QGraphicsItem* floor)
{
    QList<QLineF> out;
    for (CTipoMurRec* w : live<CTipoMurRec>(floor)) {
        for (const QLineF& side : sides(w))
            out << sorted(side);
    }
    // Sorted by coordinates because the order of the floor's children is no part of what is
    // compared: a wall replaced and given back may come at another place in the list.
    std::sort(out.begin(), out.end(), [](QLineF a, QLineF b) {
        return std::make_tuple(a.x1(), a.y1(), a.x2(), a.y2()) < std::make_tuple(b.x1(), b.y1(), b.x2(), b.y2());
    });
    return out;
}

// Expects both lists in the order outlines gives them: they are matched index by index, so the
// same lines in another order would count as different.
bool sameOutlines(const QList<QLineF>& a, const QList<QLineF>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!sameLine(a[i], b[i]))
            return false;
    }
    return true;
}

} // namespace

// One window serves the whole run, and each test gets two new floors in it. A test builds its
// elements on m_floor, clears the undo stack so that building them is no step, selects with
// select, then sends a key or triggers an action. It checks the live elements, the undo stack and,
// through planMismatch, the picture on the screen.
class TestDuplicate : public QObject
{
    Q_OBJECT

    QGraphicsItem* mixedElement(int i, const QPointF& at);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void shiftArrowMovesInPlace_data();
    void shiftArrowMovesInPlace();
    void shiftArrowOnADoor_data();
    void shiftArrowOnADoor();
    void shiftArrowLeavesKindsWithoutAParallel_data();
    void shiftArrowLeavesKindsWithoutAParallel();
    void shiftArrowUndoGivesTheJunctionsBack();
    void shiftArrowOnAWallRepaintsNearIt();
    void shiftArrowUndoneAndRedoneKeepsTheWalls();
    void shiftArrowOnClosedPolygonsTellsOnce();

    void expandAnObjectAlongX();
    void expandOutOfObjectModeAsksOneValue();
    void shrinkAPolygonUndoesExactly();
    void shrinkPastANeckGivesItsPieces();
    void shrinkUntilNothingIsLeft_data();
    void parallelPastANeckGivesItsPieces();
    void shrinkUntilNothingIsLeft();
    void lengthenedWallMeetsItsNeighbour();

    void duplicateThreeTimes();
    void duplicateOpeningsAlone();
    void duplicateRepaintsThePlanOnce();
    void elaborateMovesOnceByTheRepeats();
    void elaborateWithTheOffsetsOff();
    void duplicateWithTheOffsetsOff();
    void parallelCopyOfAJoinedWallHasItsEnds();
    void offsetAngleTurnsCounterClockwise_data();
    void offsetAngleTurnsCounterClockwise();

    void destinationRows_data();
    void destinationRows();
    void destinationCancelOrNothingSelected_data();
    void destinationCancelOrNothingSelected();
    void duplicateOntoTheOtherFloor();
    void ontoTheOtherFloorRepaintsThePlanOnce_data();
    void ontoTheOtherFloorRepaintsThePlanOnce();
    void eachKindsCopyGetsItsFinish_data();
    void eachKindsCopyGetsItsFinish();
    void whereACopyGoes_data();
    void whereACopyGoes();
    void droppedCopiesLeaveTheRestAsItWas_data();
    void droppedCopiesLeaveTheRestAsItWas();
    void droppedDeletionKeepsTheOrderOfHeightsChangedLater();
    void undoGivesTheTextsTheirPlace_data();
    void undoGivesTheTextsTheirPlace();

private:
    void select(const QList<QGraphicsItem*>& items);
    void shiftKey(int key);
    QString planMismatch(const QString& step);

    // Made in initTestCase and deleted in cleanupTestCase. What a test changes in its settings
    // lasts until init sets it again.
    MainWindow* m_w = nullptr;
    // The active floor, first in the list, on which the tests draw. init makes it and cleanup
    // removes it, so pointers to its elements must not outlive a test.
    CTipoLucRec* m_floor = nullptr;
    // The second floor, at height 300, the destination of the commands that work onto another
    // floor.
    CTipoLucRec* m_other = nullptr;
};

void TestDuplicate::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showQuietWindow(*m_w));
    // The tests type bare figures such as 20 or -15 into the dialogs and compare texts such as
    // "300.0", so the number formats are settled once, before any test runs.
    usePlainLengths(m_w);
    usePlainFigures(m_w->FormatAngle());
    usePlainFigures(m_w->FormatCoefficienti());
    // Without the floors the window starts with, the two that init adds are at indexes 0 and 1,
    // which is what the tests and the rows of the destination dialog count on.
    clearStartupFloors(m_w);
}

void TestDuplicate::cleanupTestCase()
{
    delete m_w;
}

// Sets every option the tests lean on, since the window is shared and a test may have left other
// values. By default a copy goes 100 along x, once, with no turn and no parallel offset, and an
// arrow key moves by 10.
void TestDuplicate::init()
{
    m_floor = addActiveTestFloor(m_w);
    m_other = addTestFloor(m_w);
    m_w->mainHdl.append(m_other);
    m_floor->setNomeLuc(QStringLiteral("Terra"));
    m_other->setNomeLuc(QStringLiteral("Primo"));
    m_other->setQuotaLuc(300);
    m_w->pnAtt = 0;
    m_w->gPOF.passoFreccia = 10;
    m_w->gPOG.offsetAttivo = true;
    m_w->gPOF.elaboraParallelo = false;
    m_w->gPOG.dupOffXCm = 100;
    m_w->gPOG.dupOffYCm = 0;
    m_w->gPOG.dupOffZCm = 0;
    m_w->gPOG.dupOffAng = 0;
    // The whole structure is reset first and the repeat count set after it; the other way round
    // the reset would wipe the count.
    m_w->gPOX = tipoPOX();
    m_w->gPOX.nRipetiOffset = 1;
    m_w->m_statoSelezione = kNessuna;
    m_w->modoDisegno = true;
    m_w->scene()->setMode(kSelectObject);
    // With the identity transform one scene unit is one pixel, and the centre puts the small
    // drawings near the origin in sight, so that comparing the plan has something to compare.
    m_w->view()->resetTransform();
    m_w->view()->centerOn(QPointF(150, 50));
    // Last of all, so that nothing done while setting up counts as a step or as a change to the
    // document.
    m_w->undoStack->clear();
    m_w->setModificato(false);
}

// The selection and the undo stack go before the floors: commands and selection refer to elements
// of these floors, which are about to be removed.
void TestDuplicate::cleanup()
{
    m_w->scene()->clearSelection();
    m_w->m_list_currentSelection.clear();
    m_w->m_statoSelezione = kNessuna;
    m_w->undoStack->clear();
    removeTestFloor(m_w, m_floor);
    removeTestFloor(m_w, m_other);
    m_w->pnAtt = 0;
}

// Selects without the mouse and then brings the window's own record of the selection up to date,
// because the commands under test go by m_list_currentSelection and m_statoSelezione as well as by
// the scene.
void TestDuplicate::select(const QList<QGraphicsItem*>& items)
{
    m_w->scene()->clearSelection();
    m_w->selezionaTutto = true;
    for (QGraphicsItem* item : items) {
        // An item that is not selectable ignores setSelected, so the flag is given first. Items
        // that are not CTipiElementi must have it already.
        if (auto* e = dynamic_cast<CTipiElementi*>(item))
            e->setSelectableMovable();
        item->setSelected(true);
    }
    m_w->selezionaTutto = false;
    // Read once, after the last item is selected, so that the list and the state describe the
    // complete selection and not a part of it.
    m_w->m_list_currentSelection = m_w->scene()->listSelectedItem(true, false);
    m_w->m_statoSelezione = m_w->verificaSelezione(false, false);
}

void TestDuplicate::shiftKey(int key)
{
    // The key goes to the viewport, the widget that has the plan, so it takes the same way through
    // the view as a key pressed by the user.
    QTest::keyClick(m_w->view()->viewport(), Qt::Key(key), Qt::ShiftModifier);
}

// Lets pending paints finish before it compares, or the screen could still show the state before
// the step. An empty result means the plan matches; otherwise the text says what differs, and
// "step" names the moment.
QString TestDuplicate::planMismatch(const QString& step)
{
    settlePaint();
    return screenMismatch(m_w->view()->viewport(), QStringLiteral("duplicate"), step);
}

void TestDuplicate::shiftArrowMovesInPlace_data()
{
    QTest::addColumn<bool>("wall");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<int>("key");
    QTest::addColumn<QLineF>("after");
    // The arrow step is 10; scene y grows down the screen.
    QTest::newRow("Up, horizontal segment") << false << QLineF(0, 0, 100, 0) << int(Qt::Key_Up)
                                            << QLineF(0, -10, 100, -10);
    QTest::newRow("Down, horizontal segment") << false << QLineF(0, 0, 100, 0) << int(Qt::Key_Down)
                                              << QLineF(0, 10, 100, 10);
    QTest::newRow("Right, along the segment") << false << QLineF(0, 0, 100, 0) << int(Qt::Key_Right)
                                              << QLineF(10, 0, 110, 0);
    // For a vertical segment Right runs along the line, not to the right: both ends gain 10 in y,
    // from 0 and 100 to 10 and 110.
    QTest::newRow("Right, vertical segment goes down") << false << QLineF(0, 0, 0, 100) << int(Qt::Key_Right)
                                                       << QLineF(0, 10, 0, 110);
    QTest::newRow("Up, wall drawn left to right") << true << QLineF(0, 0, 200, 0) << int(Qt::Key_Up)
                                                  << QLineF(0, -10, 200, -10);
    // The same result as for the wall drawn left to right: the arrow goes by the screen and not by
    // the direction in which the axis was traced.
    QTest::newRow("Up, wall drawn right to left") << true << QLineF(200, 0, 0, 0) << int(Qt::Key_Up)
                                                  << QLineF(0, -10, 200, -10);
    QTest::newRow("Left, wall drawn right to left") << true << QLineF(200, 0, 0, 0) << int(Qt::Key_Left)
                                                    << QLineF(-10, 0, 190, 0);
}

void TestDuplicate::shiftArrowMovesInPlace()
{
    QFETCH(bool, wall);
    QFETCH(QLineF, line);
    QFETCH(int, key);
    QFETCH(QLineF, after);
    QGraphicsItem* item = nullptr;
    if (wall)
        item = addTestWall(m_floor, m_w, line);
    else
        item = new CTipoSegRec(line, m_floor, m_w);
    m_w->undoStack->clear();
    select({item});
    shiftKey(key);
    // The lines are read from the floor and not through "item", since the shift may leave another
    // element standing in its place. Exactly one line also shows that no copy was left beside the
    // original.
    QList<QLineF> lines;
    if (wall) {
        for (CTipoMurRec* w : live<CTipoMurRec>(m_floor))
            lines << w->getAxeScene();
    } else {
        for (CTipoSegRec* s : live<CTipoSegRec>(m_floor))
            lines << s->getLineaScene();
    }
    QCOMPARE(lines.size(), 1);
    QVERIFY2(sameLine(lines.first(), after), qPrintable(describe(lines.first())));
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Duplicazione parallelo"));
    QVERIFY(m_w->modificato());
    const QString mismatch = planMismatch("shifted");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // Still selected: a second key moves it on.
    QCOMPARE(m_w->m_list_currentSelection.size(), 1);
    m_w->undoStack->undo();
    // The floor holds elements of just one of the two kinds, so collecting both serves the wall
    // rows and the segment rows alike.
    lines.clear();
    for (CTipoMurRec* w : live<CTipoMurRec>(m_floor))
        lines << w->getAxeScene();
    for (CTipoSegRec* s : live<CTipoSegRec>(m_floor))
        lines << s->getLineaScene();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(sameLine(lines.first(), line), qPrintable(describe(lines.first())));
    const QString undone = planMismatch("undone");
    QVERIFY2(undone.isEmpty(), qPrintable(undone));
}

// A door selected alone slides along its wall with Right and Left and changes its sill height with
// Up and Down, 10 at a time. Selected with its wall it keeps both values and the wall carries it,
// so "along" and "height" are 0 in those rows.
void TestDuplicate::shiftArrowOnADoor_data()
{
    QTest::addColumn<bool>("withWall");
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("along");
    QTest::addColumn<double>("height");
    QTest::addColumn<QPointF>("wallMoved");
    QTest::newRow("door alone, Right") << false << int(Qt::Key_Right) << 10.0 << 0.0 << QPointF();
    QTest::newRow("door alone, Left") << false << int(Qt::Key_Left) << -10.0 << 0.0 << QPointF();
    QTest::newRow("door alone, Up") << false << int(Qt::Key_Up) << 0.0 << 10.0 << QPointF();
    QTest::newRow("door alone, Down") << false << int(Qt::Key_Down) << 0.0 << -10.0 << QPointF();
    QTest::newRow("door with its wall, Right") << true << int(Qt::Key_Right) << 0.0 << 0.0 << QPointF(10, 0);
    QTest::newRow("door with its wall, Up") << true << int(Qt::Key_Up) << 0.0 << 0.0 << QPointF(0, -10);
}

void TestDuplicate::shiftArrowOnADoor()
{
    QFETCH(bool, withWall);
    QFETCH(int, key);
    QFETCH(double, along);
    QFETCH(double, height);
    QFETCH(QPointF, wallMoved);
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(0, 0, 400, 0));
    CTipoAperturaRec* door = wall->addOpeningNew(100, 80, m_w->defaultOpening());
    wall->updateOpening();
    // Measured after updateOpening and compared as differences, so the test does not depend on how
    // the wall places an opening asked for at 100.
    const double dist = door->dist_abs_extr_1();
    const double sill = door->getDavSoglia();
    const QLineF axis = wall->getAxeScene();
    m_w->undoStack->clear();
    if (withWall)
        select({wall, door});
    else
        select({door});
    shiftKey(key);
    const QList<CTipoMurRec*> walls = live<CTipoMurRec>(m_floor);
    QCOMPARE(walls.size(), 1);
    // For a door alone wallMoved is the null point, so this same check says that the wall has not
    // moved.
    QVERIFY2(sameLine(walls.first()->getAxeScene(), axis.translated(wallMoved)),
             qPrintable(describe(walls.first()->getAxeScene())));
    // Taken from the wall now standing, not from the pointers made above: the shift may have put
    // another wall, with another door, in place of the first.
    QList<CTipoAperturaRec*> doors = live<CTipoAperturaRec>(walls.first());
    QCOMPARE(doors.size(), 1);
    QCOMPARE(doors.first()->dist_abs_extr_1(), dist + along);
    QCOMPARE(doors.first()->getDavSoglia(), sill + height);
    QCOMPARE(m_w->undoStack->count(), 1);
    const QString mismatch = planMismatch("door shifted");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    m_w->undoStack->undo();
    // After the undo the wall is looked up again for the same reason, and then its door.
    doors = live<CTipoAperturaRec>(live<CTipoMurRec>(m_floor).first());
    QCOMPARE(doors.size(), 1);
    QCOMPARE(doors.first()->dist_abs_extr_1(), dist);
    QCOMPARE(doors.first()->getDavSoglia(), sill);
}

void TestDuplicate::shiftArrowLeavesKindsWithoutAParallel_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("expand");
    // Four kinds by two commands give eight rows; a kind added to this list needs a branch in the
    // test that builds it.
    for (const char* kind : {"text", "mesh", "point", "light"}) {
        QTest::addRow("%s, Shift+Up", kind) << QString(kind) << false;
        QTest::addRow("%s, Espandi-Riduci", kind) << QString(kind) << true;
    }
}

// A kind with no parallel and no outline to grow stays as it was, with no
// step to undo, and the status bar says why.
void TestDuplicate::shiftArrowLeavesKindsWithoutAParallel()
{
    QFETCH(QString, kind);
    QFETCH(bool, expand);
    QGraphicsItem* item = nullptr;
    if (kind == QLatin1String("mesh")) {
        item = addTestMesh(m_floor, m_w, kGridMesh);
    } else if (kind == QLatin1String("text")) {
        auto* text = new CTipoTxtRec(m_floor, m_w);
        text->setPlainText(QStringLiteral("Nota"));
        text->setPos(30, 40);
        item = text;
    } else if (kind == QLatin1String("point")) {
        auto* point = new MyPuntoGraphicItem(0, quadrato, QPointF(60, 40), m_floor);
        point->setMyDocument(m_w);
        item = point;
    } else {
        auto* light = new CTipoLuceRec(kPointLight, m_floor);
        light->setMyDocument(m_w);
        light->setPos(60, 40);
        item = light;
    }
    m_w->undoStack->clear();
    select({item});
    // Selected once and let go before the record is taken, so that whatever selecting sets on the
    // element is already in the record and does not look like an effect of the command.
    m_w->scene()->clearSelection();
    const QByteArray before = floorRecord(m_floor);
    select({item});
    // Cleared after the selection is made, and the status bar with it, so that the mark and the
    // message read below belong to the command alone.
    m_w->setModificato(false);
    m_w->statusBar()->clearMessage();
    if (expand) {
        // The watch must exist before the action is triggered: the dialog is modal, and trigger
        // does not return until it has been answered.
        auto watch = std::make_unique<ModalWatch>(DialogEspandiRiduci::staticMetaObject, [](QDialog* d) {
            typeInto(child<QLineEdit>(*d, "lineEdit_espandi_riduci"), "20");
            clickOk(*d);
        });
        m_w->ui->actionEsapndi_Riduci->trigger();
        QCOMPARE(watch->shown(), 1);
    } else {
        shiftKey(Qt::Key_Up);
    }
    // Unselected again, to compare the floor in the same state in which it was recorded.
    m_w->scene()->clearSelection();
    QCOMPARE(floorRecord(m_floor), before);
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!m_w->modificato());
    QCOMPARE(m_w->statusBar()->currentMessage(),
             expand ? QStringLiteral("Gli elementi selezionati non si espandono né si riducono")
                    : QStringLiteral("Gli elementi selezionati non hanno una parallela"));
    const QString mismatch = planMismatch("unchanged");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestDuplicate::shiftArrowOnClosedPolygonsTellsOnce()
{
    // Imported outlines repeat their first vertex at the end; two others
    // have truly coincident consecutive vertices.
    const QPolygonF repeated({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    // The point (100, 0) stands twice in a row inside the outline. That side has no length, hence
    // no direction a parallel could follow. The repeat at the end of the other outline just closes
    // it.
    const QPolygonF coincident({{0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}});
    QList<QGraphicsItem*> items;
    // Polygons 0 to 2 close on their first vertex and lie at y 0; 3 and 4 have the coincident
    // vertices and lie at y 300. They stand 200 apart, so one grown by 10 does not reach the next.
    for (int i = 0; i < 5; ++i) {
        const bool refused = i >= 3;
        auto* p = new CTipoSolSpezRec((refused ? coincident : repeated).translated(200 * i, refused ? 300 : 0),
                                      m_floor);
        p->setMyDocument(m_w);
        p->aggiornaPos();
        items << p;
    }
    m_w->undoStack->clear();
    select(items);
    MessageRecord record;
    shiftKey(Qt::Key_Right);
    QCOMPARE(record.dialogs(), 0);
    // Two polygons are refused and the list holds a single text: the message is given once for the
    // keystroke, not once a polygon, and without a dialog.
    QCOMPARE(record.texts(), QStringList(QStringLiteral(
                                 "Alcuni vertici consecutivi sono coincidenti. Impossibile eseguire l'operazione.")));
    int moved = 0, kept = 0;
    for (CTipoSolSpezRec* p : live<CTipoSolSpezRec>(m_floor)) {
        const QPolygonF now = p->mapToScene(p->polygon());
        const QRectF box = now.boundingRect();
        // The row tells the two sorts apart. The refused ones keep their top at 300, while the
        // others, grown by 10, end at y 110, far above 250.
        if (box.top() >= 250) {
            ++kept;
            QCOMPARE(now.size(), coincident.size());
            QCOMPARE(box.size(), QSizeF(100, 100));
            continue;
        }
        ++moved;
        QCOMPARE(now.size(), repeated.size());
        QCOMPARE(now.last(), now.first());
        // Each side has moved out by 10, so 100 becomes 120 both ways. The outline must also have
        // kept its closing vertex.
        QCOMPARE(box.size(), QSizeF(120, 120));
    }
    QCOMPARE(moved, 3);
    QCOMPARE(kept, 2);
    QCOMPARE(m_w->undoStack->count(), 1);
    const QString mismatch = planMismatch("polygons shifted");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestDuplicate::shiftArrowUndoGivesTheJunctionsBack()
{
    // An L: the second wall starts where the first ends, joined.
    CTipoMurRec* a = addTestWall(m_floor, m_w, QLineF(0, 0, 200, 0), 10);
    CTipoMurRec* b = addTestWall(m_floor, m_w, QLineF(200, 0, 200, 200), 10);
    // Joins the second wall to the walls it meets, so the corner is in place before the outlines
    // are recorded. The recorded sides are those of joined walls.
    QList<QGraphicsItem*> near = CTipoMurRec::listaFusione(b);
    CTipoMurRec::fondiMuro(b, near, false, -1);
    m_w->undoStack->clear();
    const QList<QLineF> before = outlines(m_floor);
    CTipoMurRec* first = nullptr;
    // Found by its axis and not through "a", so the test holds even if the joining put another
    // wall in its place.
    for (CTipoMurRec* w : live<CTipoMurRec>(m_floor)) {
        if (sameLine(w->getAxeScene(), QLineF(0, 0, 200, 0)))
            first = w;
    }
    QVERIFY(first);
    Q_UNUSED(a);
    select({first});
    shiftKey(Qt::Key_Up);
    bool moved = false;
    bool standing = false;
    for (CTipoMurRec* w : live<CTipoMurRec>(m_floor)) {
        moved = moved || sameLine(w->getAxeScene(), QLineF(0, -10, 200, -10));
        // The neighbour must keep its axis: the shift may give it its end back, but must not drag
        // it along.
        standing = standing || sameLine(w->getAxeScene(), QLineF(200, 0, 200, 200));
    }
    QVERIFY(moved);
    QVERIFY(standing);
    QCOMPARE(m_w->undoStack->count(), 1);
    // The outlines have to differ here, or finding them equal after the undo would prove nothing.
    QVERIFY(!sameOutlines(outlines(m_floor), before));
    const QString mismatch = planMismatch("wall shifted");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    m_w->undoStack->undo();
    QVERIFY2(sameOutlines(outlines(m_floor), before), qPrintable(describe(outlines(m_floor)) + " against " + describe(before)));
    const QString undone = planMismatch("wall shift undone");
    QVERIFY2(undone.isEmpty(), qPrintable(undone));
}

void TestDuplicate::shiftArrowUndoneAndRedoneKeepsTheWalls()
{
    // Each selected wall overlaps the end of an unselected one, which the
    // wall's old place gives back and its new place meets again.
    for (int i = 0; i < 3; ++i) {
        // Three pairs 100 apart. In each, one wall runs from -126 to 24 and the other from 0 to
        // 150, so they overlap by 24. Moved by 10, the second starts at 10 and still overlaps the
        // first.
        const double y = 100.0 * i;
        addTestWall(m_floor, m_w, QLineF(-126, y, 24, y), 10);
        addTestWall(m_floor, m_w, QLineF(0, y, 150, y), 10);
    }
    m_w->undoStack->clear();
    const QList<QLineF> before = outlines(m_floor);
    // Selected with the arrow, as a user selects.
    m_w->modoDisegno = false;
    // Counts the live selected walls whose left end is at x. The smaller of the two x values is
    // taken, so the direction of the axis does not matter.
    const auto selectedAt = [this](double x) {
        int n = 0;
        for (QGraphicsItem* item : m_w->scene()->selectedItems()) {
            auto* w = qgraphicsitem_cast<CTipoMurRec*>(item);
            n += w && !w->deleted() && qAbs(std::min(w->getAxeScene().x1(), w->getAxeScene().x2()) - x) < 1e-6;
        }
        return n;
    };
    // The same keystroke again after an undo, a redo and an undo.
    for (int round = 0; round < 3; ++round) {
        // Chosen afresh in each round, because undo and redo may leave other wall objects standing
        // than those of the round before. A left end at 0 or beyond picks the second wall of each
        // pair.
        QList<QGraphicsItem*> chosen;
        for (CTipoMurRec* w : live<CTipoMurRec>(m_floor)) {
            if (std::min(w->getAxeScene().x1(), w->getAxeScene().x2()) >= 0)
                chosen << w;
        }
        QCOMPARE(chosen.size(), 3);
        select(chosen);
        shiftKey(Qt::Key_Right);
        QCOMPARE(live<CTipoMurRec>(m_floor).size(), 6);
        // The moved walls stay selected for the next keystroke.
        QCOMPARE(selectedAt(10), 3);
        // The moved walls are taken back, put again and taken back again. What a redo leaves out
        // of place would show in the outlines after the last undo, or pile up over the rounds.
        m_w->undoStack->undo();
        m_w->undoStack->redo();
        m_w->undoStack->undo();
        QVERIFY2(sameOutlines(outlines(m_floor), before),
                 qPrintable(QStringLiteral("round %1: ").arg(round) + describe(outlines(m_floor)) + " against "
                            + describe(before)));
    }
    const QString mismatch = planMismatch("walls shifted and undone");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestDuplicate::shiftArrowOnAWallRepaintsNearIt()
{
    // The wall's copy at its old place, which gives a wall that met it its
    // end back, goes out of the scene within the keystroke: it asks no
    // repaint of the whole scene, which a floor of many elements pays for.
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(0, 0, 200, 0), 10);
    addTestWall(m_floor, m_w, QLineF(200, 0, 200, 200), 10);
    // A wall far from the others stretches the floor, so that a repaint around the first wall
    // cannot cover the whole scene by chance.
    addTestWall(m_floor, m_w, QLineF(3000, 3000, 3200, 3000), 10);
    m_w->undoStack->clear();
    select({wall});
    // The paints owed to building and selecting are finished before the spy starts, or their areas
    // would be laid to the keystroke.
    settlePaint();
    QSignalSpy changed(m_w->scene(), &QGraphicsScene::changed);
    shiftKey(Qt::Key_Up);
    // This has to come before the spy is read: a scene sends "changed" from the event loop and not
    // during the keystroke, and planMismatch lets the pending work run.
    const QString mismatch = planMismatch("wall shifted beside others");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // With no signal at all the loop below would check nothing and pass.
    QVERIFY(!changed.isEmpty());
    const QRectF whole = m_w->scene()->sceneRect();
    for (const QList<QVariant>& emitted : qAsConst(changed)) {
        for (const QRectF& r : emitted.at(0).value<QList<QRectF>>())
            QVERIFY2(!r.contains(whole), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                         .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    }
    QCOMPARE(m_w->undoStack->count(), 1);
}

void TestDuplicate::expandAnObjectAlongX()
{
    auto* s1 = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    auto* s2 = new CTipoSegRec(QLineF(0, 50, 100, 50), m_floor, m_w);
    CTipoObjRec* object = CTipoObjRec::createObjFromList(m_w, {s1, s2}, m_floor, true);
    QVERIFY(object);
    object->setMyDocument(m_w);
    m_w->undoStack->clear();
    select({object});
    QCOMPARE(m_w->m_statoSelezione, kOggetto);
    const QRectF box = object->sceneBoundingRect();
    // Starts false, so the check that the field was visible fails if the dialog never came up.
    bool yShown = false;
    auto watch = std::make_unique<ModalWatch>(DialogEspandiRiduci::staticMetaObject, [&](QDialog* d) {
        yShown = child<QLineEdit>(*d, "lineEdit_espandi_riduci_valY")->isVisible();
        typeInto(child<QLineEdit>(*d, "lineEdit_espandi_riduci"), "20");
        // With a Y value of 0 the height must stay as it was, while X grows by its own value.
        typeInto(child<QLineEdit>(*d, "lineEdit_espandi_riduci_valY"), "0");
        clickOk(*d);
    });
    QVERIFY(m_w->ui->actionEsapndi_Riduci->isEnabled());
    m_w->ui->actionEsapndi_Riduci->trigger();
    QCOMPARE(watch->shown(), 1);
    QVERIFY(yShown);
    const QRectF grown = object->sceneBoundingRect();
    // For an object the value is the growth of the whole width: 20 typed makes the box 20 wider,
    // not 20 at each side.
    QVERIFY2(std::fabs(grown.width() - box.width() - 20) < 0.01, qPrintable(QString::number(grown.width())));
    QVERIFY2(std::fabs(grown.height() - box.height()) < 0.01, qPrintable(QString::number(grown.height())));
    // The value typed is kept in the window's settings as well as used.
    QCOMPARE(m_w->gPOF.valEspRidGen, 20.0);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Espandi-Riduci"));
    const QString mismatch = planMismatch("object expanded");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestDuplicate::expandOutOfObjectModeAsksOneValue()
{
    auto* ellipse = new CTipoEllisseRec(-20, -20, 40, 60, m_floor);
    ellipse->setMyDocument(m_w);
    m_w->undoStack->clear();
    select({ellipse});
    const QRectF box = ellipse->getBox();
    // Starts true, the value that fails, so the test cannot pass unless the dialog was opened and
    // really hid the field and its label.
    bool yShown = true;
    auto watch = std::make_unique<ModalWatch>(DialogEspandiRiduci::staticMetaObject, [&](QDialog* d) {
        yShown = child<QLineEdit>(*d, "lineEdit_espandi_riduci_valY")->isVisible()
                 || child<QLabel>(*d, "label_asseY")->isVisible();
        typeInto(child<QLineEdit>(*d, "lineEdit_espandi_riduci"), "10");
        clickOk(*d);
    });
    m_w->ui->actionEsapndi_Riduci->trigger();
    QCOMPARE(watch->shown(), 1);
    QVERIFY(!yShown);
    // Semi-axes grown by the one value each way.
    const QRectF grown = ellipse->getBox();
    // Here the value goes to each semi-axis, so 10 typed adds 20 to the box both ways: 40 by 60
    // becomes 60 by 80.
    QVERIFY2(std::fabs(grown.width() - box.width() - 20) < 0.01, qPrintable(QString::number(grown.width())));
    QVERIFY2(std::fabs(grown.height() - box.height() - 20) < 0.01, qPrintable(QString::number(grown.height())));
}

void TestDuplicate::shrinkAPolygonUndoesExactly()
{
    auto* polygon = new CTipoSolSpezRec(
        QPolygonF({QPointF(0, 0), QPointF(200, 0), QPointF(230, 90), QPointF(40, 130), QPointF(0, 0)}), m_floor);
    polygon->setMyDocument(m_w);
    // One height for each vertex, the repeated closing one included: five points, five values.
    polygon->mz = QVector<qreal>(5, 0);
    polygon->aggiornaPos();
    m_w->undoStack->clear();
    select({polygon});
    const QPolygonF before = polygon->mapToScene(polygon->polygon());
    auto watch = std::make_unique<ModalWatch>(DialogEspandiRiduci::staticMetaObject, [](QDialog* d) {
        typeInto(child<QLineEdit>(*d, "lineEdit_espandi_riduci"), "-15");
        clickOk(*d);
    });
    m_w->ui->actionEsapndi_Riduci->trigger();
    QCOMPARE(watch->shown(), 1);
    QCOMPARE(m_w->undoStack->count(), 1);
    const QList<CTipoSolSpezRec*> shrunk = live<CTipoSolSpezRec>(m_floor);
    QCOMPARE(shrunk.size(), 1);
    // Makes sure the shrink did change the outline, so that finding the old one after the undo
    // means something.
    QVERIFY(shrunk.first()->mapToScene(shrunk.first()->polygon()) != before);
    m_w->undoStack->undo();
    const QList<CTipoSolSpezRec*> back = live<CTipoSolSpezRec>(m_floor);
    QCOMPARE(back.size(), 1);
    // The vertices are compared as they stand, count and order included, not just the area
    // covered.
    QCOMPARE(back.first()->mapToScene(back.first()->polygon()), before);
    const QString mismatch = planMismatch("shrink undone");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

namespace {

// Signed area by the sum of cross products, the last vertex taken with the first. The sign depends
// on which way round the outline runs, so callers take the absolute value. A closing vertex equal
// to the first adds nothing.
double shoelace(const QPolygonF& p)
{
    double twice = 0;
    for (int i = 0; i < p.size(); ++i) {
        const QPointF a = p.at(i);
        const QPointF b = p.at((i + 1) % p.size());
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

// No two edges of the outline cross or touch, but neighbours at their
// shared vertex.
bool simple(const QPolygonF& p)
{
    const int n = p.size();
    for (int i = 0; i < n; ++i) {
        const QLineF a(p.at(i), p.at((i + 1) % n));
        // Starts two edges on, because the next edge shares a vertex with this one and would count
        // as touching it.
        for (int j = i + 2; j < n; ++j) {
            // The first and the last edge are neighbours too: they meet at vertex 0.
            if (i == 0 && j == n - 1)
                continue;
            QPointF x;
            if (a.intersects(QLineF(p.at(j), p.at((j + 1) % n)), &x) == QLineF::BoundedIntersection)
                return false;
        }
    }
    return true;
}

} // namespace

// A U whose base, 40 wide, is narrower than twice the shrink comes apart:
// each arm is a slab of its own, in one step, and undo gives the U back.
void TestDuplicate::shrinkPastANeckGivesItsPieces()
{
    // The arms are 80 wide and 150 high, joined by a base from y 110 to 150. Moved in by 30 from
    // both sides, the base has nothing left of its 40, while each arm keeps 80 - 60 = 20.
    const QPolygonF u({QPointF(0, 0), QPointF(80, 0), QPointF(80, 110), QPointF(120, 110), QPointF(120, 0),
                       QPointF(200, 0), QPointF(200, 150), QPointF(0, 150)});
    auto* polygon = new CTipoSolSpezRec(u, m_floor);
    polygon->setMyDocument(m_w);
    polygon->mz = QVector<qreal>(u.size(), 0);
    polygon->aggiornaPos();
    polygon->addHandles();
    m_w->undoStack->clear();
    select({polygon});
    auto watch = std::make_unique<ModalWatch>(DialogEspandiRiduci::staticMetaObject, [](QDialog* d) {
        typeInto(child<QLineEdit>(*d, "lineEdit_espandi_riduci"), "-30");
        clickOk(*d);
    });
    m_w->ui->actionEsapndi_Riduci->trigger();
    QCOMPARE(watch->shown(), 1);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Espandi-Riduci"));
    // Each arm 30 in from every side it has: x 30 to 50 or 150 to 170,
    // y 30 to 120.
    const QList<CTipoSolSpezRec*> pieces = live<CTipoSolSpezRec>(m_floor);
    QCOMPARE(pieces.size(), 2);
    QList<QRectF> boxes;
    for (CTipoSolSpezRec* piece : pieces) {
        const QVector<QPolygonF> contours = piece->getListPolygon(false);
        // One contour for each piece: an arm is an element by itself, not a second outline inside
        // a common one.
        QCOMPARE(contours.size(), 1);
        const QPolygonF outline = piece->mapToScene(contours.first());
        QVERIFY(simple(outline));
        // 20 by 90 is 1800, whichever way round the outline runs.
        QVERIFY2(std::fabs(std::fabs(shoelace(outline)) - 1800) < 0.01, qPrintable(QString::number(shoelace(outline))));
        QVERIFY(piece->isSelected());
        boxes << outline.boundingRect();
    }
    // Ordered from left to right, since the order in which the pieces were made is not under test.
    std::sort(boxes.begin(), boxes.end(), [](QRectF a, QRectF b) { return a.x() < b.x(); });
    QCOMPARE(boxes, (QList<QRectF>{QRectF(30, 30, 20, 90), QRectF(150, 30, 20, 90)}));
    const QString mismatch = planMismatch("shrunk into pieces");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    m_w->undoStack->undo();
    const QList<CTipoSolSpezRec*> back = live<CTipoSolSpezRec>(m_floor);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.first()->mapToScene(back.first()->polygon()), u);
    QCOMPARE(planMismatch("pieces undone"), QString());
    m_w->undoStack->redo();
    // After redo both pieces must be live again and the U must not be, which the count of two
    // shows.
    QCOMPARE(live<CTipoSolSpezRec>(m_floor).size(), 2);
}

void TestDuplicate::shrinkUntilNothingIsLeft_data()
{
    QTest::addColumn<QPolygonF>("outline");
    QTest::addColumn<QString>("amount");
    // Moved in by 30 from both long sides, the 60 high rectangle closes to a line without area; by
    // 50 its sides would have passed each other.
    const QPolygonF rectangle({QPointF(0, 0), QPointF(100, 0), QPointF(100, 60), QPointF(0, 60)});
    // The largest circle inside this triangle has a radius of about 32.1, twice the area, 10800,
    // over the perimeter, 336.3. An inward move of more than that leaves nothing.
    const QPolygonF triangle({QPointF(0, 0), QPointF(120, 0), QPointF(60, 90)});
    QTest::newRow("rectangle, to a line") << rectangle << "-30";
    QTest::newRow("closed on its first vertex")
        << QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 60), QPointF(0, 60), QPointF(0, 0)}) << "-30";
    QTest::newRow("rectangle, past it") << rectangle << "-50";
    QTest::newRow("triangle, to a point") << triangle << "-40";
    QTest::newRow("triangle, past it") << triangle << "-100";
}

// A slab shrunk until nothing of it is left stays as it was, the user is
// told why, and no step is left to undo.
void TestDuplicate::shrinkUntilNothingIsLeft()
{
    QFETCH(QPolygonF, outline);
    QFETCH(QString, amount);
    auto* slab = new CTipoSolSpezRec(outline, m_floor);
    slab->setMyDocument(m_w);
    slab->setTipo3D(solaio);
    slab->mz = QVector<qreal>(outline.size(), 0);
    slab->aggiornaPos();
    m_w->undoStack->clear();
    select({slab});
    const QPolygonF before = slab->mapToScene(slab->polygon());
    // Records the messages from before the command on, so that the text list further down holds
    // exactly what this shrink told the user.
    MessageRecord record;
    auto watch = std::make_unique<ModalWatch>(DialogEspandiRiduci::staticMetaObject, [&amount](QDialog* d) {
        typeInto(child<QLineEdit>(*d, "lineEdit_espandi_riduci"), amount);
        clickOk(*d);
    });
    m_w->ui->actionEsapndi_Riduci->trigger();
    QCOMPARE(watch->shown(), 1);
    const QList<CTipoSolSpezRec*> left = live<CTipoSolSpezRec>(m_floor);
    QCOMPARE(left.size(), 1);
    // The slab keeps its outline to the vertex, and the empty undo stack shows that no step was
    // recorded for a change that did not happen.
    QCOMPARE(left.first()->mapToScene(left.first()->polygon()), before);
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(record.texts(), QStringList(QStringLiteral(
                                 "Ridotto di tanto, il poligono non avrebbe più superficie: resta com'era.")));
    QCOMPARE(planMismatch("nothing left"), QString());
}

// The same U moved inwards by Shift+Down past its neck: its arms, each a
// slab of its own, in one step that undo takes back.
void TestDuplicate::parallelPastANeckGivesItsPieces()
{
    const QPolygonF u({QPointF(0, 0), QPointF(80, 0), QPointF(80, 110), QPointF(120, 110), QPointF(120, 0),
                       QPointF(200, 0), QPointF(200, 150), QPointF(0, 150)});
    auto* polygon = new CTipoSolSpezRec(u, m_floor);
    polygon->setMyDocument(m_w);
    polygon->setTipo3D(solaio);
    polygon->mz = QVector<qreal>(u.size(), 0);
    polygon->aggiornaPos();
    // Takes the arrow step past half the base's 40, so that one keystroke is enough to cut the U.
    // init sets it back to 10 for the next test.
    m_w->gPOF.passoFreccia = 30;
    m_w->undoStack->clear();
    select({polygon});
    shiftKey(Qt::Key_Down);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Duplicazione parallelo"));
    const QList<CTipoSolSpezRec*> pieces = live<CTipoSolSpezRec>(m_floor);
    QCOMPARE(pieces.size(), 2);
    for (CTipoSolSpezRec* piece : pieces) {
        const QVector<QPolygonF> contours = piece->getListPolygon(false);
        QCOMPARE(contours.size(), 1);
        const QPolygonF outline = piece->mapToScene(contours.first());
        // The same pieces as those of the shrink by 30: each arm 20 by 90, 1800 in area.
        QVERIFY2(std::fabs(std::fabs(shoelace(outline)) - 1800) < 0.01, qPrintable(QString::number(shoelace(outline))));
        // Each piece must take over the kind set on the U before the shift.
        QCOMPARE(int(piece->tipo3D()), int(solaio));
        QVERIFY(piece->isSelected());
    }
    QCOMPARE(planMismatch("parallel into pieces"), QString());
    m_w->undoStack->undo();
    const QList<CTipoSolSpezRec*> back = live<CTipoSolSpezRec>(m_floor);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.first()->mapToScene(back.first()->polygon()), u);
    QCOMPARE(planMismatch("parallel pieces undone"), QString());
}

void TestDuplicate::lengthenedWallMeetsItsNeighbour()
{
    // Lengthened by 40, half at each end, the first wall reaches the start
    // of the second: an L whose outer corner is (230, -10).
    CTipoMurRec* a = addTestWall(m_floor, m_w, QLineF(20, 0, 200, 0), 10);
    addTestWall(m_floor, m_w, QLineF(220, 0, 220, 200), 10);
    m_w->undoStack->clear();
    const QList<QLineF> before = outlines(m_floor);
    select({a});
    auto watch = std::make_unique<ModalWatch>(DialogEspandiRiduci::staticMetaObject, [](QDialog* d) {
        typeInto(child<QLineEdit>(*d, "lineEdit_espandi_riduci"), "40");
        clickOk(*d);
    });
    m_w->ui->actionEsapndi_Riduci->trigger();
    QCOMPARE(watch->shown(), 1);
    QCOMPARE(m_w->undoStack->count(), 1);
    bool corner = false;
    bool lengthened = false;
    for (CTipoMurRec* w : live<CTipoMurRec>(m_floor)) {
        // 180 long from 20 to 200; 40 more, half at each end, makes it run from 0 to 220, where
        // the second wall's axis starts.
        lengthened = lengthened || sameLine(w->getAxeScene(), QLineF(0, 0, 220, 0));
        for (const QLineF& side : sides(w)) {
            // The corner counts as met when any end of any side of either wall falls on it. The
            // point is 10 outside both axes, where the outer faces cross once the walls are
            // joined.
            for (QPointF p : {side.p1(), side.p2()})
                corner = corner || QLineF(p, QPointF(230, -10)).length() < 0.01;
        }
    }
    QVERIFY(lengthened);
    QVERIFY2(corner, "the walls did not meet");
    const QString mismatch = planMismatch("wall lengthened");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    m_w->undoStack->undo();
    QVERIFY(sameOutlines(outlines(m_floor), before));
}

void TestDuplicate::duplicateThreeTimes()
{
    auto* seg = new CTipoSegRec(QLineF(0, 0, 50, 0), m_floor, m_w);
    m_w->undoStack->clear();
    // Three repeats with the offset of 100 from init: each copy goes 100 beyond the one before, at
    // 100, 200 and 300.
    m_w->gPOX.nRipetiOffset = 3;
    select({seg});
    QVERIFY(m_w->ui->actionDuplica->isEnabled());
    m_w->ui->actionDuplica->trigger();
    QList<double> starts;
    QList<double> selected;
    for (CTipoSegRec* s : live<CTipoSegRec>(m_floor)) {
        starts << s->getLineaScene().x1();
        if (s->isSelected())
            selected << s->getLineaScene().x1();
        QCOMPARE(s->getLineaScene().y1(), 0.0);
    }
    std::sort(starts.begin(), starts.end());
    QCOMPARE(starts, (QList<double>{0, 100, 200, 300}));
    // The last copy is the one left selected; the original and the copies between are let go.
    QCOMPARE(selected, QList<double>{300});
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Duplica"));
    QVERIFY(m_w->modificato());
    const QString mismatch = planMismatch("duplicated");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    m_w->undoStack->undo();
    // The three copies are one step, so one undo takes them all away.
    QCOMPARE(live<CTipoSegRec>(m_floor).size(), 1);
}

void TestDuplicate::duplicateOpeningsAlone()
{
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(0, 0, 800, 0));
    CTipoAperturaRec* door = wall->addOpeningNew(100, 80, m_w->defaultOpening());
    CTipoAperturaRec* window = wall->addOpeningNew(300, 120, m_w->defaultOpening());
    wall->updateOpening();
    const double d1 = door->dist_abs_extr_1();
    const double d2 = window->dist_abs_extr_1();
    const double w1 = door->larghezza();
    const double w2 = window->larghezza();
    // With no offset along x, an opening's copy is placed by widths instead, clear of the opening
    // it comes from.
    m_w->gPOG.dupOffXCm = 0;
    m_w->undoStack->clear();
    select({door, window});
    m_w->ui->actionDuplica->trigger();
    QList<double> at;
    for (CTipoAperturaRec* o : live<CTipoAperturaRec>(wall))
        at << o->dist_abs_extr_1();
    std::sort(at.begin(), at.end());
    // One after the other in the order the pass takes them: the first by
    // its own width, the second by both.
    QList<double> doorFirst{d1, d2, d1 + w1, d2 + w1 + w2};
    // With openings at 100 and 300, 80 and 120 wide, taking the door first puts the copies at 180
    // and 300 + 80 + 120 = 500. Taking the window first puts them at 420 and 100 + 120 + 80 = 300.
    // The shift adds up from one opening to the next, so the order shows in the result.
    QList<double> windowFirst{d1, d2, d2 + w2, d1 + w2 + w1};
    std::sort(doorFirst.begin(), doorFirst.end());
    std::sort(windowFirst.begin(), windowFirst.end());
    // Either order is right: it follows from how the selection is gone through, which the test
    // does not fix.
    QVERIFY2(at == doorFirst || at == windowFirst,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(at.value(0)).arg(at.value(1)).arg(at.value(2)).arg(at.value(3))));
    QCOMPARE(m_w->undoStack->count(), 1);
    const QString mismatch = planMismatch("openings duplicated");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// "Duplica" switches the window's repainting off while it works: switched
// back on, the window repaints whole, and that one paint of the plan shows
// the copies (a second one after it repainted a large floor twice).
void TestDuplicate::duplicateRepaintsThePlanOnce()
{
    QList<QGraphicsItem*> lines;
    for (int i = 0; i < 20; ++i)
        lines << new CTipoSegRec(QLineF(0, 10 * i, 50, 10 * i + 5), m_floor, m_w);
    m_w->undoStack->clear();
    select(lines);
    // The paint that selecting the lines asks for is done before the recorder starts, so it is not
    // counted with the command's.
    settlePaint();
    RepaintRecorder paints(m_w->view()->viewport());
    m_w->ui->actionDuplica->trigger();
    settlePaint();
    QCOMPARE(live<CTipoSegRec>(m_floor).size(), 40);
    QCOMPARE(paints.count(), 1);
    const QString mismatch = planMismatch("duplicated, one paint");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestDuplicate::elaborateMovesOnceByTheRepeats()
{
    auto* seg = new CTipoSegRec(QLineF(0, 0, 50, 0), m_floor, m_w);
    CTipoMurRec* a = addTestWall(m_floor, m_w, QLineF(0, 100, 150, 100), 10);
    // The moved wall's end lands on this one's start.
    addTestWall(m_floor, m_w, QLineF(250, 100, 250, 300), 10);
    // An offset of 50 taken twice moves by 100 in one go: the segment to 100, the wall from 0-150
    // to 100-250, where its end meets the start of the wall at x 250.
    m_w->gPOG.dupOffXCm = 50;
    m_w->gPOX.nRipetiOffset = 2;
    m_w->undoStack->clear();
    select({seg, a});
    m_w->ui->actionElabora->trigger();
    const QList<CTipoSegRec*> segs = live<CTipoSegRec>(m_floor);
    // One segment, not two: "Elabora" puts the result in the original's place.
    QCOMPARE(segs.size(), 1);
    QVERIFY(sameLine(segs.first()->getLineaScene(), QLineF(100, 0, 150, 0)));
    bool moved = false;
    bool corner = false;
    for (CTipoMurRec* w : live<CTipoMurRec>(m_floor)) {
        moved = moved || sameLine(w->getAxeScene(), QLineF(100, 100, 250, 100));
        for (const QLineF& side : sides(w)) {
            // The outer corner is 10 beyond both axes, at (250 + 10, 100 - 10). An outline that
            // reaches it shows that the moved wall was joined on arrival and not just set down.
            for (QPointF p : {side.p1(), side.p2()})
                corner = corner || QLineF(p, QPointF(260, 90)).length() < 0.01;
        }
    }
    QVERIFY(moved);
    QVERIFY2(corner, "the moved wall did not meet its neighbour");
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Elabora"));
    QVERIFY(m_w->modificato());
    const QString mismatch = planMismatch("elaborated");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    m_w->undoStack->undo();
    QVERIFY(sameLine(live<CTipoSegRec>(m_floor).first()->getLineaScene(), QLineF(0, 0, 50, 0)));
    QCOMPARE(live<CTipoMurRec>(m_floor).size(), 2);
}

void TestDuplicate::elaborateWithTheOffsetsOff()
{
    auto* seg = new CTipoSegRec(QLineF(0, 0, 50, 0), m_floor, m_w);
    m_w->gPOG.offsetAttivo = false;
    m_w->undoStack->clear();
    select({seg});
    MessageRecord record;
    m_w->statusBar()->clearMessage();
    m_w->ui->actionElabora->trigger();
    QVERIFY(record.texts().isEmpty());
    // The status bar tells why nothing moved.
    QCOMPARE(m_w->statusBar()->currentMessage(),
             QStringLiteral("Nessun offset attivo: attiva Offset Coordinate o Offset Parallelo"));
    QCOMPARE(m_w->undoStack->count(), 0);
    // The very same segment, compared by pointer: nothing was replaced by an equal copy.
    QCOMPARE(live<CTipoSegRec>(m_floor), QList<CTipoSegRec*>{seg});
    QVERIFY(sameLine(seg->getLineaScene(), QLineF(0, 0, 50, 0)));
}

void TestDuplicate::duplicateWithTheOffsetsOff()
{
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(0, 0, 300, 0));
    m_w->gPOG.offsetAttivo = false;
    m_w->undoStack->clear();
    m_w->setModificato(false);
    select({wall});
    // The name of the command follows the selection; with one wall selected it names the wall.
    QCOMPARE(m_w->ui->actionDuplica->text(), QStringLiteral("Duplica muro"));
    MessageRecord record;
    m_w->statusBar()->clearMessage();
    clickInMenu(m_w->ui->actionDuplica);
    // A copy on its original would be unseen: none is made, and the user told why.
    QCOMPARE(m_w->statusBar()->currentMessage(),
             QStringLiteral("Nessun offset attivo: le copie cadrebbero sugli originali. "
                            "Attiva Offset Coordinate o Offset Parallelo"));
    QVERIFY(record.texts().isEmpty());
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!m_w->modificato());
    QCOMPARE(live<CTipoMurRec>(m_floor), QList<CTipoMurRec*>{wall});

    // Raised by the Z offset the copy stands apart: it is made.
    m_w->gPOG.dupOffZCm = 300;
    clickInMenu(m_w->ui->actionDuplica);
    QCOMPARE(live<CTipoMurRec>(m_floor).size(), 2);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Duplica"));
}

// A room's wall copied twice by "Offset Parallelo" stands free of the walls
// its original meets: every copy's ends are drawn, selected or not.
void TestDuplicate::parallelCopyOfAJoinedWallHasItsEnds()
{
    // The room is drawn with the wall tool and the mouse, so its corners are joined by the same
    // code as a user's.
    QTest::mouseClick(m_w->findChild<QToolButton*>(QStringLiteral("toolButton_Muri")), Qt::LeftButton);
    const QList<QPointF> corners{QPointF(0, 0), QPointF(300, 0), QPointF(300, 200), QPointF(0, 200)};
    // The index wraps round, so the fourth drag goes from the last corner back to the first and
    // closes the room.
    for (int i = 0; i < corners.size(); ++i)
        viewDragPath(m_w, {corners.at(i), corners.at((i + 1) % corners.size())});
    QTest::mouseClick(m_w->findChild<QToolButton*>(QStringLiteral("toolButton_Freccia")), Qt::LeftButton);
    // The wall along the top side, whichever side of it the tool traced.
    CTipoMurRec* top = nullptr;
    // Horizontal and within 30 of y 0: that leaves out the two upright walls and the one along y
    // 200.
    for (CTipoMurRec* w : live<CTipoMurRec>(m_floor)) {
        const QLineF axis = w->getAxeScene();
        if (std::fabs(axis.dy()) < 1e-6 && std::fabs(axis.y1()) < 30)
            top = w;
    }
    QCOMPARE(live<CTipoMurRec>(m_floor).size(), 4);
    QVERIFY(top);
    // Read from the wall itself, as the axis may lie beside the points dragged; the distances
    // below are taken from here.
    const double y = top->getAxeScene().y1();
    // Met by its neighbours, the original shows no ends of its own.
    QVERIFY(!top->getVis_Left() || !top->getVis_Right());
    m_w->gPOF.elaboraParallelo = true;
    m_w->gPOF.dupOffParalleloCm = 100;
    // Two passes of 100: the second copy lands 200 away, and both must be looked at, as just the
    // last one stays selected.
    m_w->gPOX.nRipetiOffset = 2;
    m_w->undoStack->clear();
    select({top});
    clickInMenu(m_w->ui->actionDuplica);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Duplica"));
    // Two copies, 100 and 200 away; the first pass's is left unselected.
    m_w->scene()->clearSelection();
    QList<double> away;
    for (CTipoMurRec* w : live<CTipoMurRec>(m_floor)) {
        // The copies go outwards, above the room.
        const double d = y - w->getAxeScene().y1();
        // Skips the upright walls, the original, whose distance is 0, and the opposite wall, whose
        // distance is negative because it lies further down.
        if (std::fabs(w->getAxeScene().dy()) > 1e-6 || d < 50)
            continue;
        away << std::round(d);
        QVERIFY2(w->getVis_Left() && w->getVis_Right(), qPrintable(QStringLiteral("copy %1 away").arg(d)));
    }
    std::sort(away.begin(), away.end());
    QCOMPARE(away, (QList<double>{100, 200}));
    const QString mismatch = planMismatch("parallel copy unselected");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestDuplicate::offsetAngleTurnsCounterClockwise_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("duplicate") << QStringLiteral("actionDuplica");
    QTest::newRow("elaborate") << QStringLiteral("actionElabora");
}

// A positive offset angle turns counter-clockwise on screen, as the rotate
// dialog's angle and the coordinate panel's y do: a quarter turn about the
// origin takes a line along x up the screen, to minus the scene's y.
void TestDuplicate::offsetAngleTurnsCounterClockwise()
{
    QFETCH(QString, action);
    auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    // Without a shift the turn is the whole effect, so the expected line is a plain quarter turn:
    // the end at (100, 0) goes to (0, -100).
    m_w->gPOG.dupOffXCm = 0;
    m_w->gPOG.dupOffAng = 90;
    m_w->undoStack->clear();
    select({seg});
    clickInMenu(m_w->findChild<QAction*>(action));
    bool up = false;
    // One match is enough, because "Duplica" leaves the original line beside the turned one while
    // "Elabora" does not.
    for (CTipoSegRec* s : live<CTipoSegRec>(m_floor))
        up = up || sameLine(s->getLineaScene(), QLineF(0, 0, 0, -100));
    QVERIFY(up);
    const QString mismatch = planMismatch("turned");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The dialog proposes the floor that is not active, so "preselected" is the other index in both
// rows.
void TestDuplicate::destinationRows_data()
{
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("preselected");
    QTest::newRow("first active") << 0 << 1;
    QTest::newRow("last active") << 1 << 0;
}

void TestDuplicate::destinationRows()
{
    QFETCH(int, active);
    QFETCH(int, preselected);
    auto* seg = new CTipoSegRec(QLineF(0, 0, 50, 0), m_floor, m_w);
    m_w->pnAtt = active;
    select({seg});
    QStringList rows;
    // -2 is a value currentRow does not give, as it returns -1 for no row, so a dialog that was
    // not read cannot look like one without a current row.
    int current = -2;
    QString title;
    QString from;
    auto watch = std::make_unique<ModalWatch>(DialogDuplicaElementi::staticMetaObject, [&](QDialog* d) {
        // The dialog's contents are copied out here, while it is open; the checks come after it
        // has closed. It is then rejected, so the test must leave the active floor and the undo
        // stack alone.
        auto* list = child<QListWidget>(*d, "listWidget_piani");
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        current = list->currentRow();
        title = child<QLabel>(*d, "label_title")->text();
        from = child<QLabel>(*d, "label_origine")->text();
        d->reject();
    });
    QVERIFY(m_w->ui->actionDuplica_su_altro_piano->isEnabled());
    m_w->ui->actionDuplica_su_altro_piano->trigger();
    QCOMPARE(watch->shown(), 1);
    // The number in front is the floor's place in the list and the one in brackets its height. The
    // rows are the same for both data rows, whichever floor is active.
    QCOMPARE(rows, (QStringList{"1 * Terra (0.0)", "2 - Primo (300.0)"}));
    QCOMPARE(current, preselected);
    QCOMPARE(title, QStringLiteral("Duplicazione elementi"));
    QCOMPARE(from, active == 0 ? QStringLiteral("Terra") : QStringLiteral("Primo"));
    QCOMPARE(m_w->pnAtt, active);
    QCOMPARE(m_w->undoStack->count(), 0);
}

// Three ways to end with nothing done, for both commands. Cancelling, or accepting with no row
// chosen, stays silent; accepting with nothing selected brings the alert.
void TestDuplicate::destinationCancelOrNothingSelected_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("selection");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("noRow");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    const QStringList alert{"Attenzione! Non ci sono elementi selezionati!"};
    QTest::newRow("duplicate, cancel") << "actionDuplica_su_altro_piano" << true << true << false << none;
    QTest::newRow("elaborate, cancel") << "actionElabora_su_altro_piano" << true << true << false << none;
    QTest::newRow("duplicate, no row") << "actionDuplica_su_altro_piano" << true << false << true << none;
    QTest::newRow("elaborate, no row") << "actionElabora_su_altro_piano" << true << false << true << none;
    QTest::newRow("duplicate, nothing selected") << "actionDuplica_su_altro_piano" << false << false << false
                                                 << alert;
    QTest::newRow("elaborate, nothing selected") << "actionElabora_su_altro_piano" << false << false << false
                                                 << alert;
}

void TestDuplicate::destinationCancelOrNothingSelected()
{
    QFETCH(QString, action);
    QFETCH(bool, selection);
    QFETCH(bool, cancel);
    QFETCH(bool, noRow);
    QFETCH(QStringList, messages);
    auto* seg = new CTipoSegRec(QLineF(0, 0, 50, 0), m_floor, m_w);
    if (selection)
        select({seg});
    QStringList shown;
    auto watch = std::make_unique<ModalWatch>(DialogDuplicaElementi::staticMetaObject, [&](QDialog* d) {
        auto* list = child<QListWidget>(*d, "listWidget_piani");
        if (cancel) {
            // Clicked as a button and not closed by reject, so the dialog's own wiring of Cancel
            // is tried too.
            clickWidget(child<QDialogButtonBox>(*d, "buttonBox")->button(QDialogButtonBox::Cancel));
            return;
        }
        if (noRow)
            list->setCurrentRow(-1);
        // The message comes after the dialog has closed.
        clickOk(*d);
    });
    auto* a = m_w->findChild<QAction*>(action);
    // The hook stands in for the message box and keeps the texts. The hook it replaces is returned
    // and has to be put back.
    auto hook = MessageHook::setShow([&](const MessageHook::Message& m) { shown << m.text; });
    if (selection) {
        QVERIFY(a->isEnabled());
        a->trigger();
    } else {
        // The menu offers the command with a selection only; its slot
        // still guards itself.
        QVERIFY(QMetaObject::invokeMethod(m_w, ("on_" + action + "_triggered").toLatin1().constData()));
    }
    // Put back before the comparisons: a failing QCOMPARE leaves the function at once, and the
    // hook refers to "shown", which ends with it.
    MessageHook::setShow(hook);
    // The dialog is shown even with nothing selected: the guard speaks after the choice of the
    // floor, not before it.
    QCOMPARE(watch->shown(), 1);
    QCOMPARE(shown, messages);
    QCOMPARE(m_w->pnAtt, 0);
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(live<CTipoSegRec>(m_other).size(), 0);
}

void TestDuplicate::duplicateOntoTheOtherFloor()
{
    auto* seg = new CTipoSegRec(QLineF(0, 0, 50, 0), m_floor, m_w);
    // Offsets off are no obstacle here. On its own floor a copy would fall on the original, but on
    // another floor the same place is just where it is wanted.
    m_w->gPOG.offsetAttivo = false;
    select({seg});
    auto watch = std::make_unique<ModalWatch>(DialogDuplicaElementi::staticMetaObject, [&](QDialog* d) {
        auto* list = child<QListWidget>(*d, "listWidget_piani");
        // The row is chosen with a real click at its centre, which needs its rectangle in the
        // list's viewport.
        const QRect row = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        clickOk(*d);
    });
    m_w->ui->actionDuplica_su_altro_piano->trigger();
    QCOMPARE(watch->shown(), 1);
    // The destination becomes the active floor, while the original stays on the first one, the
    // same object as before.
    QCOMPARE(m_w->pnAtt, 1);
    const QList<CTipoSegRec*> copies = live<CTipoSegRec>(m_other);
    QCOMPARE(copies.size(), 1);
    QVERIFY(sameLine(copies.first()->getLineaScene(), QLineF(0, 0, 50, 0)));
    QCOMPARE(live<CTipoSegRec>(m_floor), QList<CTipoSegRec*>{seg});
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Duplica"));
}

void TestDuplicate::ontoTheOtherFloorRepaintsThePlanOnce_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("duplicate") << QStringLiteral("actionDuplica_su_altro_piano");
    QTest::newRow("elaborate") << QStringLiteral("actionElabora_su_altro_piano");
}

void TestDuplicate::ontoTheOtherFloorRepaintsThePlanOnce()
{
    QFETCH(QString, action);
    QList<QGraphicsItem*> lines;
    for (int i = 0; i < 20; ++i)
        lines << new CTipoSegRec(QLineF(0, 10 * i, 50, 10 * i + 5), m_floor, m_w);
    select(lines);
    settlePaint();
    auto watch = std::make_unique<ModalWatch>(DialogDuplicaElementi::staticMetaObject, [&](QDialog* d) {
        auto* list = child<QListWidget>(*d, "listWidget_piani");
        // Floor index 1, m_other; the choice is made in code here, since the repaints are under
        // test and not the click.
        list->setCurrentRow(1);
        clickOk(*d);
    });
    // Started before the action, so it counts what happens while the dialog is up as well as the
    // repaint after the floors are switched.
    RepaintRecorder paints(m_w->view()->viewport());
    m_w->findChild<QAction*>(action)->trigger();
    settlePaint();
    QCOMPARE(watch->shown(), 1);
    QCOMPARE(m_w->pnAtt, 1);
    QCOMPARE(live<CTipoSegRec>(m_other).size(), 20);
    // The floors' new look and the grips the switch drops, in one paint.
    QCOMPARE(paints.count(), 1);
    const QString mismatch = planMismatch("onto the other floor, one paint");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestDuplicate::eachKindsCopyGetsItsFinish_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("elabora");
    QTest::addColumn<QString>("finish");
    // Two commands by five kinds give ten rows, named for instance "Elabora mesh".
    for (bool elabora : {false, true}) {
        const char* how = elabora ? "Elabora" : "Duplica";
        const auto row = [&](const char* name, int kind, const char* finish) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(how), QLatin1String(name))))
                << kind << elabora << QString::fromLatin1(finish);
        };
        row("segment", TYPE_SEGMENTI, "grips 1 labels 0");
        // The one finish that depends on the command: a dimension copied beside its original has
        // no label, one that takes the original's place has it.
        row("dimension", TYPE_DIMENSION, elabora ? "grips 1 labels 1" : "grips 1 labels 0");
        row("mesh", TYPE_MESH, "grips 0 labels 0");
        row("text", TYPE_TEXT, "grips 0 labels 0 typing 0 focus 0");
        row("rectangle", TYPE_RECT, "grips 1 labels 3");
    }
}

// The copy of each kind is gripped, labelled and left out of editing as
// its kind is: a mesh without grips, a dimension without labels unless
// the copy takes the original's place.
void TestDuplicate::eachKindsCopyGetsItsFinish()
{
    QFETCH(int, kind);
    QFETCH(bool, elabora);
    QFETCH(QString, finish);
    QGraphicsItem* item = kind == TYPE_MESH ? addTestMesh(m_floor, m_w, kGridMesh)
                                            : elementoDelGenere(kind, m_floor, m_w, 0);
    QVERIFY(item);
    // The floor's children before the command; what is not among them afterwards was made by it.
    const QList<QGraphicsItem*> before = m_floor->childItems();
    select({item});
    (elabora ? m_w->ui->actionElabora : m_w->ui->actionDuplica)->trigger();
    QCOMPARE(m_w->undoStack->count(), 1);
    QList<QGraphicsItem*> made;
    for (QGraphicsItem* child : m_floor->childItems()) {
        // The type is compared too, so helper items the command may add to the floor are not taken
        // for the copy.
        if (!before.contains(child) && child->type() == item->type())
            made.append(child);
    }
    QCOMPARE(made.size(), 1);
    QCOMPARE(finituraElemento(made.first()), finish);
}

void TestDuplicate::whereACopyGoes_data()
{
    QTest::addColumn<bool>("elabora");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("where");
    QTest::newRow("a cloud") << false << QStringLiteral("cloud") << QString();
    QTest::newRow("a wall's hole") << false << QStringLiteral("hole") << QString();
    // Reads as parent, transform, then x, y, width and height of the box in whole scene units. An
    // empty text in the other rows means that nothing new was made.
    QTest::newRow("an element of a drawing block")
        << false << QStringLiteral("block") << QStringLiteral("on the floor, untransformed, at 124 34 33 112");
    // What takes the original's place: nothing for a cloud or a wall's
    // hole, which stay where they are.
    QTest::newRow("Elabora a cloud") << true << QStringLiteral("cloud") << QString();
    QTest::newRow("Elabora a wall's hole") << true << QStringLiteral("hole") << QString();
    QTest::newRow("Elabora an element of a drawing block")
        << true << QStringLiteral("block") << QStringLiteral("on the floor, untransformed, at 124 34 33 112");
}

// A cloud is not copied, a wall's hole is left to its wall, an element of
// an imported drawing is copied onto the floor with the drawing's turn and
// scale, where it stands in the scene, moved by the offset.
void TestDuplicate::whereACopyGoes()
{
    QFETCH(bool, elabora);
    QFETCH(QString, what);
    QFETCH(QString, where);
    QGraphicsItem* item = nullptr;
    if (what == QLatin1String("cloud")) {
        auto* cloud = new CTipoCloudRec(m_floor);
        cloud->setMyDocument(m_w);
        cloud->setRect(0, 0, 80, 40);
        cloud->setSelectableMovable();
        item = cloud;
    } else if (what == QLatin1String("hole")) {
        CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(0, 0, 400, 0));
        // A child of the wall and not of the floor, which is what makes it the wall's hole.
        auto* hole = new CTipoSolSpezRec(QPolygonF({{100, -5}, {150, -5}, {150, 5}}), wall);
        hole->setMyDocument(m_w);
        hole->setSelectableMovable();
        item = hole;
    } else {
        auto* block = new DXFGraphicsItem(m_floor);
        // In the scene the segment runs from (30, 40) to (30, 140): its 10 to 60 on the layer is
        // doubled to 20 to 120, turned a quarter onto y and moved by (30, 20). The offset of 100
        // takes the copy to x 130, inside the expected box, which starts at 124, 34 and is 33 by
        // 112.
        QTransform t;
        t.rotate(90);
        t.scale(2, 2);
        block->setTransform(t);
        block->setPos(30, 20);
        auto* layer = new CTipoLucRec(block);
        auto* seg = new CTipoSegRec(QLineF(0, 0, 50, 0), layer, m_w);
        seg->setPos(10, 0);
        seg->setSelectableMovable();
        item = seg;
    }
    // The whole scene and not just the floor's children, so that a copy put into the block or the
    // wall by mistake would be found too.
    QList<QGraphicsItem*> before = m_w->scene()->items();
    const QPointF at = item->scenePos();
    select({item});
    (elabora ? m_w->ui->actionElabora : m_w->ui->actionDuplica)->trigger();
    if (where.isEmpty())
        QCOMPARE(item->scenePos(), at);
    QStringList made;
    for (QGraphicsItem* i : m_w->scene()->items()) {
        if (before.contains(i) || i->type() != item->type())
            continue;
        // Rounded outwards to whole units, so the text compared does not hang on the last decimals
        // of the turn and scale.
        const QRectF box = i->mapRectToScene(i->boundingRect()).toAlignedRect();
        made << QStringLiteral("on %1, %2, at %3 %4 %5 %6")
                    .arg(i->parentItem() == m_floor ? QStringLiteral("the floor") : QStringLiteral("another"))
                    .arg(i->transform().isIdentity() ? QStringLiteral("untransformed") : QStringLiteral("transformed"))
                    .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
    }
    // Joined, so that a second copy would lengthen the text and fail the comparison instead of
    // going unnoticed.
    QCOMPARE(made.join(QStringLiteral(", ")), where);
}

namespace {

// Every item the scene reaches from its top-level items down.
QSet<QGraphicsItem*> reached(QGraphicsScene* scene)
{
    // Walks down the tree with a list of items still to visit. Compared with the scene's own list,
    // the result shows items the list has lost and items it still holds though they have left the
    // tree.
    QSet<QGraphicsItem*> out;
    QList<QGraphicsItem*> pending;
    for (QGraphicsItem* item : scene->items()) {
        if (!item->parentItem())
            pending << item;
    }
    while (!pending.isEmpty()) {
        QGraphicsItem* item = pending.takeLast();
        out.insert(item);
        pending << item->childItems();
    }
    return out;
}

// The floor's shown children in their order: kind, height and place.
QStringList stacking(const QGraphicsItem* floor)
{
    QStringList out;
    for (const QGraphicsItem* child : floor->childItems()) {
        // Children that are not CTipiElementi have no deleted flag, so for them visibility alone
        // decides.
        const auto* e = dynamic_cast<const CTipiElementi*>(child);
        if (!child->isVisible() || (e && e->deleted()))
            continue;
        // Place and size are written to three decimals, and no pointers, so two states agree when
        // they look alike, whichever objects make them up.
        const QRectF box = child->mapRectToScene(child->boundingRect());
        out << QStringLiteral("%1 z%2 %3,%4 %5x%6")
                   .arg(child->type())
                   .arg(child->zValue())
                   .arg(box.x(), 0, 'f', 3)
                   .arg(box.y(), 0, 'f', 3)
                   .arg(box.width(), 0, 'f', 3)
                   .arg(box.height(), 0, 'f', 3);
    }
    return out;
}

} // namespace

// An undone command dropped by the next one takes its copies off the floor,
// the scene and memory, many at once; the floor's other children keep their
// order and heights, the scene's list of items stays that of its tree, and
// the file and the plan are those of before.
void TestDuplicate::droppedCopiesLeaveTheRestAsItWas_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("repeats");
    QTest::newRow("Duplica, 3 repeats") << 0 << 3;
    QTest::newRow("Elabora") << 1 << 1;
    QTest::newRow("Shift+Right") << 2 << 1;
}

// The i-th of a mix of walls with a door, polygons, texts and segments,
// placed at at on the floor.
QGraphicsItem* TestDuplicate::mixedElement(int i, const QPointF& at)
{
    // The remainder by 4 picks the kind: 0 a wall with a door, 1 a polygon, 2 a text, 3 a segment.
    // Running through i gives neighbours of different kinds, and the tests rely on these
    // remainders when they choose by kind.
    switch (i % 4) {
    case 0: {
        CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(at, at + QPointF(120, 0)));
        wall->addOpeningNew(30, 50, m_w->defaultOpening());
        wall->updateOpening();
        return wall;
    }
    case 1: {
        auto* polygon = new CTipoSolSpezRec(
            QPolygonF({QPointF(0, 0), QPointF(90, 0), QPointF(90, 60), QPointF(0, 60), QPointF(0, 0)}), m_floor);
        polygon->setMyDocument(m_w);
        polygon->mz = QVector<qreal>(5, 0);
        polygon->setPos(at);
        return polygon;
    }
    case 2: {
        auto* text = new CTipoTxtRec(m_floor, m_w);
        text->setPlainText(QStringLiteral("Vano %1").arg(i));
        text->setPos(at);
        return text;
    }
    default: return new CTipoSegRec(QLineF(at, at + QPointF(80, 40)), m_floor, m_w);
    }
}

void TestDuplicate::droppedCopiesLeaveTheRestAsItWas()
{
    QFETCH(int, command);
    QFETCH(int, repeats);
    // Walls with a door, polygons, texts and segments at three heights, in
    // an order their heights do not follow.
    QList<QGraphicsItem*> chosen;
    for (int i = 0; i < 80; ++i) {
        const QPointF at(200.0 * (i % 10), 150.0 * (i / 10));
        QGraphicsItem* item = mixedElement(i, at);
        // Heights go 0, 1, 2, 0 and so on, while the elements are made one after the other: the
        // order of making and the order of stacking differ.
        item->setZValue((i * 7) % 3);
        // Takes the walls and polygons whose index is no multiple of 3: 27 of the 80. Texts and
        // segments stay out, and so do some walls and polygons.
        if (i % 4 != 3 && i % 4 != 2 && i % 3 != 0)
            chosen << item;
    }
    m_w->gPOX.nRipetiOffset = repeats;
    m_w->gPOG.dupOffYCm = 30;
    m_w->modoDisegno = false;
    // Brings the whole grid into view, so that the comparison of the plan at the end covers the
    // elements that were not chosen as well.
    m_w->view()->fitInView(m_floor->childrenBoundingRect(), Qt::KeepAspectRatio);
    m_w->undoStack->clear();
    const QList<QGraphicsItem*> order = m_floor->childItems();
    // Selects anew at each call, so both runs start from the same selection, though the first one
    // and its undo have changed it.
    const auto run = [&] {
        select(chosen);
        if (command == 0)
            m_w->ui->actionDuplica->trigger();
        else if (command == 1)
            m_w->ui->actionElabora->trigger();
        else
            shiftKey(Qt::Key_Right);
    };
    run();
    // What the first command made, on the floor and beside it.
    QList<QPointer<QObject>> made;
    // Whatever is on the floor now and was not before the command. QPointer turns null when its
    // object is destroyed, which is how the test learns later that a copy has left memory.
    for (QGraphicsItem* item : m_floor->childItems()) {
        auto* e = dynamic_cast<CTipiElementi*>(item);
        if (e && !order.contains(item))
            made << dynamic_cast<QObject*>(e);
    }
    // With few copies the case of many leaving together would not be tried. One pass over the 27
    // chosen gives enough.
    QVERIFY2(made.size() >= 20, qPrintable(QString::number(made.size())));
    m_w->undoStack->undo();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Taken after the first undo, with the undone copies still waiting for a redo, so the
    // comparison at the end is about what dropping them changes.
    const QByteArray before = savedPastPreview(m_w, dir.filePath(QStringLiteral("prima.vltc")));
    QVERIFY(!before.isEmpty());
    const QStringList stacked = stacking(m_floor);
    // The next command drops the undone one; undone in turn, the floor is
    // as it was.
    run();
    // Pushing a command onto a QUndoStack deletes the undone ones above the current index. The
    // second run has therefore dropped the first, and this undo leaves just the second one's
    // copies in waiting.
    m_w->undoStack->undo();
    QCoreApplication::processEvents();
    // Objects given to deleteLater are not destroyed by processEvents called from here, so the
    // deferred deletions are sent by name before the pointers are looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QObject>& gone : qAsConst(made))
        QVERIFY(!gone);
    QCOMPARE(stacking(m_floor), stacked);
    const QList<QGraphicsItem*> listed = m_w->scene()->items();
    // Compared as sets: the scene may list its items in any order, but must not lack one or keep
    // one that is gone.
    QCOMPARE(QSet<QGraphicsItem*>(listed.cbegin(), listed.cend()), reached(m_w->scene()));
    QCOMPARE(savedPastPreview(m_w, dir.filePath(QStringLiteral("dopo.vltc"))), before);
    const QString mismatch = planMismatch(QStringLiteral("dropped copies, %1").arg(QTest::currentDataTag()));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Elements whose deletion can no longer be undone leave their floor
// together; an element raised or lowered afterwards takes its place among
// those of its new height by the order the elements came in, as it does
// with no deletion before.
void TestDuplicate::droppedDeletionKeepsTheOrderOfHeightsChangedLater()
{
    auto* a = new CTipoSegRec(QLineF(0, 0, 50, 0), m_floor, m_w);
    auto* b = new CTipoSegRec(QLineF(0, 10, 50, 10), m_floor, m_w);
    auto* c = new CTipoSegRec(QLineF(0, 20, 50, 20), m_floor, m_w);
    // Raised above its neighbours, b sorts after them though it was made second. That is what
    // makes the order of making and the order in the list differ.
    b->setZValue(1);
    QList<QGraphicsItem*> gone;
    // As many as leave at once from a floor this small.
    for (int i = 0; i < 64; ++i)
        gone << new CTipoSegRec(QLineF(100, 5 * i, 150, 5 * i), m_floor, m_w);
    m_w->undoStack->clear();
    // The floor's children sorted by their heights, as a paint sorts them.
    QCOMPARE(m_floor->childItems().mid(0, 2), (QList<QGraphicsItem*>{a, c}));
    // push runs the command at once, which deletes the lines. Clearing the stack then destroys the
    // command, and with it the possibility of undo, so the lines leave the floor for good.
    m_w->undoStack->push(new DeleteCommand(gone));
    m_w->undoStack->clear();
    QCoreApplication::processEvents();
    for (QGraphicsItem* item : qAsConst(gone))
        QVERIFY(!m_floor->childItems().contains(item));
    // Back at the height of a and c, b must come between them, as it was made. Ending up last
    // would mean that the departure of the others had lost the order of making.
    b->setZValue(0);
    QCOMPARE(m_floor->childItems(), (QList<QGraphicsItem*>{a, b, c}));
}

namespace {

// The live children of the floor, each by its identity, in the order the
// floor stacks them, with its height.
QStringList liveOrder(const QGraphicsItem* floor)
{
    // Unlike stacking, this writes the address of each element, so undo passes only if it brings
    // back the same objects in the same order and not others that look alike.
    QStringList out;
    for (const QGraphicsItem* child : floor->childItems()) {
        const auto* e = dynamic_cast<const CTipiElementi*>(child);
        if (!e || !child->isVisible() || e->deleted())
            continue;
        out << QStringLiteral("%1 z%2 %3")
                   .arg(child->type())
                   .arg(child->zValue())
                   .arg(quintptr(child), 0, 16);
    }
    return out;
}

} // namespace

// A step on a selection with texts among other elements of the same
// heights, undone, gives each element back its place among those of its
// height: the stacking, the file and the plan are those of before; redone,
// those of the step.
void TestDuplicate::undoGivesTheTextsTheirPlace_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("Shift+Right") << 0;
    QTest::newRow("Duplica") << 1;
    QTest::newRow("Elabora") << 2;
    // A plain arrow key, without Shift: the elements are moved and no parallel is made, and the
    // same is asked of its undo.
    QTest::newRow("Right, a move") << 3;
}

void TestDuplicate::undoGivesTheTextsTheirPlace()
{
    QFETCH(int, command);
    QList<QGraphicsItem*> chosen;
    for (int i = 0; i < 24; ++i) {
        const QPointF at(200.0 * (i % 6), 150.0 * (i / 6));
        QGraphicsItem* item = mixedElement(i, at);
        // The heights repeat 0, 1, 2, so elements of different kinds share a height and their
        // order within it matters.
        item->setZValue((i * 7) % 3);
        // Texts both among the chosen and left out.
        if (i % 3 != 0)
            chosen << item;
    }
    m_w->modoDisegno = false;
    m_w->view()->fitInView(m_floor->childrenBoundingRect(), Qt::KeepAspectRatio);
    m_w->undoStack->clear();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray before = savedPastPreview(m_w, dir.filePath(QStringLiteral("prima.vltc")));
    QVERIFY(!before.isEmpty());
    // Taken before the selection is made, since the order to be given back is the one the user had
    // before the step.
    const QStringList order = liveOrder(m_floor);
    select(chosen);
    // The numbers are those of the data rows; the default is the plain arrow key, row 3.
    switch (command) {
    case 0: shiftKey(Qt::Key_Right); break;
    case 1: m_w->ui->actionDuplica->trigger(); break;
    case 2: m_w->ui->actionElabora->trigger(); break;
    default: QTest::keyClick(m_w->view()->viewport(), Qt::Key_Right); break;
    }
    QCOMPARE(m_w->undoStack->count(), 1);
    // Undone with the selection as the step left it.
    m_w->ui->actionAnnulla->trigger();
    // Index 0 shows that the menu's undo took back the step; the step stays on the stack for the
    // redo below.
    QCOMPARE(m_w->undoStack->index(), 0);
    QString mismatch = planMismatch(QStringLiteral("texts undone, %1").arg(QTest::currentDataTag()));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // The save lets the selection go, as before the step.
    QCOMPARE(savedPastPreview(m_w, dir.filePath(QStringLiteral("annullato.vltc"))), before);
    QCOMPARE(liveOrder(m_floor), order);
    m_w->ui->actionRipristina->trigger();
    QCOMPARE(m_w->undoStack->index(), 1);
    mismatch = planMismatch(QStringLiteral("texts redone, %1").arg(QTest::currentDataTag()));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // The order after the first redo is what the second redo has to give again.
    const QStringList redoneOrder = liveOrder(m_floor);
    const QByteArray redone = savedPastPreview(m_w, dir.filePath(QStringLiteral("rifatto.vltc")));
    // A second undo and redo, because the first pair may leave the elements in an order from which
    // the next no longer finds its way back. Order and file must be the same both times.
    m_w->ui->actionAnnulla->trigger();
    QCOMPARE(liveOrder(m_floor), order);
    QCOMPARE(savedPastPreview(m_w, dir.filePath(QStringLiteral("annullato2.vltc"))), before);
    m_w->ui->actionRipristina->trigger();
    QCOMPARE(liveOrder(m_floor), redoneOrder);
    QCOMPARE(savedPastPreview(m_w, dir.filePath(QStringLiteral("rifatto2.vltc"))), redone);
}

VELTOCAD_TEST_MAIN(TestDuplicate)
#include "tst_duplicate.moc"
